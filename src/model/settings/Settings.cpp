/*
 * Fills a Settings from the file key by key, cutting the 8-bit members down on the way. The
 * numeric members are passed in as their own defaults, so those defaults are declared once, in the
 * struct.
 */
#include "model/settings/Settings.h"

#include "model/files/Cp1250.h"
#include "model/settings/DutyChange.h"

namespace {

// The low eight bits, as an 8-bit setting keeps them.
quint8 low8(qint32 value)
{
    // The cast to unsigned comes first so that a negative number wraps in a defined way; 256 gives
    // 0.
    return static_cast<quint8>(static_cast<quint32>(value) & 0xFFu);
}

} // namespace

Settings loadSettings(const IniFile &ini)
{
    namespace K = SettingsKey;
    Settings s;
    s.LinesPerPharmacy = ini.readInteger(K::Apteki, K::Tryb, s.LinesPerPharmacy);
    s.PharmacyCount = low8(ini.readInteger(K::Apteki, K::Ilosc, s.PharmacyCount));
    s.PortNumber = low8(ini.readInteger(K::Wyswietlacz, K::Port, s.PortNumber));
    s.BoardKind = low8(ini.readInteger(K::Wyswietlacz, K::Przesuwany, s.BoardKind));
    s.SimulationMinutes = ini.readInteger(K::Wyswietlacz, K::Symulacja, s.SimulationMinutes);
    // Hour and minute are kept as read, even out of range; StoredSendTime makes a time of day of
    // them.
    s.SendHour = ini.readInteger(K::Dyzur, K::Godzina, s.SendHour);
    s.SendMinute = ini.readInteger(K::Dyzur, K::Minuta, s.SendMinute);
    s.SendAtHour = low8(ini.readInteger(K::Dyzur, K::Czasowo, s.SendAtHour));
    s.ExactDateOnly = low8(ini.readInteger(K::Dyzur, K::Zgodny, s.ExactDateOnly));
    // readString works on bytes, so the default is encoded before the call and decoded with the
    // result.
    s.LastSentDate =
        Cp1250::toUnicode(ini.readString(K::Dyzur, K::Ostatni, Cp1250::fromUnicode(s.LastSentDate)));
    s.PortDevice = Cp1250::toUnicode(ini.readString(K::Wyswietlacz, K::Urzadzenie, QByteArray()));
    s.BoardPreviewOpen = ini.readInteger(K::Wyswietlacz, K::Podglad, 0) == 1;
    s.DutyChange = readDutyChange(Cp1250::toUnicode(ini.readString(K::Godziny, K::Zmiana, QByteArray())));
    return s;
}
