#pragma once

#include "model/duties/DutyList.h"
#include "model/schedule/ScheduleRow.h"

#include <QString>

#include <vector>

// What the rows of a schedule (imported or generated) do to the duty list,
// for the preview and for adding them. The rows act as if each good row were
// added by "Dodaj do listy" in turn: a row whose date the list holds, or an
// earlier row of the schedule already brought, replaces the first duty of
// that date when replacing is chosen ("Zastąp istniejące dyżury") and is
// skipped otherwise. Further rows of a date the schedule brought already go
// in after it, as the list keeps several duties of one date; when the first
// row of the date is skipped, so are they. The header, the title rows and
// the empty duties the user did not tick in are never added.

enum class ScheduleRowState {
    New,      // "nowy"
    Replaces, // "zastąpi istniejący"
    Skipped,  // "pominięty: dyżur z tą datą już jest"
    Empty,    // "pusty dyżur: nie zostanie dodany"
    Header,   // "nagłówek"
    Error,    // the row's own error text
    Title,    // "pominięty: tytuł tabeli", a row above the header
};

std::vector<ScheduleRowState> classifyScheduleRows(const std::vector<ScheduleRow> &rows, const DutyList &list,
                                                   bool replaceExisting);

// The text of a row's state in the preview.
QString scheduleRowStateText(const ScheduleRow &row, ScheduleRowState state);

// The list's duties that lie inside the schedule's period (from the date of
// its earliest good row to that of its latest, both included) on a date no
// row of the schedule brings, by index in list order: a new period that such
// a duty would cut in two. The preview names them and offers to remove them.
std::vector<int> dutiesWithinSchedule(const std::vector<ScheduleRow> &rows, const DutyList &list);

struct ScheduleApplied
{
    int added = 0;    // new dates
    int replaced = 0; // duties put in place of others
    int skipped = 0;  // rows left out for their date
    int empty = 0;    // empty duties left out
    int errors = 0;   // rows left out for their error
    int removed = 0;  // duties of the list removed from the schedule's period
};

// Adds the rows classified New or Replaces to the list in one step (one reset
// of the list's views), with the result of adding them one after another:
// a replaced duty's place is taken by the new one after the remaining duties
// of its date. With `removeWithin` ("Usuń dotychczasowe dyżury z tego
// okresu") the duties of dutiesWithinSchedule go in the same step. The list
// counts as changed when added + replaced + removed > 0.
ScheduleApplied applyScheduleRows(const std::vector<ScheduleRow> &rows, DutyList &list, bool replaceExisting,
                                  bool removeWithin = false);

// What adding did, for the status bar: "Dodano 364 dyżury — zapisz listę
// (Ctrl+S)", "Dodano 2 dyżury, zastąpiono 1 — zapisz listę (Ctrl+S)";
// "Nie dodano żadnego dyżuru." when nothing changed.
QString scheduleAppliedText(const ScheduleApplied &applied);
