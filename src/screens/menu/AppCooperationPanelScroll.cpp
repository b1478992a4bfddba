/*
 * Shows the partner apps as a scroll list that merges the player's links with placeholders for
 * titles that have none. The list keeps a filtered, sorted copy of the entries; the scroll base
 * asks for rows by index, and a row copies its entry and derives its buttons, badges and
 * background from the status. No row can appear before SetCooperationData supplies the offered
 * ids, since entries with other ids are dropped. Controller signals refresh or rebuild the rows
 * until Unsubscribe runs. Clicks pass through the list to the caller's callbacks, except for
 * banner and install, which open a page directly.
 */
#include "screens/menu/AppCooperationPanelScroll.h"

#include <algorithm>

#include "core/Localization.h"
#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/AppCooperationSubDialogs.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/progression/CooperationDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::Menu {

namespace ui = platform::ui;
using platform::engine::GameObject;

namespace {

// Labels of the row's buttons that the translations have no terms for.
constexpr const char* kInstall = "Install";
constexpr const char* kMissionCheck = "Missions";
constexpr const char* kApplication = "Link";
constexpr const char* kStartConnect = "Answer";
constexpr const char* kCancel = "Cancel";
constexpr const char* kMission = "Missions";

CommonScrollButton* RowButton(ui::Node& row, const char* name, const char* label, platform::engine::Vector2 at) {
  auto* button = CommonButton::Create<CommonScrollButton>(name, &row.Object());
  Kit::ApplyLook(*button, Kit::ButtonStyle::Default);
  button->SetText(label);
  ui::Node(button->GetGameObject()).Box({190, 80}, at);
  return button;
}

// An empty link is how the lookups below answer for an id of no title, so a click on such an entry
// does nothing.
void Open(const std::string& url) {
  if (!url.empty()) platform::os::OpenUrl(url);
}

}  // namespace

std::string CooperationPromotionLink(int32_t appId) {
  // The switch has no default, which lets a compiler with enum warnings point out a title that was
  // added but not handled. None and any value outside the enum fall through to the empty string at
  // the end.
  switch (CooperationDefine::GetCooperationAppTitle(appId)) {
    case CooperationAppTitle::Fernpaw:
      return UrlDefine::FernpawAttributionScheme(appId);
    case CooperationAppTitle::Quince:
      return UrlDefine::QuinceAttributionScheme();
    case CooperationAppTitle::Kettlemoor:
      return UrlDefine::KettlemoorAttributionScheme();
    case CooperationAppTitle::Farshore:
      return UrlDefine::FarshoreAttributionScheme();
    case CooperationAppTitle::Dockhound:
      return UrlDefine::DockhoundAttributionScheme();
    case CooperationAppTitle::Title701:
      return UrlDefine::Title701AttributionScheme();
    case CooperationAppTitle::None:
      break;
  }
  return {};
}

std::string CooperationStorePage(int32_t appId) {
  // The id only selects the title here and is not passed on, unlike in the Fernpaw promotion link.
  switch (CooperationDefine::GetCooperationAppTitle(appId)) {
    case CooperationAppTitle::Fernpaw:
      return UrlDefine::FernpawStore();
    case CooperationAppTitle::Quince:
      return UrlDefine::QuinceStore();
    case CooperationAppTitle::Kettlemoor:
      return UrlDefine::KettlemoorStore();
    case CooperationAppTitle::Farshore:
      return UrlDefine::FarshoreStore();
    case CooperationAppTitle::Dockhound:
      return UrlDefine::DockhoundStore();
    case CooperationAppTitle::Title701:
      return UrlDefine::Title701Store();
    case CooperationAppTitle::None:
      break;
  }
  return {};
}

std::string CooperationBanner(CooperationAppTitle title, LocalizeType language) {
  // The title's own number is fed back through the id lookup and must return the same title. This
  // turns away None as well as a number cast to the enum that the lookup does not know, so no key
  // is built for a banner that cannot exist.
  if (title == CooperationAppTitle::None || CooperationDefine::GetCooperationAppTitle(static_cast<int32_t>(title)) != title)
    return {};
  LocalizeType shown = language;
  // Reduces the language to one that has a banner. Simplified Chinese stays as it is for Quince
  // but becomes English for Fernpaw, and a language not listed here becomes English for every
  // title.
  switch (language) {
    case LocalizeType::Japanese:
    case LocalizeType::Korean:
    case LocalizeType::TraditionalChinese:
      break;
    case LocalizeType::SimplifiedChinese:
      if (title == CooperationAppTitle::Fernpaw) shown = LocalizeType::English;
      break;
    default:
      shown = LocalizeType::English;
  }
  // The key carries the title's number, not the app id, so the editions of one title differ only
  // in the language part.
  return "Cooperation/Banner_" + std::to_string(static_cast<int32_t>(title)) + "_" +
         std::string(Localization::Path(shown));
}

LocalizeType CooperationLanguage() {
  Utility::UserCommonManager* user = AppRootUserCommon();
  return user != nullptr ? user->Localize() : LocalizeType::English;
}

// ---- row ----

void AppCooperationPanel::BuildParts(ui::Node& n, AppCooperationPanel& panel) {
  // The row's own background, which SetData tints while an application waits for the player's
  // answer.
  n.Size(CellSize).AddImage({}, WhiteColor);
  panel.backPanelImage_ = n.Object().GetComponent<ui::Image>();
  // The banner: a placeholder picture naming the title.
  ui::Node banner = n.Child("bannerImage");
  banner.Box({300, 150}, {-285, 30}).AddImage({}, {0.35f, 0.55f, 0.8f, 1});
  panel.bannerImage_ = banner.Object().GetComponent<ui::Image>();
  TextEx* bannerText = nullptr;
  Kit::Label(banner.Child("bannerName").Fill(), {}, Kit::TextStyle::Small).Into(bannerText);
  // The label fills the banner, so it is taken out of the hit test and leaves taps to the button.
  bannerText->GetTextLabelEx().SetRaycastTarget(false);
  panel.bannerText_ = bannerText;
  auto* bannerButton = CommonButton::Create<CommonScrollButton>("bannerButton", &banner.Object());
  ui::Node(bannerButton->GetGameObject()).Fill();
  // Alpha 0 keeps the button invisible, so that the picture and the name below it stay readable
  // while the whole banner can be tapped.
  bannerButton->SetColor({1, 1, 1, 0});
  panel.bannerButton_ = bannerButton;
  TextEx* title = nullptr;
  Kit::Label(n.Child("titleText").Box({540, 70}, {160, 70}), {}, Kit::TextStyle::RowTitle).Into(title);
  panel.titleText_ = title;
  // The three buttons of an entry without a link stand side by side: they are 190 wide and 200
  // apart, which leaves a gap of 10.
  panel.installButton_ = RowButton(n, "installButton", kInstall, {-30, -40});
  panel.missionCheckButton_ = RowButton(n, "missionCheckButton", kMissionCheck, {170, -40});
  panel.applicationButton_ = RowButton(n, "applicationButton", kApplication, {370, -40});
  // Shares its place with the link button, as cancel and missions do below. SetData shows at most
  // one of these four, because each one requires a different status.
  panel.startConnectButton_ = RowButton(n, "startConnectButton", kStartConnect, {370, -40});
  // The badge is a child of its button and therefore disappears together with it.
  panel.startConnectNoticeIcon_ = NoticeIcon::Create("startConnectNoticeIcon", &panel.startConnectButton_.Get()->GetGameObject());
  panel.cancelButton_ = RowButton(n, "cancelButton", kCancel, {370, -40});
  TextEx* cancelText = nullptr;
  Kit::Label(n.Child("cancelText").Box({360, 60}, {80, -40}), {}, Kit::TextStyle::Small).Into(cancelText);
  panel.cancelText_ = cancelText;
  panel.missionButton_ = RowButton(n, "missionButton", kMission, {370, -40});
  panel.missionNoticeIcon_ = NoticeIcon::Create("missionNoticeIcon", &panel.missionButton_.Get()->GetGameObject());
  for (NoticeIcon* badge : {panel.startConnectNoticeIcon_.Get(), panel.missionNoticeIcon_.Get()})
    if (auto* image = badge->GetGameObject().GetComponent<ui::Image>()) image->GetRectTransform().SetAnchoredPosition({85, 35});
}

// Ties TemplateName to the code that builds a row. Create stores the same name as the list's cell
// template, so the registration has to come before rows are made from it.
void AppCooperationPanel::RegisterTemplate() {
  ui::Node::RegisterTemplate(TemplateName, [](ui::Node& n) {
    auto* panel = n.Object().AddComponent<AppCooperationPanel>();
    BuildParts(n, *panel);
  });
}

ui::RectTransform* AppCooperationPanel::GetRectTransform() { return GetGameObject().GetComponent<ui::RectTransform>(); }

platform::engine::Color AppCooperationPanel::BackPanelColor() const {
  const ui::Image* image = backPanelImage_.Get();
  return image != nullptr ? image->GetColor() : WhiteColor;
}

void AppCooperationPanel::Initialize(Action onClickButton, Action onClickInstall, Action onClickMission,
                                     ui::ScrollRect* scroll) {
  // The click handlers hold a handle instead of a plain pointer, so a click that arrives after the
  // row is gone finds null and is ignored.
  platform::engine::Handle<AppCooperationPanel> self(this);
  auto bind = [self](CommonScrollButton* button, Action action) {
    if (button == nullptr) return;
    button->SetClick([self, action] {
      // The entry is read at the time of the click. A row can therefore be given other entries
      // through SetData without binding its buttons again.
      if (AppCooperationPanel* p = self.Get(); p != nullptr && action) action(p->data_);
    });
  };
  for (CommonScrollButton* b : {bannerButton_.Get(), installButton_.Get(), missionCheckButton_.Get(),
                                applicationButton_.Get(), startConnectButton_.Get(), cancelButton_.Get(),
                                missionButton_.Get()})
    if (b != nullptr) b->SetScroll(scroll);
  bind(installButton_.Get(), onClickInstall);
  bind(missionCheckButton_.Get(), onClickMission);
  bind(missionButton_.Get(), onClickMission);
  // Link, answer and cancel share one callback, and the receiver has to tell them apart by the
  // status of the entry: None for link, Awaiting for answer, Applying for cancel.
  bind(applicationButton_.Get(), onClickButton);
  bind(startConnectButton_.Get(), onClickButton);
  bind(cancelButton_.Get(), onClickButton);
  bind(bannerButton_.Get(), [](const CooperationAppData& data) { Open(CooperationPromotionLink(data.AppId())); });
}

void AppCooperationPanel::SetData(const CooperationAppData& cooperationAppData,
                                  const CooperationAppMissionData* missionData, const std::string& banner) {
  // 1.
  data_ = cooperationAppData;
  banner_ = banner;
  // Without a banner the name label and the tap area vanish too, since both are children of the
  // picture.
  if (ui::Image* image = bannerImage_.Get()) image->GetGameObject().SetActive(!banner.empty());
  if (TextEx* t = bannerText_.Get()) t->SetText(CooperationAppName(data_.AppTitle()));
  // 2.
  if (TextEx* t = titleText_.Get()) t->SetText(CooperationAppSubTitle(data_.AppTitle()));
  const CooperationStatusType status = data_.Status();
  auto show = [](auto* part, bool shown) {
    if (part != nullptr) part->GetGameObject().SetActive(shown);
  };
  // 3.
  show(installButton_.Get(), status == CooperationStatusType::None);
  show(missionCheckButton_.Get(), status == CooperationStatusType::None);
  show(applicationButton_.Get(), status == CooperationStatusType::None);
  // 4.
  show(startConnectButton_.Get(), status == CooperationStatusType::Awaiting);
  if (NoticeIcon* badge = startConnectNoticeIcon_.Get()) badge->SetActive(status == CooperationStatusType::Awaiting);
  // 5.
  show(cancelButton_.Get(), status == CooperationStatusType::Applying);
  // The text is emptied in the other states, so a reused row does not keep the message of an
  // earlier entry.
  if (TextEx* t = cancelText_.Get()) {
    t->GetGameObject().SetActive(status == CooperationStatusType::Applying);
    if (status == CooperationStatusType::Applying)
      t->StartDotAnimation(ScriptLocalization::Cooperation::SendingConnect());
    else
      t->SetText({});
  }
  // 6.
  show(missionButton_.Get(), status == CooperationStatusType::Linked);
  // 7.
  if (ui::Image* back = backPanelImage_.Get())
    back->SetColor(status == CooperationStatusType::Awaiting ? YellowColor : WhiteColor);
  // 8.
  bool claimable = false;
  // One claimable mission is enough for the badge; missing mission data or an empty list leaves it
  // off.
  if (missionData != nullptr)
    for (const auto& mission : missionData->MissionList()) claimable = claimable || mission.IsPossibleReceaveReward();
  // The status is not checked here: when the mission button is hidden, its badge is hidden with
  // it.
  if (NoticeIcon* badge = missionNoticeIcon_.Get()) badge->SetActive(claimable);
}

// ---- list ----

AppCooperationPanelScroll* AppCooperationPanelScroll::Create(GameObject* parent, platform::engine::Vector2 viewSize) {
  AppCooperationPanel::RegisterTemplate();
  ui::Node view = ui::Node::Under(parent, "appCooperationPanelScroll");
  view.Box(viewSize).Prefer(viewSize.x, viewSize.y);
  view.AddMask();
  ui::Node content = view.Child("Content");
  // The content is stretched across the top edge of the view and has its pivot there, so added
  // height extends it downwards.
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);
  auto* list = view.Object().AddComponent<AppCooperationPanelScroll>();
  list->scroll = view.Object().GetComponent<ui::ScrollRect>();
  list->cellTemplate = AppCooperationPanel::TemplateName;
  list->cellSize = AppCooperationPanel::CellSize;
  list->spacing = {0, 12};
  // Centres the rows: a view 960 wide gives (960 - 900) * 0.5 = 30. A view narrower than a row
  // gives a negative offset.
  list->left = (viewSize.x - AppCooperationPanel::CellSize.x) * 0.5f;
  return list;
}

void AppCooperationPanelScroll::Initialize(CooperationDataController& cooperationDataController, Action onClickButton,
                                           Action onClickMission) {
  // Drops the connections of an earlier call first, otherwise one signal would run its handler
  // twice.
  Unsubscribe();
  cooperationDataController_ = &cooperationDataController;
  onClickButton_ = std::move(onClickButton);
  onClickMission_ = std::move(onClickMission);
  // Needs the controller set above and must come before the base call, which takes the number of
  // entries. Without offered ids that number is 0 until SetCooperationData is called.
  UpdateList();
  platform::engine::Handle<AppCooperationPanelScroll> self(this);
  CommonInfinityScroll<AppCooperationPanel>::Initialize(
      static_cast<int>(cooperationAppDataList_.size()),
      [self](AppCooperationPanel* panel, int index) {
        if (AppCooperationPanelScroll* alive = self.Get()) alive->ChangePanel(panel, index);
      },
      [self](const std::vector<AppCooperationPanel*>& panels) {
        if (AppCooperationPanelScroll* alive = self.Get()) alive->InitializePanel(panels);
      });
  // The undo step below captures this pointer, so it disconnects from the controller that issued
  // the ids even if the field has changed. The pointer does not own the controller, which has to
  // live until Unsubscribe has run.
  CooperationDataController* controller = cooperationDataController_;
  // New mission data leaves the entries and their number alone, so the rows only need a refresh. A
  // new app list can change the number, so that handler rebuilds the entries and passes on the
  // count.
  const uint64_t missions = controller->OnUpdateAchievementList.Connect([self] {
    if (AppCooperationPanelScroll* alive = self.Get()) alive->ResetInfo();
  });
  const uint64_t apps = controller->OnUpdateAppList.Connect([self] {
    if (AppCooperationPanelScroll* alive = self.Get()) {
      alive->UpdateList();
      alive->ResetCount(static_cast<int>(alive->cooperationAppDataList_.size()));
    }
  });
  unsubscribe_.push_back([controller, missions, apps] {
    controller->OnUpdateAchievementList.Disconnect(missions);
    controller->OnUpdateAppList.Disconnect(apps);
  });
}

void AppCooperationPanelScroll::Unsubscribe() {
  // The steps are cleared after running, so a second call does nothing.
  for (auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
}

void AppCooperationPanelScroll::OnDestroy() {
  // Disconnects before the base is torn down, so no controller signal reaches a list that is half
  // gone.
  Unsubscribe();
  CommonInfinityScroll<AppCooperationPanel>::OnDestroy();
}

void AppCooperationPanelScroll::SetCooperationData(std::vector<int32_t> activeIdList) {
  // May be called before Initialize: the ids are kept, UpdateList returns at once without a
  // controller, and Initialize builds the entries from them later.
  activeIdList_ = std::move(activeIdList);
  UpdateList();
  ResetCount(static_cast<int>(cooperationAppDataList_.size()));
}

void AppCooperationPanelScroll::UpdateList() {
  // Rebuilds the entries but does not tell the scroll base. The caller has to pass on the new
  // size, as the app list handler and SetCooperationData do with ResetCount.
  if (cooperationDataController_ == nullptr) return;
  // 1.
  std::vector<CooperationAppData> rows = cooperationDataController_->CooperationAppDataList();
  // 2.
  const LocalizeType language = CooperationLanguage();
  for (const CooperationAppTitle title : {CooperationAppTitle::Fernpaw, CooperationAppTitle::Quince,
                                          CooperationAppTitle::Kettlemoor, CooperationAppTitle::Farshore,
                                          CooperationAppTitle::Dockhound, CooperationAppTitle::Title701}) {
    // Compares titles and not ids, so a link to any edition suppresses the placeholder. A player
    // linked to Fernpaw 103 gets no second Fernpaw row for the edition of their own language.
    const bool linked = std::any_of(rows.begin(), rows.end(), [title](const CooperationAppData& r) { return r.AppTitle() == title; });
    if (!linked) rows.emplace_back(CooperationDefine::AppId(title, language), std::string());
  }
  // 3.
  std::erase_if(rows, [this](const CooperationAppData& r) {
    // Applies to links and placeholders alike, and an empty id list removes everything. It has to
    // follow the step above: if a link were dropped first, its title would look unlinked and could
    // return as a placeholder.
    return std::find(activeIdList_.begin(), activeIdList_.end(), r.AppId()) == activeIdList_.end();
  });
  // 4.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CooperationAppData& a, const CooperationAppData& b) { return a.AppId() < b.AppId(); });
  // The old entries are replaced only once the new ones are complete. The stable sort keeps
  // entries with the same id in the order the controller gave them.
  cooperationAppDataList_ = std::move(rows);
}

void AppCooperationPanelScroll::InitializePanel(const std::vector<AppCooperationPanel*>& panelList) {
  // The handlers look up the list's callbacks when clicked, so callbacks replaced by a later
  // Initialize take effect on rows that are already bound.
  platform::engine::Handle<AppCooperationPanelScroll> self(this);
  for (AppCooperationPanel* panel : panelList)
    panel->Initialize(
        [self](const CooperationAppData& d) {
          if (AppCooperationPanelScroll* alive = self.Get(); alive != nullptr && alive->onClickButton_) alive->onClickButton_(d);
        },
        [self](const CooperationAppData& d) {
          if (AppCooperationPanelScroll* alive = self.Get()) alive->OnClickInstallButton(d);
        },
        [self](const CooperationAppData& d) {
          if (AppCooperationPanelScroll* alive = self.Get(); alive != nullptr && alive->onClickMission_) alive->onClickMission_(d);
        },
        Scroll());
}

void AppCooperationPanelScroll::ChangePanel(AppCooperationPanel* panel, int index) {
  // UpdateList can shorten the entries before ResetCount tells the base, so the index is checked
  // against the vector itself. An index out of range leaves the row unchanged.
  if (panel == nullptr || index < 0 || index >= static_cast<int>(cooperationAppDataList_.size())) return;
  const CooperationAppData& entry = cooperationAppDataList_[static_cast<size_t>(index)];
  const CooperationAppMissionData* missions = nullptr;
  if (cooperationDataController_ != nullptr)
    for (const auto& m : cooperationDataController_->AchievementList())
      if (m.AppId() == entry.AppId()) {
        // The first match wins. Without one the pointer stays null, and SetData turns the mission
        // badge off.
        missions = &m;
        break;
      }
  // Recorded so that PanelOf can find the row by its entry.
  panel->SetIndex(index);
  panel->SetData(entry, missions, GetBanner(entry));
}

std::string AppCooperationPanelScroll::GetBanner(const CooperationAppData& appData) const {
  const CooperationAppTitle title = appData.AppTitle();
  // Applying and Awaiting count here too, not just Linked. Placeholders and the other titles
  // follow the player's language at the end.
  if (title == CooperationAppTitle::Fernpaw && appData.Status() != CooperationStatusType::None) {
    // A linked edition shows its own banner, whatever the player's language.
    switch (appData.AppId()) {
      // For example, id 103 shows the Korean banner even to a player using Japanese, and an id not
      // listed shows the English one.
      case 101:
        return CooperationBanner(title, LocalizeType::Japanese);
      case 103:
        return CooperationBanner(title, LocalizeType::Korean);
      case 104:
        return CooperationBanner(title, LocalizeType::TraditionalChinese);
      default:
        return CooperationBanner(title, LocalizeType::English);
    }
  }
  return CooperationBanner(title, CooperationLanguage());
}

void AppCooperationPanelScroll::OnClickInstallButton(const CooperationAppData& data) {
  Open(CooperationStorePage(data.AppId()));
}

AppCooperationPanel* AppCooperationPanelScroll::PanelOf(int index) const {
  // A row that is switched off can still carry the index it showed last, so it must also be active
  // to count.
  for (AppCooperationPanel* panel : ItemList())
    if (panel != nullptr && panel->Index() == index && panel->GetGameObject().ActiveSelf()) return panel;
  return nullptr;
}

}  // namespace Orvane::MainGame::Menu
