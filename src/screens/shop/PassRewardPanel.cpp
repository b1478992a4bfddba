/*
 * Builds and draws one rank of the reward track: a rank badge, an arrow and two reward slots, with
 * index 0 for the normal and index 1 for the premium reward. BuildParts makes the shared layout
 * for both the registered cell and the loop panel, which adds two count texts. Initialize connects
 * the slot taps to one callback, and SetData redraws everything for a rank, handing each slot to
 * SetIcon. The panel decides nothing about claims; it shows the flags it is given and reports
 * which slot was tapped.
 */
#include "screens/shop/PassRewardPanel.h"

#include <fmt/format.h>

#include "core/AnimatorExtension.h"
#include "platform/ui/Animator.h"
#include "screens/shop/QuestText.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

namespace {

// Makes one slot with all its parts under a single back object, so switching that object off hides
// the slot as a whole.
PassRewardPanel::RewardPanel BuildSlot(ui::Node& n, const char* name, float x) {
  PassRewardPanel::RewardPanel slot;
  ui::Node back = n.Child(name);
  back.Box({200, 170}, {x, 0}).AddImage({}, {1, 1, 1, 1}).AddAnimator(PassRewardPanel::ScaleAnimatorName);
  slot.scaleAnimator = back.Object().GetComponent<ui::Animator>();
  slot.gradation = back.Object().AddComponent<GradationController>();
  ui::Node sun = back.Child("SunBurst");
  sun.Box({190, 190}).AddImage("Effect/Sunburst", {1, 1, 0.8f, 0.6f});
  sun.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  slot.sunBurst = &sun.Object();
  ItemCountIcon* icon = ItemCountIcon::Create("ItemCountIcon", &back.Object(), 120);
  icon->SetOnceNoneText(true);
  slot.itemCountIcon = icon;
  ui::Node cover = back.Child("GetCover");
  cover.Fill().AddImage({}, {0, 0, 0, 0.55f});
  // The cover lies over the icon but lets taps through, so a received reward can still be tapped
  // to see its details.
  cover.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  Kit::Label(cover.Child("Text").Fill(), ScriptLocalization::Common::Complete());
  slot.getCoverObject = &cover.Object();
  slot.noticeIcon = NoticeIcon::Create("NoticeIcon", &back.Object());
  if (auto* rect = slot.noticeIcon.Get()->GetGameObject().GetComponent<ui::RectTransform>())
    rect->SetAnchoredPosition({85, 70});
  return slot;
}

}  // namespace

// Static and given the panel, so that the template and LoopPassRewardPanel::Create can fill the
// same handles on their own types.
void PassRewardPanel::BuildParts(ui::Node& n, PassRewardPanel& panel) {
  n.Size(CellSize);
  ui::Node arrow = n.Child("Arrow");
  arrow.Box({24, CellSize.y}, {-360, 0}).AddFilledImage({}, ui::Image::FillMethod::Vertical, 0, 1);
  panel.arrowMask_ = arrow.Object().GetComponent<ui::Image>();
  panel.arrowImage_ = arrow.Object().AddComponent<GradationController>();
  ui::Node badge = n.Child("RankBack");
  badge.Box({110, 110}, {-360, 0}).AddImage({}, {0.45f, 0.2f, 0.6f, 1}).AddAnimator(ScaleAnimatorName);
  panel.rankAnimator_ = badge.Object().GetComponent<ui::Animator>();
  ui::Node rankUp = badge.Child("RankUp");
  rankUp.Fill().AddAnimator(RankUpAnimatorName);
  panel.rankUpAnimator_ = rankUp.Object().GetComponent<ui::Animator>();
  panel.rankBackImage_ = badge.Object().GetComponent<ui::Image>();
  Kit::Label(badge.Child("RankText").Fill(), "").Into(panel.rankText_);
  ui::Node rig = n.Child("RigParent");
  // A small anchor above the badge; the current-rank marker is parented here at local position
  // zero.
  rig.Box({10, 10}, {-360, 70});
  panel.rigParent_ = &rig.Object();
  // The order is fixed: Initialize, SetData and the icon getters all take index 1 as the premium
  // slot.
  panel.rewardPanelList_[0] = BuildSlot(n, "NormalReward", -80);
  panel.rewardPanelList_[1] = BuildSlot(n, "PremiumReward", 240);
  ui::Node lock = n.Child("PremiumPassOnly");
  lock.Box({200, 170}, {240, 0}).AddImage({}, {0, 0, 0, 0.35f});
  // The lock covers the premium slot without taking its taps, so a player without the pass can
  // still open the item's details.
  lock.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  Kit::Label(lock.Child("Lock").Box({120, 40}, {0, -60}), "PASS");
  panel.premiumPassOnlyObject_ = &lock.Object();
}

void PassRewardPanel::RegisterTemplate() {
  ui::Node::RegisterTemplate(TemplateName, [](ui::Node& n) {
    auto* panel = n.Object().AddComponent<PassRewardPanel>();
    BuildParts(n, *panel);
  });
}

platform::ui::RectTransform* PassRewardPanel::GetRectTransform() { return GetGameObject().GetComponent<ui::RectTransform>(); }

GameObject* PassRewardPanel::NormalItemIcon() const {
  ItemCountIcon* icon = rewardPanelList_[0].itemCountIcon.Get();
  return icon != nullptr ? &icon->GetGameObject() : nullptr;
}

GameObject* PassRewardPanel::PremiumItemIcon() const {
  ItemCountIcon* icon = rewardPanelList_[1].itemCountIcon.Get();
  return icon != nullptr ? &icon->GetGameObject() : nullptr;
}

// Each slot's button gets its own copy of the callback with its premium flag fixed. A slot without
// an icon or a button is skipped, and an empty callback makes the tap do nothing.
void PassRewardPanel::Initialize(std::function<void(bool)> onClickButton, ui::ScrollRect* scroll) {
  for (size_t i = 0; i < rewardPanelList_.size(); ++i) {
    ItemCountIcon* icon = rewardPanelList_[i].itemCountIcon.Get();
    if (icon == nullptr) continue;
    icon->SetOnceNoneText(true);
    CommonScrollButton* button = icon->GetCommonScrollButton();
    if (button == nullptr) continue;
    // Ties the button to the surrounding scroll view; the loop panel passes null because it has
    // none.
    button->SetScroll(scroll);
    const bool isPremium = i == 1;
    button->SetClick([onClickButton, isPremium] {
      if (onClickButton) onClickButton(isPremium);
    });
  }
}

void PassRewardPanel::SetData(int32_t rank, const std::array<const IItemStatusData*, 2>& itemStatusDataList,
                              const std::array<int32_t, 2>& countList, bool isOpen, bool isOpenPremium, bool isGet1,
                              bool isGet2, bool isNowRank) {
  // The cell has been given another rank, so a rank-up effect left from the old one is reset. The
  // check needs the old rank_, which is why it comes before the assignment. A refresh of the same
  // rank lets a running effect play on.
  if (rank != rank_ && GetGameObject().ActiveInHierarchy()) {
    rankUpState_ = ScaleStayAnimationName;
    Play(rankUpAnimator_.Get(), rankUpState_, true);
  }
  rank_ = rank;
  SetIcon(false, itemStatusDataList[0], countList[0], isOpen, isOpenPremium, isGet1);
  SetIcon(true, itemStatusDataList[1], countList[1], isOpen, isOpenPremium, isGet2);
  rankState_ = isNowRank ? ScaleMoveAnimationName : ScaleStayAnimationName;
  if (ui::Animator* animator = rankAnimator_.Get(); animator != nullptr && animator->IsActiveAndEnabled())
    AnimatorExtension::PlayUnification(*animator, rankState_);
  if (GameObject* lock = premiumPassOnlyObject_.Get()) lock->SetActive(!isOpenPremium);
  if (ui::Image* back = rankBackImage_.Get()) back->SetMaterial(isOpen ? std::string() : std::string(GrayMaterial));
  if (GradationController* arrow = arrowImage_.Get()) {
    if (isOpen)
      arrow->SetColor(ArrowTopColor, ArrowBottomColor);
    else
      arrow->SetColor(ArrowDefaultColor);
  }
  // The loop row has no single rank to show, so -1 becomes the infinity text.
  if (TextEx* text = rankText_.Get()) text->SetText(rank == -1 ? ScriptLocalization::Common::UInfinity() : std::to_string(rank));
  if (ui::Image* mask = arrowMask_.Get()) {
    // Enabled just for the two ends of the track, rank 1 and the loop row, which fill from
    // opposite origins.
    mask->SetEnabled(rank == 1 || rank == -1);
    mask->SetFillOrigin(rank == -1 ? 1 : 0);
  }
}

// Draws one slot from its flags: isOpen means the rank is reached, isGet that the reward was
// received, and isOpenPremium that the pass is active.
void PassRewardPanel::SetIcon(bool isPremium, const IItemStatusData* itemStatusData, int32_t count, bool isOpen,
                              bool isOpenPremium, bool isGet) {
  RewardPanel& slot = rewardPanelList_[isPremium ? 1 : 0];
  slot.hasItem = itemStatusData != nullptr;
  GradationController* gradation = slot.gradation.Get();
  if (itemStatusData == nullptr) {
    // The gradation sits on the slot's back object, so this hides the icon, cover and badge with
    // it. They keep their old state, which is why a later item must switch the object on again.
    if (gradation != nullptr) gradation->GetGameObject().SetActive(false);
    return;
  }
  if (gradation != nullptr) {
    gradation->GetGameObject().SetActive(true);
    if (!isOpen)
      gradation->SetColor(DefaultColor);
    else if (isPremium)
      gradation->SetColor(PremiumTopColor, PremiumBottomColor);
    else
      gradation->SetColor(NormalTopColor, NormalBottomColor);
  }
  if (ItemCountIcon* icon = slot.itemCountIcon.Get()) icon->SetData(itemStatusData, Utility::IntegerEx(count));
  if (GameObject* cover = slot.getCoverObject.Get()) cover->SetActive(isGet);
  if (GameObject* sun = slot.sunBurst.Get()) sun->SetActive(isOpen && !isGet);
  // The premium slot also needs the pass. With the rank reached, the reward not received and no
  // pass, the normal slot is claimable and gets its badge and moving scale, while the premium slot
  // gets neither.
  const bool claimable = isOpen && !isGet && (!isPremium || isOpenPremium);
  if (NoticeIcon* badge = slot.noticeIcon.Get()) badge->SetActive(claimable);
  slot.scaleState = claimable ? ScaleMoveAnimationName : ScaleStayAnimationName;
  Play(slot.scaleAnimator.Get(), slot.scaleState, false);
}

// Plays from the start each time, so a second rank-up on the same panel is seen again. The flag
// picks the state for an active pass.
void PassRewardPanel::RankUpAnimation(bool isPremium) {
  rankUpState_ = isPremium ? "RankUp2" : "RankUp";
  Play(rankUpAnimator_.Get(), rankUpState_, true);
}

// An inactive animator is left alone, so callers may refresh panels that are not showing.
void PassRewardPanel::Play(ui::Animator* animator, const std::string& state, bool fromStart) {
  if (animator == nullptr || !animator->IsActiveAndEnabled()) return;
  if (fromStart)
    animator->Play(state, -1, 0);
  else
    animator->Play(state);
}

// The loop panel is a single fixed object, so it is built directly under the parent and not
// through the registered template.
LoopPassRewardPanel* LoopPassRewardPanel::Create(GameObject* parent) {
  ui::Node n = ui::Node::Under(parent, "LoopPassRewardPanel");
  auto* panel = n.Object().AddComponent<LoopPassRewardPanel>();
  BuildParts(n, *panel);
  Kit::Label(n.Child("RewardCountText").Box({220, 40}, {-80, -70}), "").Into(panel->rewardCountText_);
  Kit::Label(n.Child("PossibleGetCountText").Box({260, 40}, {-80, 70}), "").Into(panel->possibleGetCountText_);
  return panel;
}

// Fills the two count texts, separate from the SetData that draws the slots; SetLoopPanel calls
// both. Values of 2, 19 and 20 show "19/20" and put 2 into the claimable text.
void LoopPassRewardPanel::SetData(int32_t gettingCount, int32_t remainingCount, int32_t maxCount) {
  if (TextEx* t = rewardCountText_.Get()) t->SetText(fmt::format("{}/{}", remainingCount, maxCount));
  if (TextEx* t = possibleGetCountText_.Get())
    t->SetText(QuestText::Fill(ScriptLocalization::Pass::PossibleGetCount(), {gettingCount}));
}

}  // namespace Orvane
