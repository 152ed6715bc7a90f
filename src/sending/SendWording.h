#pragma once

#include <QString>
#include <QStringList>

// The Polish words about a job's lines that the status bar and the send log
// window share. The kinds' names are in JobKind.h.

// "1 linia", "2 linie", "5 linii", "22 linie", "0 linii".
QString lineCountText(int count);

// The outcome of a job of `lines` lines of which `failedLines` did not go
// out: "bez błędów", "3 z 14 linii nie wysłano", or "brak linii do
// wysłania" for a job that had nothing to send.
QString jobResultText(int lines, int failedLines);

// The lines of a job in one short text for a list: the lines that hold text,
// trimmed, joined by " / ", cut to `maxLength` characters with "…". "(bez
// tekstu)" when every line is blank; empty when there are no lines.
QString linesInShort(const QStringList &lines, int maxLength = 80);

// Why a frame failed, in a few words for the status bar: the first sentence
// of the Polish advice with a small first letter ("nie ma portu
// /dev/ttyUSB0"), or, when there is no advice, "błąd wysyłania (<message>)".
QString failureInShort(const QString &message, const QString &advice);
