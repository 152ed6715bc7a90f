// The main window when the system refuses to write lista.dyz: "Zapisz listę"
// reports it and keeps the list marked unsaved, the close prompt's "Tak"
// keeps the window open, and the file on disk stays as it was.
//
// The refusal is a file-size limit (RLIMIT_FSIZE, with SIGXFSZ ignored) on
// this test process, set only around the save: it needs no privilege and
// limits regular files only, not the test's output.

#include "../support/FileSizeLimit.h"
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "model/duties/DutyRecord.h"
#include "ui/MainWindow.h"
#include "ui/duties/SaveChangesDialog.h"

#include <QtTest>

using GuiTest::Program;

namespace {

// Files above this size cannot be written while the limit is on.
constexpr rlim_t kLimit = 256 * 1024;

// 25 duties before today (2024-02-15) and 3000 after it: start-up keeps ten
// before today's and drops 14, so the list differs from the file at once,
// and the list (about 1 MB) is larger than the limit.
std::vector<DutyRecord> duties()
{
    std::vector<DutyRecord> records;
    for (int i = 0; i < 25; ++i) {
        DutyRecord record;
        record.Year = 2023;
        record.Month = 1 + i / 3;
        record.Day = 1 + i % 3 * 10;
        record.setLine(1, "APTEKA " + QByteArray::number(i));
        records.push_back(record);
    }
    for (int i = 0; i < 3000; ++i) {
        DutyRecord record;
        record.Year = 2025 + i / 336;
        record.Month = 1 + (i / 28) % 12;
        record.Day = 1 + i % 28;
        record.setLine(1, "PRZYSZLY " + QByteArray::number(i));
        records.push_back(record);
    }
    return records;
}

} // namespace

class TestSaveFailure : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveCommandReportsTheFailureAndKeepsTheOldFile();
    void closePromptsTakKeepsTheWindowOpenWhenTheSaveFails();

private:
    std::unique_ptr<Program> m_program;
    QByteArray m_file; // lista.dyz as written before start-up
};

void TestSaveFailure::init()
{
    m_program = std::make_unique<Program>(QDateTime(QDate(2024, 2, 15), QTime(12, 0)));
    m_program->writeIni("[dyzur]\r\nzgodny=0\r\n");
    m_program->writeDuties(duties());
    m_file = m_program->read(QStringLiteral("lista.dyz"));
    MainWindow &window = m_program->start();
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    QVERIFY(!window.isListSaved()); // the start-up dropped the oldest duties
}

void TestSaveFailure::cleanup()
{
    GuiTest::closeErrorBoxes();
    m_program.reset();
}

void TestSaveFailure::saveCommandReportsTheFailureAndKeepsTheOldFile()
{
    MainWindow &window = m_program->window();
    const QString path = QDir::toNativeSeparators(m_program->path(QStringLiteral("lista.dyz")));
    {
        FileSizeLimit limit(kLimit);
        QVERIFY(limit.isSet());
        QVERIFY(GuiTest::click(&window, QStringLiteral("saveListButton")));
    }
    // The error, and which file, where and why (a size limit is no full disk:
    // the system's refusal is all there is to say).
    QCOMPARE(GuiTest::closeErrorBoxes(),
             QStringList({QStringLiteral("Cannot write file %1.\nLista dyżurów (lista.dyz) w folderze %2: "
                                         "nie udało się go zapisać.")
                              .arg(path, QDir::toNativeSeparators(QFileInfo(path).absolutePath()))}));
    QVERIFY(!window.isListSaved());
    QVERIFY(m_program->read(QStringLiteral("lista.dyz")) == m_file);
    // No temporary file is left; the send log lies beside the settings file.
    QCOMPARE(QFileInfo(m_program->path(QStringLiteral("lista.dyz"))).dir().entryList(QDir::Files | QDir::Hidden),
             QStringList({"apteka.ini", "dziennik.sqlite", "dziennik.sqlite-shm",
                          "dziennik.sqlite-wal", "lista.dyz"}));

    // The same command succeeds once the disk takes the file again.
    QVERIFY(GuiTest::click(&window, QStringLiteral("saveListButton")));
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    QVERIFY(window.isListSaved());
    QCOMPARE(m_program->read(QStringLiteral("lista.dyz")).size(), qsizetype(3011) * DutyRecordSize);
}

void TestSaveFailure::closePromptsTakKeepsTheWindowOpenWhenTheSaveFails()
{
    MainWindow &window = m_program->window();
    {
        FileSizeLimit limit(kLimit);
        QVERIFY(limit.isSet());
        GuiTest::answerNextModal([](QWidget *modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("SaveChangesDialog"));
            QVERIFY(GuiTest::click(modal, QStringLiteral("yesButton"))); // "Tak"
        });
        QVERIFY(!m_program->close());
    }
    QVERIFY(window.isVisible());
    const QStringList errors = GuiTest::closeErrorBoxes();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("Cannot write file ")), qPrintable(errors.first()));
    QVERIFY(!window.isListSaved());
    QVERIFY(m_program->read(QStringLiteral("lista.dyz")) == m_file);

    // The program goes on: "Tak" now saves and closes.
    GuiTest::answerNextModal([](QWidget *modal) {
        QVERIFY(GuiTest::click(modal, QStringLiteral("yesButton")));
    });
    QVERIFY(m_program->close());
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
    QCOMPARE(m_program->read(QStringLiteral("lista.dyz")).size(), qsizetype(3011) * DutyRecordSize);
}

ORVANTA_TEST_MAIN(TestSaveFailure)
#include "tst_SaveFailure.moc"
