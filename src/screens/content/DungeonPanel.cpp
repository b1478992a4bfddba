/*
 * Builds and drives the dungeon selection cards: what they show, whether they can be started, and
 * how an entry is paid for with tickets, ads or gold. A card is built first and then given its
 * player data through Initialize; the ticket-based ones also need SetData, which subscribes to the
 * dungeon and its ticket item so that later changes rerun StatusUpdate. A start tap there ends in
 * StartDungeon, which hands the dungeon to the caller's callback or settles a skip at once and
 * shows it through the dialog. The gold-priced card follows a shorter path of its own.
 */
#include "screens/content/DungeonPanel.h"

#include <algorithm>
#include <cmath>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "core/SoundDefine.h"
#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "platform/async/CompletionSource.h"
#include "platform/l10n/Format.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "screens/content/DungeonDialog.h"
#include "screens/shop/ItemRewardDialog.h"
#include "services/AdManager.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/MainGameDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane::MainGame::UIDungeon {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
namespace L = ScriptLocalization::Common;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kGrey{0.8f, 0.8f, 0.8f, 1};
constexpr Color kLockTint{0.6f, 0.6f, 0.6f, 1};

// Box is the size and at the offset from the anchor. Raycasts are switched off so that a text
// lying over a button does not catch the taps meant for it.
TextEx* Label(GameObject* parent, const char* name, float size, Vector2 box, Vector2 at) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta(box);
  label->LabelRect().SetAnchoredPosition(at);
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->SetFontSize(size);
  return label;
}

SelectStatusButton* Button(GameObject* parent, const char* name, Vector2 box, Vector2 at) {
  SelectStatusButton* button = SelectStatusButton::Create(name, parent);
  auto* rect = button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta(box);
  rect->SetAnchoredPosition(at);
  return button;
}

// Null means the dungeon has no entry in the release list. IsUnlocked reads that as open from the
// start, so a dungeon left out of the list is not locked.
const ReleaseCondition* ConditionOf(DungeonType type) {
  const auto& list = ReleaseContentDefine::DungeonContentList();
  const auto it = list.find(type);
  return it == list.end() ? nullptr : it->second;
}

// Brings a large-number quantity down to an int for counting tickets: a missing item and negative
// values give 0, fractions are dropped, and anything from 2147483647 up is held there, because
// casting a larger double to int32_t is undefined. So 3.9 becomes 3 and 5e12 becomes 2147483647.
int32_t QuantityInt(const ItemStatusData* item) {
  if (item == nullptr) return 0;
  const double q = Utility::NumeralEx(item->Quantity()).GetValueD();
  return q >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(std::floor(std::max(0.0, q)));
}

bool IsAdSkip() {
  const Utility::UserCommonManager* user = StateServices::UserCommon();
  return user != nullptr && user->IsAdSkip();
}

// The ad manager is looked up when an ad is requested, not when the function is made, so a panel
// can be initialized before the manager exists. Without a manager the request yields false, which
// OnClickStartButton treats as an ad that earned nothing. The lambda captures nothing and takes
// the video by value, so the coroutine depends on no outside object while it is suspended.
AdRequest DefaultAdRequest() {
  return [](AdVideo video) -> platform::async::Task<bool> {
    AdManager* ads = AppRootAd();
    if (ads == nullptr) co_return false;
    co_return co_await ads->Request(video);
  };
}

}  // namespace

// Kinds without an ad of their own, such as PreviousLifeDungeon, give None.
AdVideo DungeonAdVideo(DungeonType type) {
  switch (type) {
    case DungeonType::GoldDungeon: return AdVideo::GoldDungeon;
    case DungeonType::MatatabiDungeon: return AdVideo::SpiceField;
    case DungeonType::TreasureDungeon: return AdVideo::HiddenTreasureDungeon;
    case DungeonType::BossRushDungeon: return AdVideo::BossRushDungeon;
    case DungeonType::ChallengeDungeon: return AdVideo::ChallengeDungeon;
    default: return AdVideo::None;
  }
}

// The numbers do not follow the order of the cases: TreasureDungeon is 4 and BossRushDungeon is 3.
// A locked treasure dungeon therefore gives "4Locked". An empty result means the kind has no
// banner, and StatusUpdate then keeps the name it already had.
std::string BannerAnimationName(DungeonType type, bool locked) {
  std::string name;
  switch (type) {
    case DungeonType::GoldDungeon: name = "1"; break;
    case DungeonType::MatatabiDungeon: name = "2"; break;
    case DungeonType::TreasureDungeon: name = "4"; break;
    case DungeonType::BossRushDungeon: name = "3"; break;
    case DungeonType::ChallengeDungeon: name = "5"; break;
    default: return {};
  }
  return locked ? name + "Locked" : name;
}

// ---- DungeonPanel ----

void DungeonPanel::SetCentralDistanceRate(float rate) {
  const float r = std::clamp(rate, 0.0f, 1.0f);
  if (platform::ui::RectTransform* p = panel_.Get()) p->GetGameObject().GetTransform().SetLocalScale({1 - 0.1f * r, 1 - 0.1f * r, 1});
  const float a = std::min((2 * r - 1) * 0.5f, 0.5f);
  if (platform::ui::Image* dark = overblackImage_.Get()) {
    // At zero alpha the overlay is switched off altogether, so a centred card does not draw an
    // invisible full-size image.
    dark->GetGameObject().SetActive(a > 0);
    Color c = dark->GetColor();
    c.a = std::max(a, 0.0f);
    dark->SetColor(c);
  }
}

platform::ui::RectTransform* DungeonPanel::GetRectTransform() {
  return GetGameObject().GetComponent<platform::ui::RectTransform>();
}

// Keeps the address of the player data, not a copy, so that object has to outlive the panel.
void DungeonPanel::Initialize(PlayerDataManager& playerDataManager, StartDungeonAction onStartDungeon) {
  playerDataManager_ = &playerDataManager;
  onStartDungeon_ = std::move(onStartDungeon);
}

void DungeonPanel::SetScroll(platform::ui::ScrollRect* scroll) {
  if (SelectStatusButton* start = startButton_.Get()) start->SetScroll(scroll);
}

// Each level of the hierarchy passes the scroll on to its base first and then to the buttons it
// added itself. A new button in a subclass needs the same treatment in its own override.
void DungeonNormalPanel::SetScroll(platform::ui::ScrollRect* scroll) {
  DungeonPanel::SetScroll(scroll);
  if (SelectStatusButton* skip = dungeonSkipButton_.Get()) skip->SetScroll(scroll);
}

void DungeonLevelSelectPanel::SetScroll(platform::ui::ScrollRect* scroll) {
  DungeonNormalPanel::SetScroll(scroll);
  if (CommonScrollButton* b = levelDownButton_.Get()) b->SetScroll(scroll);
  if (CommonScrollButton* b = levelUpButton_.Get()) b->SetScroll(scroll);
}

// None stands for a panel that has not been given a dungeon yet.
DungeonType DungeonPanel::GetDungeonType() const {
  return dungeonStatusData_ != nullptr ? dungeonStatusData_->GetDungeonType() : DungeonType::None;
}

DungeonDataController* DungeonPanel::GetDungeonDataController() const {
  return playerDataManager_ != nullptr ? &playerDataManager_->GetDungeonDataController() : nullptr;
}

// Creates the parts shared by the whole family: the card body, a kind label, the start button and
// the dark overlay that SetCentralDistanceRate fades. It has to run before anything that calls
// PanelObject or sets up the start button.
void DungeonPanel::BuildFrame(const std::string& name) {
  Node root(GetGameObject());
  root.Size(Size);
  Node panel = root.Child("Panel");
  panel.Box(Size).AddImage({}, {0.16f, 0.14f, 0.26f, 1});
  panel_ = &panel.Rect();
  Label(&panel.Object(), "Kind", 22, {400, 30}, {0, 420})->SetText(name);
  startButton_ = Button(&panel.Object(), "StartButton", {420, 110}, {0, -370});
  Node dark = panel.Child("Overblack");
  dark.Fill().AddImage({}, {0, 0, 0, 0});
  // The overlay covers the full card, so it must let touches through or a half-faded card could
  // not be tapped.
  dark.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  overblackImage_ = dark.Object().GetComponent<platform::ui::Image>();
  dark.Active(false);
}

// Dereferences the handle without a check, so it is valid only after BuildFrame and while the card
// body exists.
GameObject& DungeonPanel::PanelObject() const { return panel_.Get()->GetGameObject(); }

// ---- DungeonNormalPanel ----

void DungeonNormalPanel::BuildNormal(const std::string& name) {
  BuildFrame(name);
  GameObject* p = &PanelObject();
  Node image = Node(*p).Child("DungeonImage");
  image.Box({560, 360}, {0, 160}).AddImage({}, kWhite);
  dungeonImage_ = image.Object().GetComponent<platform::ui::Image>();
  dungeonNameText_ = Label(p, "DungeonName", 40, {560, 60}, {0, 370});
  Node common = Node(*p).Child("CommonPanel");
  common.Box({600, 300}, {0, -120});
  commonPanel_ = &common.Object();
  Node tickets = common.Child("TicketGroup");
  tickets.Box({400, 60}, {0, 100});
  ticketGroup_ = &tickets.Object();
  Node icon = tickets.Child("ConsumItemImage");
  icon.Box({56, 56}, {-150, 0}).AddImage();
  consumItemImage_ = icon.Object().GetComponent<platform::ui::Image>();
  consumItemText_ = Label(&tickets.Object(), "ConsumItemText", 34, {260, 56}, {40, 0});
  Node ads = common.Child("AdGroup");
  ads.Box({400, 60}, {0, 100});
  adGroup_ = &ads.Object();
  Label(&ads.Object(), "AdMark", 26, {80, 56}, {-150, 0})->SetText("AD");
  adCountText_ = Label(&ads.Object(), "AdCountText", 30, {300, 56}, {40, 0});
  dungeonSkipButton_ = Button(&common.Object(), "DungeonSkipButton", {300, 70}, {0, -110});
  Node lock = Node(*p).Child("LockPanel");
  lock.Box({600, 200}, {0, -120});
  lockPanel_ = &lock.Object();
  releaseTermText_ = Label(&lock.Object(), "ReleaseTermText", 30, {560, 120}, {0, 0});
}

// Connects the buttons and the skip status but shows no dungeon yet; that is left to SetData. The
// click handlers capture a handle and look the panel up again on each call, because a button
// callback or a started task may run when the panel is already gone.
void DungeonNormalPanel::Initialize(PlayerDataManager& playerDataManager, DungeonDialog* dungeonDialog,
                                    StartDungeonAction onStartDungeon, AdRequest adRequest) {
  DungeonPanel::Initialize(playerDataManager, std::move(onStartDungeon));
  dungeonDialog_ = dungeonDialog;
  dungeonDialogHandle_ = dungeonDialog;
  // An empty adRequest selects the ad manager of the app; a caller can pass its own function to
  // decide how an ad is obtained and whether it counted.
  adRequest_ = adRequest ? std::move(adRequest) : DefaultAdRequest();
  Handle<DungeonNormalPanel> self(this);
  if (SelectStatusButton* start = startButton_.Get())
    start->SetClick([self] {
      if (DungeonNormalPanel* p = self.Get()) platform::async::Run(*p, [p] { return p->OnClickStartButton(); }).Forget();
    });
  dungeonSkipStatusData_ = playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::DungeonSkip);
  // A subscription id of 0 means not subscribed. The test keeps a second Initialize from adding
  // the handler twice, after which only one of the two could be removed.
  if (dungeonSkipStatusData_ != nullptr && skipStatusSubscription_ == 0)
    skipStatusSubscription_ = dungeonSkipStatusData_->OnChangeActive().Add([self] {
      if (DungeonNormalPanel* p = self.Get()) p->SetDungeonSkipButton();
    });
  // The choice is written to the dungeon data and then read back by SetDungeonSkipButton, which
  // makes the data the source of truth and isDungeonSkip_ a copy of it for the start button.
  if (SelectStatusButton* skip = dungeonSkipButton_.Get())
    skip->SetClick([self] {
      DungeonNormalPanel* p = self.Get();
      if (p == nullptr || p->dungeonStatusData_ == nullptr) return;
      p->dungeonStatusData_->SetDungeonSkip(!p->dungeonStatusData_->IsDungeonSkip());
      p->SetDungeonSkipButton();
    });
}

// Removes the handlers that belong to the current dungeon and ticket item. It works through the
// stored pointers, so it has to run before they are replaced; afterwards the ids would be handed
// to the wrong objects. The skip status subscription is independent of the dungeon and stays until
// OnDestroy.
void DungeonNormalPanel::Unbind() {
  if (consumItemStatusData_ != nullptr && consumSubscription_ != 0)
    consumItemStatusData_->OnChangeGameQuantityCallback.Remove(consumSubscription_);
  if (dungeonStatusData_ != nullptr && adMaxSubscription_ != 0) dungeonStatusData_->OnAdMaxCountChange.Remove(adMaxSubscription_);
  consumSubscription_ = adMaxSubscription_ = 0;
}

// Points the panel at another dungeon, and may be called again for a reused card. The order
// matters: the old handlers go first, then the pointers change, then the new handlers are added
// and the display is refreshed from the new data. A null ticket item is accepted and counts as
// zero tickets.
void DungeonNormalPanel::SetData(DungeonData& dungeonStatusData, ItemStatusData* consumItemStatusData,
                                 ItemStatusData* /*rewardItemStatusData*/) {
  Unbind();
  Handle<DungeonNormalPanel> self(this);
  auto update = [self] {
    if (DungeonNormalPanel* p = self.Get()) p->StatusUpdate();
  };
  dungeonStatusData_ = &dungeonStatusData;
  consumItemStatusData_ = consumItemStatusData;
  if (consumItemStatusData_ != nullptr) consumSubscription_ = consumItemStatusData_->OnChangeGameQuantityCallback.Add(update);
  adMaxSubscription_ = dungeonStatusData.OnAdMaxCountChange.Add(update);
  if (TextEx* name = dungeonNameText_.Get()) name->SetText(dungeonStatusData.DungeonName());
  // Forgets the banner of the previous dungeon, since StatusUpdate leaves the name alone for kinds
  // that have none and the old one would otherwise stay on a reused card.
  bannerAnimation_.clear();
  StatusUpdate();
  if (platform::ui::Image* icon = consumItemImage_.Get(); icon != nullptr && consumItemStatusData_ != nullptr && consumItemStatusData_->IconSprite())
    icon->SetSprite(consumItemStatusData_->IconSprite()->Key());
}

// Without player data or a dungeon the answer is locked, so a half-initialized panel does not
// offer an entry.
bool DungeonNormalPanel::IsUnlocked() const {
  if (playerDataManager_ == nullptr || dungeonStatusData_ == nullptr) return false;
  const ReleaseCondition* condition = ConditionOf(GetDungeonType());
  return condition == nullptr || playerDataManager_->IsRelease(*condition);
}

GameObject* DungeonNormalPanel::TicketGroup() const { return ticketGroup_.Get(); }
GameObject* DungeonNormalPanel::AdGroup() const { return adGroup_.Get(); }
GameObject* DungeonNormalPanel::LockPanel() const { return lockPanel_.Get(); }
GameObject* DungeonNormalPanel::CommonPanel() const { return commonPanel_.Get(); }

// Redraws the card from the current data and can be called at any time, as it keeps no partial
// state between calls. Tickets come first: with 2 tickets and 3 ads left the ticket group shows,
// with 0 tickets and 3 ads the ad count shows, and with neither the countdown to the next ad takes
// its place.
void DungeonNormalPanel::StatusUpdate() {
  if (dungeonStatusData_ == nullptr) return;
  const bool unlocked = IsUnlocked();
  if (GameObject* c = commonPanel_.Get()) c->SetActive(unlocked);
  if (GameObject* l = lockPanel_.Get()) l->SetActive(!unlocked);
  if (platform::ui::Image* image = dungeonImage_.Get()) image->SetColor(unlocked ? kWhite : kBlack);
  // The countdown is stopped before the state is known and started again below only if both
  // tickets and ads are gone. Otherwise an old subscription could go on writing over the ad count.
  AdTimeDisposableDispose();
  if (unlocked) {
    const int32_t quantity = QuantityInt(consumItemStatusData_);
    const bool possible = quantity > 0 || dungeonStatusData_->RemainingAdCount() > 0;
    if (SelectStatusButton* start = startButton_.Get())
      start->SetStatus(possible ? SelectStatusButton::PossibleIndex : SelectStatusButton::ImpossibleIndex, possible);
    const bool tickets = quantity > 0;
    if (GameObject* t = ticketGroup_.Get()) t->SetActive(tickets);
    if (GameObject* a = adGroup_.Get()) a->SetActive(!tickets);
    // A positive quantity also proves that the ticket item is not null, because QuantityInt
    // returns 0 for null. That is why the pointer is used here without a test.
    if (tickets) {
      if (TextEx* text = consumItemText_.Get())
        text->SetText(consumItemStatusData_->QuantityText() + L::USlash() +
                      std::to_string(consumItemStatusData_->RecoveryCount()));
    } else if (dungeonStatusData_->RemainingAdCount() < 1) {
      SetAdTimeText();
    } else if (TextEx* text = adCountText_.Get()) {
      text->SetText(std::to_string(dungeonStatusData_->RemainingAdCount()) + L::USlash() +
                    std::to_string(dungeonStatusData_->MaxAdCount()));
    }
  } else if (const ReleaseCondition* condition = ConditionOf(GetDungeonType())) {
    if (TextEx* text = releaseTermText_.Get()) text->SetRichText(MainGameDefine::GetReleaseText(*condition, true, false));
  }
  // The rig holds no animation of a kind without a banner; the name is kept as it is then.
  const std::string name = BannerAnimationName(GetDungeonType(), !unlocked);
  if (!name.empty() && name != bannerAnimation_) bannerAnimation_ = name;
  bannerGrey_ = !unlocked;
}

// Gives the skip button one of three looks. It is hidden when skipping is not possible here, shown
// grey and off when the skip status is inactive, and otherwise a toggle reflecting the dungeon's
// own setting.
void DungeonNormalPanel::SetDungeonSkipButton(bool isSkipPossible) {
  SelectStatusButton* button = dungeonSkipButton_.Get();
  const bool active = dungeonSkipStatusData_ != nullptr && dungeonSkipStatusData_->IsActive();
  if (active && isSkipPossible && dungeonStatusData_ != nullptr) {
    isDungeonSkip_ = dungeonStatusData_->IsDungeonSkip();
    if (button != nullptr) {
      button->SetStatus(isDungeonSkip_ ? SelectStatusButton::PossibleIndex : SelectStatusButton::ImpossibleIndex, true);
      button->SetRichText(Define::ColorHtmlText(L::DungeonSkip(), 1, 1, 1, 1) + " " + (isDungeonSkip_ ? L::ON() : L::OFF()));
      button->SetTextColor(isDungeonSkip_ ? ColorDefine::Yellow1 : ColorDefine::Pink2);
    }
  } else {
    // Only the panel's copy is cleared. The setting in the dungeon data is left as it was, so the
    // player's choice returns once the status is active again.
    isDungeonSkip_ = false;
    if (button != nullptr) {
      button->SetStatus(SelectStatusButton::MaxIndex, false);
      button->SetText(L::DungeonSkip() + " " + L::OFF());
      button->SetTextColor(kGrey);
    }
  }
  if (button != nullptr) button->GetGameObject().SetActive(isSkipPossible);
}

// The field is emptied before Dispose runs, so a nested call finds nothing left to dispose and
// repeated calls do no harm.
void DungeonNormalPanel::AdTimeDisposableDispose() {
  if (adTimeDisposable_) std::exchange(adTimeDisposable_, nullptr)->Dispose();
}

// Starts the countdown to the next free ad, replacing any running one. Nothing is started for a
// hidden card, while tickets remain, or when the ad count is already full. As hidden cards are
// skipped, OnEnable calls this again when the card appears.
void DungeonNormalPanel::SetAdTimeText() {
  AdTimeDisposableDispose();
  if (dungeonStatusData_ == nullptr || !GetGameObject().ActiveInHierarchy()) return;
  if (QuantityInt(consumItemStatusData_) > 0 || dungeonStatusData_->RemainingAdCount() >= dungeonStatusData_->MaxAdCount())
    return;
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (clock == nullptr) return;
  Handle<DungeonNormalPanel> self(this);
  // The remaining time is use time plus interval minus now. With a use time of 1000 and an
  // interval of 600, a tick at 1200 shows 400 left, and the tick at 1600 reaches the interval and
  // refills.
  adTimeDisposable_ = clock->NowTime().Subscribe([self](const int64_t& t) {
    DungeonNormalPanel* p = self.Get();
    if (p == nullptr || p->dungeonStatusData_ == nullptr) return;
    DungeonData& d = *p->dungeonStatusData_;
    const int64_t u = d.AdUseTime();
    const int64_t i = d.AdInterval();
    // The clock can also run while some ads remain, when OnEnable started it. In that case the
    // label keeps its count and only the refill check below applies.
    if (d.RemainingAdCount() < 1)
      if (TextEx* text = p->adCountText_.Get())
        text->SetText(platform::l10n::Format(L::More(), Utility::UserCommonManager::GetTimeFormatHour(i + u - t)));
    // The disposal may destroy this closure, so from here on only the local p and d are used, not
    // the captured handle. StatusUpdate then starts a new countdown if there is still no ad left.
    if (t - u >= i) {
      // Disposed from its own handler: the refill below rebuilds the display.
      p->AdTimeDisposableDispose();
      d.ReductionAdCount();
      p->StatusUpdate();
    }
  });
}

void DungeonNormalPanel::OnEnable() {
  if (dungeonStatusData_ != nullptr) SetAdTimeText();
}

// Stops the clock for a hidden card, so that it does not update text nobody sees; OnEnable resumes
// it from the stored use time, which means no waiting time is lost.
void DungeonNormalPanel::OnDisable() { AdTimeDisposableDispose(); }

void DungeonNormalPanel::OnDestroy() {
  AdTimeDisposableDispose();
  Unbind();
  if (dungeonSkipStatusData_ != nullptr && skipStatusSubscription_ != 0)
    dungeonSkipStatusData_->OnChangeActive().Remove(skipStatusSubscription_);
  skipStatusSubscription_ = 0;
}

// Settles how many runs to pay for, gathers the tickets and then calls StartDungeon. It can stay
// suspended for a long time in the count dialog or in an ad, and it gives up without starting if
// the dialog is cancelled or an ad earns nothing.
platform::async::Task<void> DungeonNormalPanel::OnClickStartButton() {
  if (starting_ || dungeonStatusData_ == nullptr || consumItemStatusData_ == nullptr) co_return;
  starting_ = true;
  // Clears the flag on every way out, including the early returns. Without it, one cancelled
  // dialog or failed ad would leave starting_ set and the button would ignore later taps.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{starting_};
  DungeonData& dungeon = *dungeonStatusData_;
  ItemStatusData& consum = *consumItemStatusData_;
  int32_t count = 1;
  // The upper limit for a skip is the tickets held. With ad skip the remaining ads count as well,
  // so 2 tickets and 3 ads allow 5. Without it, ads are not added, but an empty stock still allows
  // 1, which the loop below then pays for with a single ad.
  if (isDungeonSkip_) {
    int64_t limit = QuantityInt(&consum);
    if (IsAdSkip())
      limit += dungeon.RemainingAdCount();
    else if (limit < 1)
      limit = 1;
    DungeonDialog* dialog = dungeonDialogHandle_.Get();
    if (dialog == nullptr) co_return;
    // The callback holds its own copy of the completion source, so it can still answer after this
    // function has been suspended. TrySetResult lets a second answer pass without effect.
    platform::async::CompletionSource<int32_t> chosen;
    dialog->OpenDungeonSkip(dungeon.GetDungeonType(), limit, consum.IconSprite(),
                            [chosen](int32_t value) mutable { chosen.TrySetResult(value); });
    count = co_await chosen;
    // Zero or less is the dialog's way of saying that nothing was chosen.
    if (count <= 0) co_return;
  }
  // Each round either starts, gives up, or turns one ad into one ticket. With 2 tickets, 3 ads and
  // a count of 4, the first two rounds play an ad each, and the third finds 4 tickets and starts.
  // StartDungeon is what spends them, so tickets earned before a failed ad stay with the player.
  for (;;) {
    if (QuantityInt(&consum) >= count) {
      PlayUISound(SeDefine::ChallengeDungeon);
      StartDungeon(isDungeonSkip_, count);
      co_return;
    }
    if (dungeon.RemainingAdCount() < 1) {
      // Neither tickets nor ads are left, which means the button was showing an outdated state;
      // the refresh brings it up to date.
      StatusUpdate();
      co_return;
    }
    const bool earned = co_await adRequest_(DungeonAdVideo(dungeon.GetDungeonType()));
    if (!earned) co_return;
    // The ad count is charged only after the ad has been earned, so a cancelled or failed ad costs
    // nothing.
    dungeon.UseRemainingAdCount();
    consum.Add(1, PaymentType::Free);
    // Once the ads run out the goal can no longer be reached, so it drops to what is held: wanting
    // 5 with 4 tickets at that point starts 4 runs instead of none.
    if (dungeon.RemainingAdCount() < 1 && QuantityInt(&consum) < count) count = QuantityInt(&consum);
  }
}

// ---- DungeonLevelSelectPanel ----

DungeonLevelSelectPanel* DungeonLevelSelectPanel::Create(const std::string& name, GameObject* parent) {
  auto* panel = GameObject::Create(name, parent)->AddComponent<DungeonLevelSelectPanel>();
  panel->Build();
  return panel;
}

// Registers the panel under its template name so that lists can create cells from it. It goes
// through the same Build as Create, which keeps both kinds of instance identical.
void DungeonLevelSelectPanel::RegisterTemplate() {
  Node::RegisterTemplate(TemplateName, [](Node& n) { n.Object().AddComponent<DungeonLevelSelectPanel>()->Build(); });
}

void DungeonLevelSelectPanel::Build() {
  DungeonLevelSelectPanel* panel = this;
  panel->BuildNormal("LevelSelect");
  GameObject* p = &panel->PanelObject();
  panel->levelText_ = Label(p, "LevelText", 48, {300, 80}, {0, -250});
  panel->clearRewardText_ = Label(p, "ClearRewardText", 30, {300, 50}, {0, 20});
  auto arrow = [p](const char* arrowName, float x, const char* text) {
    CommonScrollButton* b = CommonScrollButton::Create<CommonScrollButton>(arrowName, p);
    auto* rect = b->GetGameObject().GetComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta({90, 90});
    rect->SetAnchoredPosition({x, -250});
    b->SetText(text);
    return b;
  };
  panel->levelDownButton_ = arrow("LevelDownButton", -230, "<");
  panel->levelUpButton_ = arrow("LevelUpButton", 230, ">");
  Node up = Node(*p).Child("RewardUpIcon");
  up.Box({80, 40}, {200, 20}).AddImage({}, ColorDefine::Yellow2);
  panel->rewardUpIcon_ = &up.Object();
  Node effect = Node(*p).Child("LevelUpEffect");
  effect.Box({300, 80}, {0, -250}).AddImage({}, {1, 1, 0.6f, 0.4f});
  effect.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  effect.Active(false);
  panel->levelUpEffect_ = &effect.Object();
}

// Adds the reward display and the level arrows to the base setup. Both reward sources, the
// reward-up status and the controller's reward change, lead to RewardUpdate, and each is
// subscribed only once however often this is called.
void DungeonLevelSelectPanel::Initialize(PlayerDataManager& playerDataManager, DungeonDialog* dungeonDialog,
                                         StartDungeonAction onStartDungeon, AdRequest adRequest) {
  DungeonNormalPanel::Initialize(playerDataManager, dungeonDialog, std::move(onStartDungeon), std::move(adRequest));
  Handle<DungeonLevelSelectPanel> self(this);
  rewardUpData_ = playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::DungeonRewardUp);
  if (rewardUpData_ != nullptr && rewardUpSubscription_ == 0)
    rewardUpSubscription_ = rewardUpData_->OnChangeActive().Add([self] {
      if (DungeonLevelSelectPanel* p = self.Get()) p->RewardUpdate();
    });
  if (rewardSubscription_ == 0)
    rewardSubscription_ = playerDataManager.GetDungeonDataController().OnChangeReward.Add([self] {
      if (DungeonLevelSelectPanel* p = self.Get()) p->RewardUpdate();
    });
  // The level is read when the button fires, not when the handler is made, so a held arrow moves
  // on from wherever the last step ended. SetLevel clamps the result, so extra steps at either end
  // change nothing.
  auto step = [self](int32_t delta) {
    return [self, delta] {
      if (DungeonLevelSelectPanel* p = self.Get()) p->SetLevel(p->selectLevel_ + delta);
    };
  };
  if (CommonScrollButton* down = levelDownButton_.Get()) {
    down->SetClick(step(-1));
    down->SetPress(step(-1), true);
  }
  if (CommonScrollButton* up = levelUpButton_.Get()) {
    up->SetClick(step(1));
    up->SetPress(step(1), true);
  }
  RewardUpdate();
}

// Prices the level on display, which during the level-up effect runs ahead of selectLevel_. Before
// a level has been shown, selectLevel_ is used instead.
void DungeonLevelSelectPanel::RewardUpdate() {
  if (GameObject* icon = rewardUpIcon_.Get()) icon->SetActive(rewardUpData_ != nullptr && rewardUpData_->IsActive());
  if (dungeonStatusData_ != nullptr) SetClearRewardText(panelLevel_ > 0 ? panelLevel_ : selectLevel_);
}

// The clear handler is taken off here, ahead of the base call, because that call replaces
// dungeonStatusData_ and the old dungeon could then no longer be reached.
void DungeonLevelSelectPanel::SetData(DungeonData& dungeonStatusData, ItemStatusData* consumItemStatusData,
                                      ItemStatusData* rewardItemStatusData) {
  if (dungeonStatusData_ != nullptr && clearSubscription_ != 0) dungeonStatusData_->OnDungeonClear.Remove(clearSubscription_);
  clearSubscription_ = 0;
  // Must be set before the base call, which refreshes the display and passes selectLevel_ to
  // SetLevel. With the previous dungeon's level still in place, SetLevel would save that level as
  // the selection of the new dungeon.
  selectLevel_ = dungeonStatusData.SelectLevel();
  DungeonNormalPanel::SetData(dungeonStatusData, consumItemStatusData, rewardItemStatusData);
  clearMaxLevel_ = dungeonStatusData.ClearMaxLevel();
  if (GameObject* effect = levelUpEffect_.Get()) effect->SetActive(false);
  Handle<DungeonLevelSelectPanel> self(this);
  clearSubscription_ = dungeonStatusData.OnDungeonClear.Add([self](int32_t count) {
    if (DungeonLevelSelectPanel* p = self.Get()) p->DungeonClear(count);
  });
}

// Sending the current level through SetLevel again clamps it to the present limit, so the arrows,
// colour and texts follow when the highest level changes.
void DungeonLevelSelectPanel::StatusUpdate() {
  DungeonNormalPanel::StatusUpdate();
  if (dungeonStatusData_ == nullptr || !IsUnlocked()) return;
  SetDungeonSkipButton();
  SetLevel(selectLevel_);
}

// Skipping is offered only for levels already cleared: with level 5 as the highest clear, 5 can be
// skipped, while at 6 the button disappears.
void DungeonLevelSelectPanel::SetDungeonSkipButton() {
  DungeonNormalPanel::SetDungeonSkipButton(dungeonStatusData_ != nullptr &&
                                           dungeonStatusData_->ClearMaxLevel() >= selectLevel_);
}

// The one place where selectLevel_ changes after binding. The level is held between 1 and the
// highest that can be challenged, with that limit itself at least 1. With a limit of 7, asking for
// 8 gives 7, highlights the number and hides the up arrow; asking for 0 gives 1 and hides the down
// arrow.
void DungeonLevelSelectPanel::SetLevel(int32_t level) {
  if (dungeonStatusData_ == nullptr) return;
  const int32_t max = std::max(1, dungeonStatusData_->PossibleChallengeMaxLevel());
  selectLevel_ = std::clamp(level, 1, max);
  SetPanelLevel(selectLevel_);
  if (TextEx* text = levelText_.Get()) text->SetColor(selectLevel_ == max ? ColorDefine::Yellow2 : kWhite);
  if (CommonScrollButton* down = levelDownButton_.Get()) down->GetGameObject().SetActive(selectLevel_ > 1);
  if (CommonScrollButton* up = levelUpButton_.Get()) up->GetGameObject().SetActive(selectLevel_ < max);
  // Writes to the dungeon data only on a real change, as every StatusUpdate passes through here
  // with the level unchanged.
  if (dungeonStatusData_->SelectLevel() != selectLevel_) dungeonStatusData_->SetSelection(selectLevel_);
  SetDungeonSkipButton();
}

// Changes only what is displayed: the floor number, the start button text and the reward. The
// selection and the saved level stay untouched, which lets the level-up effect count through
// floors without choosing them.
void DungeonLevelSelectPanel::SetPanelLevel(int32_t level) {
  panelLevel_ = level;
  const std::string digits = std::to_string(level);
  if (TextEx* text = levelText_.Get())
    text->SetRichText(platform::l10n::Format(L::FloorNumber(), Define::SizeHtmlText(digits, 64)));
  if (SelectStatusButton* start = startButton_.Get())
    start->SetRichText(platform::l10n::Format(
        L::ChallengeTo(), Define::SizeHtmlText(platform::l10n::Format(L::FloorNumber(), digits) + " ", 31)));
  SetClearRewardText(level);
}

void DungeonLevelSelectPanel::SetClearRewardText(int32_t level) {
  DungeonDataController* controller = GetDungeonDataController();
  TextEx* text = clearRewardText_.Get();
  if (controller == nullptr || text == nullptr || dungeonStatusData_ == nullptr) return;
  text->SetText(NumberUnit::ToReadableString(controller->GetRewardValue(GetDungeonType(), level)));
}

// Compares with the record remembered at binding time, so clearing an old level again leaves the
// player's selection alone. A new record moves it to the highest level now open.
void DungeonLevelSelectPanel::DungeonClear(int32_t /*count*/) {
  if (dungeonStatusData_ == nullptr || dungeonStatusData_->ClearMaxLevel() == clearMaxLevel_) return;
  clearMaxLevel_ = dungeonStatusData_->ClearMaxLevel();
  SetSelectPossibleChallengeMaxLevel();
}

void DungeonLevelSelectPanel::SetSelectPossibleChallengeMaxLevel() {
  if (dungeonStatusData_ == nullptr) return;
  StatusUpdate();
  SetLevel(dungeonStatusData_->PossibleChallengeMaxLevel());
}

// Arms the effect that Update plays. The wait of 0 makes the first step happen on the next Update.
// A call during a running effect replaces it, and the earlier onComplete is then not called.
void DungeonLevelSelectPanel::StartJumpLevelupEffect(int32_t startLevel, std::function<void()> onComplete) {
  if (GameObject* effect = levelUpEffect_.Get()) effect->SetActive(true);
  levelUp_ = LevelUp{true, startLevel, 0, false, std::move(onComplete)};
}

// Advances the level-up effect by at most one step per frame. From level 5 with a limit of 8 it
// shows 6, 7 and 8, one per LevelUpStep, then holds for LevelUpEnd before finishing.
void DungeonLevelSelectPanel::Update() {
  if (!levelUp_.running) return;
  levelUp_.wait -= platform::engine::Time::DeltaTime();
  if (levelUp_.wait > 0) return;
  if (dungeonStatusData_ == nullptr) {
    levelUp_ = {};
    return;
  }
  if (levelUp_.ending) {
    // The callback is moved out before the state is reset, since the reset would erase it, and it
    // is called last. By then the effect is over and the selection is settled, so the callback may
    // start another effect without having it wiped.
    std::function<void()> done = std::move(levelUp_.onComplete);
    levelUp_ = {};
    if (GameObject* effect = levelUpEffect_.Get()) effect->SetActive(false);
    SetSelectPossibleChallengeMaxLevel();
    if (done) done();
    return;
  }
  if (levelUp_.level < dungeonStatusData_->PossibleChallengeMaxLevel()) {
    ++levelUp_.level;
    SetPanelLevel(levelUp_.level);
    PlayUISound(SeDefine::ComradeLevelUp);
    // Adding to the wait instead of setting it carries the overshoot of a late frame into the next
    // step, which keeps the overall pace even.
    levelUp_.wait += LevelUpStep;
    return;
  }
  levelUp_.ending = true;
  levelUp_.wait += LevelUpEnd;
}

// Cuts the effect short and goes straight to the final level. The completion callback is dropped
// without being called, so callers that rely on it have to handle this case themselves.
void DungeonLevelSelectPanel::StopLevelup() {
  if (!levelUp_.running) return;
  if (GameObject* effect = levelUpEffect_.Get()) effect->SetActive(false);
  levelUp_ = {};
  SetSelectPossibleChallengeMaxLevel();
}

// A normal start only passes the dungeon to the callback. A skip asks the controller for the
// reward of count runs at the selected level, and if that is refused nothing is recorded and no
// dialog opens.
void DungeonLevelSelectPanel::StartDungeon(bool isDungeonSkip, int32_t count) {
  if (dungeonStatusData_ == nullptr || playerDataManager_ == nullptr) return;
  if (!isDungeonSkip) {
    if (onStartDungeon_) onStartDungeon_(*dungeonStatusData_);
    return;
  }
  ItemStatusData* consum = nullptr;
  ItemStatusData* reward = nullptr;
  Utility::NumeralEx amount(0);
  std::vector<AddedItemData> added;
  DungeonData& dungeon = *dungeonStatusData_;
  if (!playerDataManager_->GetDungeonDataController().GetDungeonReward(*playerDataManager_, Utility::NumeralEx(0), true,
                                                                       dungeon.GetDungeonType(), selectLevel_, count,
                                                                       true, consum, reward, amount, added))
    return;
  // Runs the dungeon's clear handlers, among them DungeonClear of this panel, and therefore comes
  // only after the reward call has succeeded.
  dungeon.DungeonClear(count);
  DungeonDialog* dialog = dungeonDialogHandle_.Get();
  // With no dialog or no reward item there is nothing to show, so the card is refreshed at once
  // instead of when the result dialog closes.
  if (dialog == nullptr || reward == nullptr) {
    StatusUpdate();
    return;
  }
  Handle<DungeonLevelSelectPanel> self(this);
  Handle<DungeonDialog> dialogHandle(dialog);
  // Copied because the selection may move while the animation plays, and the result has to name
  // the level that was skipped.
  const int32_t level = selectLevel_;
  dialog->OpenDungeonSkipAnimation(dungeon.GetDungeonType(), [self, dialogHandle, reward, amount, level] {
    DungeonLevelSelectPanel* p = self.Get();
    DungeonDialog* d = dialogHandle.Get();
    if (p == nullptr || d == nullptr || p->dungeonStatusData_ == nullptr) return;
    d->OpenNormalDialog(*p->dungeonStatusData_, level, *reward, amount, [self] {
      if (DungeonLevelSelectPanel* q = self.Get()) q->StatusUpdate();
    });
  });
}

// Removes what this class subscribed to; the base then removes the ticket, ad and skip status
// handlers. Leaving out the base call would keep those registered on data that lives longer than
// the panel.
void DungeonLevelSelectPanel::OnDestroy() {
  if (dungeonStatusData_ != nullptr && clearSubscription_ != 0) dungeonStatusData_->OnDungeonClear.Remove(clearSubscription_);
  if (rewardUpData_ != nullptr && rewardUpSubscription_ != 0) rewardUpData_->OnChangeActive().Remove(rewardUpSubscription_);
  if (playerDataManager_ != nullptr && rewardSubscription_ != 0)
    playerDataManager_->GetDungeonDataController().OnChangeReward.Remove(rewardSubscription_);
  clearSubscription_ = rewardUpSubscription_ = rewardSubscription_ = 0;
  DungeonNormalPanel::OnDestroy();
}

// ---- DungeonChallengePanel ----

DungeonChallengePanel* DungeonChallengePanel::Create(const std::string& name, GameObject* parent) {
  auto* panel = GameObject::Create(name, parent)->AddComponent<DungeonChallengePanel>();
  panel->BuildNormal(name);
  panel->highScoreText_ = Label(&panel->PanelObject(), "HighScoreText", 34, {500, 60}, {0, -250});
  return panel;
}

// Unlike the level panel, this one serves a single dungeon, so it looks up the data and both items
// itself and calls SetData. If the controller has no such dungeon, it stops before binding or
// activating the card.
void DungeonChallengePanel::Initialize(PlayerDataManager& playerDataManager, DungeonDialog* dungeonDialog,
                                       StartDungeonAction onStartDungeon, AdRequest adRequest) {
  DungeonNormalPanel::Initialize(playerDataManager, dungeonDialog, std::move(onStartDungeon), std::move(adRequest));
  DungeonData* dungeon = playerDataManager.GetDungeonDataController().GetStatusData(DungeonType::ChallengeDungeon);
  if (dungeon == nullptr) return;
  ItemStatusController& items = playerDataManager.GetItemStatusController();
  SetData(*dungeon, items.GetItemStatusData(dungeon->ConsumItemId()), items.GetItemStatusData(dungeon->GettingItemId()));
  Handle<DungeonChallengePanel> self(this);
  if (clearSubscription_ == 0)
    clearSubscription_ = dungeon->OnDungeonClear.Add([self](int32_t count) {
      if (DungeonChallengePanel* p = self.Get()) p->DungeonClear(count);
    });
  GetGameObject().SetActive(true);
}

void DungeonChallengePanel::StatusUpdate() {
  DungeonNormalPanel::StatusUpdate();
  if (dungeonStatusData_ == nullptr || !IsUnlocked()) return;
  if (DungeonDataController* controller = GetDungeonDataController())
    if (TextEx* text = highScoreText_.Get())
      text->SetText(Utility::NumeralEx(controller->ChallengeDungeonHighestDamage()).ToString());
  SetDungeonSkipButton();
}

// With no levels to compare, a highest damage above zero serves as the proof that the dungeon has
// been played and may be skipped.
void DungeonChallengePanel::SetDungeonSkipButton() {
  DungeonDataController* controller = GetDungeonDataController();
  DungeonNormalPanel::SetDungeonSkipButton(controller != nullptr &&
                                           Utility::NumeralEx(controller->ChallengeDungeonHighestDamage()) >
                                               Utility::NumeralEx(0));
}

// This dungeon has no level choice, so the selection is set back to 1 before the shared payment
// flow begins.
platform::async::Task<void> DungeonChallengePanel::OnClickStartButton() {
  if (dungeonStatusData_ != nullptr) dungeonStatusData_->SetSelection(1);
  co_await DungeonNormalPanel::OnClickStartButton();
}

// Works like the level panel, except that a skip is rewarded for the highest level reached, not
// for a selected one, and may yield several items. The list is moved into the animation callback,
// which passes it on to the result dialog.
void DungeonChallengePanel::StartDungeon(bool isDungeonSkip, int32_t count) {
  if (dungeonStatusData_ == nullptr || playerDataManager_ == nullptr) return;
  if (!isDungeonSkip) {
    if (onStartDungeon_) onStartDungeon_(*dungeonStatusData_);
    return;
  }
  DungeonDataController& controller = playerDataManager_->GetDungeonDataController();
  ItemStatusData* consum = nullptr;
  ItemStatusData* reward = nullptr;
  Utility::NumeralEx amount(0);
  std::vector<AddedItemData> added;
  if (!controller.GetDungeonReward(*playerDataManager_, Utility::NumeralEx(0), true, DungeonType::ChallengeDungeon,
                                   controller.ChallengeDungeonHighestLevel(), count, false, consum, reward, amount, added))
    return;
  dungeonStatusData_->DungeonClear(count);
  DungeonDialog* dialog = dungeonDialogHandle_.Get();
  if (dialog == nullptr) {
    StatusUpdate();
    return;
  }
  Handle<DungeonChallengePanel> self(this);
  Handle<DungeonDialog> dialogHandle(dialog);
  dialog->OpenDungeonSkipAnimation(DungeonType::ChallengeDungeon, [self, dialogHandle, added = std::move(added)] {
    DungeonChallengePanel* p = self.Get();
    DungeonDialog* d = dialogHandle.Get();
    if (p == nullptr || d == nullptr || p->playerDataManager_ == nullptr) return;
    d->OpenChallengeDialog(p->playerDataManager_->GetDungeonDataController().ChallengeDungeonHighestDamage(), added,
                           [self] {
                             if (DungeonChallengePanel* q = self.Get()) q->StatusUpdate();
                           });
  });
}

void DungeonChallengePanel::OnDestroy() {
  if (dungeonStatusData_ != nullptr && clearSubscription_ != 0) dungeonStatusData_->OnDungeonClear.Remove(clearSubscription_);
  clearSubscription_ = 0;
  DungeonNormalPanel::OnDestroy();
}

// ---- PreviousLifeDungeonPanel ----

PreviousLifeDungeonPanel* PreviousLifeDungeonPanel::Create(const std::string& name, GameObject* parent) {
  auto* panel = GameObject::Create(name, parent)->AddComponent<PreviousLifeDungeonPanel>();
  panel->BuildFrame(name);
  GameObject* p = &panel->PanelObject();
  panel->costText_ = Label(p, "CostText", 34, {400, 60}, {0, -260});
  Node lock = Node(*p).Child("LockObject");
  lock.Box({600, 200}, {0, -120});
  panel->lockObject_ = &lock.Object();
  panel->releaseText_ = Label(&lock.Object(), "ReleaseText", 30, {560, 120}, {0, 0});
  Handle<PreviousLifeDungeonPanel> self(panel);
  auto small = [p](const char* buttonName, Vector2 at, const char* text, std::function<void()> click) {
    CommonScrollButton* b = CommonScrollButton::Create<CommonScrollButton>(buttonName, p);
    auto* rect = b->GetGameObject().GetComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta({200, 70});
    rect->SetAnchoredPosition(at);
    b->SetText(text);
    b->SetClick(std::move(click));
  };
  small("InfoButton", {230, 380}, "?", [self] {
    if (PreviousLifeDungeonPanel* q = self.Get()) q->OnClickInfoButton();
  });
  small("ClearRewardButton", {-200, 380}, "Reward", [self] {
    if (PreviousLifeDungeonPanel* q = self.Get()) q->OnClickClearRewardButton();
  });
  panel->noticeDialog_ = NoticeDialog::Create(p);
  return panel;
}

// Reads the gold cost and the required hero level once and keeps them, so a later change in the
// controller shows only after another Initialize. The gold subscription keeps the cost colour and
// start button in step with the player's balance.
void PreviousLifeDungeonPanel::Initialize(PlayerDataManager& playerDataManager, StartDungeonAction onStartDungeon) {
  DungeonPanel::Initialize(playerDataManager, std::move(onStartDungeon));
  ReincarnationController& reincarnation = playerDataManager.GetReincarnationController();
  useGold_ = reincarnation.GetPreviousLifeDungeonChallengeUseGold();
  releaseRequest_ = {ReleaseRequestType::HeroLevel, static_cast<float>(reincarnation.PreviousLifeReleaseDungeonHeroLevel())};
  dungeonStatusData_ = playerDataManager.GetDungeonDataController().GetStatusData(DungeonType::PreviousLifeDungeon);
  gold_ = playerDataManager.GetItemStatusController().GoldStatusData();
  Handle<PreviousLifeDungeonPanel> self(this);
  if (gold_ != nullptr && goldSubscription_ == 0)
    goldSubscription_ = gold_->OnChangeGameQuantityCallback.Add([self] {
      if (PreviousLifeDungeonPanel* p = self.Get()) p->PreviousLifeDungeonStatusUpdate();
    });
  if (SelectStatusButton* start = startButton_.Get()) {
    start->SetText(L::ChallengeTo().empty() ? "Start" : platform::l10n::Format(L::ChallengeTo(), ""));
    start->SetClick([self] {
      if (PreviousLifeDungeonPanel* p = self.Get()) p->OnClickStartButton();
    });
  }
  if (TextEx* cost = costText_.Get()) cost->SetText(useGold_.ToString());
  if (TextEx* release = releaseText_.Get()) release->SetRichText(MainGameDefine::GetReleaseText(releaseRequest_, true, false));
  PreviousLifeDungeonStatusUpdate();
}

// Does nothing while the card is hidden, so gold changes in that time are skipped and OnEnable
// catches up. When locked, the start button is hidden and the gold check is left out.
void PreviousLifeDungeonPanel::PreviousLifeDungeonStatusUpdate() {
  if (playerDataManager_ == nullptr || !GetGameObject().ActiveInHierarchy()) return;
  const bool unlocked = playerDataManager_->IsRelease(releaseRequest_);
  if (GameObject* lock = lockObject_.Get()) lock->SetActive(!unlocked);
  SelectStatusButton* start = startButton_.Get();
  if (start != nullptr) start->GetGameObject().SetActive(unlocked);
  lockTinted_ = !unlocked;
  if (!unlocked || gold_ == nullptr) return;
  // Has to stay the same strict comparison as in OnClickStartButton, or the colour would promise a
  // start that the click refuses. With a cost of 1000, a balance of 1000 shows red and 1001 shows
  // white.
  const bool enough = Utility::NumeralEx(gold_->Quantity()) > useGold_;
  // The flag is true even when gold is short, unlike in the ticket panels where it follows the
  // state, because a click is then answered with the GoldLacking notice.
  if (start != nullptr) start->SetStatus(enough ? SelectStatusButton::PossibleIndex : SelectStatusButton::ImpossibleIndex, true);
  if (TextEx* cost = costText_.Get()) cost->SetColor(enough ? kWhite : ColorDefine::Red);
}

void PreviousLifeDungeonPanel::OnClickStartButton() {
  if (gold_ == nullptr || dungeonStatusData_ == nullptr) return;
  // Strict: exactly the cost does not start the dungeon.
  if (Utility::NumeralEx(gold_->Quantity()) > useGold_) {
    PlayUISound(SeDefine::ChallengeDungeon);
    if (onStartDungeon_) onStartDungeon_(*dungeonStatusData_);
    return;
  }
  if (NoticeDialog* notice = noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::GoldLacking);
}

// A function in openUrl_ takes over completely. Otherwise the page goes to the web view list,
// which is cleared first so that pages queued earlier do not open along with it.
void PreviousLifeDungeonPanel::OnClickInfoButton() {
  const std::string url = UrlDefine::PreviousLifeDungeonHelpPage();
  if (openUrl_) {
    openUrl_(url);
    return;
  }
  if (DialogManager* dialogs = AppRootDialog()) {
    dialogs->ClearWebViewData();
    dialogs->AddWebViewData(url, false);
    dialogs->OpenWebViewList();
  }
}

void PreviousLifeDungeonPanel::SetItemRewardDialog(ItemRewardDialog* dialog) { itemRewardDialog_ = dialog; }

ItemRewardDialog* PreviousLifeDungeonPanel::GetItemRewardDialog() const { return itemRewardDialog_.Get(); }

void PreviousLifeDungeonPanel::OnClickClearRewardButton() {
  // A preview: the list is shown, nothing is granted.
  if (playerDataManager_ == nullptr) return;
  if (ItemRewardDialog* dialog = itemRewardDialog_.Get())
    dialog->OpenDialog(ScriptLocalization::Dungeon::PreviousLifeDungeonClearReward2(),
                       playerDataManager_->GetReincarnationController().GetClearRewardList(*playerDataManager_), nullptr,
                       false);
}

void PreviousLifeDungeonPanel::OnEnable() { PreviousLifeDungeonStatusUpdate(); }

// Only the gold subscription is made by this class, so it is the only one to remove.
void PreviousLifeDungeonPanel::OnDestroy() {
  if (gold_ != nullptr && goldSubscription_ != 0) gold_->OnChangeGameQuantityCallback.Remove(goldSubscription_);
  goldSubscription_ = 0;
}

}  // namespace Orvane::MainGame::UIDungeon
