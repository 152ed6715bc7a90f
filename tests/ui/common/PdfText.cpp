/*
 * Has pdftotext write to standard output ("-") and returns that as one line. A failed run, or one
 * over 60 seconds, returns the tool's error text instead, so a failed comparison shows the cause.
 */
#include "common/PdfText.h"

#include <QProcess>
#include <QStandardPaths>

namespace GuiTest {

QString pdfText(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("(pdftotext failed: %1)").arg(QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace GuiTest
