/*
 * Builds the main menu's column of entry buttons with the dialogs they open, and wires both to the
 * player's state. Create only lays out the objects; the entries get their handlers when Initialize
 * binds the player data, which the other methods then read through bound_. Each badge is drawn
 * once during Initialize and again when a listener reports a change or a share alters the status.
 * Handlers that need the menu look it up through a Handle at each call and do nothing if that
 * gives null. Unsubscribe undoes the listeners it has on record, both before a new binding and on
 * destruction.
 */
#include "screens/menu/MenuDialog.h"

#include "core/Define.h"
#include "core/UrlDefine.h"
#include "net/records/CooperationRecords.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/Build.h"
#include "platform/ui/Layout.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/NoticeDialog.h"
#include "shell/kit/Presets.h"
#include "state/player/AddItemData.h"
#include "state/player/ItemType.h"
#include "state/player/MessageDataManager.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/CooperationDataController.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/MainGameDefine.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane::MainGame::Menu {

using platform::engine::GameObject;
using platform::engine::Handle;
namespace C = ScriptLocalization::Common;

namespace {

constexpr const char* kPostPath = "/intent/tweet";
// Labels of the layout that the translations have no terms for.
constexpr const char* kNotice = "Notices";
constexpr const char* kHelp = "Help";
constexpr const char* kOption = "Settings";
constexpr const char* kPowerSaving = "Power saving";
constexpr const char* kFreeGem = "Free gems";
constexpr const char* kInvite = "Invite friends";
constexpr const char* kCooperation = "Cooperation";

// The preferred size of 640 by 80 is what the column lays out, and Badge's offset relies on it.
// Into hands back the button that the builder made, so the caller can store it.
CommonButton* Entry(Kit::Node& column, const char* name, const std::string& label) {
  CommonButton* button = nullptr;
  Kit::Button(column, name, label).Prefer(640, 80).Into(button);
  return button;
}

// A badge in its entry's top right corner, clear of the label.
NoticeIcon* Badge(const char* name, CommonButton* entry) {
  // The badge is a child of the entry's object, so it moves and hides with the entry. Half of a
  // 640 by 80 entry is 320 by 40, so 300, 28 counted from the centre falls just inside the corner.
  NoticeIcon* badge = NoticeIcon::Create(name, &entry->GetGameObject());
  if (auto* image = badge->GetGameObject().GetComponent<platform::ui::Image>())
    image->GetRectTransform().SetAnchoredPosition({300, 28});
  return badge;
}

std::string Formatted(const std::string& term, int32_t value) {
  return Define::AssetBundle::Format(term, std::to_string(value));
}

}  // namespace

MenuDialog* MenuDialog::Create(GameObject* parent) {
  auto* menu = Build<MenuDialog>(parent, "MenuDialog");
  menu->energyConservation_ = MainGame::EnergyConservationController::Create(parent);

  // The entries stand in the window's column between the title and the close button.
  Kit::Node window = Kit::Node(menu->GetGameObject()).Find("Window");
  Kit::Node entries = window.Child(kEntries).Column(8);
  entries.With<platform::ui::VerticalLayoutGroup>([](platform::ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::UpperCenter);
    // With forced expansion the group would share out spare width and stretch the entries beyond
    // their preferred 640.
    g.SetChildForceExpandWidth(false);
  });
  // The entries' holder was added after the button that the window already had. Moving that button
  // to the end of the siblings puts it below the entries again.
  if (Kit::Node button = window.Find("Button")) button.Object().SetAsLastSibling();
  menu->noticeButton_ = Entry(entries, "noticeButton", kNotice);
  menu->helpButton_ = Entry(entries, "helpButton", kHelp);
  menu->optionButton_ = Entry(entries, "optionButton", kOption);
  menu->energyConservationButton_ = Entry(entries, "energyConservationButton", kPowerSaving);
  menu->freeGemButton_ = Entry(entries, "freeGemButton", kFreeGem);
  menu->friendInvitationButton_ = Entry(entries, "friendInvitationButton", kInvite);
  menu->friendInvitationNoticeIcon_ = Badge("friendInvitationNoticeIcon", menu->friendInvitationButton_.Get());
  // The label stays empty here because it depends on the share status; RefreshShare fills it in
  // during Initialize.
  menu->shareButton_ = Entry(entries, "shareButton", {});
  menu->shareNoticeIcon_ = Badge("shareNoticeIcon", menu->shareButton_.Get());
  menu->appCooperationButton_ = Entry(entries, "appCooperationButton", kCooperation);
  GameObject& cooperation = menu->appCooperationButton_.Get()->GetGameObject();
  // The cover is added before the badge, so the badge, as the later sibling, is drawn over the
  // dark layer.
  menu->appCooperationButtonLockCover_ =
      &Kit::Node(cooperation).Child("appCooperationButtonLockCover").Fill().AddImage({}, {0, 0, 0, 0.55f}).Object();
  menu->appCooperationNoticeIcon_ = Badge("appCooperationNoticeIcon", menu->appCooperationButton_.Get());

  // After the menu, so that they show over it.
  GameObject* dialogs = &Kit::Node::Under(parent, kDialogs).Fill().Object();
  // A second holder, made after the first, so that what stands in it is drawn above the dialogs of
  // the first. The reward and notice windows go here.
  GameObject* over = &Kit::Node::Under(parent, std::string(kDialogs) + "Over").Fill().Object();
  menu->optionDialog_ = Option::OptionDialog::Create(dialogs, over);
  menu->friendInvitationDialog_ = FriendInvitationDialog::Create(dialogs);
  menu->appCooperationDialog_ = AppCooperationDialog::Create(dialogs);
  ItemRewardDialog* rewards = ItemRewardDialog::Create(over);
  // The reward window rests inactive; OnShare switches it on before opening it.
  rewards->GetGameObject().SetActive(false);
  menu->itemRewardDialog_ = rewards;
  menu->noticeDialog_ = NoticeDialog::Create(over);
  return menu;
}

// May run again with other player data. Unsubscribe has to come before the new binding, because it
// removes the friend listener through the player data still held in bound_; after Bind it would
// address the wrong manager.
void MenuDialog::Initialize(PlayerDataManager& playerDataManager,
                            ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  // 1.
  Unsubscribe();
  bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  // Needs bound_ already set, as the handlers copy the player pointer out of it.
  BindEntries();
  // 4.
  if (Option::OptionDialog* option = optionDialog_.Get())
    platform::async::Run(*option, [option, &playerDataManager, itemStatusIconControllerManager] {
      // The settings set themselves up asynchronously and nothing here waits for them, so the
      // steps below must not count on their being ready.
      return option->Initialize(playerDataManager, itemStatusIconControllerManager);
    }).Forget();
  // 5.
  if (MainGame::EnergyConservationController* saving = energyConservation_.Get())
    saving->Initialize(playerDataManager, playerDataManager.GetStageDataController());
  // 7.
  if (FriendInvitationDialog* invitation = friendInvitationDialog_.Get())
    invitation->Initialize(playerDataManager, itemStatusIconControllerManager);
  UserStatusManager& status = playerDataManager.GetUserStatusManager();
  Handle<MenuDialog> self(this);
  // The listener reports later changes only, hence the direct refresh right after it for the
  // counts as they stand now.
  friendInvitationListener_ = status.OnUpdateFriendInvitation.Add([self] {
    if (MenuDialog* m = self.Get()) m->RefreshFriendInvitationBadge();
  });
  RefreshFriendInvitationBadge();
  // 8.
  RefreshShare();
  // 9.
  if (AppCooperationDialog* cooperation = appCooperationDialog_.Get())
    cooperation->Initialize(playerDataManager, itemStatusIconControllerManager);
  SetAppCooperationButton();
  const ReleaseCondition& condition = ReleaseContentDefine::AppCooperationContent;
  // The callback is registered only while the condition is unmet. The call above has already drawn
  // the present state, so a condition already met needs no further signal.
  if (!playerDataManager.IsRelease(condition))
    playerDataManager.ReleaseCallback(condition.Type, condition.Value, [self] {
      if (MenuDialog* m = self.Get()) m->SetAppCooperationButton();
    });
  CooperationDataController& cooperation = playerDataManager.GetCooperationDataController();
  for (platform::engine::Signal<>* signal :
       {&cooperation.OnNoticeIcon, &cooperation.OnUpdateAppList, &cooperation.OnUpdateAchievementList}) {
    // Each connection's id is kept together with its signal in a closure, so Unsubscribe can undo
    // them without knowing which signal is which. The closures hold plain pointers into the
    // cooperation controller, which must still exist when they run.
    const uint64_t id = signal->Connect([self] {
      if (MenuDialog* m = self.Get()) m->AppCooperationNoticeIcon();
    });
    unsubscribe_.push_back([signal, id] { signal->Disconnect(id); });
  }
}

// Calling this twice in a row does no harm: the list is emptied and the listener id goes back to
// 0, which stands for no listener.
void MenuDialog::Unsubscribe() {
  for (auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
  if (bound_.playerDataManager != nullptr && friendInvitationListener_ != 0)
    bound_.playerDataManager->GetUserStatusManager().OnUpdateFriendInvitation.Remove(friendInvitationListener_);
  friendInvitationListener_ = 0;
}

// Runs before the base class's own teardown, while bound_ still leads to the player data.
void MenuDialog::OnDestroy() {
  Unsubscribe();
  PlaceholderDialog::OnDestroy();
}

// Handlers that capture `player` keep the pointer from the time of binding. The player data must
// therefore outlive them, and a change of player data needs Initialize again.
void MenuDialog::BindEntries() {
  Handle<MenuDialog> self(this);
  PlayerDataManager* player = bound_.playerDataManager;
  if (CommonButton* b = noticeButton_.Get())
    b->SetClick([self, player] {
      if (MenuDialog* m = self.Get())
        platform::async::Run(*m, [player] { return player->GetUserStatusManager().OpenNoticeDataAsync(false); }).Forget();
    });
  if (CommonButton* b = helpButton_.Get())
    b->SetClick([] {
      if (DialogManager* dialogs = CurrentDialogManager()) dialogs->OpenWebView(UrlDefine::HelpPage(), false);
    });
  if (CommonButton* b = optionButton_.Get())
    b->SetClick([self] {
      if (MenuDialog* m = self.Get())
        if (Option::OptionDialog* o = m->optionDialog_.Get()) o->OpenDialog();
    });
  if (CommonButton* b = energyConservationButton_.Get())
    b->SetClick([handle = energyConservation_] {
      // Captures the controller's own handle rather than the menu's, so this entry needs nothing
      // from the menu when clicked.
      if (MainGame::EnergyConservationController* alive = handle.Get()) alive->Open();
    });
  if (CommonButton* b = freeGemButton_.Get())
    b->SetClick([player] { player->GetMessageDataManager().ShowOfferwall(); });
  if (CommonButton* b = friendInvitationButton_.Get())
    b->SetClick([self] {
      if (MenuDialog* m = self.Get())
        if (FriendInvitationDialog* d = m->friendInvitationDialog_.Get()) d->OpenDialog();
    });
  // The share runs on the release, not on the click.
  if (CommonButton* b = shareButton_.Get())
    b->SetUp([self] {
      if (MenuDialog* m = self.Get()) m->OnShare();
    });
  if (CommonButton* b = appCooperationButton_.Get())
    b->SetClick([self] {
      if (MenuDialog* m = self.Get()) m->OnClickAppCooperation();
    });
}

// Shows the badge while a reached step is still ungranted. With 3 friends and 2 steps granted, 2 <
// 3 shows it. With 12 friends and all 10 steps granted, 10 < 12 holds but 10 < 10 does not, so
// friends beyond the ladder's end raise no badge.
void MenuDialog::RefreshFriendInvitationBadge() {
  NoticeIcon* badge = friendInvitationNoticeIcon_.Get();
  PlayerDataManager* player = bound_.playerDataManager;
  if (badge == nullptr || player == nullptr) return;
  const UserStatusManager& status = player->GetUserStatusManager();
  const int32_t granted = status.FriendInvitationRewardCount();
  badge->SetActive(granted < status.FriendInvitationCount() &&
                   granted < static_cast<int32_t>(FriendInvitationDialog::RewardList().size()));
}

// The badge shows in the Notice state alone, while the label naming the gem amount stays in every
// state but GetReward.
void MenuDialog::RefreshShare() {
  PlayerDataManager* player = bound_.playerDataManager;
  if (player == nullptr) return;
  const SnsGameShareStatus status = player->GetUserStatusManager().SnsGameShareStatus();
  if (NoticeIcon* badge = shareNoticeIcon_.Get()) badge->SetActive(status == SnsGameShareStatus::Notice);
  if (CommonButton* b = shareButton_.Get())
    b->SetText(status == SnsGameShareStatus::GetReward ? C::Share2()
                                                        : Formatted(C::EverydayShare(), UserStatusManager::SnsGameShareReward));
}

std::string MenuDialog::ShareText() {
  return Define::AssetBundle::Format(C::GameShareTweetContents(), UrlDefine::AppleStore(), UrlDefine::GoogleStore());
}

// Works on bytes, not characters, so a character of several UTF-8 bytes becomes several groups:
// "é" is C3 A9 and gives %C3%A9, a space gives %20.
std::string MenuDialog::PercentEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three output characters per input byte is the most there can be, so the string never has to
  // grow in the loop.
  out.reserve(text.size() * 3);
  for (const char c : text) {
    // Where char is signed, a byte such as C3 would be negative, and its shifted value would index
    // outside kHex.
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
        b == '_' || b == '~') {
      out.push_back(c);
    } else {
      out.push_back('%');
      // The high half comes first: for C3, 12 picks 'C' and then 3 picks '3'.
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0x0F]);
    }
  }
  return out;
}

std::string MenuDialog::PostAddress(const std::string& text) {
  std::string host = UrlDefine::SocialPost();
  while (!host.empty() && host.back() == '/') host.pop_back();
  // kPostPath brings its own leading slash, which is why those at the end of the host were
  // removed. Encoding keeps an '&' or '#' in the text from ending the parameter early.
  return host + kPostPath + "?text=" + PercentEncode(text);
}

// Every release opens the post address, but the gems are granted only if the status is not yet
// GetReward, so repeated shares in that state pay nothing.
void MenuDialog::OnShare() {
  PlayerDataManager* player = bound_.playerDataManager;
  if (player == nullptr) return;
  // 1., 2. Nothing tells whether a post was made.
  platform::os::OpenUrl(PostAddress(ShareText()));
  UserStatusManager& status = player->GetUserStatusManager();
  // 3.
  if (status.SnsGameShareStatus() == SnsGameShareStatus::GetReward) return;
  // 4.
  status.SetSnsGameShareStatus(SnsGameShareStatus::GetReward);
  // Comes after the status change, so the badge goes out and the label drops the gem amount before
  // the reward window opens.
  RefreshShare();
  const AddItemData reward(static_cast<int32_t>(ItemType::Gem), UserStatusManager::SnsGameShareReward);
  player->AddItemReal(reward, PaymentType::Free);
  // The status is already on disk: the gems go there at once too, or a stop before the
  // next save would keep the mark without them.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  if (ItemRewardDialog* rewards = itemRewardDialog_.Get()) {
    rewards->GetGameObject().SetActive(true);
    // The gems are credited and saved by now, so the grant does not depend on this callback. It
    // passes the reward on to the icons from the window's icon position, and is skipped if the
    // window or the icon manager is null.
    rewards->OpenDialog(
        Formatted(C::EverydayShare(), UserStatusManager::SnsGameShareReward), reward,
        [dialog = Handle<ItemRewardDialog>(rewards), icons = bound_.itemStatusIconControllerManager, reward] {
          if (ItemRewardDialog* d = dialog.Get(); d != nullptr && icons != nullptr) icons->AddItemGame(reward, d->IconPosition());
        },
        true);
  }
}

// Either the release condition or a reincarnation is enough. Without player data the content
// counts as locked.
bool MenuDialog::IsReleaseAppCooperation() const {
  PlayerDataManager* player = bound_.playerDataManager;
  return player != nullptr && (player->IsRelease(ReleaseContentDefine::AppCooperationContent) ||
                               player->GetReincarnationController().IsReincarnation());
}

// Redraws the badge as well, since the lock decides whether it may show at all.
void MenuDialog::SetAppCooperationButton() {
  if (GameObject* cover = appCooperationButtonLockCover_.Get()) cover->SetActive(!IsReleaseAppCooperation());
  AppCooperationNoticeIcon();
}

// The lock comes first and hides the badge whatever is waiting. Once unlocked, any one of three
// things raises it: the controller's own flag, a mission with a reward to collect, or an app link
// in the Awaiting state.
void MenuDialog::AppCooperationNoticeIcon() {
  NoticeIcon* badge = appCooperationNoticeIcon_.Get();
  PlayerDataManager* player = bound_.playerDataManager;
  if (badge == nullptr || player == nullptr) return;
  if (!IsReleaseAppCooperation()) {
    badge->SetActive(false);
    return;
  }
  const CooperationDataController& cooperation = player->GetCooperationDataController();
  bool notice = cooperation.IsNoticeIcon();
  for (const auto& app : cooperation.AchievementList())
    for (const auto& mission : app.MissionList()) notice = notice || mission.IsPossibleReceaveReward();
  for (const auto& link : cooperation.CooperationAppDataList())
    notice = notice || link.Status() == CooperationStatusType::Awaiting;
  badge->SetActive(notice);
}

// The lock is tested at the click itself, not read from the cover. A locked entry answers with the
// text of its release condition instead of the dialog.
void MenuDialog::OnClickAppCooperation() {
  if (IsReleaseAppCooperation()) {
    if (AppCooperationDialog* d = appCooperationDialog_.Get()) d->OpenDialog();
    return;
  }
  if (NoticeDialog* notice = noticeDialog_.Get())
    notice->OpenDialog(NoticeDialog::NoticeDialogType::LockContent,
                       MainGame::MainGameDefine::GetReleaseText(ReleaseContentDefine::AppCooperationContent, true, false));
}

// The type is stored even if the power saving is gone, so GetStageType stays current.
void MenuDialog::SetStageType(StageType stageType) {
  stageType_ = stageType;
  if (MainGame::EnergyConservationController* saving = energyConservation_.Get()) saving->SetStageType(stageType);
}

}  // namespace Orvane::MainGame::Menu
