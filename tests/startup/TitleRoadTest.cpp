// The start-up road through the title against the loopback server: a fresh folder's
// first start with its language and terms, the account it leaves in the save, and the
// second start that asks nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TempKey.h"
#include "core/UserCommonManager.h"
#include "gameserver/UserArea.h"
#include "platform/random/Random.h"
#include "store/groups/ProgressGroups.h"
#include "core/TemporaryDataStorage.h"
#include "startup/title/LoginChain.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"
#include "startup/TitleFixture.h"

namespace {

using namespace Orvane;
using ProgressType = GameLoadingManager::ProgressType;
namespace Store = Data::DataStore;

// Walks the start-up as a player would, with taps on the title and its dialogs, and checks what
// each step leaves in the save, in the temporary storage and on the server. The long test goes
// from an empty folder to the game scene and then opens the title again, so its second half
// depends on the account made in the first. The scenes record gives the order in which scenes were
// loaded and is cleared between the two starts. A separate test checks the default name's number
// without a title.
class TitleRoad : public orvane_test::TitleFixture {
 protected:
  bool LanguageOpen() { return Reachable(TitleDialog("changeLanguageDialog/Window/Decision")); }
  bool TermsOpen() { return Reachable(TitleDialog("termsOfUseDialog/Window/OkButton")); }
  // Ends with the terms dialog reachable, so a caller can accept or decline at once. A failed
  // ASSERT in here returns from this helper alone, though it still marks the test as failed.
  void ChooseEnglish() {
    ASSERT_TRUE(WaitReachable(TitleDialog("changeLanguageDialog/Window/English")));
    ASSERT_TRUE(Tap(TitleDialog("changeLanguageDialog/Window/English")));
    ASSERT_TRUE(Tap(TitleDialog("changeLanguageDialog/Window/Decision")));
    ASSERT_TRUE(WaitReachable(TitleDialog("termsOfUseDialog/Window/OkButton")));
  }
};

TEST_F(TitleRoad, AFirstStartAsksLanguageAndTermsUntilBothAreGivenThenCreatesTheAccountAndLeavesForTheStory) {
  GameLoadingManager* title = OpenTitle();
  ASSERT_NE(title, nullptr);
  // With no user id saved there is nothing to log in with, so both server parts are filled at
  // once. Left at 0, they would keep the gauge from completing and the tap from coming.
  EXPECT_FLOAT_EQ(title->Progress(ProgressType::OtherServer), 1) << "no login is made without an account";
  EXPECT_FLOAT_EQ(title->Progress(ProgressType::Cooperation), 1);
  EXPECT_TRUE(title->IsPrologue());
  ASSERT_TRUE(WaitForTap());
  EXPECT_FALSE(title->IsError());
  std::string status;
  ASSERT_TRUE(platform::ui::TestDriver::TextOf("TitleCanvas/userStatusText", status));
  EXPECT_EQ(status.find("ID"), std::string::npos) << "no user id line before the account exists: " << status;

  ASSERT_TRUE(Tap("TitleCanvas/screenButton"));
  ASSERT_TRUE(WaitReachable(TitleDialog("changeLanguageDialog/Window/Decision")));
  // The back key closes the dialog without a decision: it opens again.
  platform::ui::TestDriver([this] { Step(); }).Back();
  // Leaves time for the closed dialog to come back before it is looked for.
  RunFor(1);
  EXPECT_TRUE(LanguageOpen()) << "closed without a decision, the language dialog comes back";
  ChooseEnglish();
  EXPECT_EQ(Store::UserSetting::LoadLocalizeType(), LocalizeType::English);

  // Declining the terms (the close button) goes back to the language.
  ASSERT_TRUE(Tap(TitleDialog("termsOfUseDialog/Window/CloseButton")));
  ASSERT_TRUE(WaitReachable(TitleDialog("changeLanguageDialog/Window/Decision")));
  // Choosing a language saves that setting but makes no account. The user id appears after the
  // terms are accepted.
  EXPECT_FALSE(Store::User::LoadUserId().has_value()) << "nothing is created before both are given";
  ChooseEnglish();
  ASSERT_TRUE(Tap(TitleDialog("termsOfUseDialog/Window/OkButton")));

  ASSERT_TRUE(WaitReachable(TitleDialog("prologueDialog/Window/ButtonRoot/Button0")));
  const std::string userId = Store::User::LoadUserId().value_or("");
  ASSERT_FALSE(userId.empty());
  // The id is kept in a second place as well, and both copies must agree.
  EXPECT_EQ(Store::UserIdBackUp::LoadUserId().value_or(""), userId);
  EXPECT_TRUE(Store::User::LoadCreateComplete());
  EXPECT_TRUE(Store::CheckAuthenticationId());
  EXPECT_TRUE(title->IsLogin());

  // The starting gear: the lowest weapon and armour ids, level 1, one copy, equipped.
  const auto& master = *director->MasterData();
  // Works for weapon and armour rows alike. It starts from the first row, so the table must not be
  // empty, and it does not rely on the rows being sorted.
  auto lowest = [](const auto& rows) {
    int32_t id = rows.front().Id();
    for (const auto& r : rows) id = std::min(id, r.Id());
    return id;
  };
  const auto weapons = Store::Weapon::LoadWeaponStatusData();
  ASSERT_EQ(weapons.size(), 1u);
  EXPECT_EQ(weapons[0].Id(), lowest(master.WeaponStatusMasterDataList()));
  EXPECT_EQ(weapons[0].Level(), 1);
  EXPECT_EQ(weapons[0].Quantity(), 1);
  EXPECT_EQ(Store::Weapon::LoadEquipmentId(), weapons[0].Id());
  const auto armours = Store::Armor::LoadArmorStatusData();
  ASSERT_EQ(armours.size(), 1u);
  EXPECT_EQ(armours[0].Id(), lowest(master.ArmorStatusMasterDataList()));
  EXPECT_EQ(Store::Armor::LoadEquipmentId(), armours[0].Id());

  // The default name: "Player" and a number the same id always gives.
  const std::string name = Store::UserSetting::LoadUserName();
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
  // The digits begin after the six letters of "Player".
  ASSERT_EQ(name.rfind("Player", 0), 0u) << name;
  const int number = std::stoi(name.substr(6));
  EXPECT_GE(number, 10001);
  // The upper bound is exclusive, so 99998 is the highest number a default name can carry.
  EXPECT_LT(number, 99999);
  EXPECT_EQ(name, Startup::DefaultUserName(userId));
  EXPECT_EQ(gameserver::UserState(Server(), userId)["name"], name) << "the server has the name too";

  Utility::TemporaryDataStorage& storage = *director->Storage();
  // These entries must already be filled while the title is still open, before the prologue button
  // is tapped.
  for (TempKey key : {TempKey::ShopData, TempKey::PassData, TempKey::NextPassTime, TempKey::FriendInvitationCount,
                      TempKey::NoticeInfoList, TempKey::CooperationAppDataList, TempKey::CooperationAchievementList})
    EXPECT_TRUE(storage.Exists(key)) << TempKeyName(key);
  EXPECT_FALSE(Store::Cooperation::LoadPassword().empty());
  EXPECT_FALSE(Startup::IsCooperationCreatePending());

  ASSERT_TRUE(Tap(TitleDialog("prologueDialog/Window/ButtonRoot/Button0")));
  ASSERT_TRUE(RunUntil([this] { return Loads("Prologue") == 1; }));
  // On a first start the story comes before the asset check.
  EXPECT_EQ(Loads("ResourceCheck"), 0);
  // The title gave the story its next scene and its skip.
  ASSERT_TRUE(WaitReachable("PrologueCanvas/SkipButton"));
  ASSERT_TRUE(Tap("PrologueCanvas/SkipButton"));
  ASSERT_TRUE(RunUntil([this] { return Loads("GameScene") == 1; }));
  EXPECT_EQ(scenes, (std::vector<std::string>{"GameLoading", "Prologue", "ResourceCheck", "GameScene"}));

  // The second start asks nothing, shows the id and goes straight to the asset check.
  scenes.clear();
  title = OpenTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->IsPrologue());
  ASSERT_TRUE(WaitForTap());
  EXPECT_FALSE(title->IsError()) << title->ErrorCode();
  ASSERT_TRUE(platform::ui::TestDriver::TextOf("TitleCanvas/userStatusText", status));
  // The status line shows the id in its formatted form, so the raw id is formatted before the
  // search.
  EXPECT_NE(status.find(Utility::UserCommonManager::GetFormattedId(userId)), std::string::npos) << status;
  ASSERT_TRUE(Tap("TitleCanvas/screenButton"));
  // Gives a language dialog the time to open, so that its absence means something.
  RunFor(0.1);
  EXPECT_FALSE(LanguageOpen());
  ASSERT_TRUE(RunUntil([this] { return Loads("GameScene") == 1; }));
  EXPECT_EQ(scenes, (std::vector<std::string>{"GameLoading", "ResourceCheck", "GameScene"}));
  EXPECT_EQ(Store::User::LoadUserId().value_or(""), userId);
}

TEST(TitleDefaultName, DependsOnTheUserIdAlone) {
  // Besides two neighbouring ids the table holds the largest 32-bit signed value and zero.
  const struct {
    const char* id;
  } cases[] = {{"100000001"}, {"100000002"}, {"2147483647"}, {"0"}};
  for (const auto& c : cases) {
    const int32_t first = Startup::DefaultNameNumber(c.id);
    EXPECT_GE(first, 10001) << c.id;
    EXPECT_LT(first, 99999) << c.id;
    // Puts the shared generator into a fixed state between the two calls. An equal result shows
    // the number does not depend on what the generator held.
    platform::random::App().InitState(12345);  // whatever the generator held before
    EXPECT_EQ(Startup::DefaultNameNumber(c.id), first) << c.id;
    EXPECT_EQ(Startup::DefaultUserName(c.id), "Player" + std::to_string(first));
  }
  // Holds for this pair. There are 89,998 possible numbers, so two ids can still share one.
  EXPECT_NE(Startup::DefaultNameNumber("100000001"), Startup::DefaultNameNumber("100000002"));
}

}  // namespace
