// Draws the pictures of the schedule commands for the README, from the
// program's own libraries and without a screen: the preview of the example
// schedule docs/harmonogram-przyklad.csv ("Import harmonogramu") against a
// small pharmacy list and a duty list that already holds one of its dates,
// the printed schedule of those duties as a PDF, with the pharmacies'
// telephones and the duty hours, and the notice for the door of 6 January
// 2027 (a holiday on a Wednesday) as a PDF; schedule-pictures.sh turns the
// first page of each into a picture. Built and run by schedule-pictures.sh.
//
//   schedule-pictures <example.csv> <preview.png> <schedule.pdf> <notice.pdf>

#include "model/files/Cp1250.h"
#include "model/duties/DutyList.h"
#include "model/schedule/DutyNotice.h"
#include "model/pharmacies/PharmacyIndex.h"
#include "model/schedule/PrintedSchedule.h"
#include "model/schedule/ScheduleImport.h"
#include "model/schedule/SchedulePreview.h"
#include "ui/notice/NoticePrinter.h"
#include "ui/schedule/ScheduleImportDialog.h"
#include "ui/schedule/SchedulePrinter.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>

namespace {

QByteArray name(const char *first, const char *second)
{
    const QByteArray line = Cp1250::fromUnicode(QString::fromUtf8(first));
    return line + QByteArray(20 - line.size(), ' ') + Cp1250::fromUnicode(QString::fromUtf8(second));
}

bool writeFile(const char *path, const QByteArray &bytes)
{
    QFile file(QString::fromLocal8Bit(path));
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 5) {
        qWarning("usage: schedule-pictures <example.csv> <preview.png> <schedule.pdf> <notice.pdf>");
        return 2;
    }
    const ScheduleLayout layout{2, 2, 0};
    PrintDetails details;
    details.pharmacyNames = {name("APTEKA POD ORŁEM", "UL. KRÓTKA 3"), name("APTEKA CENTRALNA", "PL. WOLNOŚCI 12"),
                             name("APTEKA ŚW. ŁUKASZA", "UL. ŻEROMSKIEGO 5/7")};
    details.telephones.setTelephone(details.pharmacyNames[0], QStringLiteral("58 301 22 33"));
    details.telephones.setTelephone(details.pharmacyNames[1], QStringLiteral("58 320 10 10"));
    details.telephones.setTelephone(details.pharmacyNames[2], QStringLiteral("+48 600 100 200"));
    details.hours = {{QTime(20, 0), QTime(8, 0)}, {QTime(15, 0), QTime(8, 0)}, {QTime(8, 0), QTime(8, 0)}};
    const PharmacyIndex pharmacies(details.pharmacyNames);
    ScheduleImport imported = importScheduleFile(QString::fromLocal8Bit(argv[1]), layout, pharmacies);
    if (!imported.ok()) {
        qWarning("%s", qPrintable(imported.error));
        return 1;
    }

    DutyList list;
    DutyRecord known;
    known.Year = 2027;
    known.Month = 1;
    known.Day = 16;
    layout.dropName(known, 1, name("APTEKA CENTRALNA", "PL. WOLNOŚCI 12"));
    list.assign({known});

    ScheduleImportDialog preview;
    preview.setSchedule(imported.rows, list, layout);
    preview.resize(900, 330);
    preview.show();
    if (!preview.grab().save(QString::fromLocal8Bit(argv[2])))
        return 1;

    applyScheduleRows(imported.rows, list, false);
    const PrintRange range{QDate(2027, 1, 2), QDate(2027, 2, 12)};
    const SchedulePrinter printer(printedSchedule(list, layout, 0, range, details), printRangeText(range));
    const NoticePrinter notice(dutyNotice(list, layout, 0, QDate(2027, 1, 6), 7, details.pharmacyNames,
                                          details.telephones, details.hours));
    return writeFile(argv[3], printer.pdf()) && writeFile(argv[4], notice.pdf()) ? 0 : 1;
}
