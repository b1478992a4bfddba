// The stage ladder's arithmetic: stage ids against cycles and stages, and the scaled
// values of a stage id, worked out by hand on the small fixture and checked against a
// plain walk of the tables over thousands of ids of the shipped data.
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/Define.h"

#include "platform/config/Settings.h"
#include "state/progression/StageFixture.h"
#include "store/master/MasterDataManager.h"

namespace stage_test {
namespace {

using Orvane::Data::StageContentMasterData;
using Orvane::Data::StageStatusMasterData;
using Orvane::Utility::MasterDataManager;

// Checks the controller's cached scaling against two independent answers: values worked out by
// hand for a few ids, and PlainLadder, which recomputes each id from the tables. PlainLadder turns
// an id into cycle and stage, multiplies the factors of the finished cycles and then applies the
// stage's own rates. Its results go through ExpectSameValues, which compares digits and exponent
// with Same and prints both through Show on a mismatch. The controller under test comes from
// Ladder, which gives each test a new one.
std::string Show(const NumeralEx& n) { return std::to_string(n.Value()) + "e" + std::to_string(n.DigitIndex()); }
// The same nine digits and exponent, not just an equal value.
::testing::AssertionResult Same(const NumeralEx& x, const NumeralEx& y) {
  // Equality of both parts leaves no tolerance, so a different order of rounded multiplications in
  // the controller can already fail the test.
  if (x.Value() == y.Value() && x.DigitIndex() == y.DigitIndex()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Show(x) << " vs " << Show(y);
}

// The ladder walked as the rules read, with no shortcut: every lookup a scan of the
// tables, every cycle's factors worked out again.
struct PlainLadder {
  // Only a reference is kept, so the tables must outlive the ladder and stay unchanged while it is
  // used.
  explicit PlainLadder(const MasterDataManager& m) : m(m) {}

  // An exact cycle row wins; any other cycle falls back to the row of cycle -1. In the small
  // fixture cycle 2 finds its own row and cycle 3 gets the fallback.
  const StageStatusMasterData& S(int j) const {
    for (const auto& r : m.StageStatusMasterDataList())
      if (r.Cycle() == j) return r;
    for (const auto& r : m.StageStatusMasterDataList())
      if (r.Cycle() == -1) return r;
    throw std::runtime_error("no status row");
  }
  // Collects the rows of one stage set on first use and sorts them by stage, so that back() is the
  // last stage. The stored pointers point into the master's list. A returned reference stays valid
  // when other sets are added, because std::map does not move its elements.
  const std::vector<const StageContentMasterData*>& Set(int number) const {
    auto& set = sets[number];
    if (set.empty()) {
      for (const auto& r : m.StageContentMasterDataList())
        if (r.StageNumber() == number) set.push_back(&r);
      // A stable sort keeps rows with the same stage number in table order, on which the
      // first-match search in Values relies.
      std::stable_sort(set.begin(), set.end(), [](auto* x, auto* y) { return x->Stage() < y->Stage(); });
    }
    return set;
  }
  // The last stage number serves as the length of the cycle, which holds when a set is numbered
  // from 1 without gaps.
  int L(int j) const { return Set(S(j).StageNumber()).back()->Stage(); }

  void CycleAndStage(int id, int& cycle, int& stage) const {
    cycle = 1;
    // The strict comparison keeps a cycle's last stage inside that cycle. Id 3 stays 1-3 because 3
    // < 3 is false; id 5 loses the 3 stages of cycle 1 and becomes 2-2.
    while (L(cycle) < id) {
      id -= L(cycle);
      ++cycle;
    }
    stage = id;
  }

  // Works out one id in two parts: the product over all finished cycles, taken at their last
  // stage, and then the rates of the current stage on top. Background and colour are not filled
  // in, since ExpectSameValues does not compare them.
  StageDataController::StageStatusData Values(int id) const {
    int n = 0, s = 0;
    CycleAndStage(id, n, s);
    const StageStatusMasterData& sStar = S(n);
    const StageContentMasterData* cStar = nullptr;
    for (auto* r : Set(sStar.StageNumber()))
      if (r->Stage() == s && cStar == nullptr) cStar = r;
    NumeralEx h(1), a(1), bh(1), ba(1), g(1), mt(1);
    // The walk runs from the cycle just finished back to cycle 1. The products are rounded, so the
    // direction and the brackets below are part of the expected result and cannot be rearranged
    // freely.
    for (int j = n - 1; j >= 1; --j) {
      const StageStatusMasterData& sj = S(j);
      const StageContentMasterData& t = *Set(sj.StageNumber()).back();
      const int k = t.Stage();
      // A finished cycle counts with the rate of its last stage times the cycle's rate raised to
      // the number of its stages.
      auto f = [k](float x, float y) { return NumeralEx(x) * NumeralEx::Pow(NumeralEx(y), k); };
      // A finished cycle past the table multiplies the normal rates by 1, which keeps them at the
      // product of the table's own cycles.
      h = sj.Cycle() >= 1 ? h * f(t.HitPointRate(), sj.HitPointRate()) : h * 1;
      // The boss rate takes the full factor of each cycle, extension cycles included, and the
      // cycle's boss rate is multiplied in before the running product.
      bh = bh * (f(t.HitPointRate(), sj.HitPointRate()) * sj.BossHitPointRate());
      a = sj.Cycle() >= 1 ? a * f(t.AttackRate(), sj.AttackRate()) : a * 1;
      ba = ba * (f(t.AttackRate(), sj.AttackRate()) * sj.BossAttackRate());
      g = g * f(t.GoldRate(), sj.GoldRate());
      mt = mt * f(t.MatatabiRate(), sj.MatatabiRate());
    }
    auto p = [s](float y) { return NumeralEx::Pow(NumeralEx(y), s); };
    StageDataController::StageStatusData v;
    v.Cycle = n;
    v.Stage = s;
    // On an extension cycle the stage's own rate and power are left out as well, so ids 7 and 9
    // both have the hit point rate 18.
    v.HitPointRate = sStar.Cycle() >= 1 ? (h * cStar->HitPointRate()) * p(sStar.HitPointRate()) : h;
    v.AttackRate = sStar.Cycle() >= 1 ? (a * cStar->AttackRate()) * p(sStar.AttackRate()) : a;
    v.BossHitPointRate = (((bh * cStar->HitPointRate()) * p(sStar.HitPointRate())) * cStar->BossHitPointRate()) *
                         sStar.BossHitPointRate();
    v.BossAttackRate =
        (((ba * cStar->AttackRate()) * p(sStar.AttackRate())) * cStar->BossAttackRate()) * sStar.BossAttackRate();
    v.Gold = (g * cStar->GoldRate()) * p(sStar.GoldRate());
    v.Matatabi = (mt * cStar->MatatabiRate()) * p(sStar.MatatabiRate());
    // The floor comes after the offline rate: for id 4, 3.90625 x 0.5 is 1.953125, which gives 1.
    // Flooring first would give 1.5.
    v.OfflineGold = NumeralEx::Floor(v.Gold * sStar.OfflineGoldRate());
    v.OfflineMatatabi = NumeralEx::Floor(v.Matatabi * sStar.OfflineMatatabiRate());
    // A plain float product without a floor, compared exactly later, so both sides must multiply
    // the same two floats.
    v.OfflineItemAmount = cStar->OfflineItemAmount() * sStar.ItemRate();
    return v;
  }

  const MasterDataManager& m;
  // Filled lazily from const methods, hence mutable; the key is the stage set's number, not the
  // cycle, because several cycles can share a set.
  mutable std::map<int, std::vector<const StageContentMasterData*>> sets;
};

// The trace carries the id, since the callers run this in loops over hundreds of ids and a bare
// mismatch would not tell which one failed.
void ExpectSameValues(const StageDataController::StageStatusData& got, const StageDataController::StageStatusData& want,
                      int id) {
  SCOPED_TRACE("stage id " + std::to_string(id));
  EXPECT_EQ(got.Cycle, want.Cycle);
  EXPECT_EQ(got.Stage, want.Stage);
  EXPECT_TRUE(Same(got.HitPointRate, want.HitPointRate));
  EXPECT_TRUE(Same(got.AttackRate, want.AttackRate));
  EXPECT_TRUE(Same(got.BossHitPointRate, want.BossHitPointRate));
  EXPECT_TRUE(Same(got.BossAttackRate, want.BossAttackRate));
  EXPECT_TRUE(Same(got.Gold, want.Gold));
  EXPECT_TRUE(Same(got.Matatabi, want.Matatabi));
  EXPECT_TRUE(Same(got.OfflineGold, want.OfflineGold));
  EXPECT_TRUE(Same(got.OfflineMatatabi, want.OfflineMatatabi));
  EXPECT_EQ(got.OfflineItemAmount, want.OfflineItemAmount);
}

class StageScaling : public StageTest {
 protected:
  // Replaces the fixture's controller with a new one that has an empty cache. References taken
  // from an earlier call, and records reached through them, end with the old controller.
  StageDataController& Ladder() {
    stage = std::make_unique<StageDataController>();
    stage->SetMasterData(master);
    return *stage;
  }
};

TEST_F(StageScaling, StageIdsAndCyclesRoundTripIntoTheExtensionCycles) {
  StageDataController& ladder = Ladder();
  struct Case {
    int id, cycle, stage;
  };
  // Ids 6 and up are extension cycles of two stages each. For 2001, taking off the 3 stages of
  // cycle 1 leaves 1998, the last stage of the 999th two-stage cycle after it, which is 1000-2.
  for (const Case& c : std::vector<Case>{{1, 1, 1}, {3, 1, 3}, {4, 2, 1}, {5, 2, 2}, {6, 3, 1}, {7, 3, 2},
                                         {8, 4, 1}, {2001, 1000, 2}}) {
    int cycle = 0, stageNumber = 0;
    const StageStatusMasterData* status = nullptr;
    const StageContentMasterData* content = nullptr;
    ladder.GetCycleAndStage(c.id, cycle, stageNumber, status, content);
    EXPECT_EQ(cycle, c.cycle) << c.id;
    EXPECT_EQ(stageNumber, c.stage) << c.id;
    ASSERT_NE(status, nullptr);
    // Cycles 1 and 2 have rows of their own; later ones must report the row of cycle -1 but still
    // play the stages of set 2.
    EXPECT_EQ(status->Cycle(), c.cycle <= 2 ? c.cycle : -1) << c.id;
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Stage(), c.stage);
    EXPECT_EQ(content->StageNumber(), c.cycle == 1 ? 1 : 2);
  }
  PlainLadder plain(master);
  for (int id = 1; id <= 3000; ++id) {
    int cycle = 0, stageNumber = 0, plainCycle = 0, plainStage = 0;
    const StageStatusMasterData* status = nullptr;
    const StageContentMasterData* content = nullptr;
    ladder.GetCycleAndStage(id, cycle, stageNumber, status, content);
    plain.CycleAndStage(id, plainCycle, plainStage);
    ASSERT_EQ(cycle, plainCycle) << id;
    ASSERT_EQ(stageNumber, plainStage) << id;
    // The way back is checked too, so each id must survive the trip through cycle and stage
    // unchanged.
    ASSERT_EQ(ladder.GetStageId(cycle, stageNumber), id);
  }
}

TEST_F(StageScaling, AStageIdBelowOneIsReadAsOneWithAnError) {
  StageDataController& ladder = Ladder();
  for (int id : {0, -7}) {
    // The log is emptied on each pass, otherwise the error logged for 0 would also satisfy the
    // check for -7.
    ClearLog();
    int cycle = 0, stageNumber = 0;
    const StageStatusMasterData* status = nullptr;
    const StageContentMasterData* content = nullptr;
    ladder.GetCycleAndStage(id, cycle, stageNumber, status, content);
    EXPECT_EQ(cycle, 1);
    EXPECT_EQ(stageNumber, 1);
    EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "below 1")) << id;
    // The same address means that an id below 1 shares the cached record of id 1 and gets no entry
    // of its own.
    EXPECT_EQ(&ladder.GetStageStatusData(id), &ladder.GetStageStatusData(1));
  }
}

// The values below are worked out by hand from the fixture's rows in the rules' order.
TEST_F(StageScaling, ScaledValuesMatchTheHandWorkedLadder) {
  struct Case {
    int id;
    double hp, attack, bossHp, bossAttack, gold, matatabi, offlineGold, offlineMatatabi;
    float items;
  };
  // The last two rows lie one extension cycle apart and show its factors: boss hit points x 160,
  // boss attack x 24, gold x 9 and matatabi x 4.5, while the normal rates do not move.
  const std::vector<Case> cases = {
      // Cycle 1 stage 2: only the stage's own powers; 1.5625 x 0.25 floors to 0.
      {2, 4, 2.25, 24, 4.5, 5, 1.5625, 2, 0, 2},
      // Cycle 2 stage 1: cycle 1's factors (hp 4, attack 6.75, gold 32, matatabi 1.953125).
      {4, 6, 20.25, 36, 324, 48, 3.90625, 24, 1, 1},
      // Cycle 2 stage 2: 15.625 x 0.5 floors to 7.
      {5, 18, 13.5, 108, 108, 72, 15.625, 36, 7, 2},
      // Cycles past the table: normal rates stay at the table's product.
      {7, 18, 13.5, 17280, 2592, 648, 70.3125, 648, 70, 2},
      {9, 18, 13.5, 2764800, 62208, 5832, 316.40625, 5832, 316, 2},
  };
  StageDataController& ladder = Ladder();
  for (const Case& c : cases) {
    SCOPED_TRACE("stage id " + std::to_string(c.id));
    const auto& v = ladder.GetStageStatusData(c.id);
    EXPECT_TRUE(Same(v.HitPointRate, N(c.hp)));
    EXPECT_TRUE(Same(v.AttackRate, N(c.attack)));
    EXPECT_TRUE(Same(v.BossHitPointRate, N(c.bossHp)));
    EXPECT_TRUE(Same(v.BossAttackRate, N(c.bossAttack)));
    EXPECT_TRUE(Same(v.Gold, N(c.gold)));
    EXPECT_TRUE(Same(v.Matatabi, N(c.matatabi)));
    EXPECT_TRUE(Same(v.OfflineGold, N(c.offlineGold)));
    EXPECT_TRUE(Same(v.OfflineMatatabi, N(c.offlineMatatabi)));
    EXPECT_EQ(v.OfflineItemAmount, c.items);
  }
  const auto& v5 = ladder.GetStageStatusData(5);
  EXPECT_EQ(v5.BackgroundFileName, "BG22");
  EXPECT_EQ(v5.ColorCode, "#222222FF");
  EXPECT_EQ(&ladder.GetStageStatusData(5), &v5) << "the second request is the cached record";
}

TEST_F(StageScaling, PastTheTableNormalRatesStayFlatWhileBossGoldAndMatatabiKeepRising) {
  StageDataController& ladder = Ladder();
  // Starts at cycle 3, the first one past the table, so that both sides of each comparison are
  // extension cycles. The pointer is kept while further records are cached, so cached records must
  // not move in memory.
  const auto* previous = &ladder.GetStageStatusData(ladder.GetStageId(3, 1));
  for (int cycle = 4; cycle <= 60; ++cycle) {
    const auto& v = ladder.GetStageStatusData(ladder.GetStageId(cycle, 1));
    EXPECT_TRUE(Same(v.HitPointRate, previous->HitPointRate)) << cycle;
    EXPECT_TRUE(Same(v.AttackRate, previous->AttackRate)) << cycle;
    EXPECT_GT(v.BossHitPointRate, previous->BossHitPointRate) << cycle;
    EXPECT_GT(v.BossAttackRate, previous->BossAttackRate) << cycle;
    EXPECT_GT(v.Gold, previous->Gold) << cycle;
    EXPECT_GT(v.Matatabi, previous->Matatabi) << cycle;
    previous = &v;
  }
}

TEST_F(StageScaling, TheCachedLadderEqualsThePlainWalkBitForBit) {
  // The fixture's ids are asked for in rising order, so each new cycle can build on the one before
  // it.
  StageDataController& fixture = Ladder();
  PlainLadder plainFixture(master);
  for (int id = 1; id <= 1500; ++id) ExpectSameValues(fixture.GetStageStatusData(id), plainFixture.Values(id), id);

  // The shipped tables, in an order that is not the ladder's.
  MasterDataManager shipped;
  for (auto kind : {Orvane::MasterDataKind::StageStatus, Orvane::MasterDataKind::StageContents}) {
    std::ifstream in(platform::config::PackagedDataDir() / "master" /
                     (Orvane::Define::MasterData::MasterDataList().at(kind) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(shipped.SetMasterData(kind, text.str()));
  }
  Orvane::PlayerDataManager::SetMasterData(&shipped);
  StageDataController ladder;
  ladder.SetMasterData(shipped);
  PlainLadder plain(shipped);
  // Starting at the highest id asks for a late cycle before any earlier one is cached; the result
  // must not depend on the order of requests. Every fifth id is taken, 400 in all.
  for (int id = 2000; id >= 1; id -= 5) ExpectSameValues(ladder.GetStageStatusData(id), plain.Values(id), id);
}

}  // namespace
}  // namespace stage_test
