// NumeralEx arithmetic, comparison and display beside plain double, a 50-digit decimal
// float and the NumeralEx arithmetic the game had before its integer fast paths (the
// frozen copy the exactness test checks against, in its old 24-byte polymorphic form),
// each as a throughput loop of independent operations and as a dependent chain
// (gold += income, damage *= rate). Every allocation is counted where it happens:
// malloc and its family are replaced below, so operator new, aligned new, GMP, OpenSSL
// and zlib are all seen. The summary gives the median of the repetitions (7 unless
// --benchmark_repetitions says otherwise) beside each goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>

#include <boost/multiprecision/cpp_dec_float.hpp>

#include "MallocCount.h"
#include "MedianReport.h"
#include "core/NumberUnit.h"
#include "core/NumeralEx.h"
#include "core/numbers/NumeralExReference.h"

namespace {

using Orvane::Utility::NumeralEx;
using Dec50 = boost::multiprecision::cpp_dec_float_50;

// Today's arithmetic as callers met it: a polymorphic 24-byte value with a vtable pointer,
// returned through memory, each operator copying its left operand.
struct TodayBase {
  virtual ~TodayBase() = default;
};
struct Today final : TodayBase {
  OrvaneReference::Numeral n;
  Today() = default;
  explicit Today(double v) : n(OrvaneReference::Numeral::FromDouble(v)) {}
  friend Today operator+(Today x, const Today& y) {
    OrvaneReference::Numeral o = y.n;
    x.n.Add(o);
    return x;
  }
  friend Today operator*(Today x, const Today& y) {
    OrvaneReference::Numeral o = y.n;
    x.n.Multipl(o);
    return x;
  }
  friend Today operator/(Today x, const Today& y) {
    OrvaneReference::Numeral o = y.n;
    x.n.Division(o);
    return x;
  }
  friend bool operator<(const Today& x, const Today& y) {
    OrvaneReference::Numeral a = x.n;
    OrvaneReference::Numeral b = y.n;
    return a.IsSmall(b.a, b.DigitIndex());
  }
};

constexpr size_t kCount = 1024;

struct Inputs {
  std::array<double, kCount> big{};     // amounts over many magnitudes
  std::array<double, kCount> rate{};    // factors near 1
  std::array<double, kCount> income{};  // within nine decades below a total of 1e30
};

const Inputs& GetInputs() {
  static const Inputs inputs = [] {
    Inputs in;
    std::mt19937_64 gen(12345);
    std::uniform_real_distribution<double> mant(1.0, 10.0);
    std::uniform_int_distribution<int> exp(0, 60);
    std::uniform_real_distribution<double> rate(0.5, 2.0);
    std::uniform_int_distribution<int> below(1, 9);
    for (size_t i = 0; i < kCount; ++i) {
      in.big[i] = mant(gen) * std::pow(10.0, exp(gen));
      in.rate[i] = rate(gen);
      in.income[i] = mant(gen) * std::pow(10.0, 30 - below(gen));
    }
    return in;
  }();
  return inputs;
}

constexpr double kGoldStart = 1e30;

template <class T>
struct Data {
  std::vector<T> x, y, r, income;
};

template <class T>
const Data<T>& GetData() {
  static const Data<T> data = [] {
    Data<T> d;
    const Inputs& in = GetInputs();
    for (size_t i = 0; i < kCount; ++i) {
      d.x.push_back(T(in.big[i]));
      d.y.push_back(T(in.big[(i * 7 + 3) % kCount]));
      d.r.push_back(T(in.rate[i]));
      d.income.push_back(T(in.income[i]));
    }
    return d;
  }();
  return data;
}

// Runs `op` over the input vectors, kCount operations per iteration, and reports the
// allocations made per operation.
template <class Op>
void Run(benchmark::State& state, Op op) {
  const uint64_t before = bench_malloc::Count();
  for (auto _ : state) {
    for (size_t i = 0; i < kCount; ++i) op(i);
  }
  const uint64_t allocations = bench_malloc::Count() - before;
  const double ops = static_cast<double>(state.iterations()) * kCount;
  state.SetItemsProcessed(static_cast<int64_t>(ops));
  state.counters["allocs_per_op"] = static_cast<double>(allocations) / ops;
}

// A chain: each operation waits for the one before, as a running total does.
template <class T, class Op>
void RunChain(benchmark::State& state, const T& start, Op op) {
  const uint64_t before = bench_malloc::Count();
  for (auto _ : state) {
    T v = start;
    for (size_t i = 0; i < kCount; ++i) v = op(v, i);
    benchmark::DoNotOptimize(v);
  }
  const uint64_t allocations = bench_malloc::Count() - before;
  const double ops = static_cast<double>(state.iterations()) * kCount;
  state.SetItemsProcessed(static_cast<int64_t>(ops));
  state.counters["allocs_per_op"] = static_cast<double>(allocations) / ops;
}

template <class T>
void BM_Add(benchmark::State& state) {
  const auto& d = GetData<T>();
  Run(state, [&](size_t i) {
    T v = d.x[i] + d.y[i];
    benchmark::DoNotOptimize(v);
  });
}

template <class T>
void BM_Multiply(benchmark::State& state) {
  const auto& d = GetData<T>();
  Run(state, [&](size_t i) {
    T v = d.x[i] * d.r[i];
    benchmark::DoNotOptimize(v);
  });
}

template <class T>
void BM_Divide(benchmark::State& state) {
  const auto& d = GetData<T>();
  Run(state, [&](size_t i) {
    T v = d.x[i] / d.y[i];
    benchmark::DoNotOptimize(v);
  });
}

template <class T>
void BM_Compare(benchmark::State& state) {
  const auto& d = GetData<T>();
  Run(state, [&](size_t i) {
    bool v = d.x[i] < d.y[i];
    benchmark::DoNotOptimize(v);
  });
}

// gold += income, the income within nine decades below the total: every step aligns and
// sums, few of them vanish.
template <class T>
void BM_AddChain(benchmark::State& state) {
  const auto& d = GetData<T>();
  const T start(kGoldStart);
  RunChain(state, start, [&](T v, size_t i) { return v + d.income[i]; });
}

// damage *= rate, rates between 0.5 and 2.
template <class T>
void BM_MultiplyChain(benchmark::State& state) {
  const auto& d = GetData<T>();
  const T start(d.x[0]);
  RunChain(state, start, [&](T v, size_t i) { return v * d.r[i]; });
}

template <class T>
void BM_DivideChain(benchmark::State& state) {
  const auto& d = GetData<T>();
  const T start(d.x[0]);
  RunChain(state, start, [&](T v, size_t i) { return v / d.r[i]; });
}

// The same display text: three significant digits and a letter unit per factor 1000.
std::string ReadableDouble(double x) {
  if (x < 1000) return std::to_string(static_cast<int>(x));
  const int digits = static_cast<int>(std::floor(std::log10(x))) + 1;
  const int k = (digits - 1) / 3;
  const double shown = x / std::pow(10.0, 3 * k);
  char buf[32];
  const int n = std::snprintf(buf, sizeof(buf), "%.2f", std::floor(shown * 100) / 100);
  std::string s(buf, static_cast<size_t>(n));
  s.append(Orvane::NumberUnit::NumberUnitController::GetUnitSpan(k));
  return s;
}

std::string ReadableDec(const Dec50& x) {
  const Dec50 e = boost::multiprecision::floor(boost::multiprecision::log10(x));
  const int digits = static_cast<int>(e) + 1;
  const int k = (digits - 1) / 3;
  const Dec50 shown = x / boost::multiprecision::pow(Dec50(10), 3 * k);
  std::string s = shown.str(3, std::ios_base::fixed);
  s.append(Orvane::NumberUnit::NumberUnitController::GetUnitSpan(k));
  return s;
}

void BM_Readable_NumeralEx(benchmark::State& state) {
  const auto& d = GetData<NumeralEx>();
  Run(state, [&](size_t i) {
    std::string s = Orvane::NumberUnit::ToReadableString(d.x[i]);
    benchmark::DoNotOptimize(s);
  });
}

void BM_Readable_double(benchmark::State& state) {
  const auto& d = GetData<double>();
  Run(state, [&](size_t i) {
    std::string s = ReadableDouble(d.x[i]);
    benchmark::DoNotOptimize(s);
  });
}

void BM_Readable_Dec50(benchmark::State& state) {
  const auto& d = GetData<Dec50>();
  Run(state, [&](size_t i) {
    std::string s = ReadableDec(d.x[i]);
    benchmark::DoNotOptimize(s);
  });
}

// The exact integer digits go through GMP: the one NumeralEx path that allocates, here
// to show that the counter sees allocations made outside operator new.
void BM_NormalString_NumeralEx(benchmark::State& state) {
  const auto& d = GetData<NumeralEx>();
  Run(state, [&](size_t i) {
    std::string s = d.x[i].ToNormalString();
    benchmark::DoNotOptimize(s);
  });
}

BENCHMARK(BM_Add<NumeralEx>)->Name("Add/NumeralEx");
BENCHMARK(BM_Add<Today>)->Name("Add/today");
BENCHMARK(BM_Add<double>)->Name("Add/double");
BENCHMARK(BM_Add<Dec50>)->Name("Add/cpp_dec_float_50");
BENCHMARK(BM_Multiply<NumeralEx>)->Name("Multiply/NumeralEx");
BENCHMARK(BM_Multiply<Today>)->Name("Multiply/today");
BENCHMARK(BM_Multiply<double>)->Name("Multiply/double");
BENCHMARK(BM_Multiply<Dec50>)->Name("Multiply/cpp_dec_float_50");
BENCHMARK(BM_Divide<NumeralEx>)->Name("Divide/NumeralEx");
BENCHMARK(BM_Divide<Today>)->Name("Divide/today");
BENCHMARK(BM_Divide<double>)->Name("Divide/double");
BENCHMARK(BM_Divide<Dec50>)->Name("Divide/cpp_dec_float_50");
BENCHMARK(BM_Compare<NumeralEx>)->Name("Compare/NumeralEx");
BENCHMARK(BM_Compare<Today>)->Name("Compare/today");
BENCHMARK(BM_Compare<double>)->Name("Compare/double");
BENCHMARK(BM_Compare<Dec50>)->Name("Compare/cpp_dec_float_50");
BENCHMARK(BM_AddChain<NumeralEx>)->Name("AddChain/NumeralEx");
BENCHMARK(BM_AddChain<Today>)->Name("AddChain/today");
BENCHMARK(BM_AddChain<double>)->Name("AddChain/double");
BENCHMARK(BM_AddChain<Dec50>)->Name("AddChain/cpp_dec_float_50");
BENCHMARK(BM_MultiplyChain<NumeralEx>)->Name("MultiplyChain/NumeralEx");
BENCHMARK(BM_MultiplyChain<Today>)->Name("MultiplyChain/today");
BENCHMARK(BM_MultiplyChain<double>)->Name("MultiplyChain/double");
BENCHMARK(BM_MultiplyChain<Dec50>)->Name("MultiplyChain/cpp_dec_float_50");
BENCHMARK(BM_DivideChain<NumeralEx>)->Name("DivideChain/NumeralEx");
BENCHMARK(BM_DivideChain<Today>)->Name("DivideChain/today");
BENCHMARK(BM_DivideChain<double>)->Name("DivideChain/double");
BENCHMARK(BM_DivideChain<Dec50>)->Name("DivideChain/cpp_dec_float_50");
BENCHMARK(BM_Readable_NumeralEx)->Name("ToReadableString/NumeralEx");
BENCHMARK(BM_Readable_double)->Name("ToReadableString/double");
BENCHMARK(BM_Readable_Dec50)->Name("ToReadableString/cpp_dec_float_50");
BENCHMARK(BM_NormalString_NumeralEx)->Name("ToNormalString/NumeralEx");

// Collects every repetition's time per operation, for the median, and the most
// allocations per operation any repetition made.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, std::vector<double>> nsPerOp;
  std::map<std::string, double> medianNsPerOp;  // the library's own median aggregate
  std::map<std::string, double> allocsPerOp;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.iterations == 0 || run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      // Default time unit is ns; each iteration does kCount operations.
      const double ns = run.GetAdjustedCPUTime() / static_cast<double>(kCount);
      const auto it = run.counters.find("allocs_per_op");
      double& seen = allocsPerOp[name];
      if (run.run_type == Run::RT_Iteration) {
        nsPerOp[name].push_back(ns);
        if (it != run.counters.end()) seen = std::max(seen, it->second.value);
      } else if (run.aggregate_name == "median") {
        medianNsPerOp[name] = ns;
      } else if (run.aggregate_name == "max" || run.aggregate_name == "mean") {
        if (it != run.counters.end()) seen = std::max(seen, it->second.value);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  double Median(const std::string& name) const {
    const auto it = nsPerOp.find(name);
    if (it == nsPerOp.end() || it->second.empty()) {
      const auto m = medianNsPerOp.find(name);
      return m == medianNsPerOp.end() ? 0 : m->second;
    }
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  size_t Repetitions(const std::string& name) const {
    const auto it = nsPerOp.find(name);
    return it == nsPerOp.end() ? 0 : it->second.size();
  }
  // Each repetition reports its iterations only to the console's aggregate lines when
  // those alone are shown; every figure is still a median.
  bool AggregatesOnly() const { return nsPerOp.empty() && !medianNsPerOp.empty(); }
};

// Whether the counter sees allocations made by malloc, aligned new and GMP.
bool CounterSeesEveryAllocator() {
  const uint64_t before = bench_malloc::Count();
  void* p = std::malloc(64);
  benchmark::DoNotOptimize(p);
  std::free(p);
  const uint64_t afterMalloc = bench_malloc::Count();
  struct alignas(64) Wide {
    char bytes[64];
  };
  Wide* w = new Wide;
  benchmark::DoNotOptimize(w);
  delete w;
  const uint64_t afterAligned = bench_malloc::Count();
  {
    mpz_class big(1);
    big <<= 4096;
    benchmark::DoNotOptimize(big.get_mpz_t());
  }
  const uint64_t afterGmp = bench_malloc::Count();
  return afterMalloc > before && afterAligned > afterMalloc && afterGmp > afterAligned;
}

}  // namespace

int main(int argc, char** argv) {
  // Repetitions unless asked otherwise, so that every summary figure is a median.
  std::vector<char*> args = bench_median::WithRepetitions(argc, argv, 7, "0.1");
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  const bool counterWorks = CounterSeesEveryAllocator();
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto ns = [&](const char* op, const char* kind) { return reporter.Median(std::string(op) + "/" + kind); };
  const auto allocs = [&](const char* op, const char* kind) {
    const auto it = reporter.allocsPerOp.find(std::string(op) + "/" + kind);
    return it == reporter.allocsPerOp.end() ? -1.0 : it->second;
  };

  if (reporter.AggregatesOnly()) {
    std::printf("\nMedian CPU time per operation (chains: each operation waits for the last)\n");
  } else {
    std::printf("\nMedian CPU time per operation over %zu repetitions (chains: each operation waits for the last)\n",
                reporter.Repetitions("Add/NumeralEx"));
  }
  std::printf("%-17s %10s %10s %10s %12s %9s %9s %9s %10s\n", "operation", "NumeralEx", "today", "double",
              "dec50", "/double", "today/", "dec50/", "allocs/op");
  for (const char* op : {"Add", "Multiply", "Divide", "Compare", "AddChain", "MultiplyChain", "DivideChain",
                         "ToReadableString", "ToNormalString"}) {
    const double n = ns(op, "NumeralEx");
    if (n == 0) continue;
    const double t = ns(op, "today");
    const double d = ns(op, "double");
    const double c = ns(op, "cpp_dec_float_50");
    const auto ratio = [](double x, double y) { return x > 0 && y > 0 ? x / y : 0.0; };
    std::printf("%-17s %8.2fns %8.2fns %8.2fns %10.2fns %8.1fx %8.1fx %8.1fx %10.3f\n", op, n, t, d, c, ratio(n, d),
                ratio(t, n), ratio(c, n), allocs(op, "NumeralEx"));
  }

  // Each goal: the figure, the goal, met or not.
  struct Goal {
    const char* measure;
    double figure;
    const char* unit;
    bool atMost;
    double goal;
  };
  const auto ratio = [](double x, double y) { return x > 0 && y > 0 ? x / y : 0.0; };
  double worstAllocs = 0;
  for (const char* op : {"Add", "Multiply", "Divide", "Compare", "AddChain", "MultiplyChain", "DivideChain"}) {
    worstAllocs = std::max(worstAllocs, allocs(op, "NumeralEx"));
  }
  const Goal goals[] = {
      {"add throughput, x a double add", ratio(ns("Add", "NumeralEx"), ns("Add", "double")), "x", true, 8},
      {"multiply throughput, x a double multiply", ratio(ns("Multiply", "NumeralEx"), ns("Multiply", "double")), "x",
       true, 7},
      {"add chain (gold += income)", ns("AddChain", "NumeralEx"), "ns", true, 15},
      {"add chain, faster than today's code", ratio(ns("AddChain", "today"), ns("AddChain", "NumeralEx")), "x", false,
       2},
      {"multiply chain (damage *= rate)", ns("MultiplyChain", "NumeralEx"), "ns", true, 7},
      {"multiply chain, faster than today's code",
       ratio(ns("MultiplyChain", "today"), ns("MultiplyChain", "NumeralEx")), "x", false, 3},
      {"multiply, faster than cpp_dec_float_50", ratio(ns("Multiply", "cpp_dec_float_50"), ns("Multiply", "NumeralEx")),
       "x", false, 10},
      {"divide, faster than cpp_dec_float_50", ratio(ns("Divide", "cpp_dec_float_50"), ns("Divide", "NumeralEx")), "x",
       false, 50},
      {"allocations per arithmetic operation (most seen)", worstAllocs, "", true, 0},
  };
  std::printf("\n%-50s %10s %10s  %s\n", "goal (medians)", "figure", "goal", "");
  bool allMet = counterWorks;
  for (const Goal& g : goals) {
    // A figure of 0 is a benchmark that did not run, but for the allocation count.
    const bool measured = g.goal == 0 ? g.figure >= 0 : g.figure > 0;
    const bool met = measured && (g.atMost ? g.figure <= g.goal : g.figure >= g.goal);
    allMet = allMet && met;
    char figure[32], goal[32];
    std::snprintf(figure, sizeof figure, "%.2f%s", g.figure, g.unit);
    std::snprintf(goal, sizeof goal, "%s %g%s", g.atMost ? "<=" : ">=", g.goal, g.unit);
    std::printf("%-50s %10s %10s  %s\n", g.measure, figure, goal, met ? "met" : "NOT MET");
  }
  std::printf("allocation counter sees malloc, aligned new and GMP: %s\n", counterWorks ? "yes" : "NO");
  std::printf("every goal: %s\n", allMet ? "met" : "not met");
  return 0;
}
