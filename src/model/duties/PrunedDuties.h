#pragma once

#include <QString>

// The status-bar note after start-up has removed duties long past from the
// head of the duty list: how many, from which dates (their keys, first and
// last), and that the file loses them only when the list is saved.
// "Z listy usunięto 3 dawne dyżury (od 2024-01-01 do 2024-01-03); zapisanie
// listy usunie je także z pliku." `count` is 1 or more.
QString prunedDutiesText(int count, const QString &firstKey, const QString &lastKey);
