#pragma once
// Runs the registered benchmarks with repetitions and keeps each one's median (wall
// time, and any counters), for a summary printed beside the goals.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace bench_median {

struct Median {
  double milliseconds = 0;  // real time per iteration
  std::map<std::string, double> counters;
  std::string label;
};

class Reporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, Median> medians;  // by the benchmark's name without the aggregate suffix

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // A single run (no repetitions) is its own median; an aggregate replaces it.
      Median m;
      m.milliseconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
      for (const auto& [name, counter] : run.counters) m.counters[name] = counter.value;
      m.label = run.report_label;
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate || !medians.contains(name)) medians[name] = m;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

inline int& RepetitionsSetting() {
  static int n = 1;
  return n;
}

// The command line with the repetitions every benchmark runs, unless it names its own:
// ORVANE_BENCH_REPETITIONS, or the given default; the console shows the aggregates.
// A minimum time per repetition (seconds, as the library spells it) keeps short
// benchmarks from being dominated by their first iterations.
inline std::vector<char*> WithRepetitions(int argc, char** argv, int fallback, const char* minSeconds = nullptr) {
  static std::string repetitions;
  static std::string aggregates = "--benchmark_display_aggregates_only=true";
  static std::string minTime;
  std::vector<char*> args(argv, argv + argc);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--benchmark_repetitions=", 0) == 0) {
      RepetitionsSetting() = std::atoi(arg.c_str() + 24);
      return args;
    }
  }
  int n = fallback;
  if (const char* env = std::getenv("ORVANE_BENCH_REPETITIONS"); env && std::atoi(env) > 0) n = std::atoi(env);
  RepetitionsSetting() = n;
  repetitions = "--benchmark_repetitions=" + std::to_string(n);
  args.insert(args.begin() + 1, {repetitions.data(), aggregates.data()});
  if (minSeconds) {
    minTime = std::string("--benchmark_min_time=") + minSeconds;
    args.insert(args.begin() + 1, minTime.data());
  }
  return args;
}

inline int RepetitionsRun() { return RepetitionsSetting(); }

// One summary line: the median beside its goal.
inline bool Line(const Reporter& r, const std::string& name, const char* what, double goalMs, const char* extra = "") {
  const auto it = r.medians.find(name);
  if (it == r.medians.end()) {
    std::printf("%-52s %12s   goal <= %6.1f ms   not run\n", what, "-", goalMs);
    return false;
  }
  const bool met = it->second.milliseconds <= goalMs;
  std::printf("%-52s %9.2f ms   goal <= %6.1f ms   %s%s\n", what, it->second.milliseconds, goalMs,
              met ? "met" : "NOT met", extra);
  return met;
}

}  // namespace bench_median
