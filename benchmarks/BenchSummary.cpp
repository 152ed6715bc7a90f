/*
 * Keeps the time of each benchmark run while the console reporter prints it, then prints a closing
 * table of times and ratios. ReportRuns fills m_ms as results arrive, and Finalize looks the times
 * up there by full run name, so it has to come after the runs. Those names are spelled out by hand
 * and must match the registered benchmarks, arguments and "/real_time" suffix included. A name
 * that finds nothing drops its line from the table without a message, so a filtered run gives a
 * shorter summary.
 */
#include "BenchSummary.h"

#include <cstdio>

namespace {

// The run's name without its "/min_time:..." part, which only says how long
// the run was made to take.
std::string nameWithoutMinTime(std::string name)
{
    const auto start = name.find("/min_time:");
    if (start != std::string::npos) {
        // The search starts past the part's own slash to find where it ends, and that next slash
        // stays: "BM_SendLogRecord/0/min_time:2.000/real_time" becomes
        // "BM_SendLogRecord/0/real_time". With no further slash the rest of the name goes.
        const auto end = name.find('/', start + 1);
        name.erase(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return name;
}

} // namespace

void BenchSummary::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // Aggregates, such as the fitted complexity of a family, are not times of one run and are
        // left out. The iteration check keeps the division below from a zero. The library's total
        // is in seconds, so 0.5 s over 100 iterations is stored as 5 ms, whatever unit the
        // benchmark prints in. A repeated name keeps its last value.
        if (run.run_type == Run::RT_Iteration && run.iterations > 0)
            m_ms[nameWithoutMinTime(run.benchmark_name())] =
                run.real_accumulated_time * 1e3 / double(run.iterations);
    }
}

void BenchSummary::Finalize()
{
    ConsoleReporter::Finalize();
    // A missing run gives -1, which no measured time can be. Using find leaves the map as it is,
    // where operator[] would add a zero.
    const auto ms = [this](const std::string &name) {
        const auto it = m_ms.find(name);
        return it == m_ms.end() ? -1.0 : it->second;
    };
    const auto line = [](const char *what, double value, const char *limitText, bool within) {
        // Callers with a single time pass it on unchecked: for a missing run their comparison,
        // such as -1 <= 100, is true, but nothing is printed.
        if (value < 0)
            return;
        std::printf("  %-58s %7.2f  %s %s\n", what, value, limitText, within ? "ok" : "OVER");
    };

    std::printf("\nSummary\n");
    for (const char *op : {"Load", "Save"}) {
        const double big = ms(std::string("BM_") + op + "DutyList/100000/real_time");
        const double small = ms(std::string("BM_") + op + "DutyList/10000/real_time");
        // Ratios need both times checked first, since two missing runs would give -1 / -1 = 1 and
        // look like a good result.
        if (big > 0 && small > 0) {
            const std::string what = std::string(op) + " lista.dyz: 100,000 duties / 10,000 (x)";
            // Ten times the duties should take about ten times as long: 5 ms and 55 ms give 11.00,
            // which is ok, and 65 ms would give 13.00 and OVER.
            line(what.c_str(), big / small, "limit 12", big / small <= 12.0);
        }
    }
    for (const char *n : {"1000", "10000", "100000"}) {
        const double read = ms(std::string("BM_ReadDutyFileBytes/") + n + "/real_time");
        const double load = ms(std::string("BM_LoadDutyList/") + n + "/real_time");
        if (read > 0 && load > 0) {
            const std::string what = std::string("Reading the bytes / loading, ") + n + " duties (share)";
            // This share is for information: it has no limit text and always says ok.
            line(what.c_str(), read / load, "", true);
        }
    }
    const double importTen = ms("BM_ImportSchedulePreview/3650/real_time");
    const double importHundred = ms("BM_ImportSchedulePreview/36500/real_time");
    line("Schedule import and preview, 3,650 rows, 1,000 pharmacies (ms)", importTen, "limit 100",
         importTen <= 100.0);
    if (importTen > 0 && importHundred > 0)
        line("Schedule import and preview: 36,500 rows / 3,650 (x)", importHundred / importTen, "limit 12",
             importHundred / importTen <= 12.0);
    for (const char *form : {"1", "2", "3", "4", "5", "6"}) {
        const double year = ms(std::string("BM_RotaText/") + form + "/1/real_time");
        const double ten = ms(std::string("BM_RotaText/") + form + "/10/real_time");
        const std::string what = std::string("Rota text, form ") + form + ", a year, 60 pharmacies (ms)";
        line(what.c_str(), year, "limit 50", year <= 50.0);
        if (year > 0 && ten > 0) {
            const std::string grows = std::string("Rota text, form ") + form + ": 10 years / 1 (x)";
            line(grows.c_str(), ten / year, "limit 11", ten / year <= 11.0);
        }
    }
    const double page = ms("BM_RotaHtmlPage/real_time");
    line("Rota from a 1 MB web page (ms)", page, "limit 1000", page <= 1000.0);
    const double exportTen = ms("BM_ExportSchedule/3650/real_time");
    line("Schedule export, 3,650 duties (ms)", exportTen, "limit 50", exportTen <= 50.0);
    const double pdfYear = ms("BM_SchedulePdf/365/real_time");
    line("Schedule as PDF, a year of daily duties (ms)", pdfYear, "limit 1000", pdfYear <= 1000.0);
    const double empty = ms("BM_MainWindowStartup/0/0/real_time");
    const double full = ms("BM_MainWindowStartup/10000/1000/real_time");
    if (empty > 0 && full > 0)
        line("Start-up: 10,000 duties + 1,000 pharmacies / empty lists (x)", full / empty,
             "limit 1.5", full / empty <= 1.5);

    const double record = ms("BM_SendLogRecord/100000/real_time");
    line("Send log: recording a job, 100,000 rows (ms)", record, "limit 5", record <= 5.0);
    // This benchmark names its arguments, so its run names hold "rows:" and "filter:" where others
    // have bare numbers.
    for (const char *filter : {"0", "1", "2"}) {
        const double first = ms(std::string("BM_SendLogFirstRows/rows:100000/filter:") + filter
                                + "/real_time");
        const std::string what = std::string("Send log window: first rows of 100,000, filter ")
                                 + filter + " (ms)";
        line(what.c_str(), first, "limit 200", first <= 200.0);
    }
    const double windowShown = ms("BM_SendLogWindowShown/100000/real_time");
    line("Send log window opened and painted, 100,000 rows (ms)", windowShown, "limit 200",
         windowShown <= 200.0);
    const double openFull = ms("BM_SendLogOpen/100000/real_time");
    line("Send log: opening with pruning, 100,000 rows (ms)", openFull, "", true);
    // The window's whole start-up, the log opened just after the window is
    // shown: with 100,000 rows against an empty log and against no log file
    // (the first run, which makes the file).
    const double withNoFile = ms("BM_MainWindowStartupWithLog/rows:-1/real_time");
    const double withEmpty = ms("BM_MainWindowStartupWithLog/rows:0/real_time");
    const double withFull = ms("BM_MainWindowStartupWithLog/rows:100000/real_time");
    if (withEmpty > 0 && withFull > 0)
        line("Start-up with a log of 100,000 rows / an empty log (x)", withFull / withEmpty,
             "limit 1.2", withFull / withEmpty <= 1.2);
    if (withNoFile > 0 && withFull > 0)
        line("Start-up with a log of 100,000 rows / no log file (x)", withFull / withNoFile,
             "limit 1.2", withFull / withNoFile <= 1.2);
}
