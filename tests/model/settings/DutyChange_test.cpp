#include "model/settings/DutyChange.h"

#include "model/settings/DutyHours.h"
#include "model/settings/IniFile.h"
#include "model/settings/Settings.h"

#include "support/FixtureDir.h"

#include <gtest/gtest.h>

namespace {

DutyHours dutyChangeWeekdayHours(const char *range)
{
    DutyHours hours;
    hours.weekday = parseDutyHoursRange(QString::fromLatin1(range)).value();
    return hours;
}

} // namespace

// Only weekday hours that end on the next day propose their end.
TEST(DutyChange, TheWeekdayHoursProposeTheirEndWhenItIsTheNextDay)
{
    const std::pair<const char *, std::optional<QTime>> cases[] = {
        {"20:00-08:00", QTime(8, 0)},
        {"19:00-08:30", QTime(8, 30)},
        {"08:00-08:00", QTime(8, 0)}, // a whole day and night
        {"19:00-23:00", std::nullopt}, // ends on its own day
        {"", std::nullopt},
    };
    for (const auto &[range, proposed] : cases)
        EXPECT_EQ(proposedDutyChange(dutyChangeWeekdayHours(range)), proposed) << range;

    DutyHours saturdayOnly;
    saturdayOnly.saturday = {QTime(15, 0), QTime(8, 0)};
    EXPECT_EQ(proposedDutyChange(saturdayOnly), std::nullopt);
}

// What the settings dialog writes is what start-up reads back, and the
// duty hours of the same section are left as they were.
TEST(DutyChange, WrittenTimeReadsBack)
{
    FixtureDir dir;
    const QString path = dir.write("apteka.ini", "[godziny]\r\nrobocze=20:00-08:00\r\n");
    const IniFile ini(path);
    for (const QTime change : {QTime(8, 0), QTime(23, 0), QTime(0, 0), QTime(7, 5)}) {
        ASSERT_TRUE(ini.writeString(SettingsKey::Godziny, SettingsKey::Zmiana, formatDutyChange(change)).ok());
        EXPECT_EQ(loadSettings(ini).DutyChange, change);
    }
    EXPECT_EQ(dir.read("apteka.ini"), QByteArray("[godziny]\r\nrobocze=20:00-08:00\r\nzmiana=07:05\r\n"));
    EXPECT_EQ(readDutyHours(ini).weekday, (DutyHoursRange{QTime(20, 0), QTime(8, 0)}));
}
