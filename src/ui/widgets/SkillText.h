#pragma once
// The label of every skill text: a rich text whose underlined names are links (the ids
// of `SkillLinks`). A tap on a link opens that name's skill detail popup through its
// opener.
#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/EventSystem.h"
#include "shell/TextEx.h"
#include "state/characters/SkillLinks.h"

namespace Orvane {

class SkillDetailOpener;

class SkillText : public TextEx, public platform::ui::IPointerClickHandler, public SkillLinks {
 public:
  void SetSkillDetailDialog(SkillDetailOpener* opener);
  SkillDetailOpener* GetSkillDetailDialog() const;

  void OnPointerClick(platform::ui::PointerEventData& e) override;
  // The link under a screen point, read through the canvas's camera unless the canvas
  // is an overlay; empty when none.
  std::string LinkAt(platform::engine::Vector2 screen);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  platform::engine::Handle<SkillDetailOpener> opener_;
};

}  // namespace Orvane
