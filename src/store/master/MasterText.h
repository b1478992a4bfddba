#pragma once
// The texts master rows show (names, descriptions). A text is the term
// "<sheet>/<key>_<id>" of the translation tables, in the current language or in
// the language given; a missing term comes back empty.
#include <functional>
#include <string>

namespace Orvane::Data {

// Where the texts come from: the term and an override language (empty: current).
using MasterTextSource = std::function<std::string(const std::string& term, const std::string& language)>;

// "<sheet>/<key>_<id>"; an empty key stands for the sheet's own name.
std::string MasterTextTerm(const std::string& sheet, const std::string& key, int id);
std::string GetMasterText(const std::string& sheet, const std::string& key, int id,
                          const std::string& language = {});
// A fixed term of the game's term table by its full name ("Common/HP").
std::string GetTermText(const std::string& term);

// Replaces the source (tests); an empty function restores the translation tables.
void SetMasterTextSource(MasterTextSource source);

}  // namespace Orvane::Data
