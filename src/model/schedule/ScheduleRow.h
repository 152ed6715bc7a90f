#pragma once

#include "model/duties/DutyRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// One duty of a schedule, read from a file or made by the rota generator,
// before it goes into the duty list: what the preview shows and what is added.
struct ScheduleRow
{
    // The file's row as a spreadsheet numbers it (CsvRow::line); 0 for a
    // generated row.
    int line = 0;
    // The date as the file writes it (trimmed), shown for the header, a
    // title and an error row; a good row's date is the record's.
    QString dateText;
    // The row's cells as the file holds them, for an error row or the header
    // (the preview shows them where the places are).
    QStringList cells;
    // The duty: its date, lines and own-duty flag, exactly as it will be
    // stored. Only meaningful when the row has no error.
    DutyRecord record;
    // Why the row cannot be added, for the user ("wiersz 7: nie ma takiej
    // daty 30.02.2027"); empty for a good row.
    QString error;
    // The table's header (column titles): shown, never added.
    bool header = false;
    // A row that titles the table above its header ("Harmonogram dyżurów
    // aptek na rok 2027"): shown as skipped, never added.
    bool title = false;
    // The duty puts nothing on the board (no line holds more than spaces):
    // it is added only when the user ticks it in (takeEmpty), since sending
    // it would leave the board showing the previous duty.
    bool empty = false;
    bool takeEmpty = false;
    // An earlier row of the file with the same date (its line), 0 if none:
    // both are added, in file order, as the list keeps duties of one date.
    int sameDateLine = 0;

    // Places (1-based) whose cell named no pharmacy of the list and went in
    // as typed, upper-cased: the row is still added.
    QList<int> notOnList;
    // Places whose cell is the first line of several different pharmacies of
    // the list, so it went in as typed.
    QList<int> ambiguous;
    // Places whose typed text was longer than the place holds; the end was
    // left out.
    QList<int> cut;
    // Places beyond those of the slot layout that hold text (a duty made
    // under a larger layout): kept, though the slots do not show them.
    QList<int> beyondLayout;
    // The date is 29 February of a common year (the date field allows it).
    bool noLeapDay = false;
    // The date is no day of the calendar, as the duty list may hold it
    // (31.02, 31.04, or any month and day the list's own form writes): read
    // as written.
    bool noSuchDay = false;
    // Places whose cell is a weekday's name instead of a pharmacy (place 1
    // makes the row an error instead); on the header, the places whose
    // column is titled as a place and holds nothing but weekday names.
    QList<int> weekdayPlaces;
    // The numbers of the file's "telefon" column for the places that name an
    // entry of the pharmacy list: the entry's name (Windows-1250, as
    // lista.apt holds it) and the number, in place order.
    std::vector<std::pair<QByteArray, QString>> telephones;
    // Places whose number in the "telefon" column is none (isValidTelephone):
    // the number is ignored, the row is still added.
    QList<int> badTelephones;
    // The text the row was read from when it comes from a published rota (a
    // line of its text, a row of its table); empty otherwise. The preview
    // shows it beside the row.
    QString source;

    bool ok() const { return error.isEmpty() && !header && !title; }

    // Whether any of the record's lines holds more than spaces.
    static bool hasText(const DutyRecord &record);

    // The warnings of a good row, one text each: "pusty dyżur: nic nie
    // pokaże", "apteki nie ma na liście", "zły numer telefonu: pominięty",
    // "kilka aptek z listy zaczyna się tak samo", "za długi tekst: koniec
    // pominięty", "ta data jest już w wierszu N pliku", ...; of the header,
    // "kolumna apteki z samymi dniami tygodnia".
    QStringList warnings() const;
};
