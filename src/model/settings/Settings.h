#pragma once

#include "model/settings/IniFile.h"

#include <QString>
#include <QTime>
#include <QtGlobal>

// Sections and keys of the settings file apteka.ini.
namespace SettingsKey {
inline constexpr char Apteki[] = "apteki";
inline constexpr char Wyswietlacz[] = "wyswietlacz";
inline constexpr char Dyzur[] = "dyzur";
inline constexpr char Godziny[] = "godziny";

inline constexpr char Tryb[] = "tryb";             // [apteki]
inline constexpr char Ilosc[] = "ilosc";           // [apteki]
inline constexpr char Wlasny1[] = "wlasny1";       // [apteki], own-duty text line 1
inline constexpr char Wlasny2[] = "wlasny2";       // [apteki]
inline constexpr char Wlasny3[] = "wlasny3";       // [apteki]
inline constexpr char Wlasny4[] = "wlasny4";       // [apteki]
inline constexpr char Port[] = "port";             // [wyswietlacz]
inline constexpr char Przesuwany[] = "przesuwany"; // [wyswietlacz]
inline constexpr char Symulacja[] = "symulacja";   // [wyswietlacz]
inline constexpr char Urzadzenie[] = "urzadzenie"; // [wyswietlacz]
inline constexpr char Podglad[] = "podglad";       // [wyswietlacz]
inline constexpr char Godzina[] = "godzina";       // [dyzur]
inline constexpr char Minuta[] = "minuta";         // [dyzur]
inline constexpr char Czasowo[] = "czasowo";       // [dyzur]
inline constexpr char Zgodny[] = "zgodny";         // [dyzur]
inline constexpr char Ostatni[] = "ostatni";       // [dyzur]
inline constexpr char Zmiana[] = "zmiana";         // [godziny], the duty change time
} // namespace SettingsKey

// The settings the program holds in memory for the whole run, as read at
// start-up. Each member starts at the default used when its key is missing or
// not a number. An 8-bit member keeps the low eight bits of the number in the
// file (258 gives 2, -1 gives 255).
struct Settings
{
    qint32 LinesPerPharmacy = 2;  // [apteki] tryb: board lines per pharmacy, 1 or 2
    quint8 PharmacyCount = 2;     // [apteki] ilosc: pharmacies per duty, 1..8
    quint8 PortNumber = 1;        // [wyswietlacz] port: 1 = COM1 ... 8 = COM8
    quint8 BoardKind = 0;         // [wyswietlacz] przesuwany: 0 two-line board, 1 scrolling board
    qint32 SimulationMinutes = 0; // [wyswietlacz] symulacja: minutes between simulated sends; never written
    qint32 SendHour = 7;          // [dyzur] godzina: hour of the automatic send, 0..23
    qint32 SendMinute = 0;        // [dyzur] minuta: minute of the automatic send, 0..59
    quint8 SendAtHour = 1;        // [dyzur] czasowo: 0 send after start-up, 1 at the set time
    quint8 ExactDateOnly = 1;     // [dyzur] zgodny: 0 a duty holds from its date on, 1 only on its date
    // [dyzur] ostatni: DateKey of the duty date of the last automatic send
    // (with the duty changing at midnight, its day), "brak" when there was
    // none.
    QString LastSentDate = QStringLiteral("brak");
    // [godziny] zmiana: the time of day the duty changes at (DutyChange.h);
    // 00:00, the calendar date, when the key is missing or not a time.
    QTime DutyChange = QTime(0, 0);
    // [wyswietlacz] urzadzenie: the board's serial device by name (such as
    // /dev/ttyUSB0 or COM5); when not empty it takes the place of PortNumber.
    // Empty when absent. The program never writes it.
    QString PortDevice;
    // [wyswietlacz] podglad: whether the board preview window was open when
    // the user last opened or closed it; 1 open, anything else (and no key)
    // closed. Written as 1 or 0 each time the user opens or closes it.
    bool BoardPreviewOpen = false;
};

// Reads every setting in the start-up order: tryb, ilosc, port, przesuwany,
// symulacja, godzina, minuta, czasowo, zgodny, ostatni, then urzadzenie,
// podglad and zmiana.
// Never fails: what is missing or malformed keeps its default.
Settings loadSettings(const IniFile &ini);
