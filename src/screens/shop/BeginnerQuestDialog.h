/*
 * Ties a row of day buttons to one quest list and one set of reward icons, with selectDay_ naming
 * the day in view. Days count from 1, while the completion array counts from 0, so code that
 * crosses between them shifts by one. Most child objects sit behind engine handles that the
 * accessors resolve at call time, so callers must expect null. The player data and task dialog
 * managers are plain pointers that the dialog does not own.
 */
#pragma once
// The beginner quests: seven day buttons (a day opens on the player's n-th login day),
// the selected day's quests, its reward with a cover once the day is complete, a stamp
// per complete day and the time left. Claiming the last quest of a day grants the day's
// reward (and, with the last day, the all-complete reward), shows it, stamps the day and
// on days 1, 3 and 7 asks once for a store review.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Disposable.h"
#include "platform/async/Sequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"
#include "store/records/SaveEnums.h"

namespace Orvane {

class AnimatorCallback;
class BeginnerQuestInfinityScroll;
class IItemStatusDialogs;
class ItemCountIcon;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class TaskDialogManager;

// One day's tab. Its day, lock and selection flags are separate state, and a tap depends on both
// flags: a locked day and the day already selected refuse it alike.
class BeginnerQuestDayButton : public CommonButton {
 public:
  static constexpr float UnselectSize = 57.0f;
  static constexpr float SelectSize = 77.0f;
  static constexpr const char* TrgUnselectAnimationName = "trgUnselect";

  static BeginnerQuestDayButton* Create(platform::engine::GameObject* parent, int day);
  void Initialize(int day, bool isLock);
  void SetSelect(bool value);
  // The new callback replaces the earlier one, so a button has one listener at a time. Whatever
  // the callback captures must live as long as it stays set here.
  void SetClickCallback(Action onClickCallback) { onClickCallback_ = std::move(onClickCallback); }
  // Only an open day other than the selected one takes a tap.
  bool IsEnable() const override;
  void OnClick() override;

  int Day() const { return day_; }
  bool IsLock() const { return isLock_; }
  bool IsSelect() const { return isSelect_; }
  float Height() const;
  NoticeIcon* GetNoticeIcon() const { return noticeIcon_.Get(); }
  AnimatorCallback* StampAnimation() const { return stampAnimation_.Get(); }
  platform::engine::GameObject* LockObject() const { return lockObject_.Get(); }

 private:
  // Zero is no valid day, as days run from 1 to 7; a button that still reports 0 has not been
  // given its day.
  int day_ = 0;
  bool isLock_ = false;
  bool isSelect_ = false;
  Action onClickCallback_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  platform::engine::Handle<platform::engine::GameObject> lockObject_;
  platform::engine::Handle<AnimatorCallback> stampAnimation_;
  platform::engine::Handle<platform::engine::GameObject> parent_;
};

class BeginnerQuestDialog : public TaskDialog {
 public:
  // Sizes both the colour table and the completion flags and is the upper bound in IsComplete(). A
  // change here changes the array types too, so the colour table needs a matching number of
  // entries.
  static constexpr int QuestDayCount = 7;
  static constexpr const char* StampAnimatorName = "BeginnerQuestStamp";
  static const std::array<platform::engine::Color, QuestDayCount>& DayColorList();

  static BeginnerQuestDialog* Create(platform::engine::GameObject* parent);
  // Must come before any work that needs player data, since the stored pointer is null until then.
  // The player data manager has to outlive the dialog's use of it.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconControllerManager,
                  TaskDialogManager* taskDialogManager);
  // A badge outside the dialog that shows while any day's badge shows.
  void AddConnectNoticeIcon(NoticeIcon* noticeIcon);
  const std::vector<platform::engine::Handle<NoticeIcon>>& ConnectNoticeIcons() const { return connectNoticeIcons_; }

  void OpenDialog() override;
  void SelectDay(int day);
  void SetNoticeIcon(int day);
  void UpdateCompleteRewardItemIcon(int day);
  void PlayAnimation(int day, const std::string& animationName);
  void CompleteCheck();

  int SelectedDay() const { return selectDay_; }
  // The range test runs first and guards the index: day 1 reads entry 0 and day 7 reads entry 6,
  // while 0 and 8 give false without touching the array. Without it, day 0 would turn into -1 and,
  // once cast to size_t, a huge index.
  bool IsComplete(int day) const { return day >= 1 && day <= QuestDayCount && isCompleteList_[static_cast<size_t>(day - 1)]; }
  BeginnerQuestDayButton* DayButton(int day) const;
  AnimatorCallback* Stamp(int day) const;
  BeginnerQuestInfinityScroll* QuestList() const { return questInfinityScroll_.Get(); }
  // Returned by reference, so a caller sees later changes, and iterators kept from it can break
  // when the list is refilled.
  const std::vector<ItemCountIcon*>& CompleteRewardItemIconList() const { return completeRewardItemIconList_; }
  platform::engine::GameObject* CompleteRewardCover(size_t index) const;
  BaseDialog* AllCompleteDialog() const { return allCompleteDialog_.Get(); }
  BaseDialog* AllCompleteRewardDialog() const { return allCompleteRewardDialog_.Get(); }
  TextEx* RemainingTimeText() const { return remainingTimeText_.Get(); }
  TextEx* DaysText() const { return daysText_.Get(); }
  int StampSeCount() const { return stampSeCount_; }
  bool IsChainRunning() const { return chainRunning_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The day arrives by value, so a later change of selectDay_ does not alter the day that was
  // passed in.
  platform::async::Sequence CompleteSequence(int day);
  void OpenReview(ReviewKind kind);
  bool DayReceived(int day) const;
  ItemRewardDialog* RewardDialog() const;
  IItemStatusDialogs* Details() const;
  void Unsubscribe();

  // Starts on a valid day, unlike the quest list, whose own day stays 0 until its SelectDay() is
  // called.
  int selectDay_ = 1;
  // The braces set each flag to false, so no day counts as complete before it has been checked.
  // The entry for a day is at day - 1.
  std::array<bool, QuestDayCount> isCompleteList_{};
  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<ItemStatusIconControllerManager> iconControllerManager_;
  TaskDialogManager* taskDialogManager_ = nullptr;
  platform::engine::Handle<TextEx> remainingTimeText_;
  platform::engine::Handle<platform::engine::GameObject> remainingTimeParent_;
  std::vector<platform::engine::Handle<AnimatorCallback>> stampAnimatorList_;
  // Plain pointers, unlike the covers in the next list: they cannot tell that an icon has been
  // destroyed, so use them only while the icons exist.
  std::vector<ItemCountIcon*> completeRewardItemIconList_;
  std::vector<platform::engine::Handle<platform::engine::GameObject>> completeRewardItemIconGetCoverList_;
  platform::engine::Handle<platform::ui::Image> daysBackImage_;
  platform::engine::Handle<TextEx> daysText_;
  platform::engine::Handle<BeginnerQuestInfinityScroll> questInfinityScroll_;
  std::vector<platform::engine::Handle<BeginnerQuestDayButton>> daysSelectButtonList_;
  platform::engine::Handle<CommonButton> allCompleteRewardButton_;
  platform::engine::Handle<BaseDialog> allCompleteRewardDialog_;
  platform::engine::Handle<platform::engine::GameObject> allCompleteRewardDialogBackblack_;
  std::vector<ItemCountIcon*> allCompleteRewardItemIconList_;
  platform::engine::Handle<BaseDialog> allCompleteDialog_;
  std::vector<ItemCountIcon*> allCompleteDialogItemIconList_;
  // These badges belong to other screens and may go away before this dialog does, so test each
  // handle before use.
  std::vector<platform::engine::Handle<NoticeIcon>> connectNoticeIcons_;
  platform::async::DisposablePtr timeDisposable_;
  // The callback source is held as a plain pointer, so it must still exist whenever an entry is
  // used to reach it.
  std::vector<std::pair<Callbacks<>*, int64_t>> subscriptions_;
  int stampSeCount_ = 0;
  bool chainRunning_ = false;
};

}  // namespace Orvane
