/*
 * Runs a full-screen draw from payment to reveal. Summons enter through the public LotteryGacha
 * and boxes through CheckLotItem; both reach Lottery, which draws, grants and starts the reveal,
 * whose callbacks then free the screen or start the wait for the next automatic draw. SetUI
 * derives the visible buttons from isAnimation_, isAutoGacha_ and lotType_. Initialize must come
 * first, because it builds the widgets and supplies the player data. The shown screen also acts as
 * a lock that keeps a box from opening over a draw.
 */
#include "screens/shop/ItemLotteryManager.h"

#include <limits>
#include <memory>
#include <vector>

#include "core/Define.h"
#include "core/SoundDefine.h"
#include "core/Timer.h"
#include "net/UserRestClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "screens/shop/NormalGachaButton.h"
#include "screens/shop/ShopText.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/QuestMasterData.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/GetDirectionItemIconScroll.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;
namespace Common = ScriptLocalization::Common;

namespace {

constexpr const char* kRevealTemplate = "LotteryRevealIcon";
// Box i gives kBoxCounts[i] items, so both arrays must keep the same order. The order is also the
// priority in CheckLotItem: with one LotItem1 and one LotItem3 owned, 10 items are drawn first and
// 75 after the screen is closed.
constexpr std::array<ItemType, 3> kBoxItems{ItemType::LotItem1, ItemType::LotItem2, ItemType::LotItem3};
constexpr std::array<int32_t, 3> kBoxCounts{ItemLotteryManager::LotItem1LotCount, ItemLotteryManager::LotItem2LotCount,
                                            ItemLotteryManager::LotItem3LotCount};

bool Owned(const ItemStatusData* item) { return item != nullptr && item->Quantity().IsLarge(0.0); }

}  // namespace

// A type without its own case falls back to WeaponArmor, so a new summon type needs a case here or
// it is drawn and logged as WeaponArmor.
ItemLotteryManager::LotteryType ItemLotteryManager::LotteryTypeOf(GachaType gachaType) {
  switch (gachaType) {
    case GachaType::SpecialMove: return LotteryType::SpecialMove;
    case GachaType::Tactics: return LotteryType::Tactics;
    case GachaType::Guardian: return LotteryType::Guardian;
    default: return LotteryType::WeaponArmor;
  }
}

std::string ItemLotteryManager::GachaId(LotteryType lotteryType) {
  return std::to_string(static_cast<int32_t>(lotteryType));
}

void ItemLotteryManager::Build() {
  if (built_) return;
  built_ = true;
  // The HUD makes the object bare: it is stretched over its layer here, or the screen
  // would have no size and its parts would gather around the middle.
  ui::Node root(GetGameObject());
  root.Fill();
  ui::Node screen = root.Child("Screen").Fill();
  screen.AddImage({}, {0.08f, 0.08f, 0.16f, 0.96f});
  screen_ = &screen.Object();
  ui::Node counters = screen.Child("Counters").Box({900, 50}, {0, -60}, {0.5f, 1}).Row(30);
  Kit::Label(counters.Child("GoldCountText").Prefer(260, 50), "0").Into(goldCountText_);
  Kit::Label(counters.Child("MatatabiCountText").Prefer(260, 50), "0").Into(matatabiCountText_);
  Kit::Label(counters.Child("GemCountText").Prefer(260, 50), "0").Into(gemCountText_);

  GetDirectionItemIcon::RegisterTemplate(kRevealTemplate, 130);
  ui::Node view = screen.Child("Scroll").Box({960, 1100}, {0, 100});
  ui::Node content = view.Child("Content");
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({960, 1100}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);
  auto* reveal = view.Object().AddComponent<GetDirectionItemIconScroll>();
  reveal->scroll = view.Object().GetComponent<ui::ScrollRect>();
  reveal->cellTemplate = kRevealTemplate;
  reveal->cellSize = {140, 140};
  reveal->spacing = {12, 12};
  reveal->left = reveal->top = 20;
  reveal->plusLimitRow = 2;
  scroll_ = reveal;

  ui::Node buttons = screen.Child("Buttons").Box({960, 130}, {0, 200}, {0.5f, 0});
  gacha10Button_ = NormalGachaButton::Create("Gacha10Button", &buttons.Object());
  ui::Node(gacha10Button_.Get()->GetGameObject()).At({-330, 0});
  gacha33Button_ = NormalGachaButton::Create("Gacha33Button", &buttons.Object());
  ui::Node(gacha33Button_.Get()->GetGameObject()).At({-90, 0});
  SelectStatusButton* autoButton = SelectStatusButton::Create("AutoButton", &buttons.Object());
  ui::Node(autoButton->GetGameObject()).Box({200, 110}, {150, 0});
  autoButton_ = autoButton;
  Kit::Button(buttons, "CloseButton", Common::OK()).Into(closeButton_);
  ui::Node(closeButton_.Get()->GetGameObject()).Box({180, 100}, {370, 0});
  ui::Node label = screen.Child("AutoGachaLabel").Box({600, 60}, {0, 340}, {0.5f, 0});
  autoGachaLabel_ = &label.Object();
  Kit::Label(label.Child("AutoGachaLabelText").Fill(), "").Into(autoGachaLabelText_);
  label.Object().SetActive(false);

  platform::engine::Handle<ItemLotteryManager> self(this);
  autoButton->SetClick([self] {
    if (ItemLotteryManager* m = self.Get()) m->OnClickAuto();
  });
  closeButton_.Get()->SetClick([self] {
    if (ItemLotteryManager* m = self.Get()) m->OnClickClose();
  });
  // A reveal switches both axes off, so their normal values are kept here to be put back
  // afterwards.
  horizontalScroll_ = reveal->scroll.Get()->Horizontal();
  verticalScroll_ = reveal->scroll.Get()->Vertical();
  Show(false);
}

// Can run again: old subscriptions are dropped first, otherwise one quantity change would call
// back twice. Boxes already owned are not opened here; they wait for a quantity change, a
// CheckLotItem call or the check after a summon closes.
void ItemLotteryManager::Initialize(PlayerDataManager& playerDataManager,
                                    ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  Build();
  Unsubscribe();
  Show(false);
  playerDataManager_ = &playerDataManager;
  itemStatusIconControllerManager_ = itemStatusIconControllerManager;
  lottery_.Initialize(playerDataManager);
  platform::engine::Handle<ItemLotteryManager> self(this);
  ItemStatusController& items = playerDataManager.GetItemStatusController();
  for (size_t i = 0; i < kBoxItems.size(); ++i) {
    ItemStatusData* box = items.GetItemStatusData(kBoxItems[i]);
    lotItemStatusDataList_[i] = box;
    if (box == nullptr) continue;
    // A box received anywhere opens the screen by itself.
    subscriptions_.emplace_back(box, box->OnChangeGameQuantityCallback.Add([self] {
      if (ItemLotteryManager* m = self.Get()) m->CheckLotItem(nullptr);
    }));
  }
  if (GetDirectionItemIconScroll* reveal = scroll_.Get()) reveal->Initialize(itemStatusIconControllerManager);
  for (ItemType type : {ItemType::Gold, ItemType::Matatabi, ItemType::Gem})
    if (ItemStatusData* item = items.GetItemStatusData(type))
      subscriptions_.emplace_back(item, item->OnChangeGameQuantityCallback.Add([self] {
        if (ItemLotteryManager* m = self.Get()) m->SetCounters();
      }));
  SetCounters();
  if (GetDirectionItemIconScroll* reveal = scroll_.Get(); reveal != nullptr && reveal->scroll.Get() != nullptr) {
    horizontalScroll_ = reveal->scroll.Get()->Horizontal();
    verticalScroll_ = reveal->scroll.Get()->Vertical();
  }
}

void ItemLotteryManager::SetCounters() {
  if (playerDataManager_ == nullptr) return;
  ItemStatusController& items = playerDataManager_->GetItemStatusController();
  if (ItemStatusData* gold = items.GetItemStatusData(ItemType::Gold); gold && goldCountText_.Get())
    goldCountText_.Get()->SetText(gold->QuantityText());
  if (ItemStatusData* matatabi = items.GetItemStatusData(ItemType::Matatabi); matatabi && matatabiCountText_.Get())
    matatabiCountText_.Get()->SetText(matatabi->QuantityText());
  if (ItemStatusData* gem = items.GetItemStatusData(ItemType::Gem); gem && gemCountText_.Get())
    gemCountText_.Get()->SetText(gem->Quantity().ToNormalString());
}

ItemStatusData* ItemLotteryManager::Gem() const {
  return playerDataManager_ != nullptr ? playerDataManager_->GetItemStatusController().GetItemStatusData(ItemType::Gem)
                                       : nullptr;
}

GachaDataController* ItemLotteryManager::GetGachaDataController() const {
  return playerDataManager_ != nullptr ? &playerDataManager_->GetGachaDataController() : nullptr;
}

GameObject* ItemLotteryManager::CloseButtonObject() const {
  CommonButton* button = closeButton_.Get();
  return button != nullptr ? &button->GetGameObject() : nullptr;
}

bool ItemLotteryManager::IsShown() const {
  GameObject* screen = screen_.Get();
  return screen != nullptr && screen->ActiveSelf();
}

// Switches only the Screen child, not the manager's own object, to which OnClickClose binds its
// timer. Showing also moves the manager behind its siblings in order, so it is drawn over them.
void ItemLotteryManager::Show(bool shown) {
  if (GameObject* screen = screen_.Get()) screen->SetActive(shown);
  if (shown) GetGameObject().SetAsLastSibling();
}

// Shared by summons and boxes. It uses playerDataManager_ without a test, so the caller must check
// it first. Payment and saving stay with the caller; a summon makes its next seed from the
// returned state, a box drops it.
platform::random::State ItemLotteryManager::Lottery(int32_t count, LotteryType lotteryType, int32_t seed,
                                                    bool sendResult) {
  // Runs on each draw, repeats included, whereas the close action runs only when the screen closes
  // with no further box to open.
  if (onTaskOpen_) onTaskOpen_();
  GachaDataController& gacha = playerDataManager_->GetGachaDataController();
  const auto* weapon = gacha.GetTypeEmissionRateMasterData(GachaType::WeaponArmor);
  const auto* special = gacha.GetTypeEmissionRateMasterData(GachaType::SpecialMove);
  const auto* tactics = gacha.GetTypeEmissionRateMasterData(GachaType::Tactics);
  const auto* guardian = gacha.GetTypeEmissionRateMasterData(GachaType::Guardian);
  // The four rates are set together or not at all: if one row is missing, the lottery keeps what
  // it had.
  if (weapon && special && tactics && guardian)
    lottery_.SetRate(*weapon, *special, *tactics, *guardian);
  else
    platform::engine::Log::Error("draw screen: a summon has no rate row, its items are not drawn");
  platform::random::State state{};
  const std::vector<AddItemData> drawn = lottery_.Lot(count, lotteryType, seed, state, false);
  ++drawCount_;
  if (sendResult) {
    std::vector<std::string> ids;
    ids.reserve(drawn.size());
    for (const AddItemData& item : drawn) ids.push_back(std::to_string(item.Id()));
    // The log is the server's record only: nothing waits for it and a failure shows nothing.
    Network::UserRestClient::SaveGachaResult(GachaId(lotteryType), ids, [] {}, [](int32_t) {}, true);
  }
  const std::vector<AddedItemData> granted = playerDataManager_->AddItem(drawn, PaymentType::Free);
  // Set before SetUI, which hides the buttons because of it, and before StartAnimation, whose end
  // callback clears it.
  isAnimation_ = true;
  SetUI(false);
  GetDirectionItemIconScroll* reveal = scroll_.Get();
  if (reveal != nullptr) {
    if (ui::ScrollRect* s = reveal->scroll.Get()) {
      // An automatic run leaves the list locked between draws, so the axes are restored before the
      // new data goes in.
      s->SetHorizontal(horizontalScroll_);
      s->SetVertical(verticalScroll_);
    }
    std::vector<GetDirectionItemIconScroll::ItemIconData> list;
    list.reserve(granted.size());
    // Each entry owns a copy of its grant, because the granted vector ends with this call while
    // the reveal goes on.
    for (const AddedItemData& item : granted)
      list.emplace_back(&item.ItemStatusData(), std::make_shared<const AddedItemData>(item));
    reveal->SetData(std::move(list), false, true);
    platform::engine::Handle<ItemLotteryManager> self(this);
    reveal->StartAnimation(
        RevealSpan, nullptr,
        [self] {
          if (ItemLotteryManager* m = self.Get()) m->OnRevealEnd();
        },
        [self] {
          if (ItemLotteryManager* m = self.Get()) m->OnRevealComplete();
        });
    // The list holds still while it reveals.
    if (reveal != nullptr && reveal->scroll.Get() != nullptr && isAnimation_) {
      // Skipped once isAnimation_ is cleared: a reveal that ended inside StartAnimation would
      // leave nothing to unlock the list again.
      reveal->scroll.Get()->SetHorizontal(false);
      reveal->scroll.Get()->SetVertical(false);
    }
  } else {
    // Without a reveal list both end steps run at once, or isAnimation_ would stay set and block
    // closing. The order matters: the first step may end the automatic run, which the second one
    // reads.
    OnRevealEnd();
    OnRevealComplete();
  }
  PlayUISound(SeDefine::IntroductionGacha);
  PlayUISound(SeDefine::StartGacha);
  return state;
}

// If reconstruction is possible after a summon, the automatic run stops and only the close button
// stays, so no further draw can be started from here.
void ItemLotteryManager::OnRevealEnd() {
  isAnimation_ = false;
  GachaDataController* gacha = GetGachaDataController();
  if (lotType_ == LotType::Gacha && gacha != nullptr && gacha->IsPossibleReconstruction()) {
    isAutoGacha_ = false;
    SetUI(true);
  } else {
    SetUI(false);
  }
}

// In an automatic run the list stays locked and a new wait starts from zero; without the update
// hook nothing would count it.
void ItemLotteryManager::OnRevealComplete() {
  if (isAutoGacha_) {
    autoWaiting_ = true;
    autoTimer_ = 0;
    SetFrameHooks(FrameHooks() | platform::engine::kUpdateHook);
    return;
  }
  if (GetDirectionItemIconScroll* reveal = scroll_.Get())
    if (ui::ScrollRect* s = reveal->scroll.Get()) {
      s->SetHorizontal(horizontalScroll_);
      s->SetVertical(verticalScroll_);
    }
}

void ItemLotteryManager::Update() {
  // Only the automatic draw's wait counts frames: without one the manager leaves the
  // update pass until a reveal starts the next wait.
  if (!autoWaiting_) {
    SetFrameHooks(FrameHooks() & ~platform::engine::kUpdateHook);
    return;
  }
  // The run was stopped during the wait, so the pending draw is dropped; the next frame removes
  // the hook.
  if (!isAutoGacha_) {
    autoWaiting_ = false;
    return;
  }
  autoTimer_ += platform::engine::Time::DeltaTime();
  // With frames of 0.1 seconds the timer reads 0.1, 0.2 and 0.3, so the draw comes on the third
  // frame, the first to reach 0.25.
  if (autoTimer_ < AutoWaitTime) return;
  autoWaiting_ = false;
  LotteryGacha(GachaLotType::HighGacha);
}

void ItemLotteryManager::LotteryGacha(GachaType gachaType, GachaLotType gachaLotType, std::function<void()> endCallback) {
  if (playerDataManager_ == nullptr) return;
  endCallback_ = std::move(endCallback);
  gachaType_ = gachaType;
  lotType_ = LotType::Gacha;
  isAutoGacha_ = false;
  autoWaiting_ = false;
  NormalGachaData* data = playerDataManager_->GetGachaDataController().GetNormalGachaData(gachaType);
  ItemStatusData* gem = Gem();
  platform::engine::Handle<ItemLotteryManager> self(this);
  // Repeat draws go to the private overload, which keeps this session's end callback and summon
  // type.
  const auto again = [self](GachaLotType type) {
    if (ItemLotteryManager* m = self.Get()) m->LotteryGacha(type);
  };
  if (data != nullptr && gem != nullptr) {
    if (NormalGachaButton* b = gacha10Button_.Get()) b->SetButton(*data, GachaLotType::LowGacha, *gem, again);
    if (NormalGachaButton* b = gacha33Button_.Get()) b->SetButton(*data, GachaLotType::HighGacha, *gem, again);
    if (SelectStatusButton* b = autoButton_.Get())
      b->SetText(ShopText::Format(Common::LotteryCount(), data->GetGachaLotCount(GachaLotType::HighGacha)));
  }
  // Shown before the draw, so a box among the granted items is refused by CheckLotItem for now and
  // opens after closing.
  Show(true);
  LotteryGacha(gachaLotType);
}

void ItemLotteryManager::LotteryGacha(GachaLotType gachaLotType) {
  if (playerDataManager_ == nullptr) return;
  GachaDataController& controller = playerDataManager_->GetGachaDataController();
  NormalGachaData* data = controller.GetNormalGachaData(gachaType_);
  ItemStatusData* gem = Gem();
  if (data == nullptr || gem == nullptr) return;
  const LotteryType lotteryType = LotteryTypeOf(gachaType_);
  const int32_t cost = NormalGachaData::GetGachaNeedGemCount(gachaLotType);
  if (cost > 0 && !gem->Use(cost)) {
    // Not enough gems: nothing is drawn and nothing changes.
    isAutoGacha_ = false;
    SetUI(false);
    return;
  }
  const int32_t count = data->GetGachaLotCount(gachaLotType);
  const platform::random::State state = Lottery(count, lotteryType, data->Seed(), true);
  // Records the same count that was drawn and a seed made from the generator's final state, so the
  // next summon does not start from the seed just used.
  data->LotteryGacha(count, Define::GetSeed(state), gachaLotType == GachaLotType::Ad);
  // Tested on what is left after payment: below AutoNeedGemCount the automatic run ends here
  // instead of at a refused payment.
  const bool possible = !gem->Quantity().IsSmall(static_cast<double>(AutoNeedGemCount));
  if (!possible) isAutoGacha_ = false;
  if (SelectStatusButton* b = autoButton_.Get()) b->SetPossible(possible);
  SetUI(false);
  controller.Dirty();
  // Saved after payment, grant and new seed, so one save holds all three.
  playerDataManager_->SaveData(PlayerDataManager::SaveDataUpload::Not);
}

// Ignored during a reveal, for boxes and with fewer than AutoNeedGemCount gems; exactly that
// number is enough. The flag is set before the draw so that OnRevealComplete goes on to the next
// wait.
void ItemLotteryManager::OnClickAuto() {
  if (isAnimation_ || lotType_ != LotType::Gacha) return;
  ItemStatusData* gem = Gem();
  if (gem == nullptr || gem->Quantity().IsSmall(static_cast<double>(AutoNeedGemCount))) return;
  isAutoGacha_ = true;
  SetUI(false);
  LotteryGacha(GachaLotType::HighGacha);
}

// Has three layouts: forced close shows only the close button, an automatic run shows it as a stop
// button even during a reveal, and otherwise the flags decide. A manual summon, for example, hides
// all four buttons while isAnimation_ is set and shows all four afterwards; a box then shows only
// the close button.
void ItemLotteryManager::SetUI(bool isForceClose) {
  NormalGachaButton* low = gacha10Button_.Get();
  NormalGachaButton* high = gacha33Button_.Get();
  SelectStatusButton* autoButton = autoButton_.Get();
  CommonButton* close = closeButton_.Get();
  const auto shown = [](auto* button, bool isShown) {
    if (button != nullptr) button->GetGameObject().SetActive(isShown);
  };
  if (isForceClose) {
    shown(low, false);
    shown(high, false);
    shown(autoButton, false);
    shown(close, true);
  } else if (isAutoGacha_) {
    shown(low, false);
    shown(high, false);
    shown(autoButton, false);
    shown(close, true);
    if (close != nullptr) close->SetText(Common::Stop());
    if (GameObject* label = autoGachaLabel_.Get()) label->SetActive(true);
    // SetUI runs several times per draw, so a dot animation already running is not started again.
    if (TextEx* text = autoGachaLabelText_.Get(); text != nullptr && !text->IsDotAnimation())
      text->StartDotAnimation(Common::AutoGachaNow());
    return;
  } else {
    const bool buttons = !isAnimation_ && lotType_ == LotType::Gacha;
    shown(low, buttons);
    shown(high, buttons);
    shown(autoButton, buttons);
    shown(close, !isAnimation_);
  }
  if (close != nullptr) close->SetText(Common::OK());
  if (TextEx* text = autoGachaLabelText_.Get()) text->StopDotAnimation();
  if (GameObject* label = autoGachaLabel_.Get()) label->SetActive(false);
}

// In an automatic run the first press only stops the run and the screen stays open; a second one
// closes it, once no reveal is running.
void ItemLotteryManager::OnClickClose() {
  if (isAutoGacha_) {
    isAutoGacha_ = false;
    SetUI(false);
    return;
  }
  if (isAnimation_) return;
  autoWaiting_ = false;
  // Hidden before the box check, because CheckLotItem refuses while the screen is shown.
  Show(false);
  // Moved out before it is called, so an end action that opens a new draw can store its own
  // callback without having it cleared here.
  std::function<void()> end = std::move(endCallback_);
  endCallback_ = nullptr;
  if (lotType_ == LotType::GachaBox) {
    // The next box follows at once, with the same end action.
    if (CheckLotItem(end)) return;
    // CheckLotItem was given a copy, so the action is still here to run when no box is left.
    if (end) end();
    if (onTaskClose_) onTaskClose_();
    return;
  }
  if (end) end();
  if (onTaskClose_) onTaskClose_();
  platform::engine::Handle<ItemLotteryManager> self(this);
  // If another draw has opened the screen by the time the delay ends, CheckLotItem does nothing.
  Utility::Timer::WaitTime(BoxCheckDelay, &GetGameObject(), [self] {
    if (ItemLotteryManager* m = self.Get()) m->CheckLotItem(nullptr);
  });
}

// Opens one box per call. The callback is stored only after a box is found, so a refusal leaves
// the running session's callback in place.
bool ItemLotteryManager::CheckLotItem(std::function<void()> endCallback) {
  if (playerDataManager_ == nullptr || IsShown()) return false;
  size_t index = kBoxItems.size();
  for (size_t i = 0; i < lotItemStatusDataList_.size(); ++i)
    if (Owned(lotItemStatusDataList_[i])) {
      index = i;
      break;
    }
  if (index == kBoxItems.size()) return false;
  // Shown before Use, because a quantity change can call CheckLotItem again through the
  // subscription, and the shown screen stops it from opening a second box.
  Show(true);
  endCallback_ = std::move(endCallback);
  lotType_ = LotType::GachaBox;
  isAutoGacha_ = false;
  autoWaiting_ = false;
  const int32_t count = kBoxCounts[index];
  lotItemStatusDataList_[index]->Use(1);
  const int32_t seed = platform::random::App().Range(std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max());
  Lottery(count, LotteryType::NormalAll, seed, false);
  SetUI(false);
  playerDataManager_->SaveData(PlayerDataManager::SaveDataUpload::Not);
  return true;
}

// Goes through the stored item pointers, so the items from the last Initialize must still exist
// when this runs, on a new Initialize as well as on destruction.
void ItemLotteryManager::Unsubscribe() {
  for (auto& [item, id] : subscriptions_) item->OnChangeGameQuantityCallback.Remove(id);
  subscriptions_.clear();
}

void ItemLotteryManager::OnDestroy() { Unsubscribe(); }

}  // namespace Orvane
