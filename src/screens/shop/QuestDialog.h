#pragma once
// The quest dialog: the daily and the repeat quests on two tabs, each tab's badge, the
// time to the daily reset and, on the daily tab, the way to the ad-skip offers.
#include <cstdint>
#include <functional>

#include "platform/async/Disposable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "shell/NoticeIcon.h"
#include "shell/TaskDialog.h"

namespace Orvane {

class AdAllSkipButton;
class CommonButton;
class GradationController;
class IQuestData;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class QuestDataController;
class QuestInfinityScroll;
class TextEx;

class QuestDialog : public TaskDialog {
 public:
  // The tab colours: the selected tab's gradient and the other tab's colour.
  static constexpr platform::engine::Color SelectColor1{243 / 255.0f, 100 / 255.0f, 251 / 255.0f, 1};
  static constexpr platform::engine::Color SelectColor2{243 / 255.0f, 144 / 255.0f, 251 / 255.0f, 1};
  static constexpr platform::engine::Color DefaultColor{197 / 255.0f, 101 / 255.0f, 209 / 255.0f, 1};

  static QuestDialog* Create(platform::engine::GameObject* parent);
  // Once. gotoAdSkip (may be empty) leads to the shop's ad-skip offers.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager,
                  std::function<void()> gotoAdSkip);
  void OpenDialog() override;
  void SetDailyQuest();
  void SetRepeatQuest();
  void UpdateResetText();

  // None, the movie form while only video quests are claimable, the normal form once a
  // plain one is.
  template <typename List>
  static NoticeIcon::NoticeType NoticeTypeOf(const List& quests) {
    bool any = false;
    for (const auto* quest : quests) {
      if (!quest->IsPossibleGetReward()) continue;
      if (!quest->IsAd()) return NoticeIcon::NoticeType::Normal;
      any = true;
    }
    return any ? NoticeIcon::NoticeType::Movie : NoticeIcon::NoticeType::None;
  }

  bool IsDaily() const { return isDaily_; }
  QuestInfinityScroll* Scroll() const { return questInfinityScroll_.Get(); }
  TextEx* ResetText() const { return resetText_.Get(); }
  CommonButton* DailyQuestButton() const { return dailyQuestButton_.Get(); }
  CommonButton* RepeatQuestButton() const { return repeatQuestButton_.Get(); }
  GradationController* DailyQuestGradation() const { return dailyQuestGradation_.Get(); }
  GradationController* RepeatQuestGradation() const { return repeatQuestGradation_.Get(); }
  NoticeIcon* DailyQuestNoticeIcon() const { return dailyQuestNoticeIcon_.Get(); }
  NoticeIcon* RepeatQuestNoticeIcon() const { return repeatQuestNoticeIcon_.Get(); }
  AdAllSkipButton* GetAdAllSkipButton() const { return adAllSkipButton_.Get(); }

 protected:
  void OnDisable() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SetDailyNoticeIcon();
  void SetRepeatNoticeIcon();
  void Unsubscribe();

  platform::engine::Handle<TextEx> resetText_;
  platform::engine::Handle<QuestInfinityScroll> questInfinityScroll_;
  platform::engine::Handle<CommonButton> dailyQuestButton_;
  platform::engine::Handle<CommonButton> repeatQuestButton_;
  platform::engine::Handle<GradationController> dailyQuestGradation_;
  platform::engine::Handle<GradationController> repeatQuestGradation_;
  platform::engine::Handle<NoticeIcon> dailyQuestNoticeIcon_;
  platform::engine::Handle<NoticeIcon> repeatQuestNoticeIcon_;
  platform::engine::Handle<AdAllSkipButton> adAllSkipButton_;
  bool isDaily_ = true;
  platform::async::DisposablePtr disposable_;
  PlayerDataManager* playerDataManager_ = nullptr;
  QuestDataController* questDataController_ = nullptr;
  std::function<void()> gotoAdSkip_;
  int64_t dailyBadgeId_ = 0;
  int64_t shareBadgeId_ = 0;
  int64_t repeatBadgeId_ = 0;
};

}  // namespace Orvane
