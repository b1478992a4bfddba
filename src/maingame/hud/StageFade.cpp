/*
 * Covers and uncovers the stage in two ways, a plain image whose alpha is faded and a rig that
 * plays a wipe, and also runs the time-up and boss directions. StartAnimation goes through
 * StartAnimationSequence, which resets, skips or picks one of the two ways and then runs the
 * callback. lastFadeAnimation_ remembers the last request and decides what is skipped. The image
 * and the rig are switched so that the one in use is shown and the other hidden, and once the
 * stage is covered the boss direction and time-up are hidden too.
 */
#include "maingame/hud/StageFade.h"

#include <algorithm>

#include "core/AnimatorExtension.h"
#include "maingame/hud/BattleBossAppearanceDirection.h"
#include "maingame/hud/HudSound.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "store/master/BattleHudRigCheck.h"

namespace Orvane::MainGame {

namespace async = platform::async;

// The image starts opaque black, so the stage is covered until an animation or reset uncovers it.
// The boss direction is not made here, and the methods that use it accept its absence.
StageFade* StageFade::Create(platform::engine::GameObject* parent) {
  using platform::ui::Node;
  Node root = Node::Under(parent, "StageFade").Fill();
  auto* fade = root.Object().AddComponent<StageFade>();
  platform::ui::Image* image = nullptr;
  root.Child("FadeImage").Fill().AddImage({}, {0, 0, 0, 1}).Into(image);
  platform::rig::SkeletonGraphic* rig = nullptr;
  root.Child("FadeRig").Fill().AddRig(Data::BattleHudRig::StageFadeRig).Into(rig);
  platform::ui::Animator* timeup = nullptr;
  root.Child("TimeUpAnimation").Box({800, 240}).AddText("TIME UP", 96).AddAnimator(Data::BattleHudRig::TimeUpController).Into(timeup);
  fade->SetFadeImage(image);
  fade->SetRigGraphic(rig);
  fade->SetTimeupAnimation(timeup);
  return fade;
}

void StageFade::Initialize(PlayerDataManager* playerDataManager) {
  if (bossDirection_ && playerDataManager) bossDirection_->Initialize(*playerDataManager);
  if (timeupAnimation_) timeupAnimation_->GetGameObject().SetActive(false);
}

void StageFade::Start() { async::StartCoroutine(*this, ScaleRigAfterFirstFrame()); }

// Waits one frame before reading the rect's height, then changes the y scale alone. A height of
// 1200 gives 1200 / 600 * 0.6 = 1.2.
async::Sequence StageFade::ScaleRigAfterFirstFrame() {
  co_await async::NextFrame();
  if (!rigGraphic_) co_return;
  auto& t = rigGraphic_->GetGameObject().GetTransform();
  auto scale = t.LocalScale();
  scale.y = rigGraphic_->GetRectTransform().GetRect().height / 600.0f * 0.6f;
  t.SetLocalScale(scale);
}

void StageFade::SetRigShown(bool shown) {
  if (rigGraphic_) rigGraphic_->GetGameObject().SetActive(shown);
}

void StageFade::SetImageShown(bool shown) {
  if (fadeImage_) fadeImage_->GetGameObject().SetActive(shown);
}

void StageFade::HideDirectionAndTimeup() {
  if (bossDirection_) bossDirection_->GetGameObject().SetActive(false);
  if (timeupAnimation_) timeupAnimation_->GetGameObject().SetActive(false);
}

// Covers the stage at once, without animation: the image is shown at full alpha and the rig
// hidden.
void StageFade::StageFadeOutComplete() {
  SetImageShown(true);
  if (fadeImage_) {
    auto c = fadeImage_->GetColor();
    c.a = 1;
    fadeImage_->SetColor(c);
  }
  SetRigShown(false);
}

void StageFade::StartAnimation(FadeAnimation fadeAnimation, std::function<void()> callback) {
  async::StartCoroutine(*this, StartAnimationSequence(fadeAnimation, std::move(callback)));
}

// Plays one request to its end. The callback runs on each path, including the reset and the skip,
// so a caller waiting for it goes on.
async::Sequence StageFade::StartAnimationSequence(FadeAnimation fadeAnimation, std::function<void()> callback) {
  if (fadeAnimation == FadeAnimation::None) {
    // The rig's skeleton is rebuilt when a wipe next needs it.
    if (rigGraphic_) rigGraphic_->SetRigData(nullptr);
    SetRigShown(false);
    SetImageShown(false);
    lastFadeAnimation_ = FadeAnimation::None;
    if (callback) callback();
    co_return;
  }
  // A request is skipped if it repeats the last one or if the two enum values add up to 100.
  // Changing the enum's values therefore changes which requests play.
  const int sum = static_cast<int>(fadeAnimation) + static_cast<int>(lastFadeAnimation_);
  if (fadeAnimation == lastFadeAnimation_ || sum == 100) {
    if (callback) callback();
    co_return;
  }
  // Recorded before the animation plays, so a repeat that arrives during it is skipped as well.
  lastFadeAnimation_ = fadeAnimation;
  if (fadeAnimation == FadeAnimation::FadeIn || fadeAnimation == FadeAnimation::FadeOut)
    co_await FadeAnimationSequence(fadeAnimation == FadeAnimation::FadeIn);
  else
    co_await MoveFadeAnimationSequence(fadeAnimation);
  if (callback) callback();
}

async::Sequence StageFade::FadeAnimationSequence(bool isFadeIn) {
  SetImageShown(true);
  SetRigShown(false);
  const float from = isFadeIn ? 1.0f : 0.0f;
  const float to = isFadeIn ? 0.0f : 1.0f;
  float timer = FadeAnimationTime;
  if (fadeImage_) {
    while (timer > 0) {
      timer -= platform::engine::Time::DeltaTime();
      // Time left becomes progress: with a quarter of the time left, t is 0.75, and a fade-in has
      // alpha 0.25. The clamp covers the last step, which can take the timer below zero.
      const float t = std::clamp(1.0f - timer / FadeAnimationTime, 0.0f, 1.0f);
      auto c = fadeImage_->GetColor();
      c.a = from + (to - from) * t;
      fadeImage_->SetColor(c);
      co_await async::NextFrame();
    }
    // Sets the exact end value, also when the loop did not run because the fade time is zero.
    auto c = fadeImage_->GetColor();
    c.a = to;
    fadeImage_->SetColor(c);
  }
  // A fade-in leaves nothing over the stage. A fade-out keeps the image up and clears away what
  // was shown before it.
  if (isFadeIn) {
    SetRigShown(false);
    SetImageShown(false);
  } else {
    HideDirectionAndTimeup();
  }
}

// Plays a wipe on the rig and waits for its end. If no animation could be set, it goes straight to
// the final state.
async::Sequence StageFade::MoveFadeAnimationSequence(FadeAnimation fadeAnimation) {
  SetImageShown(false);
  SetRigShown(true);
  platform::rig::TrackEntry* entry = nullptr;
  if (rigGraphic_) {
    // A None request drops the rig's data, so the skeleton is built again here from rigData_.
    if (!rigGraphic_->Valid() && rigData_) rigGraphic_->SetSkeletonDataAsset(rigData_);
    if (auto* state = rigGraphic_->GetAnimationState()) {
      state->ClearTracks();
      // The enum value is used as the animation's index, so the two numberings must match. It does
      // not loop, as the wait below ends on completion.
      entry = state->SetAnimation(0, static_cast<int>(fadeAnimation), false);
      // Resets the pose left by an earlier wipe, then updates by zero time so the new one applies
      // before the first wait.
      if (auto* skeleton = rigGraphic_->GetSkeleton()) skeleton->SetToSetupPose();
      rigGraphic_->Update(0);
    }
  }
  if (entry) {
    // A rebuild of the rig (a reset meanwhile) drops the entry: the wipe is over then.
    platform::rig::SkeletonGraphic* rig = rigGraphic_;
    const uint64_t rigGeneration = rig->Generation();
    const uint64_t generation = entry->Generation();
    // The rig's generation is compared first: after a rebuild the condition is already true and
    // the dropped entry is not read. The entry's own generation catches an entry that has been
    // reused.
    auto done = async::WaitUntil([rig, rigGeneration, entry, generation] {
      return rig->Generation() != rigGeneration || entry->Generation() != generation || entry->IsComplete();
    });
    co_await done;
  }
  // LeftIn uncovers the stage, so the rig is hidden; after other wipes it stays up as the cover.
  if (fadeAnimation == FadeAnimation::LeftIn) {
    SetRigShown(false);
    SetImageShown(false);
  } else {
    HideDirectionAndTimeup();
  }
}

// Shows the object before playing, since Initialize and the covering animations leave it inactive.
// It is not hidden again here.
async::Sequence StageFade::StartTimeupAnimation() {
  if (!timeupAnimation_) co_return;
  timeupAnimation_->GetGameObject().SetActive(true);
  HudSound::PlayUISe(SeDefine::TimeUp);
  co_await AnimatorExtension::PlaySequence(*timeupAnimation_, Data::BattleHudRig::TimeUpState, 0);
}

async::Sequence StageFade::StartDirection(EnemyType enemyType, std::shared_ptr<platform::rig::RigDataAsset> enemyRigData,
                                          std::vector<RarityType> rarityTypeList,
                                          std::function<void()> onStartBackgroundFade) {
  // Without a boss direction the background fade callback still runs, at once, so the caller's
  // next step is not lost.
  if (!bossDirection_) {
    if (onStartBackgroundFade) onStartBackgroundFade();
    co_return;
  }
  co_await bossDirection_->StartDirection(enemyType, std::move(enemyRigData), std::move(rarityTypeList),
                                          std::move(onStartBackgroundFade));
}

}  // namespace Orvane::MainGame
