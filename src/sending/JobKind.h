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

// The kind in the pharmacist's words, as the status bar and the log window
// show it ("dyżur dzienny"). Every text that names a kind takes it from here.
QString jobKindName(JobKind kind);

// The Polish name of a stored key, or the key itself when it names no kind
// this version knows (a row written by a later version).
QString jobKindNameOfKey(QStringView key);
