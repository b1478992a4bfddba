/*
 * Shows what the player earned while away and pays it out, once freely and once more for a video.
 * OpenDialog works out both rewards into free_ and ad_, and GetReward later grants those stored
 * values. Controller events and a clock subscription, held while the dialog is enabled, keep the
 * buttons and remaining times current. The ad offer is a second dialog beside this one; a free
 * claim closes this dialog and leads on to the offer if it is available.
 */
#include "screens/shop/OfflineRewardDialog.h"

#include <fmt/format.h>

#include "core/ColorDefine.h"
#include "core/SoundDefine.h"
#include "core/UserCommonManager.h"
#include "platform/ui/Build.h"
#include "screens/shop/ShopText.h"
#include "services/AdButton.h"
#include "services/AdVideo.h"
#include "shell/AppRootAccess.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/OfflineRewardController.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIconScroll.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;
using Utility::UserCommonManager;
namespace Common = ScriptLocalization::Common;

namespace {

constexpr float kCollectDelay = 1.7f;
// The burst of gold and matatabi icons a claim throws out.
constexpr int kSpreadIconCount = 25;
// These floats go to ValueAdditionGenerateIcon in a row, so a swapped pair would still compile;
// keep their order in step with that call.
constexpr float kSpreadMoveTime = 1.0f;
constexpr float kSpreadTime = 0.75f;
constexpr float kSpreadRadius = 70;
constexpr float kSpreadRandomRange = 50;
constexpr float kSpreadDelay = 0.01f;
constexpr float kSpreadWait = 0.75f;

// Adds an empty centred line at height y and returns its text, which the caller keeps in a handle.
TextEx* TextLine(ui::Node& parent, const char* name, float y) {
  TextEx* text = nullptr;
  Kit::Label(parent.Child(name).Box({600, 44}, {0, y}), "").Into(text);
  return text;
}

// Shared by the free and the ad list, which both show their rewards with the same icon template.
constexpr const char* kRewardIconTemplate = "OfflineRewardIcon";

// A claim's reward list: counted icons in a recycled grid.
ItemCountIconScroll* RewardList(ui::Node& parent, const char* name) {
  ItemCountIcon::RegisterTemplate(kRewardIconTemplate, 100);
  ui::Node view = parent.Child(name).Box({600, 300}, {0, 60});
  ui::Node content = view.Child("Content");
  // Anchors and pivot sit at the top left, so the content is placed from that corner of the view.
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({600, 300});
  view.AddScrollView(&content.Rect(), false, true);
  auto* list = view.Object().AddComponent<ItemCountIconScroll>();
  list->scroll = view.Object().GetComponent<ui::ScrollRect>();
  list->cellTemplate = kRewardIconTemplate;
  list->cellSize = {100, 100};
  return list;
}

// Flattens a reward into one list: gold, then matatabi, then the items. The first two entries are
// present even when their amounts are zero. Used for both previews and for the payout without
// flying icons, so they agree on the contents.
std::vector<AddItemData> GrantList(const OfflineRewardValue& value) {
  std::vector<AddItemData> list;
  for (const auto& [id, amount] : {std::pair{static_cast<int32_t>(ItemType::Gold), value.gold},
                                   std::pair{static_cast<int32_t>(ItemType::Matatabi), value.matatabi}}) {
    AddItemData item(id);
    item.SetCount(std::make_unique<Utility::NumeralExBox>(amount));
    list.push_back(std::move(item));
  }
  for (const AddItemData& item : value.items) list.push_back(item);
  return list;
}

}  // namespace

OfflineRewardDialog* OfflineRewardDialog::Create(GameObject* parent) {
  auto* dialog = Build<OfflineRewardDialog>(parent, "OfflineRewardDialog");
  ui::Node root(dialog->GetGameObject());
  ui::Node body = root.Child("Body").Box({640, 860}, {0, 40});
  dialog->stageNameText_ = TextLine(body, "StageNameText", 380);
  dialog->offlineTimeText_ = TextLine(body, "OfflineTimeText", 330);
  dialog->goldPerMinuteText_ = TextLine(body, "GoldPerMinuteText", 280);
  dialog->matatabiPerMinuteText_ = TextLine(body, "MatatabiPerMinuteText", 236);
  dialog->freeScroll_ = RewardList(body, "FreeScroll");
  dialog->possibleRewardGetText_ = TextLine(body, "PossibleRewardGetText", -130);
  // Shares its place with the text above; SetButtons shows exactly one of the two.
  dialog->rewardTimeText_ = TextLine(body, "RewardTimeText", -130);
  SelectStatusButton* get = SelectStatusButton::Create("GetRewardButton", &body.Object());
  ui::Node(get->GetGameObject()).Box({240, 90}, {-140, -220});
  get->SetText(Common::Get());
  dialog->getRewardButton_ = get;
  SelectStatusButton* adOpen = SelectStatusButton::Create("AdRewardDialogButton", &body.Object());
  ui::Node(adOpen->GetGameObject()).Box({240, 90}, {140, -220});
  adOpen->SetText("AD");
  dialog->adRewardDialogButton_ = adOpen;
  ui::Node up = body.Child("RewardUpObject").Box({300, 44}, {140, -290});
  dialog->rewardUpObject_ = &up.Object();
  Kit::Label(up.Fill(), "").Into(dialog->rewardUpText_);
  dialog->adRewardTimeText_ = TextLine(body, "AdRewardTimeText", -340);
  get->SetClick([dialog] { dialog->GetReward(false); });
  adOpen->SetClick([dialog] { dialog->OpenAdDialog(); });

  // Built under the same parent and not inside this dialog, so the offer can be open after this
  // dialog has closed.
  PlaceholderDialog* adDialog = Build(parent, "AdRewardDialog");
  dialog->adRewardDialog_ = adDialog;
  ui::Node adBody = ui::Node(adDialog->GetGameObject()).Child("Body").Box({640, 640}, {0, 40});
  dialog->adDialogText_ = TextLine(adBody, "AdDialogText", 250);
  dialog->adScroll_ = RewardList(adBody, "AdScroll");
  AdButton* adGet = CommonButton::Create<AdButton>("AdGetRewardButton", &adBody.Object());
  ui::Node(adGet->GetGameObject()).Box({260, 90}, {0, -200});
  adGet->SetText(Common::Get());
  adGet->SetClickReward(AdVideo::OfflineReward, [dialog] { dialog->GetReward(true); });
  dialog->adGetRewardButton_ = adGet;
  return dialog;
}

// Can be run again: the listeners of the earlier call are removed through their stored event
// pointers before new ones are added, so the earlier controller must still exist then.
void OfflineRewardDialog::Initialize(PlayerDataManager& playerDataManager,
                                     ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  for (ItemCountIconScroll* list : {freeScroll_.Get(), adScroll_.Get()})
    if (list != nullptr) list->Initialize(&playerDataManager);
  for (auto& [event, id] : subscriptions_) event->Remove(id);
  subscriptions_.clear();
  constexpr int32_t minutes = OfflineRewardController::RewardUpMinute;
  if (TextEx* t = rewardUpText_.Get())
    t->SetRichText(ShopText::Colored(ShopText::Format(Common::Proportionate(), minutes) + Common::Minute(),
                                     ColorDefine::Yellow2));
  if (TextEx* t = adDialogText_.Get()) {
    // Adding 0.5 before the cast rounds to the nearest whole size: 20.6 becomes 21, 20.4 stays 20.
    const int size = static_cast<int>(t->FontSize() * SizeHtmlTextRate + 0.5f);
    t->SetRichText(ShopText::Colored(
        ShopText::Format(Common::GettingProportionateReward(), ShopText::Sized(std::to_string(minutes), size)) +
            Common::Minute(),
        ColorDefine::Blue1));
  }
  OfflineRewardController& offline = playerDataManager.GetOfflineRewardController();
  platform::engine::Handle<OfflineRewardDialog> self(this);
  // Either event refreshes all the buttons, since SetButtons reads both states itself. The handle
  // makes a late event harmless once the dialog is gone.
  for (Callbacks<>* event : {&offline.OnPossibleOfflineReward, &offline.OnPossibleAdOfflineReward})
    subscriptions_.emplace_back(event, event->Add([self] {
      if (OfflineRewardDialog* d = self.Get()) d->SetButtons();
    }));
  SetButtons();
}

// Null before Initialize; the queries below then report that nothing can be claimed.
OfflineRewardController* OfflineRewardDialog::GetOfflineRewardController() const {
  return bound_.playerDataManager != nullptr ? &bound_.playerDataManager->GetOfflineRewardController() : nullptr;
}

bool OfflineRewardDialog::IsPossibleOfflineReward() const {
  const OfflineRewardController* c = GetOfflineRewardController();
  return c != nullptr && c->IsPossibleOfflineReward();
}

bool OfflineRewardDialog::IsPossibleAdOfflineReward() const {
  const OfflineRewardController* c = GetOfflineRewardController();
  return c != nullptr && c->IsPossibleAdOfflineReward();
}

// True while either dialog's object is active, so the ad offer counts even after the main dialog
// has closed.
bool OfflineRewardDialog::IsActive() const {
  const PlaceholderDialog* ad = adRewardDialog_.Get();
  return GetGameObject().ActiveSelf() || (ad != nullptr && ad->GetGameObject().ActiveSelf());
}

// The free and ad claims are judged separately. Each has either its available look or its
// remaining time on show, and the ad state also gates the claim button inside the offer.
void OfflineRewardDialog::SetButtons() {
  const bool free = IsPossibleOfflineReward();
  const bool ad = IsPossibleAdOfflineReward();
  if (SelectStatusButton* b = getRewardButton_.Get()) b->SetPossible(free);
  if (TextEx* t = possibleRewardGetText_.Get()) t->GetGameObject().SetActive(free);
  if (TextEx* t = rewardTimeText_.Get()) {
    t->GetGameObject().SetActive(!free);
    if (!free) t->SetText(RemainingText(false));
  }
  if (SelectStatusButton* b = adRewardDialogButton_.Get()) b->SetPossible(ad);
  if (GameObject* o = rewardUpObject_.Get()) o->SetActive(ad);
  if (TextEx* t = adRewardTimeText_.Get()) {
    t->GetGameObject().SetActive(!ad);
    if (!ad) t->SetText(RemainingText(true));
  }
  if (AdButton* b = adGetRewardButton_.Get()) b->SetIsEnable(ad);
}

// Empty when the controller or the clock is absent.
std::string OfflineRewardDialog::RemainingText(bool isAd) const {
  const OfflineRewardController* c = GetOfflineRewardController();
  const UserCommonManager* clock = AppRootUserCommon();
  if (c == nullptr || clock == nullptr) return std::string();
  const int64_t last = isAd ? c->LastAdOfflineRewardTime() : c->LastOfflineRewardTime();
  const int64_t interval =
      isAd ? OfflineRewardController::GetAdRewardInterval : OfflineRewardController::GetRewardInterval;
  // Time left is the interval counted from the last claim. With an interval of 600, a last claim
  // at 1000 and a clock at 1500, 100 is left; at 1700 the result is -100 and is shown as zero.
  const int64_t left = interval + last - clock->NowTimeValue();
  return ShopText::Format(Common::More(), UserCommonManager::GetTimeFormatMinute(left > 0 ? left : 0));
}

// The result is kept in free_, which GetReward grants later, so the amounts paid are the ones
// listed here.
void OfflineRewardDialog::SetItemReward() {
  PlayerDataManager* player = bound_.playerDataManager;
  if (player == nullptr) return;
  free_ = GetOfflineRewardValue(*player, false);
  if (TextEx* t = stageNameText_.Get()) t->SetRichText(player->GetStageDataController().GetStageName());
  if (TextEx* t = offlineTimeText_.Get())
    t->SetRichText(ShopText::Sized(std::to_string(free_.rewardMinute) + Common::Minute(), 18));
  // The income of one minute: the preview's amount over its minutes.
  const auto perMinute = [&](const Utility::NumeralEx& total) {
    // No full minute means nothing to divide by, so a dash is shown. Otherwise 1200 gold over 60
    // minutes gives 20 a minute.
    if (free_.rewardMinute <= 0) return std::string("-");
    const Utility::NumeralEx each = total / Utility::NumeralEx(static_cast<double>(free_.rewardMinute));
    return each.ToString() + Common::USlash() + Common::Minute();
  };
  if (TextEx* t = goldPerMinuteText_.Get()) t->SetText(perMinute(free_.gold));
  if (TextEx* t = matatabiPerMinuteText_.Get()) t->SetText(perMinute(free_.matatabi));
  // Gold, matatabi, then the drawn items.
  if (ItemCountIconScroll* list = freeScroll_.Get()) list->SetData(GrantList(free_));
}

// The ad counterpart, kept in ad_. It is worked out when the dialog opens and again after a free
// claim that leads to the offer.
void OfflineRewardDialog::SetAdItemReward() {
  PlayerDataManager* player = bound_.playerDataManager;
  if (player == nullptr) return;
  ad_ = GetOfflineRewardValue(*player, true);
  if (ItemCountIconScroll* list = adScroll_.Get()) list->SetData(GrantList(ad_));
}

// Both rewards and the buttons are brought up to date before the dialog appears, and an offer
// still open from before is closed first.
void OfflineRewardDialog::OpenDialog() {
  SetItemReward();
  SetAdItemReward();
  SetButtons();
  if (PlaceholderDialog* ad = adRewardDialog_.Get(); ad != nullptr && ad->IsOpen()) ad->CloseDialog();
  PlaceholderDialog::OpenDialog();
}

void OfflineRewardDialog::OpenAdDialog() {
  PlaceholderDialog* ad = adRewardDialog_.Get();
  if (ad == nullptr || !IsPossibleAdOfflineReward()) return;
  platform::engine::Handle<OfflineRewardDialog> self(this);
  // A player with the ad-skip right who closes the offer still receives it.
  ad->OpenDialog(std::string(), [self] {
    OfflineRewardDialog* d = self.Get();
    if (d == nullptr) return;
    const UserCommonManager* user = AppRootUserCommon();
    // Availability is asked again on closing, as it may have changed since the offer opened.
    if (d->IsPossibleAdOfflineReward() && user != nullptr && user->IsAdSkip()) d->GetReward(true);
  });
}

// Grants first, then plays the sounds and icons, then refreshes the previews. The steps after the
// grant raise the shown quantities through AddGame and AddItemGame.
void OfflineRewardDialog::GetReward(bool isAd) {
  PlayerDataManager* player = bound_.playerDataManager;
  if (player == nullptr) return;
  const OfflineRewardValue& value = isAd ? ad_ : free_;
  // A refused grant ends here, before any sound, icon or change to the shown amounts.
  if (!GrantOfflineRewardValue(*player, value)) return;
  // The icons start from the dialog the claim was made in.
  const GameObject* from = isAd && adRewardDialog_.Get() != nullptr ? &adRewardDialog_.Get()->GetGameObject() : &GetGameObject();
  const auto p = from->GetTransform().Position();
  PlayUISound(SeDefine::CollectItem1);
  if (SoundManager* sound = AppRootSound()) sound->PlayUISe(SeDefine::CollectItem2, kCollectDelay);
  if (ItemStatusIconControllerManager* icons = bound_.itemStatusIconControllerManager) {
    // Gold and matatabi burst out in a wide spread, each landing icon bringing its share;
    // the drawn items follow as ordinary grants.
    for (const auto& [type, amount] : {std::pair{ItemType::Gold, value.gold}, std::pair{ItemType::Matatabi, value.matatabi}}) {
      ItemStatusData* data = player->GetItemStatusController().GetItemStatusData(type);
      if (data == nullptr) continue;
      const Utility::NumeralExBox box(amount);
      MoveUIIconController* controller = nullptr;
      // No icon controller for this item: the whole amount is added to the shown quantity at once.
      if (!icons->TryGetController(static_cast<int>(type), controller)) {
        data->AddGame(box);
        continue;
      }
      controller->ValueAdditionGenerateIcon(
          MoveUIIconKey(static_cast<int>(type)), {p.x, p.y}, &box, kSpreadIconCount, kSpreadMoveTime, kSpreadTime,
          kSpreadRadius, kSpreadRandomRange, kSpreadDelay, kSpreadWait, false,
          [data](const Utility::INumeralEx& share) { data->AddGame(share); }, nullptr);
    }
    icons->AddItemGame(value.items, {p.x, p.y}, false);
  } else {
    // Without flying icons the shown amounts follow at once.
    for (const AddItemData& item : GrantList(value))
      if (IItemStatusData* data = player->GetItemStatusData(item.Id()))
        if (auto* entry = dynamic_cast<ItemStatusData*>(data)) entry->AddGame(*item.Count());
  }
  // Must follow the payout above: value refers to free_ on a free claim, and this call overwrites
  // it.
  SetItemReward();
  SetButtons();
  // An ad claim stops after closing the offer, so it does not lead to another one.
  if (isAd) {
    if (PlaceholderDialog* ad = adRewardDialog_.Get(); ad != nullptr && ad->IsOpen()) ad->CloseDialog();
    return;
  }
  if (IsOpen()) CloseDialog();
  if (IsPossibleAdOfflineReward()) {
    // The ad reward is worked out afresh before the offer shows up, so its list and its later
    // grant match the state after the free claim.
    SetAdItemReward();
    OpenAdDialog();
  }
}

// The clock is watched only while the dialog is enabled; OnDisable drops the subscription.
void OfflineRewardDialog::OnEnable() {
  PlaceholderDialog::OnEnable();
  StartWatch();
}

void OfflineRewardDialog::OnDisable() {
  StopWatch();
  PlaceholderDialog::OnDisable();
}

// Ends any running subscription first, so repeated calls leave one at most. Without a clock the
// dialog simply does not tick.
void OfflineRewardDialog::StartWatch() {
  StopWatch();
  UserCommonManager* clock = AppRootUserCommon();
  if (clock == nullptr) return;
  platform::engine::Handle<OfflineRewardDialog> self(this);
  offlineRewardDisposable_ = clock->NowTime().Subscribe([self](const int64_t&) {
    if (OfflineRewardDialog* d = self.Get()) d->OnTick();
  });
}

void OfflineRewardDialog::StopWatch() {
  // The subscription is moved to a local first, so the member no longer holds it while Dispose
  // runs.
  if (platform::async::DisposablePtr d = std::move(offlineRewardDisposable_)) d->Dispose();
  offlineRewardDisposable_.reset();
}

void OfflineRewardDialog::OnTick() {
  const OfflineRewardController* c = GetOfflineRewardController();
  if (c == nullptr) return;
  // The preview is rebuilt only when the minute count changes: one made at 12 minutes stays
  // through ticks that still report 12 and is redone at 13. The buttons and remaining times are
  // refreshed on every tick.
  if (c->GetRewardMinute() != free_.rewardMinute) SetItemReward();
  SetButtons();
}

}  // namespace Orvane
