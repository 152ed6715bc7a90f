/*
 * Runs two tables of cases over the send time's conversions: typed text to hour and minute and
 * back to padded text, and a stored hour and minute to display text plus an error. Typed text is
 * corrected without a message. A refused stored time still yields a valid time to show, next to
 * the message.
 */
#include "model/settings/SendTime.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ParseCase {
    const char *text;
    qint32 hour;
    qint32 minute;
    const char *shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class ParseSendTime : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSendTime, TakesDigitsAndClamps)
{
    const SendTime time = ParseSendTimeText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(time.Hour, GetParam().hour);
    EXPECT_EQ(time.Minute, GetParam().minute);
    EXPECT_EQ(FormatSendTimeText(time).toStdString(), GetParam().shown);
}

// Characters other than digits are dropped, not refused: -1:00 loses its sign and gives hour 1,
// and ab:cd leaves nothing and gives 0. 99:99 is limited part by part to 23 and 59.
INSTANTIATE_TEST_SUITE_P(FieldTexts, ParseSendTime, ::testing::Values(
    ParseCase{" 7:05", 7, 5, "07:05"},
    ParseCase{"99:99", 23, 59, "23:59"},
    ParseCase{"  :  ", 0, 0, "00:00"},
    ParseCase{"ab:cd", 0, 0, "00:00"},
    ParseCase{"7 : 5", 7, 5, "07:05"},
    ParseCase{"23:59", 23, 59, "23:59"},
    ParseCase{"-1:00", 1, 0, "01:00"},
    ParseCase{"", 0, 0, "00:00"}));

struct SetTimeCase {
    qint32 hour;
    qint32 minute;
    const char *text;
    const char *error; // empty when the time is valid
};

void PrintTo(const SetTimeCase &c, std::ostream *os)
{
    *os << "hour " << c.hour << " minute " << c.minute;
}

class SetTime : public ::testing::TestWithParam<SetTimeCase> {};

TEST_P(SetTime, ShowsOrRefusesTheStoredTime)
{
    QString error;
    EXPECT_EQ(SetTimeText(GetParam().hour, GetParam().minute, &error).toStdString(), GetParam().text);
    EXPECT_EQ(error.toStdString(), GetParam().error);
}

// The message quotes the time as stored while the text shows the corrected one: 5 and -7 are
// reported as 05:-7 and shown as 05:07.
INSTANTIATE_TEST_SUITE_P(Stored, SetTime, ::testing::Values(
    SetTimeCase{7, 0, "07:00", ""},
    SetTimeCase{7, 5, "07:05", ""},
    SetTimeCase{0, 0, "00:00", ""},
    SetTimeCase{23, 59, "23:59", ""},
    SetTimeCase{100, 0, "10:00", ""},            // the first two digits of 100
    SetTimeCase{24, 0, "23:00", "'24:00' is not a valid time"},
    SetTimeCase{7, 60, "07:59", "'07:60' is not a valid time"},
    SetTimeCase{99, 99, "23:59", "'99:99' is not a valid time"},
    SetTimeCase{-1, 0, "01:00", "'-1:00' is not a valid time"},
    SetTimeCase{5, -7, "05:07", "'05:-7' is not a valid time"}));

} // namespace
