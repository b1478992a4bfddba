/*
 * Checks that the term keys, the accessors that read them and the packaged translation files agree
 * with one another. The first test pins group sizes and key spelling without loading any data. The
 * next two go through the shared Localizer that the accessors read, so their fixture reloads the
 * packaged files afterwards. The last two load the files into a Localizer of their own and leave
 * the shared one alone. The translation check takes from PlaceholderCounts how many placeholders
 * each text must hold.
 */
#include "terms/ScriptLocalization.h"
#include "terms/ScriptTerms.h"

#include "platform/config/Settings.h"
#include "platform/l10n/Format.h"
#include "platform/l10n/Localizer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace SL = Orvane::ScriptLocalization;
namespace ST = Orvane::ScriptTerms;
using platform::l10n::Localizer;

namespace {

// How many values the game fills into each pattern term; every other term is shown as
// it stands and must hold no placeholder.
const std::map<std::string, int>& PlaceholderCounts() {
  // Built on the first call and kept for the life of the process, so the returned reference stays
  // valid for callers that hold it.
  static const std::map<std::string, int> counts = [] {
    std::map<std::string, int> c;
    // Writes one count for several terms of a group, joining them into the table's key form:
    // "Item" and "ItemCount" become "Item/ItemCount". A key given twice keeps the later count,
    // because the assignment overwrites.
    auto put = [&c](const std::string& group, std::initializer_list<const char*> terms, int n) {
      for (const char* t : terms) c[group + "/" + t] = n;
    };
    // A count of 3 means that the text must use placeholders 0, 1 and 2 in every language.
    put("Common", {"SnsShareText"}, 3);
    put("Common", {"GameShareTweetContents", "GuardianAttackFormat", "HiddenTreasureLimitBreakTerm", "InvokeLevelRequest"}, 2);
    put("Common",
        {"ActiveLimitMore", "CanningStatusAttackUp", "CanningStatusCoolTime", "CanningStatusGoldMatatabi", "ChallengeTo",
         "ComradeCount", "DayCompleteReward", "Days", "EverydayShare", "FloorNumber", "FollowReward", "FollowReward2",
         "FreeGemOnceDay", "FriendCount", "FriendInvitationGetItem2", "GemCount", "Gems", "GetItem", "GetPossible",
         "GettingProportionateReward", "GreatValue2", "GuardianCount", "HourCount", "JoinedTheGroup", "LotteryCount",
         "More", "OfflineRewardGoldHour", "OfflineRewardMatatabiHour", "OrderPlace", "BrambkitsClubDescription",
         "BrambkitsClubDiscount", "Proportionate", "ReincarnationCountUpwards", "ReleaseClearRequest", "ReleaseRequest", "ScoreMore",
         "SuccessRateUpdate", "TicketRecovery", "TrainingDoneNowDetail", "UntilReset", "UpTo", "UserStatusIdFormat",
         "VersionFormat", "AssaultLevel2", "CollectorLevel2", "HeartLevel2", "ResearchLevel2", "SmashLevel2",
         "SpiritLevel2", "StrategyLevel2"},
        1);
    put("Comrade", {"Birthday2"}, 2);
    put("Cooperation", {"AppCooperationIdInputDialog"}, 1);
    put("DataTransfer", {"AccountConnectGetGem"}, 1);
    put("ErrorMessageList", {"SaveDataBreakErrorList_1"}, 2);
    put("Item", {"ItemCount"}, 3);
    put("Message", {"OfferwallMessageBody"}, 1);
    // The quest panels also fill the five dungeon conditions with the target floor.
    put("Mission", {"BossRushDungeon_Progress", "GoldDungeon_Progress", "MatatabiDungeon_Progress",
                    "TreasureDungeon_Progress", "StageProgress", "GoldDungeon", "MatatabiDungeon", "TreasureDungeon",
                    "BossRushDungeon", "ChallengeDungeon"},
        1);
    put("Other", {"Enclose", "Fit"}, 1);
    put("Pass", {"PossibleGetCount", "PremiumPassApplicablePeriod"}, 1);
    put("Ranking", {"DopingEffectDescription"}, 2);
    put("Ranking", {"GetOrderReward", "GetUpClassReward", "OpenIn"}, 1);
    put("Shop", {"CheckOverItem"}, 1);
    put("Skill", {"Skill_Addition"}, 3);
    put("Skill", {"SkillRequest_MultiRequest", "Skill_AttackValue", "Skill_ComradeAttackInvocation", "Skill_CoolTime",
                  "Skill_CoolTimeInvocation", "Skill_DamageValue", "Skill_Transform"},
        2);
    // Skill names are filled with the special move's (or category's, or weapon's) name.
    put("Skill", {"SkillName_AllSpecialMoveGrant", "SkillName_CoolTime", "SkillName_DamageValue", "SkillName_Reinforce",
                  "SkillName_Addition", "SkillName_Invocation", "SkillName_Transform"},
        1);
    return c;
  }();
  return counts;
}

// Restores the packaged translations and English after a test changed the shared table.
class SharedTableTest : public ::testing::Test {
 protected:
  // The tests leave made-up texts or an empty table in an instance the whole process shares, and a
  // later test reading through SL would see them. If the reload fails, the assertion returns
  // before the language is set back.
  void TearDown() override {
    std::string error;
    ASSERT_TRUE(Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) << error;
    Localizer::Instance().SetCurrentLanguage("English");
  }
};

}  // namespace

TEST(TermTable, GroupsHoldTheirTermsAndKeysAreGroupSlashTerm) {
  // These group sizes add up to the 543 checked below, so a term added to the table means changing
  // both its group's number and the total.
  const std::map<std::string, size_t> expected{
      {"Common", 227}, {"Comrade", 17}, {"Cooperation", 5}, {"DataTransfer", 17}, {"DeadMessage", 25},
      {"Dungeon", 1},  {"ErrorMessageList", 36}, {"Item", 9}, {"Message", 7}, {"Mission", 59},
      {"Notification", 5}, {"Other", 2}, {"Pass", 4}, {"Ranking", 15}, {"Reincarnation", 2},
      {"Shop", 4}, {"Skill", 16}, {"SpecialStatus", 1}, {"Tutorial", 91}};
  std::map<std::string, size_t> counted;
  // Holds views rather than copies, so it relies on the entries' key text staying alive until the
  // last insert.
  std::set<std::string_view> keys;
  for (const auto& e : SL::Entries()) {
    ++counted[std::string(e.group)];
    EXPECT_EQ(e.key, std::string(e.group) + "/" + std::string(e.term));
    EXPECT_TRUE(keys.insert(e.key).second) << e.key;
  }
  // Comparing the whole maps also catches a group that is missing, new or renamed, which a look-up
  // of each expected group would not.
  EXPECT_EQ(counted, expected);
  EXPECT_EQ(SL::Entries().size(), 543u);
  // The constant is checked apart from the container's size because callers may use either one.
  EXPECT_EQ(SL::kEntryCount, 543u);

  // Spelled exactly as the game spells them, look-alikes included.
  EXPECT_EQ(ST::Common::OK, "Common/OK");
  EXPECT_EQ(ST::Message::OfferwallMessageTitle, "Message/OfferwallMessageTitle");
  EXPECT_EQ(ST::Mission::AssauleLevel, "Mission/AssauleLevel");
  EXPECT_EQ(ST::Common::AssaultLevel, "Common/AssaultLevel");
  EXPECT_EQ(ST::Tutorial::StartTutorial_11_1, "Tutorial/StartTutorial_11_1");
}

TEST_F(SharedTableTest, EveryEntryReadsItsOwnKey) {
  auto& l = Localizer::Instance();
  // Emptying the table first means that a packaged text cannot stand in for a term the loop below
  // did not add.
  l.Clear();
  // Each text names its own key, so an accessor tied to the wrong key shows which one it reads:
  // "text of Common/Yes" where "text of Common/OK" was expected.
  for (const auto& e : SL::Entries()) l.AddTerm(std::string(e.key), "English", "text of " + std::string(e.key));
  ASSERT_TRUE(l.SetCurrentLanguage("English"));
  for (const auto& e : SL::Entries()) {
    EXPECT_EQ(e.read(), "text of " + std::string(e.key));
  }
  EXPECT_EQ(SL::Common::OK(), "text of Common/OK");
  EXPECT_EQ(SL::Mission::AssauleLevel(), "text of Mission/AssauleLevel");
}

TEST_F(SharedTableTest, SwitchingLanguageChangesTheNextRead) {
  auto& l = Localizer::Instance();
  std::string error;
  ASSERT_TRUE(l.LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) << error;
  ASSERT_TRUE(l.SetCurrentLanguage("Japanese"));
  // Copied into a string before the switch, so the comparison below is between two texts and not
  // two reads of the current language.
  const std::string japanese = SL::Common::Yes();
  ASSERT_TRUE(l.SetCurrentLanguage("Korean"));
  const std::string korean = SL::Common::Yes();
  EXPECT_FALSE(japanese.empty());
  EXPECT_FALSE(korean.empty());
  EXPECT_NE(japanese, korean);
  // The accessor must give the same text as asking for the language by name, which shows that it
  // follows the current language.
  EXPECT_EQ(korean, l.GetTranslation("Common/Yes", "Korean"));
  // A term the table does not know reads as empty, whatever the language.
  l.Clear();
  EXPECT_EQ(SL::Common::Yes(), "");
}

TEST(TranslationData, EveryTermHasATextInEveryLanguageWithItsPlaceholders) {
  // A separate instance, so this test needs no fixture to restore the shared table.
  Localizer data;
  std::string error;
  ASSERT_TRUE(data.LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) << error;
  const auto& counts = PlaceholderCounts();
  // Looks from the list towards the data. A pattern term that was renamed or misspelled here would
  // otherwise just go unused, as the loop below starts from the table's entries.
  for (const auto& [key, n] : counts) EXPECT_TRUE(data.HasTerm(key)) << "pattern term missing: " << key;

  for (const auto& e : SL::Entries()) {
    ASSERT_TRUE(data.HasTerm(e.key)) << e.key;
    const auto it = counts.find(std::string(e.key));
    // A key without a listed count must have no placeholder at all, so a new pattern term fails
    // here until it is added to PlaceholderCounts.
    const int n = it == counts.end() ? 0 : it->second;
    std::vector<int> expected;
    // For n = 2 this gives {0, 1}, and for n = 0 an empty list. A translation that drops {1} or
    // uses {2} instead then differs from it.
    for (int i = 0; i < n; ++i) expected.push_back(i);
    for (const auto& language : platform::l10n::ShippedLanguages()) {
      const std::string text = data.GetTranslation(e.key, language);
      // Not fatal, so one run reports the gaps of all languages; a term missing altogether ends
      // the test above.
      EXPECT_FALSE(text.empty()) << e.key << " has no " << language << " text";
      std::vector<int> indexes;
      try {
        indexes = platform::l10n::PlaceholderIndexes(text);
      } catch (const platform::l10n::FormatError& err) {
        // Recorded as a failure of this one text. The comparison is skipped because indexes was
        // not filled, and for a term with no placeholders an empty list would look correct.
        ADD_FAILURE() << e.key << " (" << language << "): " << err.what();
        continue;
      }
      EXPECT_EQ(indexes, expected) << e.key << " (" << language << "): \"" << text << "\"";
    }
  }
}

TEST(TranslationData, TermFilesHoldExactlyTheTableKeys) {
  // Catches a key added to the data without regenerating the table (tools/gen_terms.py).
  Localizer data;
  std::string error;
  // Loads the terms folder alone, while the other tests load its parent, so texts kept elsewhere
  // under l10n do not count as table keys here.
  ASSERT_TRUE(data.LoadDirectory(platform::config::PackagedDataDir() / "l10n" / "terms", &error)) << error;
  std::set<std::string> fromData;
  for (const auto& k : data.Terms()) fromData.insert(k);
  std::set<std::string> fromTable;
  for (const auto& e : SL::Entries()) fromTable.insert(std::string(e.key));
  // Equality works both ways: it also fails for a table key that no term file holds.
  EXPECT_EQ(fromData, fromTable);
}
