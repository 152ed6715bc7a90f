#include "model/schedule/DutyNotice.h"

#include "model/pharmacies/PharmacyTelephones.h"

#include "support/FixtureDuty.h"

#include <gtest/gtest.h>

namespace {

constexpr ScheduleLayout kTwoLines{2, 2, 0};

// Weekly duties from Monday 24 May 2027; Thursday 27 May is Corpus Christi.
// The list names Lew with its address; Źródło's duty holds its first line
// only, and a pharmacy not on the list has no number.
struct Notice : ::testing::Test
{
    DutyList list;
    std::vector<QByteArray> names = {padded("APTEKA POD LWEM", "UL. D\xA3UGA 5"),
                                     padded("APTEKA \x8FR\xD3" "D\xA3O", "RYNEK 1")};
    PharmacyTelephones telephones;
    const DutyHours hours{{QTime(20, 0), QTime(8, 0)}, {QTime(15, 0), QTime(8, 0)}, {QTime(8, 0), QTime(8, 0)}};

    Notice()
    {
        DutyRecord first = makeDuty(2027, 5, 24, "APTEKA POD LWEM");
        first.setLine(2, "UL. D\xA3UGA 5");
        first.setLine(3, "APTEKA \x8FR\xD3" "D\xA3O");
        DutyRecord second = makeDuty(2027, 5, 28, "APTEKA NOWA");
        second.setLine(2, "UL. KR\xD3TKA 2");
        list.assign({first, second});
        telephones.setTelephone(names[0], QStringLiteral("58 301 22 33"));
        telephones.setTelephone(names[1], QStringLiteral("+48 58 111 11 11"));
    }
};

} // namespace

TEST_F(Notice, NamesEachPharmacyWithAddressTelephoneAndTheDaysHours)
{
    const std::vector<NoticeDay> days =
        dutyNotice(list, kTwoLines, 0, QDate(2027, 5, 26), 3, names, telephones, hours);
    ASSERT_EQ(days.size(), 3u);

    const NoticeDay &wednesday = days[0];
    EXPECT_EQ(wednesday.dayName, QStringLiteral("środa"));
    EXPECT_FALSE(wednesday.holiday);
    EXPECT_EQ(wednesday.hours, QStringLiteral("20:00\u20138:00 następnego dnia"));
    ASSERT_EQ(wednesday.pharmacies.size(), 2u);
    EXPECT_EQ(wednesday.pharmacies[0].name, QStringLiteral("APTEKA POD LWEM"));
    EXPECT_EQ(wednesday.pharmacies[0].address, QStringLiteral("UL. DŁUGA 5"));
    EXPECT_EQ(wednesday.pharmacies[0].telephone, QStringLiteral("58 301 22 33"));
    EXPECT_EQ(wednesday.pharmacies[1].name, QStringLiteral("APTEKA ŹRÓDŁO"));
    EXPECT_EQ(wednesday.pharmacies[1].address, QString());
    EXPECT_EQ(wednesday.pharmacies[1].telephone, QStringLiteral("+48 58 111 11 11"));

    const NoticeDay &corpusChristi = days[1];
    EXPECT_EQ(corpusChristi.dayName, QStringLiteral("Boże Ciało"));
    EXPECT_TRUE(corpusChristi.holiday);
    EXPECT_EQ(corpusChristi.hours, QStringLiteral("8:00\u20138:00 następnego dnia"));
    EXPECT_EQ(corpusChristi.pharmacies.size(), 2u);

    const NoticeDay &friday = days[2];
    ASSERT_EQ(friday.pharmacies.size(), 1u);
    EXPECT_EQ(friday.pharmacies[0].name, QStringLiteral("APTEKA NOWA"));
    EXPECT_EQ(friday.pharmacies[0].address, QStringLiteral("UL. KRÓTKA 2"));
    EXPECT_EQ(friday.pharmacies[0].telephone, QString());
}

// "Tylko wybranego dnia": a day without a duty of its own date has none.
TEST_F(Notice, ADayWithoutADutyHasNoPharmacies)
{
    const std::vector<NoticeDay> days =
        dutyNotice(list, kTwoLines, 1, QDate(2027, 5, 24), 2, names, telephones, DutyHours{});
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].pharmacies.size(), 2u);
    EXPECT_TRUE(days[1].pharmacies.empty());
    EXPECT_EQ(days[1].hours, QString());
}

// The public notice leaves out the days without a duty; the dialog names
// them.
TEST_F(Notice, DaysWithoutADutyAreNamedAndLeftOut)
{
    const std::vector<NoticeDay> days =
        dutyNotice(list, kTwoLines, 1, QDate(2027, 5, 24), 5, names, telephones, DutyHours{});
    EXPECT_EQ(daysWithoutDuty(days),
              (std::vector<QDate>{QDate(2027, 5, 25), QDate(2027, 5, 26), QDate(2027, 5, 27)}));
    const std::vector<NoticeDay> kept = daysWithDuty(days);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].date, QDate(2027, 5, 24));
    EXPECT_EQ(kept[1].date, QDate(2027, 5, 28));
}

// An imported name too long for one line goes on in the second: it is the
// name, not an address.
TEST_F(Notice, ASecondLineThatIsNoAddressGoesWithTheName)
{
    DutyRecord split = makeDuty(2027, 6, 1, "APTEKA DBAM O");
    split.setLine(2, "ZDROWIE");
    list.assign({split});
    const std::vector<NoticeDay> days =
        dutyNotice(list, kTwoLines, 0, QDate(2027, 6, 1), 1, names, telephones, DutyHours{});
    ASSERT_EQ(days.size(), 1u);
    ASSERT_EQ(days[0].pharmacies.size(), 1u);
    EXPECT_EQ(days[0].pharmacies[0].name, QStringLiteral("APTEKA DBAM O ZDROWIE"));
    EXPECT_EQ(days[0].pharmacies[0].address, QString());
}
