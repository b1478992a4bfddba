/*
 * Runs the defeat screen as a small state machine: None, Start while the opening plays, Stay while
 * it waits, End while it closes, then None again. OpenDialog enters Start; a tap or the end of the
 * star animation moves on to Stay, and the next tap plays the closing animation, whose callback
 * calls Close. The star effect begins when OnAnimationEvent receives its event. Initialize has to
 * come before OpenDialog, or the advice is empty and the weapon is not set.
 */
#include "maingame/hud/HeroDeadAnimation.h"

#include "core/AnimatorExtension.h"
#include "maingame/hud/HeroDeadAdvice.h"
#include "maingame/hud/HudSound.h"
#include "platform/async/Sequence.h"
#include "platform/ui/Build.h"
#include "shell/TextEx.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/BattleHudRigCheck.h"
#include "ui/widgets/CharacterRigGraphic.h"

namespace Orvane::MainGame {

HeroDeadAnimation* HeroDeadAnimation::Create(platform::engine::GameObject* parent) {
  using platform::ui::Node;
  Node root = Node::Under(parent, "HeroDeadAnimation").Fill().AddCanvasGroup(1, true);
  References refs;
  // Laid out in the battle area above the channel screens, which lie over this screen.
  root.Child("Star").Box({600, 600}, {0, 480}).AddRig(Data::BattleHudRig::HeroDeadStarRig).Into(refs.starAnimation);
  // The advice on a dark plate, readable over any field.
  root.Child("TipsPlate").Box({940, 130}, {0, 180}).AddImage({}, {0, 0, 0, 0.6f});
  root.Child("TipsText").Box({900, 120}, {0, 180}).With<TextEx>().Into(refs.tipsText);
  root.AddAnimator(Data::BattleHudRig::HeroDeadController).Into(refs.animator);
  auto* screen = root.Object().AddComponent<HeroDeadAnimation>();
  // The button's handler needs the component to exist first; it holds a handle, so a tap after
  // destruction finds null and does nothing.
  platform::engine::Handle<HeroDeadAnimation> self = screen;
  root.AddButton([self] {
    if (auto* s = self.Get()) s->OnTap();
  });
  screen->SetReferences(refs);
  root.Object().SetActive(false);
  return screen;
}

void HeroDeadAnimation::Initialize(PlayerDataManager& playerDataManager) {
  // Only a pointer is kept, so the manager must outlive its use by this screen.
  playerDataManager_ = &playerDataManager;
  if (refs_.starAnimation) refs_.starAnimation->GetGameObject().SetActive(false);
  if (refs_.heroAnimation) {
    refs_.heroAnimation->Initialize(playerDataManager.GetCostumeStatusController());
    refs_.heroAnimation->ForceRigUpdate();
    refs_.heroAnimation->SetAnimation(CharacterRigGraphic::AnimationType::Death, false);
  }
}

void HeroDeadAnimation::OpenDialog(const BattleStageData& battleStageData, std::function<void()> onCloseAction) {
  GetGameObject().SetActive(true);
  if (onTaskOpen_) onTaskOpen_();
  animationType_ = AnimationType::Start;
  // Stops coroutines left on this object by an earlier showing before the new one starts.
  platform::async::StopAllCoroutines(*this);
  SetWeapon();
  refs_.tipsText->SetText(GetText(battleStageData));
  onCloseAction_ = std::move(onCloseAction);
  if (refs_.heroAnimation) {
    // Initialize or an earlier opening leaves the rig on Death, so Wait comes first to make the
    // second call a real change of animation.
    refs_.heroAnimation->SetAnimation(CharacterRigGraphic::AnimationType::Wait, false);
    refs_.heroAnimation->SetAnimation(CharacterRigGraphic::AnimationType::Death, false);
    // The hero lies still: straight to the death animation's last frame.
    refs_.heroAnimation->Advance(refs_.heroAnimation->AnimationDuration(CharacterRigGraphic::AnimationType::Death));
  }
  HudSound::PlayUISe(SeDefine::Defeat);
  // Start time 0 plays the opening from its beginning; OnTap passes 1 to jump to its end.
  refs_.animator->Play(AnimationNameStart, 0, 0);
  if (refs_.starAnimation) refs_.starAnimation->GetGameObject().SetActive(false);
}

std::string HeroDeadAnimation::GetText(const BattleStageData& battleStageData) {
  if (playerDataManager_ == nullptr) return {};
  return HeroDeadAdvice::GetText(*playerDataManager_, battleStageData);
}

void HeroDeadAnimation::SetWeapon() {
  if (playerDataManager_ == nullptr) return;
  const auto& sprite = playerDataManager_->GetWeaponStatusController().BattleWeaponSprite();
  const std::string name = sprite ? sprite->Key() : std::string();
  // The attachment is set again only when the picture's name differs from the last one recorded.
  if (name == equipWeaponFileName_) return;
  if (refs_.heroAnimation) refs_.heroAnimation->SetCustomAttachment(WeaponSlotName, {name});
  equipWeaponFileName_ = name;
}

void HeroDeadAnimation::StartStarAnimation() {
  platform::rig::SkeletonGraphic* star = refs_.starAnimation;
  if (star == nullptr) return;
  star->GetGameObject().SetActive(true);
  auto* state = star->GetAnimationState();
  if (state == nullptr) return;
  state->ClearTracks();
  platform::rig::TrackEntry* entry = state->SetAnimation(0, Data::BattleHudRig::HeroDeadStarAnimation, false);
  // The setup pose clears what an earlier run left on the skeleton, and the zero-time update
  // applies the new animation without moving it forward.
  if (auto* skeleton = star->GetSkeleton()) skeleton->SetToSetupPose();
  star->Update(0);
  if (entry == nullptr) return;
  platform::engine::Handle<HeroDeadAnimation> self = this;
  entry->Complete().Connect([self](platform::rig::TrackEntry&) {
    auto* s = self.Get();
    if (s == nullptr) return;
    // A tap may have moved on already; the stars only end the opening.
    if (s->animationType_ == AnimationType::Start) s->animationType_ = AnimationType::Stay;
    if (s->refs_.starAnimation) s->refs_.starAnimation->GetGameObject().SetActive(false);
  });
}

void HeroDeadAnimation::OnTap() {
  switch (animationType_) {
    case AnimationType::Start:
      animationType_ = AnimationType::Stay;
      refs_.animator->Play(AnimationNameStart, 0, 1);
      if (refs_.starAnimation) refs_.starAnimation->GetGameObject().SetActive(false);
      break;
    case AnimationType::Stay: {
      // Set before the closing animation starts, so further taps land in the End case and cannot
      // start it a second time.
      animationType_ = AnimationType::End;
      platform::engine::Handle<HeroDeadAnimation> self = this;
      AnimatorExtension::PlayCallback(*refs_.animator, AnimationNameEnd, [self] {
        if (auto* s = self.Get()) s->Close();
      });
      break;
    }
    case AnimationType::End:
    case AnimationType::None:
      break;
  }
}

void HeroDeadAnimation::Close() {
  // The screen is already reset and hidden when the callbacks run; the caller's action comes
  // before the task's.
  animationType_ = AnimationType::None;
  GetGameObject().SetActive(false);
  if (onCloseAction_) onCloseAction_();
  if (onTaskClose_) onTaskClose_();
}

bool HeroDeadAnimation::OnAnimationEvent(const std::string& functionName, int /*intParameter*/) {
  if (functionName != Data::BattleHudRig::StartStarAnimationEvent) return false;
  StartStarAnimation();
  return true;
}

}  // namespace Orvane::MainGame
