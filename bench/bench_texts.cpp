// Cost of the text lookups the screens make every frame: one term through the table,
// every term of the table, a sheet text by key and id, and composite formatting.
#include <benchmark/benchmark.h>

#include "core/Localization.h"
#include "platform/config/Settings.h"
#include "platform/l10n/Format.h"
#include "platform/l10n/Localizer.h"
#include "terms/ScriptLocalization.h"

namespace {

// Fills the shared Localizer from the packaged translations and selects Japanese. The static makes
// this happen once per process, so each benchmark that reads the shared texts can call it first,
// in whatever order or selection they run. The loading benchmark does without it and uses a
// Localizer of its own.
void Load() {
  static const bool loaded = [] {
    std::string error;
    auto& l = platform::l10n::Localizer::Instance();
    const bool ok = l.LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error);
    l.SetCurrentLanguage("Japanese");
    return ok;
  }();
  (void)loaded;
}

void BM_TermRead(benchmark::State& state) {
  Load();
  for (auto _ : state) benchmark::DoNotOptimize(Orvane::ScriptLocalization::Common::OK());
}
BENCHMARK(BM_TermRead);

void BM_EveryTermRead(benchmark::State& state) {
  Load();
  const auto& entries = Orvane::ScriptLocalization::Entries();
  for (auto _ : state) {
    for (const auto& e : entries) benchmark::DoNotOptimize(e.read());
  }
  // A rate counter that is also inverted gives time divided by count, here the time per term. With
  // 1,000 terms and 50 microseconds a pass it shows 50 ns.
  state.counters["ns_per_term"] = benchmark::Counter(static_cast<double>(state.iterations() * entries.size()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EveryTermRead);

void BM_SheetText(benchmark::State& state) {
  Load();
  for (auto _ : state) benchmark::DoNotOptimize(Orvane::Localization::GetText(Orvane::LocalizeSheet::Weapon, 100001));
}
BENCHMARK(BM_SheetText);

void BM_FormatPattern(benchmark::State& state) {
  Load();
  // The pattern is copied before the loop, so its lookup is not part of the formatting time.
  const std::string pattern = Orvane::ScriptLocalization::Skill::Skill_Addition();
  for (auto _ : state) benchmark::DoNotOptimize(platform::l10n::Format(pattern, "+1", "Cat Punch", "punch"));
}
BENCHMARK(BM_FormatPattern);

// Numeric items round from the exact decimal value of the number.
void BM_FormatNumbers(benchmark::State& state) {
  // The pattern is a literal, so nothing has to be loaded first. The three items cover grouping,
  // fixed decimals and a number too large for a 64-bit integer.
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::l10n::Format("{0:N0} gold, {1:F2}%, {2}", 1234567.5, 86.045, 1e21));
}
BENCHMARK(BM_FormatNumbers);

void BM_LoadAllTranslations(benchmark::State& state) {
  for (auto _ : state) {
    // A new Localizer for each pass starts empty and leaves the shared one alone. Reading the
    // files, building the table and destroying it all count towards the time.
    platform::l10n::Localizer l;
    std::string error;
    benchmark::DoNotOptimize(l.LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error));
  }
}
BENCHMARK(BM_LoadAllTranslations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
