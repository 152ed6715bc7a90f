/*
 * Checks how duty hours are parsed from typed text, described for the user, chosen for a date and
 * kept in the settings file. A range is a pair of times whose end falls on the next day when it is
 * not later than the start; a default-made range means that no hours are set. The settings test
 * works on a real file, so it can compare the exact bytes left behind.
 */
#include "model/settings/DutyHours.h"

#include "model/settings/IniFile.h"

#include "support/FixtureDir.h"

#include <gtest/gtest.h>

TEST(DutyHours, ReadsTheFormsAPharmacistTypes)
{
    struct Case
    {
        QString text;
        // nullopt is a refused text; an empty range is a good answer, given for blank text.
        std::optional<DutyHoursRange> range;
    };
    // Blanks, a one-digit hour and an en dash are accepted, but minutes are required and nothing
    // may follow the end time.
    const Case cases[] = {
        {QStringLiteral("20:00-08:00"), DutyHoursRange{QTime(20, 0), QTime(8, 0)}},
        {QStringLiteral(" 8:00 \u2013 8:00 "), DutyHoursRange{QTime(8, 0), QTime(8, 0)}},
        {QStringLiteral("19:00-23:30"), DutyHoursRange{QTime(19, 0), QTime(23, 30)}},
        {QStringLiteral(""), DutyHoursRange{}},
        {QStringLiteral("   "), DutyHoursRange{}},
        {QStringLiteral("24:00-08:00"), std::nullopt},
        {QStringLiteral("20:60-08:00"), std::nullopt},
        {QStringLiteral("20-8"), std::nullopt},
        {QStringLiteral("20:00"), std::nullopt},
        {QStringLiteral("20:00-08:00x"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseDutyHoursRange(c.text), c.range) << c.text.toStdString();
}

TEST(DutyHours, DescribesARangeThatEndsTheNextDay)
{
    // The description drops the leading zero, 8:00, which the settings file keeps, 08:00.
    EXPECT_EQ(describeDutyHours({QTime(20, 0), QTime(8, 0)}),
              QStringLiteral("20:00\u20138:00 następnego dnia"));
    EXPECT_EQ(describeDutyHours({QTime(8, 0), QTime(8, 0)}),
              QStringLiteral("8:00\u20138:00 następnego dnia"));
    EXPECT_EQ(describeDutyHours({QTime(19, 0), QTime(23, 0)}), QStringLiteral("19:00\u201323:00"));
    EXPECT_EQ(describeDutyHours({}), QString());
}

// A weekday holiday takes the Sunday hours: 3 May and Corpus Christi 2027
// are a Monday and a Thursday.
TEST(DutyHours, HolidaysTakeTheSundayHours)
{
    const DutyHours hours{{QTime(20, 0), QTime(8, 0)},
                          {QTime(15, 0), QTime(8, 0)},
                          {QTime(8, 0), QTime(8, 0)}};
    // An ordinary Tuesday, next to the Monday holiday below, shows that the weekday hours are the
    // normal case.
    EXPECT_EQ(hours.forDate(QDate(2027, 5, 4)), hours.weekday);
    EXPECT_EQ(hours.forDate(QDate(2027, 5, 3)), hours.sundayOrHoliday);
    EXPECT_EQ(hours.forDate(QDate(2027, 5, 27)), hours.sundayOrHoliday);
    EXPECT_EQ(hours.forDate(QDate(2027, 5, 29)), hours.saturday);
    EXPECT_EQ(hours.forDate(QDate(2027, 5, 30)), hours.sundayOrHoliday);
    // A holiday on a Saturday is a holiday (1 May 2027).
    EXPECT_EQ(hours.forDate(QDate(2027, 5, 1)), hours.sundayOrHoliday);
}

TEST(DutyHours, KeepsItsOwnSectionOfTheSettingsFile)
{
    FixtureDir dir;
    const QByteArray before = "[apteki]\r\ntryb=2\r\n[godziny]\r\nsobota=bzdura\r\n";
    const IniFile ini(dir.write("apteka.ini", before));
    // A malformed value reads as not set.
    EXPECT_EQ(readDutyHours(ini), DutyHours{});

    const DutyHours hours{{QTime(20, 0), QTime(8, 0)}, {}, {QTime(8, 0), QTime(8, 0)}};
    ASSERT_TRUE(writeDutyHours(ini, hours).ok());
    EXPECT_EQ(readDutyHours(ini), hours);
    // The unset Saturday keeps its line, emptied in place; the two new keys follow it, and the
    // other section is untouched.
    EXPECT_EQ(dir.read("apteka.ini"),
              QByteArray("[apteki]\r\ntryb=2\r\n[godziny]\r\nsobota=\r\nrobocze=20:00-08:00\r\n"
                         "swieta=08:00-08:00\r\n"));
}
