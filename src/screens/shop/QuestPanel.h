#pragma once
// The row of the quest dialog and the beginner list: a quest with its reward icon; a
// repeat row runs the claim sequence of its quest, a daily row claims once.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/NumeralEx.h"
#include "platform/engine/Math.h"
#include "screens/shop/BaseQuestPanel.h"

namespace Orvane {

class IItemStatusData;
class ItemCountIcon;

class QuestPanel : public BaseQuestPanel {
 public:
  using RewardAction = QuestPanelData::RewardAction;
  using Action = QuestPanelData::Action;
  static constexpr const char* TemplateName = "QuestPanel";
  static constexpr const char* NormalQuestSprite = "Quest/NormalButton";
  static constexpr const char* AdQuestSprite = "Quest/AdButton";

  // The cell template the quest lists instantiate; registering again is harmless.
  static void RegisterTemplate();

  bool IsValueOver() const override { return isRepeat_; }
  bool IsRepeat() const { return isRepeat_; }
  // Once per row, before it shows a quest.
  void Initialize(RewardAction onGetReward, Action animationEndCallback, platform::ui::ScrollRect* scroll);
  void SetData(std::shared_ptr<QuestPanelData> questData, const IItemStatusData* itemStatusData, bool isRepeat);
  // Where the reward icons fly from.
  platform::engine::Vector2 RewardPositioin() const;
  ItemCountIcon* GetItemCountIcon() const { return itemCountIcon_.Get(); }
  // What the claim button runs once its video (if any) has played.
  void OnClaim();

 private:
  void StepAction(int32_t id, const Utility::INumeralEx& count);
  void EndAction();

  platform::engine::Handle<ItemCountIcon> itemCountIcon_;
  bool isRepeat_ = false;
  RewardAction onGetReward_;
  Action animationEndCallback_;
};

}  // namespace Orvane
