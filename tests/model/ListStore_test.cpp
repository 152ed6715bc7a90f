#include "model/ListStore.h"

#include "model/pharmacies/PharmacyListFile.h"
#include "support/FixtureDir.h"
#include "support/FixtureDuty.h"

#include <QDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Two whole duties and a piece of a third without a whole date: what a copy
// cut off leaves.
QByteArray cutShortDutyFile()
{
    return dutyFileOf({makeDuty(2024, 2, 1, "A"), makeDuty(2024, 1, 1, "B")}) + QByteArray(10, 'x');
}

struct StartupCase
{
    const char *name;
    std::function<void(const FixtureDir &)> prepare;
    int duties;             // loaded
    QStringList messages;   // a piece of each start-up message, in order
    bool saved;             // the duty list counts as saved
    bool dutiesWritable;    // saveDuties writes lista.dyz
    bool pharmaciesWritable; // savePharmacies writes lista.apt
};

void writeWholeLists(const FixtureDir &dir)
{
    dir.write("lista.dyz", dutyFileOf({makeDuty(2024, 1, 1, "A"), makeDuty(2024, 1, 2, "B")}));
    ASSERT_TRUE(savePharmacyList(dir.filePath("lista.apt"), {"APTEKA A", "APTEKA B"}).ok());
}

const StartupCase kStartupCases[] = {
    {"NewInstallation", [](const FixtureDir &) {}, 0, {}, true, true, true},
    {"WholeLists", writeWholeLists, 2, {}, true, true, true},
    {"CutShortAndCopiedAside",
     [](const FixtureDir &dir) { dir.write("lista.dyz", cutShortDutyFile()); },
     2,
     {"skopiowano bez zmian do"},
     false,
     true,
     true},
    {"CutShortWithNoNameLeftForTheCopy",
     [](const FixtureDir &dir) {
         dir.write("lista.dyz", cutShortDutyFile());
         dir.write("lista.dyz.uszkodzony", "an earlier copy");
         for (int n = 2; n <= 1000; ++n)
             dir.write(QStringLiteral("lista.dyz.uszkodzony-%1").arg(n), "an earlier copy");
     },
     2,
     {"Kopii uszkodzonego pliku nie udało się zrobić"},
     false,
     false,
     true},
    {"DutyFileUnreadable",
     [](const FixtureDir &dir) { QDir(dir.path()).mkdir("lista.dyz"); },
     0,
     {"Lista dyżurów (lista.dyz) w folderze"},
     false,
     false,
     true},
    {"PharmacyFileUnreadable",
     [](const FixtureDir &dir) {
         dir.write("lista.dyz", dutyFileOf({makeDuty(2024, 1, 1, "A")}));
         QDir(dir.path()).mkdir("lista.apt");
     },
     1,
     {"Lista aptek (lista.apt) w folderze"},
     true,
     true,
     false},
    {"BothUnreadablePharmaciesToldFirst",
     [](const FixtureDir &dir) {
         QDir(dir.path()).mkdir("lista.apt");
         dir.write("lista.dyz", cutShortDutyFile());
     },
     2,
     {"Lista aptek (lista.apt)", "skopiowano bez zmian do"},
     false,
     true,
     false},
};

class ListStoreStartup : public testing::TestWithParam<StartupCase>
{
};

} // namespace

TEST_P(ListStoreStartup, LoadsTellsAndGuardsTheFiles)
{
    const StartupCase &c = GetParam();
    FixtureDir dir;
    c.prepare(dir);
    const QByteArray dutyBytes = dir.read("lista.dyz");

    ListStore store(dir.path());
    const QStringList messages = store.load();

    ASSERT_EQ(messages.size(), c.messages.size()) << messages.join(u'|').toStdString();
    for (int i = 0; i < messages.size(); ++i)
        EXPECT_TRUE(messages[i].contains(c.messages[i])) << messages[i].toStdString();
    EXPECT_EQ(store.duties().count(), c.duties);
    EXPECT_EQ(store.isSaved(), c.saved);

    // A list file that was not read whole, and could not be kept aside, is
    // never written over; saving says so.
    const FileResult duties = store.saveDuties();
    EXPECT_EQ(duties.ok(), c.dutiesWritable) << duties.text().toStdString();
    if (c.dutiesWritable) {
        EXPECT_TRUE(store.isSaved());
    } else {
        EXPECT_TRUE(duties.error.contains("nie została zapisana")) << duties.error.toStdString();
        EXPECT_EQ(dir.read("lista.dyz"), dutyBytes);
    }
    const FileResult pharmacies = store.savePharmacies();
    EXPECT_EQ(pharmacies.ok(), c.pharmaciesWritable) << pharmacies.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ListStoreStartup, testing::ValuesIn(kStartupCases),
                         [](const testing::TestParamInfo<StartupCase> &info) { return info.param.name; });

// The damaged file is kept aside byte for byte before anything is written,
// and the list saved afterwards is whole again.
TEST(ListStore, CutShortFileIsCopiedAsideAndSavedWhole)
{
    FixtureDir dir;
    const QByteArray bytes = cutShortDutyFile();
    dir.write("lista.dyz", bytes);
    ListStore store(dir.path());
    const QStringList messages = store.load();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(dir.filePath("lista.dyz.uszkodzony"))))
        << messages[0].toStdString();
    EXPECT_EQ(dir.read("lista.dyz.uszkodzony"), bytes);

    ASSERT_TRUE(store.saveDuties().ok());
    // The whole duties, in the list's order of dates.
    EXPECT_EQ(dir.read("lista.dyz"), dutyFileOf({makeDuty(2024, 1, 1, "B"), makeDuty(2024, 2, 1, "A")}));
}

// Before anything is loaded the pharmacy list holds one empty entry; a
// pharmacy file that cannot be read leaves it so.
TEST(ListStore, PharmacyListBeforeLoadingHoldsOneEmptyEntry)
{
    FixtureDir dir;
    ListStore store(dir.path());
    EXPECT_EQ(store.pharmacies().count(), 1);
    QDir(dir.path()).mkdir("lista.apt");
    (void)store.load();
    EXPECT_EQ(store.pharmacies().count(), 1);
}
