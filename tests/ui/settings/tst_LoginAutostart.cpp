// "Ustawienia → Uruchamiaj przy logowaniu": the item writes and removes the
// session's autostart entry, and its mark shows whether the entry exists,
// as found at start-up and each time the menu opens. XDG_CONFIG_HOME points
// at a temporary folder for the whole test program, so the user's own
// configuration is never touched.
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/settings/LoginAutostart.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using GuiTest::Program;

class TestLoginAutostart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemWritesAndRemovesTheEntry();
    void markFollowsTheEntryWhenTheMenuOpens();
    void entryThatCannotBeWrittenIsReported();

private:
    QAction *item() const;
    QString entryPath() const { return m_config->filePath(QStringLiteral("autostart/orvanta.desktop")); }
    // Opens and closes the menu "Ustawienia", as the user looking at it.
    void lookAtTheMenu();

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<Program> m_program;
    MainWindow *m_window = nullptr;
};

void TestLoginAutostart::initTestCase()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    QVERIFY(qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path())));
    QCOMPARE(LoginAutostart::userConfigFolder(), m_config->path());
}

void TestLoginAutostart::init()
{
    QDir(m_config->filePath(QStringLiteral("autostart"))).removeRecursively();
    QFile::remove(m_config->filePath(QStringLiteral("autostart")));
    m_program = std::make_unique<Program>();
}

void TestLoginAutostart::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
    m_window = nullptr;
}

QAction *TestLoginAutostart::item() const
{
    return m_window->findChild<QAction *>(QStringLiteral("loginAutostartAction"));
}

void TestLoginAutostart::lookAtTheMenu()
{
    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("settingsMenu"));
    menu->popup(m_window->mapToGlobal(QPoint(10, 10)));
    menu->hide();
}

void TestLoginAutostart::itemWritesAndRemovesTheEntry()
{
    m_window = &m_program->start();
    QVERIFY(item()->isCheckable());
    QVERIFY(!item()->isChecked());

    QVERIFY(GuiTest::trigger(m_window, QStringLiteral("loginAutostartAction")));
    QVERIFY(item()->isChecked());
    QFile entry(entryPath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    entry.close();
    QCOMPARE(text, LoginAutostart::desktopEntry(QCoreApplication::applicationFilePath(),
                                                m_program->path(QString())));
    QVERIFY2(text.contains("Path=" + QFile::encodeName(m_program->path(QString()))), text);

    // A later start finds it.
    m_program = std::make_unique<Program>();
    m_window = &m_program->start();
    QVERIFY(item()->isChecked());

    QVERIFY(GuiTest::trigger(m_window, QStringLiteral("loginAutostartAction")));
    QVERIFY(!item()->isChecked());
    QVERIFY(!QFile::exists(entryPath()));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

// The entry made or removed outside the program (by another copy, by hand).
void TestLoginAutostart::markFollowsTheEntryWhenTheMenuOpens()
{
    m_window = &m_program->start();
    QVERIFY(!item()->isChecked());
    const LoginAutostart outside(m_config->path());
    QVERIFY(outside.turnOn(QStringLiteral("/usr/bin/orvanta"), QStringLiteral("/var/lib/orvanta")).ok());
    lookAtTheMenu();
    QVERIFY(item()->isChecked());
    QVERIFY(outside.turnOff().ok());
    lookAtTheMenu();
    QVERIFY(!item()->isChecked());
}

// The autostart folder's place is taken by a file: the error box says so and
// the mark stays off.
void TestLoginAutostart::entryThatCannotBeWrittenIsReported()
{
    QFile blocker(m_config->filePath(QStringLiteral("autostart")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_window = &m_program->start();

    QVERIFY(GuiTest::trigger(m_window, QStringLiteral("loginAutostartAction")));
    QVERIFY(!item()->isChecked());
    const QStringList boxes = GuiTest::closeErrorBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(m_config->filePath(QStringLiteral("autostart"))), qPrintable(boxes[0]));
}

ORVANTA_TEST_MAIN(TestLoginAutostart)
#include "tst_LoginAutostart.moc"
