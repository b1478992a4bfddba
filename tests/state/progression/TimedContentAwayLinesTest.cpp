// The away report's lines of the cans and the expeditions, on a save with a can
// running and an automatic expedition away, read twice from the same files.
#include <fmt/format.h>

#include "state/player/StateFixture.h"
#include "state/progression/TimedContentAwayLines.h"

namespace state_test {
namespace {

// Builds one save with a can started and an expedition sent out, moves the game clock 20 hours on
// and compares the whole away report with a fixed text. The report is then read again after two
// restarts, so neither loading nor printing may change the state. The clock is set in SetUp before
// a test opens the player, since ends and loads are counted from it.
constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr int64_t kHour = 3600;

class TimedContentAway : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
  }
  // Cans come before expeditions, and the expected text below relies on that order.
  std::string Lines() {
    return Orvane::CanningAwayLines(player->GetCanningController()) +
           Orvane::AdventureAwayLines(player->GetAdventureDataController(), player->GetComradeStatusController());
  }
};

TEST_F(TimedContentAway, ListsEachCanAndEachDestinationTheSameOnEveryRun) {
  Open();
  ASSERT_TRUE(player->AddItem(900009, IntegerEx(int64_t{100} * kHour), Orvane::PaymentType::Free).has_value());
  player->GetCanningController().GetCanningData(Orvane::CanningType::GoldMatatabiUp)->StartBuff();
  Orvane::AdventureData* first = player->GetAdventureDataController().GetAdventureData(1);
  // The 0 beside member 6 is an empty place: the report lists the members as [6].
  first->SetMember({6, 0});
  first->StartAdventure();
  EXPECT_NE(Lines().find("can come home in 300 s"), std::string::npos) << Lines();
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);

  // After 72000 seconds the can has run out, so it reads idle again with one use counted, while
  // the expedition has banked two loads and stays away.
  gameClock->Synchronize(kStart + 20 * kHour);
  const std::string expected =
      "can AttackUp: idle (level 0, uses 0, free uses 1)\n"
      "can AllSpecialMoveCoolTimeDown: idle (level 0, uses 0, free uses 1)\n"
      "can GoldMatatabiUp: idle (level 0, uses 1, free uses 0)\n"
      "expedition level 1, items brought home 0\n"
      "expedition 1: away, items 0 of 100, loads banked 2 (automatic), can come home, would bring 280 with "
      "members [6]\n"
      "expedition 2: closed\nexpedition 3: closed\nexpedition 4: closed\nexpedition 5: closed\n"
      "expedition 6: closed\n";
  EXPECT_EQ(Lines(), expected);
  // Saved again after the jump, so the restarts load the state that the report has just shown.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // The second pass would reveal anything that the first load had added or used up.
  for (int run = 0; run < 2; ++run) {
    Restart();
    EXPECT_EQ(Lines(), expected) << run;
  }
  // A running can shows its end.
  player->GetCanningController().GetCanningData(Orvane::CanningType::AttackUp)->StartBuff();
  // The end follows from the clock at the start of the buff: 20 hours after kStart plus a run of
  // 1200 seconds.
  EXPECT_NE(Lines().find(fmt::format("can AttackUp: running until {} (level 0, uses 1, free uses 0)",
                                     kStart + 20 * kHour + 1200)),
            std::string::npos);
}

}  // namespace
}  // namespace state_test
