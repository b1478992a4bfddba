/*
 * Builds and runs the channel where gold buys hero stats. Initialize calls Build, collects and
 * sorts the stat data, subscribes to state events and then starts the recycled list. The vector of
 * row types ties it together: its size is the list's count, its indices tell StatusChenge which
 * stat a cell shows, and they place the brilliance and reincarnation rows. State events lead to
 * Reflesh, which recomputes that vector before laying the list out again. Clicks on the stat rows
 * feed one shared counter that decides when the finger appears.
 */
#include "screens/hero/levelup/HeroStatusPanelManager.h"

#include <algorithm>

#include "core/types/ReleaseRequestType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "platform/ui/Stretch.h"
#include "platform/ui/Widgets.h"
#include "screens/hero/levelup/ReincarnationDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/NoticeDialog.h"
#include "shell/OverlayManager.h"
#include "shell/TaskDialogManager.h"
#include "shell/TextEx.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/ReincarnationController.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Vector2;
using platform::engine::Vector3;

namespace {

// Below the maximum first, then open before locked, then by type.
bool RowOrder(const HeroLevelUpStatusData* a, const HeroLevelUpStatusData* b) {
  // The maximum is tested first, so a locked stat still comes before an open one that has reached
  // its maximum.
  if (a->IsLevelMax() != b->IsLevelMax()) return !a->IsLevelMax();
  if (a->IsOpen() != b->IsOpen()) return a->IsOpen();
  return static_cast<int32_t>(a->StatusType()) < static_cast<int32_t>(b->StatusType());
}

// Takes the list by value, so sorting leaves the caller's vector in its own order.
std::vector<HeroLevelUpStatusData*> Sorted(std::vector<HeroLevelUpStatusData*> list) {
  std::stable_sort(list.begin(), list.end(), RowOrder);
  return list;
}

}  // namespace

// ---- building ----

void HeroStatusPanelManager::Build() {
  // Initialize also calls Build, so this guard keeps a channel that was built beforehand from
  // getting a second set of objects.
  if (built_) return;
  built_ = true;
  GameObject& go = GetGameObject();
  // The anchors set below are relative to the parent's rectangle, so a parent without a
  // RectTransform gets a stretched one first.
  if (GameObject* parent = go.Parent();
      parent != nullptr && parent->GetComponent<platform::ui::RectTransform>() == nullptr)
    platform::ui::Stretch(*parent->AddComponent<platform::ui::RectTransform>());
  auto* rect = go.GetComponent<platform::ui::RectTransform>();
  if (rect == nullptr) rect = go.AddComponent<platform::ui::RectTransform>();
  // The channel takes the lower part of the screen, above the channel bar.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetPivot({0.5f, 0});
  // The horizontal anchors run from 0 to 1, so a width delta of 0 means the parent's full width.
  // The vertical anchors coincide, so the height is exactly 900, and the offset puts the channel
  // from 190 to 1090 above the parent's bottom edge.
  rect->SetSizeDelta({0, ChannelHeight});
  rect->SetAnchoredPosition({0, ChannelBarHeight});

  // Registered under the same name that cellTemplate receives below, so it has to happen before
  // the list asks for its cells.
  LevelUpStatusPanel::RegisterTemplate(CellTemplateName);
  platform::ui::Node root(go);
  platform::ui::Node view = root.Child("ScrollView").Box({LevelUpStatusPanel::Size.x + 20, ChannelHeight});
  platform::ui::Node content = view.Child("Content");
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({LevelUpStatusPanel::Size.x + 20, ChannelHeight}).At({0, 0});
  view.AddMask();
  view.AddScrollView(&content.Rect(), false, true);
  scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  cellTemplate = CellTemplateName;
  cellSize = LevelUpStatusPanel::Size;
  spacing = {0, 12};
  left = 10;
  // Only the starting value: SetLevelupSpeedPanel raises it when there is a speed selector to make
  // room for.
  top = DefaultTopSpace;
  bottom = 20;

  // Both special rows are children of the scroll content, so they move with the stat cells. Their
  // places come later from GetIrregularPanelList.
  brillianceAttackStatusPanel_ = BrillianceAttackStatusPanel::Create(&content.Object());
  reincarnationStatusPanel_ = ReincarnationStatusPanel::Create(&content.Object());

  platform::ui::Node speed = root.Child("LevelupSpeed").Box({260, 90}, {-380, -50}, {0.5f, 1});
  levelupSpeedParent_ = &speed.Object();
  auto* button = CommonButton::Create<CommonScrollButton>("LevelupSpeedButton", &speed.Object());
  if (auto* rt = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) rt->SetSizeDelta({240, 80});
  button->SetScroll(scroll.Get());
  levelupSpeedButton_ = button;
  auto* text = GameObject::Create("SpeedText", &button->GetGameObject())->AddComponent<TextEx>();
  // The label lies over the button, so it must not take the touches meant for it.
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->LabelRect().SetSizeDelta({220, 70});
  text->SetFontSize(40);
  levelupSpeedText_ = text;

  platform::ui::Node finger = root.Child("FingerObject").Box({120, 120});
  platform::ui::Node hand = finger.Child("Finger").Box({100, 100}).AddImage("Tutorial/Finger", {1, 1, 1, 1});
  // The hand is drawn over the button it points at; as a raycast target it would catch the very
  // taps it invites.
  hand.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  auto* animator = finger.Object().AddComponent<platform::ui::Animator>();
  animator->SetController(platform::ui::Node::Controller(FingerController));
  fingerAnimator_ = animator;
  fingerConstraint_ = finger.Object().AddComponent<platform::ui::PositionConstraint>();
  fingerObject_ = &finger.Object();
  // Starts hidden, because SetFingerObject takes an active finger with an unchanged type as
  // already placed and returns early.
  finger.Object().SetActive(false);
}

// ---- initialisation ----

void HeroStatusPanelManager::SetNoticeDialog(NoticeDialog* noticeDialog) { noticeDialog_ = noticeDialog; }

// Runs once. The steps depend on their order: the stat data and the brilliance state must be
// settled before the row types are computed, and the row types before Base::Initialize, which
// takes their count and the special rows' indices. The speed steps come last because they
// reposition the list and go through its panels.
void HeroStatusPanelManager::Initialize(PlayerDataManager* playerDataManager, TaskDialogManager* taskDialogManager) {
  if (initialized_) return;
  Build();
  // 1.
  playerDataManager_ = playerDataManager;
  taskDialogManager_ = taskDialogManager;
  // Leaves before initialized_ is set, so a later call with a player can still do the work;
  // Build's guard makes that second pass harmless.
  if (playerDataManager_ == nullptr) return;
  initialized_ = true;
  PlayerDataManager& player = *playerDataManager_;
  HeroStatusController& hero = player.GetHeroStatusController();
  ItemStatusController& items = player.GetItemStatusController();
  UserStatusManager* userStatus = &player.GetUserStatusManager();
  // Wraps a getter instead of a copied bool, so the setting is read from the user status and not
  // frozen at this moment.
  const MainGame::Reference<bool> highSpeed([userStatus] { return userStatus->IsHighSpeedLevelUp(); });
  platform::engine::Handle<HeroStatusPanelManager> self = this;

  // 2.
  if (taskDialogManager_ != nullptr)
    taskDialogManager_->AddPrefabDialog(DialogType::Reincarnation, [](GameObject* parent) -> ITaskDialog* {
      return ReincarnationDialog::Create(parent);
    });
  // 3.
  levelUpStatusDataList_.clear();
  // Collects plain pointers to data that the hero controller's list holds, so they are valid only
  // as long as those entries are.
  for (const auto& [type, data] : hero.LevelUpStatusDataList()) levelUpStatusDataList_.push_back(data.get());
  levelUpStatusDataList_ = Sorted(std::move(levelUpStatusDataList_));
  // 4.
  goldStatusData_ = items.GoldStatusData();
  // 5.
  for (HeroLevelUpStatusData* data : levelUpStatusDataList_) {
    // An ordinary level-up leaves the row order alone. Reaching the maximum moves the stat to the
    // last group, and only then is a rebuild needed.
    const int64_t up = data->OnLevelUpCallback.Add([this, data](int32_t) {
      if (data->IsLevelMax()) Reflesh();
    });
    // Each subscription is paired with a closure that holds its source and token, so OnDestroy can
    // undo them all without knowing the event types.
    unsubscribe_.push_back([data, up] { data->OnLevelUpCallback.Remove(up); });
    if (!data->IsOpen()) {
      // Only stats still locked need this; opening one moves it ahead of the locked group and may
      // shift the brilliance row.
      const int64_t open = data->OnOpenCallback.Add([this] { Reflesh(); });
      unsubscribe_.push_back([data, open] { data->OnOpenCallback.Remove(open); });
    }
  }
  // 6.
  if (!HasGuardian()) {
    // Without a guardian SortedRows drops the GuardianAttack row, so the first one gained has to
    // trigger a rebuild. If one is owned already, the row is there from the start.
    GuardianStatusController* guardians = &player.GetGuardianStatusController();
    const int64_t has = guardians->OnHas.Add([this] { Reflesh(); });
    unsubscribe_.push_back([guardians, has] { guardians->OnHas.Remove(has); });
  }
  // 7.
  mackerelStatusData_ = items.GetItemStatusData(ItemType::BoiledMackerel);
  // 8.
  if (!hero.IsBrillianceAttackOpen()) {
    HeroStatusController* h = &hero;
    const int64_t opened = hero.OnOpenBrillianceAttack.Add([this] { Reflesh(); });
    unsubscribe_.push_back([h, opened] { h->OnOpenBrillianceAttack.Remove(opened); });
    // Mackerel already in stock opens the attack here, ahead of step 12, so the first row list can
    // include its row. With none in stock, a listener waits for the amount to change.
    if (mackerelStatusData_ != nullptr && Utility::NumeralEx(mackerelStatusData_->Quantity()) > Utility::NumeralEx(0)) {
      hero.OpenBrillianceAttack();
    } else if (mackerelStatusData_ != nullptr) {
      // Meant for the first change only: it leaves once it has opened the brilliance
      // attack, so later purchases neither open it again nor rebuild the list.
      mackerelOpenListener_ = mackerelStatusData_->OnChangeGameQuantityCallback.Add([this, h] {
        if (mackerelOpenListener_ != 0 && mackerelStatusData_ != nullptr)
          mackerelStatusData_->OnChangeGameQuantityCallback.Remove(mackerelOpenListener_);
        // Zero stands for no listener; OnDestroy and MackerelOpenListeners both test for it.
        mackerelOpenListener_ = 0;
        h->OpenBrillianceAttack();
      });
    }
  }
  // 9.
  if (BrillianceAttackStatusPanel* brilliance = brillianceAttackStatusPanel_.Get()) {
    brilliance->Initialize(&hero, mackerelStatusData_, highSpeed, scroll.Get());
    brilliance->OnMackerelLacking.Add(
        [this] { OpenNotice(static_cast<int>(NoticeDialog::NoticeDialogType::BoiledMackerelLackingLacking)); });
  }
  // 10.
  ReincarnationController& reincarnation = player.GetReincarnationController();
  // The same level that ReincarnationRowShown compares with. Step 14 waits for it, so the list is
  // rebuilt when the row becomes due.
  const ReleaseCondition condition{ReleaseRequestType::HeroLevel,
                                   static_cast<float>(reincarnation.PossibleReincarnationHeroLevel())};
  // 11.
  if (ReincarnationStatusPanel* row = reincarnationStatusPanel_.Get())
    row->Initialize(&reincarnation, scroll.Get(), [this] { OpenReincarnationDialog(); });
  // 12.
  SetSortingStatusType();
  // 13.
  Base::Initialize(
      static_cast<int>(heroStatusPanelTypeList_.size()),
      [this](LevelUpStatusPanel* panel, int index) { StatusChenge(panel, index); },
      [this](const std::vector<LevelUpStatusPanel*>& panels) { ContentInitialize(panels); }, GetIrregularPanelList());
  // 14.
  if (!player.IsRelease(condition))
    player.ReleaseCallback(condition, [self] {
      // This callback has no entry in unsubscribe_, so it may run after the channel is gone. The
      // handle then gives null, where a captured this would dangle.
      if (HeroStatusPanelManager* alive = self.Get()) alive->Reflesh();
    });
  // 15.
  SetFingerObject(HeroStatusType::None);
  // 16.
  SetLevelupSpeedPanel();
  HeroStatusController* h = &hero;
  // The direct call above sets up the present state; the listener covers later changes to the list
  // of speeds.
  const int64_t list = hero.OnChangeLevelUpSpeedList.Add([this] { SetLevelupSpeedPanel(); });
  unsubscribe_.push_back([h, list] { h->OnChangeLevelUpSpeedList.Remove(list); });
  // 17.
  SetLevelUpSpeed();
  const int64_t speed = hero.OnChangeLevelUpSpeed.Add([this] { SetLevelUpSpeed(); });
  unsubscribe_.push_back([h, speed] { h->OnChangeLevelUpSpeed.Remove(speed); });
  // 18.
  if (CommonScrollButton* b = levelupSpeedButton_.Get()) b->SetClick([h] { h->NextLevelUpSpeed(); });
}

void HeroStatusPanelManager::OnDestroy() {
  // These closures use raw pointers to the player's state objects, so those objects must still
  // exist when the channel is destroyed.
  for (auto& off : unsubscribe_) off();
  unsubscribe_.clear();
  // Kept apart from unsubscribe_ because this listener can remove itself earlier; a token still
  // set means it never fired.
  if (mackerelOpenListener_ != 0 && mackerelStatusData_ != nullptr)
    mackerelStatusData_->OnChangeGameQuantityCallback.Remove(mackerelOpenListener_);
  mackerelOpenListener_ = 0;
  Base::OnDestroy();
}

// ---- rows ----

bool HeroStatusPanelManager::HasGuardian() const {
  if (playerDataManager_ == nullptr) return false;
  for (const auto& guardian : playerDataManager_->GetGuardianStatusController().GuardianStatusDataList())
    if (guardian && guardian->Has()) return true;
  return false;
}

bool HeroStatusPanelManager::ReincarnationRowShown() const {
  if (playerDataManager_ == nullptr) return false;
  PlayerDataManager& player = *playerDataManager_;
  const ReincarnationController& reincarnation = player.GetReincarnationController();
  // The second condition keeps the row visible below the required level. With a requirement of 100
  // and a hero at 40, IsReincarnation() alone shows it, and GetIrregularPanelList then makes it
  // unclickable.
  return player.GetHeroStatusController().HeroLevel() >= reincarnation.PossibleReincarnationHeroLevel() ||
         reincarnation.IsReincarnation();
}

// Depends only on its arguments. Take Attack at maximum, HitPoint open and CriticalRate locked,
// with both special rows wanted. Sorting gives HitPoint, CriticalRate, Attack; Reincarnation goes
// before the first maxed stat, Attack; BrillianceAttack goes before the first locked or maxed one,
// CriticalRate. The result is HitPoint, BrillianceAttack, CriticalRate, Reincarnation, Attack.
std::vector<HeroStatusPanelManager::HeroStatusPanelType> HeroStatusPanelManager::SortedRows(
    const std::vector<HeroLevelUpStatusData*>& stats, bool hasGuardian, bool reincarnationRow, bool brillianceOpen) {
  std::vector<HeroLevelUpStatusData*> sorted = Sorted(stats);
  if (!hasGuardian)
    sorted.erase(std::remove_if(
                     sorted.begin(), sorted.end(),
                     [](const HeroLevelUpStatusData* d) { return d->StatusType() == HeroStatusType::GuardianAttack; }),
                 sorted.end());
  std::vector<HeroStatusPanelType> rows;
  rows.reserve(sorted.size() + 2);
  // The cast relies on both enums giving a stat the same number; StatusChenge casts back the same
  // way.
  for (const HeroLevelUpStatusData* d : sorted) rows.push_back(static_cast<HeroStatusPanelType>(d->StatusType()));
  auto insertAt = [&rows](HeroStatusPanelType type, auto&& where) {
    // With no match find_if returns the end, so the row is appended. If all stats are open and
    // below maximum, the list ends with Reincarnation, then BrillianceAttack.
    auto it = std::find_if(rows.begin(), rows.end(), where);
    rows.insert(it, type);
  };
  auto data = [&sorted](HeroStatusPanelType row) -> const HeroLevelUpStatusData* {
    for (const HeroLevelUpStatusData* d : sorted)
      if (static_cast<HeroStatusPanelType>(d->StatusType()) == row) return d;
    // A special row has no stat data. The null makes the predicates below pass over it, so with
    // every stat at maximum BrillianceAttack lands after Reincarnation and before the first stat.
    return nullptr;
  };
  if (reincarnationRow)
    insertAt(HeroStatusPanelType::Reincarnation, [&data](HeroStatusPanelType row) {
      const HeroLevelUpStatusData* d = data(row);
      return d != nullptr && d->IsLevelMax();
    });
  if (brillianceOpen)
    insertAt(HeroStatusPanelType::BrillianceAttack, [&data](HeroStatusPanelType row) {
      const HeroLevelUpStatusData* d = data(row);
      return d != nullptr && (!d->IsOpen() || d->IsLevelMax());
    });
  return rows;
}

void HeroStatusPanelManager::SetSortingStatusType() {
  if (playerDataManager_ == nullptr) return;
  heroStatusPanelTypeList_ = SortedRows(levelUpStatusDataList_, HasGuardian(), ReincarnationRowShown(),
                                        playerDataManager_->GetHeroStatusController().IsBrillianceAttackOpen());
}

// Gives -1 for a row that is not shown; callers use that to hide a special row or to ignore a
// scroll request.
int HeroStatusPanelManager::IndexOf(HeroStatusPanelType type) const {
  auto it = std::find(heroStatusPanelTypeList_.begin(), heroStatusPanelTypeList_.end(), type);
  return it == heroStatusPanelTypeList_.end() ? -1 : static_cast<int>(it - heroStatusPanelTypeList_.begin());
}

// Maps a row index to the special panel that stands there instead of a recycled cell. It reads the
// row types, so SetSortingStatusType must have run first. A panel without an index is switched
// off, since it stays in the content all the time.
HeroStatusPanelManager::IrregularItemList HeroStatusPanelManager::GetIrregularPanelList() {
  IrregularItemList list;
  if (ReincarnationStatusPanel* row = reincarnationStatusPanel_.Get()) {
    const int at = IndexOf(HeroStatusPanelType::Reincarnation);
    if (at >= 0 && playerDataManager_ != nullptr) {
      // The row can be shown because of an earlier reincarnation, so being visible is not enough
      // to make it clickable.
      row->SetClickPossible(playerDataManager_->GetHeroStatusController().HeroLevel() >=
                            playerDataManager_->GetReincarnationController().PossibleReincarnationHeroLevel());
      row->GetGameObject().SetActive(true);
      list[at] = row;
    } else {
      row->GetGameObject().SetActive(false);
    }
  }
  if (BrillianceAttackStatusPanel* row = brillianceAttackStatusPanel_.Get()) {
    const int at = IndexOf(HeroStatusPanelType::BrillianceAttack);
    if (at >= 0) list[at] = row;
    row->GetGameObject().SetActive(at >= 0);
  }
  return list;
}

void HeroStatusPanelManager::Reflesh() {
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->SetEnableCoverOneFrame(this);
  // Comes before the next two calls, as both the special rows' indices and the count are read from
  // the new list.
  SetSortingStatusType();
  SetIrregular(GetIrregularPanelList());
  ResetCount(static_cast<int>(heroStatusPanelTypeList_.size()));
  // The rows may have moved, so the finger's target is looked up again and the finger hides if its
  // row is no longer in view.
  SetFingerObject(fingerHeroStatusType_);
}

void HeroStatusPanelManager::ContentInitialize(const std::vector<LevelUpStatusPanel*>& panelList) {
  if (playerDataManager_ == nullptr) return;
  UserStatusManager* userStatus = &playerDataManager_->GetUserStatusManager();
  const MainGame::Reference<bool> highSpeed([userStatus] { return userStatus->IsHighSpeedLevelUp(); });
  TutorialDataController* tutorial = &playerDataManager_->GetTutorialDataController();
  // Cells are reused for different stats, so the handlers hold the panel and ask it for its stat
  // when they run. A stat captured here would be out of date after the next recycling.
  for (LevelUpStatusPanel* panel : panelList) {
    panel->Initialize(scroll.Get(), goldStatusData_, highSpeed);
    panel->OnGoldLacking.Add([this] { OpenNotice(static_cast<int>(NoticeDialog::NoticeDialogType::GoldLacking)); });
    panel->OnClick.Add([this, panel, tutorial] {
      // Clicks made before the start tutorial is complete do not count towards the finger.
      if (!tutorial->IsTutorialComplete(TutorialType::StartTutorial)) return;
      // One counter serves all rows, so clicks on different stats add up, and the finger goes to
      // the row clicked last.
      ++clickCount_;
      if (HeroLevelUpStatusData* data = panel->StatusData()) SetFingerObject(data->StatusType());
    });
    panel->OnPress.Add([this] {
      // A press starts the count afresh, so the full number of clicks is needed before the finger
      // returns.
      clickCount_ = 0;
      SetFingerObject(HeroStatusType::None);
    });
  }
}

void HeroStatusPanelManager::StatusChenge(LevelUpStatusPanel* panel, int index) {
  // An index outside the current row list leaves the cell as it was.
  if (panel == nullptr || index < 0 || static_cast<size_t>(index) >= heroStatusPanelTypeList_.size()) return;
  // For a special row's index no stat matches in the loop, so the cell keeps its former data.
  const HeroStatusType type = static_cast<HeroStatusType>(heroStatusPanelTypeList_[static_cast<size_t>(index)]);
  for (HeroLevelUpStatusData* data : levelUpStatusDataList_) {
    if (data->StatusType() != type) continue;
    panel->SetData(data);
    break;
  }
  // Set on every assignment, because SetLevelUpSpeed only reaches the panels in ItemList() at the
  // time of a change.
  if (playerDataManager_ != nullptr)
    panel->SetLevelUpSpeed(playerDataManager_->GetHeroStatusController().LevelUpSpeed());
}

void HeroStatusPanelManager::SetPosition(HeroStatusPanelType heroStatusPanelType, bool isAnimation,
                                         std::function<void()> complete) {
  const int index = IndexOf(heroStatusPanelType);
  if (index < 0) return;
  if (isAnimation) {
    // The animation reports an index that the caller has no use for, so a small wrapper drops it
    // and tolerates an empty callback.
    SetPositionAnimation(index, [complete = std::move(complete)](int) {
      if (complete) complete();
    });
    return;
  }
  Base::SetPosition(index);
  // Without animation the callback runs before this method returns.
  if (complete) complete();
}

// ---- speed ----

void HeroStatusPanelManager::SetLevelupSpeedPanel() {
  if (playerDataManager_ == nullptr) return;
  const size_t speeds = playerDataManager_->GetHeroStatusController().LevelUpSpeedList().size();
  // With a single speed there is nothing to choose: top is 98.5 and topIrregular 0. From two
  // speeds on, top is 152 and topIrregular 53.5, which gives the special rows the same shift as
  // the cells.
  top = speeds < 2 ? DefaultTopSpace : SpeedButtonSpace;
  topIrregular = top - DefaultTopSpace;
  ResetPosition();
  // Scrolls to the Attack row wherever sorting has put it, which need not be the first place.
  SetPosition(HeroStatusPanelType::Attack, false, nullptr);
  if (GameObject* parent = levelupSpeedParent_.Get()) parent->SetActive(speeds > 1);
}

void HeroStatusPanelManager::SetLevelUpSpeed() {
  if (playerDataManager_ == nullptr) return;
  const int32_t speed = playerDataManager_->GetHeroStatusController().LevelUpSpeed();
  // A speed of 10 is shown as the multiplication sign followed by 10.
  if (TextEx* t = levelupSpeedText_.Get()) t->SetText("\u00D7" + std::to_string(speed));
  for (LevelUpStatusPanel* panel : ItemList()) panel->SetLevelUpSpeed(speed);
}

// ---- channel ----

void HeroStatusPanelManager::Open(int, int) {
  GetGameObject().SetActive(true);
  // Opening the channel closes a reincarnation dialog left open, so the list is what the player
  // sees. Both arguments are ignored.
  if (taskDialogManager_ != nullptr && taskDialogManager_->IsOpen(DialogType::Reincarnation))
    if (ReincarnationDialog* dialog = reincarnationDialog_.Get()) dialog->CloseDialog();
}

bool HeroStatusPanelManager::IsOpenDialog() {
  return taskDialogManager_ != nullptr && taskDialogManager_->IsOpen(DialogType::Reincarnation);
}

void HeroStatusPanelManager::OnScrollMove() {
  // The base moves the list first, so the finger check below works with the new positions.
  Base::OnScrollMove();
  // Hiding the finger keeps its type and the click count, so it comes back when its row scrolls
  // into view again.
  SetFingerObject(fingerHeroStatusType_);
}

void HeroStatusPanelManager::OpenReincarnationDialog() {
  if (taskDialogManager_ == nullptr) return;
  PlayerDataManager* player = playerDataManager_;
  taskDialogManager_->OpenPrefabDialog<ReincarnationDialog>(
      DialogType::Reincarnation,
      [this, player](ReincarnationDialog* dialog) {
        // Keeps a handle so that Open can close the dialog later.
        reincarnationDialog_ = dialog;
        dialog->Initialize(player);
      },
      [](ReincarnationDialog* dialog) { dialog->OpenDialog(); });
}

// Takes an int because the header only forward-declares NoticeDialog, and a nested enum cannot be
// named through an incomplete class.
void HeroStatusPanelManager::OpenNotice(int noticeDialogType) {
  if (NoticeDialog* notice = noticeDialog_.Get())
    notice->OpenDialog(static_cast<NoticeDialog::NoticeDialogType>(noticeDialogType));
}

// ---- finger ----

LevelUpStatusPanel* HeroStatusPanelManager::GetFingerObjectPosition(HeroStatusType heroStatusType) const {
  // Strictly more than 19 is needed: the 19th click still gives null, the 20th may show the
  // finger.
  if (clickCount_ <= FingerClickCount) return nullptr;
  const Term term = [heroStatusType](LevelUpStatusPanel* panel) {
    return panel->StatusData() != nullptr && panel->StatusData()->StatusType() == heroStatusType;
  };
  // The row must lie inside the view, give or take 20 units, so the finger does not point at a row
  // that is mostly cut off.
  if (!IsPerfectInside(term, FingerInsideTolerance)) return nullptr;
  return GetTermItem(term);
}

// Shows the finger at the stat's button, or hides it when GetFingerObjectPosition finds no
// suitable row. Passing None therefore serves as the request to hide it.
void HeroStatusPanelManager::SetFingerObject(HeroStatusType heroStatusType) {
  GameObject* finger = fingerObject_.Get();
  if (finger == nullptr) return;
  LevelUpStatusPanel* target = GetFingerObjectPosition(heroStatusType);
  CommonScrollButton* button = target != nullptr ? target->Button() : nullptr;
  if (button == nullptr) {
    finger->SetActive(false);
    return;
  }
  // Already pointing at this stat, so further clicks do not restart the animation.
  if (finger->ActiveSelf() && fingerHeroStatusType_ == heroStatusType) return;
  fingerHeroStatusType_ = heroStatusType;
  finger->SetActive(true);
  if (platform::ui::Animator* animator = fingerAnimator_.Get()) {
    animator->Play(FingerAnimation, 0, 0);
    // A zero step applies the first frame at once, so the finger does not appear in an old pose.
    animator->Update(0);
  }
  finger->GetTransform().SetLocalEulerAngles({0, 0, 180});
  if (platform::ui::PositionConstraint* constraint = fingerConstraint_.Get()) {
    while (constraint->SourceCount() > 0) constraint->RemoveSource(0);
    // Older sources are removed first; otherwise the constraint would place the finger between the
    // old button and the new one.
    constraint->AddSource({&button->GetGameObject(), 1});
    auto* rt = button->GetGameObject().GetComponent<platform::ui::RectTransform>();
    Vector3 offset{0, FingerAbove, 0};
    if (rt != nullptr) {
      const Vector2 pivot = rt->Pivot();
      const platform::engine::Rect r = rt->GetRect();
      const Vector3 scale = button->GetGameObject().GetTransform().LocalScale();
      // Moves the target from the button's pivot to its centre. With pivot x 0, width 200 and
      // scale 1 this adds 100; with pivot y 1 and height 80 the next line takes 40 from the 30
      // above, leaving -10. A centred pivot adds nothing.
      offset.x += (0.5f - pivot.x) * r.width * scale.x;
      offset.y += (0.5f - pivot.y) * r.height * scale.y;
    }
    constraint->SetTranslationOffset(offset);
    // Applied right away so that the finger is in place as soon as it is shown.
    constraint->Apply();
  }
}

}  // namespace Orvane
