/*
 * Checks loading and saving of the duty file against real files in a fixture folder. Loading is
 * expected to keep the file's order and to hand over the whole records even when a short tail
 * makes it fail; sorting by date comes from DutyList, between load and save. The failure tests
 * tell a missing file, an incomplete one and a denied one apart by the error text and flags. The
 * saving tests compare the bytes on disk with those that dutyFileOf builds.
 */
#include "model/DutyListFile.h"

#include "support/FixtureDir.h"
#include "support/FixtureDuty.h"
#include "support/Unprivileged.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(DutyListFile, LoadsWholeRecordsInFileOrder)
{
    FixtureDir dir;
    // The dates are out of order on purpose: a load that sorted would put B first.
    const QString path = dir.write(
        "lista.dyz", dutyFileOf({makeDuty(2024, 3, 1, "A"), makeDuty(2024, 2, 1, "B"), makeDuty(2024, 3, 1, "C")}));
    std::vector<DutyRecord> records;
    ASSERT_TRUE(loadDutyList(path, records).ok());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].line(1), QByteArray("A"));
    EXPECT_EQ(records[1].line(1), QByteArray("B"));
    EXPECT_EQ(records[2].line(1), QByteArray("C"));
}

TEST(DutyListFile, ShortLastPieceFailsAfterTheWholeRecords)
{
    FixtureDir dir;
    // Ten bytes are less than a record, so the load must fail as incomplete, not missing, and
    // still keep the three records before them.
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
    // A year here is 336 records, 12 months of 28 days, so each date is real and none repeats: i =
    // 4999 gives 2014-11-16.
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
    // filePath is used without a write, so the empty folder checked at the end shows that loading
    // created nothing.
    const FileResult result = loadDutyList(dir.filePath("lista.dyz"), records);
    EXPECT_EQ(result.error, QStringLiteral("File not found"));
    EXPECT_TRUE(result.missing);
    EXPECT_TRUE(dir.entries().isEmpty());
}

TEST(DutyListFile, FolderInsteadOfFileIsAccessDenied)
{
    FixtureDir dir;
    std::vector<DutyRecord> records;
    // The folder itself is passed as the file: the path exists, so the error must not count as
    // missing.
    const FileResult result = loadDutyList(dir.path(), records);
    EXPECT_EQ(result.error, QStringLiteral("File access denied"));
    EXPECT_FALSE(result.missing);
}

#ifndef Q_OS_WIN // a child process of another user: Linux only
TEST(DutyListFile, ReadOnlyFileIsAccessDenied)
{
    FixtureDir dir;
    // Mode 0444 still permits reading, yet the load is expected to fail with no records: it needs
    // a file it may also write.
    const QString path = dir.write("lista.dyz", dutyFileOf({makeDuty(2024, 1, 1)}), 0444);
    // Root would pass over the permission bits, so the load runs as another user. The records live
    // in the child process, so the outcome comes back as text, the error and the count joined by a
    // bar.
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
    // No temporary or backup file may stay beside the list after a save.
    EXPECT_EQ(dir.entries(), QStringList({"lista.dyz"}));
}

TEST(DutyListFile, LoadAndSaveKeepEveryMeaningfulByte)
{
    // Two records of one date (their order must survive), Polish letters, an
    // own duty, and garbage where no meaning is.
    DutyRecord own = makeDuty(2024, 2, 15, "DY\xAF" "UR W\xA3" "ASNY");
    // The literal is split after \xA3 because a hex escape takes in every hex digit that follows
    // it, and the A of ASNY is one.
    own.OwnDuty = 1;
    own.setLine(2, "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF");
    own.setLine(16, QByteArray(20, '9'));
    const QByteArray reference =
        dutyFileOf({makeDuty(2023, 12, 31, "X"), own, makeDuty(2024, 2, 15, "SECOND")});
    // The filler runs from 0xA0 to 0xB0 and is never zero, so it stands out from zeroed bytes if a
    // save carries it over.
    const QByteArray withGarbage =
        overwriteMeaningless(reference, [](qsizetype i) { return static_cast<char>(0xA0 + i % 17); });
    // Without a real difference here the final comparison would prove nothing about the garbage.
    ASSERT_NE(withGarbage, reference);
    FixtureDir dir;
    const QString path = dir.write("lista.dyz", withGarbage);

    std::vector<DutyRecord> records;
    ASSERT_TRUE(loadDutyList(path, records).ok());
    DutyList list;
    list.assign(std::move(records));
    ASSERT_TRUE(saveDutyList(path, list).ok());

    // The expected bytes are the reference, not the file loaded: the garbage must be gone, and the
    // two duties of 2024-02-15 must keep their order.
    EXPECT_EQ(dir.read("lista.dyz"), reference);
}

TEST(DutyListFile, SaveReportsAFileThatCannotBeCreated)
{
    FixtureDir dir;
    // The parent folder does not exist, so the file cannot be created, and the error has to name
    // it.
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
    // The file starts with one record, so a size of 0 shows that saving replaced the old content
    // instead of skipping an empty list.
    const QString path = dir.write("lista.dyz", dutyFileOf({makeDuty(2024, 1, 1)}));
    ASSERT_TRUE(saveDutyList(path, DutyList()).ok());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);
}
