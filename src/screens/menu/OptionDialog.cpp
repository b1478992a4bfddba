/*
 * Builds the settings screen as a scrolling list, connects its entries to editors and actions, and
 * stores what the editors hand back. Create comes first and only makes objects; Initialize then
 * supplies the player data, fills in the current values and binds the clicks, with the last two
 * entries waiting for the consent service. Callbacks that outlive a call hold a Handle to the
 * screen and test it before touching its widgets, while values go straight to the user status or
 * the user manager. The ways out of the screen (another language, the prologue, the title) share
 * isLeaving_, so the first one taken blocks the others, and each fades before it loads a scene.
 * Rewards are booked in the player data first and shown afterwards.
 */
#include "screens/menu/OptionDialog.h"

#include <vector>

#include "core/Define.h"
#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Scene.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/Build.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "screens/shop/ItemRewardDialog.h"
#include "services/GdprUtility.h"
#include "services/NotificationManager.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/FadeManager.h"
#include "shell/NoticeDialog.h"
#include "shell/SoundManager.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "startup/account/DataTransferController.h"
#include "startup/account/NickNameDialog.h"
#include "startup/account/TermsOfUseDialog.h"
#include "startup/account/UserDataDeleteDialog.h"
#include "startup/title/PrologueManager.h"
#include "state/player/AddItemData.h"
#include "state/player/ItemType.h"
#include "state/player/PassController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/QuestDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/OfflineRewardController.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/progression/TrainingDataController.h"
#include "terms/ScriptLocalization.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"
#include "ui/widgets/CharacterRigGraphic.h"

namespace Orvane::MainGame::Option {

using platform::engine::GameObject;
using platform::engine::Handle;
using Utility::DataTransfer::DataTransferController;
namespace C = ScriptLocalization::Common;

namespace {

// Shared by the three ways off the screen, which all go through Fade.
constexpr float kFadeTime = 0.2f;
// The consent status at which the privacy entry is shown; Initialize hides the entry for any other
// answer.
constexpr int kPrivacyOptionsRequired = 2;
// Labels of the layout that the translations have no terms for.
constexpr const char* kTitle = "Settings";
constexpr const char* kLanguage = "Language";
constexpr const char* kSound = "Sound";
constexpr const char* kSwitches = "Switches";
constexpr const char* kPrologue = "Prologue";
constexpr const char* kSupport = "Support";
constexpr const char* kReportTranslation = "Report a translation";
constexpr const char* kTermsOfUse = "Terms of use";
constexpr const char* kPrivacy = "Privacy options";
constexpr const char* kGotoTitle = "Back to the title";
constexpr const char* kChangeDevice = "Device transfer";
constexpr const char* kUserId = "User ID";

// Hands the continuation to the fade manager, or runs it at once when there is none. Callers have
// already set isLeaving_ by then, so dropping the continuation would leave a screen that refuses
// every way out.
void Fade(std::function<void()> then) {
  if (FadeManager* fade = AppRootFade())
    fade->FadeOut(std::move(then), kFadeTime, false);
  else
    then();
}

// Without a scene manager this does nothing, and the caller is not told.
void LoadScene(SceneName scene) {
  if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(scene);
}

// Adds one list entry of 780 by 96, the same width as the name and user id rows. The size is a
// preferred one: the list's layout group does the placing, so no position is set here.
CommonScrollButton* Entry(Kit::Node& list, const char* name, const std::string& label) {
  auto* button = CommonButton::Create<CommonScrollButton>(name, &list.Object());
  Kit::ApplyLook(*button, Kit::ButtonStyle::Default);
  Kit::Node(button->GetGameObject()).Prefer(780, 96);
  button->SetText(label);
  return button;
}

// Into writes the new button to the local pointer, which the caller then stores in a Handle. The
// width is a parameter because these buttons share their row with a text or a picture.
CommonButton* PlainButton(Kit::Node& row, const char* name, const std::string& label, float width) {
  CommonButton* button = nullptr;
  Kit::Button(row, name, label).Prefer(width, 96).Into(button);
  return button;
}

}  // namespace

// Only builds objects and fills the handles: no player data is read and no entry has a click until
// Initialize. The list is a column, so the order in which children are added here is their order
// on the screen.
OptionDialog* OptionDialog::Create(GameObject* parent, GameObject* dialogs) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "OptionDialog", {960, 1700}, kTitle);
  auto* d = frame.root.Object().AddComponent<OptionDialog>();
  Kit::Node view = frame.body.Child("scroll").Fill({16, 16, 16, 16}).AddMask();
  // Anchored across the top edge of the view with the pivot at the top, so the list grows
  // downwards and its first entry stays at the top.
  Kit::Node list = view.Child("Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Column(14, {20, 20, 10, 10});
  // Forced expansion is off so that entries keep the 780 they ask for and sit centred, instead of
  // being stretched to the list's width.
  list.With<platform::ui::VerticalLayoutGroup>([](platform::ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::UpperCenter);
    g.SetChildForceExpandWidth(false);
  });
  // The list's height follows the preferred heights of its entries. The scroll view needs this to
  // know how far it can move, so a new entry needs no change here.
  list.With<platform::ui::ContentSizeFitter>([](platform::ui::ContentSizeFitter& f) {
    f.SetVerticalFit(platform::ui::ContentSizeFitter::FitMode::PreferredSize);
  });
  view.AddScrollView(&list.Rect(), false, true).Into(d->scroll_);

  // Name and user id.
  Kit::Node name = list.Child("NameRow").Row(16).Prefer(780, 96);
  // Button 300, gap 16 and text 460 make 776, which fits the row's 780; the user id row is divided
  // the same way.
  d->nickNameButton_ = PlainButton(name, "nickNameButton", C::Nickname(), 300);
  d->nickNameNoticeIcon_ = NoticeIcon::Create("nickNameNoticeIcon", &d->nickNameButton_.Get()->GetGameObject());
  Kit::Label(name.Child("nickNameText").Prefer(460, 90), {}).Into(d->nickNameText_);
  Kit::Node id = list.Child("UserIdRow").Row(16).Prefer(780, 96);
  d->userIdButton_ = PlainButton(id, "userIdButton", kUserId, 300);
  Kit::Label(id.Child("userIdText").Prefer(460, 90), {}).Into(d->userIdText_);
  // Favourite character with its view.
  Kit::Node character = list.Child("CharacterRow").Row(16).Prefer(780, 260);
  d->changeNyaButton_ = PlainButton(character, "changeNyaButton", C::Select(), 300);
  d->changeNyaNoticeIcon_ = NoticeIcon::Create("changeNyaNoticeIcon", &d->changeNyaButton_.Get()->GetGameObject());
  // The holder takes the place in the row and the view sits inside it. SetCharacterRig moves the
  // view, which it could not do freely if the row's layout placed the view directly.
  Kit::Node holder = character.Child("CharacterHolder").Prefer(300, 250);
  holder.Child("CharacterView").Box({240, 240}).With<CharacterRigGraphic>().Into(d->characterView_);

  d->changeLanguageButton_ = Entry(list, "changeLanguageButton", kLanguage);
  d->soundSettingButton_ = Entry(list, "soundSettingButton", kSound);
  d->switchButton_ = Entry(list, "switchButton", kSwitches);
  d->tutorialSwitchButton_ = Entry(list, "tutorialSwitchButton", C::Tutorial());
  d->changeDeviceButton_ = Entry(list, "changeDeviceButton", kChangeDevice);
  d->userDataDeleteButton_ = Entry(list, "userDataDeleteButton", C::DataDelete());
  d->prologueButton_ = Entry(list, "prologueButton", kPrologue);
  d->supportButton_ = Entry(list, "supportButton", kSupport);
  d->reportingLocalizationButton_ = Entry(list, "reportingLocalizationButton", kReportTranslation);
  d->termsOfUseButton_ = Entry(list, "termsOfUseButton", kTermsOfUse);
  d->twitterButton_ = Entry(list, "twitterButton", C::OfficialTwitter());
  // The reward text and icon hang on the button itself, so they scroll with it. They are switched
  // on and off as a pair.
  Kit::Node reward(d->twitterButton_.Get()->GetGameObject());
  Kit::Label(reward.Child("twitterRewardText").Box({500, 40}, {0, -30}), {}, Kit::TextStyle::Small)
      .Into(d->twitterRewardText_);
  d->twitterRewardIcon_ = &reward.Child("twitterRewardIcon").Box({48, 48}, {340, 20}).AddImage({}, {1, 0.3f, 0.3f, 1}).Object();
  d->gdprButton_ = Entry(list, "gdprButton", kPrivacy);
  d->gotoTitleButton_ = Entry(list, "gotoTitleButton", kGotoTitle);

  // The editors and the account dialogs show over the screen.
  d->changeNyaDialog_ = ChangeNyaDialog::Create(dialogs);
  d->changeLanguageDialog_ = ChangeLanguageDialog::Create(dialogs);
  d->changeSoundDialog_ = ChangeSoundDialog::Create(dialogs);
  d->setSwitchDialog_ = SetSwitchDialog::Create(dialogs);
  d->tutorialSwitchDialog_ = TutorialSwitchDialog::Create(dialogs);
  d->dataTransferController_ = DataTransferController::Create(dialogs);
  d->nickNameDialog_ = Utility::NickNameDialog::Create(dialogs);
  d->userDataDeleteDialog_ = Utility::UserDataDeleteDialog::Create(dialogs);
  d->termsOfUseDialog_ = Utility::TermsOfUseDialog::Create(dialogs);
  ItemRewardDialog* rewards = ItemRewardDialog::Create(dialogs);
  // Stays inactive until ShowReward, which activates it just before opening it.
  rewards->GetGameObject().SetActive(false);
  d->itemRewardDialog_ = rewards;
  d->noticeDialog_ = NoticeDialog::Create(dialogs);

  frame.Bind(*d);
  // The screen starts hidden, and Initialize does not show it either: that is left to whoever
  // opens it.
  d->GetGameObject().SetActive(false);
  return d;
}

// Null until Initialize has stored the player data, hence the check at the start of the handlers
// that use it.
UserStatusManager* OptionDialog::GetUserStatusManager() const {
  return playerDataManager_ != nullptr ? &playerDataManager_->GetUserStatusManager() : nullptr;
}

// Fills in the current values and binds the entries in numbered steps; steps 1 to 12 do not wait
// for the consent answer. Both arguments are kept as plain pointers and used later, the player
// data as late as OnDestroy, so they must outlive the screen.
platform::async::Task<void> OptionDialog::Initialize(PlayerDataManager& playerDataManager,
                                                     ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  // 1.
  playerDataManager_ = &playerDataManager;
  itemStatusIconControllerManager_ = itemStatusIconControllerManager;
  // Lets OnAccountLink act once more after a new Initialize.
  isAccountLinked_ = false;
  UserStatusManager& status = playerDataManager.GetUserStatusManager();
  Handle<OptionDialog> self(this);
  // Turns a method of this screen into a click callback that looks the screen up first and does
  // nothing when it is gone. The inner lambda copies self and member, because `on` is a local
  // while the callbacks stay with the buttons.
  const auto on = [self](auto member) {
    return [self, member] {
      if (OptionDialog* d = self.Get()) (d->*member)();
    };
  };
  if (platform::ui::ScrollRect* scroll = scroll_.Get())
    scroll->OnValueChanged().Connect([self](platform::engine::Vector2) {
      OptionDialog* d = self.Get();
      SoundManager* sound = CurrentSoundManager();
      if (d != nullptr && sound != nullptr && d->scroll_.Get() != nullptr) sound->ScrollOnValueChanged(*d->scroll_.Get());
    });
  // 2.
  if (TextEx* t = nickNameText_.Get()) t->SetText(status.UserName());
  if (Utility::NickNameDialog* dialog = nickNameDialog_.Get())
    dialog->Initialize(playerDataManager.GetRankingBattleDataController());
  if (CommonButton* b = nickNameButton_.Get()) b->SetClick(on(&OptionDialog::OpenNickNameDialog));
  // Takes off the listener of an earlier Initialize, so that one change does not refresh the icons
  // twice. An id of 0 means that none is registered.
  if (noticeListener_ != 0) status.OnChangeNoticeData.Remove(noticeListener_);
  noticeListener_ = status.OnChangeNoticeData.Add([self](NoticeIconSetting setting) {
    if (OptionDialog* d = self.Get()) d->RefreshNotices(setting);
  });
  // The listener only hears of later changes, so the present state is set by hand, here for the
  // name and in step 4 for the character.
  RefreshNotices(NoticeIconSetting::NickName);
  // 3.
  Utility::UserCommonManager* common = AppRootUserCommon();
  // Without a user manager an empty id is formatted, so the text is still set and does not keep an
  // old value.
  if (TextEx* t = userIdText_.Get())
    t->SetText(Utility::UserCommonManager::GetFormattedId(common != nullptr ? common->UserId() : std::string()));
  if (CommonButton* b = userIdButton_.Get())
    b->SetClick([self] {
      OptionDialog* d = self.Get();
      Utility::UserCommonManager* user = AppRootUserCommon();
      if (d == nullptr || user == nullptr) return;
      // The clipboard gets the id as the user manager holds it, not the formatted text shown next
      // to the button.
      if (platform::ui::EventSystem* events = platform::ui::EventSystem::Current()) events->SetClipboard(user->UserId());
      if (NoticeDialog* notice = d->noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::CopyToUserId);
    });
  // 4.
  if (ChangeNyaDialog* dialog = changeNyaDialog_.Get()) dialog->Initialize(playerDataManager);
  // The view gets its costume controller before SetCharacterRig puts a costume on it.
  if (CharacterRigGraphic* view = characterView_.Get()) view->Initialize(playerDataManager.GetCostumeStatusController());
  SetCharacterRig();
  if (CommonButton* b = changeNyaButton_.Get()) b->SetClick(on(&OptionDialog::OpenChangeNyaDialog));
  RefreshNotices(NoticeIconSetting::Character);
  // 5.
  if (ChangeLanguageDialog* dialog = changeLanguageDialog_.Get()) dialog->Initialize();
  if (CommonButton* b = changeLanguageButton_.Get()) b->SetClick(on(&OptionDialog::OpenChangeLanguageDialog));
  // 6.
  if (ChangeSoundDialog* dialog = changeSoundDialog_.Get()) dialog->Initialize(status);
  if (CommonButton* b = soundSettingButton_.Get()) b->SetClick(on(&OptionDialog::OpenSoundDialog));
  // 7.
  if (SetSwitchDialog* dialog = setSwitchDialog_.Get()) dialog->Initialize();
  if (CommonButton* b = switchButton_.Get()) b->SetClick(on(&OptionDialog::OpenSwitchDialog));
  // 8. A pending choice or a lock is the title's to carry out.
  if (DataTransferController* transfer = dataTransferController_.Get()) {
    transfer->Initialize(true, nullptr, on(&OptionDialog::OnAccountLink));
    // Hands over the status as it stands now. OnAccountLink does not rely on this copy: it reads
    // the status again when it decides on the reward.
    transfer->SetAccountLinkRewardStatus(status.AccountLinkRewardStatus());
  }
  // Written out instead of using `on`, which only takes methods of this screen; the same goes for
  // the deletion and tutorial entries.
  if (CommonButton* b = changeDeviceButton_.Get())
    b->SetClick([self] {
      if (OptionDialog* d = self.Get())
        if (DataTransferController* t = d->dataTransferController_.Get()) t->OpenDialog();
    });
  // 9.
  if (Utility::UserDataDeleteDialog* dialog = userDataDeleteDialog_.Get()) dialog->Initialize();
  if (CommonButton* b = userDataDeleteButton_.Get())
    b->SetClick([self] {
      if (OptionDialog* d = self.Get())
        if (Utility::UserDataDeleteDialog* u = d->userDataDeleteDialog_.Get()) u->OpenDialog();
    });
  // 10.
  if (Utility::TermsOfUseDialog* dialog = termsOfUseDialog_.Get()) dialog->Initialize(true);
  if (CommonButton* b = termsOfUseButton_.Get()) b->SetClick(on(&OptionDialog::OnClickLicence));
  if (CommonButton* b = prologueButton_.Get()) b->SetClick(on(&OptionDialog::OnClickPrologueButton));
  if (CommonButton* b = supportButton_.Get()) b->SetClick(on(&OptionDialog::OnClickSupportButton));
  // Translation reports lead to the same support page as the entry above.
  if (CommonButton* b = reportingLocalizationButton_.Get()) b->SetClick(on(&OptionDialog::OnClickSupportButton));
  // 11.
  if (TutorialSwitchDialog* dialog = tutorialSwitchDialog_.Get()) dialog->Initialize(playerDataManager);
  if (CommonButton* b = tutorialSwitchButton_.Get())
    b->SetClick([self] {
      if (OptionDialog* d = self.Get())
        if (TutorialSwitchDialog* t = d->tutorialSwitchDialog_.Get()) t->OpenDialog();
    });
  // 12.
  const bool followReward = status.IsPossibleXFollowReward();
  if (TextEx* t = twitterRewardText_.Get()) {
    // Two terms are nested: the inner Format puts the number into the gem term, and the outer one
    // puts that result into the reward sentence.
    t->SetText(Define::AssetBundle::Format(C::FollowReward(), Define::AssetBundle::Format(C::GemCount(), std::to_string(UserStatusManager::XFollowReward))));
    t->GetGameObject().SetActive(followReward);
  }
  if (GameObject* icon = twitterRewardIcon_.Get()) icon->SetActive(followReward);
  if (CommonButton* b = twitterButton_.Get()) b->SetClick(on(&OptionDialog::OnClickTwitter));
  // 13. Until the consent service answers these two do nothing.
  isConsentAnswered_ = false;
  // Clearing the clicks matters when Initialize runs again, since the buttons would otherwise keep
  // their earlier callbacks during the wait.
  if (CommonButton* b = gdprButton_.Get()) b->SetClick(nullptr);
  if (CommonButton* b = gotoTitleButton_.Get()) b->SetClick(nullptr);
  // The method is suspended here until the answer comes. Until then the privacy entry keeps the
  // visibility it had.
  const int consent = co_await com::belvo::Ads::GdprUtility::GetStatusAsync();
  // Set together with the bindings below, because OnClickGdpr and GotoTitle test it themselves and
  // would ignore a click without it.
  isConsentAnswered_ = true;
  if (CommonButton* b = gdprButton_.Get()) {
    // An answer of 2 shows the entry, and 0 or 1, for example, hides it. The title entry below is
    // bound whatever the answer is.
    b->GetGameObject().SetActive(consent == kPrivacyOptionsRequired);
    b->SetClick(on(&OptionDialog::OnClickGdpr));
  }
  if (CommonButton* b = gotoTitleButton_.Get()) b->SetClick(on(&OptionDialog::GotoTitle));
}

// The user status lives on after the screen, so the listener has to be taken off here. The two
// tests cover a screen that is destroyed without having been initialized.
void OptionDialog::OnDestroy() {
  if (UserStatusManager* status = GetUserStatusManager(); status != nullptr && noticeListener_ != 0)
    status->OnChangeNoticeData.Remove(noticeListener_);
  BaseDialog::OnDestroy();
}

// Updates only the icon the setting belongs to: a NickName change leaves the character's icon
// alone, and a setting other than these two changes nothing. Used by the listener and directly by
// Initialize.
void OptionDialog::RefreshNotices(NoticeIconSetting setting) {
  UserStatusManager* status = GetUserStatusManager();
  if (status == nullptr) return;
  if (setting == NoticeIconSetting::NickName)
    if (NoticeIcon* icon = nickNameNoticeIcon_.Get()) icon->SetActive(status->IsShowNotice(setting));
  if (setting == NoticeIconSetting::Character)
    if (NoticeIcon* icon = changeNyaNoticeIcon_.Get()) icon->SetActive(status->IsShowNotice(setting));
}

// Shows the stored favourite, so callers store a new id before they call this. The character id is
// used as the costume type by a plain cast, so the two numberings have to match.
void OptionDialog::SetCharacterRig() {
  CharacterRigGraphic* view = characterView_.Get();
  UserStatusManager* status = GetUserStatusManager();
  if (view == nullptr || status == nullptr) return;
  const int32_t id = status->FavoriteCharacterId();
  view->SetCostumeType(static_cast<CostumeType>(id), CharacterRigGraphic::AnimationType::Wait, nullptr);
  if (auto* rect = view->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
    const platform::engine::Vector2 at = rect->AnchoredPosition();
    // The height is worked out from the constant and not from the present position, so repeated
    // calls do not add up: an offset of -10 gives 113 - 10 = 103 each time. The x of the layout is
    // kept.
    rect->SetAnchoredPosition({at.x, CharacterViewY + CharacterRigGraphic::GetPositionOffset(id).y});
  }
}

// Opening the dialog is enough to clear the notice; the player need not change the name.
void OptionDialog::OpenNickNameDialog() {
  UserStatusManager* status = GetUserStatusManager();
  Utility::NickNameDialog* dialog = nickNameDialog_.Get();
  if (status == nullptr || dialog == nullptr) return;
  status->SetNoticeStatus(NoticeIconSetting::NickName, NoticeIconStatus::Delete);
  Handle<OptionDialog> self(this);
  // The status is captured apart from the screen: the name is stored even if the screen is gone by
  // then, and only the label depends on the Handle.
  dialog->OpenDialog(status->UserName(), [self, status](const std::string& name) {
    status->SetUserName(name);
    if (OptionDialog* d = self.Get())
      if (TextEx* t = d->nickNameText_.Get()) t->SetText(name);
  });
}

// Clears the notice on opening, like the name, but a choice made here goes through a request
// before it is stored.
void OptionDialog::OpenChangeNyaDialog() {
  UserStatusManager* status = GetUserStatusManager();
  ChangeNyaDialog* dialog = changeNyaDialog_.Get();
  if (status == nullptr || dialog == nullptr) return;
  status->SetNoticeStatus(NoticeIconSetting::Character, NoticeIconStatus::Delete);
  Handle<OptionDialog> self(this);
  dialog->OpenDialog(status->FavoriteCharacterId(), [self](int id) {
    // The dialog's callback cannot wait, so the request runs as a task of its own. Its result is
    // not looked at here because DecideFavoriteCharacter shows its own errors.
    if (OptionDialog* d = self.Get())
      platform::async::Run(*d, [d, id] { return d->DecideFavoriteCharacter(id); }).Forget();
  });
}

// Stores the new favourite only after the request has succeeded. On failure the stored id and the
// view keep the old character, so there is nothing to roll back.
platform::async::Task<void> OptionDialog::DecideFavoriteCharacter(int id) {
  UserStatusManager* status = GetUserStatusManager();
  if (status == nullptr) co_return;
  // Turns the two callbacks of the request into one awaited value: 0 for success, otherwise the
  // error code. The lambdas hold copies of the source, which complete the same task that is
  // awaited below.
  platform::async::CompletionSource<int32_t> done;
  // In the foreground: the request layer shows its cover and its retry dialog.
  status->UpdateFavoriteCharacter(
      id, [done]() mutable { done.TrySetResult(0); }, [done](int32_t code) mutable { done.TrySetResult(code); }, false);
  const int32_t code = co_await done.GetTask();
  if (code != 0) {
    if (DialogManager* dialogs = CurrentDialogManager()) dialogs->OpenErrorDialog(code);
    co_return;
  }
  // Stored before the view is refreshed, since SetCharacterRig reads the id from the user status.
  status->SetFavoriteCharacterId(id);
  SetCharacterRig();
}

// Choosing the current language just closes the dialog; another one restarts from the loading
// scene. Labels are set as finished strings when the screen is built, so they would stay in the
// old language without the reload. If there is no user manager, English counts as current.
void OptionDialog::OpenChangeLanguageDialog() {
  ChangeLanguageDialog* dialog = changeLanguageDialog_.Get();
  Utility::UserCommonManager* common = AppRootUserCommon();
  if (dialog == nullptr) return;
  const LocalizeType current = common != nullptr ? common->Localize() : LocalizeType::English;
  Handle<OptionDialog> self(this);
  Handle<ChangeLanguageDialog> languages(dialog);
  dialog->OpenDialog(current, [self, languages, current](LocalizeType chosen) {
    if (chosen == current) {
      if (ChangeLanguageDialog* l = languages.Get()) l->CloseDialog();
      return;
    }
    OptionDialog* d = self.Get();
    // A second choice during the fade ends here and cannot start another load.
    if (d == nullptr || d->isLeaving_) return;
    d->isLeaving_ = true;
    Fade([chosen] {
      // The language is set before the load, so that the scenes that follow are built with it.
      if (Utility::UserCommonManager* user = AppRootUserCommon()) user->SetLocalize(chosen);
      LoadScene(SceneName::GameLoading);
    });
  });
}

void OptionDialog::OpenSoundDialog() {
  UserStatusManager* status = GetUserStatusManager();
  ChangeSoundDialog* dialog = changeSoundDialog_.Get();
  SoundManager* sound = CurrentSoundManager();
  if (status == nullptr || dialog == nullptr) return;
  // The player hears the true battle volume while editing it.
  status->SetBattleSeReduce(false);
  // Puts the reduction back when the dialog closes; otherwise the change made above for editing
  // would last beyond it.
  dialog->SetCloseAction([status] { status->SetBattleSeReduce(true); });
  // The sound manager's present volumes come first, and the stored ones serve only when there is
  // no manager.
  const float bgm = sound != nullptr ? sound->BgmVolume() : status->BgmVolume();
  const float battle = sound != nullptr ? sound->BattleSeVolume() : status->BattleSeVolume();
  const float other = sound != nullptr ? sound->OtherSeVolume() : status->UISeVolume();
  const int selected = status->SelectBgm();
  // Volumes are stored on each call, and the rest runs only if the music differs from the one
  // selected at opening. The callback uses no part of the screen, so loading can finish without
  // it.
  dialog->OpenDialog(bgm, battle, other, selected, [status, selected](float b, float s, float o, int music) {
    status->SetSoundVolume(b, s, o);
    if (music == selected) return;
    status->SetSelectBgm(music);
    SoundManager* sound = CurrentSoundManager();
    if (sound == nullptr) return;
    // The dialog's music value is an index into BgnList, so it must be at least 0 and below the
    // list's size.
    const BgmDefine chosen = SoundManager::BgnList[static_cast<size_t>(music)];
    DialogManager* dialogs = CurrentDialogManager();
    // A manually shown loading dialog stays up until it is hidden by hand, which the load callback
    // does.
    if (dialogs != nullptr) dialogs->ShowLoadingDialogManual();
    sound->RegisterBgm(chosen);
    sound->StartLoadSound([chosen] {
      // Comes before the early return, so the loading dialog also goes away when there is no sound
      // manager.
      if (DialogManager* d = CurrentDialogManager()) d->HideLoadingDialogManual();
      SoundManager* s = CurrentSoundManager();
      if (s == nullptr) return;
      s->PlayBgm(chosen, 0.0f, true, 1.0f);
      // Gathers the tracks to release: with three in the list and the second chosen, these are the
      // first and the third. They are cleared after the new one has been started.
      std::vector<BgmDefine> others;
      for (BgmDefine bgm : SoundManager::BgnList)
        if (bgm != chosen) others.push_back(bgm);
      s->ClearBgm(others);
    });
  });
}

// The dialog works with a list of the switches that are on, both ways; a switch missing from the
// list is off. A result holding only ShakeScreen therefore turns the other three off.
void OptionDialog::OpenSwitchDialog() {
  UserStatusManager* status = GetUserStatusManager();
  SetSwitchDialog* dialog = setSwitchDialog_.Get();
  if (status == nullptr || dialog == nullptr) return;
  using S = SetSwitchDialog::SwitchType;
  std::vector<S> on;
  NotificationManager* notifications = AppRootNotification();
  if (notifications != nullptr && notifications->IsActiveNotice()) on.push_back(S::ActiveNotice);
  if (status->IsShakeScreen()) on.push_back(S::ShakeScreen);
  if (status->IsAutoEnergyConservation()) on.push_back(S::AutoEnergyConservation);
  if (status->IsHighSpeedLevelUp()) on.push_back(S::HighSpeedLevelUp);
  // Not null here, because the status checked above was obtained through it.
  PlayerDataManager* player = playerDataManager_;
  dialog->OpenDialog(on, [status, player](const std::vector<S>& switches) {
    const auto has = [&](S s) { return std::find(switches.begin(), switches.end(), s) != switches.end(); };
    status->SetShakeScreenFlag(has(S::ShakeScreen));
    status->SetAutoEnergyConservationFlag(has(S::AutoEnergyConservation));
    status->SetHighSpeedLevelUpFlag(has(S::HighSpeedLevelUp));
    // The notice switch is written through the user manager, although its state is read from the
    // notification manager above. It comes before the calls below, so that these set their
    // notifications under the new choice.
    if (Utility::UserCommonManager* common = AppRootUserCommon()) common->SetActiveNotice(has(S::ActiveNotice));
    player->GetOfflineRewardController().SetOfflineRewardNotification();
    player->GetRankingBattleDataController().SetNotification();
    player->GetTrainingDataController().SetTrainingNotification();
    player->GetQuestDataController().SetBeginnerQuestNotification();
    player->GetPassController().SetPassNotification();
  });
}

// Leaves for the prologue. The manager in that scene needs its settings from here, so the scene is
// loaded with an operation that reports when it is there, not with LoadScene.
void OptionDialog::OnClickPrologueButton() {
  if (isLeaving_) return;
  isLeaving_ = true;
  Fade([] {
    Utility::SceneManager* scenes = AppRootScene();
    if (scenes == nullptr) return;
    std::shared_ptr<platform::engine::AsyncOperation> next = scenes->AsyncLoadScene(SceneName::Prologue);
    if (next == nullptr) return;
    next->OnLoaded([](platform::engine::AsyncOperation& op) {
      platform::engine::Scene* scene = op.LoadedScene();
      if (scene == nullptr) return;
      // Looks through each root object in turn and stops at the first PrologueManager, so only one
      // receives the settings.
      for (GameObject* root : scene->GetRootGameObjects())
        if (auto* prologue = root->GetComponentInChildren<Startup::PrologueManager>(true)) {
          prologue->Setting(SceneName::ResourceCheck, true);
          return;
        }
    });
  });
}

void OptionDialog::OnClickSupportButton() { platform::os::OpenUrl(UrlDefine::Support()); }

void OptionDialog::OnClickLicence() {
  // An information page here: the answer changes nothing.
  if (Utility::TermsOfUseDialog* terms = termsOfUseDialog_.Get()) terms->OpenDialog([](bool) {});
}

// Tests the flag itself because the method is public and can be reached without the button.
void OptionDialog::OnClickGdpr() {
  if (isConsentAnswered_) com::belvo::Ads::GdprUtility::ShowPrivacyOptionsForm();
}

// Saves after the fade and before the loading scene is requested, so that changes made up to then
// are kept. A second click during the fade is dropped by isLeaving_.
void OptionDialog::GotoTitle() {
  if (!isConsentAnswered_ || isLeaving_) return;
  isLeaving_ = true;
  PlayerDataManager* player = playerDataManager_;
  Fade([player] {
    if (player != nullptr) player->SaveData(PlayerDataManager::SaveDataUpload::Not);
    LoadScene(SceneName::GameLoading);
  });
}

// Once the reward has been used the page opens directly. Before that a dialog announces the gems,
// and its OK opens the page and grants them.
void OptionDialog::OnClickTwitter() {
  UserStatusManager* status = GetUserStatusManager();
  if (status == nullptr) return;
  if (!status->IsPossibleXFollowReward()) {
    platform::os::OpenUrl(UrlDefine::Twitter());
    return;
  }
  DialogManager* dialogs = CurrentDialogManager();
  if (dialogs == nullptr) return;
  Handle<OptionDialog> self(this);
  StandardCommonDialog* dialog = dialogs->OpenDialog1(
      C::OfficialTwitter(),
      Define::AssetBundle::Format(C::FollowReward2(), Define::AssetBundle::Format(C::GemCount(), std::to_string(UserStatusManager::XFollowReward))),
      C::OK(), [self] {
        if (OptionDialog* d = self.Get()) d->GrantFollowReward();
      });
  // Without the close button, the dialog's OK, which grants the reward, is what remains to press.
  if (dialog != nullptr) dialog->SetActiveCloseButton(false);
}

// Checks the flag again because time passes between the dialog and its OK: a second confirmation
// finds it cleared and grants nothing.
void OptionDialog::GrantFollowReward() {
  UserStatusManager* status = GetUserStatusManager();
  if (status == nullptr || !status->IsPossibleXFollowReward()) return;
  platform::os::OpenUrl(UrlDefine::Twitter());
  if (TextEx* t = twitterRewardText_.Get()) t->GetGameObject().SetActive(false);
  if (GameObject* icon = twitterRewardIcon_.Get()) icon->SetActive(false);
  status->SetPossibleXFollowRewardFlag(false);
  const AddItemData reward(static_cast<int32_t>(ItemType::Gem), UserStatusManager::XFollowReward);
  playerDataManager_->AddItemReal(reward, PaymentType::Free);
  // The flag is already on disk: the gems go there at once too, or a stop before the
  // next save would keep the flag without them.
  playerDataManager_->SaveData(PlayerDataManager::SaveDataUpload::Not);
  ShowReward({}, static_cast<int32_t>(ItemType::Gem), UserStatusManager::XFollowReward);
}

// Only shows a reward. Both callers have already added the gems to the player data, so calling
// this alone gives the player nothing.
void OptionDialog::ShowReward(const std::string& title, int32_t itemId, int32_t count) {
  ItemRewardDialog* rewards = itemRewardDialog_.Get();
  const AddItemData reward(itemId, count);
  if (rewards == nullptr) return;
  // Create left the dialog inactive, so it has to be activated before it opens.
  rewards->GetGameObject().SetActive(true);
  rewards->OpenDialog(
      title, reward,
      [dialog = Handle<ItemRewardDialog>(rewards), icons = itemStatusIconControllerManager_, reward] {
        // Updates the status icons from the place of the dialog's icon. This is skipped without an
        // icon manager, and the stored gems do not depend on it.
        if (ItemRewardDialog* d = dialog.Get(); d != nullptr && icons != nullptr) icons->AddItemGame(reward, d->IconPosition());
      },
      true);
}

// Two guards work together: the screen's flag stops repeated calls, and the stored status stops a
// second reward on a later visit, when the flag is false again.
void OptionDialog::OnAccountLink() {
  if (isAccountLinked_) return;
  isAccountLinked_ = true;
  UserStatusManager* status = GetUserStatusManager();
  if (status == nullptr) return;
  if (status->AccountLinkRewardStatus() == AccountLinkRewardStatus::None) {
    // Marked before the grant, as the game scene's start does: never granted twice.
    status->SaveAccountLinkRewardStatus(AccountLinkRewardStatus::RewardReceave);
    playerDataManager_->AddItemReal(
        AddItemData(static_cast<int32_t>(ItemType::Gem), DataTransferController::AccountLinkGemReward), PaymentType::Free);
    ShowReward(ScriptLocalization::DataTransfer::AccountConnectComplete(), static_cast<int32_t>(ItemType::Gem),
               DataTransferController::AccountLinkGemReward);
  }
  // Also runs when no reward was due, so a link made by a player already rewarded is followed by a
  // save too.
  playerDataManager_->SaveData(PlayerDataManager::SaveDataUpload::Not);
}

}  // namespace Orvane::MainGame::Option
