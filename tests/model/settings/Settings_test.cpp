/*
 * Checks how an ini file becomes a Settings value, first with no file at all and then one key at a
 * time. Each table row names a section, a line and a function that reads the matching member back
 * as text, and the test writes that small file, loads it and compares. The rows also pin down what
 * happens to values that are too large, malformed, empty or in the wrong section.
 */
#include "model/settings/Settings.h"

#include "support/FixtureDir.h"

#include <functional>

#include <gtest/gtest.h>

TEST(Settings, NoFileGivesTheDefaults)
{
    FixtureDir dir;
    const Settings s = loadSettings(IniFile(dir.filePath("apteka.ini")));
    EXPECT_EQ(s.LinesPerPharmacy, 2);
    EXPECT_EQ(s.PharmacyCount, 2);
    EXPECT_EQ(s.PortNumber, 1);
    EXPECT_EQ(s.BoardKind, 0);
    EXPECT_EQ(s.SimulationMinutes, 0);
    EXPECT_EQ(s.SendHour, 7);
    EXPECT_EQ(s.SendMinute, 0);
    EXPECT_EQ(s.SendAtHour, 1);
    EXPECT_EQ(s.ExactDateOnly, 1);
    EXPECT_EQ(s.LastSentDate, QStringLiteral("brak"));
    EXPECT_TRUE(s.PortDevice.isEmpty());
    EXPECT_FALSE(s.BoardPreviewOpen);
    // QTime(0, 0) is a valid midnight and differs from a default-constructed QTime, which is null.
    EXPECT_EQ(s.DutyChange, QTime(0, 0));
    EXPECT_TRUE(dir.entries().isEmpty()); // reading creates nothing
}

namespace {

struct SettingCase
{
    const char *line;    // written into its section
    const char *section;
    // Returns the setting as text, so that numbers, strings and times fit one table and one
    // comparison.
    std::function<QString(const Settings &)> field;
    QString expected;
};

void PrintTo(const SettingCase &c, std::ostream *os)
{
    *os << '[' << c.section << "] " << c.line;
}

// Small integer members and bool promote to int in QString::number, so a byte prints as digits
// such as 255 and a bool as 0 or 1.
template<class T>
std::function<QString(const Settings &)> number(T Settings::*member)
{
    return [member](const Settings &s) { return QString::number(s.*member); };
}

std::function<QString(const Settings &)> text(QString Settings::*member)
{
    return [member](const Settings &s) { return s.*member; };
}

// An invalid QTime would format as an empty string, so an expected 00:00 also proves that the time
// is valid.
std::function<QString(const Settings &)> clockTime(QTime Settings::*member)
{
    return [member](const Settings &s) { return (s.*member).toString(QStringLiteral("HH:mm")); };
}

class SettingsRead : public ::testing::TestWithParam<SettingCase> {};

} // namespace

TEST_P(SettingsRead, ReadsEachKeyIntoItsVariable)
{
    const SettingCase &c = GetParam();
    FixtureDir dir;
    // Starting from a QByteArray makes each + a concatenation; two plain char pointers cannot be
    // added.
    const QString path = dir.write("apteka.ini", QByteArray("[") + c.section + "]\r\n" + c.line + "\r\n");
    EXPECT_EQ(c.field(loadSettings(IniFile(path))), c.expected);
}

// Some numbers keep only their low eight bits: port=-1 gives 255 and czasowo=256 gives 0. The
// results for ilosc=258 and port=257 equal the defaults 2 and 1, so on their own they would not
// tell wrapping from falling back. tryb=258 and godzina=-1 keep their full value, while 12abc is
// not read as 12 and gives the default 2. An empty ostatni stays empty and does not become brak.
INSTANTIATE_TEST_SUITE_P(Keys, SettingsRead, ::testing::Values(
    SettingCase{"tryb=1", "apteki", number(&Settings::LinesPerPharmacy), "1"},
    SettingCase{"tryb=258", "apteki", number(&Settings::LinesPerPharmacy), "258"}, // 32 bits kept
    SettingCase{"ilosc=0x3", "apteki", number(&Settings::PharmacyCount), "3"},
    SettingCase{"ilosc=$A", "apteki", number(&Settings::PharmacyCount), "10"},
    SettingCase{"ilosc=12abc", "apteki", number(&Settings::PharmacyCount), "2"},
    SettingCase{"ilosc=258", "apteki", number(&Settings::PharmacyCount), "2"},
    SettingCase{"port=257", "wyswietlacz", number(&Settings::PortNumber), "1"},
    SettingCase{"port=-1", "wyswietlacz", number(&Settings::PortNumber), "255"},
    SettingCase{"przesuwany=1", "wyswietlacz", number(&Settings::BoardKind), "1"},
    SettingCase{"symulacja=5", "wyswietlacz", number(&Settings::SimulationMinutes), "5"},
    SettingCase{"godzina=-1", "dyzur", number(&Settings::SendHour), "-1"},
    SettingCase{"minuta=30", "dyzur", number(&Settings::SendMinute), "30"},
    SettingCase{"czasowo=256", "dyzur", number(&Settings::SendAtHour), "0"},
    SettingCase{"zgodny=0", "dyzur", number(&Settings::ExactDateOnly), "0"},
    SettingCase{"ostatni=2024-02-15", "dyzur", text(&Settings::LastSentDate), "2024-02-15"},
    SettingCase{"ostatni=", "dyzur", text(&Settings::LastSentDate), ""},
    SettingCase{"urzadzenie=/dev/ttyUSB0", "wyswietlacz", text(&Settings::PortDevice), "/dev/ttyUSB0"},
    SettingCase{"urzadzenie=COM5", "WYSWIETLACZ", text(&Settings::PortDevice), "COM5"},
    SettingCase{"podglad=1", "wyswietlacz", number(&Settings::BoardPreviewOpen), "1"},
    SettingCase{"podglad=0", "wyswietlacz", number(&Settings::BoardPreviewOpen), "0"},
    // Only 1 opens the preview: not the low eight bits of 257, not "yes".
    SettingCase{"podglad=257", "wyswietlacz", number(&Settings::BoardPreviewOpen), "0"},
    SettingCase{"podglad=tak", "wyswietlacz", number(&Settings::BoardPreviewOpen), "0"},
    SettingCase{"podglad=1", "dyzur", number(&Settings::BoardPreviewOpen), "0"},
    SettingCase{"zmiana=08:00", "godziny", clockTime(&Settings::DutyChange), "08:00"},
    SettingCase{"zmiana= 8:30 ", "godziny", clockTime(&Settings::DutyChange), "08:30"},
    SettingCase{"zmiana=23:00", "GODZINY", clockTime(&Settings::DutyChange), "23:00"},
    // What is no time of day is midnight, the calendar date.
    SettingCase{"zmiana=", "godziny", clockTime(&Settings::DutyChange), "00:00"},
    SettingCase{"zmiana=24:00", "godziny", clockTime(&Settings::DutyChange), "00:00"},
    SettingCase{"zmiana=8", "godziny", clockTime(&Settings::DutyChange), "00:00"},
    SettingCase{"zmiana=08:00", "dyzur", clockTime(&Settings::DutyChange), "00:00"}));
