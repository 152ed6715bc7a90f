// Draws the pictures of the schedule commands for the README, from the
// program's own libraries and without a screen: the preview of the example
// schedule docs/harmonogram-przyklad.csv ("Import harmonogramu") against a
// small pharmacy list and a duty list that already holds one of its dates,
// and the printed schedule of those duties as a PDF, whose first page
// schedule-pictures.sh turns into a picture. Built and run by
// schedule-pictures.sh.
//
//   schedule-pictures <example.csv> <preview.png> <schedule.pdf>

#include "model/Cp1250.h"
#include "model/DutyList.h"
#include "model/schedule/PharmacyIndex.h"
#include "model/schedule/PrintedSchedule.h"
#include "model/schedule/ScheduleImport.h"
#include "model/schedule/SchedulePreview.h"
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4) {
        qWarning("usage: schedule-pictures <example.csv> <preview.png> <schedule.pdf>");
        return 2;
    }
    const ScheduleLayout layout{2, 2, 0};
    const PharmacyIndex pharmacies({name("APTEKA POD ORŁEM", "UL. KRÓTKA 3"),
                                    name("APTEKA CENTRALNA", "PL. WOLNOŚCI 12"),
                                    name("APTEKA ŚW. ŁUKASZA", "UL. ŻEROMSKIEGO 5/7")});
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
    const SchedulePrinter printer(printedSchedule(list, layout, 0, range), printRangeText(range));
    QFile pdf(QString::fromLocal8Bit(argv[3]));
    return pdf.open(QIODevice::WriteOnly) && pdf.write(printer.pdf()) > 0 ? 0 : 1;
}
