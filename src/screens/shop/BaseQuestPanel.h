#pragma once
// The row of a quest list: its text, the progress gauge with its count, the claimed
// cover and the claim button. The quest dialog, the beginner list and the pass quests
// derive their rows from it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "screens/shop/QuestPanelData.h"
#include "ui/lists/InfinityScrollChild.h"

namespace platform::ui {
class ScrollRect;
}

namespace Orvane {

class AdButton;
class GaugeAnimation;
class GradationController;
class TextEx;

class BaseQuestPanel : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  static constexpr const char* GrayMaterial = "grayMaterial";
  static constexpr const char* PossibleFrameSprite = "Quest/PossibleFrame";
  static constexpr const char* ImpossibleFrameSprite = "Quest/ImpossibleFrame";
  static constexpr platform::engine::Vector2 CellSize{900, 170};

  platform::ui::RectTransform* GetRectTransform() override;
  // The count text shows the whole value past the target; the base does.
  virtual bool IsValueOver() const { return true; }

  const std::shared_ptr<QuestPanelData>& QuestData() const { return questData_; }
  // Reads the shown quest and draws it.
  void ContentReflesh();
  // The gauge's flash cleared and a running sequence stopped.
  void StayAnimation();
  // The text of the shown quest by its progress kind.
  virtual std::string GetText() const;
  // The formatted quest text of a kind and target.
  static std::string QuestText(MissionType type, int32_t questValue);
  // "shown/target", the shown value capped at the target unless `valueOver`.
  static std::string CountText(int32_t value, float questValue, bool valueOver);

  TextEx* QuestTextLabel() const { return questText_.Get(); }
  TextEx* GaugeCountText() const { return gaugeCountText_.Get(); }
  platform::ui::Image* GaugeImage() const { return gaugeImage_.Get(); }
  GradationController* GaugeGradation() const { return gaugeGradation_.Get(); }
  GaugeAnimation* GetGaugeAnimation() const { return gaugeAnimation_.Get(); }
  AdButton* RewardButton() const { return rewardButton_.Get(); }
  platform::engine::GameObject* RewardCompleteObject() const { return rewardCompleteObject_.Get(); }
  platform::engine::GameObject* CompleteOverlap() const { return completeOverlap_.Get(); }
  platform::ui::Image* FrameImage() const { return frameImage_.Get(); }

 protected:
  // The shared parts on a cell of CellSize; the button left at the right end.
  static void BuildParts(platform::ui::Node& n, BaseQuestPanel& panel);
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void ContentReflesh(bool isReceive, bool isPossibleGetReward, int32_t value, float questValue);
  // Listens to the shown quest's progress and claims; Unbind undoes it.
  void Bind(std::shared_ptr<QuestPanelData> questData);
  void Unbind();

  std::shared_ptr<QuestPanelData> questData_;
  platform::engine::Handle<TextEx> questText_;
  platform::engine::Handle<platform::ui::Image> gaugeImage_;
  platform::engine::Handle<GradationController> gaugeGradation_;
  platform::engine::Handle<TextEx> gaugeCountText_;
  platform::engine::Handle<GaugeAnimation> gaugeAnimation_;
  platform::engine::Handle<platform::engine::GameObject> rewardCompleteObject_;
  platform::engine::Handle<platform::engine::GameObject> completeOverlap_;
  platform::engine::Handle<AdButton> rewardButton_;
  platform::engine::Handle<platform::ui::Image> frameImage_;

 private:
  int64_t onGetRewardId_ = 0;
  int64_t onValueId_ = 0;
};

}  // namespace Orvane
