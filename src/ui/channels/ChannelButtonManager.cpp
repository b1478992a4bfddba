/*
 * Lays out the bar and keeps the current and previous channel in step with its buttons. Create
 * builds the objects, and Initialize then wires the presses to ChangeChannel. Presses and forced
 * changes both record the old channel, set the new one and lower the other buttons before raising
 * the event, so listeners already read the new state.
 */
#include "ui/channels/ChannelButtonManager.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "shell/NoticeDialog.h"

namespace Orvane {

using platform::engine::GameObject;

ChannelButtonManager* ChannelButtonManager::Create(GameObject* parent, NoticeDialog* noticeDialog) {
  GameObject* bar = GameObject::Create("ChannelButtonManager", parent);
  auto& rect = bar->AddComponent<platform::ui::Image>()->GetRectTransform();
  bar->GetComponent<platform::ui::Image>()->SetColor({0.18f, 0.12f, 0.22f, 0.92f});
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta({0, BarHeight});
  rect.SetAnchoredPosition({0, 0});
  auto* manager = bar->AddComponent<ChannelButtonManager>();
  std::vector<ChannelButton*> buttons;
  // Five channels share 1080 units, which gives 216 each.
  const float width = 1080.0f / static_cast<float>(std::size(BarChannels));
  for (size_t i = 0; i < std::size(BarChannels); ++i) {
    const ChannelType type = BarChannels[i];
    ChannelButton* button = ChannelButton::Create(std::string("ChannelButton") + ChannelTypeName(type), bar, type,
                                                  noticeDialog);
    auto& r = button->ButtonBackImage()->GetRectTransform();
    r.SetAnchorMin({0, 0.5f});
    r.SetAnchorMax({0, 0.5f});
    // Buttons are centred in their slots: index 0 sits at 108, index 1 at 324 and index 4 at 972.
    r.SetAnchoredPosition({width * (static_cast<float>(i) + 0.5f), 0});
    buttons.push_back(button);
  }
  CommonButton* sub = CommonButton::Create("HeroSubStatusButton", bar);
  auto& r = sub->ButtonBackImage()->GetRectTransform();
  r.SetSizeDelta({150, 70});
  r.SetAnchorMin({0, 1});
  r.SetAnchorMax({0, 1});
  r.SetAnchoredPosition({95, 45});
  sub->SetText("Status");
  manager->SetButtons(std::move(buttons), sub);
  return manager;
}

void ChannelButtonManager::SetButtons(std::vector<ChannelButton*> channelButtonList, CommonButton* heroSubStatusButton) {
  channelButtonList_.clear();
  for (ChannelButton* button : channelButtonList) channelButtonList_.emplace_back(button);
  heroSubStatusButton_ = heroSubStatusButton;
}

void ChannelButtonManager::Initialize(PlayerDataManager& playerDataManager) {
  for (auto& handle : channelButtonList_) {
    ChannelButton* button = handle.Get();
    if (button == nullptr) continue;
    button->Initialize(playerDataManager);
    const ChannelType type = button->GetChannelType();
    // The type is captured now, so a later SetChannelType does not change which channel the press
    // asks for.
    button->SetClick([this, type] { ChangeChannel(type); });
  }
  if (CommonButton* sub = heroSubStatusButton_.Get()) sub->SetClick([this] { ChangeChannel(ChannelType::HeroSubStatus); });
  // The current channel toggles home, whatever it was.
  ChangeChannel(channelType_);
}

void ChannelButtonManager::ChangeChannel(ChannelType channelType) {
  lastType_ = channelType_;
  // Pressing Shop while Shop is open gives LevelUpStatus. No bar button has that type, so the loop
  // below lowers them all.
  channelType_ = channelType == channelType_ ? ChannelType::LevelUpStatus : channelType;
  for (auto& handle : channelButtonList_)
    if (ChannelButton* button = handle.Get(); button != nullptr && button->GetChannelType() != channelType_)
      button->ButtonDown();
  onChangeChannel_.Emit(channelType_, -1, -1);
}

void ChannelButtonManager::ForceChangeChannel(ChannelType channelType, int value1, int value2) {
  // HeroSubStatus and LevelUpStatus have no entry in the bar's list, so nothing is raised for them
  // and the loop lowers every button.
  if (ChannelButton* button = Button(channelType)) button->ForceClickStatus();
  lastType_ = channelType_;
  channelType_ = channelType;
  for (auto& handle : channelButtonList_)
    if (ChannelButton* button = handle.Get(); button != nullptr && button->GetChannelType() != channelType)
      button->ForceButtonDown();
  onChangeChannel_.Emit(channelType, value1, value2);
}

void ChannelButtonManager::SetActiveChannelButton(bool isActive) {
  // A second hide must stop here: it would record LevelUpStatus as the last channel and lose the
  // one to restore.
  if (isActive == isActive_) return;
  isActive_ = isActive;
  if (isActive) {
    GetGameObject().SetActive(true);
    ForceChangeChannel(lastType_, -1, -1);
  } else {
    // Forcing home stores the open channel in lastType_, which showing the bar reopens. Another
    // channel change while hidden would overwrite it.
    ForceChangeChannel(ChannelType::LevelUpStatus, -1, -1);
    GetGameObject().SetActive(false);
  }
}

ChannelButton* ChannelButtonManager::Button(ChannelType channelType) const {
  for (const auto& handle : channelButtonList_)
    if (ChannelButton* button = handle.Get(); button != nullptr && button->GetChannelType() == channelType) return button;
  return nullptr;
}

GameObject* ChannelButtonManager::GetButton(ChannelType channelType) const {
  // The sub-status button is kept apart from the channel list, so Button cannot find it.
  if (channelType == ChannelType::HeroSubStatus) {
    CommonButton* sub = heroSubStatusButton_.Get();
    return sub != nullptr ? &sub->GetGameObject() : nullptr;
  }
  ChannelButton* button = Button(channelType);
  return button != nullptr ? &button->GetGameObject() : nullptr;
}

}  // namespace Orvane
