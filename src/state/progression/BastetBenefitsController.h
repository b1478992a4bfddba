#pragma once
// The lasting blessing of watched ad videos: the count of completed rewarded videos
// (up to MaxCount) picks a row of hit-point and attack factors for the hero, plus a
// skill bonus. The factors count only once the can boosts' stage is cleared.
#include <array>
#include <cstdint>
#include <memory>

#include "core/SecureValue.h"
#include "state/player/Callbacks.h"

namespace Orvane {
class StageDataController;

class BastetBenefitsController {
 public:
  struct BenefitsData {
    int32_t Count;  // ad views needed
    float HpRate;
    float AttackRate;
  };
  static constexpr std::array<BenefitsData, 16> BenefitsDataList{{
      {0, 1.0f, 1.0f},     {10, 1.05f, 1.1f},   {30, 1.1f, 1.2f},    {60, 1.15f, 1.3f},
      {100, 1.2f, 1.4f},   {150, 1.25f, 1.5f},  {210, 1.3f, 1.6f},   {280, 1.35f, 1.7f},
      {360, 1.4f, 1.8f},   {450, 1.45f, 1.9f},  {550, 1.5f, 2.0f},   {650, 1.6f, 2.2f},
      {750, 1.7f, 2.4f},   {850, 1.8f, 2.6f},   {950, 1.9f, 2.8f},   {1050, 2.0f, 3.0f},
  }};
  static constexpr int32_t MaxCount = 9999;

  BastetBenefitsController();
  BastetBenefitsController(const BastetBenefitsController&) = delete;
  BastetBenefitsController& operator=(const BastetBenefitsController&) = delete;

  void Initialize(StageDataController& stageDataController);
  void SaveBastetBenefitsData();
  void Dirty() { isDirty_ = true; }

  int32_t Level() const { return buffDataIndex_; }
  int32_t AdCount() const { return adCount_.Value(); }
  // 1 until the can boosts' stage is cleared; then the row's factor plus the bonus.
  float HpRate() const;
  float AttackRate() const;
  // The factors of a level clamped to the table, with the bonus and no unlock test.
  void GetBuffValue(int32_t level, float& attackRate, float& hpRate) const;
  // The skill bonus added to both factors.
  void SetBuffRate(float buffRate) { addBffValue_ = buffRate; }
  float BuffRate() const { return addBffValue_; }

  // One completed video.
  void AddAdCount();

  Callbacks<> OnChangeBuffRate;
  Callbacks<> OnChangeCount;

 private:
  bool IsRelease() const;

  Utility::SecureValues::SecureInt adCount_{0};
  int32_t buffDataIndex_ = 0;
  float addBffValue_ = 0;
  StageDataController* stageDataController_ = nullptr;
  bool isDirty_ = false;
  // The ad manager outlives the controller until its next scene's refresh: its
  // listener checks this first.
  std::shared_ptr<bool> alive_;
};

}  // namespace Orvane
