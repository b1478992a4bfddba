#pragma once
// The defeat screen: the fallen hero holding the equipped weapon, a star effect, the
// defeat sound and one line of advice. A tap skips the opening, the next closes it.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Animator.h"
#include "shell/TaskDialog.h"

namespace Orvane {
class BattleStageData;
class CharacterRigGraphic;
class PlayerDataManager;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame {

class HeroDeadAnimation : public platform::engine::Behaviour,
                          public platform::ui::IAnimationEventReceiver,
                          public ITaskDialog {
 public:
  static constexpr const char* AnimationNameStart = "Start";
  static constexpr const char* AnimationNameEnd = "End";
  static constexpr const char* WeaponSlotName = "Weapon";
  enum class AnimationType : int { None = 0, Start = 1, Stay = 2, End = 3 };

  // The screen under `parent`, hidden: the tap area, the animator, the advice, the stars.
  static HeroDeadAnimation* Create(platform::engine::GameObject* parent);

  struct References {
    platform::ui::Animator* animator = nullptr;
    TextEx* tipsText = nullptr;
    // The hero's rig view; the HUD gives it (none: no hero is drawn).
    CharacterRigGraphic* heroAnimation = nullptr;
    platform::rig::SkeletonGraphic* starAnimation = nullptr;
  };
  void SetReferences(References refs) { refs_ = refs; }
  const References& Refs() const { return refs_; }

  void SetTaskDialogOpenAction(std::function<void()> onOpen) override { onTaskOpen_ = std::move(onOpen); }
  void SetTaskDialogCloseAction(std::function<void()> onClose) override { onTaskClose_ = std::move(onClose); }

  void Initialize(PlayerDataManager& playerDataManager);
  void OpenDialog(const BattleStageData& battleStageData, std::function<void()> onCloseAction);
  std::string GetText(const BattleStageData& battleStageData);
  void SetWeapon();
  // Called by the screen animator's event.
  void StartStarAnimation();
  // The full-screen tap.
  void OnTap();

  AnimationType GetAnimationType() const { return animationType_; }
  // The picture the weapon slot was last built from.
  const std::string& EquipWeaponFileName() const { return equipWeaponFileName_; }

  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

 private:
  void Close();

  References refs_;
  PlayerDataManager* playerDataManager_ = nullptr;
  std::string equipWeaponFileName_;
  AnimationType animationType_ = AnimationType::None;
  std::function<void()> onCloseAction_;
  std::function<void()> onTaskOpen_;
  std::function<void()> onTaskClose_;
};

}  // namespace Orvane::MainGame
