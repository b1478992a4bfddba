// The main menu, the settings screen and its editors in the game scene against the
// loopback server: the share with its daily gems (saved at once), the badges, the
// cooperation lock, the language, sound, switch, follow and favourite-character entries,
// and the editors' own rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UserCommonManager.h"
#include "gameserver/GameServer.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/Log.h"
#include "platform/os/SystemOpener.h"
#include "screens/menu/MenuDialog.h"
#include "screens/menu/OptionDialog.h"
#include "screens/menu/OptionEditors.h"
#include "screens/shop/ItemRewardDialog.h"
#include "services/NotificationManager.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/NoticeDialog.h"
#include "shell/SoundManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/ReincarnationController.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/ReleaseContentDefine.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/HeroStatusController.h"
#include "state/progression/CooperationDataController.h"
#include "state/progression/OfflineRewardController.h"
#include "core/Define.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
using MainGame::Menu::MenuDialog;
using namespace MainGame::Option;
namespace C = ScriptLocalization::Common;

// Drives the menu, the settings screen and its editors by pressing their own button callbacks,
// then checks the player state, the stored copy and what is on show. Most tests call StartGame
// first, as Menu, Option and Status reach into a scene that must already be up. Many results
// arrive some frames after a press, so steps wait with RunUntil, while a check made right after a
// press states what happens without a frame in between. The tests share two records: the addresses
// handed to the system opener, and the captured log, from which saves are counted. Counters are
// read before a step and compared after it, since the log already holds the lines of the start.
class MenuSettings : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    // The level goes down to Debug so that messages of that level are let through as well;
    // LocalSaves has nothing but the captured text to count from.
    platform::engine::Log::ChooseMinimumLevel(platform::engine::LogLevel::Debug);
    // The opener is replaced by a recorder, so no browser starts. Returning true tells the caller
    // that the page opened.
    platform::os::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The recorder captures this fixture, and the opener outlives it, so it has to be taken out
    // before the fixture goes.
    platform::os::SetOpener(nullptr);
    GameSceneBed::TearDown();
  }
  void StartGame() {
    MakeAccount();
    OpenGameScene();
    // The battle must be running before the consent is waited for, because Option goes through the
    // hud of the built scene.
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
    // The tests press settings buttons straight away, so the consent question has to be settled
    // first.
    ASSERT_TRUE(RunUntil([&] { return Option()->IsConsentAnswered(); }));
  }
  MenuDialog* Menu() const { return parts.hud->GetMenuDialog(); }
  OptionDialog* Option() const { return Menu()->GetOptionDialog(); }
  UserStatusManager& Status() const { return Player().GetUserStatusManager(); }
  // The next scene start's set-up of the menu.
  void Reinitialize() { Menu()->Initialize(Player(), parts.hud->GetItemStatusIconControllerManager()); }
  // Turns the quantity into a plain integer for exact comparison. A missing gem record gives -1,
  // which cannot be mistaken for an empty purse. std::stoll throws if the text has no leading
  // number or does not fit 64 bits, so this suits only the small amounts used here.
  int64_t Gems() {
    ItemStatusData* gem = Player().GetItemStatusController().GetItemStatusData(ItemType::Gem);
    return gem ? std::stoll(gem->RealQuantity().ToNormalString()) : -1;
  }
  // Counts log lines holding the save message, each adding 0 or 1. The sum covers everything
  // logged so far, so callers take it before and after a step and compare the two. If the wording
  // of that message changes, this text must change with it.
  int LocalSaves() const {
    int n = 0;
    for (const auto& line : logLines) n += line.text.find("セーブ完了") != std::string::npos;
    return n;
  }
  // A null icon counts as not shown, so callers need no check of their own.
  bool Shown(const NoticeIcon* icon) const { return icon != nullptr && icon->GetGameObject().ActiveSelf(); }

  // Addresses in the order they were opened; the size tells how often a page was asked for.
  std::vector<std::string> opened;
};

// Letters, digits and the four marks - . _ ~ pass unchanged, and any other byte becomes a percent
// sign with two upper-case hex digits.
TEST_F(MenuSettings, ThePostAddressEscapesEveryByteOutsideTheUnreservedSet) {
  // A space turns into %20 and not into a plus sign, while & and # must be escaped because they
  // would end the text parameter inside an address.
  EXPECT_EQ(MenuDialog::PercentEncode("a b&c#d-e.f_g~h"), "a%20b%26c%23d-e.f_g~h");
  // The escaping works on bytes, not characters: this one character is three bytes in UTF-8, E7 8C
  // AB, and gives three escapes.
  EXPECT_EQ(MenuDialog::PercentEncode("猫 ok"), "%E7%8C%AB%20ok");
  // A plus sign in the text has to become %2B, since many readers of a query take a bare one for a
  // space.
  EXPECT_EQ(MenuDialog::PercentEncode("http://x/?q=1+2"), "http%3A%2F%2Fx%2F%3Fq%3D1%2B2");
  const std::string address = MenuDialog::PostAddress("Play & win #cats 猫");
  const std::string tail = "/intent/tweet?text=Play%20%26%20win%20%23cats%20%E7%8C%AB";
  // Guards the subtraction below: the sizes are unsigned, so a shorter address would wrap to a
  // huge offset and substr would throw. Being strictly longer also proves that something stands
  // before the tail.
  ASSERT_GT(address.size(), tail.size());
  EXPECT_EQ(address.substr(address.size() - tail.size()), tail);
  // The finished address must also pass the opener's own check, or the share button could not open
  // it.
  EXPECT_TRUE(platform::os::IsOpenableUrl(address));
}

TEST_F(MenuSettings, TheShareRewardsOnceADayAndIsSavedWithItsMark) {
  StartGame();
  MenuDialog* menu = Menu();
  // A new account starts in the Notice state, the one state in this test that shows the badge. The
  // test then goes through GetReward after the share and NoneShare after the daily reset.
  ASSERT_EQ(Status().SnsGameShareStatus(), SnsGameShareStatus::Notice);
  EXPECT_TRUE(Shown(menu->ShareNoticeIcon()));
  EXPECT_EQ(menu->ShareButton()->ButtonText()->Text(),
            Define::AssetBundle::Format(C::EverydayShare(), std::to_string(UserStatusManager::SnsGameShareReward)));

  const int64_t gems = Gems();
  const int saves = LocalSaves();
  // Stops here if no callback is set, rather than calling an empty one on the next line.
  ASSERT_TRUE(static_cast<bool>(menu->ShareButton()->UpCallback()));
  menu->ShareButton()->UpCallback()();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], MenuDialog::PostAddress(MenuDialog::ShareText()));
  EXPECT_EQ(Gems(), gems + 50);
  EXPECT_EQ(LocalSaves(), saves + 1) << "the gems are written with the mark";
  // Read back from the store and not from the player object, so this proves the mark was written
  // and not merely changed in memory.
  EXPECT_EQ(Data::DataStore::Other::LoadSnsGameShareStatus(), SnsGameShareStatus::GetReward);
  EXPECT_FALSE(Shown(menu->ShareNoticeIcon()));
  EXPECT_EQ(menu->ShareButton()->ButtonText()->Text(), C::Share2());
  EXPECT_TRUE(menu->GetItemRewardDialog()->IsOpen());

  // The same day: the page again, nothing more.
  menu->ShareButton()->UpCallback()();
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(Gems(), gems + 50);

  // After the daily reset the next start offers the reward again; the badge stays away.
  Status().SetSnsGameShareStatus(SnsGameShareStatus::NoneShare);
  // Puts the state where the daily reset leaves it without moving any clock. The label is worked
  // out in the menu's set-up, hence the Reinitialize that follows.
  Reinitialize();
  EXPECT_EQ(menu->ShareButton()->ButtonText()->Text(),
            Define::AssetBundle::Format(C::EverydayShare(), std::to_string(UserStatusManager::SnsGameShareReward)));
  EXPECT_FALSE(Shown(menu->ShareNoticeIcon()));
  menu->ShareButton()->UpCallback()();
  // Two rewards of 50 on top of the starting amount; the repeated share in between added nothing.
  EXPECT_EQ(Gems(), gems + 100);
}

TEST_F(MenuSettings, TheInvitationBadgeCountsStepsNotYetTakenUpToTheLadder) {
  StartGame();
  struct Case {
    int invited, taken;
    bool badge;
  };
  // The badge shows when the invited count, cut to the ten steps of the ladder, is above the steps
  // taken. With 12 invited and 9 taken, 10 is above 9 and it shows; with 12 and 10, 10 is not
  // above 10 and it stays hidden although two more friends came.
  for (const Case& c : {Case{0, 0, false}, Case{3, 1, true}, Case{3, 3, false}, Case{12, 9, true}, Case{12, 10, false}}) {
    SCOPED_TRACE(std::to_string(c.invited) + "/" + std::to_string(c.taken));
    // The taken count goes in first, so both values belong to the same row by the time the invited
    // count changes.
    Status().SetFriendInvitationRewardCount(c.taken);
    Status().SetFriendInvitationCount(c.invited);
    EXPECT_EQ(Shown(Menu()->FriendInvitationNoticeIcon()), c.badge);
  }
  // The last two rows above lean on this length. With an eleventh step, 12 invited and 10 taken
  // would leave one to collect, and that row would have to expect the badge.
  EXPECT_EQ(MainGame::Menu::FriendInvitationDialog::RewardList().size(), 10u);
}

TEST_F(MenuSettings, TheCooperationEntryIsLockedUntilItsStageOrAReincarnation) {
  StartGame();
  MenuDialog* menu = Menu();
  // The rest means something only if the content starts locked, so a changed release condition
  // stops the test here.
  ASSERT_FALSE(Player().IsRelease(ReleaseContentDefine::AppCooperationContent));
  EXPECT_TRUE(menu->AppCooperationButtonLockCover()->ActiveSelf());
  EXPECT_FALSE(Shown(menu->AppCooperationNoticeIconView()));
  // The notice is set while the entry is locked and left set. After the unlock the same notice
  // must appear without being raised again, which shows that the lock hides it and does not drop
  // it.
  Player().GetCooperationDataController().SetNoticeIcon(true);
  EXPECT_FALSE(Shown(menu->AppCooperationNoticeIconView())) << "no badge while locked";
  // The locked button still takes the click, but answers with the toast in place of the dialog.
  menu->AppCooperationButton()->ClickCallback()();
  EXPECT_TRUE(menu->GetNoticeDialog()->GetGameObject().ActiveSelf()) << "the unlock-condition toast";
  EXPECT_FALSE(menu->GetAppCooperationDialog()->IsOpen());

  // One reincarnation is enough to release the content whatever stage was reached. The cover is
  // refreshed by the menu's set-up, so the count must be in place before Reinitialize.
  Player().GetReincarnationController().SetReincarnationCount(1);
  Reinitialize();
  EXPECT_FALSE(menu->AppCooperationButtonLockCover()->ActiveSelf()) << "open at once after a reincarnation";
  EXPECT_TRUE(Shown(menu->AppCooperationNoticeIconView()));
  menu->AppCooperationButton()->ClickCallback()();
  // It opens once the cooperation settings are in.
  EXPECT_TRUE(RunUntil([&] { return menu->GetAppCooperationDialog()->IsOpen(); }));
}

TEST_F(MenuSettings, AnotherLanguageFadesOutIsStoredAndRestartsAtTheTitle) {
  StartGame();
  OptionDialog* option = Option();
  ChangeLanguageDialog* languages = option->GetChangeLanguageDialog();
  const LocalizeType current = director->UserCommon()->Localize();
  option->ChangeLanguageButton()->ClickCallback()();
  // Waits for the opening animation to end as well, so that the choice is made on a picker at
  // rest.
  ASSERT_TRUE(RunUntil([&] { return languages->IsOpen() && !languages->IsAnimating(); }));
  // The same language only closes the picker.
  languages->SetSelectLocalize(current);
  languages->DecisionButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return !languages->IsOpen(); }));
  // Gives a wrongly started restart half a second to show up; checking the count at once would
  // prove little.
  RunFor(0.5);
  EXPECT_EQ(Loads("GameLoading"), 0);

  // Picks a language sure to differ from the current one, whichever the account started with.
  const LocalizeType other = current == LocalizeType::Japanese ? LocalizeType::English : LocalizeType::Japanese;
  option->ChangeLanguageButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return languages->IsOpen() && !languages->IsAnimating(); }));
  languages->SetSelectLocalize(other);
  languages->DecisionButton()->ClickCallback()();
  // No frame has run since the press, so the old language must still be in force. Storing it
  // earlier would change the texts while the old screen is still visible.
  EXPECT_EQ(director->UserCommon()->Localize(), current) << "stored after the fade";
  ASSERT_TRUE(RunUntil([&] { return Loads("GameLoading") == 1; }));
  EXPECT_EQ(director->UserCommon()->Localize(), other);
  // The choice must be in the store too, because the restart through the title has to come up in
  // the new language.
  EXPECT_EQ(Data::DataStore::UserSetting::LoadLocalizeType(), other);
}

TEST_F(MenuSettings, TheSoundDialogsCancelRestoresAndItsDecisionStores) {
  StartGame();
  OptionDialog* option = Option();
  ChangeSoundDialog* sound = option->GetChangeSoundDialog();
  SoundManager* mixer = director->Sound();
  const float bgm = Status().BgmVolume();
  // Kept apart from the player's setting above: one is what the mixer plays at, the other what is
  // stored, and the cancel has to leave both as they were.
  const float heard = mixer->BgmVolume();
  const int music = Status().SelectBgm();
  option->SoundSettingButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return sound->IsOpen() && !sound->IsAnimating(); }));
  // Outside this dialog the battle effects play at a reduced rate. It is lifted to 1 here so that
  // the slider is judged by its real loudness, and both ways out of the dialog must put it back.
  EXPECT_EQ(Status().BattleSeVolumeRate(), 1.0f) << "the true battle volume while editing";

  // Moving a slider is heard at once; 0.996 shows as 99.
  sound->SetBGMVolume(0.996f);
  EXPECT_FLOAT_EQ(mixer->BgmVolume(), 0.996f);
  // 99.6 percent is cut to 99 and not rounded up, so 100 is kept for the full volume.
  EXPECT_EQ(sound->BgmVolumeText()->Text(), "99" + C::UPercent());
  // The slider counts in percent and the volume in fractions, so 40 becomes 0.4.
  sound->BgmSlider()->SetValue(40);
  EXPECT_FLOAT_EQ(sound->BgmVolume(), 0.4f);
  // The music steps wrap both ways.
  sound->SetSelectBgm(0);
  // Left from index 0 lands on 5, the last of six pieces. The label counts from one, so index 5
  // reads 6.
  sound->LeftButton()->ClickCallback()();
  EXPECT_EQ(sound->SelectBgm(), 5);
  EXPECT_EQ(sound->BgmText()->Text(), C::BGM() + " 6");
  sound->RightButton()->ClickCallback()();
  EXPECT_EQ(sound->SelectBgm(), 0);
  // Leaves index 1 selected, so the cancel has to find its way back to the stored piece by itself.
  sound->RightButton()->ClickCallback()();

  sound->OnClickCloseButton();
  ASSERT_TRUE(RunUntil([&] { return !sound->IsOpen() && !sound->IsAnimating(); }));
  // The mixer returns to what was heard before the opening, though the slider last stood at 0.4.
  EXPECT_FLOAT_EQ(mixer->BgmVolume(), heard) << "the volume in force at opening";
  EXPECT_FLOAT_EQ(Status().BgmVolume(), bgm);
  EXPECT_EQ(Status().SelectBgm(), music);
  EXPECT_EQ(Status().BattleSeVolumeRate(), UserStatusManager::BattleSeVolumeReduceRate) << "the reduction back on";
  EXPECT_TRUE(mixer->IsLoadedBgm(SoundManager::BgnList[static_cast<size_t>(music)]));
  // Stepping went through pieces 0, 5, 0 and 1. Whatever was loaded to let them be heard must be
  // released by the cancel, apart from the player's own piece and the common one.
  for (size_t i = 0; i < SoundManager::BgnList.size(); ++i) {
    if (static_cast<int>(i) != music && SoundManager::BgnList[i] != SoundManager::CommonBgm[0]) {
      EXPECT_FALSE(mixer->IsLoadedBgm(SoundManager::BgnList[i])) << i;
    }
  }

  // Deciding stores the volumes and a new music.
  option->SoundSettingButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return sound->IsOpen() && !sound->IsAnimating(); }));
  sound->BgmSlider()->SetValue(30);
  // Two steps on, wrapped into 0 to 5, is always a different piece: 3 gives 5 and 4 gives 0.
  const int chosen = (music + 2) % 6;
  sound->SetSelectBgm(chosen);
  sound->DecisionButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return !sound->IsOpen() && !sound->IsAnimating(); }));
  EXPECT_FLOAT_EQ(Status().BgmVolume(), 0.3f);
  EXPECT_EQ(Status().SelectBgm(), chosen);
  EXPECT_EQ(Status().BattleSeVolumeRate(), UserStatusManager::BattleSeVolumeReduceRate);
  // The new piece loads over some frames, so the check that the others are released has to come
  // after this wait.
  ASSERT_TRUE(RunUntil([&] { return mixer->IsLoadedBgm(SoundManager::BgnList[static_cast<size_t>(chosen)]); }));
  for (size_t i = 0; i < SoundManager::BgnList.size(); ++i) {
    // The common music stays loaded for the rest of the game.
    if (static_cast<int>(i) != chosen && SoundManager::BgnList[i] != SoundManager::CommonBgm[0]) {
      EXPECT_FALSE(mixer->IsLoadedBgm(SoundManager::BgnList[i])) << i;
    }
  }
}

TEST_F(MenuSettings, TheNotificationSwitchClearsTheScheduleAndOnSchedulesAnew) {
  StartGame();
  OptionDialog* option = Option();
  SetSwitchDialog* switches = option->GetSetSwitchDialog();
  NotificationManager* notifications = director->Notification();
  ASSERT_NE(notifications, nullptr);
  using S = SetSwitchDialog::SwitchType;

  option->SwitchButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return switches->IsOpen() && !switches->IsAnimating(); }));
  EXPECT_TRUE(switches->Switch(S::ActiveNotice)->IsOn());
  // Every switch off: an empty decision.
  for (int t = 1; t <= 4; ++t)
    if (switches->Switch(static_cast<S>(t))->IsOn()) switches->Switch(static_cast<S>(t))->GetButton()->OnClick().Emit();
  // Waits for the list to follow the switches before deciding; an early decision could still carry
  // an entry.
  ASSERT_TRUE(RunUntil([&] { return switches->SelectList().empty(); }));
  switches->DecisionButton()->ClickCallback()();
  EXPECT_FALSE(notifications->IsActiveNotice());
  EXPECT_TRUE(notifications->Schedule().empty());
  // The one decision covers the other switches as well, so the empty list also turns off the
  // shaking screen and the fast level-up.
  EXPECT_FALSE(Status().IsShakeScreen());
  EXPECT_FALSE(Status().IsHighSpeedLevelUp());
  // Asks for a notification directly while the switch is off. The manager must refuse it, since
  // clearing the schedule once would not keep later requests out.
  Player().GetOfflineRewardController().SetOfflineRewardNotification();
  EXPECT_TRUE(notifications->Schedule().empty()) << "none while off";

  // Lets the first closing finish, so that the next wait is met by the new opening and not by the
  // dialog on its way out.
  RunFor(1);
  option->SwitchButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return switches->IsOpen() && !switches->IsAnimating(); }));
  // The reopened dialog must show what was decided, not its first defaults.
  EXPECT_FALSE(switches->Switch(S::ActiveNotice)->IsOn());
  switches->Switch(S::ActiveNotice)->GetButton()->OnClick().Emit();
  ASSERT_TRUE(RunUntil([&] { return switches->SelectList().count(S::ActiveNotice) == 1; }));
  switches->DecisionButton()->ClickCallback()();
  EXPECT_TRUE(notifications->IsActiveNotice());
  EXPECT_FALSE(notifications->Schedule().empty()) << "scheduled anew at once";
}

TEST_F(MenuSettings, TheFollowRewardIsGrantedOnceThenTheButtonOnlyOpensThePage) {
  StartGame();
  OptionDialog* option = Option();
  ASSERT_TRUE(Status().IsPossibleXFollowReward());
  EXPECT_TRUE(option->TwitterRewardText()->GetGameObject().ActiveSelf());
  // The amount and the save count are both taken before the press: the reward must add 50 gems and
  // exactly one save, so gems and flag cannot end up stored apart.
  const int64_t gems = Gems();
  const int saves = LocalSaves();
  option->TwitterButton()->ClickCallback()();
  StandardCommonDialog* ask = nullptr;
  // The question is looked up by its title because the dialog manager may hold others at the same
  // time. The title is tested for null first, as not every dialog need have one.
  ASSERT_TRUE(RunUntil([&] {
    for (BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->IsOpen() && s->TitleText() &&
                                                            s->TitleText()->Text() == C::OfficialTwitter())
        ask = s;
    return ask != nullptr;
  }));
  EXPECT_TRUE(opened.empty()) << "the page waits for OK";
  // Button 0 is the OK of this dialog. The page, the gems and the flag all follow within the
  // press, so no wait is needed below.
  ask->GetButton(0)->ClickCallback()();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(Gems(), gems + 50);
  EXPECT_EQ(LocalSaves(), saves + 1) << "the gems are written with the flag";
  EXPECT_FALSE(Status().IsPossibleXFollowReward());
  EXPECT_FALSE(option->TwitterRewardText()->GetGameObject().ActiveSelf());

  RunFor(1);
  option->TwitterButton()->ClickCallback()();
  // With the reward taken there is no question any more: the page opens within the press itself.
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(Gems(), gems + 50);
}

TEST_F(MenuSettings, AFailedFavouriteUpdateKeepsTheOldOneAndASuccessStoresIt) {
  StartGame();
  OptionDialog* option = Option();
  ChangeNyaDialog* characters = option->GetChangeNyaDialog();
  const int before = Status().FavoriteCharacterId();
  gameserver::Fault fault;
  fault.path = "/prod/users/ci/update";
  fault.status = 400;
  fault.body = "{\"errCode\":40999}";
  // The fault is used up by one request, so the second attempt further down reaches the normal
  // answer of the server.
  fault.count = 1;
  Server().Faults().Add(fault);
  // A reincarnation opens characters 1 to 10, so the wanted one can be tapped on a new account.
  // The buttons take this up in Initialize, which therefore comes after it.
  Player().GetReincarnationController().SetReincarnationCount(1);
  characters->Initialize(Player());
  option->ChangeNyaButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return characters->IsOpen() && !characters->IsAnimating(); }));
  // Must differ from the present favourite, or an unchanged id would prove nothing.
  const int wanted = before == 1 ? 2 : 1;
  characters->Button(wanted)->ClickCallback()();
  EXPECT_EQ(characters->SelectId(), wanted);
  characters->DecisionButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return Requests("/users/ci/update") >= 1; }));
  // The request has only reached the server at this point. The extra second lets the failed answer
  // come back, so that the old id is checked after it and not before.
  RunFor(1);
  EXPECT_EQ(Status().FavoriteCharacterId(), before);
  bool error = false;
  for (BaseDialog* d : director->Dialog()->DialogList())
    if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->IsOpen()) error = true;
  EXPECT_TRUE(error) << "the error dialog for its code";
  // The error dialog is cleared away so that it does not stand over the second attempt.
  director->Dialog()->RemoveAllDialog();
  RunFor(0.5);

  option->ChangeNyaButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return characters->IsOpen() && !characters->IsAnimating(); }));
  characters->Button(wanted)->ClickCallback()();
  characters->DecisionButton()->ClickCallback()();
  // The favourite changes when the server has agreed, not at the press, hence the wait.
  ASSERT_TRUE(RunUntil([&] { return Status().FavoriteCharacterId() == wanted; }));
}

TEST_F(MenuSettings, ALockedComradeIsASilhouetteAndAReincarnationOpensAllButTheTwoSpecialOnes) {
  StartGame();
  ChangeNyaDialog* characters = Option()->GetChangeNyaDialog();
  const ComradeStatusData* locked = nullptr;
  // Looks among ids up to 10, because those above stay closed after a reincarnation and could not
  // serve for the second half.
  for (const ComradeStatusData& c : Player().GetComradeStatusController().ComradeStatusDataList())
    if (!c.IsOpen() && c.Id() <= 10) locked = &c;
  ASSERT_NE(locked, nullptr);
  NyaSelectButton* button = characters->Button(locked->Id());
  // Moves the selection to the hero, so the locked button is judged in its plain state and not as
  // the chosen one.
  characters->SetSelect(0);
  button->UpdateData();
  EXPECT_FALSE(button->IsEnable()) << "cannot be tapped";
  EXPECT_TRUE(button->LockImage()->ActiveSelf());
  // Black with full alpha keeps the outline of the picture and hides its colours.
  EXPECT_EQ(button->IconImage()->GetColor(), (platform::engine::Color{0, 0, 0, 1}));
  EXPECT_FALSE(button->LevelText()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(characters->Button(0)->IsOpen()) << "the hero always";

  Player().GetReincarnationController().SetReincarnationCount(1);
  // IsOpen answers from the present count, so it changes at once; the buttons keep their old look
  // until the Initialize below.
  for (int id = 1; id <= 10; ++id) EXPECT_TRUE(characters->IsOpen(static_cast<CostumeType>(id))) << id;
  EXPECT_FALSE(characters->IsOpen(static_cast<CostumeType>(11)));
  EXPECT_FALSE(characters->IsOpen(static_cast<CostumeType>(12)));
  EXPECT_FALSE(characters->IsOpen(static_cast<CostumeType>(13)));
  characters->Initialize(Player());
  characters->SetSelect(0);
  EXPECT_TRUE(characters->Button(locked->Id())->IsEnable());
  EXPECT_FALSE(characters->Button(locked->Id())->LockImage()->ActiveSelf());
}

TEST_F(MenuSettings, TheTutorialSwitchClearsOnlyWhatWasNotReachedAndRestarts) {
  StartGame();
  TutorialSwitchDialog* dialog = Option()->GetTutorialSwitchDialog();
  TutorialDataController& tutorials = Player().GetTutorialDataController();
  // A fresh player: only the defeat tutorial counts as reached among those gated later.
  EXPECT_TRUE(dialog->IsReached(TutorialType::HeroDeadTutorial));
  EXPECT_FALSE(dialog->IsReached(TutorialType::LabTutorial));
  EXPECT_FALSE(dialog->IsReached(TutorialType::KnowledgeTutorial));
  // The expectation is worked out from the same two levels as the rule, so it holds whatever level
  // a new hero starts with.
  EXPECT_EQ(dialog->IsReached(TutorialType::RankingBattleTutorial),
            Player().GetHeroStatusController().HeroLevel() >=
                Player().GetReincarnationController().OpenRankingBattleHeroLevel());

  // Unchanged: it only closes.
  tutorials.SetPlayTutorial(false);
  dialog->OpenDialog();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() && !dialog->IsAnimating(); }));
  dialog->DecisionButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return !dialog->IsOpen(); }));
  EXPECT_EQ(Loads("GameLoading"), 0);

  // On, then No: off and the game goes on.
  dialog->OpenDialog();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() && !dialog->IsAnimating(); }));
  dialog->TutorialButton()->GetButton()->OnClick().Emit();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOn(); }));
  dialog->DecisionButton()->ClickCallback()();
  StandardCommonDialog* ask = nullptr;
  // Clears the pointer on every pass, because the dialog found earlier may be gone when the second
  // question is searched. It looks for an open dialog with two buttons and accepts it once its
  // animation has ended.
  const auto findAsk = [&] {
    ask = nullptr;
    for (BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->IsOpen() && s->ButtonCount() == 2) ask = s;
    return ask != nullptr && !ask->IsAnimating();
  };
  ASSERT_TRUE(RunUntil(findAsk));
  ask->GetButton(0)->ClickCallback()();
  RunFor(0.5);
  EXPECT_FALSE(tutorials.IsPlayTutorial());
  EXPECT_FALSE(dialog->IsOn());
  EXPECT_EQ(Loads("GameLoading"), 0);

  // Yes: on, the unreached ones cleared, restart through the title.
  tutorials.SetTutorialComplete(TutorialType::LabTutorial);
  tutorials.SetTutorialComplete(TutorialType::HeroDeadTutorial);
  // The dialog was not opened anew: No has put the switch back to off, so a single press turns it
  // on again.
  dialog->TutorialButton()->GetButton()->OnClick().Emit();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOn(); }));
  dialog->DecisionButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil(findAsk));
  ask->GetButton(1)->ClickCallback()();
  EXPECT_TRUE(tutorials.IsPlayTutorial());
  EXPECT_FALSE(tutorials.IsTutorialComplete(TutorialType::LabTutorial));
  EXPECT_TRUE(tutorials.IsTutorialComplete(TutorialType::HeroDeadTutorial)) << "never cleared";
  ASSERT_TRUE(RunUntil([&] { return Loads("GameLoading") == 1; }));
}

}  // namespace
