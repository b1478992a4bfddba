// The headless run: the same save and seed give the same report, another seed another;
// the data folder is left byte for byte as it was; a few minutes of game time from a
// new player's empty folder and from a strong hero's save.
#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "maingame/scene/flow/FlowFixture.h"

namespace flow_test {
namespace {

// Maps the path relative to the folder to the file's whole content, so two snapshots can be
// compared with ==. A changed byte, a new file or a removed one makes them differ; an empty
// directory does not show. Binary mode keeps line ends from being translated.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(entry.path(), folder).string()] = bytes.str();
  }
  return files;
}

class SimulationTest : public FlowTest {
 protected:
  // Opens a new simulation per call, so nothing carries over between two reports except the folder
  // itself. The start time is fixed for the same reason, and the boss challenge is switched on.
  std::vector<std::string> Report(const fs::path& folder, int32_t seed, double seconds) {
    SimulationOptions o;
    o.dataDir = folder;
    o.seed = seed;
    o.seconds = seconds;
    o.startTime = kStart;
    o.challengeBoss = 30;
    BattleSimulation run(o);
    std::string error;
    // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void.
    EXPECT_TRUE(run.Open(error)) << error;
    return run.RunAll().Lines();
  }
  // The colon is part of the match: "dungeon" finds "dungeon: challenge from level 1" but not
  // "dungeon end: defeat". Without a match the result is a text in brackets that no report line
  // equals, which keeps failure messages readable.
  static std::string Line(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& line : lines)
      if (line.rfind(name + ":", 0) == 0) return line;
    return "(no " + name + ")";
  }
};

TEST_F(SimulationTest, OneSaveAndSeedGiveOneReportAndLeaveTheFolderAsItWas) {
  const fs::path folder = dataDir / "save";
  MakeSave(folder, kStrong);
  const auto before = Files(folder);
  // Two empty snapshots would compare equal and prove nothing.
  ASSERT_FALSE(before.empty());
  const std::vector<std::string> first = Report(folder, 7, 180);
  // Runs on the same folder as the first, so a run that wrote its progress back would also show up
  // as a different second report.
  const std::vector<std::string> second = Report(folder, 7, 180);
  EXPECT_EQ(first, second);
  EXPECT_EQ(Files(folder), before) << "the run works on a copy";
  const std::vector<std::string> other = Report(folder, 8, 180);
  // Only the generator line has to differ between the seeds; other totals could agree by chance.
  EXPECT_NE(Line(other, "generator state"), Line(first, "generator state"));
  EXPECT_NE(Line(first, "max stage"), "max stage: 0") << "stages were cleared";
  EXPECT_NE(Line(first, "gold earned"), "gold earned: 0");
}

TEST_F(SimulationTest, ANewPlayersEmptyFolderClearsTheFirstStagesAndEarnsGold) {
  const fs::path folder = dataDir / "empty";
  fs::create_directories(folder);
  const std::vector<std::string> first = Report(folder, SimulationOptions::kDefaultSeed, 120);
  // Both runs see the folder empty, since the check below requires that nothing was written into
  // it.
  EXPECT_EQ(Report(folder, SimulationOptions::kDefaultSeed, 120), first);
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(Line(first, "first stage"), "first stage: 1");
  // A bare hero (no levels bought, no comrades) must get past the opening stages.
  EXPECT_NE(Line(first, "max stage"), "max stage: 0") << "stages were cleared";
  // npos here means that the line does not begin with "bosses: 0 won", so at least one boss was
  // beaten.
  EXPECT_EQ(Line(first, "bosses").rfind("bosses: 0 won", 0), std::string::npos) << Line(first, "bosses");
  EXPECT_NE(Line(first, "gold earned"), "gold earned: 0");
  EXPECT_EQ(Line(first, "fixed step"), "fixed step: 0.02 s");
}

TEST_F(SimulationTest, SixEquippedMovesOnAutomaticUseFireAndTheRunRepeats) {
  const fs::path folder = dataDir / "save";
  // The three built kinds and three more.
  SaveRecipe recipe = kStrong;
  // Deliberately not sorted: the report has to list the equipped moves in this order.
  recipe.specialMoves = {400001, 400002, 400007, 400003, 400004, 400006};
  MakeSave(folder, recipe);
  const std::vector<std::string> first = Report(folder, 7, 120);
  EXPECT_EQ(Line(first, "special moves"), "special moves: auto on, equipped 400001 400002 400007 400003 400004 400006");
  for (int id : {400001, 400002, 400007, 400003, 400004, 400006}) {
    const std::string line = Line(first, fmt::format("special move {}", id));
    const std::string prefix = fmt::format("special move {}: fired ", id);
    // Asserted before the number is parsed, as std::stoi throws on text that does not start with a
    // number, such as the bracketed placeholder of Line.
    ASSERT_TRUE(line.starts_with(prefix)) << line;
    // Twelve to twenty-two seconds of cool time each, over two minutes.
    EXPECT_GE(std::stoi(line.substr(prefix.size())), 2) << line;
  }
  EXPECT_EQ(Report(folder, 7, 120), first);
}

// A placed guardian fights beside the hero with its own rig, and the report names the
// party; the run repeats.
TEST_F(SimulationTest, APlacedGuardianFightsAndTheReportListsTheParty) {
  const fs::path folder = dataDir / "guardian";
  SaveRecipe recipe = kStrong;
  recipe.guardian = 600001;
  MakeSave(folder, recipe);
  {
    SimulationOptions o;
    o.dataDir = folder;
    o.seconds = 60;
    o.startTime = kStart;
    // Opened here and not through Report because the scene must be inspected between Open and
    // RunAll. The enclosing block ends this simulation before the two repeat runs start.
    BattleSimulation run(o);
    std::string error;
    ASSERT_TRUE(run.Open(error)) << error;
    ASSERT_NE(run.Scene().allies->GetGuardianUnit(), nullptr) << "the guardian joined the side";
    const std::vector<std::string> lines = run.RunAll().Lines();
    // Only the start of the line is compared, since the guardian's name follows its id.
    EXPECT_EQ(Line(lines, "party guardian").rfind("party guardian: 600001", 0), 0u) << Line(lines, "party guardian");
    EXPECT_NE(Line(lines, "party hero costume"), "(no party hero costume)");
    const std::string hits = Line(lines, "guardian hits");
    // The prefix has 15 characters, the offset used for the number below; asserting it first keeps
    // the two in step.
    ASSERT_EQ(hits.rfind("guardian hits: ", 0), 0u) << hits;
    EXPECT_GT(std::stoll(hits.substr(15)), 0) << hits;
  }
  // These runs use Report's options, with the boss challenge on, so they are compared with each
  // other and not with the run above.
  EXPECT_EQ(Report(folder, SimulationOptions::kDefaultSeed, 60), Report(folder, SimulationOptions::kDefaultSeed, 60))
      << "seeded runs repeat";
}

TEST_F(SimulationTest, AnAwayTimeListsTheSameOfflineClaimsAndItemsTwice) {
  const fs::path folder = dataDir / "save";
  MakeSave(folder, kStrong);
  // Has its own options because Report takes no away time. Called twice on the same folder, it
  // also shows that claiming in one run leaves nothing behind for the next.
  auto away = [&] {
    SimulationOptions o;
    o.dataDir = folder;
    o.seconds = 60;
    o.startTime = kStart;
    // In seconds: 36,000 / 60 gives the 600 minutes that the free claim must name. The ad claim
    // names half of that, 300.
    o.away = 36'000;
    BattleSimulation run(o);
    std::string error;
    EXPECT_TRUE(run.Open(error)) << error;
    return run.RunAll().Lines();
  };
  const std::vector<std::string> first = away();
  EXPECT_EQ(away(), first);
  EXPECT_TRUE(Line(first, "offline free claim").starts_with("offline free claim: 600 minutes, gold ")) << first.back();
  EXPECT_TRUE(Line(first, "offline ad claim").starts_with("offline ad claim: 300 minutes, gold "));
  EXPECT_TRUE(Line(first, "ad views").starts_with("ad views: 0, level 0"));
  // The timed contents follow the claims.
  EXPECT_EQ(Line(first, "lab level"), "lab level: 0");
  // The prefixes passed in end with a space, so they match a line whose first word is exactly
  // "can" or "expedition".
  auto starts = [&](const char* prefix) {
    return std::any_of(first.begin(), first.end(), [&](const std::string& l) { return l.starts_with(prefix); });
  };
  EXPECT_TRUE(starts("can ")) << "a line per can boost";
  EXPECT_TRUE(starts("expedition ")) << "the expedition lines";
}

}  // namespace
// The later kinds in the simulation, six at a time: each fires and the run repeats.
TEST_F(SimulationTest, EveryLaterKindFiresInTheSimulationAndTheRunRepeats) {
  // The groups hold at most six moves, as one save equips no more than that here. A new kind needs
  // a place in one of them to be covered by this test.
  const std::vector<std::vector<int>> lineups = {
      {400009, 400010, 400011, 400012, 400013, 400014},
      {400015, 400016, 400017, 400018, 400019, 400022},
      {400020, 400021},  // the stars are not on offer in the shipped data
  };
  for (const auto& lineup : lineups) {
    // Named after the first move of the group, for example save-400009, so the groups do not share
    // a folder and the equipped moves of one cannot leak into the next.
    const fs::path folder = dataDir / fmt::format("save-{}", lineup.front());
    SaveRecipe recipe = kStrong;
    recipe.specialMoves = lineup;
    MakeSave(folder, recipe);
    const std::vector<std::string> first = Report(folder, 13, 120);
    for (int id : lineup) {
      const std::string line = Line(first, fmt::format("special move {}", id));
      const std::string prefix = fmt::format("special move {}: fired ", id);
      ASSERT_TRUE(line.starts_with(prefix)) << line;
      // One shot is enough here, fewer than the two asked of the first six kinds.
      EXPECT_GE(std::stoi(line.substr(prefix.size())), 1) << line;
    }
    // Compared after the counts were checked, so a failure here is about repeating and not about a
    // move that did not fire.
    EXPECT_EQ(Report(folder, 13, 120), first) << lineup.front();
  }
}

TEST_F(SimulationTest, TheLaserAndTheBirdsFireInTheSimulationAndTheRunRepeats) {
  const fs::path folder = dataDir / "save";
  SaveRecipe recipe = kStrong;
  // Two moves leave the other places empty, so this also runs a line-up that is not full.
  recipe.specialMoves = {400005, 400008};
  MakeSave(folder, recipe);
  const std::vector<std::string> first = Report(folder, 11, 120);
  for (int id : {400005, 400008}) {
    const std::string line = Line(first, fmt::format("special move {}", id));
    const std::string prefix = fmt::format("special move {}: fired ", id);
    ASSERT_TRUE(line.starts_with(prefix)) << line;
    // Two shots prove that the move comes back after its cool time and does not fire just once.
    EXPECT_GE(std::stoi(line.substr(prefix.size())), 2) << line;
  }
  EXPECT_EQ(Report(folder, 11, 120), first);
}

// The hour a new player's empty folder runs by default (`--simulate 3600`), as recorded
// before the frame's passes were made cheaper: the speed work must not change one line.
// A change of the game's own rules changes these lines on purpose; then record them anew.
TEST_F(SimulationTest, ANewPlayersDefaultHourGivesTheRecordedReport) {
  const fs::path folder = dataDir / "empty";
  fs::create_directories(folder);
  SimulationOptions o;
  o.dataDir = folder;
  o.seconds = 3600;
  // The default start time and not kStart, and the seed is left alone as well: the recorded lines
  // belong to the options a plain run would have.
  o.startTime = SimulationOptions::kDefaultStartTime;
  BattleSimulation run(o);
  std::string error;
  ASSERT_TRUE(run.Open(error)) << error;
  // The list is compared as a whole, so the order and number of lines matter too; adding a line to
  // the report means adding it here. Two bosses won lead to stage 3, and ending on stage 1 in loop
  // mode with no boss lost fits defeats by normal waves, which go back a stage.
  const std::vector<std::string> expected = {
      "fixed step: 0.02 s",
      "battle speed: 1",
      "simulated: 3600 s from 1767225600",
      "first stage: 1",
      "last stage: 1 (loop)",
      "max stage: 2",
      "bosses: 2 won, 0 lost, 0 challenged",
      "enemies defeated: 2125",
      "gold earned: 4248",
      "matatabi earned: 4248",
      "sacred boxes: 0 granted, 0 flown",
      "seed: 20240601",
      "generator state: cae252b4 b5452d64 c6394438 9cc6ee08",
      "summon weapon-armor: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
      "summon special-move: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
      "summon tactics: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
      "summon guardian: level 1, count 0 (+0), seed 0, tickets 0, ads left 0 of 5 items",
      "summon reconstruction: none, measured 0",
      "reincarnations: 0",
      "previous-life dungeon: unavailable (hero level 100, stage 150), tickets and boxes up to stage 100",
      "party hero costume: 800100",
      "party comrades: 0 on the field",
      "party guardian: none",
      "guardian hits: 0",
      "special moves: auto on, equipped none",
  };
  // The generator state makes this strict: one random draw more or less during the hour changes
  // that line even if the totals stay the same.
  EXPECT_EQ(run.RunAll().Lines(), expected);
}

// Strong saves under the options that reach most of the game (moves, a guardian, the boss
// challenge, a ranking battle, a dungeon), as recorded before the headless
// frame was made cheaper: skipping work nobody sees must not change one line. A change of
// the game's own rules changes these lines on purpose; then record them anew.
TEST_F(SimulationTest, StrongSavesUnderEachOptionGiveTheirRecordedReports) {
  // The options hold only what sets a case apart. The data folder and the start time are filled in
  // by the loop below, and `name` becomes the name of the folder.
  struct Case {
    const char* name;
    SaveRecipe recipe;
    SimulationOptions options;
    std::vector<std::string> expected;
  };
  // Used by two cases, the long run and the dungeon, so a change to this recipe means recording
  // both reports again.
  SaveRecipe party = kStrong;
  party.specialMoves = {400001, 400002, 400007, 400003, 400004, 400006};
  party.guardian = 600001;
  SimulationOptions boss;
  boss.seconds = 300;
  boss.seed = 7;
  boss.challengeBoss = 30;
  // Leaves the seed at its default, which is why this report shows 20240601 where the other two
  // show 7 and 9.
  SimulationOptions ranking;
  ranking.seconds = 120;
  ranking.ranking = 1;
  SimulationOptions dungeon;
  dungeon.seconds = 120;
  dungeon.seed = 9;
  // Adds the dungeon lines at the end of the report; they come after the special moves, as the
  // ranking lines do in the ranking case.
  dungeon.dungeon = 5;
  // The totals can be cross-checked when they are recorded anew. On these new saves the bosses won
  // equal the max stage and the last stage is one higher: 25 won, max 25, last 26; 3, 3 and 4; 15,
  // 15 and 16. A loss to a boss keeps the stage and adds "(loop)", as the first case shows.
  const std::vector<Case> cases = {
      {"party",
       party,
       boss,
       {
           "fixed step: 0.02 s",
           "battle speed: 1",
           "simulated: 300 s from 1767225600",
           "first stage: 1",
           "last stage: 26 (loop)",
           "max stage: 25",
           "bosses: 25 won, 3 lost, 2 challenged",
           "enemies defeated: 4586",
           "gold earned: 195152",
           "matatabi earned: 195152",
           "sacred boxes: 0 granted, 0 flown",
           "seed: 7",
           "generator state: 2a6bf5fc 24d0d883 dfe4237f 6616a991",
           "summon weapon-armor: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
           "summon special-move: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
           "summon tactics: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
           "summon guardian: level 1, count 0 (+0), seed 0, tickets 0, ads left 0 of 5 items",
           "summon reconstruction: none, measured 0",
           "reincarnations: 0",
           "previous-life dungeon: unavailable (hero level 100, stage 150), tickets and boxes up to stage 100",
           "party hero costume: 800100",
           "party comrades: 0 on the field",
           "party guardian: 600001 守り狛犬",
           "guardian hits: 104",
           "special moves: auto on, equipped 400001 400002 400007 400003 400004 400006",
           "special move 400001: fired 60",
           "special move 400002: fired 57",
           "special move 400003: fired 57",
           "special move 400004: fired 57",
           "special move 400006: fired 57",
           "special move 400007: fired 60",
       }},
      {"ranking",
       kStrong,
       ranking,
       {
           "fixed step: 0.02 s",
           "battle speed: 1",
           "simulated: 120 s from 1767225600",
           "first stage: 1",
           "last stage: 4",
           "max stage: 3",
           "bosses: 3 won, 0 lost, 0 challenged",
           "enemies defeated: 59",
           "gold earned: 106",
           "matatabi earned: 106",
           "sacred boxes: 0 granted, 0 flown",
           "seed: 20240601",
           "generator state: 743f407c 34928a8d 48e58b9c cc1b2302",
           "summon weapon-armor: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
           "summon special-move: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
           "summon tactics: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
           "summon guardian: level 1, count 0 (+0), seed 0, tickets 0, ads left 0 of 5 items",
           "summon reconstruction: none, measured 0",
           "reincarnations: 0",
           "previous-life dungeon: unavailable (hero level 100, stage 150), tickets and boxes up to stage 100",
           "party hero costume: 800100",
           "party comrades: 0 on the field",
           "party guardian: none",
           "guardian hits: 0",
           "special moves: auto on, equipped none",
           "ranking battle: stage row 1, 1 ended",
           "ranking total damage: 20130",
           "ranking hits: 30, killing blows 6",
           "ranking class: 1",
           "ranking bonus count: 1",
       }},
      {"dungeon",
       party,
       dungeon,
       {
           "fixed step: 0.02 s",
           "battle speed: 1",
           "simulated: 120 s from 1767225600",
           "first stage: 1",
           "last stage: 16",
           "max stage: 15",
           "bosses: 15 won, 0 lost, 0 challenged",
           "enemies defeated: 228",
           "gold earned: 910",
           "matatabi earned: 910",
           "sacred boxes: 0 granted, 0 flown",
           "seed: 9",
           "generator state: 1048202d 08c337f3 d21dc9ef ebfbcc89",
           "summon weapon-armor: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
           "summon special-move: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
           "summon tactics: level 1, count 0 (+0), seed 0, ads left 3 of 10 items, lost 0",
           "summon guardian: level 1, count 0 (+0), seed 0, tickets 0, ads left 0 of 5 items",
           "summon reconstruction: none, measured 0",
           "reincarnations: 0",
           "previous-life dungeon: unavailable (hero level 100, stage 150), tickets and boxes up to stage 100",
           "party hero costume: 800100",
           "party comrades: 0 on the field",
           "party guardian: 600001 守り狛犬",
           "guardian hits: 1",
           "special moves: auto on, equipped 400001 400002 400007 400003 400004 400006",
           "special move 400001: fired 32",
           "special move 400002: fired 32",
           "special move 400003: fired 32",
           "special move 400004: fired 32",
           "special move 400006: fired 32",
           "special move 400007: fired 32",
           "dungeon: challenge from level 1",
           "dungeon end: defeat",
           "dungeon accrued: 0",
           "dungeon settle: 0 of item 0 granted, 0 spent",
           "dungeon damage: 797940",
           "dungeon level: reached 3, cleared up to 3",
           "dungeon selection: 3, refills 1",
           "challenge seed: 0",
       }},
  };
  for (const Case& c : cases) {
    const fs::path folder = dataDir / c.name;
    MakeSave(folder, c.recipe);
    // A copy, since the case is const and still lacks its folder and start time.
    SimulationOptions o = c.options;
    o.dataDir = folder;
    // Shows in the recorded "simulated" lines as 1767225600, so changing kStart breaks the three
    // reports.
    o.startTime = kStart;
    BattleSimulation run(o);
    std::string error;
    // Fatal, so a save that does not open ends the whole test. The comparison below is not, so one
    // changed report still lets the remaining cases run.
    ASSERT_TRUE(run.Open(error)) << error;
    const std::vector<std::string> lines = run.RunAll().Lines();
    // Prints the whole new report one line per row, ready to be compared with the recorded one or
    // to replace it after a change of the rules.
    EXPECT_EQ(lines, c.expected) << c.name << ":\n" << fmt::format("{}", fmt::join(lines, "\n"));
  }
}

}  // namespace flow_test
