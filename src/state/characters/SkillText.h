#pragma once
// Link ids of the clickable names in skill texts, and the rewrite of the custom tags of
// translated texts into such links. The label that shows them and opens the popups is
// the screens' part.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameTypes.h"
#include "state/characters/ComradeType.h"

namespace Orvane {

class SkillText {
 public:
  enum class LinkType : int32_t { Status = 0, SpecialMoveCategory = 1, KnowledgeType = 2, ComradeType = 3, SkillSpecialMove = 4 };

  static constexpr std::string_view ComradeTypeLink = "ComradeType_";
  static constexpr std::string_view StatusLink = "Status_";
  static constexpr std::string_view SpecialMoveCategoryLink = "SpecialMoveCategory_";
  static constexpr std::string_view KnowledgeTypeLink = "KnowledgeType_";
  static constexpr std::string_view SkillSpecialMoveLink = "SkillSpecialMove";

  static std::string GetStatusLinkText(int32_t id);
  static std::string GetSpecialMoveCategoryLinkText(SpecialMoveCategory category);
  static std::string GetKnowledgeLinkText(KnowledgeType knowledge);
  static std::string GetComradeLinkText(ComradeType comrade);

  // The text with its status, category and granted-move tags turned into links.
  static std::string GetLinkText(std::string_view text);
};

}  // namespace Orvane
