#pragma once
// The power-saving overlay: over the running game it mutes all sound and shows only
// the battery, the local time, the stage name and a battle-running mark, while the
// battle goes on underneath. The menu opens it, or it opens by itself after three
// minutes without a touch on a normal stage when the player has switched automatic
// power saving on; holding its button until the gauge fills closes it.
//
// The controller's own object must stay active for the automatic start to count (it
// runs in its Update); the overlay is a child it shows and hides.
#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "state/progression/StageType.h"

namespace Orvane {
class CommonButton;
class PlayerDataManager;
class StageDataController;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame {

class EnergyConservationController : public platform::engine::Behaviour {
 public:
  static constexpr float AutoEnergyConservationTime = 180.0f;
  static constexpr float GaugeAddValue = 1.0f;
  static constexpr float GaugeDecValue = -5.0f;
  // The hold before the gauge starts to fill.
  static constexpr float PressTime = 0.2f;
  // The chance of the rare gauge picture for a fresh hold.
  static constexpr float HermitMaskRate = 0.05f;
  static constexpr float BattleNowInterval = 5.0f;
  static constexpr const char* BattleNowStateName = "ValueBound";
  // Over the HUD and its dialogs, under the app root's dialogs and covers.
  static constexpr int OverlaySortingOrder = 900;
  // The battery colours: charging; full or above the low mark; low and discharging.
  static constexpr platform::engine::Color ChargingColor{0, 1, 0, 0.4f};
  static constexpr platform::engine::Color NormalColor{191 / 255.0f, 191 / 255.0f, 191 / 255.0f, 120 / 255.0f};
  static constexpr platform::engine::Color LowColor{1, 0, 0, 0.4f};
  static constexpr float LowBatteryLevel = 0.2f;

  // The controller's object under `parent`, with the overlay built and hidden; it
  // does nothing until Initialize.
  static EnergyConservationController* Create(platform::engine::GameObject* parent);

  // Once, when the game scene's state exists: the two subscriptions, the hold on the
  // button, the usual gauge picture, then Close (and so one local save).
  void Initialize(PlayerDataManager& playerDataManager, StageDataController& stageDataController);
  // The menu's power-saving button, or the automatic start.
  void Open();
  // The gauge filled: the player's volumes come back and the state is saved locally.
  void Close();
  // Every new stage; the automatic start counts only on a normal one.
  void SetStageType(StageType stageType);
  void ResetAutoEnergyConservationTimer() { autoEnergyConservationTimer_ = 0; }
  void SetStageNameText();
  // Shows that picture alone and makes it the gauge.
  void SetGaugeImage(platform::ui::Image* image);
  // The mark's loop: plays it and comes back every BattleNowInterval unscaled seconds
  // while the mark's object is active.
  void BattleNowTextAnimation();

  bool IsEnergyConservation() const { return isEnergyConservation_; }
  bool IsPress() const { return isPress_; }
  bool IsBattleNowAnimation() const { return isBattleNowAnimation_; }
  float Gauge() const { return gauge_; }
  float AutoEnergyConservationTimer() const { return autoEnergyConservationTimer_; }
  StageType GetStageType() const { return stageType_; }

  TextEx* BatteryText() const { return batteryText_.Get(); }
  platform::ui::Image* BatteryImage() const { return batteryImage_.Get(); }
  TextEx* TimeText() const { return timeText_.Get(); }
  TextEx* StageNameText() const { return stageNameText_.Get(); }
  platform::ui::Animator* BattleNowAnimator() const { return battleNowAnimator_.Get(); }
  platform::ui::Image* HeroMaskImage() const { return heroMaskImage_.Get(); }
  platform::ui::Image* HermitMaskImage() const { return hermitMaskImage_.Get(); }
  platform::ui::Image* GaugeImage() const { return gaugeImage_.Get(); }
  CommonButton* Button() const { return button_.Get(); }
  platform::engine::GameObject* Parent() const { return parent_.Get(); }

 protected:
  void Update() override;

 private:
  // Each frame while on: battery, time, and the exit gauge on unscaled time.
  void UpdateEnergyConservation();
  // The battery and the clock of the overlay.
  void ShowDeviceState();
  // Each frame while off: the count towards the automatic start.
  void UpdateAutoEnergyConservation();
  void OnPress();

  platform::engine::Handle<TextEx> batteryText_;
  platform::engine::Handle<platform::ui::Image> batteryImage_;
  platform::engine::Handle<TextEx> timeText_;
  platform::engine::Handle<TextEx> stageNameText_;
  platform::engine::Handle<platform::ui::Animator> battleNowAnimator_;
  platform::engine::Handle<platform::ui::Image> heroMaskImage_;
  platform::engine::Handle<platform::ui::Image> hermitMaskImage_;
  platform::engine::Handle<CommonButton> button_;
  platform::engine::Handle<platform::engine::GameObject> parent_;
  StageType stageType_ = StageType::Normal;
  platform::engine::Handle<platform::ui::Image> gaugeImage_;
  bool isBattleNowAnimation_ = false;
  bool isEnergyConservation_ = false;
  bool isPress_ = false;
  // The local minute last written to the time text.
  std::optional<int64_t> dateTime_;
  float autoEnergyConservationTimer_ = 0;
  float gauge_ = 0;
  PlayerDataManager* playerDataManager_ = nullptr;
  StageDataController* stageDataController_ = nullptr;
};

}  // namespace Orvane::MainGame
