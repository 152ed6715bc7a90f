// Published rotas: a year's rota in each of the text forms read and matched
// against 60 pharmacies, the same text ten times over, and a 1 MB web page
// of the rota's table.
#include "model/rota/RotaImport.h"

#include <QDate>

#include <benchmark/benchmark.h>

namespace {

// Both the list and the rota's text count pharmacies by this number, so a pharmacy written in a
// rota has its entry in the list.
constexpr int kRotaPharmacies = 60;
constexpr int kRotaYear = 2027;

const std::vector<QByteArray> &rotaBenchList()
{
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> list;
        for (int i = 0; i < kRotaPharmacies; ++i) {
            QByteArray first = "APTEKA NR " + QByteArray::number(i);
            // The first line is filled with spaces to 20 bytes so that the address starts at byte
            // 20: "APTEKA NR 7" has 11 bytes and gets 9 spaces. The count must not go negative,
            // and the longest name here, "APTEKA NR 59", has 12.
            first.append(QByteArray(20 - first.size(), ' '));
            list.push_back(first + "UL. D\xA3UGA " + QByteArray::number(i));
        }
        return list;
    }();
    return names;
}

// How pharmacy i is written in the rota: quotes, the address, a telephone.
QString rotaBenchPharmacy(int i)
{
    // Wraps round, so callers may pass a day or row number: 65 gives pharmacy 5, with the
    // telephone ending 15 45. Both of those parts stay within 10 to 99, so they have two digits.
    const int n = i % kRotaPharmacies;
    return QStringLiteral("Apteka „Nr %1”, ul. Długa %1, tel. (76) 854 %2 %3")
        .arg(n)
        .arg(10 + n % 90)
        .arg(10 + (n * 7) % 90);
}

// A year's rota in form `form` (1 dated lines, 2 weekly ranges, 3 blocks with
// month lines, 4 days of every month, 5 weekly cycle, 6 two a night),
// `times` times over (each time a year later).
QString rotaBenchText(int form, int times)
{
    // The title stands once, however many years follow.
    QString text = QStringLiteral("HARMONOGRAM DYŻURÓW APTEK\n");
    for (int t = 0; t < times; ++t) {
        const int year = kRotaYear + t;
        const QDate first(year, 1, 1);
        switch (form) {
        case 1:
        case 6:
            // Each line gives a night by its two dates, the year only on the second:
            // "1.01./2.01.2027". The last line of a year therefore ends in the next one.
            for (QDate d = first; d.year() == year; d = d.addDays(1)) {
                const int i = int(first.daysTo(d));
                text += QStringLiteral("%1/%2 %3").arg(d.toString(QStringLiteral("d.MM.")), d.addDays(1).toString(QStringLiteral("d.MM.yyyy")), rotaBenchPharmacy(i));
                // The second pharmacy is seven further on, so it differs from the first even after
                // wrapping: day 55 has numbers 55 and 2.
                if (form == 6)
                    text += QStringLiteral("; ") + rotaBenchPharmacy(i + 7);
                text += u'\n';
                // A page footer breaks into the list after every 40 days, as in text copied from a
                // printed document.
                if (i % 40 == 39)
                    text += QStringLiteral("Strona %1 z 10\n").arg(i / 40 + 1);
            }
            break;
        case 2:
            // Each range ends on the day the next begins. 2027 gets 53 lines, the last from
            // 31.12.2027 to 07.01.2028.
            for (QDate d = first; d.year() == year; d = d.addDays(7))
                text += QStringLiteral("%1 – %2 %3\n")
                            .arg(d.toString(QStringLiteral("dd.MM.yyyy")), d.addDays(7).toString(QStringLiteral("dd.MM.yyyy")),
                                 rotaBenchPharmacy(int(first.daysTo(d)) / 7));
            break;
        case 3:
            text += QStringLiteral("Rok %1\n").arg(year);
            for (int p = 0; p < kRotaPharmacies; ++p) {
                text += rotaBenchPharmacy(p) + QStringLiteral("\nczynna pn-pt 8.00-20.00\n");
                static const QStringList months = {
                    QStringLiteral("Styczeń"), QStringLiteral("Luty"), QStringLiteral("Marzec"),
                    QStringLiteral("Kwiecień"), QStringLiteral("Maj"), QStringLiteral("Czerwiec"),
                    QStringLiteral("Lipiec"), QStringLiteral("Sierpień"), QStringLiteral("Wrzesień"),
                    QStringLiteral("Październik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień")};
                for (int m = 1; m <= 12; ++m) {
                    QStringList days;
                    // Pharmacy 0 gets days 1, 7, 13, 19, 25 and pharmacy 3 gets 4, 10, 16, 22, 28.
                    // Stopping at 28 keeps the dates valid in February too, and ten pharmacies
                    // share each day.
                    for (int d = 1 + p % 6; d <= 28; d += 6)
                        days << QString::number(d);
                    text += QStringLiteral("%1 %2 - %3\n").arg(months.at(m - 1)).arg(year).arg(days.join(QStringLiteral(", ")));
                }
            }
            break;
        case 4:
            text += QStringLiteral("od 1.01.%1 do 31.12.%1\n").arg(year);
            // Pharmacy p has day p + 1, so 30 pharmacies cover days 1 to 30 and no line names the
            // 31st.
            for (int p = 0; p < 30; ++p)
                text += rotaBenchPharmacy(p) + QStringLiteral("\ndyżury nocne: %1 dnia każdego miesiąca 21.00-7.00\n").arg(p + 1);
            break;
        case 5:
            text += QStringLiteral("Cykl od 4.01.%1 do 2.01.%2\n").arg(year).arg(year + 1);
            for (int w = 1; w <= 10; ++w)
                text += QStringLiteral("tydzień %1: %2\n").arg(w).arg(rotaBenchPharmacy(w));
            break;
        }
    }
    return text;
}

void BM_RotaText(benchmark::State &state)
{
    RotaSource source;
    // The text is made before the loop, so only reading and matching it are timed.
    source.text = rotaBenchText(int(state.range(0)), int(state.range(1)));
    const RotaImportOptions options{{2, 2, 0}, true, kRotaYear};
    int duties = 0;
    for (auto _ : state) {
        const RotaImport imported = readRotaImport(source, rotaBenchList(), options);
        duties = imported.duties.summary.duties;
        benchmark::DoNotOptimize(duties);
    }
    // Reported beside the time, the count shows how much of the text was understood; a fast run
    // that found few duties is no gain.
    state.counters["duties"] = duties;
}
// Six forms by two lengths make twelve runs, named like "BM_RotaText/3/10/real_time", the names
// BenchSummary looks up.
BENCHMARK(BM_RotaText)->ArgsProduct({{1, 2, 3, 4, 5, 6}, {1, 10}})->Unit(benchmark::kMillisecond)->UseRealTime();

// A saved web page of 1 MB: the rota's table with styled cells.
void BM_RotaHtmlPage(benchmark::State &state)
{
    QString html = QStringLiteral("<html><head><style>td{padding:2px}</style></head><body><table>");
    for (int i = 0; html.size() < 1024 * 1024; ++i) {
        // Dates start again after 365 rows, but with other pharmacies: row 365 is 1 January again,
        // now with number 5 instead of 0.
        const QDate d = QDate(kRotaYear, 1, 1).addDays(i % 365);
        html += QStringLiteral("<tr class=\"r\"><td style=\"border:1px solid\">%1</td><td style=\"border:1px solid\">%2</td></tr>\n")
                    .arg(d.toString(QStringLiteral("dd.MM.yyyy")), rotaBenchPharmacy(i));
    }
    html += QStringLiteral("</table></body></html>");
    const RotaImportOptions options{{2, 2, 0}, true, kRotaYear};
    for (auto _ : state) {
        // The page is turned into a source inside the loop, so taking the HTML apart is part of
        // the measured time.
        const RotaImport imported = readRotaImport(rotaSourceOfClipboard(html, QString()), rotaBenchList(), options);
        benchmark::DoNotOptimize(imported.duties.summary.duties);
    }
}
BENCHMARK(BM_RotaHtmlPage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
