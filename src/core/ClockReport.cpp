/*
 * Formats one GameCalendar snapshot of the given time as aligned text lines, then lists one term
 * per shipped language. The localizer's current language is shared state: it is switched to
 * English while the durations are formatted and put back before the term list.
 */
#include "core/ClockReport.h"

#include <fmt/format.h>

#include "core/UserCommonManager.h"
#include "platform/l10n/Localizer.h"
#include "terms/ScriptTerms.h"

namespace Orvane::Utility {

std::string ClockReport(int64_t unixTime) {
  const GameCalendar c = GameCalendar::At(unixTime);
  auto& texts = platform::l10n::Localizer::Instance();
  const std::string previous = texts.CurrentLanguage();
  texts.SetCurrentLanguage(std::string(platform::l10n::kEnglish));  // unit words of the durations
  // The duration is the distance from unixTime, not from the running clock: a boundary 3600
  // seconds ahead passes 3600.
  auto boundary = [unixTime](const char* what, int64_t at) {
    return fmt::format("{:<16}{} JST (in {})\n", what, GameCalendar::JapanDateTimeText(at),
                       UserCommonManager::GetTimeFormat(at - unixTime));
  };
  std::string out;
  out += fmt::format("{:<16}{}\n", "unix time", unixTime);
  out += fmt::format("{:<16}{} JST\n", "japan time", GameCalendar::JapanDateTimeText(unixTime));
  out += fmt::format("{:<16}{} (week {}, two-week period {})\n", "game day", c.dayCount, c.weekCount, c.week2Count);
  out += boundary("next day", c.nextDayTime);
  out += boundary("next week", c.nextWeekTime);
  out += boundary("next two weeks", c.nextWeek2Time);
  out += boundary("next month", c.nextMonthTime);
  // Must follow the last boundary call, whose duration text depends on the current language; the
  // lookups below name their language explicitly.
  texts.SetCurrentLanguage(previous);
  out += fmt::format("{}:\n", ScriptTerms::Common::OK);
  for (const auto& language : platform::l10n::ShippedLanguages()) {
    out += fmt::format("  {:<18}{}\n", language, texts.GetTranslation(ScriptTerms::Common::OK, language));
  }
  return out;
}

}  // namespace Orvane::Utility
