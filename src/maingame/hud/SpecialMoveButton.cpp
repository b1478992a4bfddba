/*
 * Shows one move through a Source and keeps its look in step with the move's state. SetData binds
 * a source and turns the update hook on; Update then calls FollowUp, which hands over to SetAction
 * when the state has changed and otherwise just moves the gauges. NoneData drops the source and
 * leaves an empty or locked slot, after which Update switches its own hook off. The move button's
 * click holds a bare pointer into the source, so click and source have to change together.
 */
#include "maingame/hud/SpecialMoveButton.h"

#include <algorithm>
#include <string>

#include "battle/specialmoves/SpecialMoveActionController.h"
#include "platform/ui/Build.h"
#include "shell/CommonButton.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "store/master/BattleHudRigCheck.h"
#include "ui/icons/ItemIcon.h"

namespace Orvane::MainGame {

namespace {

// Forwards to the battle's controller with no state of its own. It keeps a plain pointer, so the
// controller must outlive the button's binding.
class ControllerSource final : public SpecialMoveButton::Source {
 public:
  explicit ControllerSource(EquipSpecialMoveActionController& c) : c_(&c) {}
  bool IsAction() const override { return c_->IsAction(); }
  bool IsPossibleAction() const override { return c_->IsPossibleAction(); }
  float CoolTimeGaugeAmount() const override { return c_->CoolTimeGaugeAmount(); }
  float AttackAmount() const override { return c_->AttackAmount(); }
  bool StartAction() override { return c_->StartAction(); }
  const IItemStatusData* StatusData() const override { return &c_->GetSpecialMoveStatusData(); }
  const EquipSpecialMoveActionController* Controller() const override { return c_; }

 private:
  EquipSpecialMoveActionController* c_;
};

}  // namespace

std::unique_ptr<SpecialMoveButton::Source> SpecialMoveButton::SourceOf(EquipSpecialMoveActionController& controller) {
  return std::make_unique<ControllerSource>(controller);
}

// Builds the slot with the cool-time gauges full and the attack gauge empty. No source is bound
// yet, so the first Update takes the button out of the update pass unless SetData comes first.
SpecialMoveButton* SpecialMoveButton::Create(platform::engine::GameObject* parent, int index) {
  using platform::ui::Image;
  using platform::ui::Node;
  Node root = Node::Under(parent, "SpecialMoveButton" + std::to_string(index)).Box({150, 150});
  References refs;
  refs.backItemIcon = ItemIcon::Create("BackItemIcon", &root.Object(), 140);
  for (int i = 0; i < CoolTimeImageCount; ++i)
    root.Child("CoolTimeGauge" + std::to_string(i))
        .Fill()
        .AddFilledImage("UI/SpecialMoveGauge", Image::FillMethod::Vertical, Image::kFillLeftOrBottom, 1)
        .Into(refs.coolTimeGaugeImage.emplace_back());
  root.Child("AttackGauge")
      .Fill()
      .AddFilledImage("UI/SpecialMoveAttackGauge", Image::FillMethod::Vertical, Image::kFillLeftOrBottom, 0)
      .Into(refs.attackGaugeImage);
  refs.forntItemIcon = ItemIcon::Create("FrontItemIcon", &root.Object(), 100);
  refs.button = CommonButton::Create("Button", &root.Object());
  refs.lockButton = CommonButton::Create("LockButton", &root.Object());
  root.AddAnimator(Data::BattleHudRig::SpecialMoveButtonController).Into(refs.animator);
  auto* button = root.Object().AddComponent<SpecialMoveButton>();
  button->SetReferences(std::move(refs));
  return button;
}

void SpecialMoveButton::Update() {
  if (!source_) {
    SetFrameHooks(FrameHooks() & ~platform::engine::kUpdateHook);
    return;
  }
  FollowUp();
}

// Replaces the bound move. A null source is accepted and gives an open, empty slot, the same as
// NoneData(false, nullptr).
void SpecialMoveButton::SetData(std::unique_ptr<Source> source) {
  source_ = std::move(source);
  if (!source_) {
    NoneData(false, nullptr);
    return;
  }
  // Update may have cleared this hook while the slot was empty; without it the gauges would stand
  // still.
  SetFrameHooks(FrameHooks() | platform::engine::kUpdateHook);
  refs_.lockButton->GetGameObject().SetActive(false);
  refs_.button->GetGameObject().SetActive(true);
  refs_.backItemIcon->SetData(source_->StatusData());
  refs_.forntItemIcon->SetData(source_->StatusData());
  // The click captures the raw pointer, which is good for as long as source_ holds this object.
  // Replacing source_ above ended the old one, so the old click must be overwritten in this same
  // call.
  Source* bound = source_.get();
  refs_.button->SetClick([bound] { bound->StartAction(); });
  for (auto* image : refs_.coolTimeGaugeImage) {
    image->SetFillMethod(platform::ui::Image::FillMethod::Vertical);
    image->SetFillOrigin(platform::ui::Image::kFillLeftOrBottom);
  }
  // Called directly because condition_ may still hold the same state from the previous move, in
  // which case FollowUp would see no change and leave the old look.
  SetAction();
  FollowUp();
}

// Empties the slot, with the lock shown if isLock. A null handler also clears the lock action left
// from an earlier layout. condition_ keeps its last value, which does no harm since SetData sets
// it again.
void SpecialMoveButton::NoneData(bool isLock, std::function<void()> onClickLockButton) {
  refs_.lockButton->GetGameObject().SetActive(isLock);
  refs_.lockButton->SetClick(std::move(onClickLockButton));
  // The move button's action reaches into the source: drop it with the source.
  refs_.button->SetClick(nullptr);
  source_.reset();
  refs_.button->GetGameObject().SetActive(false);
  if (refs_.animator) refs_.animator->Play(StayAnimation, 0, 0);
}

void SpecialMoveButton::SetCoolTimeImages(const std::string& material, float fill) {
  for (auto* image : refs_.coolTimeGaugeImage) {
    // The material is set just when it differs; the fill is written regardless.
    if (image->Material() != material) image->SetMaterial(material);
    image->SetFillAmount(fill);
  }
}

// Applies the whole look of the current state: animation, button enabling, gauges and condition_.
// A running move is tested first, so it counts as Action even if it also reports that it can fire.
void SpecialMoveButton::SetAction() {
  if (!source_) return;
  if (source_->IsAction()) {
    condition_ = SpecialMoveCondition::Action;
    if (refs_.animator) refs_.animator->Play(StartAnimation, 0, 0);
    refs_.button->SetIsEnable(false);
    refs_.attackGaugeImage->SetFillAmount(source_->AttackAmount());
    SetCoolTimeImages({}, 1);
  } else if (source_->IsPossibleAction()) {
    condition_ = SpecialMoveCondition::Wait;
    if (refs_.animator) refs_.animator->Play(StayAnimation, 0, 0);
    refs_.button->SetIsEnable(true);
    refs_.attackGaugeImage->SetFillAmount(0);
    SetCoolTimeImages({}, 1);
  } else {
    condition_ = SpecialMoveCondition::CoolTime;
    if (refs_.animator) refs_.animator->Play(StayAnimation, 0, 0);
    refs_.button->SetIsEnable(false);
    refs_.attackGaugeImage->SetFillAmount(0);
    // Cool time shows the gray material, filled by the charge so far. The amount is capped, so 1.3
    // fills the gauge as 1 does.
    SetCoolTimeImages(GrayMaterial, std::min(source_->CoolTimeGaugeAmount(), 1.0f));
  }
}

void SpecialMoveButton::FollowUp() {
  if (!source_) return;
  const bool running = source_->IsAction();
  // The states are ranked as in SetAction. If the two differed, now would keep disagreeing with
  // condition_ and the animation would be played again on each update.
  const bool charged = !running && source_->IsPossibleAction();
  const SpecialMoveCondition now = running   ? SpecialMoveCondition::Action
                                   : charged ? SpecialMoveCondition::Wait
                                             : SpecialMoveCondition::CoolTime;
  if (now != condition_) SetAction();
  if (running) {
    refs_.attackGaugeImage->SetFillAmount(source_->AttackAmount());
  } else {
    // Outside a run the fill is refreshed in Wait as well as in CoolTime, replacing the full gauge
    // SetAction sets for Wait.
    const float fill = std::min(source_->CoolTimeGaugeAmount(), 1.0f);
    for (auto* image : refs_.coolTimeGaugeImage) image->SetFillAmount(fill);
  }
}

}  // namespace Orvane::MainGame
