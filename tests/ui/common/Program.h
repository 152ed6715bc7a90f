#pragma once

// The program as it runs, for window tests: a temporary folder holding the
// settings file and both lists, a clock the test sets, and the main window
// with its dialogs, built as the program builds them.

#include "../support/FixtureDir.h"
#include "../support/ManualClock.h"
#include "model/duties/DutyRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class IniFile;
class MainWindow;

namespace GuiTest {

class Program
{
public:
    // The clock starts at `now` (local time) and runs the program's timers
    // `speedup` times faster than asked.
    explicit Program(const QDateTime &now = QDateTime(QDate(2024, 2, 15), QTime(12, 0)),
                     int speedup = 1);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Files for the program to find when it starts.
    void writeIni(const QByteArray &text) const;
    void writeFile(const QString &name, const QByteArray &bytes, int mode = 0644) const;
    void writeDuties(const std::vector<DutyRecord> &records) const;
    void writePharmacies(const QList<QByteArray> &names) const;

    // The folder the program's own files (its guide) are looked for in;
    // none unless set before start().
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }

    // Builds the main window (its start-up runs) and the dialogs, and shows
    // the window as the active one.
    MainWindow &start();
    MainWindow &window() const { return *m_window; }
    ManualClock &clock() { return m_clock; }

    // Closes the main window through its close path (prompt, shutdown).
    // True when it closed.
    bool close();

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QByteArray read(const QString &name) const { return m_dir.read(name); }
    // The settings file.
    IniFile ini() const;
    QString iniValue(const char *section, const char *key) const;

private:
    FixtureDir m_dir;
    ManualClock m_clock;
    QString m_programFolder;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace GuiTest
