#pragma once
// The link ids of the skill texts (a special move, a weapon, a guardian, a category, a
// knowledge type, a comrade, the special moves skills grant) and the rewrite of the
// custom tags of translated texts into links. The label that opens them is
// `SkillText` in ui/widgets/.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/GameTypes.h"
#include "core/types/ComradeType.h"

namespace Orvane {

struct SkillLinks {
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

  // Link id -> (kind, number); filled from the master data on the first tap of any
  // label and kept for the run.
  using LinkTable = std::map<std::string, std::pair<LinkType, int32_t>, std::less<>>;
  static const LinkTable& LinkNameList();
  // Fills the table once; later calls keep it.
  static const LinkTable& FilledLinkNameList();

 private:
  static void FillLinkNameList();
};

}  // namespace Orvane
