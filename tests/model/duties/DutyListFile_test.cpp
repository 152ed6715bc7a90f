/*
 * Checks how a duty list travels from a file of fixed-size records into memory and back. The load
 * tests write bytes into a FixtureDir of their own, call loadDutyList and check the records
 * together with the error text and flags of the FileResult. The round-trip tests hand the loaded
 * records to DutyList::assign, write them with saveDutyList and compare the raw bytes on disk. The
 * last tests cut an encoded record short, to see what readCutShortDuty recovers from it and that
 * the loader passes the piece on.
 */
#include "model/duties/DutyListFile.h"

#include "support/FixtureDir.h"
#include "support/FixtureDuty.h"
#include "support/Unprivileged.h"

#include <QFile>

#include <gtest/gtest.h>

// March, February, March again: the loader must leave this order alone, since sorting is the work
// of DutyList::assign.
TEST(DutyListFile, LoadsWholeRecordsInFileOrder)
{
    FixtureDir dir;
    const QString path = dir.write(
        "lista.dyz", dutyFileOf({makeDuty(2024, 3, 1, "A"), makeDuty(2024, 2, 1, "B"), makeDuty(2024, 3, 1, "C")}));
    std::vector<DutyRecord> records;
    ASSERT_TRUE(loadDutyList(path, records).ok());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line(1), QByteArray("A"));
    EXPECT_EQ(records[1].line(1), QByteArray("B"));
    EXPECT_EQ(records[2].line(1), QByteArray("C"));
}

// Ten bytes are less than one record, so the load fails, yet the three records before them stay in
// the vector. The flags tell the failures apart: incomplete stands for a short tail, missing for a
// file that is not there.
TEST(DutyListFile, ShortLastPieceFailsAfterTheWholeRecords)
{
    FixtureDir dir;
    const QByteArray threeAndAPiece =
        dutyFileOf({makeDuty(2024, 1, 1), makeDuty(2024, 1, 2), makeDuty(2024, 1, 3)}) + QByteArray(10, '\x07');
    const QString path = dir.write("lista.dyz", threeAndAPiece);
    std::vector<DutyRecord> records;
    const FileResult result = loadDutyList(path, records);
    EXPECT_EQ(result.error, QStringLiteral("Read beyond end of file"));
    EXPECT_FALSE(result.missing);
    EXPECT_TRUE(result.incomplete);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].Day, 3);
}

// The file is read a block of records at a time: records that straddle no
// block boundary by accident, and a short piece after many blocks.
TEST(DutyListFile, LongFileLoadsEveryRecordAndFailsOnlyOnItsShortTail)
{
    constexpr int kRecords = 5000; // more than two blocks
    QByteArray bytes;
    for (int i = 0; i < kRecords; ++i)
        bytes += encodeDutyRecord(makeDuty(2000 + i / 336, 1 + (i / 28) % 12, 1 + i % 28,
                                           "NR " + QByteArray::number(i)));
    FixtureDir dir;
    std::vector<DutyRecord> records;
    ASSERT_TRUE(loadDutyList(dir.write("lista.dyz", bytes), records).ok());
    ASSERT_EQ(records.size(), size_t(kRecords));
    EXPECT_EQ(records[2048].line(1), QByteArray("NR 2048"));
    EXPECT_EQ(records.back().line(1), QByteArray("NR 4999"));

    // Emptied so that the count below comes from the second load alone.
    records.clear();
    const FileResult result = loadDutyList(dir.write("lista.dyz", bytes + "short"), records);
    EXPECT_EQ(result.error, QStringLiteral("Read beyond end of file"));
    EXPECT_EQ(records.size(), size_t(kRecords));
}

TEST(DutyListFile, EmptyFileGivesNoRecords)
{
    FixtureDir dir;
    std::vector<DutyRecord> records;
    EXPECT_TRUE(loadDutyList(dir.write("lista.dyz", {}), records).ok());
    EXPECT_TRUE(records.empty());
}

TEST(DutyListFile, MissingFileIsNotFoundAndNotCreated)
{
    FixtureDir dir;
    std::vector<DutyRecord> records;
    const FileResult result = loadDutyList(dir.filePath("lista.dyz"), records);
    EXPECT_EQ(result.error, QStringLiteral("File not found"));
    EXPECT_TRUE(result.missing);
    // The attempt to open the file must not leave an empty one behind.
    EXPECT_TRUE(dir.entries().isEmpty());
}

TEST(DutyListFile, FolderInsteadOfFileIsAccessDenied)
{
    FixtureDir dir;
    std::vector<DutyRecord> records;
    const FileResult result = loadDutyList(dir.path(), records);
    EXPECT_EQ(result.error, QStringLiteral("File access denied"));
    EXPECT_FALSE(result.missing);
}

#ifndef Q_OS_WIN // a child process of another user: Linux only
// Mode 0444 still allows reading, so the refusal shows that loading asks for write access too.
TEST(DutyListFile, ReadOnlyFileIsAccessDenied)
{
    FixtureDir dir;
    const QString path = dir.write("lista.dyz", dutyFileOf({makeDuty(2024, 1, 1)}), 0444);
    // Permission bits do not hold back root, so the load runs as another user in a child process.
    // Its findings come back as bytes, the error and the record count joined by '|'.
    const ChildOutcome child = runUnprivileged([&] {
        std::vector<DutyRecord> records;
        const FileResult result = loadDutyList(path, records);
        return result.error.toUtf8() + '|' + QByteArray::number(qulonglong(records.size()));
    });
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.output, QByteArray("File access denied|0"));
}
#endif

TEST(DutyListFile, SavesInListOrderWhateverTheFileOrder)
{
    FixtureDir dir;
    const DutyRecord march = makeDuty(2024, 3, 1, "MARZEC");
    const DutyRecord february = makeDuty(2024, 2, 1, "LUTY");
    const QString path = dir.write("lista.dyz", dutyFileOf({march, february}));

    std::vector<DutyRecord> records;
    ASSERT_TRUE(loadDutyList(path, records).ok());
    DutyList list;
    list.assign(std::move(records));
    ASSERT_TRUE(saveDutyList(path, list).ok());

    EXPECT_EQ(dir.read("lista.dyz"), dutyFileOf({february, march}));
    // No temporary or backup file may stay beside the list after saving.
    EXPECT_EQ(dir.entries(), QStringList({"lista.dyz"}));
}

TEST(DutyListFile, LoadAndSaveKeepEveryMeaningfulByte)
{
    // Two records of one date (their order must survive), Polish letters, an
    // own duty, and garbage where no meaning is.
    DutyRecord own = makeDuty(2024, 2, 15, "DY\xAF" "UR W\xA3" "ASNY");
    own.OwnDuty = 1;
    // Eighteen letters above 0x7F, within the limit of twenty: they must come through byte for
    // byte.
    own.setLine(2, "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF");
    own.setLine(16, QByteArray(20, '9'));
    // These records already stand in date order, so saving has nothing to move and the files can
    // be compared whole.
    const QByteArray reference =
        dutyFileOf({makeDuty(2023, 12, 31, "X"), own, makeDuty(2024, 2, 15, "SECOND")});
    // The filler runs from 0xA0 to 0xB0 and is never zero, so it differs from the zeros that
    // encoding leaves in unused places.
    const QByteArray withGarbage =
        overwriteMeaningless(reference, [](qsizetype i) { return static_cast<char>(0xA0 + i % 17); });
    // If the filler had changed nothing, the comparison at the end would prove nothing.
    ASSERT_NE(withGarbage, reference);
    FixtureDir dir;
    const QString path = dir.write("lista.dyz", withGarbage);

    std::vector<DutyRecord> records;
    ASSERT_TRUE(loadDutyList(path, records).ok());
    DutyList list;
    list.assign(std::move(records));
    ASSERT_TRUE(saveDutyList(path, list).ok());

    // Equal to the reference, not to the file that was loaded: saving writes zeros where the
    // garbage was.
    EXPECT_EQ(dir.read("lista.dyz"), reference);
}

TEST(DutyListFile, SaveReportsAFileThatCannotBeCreated)
{
    FixtureDir dir;
    const QString path = dir.filePath("no-such-folder/lista.dyz");
    DutyList list;
    list.insert(makeDuty(2024, 1, 1));
    const FileResult result = saveDutyList(path, list);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QStringLiteral("lista.dyz"))) << result.error.toStdString();
}

TEST(DutyListFile, SavingAnEmptyListGivesAnEmptyFile)
{
    FixtureDir dir;
    const QString path = dir.write("lista.dyz", dutyFileOf({makeDuty(2024, 1, 1)}));
    ASSERT_TRUE(saveDutyList(path, DutyList()).ok());
    // Existence is checked apart from the size, because saving an empty list must empty the file
    // and not delete it.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);
}

namespace {

// The first `length` bytes of a record of 31.12.2027 whose lines 1 to 3 are
// "PIERWSZA", "" and "TRZECIA", and line 4 "CZWARTA".
QByteArray pieceOfADuty(qsizetype length, quint8 ownDuty = 0)
{
    // The record is encoded whole and then cut, so length must lie between 0 and DutyRecordSize.
    DutyRecord duty = makeDuty(2027, 12, 31, "PIERWSZA");
    duty.OwnDuty = ownDuty;
    duty.setLine(3, "TRZECIA");
    duty.setLine(4, "CZWARTA");
    return encodeDutyRecord(duty).first(length);
}

struct CutShortCase
{
    const char *name;
    QByteArray piece;
    bool hasDate;
    int wholeLines;
};

} // namespace

// What a short piece at a file's end still gives of its duty: the date only
// when its twelve bytes are there and make a date; a line only when its
// length byte and all of its text are.
TEST(DutyListFile, CutShortPieceGivesItsDateAndItsWholeLines)
{
    // Line k's length byte is at 13 + 21 (k - 1): line 1's text ends at 22,
    // line 2 (empty) at 35, line 3's at 63.
    const CutShortCase cases[] = {
        {"ten bytes", pieceOfADuty(10), false, 0},
        {"the date only", pieceOfADuty(12), true, 0},
        {"the own-duty byte", pieceOfADuty(13, 1), true, 0},
        {"line 1 cut in its text", pieceOfADuty(21), true, 0},
        {"line 1 whole", pieceOfADuty(22), true, 1},
        {"line 2, empty, whole", pieceOfADuty(35), true, 2},
        {"line 3 cut", pieceOfADuty(62), true, 2},
        {"line 3 whole", pieceOfADuty(63), true, 3},
        {"the last byte missing", pieceOfADuty(DutyRecordSize - 1), true, 16},
        {"not a date", QByteArray("\x20\0\0\0\x0d\0\0\0\xeb\x07\0\0PIERWSZA", 20), false, 0},
        {"text, not a record", QByteArray(30, 'x'), false, 0},
    };
    for (const CutShortCase &c : cases) {
        SCOPED_TRACE(c.name);
        const CutShortDuty duty = readCutShortDuty(c.piece);
        EXPECT_EQ(duty.hasDate, c.hasDate);
        EXPECT_EQ(duty.wholeLines, c.wholeLines);
        // Without a date the fields of the record are left unchecked.
        if (!c.hasDate)
            continue;
        EXPECT_EQ(duty.record.Year, 2027);
        EXPECT_EQ(duty.record.Month, 12);
        EXPECT_EQ(duty.record.Day, 31);
        // The own-duty byte has index 12, so a piece of just twelve bytes holds the date without
        // it and the field must be 0.
        EXPECT_EQ(duty.record.OwnDuty, c.piece.size() > 12 ? c.piece.at(12) : 0);
        const QByteArray expected[] = {"PIERWSZA", "", "TRZECIA", "CZWARTA"};
        for (int k = 1; k <= DutyLineCount; ++k)
            EXPECT_EQ(duty.record.line(k), k <= c.wholeLines && k <= 4 ? expected[k - 1] : QByteArray())
                << "line " << k;
    }
}

// The loader hands over the short piece, also when it comes after many
// blocks of whole records.
TEST(DutyListFile, LoadGivesTheCutShortPiece)
{
    QByteArray bytes;
    for (int i = 0; i < 2050; ++i)
        bytes += encodeDutyRecord(makeDuty(2027, 1, 1 + i % 28));
    FixtureDir dir;
    std::vector<DutyRecord> records;
    QByteArray piece;
    // The third argument is optional and receives the leftover bytes as they are, undecoded; the
    // whole records still go into the vector.
    const FileResult result = loadDutyList(dir.write("lista.dyz", bytes + pieceOfADuty(40)), records, &piece);
    EXPECT_TRUE(result.incomplete);
    EXPECT_EQ(records.size(), 2050u);
    EXPECT_EQ(piece, pieceOfADuty(40));
}
