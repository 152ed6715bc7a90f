// What the printed schedule tells beside the duties: each pharmacy's
// telephone, the duty hours of the duty's kinds of day, and the holidays.
#include "model/schedule/PrintedSchedule.h"

#include "support/FixtureDuty.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr ScheduleLayout kLayout{2, 2, 0};
// Windows-1250 bytes, where A3 is Ł. The same padded value is dropped into the duties, listed in
// pharmacyNames and used as the key of the telephone, so the three have to agree.
const QByteArray kLion = padded("APTEKA POD LWEM", "UL. D\xA3UGA 5");
// Gets no telephone in any case, so its place in the expected lists holds an empty string.
const QByteArray kCentre = padded("APTEKA CENTRUM", "RYNEK 1");

// Follows a range whose end is not later than its start, which includes 8:00–8:00, a full day.
// Ranges such as 10:00–18:00 go without it.
const QString kNextDay = QStringLiteral(" następnego dnia");

// 1 May 2027 is a Saturday and a holiday, 3 May (Monday) a holiday, 16 May
// Pentecost Sunday, 27 May (Thursday) Corpus Christi.
void fillMay(DutyList &list)
{
    // Lasts until the day before the next duty, so 1 to 3 May: a holiday on a Saturday, a Sunday
    // and a holiday on a Monday. All three count as the holiday kind, which is why this duty has a
    // single line of hours.
    DutyRecord first = makeDuty(2027, 5, 1);
    kLayout.dropName(first, 1, kLion);
    kLayout.dropName(first, 2, kCentre);
    // Runs from 4 to 26 May and so meets all three kinds of day. It has one pharmacy, hence one
    // telephone entry.
    DutyRecord second = makeDuty(2027, 5, 4);
    kLayout.dropName(second, 1, kCentre);
    // The last duty has no successor to end it and prints as "od 27.05.2027".
    DutyRecord third = makeDuty(2027, 5, 27);
    kLayout.dropName(third, 1, kLion);
    list.assign({first, second, third});
}

// Each text must parse, because value() is called on the result without a check. An empty text is
// accepted and stands for a kind of day without hours.
PrintDetails details(const char *weekday, const char *saturday, const char *holiday)
{
    PrintDetails details;
    details.pharmacyNames = {kLion, kCentre};
    details.telephones.setTelephone(kLion, QStringLiteral("58 301 22 33"));
    const auto range = [](const char *text) { return parseDutyHoursRange(QString::fromUtf8(text)).value(); };
    // The order is weekday, Saturday, then Sunday and holidays; swapping two would still compile.
    details.hours = {range(weekday), range(saturday), range(holiday)};
    return details;
}

// The fields of a PrintedDuty that these cases state; names and weekdays are left out of the
// comparison.
struct Told
{
    QString period;
    // One entry for each pharmacy of the duty, in the same order, empty where no number is known.
    std::vector<QString> telephones;
    QStringList hours;
    QStringList holidays;
    bool operator==(const Told &) const = default;
};

void PrintTo(const Told &t, std::ostream *os)
{
    *os << t.period.toStdString() << " tel [";
    for (const QString &telephone : t.telephones)
        *os << telephone.toStdString() << "|";
    *os << "] hours [" << t.hours.join(u'|').toStdString() << "] holidays ["
        << t.holidays.join(u'|').toStdString() << "]";
}

struct DetailsCase
{
    const char *what;
    // With 0 a duty applies until the next one begins; with 1 it applies on its own date alone.
    quint8 exactDateOnly;
    PrintDetails details;
    std::vector<Told> told;
};

void PrintTo(const DetailsCase &c, std::ostream *os)
{
    *os << c.what;
}

class PrintedDetailsTest : public ::testing::TestWithParam<DetailsCase> {};

TEST_P(PrintedDetailsTest, TellsTelephonesHoursAndHolidays)
{
    DutyList list;
    fillMay(list);
    // The range is the whole of May, so it takes in every duty of fillMay in both modes.
    const std::vector<PrintedDuty> duties = printedSchedule(
        list, kLayout, GetParam().exactDateOnly, {QDate(2027, 5, 1), QDate(2027, 5, 31)}, GetParam().details);
    std::vector<Told> told;
    for (const PrintedDuty &duty : duties)
        told.push_back({duty.period, duty.telephones, duty.hours, duty.holidays});
    // Compares the whole list at once, so a duty too many or too few fails as well.
    EXPECT_EQ(told, GetParam().told);
}

const QString kLionPhone = QStringLiteral("58 301 22 33");
// Holds 1 and 3 May but not Sunday 2 May: an ordinary Sunday has the holiday hours, yet is not
// listed as a holiday.
const QStringList kFirstHolidays = {QStringLiteral("01.05 Święto Pracy"),
                                    QStringLiteral("03.05 Święto Konstytucji 3 Maja")};
// Pentecost is a Sunday and still listed, because it has a name of its own.
const QStringList kSecondHolidays = {QStringLiteral("16.05 Zielone Świątki")};
const QStringList kThirdHolidays = {QStringLiteral("27.05 Boże Ciało")};

// Hours are grouped by the kinds of day a duty covers. One kind gives "godziny", several give a
// line each, and a kind without hours gives no line, so with weekday hours alone the duty of 1 to
// 3 May prints none. In the mode of one day a duty, the holiday is written without its date, since
// the period already shows it, and 4 May has no holiday to list.
INSTANTIATE_TEST_SUITE_P(Details, PrintedDetailsTest, ::testing::Values(
    DetailsCase{"no details: holidays only", 0, {},
                {{QStringLiteral("01.05.2027 – 03.05.2027"), {QString(), QString()}, {}, kFirstHolidays},
                 {QStringLiteral("04.05.2027 – 26.05.2027"), {QString()}, {}, kSecondHolidays},
                 {QStringLiteral("od 27.05.2027"), {QString()}, {}, kThirdHolidays}}},
    DetailsCase{"all hours: one kind of day says godziny, several name their kinds", 0,
                details("20:00-08:00", "15:00-08:00", "08:00-08:00"),
                {{QStringLiteral("01.05.2027 – 03.05.2027"), {kLionPhone, QString()},
                  {QStringLiteral("godziny: 8:00–8:00") + kNextDay}, kFirstHolidays},
                 {QStringLiteral("04.05.2027 – 26.05.2027"), {QString()},
                  {QStringLiteral("poniedziałek–piątek: 20:00–8:00") + kNextDay,
                   QStringLiteral("sobota: 15:00–8:00") + kNextDay,
                   QStringLiteral("niedziela i święta: 8:00–8:00") + kNextDay},
                  kSecondHolidays},
                 {QStringLiteral("od 27.05.2027"), {kLionPhone},
                  {QStringLiteral("poniedziałek–piątek: 20:00–8:00") + kNextDay,
                   QStringLiteral("sobota: 15:00–8:00") + kNextDay,
                   QStringLiteral("niedziela i święta: 8:00–8:00") + kNextDay},
                  kThirdHolidays}}},
    DetailsCase{"short duties on weekdays only: holidays print none", 0, details("19:00-23:00", "", ""),
                {{QStringLiteral("01.05.2027 – 03.05.2027"), {kLionPhone, QString()}, {}, kFirstHolidays},
                 {QStringLiteral("04.05.2027 – 26.05.2027"), {QString()},
                  {QStringLiteral("poniedziałek–piątek: 19:00–23:00")}, kSecondHolidays},
                 {QStringLiteral("od 27.05.2027"), {kLionPhone},
                  {QStringLiteral("poniedziałek–piątek: 19:00–23:00")}, kThirdHolidays}}},
    DetailsCase{"one day a duty: the holiday by its name and its hours", 1,
                details("20:00-08:00", "15:00-08:00", "10:00-18:00"),
                {{QStringLiteral("01.05.2027"), {kLionPhone, QString()}, {QStringLiteral("godziny: 10:00–18:00")},
                  {QStringLiteral("Święto Pracy")}},
                 {QStringLiteral("04.05.2027"), {QString()},
                  {QStringLiteral("godziny: 20:00–8:00") + kNextDay}, {}},
                 {QStringLiteral("27.05.2027"), {kLionPhone}, {QStringLiteral("godziny: 10:00–18:00")},
                  {QStringLiteral("Boże Ciało")}}}}));

} // namespace
