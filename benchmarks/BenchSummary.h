#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The console reporter, and after the runs a summary of the ratios that
// matter: how loading and saving grow from 10,000 to 100,000 duties, loading
// against merely reading the bytes, the schedule import and export and how
// the import grows, a year's schedule as a PDF, the window's start-up with
// full lists against empty ones, the send log's recording, opening and first
// rows, the log window opened, and the start-up with a log of 100,000 rows
// against an empty log and none, each with its limit.
class BenchSummary : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    // Real time per iteration in milliseconds, by run name.
    std::map<std::string, double> m_ms;
};
