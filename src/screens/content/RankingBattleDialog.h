#pragma once
// The ranking league's screen. Every opening asks the league server, in order, for the
// maintenance state, the league data, the own record and the class update, fetches
// the top open class beside that, shows the current term's list of the player's
// class, and then presents one after the other what a term change and the day grant:
// the class change with its term rewards, the battle's score, the challenge bonus and
// the daily reward. A failed call shows the error dialog, whose closing closes the
// screen; whatever was not reached stays pending in the league for the next opening.
// The start control pays a battle with a ticket, an ad battle or gems, and only once the
// maintenance reply is in, a battle starter is set and there is a stage to draw.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/types/RankingClass.h"
#include "platform/async/Disposable.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"
#include "services/AdButton.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/NumberText.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"
#include "state/player/AddItemData.h"

namespace Orvane {
class IItemStatusDialogs;
class MoveUIIconController;
class SkillRequest;
class ItemRewardDialog;
class ItemStatusData;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class RankingBattleDataController;
}  // namespace Orvane

namespace Orvane::MainGame::RankingBattle {

class RankingBattleClassChangeDialog;
class RankingBattleClassScrollDialog;
class RankingBattleSelectOtherClassDialog;
class RankingBattleScoreDialog;
class RankingBattleScroll;
class RankingBattleShopDialog;

class RankingBattleDialog : public TaskDialog {
 public:
  using Color = platform::engine::Color;
  static constexpr Color SelectColor1{243 / 255.0f, 100 / 255.0f, 251 / 255.0f, 1};
  static constexpr Color SelectColor2{243 / 255.0f, 144 / 255.0f, 251 / 255.0f, 1};
  static constexpr Color DefaultColor{197 / 255.0f, 101 / 255.0f, 209 / 255.0f, 1};
  static constexpr Color NormalBackColor{240 / 255.0f, 226 / 255.0f, 237 / 255.0f, 1};
  static constexpr Color CompetBackColorTop{1, 204 / 255.0f, 252 / 255.0f, 1};
  static constexpr Color CompetBackColorBottom{225 / 255.0f, 189 / 255.0f, 66 / 255.0f, 1};
  static constexpr const char* NormalTopSprite = "ui/ranking/top-normal";
  static constexpr const char* CompetTopSprite = "ui/ranking/top-compet";

  static RankingBattleDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager);
  // The item status dialogs that the shop's icons open (before Initialize).
  void SetItemStatusDialogs(IItemStatusDialogs* itemStatusDialogs);
  // score: none when opened from the main screen's button.
  void OpenDialog(const Utility::NumeralEx* score, const Utility::NumeralEx& highScore);
  void OpenDialog() override { OpenDialog(nullptr, Utility::NumeralEx(0)); }
  void SetStartRankingBattle(std::function<void(int32_t)> startRankingBattle) {
    startRankingBattle_ = std::move(startRankingBattle);
  }
  void OnError(int errorCode);

  void StartClassChangeDirection(Action onComplete);
  void OpenScoreDialog(const Utility::NumeralEx* score, const Utility::NumeralEx& highScore, Action onComplete);
  void OpenChallengeBonusStatusDialog(Action onCloseAction);
  void OpenStartDailyRewardDialog(Action onCloseAction);

  void SetRankingData(bool isLast, RankingClass rankingClass);
  void SetBattleCharacteristics();
  void SetPeriodLimit();
  void SetDopingTimer();
  void SetBackground();

  void SetStartButton();
  void ConsecutivePlayBonusCountUi();
  void StartRankingBattle(bool isTicket, bool isAd, bool isGem);

  // The other-class and class information buttons: both wait for the top class.
  void OnClickOtherClass();
  void OnClickClassInfo();

  // ---- what tests and tools read ----
  bool IsOpenRankingBattle() const { return isOpenRankingBattle_; }
  bool IsLastRanking() const { return isLastRanking_; }
  RankingClass LastTimeRankingCheckClass() const { return lastTimeRankingCheckClass_; }
  std::optional<RankingClass> TopRankingClass() const { return topRankingClass_; }
  // The opening sequence is still running.
  bool IsOpening() const { return opening_; }
  // A top-class wait holds the loading cover.
  bool IsWaitingTopClass() const { return waitingTopClass_; }
  RankingBattleScroll* Scroll() const { return scroll_.Get(); }
  RankingBattleClassChangeDialog* ClassChangeDialog() const { return classChangeDialog_.Get(); }
  RankingBattleScoreDialog* ScoreDialog() const { return scoreDialog_.Get(); }
  ItemRewardDialog* RewardDialog() const { return itemRewardDialog_.Get(); }
  RankingBattleShopDialog* ShopDialog() const { return shopDialog_.Get(); }
  RankingBattleClassScrollDialog* ClassScrollDialog() const { return classScrollDialog_.Get(); }
  RankingBattleSelectOtherClassDialog* SelectOtherClassDialog() const { return selectOtherClassDialog_.Get(); }
  platform::engine::GameObject* ShopIcon() const { return shopIcon_.Get(); }
  ItemStatusIconControllerManager* IconManager() const { return iconManager_.Get(); }
  AdButton* StartButton() const { return startButton_.Get(); }
  CommonButton* ThisTimeButton() const { return thisTimeButton_.Get(); }
  CommonButton* LastTimeButton() const { return lastTimeButton_.Get(); }
  CommonButton* OtherClassButton() const { return otherClassButton_.Get(); }
  CommonButton* ClassInfoButton() const { return classInfoButton_.Get(); }
  CommonButton* ShopButton() const { return shopButton_.Get(); }
  TextEx* StartButtonText() const { return startButtonText_.Get(); }
  TextEx* StartLabel() const { return startLabel_.Get(); }
  TextEx* LeagueLimitDayText() const { return leagueLimitDayText_.Get(); }
  TextEx* ScoreText() const { return scoreText_.Get(); }
  TextEx* ClassNameText() const { return classNameText_.Get(); }
  TextEx* ChallengeCountBonusText() const { return challengeCountBonusText_.Get(); }
  TextEx* DopingEffectTimeText() const { return dopingEffectTimeText_.Get(); }
  IntegerText* GemText() const { return gemText_.Get(); }
  platform::engine::GameObject* ChallengeCountBonusParent() const { return challengeCountBonusParent_.Get(); }
  platform::engine::GameObject* DopingObject() const { return dopingObject_.Get(); }
  platform::engine::GameObject* SkillPanel() const { return skillPanel_.Get(); }
  platform::engine::GameObject* CompetImage() const { return competImage_.Get(); }
  NoticeIcon* StartButtonNoticeIcon() const { return startButtonNoticeIcon_.Get(); }
  // The payment the start button offers now: 0 ticket, 1 ad battle, 2 gems.
  int StartPayment() const { return startPayment_; }
  // Whether the start images are greyed.
  bool IsStartGray() const { return startGray_; }
  std::string StartItemSprite() const;
  const std::vector<platform::engine::Handle<TextEx>>& SkillTexts() const { return skillTexts_; }
  const std::vector<platform::engine::Handle<SkillRequest>>& SkillRequests() const { return skillRequests_; }
  // A maintenance check of a press is on its way.
  bool IsStartPending() const { return startPending_; }

 protected:
  void OnCloseAction() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  platform::async::Task<void> OpeningSequence(uint64_t opening, std::optional<Utility::NumeralEx> score,
                                              Utility::NumeralEx highScore);
  platform::async::Task<void> TopClassWait(uint64_t wait, std::function<void()> then);
  void WaitTopClass(std::function<void()> then);
  void EndTopClassWait();
  void RequestTopClass();
  void OpenMaintenanceDialog();
  void SetStartLabel();
  // Closes this dialog and opens it again once it has closed (term end and update).
  void CloseAndReopen();
  void OpenReward(const std::string& title, const std::vector<AddItemData>& list, Action then);
  void Fly(const std::vector<AddItemData>& list);
  bool Alive() const { return alive_ && *alive_; }

  PlayerDataManager* playerDataManager_ = nullptr;
  RankingBattleDataController* league_ = nullptr;
  ItemStatusData* ticketStatusData_ = nullptr;
  ItemStatusData* gemStatusData_ = nullptr;
  bool isOpenRankingBattle_ = false;
  bool isLastRanking_ = false;
  RankingClass lastTimeRankingCheckClass_ = RankingClass::None;
  std::optional<RankingClass> topRankingClass_;
  platform::async::DisposablePtr timerDisposable_, dopingDisposable_;
  std::function<void(int32_t)> startRankingBattle_;
  uint64_t openingId_ = 0;
  bool opening_ = false;
  uint64_t topClassWaitId_ = 0;
  bool waitingTopClass_ = false;
  bool startPending_ = false;
  int startPayment_ = 0;
  bool startGray_ = false;
  bool startEnabled_ = false;
  Action reopenAction_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  platform::engine::Handle<platform::ui::Image> normalBackImage_, topImage_, classIconImage_, startButtonItemImage_,
      positiveFrame_, negativeFrame_;
  platform::engine::Handle<platform::engine::GameObject> competImage_, dopingObject_, skillPanel_, lastTimeText_,
      challengeCountBonusParent_, negativeSkillIcon_, shopIcon_;
  platform::engine::Handle<TextEx> classNameText_, scoreText_, leagueLimitDayText_, dopingEffectTimeText_,
      startButtonText_, startLabel_, challengeCountBonusText_;
  std::vector<platform::engine::Handle<TextEx>> skillTexts_;
  std::vector<platform::engine::Handle<SkillRequest>> skillRequests_;
  platform::engine::Handle<MoveUIIconController> uiGemIconController_, uiOtherIconController_;
  platform::engine::Handle<IntegerText> gemText_;
  platform::engine::Handle<CommonButton> thisTimeButton_, lastTimeButton_, otherClassButton_, classInfoButton_,
      shopButton_;
  platform::engine::Handle<AdButton> startButton_;
  platform::engine::Handle<NoticeIcon> startButtonNoticeIcon_;
  platform::engine::Handle<RankingBattleScroll> scroll_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  platform::engine::Handle<RankingBattleShopDialog> shopDialog_;
  platform::engine::Handle<RankingBattleClassScrollDialog> classScrollDialog_;
  platform::engine::Handle<RankingBattleSelectOtherClassDialog> selectOtherClassDialog_;
  platform::engine::Handle<ItemStatusIconControllerManager> iconManager_;
  platform::engine::Handle<RankingBattleClassChangeDialog> classChangeDialog_;
  platform::engine::Handle<RankingBattleScoreDialog> scoreDialog_;
};

}  // namespace Orvane::MainGame::RankingBattle
