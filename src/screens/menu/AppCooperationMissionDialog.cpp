/*
 * Builds and drives a dialog that shows one partner app's missions in two tabs and lets the player
 * claim their rewards. Control runs from the dialog's SetData, which picks the partner's entry out
 * of achievementList_, to the list's SetData, which merges, sorts and splits the missions, and on
 * to ChangePanel, which fills a row. A claim travels the other way: a row or the claim-all button
 * hands mission copies to the list's onClick_, the dialog sends them through the controller, and
 * the reply arrives in OnClaimed. Create comes first, then Initialize, then OpenDialog.
 */
#include "screens/menu/AppCooperationMissionDialog.h"

#include <algorithm>

#include "core/Define.h"
#include "core/Localization.h"
#include "core/UserCommonManager.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/AppCooperationPanelScroll.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/player/AddItemData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/CooperationDataController.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane::MainGame::Menu {

namespace ui = platform::ui;
using platform::engine::GameObject;
using CooperationDefine::CooperationMissionKind;

namespace {

// Labels of the layout that the translations have no terms for.
constexpr const char* kSpecial = "Special";
constexpr const char* kRepeat = "Repeat";
constexpr const char* kAllGet = "Claim all";
constexpr const char* kGet = "Claim";
constexpr const char* kReceived = "Received";
constexpr const char* kRelease = "Unlink";
constexpr const char* kNoMission = "No missions";
constexpr const char* kNoneLink = "Link this app to take on its missions.";

// Claimable first, then neither claimable nor received, then received; the id order
// stays within each group.
int StateRank(const CooperationMissionData& m) {
  if (m.IsPossibleReceaveReward()) return 0;
  return m.IsReceive() ? 2 : 1;
}

}  // namespace

// ---- row ----

void AppCooperationMissionPanel::BuildParts(ui::Node& n, AppCooperationMissionPanel& panel) {
  // The parts made here are stored on the panel as handles, which is how SetData and the clock
  // code reach them later; a part without a stored handle, such as the badge's label, keeps the
  // text it gets here.
  n.Size(CellSize).AddImage({}, ImpossibleFrameColor);
  panel.frameImage_ = n.Object().GetComponent<ui::Image>();
  ItemCountIcon* icon = ItemCountIcon::Create("itemCountIcon", &n.Object(), 130);
  ui::Node(icon->GetGameObject()).At({-360, 0});
  panel.itemCountIcon_ = icon;
  TextEx* text = nullptr;
  Kit::Label(n.Child("missionText").Box({440, 120}, {-60, 10}), {}, Kit::TextStyle::Body, Kit::TextAnchor::MiddleLeft)
      .Into(text);
  panel.missionText_ = text;
  TextEx* deadline = nullptr;
  Kit::Label(n.Child("deadlintText").Box({300, 40}, {300, -65}), {}, Kit::TextStyle::Small).Into(deadline);
  panel.deadlintText_ = deadline;
  // The button and the received badge further down share the spot at {300, 15}. That works because
  // SetData shows exactly one of the two, depending on IsReceive.
  SelectStatusButton* button = SelectStatusButton::Create("rewardButton", &n.Object());
  Kit::ApplyLook(*button, Kit::ButtonStyle::Yes);
  button->SetText(kGet);
  ui::Node(button->GetGameObject()).Box({200, 90}, {300, 15});
  panel.rewardButton_ = button;
  ui::Node overlap = n.Child("completeOverlap");
  overlap.Fill().AddImage({}, {0, 0, 0, 0.35f});
  // The shade fills the whole row, so it must not be a raycast target; otherwise it would take the
  // touches meant for what lies under it.
  overlap.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  panel.completeOverlap_ = &overlap.Object();
  ui::Node complete = n.Child("rewardCompleteObject");
  complete.Box({220, 80}, {300, 15}).AddImage({}, {0.9f, 0.3f, 0.3f, 1});
  complete.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  Kit::Label(complete.Child("Label").Fill(), kReceived, Kit::TextStyle::Small);
  panel.rewardCompleteObject_ = &complete.Object();
}

// Ties the template name to a builder that adds the component and its parts. The list names the
// same TemplateName as its cellTemplate, so this has to run before the list makes rows, and its
// Create calls it first.
void AppCooperationMissionPanel::RegisterTemplate() {
  ui::Node::RegisterTemplate(TemplateName, [](ui::Node& n) {
    auto* panel = n.Object().AddComponent<AppCooperationMissionPanel>();
    BuildParts(n, *panel);
  });
}

ui::RectTransform* AppCooperationMissionPanel::GetRectTransform() { return GetGameObject().GetComponent<ui::RectTransform>(); }

// Wires the row's button once per row object, not once per mission. The handler takes no mission,
// so the caller has to look up what the row shows at the moment of the click.
void AppCooperationMissionPanel::Initialize(std::function<void()> onClickButton, ui::ScrollRect* scroll) {
  if (SelectStatusButton* b = rewardButton_.Get()) {
    b->SetScroll(scroll);
    platform::engine::Handle<SelectStatusButton> button(b);
    b->SetClick([button, onClickButton] {
      // The enabled state is tested at click time, because SetData changes it each time the row
      // gets another mission that is not yet received.
      if (SelectStatusButton* alive = button.Get(); alive != nullptr && alive->IsEnable() && onClickButton) onClickButton();
    });
  }
}

// Runs again on the same row whenever the list refills it, so the frame, badge, shade, button and
// deadline are set for both outcomes and nothing of the previous mission stays visible. A null
// master is allowed and gives an item count of 0.
void AppCooperationMissionPanel::SetData(CooperationAppTitle title, const CooperationMissionData& mission,
                                         const Data::CooperationMissionMasterData* master, IItemStatusData* itemStatusData) {
  // 1.
  mission_ = mission;
  hasMission_ = true;
  // The text key joins the title's number and the mission id: title 2 with mission 5 looks up
  // "CooperationMission_2_5". A new mission therefore needs a term under that key.
  if (TextEx* t = missionText_.Get())
    t->SetText(Localization::GetText(LocalizeSheet::Cooperation, "CooperationMission_" +
                                                                      std::to_string(static_cast<int32_t>(title)) + "_" +
                                                                      std::to_string(mission.Id())));
  // 2.
  if (ItemCountIcon* icon = itemCountIcon_.Get())
    icon->SetData(itemStatusData, Utility::IntegerEx(master != nullptr ? master->ItemCount() : 0));
  // 3.
  const bool received = mission.IsReceive();
  if (GameObject* o = rewardCompleteObject_.Get()) o->SetActive(received);
  if (GameObject* o = completeOverlap_.Get()) o->SetActive(received);
  if (SelectStatusButton* b = rewardButton_.Get()) {
    b->GetGameObject().SetActive(!received);
    if (!received) b->SetPossible(mission.IsClear());
  }
  // 4.
  possibleFrame_ = mission.IsPossibleReceaveReward();
  // possibleFrame_ is kept besides the colour because the deadline text below and
  // IsPossibleFrame() read it.
  if (ui::Image* frame = frameImage_.Get()) frame->SetColor(possibleFrame_ ? PossibleFrameColor : ImpossibleFrameColor);
  // 5.
  if (TextEx* t = deadlintText_.Get())
    t->GetGameObject().SetActive(possibleFrame_ && mission.MissionType() != CooperationMissionKind::Special);
  // Has to come after mission_ is stored, since the countdown reads its type and deadline from
  // there. It also ends the countdown of the mission the row showed before.
  SetDeadlineText();
}

// Can be called at any time, also twice in a row. The member is emptied before Dispose runs, so
// IsCounting() is already false by then and a nested call finds nothing to dispose.
void AppCooperationMissionPanel::StopClock() {
  if (disposable_) std::exchange(disposable_, nullptr)->Dispose();
}

// Starts the countdown afresh for the current mission. Stopping first keeps a row at one
// subscription at most, and the early returns below then leave it without one: no mission yet, a
// Special mission, nothing to claim, or no clock.
void AppCooperationMissionPanel::SetDeadlineText() {
  StopClock();
  if (!hasMission_ || mission_.MissionType() == CooperationMissionKind::Special || !mission_.IsPossibleReceaveReward())
    return;
  Utility::UserCommonManager* clock = AppRootUserCommon();
  if (clock == nullptr) return;
  platform::engine::Handle<AppCooperationMissionPanel> self(this);
  // Shared between the callback and this function, because the callback can finish before
  // Subscribe has returned and disposable_ is filled.
  auto done = std::make_shared<bool>(false);
  disposable_ = clock->NowTime().Subscribe(std::function<void(const int64_t&)>([self, done](const int64_t& now) {
    AppCooperationMissionPanel* p = self.Get();
    if (p == nullptr || *done) return;
    // The deadline is read from the row on each tick, not captured. With a deadline of 1000, a
    // tick at 999 leaves 1 and goes on counting; the tick at 1000 leaves 0, writes the text a last
    // time and ends the subscription.
    const int64_t remaining = p->mission_.Deadline() - now;
    if (TextEx* t = p->deadlintText_.Get())
      t->SetText(Define::AssetBundle::Format(ScriptLocalization::Common::More(),
                                             Utility::UserCommonManager::GetTimeText(remaining, 0)));
    // The last text stays once less than a second is left.
    if (remaining < 1) {
      *done = true;
      if (p->disposable_) std::exchange(p->disposable_, nullptr)->Dispose();
    }
  }));
  // If the first value came during Subscribe and was already past the deadline, the callback found
  // disposable_ still empty and could only set the flag. The subscription stored since then is
  // dropped here.
  if (*done) StopClock();
}

// Disabling a row drops its subscription, so enabling it has to subscribe again; the remaining
// time is worked out from the clock's value, and the time spent disabled needs no correction. A
// row that has no mission yet is left alone.
void AppCooperationMissionPanel::OnEnable() {
  if (hasMission_) SetDeadlineText();
}
void AppCooperationMissionPanel::OnDisable() { StopClock(); }
void AppCooperationMissionPanel::OnDestroy() { StopClock(); }

// ---- list ----

AppCooperationMissionPanelScroll* AppCooperationMissionPanelScroll::Create(GameObject* parent,
                                                                           platform::engine::Vector2 viewSize) {
  AppCooperationMissionPanel::RegisterTemplate();
  ui::Node holder = ui::Node::Under(parent, "missions");
  // The extra 220 is for what surrounds the view in the column: the tab row of 90 and two gaps of
  // 12 take 114, which leaves 106 for the claim-all button.
  holder.Prefer(viewSize.x, viewSize.y + 220).Column(12);
  holder.With<ui::VerticalLayoutGroup>([](ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::UpperCenter);
    g.SetChildForceExpandWidth(false);
  });
  ui::Node tabs = holder.Child("tabs").Prefer(viewSize.x, 90).Row(20);
  tabs.With<ui::HorizontalLayoutGroup>([](ui::HorizontalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::MiddleCenter);
    g.SetChildForceExpandWidth(false);
  });
  CommonButton* special = nullptr;
  CommonButton* repeat = nullptr;
  Kit::Button(tabs, "specialButton", kSpecial).Into(special);
  Kit::Button(tabs, "repeatButton", kRepeat).Into(repeat);
  ui::Node view = holder.Child("scroll");
  view.Box(viewSize).Prefer(viewSize.x, viewSize.y);
  view.AddMask();
  ui::Node content = view.Child("Content");
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);
  // The list component sits on the scroll view, while the tabs and the claim-all button are
  // children of the holder around it. They are not below the list's own object, so it reaches them
  // only through the handles set here.
  auto* list = view.Object().AddComponent<AppCooperationMissionPanelScroll>();
  list->scroll = view.Object().GetComponent<ui::ScrollRect>();
  list->cellTemplate = AppCooperationMissionPanel::TemplateName;
  list->cellSize = AppCooperationMissionPanel::CellSize;
  list->spacing = {0, 10};
  // Centres the rows in the view: a view 1000 wide and cells 900 wide give a margin of 50, and the
  // dialog's own 900 gives 0.
  list->left = (viewSize.x - AppCooperationMissionPanel::CellSize.x) * 0.5f;
  list->specialButton_ = special;
  list->repeatButton_ = repeat;
  list->specialIcon_ = NoticeIcon::Create("specialIcon", &special->GetGameObject());
  list->repeatIcon_ = NoticeIcon::Create("repeatIcon", &repeat->GetGameObject());
  TextEx* none = nullptr;
  Kit::Label(view.Child("noMissionText").Box({600, 80}), kNoMission).Into(none);
  none->GetTextLabelEx().SetRaycastTarget(false);
  list->noMissionText_ = none;
  SelectStatusButton* all = SelectStatusButton::Create("allGetButton", &holder.Object());
  Kit::ApplyLook(*all, Kit::ButtonStyle::Yes);
  all->SetText(kAllGet);
  list->allGetButton_ = all;
  return list;
}

// Stores the manager and the claim action first, then wires the buttons, then starts the base list
// with no rows to show. The tab is chosen last, because that sets a count on the list, which needs
// the row callbacks in place.
void AppCooperationMissionPanelScroll::Initialize(PlayerDataManager& playerDataManager, ClaimAction onClick) {
  playerDataManager_ = &playerDataManager;
  onClick_ = std::move(onClick);
  platform::engine::Handle<AppCooperationMissionPanelScroll> self(this);
  if (CommonButton* b = specialButton_.Get())
    b->SetClick([self] {
      if (AppCooperationMissionPanelScroll* s = self.Get()) s->SetSpecialMission();
    });
  if (CommonButton* b = repeatButton_.Get())
    b->SetClick([self] {
      if (AppCooperationMissionPanelScroll* s = self.Get()) s->SetRepeatMission();
    });
  if (SelectStatusButton* b = allGetButton_.Get())
    b->SetClick([self] {
      AppCooperationMissionPanelScroll* s = self.Get();
      if (s == nullptr || s->allGetButton_.Get() == nullptr || !s->allGetButton_.Get()->IsEnable()) return;
      // Collected when the button is pressed, from the current tab only, so the claim matches the
      // lists as they stand then. The copies stay valid even if SetData rebuilds the lists while
      // the claim is under way.
      std::vector<CooperationMissionData> claimable;
      for (const auto& m : s->MissionList())
        if (m.IsPossibleReceaveReward()) claimable.push_back(m);
      if (!claimable.empty() && s->onClick_) s->onClick_(claimable);
    });
  CommonInfinityScroll<AppCooperationMissionPanel>::Initialize(
      0,
      [self](AppCooperationMissionPanel* panel, int index) {
        if (AppCooperationMissionPanelScroll* s = self.Get()) s->ChangePanel(panel, index);
      },
      [self](const std::vector<AppCooperationMissionPanel*>& panels) {
        AppCooperationMissionPanelScroll* s = self.Get();
        if (s == nullptr) return;
        for (AppCooperationMissionPanel* panel : panels) {
          // The row is captured, not its mission: the list reuses the row for other missions, and
          // the click must claim the one it shows at that time. The claim then goes out as a list
          // of one, on the same path as claim all.
          platform::engine::Handle<AppCooperationMissionPanel> row(panel);
          panel->Initialize(
              [self, row] {
                AppCooperationMissionPanelScroll* alive = self.Get();
                AppCooperationMissionPanel* at = row.Get();
                if (alive != nullptr && at != nullptr && alive->onClick_) alive->onClick_({at->GetCooperationMissionData()});
              },
              s->Scroll());
        }
      });
  SetSpecialMission();
}

const Data::CooperationMissionMasterData* AppCooperationMissionPanelScroll::MasterOf(int32_t id) const {
  if (playerDataManager_ == nullptr) return nullptr;
  return playerDataManager_->GetCooperationDataController().RewardOf(AppTitle(), id);
}

void AppCooperationMissionPanelScroll::SetData(const CooperationAppMissionData& cooperationAppMissionData) {
  // 1.
  cooperationAppMissionData_ = cooperationAppMissionData;
  std::vector<CooperationMissionData> missions = cooperationAppMissionData.MissionList();
  // 2.
  if (playerDataManager_ != nullptr) {
    // AppTitle() reads the entry stored in step 1, so that assignment has to stay ahead of this
    // lookup. Master missions absent from the entry are added with 0 as their last argument, which
    // lets a partner with an empty entry still show its whole list.
    const auto& table = playerDataManager_->GetCooperationDataController().RewardList();
    if (const auto rows = table.find(AppTitle()); rows != table.end())
      for (const auto& entry : rows->second) {
        const int32_t id = entry.first;
        if (std::none_of(missions.begin(), missions.end(), [id](const CooperationMissionData& m) { return m.Id() == id; }))
          missions.emplace_back(entry.second.MissionKind(), entry.second.Id(), 0);
      }
  }
  // 3.
  std::stable_sort(missions.begin(), missions.end(),
                   [](const CooperationMissionData& a, const CooperationMissionData& b) { return a.Id() < b.Id(); });
  // 4.
  specialMissionDataList_.clear();
  // Both lists are emptied before the split, since this method runs again on each refresh.
  // Whatever is not Special goes to the repeat tab, including a kind added later.
  repeatMissionDataList_.clear();
  for (const auto& m : missions)
    (m.MissionType() == CooperationMissionKind::Special ? specialMissionDataList_ : repeatMissionDataList_).push_back(m);
  for (auto* list : {&specialMissionDataList_, &repeatMissionDataList_})
    std::stable_sort(list->begin(), list->end(), [](const CooperationMissionData& a, const CooperationMissionData& b) {
      // Relies on the id sort above and on this sort being stable. Say mission 1 is received, 2 is
      // in progress, and 3 and 4 are claimable: the ranks are 2, 1, 0, 0 and the order becomes 3,
      // 4, 2, 1.
      return StateRank(a) < StateRank(b);
    });
  // 5.
  ResetCount(static_cast<int>(MissionList().size()));
  // Kept apart from the row refresh because the icons cover both tabs, while the count just set
  // concerns the current one.
  SetIcon();
}

void AppCooperationMissionPanelScroll::SetIcon() {
  auto any = [](const std::vector<CooperationMissionData>& list) {
    return std::any_of(list.begin(), list.end(), [](const CooperationMissionData& m) { return m.IsPossibleReceaveReward(); });
  };
  if (NoticeIcon* i = specialIcon_.Get()) i->SetActive(any(specialMissionDataList_));
  if (NoticeIcon* i = repeatIcon_.Get()) i->SetActive(any(repeatMissionDataList_));
}

// Disables the button of the tab being shown and enables the other, so the player can only switch
// away from it.
void AppCooperationMissionPanelScroll::SetSpecialMission() {
  if (CommonButton* b = specialButton_.Get()) b->SetIsEnable(false);
  if (CommonButton* b = repeatButton_.Get()) b->SetIsEnable(true);
  // Must be set before ResetCount: ChangePanel and ResetInfo read MissionList(), which follows
  // this flag, and would otherwise pair the new count with the other tab's missions.
  isRepeat_ = false;
  ResetCount(static_cast<int>(specialMissionDataList_.size()));
}

void AppCooperationMissionPanelScroll::SetRepeatMission() {
  if (CommonButton* b = specialButton_.Get()) b->SetIsEnable(true);
  if (CommonButton* b = repeatButton_.Get()) b->SetIsEnable(false);
  isRepeat_ = true;
  ResetCount(static_cast<int>(repeatMissionDataList_.size()));
}

// Adds to the base refresh the parts that depend on the current tab as a whole: the empty-list
// text and whether claim all is possible. A claimable mission in the other tab does not count
// here; only its icon shows it.
void AppCooperationMissionPanelScroll::ResetInfo() {
  CommonInfinityScroll<AppCooperationMissionPanel>::ResetInfo();
  const auto& list = MissionList();
  if (TextEx* t = noMissionText_.Get()) t->GetGameObject().SetActive(list.empty());
  const bool claimable =
      std::any_of(list.begin(), list.end(), [](const CooperationMissionData& m) { return m.IsPossibleReceaveReward(); });
  if (SelectStatusButton* b = allGetButton_.Get()) b->SetPossible(claimable);
}

void AppCooperationMissionPanelScroll::ChangePanel(AppCooperationMissionPanel* panel, int index) {
  const auto& list = MissionList();
  // An index outside the current tab's list leaves the row as it was. The range has to be tested
  // against the list as it is now, as the two tabs differ in length.
  if (panel == nullptr || index < 0 || index >= static_cast<int>(list.size())) return;
  const CooperationMissionData& mission = list[static_cast<size_t>(index)];
  const Data::CooperationMissionMasterData* master = MasterOf(mission.Id());
  // Without a master row or a manager the item stays null, and the row is still filled with its
  // text and state.
  IItemStatusData* item =
      master != nullptr && playerDataManager_ != nullptr ? playerDataManager_->GetItemStatusData(master->ItemId()) : nullptr;
  panel->SetData(AppTitle(), mission, master, item);
}

// Rows carry no index of their own here, so the match goes by mission id. Inactive rows and rows
// not yet filled are passed over, because they may hold an old mission or none; an index scrolled
// out of view gives null.
AppCooperationMissionPanel* AppCooperationMissionPanelScroll::PanelOf(int index) const {
  const auto& list = MissionList();
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  for (AppCooperationMissionPanel* panel : ItemList())
    if (panel != nullptr && panel->GetGameObject().ActiveSelf() && panel->HasMission() &&
        panel->GetCooperationMissionData().Id() == list[static_cast<size_t>(index)].Id())
      return panel;
  return nullptr;
}

// ---- dialog ----

AppCooperationMissionDialog* AppCooperationMissionDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "AppCooperationMissionDialog", {980, 1640});
  frame.body.Column(12);
  frame.body.With<ui::VerticalLayoutGroup>([](ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::UpperCenter);
    g.SetChildForceExpandWidth(false);
  });
  auto* dialog = frame.root.Object().AddComponent<AppCooperationMissionDialog>();
  ui::Node head = frame.body.Child("head").Prefer(900, 180);
  CommonButton* left = nullptr;
  CommonButton* right = nullptr;
  Kit::Button(head, "leftButton", "<").Into(left);
  ui::Node(left->GetGameObject()).Box({90, 120}, {-400, 0});
  Kit::Button(head, "rightButton", ">").Into(right);
  ui::Node(right->GetGameObject()).Box({90, 120}, {400, 0});
  ui::Node banner = head.Child("bannerImage");
  banner.Box({460, 170}).AddImage({}, {0.35f, 0.55f, 0.8f, 1});
  TextEx* bannerText = nullptr;
  Kit::Label(banner.Child("bannerName").Fill(), {}, Kit::TextStyle::Small).Into(bannerText);
  // The label and the invisible button both fill the banner. The label gives up raycasts so that a
  // touch on the name reaches the button.
  bannerText->GetTextLabelEx().SetRaycastTarget(false);
  auto* title = CommonButton::Create("titleButton", &banner.Object());
  ui::Node(title->GetGameObject()).Fill();
  // Fully transparent: the button only takes the touch, and the banner beneath it stays visible.
  title->SetColor({1, 1, 1, 0});
  dialog->bannerImage_ = banner.Object().GetComponent<ui::Image>();
  dialog->bannerText_ = bannerText;
  dialog->titleButton_ = title;
  dialog->leftButton_ = left;
  dialog->rightButton_ = right;
  TextEx* note = nullptr;
  Kit::Label(frame.body.Child("nonelinkMissionDiscriptionText"), kNoneLink, Kit::TextStyle::Small).Prefer(860, 50).Into(note);
  dialog->nonelinkMissionDiscriptionText_ = note;
  dialog->scroll_ = AppCooperationMissionPanelScroll::Create(&frame.body.Object(), {900, 900});
  CommonButton* release = nullptr;
  Kit::Button(frame.body, "releaseButton", kRelease, {}, Kit::ButtonStyle::No).Into(release);
  dialog->releaseButton_ = release;
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  // The reward popup is created beside the dialog under the same parent, not inside it, so hiding
  // the dialog's object does not hide the popup. It starts inactive, and OnClaimed has to activate
  // it.
  ItemRewardDialog* rewards = ItemRewardDialog::Create(parent);
  rewards->GetGameObject().SetName("AppCooperationRewardDialog");
  rewards->GetGameObject().SetActive(false);
  dialog->itemRewardDialog_ = rewards;
  return dialog;
}

void AppCooperationMissionDialog::Initialize(PlayerDataManager& playerDataManager,
                                             ItemStatusIconControllerManager* itemStatusIconControllerManager,
                                             ReleaseAction onClickRelease) {
  // Drops the connection of an earlier Initialize, so calling this twice does not leave two
  // handlers on the signal.
  if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
  playerDataManager_ = &playerDataManager;
  itemStatusIconControllerManager_ = itemStatusIconControllerManager;
  onClickRelease_ = std::move(onClickRelease);
  CooperationDataController& controller = playerDataManager.GetCooperationDataController();
  // 1.
  SetAchievementList(controller.AchievementList());
  // 2.
  platform::engine::Handle<AppCooperationMissionDialog> self(this);
  const uint64_t id = controller.OnUpdateAchievementList.Connect([self] {
    if (AppCooperationMissionDialog* d = self.Get()) d->OnUpdateAchievementList();
  });
  CooperationDataController* c = &controller;
  // Keeps the controller as a raw pointer, so the controller must outlive the dialog or at least
  // its OnDestroy.
  unsubscribe_ = [c, id] { c->OnUpdateAchievementList.Disconnect(id); };
  // 3.
  if (CommonButton* b = titleButton_.Get())
    b->SetClick([self] {
      // The partner is looked up at the click, since the arrows change appId_ without wiring the
      // button again. An empty link opens nothing.
      if (AppCooperationMissionDialog* d = self.Get())
        if (const std::string link = CooperationPromotionLink(d->appId_); !link.empty()) platform::os::OpenUrl(link);
    });
  // 4.
  if (CommonButton* b = leftButton_.Get())
    b->SetClick([self] {
      if (AppCooperationMissionDialog* d = self.Get()) d->Step(-1);
    });
  if (CommonButton* b = rightButton_.Get())
    b->SetClick([self] {
      if (AppCooperationMissionDialog* d = self.Get()) d->Step(1);
    });
  // 5.
  if (AppCooperationMissionPanelScroll* s = scroll_.Get())
    s->Initialize(playerDataManager, [self](const std::vector<CooperationMissionData>& missions) {
      if (AppCooperationMissionDialog* d = self.Get()) d->Claim(missions);
    });
  // 6.
  if (CommonButton* b = releaseButton_.Get())
    b->SetClick([self] {
      AppCooperationMissionDialog* d = self.Get();
      if (d == nullptr || !d->onClickRelease_) return;
      // Stays null when the shown partner is not linked, so the release action has to accept null.
      // Otherwise it points into achievementList_ and is good only until that list is replaced;
      // the action must copy what it wants to keep.
      const CooperationAppMissionData* entry = nullptr;
      for (const auto& e : d->achievementList_)
        if (e.AppId() == d->appId_) entry = &e;
      d->onClickRelease_(entry);
    });
  if (ItemRewardDialog* rewards = itemRewardDialog_.Get()) rewards->Initialize(playerDataManager);
}

void AppCooperationMissionDialog::OnDestroy() {
  if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
  BaseDialog::OnDestroy();
}

void AppCooperationMissionDialog::SetAchievementList(std::vector<CooperationAppMissionData> achievementList) {
  // Sorting by app id gives the arrows a fixed order, whatever order the controller delivers. Step
  // relies on it.
  std::stable_sort(achievementList.begin(), achievementList.end(),
                   [](const CooperationAppMissionData& a, const CooperationAppMissionData& b) { return a.AppId() < b.AppId(); });
  achievementList_ = std::move(achievementList);
  // With no linked partner or a single one there is nothing to step through, so both arrows are
  // hidden.
  const bool several = achievementList_.size() > 1;
  if (CommonButton* b = leftButton_.Get()) b->GetGameObject().SetActive(several);
  if (CommonButton* b = rightButton_.Get()) b->GetGameObject().SetActive(several);
}

void AppCooperationMissionDialog::OnUpdateAchievementList() {
  if (playerDataManager_ == nullptr) return;
  SetAchievementList(playerDataManager_->GetCooperationDataController().AchievementList());
  // The list above is refreshed even while the dialog is closed; redrawing and closing are only
  // for an open one.
  if (!GetGameObject().ActiveInHierarchy() || !IsOpen()) return;
  // If the shown partner has left the list, for instance after its link was released, the dialog
  // closes instead of showing stale progress.
  const bool listed = std::any_of(achievementList_.begin(), achievementList_.end(),
                                  [this](const CooperationAppMissionData& e) { return e.AppId() == appId_; });
  if (listed)
    SetData(appId_);
  else
    CloseDialog();
}

void AppCooperationMissionDialog::Step(int by) {
  if (achievementList_.empty()) return;
  const int count = static_cast<int>(achievementList_.size());
  // Stays -1 when the shown partner is not among the linked ones. The left arrow then goes to the
  // last entry and the right arrow to the first.
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (achievementList_[static_cast<size_t>(i)].AppId() == appId_) at = i;
  int next = 0;
  if (at < 0)
    next = by < 0 ? count - 1 : 0;
  else
    next = ((at + by) % count + count) % count;
  // Wrapped at both ends. In C++ the remainder of a negative number is not positive, hence the
  // added count: with 3 partners, stepping by -1 from 0 gives -1, then 2, the last one; by 1 from
  // 2 gives 0.
  SetData(achievementList_[static_cast<size_t>(next)].AppId());
}

std::string AppCooperationMissionDialog::GetBanner(CooperationAppTitle appTitle) {
  return CooperationBanner(appTitle, CooperationLanguage());
}

// Redraws the dialog for a partner, linked or not. It is the common path for opening, stepping and
// updates, so anything that depends on the partner belongs here.
void AppCooperationMissionDialog::SetData(int32_t appId) {
  appId_ = appId;
  banner_ = GetBanner(CooperationDefine::GetCooperationAppTitle(appId));
  // The name label and the link button are children of the banner, so an empty banner string hides
  // them as well.
  if (ui::Image* image = bannerImage_.Get()) image->GetGameObject().SetActive(!banner_.empty());
  if (TextEx* t = bannerText_.Get()) t->SetText(CooperationAppName(CooperationDefine::GetCooperationAppTitle(appId)));
  // No entry means the partner is not linked: the note is shown, and the list gets an entry
  // without missions, which it fills from the master rows.
  const CooperationAppMissionData* entry = nullptr;
  for (const auto& e : achievementList_)
    if (e.AppId() == appId) entry = &e;
  if (TextEx* t = nonelinkMissionDiscriptionText_.Get()) t->GetGameObject().SetActive(entry == nullptr);
  if (AppCooperationMissionPanelScroll* s = scroll_.Get())
    s->SetData(entry != nullptr ? *entry : CooperationAppMissionData(appId, {}));
}

void AppCooperationMissionDialog::OpenDialog(int32_t appId) {
  BaseDialog::OpenDialog();
  SetData(appId);
}

void AppCooperationMissionDialog::Claim(const std::vector<CooperationMissionData>& missions) {
  if (playerDataManager_ == nullptr || missions.empty()) return;
  // 2.
  if (DialogManager* dialogs = CurrentDialogManager()) dialogs->ShowLoadingDialogManual();
  // The missions came from the list, so the app id is taken from there too; appId_ is only the
  // fallback for when the list is gone.
  const int32_t appId = scroll_.Get() != nullptr ? scroll_.Get()->AppId() : appId_;
  platform::engine::Handle<AppCooperationMissionDialog> self(this);
  playerDataManager_->GetCooperationDataController().ReceaveReward(
      appId, missions, [self](const std::vector<CooperationMissionData>& claimed) {
        if (AppCooperationMissionDialog* d = self.Get()) d->OnClaimed(claimed);
      });
}

void AppCooperationMissionDialog::OnClaimed(const std::vector<CooperationMissionData>& claimed) {
  // 3.
  if (DialogManager* dialogs = CurrentDialogManager()) dialogs->HideLoadingDialogManual();
  const int32_t appId = scroll_.Get() != nullptr ? scroll_.Get()->AppId() : appId_;
  // Built from the missions in the reply, not from those requested, so a mission the reply leaves
  // out is neither granted nor shown.
  const std::vector<AddItemData> rewards =
      CooperationRewardItems(playerDataManager_->GetCooperationDataController(), appId, claimed);
  // 4.
  GrantCooperationReward(*playerDataManager_, appId, claimed);
  ItemRewardDialog* dialog = itemRewardDialog_.Get();
  if (dialog == nullptr || rewards.empty()) return;
  // Create left the popup inactive, so it is activated before it opens. With no rewards this point
  // is not reached.
  dialog->GetGameObject().SetActive(true);
  // The rewards are captured by value because the callback can run after this function has
  // returned. The icon manager is a raw pointer: null skips the call, and otherwise it must still
  // be alive when the callback runs.
  dialog->OpenDialog(
      rewards,
      [handle = platform::engine::Handle<ItemRewardDialog>(dialog), icons = itemStatusIconControllerManager_, rewards] {
        if (ItemRewardDialog* d = handle.Get(); d != nullptr && icons != nullptr) icons->AddItemGame(rewards, d->IconPosition(), true);
      },
      true);
}

}  // namespace Orvane::MainGame::Menu
