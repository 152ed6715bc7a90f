#pragma once

#include "model/settings/Settings.h"
#include "sending/DailySchedule.h"
#include "sending/sendlog/SendRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the main window's status bar says: the last send, or that the daily
// send of the duty on now has not gone out yet.

// The last send as the user knows it. The daily send is two jobs, the
// preparation pass and the data pass; shown as one send it starts with the
// first and carries the failures of both.
struct LastSend
{
    JobKind kind = JobKind::Duty;
    QDateTime startedAt;
    int lines = 0;       // lines the job carried (a pair is two lines)
    int failedLines = 0; // of them, lines whose frame failed
    // The daily send only: lines whose preparation frame failed.
    int failedPreparationLines = 0;
};

// The last send from the newest jobs, newest first (SendLog::newest(2), or
// the jobs of this run when the log is not open). A daily data pass takes in
// the preparation pass recorded right before it with the same lines.
// nullopt when there are no jobs.
std::optional<LastSend> lastSendOf(const QList<SendRecord> &newestFirst);

// The status text:
// - while the daily send (SendAtHour 1 or 0) of the duty on now (the duty of
//   the duty date, dutyDateAt with the settings' change time) has not
//   counted: that the last check found no duty for the duty date, "Na dziś
//   nie ma dyżuru na liście — tablica pokazuje poprzedni."; that the last try
//   did not reach the board and, while the next is still to come, when it
//   is, "Dzisiejszy dyżur nie dotarł do tablicy: nie ma portu /dev/ttyUSB0.
//   Kolejna próba o 07:05."; or that it is still to come, "Dzisiejszy dyżur
//   nie został jeszcze wysłany (wysyłka o 07:00)" (the later of the set time
//   and the change time), or "(wysyłka przy uruchomieniu programu)" when it
//   is made at start-up. A duty date that is not today's date is named by
//   its date: "Dyżur z 14.02.2024 nie dotarł do tablicy: …", "Na 14.02.2024
//   nie ma dyżuru na liście — …";
// - sent at start-up (SendAtHour 0, the duty changing at midnight) on an
//   earlier day of this run, with no other send since: "Tablica pokazuje
//   dyżur wysłany przy uruchomieniu programu 16.12.2026";
// - else the last send: "Ostatnia wysyłka: 17.12.2026 07:00 — dyżur dzienny,
//   14 linii, bez błędów", "… 3 z 14 linii nie wysłano", or "…, brak linii do
//   wysłania" for a job that had nothing to send;
// - with no send known: "Ostatnia wysyłka: brak" when the log is open (it is
//   empty), "Ostatnia wysyłka: nieznana (dziennik wysyłek jest niedostępny)"
//   when it is not.
// The send of the duty date counts when the settings file records it
// ([dyzur] ostatni, written once a send has counted) or it counted in this
// run (`daily`): the same facts that keep the daily check from sending again,
// so the status never promises a send that will not come.
QString sendStatusText(const std::optional<LastSend> &last, bool logOpen,
                       const Settings &settings, const DailySendNews &daily, const QDateTime &now);
