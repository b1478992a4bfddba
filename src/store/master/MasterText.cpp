#include "store/master/MasterText.h"

#include "platform/l10n/Localizer.h"

namespace Orvane::Data {

namespace {

MasterTextSource& Source() {
  static MasterTextSource source;
  return source;
}

std::string Lookup(const std::string& term, const std::string& language) {
  if (const auto& s = Source()) return s(term, language);
  return platform::l10n::Localizer::Instance().GetTranslation(term, language);
}

}  // namespace

std::string MasterTextTerm(const std::string& sheet, const std::string& key, int id) {
  return sheet + "/" + (key.empty() ? sheet : key) + "_" + std::to_string(id);
}

std::string GetMasterText(const std::string& sheet, const std::string& key, int id, const std::string& language) {
  return Lookup(MasterTextTerm(sheet, key, id), language);
}

std::string GetTermText(const std::string& term) { return Lookup(term, {}); }

void SetMasterTextSource(MasterTextSource source) { Source() = std::move(source); }

}  // namespace Orvane::Data
