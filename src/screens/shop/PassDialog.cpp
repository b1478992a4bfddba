/*
 * Builds the season pass window in code, binds it to the pass controller's events and keeps the
 * rank gauge, badges and countdown in step with them. Create makes the widgets and leaves the
 * window inactive; Initialize then attaches clicks and event callbacks, and OpenDialog refuses to
 * show anything until that has happened. Callbacks hold a handle to the dialog rather than a bare
 * pointer and check it before use. The countdown runs between OnEnable and OnDisable, while the
 * event subscriptions last until OnDestroy or the next Initialize.
 */
#include "screens/shop/PassDialog.h"

#include "core/ColorDefine.h"
#include "core/Localization.h"
#include "core/SoundDefine.h"
#include "core/UserCommonManager.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "screens/shop/PassGuardianPreview.h"
#include "screens/shop/PassQuestInfinityScroll.h"
#include "screens/shop/PassRewardInfinityScroll.h"
#include "screens/shop/QuestText.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/NoticeIcon.h"
#include "shell/ResourceManager.h"
#include "shell/TextEx.h"
#include "screens/shop/QuestFrame.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/PassController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/MoveUIIconController.h"
#include "ui/widgets/LevelGauges.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

namespace {

void Place(GameObject& go, platform::engine::Vector2 size, platform::engine::Vector2 at) {
  if (auto* rect = go.GetComponent<ui::RectTransform>()) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
  }
}

// Makes one tab button and hands its gradation and badge back through the two reference
// parameters, which Create points straight at the dialog's own handles. SetContent later recolors
// that gradation, and the notice methods switch that badge.
CommonButton* TabButton(GameObject* parent, const char* name, const std::string& text, platform::engine::Vector2 at,
                        platform::engine::Handle<GradationController>& gradation,
                        platform::engine::Handle<NoticeIcon>& badge) {
  CommonButton* button = CommonButton::Create(name, parent);
  Place(button->GetGameObject(), {400, 80}, at);
  button->SetText(text);
  // The gradation has to sit on the object that draws the button's back, so the back image is
  // preferred and the button's own object is the fallback when there is none.
  GameObject& go = button->ButtonBackImage() != nullptr ? button->ButtonBackImage()->GetGameObject() : button->GetGameObject();
  gradation = go.GetOrAddComponent<GradationController>();
  badge = NoticeIcon::Create("NoticeIcon", &button->GetGameObject());
  if (auto* rect = badge.Get()->GetGameObject().GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({180, 30});
  return button;
}

}  // namespace

// Everything but the premium offer hangs under the frame's window. Positions are offsets within
// their parent, so the tabs at x -210 and 210 with a width of 400 span -410 to -10 and 10 to 410,
// leaving a gap of 20 between them.
PassDialog* PassDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = QuestFrame::Build(parent, "PassDialog", {980, 1600});
  auto* dialog = frame.root.Object().AddComponent<PassDialog>();
  GameObject* window = &frame.window.Object();
  for (int i = 0; i < BackgroundLayerCount; ++i) {
    ui::Node layer = frame.window.Child("Background" + std::to_string(i + 1));
    // The layer starts with alpha 0, so nothing shows in its place until Initialize has loaded a
    // texture and turned the color opaque.
    layer.Fill().AddRawImage({}, {0, 0, 1, 1}, {1, 1, 1, 0});
    auto* raw = layer.Object().GetComponent<ui::RawImage>();
    // The layers fill the window and are there to be seen only, so they must not catch touches.
    raw->SetRaycastTarget(false);
    dialog->backgroundImageList_.emplace_back(raw);
  }
  Kit::Label(frame.window.Child("TitleText").Box({700, 70}, {0, 730}), "").Into(dialog->titleText_);
  Kit::Label(frame.window.Child("LimitTimeText").Box({500, 50}, {0, 670}), "").Into(dialog->limitTimeText_);
  PointControllerLevelGauge* gauge = PointControllerLevelGauge::Create("PointLevelGauge", window, 560);
  Place(gauge->GetGameObject(), {680, 50}, {-120, 590});
  dialog->pointLevelGauge_ = gauge;
  SelectStatusButton* rankUp = SelectStatusButton::Create("RankUpButton", window);
  Place(rankUp->GetGameObject(), {220, 80}, {340, 590});
  dialog->rankUpButton_ = rankUp;
  SelectStatusButton* premium = SelectStatusButton::Create("PremiumPassPurchaseButton", window);
  Place(premium->GetGameObject(), {300, 80}, {-300, 500});
  premium->SetText("PREMIUM");
  dialog->premiumPassPurchaseButton_ = premium;
  dialog->guardianRig_ = PassGuardianPreview::Create(window, {260, 260}, {300, 470});
  // The tab labels are the art's in the finished layout; these stand in for it.
  dialog->passRewardButton_ = TabButton(window, "PassRewardButton", "Rewards", {-210, 410},
                                        dialog->passRewardButtonGradation_, dialog->passRewardNoticeIcon_);
  dialog->questButton_ = TabButton(window, "QuestButton", "Quests", {210, 410}, dialog->questButtonGradation_,
                                   dialog->questNoticeIcon_);
  ui::Node rewardParent = frame.window.Child("PassRewardParent");
  rewardParent.Box({940, 1150}, {0, -200});
  dialog->passRewardParent_ = &rewardParent.Object();
  // The reward track's view is one cell shorter than its parent, while the quest list below gets
  // the full 1150.
  dialog->passRewardInfinityScroll_ =
      PassRewardInfinityScroll::Create(&rewardParent.Object(), {940, 1150 - PassRewardPanel::CellSize.y});
  ui::Node questParent = frame.window.Child("QuestParent");
  questParent.Box({940, 1150}, {0, -200});
  dialog->questParent_ = &questParent.Object();
  dialog->passQuestInfinityScroll_ = PassQuestInfinityScroll::Create(&questParent.Object(), {940, 1150});
  auto* icons = GameObject::Create("PointIcons", window)->AddComponent<MoveUIIconController>();
  // The point icons fly to the gauge, so the gauge must have been created before this line.
  icons->SetTargetPosition(&gauge->GetGameObject());
  dialog->iconController_ = icons;
  frame.Bind(*dialog);
  // The window is switched off only after every child is built and bound; opening it is left to
  // OpenDialog.
  frame.root.Object().SetActive(false);
  // The offer goes under the parent and not under the window, so switching this dialog off does
  // not hide it as well.
  dialog->premiumPassPurchaseDialog_ = PremiumPassPurchaseDialog::Create(parent);
  return dialog;
}

// The item detail dialogs go to both the track and the premium offer, the items-received dialog to
// the track alone. A part that is missing is skipped.
void PassDialog::SetDialogs(ItemRewardDialog* itemRewardDialog, IItemStatusDialogs* itemStatusDialogs) {
  if (PassRewardInfinityScroll* track = passRewardInfinityScroll_.Get()) track->SetDialogs(itemRewardDialog, itemStatusDialogs);
  if (PremiumPassPurchaseDialog* offer = premiumPassPurchaseDialog_.Get()) offer->SetItemStatusDialogs(itemStatusDialogs);
}

// Each entry pairs an event with the id its Add returned, and that id is what Remove needs.
// Clearing the list afterwards keeps a second call from removing the same ids again.
void PassDialog::Unsubscribe() {
  for (auto& [event, id] : subscriptions_) event->Remove(id);
  subscriptions_.clear();
}

void PassDialog::Initialize(PlayerDataManager& playerDataManager,
                            ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  // Old callbacks go first, so a repeated call does not leave two callbacks answering one event.
  Unsubscribe();
  playerDataManager_ = &playerDataManager;
  PassController& pass = playerDataManager.GetPassController();
  // Leaving before initialized_ is set is what keeps OpenDialog shut for an ended season. The
  // player data is already stored by then, so the other methods still need their own checks.
  if (pass.IsEnd()) return;
  initialized_ = true;
  premiumPassData_ = playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::PremiumPass);
  if (MoveUIIconController* icons = iconController_.Get()) {
    icons->AddSprite(std::string(), PointSprite);
    icons->SetSe(SeDefine::GetItem);
  }
  if (PassRewardInfinityScroll* track = passRewardInfinityScroll_.Get())
    track->Initialize(playerDataManager, itemStatusIconControllerManager);
  if (PassQuestInfinityScroll* quests = passQuestInfinityScroll_.Get())
    quests->Initialize(playerDataManager, iconController_.Get());
  platform::engine::Handle<PassDialog> self(this);
  // Wraps a member function in a callback that looks the dialog up through its handle at the time
  // of the call and does nothing if it is gone.
  const auto on = [self](void (PassDialog::*method)()) {
    return [self, method] {
      if (PassDialog* alive = self.Get()) (alive->*method)();
    };
  };
  if (CommonButton* b = passRewardButton_.Get()) b->SetClick([self] {
    if (PassDialog* alive = self.Get()) alive->SetContent(true);
  });
  if (CommonButton* b = questButton_.Get()) b->SetClick([self] {
    if (PassDialog* alive = self.Get()) alive->SetContent(false);
  });
  // The reward tab is the starting tab. OpenDialog does not choose one, so a reopened dialog shows
  // the tab it was left on.
  SetContent(true);
  if (premiumPassData_ != nullptr)
    subscriptions_.emplace_back(&premiumPassData_->OnChangeActive(), premiumPassData_->OnChangeActive().Add([self] {
      if (PassDialog* alive = self.Get()) {
        alive->SetRewardNoticeIcon();
        alive->SetQuestNoticeIcon();
        alive->SetPremiumButton();
      }
    }));
  // A rank up redraws the gauge without animation and may unlock new rewards, so the reward badge
  // is checked again as well.
  subscriptions_.emplace_back(&pass.OnRankUp, pass.OnRankUp.Add([self] {
    if (PassDialog* alive = self.Get()) {
      alive->SetGauge(false);
      alive->SetRewardNoticeIcon();
    }
  }));
  subscriptions_.emplace_back(&pass.OnReceaveReward, pass.OnReceaveReward.Add(on(&PassDialog::SetRewardNoticeIcon)));
  // Added points are the case where the gauge may animate; the other callers of SetGauge in this
  // class pass false.
  subscriptions_.emplace_back(&pass.OnAddGameTotalPoint, pass.OnAddGameTotalPoint.Add([self] {
    if (PassDialog* alive = self.Get()) alive->SetGauge(true);
  }));
  // Only quests active at this moment are watched. The badge itself tests IsActive again each time
  // it is worked out.
  for (PassQuestData* quest : pass.PassQuestDataList())
    if (quest->IsActive())
      subscriptions_.emplace_back(&quest->OnChangePossibleGetReward,
                                  quest->OnChangePossibleGetReward.Add(on(&PassDialog::SetQuestNoticeIcon)));
  if (PointControllerLevelGauge* gauge = pointLevelGauge_.Get()) gauge->Initialize(&pass);
  SetGauge(false);
  if (SelectStatusButton* rankUp = rankUpButton_.Get()) {
    rankUp->SetClick(on(&PassDialog::OnClickRankUp));
    rankUp->SetPress(on(&PassDialog::OnClickRankUp), true);
  }
  if (SelectStatusButton* premium = premiumPassPurchaseButton_.Get())
    premium->SetClick([self] {
      if (PassDialog* alive = self.Get())
        if (PremiumPassPurchaseDialog* offer = alive->premiumPassPurchaseDialog_.Get()) offer->OpenDialog();
    });
  // The events only report later changes, so the button and both badges are set once here for the
  // current state.
  SetPremiumButton();
  SetRewardNoticeIcon();
  SetQuestNoticeIcon();
  if (TextEx* t = titleText_.Get()) t->SetText(Localization::GetText(LocalizeSheet::Pass, "PassName", pass.Id()));
  // A season that ends while the window is showing closes it; a window already switched off is
  // left alone.
  subscriptions_.emplace_back(&pass.OnPassEnd, pass.OnPassEnd.Add([self] {
    if (PassDialog* alive = self.Get(); alive != nullptr && alive->GetGameObject().ActiveSelf()) alive->CloseDialog();
  }));
  // The season's background, one layer per image; a layer the data lacks stays empty.
  if (ResourceManager* resource = AppRootResource(); resource != nullptr && !pass.BackgroundFileName().empty())
    for (size_t i = 0; i < backgroundImageList_.size(); ++i) {
      platform::engine::Handle<ui::RawImage> image = backgroundImageList_[i];
      // Image numbers start at 1 while the list starts at 0, so layer 0 asks for image 1 and layer
      // 1 for image 2.
      resource->LoadBattleBG(pass.BackgroundFileName(), static_cast<int>(i) + 1,
                             [self, image](std::shared_ptr<platform::assets::TextureAsset> texture) {
                               PassDialog* alive = self.Get();
                               ui::RawImage* raw = image.Get();
                               // The load may finish after the dialog or the layer is gone, or
                               // bring no texture; the layer then stays as it was.
                               if (alive == nullptr || raw == nullptr || texture == nullptr) return;
                               // The layer is given only the texture's key, so the key is read
                               // before the pointer is moved into textureList_, which empties the
                               // local one.
                               raw->SetTexture(texture->Key());
                               raw->SetColor({1, 1, 1, 1});
                               alive->textureList_.push_back(std::move(texture));
                             });
    }
}

// Status 1 stands for a premium pass that is active and 0 for one that is not. Missing status data
// counts as not active.
void PassDialog::SetPremiumButton() {
  if (SelectStatusButton* premium = premiumPassPurchaseButton_.Get())
    premium->SetStatus(premiumPassData_ != nullptr && premiumPassData_->IsActive() ? 1 : 0, true, true);
}

// The end of the season is tested again here because it can pass between Initialize and the tap
// that opens the window.
void PassDialog::OpenDialog() {
  if (!initialized_ || playerDataManager_ == nullptr || playerDataManager_->GetPassController().IsEnd()) return;
  BaseDialog::OpenDialog();
  const int32_t guardianId = playerDataManager_->GetPassController().PassGuardianId();
  // The figure is requested on every opening, but the preview ignores the request once it has a
  // rig or is loading one. A guardian without data leaves the preview untouched.
  if (PassGuardianPreview* preview = guardianRig_.Get())
    if (const GuardianStatusData* guardian = playerDataManager_->GetGuardianStatusController().GetData(guardianId))
      preview->Load(guardian->MasterData().RigName());
}

// The button of the open tab is disabled and the other enabled, so a tap can only lead to the
// other tab. With true, the reward button is off, its gradation takes the two select colors, and
// the quest list is hidden.
void PassDialog::SetContent(bool isRewrd) {
  if (CommonButton* b = passRewardButton_.Get()) b->SetIsEnable(!isRewrd);
  if (CommonButton* b = questButton_.Get()) b->SetIsEnable(isRewrd);
  GradationController* selected = isRewrd ? passRewardButtonGradation_.Get() : questButtonGradation_.Get();
  GradationController* other = isRewrd ? questButtonGradation_.Get() : passRewardButtonGradation_.Get();
  if (selected != nullptr) selected->SetColor(SelectColor1, SelectColor2);
  if (other != nullptr) other->SetColor(DefaultColor);
  if (GameObject* o = passRewardParent_.Get()) o->SetActive(isRewrd);
  if (GameObject* o = questParent_.Get()) o->SetActive(!isRewrd);
}

// Updates the gauge first and the rank-up button after it, so a missing button does not hold back
// the gauge. The button shows status 0 when a rank up is possible, 1 when it is not, and 2 at the
// highest rank.
void PassDialog::SetGauge(bool isAnimation) {
  if (playerDataManager_ == nullptr) return;
  const PassController& pass = playerDataManager_->GetPassController();
  // A hidden gauge shows the new total at once.
  if (PointControllerLevelGauge* gauge = pointLevelGauge_.Get())
    gauge->GaugeUpdate(isAnimation && gauge->GetGameObject().ActiveInHierarchy());
  SelectStatusButton* rankUp = rankUpButton_.Get();
  if (rankUp == nullptr) return;
  if (pass.IsMaxRank()) {
    rankUp->SetStatus(2, false);
    rankUp->SetText(ScriptLocalization::Common::MAX());
    rankUp->SetTextColor(ColorDefine::Yellow2);
    return;
  }
  const bool possible = pass.IsPossibleRankUpGame();
  rankUp->SetStatus(possible ? 0 : 1, possible);
  rankUp->SetText(ScriptLocalization::Common::RankUp());
  // Each path sets text and color together, so the yellow of the highest rank cannot remain on an
  // ordinary label.
  rankUp->SetTextColor({1, 1, 1, 1});
}

// Nothing is redrawn here; the OnRankUp callback from Initialize takes care of the gauge and the
// reward badge.
void PassDialog::OnClickRankUp() {
  if (playerDataManager_ != nullptr) playerDataManager_->GetPassController().RankUp();
}

// Walks the ranks from 1 to the current one and stops at the first reward not yet taken. A row of
// rank -1 stands for all ranks beyond the listed ones. With rows 1 to 30 and a loop row, a player
// at rank 32 is checked against rows 1 to 30 and then twice against the loop row, for ranks 31 and
// 32.
bool PassDialog::HasClaimableReward() const {
  if (playerDataManager_ == nullptr) return false;
  const PassController& pass = playerDataManager_->GetPassController();
  const bool premium = premiumPassData_ != nullptr && premiumPassData_->IsActive();
  // Starting from 0 keeps the loop row's -1 out of the maximum. With no listed rows it stays 0,
  // and every rank is then treated as a loop rank.
  int32_t maxListed = 0;
  const Data::PassMasterData* loop = nullptr;
  for (const Data::PassMasterData& row : pass.PassMasterDataList()) {
    if (row.Rank() == -1) loop = &row;
    maxListed = std::max(maxListed, row.Rank());
  }
  for (int32_t r = 1; r <= pass.Rank(); ++r) {
    const Data::PassMasterData* row = nullptr;
    if (r > maxListed) {
      row = loop;
    } else {
      for (const Data::PassMasterData& each : pass.PassMasterDataList())
        if (each.Rank() == r) row = &each;
    }
    // A gap in the listed ranks, or a rank past the list without a loop row, has nothing to claim
    // and is skipped.
    if (row == nullptr) continue;
    // An item id of 0 means the row has no reward on that side. The flag given to IsReceaveReward
    // picks the side: false for the free reward, true for the premium one.
    if (row->NormalItemId() != 0 && !pass.IsReceaveReward(r, false)) return true;
    // The loop ranks give their free reward only.
    if (r <= maxListed && premium && row->PassItemId() != 0 && !pass.IsReceaveReward(r, true)) return true;
  }
  return false;
}

void PassDialog::SetRewardNoticeIcon() {
  if (NoticeIcon* icon = passRewardNoticeIcon_.Get()) icon->SetActive(HasClaimableReward());
}

void PassDialog::SetQuestNoticeIcon() {
  NoticeIcon* icon = questNoticeIcon_.Get();
  if (icon == nullptr || playerDataManager_ == nullptr) return;
  const bool premium = premiumPassData_ != nullptr && premiumPassData_->IsActive();
  bool any = false;
  // A finished premium quest lights the badge only while the premium pass is active, so the badge
  // never points to a reward the player cannot take yet.
  for (PassQuestData* quest : playerDataManager_->GetPassController().PassQuestDataList())
    if (quest->IsActive() && quest->IsPossibleGetReward() && (!quest->IsPremiumPass() || premium)) any = true;
  icon->SetActive(any);
}

// Ends the countdown subscription. It may be called with none running, which OnEnable and
// OnDestroy rely on.
void PassDialog::Dispose() {
  if (disposable_) disposable_->Dispose();
  disposable_ = nullptr;
}

void PassDialog::OnEnable() {
  TaskDialog::OnEnable();
  // Any earlier countdown is ended first, so that one subscription at most writes the time text.
  Dispose();
  TextEx* text = limitTimeText_.Get();
  Utility::UserCommonManager* clock = AppRootUserCommon();
  // Without player data, a running season or a clock there is no time to show, so the text is
  // hidden rather than left with an old value.
  if (playerDataManager_ == nullptr || playerDataManager_->GetPassController().IsEnd() || clock == nullptr) {
    if (text != nullptr) text->GetGameObject().SetActive(false);
    return;
  }
  if (text != nullptr) text->GetGameObject().SetActive(true);
  platform::engine::Handle<PassDialog> self(this);
  disposable_ = clock->NowTime().Subscribe([self](const int64_t& now) {
    PassDialog* alive = self.Get();
    if (alive == nullptr || alive->playerDataManager_ == nullptr) return;
    const PassController& pass = alive->playerDataManager_->GetPassController();
    if (pass.IsEnd()) {
      if (alive->disposable_) alive->disposable_->Dispose();
      return;
    }
    // The text is built from the end time minus the clock's value: an end of 5000 and a now of
    // 4400 pass 600 to GetTimeText.
    if (TextEx* t = alive->limitTimeText_.Get())
      t->SetText(QuestText::Fill(ScriptLocalization::Common::More(),
                                 {Utility::UserCommonManager::GetTimeText(pass.EndTime() - now, 0)}));
  });
}

void PassDialog::OnDisable() {
  TaskDialog::OnDisable();
  // Points still flying land now: the shown total follows the saved one.
  if (MoveUIIconController* icons = iconController_.Get()) icons->EnforceEnd();
  if (playerDataManager_ != nullptr && initialized_) {
    PassController& pass = playerDataManager_->GetPassController();
    // This runs after the icons are ended, so whatever their landing added is replaced by the real
    // total. If a quest gave 50 points whose icons were still in flight, the shown total includes
    // those 50 on the next opening.
    pass.SetPointGame(pass.RealTotalPoint());
  }
  Dispose();
}

// The events belong to the pass and status data and not to the dialog, so the callbacks have to be
// taken out here.
void PassDialog::OnDestroy() {
  Unsubscribe();
  Dispose();
  TaskDialog::OnDestroy();
}

}  // namespace Orvane
