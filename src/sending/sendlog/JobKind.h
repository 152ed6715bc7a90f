#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What a transmission job was for, as the send log records it. The daily
// send is two jobs: the preparation pass (initialisation header) and the data
// pass; a simulated show is recorded as the simulation, not as a duty sent by
// hand.
enum class JobKind {
    DailyInit,  // "daily-init": the daily send's first pass, initialisation header
    Daily,      // "daily": the daily send's second pass, the duty's data
    Duty,       // "duty": "Wyświetl dyżur"
    Text,       // "text": "Wyświetl tekst"
    Blank,      // "blank": "Zgaś tablicę"
    Simulation, // "simulation": one show of the simulation
};

// The key stored in the log's `kind` column; outside tools read these, so
// they never change.
QString jobKindKey(JobKind kind);

// The kind a stored key names; nullopt for a key this version does not know.
std::optional<JobKind> jobKindFromKey(QStringView key);

// A daily send that failed is tried again; the log's `kind` column tells the
// tries after the first by a suffix to the key: "daily-retry-3" and
// "daily-init-retry-3" are the two passes of the third retry. A first try
// keeps the bare key.
QString storedKind(JobKind kind, int retry);

// A stored `kind` text split into the key and the retry (0 when it has no
// suffix).
struct StoredKind
{
    QString key;
    int retry = 0;
};
StoredKind splitStoredKind(QStringView stored);

// The kind in the pharmacist's words, as the status bar and the log window
// show it ("dyżur dzienny"). Every text that names a kind takes it from here.
QString jobKindName(JobKind kind);

// The name with the retry: "dyżur dzienny, ponowienie 3"; the bare name for
// retry 0.
QString jobKindName(JobKind kind, int retry);

// The Polish name of a stored `kind` text, with its retry, or the text itself
// when it names no kind this version knows (a row written by a later
// version).
QString jobKindNameOfKey(QStringView key);
