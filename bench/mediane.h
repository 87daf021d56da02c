// What the benchmarks share: a stream that discards what the list writes,
// and a reporter that keeps the median of every benchmark run with
// repetitions, to compare them at the end.
#ifndef BENCH_MEDIANE_H
#define BENCH_MEDIANE_H

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

// A stream buffer that throws away everything written to it.
class Scarico : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char* /*testo*/, std::streamsize quanti) override { return quanti; }
};

// Keeps the median of every run, by the run's name.
class Mediane : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.aggregate_name == "median") {
        mediane[run.run_name.str()] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> mediane;
};

// Runs the benchmarks the command line names and gives their medians;
// nothing when it holds an argument Google Benchmark does not know.
inline std::optional<std::map<std::string, double>> eseguiTutti(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return std::nullopt;
  }
  Mediane reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.mediane;
}

#endif  // BENCH_MEDIANE_H
