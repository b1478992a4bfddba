/*
 * Splits the work over three levels: the dialog knows the partner, the list knows that partner's
 * missions per tab, and a row knows one mission and its countdown. Mission data moves down by copy
 * through the SetData methods, and clicks move up through the functions handed to each Initialize.
 * Interface parts are held by handle and can disappear, so getters built on them may return null.
 * The player data and icon managers are raw pointers and must outlive the dialog.
 */
#pragma once
// The joint missions of one partner app: the one-time Special missions and the repeating
// ones in two tabs, the claim of one mission or of every claimable one of the tab, the
// release of the link, the partner's page and the arrows through the linked partners.
// The progress is the server's (through the cooperation controller); a claim grants the
// master rows' rewards of the missions the claim's reply hands back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CooperationDefine.h"
#include "core/GameTypes.h"
#include "net/records/CooperationRecords.h"
#include "platform/async/Reactive.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "shell/Dialogs.h"
#include "store/master/QuestMasterData.h"
#include "ui/lists/CommonInfinityScroll.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {
class CommonButton;
class IItemStatusData;
class ItemCountIcon;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class NoticeIcon;
class PlayerDataManager;
class SelectStatusButton;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::Menu {

using CooperationDefine::CooperationAppTitle;
using Data::Network::CooperationAppMissionData;
using Data::Network::CooperationMissionData;

// One reusable row of the list. It is refilled with SetData as the list scrolls, so its mission
// can change between two clicks. The clock subscription lives only while the row is enabled and
// shows a claimable mission that is not Special.
class AppCooperationMissionPanel : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  static constexpr const char* TemplateName = "AppCooperationMissionPanel";
  // Used both to size the row and as the list's cell size and margin, so the two stay in step when
  // it is changed here.
  static constexpr platform::engine::Vector2 CellSize{900, 190};
  static constexpr platform::engine::Color PossibleFrameColor{1, 0.85f, 0.3f, 1};
  static constexpr platform::engine::Color ImpossibleFrameColor{0.85f, 0.85f, 0.9f, 1};

  static void RegisterTemplate();
  platform::ui::RectTransform* GetRectTransform() override;

  void Initialize(std::function<void()> onClickButton, platform::ui::ScrollRect* scroll);
  void SetData(CooperationAppTitle title, const CooperationMissionData& mission,
               const Data::CooperationMissionMasterData* master, IItemStatusData* itemStatusData);
  // Restarts the countdown from the stored mission; it also serves OnEnable, so it must work
  // without new data.
  void SetDeadlineText();

  // Refers to the row's own copy, which the next SetData overwrites; copy it to keep it.
  const CooperationMissionData& GetCooperationMissionData() const { return mission_; }
  bool HasMission() const { return hasMission_; }
  TextEx* MissionText() const { return missionText_.Get(); }
  TextEx* DeadlineText() const { return deadlintText_.Get(); }
  SelectStatusButton* RewardButton() const { return rewardButton_.Get(); }
  platform::engine::GameObject* RewardCompleteObject() const { return rewardCompleteObject_.Get(); }
  ItemCountIcon* GetItemCountIcon() const { return itemCountIcon_.Get(); }
  bool IsPossibleFrame() const { return possibleFrame_; }
  // Whether the countdown still follows the clock.
  bool IsCounting() const { return disposable_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void BuildParts(platform::ui::Node& n, AppCooperationMissionPanel& panel);
  void StopClock();

  CooperationMissionData mission_;
  // Tells a row that was never filled from one holding a mission, as mission_ alone always has
  // some value. It is not reset once set.
  bool hasMission_ = false;
  bool possibleFrame_ = false;
  platform::engine::Handle<TextEx> missionText_, deadlintText_;
  platform::engine::Handle<ItemCountIcon> itemCountIcon_;
  platform::engine::Handle<platform::engine::GameObject> rewardCompleteObject_, completeOverlap_;
  platform::engine::Handle<SelectStatusButton> rewardButton_;
  platform::engine::Handle<platform::ui::Image> frameImage_;
  // Set exactly while the row follows the clock. The callback empties it by itself when the
  // deadline is reached.
  platform::async::DisposablePtr disposable_;
};

// Keeps both tabs' lists ready and shows one of them, so switching tabs needs no new data.
// Missions known only from the master rows are added to the partner's entry. The base class's own
// Initialize is made private below, so callers have to use the one declared here.
class AppCooperationMissionPanelScroll : public Utility::CommonInfinityScroll<AppCooperationMissionPanel> {
 public:
  using ClaimAction = std::function<void(const std::vector<CooperationMissionData>&)>;

  static AppCooperationMissionPanelScroll* Create(platform::engine::GameObject* parent, platform::engine::Vector2 viewSize);

  void Initialize(PlayerDataManager& playerDataManager, ClaimAction onClick);
  void SetData(const CooperationAppMissionData& cooperationAppMissionData);
  void SetSpecialMission();
  void SetRepeatMission();
  // Follows both tabs, so it has to run whenever either list changes; switching tabs does not need
  // it.
  void SetIcon();
  void ResetInfo() override;

  int32_t AppId() const { return cooperationAppMissionData_.AppId(); }
  CooperationAppTitle AppTitle() const { return cooperationAppMissionData_.AppTitle(); }
  // The one place where the tab decides which list is used. The reference follows a list that
  // SetData rebuilds, so do not hold it, or an index into it, across that call.
  const std::vector<CooperationMissionData>& MissionList() const {
    return isRepeat_ ? repeatMissionDataList_ : specialMissionDataList_;
  }
  bool IsRepeat() const { return isRepeat_; }
  CommonButton* SpecialButton() const { return specialButton_.Get(); }
  CommonButton* RepeatButton() const { return repeatButton_.Get(); }
  NoticeIcon* SpecialIcon() const { return specialIcon_.Get(); }
  NoticeIcon* RepeatIcon() const { return repeatIcon_.Get(); }
  SelectStatusButton* AllGetButton() const { return allGetButton_.Get(); }
  TextEx* NoMissionText() const { return noMissionText_.Get(); }
  // The shown row of a mission index of the current tab, or none.
  AppCooperationMissionPanel* PanelOf(int index) const;

 private:
  using Utility::CommonInfinityScroll<AppCooperationMissionPanel>::Initialize;
  void ChangePanel(AppCooperationMissionPanel* panel, int index);
  const Data::CooperationMissionMasterData* MasterOf(int32_t id) const;

  PlayerDataManager* playerDataManager_ = nullptr;
  ClaimAction onClick_;
  // The source of AppId() and AppTitle(), and thereby of the master lookups and text keys; it must
  // be the entry the two lists below were built from.
  CooperationAppMissionData cooperationAppMissionData_;
  std::vector<CooperationMissionData> specialMissionDataList_, repeatMissionDataList_;
  // Survives SetData, so a refresh after a claim leaves the player on the same tab; Initialize
  // sets it back to the Special tab.
  bool isRepeat_ = false;
  platform::engine::Handle<TextEx> noMissionText_;
  platform::engine::Handle<CommonButton> specialButton_, repeatButton_;
  platform::engine::Handle<NoticeIcon> specialIcon_, repeatIcon_;
  platform::engine::Handle<SelectStatusButton> allGetButton_;
};

// Holds the linked partners and the one being shown, which need not be linked. It listens to the
// controller's updates from Initialize until OnDestroy, also while closed.
class AppCooperationMissionDialog : public BaseDialog {
 public:
  using ReleaseAction = std::function<void(const CooperationAppMissionData*)>;

  static AppCooperationMissionDialog* Create(platform::engine::GameObject* parent);

  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  ReleaseAction onClickRelease);
  // Shows a partner's missions (the caller opens the dialog first).
  void SetData(int32_t appId);
  // Opens and then fills the dialog. An overload with this name hides the base one, which is why
  // the using line follows.
  void OpenDialog(int32_t appId);
  using BaseDialog::OpenDialog;
  // Replaces the partner list and updates the arrows only; the partner on display is not redrawn
  // until SetData runs.
  void SetAchievementList(std::vector<CooperationAppMissionData> achievementList);
  static std::string GetBanner(CooperationAppTitle appTitle);
  // What a claim's reply grants: per mission its master row's item, summed per item.
  void Claim(const std::vector<CooperationMissionData>& missions);

  int32_t AppId() const { return appId_; }
  const std::string& Banner() const { return banner_; }
  AppCooperationMissionPanelScroll* Scroll() const { return scroll_.Get(); }
  CommonButton* TitleButton() const { return titleButton_.Get(); }
  CommonButton* LeftButton() const { return leftButton_.Get(); }
  CommonButton* RightButton() const { return rightButton_.Get(); }
  CommonButton* ReleaseButton() const { return releaseButton_.Get(); }
  TextEx* NoneLinkText() const { return nonelinkMissionDiscriptionText_.Get(); }
  ItemRewardDialog* GetItemRewardDialog() const { return itemRewardDialog_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void OnUpdateAchievementList();
  // Expects -1 or 1 from the arrows and wraps around at either end of the sorted list.
  void Step(int by);
  void OnClaimed(const std::vector<CooperationMissionData>& claimed);

  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusIconControllerManager* itemStatusIconControllerManager_ = nullptr;
  ReleaseAction onClickRelease_;
  int32_t appId_ = 0;
  std::string banner_;
  // Sorted by app id. Pointers to its entries are taken only for the length of a call, because an
  // update replaces the whole vector.
  std::vector<CooperationAppMissionData> achievementList_;
  platform::engine::Handle<platform::ui::Image> bannerImage_;
  platform::engine::Handle<TextEx> bannerText_, nonelinkMissionDiscriptionText_;
  platform::engine::Handle<CommonButton> titleButton_, leftButton_, rightButton_, releaseButton_;
  platform::engine::Handle<AppCooperationMissionPanelScroll> scroll_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  // Empty when not connected. It is cleared as it is called, so the signal is disconnected once
  // per connection.
  std::function<void()> unsubscribe_;
};

}  // namespace Orvane::MainGame::Menu
