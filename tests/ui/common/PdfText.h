#pragma once

#include <QString>

namespace GuiTest {

// The text of a PDF file as pdftotext reads it, with every run of white space
// made one space; a null text when pdftotext (poppler-utils) is not there,
// and a text saying so when it failed.
QString pdfText(const QString &path);

} // namespace GuiTest
