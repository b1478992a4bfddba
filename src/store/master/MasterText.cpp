/*
 * Looks up a master row's text, from a replaceable source when one is set and otherwise from
 * Localization. The process-state reset clears the source, which brings the translation tables
 * back.
 */
#include "store/master/MasterText.h"

#include "platform/engine/ProcessState.h"

namespace Orvane::Data {

namespace {

MasterTextSource& Source() {
  static MasterTextSource source;
  return source;
}

[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("store.master_text", [] { Source() = nullptr; });

}  // namespace

std::string GetMasterText(LocalizeSheet sheet, std::string_view key, int id, std::string_view language) {
  const std::string_view k = key.empty() ? Localization::Name(sheet) : key;
  // With no language given, the source receives an empty string.
  if (const auto& s = Source()) return s(Localization::TermKey(sheet, k, id), std::string(language));
  return Localization::GetText(sheet, k, id, language);
}

void SetMasterTextSource(MasterTextSource source) { Source() = std::move(source); }

}  // namespace Orvane::Data
