/*
 * Runs the reward track of the pass: it splits the master rows into listed ranks and one loop row,
 * fills recycled cells from them and handles claims. Initialize must come before any claim or
 * refresh has an effect, as it stores the player data the other methods read. Pass activation
 * leads to ResetInfo, and a rank-up leads to StartRankUpAnimation, which also refreshes. A single
 * marker is moved between panels, and isAnimation_ keeps the refresh code from moving it while the
 * rank-up coroutine has charge of it.
 */
#include "screens/shop/PassRewardInfinityScroll.h"

#include <algorithm>

#include "core/Define.h"
#include "core/GameTypes.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "screens/shop/ItemRewardDialog.h"
#include "state/player/AddItemData.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PassController.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "ui/icons/IItemStatusDialogs.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

PassRewardInfinityScroll* PassRewardInfinityScroll::Create(GameObject* parent, platform::engine::Vector2 viewSize) {
  PassRewardPanel::RegisterTemplate();
  ui::Node view = ui::Node::Under(parent, "PassRewardInfinityScroll");
  // With centred anchors the view is lifted by half a cell, and the loop panel below is centred
  // half a view height under the middle. For view height H and cell height C, the view ends at C/2
  // - H/2 and the loop panel begins there, so they meet without overlap.
  view.Box(viewSize, {0, PassRewardPanel::CellSize.y * 0.5f});
  view.AddMask();
  ui::Node content = view.Child("Content");
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);
  auto* list = view.Object().AddComponent<PassRewardInfinityScroll>();
  list->scroll = view.Object().GetComponent<ui::ScrollRect>();
  list->cellTemplate = PassRewardPanel::TemplateName;
  list->cellSize = PassRewardPanel::CellSize;
  list->spacing = {0, 8};
  // Splits the width left over beside a cell evenly, which centres the column.
  list->left = (viewSize.x - PassRewardPanel::CellSize.x) * 0.5f;
  LoopPassRewardPanel* loop = LoopPassRewardPanel::Create(parent);
  if (auto* rect = loop->GetRectTransform()) rect->SetAnchoredPosition({0, -viewSize.y * 0.5f});
  list->loopPassRewardPanel_ = loop;
  // The marker of the current rank; a placeholder picture until the rig is placed.
  ui::Node marker = ui::Node::Under(&view.Object(), "HeroAnimation");
  marker.Box({120, 120}).AddImage("Pass/RankMarker", {1, 1, 1, 1}).IgnoreLayout();
  marker.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  marker.Object().GetTransform().SetLocalScale({RigScale.x, RigScale.y, 1});
  // Stays hidden until SetMarker or the rank-up coroutine finds a panel for it.
  marker.Object().SetActive(false);
  list->heroAnimation_ = &marker.Object();
  return list;
}

void PassRewardInfinityScroll::SetDialogs(ItemRewardDialog* itemRewardDialog, IItemStatusDialogs* itemStatusDialogs) {
  itemRewardDialog_ = itemRewardDialog;
  itemStatusDialogs_ = itemStatusDialogs;
}

bool PassRewardInfinityScroll::IsOpenPremium() const { return premiumPassData_ != nullptr && premiumPassData_->IsActive(); }

void PassRewardInfinityScroll::Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager) {
  // A repeated Initialize would otherwise leave the old callbacks in place and react twice to each
  // event.
  Unsubscribe();
  playerDataManager_ = &playerDataManager;
  itemStatusIconControllerManager_ = iconManager;
  premiumPassData_ = playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::PremiumPass);
  PassController& pass = playerDataManager.GetPassController();
  passDataList_ = pass.PassMasterDataList();
  passPanelDataList_.clear();
  maxRankPassData_.reset();
  loopRankPassData_.reset();
  for (const Data::PassMasterData& row : passDataList_) {
    // Rank -1 marks the row that stands for all ranks past the list. It is kept out of the panel
    // list and out of the highest listed rank.
    if (row.Rank() == -1) {
      loopRankPassData_ = row;
      continue;
    }
    passPanelDataList_.push_back(row);
    if (!maxRankPassData_ || row.Rank() > maxRankPassData_->Rank()) maxRankPassData_ = row;
  }
  // The callbacks below outlive this call, so they hold a handle and do nothing once the list is
  // gone.
  platform::engine::Handle<PassRewardInfinityScroll> self(this);
  CommonInfinityScroll<PassRewardPanel>::Initialize(
      static_cast<int>(passPanelDataList_.size()),
      [self](PassRewardPanel* panel, int index) {
        if (PassRewardInfinityScroll* alive = self.Get()) alive->ChangeInfo(panel, index);
      },
      [self](const std::vector<PassRewardPanel*>& panels) {
        if (PassRewardInfinityScroll* alive = self.Get()) alive->InitializePanel(panels);
      });
  if (premiumPassData_ != nullptr)
    subscriptions_.emplace_back(&premiumPassData_->OnChangeActive(), premiumPassData_->OnChangeActive().Add([self] {
      if (PassRewardInfinityScroll* alive = self.Get()) alive->ResetInfo();
    }));
  subscriptions_.emplace_back(&pass.OnRankUp, pass.OnRankUp.Add([self] {
    if (PassRewardInfinityScroll* alive = self.Get()) alive->StartRankUpAnimation();
  }));
  // The loop panel always claims as rank -1, and GetReward works out the real rank at the tap. It
  // gets no scroll view because it sits outside the scrolled content.
  if (LoopPassRewardPanel* loop = loopPassRewardPanel_.Get())
    loop->Initialize(
        [self](bool isPass) {
          if (PassRewardInfinityScroll* alive = self.Get()) alive->GetReward(-1, isPass);
        },
        nullptr);
  SetLoopPanel();
  // Rank to index: rank 5 centres index 4. This relies on the listed rows starting at rank 1 and
  // rising without gaps.
  SetCenter(pass.Rank() - 1);
}

void PassRewardInfinityScroll::Unsubscribe() {
  // The stored event pointers are raw, so the events must still exist when this runs.
  for (auto& [event, id] : subscriptions_) event->Remove(id);
  subscriptions_.clear();
}

void PassRewardInfinityScroll::OnDestroy() {
  Unsubscribe();
  CommonInfinityScroll<PassRewardPanel>::OnDestroy();
}

void PassRewardInfinityScroll::OnEnable() {
  // A rank-up presentation cut short by hiding the track would leave the flag set, the marker
  // scaled and scrolling off, so all of that is put back. The flag must be cleared before
  // ResetInfo, or the refresh would not place the marker.
  if (rankUpAnimation_.IsRunning()) platform::async::StopCoroutine(rankUpAnimation_);
  rankUpAnimation_ = {};
  isAnimation_ = false;
  SetMarkerScale(1);
  if (IsInitialize()) ResetInfo();
  if (ui::ScrollRect* view = Scroll()) view->SetEnabled(true);
}

void PassRewardInfinityScroll::InitializePanel(const std::vector<PassRewardPanel*>& panels) {
  platform::engine::Handle<PassRewardInfinityScroll> self(this);
  for (PassRewardPanel* panel : panels) {
    platform::engine::Handle<PassRewardPanel> cell(panel);
    panel->Initialize(
        [self, cell](bool isPass) {
          PassRewardInfinityScroll* alive = self.Get();
          PassRewardPanel* at = cell.Get();
          // The rank is read at the tap, not when the callback is made, because a recycled cell
          // shows different ranks over time.
          if (alive != nullptr && at != nullptr) alive->GetReward(at->Rank(), isPass);
        },
        Scroll());
  }
}

const Data::PassMasterData* PassRewardInfinityScroll::RowOf(int32_t rank) const {
  if (rank == -1) return loopRankPassData_ ? &*loopRankPassData_ : nullptr;
  for (const Data::PassMasterData& row : passDataList_)
    if (row.Rank() == rank) return &row;
  return nullptr;
}

// Null when the rank has no active cell, for instance when it is scrolled out of view. The active
// check matters because an unused cell can still carry the rank it showed last.
PassRewardPanel* PassRewardInfinityScroll::PanelOf(int32_t rank) const {
  for (PassRewardPanel* panel : ItemList())
    if (panel->GetGameObject().ActiveSelf() && panel->Rank() == rank) return panel;
  return nullptr;
}

void PassRewardInfinityScroll::SetMarker(PassRewardPanel* panel, bool show) {
  GameObject* marker = heroAnimation_.Get();
  if (marker == nullptr || panel == nullptr || panel->RigParent() == nullptr) return;
  if (show) {
    marker->SetActive(true);
    marker->SetParent(panel->RigParent(), false);
    marker->GetTransform().SetLocalPosition({});
  } else if (marker->GetTransform().Parent() == &panel->RigParent()->GetTransform()) {
    marker->SetActive(false);
  }
}

void PassRewardInfinityScroll::ChangeInfo(PassRewardPanel* panel, int index) {
  if (playerDataManager_ == nullptr || index < 0 || index >= static_cast<int>(passPanelDataList_.size())) return;
  const Data::PassMasterData& row = passPanelDataList_[static_cast<size_t>(index)];
  const PassController& pass = playerDataManager_->GetPassController();
  const int32_t rank = pass.Rank();
  panel->SetData(row.Rank(),
                 {playerDataManager_->GetItemStatusData(row.NormalItemId()), playerDataManager_->GetItemStatusData(row.PassItemId())},
                 {row.NormalItemCount(), row.PassItemCount()}, rank >= row.Rank(), IsOpenPremium(),
                 pass.IsReceaveReward(row.Rank(), false), pass.IsReceaveReward(row.Rank(), true), row.Rank() == rank);
  // During the presentation the coroutine moves the marker itself, so it can first shrink on the
  // old panel.
  if (isAnimation_) return;
  SetMarker(panel, row.Rank() == rank);
}

// Walks up from the first rank past the list. With 30 listed ranks, current rank 33 and rank 31
// received, it gives 32 and true. When nothing is left it gives the first rank not yet reached,
// here 34, and false; SetLoopPanel counts on that value too. Initialize must have run, since the
// player data is not checked.
bool PassRewardInfinityScroll::IsReceaveRewardLoopRank(int32_t& rank) const {
  const PassController& pass = playerDataManager_->GetPassController();
  int32_t r = MaxListedRank() + 1;
  while (r <= pass.Rank() && pass.IsReceaveReward(r, false)) ++r;
  rank = r;
  return r <= pass.Rank();
}

void PassRewardInfinityScroll::SetLoopPanel() {
  LoopPassRewardPanel* loop = loopPassRewardPanel_.Get();
  if (loop == nullptr || playerDataManager_ == nullptr || !loopRankPassData_) return;
  const PassController& pass = playerDataManager_->GetPassController();
  int32_t r = 0;
  const bool open = IsReceaveRewardLoopRank(r);
  // The loop row shows its free reward only.
  loop->SetData(-1, {playerDataManager_->GetItemStatusData(loopRankPassData_->NormalItemId()), nullptr},
                {loopRankPassData_->NormalItemCount(), 0}, open, IsOpenPremium(), pass.IsReceaveReward(r, false), false,
                pass.Rank() >= MaxListedRank());
  // Loop ranks are claimed lowest first, so all from r up to the current rank are open. With 30
  // listed ranks, a top rank of 50, current rank 33 and r at 32, this passes 2 claimable, 19
  // remaining and 20 in total. At rank 10, r is 31 and the first value would be -20, hence the
  // floor of 0.
  loop->SetData(std::max(0, pass.Rank() - r + 1), pass.MaxRank() - r + 1, pass.MaxRank() - MaxListedRank());
  if (!isAnimation_) SetMarker(loop, pass.Rank() > MaxListedRank());
}

void PassRewardInfinityScroll::ResetInfo() {
  // The loop panel is not one of the list's cells, so the base refresh does not reach it.
  SetLoopPanel();
  CommonInfinityScroll<PassRewardPanel>::ResetInfo();
}

// Handles a tap on either reward slot: it claims when it can and opens the item's detail
// otherwise. An unknown rank or a slot without an item does nothing.
void PassRewardInfinityScroll::GetReward(int32_t rank, bool isPass) {
  if (playerDataManager_ == nullptr) return;
  const Data::PassMasterData* row = RowOf(rank);
  if (row == nullptr) return;
  const bool isLoop = rank == -1;
  // The loop panel shows no premium reward: its empty slot takes no tap.
  if (isLoop && isPass) return;
  const int32_t itemId = isPass ? row->PassItemId() : row->NormalItemId();
  const int32_t count = isPass ? row->PassItemCount() : row->NormalItemCount();
  const IItemStatusData* item = itemId != 0 ? playerDataManager_->GetItemStatusData(itemId) : nullptr;
  if (item == nullptr) return;
  const bool allowed = !isPass || IsOpenPremium();
  PassController& pass = playerDataManager_->GetPassController();
  // Capturing this and the item pointer is fine here because detail runs only inside this call.
  const auto detail = [this, item] {
    if (itemStatusDialogs_ != nullptr) itemStatusDialogs_->OpenDialog(*item);
  };
  int32_t claimed = rank;
  if (!isLoop) {
    if (pass.Rank() < rank || !allowed || pass.IsReceaveReward(rank, isPass)) {
      detail();
      return;
    }
  } else if (!IsReceaveRewardLoopRank(claimed) || !allowed) {
    detail();
    return;
  }
  const std::vector<AddItemData> list{AddItemData(itemId, count)};
  ItemRewardDialog* rewardDialog = itemRewardDialog_.Get();
  platform::engine::Vector2 origin = rewardDialog != nullptr ? rewardDialog->IconPosition() : platform::engine::Vector2{};
  PassRewardPanel* from = isLoop ? static_cast<PassRewardPanel*>(loopPassRewardPanel_.Get()) : PanelOf(rank);
  // The icon's position wins over the dialog's when the panel is on screen. It is read now, before
  // the refresh can give the cell to another rank.
  if (from != nullptr) {
    if (GameObject* icon = isPass ? from->PremiumItemIcon() : from->NormalItemIcon()) {
      const platform::engine::Vector3 p = icon->GetTransform().Position();
      origin = {p.x, p.y};
    }
  }
  // The item is granted and the rank marked as received before anything is shown, so neither
  // depends on the dialog. The matching AddItemGame follows in show.
  playerDataManager_->AddItemReal(list, PaymentType::Free);
  pass.ReceaveReward(claimed, isPass);
  // Common items below Epic, gems and LotItem3 skip the dialog and go straight to show.
  const bool flies = (Define::GetItemKind(itemId) == ItemKind::Common && item->Rarity() < RarityType::Epic) ||
                     itemId == static_cast<int32_t>(ItemType::Gem) || itemId == static_cast<int32_t>(ItemType::LotItem3);
  platform::engine::Handle<PassRewardInfinityScroll> self(this);
  platform::engine::Handle<ItemStatusIconControllerManager> icons = itemStatusIconControllerManager_;
  PlayerDataManager* player = playerDataManager_;
  // May run after this function has returned, so the list and origin are copied and the scene
  // objects are held by handles. The player data is a raw pointer and must live until then.
  // Without an icon manager the count is added directly, so it is not lost.
  const auto show = [self, icons, player, list, origin] {
    if (PassRewardInfinityScroll* alive = self.Get()) alive->ResetInfo();
    if (ItemStatusIconControllerManager* manager = icons.Get())
      manager->AddItemGame(list, origin, true);
    else
      player->GetItemStatusController().AddItemGame(list);
  };
  if (flies || rewardDialog == nullptr) {
    show();
    return;
  }
  // Over the pass dialog, which the layer holds above it.
  rewardDialog->GetGameObject().SetAsLastSibling();
  rewardDialog->OpenDialog(list, show, true);
}

void PassRewardInfinityScroll::SetMarkerScale(float rate) {
  if (GameObject* marker = heroAnimation_.Get())
    marker->GetTransform().SetLocalScale({RigScale.x * rate, RigScale.y * rate, 1});
}

void PassRewardInfinityScroll::StartRankUpAnimation() {
  // A hidden track skips the presentation; OnEnable refreshes it when it shows again.
  if (!GetGameObject().ActiveInHierarchy() || playerDataManager_ == nullptr) return;
  // Set before ResetInfo so that the cells take on the new rank while the marker stays on the old
  // panel, where the shrink begins.
  isAnimation_ = true;
  ResetInfo();
  if (rankUpAnimation_.IsRunning()) platform::async::StopCoroutine(rankUpAnimation_);
  rankUpAnimation_ = platform::async::StartCoroutine(*this, RankUpAnimation());
}

// Moves the scale in a straight line over the given seconds: from 1.1 to 0.5, half the time gives
// 0.8. A time of zero skips the loop, and with it the division, and goes straight to the end
// value.
platform::async::Sequence PassRewardInfinityScroll::RigScaleAnimation(float start, float end, float time) {
  SetMarkerScale(start);
  float elapsed = 0;
  while (elapsed < time) {
    co_await platform::async::NextFrame();
    elapsed += static_cast<float>(platform::engine::Time::DeltaTime());
    SetMarkerScale(start + (end - start) * std::clamp(elapsed / time, 0.0f, 1.0f));
  }
  // Frames rarely add up to exactly the given time, so the end value is set outright for the next
  // step to start from.
  SetMarkerScale(end);
}

// Shrinks the marker where it is, moves it to the new rank's panel while small, grows it past full
// size and settles at 1. Scrolling is stopped and locked meanwhile so the target cell is not
// dragged away and reused.
platform::async::Sequence PassRewardInfinityScroll::RankUpAnimation() {
  ui::ScrollRect* view = Scroll();
  if (view != nullptr) {
    view->StopMovement();
    view->SetEnabled(false);
  }
  const int32_t rank = playerDataManager_->GetPassController().Rank();
  // Past the listed ranks the loop panel is the target. A listed rank without an active cell gives
  // null, and the marker is then hidden.
  PassRewardPanel* target = rank > MaxListedRank() ? static_cast<PassRewardPanel*>(loopPassRewardPanel_.Get()) : PanelOf(rank);
  if (target != nullptr) target->RankUpAnimation(IsOpenPremium());
  co_await RigScaleAnimation(1.1f, 0.5f, ShrinkTime);
  GameObject* marker = heroAnimation_.Get();
  if (marker != nullptr) {
    marker->SetActive(target != nullptr);
    if (target != nullptr && target->RigParent() != nullptr) {
      marker->SetParent(target->RigParent(), false);
      marker->GetTransform().SetLocalPosition({});
    }
  }
  co_await RigScaleAnimation(0.5f, 1.1f, ShrinkTime);
  co_await RigScaleAnimation(1.1f, 1.0f, SettleTime);
  // Cleared only after the last step, so that refreshes may place the marker again once the
  // coroutine has finished with it.
  isAnimation_ = false;
  if (view != nullptr) view->SetEnabled(true);
}

}  // namespace Orvane
