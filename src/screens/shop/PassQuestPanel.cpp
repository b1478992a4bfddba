/*
 * Builds and runs one quest row whose reward is shown as points. The template builder fills the
 * handles that the other methods use, Initialize wires the button, and SetData then swaps in a
 * quest and refreshes its texts, marks and countdown. A tap goes from the button through OnClaim
 * to the quest, and the callback given to Initialize hears of it when the quest grants the reward.
 * The pass state is a copy taken by SetData, so a change of the pass reaches the row only with
 * another SetData.
 */
#include "screens/shop/PassQuestPanel.h"

#include "core/UserCommonManager.h"
#include "platform/engine/GameObject.h"
#include "screens/shop/QuestText.h"
#include "services/AdButton.h"
#include "services/AdVideo.h"
#include "shell/AppRootAccess.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/player/PassController.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/GaugeAnimation.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

void PassQuestPanel::RegisterTemplate() {
  ui::Node::RegisterTemplate(TemplateName, [](ui::Node& n) {
    auto* panel = n.Object().AddComponent<PassQuestPanel>();
    ui::Node light = n.Child("BackLight");
    light.Fill().AddImage({}, {1, 0.95f, 0.6f, 0.35f});
    light.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
    panel->backLightObject_ = &light.Object();
    BuildParts(n, *panel);
    ui::Node icon = n.Child("ItemIcon");
    icon.Box({90, 90}, {150, 10}).AddImage("Pass/SeasonPoint");
    panel->itemIconTransform_ = &icon.Object();
    Kit::Label(n.Child("PointText").Box({140, 36}, {150, -50}), "").Into(panel->pointText_);
    ui::Node only = n.Child("PassOnlyIcon");
    only.Box({120, 36}, {-380, 60}).AddImage({}, {1, 0.8f, 0.2f, 1});
    Kit::Label(only.Child("Text").Fill(), "PASS");
    panel->passOnlyIcon_ = &only.Object();
    Kit::Label(n.Child("TimeText").Box({260, 30}, {-200, -68}), "").Into(panel->timeText_);
    ui::Node lock = n.Child("PassOnlyLock");
    lock.Box({200, 110}, {330, 0}).AddImage({}, {0, 0, 0, 0.55f});
    panel->passOnlyLockObject_ = &lock.Object();
  });
}

void PassQuestPanel::Initialize(RewardAction onGetReward, ui::ScrollRect* scroll) {
  onGetReward_ = std::move(onGetReward);
  AdButton* button = rewardButton_.Get();
  if (button == nullptr) return;
  // The button keeps this callback, so it holds a handle instead of a bare pointer: a tap that
  // comes after the row is gone finds null and does nothing.
  platform::engine::Handle<PassQuestPanel> self(this);
  button->SetUpReward(AdVideo::PassQuest, [self] {
    if (PassQuestPanel* alive = self.Get()) alive->OnClaim();
  });
  button->SetScroll(scroll);
  // A pass quest never needs a video.
  button->SetAd(false);
}

void PassQuestPanel::OnClaim() {
  if (!questData_) return;
  // A premium-only quest without the pass is not claimable here, whatever its value.
  if (passQuestData_ != nullptr && passQuestData_->IsPremiumPass() && !isOpenPremium_) return;
  // GetReward runs first and its result decides: a refused claim never reaches the callback, so no
  // points are announced for it.
  if (questData_->GetReward() && onGetReward_) onGetReward_(questData_->ItemCount());
}

void PassQuestPanel::SetData(std::shared_ptr<QuestPanelData> questData, bool isOpenPremium) {
  // The row is reused for other quests, so the ties to the old one are dropped while questData_
  // still points to it.
  Unbind();
  questData_ = std::move(questData);
  // Null for a quest of another type, which then counts as not premium-only. The pointer comes
  // from the quest that questData_ keeps, so the two must change together.
  passQuestData_ = questData_ ? dynamic_cast<PassQuestData*>(&questData_->QuestData()) : nullptr;
  isOpenPremium_ = isOpenPremium;
  if (!questData_) return;
  const bool premiumOnly = passQuestData_ != nullptr && passQuestData_->IsPremiumPass();
  if (AdButton* button = rewardButton_.Get()) button->SetSprite(premiumOnly ? PassQuestSprite : NormalQuestSprite);
  if (GameObject* o = passOnlyIcon_.Get()) o->SetActive(premiumOnly);
  if (TextEx* t = pointText_.Get()) t->SetText(questData_->ItemCount().ToNormalString() + "P");
  if (GameObject* o = backLightObject_.Get()) o->SetActive(questData_->IsPossibleGetReward());
  if (GaugeAnimation* gauge = gaugeAnimation_.Get()) gauge->Clear();
  ContentReflesh();
  Bind(questData_);
  questData_->SetAnimationCallback(this, nullptr, nullptr);
  if (GameObject* o = passOnlyLockObject_.Get()) o->SetActive(premiumOnly && !isOpenPremium_);
  // Rows are enabled before they show a quest: the countdown starts with the first one.
  if (GetGameObject().ActiveInHierarchy()) StartCountdown();
}

void PassQuestPanel::ContentReflesh(bool isReceive, bool isPossibleGetReward, int32_t value, float questValue) {
  const bool premiumOnly = passQuestData_ != nullptr && passQuestData_->IsPremiumPass();
  // Narrows the claimable flag before the base draws it: a finished premium-only quest without the
  // pass is passed on as false, the same rule OnClaim applies to the tap.
  BaseQuestPanel::ContentReflesh(isReceive, isPossibleGetReward && (!premiumOnly || isOpenPremium_), value, questValue);
}

platform::engine::Vector2 PassQuestPanel::RewardPositioin() const {
  const GameObject* icon = itemIconTransform_.Get();
  // Falls back to the row's own position when the icon is gone, so the caller gets a usable start
  // point either way.
  const platform::engine::Vector3 p =
      icon != nullptr ? icon->GetTransform().Position() : GetGameObject().GetTransform().Position();
  return {p.x, p.y};
}

void PassQuestPanel::StartCountdown() {
  // The old subscription goes first, so calls from both SetData and OnEnable leave one countdown
  // at most.
  if (disposable_) disposable_->Dispose();
  disposable_ = nullptr;
  Utility::UserCommonManager* clock = AppRootUserCommon();
  // A received quest has nothing left to wait for, so it gets no countdown.
  if (clock == nullptr || !questData_ || questData_->IsReceive()) return;
  platform::engine::Handle<PassQuestPanel> self(this);
  disposable_ = clock->NextDayRemainingTime().Subscribe([self](const int32_t& seconds) {
    PassQuestPanel* alive = self.Get();
    if (alive == nullptr) return;
    if (TextEx* t = alive->timeText_.Get())
      t->SetText(QuestText::Fill(ScriptLocalization::Common::More(), {Utility::UserCommonManager::GetTimeText(seconds, 0)}));
  });
}

void PassQuestPanel::OnEnable() {
  BaseQuestPanel::OnEnable();
  // A row that was hidden lost its subscription in OnDisable; this brings it back for the quest it
  // still holds.
  StartCountdown();
}

void PassQuestPanel::OnDisable() {
  BaseQuestPanel::OnDisable();
  if (disposable_) disposable_->Dispose();
  disposable_ = nullptr;
}

void PassQuestPanel::OnDestroy() {
  if (disposable_) disposable_->Dispose();
  disposable_ = nullptr;
  BaseQuestPanel::OnDestroy();
}

}  // namespace Orvane
