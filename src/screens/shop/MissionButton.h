#pragma once
// The main mission button of the HUD: the current mission's number, text and progress,
// and its reward. Once the mission is complete it is pressable with a badge; a press
// grants the reward, flies its icons from the button and moves to the next mission.
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class MissionDataController;
class NoticeIcon;

class MissionButton : public PlaceholderButton {
 public:
  static constexpr const char* RateFormat = "{0}/{1}";

  static MissionButton* Create(platform::engine::GameObject* parent);
  // Once; both must outlive the button.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager);
  // The reward's icon and count.
  void DataUpdate();
  // The text, the pressable state and the badge.
  void MissionUpdate();
  void OnClickButton();
  // The mission's term by its kind.
  std::string GetText() const;

  MissionDataController* GetMissionDataController() const;
  TextEx* MissionText() const { return missionText_.Get(); }
  TextEx* RewardText() const { return rewardText_.Get(); }
  platform::ui::Image* RewardImage() const { return rewardImage_.Get(); }
  NoticeIcon* Icon() const { return icon_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  platform::engine::Handle<TextEx> missionText_;
  platform::engine::Handle<platform::ui::Image> rewardImage_;
  platform::engine::Handle<TextEx> rewardText_;
  platform::engine::Handle<NoticeIcon> icon_;
  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<ItemStatusIconControllerManager> iconManager_;
  int64_t valueChangeId_ = 0;
};

}  // namespace Orvane
