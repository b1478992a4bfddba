/*
 * Switches one button between looks held in a list, each with a sprite, text colour and material.
 * SetPossible picks one of two looks and passes it to SetStatus, which applies it.
 */
#include "ui/icons/SelectStatusButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Orvane {

SelectStatusButton* SelectStatusButton::Create(const std::string& name, platform::engine::GameObject* parent) {
  auto* button = CommonButton::Create<SelectStatusButton>(name, parent);
  // The order matters: PossibleIndex, ImpossibleIndex and MaxIndex are positions in this list.
  button->statusDataList_ = {{"Button/Possible", {1, 1, 1, 1}, ""},
                             {"Button/Impossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"},
                             {"Button/Max", {1, 0.95f, 0.6f, 1}, ""}};
  NoticeIcon* badge = NoticeIcon::Create("NoticeIcon", &button->GetGameObject());
  badge->GetGameObject().GetComponent<platform::ui::Image>()->GetRectTransform().SetAnchoredPosition({80, 30});
  button->noticeIcon_ = badge;
  return button;
}

// The enabled state and badge are applied before the index is checked. With three looks, index 3
// still changes those two, then logs an error and keeps the previous look and statusIndex_.
void SelectStatusButton::SetStatus(int index, bool isEnabled, bool isNoticeIcon) {
  SetIsEnable(isEnabled);
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(isNoticeIcon);
  if (index < 0 || static_cast<size_t>(index) >= statusDataList_.size()) {
    platform::engine::Log::Error("SelectStatusButton " + GetGameObject().Name() + " has no look " +
                                 std::to_string(index));
    return;
  }
  statusIndex_ = index;
  const StatusData& look = statusDataList_[static_cast<size_t>(index)];
  SetSprite(look.sprite);
  SetTextColor(look.textColor);
  CommonButton::SetMaterial(look.material);
  for (auto& graphic : changeMaterialImageList_)
    if (platform::ui::Graphic* g = graphic.Get()) g->SetMaterial(look.material);
}

void SelectStatusButton::SetPossible(bool isPossible, bool isNoticeIcon) {
  if (isPossible)
    SetStatus(PossibleIndex, true, isNoticeIcon);
  else
    SetStatus(ImpossibleIndex, false, isNoticeIcon);
}

}  // namespace Orvane
