/*
 * Builds a pair of icons under an animator and shows them for the length of one animation. Create
 * wires the objects; Initialize must follow, to bind the status, pick the icons and hide the
 * object; StartAnimation then shows it for each play. A change in the status swaps the sprites
 * through SetIcons at any time.
 */
#include "maingame/hud/GameSpeedUpAnimation.h"

#include <string>

#include "core/AnimatorExtension.h"
#include "maingame/hud/HudSound.h"
#include "platform/ui/Build.h"
#include "state/player/SpecialStatusData.h"
#include "store/master/BattleHudRigCheck.h"

namespace Orvane::MainGame {

GameSpeedUpAnimation* GameSpeedUpAnimation::Create(platform::engine::GameObject* parent) {
  using platform::ui::Node;
  Node root = Node::Under(parent, "GameSpeedUpAnimation").Fill().AddCanvasGroup(1, false);
  References refs;
  for (int i = 0; i < 2; ++i) {
    platform::ui::Image* icon = nullptr;
    root.Child("SpeedUpIcon" + std::to_string(i)).Box({160, 160}, {i == 0 ? -120.0f : 120.0f, 0}).AddImage().Into(icon);
    refs.speedUpIconList.push_back(icon);
  }
  root.AddAnimator(Data::BattleHudRig::SpeedUpController).Into(refs.animator);
  auto* flash = root.Object().AddComponent<GameSpeedUpAnimation>();
  flash->SetReferences(std::move(refs));
  return flash;
}

void GameSpeedUpAnimation::Initialize(SpecialStatusData* speedUpPowerUpData) {
  // Drops the old handler before status_ changes, so a repeated call leaves none on the earlier
  // status; 0 stands for no subscription.
  if (status_ && subscription_) status_->OnChangeActive().Remove(subscription_);
  status_ = speedUpPowerUpData;
  subscription_ = status_ ? status_->OnChangeActive().Add([this] { SetIcons(); }) : 0;
  SetIcons();
  GetGameObject().SetActive(false);
}

void GameSpeedUpAnimation::OnDestroy() {
  // The handler captures a bare this, so it has to go before the object does.
  if (status_ && subscription_) status_->OnChangeActive().Remove(subscription_);
  subscription_ = 0;
}

void GameSpeedUpAnimation::SetIcons() {
  const bool powerUp = status_ && status_->IsActive();
  for (auto* icon : refs_.speedUpIconList)
    if (icon) icon->SetSprite(powerUp ? refs_.specialStatusSpeedUpIcon : refs_.defaultSpeedUpIcon);
}

void GameSpeedUpAnimation::StartAnimation() {
  GetGameObject().SetActive(true);
  if (refs_.animator) {
    // If the object is destroyed before the animation ends, the handle yields null and the late
    // callback does nothing.
    platform::engine::Handle<GameSpeedUpAnimation> self = this;
    AnimatorExtension::PlayCallback(*refs_.animator, SpeedUpAnimation, [self] {
      if (auto* flash = self.Get()) flash->GetGameObject().SetActive(false);
    });
  }
  HudSound::PlayUISe(SeDefine::GameSpeedUp);
}

}  // namespace Orvane::MainGame
