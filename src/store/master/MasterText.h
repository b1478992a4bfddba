#pragma once
// The texts master rows show (names, descriptions): the data text of a sheet, a key
// and an id ("<sheet>/<key>_<id>"), in the current language or the one given; a
// missing term comes back empty.
#include <functional>
#include <string>
#include <string_view>

#include "core/Localization.h"

namespace Orvane::Data {

// Stands in for the translation tables (tests): the term and an override language.
using MasterTextSource = std::function<std::string(const std::string& term, const std::string& language)>;

// An empty key stands for the sheet's own name.
std::string GetMasterText(LocalizeSheet sheet, std::string_view key, int id, std::string_view language = {});

// Replaces the source; an empty function restores the translation tables.
void SetMasterTextSource(MasterTextSource source);

}  // namespace Orvane::Data
