/*
 * Shows combat point and heart point and animates their changes. Initialize stores the two
 * reactive values, remembers their present amounts and subscribes; a change then runs
 * UpdateCombatPoint or UpdateHeartPoint, which both go through Show. Show compares the new amount
 * with the remembered one, so the remembered amounts must be seeded before subscribing.
 */
#include "maingame/hud/UICombatPoint.h"

#include "core/NumberUnit.h"
#include "platform/ui/Build.h"
#include "shell/TextEx.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/BattleHudRigCheck.h"

namespace Orvane::MainGame {

using Utility::NumeralEx;

UICombatPoint* UICombatPoint::Create(platform::engine::GameObject* parent) {
  using platform::ui::Node;
  Node root = Node::Under(parent, "UICombatPoint").Box({400, 120}, {-300, 860});
  References refs;
  auto text = [&](const std::string& name, platform::engine::Vector2 at) {
    Node node = root.Child(name).Box({300, 50}, at);
    return node.Object().AddComponent<TextEx>();
  };
  refs.combatPointText = text("CombatPointText", {0, 30});
  refs.heartPointText = text("HeartPointText", {0, -30});
  refs.upCombatPointText = text("UpCombatPointText", {200, 30});
  refs.downCombatPointText = text("DownCombatPointText", {200, -30});
  root.AddAnimator(Data::BattleHudRig::CombatPointController).Into(refs.animator);
  auto* counter = root.Object().AddComponent<UICombatPoint>();
  counter->SetReferences(refs);
  return counter;
}

void UICombatPoint::Initialize(PlayerDataManager& playerDataManager) {
  Initialize(playerDataManager.CombatPoint(), playerDataManager.HeartPoint());
}

void UICombatPoint::Initialize(Value& combatPoint, Value& heartPoint) {
  // Drops the old subscriptions first, so a second Initialize with other values does not leave the
  // counter listening twice.
  subscriptions_.Clear();
  combatPoint_ = &combatPoint;
  heartPoint_ = &heartPoint;
  lastCombatPoint_ = combatPoint.Value();
  lastHeartPoint_ = heartPoint.Value();
  if (refs_.combatPointText) refs_.combatPointText->SetText(lastCombatPoint_.ToString());
  subscriptions_.Add(combatPoint.Subscribe([this](const NumeralEx&) { UpdateCombatPoint(); }));
  subscriptions_.Add(heartPoint.Subscribe([this](const NumeralEx&) { UpdateHeartPoint(); }));
}

void UICombatPoint::OnDestroy() { subscriptions_.Clear(); }

// The sign of the difference picks text and animation: from 100 to 130 the up text gets 30, from
// 130 to 90 the down text gets -40. An equal amount plays nothing but still writes the main text.
void UICombatPoint::Show(const Value& value, NumeralEx& last, const char* up, const char* down, TextEx* text) {
  const NumeralEx& current = value.Value();
  const NumeralEx d = current - last;
  const NumeralEx zero(0);
  if (d > zero) {
    if (refs_.upCombatPointText) refs_.upCombatPointText->SetText(NumberUnit::ToReadableString(d, true, false));
    // Playing from time 0 restarts the animation when changes follow each other quickly.
    if (refs_.animator) refs_.animator->Play(up, 0, 0);
  } else if (d < zero) {
    if (refs_.downCombatPointText) refs_.downCombatPointText->SetText(NumberUnit::ToReadableString(d, true, false));
    if (refs_.animator) refs_.animator->Play(down, 0, 0);
  }
  // Stored after the difference is taken; the next change is measured from here.
  last = current;
  if (text) text->SetText(current.ToString());
}

void UICombatPoint::UpdateCombatPoint() {
  if (combatPoint_)
    Show(*combatPoint_, lastCombatPoint_, AttackAnimationNameUp, AttackAnimationNameDown, refs_.combatPointText);
}

void UICombatPoint::UpdateHeartPoint() {
  if (heartPoint_) Show(*heartPoint_, lastHeartPoint_, HeartAnimationNameUp, HeartAnimationNameDown, refs_.heartPointText);
}

}  // namespace Orvane::MainGame
