#pragma once

class QCoreApplication;

// Qt's own texts in Polish: the buttons and labels of the file dialogs, the
// print preview and the print dialog, the standard buttons of message boxes.
// The program's texts are Polish already; Qt's come from Qt's translation
// (qtbase_pl.qm: Debian's qt6-translations-l10n on Linux, a copy in the
// program's "translations" folder on Windows). Without that file Qt's texts
// stay English and the program works as before.
//
// Returns whether the translation was found and installed in `app`.
bool installQtTranslation(QCoreApplication &app);
