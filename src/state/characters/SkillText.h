#pragma once
// The label of every skill text: a rich text whose underlined names are links (a
// special move, a weapon, a guardian, a category, a knowledge type, a comrade, the
// special moves skills grant). A tap on a link opens that name's skill detail popup.
// Also the link ids and the rewrite of the custom tags of translated texts into links.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/GameTypes.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventSystem.h"
#include "shell/TextEx.h"
#include "core/types/ComradeType.h"

namespace Orvane {

class SkillDetailDialogManager;

class SkillText : public TextEx, public platform::ui::IPointerClickHandler {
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

  // Link id -> (kind, number); filled from the master data on the first tap of any
  // label and kept for the run.
  using LinkTable = std::map<std::string, std::pair<LinkType, int32_t>, std::less<>>;
  static const LinkTable& LinkNameList();

  void SetSkillDetailDialog(SkillDetailDialogManager* manager);
  SkillDetailDialogManager* GetSkillDetailDialog() const;

  void OnPointerClick(platform::ui::PointerEventData& e) override;
  // The link under a screen point, read through the canvas's camera unless the canvas
  // is an overlay; empty when none.
  std::string LinkAt(platform::engine::Vector2 screen);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static void FillLinkNameList();
  platform::engine::Handle<SkillDetailDialogManager> skillDetailDialogManager_;
};

}  // namespace Orvane
