/*
 * Lays out the settings and list files in a temporary folder, then runs the real main window on
 * them. What the window should find at start-up must be written before start(), and window() and
 * close() need start() first, since m_window is null until then.
 */
#include "common/Program.h"

#include "common/GuiTest.h"
#include "model/duties/DutyRecord.h"
#include "model/settings/IniFile.h"
#include "ui/Dialogs.h"
#include "ui/MainWindow.h"

namespace GuiTest {

Program::Program(const QDateTime &now, int speedup)
    : m_clock(now, speedup)
{
}

Program::~Program()
{
    // Error boxes go first, while the main window still exists. The window then goes while the
    // clock and the folder it was given are still there.
    closeErrorBoxes();
    m_window.reset();
}

void Program::writeIni(const QByteArray &text) const
{
    m_dir.write(QStringLiteral("apteka.ini"), text);
}

void Program::writeFile(const QString &name, const QByteArray &bytes, int mode) const
{
    m_dir.write(name, bytes, mode);
}

void Program::writeDuties(const std::vector<DutyRecord> &records) const
{
    QByteArray bytes;
    // Records follow one another with no separator, in the order given; an empty vector writes an
    // empty file.
    for (const DutyRecord &record : records)
        bytes += encodeDutyRecord(record);
    m_dir.write(QStringLiteral("lista.dyz"), bytes);
}

void Program::writePharmacies(const QList<QByteArray> &names) const
{
    QByteArray bytes;
    for (const QByteArray &name : names)
        bytes += name + "\r\n";
    m_dir.write(QStringLiteral("lista.apt"), bytes);
}

MainWindow &Program::start()
{
    const MainWindow::Files files{m_dir.filePath(QStringLiteral("apteka.ini")), m_dir.path(), m_programFolder};
    // On a second start() the new window is built before the assignment destroys the old one.
    m_window = std::make_unique<MainWindow>(files, m_clock);
    createDialogs(*m_window);
    showActive(m_window.get());
    return *m_window;
}

bool Program::close()
{
    return m_window->close();
}

IniFile Program::ini() const
{
    return IniFile(m_dir.filePath(QStringLiteral("apteka.ini")));
}

QString Program::iniValue(const char *section, const char *key) const
{
    return QString::fromLatin1(ini().readString(section, key, "(missing)"));
}

} // namespace GuiTest
