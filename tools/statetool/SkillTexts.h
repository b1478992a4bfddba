#pragma once
// statetool skill-texts: the name and full text of a line made from every
// skill-carrying master row at its base value, and the rows and terms that lack a
// name or a text in any of the shipped languages.
#include <string>

namespace Orvane::Utility {
class MasterDataManager;
}

namespace statetool {

// The report in `language` (a shipped language's name); false when the name is
// not one.
bool SkillTextsReport(const Orvane::Utility::MasterDataManager& master, const std::string& language,
                      std::string& report);

}  // namespace statetool
