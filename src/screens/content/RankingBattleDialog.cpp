/*
 * Builds and drives the ranking dialog: the list of a class for this term or the last, the
 * countdowns, the start control and the rewards that follow an opening. Create builds the object
 * tree, Initialize then connects it to player data and the league controller, and OpenDialog
 * starts a coroutine that loads the league state, shows the dialog and plays the follow-up dialogs
 * one by one. The start control is derived from shared fields such as isOpenRankingBattle_ and
 * startPending_, so a change to these needs a call of SetStartButton. Openings and top class waits
 * carry an id, and a newer id makes an older coroutine stop. StartRankingBattle ends the flow: it
 * checks maintenance, takes the payment, closes the dialog and hands over a stage number.
 */
#include "screens/content/RankingBattleDialog.h"

#include <utility>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "core/SoundDefine.h"
#include "core/UserCommonManager.h"
#include "net/RankingBattleRestClient.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/random/Random.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Build.h"
#include "screens/content/RankingBattleClasses.h"
#include "screens/content/RankingBattleDirections.h"
#include "screens/content/RankingBattleScroll.h"
#include "screens/content/RankingBattleShop.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/GradationController.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/characters/SkillContent.h"
#include "state/progression/StageCharacteristicsController.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/SkillRequest.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane::MainGame::RankingBattle {

using platform::engine::GameObject;
using platform::ui::Node;
using Utility::NumeralEx;

namespace {

// The negative characteristic's mark bobs while that characteristic is in force.
constexpr const char* NegativeMarkController = "RankingNegativeMark";
constexpr const char* NegativeMarkMoveState = "Move";

constexpr platform::engine::Color kWhite{1, 1, 1, 1};
constexpr const char* kGrayMaterial = "UI/Gray";

// Replaces the first placeholder and no other: "{0} left" with "5:00" gives "5:00 left". A text
// without a placeholder comes back unchanged, so a translation that lacks it loses the value but
// does not fail.
std::string Format(std::string text, const std::string& value) {
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// The cover is raised and lowered by hand, so a path that shows it must also reach HideCover,
// including the error and maintenance paths. Without a dialog manager both calls do nothing.
void ShowCover() {
  if (DialogManager* dialogs = CurrentDialogManager()) dialogs->ShowLoadingDialogManual();
}
void HideCover() {
  if (DialogManager* dialogs = CurrentDialogManager()) dialogs->HideLoadingDialogManual();
}
// Can be null, which is why the callers test it before they subscribe to the time or read the user
// id.
Utility::UserCommonManager* Clock() { return AppRootUserCommon(); }

// What a league call ended with: nothing on success, else the error code.
using Outcome = std::optional<int32_t>;

// Turns a call with a success and an error callback into a task that can be awaited. The result is
// an optional, so an error code of 0 still counts as a failure: callers test whether a code is
// present, not its value.
template <typename Start>
platform::async::Task<Outcome> Await(Start start) {
  platform::async::CompletionSource<Outcome> done;
  // Both callbacks hold copies of the completion source, which share one result; the coroutine
  // resumes when either of them sets it. TrySetResult lets a second reply pass without effect. The
  // lambdas are mutable because a captured copy would otherwise be const.
  start([done]() mutable { done.TrySetResult(Outcome{}); }, [done](int32_t code) mutable { done.TrySetResult(Outcome{code}); });
  co_return co_await done;
}

// A button without a GradationController is left as it is, so the component has to be added when
// the button is built.
void SetGradient(CommonButton* button, bool selected) {
  if (button == nullptr) return;
  if (auto* g = button->GetGameObject().GetComponent<GradationController>()) {
    if (selected)
      g->SetColor(RankingBattleDialog::SelectColor1, RankingBattleDialog::SelectColor2);
    else
      g->SetColor(RankingBattleDialog::DefaultColor);
  }
}

// The size defaults to that of the tabs; the close and shop buttons pass their own.
CommonButton* MakeButton(GameObject& parent, const char* name, const std::string& text, platform::engine::Vector2 at,
                         platform::engine::Vector2 size = {220, 80}) {
  CommonButton* button = CommonButton::Create(name, &parent);
  Node(button->GetGameObject()).Box(size, at);
  button->SetText(text);
  return button;
}

}  // namespace

// Builds the whole tree once and leaves it inactive. Parts that later methods change are stored in
// handles on the dialog, and those methods test Get() for null. The dialog has no data yet:
// Initialize must follow before an opening can do anything, since OpeningSequence returns at once
// while league_ is null.
RankingBattleDialog* RankingBattleDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "RankingBattleDialog", {1000, 1700},
                                                   ScriptLocalization::Ranking::RankingBattle(),
                                                   Kit::DialogFrame::Options::FreeLayout());
  auto* dialog = frame.root.Object().AddComponent<RankingBattleDialog>();
  GameObject& window = frame.window.Object();
  Node w(window);
  Node::Under(w, "NormalBackImage").Fill().AddImage("", NormalBackColor).Into(dialog->normalBackImage_);
  Node compet = Node::Under(w, "CompetImage");
  compet.Fill().AddImage("ui/ranking/compet-overlay", {1, 1, 1, 0.3f});
  dialog->competImage_ = &compet.Object();
  Node::Under(w, "TopImage").Box({1000, 140}, {0, 780}).AddImage(NormalTopSprite).Into(dialog->topImage_);
  Kit::Label(Node::Under(w, "Title").Box({600, 70}, {0, 790}), ScriptLocalization::Ranking::RankingBattle(),
             Kit::TextStyle::Title);
  CommonButton* close = MakeButton(window, "CloseButton", "X", {440, 790}, {90, 90});
  close->SetClick([dialog] { dialog->OnClickCloseButton(); });

  // Header: class, own score, gems, boost, countdown.
  Node::Under(w, "ClassIcon").Box({140, 140}, {-380, 640}).AddImage("").Into(dialog->classIconImage_);
  Kit::Label(Node::Under(w, "ClassNameText").Box({420, 60}, {-80, 670}), "").Into(dialog->classNameText_);
  Kit::Label(Node::Under(w, "ScoreText").Box({420, 50}, {-80, 610}), "").Into(dialog->scoreText_);
  Node gem = Node::Under(w, "GemText");
  gem.Box({240, 50}, {360, 690});
  dialog->gemText_ = gem.Object().AddComponent<IntegerText>();
  // Occupies the same box as LastTimeText below. SetRankingData shows one and hides the other, so
  // the two must keep being switched together.
  Kit::Label(Node::Under(w, "LeagueLimitDayText").Box({420, 50}, {260, 620}), "").Into(dialog->leagueLimitDayText_);
  Node lastTime = Node::Under(w, "LastTimeText");
  Kit::Label(lastTime.Box({420, 50}, {260, 620}), "-");
  dialog->lastTimeText_ = &lastTime.Object();
  Node doping = Node::Under(w, "DopingObject");
  doping.Box({300, 50}, {260, 560}).AddImage("", {1, 0.4f, 0.2f, 0.6f});
  dialog->dopingObject_ = &doping.Object();
  Kit::Label(Node::Under(doping, "DopingEffectTimeText").Fill(), "").Into(dialog->dopingEffectTimeText_);

  // Tabs and class buttons.
  dialog->thisTimeButton_ = MakeButton(window, "ThisTimeButton", "This term", {-330, 500});
  dialog->lastTimeButton_ = MakeButton(window, "LastTimeButton", "Last term", {-100, 500});
  // SetGradient colours the selected tab through this component and skips a button that lacks it.
  for (CommonButton* tab : {dialog->thisTimeButton_.Get(), dialog->lastTimeButton_.Get()})
    tab->GetGameObject().AddComponent<GradationController>();
  dialog->otherClassButton_ = MakeButton(window, "OtherClassButton", "Other class", {130, 500});
  dialog->classInfoButton_ = MakeButton(window, "ClassInfoButton", "Classes", {360, 500});
  dialog->shopButton_ = MakeButton(window, "ShopButton", "Shop", {-400, 790}, {150, 80});
  Node shopIcon = Node::Under(Node(dialog->shopButton_.Get()->GetGameObject()), "ShopIcon");
  shopIcon.Box({40, 40}, {80, 30}).AddImage("ui/ranking/sale");
  dialog->shopIcon_ = &shopIcon.Object();

  // Characteristics of the competition classes: a positive and a negative one.
  Node skill = Node::Under(w, "SkillPanel");
  skill.Box({920, 120}, {0, 400});
  dialog->skillPanel_ = &skill.Object();
  Node::Under(skill, "PositiveFrame").Box({450, 110}, {-230, 0}).AddImage("ui/ranking/frame-default").Into(dialog->positiveFrame_);
  Node::Under(skill, "NegativeFrame").Box({450, 110}, {230, 0}).AddImage("ui/ranking/frame-default").Into(dialog->negativeFrame_);
  // Index 0 is the positive characteristic on the left, index 1 the negative one on the right. The
  // same index addresses skillTexts_, skillRequests_ and the characteristics list in
  // SetBattleCharacteristics, so the push order here must not change.
  for (int i = 0; i < 2; ++i) {
    platform::engine::Handle<TextEx> text;
    Kit::Label(Node::Under(skill, "SkillText" + std::to_string(i)).Box({430, 100}, {i == 0 ? -230.0f : 230.0f, 0}), "")
        .Into(text);
    dialog->skillTexts_.push_back(text);
    // The characteristic's condition under its text.
    SkillRequest* request = SkillRequest::Create(&skill.Object(), "Icon/CheckOn", "Icon/CheckOff");
    if (auto* rt = request->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
      // Sets the width to that of the text above it and keeps the height the request already has.
      rt->SetSizeDelta({430, rt->SizeDelta().y});
      rt->SetAnchoredPosition({i == 0 ? -230.0f : 230.0f, -190});
    }
    dialog->skillRequests_.emplace_back(request);
  }
  Node negative = Node::Under(skill, "NegativeSkillIcon");
  negative.Box({50, 50}, {420, 40}).AddImage("ui/ranking/negative").AddAnimator(NegativeMarkController, true);
  dialog->negativeSkillIcon_ = &negative.Object();

  dialog->scroll_ = RankingBattleScroll::Create(&window, "RankingBattleScroll");
  Node(dialog->scroll_.Get()->GetGameObject()).Box({920, 900}, {0, -130});

  // The start control.
  AdButton* start = CommonButton::Create<AdButton>("StartButton", &window);
  Node(start->GetGameObject()).Box({420, 130}, {0, -700});
  // One button serves all three ways to pay; SetStartButton changes its icon, text and click
  // action as the player's stock changes.
  dialog->startButton_ = start;
  Node::Under(Node(start->GetGameObject()), "StartButtonItemImage").Box({60, 60}, {-160, 0}).AddImage("")
      .Into(dialog->startButtonItemImage_);
  Kit::Label(Node::Under(Node(start->GetGameObject()), "StartButtonText").Box({160, 50}, {-60, -30}), "")
      .Into(dialog->startButtonText_);
  Kit::Label(Node::Under(Node(start->GetGameObject()), "StartLabel").Box({260, 50}, {60, 25}), "")
      .Into(dialog->startLabel_);
  start->SetText("");
  dialog->startButtonNoticeIcon_ = NoticeIcon::Create("StartButtonNoticeIcon", &start->GetGameObject());
  Node bonus = Node::Under(w, "ChallengeCountBonusParent");
  bonus.Box({160, 60}, {300, -700}).AddImage("", {0, 0, 0, 0.3f});
  dialog->challengeCountBonusParent_ = &bonus.Object();
  Kit::Label(Node::Under(bonus, "ChallengeCountBonusText").Fill(), "").Into(dialog->challengeCountBonusText_);

  // The reward dialog stands over the shop it also serves.
  GameObject* shopParent = GameObject::Create("ShopLayer", &frame.root.Object());
  Node(*shopParent).Fill();
  // Created before the shop because the shop takes a pointer to it, yet as a later sibling of
  // ShopLayer. Making the shop a direct child of the root after this line would put it over the
  // reward dialog.
  dialog->itemRewardDialog_ = ItemRewardDialog::Create(&frame.root.Object());
  dialog->shopDialog_ = RankingBattleShopDialog::Create(shopParent, dialog->itemRewardDialog_.Get());
  dialog->classScrollDialog_ = RankingBattleClassScrollDialog::Create(shopParent);
  dialog->selectOtherClassDialog_ = RankingBattleSelectOtherClassDialog::Create(shopParent);
  dialog->classChangeDialog_ = RankingBattleClassChangeDialog::Create(&frame.root.Object());
  dialog->scoreDialog_ = RankingBattleScoreDialog::Create(&frame.root.Object());
  dialog->iconManager_ = frame.root.Object().AddComponent<ItemStatusIconControllerManager>();
  // Reward icons fly to the gem counter, everything else to the header's middle.
  Node otherTarget = Node::Under(w, "OtherIconTarget");
  otherTarget.Box({80, 80}, {0, 640});
  // Two controllers, one for each target: Initialize maps the gem item to this one and leaves the
  // other as the fallback for the remaining items.
  dialog->uiGemIconController_ = GameObject::Create("UIGemIconController", &frame.root.Object())->AddComponent<MoveUIIconController>();
  dialog->uiGemIconController_.Get()->SetTargetPosition(&gem.Object());
  dialog->uiOtherIconController_ =
      GameObject::Create("UIOtherIconController", &frame.root.Object())->AddComponent<MoveUIIconController>();
  dialog->uiOtherIconController_.Get()->SetTargetPosition(&otherTarget.Object());
  frame.Bind(*dialog);
  // The league's own opening sound plays instead of the dialog's.
  dialog->SetIsSound(false);
  // The opening sequence shows the dialog when its data is ready. Until then the callbacks that
  // test ActiveInHierarchy skip their work.
  frame.root.Object().SetActive(false);
  return dialog;
}

void RankingBattleDialog::SetItemStatusDialogs(IItemStatusDialogs* itemStatusDialogs) {
  if (RankingBattleShopDialog* shop = shopDialog_.Get()) shop->SetItemStatusDialogs(itemStatusDialogs);
}

// Call it once, after Create: it adds subscriptions to the items, the league and the sale status,
// and a second call would add them again. The data manager is kept by address and must outlive the
// dialog. The ticket and gem entries may be null, and SetStartButton then does nothing.
void RankingBattleDialog::Initialize(PlayerDataManager& playerDataManager) {
  playerDataManager_ = &playerDataManager;
  league_ = &playerDataManager.GetRankingBattleDataController();
  ItemStatusController& items = playerDataManager.GetItemStatusController();
  ticketStatusData_ = items.GetItemStatusData(ItemType::RankingBattleTicket);
  gemStatusData_ = items.GetItemStatusData(ItemType::Gem);
  if (IntegerText* gem = gemText_.Get()) gem->SetNormalStringFlag(true);
  // The subscriptions sit on objects that can outlive this dialog. The weak pointer lets a late
  // callback notice that the dialog has gone before it touches any member.
  std::weak_ptr<bool> alive = alive_;
  if (gemStatusData_ != nullptr)
    gemStatusData_->OnChangeGameQuantityCallback += [this, alive] {
      if (alive.expired()) return;
      IntegerText* gem = gemText_.Get();
      // The counter is animated on a shown dialog only. A change while it is hidden needs no
      // handling here, since the next opening sets the number directly.
      if (gem != nullptr && gem->GetGameObject().ActiveInHierarchy())
        gem->SetIntegerAnimation(Utility::IntegerEx(static_cast<int64_t>(NumeralEx(gemStatusData_->Quantity()))),
                                 0.5f, 0);
    };
  // The start control depends on both amounts: a ticket gained or spent can change the way to pay,
  // and gems decide whether the last way is open.
  for (ItemStatusData* item : {ticketStatusData_, gemStatusData_})
    if (item != nullptr)
      item->OnChangeGameQuantityCallback += [this, alive] {
        if (!alive.expired() && GetGameObject().ActiveInHierarchy()) SetStartButton();
      };
  // Unlike the item callbacks, this one also refreshes a hidden dialog.
  league_->OnChallengeBonusStatus += [this, alive] {
    if (!alive.expired()) SetStartButton();
  };
  league_->OnDopingEffect += [this, alive] {
    if (!alive.expired() && GetGameObject().ActiveInHierarchy()) SetDopingTimer();
  };
  if (RankingBattleShopDialog* shop = shopDialog_.Get()) shop->Initialize(iconManager_.Get(), playerDataManager);
  if (CommonButton* b = shopButton_.Get())
    b->SetClick([this] {
      if (RankingBattleShopDialog* shop = shopDialog_.Get()) shop->OpenDialog();
    });
  if (SpecialStatusData* sale = playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::RankingBattleShopDiscount)) {
    auto mark = [this, alive, sale] {
      if (alive.expired()) return;
      if (GameObject* icon = shopIcon_.Get()) icon->SetActive(sale->IsActive());
    };
    sale->OnChangeActive() += mark;
    // The event reports changes and not the present state, so the icon is set once by hand.
    mark();
  }
  // The class is read at the click, not now, so a class update between two clicks is followed.
  if (CommonButton* b = thisTimeButton_.Get())
    b->SetClick([this] { SetRankingData(false, league_->NowRankingClass()); });
  if (CommonButton* b = lastTimeButton_.Get()) b->SetClick([this] { SetRankingData(true, league_->LastRankingClass()); });
  if (CommonButton* b = otherClassButton_.Get()) b->SetClick([this] { OnClickOtherClass(); });
  if (CommonButton* b = classInfoButton_.Get()) b->SetClick([this] { OnClickClassInfo(); });
  if (RankingBattleScroll* list = scroll_.Get()) list->Initialize(&playerDataManager);
  if (ItemRewardDialog* reward = itemRewardDialog_.Get()) reward->Initialize(playerDataManager);
  if (RankingBattleScoreDialog* score = scoreDialog_.Get()) score->Initialize(playerDataManager);
  if (RankingBattleClassChangeDialog* change = classChangeDialog_.Get()) change->Initialize();
  if (RankingBattleClassScrollDialog* classes = classScrollDialog_.Get()) classes->Initialize(playerDataManager);
  if (RankingBattleSelectOtherClassDialog* picker = selectOtherClassDialog_.Get())
    picker->Initialize(*league_, [this, alive](RankingClass chosen) {
      if (alive.expired()) return;
      // Remembered so that the picker opens on this class next time; SetRankingData does not store
      // it.
      lastTimeRankingCheckClass_ = chosen;
      if (RankingBattleSelectOtherClassDialog* shown = selectOtherClassDialog_.Get()) shown->CloseDialog();
      SetRankingData(true, chosen);
    });
  if (ItemStatusIconControllerManager* icons = iconManager_.Get()) {
    // Gems fly to the gem counter. An item type without an entry here goes to the controller set
    // on the next line.
    icons->Initialize({{static_cast<int>(ItemType::Gem), uiGemIconController_.Get()}}, &playerDataManager);
    icons->SetOtherController(uiOtherIconController_.Get());
    icons->SetSe(SeDefine::GetItem);
  }
  // An empty action holds the place until SetStartButton installs the one that fits the way to
  // pay.
  if (AdButton* start = startButton_.Get()) start->SetClickReward(AdVideo::RankingBattle, [] {});
}

// ---- opening ----

void RankingBattleDialog::OpenDialog(const NumeralEx* score, const NumeralEx& highScore) {
  // Raising the id makes an opening that is still waiting on the network stop at its next check,
  // so two openings do not play their dialogs over each other.
  const uint64_t opening = ++openingId_;
  std::optional<NumeralEx> shown;
  // The score is copied because the coroutine goes on after this method has returned, when the
  // caller's object may no longer exist. A null pointer becomes an empty optional, and the score
  // dialog is then skipped.
  if (score != nullptr) shown = *score;
  platform::async::Run(*this, [this, opening, shown, highScore] { return OpeningSequence(opening, shown, highScore); })
      .Forget();
}

// Runs the opening in fixed steps. Load steps come first and end in an error or maintenance dialog
// if they fail; the follow-up dialogs come last, each awaited through a completion source so that
// the next one starts when the previous one has closed. The parameters are taken by value so that
// they live in the coroutine for its whole run.
platform::async::Task<void> RankingBattleDialog::OpeningSequence(uint64_t opening, std::optional<NumeralEx> score,
                                                                 NumeralEx highScore) {
  if (league_ == nullptr) co_return;
  opening_ = true;
  // Tested after an await, before members are used again: meanwhile the dialog may have been
  // destroyed or opened anew. A superseded run just returns and leaves opening_ and the cover to
  // the newer one.
  auto current = [this, opening] { return Alive() && opening == openingId_; };
  // 1
  SetBackground();
  // Sets the number without animation, so an amount changed while the dialog was hidden does not
  // count up in view.
  if (IntegerText* gem = gemText_.Get(); gem != nullptr && gemStatusData_ != nullptr)
    gem->SetInteger(Utility::IntegerEx(static_cast<int64_t>(NumeralEx(gemStatusData_->Quantity()))));
  ShowCover();
  RankingBattleDataController* league = league_;
  // 2, 3
  // Named tasks: GCC 12 may destroy a temporary of a co_await expression twice.
  auto maintenance = Await([league](auto ok, auto error) { league->GetRankingBattleMaintenance(ok, error); });
  Outcome failed = co_await maintenance;
  if (!current()) co_return;
  if (failed) {
    opening_ = false;
    OnError(*failed);
    co_return;
  }
  // Asked before the league data is loaded, so that during maintenance neither the data requests
  // nor the class update are made.
  if (league->RankingBattleMaintenanceData() && league->RankingBattleMaintenanceData()->IsMaintenance()) {
    opening_ = false;
    OpenMaintenanceDialog();
    co_return;
  }
  // 4, 5
  auto leagueData = Await([league](auto ok, auto error) { league->GetRankingLeagueData(false, ok, error); });
  failed = co_await leagueData;
  if (!current()) co_return;
  // The own data is requested only after the league data has arrived. Both calls share one error
  // path below through the same variable.
  if (!failed) {
    auto ownData = Await([league](auto ok, auto error) { league->GetRankingBattleOwnData(ok, error); });
    failed = co_await ownData;
    if (!current()) co_return;
  }
  if (failed) {
    opening_ = false;
    OnError(*failed);
    co_return;
  }
  // 6
  platform::async::CompletionSource<std::pair<bool, Outcome>> update;
  // Two values are needed here: whether the class was updated, and the error code if the call
  // failed. A failure reports false for the first, so the code must be tested before the flag is
  // used.
  league->ClassUpdate([update](bool updated) mutable { update.TrySetResult(std::pair<bool, Outcome>{updated, Outcome{}}); },
                      [update](int32_t code) mutable { update.TrySetResult(std::pair<bool, Outcome>{false, Outcome{code}}); });
  const std::pair<bool, Outcome> updated = co_await update;
  if (!current()) co_return;
  if (updated.second) {
    opening_ = false;
    OnError(*updated.second);
    co_return;
  }
  // 7
  isOpenRankingBattle_ = league->IsHeld();
  // A class update makes the known top class outdated, so it is cleared and asked for again.
  // Without an update an already known class is kept. The request is not awaited: just the two
  // buttons that need the answer wait for it, in WaitTopClass.
  if (updated.first) topRankingClass_.reset();
  if (updated.first || !topRankingClass_) RequestTopClass();
  // 8
  SetRankingData(false, league->NowRankingClass());
  lastTimeRankingCheckClass_ = league->NowRankingClass();
  // 9
  HideCover();
  // No suspension may be put between the list request above and OpenDialog below. A list reply
  // that arrives while the dialog is inactive is dropped, and nothing would request the list again
  // until the player changes tabs.
  ConsecutivePlayBonusCountUi();
  SetPeriodLimit();
  SetDopingTimer();
  SetStartButton();
  // 10
  platform::async::CompletionSource<> opened;
  // Must be set before OpenDialog, or an opening that finishes at once would leave the await below
  // without a result. It is removed afterwards so that it does not fire for a later opening.
  SetOpenAction([opened]() mutable { opened.TrySetResult(); });
  TaskDialog::OpenDialog();
  if (SoundManager* sound = CurrentSoundManager()) sound->PlayUISe(SeDefine::OpenRankingBattle, 0.25f);
  co_await opened;
  SetOpenAction(nullptr);
  if (!current()) co_return;
  // Repeated now that the label is on screen: the dot animation does not run on a hidden label, so
  // the earlier call could only set its text.
  SetStartLabel();
  // 11
  platform::async::CompletionSource<> changed;
  // The method may call back at once when there is nothing to show. The completion source keeps
  // that result, so the await below then passes straight through.
  StartClassChangeDirection([changed]() mutable { changed.TrySetResult(); });
  co_await changed;
  if (!current()) co_return;
  SetBackground();
  SetBattleCharacteristics();
  // 12
  platform::async::CompletionSource<> scored;
  // The pointer refers to the optional held by this coroutine, which stays alive across the await.
  OpenScoreDialog(score ? &*score : nullptr, highScore, [scored]() mutable { scored.TrySetResult(); });
  co_await scored;
  if (!current()) co_return;
  // 13
  platform::async::CompletionSource<> bonus;
  OpenChallengeBonusStatusDialog([bonus]() mutable { bonus.TrySetResult(); });
  co_await bonus;
  if (!current()) co_return;
  // 14
  platform::async::CompletionSource<> daily;
  OpenStartDailyRewardDialog([daily]() mutable { daily.TrySetResult(); });
  co_await daily;
  opening_ = false;
}

// Fills topRankingClass_ in the background. A wait in progress notices the value on its next
// frame; a failure goes to OnError, which ends that wait and closes the dialog.
void RankingBattleDialog::RequestTopClass() {
  std::weak_ptr<bool> alive = alive_;
  Network::RankingBattleRestClient::GetRankingDefaultClass(
      [this, alive](RankingClass top) {
        if (!alive.expired()) topRankingClass_ = top;
      },
      [this, alive](int32_t code) {
        if (!alive.expired()) OnError(code);
      });
}

// Common end for failed requests. The cover goes first so that it does not block the error dialog,
// and the ranking dialog closes when the player dismisses the message. With no dialog manager to
// show a message, it closes at once.
void RankingBattleDialog::OnError(int errorCode) {
  HideCover();
  EndTopClassWait();
  std::weak_ptr<bool> alive = alive_;
  auto close = [this, alive] {
    if (!alive.expired()) CloseDialog();
  };
  if (DialogManager* dialogs = CurrentDialogManager())
    dialogs->OpenErrorDialog(errorCode, close);
  else
    close();
}

// Closes the ranking dialog after the notice is dismissed, in the same way as OnError. Without
// maintenance data the body stays empty and the notice still appears.
void RankingBattleDialog::OpenMaintenanceDialog() {
  HideCover();
  std::string body;
  if (league_ != nullptr && league_->RankingBattleMaintenanceData())
    body = league_->RankingBattleMaintenanceData()->Description().Text();
  std::weak_ptr<bool> alive = alive_;
  auto close = [this, alive] {
    if (!alive.expired()) CloseDialog();
  };
  DialogManager* dialogs = CurrentDialogManager();
  if (dialogs == nullptr) {
    close();
    return;
  }
  if (StandardCommonDialog* d = dialogs->OpenDialog0(ScriptLocalization::Common::Maintenance(), body, close))
    d->SetContent(body, false);
}

// Opens the dialog again after a term has ended or been updated, so that the entire load sequence
// runs on fresh data. The action has to be stored before CloseDialog, because OnCloseAction is
// what runs it. The new opening has no score to show.
void RankingBattleDialog::CloseAndReopen() {
  std::weak_ptr<bool> alive = alive_;
  reopenAction_ = [this, alive] {
    if (alive.expired()) return;
    reopenAction_ = nullptr;
    OpenDialog(nullptr, NumeralEx(0));
  };
  CloseDialog();
}

void RankingBattleDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  // Comes before the reopening: ending a wait hides the cover, and after the reopening that would
  // take away the cover of the new load.
  EndTopClassWait();
  if (reopenAction_) {
    // Runs a copy because the stored action sets reopenAction_ to null while it is executing;
    // calling the member directly would destroy the function in the middle of its own run.
    Action run = reopenAction_;
    run();
  }
}

void RankingBattleDialog::OnDisable() {
  TaskDialog::OnDisable();
  EndTopClassWait();
  // A hidden dialog should not keep receiving time ticks, since the period tick can open dialogs.
  // The next opening subscribes both timers again.
  if (timerDisposable_) timerDisposable_->Dispose();
  if (dopingDisposable_) dopingDisposable_->Dispose();
  timerDisposable_ = dopingDisposable_ = nullptr;
}

void RankingBattleDialog::OnDestroy() {
  *alive_ = false;
  if (timerDisposable_) timerDisposable_->Dispose();
  if (dopingDisposable_) dopingDisposable_->Dispose();
  TaskDialog::OnDestroy();
}

// ---- the top class ----

void RankingBattleDialog::WaitTopClass(std::function<void()> then) {
  // With the class already known the action runs at once, before this method returns. Otherwise it
  // runs on a later frame, or not at all if the dialog closes first, so callers must not rely on
  // its effect right after the call.
  if (topRankingClass_) {
    then();
    return;
  }
  // A second press during the wait is ignored and the first action stands. The cover is therefore
  // raised once for each wait and can be lowered once.
  if (waitingTopClass_) return;
  const uint64_t wait = ++topClassWaitId_;
  waitingTopClass_ = true;
  ShowCover();
  platform::async::Run(*this, [this, wait, then = std::move(then)] { return TopClassWait(wait, then); }).Forget();
}

// Checks once a frame until the class arrives or the id changes. It does not time out by itself; a
// failed request ends it through OnError.
platform::async::Task<void> RankingBattleDialog::TopClassWait(uint64_t wait, std::function<void()> then) {
  while (Alive() && wait == topClassWaitId_ && !topRankingClass_) co_await platform::async::NextFrame();
  // A wait that the closing of its dialog ended has already hidden its cover.
  if (!Alive() || wait != topClassWaitId_) co_return;
  // Cleared before the action runs, so that the action may close the dialog or start another wait
  // without this one being counted as open.
  waitingTopClass_ = false;
  HideCover();
  then();
}

// Does nothing without a wait, so the close, disable and error paths may all call it in turn.
// Raising the id tells the polling coroutine to stop without running its action.
void RankingBattleDialog::EndTopClassWait() {
  if (!waitingTopClass_) return;
  waitingTopClass_ = false;
  ++topClassWaitId_;
  HideCover();
}

void RankingBattleDialog::OnClickOtherClass() {
  WaitTopClass([this] {
    // WaitTopClass runs this after the class is known, so the optional can be read without a test.
    if (RankingBattleSelectOtherClassDialog* picker = selectOtherClassDialog_.Get())
      picker->OpenDialog(*topRankingClass_, lastTimeRankingCheckClass_);
  });
}

void RankingBattleDialog::OnClickClassInfo() {
  WaitTopClass([this] {
    if (RankingBattleClassScrollDialog* classes = classScrollDialog_.Get()) classes->OpenDialog(*topRankingClass_);
  });
}

// ---- the term rewards ----

void RankingBattleDialog::Fly(const std::vector<AddItemData>& list) {
  // The icons start from where the reward dialog showed them, or from the zero position without
  // one. This is the visible part: callers have already added the items to the player's stock.
  ItemStatusIconControllerManager* icons = iconManager_.Get();
  ItemRewardDialog* reward = itemRewardDialog_.Get();
  if (icons != nullptr) icons->AddItemGame(list, reward != nullptr ? reward->IconPosition() : platform::engine::Vector2{}, true);
}

// Shows rewards that have been granted, then lets their icons fly and continues with the next
// step. The order matters to callers: they call AddItemReal first, so that an interrupted dialog
// costs the player nothing.
void RankingBattleDialog::OpenReward(const std::string& title, const std::vector<AddItemData>& list, Action then) {
  ItemRewardDialog* reward = itemRewardDialog_.Get();
  std::weak_ptr<bool> alive = alive_;
  auto closed = [this, alive, list, then = std::move(then)] {
    if (alive.expired()) return;
    Fly(list);
    if (then) then();
  };
  // Without a reward dialog the continuation still has to run, or the opening sequence would wait
  // forever.
  if (reward == nullptr) {
    closed();
    return;
  }
  reward->OpenDialog(title, list, closed, true);
}

// Grants the rewards of a finished term and shows the class change. The work is done in two
// halves: rewards are collected, booked and saved at once, while the dialogs that present them run
// afterwards from copies. With no change of class pending it completes immediately, without
// looking at the rewards.
void RankingBattleDialog::StartClassChangeDirection(Action onComplete) {
  RankingBattleDataController* league = league_;
  if (league == nullptr || league->ClassChangeDirection() == RankingClassChangeDirectionType::None) {
    if (onComplete) onComplete();
    return;
  }
  std::vector<AddItemData> topOrder, classUp;
  if (league->IsTopOrderReward()) {
    league->GettingTopOrderReward();
    // The order reward belongs to the class of the last term, while the class-up reward further
    // down is read from the row of the class reached now.
    if (const RankingBattleData* row = league->GetData(league->LastRankingClass())) {
      int32_t id1 = 0, count1 = 0, id2 = 0, count2 = 0;
      row->RankingOrderReward(league->LastClassOrder(), id1, count1, id2, count2);
      // A row has up to two rewards for a place. An id of 0 marks an unused slot, and an id the
      // player data does not know is left out: the pairs (7, 3) and (0, 0) give one entry,
      // provided item 7 is known.
      for (auto [id, count] : {std::pair{id1, count1}, std::pair{id2, count2}})
        if (id != 0 && playerDataManager_->GetItemStatusData(id) != nullptr) topOrder.emplace_back(id, count);
    }
  }
  const bool isClassUp = league->IsClassUpReward();
  if (isClassUp) {
    league->GettingClassUpReward();
    if (const RankingBattleData* row = league->GetData(league->NowRankingClass()))
      if (playerDataManager_->GetItemStatusData(row->ClassUpRewardItemId()) != nullptr)
        classUp.emplace_back(row->ClassUpRewardItemId(), row->ClassUpRewardItemCount());
  }
  if (!topOrder.empty()) playerDataManager_->AddItemReal(topOrder, PaymentType::Free);
  if (!classUp.empty()) playerDataManager_->AddItemReal(classUp, PaymentType::Free);
  // Direction, class and place are copied before the league state is reset below, since the
  // dialogs appear later than that.
  const RankingClassChangeDirectionType direction = league->ClassChangeDirection();
  const RankingClass now = league->NowRankingClass();
  const int32_t order = league->LastClassOrder();
  std::weak_ptr<bool> alive = alive_;
  // Presents the rewards in order: first the one for the class, then the one for the place, then
  // onComplete. An empty list skips its dialog, so with neither reward this goes straight to
  // onComplete.
  auto afterChange = [this, alive, classUp, topOrder, now, order, onComplete] {
    if (alive.expired()) return;
    auto orderReward = [this, alive, topOrder, order, onComplete] {
      if (alive.expired()) return;
      if (topOrder.empty()) {
        if (onComplete) onComplete();
        return;
      }
      OpenReward(Format(ScriptLocalization::Ranking::GetOrderReward(), std::to_string(order)), topOrder, onComplete);
    };
    if (classUp.empty()) {
      orderReward();
      return;
    }
    OpenReward(Format(ScriptLocalization::Ranking::GetUpClassReward(), ClassName(now)), classUp, orderReward);
  };
  if (RankingBattleClassChangeDialog* change = classChangeDialog_.Get())
    change->OpenDialog(league->LastScore(), order, league->LastRankingClass(), now, direction, isClassUp, afterChange);
  // Cleared after the change dialog has been given its values. With the direction gone, the next
  // opening does not enter this method's main part again.
  league->ResetClassChangeDirectionType();
  league->Dirty();
  // Saves the granted items and the cleared direction together, before the player has dismissed
  // any dialog. Closing the app during the presentation then neither loses nor repeats the reward.
  playerDataManager_->SaveData(PlayerDataManager::SaveDataUpload::Normal);
  // Without a change dialog nobody would call the continuation, so it is called here, after the
  // save.
  if (classChangeDialog_.Get() == nullptr) afterChange();
}

// An opening that does not follow a battle passes null and continues at once. Otherwise onComplete
// is handed to the score dialog to run later.
void RankingBattleDialog::OpenScoreDialog(const NumeralEx* score, const NumeralEx& highScore, Action onComplete) {
  RankingBattleScoreDialog* dialog = scoreDialog_.Get();
  if (score == nullptr || dialog == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  dialog->OpenDialog(*score, highScore, std::move(onComplete));
}

// Grants the challenge bonus when the status is Play, and in any other status just continues.
void RankingBattleDialog::OpenChallengeBonusStatusDialog(Action onCloseAction) {
  if (league_ == nullptr || league_->ChallengeBonusStatus() != RankingBattleChallengeBonusStatus::Play) {
    if (onCloseAction) onCloseAction();
    return;
  }
  const std::vector<AddItemData> list{
      AddItemData(static_cast<int32_t>(ItemType::Gem), RankingBattleDataController::RankingBattleChallengeBonus)};
  playerDataManager_->AddItemReal(list, PaymentType::Free);
  // Moves the status on from Play before the dialog is shown, which keeps a later opening from
  // granting the bonus again.
  league_->SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Receaved);
  OpenReward(ScriptLocalization::Ranking::ChallengeBonus(), list, std::move(onCloseAction));
}

void RankingBattleDialog::OpenStartDailyRewardDialog(Action onCloseAction) {
  const RankingBattleData* row = league_ != nullptr ? league_->GetData(league_->NowRankingClass()) : nullptr;
  // The row test stands first because it also covers a null league_; the calls on league_ after it
  // rely on that. The reward needs an unclaimed day, an entry in the current term and an item that
  // the player data knows.
  if (row == nullptr || !league_->IsDailyReward() || !league_->IsEntry() ||
      playerDataManager_->GetItemStatusData(row->EveryDayRewardItemId()) == nullptr) {
    if (onCloseAction) onCloseAction();
    return;
  }
  const std::vector<AddItemData> list{AddItemData(row->EveryDayRewardItemId(), row->EveryDayRewardItemCount())};
  playerDataManager_->AddItemReal(list, PaymentType::Free);
  // Marks the day as claimed before the dialog opens, so an opening that is cut short does not pay
  // twice.
  league_->GettingDailyReward();
  OpenReward(ScriptLocalization::Ranking::GetEveryDayReward(), list, std::move(onCloseAction));
}

// ---- the list ----

void RankingBattleDialog::SetRankingData(bool isLast, RankingClass rankingClass) {
  // Switches the view to one class and term: the fixed parts change at once, while the rows arrive
  // with the reply. The tabs, the picker and the opening all come through here.
  if (league_ == nullptr) return;
  isLastRanking_ = isLast;
  // The tab being shown is the disabled one, so pressing it again cannot start a second request
  // for the same list.
  if (CommonButton* b = thisTimeButton_.Get()) b->SetIsEnable(isLast);
  if (CommonButton* b = lastTimeButton_.Get()) b->SetIsEnable(!isLast);
  SetGradient(thisTimeButton_.Get(), !isLast);
  SetGradient(lastTimeButton_.Get(), isLast);
  if (AdButton* b = startButton_.Get()) b->GetGameObject().SetActive(!isLast);
  if (GameObject* o = challengeCountBonusParent_.Get(); o != nullptr && isLast) o->SetActive(false);
  if (CommonButton* b = otherClassButton_.Get()) b->GetGameObject().SetActive(isLast);
  if (TextEx* t = leagueLimitDayText_.Get()) t->GetGameObject().SetActive(!isLast);
  if (GameObject* o = lastTimeText_.Get()) o->SetActive(isLast);
  if (TextEx* t = classNameText_.Get()) t->SetText(ClassName(rankingClass));
  if (auto* image = classIconImage_.Get()) image->SetSprite(ClassBadgeSprite(rankingClass));
  RankingBattleScroll* list = scroll_.Get();
  // Records which list is now wanted, before the request goes out. The reply handler compares
  // against this, so with two quick tab changes only the list chosen last is filled in, whichever
  // reply comes first.
  if (list != nullptr) list->SetDataReservation(isLast, rankingClass);
  if (TextEx* t = scoreText_.Get()) {
    // Shows the player's own score for the chosen term, not one for the class on display. Without
    // an entry the abstention text stands in its place.
    if (isLast)
      t->SetText(league_->IsLastEntry() ? NumberUnit::ToReadableString(league_->LastScore())
                                        : ScriptLocalization::Common::Abstention());
    else
      t->SetText(league_->IsEntry() && league_->RankingOwnUserData()
                     ? NumberUnit::ToReadableString(league_->RankingOwnUserData()->Score())
                     : ScriptLocalization::Common::Abstention());
  }
  std::weak_ptr<bool> alive = alive_;
  Network::RankingBattleRestClient::GetRankingData(
      rankingClass, isLast,
      [this, alive, isLast, rankingClass](const Data::Network::RankingData& data) {
        if (alive.expired() || !GetGameObject().ActiveInHierarchy()) return;
        RankingBattleScroll* shown = scroll_.Get();
        // A reply to a list the player has left since.
        if (shown == nullptr || !shown->IsReservation(isLast, rankingClass)) return;
        std::optional<int> own;
        const Utility::UserCommonManager* clock = Clock();
        const std::string userId = clock != nullptr ? clock->UserId() : std::string();
        // An empty user id must not match a row, so without a clock or an id own stays empty and
        // no row is centred for the player.
        for (size_t i = 0; i < data.ListUser().size(); ++i)
          if (!userId.empty() && data.ListUser()[i].UserId() == userId) own = static_cast<int>(i);
        shown->SetData(data);
        // The player's row is centred in the current term only; a list of the last term is passed
        // no row even if the player is in it.
        shown->CenterRow(isLast ? std::nullopt : own);
      },
      [this, alive](int32_t code) {
        if (!alive.expired()) OnError(code);
      });
  SetBattleCharacteristics();
}

// Refreshes the two characteristics of the higher classes. The test uses the player's current
// class and not the class on display, and the panel is hidden on the last term's tab.
void RankingBattleDialog::SetBattleCharacteristics() {
  GameObject* panel = skillPanel_.Get();
  if (panel == nullptr || league_ == nullptr || playerDataManager_ == nullptr) return;
  const bool shown = static_cast<int32_t>(league_->NowRankingClass()) >=
                         static_cast<int32_t>(RankingBattleDataController::BattleCharacteristicsClass) &&
                     !isLastRanking_;
  panel->SetActive(shown);
  if (!shown) return;
  const StageCharacteristicsController& characteristics = playerDataManager_->GetStageCharacteristicsController();
  const auto& list = characteristics.RankingBattleCharacteristicsDataList();
  const auto& contents = characteristics.SkillContentList();
  // As many texts and conditions as there are characteristics, at most two; the rest hide.
  for (size_t i = 0; i < skillTexts_.size(); ++i) {
    // Guards both a short list and an empty slot: with one characteristic the left text is shown
    // and the right one hidden.
    const bool has = i < list.size() && list[i] != nullptr;
    if (TextEx* text = skillTexts_[i].Get()) {
      text->GetGameObject().SetActive(has);
      if (has)
        text->SetRichText(list[i]->GetNoneRequestSkillText(false, false) +
                          Define::GetSpriteTag(i == 0 ? SpriteTagType::UpArrow : SpriteTagType::DownArrow));
    }
    SkillRequest* request = i < skillRequests_.size() ? skillRequests_[i].Get() : nullptr;
    if (request == nullptr) continue;
    // The condition needs its own entry in the second list; a characteristic without one shows its
    // text alone.
    const bool requested = has && i < contents.size() && contents[i] != nullptr;
    request->GetGameObject().SetActive(requested);
    if (requested) request->SetData(*contents[i]);
  }
  // The texts above appear for any characteristic in the list, but the coloured frames only for
  // one that is in force at the moment. A missing entry counts as not in force.
  const bool positive = !list.empty() && list[0] != nullptr && list[0]->IsValidity();
  const bool negative = list.size() > 1 && list[1] != nullptr && list[1]->IsValidity();
  if (auto* f = positiveFrame_.Get()) {
    f->SetSprite(positive ? "ui/ranking/frame-positive" : "ui/ranking/frame-default");
    // The tint is reset to white as well, or the default frame would keep the colour of an earlier
    // positive state.
    f->SetColor(positive ? platform::engine::Color{1, 250 / 255.0f, 191 / 255.0f, 1} : kWhite);
  }
  if (auto* f = negativeFrame_.Get()) f->SetSprite(negative ? "ui/ranking/frame-negative" : "ui/ranking/frame-default");
  if (GameObject* o = negativeSkillIcon_.Get()) {
    o->SetActive(negative);
    // Play is called only for a mark that has just been made active and has a controller loaded.
    if (auto* mark = o->GetComponent<platform::ui::Animator>(); negative && mark != nullptr &&
                                                                 mark->RuntimeAnimatorController() != nullptr)
      mark->Play(NegativeMarkMoveState, 0);
  }
}

void RankingBattleDialog::SetBackground() {
  if (league_ == nullptr) return;
  // Class value 12 still has the normal look and 13 is the first with the competition look. This
  // follows the player's class, so choosing another class in the picker does not change the
  // background.
  const bool compet = static_cast<int32_t>(league_->NowRankingClass()) > 12;
  if (auto* back = normalBackImage_.Get()) {
    auto* g = back->GetGameObject().GetComponent<GradationController>();
    if (g == nullptr) g = back->GetGameObject().AddComponent<GradationController>();
    if (compet)
      g->SetColor(CompetBackColorTop, CompetBackColorBottom);
    else
      g->SetColor(NormalBackColor);
  }
  if (GameObject* o = competImage_.Get()) o->SetActive(compet);
  if (auto* top = topImage_.Get()) top->SetSprite(compet ? CompetTopSprite : NormalTopSprite);
}

// ---- countdowns ----

void RankingBattleDialog::SetPeriodLimit() {
  // The old subscription ends first, so a repeated call does not leave two countdowns that would
  // each open the end dialog.
  if (timerDisposable_) timerDisposable_->Dispose();
  timerDisposable_ = nullptr;
  Utility::UserCommonManager* clock = Clock();
  if (clock == nullptr || league_ == nullptr) return;
  if (TextEx* t = leagueLimitDayText_.Get()) t->SetColor(league_->IsHeld() ? ColorDefine::Yellow2 : kWhite);
  std::weak_ptr<bool> alive = alive_;
  // Shared with the tick, which outlives this call. The first tick arrives during Subscribe, when
  // timerDisposable_ is not yet set and stop cannot dispose anything; the flag carries its request
  // to the check after the subscription.
  auto stopped = std::make_shared<bool>(false);
  auto tick = [this, alive, stopped](int64_t) {
    if (alive.expired() || league_ == nullptr) return;
    TextEx* text = leagueLimitDayText_.Get();
    const bool held = league_->RankingLeagueData() && league_->RankingLeagueData()->IsHeld();
    const int64_t remaining = league_->GetRankingBattleRemainingTime();
    auto stop = [this, stopped] {
      *stopped = true;
      if (timerDisposable_) timerDisposable_->Dispose();
    };
    // Running term: each tick rewrites the remaining time, and the colour changes below 3600, so
    // 3600 is white and 3599 yellow.
    if (held && remaining > 0) {
      if (text != nullptr) {
        text->SetText(Format(ScriptLocalization::Common::More(), Utility::UserCommonManager::GetTimeFormatHour(remaining)));
        text->SetColor(remaining < 3600 ? ColorDefine::Yellow2 : kWhite);
      }
      return;
    }
    // The term was held but its time has run out. The start control is shut at once, and the
    // dialog reloads itself after the player has dismissed the message. Stopping the ticks keeps
    // the message from opening again on the next one.
    if (held) {
      if (DialogManager* dialogs = CurrentDialogManager())
        dialogs->OpenDialog0(ScriptLocalization::Ranking::LeagueEnd(), ScriptLocalization::Ranking::LeagueEndDiscription(),
                             [this, alive] {
                               if (!alive.expired()) CloseAndReopen();
                             });
      if (text != nullptr) {
        text->SetColor(kWhite);
        text->SetText(ScriptLocalization::Common::End());
      }
      isOpenRankingBattle_ = false;
      SetStartButton();
      stop();
      return;
    }
    const int64_t next = league_->GetRankingBattleNextTime();
    if (text != nullptr) text->SetColor(kWhite);
    // Between terms: counts down to the next one. Zero still counts as waiting; the update message
    // comes with the first negative value.
    if (next >= 0) {
      if (text != nullptr)
        text->SetText(Format(ScriptLocalization::Ranking::OpenIn(), Utility::UserCommonManager::GetTimeFormatHour(next)));
      return;
    }
    if (DialogManager* dialogs = CurrentDialogManager())
      dialogs->OpenDialog0(ScriptLocalization::Ranking::LeagueUpdate(),
                           ScriptLocalization::Ranking::LeagueUpdateDiscription(), [this, alive] {
                             if (!alive.expired()) CloseAndReopen();
                           });
    if (text != nullptr) text->SetText(ScriptLocalization::Ranking::PreparingNow());
    stop();
  };
  timerDisposable_ = clock->NowTime().Subscribe(std::function<void(const int64_t&)>(tick));
  // The first tick, delivered at once, may already have ended the countdown.
  if (*stopped && timerDisposable_) timerDisposable_->Dispose();
}

// Shows or hides the boost and restarts its countdown. It may be called at any time, because the
// previous subscription is dropped before a new one is made; without an active boost none is made.
void RankingBattleDialog::SetDopingTimer() {
  if (league_ == nullptr) return;
  const bool active = league_->IsDopingEffect();
  if (GameObject* o = dopingObject_.Get()) o->SetActive(active);
  if (dopingDisposable_) dopingDisposable_->Dispose();
  dopingDisposable_ = nullptr;
  Utility::UserCommonManager* clock = Clock();
  if (!active || clock == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  dopingDisposable_ = clock->NowTime().Subscribe(std::function<void(const int64_t&)>([this, alive](const int64_t& now) {
    if (alive.expired()) return;
    // With an end time of 1000 the tick at 940 shows 60. At 1000 nothing is left, and the method
    // is run again on the next frame, which ends this subscription and hides the boost if it is
    // over by then.
    const int64_t left = league_->DopingEffectEndTime() - now;
    if (left <= 0 || !league_->IsDopingEffect()) {
      // Run again outside the tick that is being delivered.
      platform::async::Run(*this, [this]() -> platform::async::Task<void> {
        co_await platform::async::NextFrame();
        if (Alive()) SetDopingTimer();
      }).Forget();
      return;
    }
    if (TextEx* t = dopingEffectTimeText_.Get()) t->SetText(Utility::UserCommonManager::GetTimeFormatMinute(left));
  }));
}

// ---- the start control ----

std::string RankingBattleDialog::StartItemSprite() const {
  const auto* image = startButtonItemImage_.Get();
  return image != nullptr ? image->Sprite() : std::string();
}

// Derives the whole start control from the current state: way to pay, icon, text, click action and
// whether it can be pressed. It keeps nothing from the previous call, so any change that matters
// can simply call it again. The ways are tried in a fixed order: ticket, then advertisement, then
// gems.
void RankingBattleDialog::SetStartButton() {
  AdButton* button = startButton_.Get();
  if (button == nullptr || league_ == nullptr || ticketStatusData_ == nullptr || gemStatusData_ == nullptr) return;
  auto iconOf = [](const ItemStatusData& item) {
    const auto sprite = item.IconSprite();
    // Without a sprite the item's id gives the name: id 12 becomes "item/12".
    return sprite ? sprite->Key() : "item/" + std::to_string(item.Id());
  };
  const std::string daily = ScriptLocalization::Common::USlash() + std::to_string(ticketStatusData_->RecoveryCount());
  bool enabled = true;
  if (NumeralEx(ticketStatusData_->Quantity()) > 0.0) {
    // Tickets are used first: with 2 tickets and advertisement battles left, a press still spends
    // a ticket. startPayment_ holds 0, 1 or 2 for ticket, advertisement and gems, and must agree
    // with the flags passed to StartRankingBattle.
    startPayment_ = 0;
    button->SetAd(false);
    button->SetClickReward(AdVideo::RankingBattle, [this] { StartRankingBattle(true, false, false); });
    if (auto* image = startButtonItemImage_.Get()) image->SetSprite(iconOf(*ticketStatusData_));
    if (TextEx* t = startButtonText_.Get()) {
      t->SetText(ticketStatusData_->QuantityText() + daily);
      t->SetColor(kWhite);
    }
  } else if (league_->AdBattleCount() >= 1) {
    startPayment_ = 1;
    button->SetAd(true);
    button->SetClickReward(AdVideo::RankingBattle, [this] { StartRankingBattle(false, true, false); });
    if (TextEx* t = startButtonText_.Get()) t->SetText(std::to_string(league_->AdBattleCount()) + daily);
  } else {
    startPayment_ = 2;
    // Having exactly the price is enough. This is the only way to pay that can disable the button
    // by itself, since the other two are chosen only when something is left to use.
    enabled = !(NumeralEx(gemStatusData_->Quantity()) < static_cast<double>(RankingBattleDataController::GemBattleQuantity));
    button->SetAd(false);
    button->SetClickReward(AdVideo::RankingBattle, [this] { StartRankingBattle(false, false, true); });
    if (auto* image = startButtonItemImage_.Get()) image->SetSprite(iconOf(*gemStatusData_));
    if (TextEx* t = startButtonText_.Get()) {
      t->SetText(std::to_string(RankingBattleDataController::GemBattleQuantity));
      t->SetColor(enabled ? kWhite : ColorDefine::Red);
    }
  }
  SetStartLabel();
  // A press waiting for its maintenance reply keeps the button off.
  startEnabled_ = enabled && isOpenRankingBattle_ && !startPending_;
  button->SetIsEnable(startEnabled_);
  startGray_ = !startEnabled_;
  for (auto* image : {startButtonItemImage_.Get(), button->ButtonBackImage()})
    if (image != nullptr) image->SetMaterial(startGray_ ? kGrayMaterial : "");
  if (NoticeIcon* badge = startButtonNoticeIcon_.Get())
    badge->SetActive(league_->ChallengeBonusStatus() == RankingBattleChallengeBonusStatus::None && isOpenRankingBattle_);
  ConsecutivePlayBonusCountUi();
}

// The label names the action while the league is open and otherwise shows that the results are
// being counted. The dots have to be stopped first, or their animation would go on writing over
// the new text.
void RankingBattleDialog::SetStartLabel() {
  TextEx* label = startLabel_.Get();
  if (label == nullptr) return;
  if (isOpenRankingBattle_) {
    label->StopDotAnimation();
    label->SetText(ScriptLocalization::Ranking::ChallengeRankingBattle());
    return;
  }
  // The dots run only on a shown label; the text stands meanwhile.
  if (!label->GetGameObject().ActiveInHierarchy()) label->SetText(ScriptLocalization::Ranking::RankingCalculatingNow());
  label->StartDotAnimation(ScriptLocalization::Ranking::RankingCalculatingNow());
}

void RankingBattleDialog::ConsecutivePlayBonusCountUi() {
  if (league_ == nullptr) return;
  const int32_t count = league_->ConsecutivePlayBonusCount();
  // Needs a count of at least 1, an open league and the current term's tab; a change to any of
  // these calls for another run of this method.
  if (GameObject* o = challengeCountBonusParent_.Get()) o->SetActive(count >= 1 && isOpenRankingBattle_ && !isLastRanking_);
  if (TextEx* t = challengeCountBonusText_.Get()) {
    t->SetText("+" + std::to_string(count) + ScriptLocalization::Common::UPercent());
    // The colour marks a bonus that has reached its maximum, the maximum itself included.
    t->SetColor(count >= RankingBattleDataController::ConsecutivePlayBonusMaxCount ? ColorDefine::Yellow2 : kWhite);
  }
}

// Takes the battle from the press to its start. The maintenance state is asked for first, and
// payment comes last among the steps that can still refuse. SetStartButton passes exactly one flag
// as true; with none set the method ends without starting.
void RankingBattleDialog::StartRankingBattle(bool isTicket, bool isAd, bool isGem) {
  if (league_ == nullptr || startPending_) return;
  // Set before the button is refreshed, so that SetStartButton disables it. A second press during
  // the request would otherwise pay twice.
  startPending_ = true;
  SetStartButton();
  std::weak_ptr<bool> alive = alive_;
  // Shared by both replies. It releases the button and tells the caller whether the dialog still
  // exists; on false no member may be used.
  auto done = [this, alive] {
    if (alive.expired()) return false;
    startPending_ = false;
    SetStartButton();
    return true;
  };
  league_->GetRankingBattleMaintenance(
      [this, done, isTicket, isAd, isGem] {
        if (!done()) return;
        if (league_->RankingBattleMaintenanceData() && league_->RankingBattleMaintenanceData()->IsMaintenance()) {
          OpenMaintenanceDialog();
          return;
        }
        // Nothing is paid for a battle that could not start.
        const auto* master = PlayerDataManager::MasterData();
        const int32_t stages = master != nullptr ? static_cast<int32_t>(master->RankingStageContentMasterDataList().size()) : 0;
        if (!startRankingBattle_) {
          platform::engine::Log::Error("ranking battle: no battle starter is set; nothing was paid");
          return;
        }
        if (stages < 1) {
          platform::engine::Log::Error("ranking battle: no ranking stage rows; nothing was paid");
          return;
        }
        if (isTicket) {
          // The amount may have changed since the press, so the result of the payment decides. If
          // it is refused, the dialog stays open and no battle starts.
          if (!ticketStatusData_->Use(1)) return;
        } else if (isAd) {
          league_->UseAdBattleCount();
        } else if (isGem) {
          if (!gemStatusData_->Use(RankingBattleDataController::GemBattleQuantity)) return;
          league_->AddGemBattleCount();
        } else {
          return;
        }
        // From here on the battle is paid for. The dialog closes and the entry is recorded before
        // the starter takes over.
        CloseDialog();
        league_->SetEntry(true);
        const int32_t token = league_->RankingLeagueData() ? league_->RankingLeagueData()->UpdateToken() : 0;
        platform::random::Generator& random = platform::random::App();
        // Seeding with the league's token makes the draw repeatable: the same token and the same
        // number of stages give the same stage. Another draw between this line and the next would
        // change the result.
        random.InitState(token);
        // Stages are numbered from 1, and the bound passed is one past the last: 10 rows give
        // Range(1, 11). The earlier test for at least one row keeps this range from being empty.
        const int32_t stage = random.Range(1, stages + 1);
        startRankingBattle_(stage);
      },
      [this, done](int32_t code) {
        if (done()) OnError(code);
      });
}

}  // namespace Orvane::MainGame::RankingBattle
