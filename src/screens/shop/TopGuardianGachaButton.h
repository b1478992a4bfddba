#pragma once
// The guardian lottery's button on the main screen: grey with the progress to the next
// earning stage while nothing is earned, lit with its badge and an earned effect once a
// draw is earned; the HUD makes its tap open the lottery.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "screens/shop/PlaceholderDialog.h"

namespace platform::rig {
class SkeletonGraphic;
}

namespace Orvane {

class GuardianGachaData;
class NoticeIcon;
class ReincarnationController;
class StageDataController;

class TopGuardianGachaButton : public PlaceholderButton, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* GrayMaterial = "grayMaterial";
  static constexpr const char* EffectState = "GuardianGachaGetEffect";
  static constexpr const char* EffectAnimation = "animation";
  static constexpr const char* ControllerName = "TopGuardianGachaButton";
  static constexpr const char* EffectRig = "Assets/AssetBundle/UIEffect/GuardianGachaGetEffect/GuardianGachaGetEffect_RigData.asset";
  static constexpr const char* StatusUpdateEvent = "AnimatorStatusUpdate";

  static TopGuardianGachaButton* Create(platform::engine::GameObject* parent);
  // The last stage before the last earning stage at or below s; -1 before any reincarnation.
  static int32_t MaxStageIdOf(int32_t s, bool isReincarnation);
  // guardianGachaData: none when the guardian summon is of another kind.
  void Initialize(ReincarnationController& reincarnationController, StageDataController& stageDataController,
                  GuardianGachaData* guardianGachaData);
  void StatusUpdate();
  void ButtonStatusUpdate() { StatusUpdate(); }
  void SetActive(bool isActive);
  // The earned effect's event: refresh and the earned sound.
  void AnimatorStatusUpdate();
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

  int32_t MaxStageId() const { return maxStageId_; }
  bool IsActive() const { return isActive_; }
  bool IsAnimation() const { return isAnimation_; }
  int32_t EffectPlays() const { return effectPlays_; }
  TextEx* ProgressText() const { return progressText_.Get(); }
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }
  platform::engine::GameObject* Effect() const { return effectObject_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();
  platform::async::Sequence Playing();
  void EndEffect();

  ReincarnationController* reincarnationController_ = nullptr;
  StageDataController* stageDataController_ = nullptr;
  GuardianGachaData* guardianGachaData_ = nullptr;
  platform::engine::Handle<TextEx> progressText_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  std::vector<platform::engine::Handle<platform::ui::Image>> buttonImageList_;
  std::vector<std::function<void()>> releases_;
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<platform::engine::GameObject> effectObject_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> effect_;
  int32_t maxStageId_ = -1;
  bool isActive_ = false;
  bool isAnimation_ = false;
  int32_t effectPlays_ = 0;
};

}  // namespace Orvane
