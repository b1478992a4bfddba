/*
 * Builds the gacha tab and binds its three summon panels, reconstruction gauge, rate table and tab
 * badge to the player's data. Create makes the widgets, and Initialize, which must come before the
 * tab has anything to show, fills them and subscribes to draws, gauge changes and the level boost.
 * A panel's gauge event leads to UpdateReconstructionGauge, while a draw or a release leads to
 * SetAdGachaDisposable, which sets the badge or waits on the clock. Handlers reach the tab through
 * a weak handle, and the releases_ list undoes the event subscriptions in OnDestroy.
 */
#include "screens/shop/UIGachaContent.h"

#include "core/ColorDefine.h"
#include "core/types/ComradeType.h"
#include "core/UserCommonManager.h"
#include "platform/ui/Build.h"
#include "screens/shop/GachaPanel.h"
#include "screens/shop/GachaRateDialog.h"
#include "screens/shop/ItemLotteryManager.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/kit/Presets.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/MainGameDefine.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/AdSkipMarks.h"
#include "ui/widgets/LevelGauges.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

namespace {

constexpr platform::engine::Color kWhite{1, 1, 1, 1};
// The order is shared with panels_, the names in Create and the accessors in the header, so index
// i must mean the same summon in each of them.
constexpr GachaType kTypes[3] = {GachaType::WeaponArmor, GachaType::SpecialMove, GachaType::Tactics};
constexpr int32_t kLevelBoostStatus = 900029;

// A type that is missing from the list, or listed with a null condition, falls back to the weapon
// condition, so callers get a valid reference for any type.
const ReleaseCondition& ConditionOf(GachaType type) {
  const auto& list = ReleaseContentDefine::GachaContentList();
  if (auto it = list.find(type); it != list.end() && it->second != nullptr) return *it->second;
  return ReleaseContentDefine::WeaponContent();
}

}  // namespace

UIGachaContent* UIGachaContent::Create(GameObject* parent) {
  ui::Node root = ui::Node::Under(parent, "UIGachaContent");
  root.Fill();
  auto* tab = root.Object().AddComponent<UIGachaContent>();
  ui::Node scroll = root.Child("Scroll").Fill({0, 0, 0, 0});
  ui::Node content = scroll.Child("Content");
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Column(14, {0, 0, 20, 40});
  // The content takes the preferred height of its column, so the scroll range follows the panels.
  // The column leaves child sizes alone, and each child keeps the box it was given.
  content.With<ui::ContentSizeFitter>(
      [](ui::ContentSizeFitter& f) { f.SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize); });
  if (auto* column = content.Object().GetComponent<ui::VerticalLayoutGroup>()) {
    column->SetChildAlignment(ui::TextAnchor::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
  }
  scroll.AddScrollView(&content.Rect(), false, true);
  const char* names[3] = {"WeaponArmorGachaPanel", "SpecialMoveGachaPanel", "TacticsGachaPanel"};
  for (int i = 0; i < 3; ++i) tab->panels_[i] = GachaPanel::Create(names[i], &content.Object());
  ui::Node reconstruction = content.Child("ReconstructionObject").Box({640, 110}).Prefer(640, 110);
  reconstruction.AddImage("Frame/Panel", {0.9f, 0.95f, 1, 1});
  tab->reconstructionObject_ = &reconstruction.Object();
  tab->reconstructionGauge_ = PointLevelGauge::Create("ReconstructionGauge", &reconstruction.Object(), 520);
  ui::Node(tab->reconstructionGauge_.Get()->GetGameObject()).Box({520, 50}, {0, -10});
  ui::Node full = reconstruction.Child("GaugeMaxObject").Box({80, 40}, {-40, 30}, {1, 0.5f});
  Kit::Label(full, "MAX");
  tab->gaugeMaxObject_ = &full.Object();
  ui::Node boost = reconstruction.Child("ReconstructionGachaLevelBoostIcon").Box({48, 48}, {30, 30}, {0, 0.5f});
  boost.AddImage("Icon/Boost");
  tab->reconstructionBoostIcon_ = &boost.Object();
  // The ad-skip button and the rate dialog hang under the root, not the scrolled content, so they
  // stay in place while the panels move.
  AdAllSkipButton* adSkip = AdAllSkipButton::Create("AdAllSkipButton", &root.Object());
  ui::Node(adSkip->GetGameObject()).Box({160, 70}, {-90, -50}, {1, 1});
  adSkip->SetClick([tab] { tab->GotoAdSkip(); });
  tab->adSkipButton_ = adSkip;
  tab->gachaRateDialog_ = GachaRateDialog::Create(&root.Object());
  return tab;
}

void UIGachaContent::SetTabBadge(NoticeIcon* badge) {
  tabBadge_ = badge;
  // The lit state may have been worked out before the badge was handed over, so it is applied to
  // the new badge at once.
  SetBadge(isBadge_);
}

void UIGachaContent::Initialize(PlayerDataManager& playerDataManager, ItemLotteryManager* itemLotteryManager,
                                std::function<void()> gotoAdSkip) {
  playerDataManager_ = &playerDataManager;
  itemLotteryManager_ = itemLotteryManager;
  gotoAdSkip_ = std::move(gotoAdSkip);
  UserStatusManager& user = playerDataManager.GetUserStatusManager();
  gachaLevelBoostData_ = user.GetData(kLevelBoostStatus);
  if (AdAllSkipButton* adSkip = adSkipButton_.Get()) adSkip->Initialize(user.GetData(SpecialStatusType::AdSkip));
  GachaDataController& gacha = playerDataManager.GetGachaDataController();
  ItemStatusData* gem = playerDataManager.GetItemStatusController().GetItemStatusData(ItemType::Gem);
  platform::engine::Handle<UIGachaContent> self(this);
  for (int i = 0; i < 3; ++i) {
    GachaPanel* panel = panels_[i].Get();
    NormalGachaData* data = gacha.GetNormalGachaData(kTypes[i]);
    // A summon without its panel, its data or the gem item is left without set-up, and the others
    // still go ahead.
    if (panel == nullptr || data == nullptr || gem == nullptr) continue;
    const ReleaseCondition& condition = ConditionOf(kTypes[i]);
    // The level is read when the rate table is opened, not now, so the table opens at the level
    // reached by then.
    panel->Initialize(itemLotteryManager, *data, *gem, gachaLevelBoostData_, [self, type = kTypes[i], data] {
      if (UIGachaContent* tab = self.Get())
        if (GachaRateDialog* rate = tab->gachaRateDialog_.Get()) rate->OpenDialog(type, data->Level());
    });
    panel->SetLockText(MainGame::MainGameDefine::GetReleaseText(condition, true, true));
    const bool locked = !playerDataManager.IsRelease(condition);
    panel->SetLock(locked);
    if (locked) {
      platform::engine::Handle<GachaPanel> held(panel);
      // This callback has no entry in releases_, so it relies on the two handles to do nothing
      // once the panel or the tab is gone. The badge is worked out again because AnyReady passes
      // over locked summons.
      playerDataManager.ReleaseCallback(condition, [held, self] {
        if (GachaPanel* p = held.Get()) p->SetLock(false);
        if (UIGachaContent* tab = self.Get()) tab->SetAdGachaDisposable();
      });
    }
    const int64_t id = panel->OnGaugeUpdate.Add([self] {
      if (UIGachaContent* tab = self.Get()) tab->UpdateReconstructionGauge(true);
    });
    releases_.push_back([held = platform::engine::Handle<GachaPanel>(panel), id] {
      if (GachaPanel* p = held.Get()) p->OnGaugeUpdate.Remove(id);
    });
  }
  // Comrades 1 to 3 stand beside the three summons.
  for (int i = 0; i < 3; ++i)
    if (GachaPanel* panel = panels_[i].Get())
      panel->SetRigAnimation(playerDataManager.GetCostumeStatusController(), static_cast<ComradeType>(i + 1));
  if (GachaRateDialog* rate = gachaRateDialog_.Get()) rate->Initialize(gacha);
  SetAdGachaDisposable();
  const int64_t lotteryId = gacha.OnLottery.Add([self](GachaType, int32_t) {
    if (UIGachaContent* tab = self.Get()) tab->SetAdGachaDisposable();
  });
  // The controller is held by reference, and the boost data below by pointer, so both must outlive
  // this tab's OnDestroy.
  releases_.push_back([&gacha, lotteryId] { gacha.OnLottery.Remove(lotteryId); });
  if (PointLevelGauge* gauge = reconstructionGauge_.Get())
    gauge->Initialize(gacha.ReconstructionMeasureCount(), {0, GachaDataController::ReconstructionCount}, 0);
  SetReconstructionColor();
  // Set before the call below, which returns at once while this flag is false. Colour and boost
  // are therefore also set directly, so that they are right when no reconstruction is possible.
  isActiveReconstructionGauge_ = gacha.CanReconstruction();
  UpdateReconstructionGauge(false);
  SetReconstructionBoost();
  if (gachaLevelBoostData_ != nullptr) {
    const int64_t boostId = gachaLevelBoostData_->OnChangeActive().Add([self] {
      if (UIGachaContent* tab = self.Get()) tab->SetReconstructionBoost();
    });
    releases_.push_back([data = gachaLevelBoostData_, boostId] { data->OnChangeActive().Remove(boostId); });
  }
}

void UIGachaContent::Open(int) {
  GetGameObject().SetActive(true);
  // Offered only while the player does not hold the ad-skip right.
  if (AdAllSkipButton* b = adSkipButton_.Get()) b->SetActive(true);
  for (auto& handle : panels_)
    if (GachaPanel* p = handle.Get()) {
      // Panels are refreshed on opening, so changes made while the tab was hidden show up.
      p->UIUpdate();
      p->SetGachaLevelBoostUI();
    }
  if (GameObject* o = reconstructionObject_.Get())
    o->SetActive(playerDataManager_ != nullptr && playerDataManager_->GetReincarnationController().IsReincarnation());
  UpdateReconstructionGauge(false);
}

// The clock watch is left running, so the tab's badge can still light while the tab is closed.
void UIGachaContent::Close() {
  GetGameObject().SetActive(false);
  if (AdAllSkipButton* b = adSkipButton_.Get()) b->SetActive(false);
  if (GachaRateDialog* rate = gachaRateDialog_.Get(); rate != nullptr && rate->IsOpen()) rate->CloseDialog();
}

void UIGachaContent::UpdateReconstructionGauge(bool isAnimation) {
  // Once the flag has fallen, later calls stop here, and only Initialize can raise it again. The
  // call that lowers it still runs to its end and paints the final state.
  if (!isActiveReconstructionGauge_ || playerDataManager_ == nullptr) return;
  GachaDataController& gacha = playerDataManager_->GetGachaDataController();
  gacha.UpdateReconstructionMeasureCount();
  // Read after the recount, since the new count may be what ends the reconstruction.
  isActiveReconstructionGauge_ = gacha.CanReconstruction();
  PointLevelGauge* gauge = reconstructionGauge_.Get();
  if (!isAnimation) {
    if (gauge != nullptr) gauge->GaugeUpdate(false, gacha.ReconstructionMeasureCount());
    SetReconstructionColor();
    SetReconstructionBoost();
    return;
  }
  platform::engine::Handle<UIGachaContent> self(this);
  // Runs when the gauge has finished moving, so the colour and the MAX mark do not change ahead of
  // the bar. If the reconstruction has ended by then, the panels' level gauges are redrawn too.
  // Without a gauge it is called directly, so those updates are not lost.
  const auto arrived = [self] {
    UIGachaContent* tab = self.Get();
    if (tab == nullptr) return;
    if (!tab->isActiveReconstructionGauge_)
      for (auto& handle : tab->panels_)
        if (GachaPanel* p = handle.Get()) p->UpdateLevelGauge();
    tab->SetReconstructionColor();
    tab->SetReconstructionBoost();
  };
  if (gauge != nullptr)
    gauge->GaugeUpdate(true, gacha.ReconstructionMeasureCount(), arrived);
  else
    arrived();
}

void UIGachaContent::SetReconstructionColor() {
  // Reaching the required count is enough: a count equal to or above it shows MAX and the warm
  // gradation. Without player data the gauge counts as not full.
  const bool full = playerDataManager_ != nullptr && playerDataManager_->GetGachaDataController().ReconstructionMeasureCount() >=
                                                          GachaDataController::ReconstructionCount;
  if (GameObject* o = gaugeMaxObject_.Get()) o->SetActive(full);
  if (PointLevelGauge* gauge = reconstructionGauge_.Get()) {
    if (full)
      gauge->SetGaugeGradation(ColorDefine::Yellow1, ColorDefine::Orange2);
    else
      gauge->SetGaugeGradation(ColorDefine::LightBlue1, ColorDefine::Blue2);
  }
}

void UIGachaContent::SetReconstructionBoost() {
  // An active boost is not enough: the icon and the yellow text also need a reconstruction that is
  // still possible, so both go when it ends.
  const bool shown = gachaLevelBoostData_ != nullptr && gachaLevelBoostData_->IsActive() && playerDataManager_ != nullptr &&
                     playerDataManager_->GetGachaDataController().CanReconstruction();
  if (GameObject* o = reconstructionBoostIcon_.Get()) o->SetActive(shown);
  if (PointLevelGauge* gauge = reconstructionGauge_.Get()) gauge->SetPointTextColor(shown ? ColorDefine::Yellow2 : kWhite);
}

// Looks for a released summon with video draws left and its cool-down over. The waiting flag has
// full meaning only when the result is false, because the search stops at the first ready summon.
// With remaining times of 30 and 0, the first sets waiting and the second returns true.
bool UIGachaContent::AnyReady(bool& waiting) const {
  waiting = false;
  if (playerDataManager_ == nullptr) return false;
  GachaDataController& gacha = playerDataManager_->GetGachaDataController();
  for (GachaType type : kTypes) {
    const NormalGachaData* data = gacha.GetNormalGachaData(type);
    // Locked summons and those with no video draws left count neither as ready nor as waiting, so
    // they never keep the clock watched.
    if (data == nullptr || !playerDataManager_->IsRelease(ConditionOf(type)) || data->AdRemainingCount() <= 0) continue;
    if (data->AdRemainingTime() < 1) return true;
    waiting = true;
  }
  return false;
}

void UIGachaContent::SetAdGachaDisposable() {
  // The old watch goes first, so at most one is held however often draws and releases call this.
  StopAdWatch();
  bool waiting = false;
  if (AnyReady(waiting)) {
    SetBadge(true);
    return;
  }
  // The badge is cleared before subscribing, which lets the check after Subscribe tell whether the
  // callback has lit it.
  SetBadge(false);
  // With nothing cooling down, no passing of time can make a draw ready, so the clock is not
  // watched.
  if (!waiting) return;
  Utility::UserCommonManager* clock = AppRootUserCommon();
  if (clock == nullptr) return;
  platform::engine::Handle<UIGachaContent> self(this);
  adDisposable_ = clock->NowTime().Subscribe([self](const int64_t&) {
    UIGachaContent* tab = self.Get();
    if (tab == nullptr) return;
    bool still = false;
    if (tab->AnyReady(still)) {
      // Ends the subscription that is calling this lambda. The code after it uses only the local
      // tab pointer, not the captured handle.
      tab->StopAdWatch();
      tab->SetBadge(true);
    }
  });
  // If the callback already ran inside Subscribe, adDisposable_ was still empty and its
  // StopAdWatch had nothing to end. The watch stored since then is ended here.
  if (isBadge_) StopAdWatch();
}

void UIGachaContent::StopAdWatch() {
  // The handle is moved out of the member before Dispose, so a call coming back here meanwhile
  // finds nothing to dispose again.
  if (platform::async::DisposablePtr d = std::move(adDisposable_)) d->Dispose();
  adDisposable_.reset();
}

void UIGachaContent::SetBadge(bool lit) {
  // Kept even without a badge, for SetTabBadge to apply later.
  isBadge_ = lit;
  if (NoticeIcon* badge = tabBadge_.Get()) badge->SetActive(lit);
}

void UIGachaContent::OnDestroy() {
  StopAdWatch();
  for (auto& release : releases_) release();
  releases_.clear();
}

}  // namespace Orvane
