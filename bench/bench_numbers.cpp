// NumeralEx arithmetic, comparison and display beside plain double and a 50-digit decimal
// float doing the same work. Every benchmark counts heap allocations (global operator new
// is replaced below); a summary of the time ratios is printed after the run.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_dec_float.hpp>

#include "core/NumberUnit.h"
#include "core/NumeralEx.h"

// ---- allocation counting ----
// The replacements pair malloc with free; GCC cannot see that through operator new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<uint64_t> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Orvane::Utility::NumeralEx;
using Dec50 = boost::multiprecision::cpp_dec_float_50;

constexpr size_t kCount = 1024;

struct Inputs {
  std::array<double, kCount> big{};    // amounts over many magnitudes
  std::array<double, kCount> rate{};   // factors near 1
};

const Inputs& GetInputs() {
  static const Inputs inputs = [] {
    Inputs in;
    std::mt19937_64 gen(12345);
    std::uniform_real_distribution<double> mant(1.0, 10.0);
    std::uniform_int_distribution<int> exp(0, 60);
    std::uniform_real_distribution<double> rate(0.5, 2.0);
    for (size_t i = 0; i < kCount; ++i) {
      in.big[i] = mant(gen) * std::pow(10.0, exp(gen));
      in.rate[i] = rate(gen);
    }
    return in;
  }();
  return inputs;
}

template <class T>
struct Data {
  std::vector<T> x, y, r;
};

template <class T>
T Make(double v) {
  return T(v);
}

template <class T>
const Data<T>& GetData() {
  static const Data<T> data = [] {
    Data<T> d;
    const Inputs& in = GetInputs();
    for (size_t i = 0; i < kCount; ++i) {
      d.x.push_back(Make<T>(in.big[i]));
      d.y.push_back(Make<T>(in.big[(i * 7 + 3) % kCount]));
      d.r.push_back(Make<T>(in.rate[i]));
    }
    return d;
  }();
  return data;
}

// Runs `op` over the input vectors, kCount operations per iteration, and reports the
// allocations made per operation.
template <class Op>
void Run(benchmark::State& state, Op op) {
  const uint64_t before = g_allocations.load(std::memory_order_relaxed);
  for (auto _ : state) {
    for (size_t i = 0; i < kCount; ++i) op(i);
  }
  const uint64_t allocations = g_allocations.load(std::memory_order_relaxed) - before;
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

BENCHMARK(BM_Add<NumeralEx>)->Name("Add/NumeralEx");
BENCHMARK(BM_Add<double>)->Name("Add/double");
BENCHMARK(BM_Add<Dec50>)->Name("Add/cpp_dec_float_50");
BENCHMARK(BM_Multiply<NumeralEx>)->Name("Multiply/NumeralEx");
BENCHMARK(BM_Multiply<double>)->Name("Multiply/double");
BENCHMARK(BM_Multiply<Dec50>)->Name("Multiply/cpp_dec_float_50");
BENCHMARK(BM_Divide<NumeralEx>)->Name("Divide/NumeralEx");
BENCHMARK(BM_Divide<double>)->Name("Divide/double");
BENCHMARK(BM_Divide<Dec50>)->Name("Divide/cpp_dec_float_50");
BENCHMARK(BM_Compare<NumeralEx>)->Name("Compare/NumeralEx");
BENCHMARK(BM_Compare<double>)->Name("Compare/double");
BENCHMARK(BM_Compare<Dec50>)->Name("Compare/cpp_dec_float_50");
BENCHMARK(BM_Readable_NumeralEx)->Name("ToReadableString/NumeralEx");
BENCHMARK(BM_Readable_double)->Name("ToReadableString/double");
BENCHMARK(BM_Readable_Dec50)->Name("ToReadableString/cpp_dec_float_50");

// Keeps each run's time per operation and allocation count for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  struct Result {
    double nsPerOp = 0;
    double allocsPerOp = 0;
  };
  std::map<std::string, Result> results;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      Result r;
      r.nsPerOp = run.GetAdjustedCPUTime() / static_cast<double>(kCount);  // default unit is ns
      const auto it = run.counters.find("allocs_per_op");
      if (it != run.counters.end()) r.allocsPerOp = it->second.value;
      results[run.benchmark_name()] = r;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nNumeralEx beside double and cpp_dec_float_50, CPU time per operation\n");
  std::printf("%-17s %11s %11s %11s %17s %17s %13s\n", "operation", "NumeralEx", "double", "dec50",
              "NumeralEx/double", "dec50/NumeralEx", "allocs/op");
  bool allMet = true;
  for (const char* op : {"Add", "Multiply", "Divide", "Compare", "ToReadableString"}) {
    const auto find = [&](const char* kind) {
      const auto it = reporter.results.find(std::string(op) + "/" + kind);
      return it == reporter.results.end() ? SummaryReporter::Result{} : it->second;
    };
    const auto n = find("NumeralEx");
    const auto d = find("double");
    const auto c = find("cpp_dec_float_50");
    if (n.nsPerOp == 0 || d.nsPerOp == 0 || c.nsPerOp == 0) continue;
    const double vsDouble = n.nsPerOp / d.nsPerOp;
    const double vsDec = c.nsPerOp / n.nsPerOp;
    const bool arithmetic = std::string(op) != "ToReadableString";
    // Aim for arithmetic: at most 10x double, at least 10x faster than dec50, no allocation.
    const bool met = !arithmetic || (vsDouble <= 10.0 && vsDec >= 10.0 && n.allocsPerOp == 0.0);
    allMet = allMet && met;
    std::printf("%-17s %9.2fns %9.2fns %9.2fns %16.1fx %16.1fx %13.3f%s\n", op, n.nsPerOp, d.nsPerOp, c.nsPerOp,
                vsDouble, vsDec, n.allocsPerOp, arithmetic ? (met ? "  aim met" : "  aim not met") : "");
  }
  std::printf("arithmetic aim (<= 10x double, >= 10x faster than cpp_dec_float_50, 0 allocations): %s\n",
              allMet ? "met" : "not met for every operation");
  return 0;
}
