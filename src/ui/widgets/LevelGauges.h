#pragma once
// Level bars: the level number, a bar toward the next level, the points within the
// level over its request (or the word for the maximum), and a one-second roll when
// points are added that crosses level boundaries with a flash, a sound and a level-up
// call. PointLevelGauge is driven by a total and the totals at which levels begin;
// PointControllerLevelGauge shows a point controller's level. They keep only what the
// next roll needs. A roll whose second ends with crossings still owed makes them at
// once, so it ends where an immediate update would.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"
#include "shell/GradationController.h"
#include "shell/TextEx.h"
#include "ui/widgets/GaugeAnimation.h"

namespace Orvane {

class IPointController;

// The parts both gauges show themselves through.
struct LevelGaugeParts {
  platform::engine::Handle<TextEx> levelText;
  platform::engine::Handle<platform::ui::Image> gauge;
  platform::engine::Handle<TextEx> pointText;
  platform::engine::Handle<GaugeAnimation> gaugeAnimation;
  platform::engine::Handle<GradationController> gaugeGradation;

  // A bar with its two texts and its flash, laid out in a row.
  static LevelGaugeParts Build(platform::engine::GameObject& root, float width);
};

class PointLevelGauge : public platform::engine::Behaviour {
 public:
  static constexpr float Duration = 1.0f;
  using Action = std::function<void()>;

  static PointLevelGauge* Create(const std::string& name, platform::engine::GameObject* parent, float width = 600);
  // The roll's ease-in-out over [0, 1].
  static float ValueRate(float value);

  void Initialize(int64_t totalPoint, std::vector<int64_t> requestPointList, int addLevel = 0, bool isMaxAdd = false,
                  Action onLevelUp = nullptr);
  void GaugeUpdate(bool isAnimation, int64_t totalPoint, Action onComplete = nullptr);
  void SetPointTextColor(platform::engine::Color color);
  void SetGaugeGradation(platform::engine::Color color1, std::optional<platform::engine::Color> color2 = std::nullopt);

  int Level() const { return addLevel_ + level_ + (isMax_ && isMaxAdd_ ? 1 : 0); }
  bool IsMax() const { return isMax_; }
  bool IsRolling() const { return roll_.IsRunning(); }
  int64_t LastTotalPoint() const { return lastTotalPoint_; }
  const LevelGaugeParts& Parts() const { return parts_; }
  void SetParts(LevelGaugeParts parts) { parts_ = std::move(parts); }

 private:
  int LevelOf(int64_t totalPoint) const;
  bool IsLast(int level) const { return level + 1 >= static_cast<int>(requestPointList_.size()); }
  int64_t Entry(int level) const { return requestPointList_[static_cast<size_t>(level)]; }
  void ShowLevel(float fill, int64_t points, int64_t request);
  void ShowMax(int64_t points);
  void Immediate(int64_t totalPoint, const Action& onComplete);
  void StopRoll();
  platform::async::Sequence Roll(int64_t totalPoint, Action onComplete);
  void Flash();

  LevelGaugeParts parts_;
  int addLevel_ = 0;
  int level_ = 0;
  bool isMax_ = false;
  bool isMaxAdd_ = false;
  std::vector<int64_t> requestPointList_;
  int64_t lastTotalPoint_ = 0;
  platform::async::SequenceHandle roll_;
  Action onLevelUp_;
};

class PointControllerLevelGauge : public platform::engine::Behaviour {
 public:
  static constexpr float Duration = 1.0f;

  static PointControllerLevelGauge* Create(const std::string& name, platform::engine::GameObject* parent,
                                           float width = 600);
  // The same easing without the bounds (the roll clamps it).
  static float ValueRate(float value);

  // The controller must outlive the gauge.
  void Initialize(IPointController* pointController);
  void GaugeUpdate(bool isAnimation);

  int ShownLevel() const { return level_; }
  int64_t LastTotalPoint() const { return lastTotalPoint_; }
  bool IsRolling() const { return roll_.IsRunning(); }
  const LevelGaugeParts& Parts() const { return parts_; }
  void SetParts(LevelGaugeParts parts) { parts_ = std::move(parts); }

 private:
  void Show(float fill, int64_t total, int64_t points, int64_t request);
  platform::async::Sequence Roll(int64_t last, int64_t now, int64_t total);

  LevelGaugeParts parts_;
  int level_ = 0;
  IPointController* pointController_ = nullptr;
  platform::async::SequenceHandle roll_;
  int64_t lastTotalPoint_ = 0;
};

}  // namespace Orvane
