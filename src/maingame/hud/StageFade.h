#pragma once
// Covers and reveals the battlefield between waves, stages and modes: a 0.2 s alpha
// fade of a full-screen image or a wipe played by a rig. Covering and revealing kinds
// pair up (their values add up to 100), so a request that would not change what the
// screen shows plays nothing. It also plays the time-up animation and hosts the boss
// entrance direction.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/GameTypes.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "state/progression/StageType.h"

namespace Orvane {
class PlayerDataManager;
}

namespace Orvane::MainGame {

class BattleBossAppearanceDirection;

class StageFade : public platform::engine::Behaviour {
 public:
  // Identifiers, not durations; RightOut and LeftIn are also indices of the rig's wipes.
  enum class FadeAnimation : int32_t { None = 100, FadeOut = 96, FadeIn = 95, RightOut = 4, LeftIn = 5 };
  static constexpr float FadeAnimationTime = 0.2f;

  // The fade image, the wipe rig and the time-up animator under `parent`, full screen.
  static StageFade* Create(platform::engine::GameObject* parent);

  // Scene references.
  void SetFadeImage(platform::ui::Image* image) { fadeImage_ = image; }
  void SetRigGraphic(platform::rig::SkeletonGraphic* rig) {
    rigGraphic_ = rig;
    rigData_ = rig ? rig->SkeletonDataAsset() : nullptr;
  }
  void SetTimeupAnimation(platform::ui::Animator* animator) { timeupAnimation_ = animator; }
  void SetBattleBossAppearanceDirection(BattleBossAppearanceDirection* direction) { bossDirection_ = direction; }

  void Initialize(PlayerDataManager* playerDataManager);
  // Covered at full alpha without changing the last kind, so the next reveal plays.
  void StageFadeOutComplete();
  void StartAnimation(FadeAnimation fadeAnimation, std::function<void()> callback);
  platform::async::Sequence StartAnimationSequence(FadeAnimation fadeAnimation, std::function<void()> callback);
  platform::async::Sequence FadeAnimationSequence(bool isFadeIn);
  platform::async::Sequence MoveFadeAnimationSequence(FadeAnimation fadeAnimation);
  platform::async::Sequence StartTimeupAnimation();
  // The boss entrance, run to its end; without a direction it only starts the fade.
  platform::async::Sequence StartDirection(EnemyType enemyType, std::shared_ptr<platform::rig::RigDataAsset> enemyRigData,
                                           std::vector<RarityType> rarityTypeList,
                                           std::function<void()> onStartBackgroundFade);

  FadeAnimation LastFadeAnimation() const { return lastFadeAnimation_; }
  platform::ui::Image* FadeImage() const { return fadeImage_; }
  platform::rig::SkeletonGraphic* RigGraphic() const { return rigGraphic_; }
  platform::ui::Animator* TimeupAnimation() const { return timeupAnimation_; }
  BattleBossAppearanceDirection* BossAppearanceDirection() const { return bossDirection_; }

 protected:
  void Start() override;

 private:
  platform::async::Sequence ScaleRigAfterFirstFrame();
  void SetRigShown(bool shown);
  void SetImageShown(bool shown);
  void HideDirectionAndTimeup();

  platform::ui::Image* fadeImage_ = nullptr;
  platform::rig::SkeletonGraphic* rigGraphic_ = nullptr;
  std::shared_ptr<platform::rig::RigDataAsset> rigData_;
  platform::ui::Animator* timeupAnimation_ = nullptr;
  BattleBossAppearanceDirection* bossDirection_ = nullptr;
  FadeAnimation lastFadeAnimation_ = FadeAnimation::None;
};

}  // namespace Orvane::MainGame
