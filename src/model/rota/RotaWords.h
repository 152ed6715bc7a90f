#pragma once

#include <QString>

// The words a published rota is written in, recognised whatever their case,
// their Polish marks and the kind of dash: month names, weekdays, addresses,
// opening hours, headings. Shared by the rota's readers.
namespace RotaWords {

// Lower case without the marks of Polish letters ("Październik" gives
// "pazdziernik"), every kind of dash as "-", non-breaking and other spaces
// as " ".
QString plain(const QString &text);

// The month (1-12) a word names in the nominative or genitive ("luty",
// "lutego", "Styczeń", "STYCZNIA", "wrzesnia"); 0 for any other word.
int monthOfWord(const QString &word);

// Whether the word is a weekday, in full or short, with or without a dot or
// parentheses: "pon.", "(środa)", "Niedz".
bool isWeekday(const QString &word);

// Where the address starts in a pharmacy's text: the first "ul.", "os.",
// "pl.", "al." (or "ulica", "osiedle", "plac", "aleja", "aleje") standing as
// a word; -1 when there is none.
qsizetype addressStart(const QString &text);

// A line that tells opening or duty hours ("czynna 8.00-20.00", "pn-pt
// 8-21", "godz. 20:00 - 8:00") rather than a name or an address.
bool isHoursLine(const QString &line);

// A line that is no part of any rota entry: a page number ("Strona 2 z 5",
// "- 3 -"), a heading of the document ("HARMONOGRAM DYŻURÓW APTEK"), legal
// text ("§ 1", "Uchwała nr …", "na podstawie art. …").
bool isHeadingLine(const QString &line);

} // namespace RotaWords
