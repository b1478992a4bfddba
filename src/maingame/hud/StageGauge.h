#pragma once
// The small progress bar of a normal stage: a hero marker moving from one wave's anchor
// to the next and a fill growing per wave; it fades out when the boss wave starts.
// Waves from the fifth on stay on the last entry.
#include <array>
#include <utility>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"

namespace Orvane {
class BattleStageData;
class NormalBattleStageData;
}  // namespace Orvane

namespace Orvane::MainGame {

class StageGauge : public platform::engine::Behaviour {
 public:
  static constexpr std::array<float, 5> GaugeAmountList = {0.094f, 0.318f, 0.545f, 0.767f, 1.0f};

  // The gauge, its fill, the marker and the five anchors under `parent`.
  static StageGauge* Create(platform::engine::GameObject* parent);

  // Scene references.
  void SetGaugeImage(platform::ui::Image* image) { gaugeImage_ = image; }
  void SetPlayerIconPositionList(std::vector<platform::engine::GameObject*> anchors) {
    playerIconPositionList_ = std::move(anchors);
  }
  void SetPlayerIcon(platform::ui::Image* icon) { playerIcon_ = icon; }
  void SetCanvasGroup(platform::ui::CanvasGroup* group) { canvasGroup_ = group; }

  void SetBattleStatusData(BattleStageData& battleStageData);
  static bool IsActiveCheck(NormalBattleStageData* data);
  std::pair<float, float> GetPositionAndAmount(int index) const;
  platform::async::Sequence StageGaugeSequence(NormalBattleStageData* normalBattleStageData, int index);
  platform::async::Sequence FadeOut();

  platform::ui::Image* GaugeImage() const { return gaugeImage_; }
  platform::ui::Image* PlayerIcon() const { return playerIcon_; }
  platform::ui::CanvasGroup* GetCanvasGroup() const { return canvasGroup_; }
  float MarkerX() const;

 private:
  void Place(float x, float amount);

  platform::ui::Image* gaugeImage_ = nullptr;
  std::vector<platform::engine::GameObject*> playerIconPositionList_;
  platform::ui::Image* playerIcon_ = nullptr;
  platform::ui::CanvasGroup* canvasGroup_ = nullptr;
  platform::async::SequenceHandle fadeSequence_;
  platform::async::SequenceHandle gaugeSequence_;
};

}  // namespace Orvane::MainGame
