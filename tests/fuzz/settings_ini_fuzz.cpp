// apteka.ini as the program reads and writes it: any text, any section, key
// and value.
#include "FuzzCheck.h"

#include "model/settings/IniFile.h"
#include "model/settings/IniInteger.h"
#include "model/settings/Settings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <utility>

namespace {

using Name = std::pair<const char *, const char *>;
constexpr std::array<Name, 15> kSettingKeys = {{
    {SettingsKey::Apteki, SettingsKey::Tryb},        {SettingsKey::Apteki, SettingsKey::Ilosc},
    {SettingsKey::Apteki, SettingsKey::Wlasny1},     {SettingsKey::Apteki, SettingsKey::Wlasny2},
    {SettingsKey::Apteki, SettingsKey::Wlasny3},     {SettingsKey::Apteki, SettingsKey::Wlasny4},
    {SettingsKey::Wyswietlacz, SettingsKey::Port},   {SettingsKey::Wyswietlacz, SettingsKey::Przesuwany},
    {SettingsKey::Wyswietlacz, SettingsKey::Symulacja}, {SettingsKey::Wyswietlacz, SettingsKey::Urzadzenie},
    {SettingsKey::Dyzur, SettingsKey::Godzina},      {SettingsKey::Dyzur, SettingsKey::Minuta},
    {SettingsKey::Dyzur, SettingsKey::Czasowo},      {SettingsKey::Dyzur, SettingsKey::Zgodny},
    {SettingsKey::Dyzur, SettingsKey::Ostatni},
}};

const QByteArray kDefault = "\x01(default)";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmed(const QByteArray &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return trimmed(a).toLower() == trimmed(b).toLower();
}

bool breaksLine(const QByteArray &text)
{
    return text.contains('\r') || text.contains('\n');
}

// Names and values that the program's own writes can stand for: a section
// name that closes its header, a key that is neither a comment nor a header
// and holds no '=', a value without line ends or blanks at its ends.
bool writable(const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    if (breaksLine(section) || breaksLine(key) || breaksLine(value))
        return false;
    if (section.contains(']') || key.contains('='))
        return false;
    const QByteArray bareKey = trimmed(key);
    if (bareKey.startsWith('[') || bareKey.startsWith(';'))
        return false;
    return value == trimmed(value) && value.size() <= 1023;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QByteArray section = QByteArray::fromStdString(input.ConsumeRandomLengthString(16));
    const QByteArray key = QByteArray::fromStdString(input.ConsumeRandomLengthString(16));
    const QByteArray value = QByteArray::fromStdString(input.ConsumeRandomLengthString(64));
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray text(rest.data(), qsizetype(rest.size()));

    const QByteArray read = iniReadString(text, section, key, kDefault);
    FUZZ_CHECK(read == kDefault || read.size() <= 1023);
    FUZZ_CHECK(read == kDefault || !breaksLine(read));

    std::array<QByteArray, kSettingKeys.size()> before;
    for (size_t i = 0; i < kSettingKeys.size(); ++i) {
        const auto [s, k] = kSettingKeys[i];
        before[i] = iniReadString(text, s, k, kDefault);
        // The start-up's integer reads never fail, whatever the text holds.
        (void)parseIniInteger(before[i] == kDefault ? QByteArray() : before[i], 2);
    }

    if (!writable(section, key, value))
        return 0;
    const QByteArray written = iniWithString(text, section, key, value);
    // The value reads back as written...
    FUZZ_CHECK(iniReadString(written, section, key, kDefault) == value);
    // ...and every other key keeps its value.
    for (size_t i = 0; i < kSettingKeys.size(); ++i) {
        const auto [s, k] = kSettingKeys[i];
        if (sameName(s, section) && sameName(k, key))
            continue;
        FUZZ_CHECK(iniReadString(written, s, k, kDefault) == before[i]);
    }
    // Writing the same value again changes nothing.
    FUZZ_CHECK(iniWithString(written, section, key, value) == written);
    return 0;
}
