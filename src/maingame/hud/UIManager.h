/*
 * Stands between the battle scene and the HUD's widgets: the scene's manager can drive it as an
 * IBattleFlowHud and the tutorial as a TutorialHud, so neither needs the concrete class. Build
 * takes no state; Initialize brings the player's data, the battle's managers and live views of the
 * battle state. Requests from the flows arrive as virtual calls, and the way back is the functions
 * that the set-up calls leave here. Widgets sit behind handles that can come back null, while the
 * task-dialog queue is owned outright and is let go through ReleaseQueue before the player's state
 * goes.
 */
#pragma once
// The main HUD in least form: the channel bar, the dialog layer with the task-dialog
// queue and the short notice, the items-received dialog and the flying-icon manager.
// It implements what the scene's manager and the tutorial ask of the HUD; its fades,
// directions and banners end at once until the HUD's widgets are built.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Reference.h"
#include "platform/async/Reactive.h"
#include "platform/async/Sequence.h"
#include "maingame/scene/BattleFlowHud.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tutorial/TutorialHud.h"
#include "ui/channels/ChannelType.h"

namespace Orvane {
// These types are named here only through pointers and handles, so forward declarations are
// enough. A source file that calls into one of them has to include that type's own header.
class BattleDropIconControllers;
class CanningDialog;
class DeliveryItemBox;
class DeliveryItemDialog;
class DungeonDialog;
class GuardianGachaDialog;
class ItemLotteryManager;
class ItemStatusDialogManager;
namespace MainGame::Menu {
class MenuDialog;
}
using MainGame::Menu::MenuDialog;
class MessageDialog;
class MissionButton;
class OfflineRewardDialog;
class PassDialog;
class ItemIcon;
class PlaceholderButton;
class QuestDialog;
class SkillDetailDialogManager;
namespace MainGame::UI {
class CosBoutiqueDialog;
}
class TopGuardianGachaButton;
class ChannelButtonManager;
class GoldText;
class HeroLevelPanel;
class IntegerText;
class MoveUIIconController;
class NumeralText;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class NoticeDialog;
class PlayerDataManager;
class TaskDialogManager;
class BeginnerQuestDialog;
class LimitedAdSkipIcon;
class LoginBonusDialog;
class NoticeIcon;
class TextEx;
class TutorialDataController;
}  // namespace Orvane

namespace Orvane::MainGame::RankingBattle {
class RankingBattleButton;
class RankingBattleDialog;
}  // namespace Orvane::MainGame::RankingBattle

namespace platform::ui {
class Animator;
class RectTransform;
}

namespace Orvane::MainGame {

class BattleStatusPanel;
class GameSpeedUpAnimation;
class HeroDeadAnimation;
class SpecialMoveButtonController;
class SpeedUpButton;
class StageFade;
class StageGauge;
class UICombatPoint;

// OpenErrorDialog is the one IBattleFlowHud call not overridden here, so a failed ranking entry
// still takes the interface's default. Keep the override marks on the others: a signature that
// drifts from the interface would otherwise compile and silently leave the empty default in force.
class UIManager : public platform::engine::Behaviour, public IBattleFlowHud, public TutorialHud {
 public:
  UIManager();
  // Defined out of line, because destroying the unique_ptr to TaskDialogManager needs the complete
  // type and this header only declares it.
  ~UIManager() override;

  // Builds the channel bar, the dialog layer and the flying-icon manager under the
  // HUD's object; the scene's builder calls it once.
  void Build();

  // A Reference<bool> can wrap a function, as IsBattleStateView in BattleFlows.cpp does, so
  // isBattle and isPossibleOpenDialog can answer for the moment they are read, not for the moment
  // of this call. Reading them once and keeping the bool would freeze the answer.
  void Initialize(PlayerDataManager& player, EnemyUnitManager* enemies, BattleSpecialMoveManager* specialMoves,
                  Reference<bool> isBattle, Reference<bool> isPossibleOpenDialog,
                  std::vector<platform::engine::Behaviour*> channelManagerList) override;
  // A later call replaces the earlier action. Until the first call the stored function is empty,
  // and calling an empty std::function throws std::bad_function_call, so whoever gets it from
  // OnChallengeBoss has to test it first.
  void SetChallengeBossButton(std::function<void()> onChallengeBoss) override {
    onChallengeBoss_ = std::move(onChallengeBoss);
  }
  void SetStartRankingBattle(std::function<void(int32_t)> start) override;
  void SetBattleTimeUpCallback(std::function<void()> onEndBattleTime) override;
  void StageFadeOutComplete() override;
  // On a boss challenge this comes twice for one run: ChallengeBoss calls it before the load and
  // StartBattle again after it, with the same object. The work done here therefore has to bear a
  // repeat.
  void SetStageStatus(BattleStageData& data) override;
  void SetBattleStatusPanel(BattleStageData& data, std::function<void()> onClickButton) override;
  void CloseBattleStatusPanel() override;
  void TimerUpdate() override;
  platform::async::Sequence StartStageFadeAnimationSequence(FadeAnimation fadeAnimation) override;
  // The callback may be empty: SetEnemyGroup passes nullptr when it lets the fade run beside the
  // boss entrance. The call must also return without waiting, or the entrance would start late.
  void StartStageFadeAnimation(FadeAnimation fadeAnimation, std::function<void()> callback) override;
  // enemyRigData can be null, for example when the wave lists no enemy, and rarities is empty for
  // a boss reached through the normal waves. SetEnemyGroup places the boss only after this
  // sequence ends, and it leaves the start of the backdrop's fade to onStartBackgroundFade.
  platform::async::Sequence StartBossAppearanceDirectionSequence(EnemyType enemyType,
                                                                 std::shared_ptr<platform::rig::RigDataAsset> enemyRigData,
                                                                 std::vector<RarityType> rarities,
                                                                 std::function<void()> onStartBackgroundFade) override;
  platform::async::Sequence StartTimeupAnimation() override;
  platform::async::Sequence StageClearAnimation() override;
  // NormalBattleDefeatFlow passes an empty callback and goes straight on to its fade, so it does
  // not wait for the dialog. The data belongs to the scene's manager and is freed once the next
  // stage has loaded; a dialog that stays up longer has to copy what it shows.
  void OpenHeroDeadDialog(const BattleStageData& data, std::function<void()> callback) override;
  void CheckLotItem(std::function<void()> endCallback) override;
  void FlySacredBox(RarityType rarity, platform::engine::Vector2 position) override;
  void OpenRankingBattleDialog(const Utility::NumeralEx* score, const Utility::NumeralEx& highScore) override;
  void OpenOfflineRewardDialog() override;

  // The HUD owns the queue through a unique_ptr, so a pointer taken here dies with it. Ask again
  // instead of storing it.
  TaskDialogManager* GetTaskDialogManager() override { return taskDialogManager_.get(); }
  DungeonDialog* GetDungeonDialog() override;
  ItemRewardDialog* GetItemRewardDialog() override { return itemRewardDialog_.Get(); }
  ItemLotteryManager* GetItemLotteryManager() override;
  ItemStatusIconControllerManager* GetItemStatusIconControllerManager() override { return iconManager_.Get(); }
  ItemStatusDialogManager* GetItemStatusDialogManager() const { return itemStatusDialogManager_.Get(); }
  SkillDetailDialogManager* GetSkillDetailDialogManager() const { return skillDetailDialogManager_.Get(); }
  MainGame::UI::CosBoutiqueDialog* GetCosBoutiqueDialog() const { return cosBoutiqueDialog_.Get(); }

  // TutorialHud.
  ChannelButtonManager* ChannelBar() override { return channelBar_.Get(); }
  bool IsOpenDialog() const override;
  platform::engine::GameObject* Control(std::string_view name) override;

  NoticeDialog* GetNoticeDialog() const { return noticeDialog_.Get(); }
  // The HUD's bottom margin: the band the channel bar takes under the channel screens.
  platform::ui::RectTransform* BottomSpace() const { return bottomSpace_.Get(); }
  // The battle's drop icons, flying to the gold and matatabi counters.
  BattleDropIconControllers* DropIcons() const { return dropIcons_.Get(); }
  StageFade* GetStageFade() const { return stageFade_.Get(); }
  BattleStatusPanel* GetBattleStatusPanel() const { return battleStatusPanel_.Get(); }
  StageGauge* GetStageGauge() const { return stageGauge_.Get(); }
  UICombatPoint* CombatPoint() const { return combatPoint_.Get(); }
  // The speed-up button's own flash.
  GameSpeedUpAnimation* SpeedUpAnimation() const;
  SpeedUpButton* GetSpeedUpButton() const { return speedUpButton_.Get(); }
  SpecialMoveButtonController* GetSpecialMoveButtonController() const { return specialMoves_.Get(); }
  HeroDeadAnimation* HeroDeadDialog() const { return heroDeadDialog_.Get(); }
  HeroLevelPanel* GetHeroLevelPanel() const { return heroLevelPanel_.Get(); }
  // The stage banner: its text, its animator and how often it played from its start.
  TextEx* StageNameText() const { return stageNameText_.Get(); }
  platform::ui::Animator* StageNameAnimation() const { return stageNameAnimation_.Get(); }
  int StageNameBannerPlays() const { return stageNamePlays_; }
  platform::ui::Animator* StageClearBanner() const { return stageClearAnimation_.Get(); }
  PlaceholderButton* ChallengeBossButton() const { return challengeBossButton_.Get(); }
  // The side buttons' badges and timed texts.
  NoticeIcon* OfflineRewardIcon() const { return offlineRewardIcon_.Get(); }
  NoticeIcon* CanningNoticeIcon() const { return canningNoticeIcon_.Get(); }
  NoticeIcon* MessageNoticeIcon() const { return messageNoticeIcon_.Get(); }
  NoticeIcon* MenuButtonNoticeIcon() const { return menuButtonNoticeIcon_.Get(); }
  NoticeIcon* BeginnerQuestNoticeIcon() const { return beginnerQuestNoticeIcon_.Get(); }
  TextEx* BeginnerDayText() const { return beginnerDayText_.Get(); }
  TextEx* ClubDiscountRemainingText() const { return clubRemainingText_.Get(); }
  TextEx* PassLimitText() const { return passLimitText_.Get(); }
  // The pass guardian's picture on the pass button, shown while the season runs.
  ItemIcon* PassGuardianIcon() const { return passGuardianIcon_.Get(); }
  LimitedAdSkipIcon* GetLimitedAdSkipIcon() const { return limitedAdSkipIcon_.Get(); }
  // The login bonus dialog made for this scene; none once the bonus was complete.
  LoginBonusDialog* GetLoginBonusDialog() const { return loginBonusDialog_.Get(); }
  MessageDialog* GetMessageDialog() const { return messageDialog_.Get(); }
  DeliveryItemBox* GetDeliveryItemBox() const { return deliveryItemBox_.Get(); }
  DeliveryItemDialog* GetDeliveryItemDialog() const { return deliveryItemDialog_.Get(); }
  CanningDialog* GetCanningDialog() const { return canningDialog_.Get(); }
  BeginnerQuestDialog* GetBeginnerQuestDialog() const { return beginnerQuestDialog_.Get(); }
  // The flying-icon controller of a HUD target by its object's name ("ComradeIcons", ...).
  MoveUIIconController* IconController(std::string_view name) const;
  MoveUIIconController* SacredBoxIconController() const { return sacredBoxIcons_.Get(); }
  MenuDialog* GetMenuDialog() const { return menuDialog_.Get(); }
  QuestDialog* GetQuestDialog() const { return questDialog_.Get(); }
  PassDialog* GetPassDialog() const { return passDialog_.Get(); }
  // A side button by its object's name ("MenuButton", "QuestButton", ...), or none.
  PlaceholderButton* SideButton(std::string_view name) const;
  // Shows the side buttons whose contents the furthest stage has opened.
  void SetScreenButton();
  // The ranking battle and pass buttons stand only on normal stages.
  void SetRankingBattleButton();
  void SetPassButton();
  // Battle sounds go down while a task dialog or a channel screen is open.
  void SetBattleSeReduce();
  GoldText* GetGoldText() const { return goldText_.Get(); }
  NumeralText* MatatabiText() const { return matatabiText_.Get(); }
  IntegerText* GemText() const { return gemText_.Get(); }
  // The channel the last change opened.
  ChannelType OpenChannel() const { return openChannel_; }
  platform::engine::GameObject* DialogParent() const { return dialogParent_.Get(); }
  // The stage type of the last SetStageStatus.
  StageType NowBattleType() const { return nowBattleType_; }
  // Whether the channel bar takes presses (locked during special battles).
  bool IsChannelButtonActive() const { return channelButtonActive_; }
  bool IsStageCovered() const { return stageCovered_; }
  const Reference<bool>& IsBattle() const { return isBattle_; }
  const std::vector<platform::engine::Behaviour*>& ChannelManagers() const { return channelManagerList_; }
  // The set-up calls' actions, for the HUD's buttons and panel.
  const std::function<void()>& OnChallengeBoss() const { return onChallengeBoss_; }
  const std::function<void(int32_t)>& StartRankingBattle() const { return startRankingBattle_; }
  const std::function<void()>& OnEndBattleTime() const { return onEndBattleTime_; }
  int64_t SacredBoxesFlown() const { return sacredBoxesFlown_; }
  // Drops the queue while the bar and the tutorial's state still exist.
  void ReleaseQueue() override;

 protected:
  // Can run after ReleaseQueue or without it: the scene's manager calls ReleaseQueue only if the
  // HUD's object still stands when the manager goes. The clean-up has to cope with a queue that is
  // already gone.
  void OnDestroy() override;

 private:
  // The Build helpers take only the object they work under, so the widgets can be made before
  // there is any player data; the Initialize helpers below are the ones that take it.
  void BuildCounters(platform::engine::GameObject& hud);
  void BuildBattleWidgets(platform::engine::GameObject& hud);
  void BuildHeroDeadDialog(platform::engine::GameObject& hud);
  void BuildBanners(platform::engine::GameObject& hud);
  void BuildDialogs(platform::engine::GameObject& layer);
  void BuildSideButtons(platform::engine::GameObject& hud);
  void InitializeDialogs(PlayerDataManager& player);
  void InitializeSideButtons(PlayerDataManager& player);
  void InitializeTimedButtons(PlayerDataManager& player);
  void InitializeLoginBonus(PlayerDataManager& player);
  void InitializeIconRouting(PlayerDataManager& player);
  void SetOfflineBadge();
  void SetCanningBadge();
  void SetMessageBadge();
  platform::async::Sequence LoginBonusCheck();
  // Runs `release` when the HUD lets go of the state.
  void OnRelease(std::function<void()> release) { releases_.push_back(std::move(release)); }
  void OnChangeChannel(ChannelType type, int value1, int value2);

  // Get can return null, for instance once the object is destroyed, and the unsubscribing in
  // BattleFlows.cpp tests its handles for that. Results of the getters above need the same test
  // before use.
  platform::engine::Handle<ChannelButtonManager> channelBar_;
  platform::engine::Handle<platform::ui::RectTransform> bottomSpace_;
  platform::engine::Handle<platform::engine::GameObject> dialogParent_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  platform::engine::Handle<ItemStatusIconControllerManager> iconManager_;
  platform::engine::Handle<BattleDropIconControllers> dropIcons_;
  platform::engine::Handle<GuardianGachaDialog> guardianGachaDialog_;
  platform::engine::Handle<CanningDialog> canningDialog_;
  platform::engine::Handle<QuestDialog> questDialog_;
  platform::engine::Handle<DeliveryItemDialog> deliveryItemDialog_;
  platform::engine::Handle<OfflineRewardDialog> offlineRewardDialog_;
  platform::engine::Handle<RankingBattle::RankingBattleDialog> rankingBattleDialog_;
  platform::engine::Handle<PassDialog> passDialog_;
  platform::engine::Handle<MessageDialog> messageDialog_;
  platform::engine::Handle<MenuDialog> menuDialog_;
  platform::engine::Handle<ItemLotteryManager> itemLotteryManager_;
  platform::engine::Handle<DungeonDialog> dungeonDialog_;
  platform::engine::Handle<ItemStatusDialogManager> itemStatusDialogManager_;
  platform::engine::Handle<SkillDetailDialogManager> skillDetailDialogManager_;
  platform::engine::Handle<MainGame::UI::CosBoutiqueDialog> cosBoutiqueDialog_;
  std::vector<platform::engine::Handle<PlaceholderButton>> sideButtons_;
  platform::engine::Handle<DeliveryItemBox> deliveryItemBox_;
  platform::engine::Handle<RankingBattle::RankingBattleButton> rankingBattleButton_;
  platform::engine::Handle<TopGuardianGachaButton> guardianGachaButton_;
  platform::engine::Handle<MissionButton> missionButton_;
  // Zero until a listener is added. An id is what takes a listener off again, and it only means
  // something to the source that gave it; the ids in this class come in two types, int64_t and
  // uint64_t, so do not mix them.
  int64_t maxStageListener_ = 0;
  uint64_t dialogActiveListener_ = 0;
  uint64_t channelSeListener_ = 0;
  platform::engine::Handle<StageFade> stageFade_;
  platform::engine::Handle<StageGauge> stageGauge_;
  platform::engine::Handle<BattleStatusPanel> battleStatusPanel_;
  platform::engine::Handle<UICombatPoint> combatPoint_;
  platform::engine::Handle<SpeedUpButton> speedUpButton_;
  platform::engine::Handle<SpecialMoveButtonController> specialMoves_;
  platform::engine::Handle<HeroDeadAnimation> heroDeadDialog_;
  platform::engine::Handle<HeroLevelPanel> heroLevelPanel_;
  platform::engine::Handle<TextEx> stageNameText_;
  platform::engine::Handle<platform::ui::Animator> stageNameAnimation_;
  platform::engine::Handle<platform::ui::Animator> stageClearAnimation_;
  platform::engine::Handle<PlaceholderButton> challengeBossButton_;
  int stageNamePlays_ = 0;
  platform::engine::Handle<NoticeIcon> offlineRewardIcon_;
  platform::engine::Handle<NoticeIcon> canningNoticeIcon_;
  platform::engine::Handle<NoticeIcon> messageNoticeIcon_;
  platform::engine::Handle<NoticeIcon> menuButtonNoticeIcon_;
  platform::engine::Handle<NoticeIcon> beginnerQuestNoticeIcon_;
  platform::engine::Handle<TextEx> beginnerDayText_;
  platform::engine::Handle<TextEx> clubRemainingText_;
  platform::engine::Handle<TextEx> passLimitText_;
  platform::engine::Handle<ItemIcon> passGuardianIcon_;
  platform::engine::Handle<LimitedAdSkipIcon> limitedAdSkipIcon_;
  platform::engine::Handle<LoginBonusDialog> loginBonusDialog_;
  platform::engine::Handle<BeginnerQuestDialog> beginnerQuestDialog_;
  std::vector<platform::engine::Handle<MoveUIIconController>> targetIcons_;
  platform::engine::Handle<MoveUIIconController> sacredBoxIcons_;
  // OnRelease only appends: it neither looks for repeats nor tests for an empty function, so
  // register each clean-up once. What an entry captures has to be alive still when the HUD lets go
  // of the state.
  std::vector<std::function<void()>> releases_;
  // The clock subscriptions of the timed texts; each ends with its feature.
  platform::async::DisposablePtr beginnerClock_;
  platform::async::DisposablePtr clubClock_;
  platform::async::DisposablePtr passClock_;
  // An empty clock alone could mean not yet started or already over; the Ended flags can keep
  // those two apart.
  bool beginnerEnded_ = false;
  bool clubEnded_ = false;
  bool passEnded_ = false;
  platform::engine::Handle<GoldText> goldText_;
  platform::engine::Handle<NumeralText> matatabiText_;
  platform::engine::Handle<IntegerText> gemText_;
  platform::engine::Handle<MoveUIIconController> goldIcons_;
  platform::engine::Handle<MoveUIIconController> matatabiIcons_;
  platform::engine::Handle<MoveUIIconController> gemIcons_;
  // Borrowed, not owned, and null at first. The state can go before the HUD does, so nothing may
  // read through this pointer after the state is released.
  PlayerDataManager* player_ = nullptr;
  uint64_t channelListener_ = 0;
  int64_t matatabiListener_ = 0;
  int64_t gemListener_ = 0;
  ChannelType openChannel_ = ChannelType::None;
  // The only member held by unique_ptr. Members are destroyed in reverse order, so if the queue
  // lasted until then, isBattle_ and the callbacks below would already be gone; ReleaseQueue lets
  // it go earlier, while they still stand.
  std::unique_ptr<TaskDialogManager> taskDialogManager_;
  Reference<bool> isBattle_;
  std::vector<platform::engine::Behaviour*> channelManagerList_;
  std::function<void()> onChallengeBoss_;
  std::function<void(int32_t)> startRankingBattle_;
  std::function<void()> onEndBattleTime_;
  // Normal is also what FieldStageType in BattleFlows.cpp answers when no run is loaded, so both
  // sides agree before the first SetStageStatus.
  StageType nowBattleType_ = StageType::Normal;
  bool channelButtonActive_ = true;
  bool stageCovered_ = false;
  int64_t sacredBoxesFlown_ = 0;
};

}  // namespace Orvane::MainGame
