#pragma once
// The canned-food boosts: one panel per can (attack up, special-move cool time down,
// gold and matatabi up), each started by a video or a free use and running for its
// time, and the ad-view benefit by the videos watched so far. The rules are the can and
// ad-benefit controllers'; this screen only starts boosts and shows them.
#include <array>
#include <string>

#include "platform/async/Disposable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/shop/PlaceholderDialog.h"
#include "shell/TextEx.h"

namespace platform::rig {
class SkeletonGraphic;
}

namespace Orvane {

class AdButton;
class AnimatorCallback;
class PointLevelGauge;
class BastetBenefitsController;
class CanningController;
class CanningData;
class SpecialStatusData;
class UserStatusManager;

class CanningPanel : public platform::engine::Behaviour {
 public:
  static constexpr const char* AnimatorName = "CanningPanel";
  static constexpr const char* StartEffectRig = "Assets/AssetBundle/UIEffect/CanningStart/CanningStart_RigData.asset";
  static constexpr const char* StartEffectAnimation = "animation";
  static CanningPanel* Create(platform::engine::GameObject* parent, const std::string& name);
  void Initialize(CanningData& canningData, SpecialStatusData* canningAutoUpdateData);
  // The renewal status, read again at each opening (the user status may rebuild it).
  void SetAutoUpdateData(SpecialStatusData* canningAutoUpdateData) { canningAutoUpdateData_ = canningAutoUpdateData; }
  void PanelUpdate();
  void AdButtonUpdate();
  void DataUpdate();
  void CheckNowTime();
  void NowTextUpdate();
  void SetAnimation();
  // The video button's reward.
  void StartBuff();

  AdButton* GetAdButton() const { return adButton_.Get(); }
  platform::engine::GameObject* IgnoreObject() const { return ignoreObject_.Get(); }
  platform::engine::GameObject* AutoUpdateObject() const { return autoUpdateObject_.Get(); }
  TextEx* StatusText() const { return statusText_.Get(); }
  TextEx* NowBuffTimeText() const { return nowBuffTimeText_.Get(); }
  // The can's level by its uses.
  PointLevelGauge* LevelGauge() const { return pointLevelGauge_.Get(); }
  platform::rig::SkeletonGraphic* StartAnimation() const { return startAnimation_.Get(); }
  std::string StateName() const;
  bool IsTimerRunning() const { return disposable_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool IsRunning() const;
  bool IsAutoUpdate() const;
  void Drop();
  void PlayStartEffect();

  CanningData* canningData_ = nullptr;
  SpecialStatusData* canningAutoUpdateData_ = nullptr;
  platform::engine::Handle<AdButton> adButton_;
  platform::engine::Handle<platform::engine::GameObject> ignoreObject_;
  platform::engine::Handle<platform::engine::GameObject> autoUpdateObject_;
  platform::engine::Handle<TextEx> statusText_;
  platform::engine::Handle<TextEx> nowBuffTimeText_;
  platform::engine::Handle<platform::ui::Image> frameImage_;
  platform::engine::Handle<AnimatorCallback> canningAnimator_;
  platform::engine::Handle<PointLevelGauge> pointLevelGauge_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> startAnimation_;
  platform::async::DisposablePtr disposable_;
};

class CanningDialog : public PlaceholderDialog {
 public:
  static CanningDialog* Create(platform::engine::GameObject* parent);
  void Initialize(CanningController& canningController, BastetBenefitsController& bastetBenefitsController,
                  UserStatusManager& userStatusManager);
  void OpenDialog() override;
  using PlaceholderDialog::OpenDialog;
  void SetBastetBeneBuffRateText();
  // The ad-view level, as the gauge of videos watched shows it.
  int32_t VideoLevel() const;
  PointLevelGauge* VideoCountGauge() const { return videoCountGauge_.Get(); }

  CanningPanel* Panel(int index) const { return panels_[static_cast<size_t>(index)].Get(); }
  TextEx* BastetBenefitsAttackText() const { return bastetBenefitsAttackText_.Get(); }
  TextEx* BastetBenefitsHPText() const { return bastetBenefitsHPText_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  CanningController* canningController_ = nullptr;
  BastetBenefitsController* bastetBenefitsController_ = nullptr;
  UserStatusManager* userStatusManager_ = nullptr;
  std::array<platform::engine::Handle<CanningPanel>, 3> panels_;
  platform::engine::Handle<PointLevelGauge> videoCountGauge_;
  platform::engine::Handle<TextEx> bastetBenefitsAttackText_;
  platform::engine::Handle<TextEx> bastetBenefitsHPText_;
  int64_t adCountId_ = 0;
};

}  // namespace Orvane
