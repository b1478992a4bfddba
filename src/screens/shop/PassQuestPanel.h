/*
 * Extends the base quest row with the rules of the premium pass. The quest and the pass state
 * arrive together in SetData, and both the drawing and the claim check read what it stored. Child
 * objects and texts are held by handles, so a getter gives null when its part is gone.
 */
#pragma once
// A row of the pass quests: a quest whose reward is season points, its premium-only mark
// and lock, the light while it is claimable, and the time left of the day.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/IntegerEx.h"
#include "platform/async/Disposable.h"
#include "platform/engine/Math.h"
#include "screens/shop/BaseQuestPanel.h"

namespace Orvane {

class PassQuestData;

class PassQuestPanel : public BaseQuestPanel {
 public:
  using RewardAction = std::function<void(Utility::IntegerEx)>;
  static constexpr const char* TemplateName = "PassQuestPanel";
  static constexpr const char* NormalQuestSprite = "Quest/NormalButton";
  static constexpr const char* PassQuestSprite = "Quest/PassButton";

  static void RegisterTemplate();

  void Initialize(RewardAction onGetReward, platform::ui::ScrollRect* scroll);
  void SetData(std::shared_ptr<QuestPanelData> questData, bool isOpenPremium);
  platform::engine::Vector2 RewardPositioin() const;
  void OnClaim();
  using BaseQuestPanel::ContentReflesh;

  PassQuestData* GetPassQuestData() const { return passQuestData_; }
  // The pass state as of the last SetData, not a live reading.
  bool IsOpenPremium() const { return isOpenPremium_; }
  platform::engine::GameObject* BackLightObject() const { return backLightObject_.Get(); }
  platform::engine::GameObject* PassOnlyIcon() const { return passOnlyIcon_.Get(); }
  platform::engine::GameObject* PassOnlyLockObject() const { return passOnlyLockObject_.Get(); }
  TextEx* PointText() const { return pointText_.Get(); }
  TextEx* TimeText() const { return timeText_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ContentReflesh(bool isReceive, bool isPossibleGetReward, int32_t value, float questValue) override;

 private:
  void StartCountdown();

  platform::engine::Handle<platform::engine::GameObject> itemIconTransform_;
  platform::engine::Handle<platform::engine::GameObject> backLightObject_;
  platform::engine::Handle<platform::engine::GameObject> passOnlyIcon_;
  platform::engine::Handle<TextEx> pointText_;
  platform::engine::Handle<platform::engine::GameObject> passOnlyLockObject_;
  platform::engine::Handle<TextEx> timeText_;
  // The running countdown, null while there is none; it is disposed when the row is disabled or
  // destroyed.
  platform::async::DisposablePtr disposable_;
  // Null without a quest or when the quest is of another type, so check it before use.
  PassQuestData* passQuestData_ = nullptr;
  bool isOpenPremium_ = false;
  // Receives the item count after the quest has granted its reward; it may be empty.
  RewardAction onGetReward_;
};

}  // namespace Orvane
