#pragma once

class QWidget;
struct RotaSource;

// Asks which sheet of a spreadsheet holds the rota when several have data
// ("sheetChoiceDialog", Qt's input dialog with the sheets' names, the first
// chosen): its index in source.tables, or -1 when the user cancelled.
int askSheet(QWidget *parent, const RotaSource &source);
