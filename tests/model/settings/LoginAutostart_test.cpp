// The session autostart entry, written and removed under temporary folders.
#include "model/settings/LoginAutostart.h"

#include "support/FixtureDir.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>

#include <gtest/gtest.h>

#include <ostream>

namespace {

#ifndef Q_OS_WIN // XDG autostart entries
// An unreadable file gives one marker line and not an empty list, so a failed check shows the
// cause.
QStringList entryLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(unreadable)")};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(LoginAutostart, TheEntryIsWrittenAndRemovedUnderTheConfigFolder)
{
    FixtureDir dir;
    // Only named, not created: turnOn has to make this folder as well as the autostart folder in
    // it.
    const QString config = dir.filePath(QStringLiteral("config"));
    const LoginAutostart autostart(config);
    EXPECT_EQ(autostart.entryPath(), config + QStringLiteral("/autostart/orvanta.desktop"));
    EXPECT_FALSE(autostart.isOn());

    // The autostart folder does not exist yet: it is made.
    ASSERT_TRUE(autostart.turnOn(QStringLiteral("/usr/bin/orvanta"), QStringLiteral("/var/lib/orvanta")).ok());
    EXPECT_TRUE(autostart.isOn());
    const QStringList lines = entryLines(autostart.entryPath());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("[Desktop Entry]"));
    for (const char *line : {"Type=Application", "Exec=\"/usr/bin/orvanta\"", "Path=/var/lib/orvanta",
                             "Name=Tablica dyżurów"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;

    // Turned on again from another place: the entry follows it, and the safe
    // writer leaves nothing else in the folder.
    ASSERT_TRUE(autostart.turnOn(QStringLiteral("/opt/orvanta/orvanta"), QStringLiteral("/srv/apteka")).ok());
    // The same path is read again, so turning on twice must rewrite the entry and not keep the
    // first program.
    EXPECT_TRUE(entryLines(autostart.entryPath()).contains(QStringLiteral("Exec=\"/opt/orvanta/orvanta\"")));
    EXPECT_TRUE(entryLines(autostart.entryPath()).contains(QStringLiteral("Path=/srv/apteka")));
    // Hidden files are listed too, as a leftover temporary file could have a name that starts with
    // a dot.
    EXPECT_EQ(QDir(config + QStringLiteral("/autostart")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("orvanta.desktop")});

    ASSERT_TRUE(autostart.turnOff().ok());
    EXPECT_FALSE(autostart.isOn());
    EXPECT_TRUE(autostart.turnOff().ok()) << "an entry that is not there is already off";
}

// A plain file stands where the config folder should be, so no folder can be made beneath it. The
// failure must come back as text naming the folder, and the entry must still read as off.
TEST(LoginAutostart, AConfigFolderThatCannotBeMadeIsReported)
{
    FixtureDir dir;
    dir.write(QStringLiteral("plik"), "not a folder");
    const LoginAutostart autostart(dir.filePath(QStringLiteral("plik")));
    const FileResult written = autostart.turnOn(QStringLiteral("/usr/bin/orvanta"), dir.path());
    EXPECT_EQ(written.error.toStdString(),
              "Cannot create folder " + dir.filePath(QStringLiteral("plik/autostart")).toStdString());
    EXPECT_FALSE(autostart.isOn());
}

// configFolderFrom gets the variable's value and the home folder as arguments, so the rules are
// checked first without touching the environment. The second half sets the real variable to check
// that userConfigFolder reads it.
TEST(LoginAutostart, TheConfigFolderFollowsTheXdgRules)
{
    const QString home = QStringLiteral("/home/farmaceuta");
    EXPECT_EQ(LoginAutostart::configFolderFrom(QStringLiteral("/tmp/cfg"), home), QStringLiteral("/tmp/cfg"));
    EXPECT_EQ(LoginAutostart::configFolderFrom(QString(), home), QStringLiteral("/home/farmaceuta/.config"));
    // A relative value is invalid and ignored.
    EXPECT_EQ(LoginAutostart::configFolderFrom(QStringLiteral("cfg"), home),
              QStringLiteral("/home/farmaceuta/.config"));

    FixtureDir dir;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so the
    // difference is noted separately for the restore at the end.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    // The path is turned into the file system's encoding, as the variable holds bytes and not a
    // QString.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    EXPECT_EQ(LoginAutostart::userConfigFolder(), dir.path());
    const LoginAutostart autostart(LoginAutostart::userConfigFolder());
    ASSERT_TRUE(autostart.turnOn(QStringLiteral("/usr/bin/orvanta"), QStringLiteral("/var/lib/orvanta")).ok());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("autostart/orvanta.desktop"))));
    ASSERT_TRUE(autostart.turnOff().ok());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("autostart/orvanta.desktop"))));
    // A variable that is set but empty counts as unset and leads to .config in the home folder.
    qputenv("XDG_CONFIG_HOME", "");
    EXPECT_EQ(LoginAutostart::userConfigFolder(), QDir::homePath() + QStringLiteral("/.config"));
    // The environment belongs to the whole process, so tests that run later would otherwise
    // inherit the empty value.
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", before);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

struct ExecCase
{
    const char *program;
    const char *exec; // the Exec= line as written in the file
};

void PrintTo(const ExecCase &c, std::ostream *os)
{
    *os << c.program;
}

class DesktopEntryExec : public ::testing::TestWithParam<ExecCase> {};

// Exec= quotes the program and escapes what a desktop's launcher would read
// as something else; Path= takes only the string escapes.
TEST_P(DesktopEntryExec, QuotesTheProgramForTheLauncher)
{
    // The folder holds a single backslash, since "a\\b" is a C++ escape. It passes through one
    // level of escaping and comes out as two in the Path= line.
    const QStringList lines =
        QString::fromUtf8(LoginAutostart::desktopEntry(QString::fromUtf8(GetParam().program),
                                                       QStringLiteral("/var/lib/a\\b")))
            .split(u'\n');
    EXPECT_TRUE(lines.contains(QString::fromUtf8(GetParam().exec))) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Path=/var/lib/a\\\\b")));
}

// Exec= is escaped twice, first for the quoted argument and then as a string of the file. A dollar
// sign becomes \$ and then \\$, a quote becomes \" and then \\", and a backslash becomes two and
// then four. A percent sign is doubled because it starts a field code, and a space needs nothing
// beyond the quotes.
INSTANTIATE_TEST_SUITE_P(Table, DesktopEntryExec, ::testing::Values(
    ExecCase{"/usr/bin/orvanta", R"(Exec="/usr/bin/orvanta")"},
    ExecCase{"/opt/moje programy/orvanta", R"(Exec="/opt/moje programy/orvanta")"},
    ExecCase{"/opt/100%/orvanta", R"(Exec="/opt/100%%/orvanta")"},
    ExecCase{"/opt/$HOME/orvanta", R"(Exec="/opt/\\$HOME/orvanta")"},
    ExecCase{"/opt/a\"b/orvanta", R"(Exec="/opt/a\\"b/orvanta")"},
    ExecCase{"/opt/a\\b/orvanta", R"(Exec="/opt/a\\\\b/orvanta")"}));
#else // Windows: the Run value of the user's registry

TEST(LoginAutostart, TheRunValueIsWrittenAndRemoved)
{
    const LoginAutostart autostart{QString()};
    const QString runKey =
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    // Reads the registry directly and not through LoginAutostart, so the checks do not rest on the
    // class under test. A value that is not there reads as an empty string.
    const auto runValue = [&runKey] {
        return QSettings(runKey, QSettings::NativeFormat).value(QStringLiteral("Orvanta")).toString();
    };
    // The test's Wine prefix may hold the installed program's value (the
    // smoke test installs it there): it is put back at the end.
    const QString before = runValue();
    // The guard also runs when an ASSERT leaves the test early, which a plain statement at the end
    // would not.
    const auto restore = qScopeGuard([&] {
        // An empty text means that there was no value before, and writing it back would create
        // one.
        if (!before.isEmpty())
            QSettings(runKey, QSettings::NativeFormat).setValue(QStringLiteral("Orvanta"), before);
    });
    // Starts from a known state, whether or not a value was there before.
    ASSERT_TRUE(autostart.turnOff().ok());
    EXPECT_FALSE(autostart.isOn());

    ASSERT_TRUE(autostart.turnOn(QStringLiteral("C:/Program Files/Orvanta/orvanta.exe"),
                                 QStringLiteral("C:/ProgramData/Orvanta"))
                    .ok());
    EXPECT_TRUE(autostart.isOn());
    // Forward slashes become backslashes for cmd.exe. The empty quotes are needed because start
    // takes its first quoted argument as a window title and would otherwise take the program's
    // path for it. A Run value has no field for a working folder, so /d passes it.
    EXPECT_EQ(runValue(),
              QStringLiteral("cmd.exe /c start \"\" /d \"C:\\ProgramData\\Orvanta\" "
                             "\"C:\\Program Files\\Orvanta\\orvanta.exe\""));

    ASSERT_TRUE(autostart.turnOff().ok());
    EXPECT_FALSE(autostart.isOn());
    EXPECT_TRUE(autostart.turnOff().ok()) << "a value that is not there is already off";
}
#endif

} // namespace
