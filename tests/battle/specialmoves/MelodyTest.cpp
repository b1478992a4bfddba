// Destroy melody: the note stock and queue, who the notes fly at and when, the instruments
// swapping with the form, one instrument shared by several users, and cool-time help.
#include <algorithm>

#include "battle/specialmoves/DestroyMelodyInvocation.h"
#include "battle/specialmoves/SpecialMoveFixture.h"

namespace special_test {
namespace {

using Melody = DestroyMelodyObject;

// Fixture for the melody tests. Begin readies a battle with the move equipped and its gauge full
// but no enemy in the field, so each test decides when targets appear. Automatic use is off, which
// leaves each use to an explicit StartAction. The tests then step the battle tick by tick and read
// the shared instrument's stock, queue and animations, and count hits by their sound.
class MelodyTest : public SpecialMoveTest {
 protected:
  // The count is the number of notes one use brings, before truncation. The refresh comes after
  // both equips because a newly equipped move starts with an empty gauge and StartAction would
  // refuse it. Sounds are cleared last, so that later counts hold only what the test itself
  // causes.
  EquipSpecialMoveActionController& Begin(float count, int research = 0) {
    Start({{400020, 1, count, 2}, {400001, 1, 1, 20}, {400016, 1, 1, 2}});
    Equip(400020, 0);
    Equip(400001, 1);
    battle->Reflesh();
    ResearchTo(400020, research);
    moves.SetAuto(false);
    Prepare({5});
    Frames(1);
    sounds.clear();
    return *Controller(400020);
  }
  // Finds the one instrument in play. A failed EXPECT does not stop the test, so at(0) is used:
  // with no instrument it throws instead of reading past the end.
  Melody& Instrument() {
    auto list = Objects<Melody>();
    EXPECT_EQ(list.size(), 1u);
    return *list.at(0);
  }
  static int Flying(const Melody& melody) {
    return static_cast<int>(std::count_if(melody.MusicNoteList().begin(), melody.MusicNoteList().end(),
                                          [](const Melody::MusicNote* n) { return n->flying; }));
  }
  // Steps the battle until the condition holds and returns the ticks it took, 0 if it held
  // already. The default limit is 20 seconds at 64 ticks each. Reaching the limit is not a failure
  // here, so callers assert the awaited state afterwards.
  template <typename F>
  int FramesUntil(F&& done, int limit = 64 * 20) {
    int n = 0;
    while (!done() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }
};

// Follows the stock from the first use: the cap of 25, the fade that spaces the notes out, and the
// queue that fills to seven and then waits.
TEST_F(MelodyTest, UsesStockNotesUpToTwentyFiveAndKeepSevenOutOneFadeAtATime) {
  EquipSpecialMoveActionController& move = Begin(10);
  auto& invocation = static_cast<DestroyMelodyInvocation&>(*move.Invocation());
  EXPECT_FALSE(invocation.IsForceAction());
  ASSERT_TRUE(move.StartAction());
  EXPECT_FALSE(move.IsAction());  // the use ends in its own tick
  EXPECT_TRUE(invocation.IsForceAction());
  Melody& melody = Instrument();
  EXPECT_EQ(melody.Type(), Melody::AnimationType::Start);
  EXPECT_EQ(melody.InstrumentAnimation(false), "Start");
  EXPECT_EQ(Count(SeDefine::ViolinAppearance), 1);
  EXPECT_EQ(melody.MusicNoteCount(), 10);
  // The stock would go 10, 20, 30, but the second addition is cut off at 25.
  melody.AddMusicNote(1.0f, Reach(), 10);
  melody.AddMusicNote(1.0f, Reach(), 10);
  EXPECT_EQ(melody.MusicNoteCount(), 25);

  // One note, and no other while it fades in (2/3 s for the violin).
  Frames(1);
  ASSERT_EQ(melody.MusicNoteList().size(), 1u);
  EXPECT_TRUE(melody.MusicNoteList()[0]->isGenerateFade);
  // The fade lasts about 43 ticks. At tick 41 the first note still holds back the second, and at
  // tick 51 the second is out.
  Frames(40);
  EXPECT_EQ(melody.MusicNoteList().size(), 1u);
  Frames(10);
  EXPECT_EQ(melody.MusicNoteList().size(), 2u);
  EXPECT_EQ(melody.Type(), Melody::AnimationType::Loop);
  EXPECT_EQ(melody.InstrumentAnimation(false), "Roop");

  // With nobody in reach seven wait in the queue and the rest stay in stock.
  Frames(64 * 8);
  // The queue and the stock still add up to the cap: 7 + 18 = 25. Eight seconds leave ample time,
  // as seven fades take under five.
  EXPECT_EQ(melody.MusicNoteList().size(), 7u);
  EXPECT_EQ(melody.MusicNoteCount(), 18);
  EXPECT_EQ(Flying(melody), 0);
  // The head number moves on only when a note leaves the queue, and none has.
  EXPECT_EQ(melody.TopCount(), 0);
  for (const Melody::MusicNote* note : melody.MusicNoteList()) {
    EXPECT_FALSE(note->isPoetMelody);
    EXPECT_NE(note->destroyAnimationName.find("Attack"), std::string::npos);
  }

  // The forced state outlives the use, which ended in its own tick, and is lifted by the reset.
  invocation.Reset();
  EXPECT_FALSE(invocation.IsForceAction());
}

TEST_F(MelodyTest, WithTheThirdResearchAnEquippedGrudgeAddsSevenNotes) {
  EquipSpecialMoveActionController& move = Begin(3.9f, 3);  // the count is truncated
  ASSERT_TRUE(move.StartAction());
  Melody& melody = Instrument();
  EXPECT_EQ(melody.MusicNoteCount(), 3);
  Equip(400016, 2);
  FramesUntil([&] { return move.IsPossibleAction(); });
  // Read only after the wait, because notes pass from the stock into the queue meanwhile. The
  // second use then adds 3 of its own and 7 for the grudge, with no tick between the two readings.
  const int before = melody.MusicNoteCount();
  ASSERT_TRUE(move.StartAction());
  EXPECT_EQ(melody.MusicNoteCount(), before + 10);
}

// A use with a count of 0 is still accepted and ends at once, but creates no object.
TEST_F(MelodyTest, NoNotesCallsUpNoInstrument) {
  EquipSpecialMoveActionController& move = Begin(0);
  ASSERT_TRUE(move.StartAction());
  EXPECT_FALSE(move.IsAction());
  Frames(1);
  EXPECT_TRUE(Objects<Melody>().empty());
}

TEST_F(MelodyTest, TheHeadNoteLeavesForAnEnemyInReachAndTheNextAfterAFifthOfASecond) {
  EquipSpecialMoveActionController& move = Begin(3);
  ASSERT_TRUE(move.StartAction());
  Melody& melody = Instrument();
  // Both notes must have finished fading in before the enemy appears. Otherwise the measured
  // delays would include the fade as well as the launch interval.
  FramesUntil([&] { return melody.MusicNoteList().size() == 2 && !melody.MusicNoteList()[1]->isGenerateFade; });
  ASSERT_EQ(melody.MusicNoteList().size(), 2u);
  EXPECT_EQ(Flying(melody), 0);
  EnemyUnit& enemy = Summon(5, Hero().Position().x + 2);
  const int first = FramesUntil([&] { return Flying(melody) >= 1; });
  EXPECT_LE(first, 2);
  EXPECT_EQ(Flying(melody), 1);
  EXPECT_EQ(melody.MusicNoteList()[0]->target, &enemy);
  // A note that hits leaves the list and no longer counts as flying, so hits are added in. Without
  // them the sum could fall back to 1 if the first note lands before the second leaves.
  const int second = FramesUntil([&] { return Flying(melody) + Count(SeDefine::DestroyMelodyHit) >= 2; });
  EXPECT_NEAR(second, 13, 2);  // 0.2 s at 64 ticks a second

  FramesUntil([&] { return Count(SeDefine::DestroyMelodyHit) >= 3 && melody.MusicNoteList().empty(); });
  EXPECT_EQ(Count(SeDefine::DestroyMelodyHit), 3);
  EXPECT_TRUE(melody.MusicNoteList().empty());
  EXPECT_EQ(melody.PoolMusicNoteList().size(), 3u);  // spent notes wait for reuse
  EXPECT_LT(enemy.SoldierParameter().HitPointRate(), 1.0f);
  // Still in use: the instrument stays until a reset.
  EXPECT_NE(melody.Type(), Melody::AnimationType::End);
}

// A note that loses its target in flight is not spent: it gives up its place at the head, gets a
// new number at the tail and still hits once later.
TEST_F(MelodyTest, ANoteWhoseTargetDiesJoinsTheTailAndFliesAgainLater) {
  EquipSpecialMoveActionController& move = Begin(2);
  ASSERT_TRUE(move.StartAction());
  Melody& melody = Instrument();
  FramesUntil([&] { return melody.MusicNoteList().size() == 2 && !melody.MusicNoteList()[1]->isGenerateFade; });
  EnemyUnit& enemy = Summon(5, Hero().Position().x + 2);
  FramesUntil([&] { return Flying(melody) >= 1; });
  // Refers to the note itself, not to its position, because the list is about to be reordered.
  Melody::MusicNote& note = *melody.MusicNoteList()[0];
  ASSERT_TRUE(note.flying);
  Kill(enemy);
  Frames(1);
  EXPECT_TRUE(note.returning);
  EXPECT_EQ(note.target, nullptr);
  // The two notes held numbers 0 and 1. The returning one takes 2 and the next free number becomes
  // 3, so its count is 3 - 1, while the head moves to 1.
  EXPECT_EQ(note.count, melody.NextCount() - 1);  // the tail
  EXPECT_EQ(melody.TopCount(), 1);                // the other note is at the head now
  EXPECT_EQ(Count(SeDefine::DestroyMelodyHit), 0);

  EnemyUnit& next = Summon(5, Hero().Position().x + 3);
  // Two notes make two hits in all: the death of the first target neither lost a note nor counted
  // as a hit.
  FramesUntil([&] { return Count(SeDefine::DestroyMelodyHit) >= 2 && melody.MusicNoteList().empty(); });
  EXPECT_EQ(Count(SeDefine::DestroyMelodyHit), 2);
  EXPECT_LT(next.SoldierParameter().HitPointRate(), 1.0f);
}

TEST_F(MelodyTest, AChangeOfFormSwapsTheInstrumentsAndNotesInPlayKeepTheirRigs) {
  EquipSpecialMoveActionController& move = Begin(3);
  ASSERT_TRUE(move.StartAction());
  Melody& melody = Instrument();
  // Two notes of the first form must be in play before the skill changes it, or there would be
  // nothing to show that old notes keep their look.
  FramesUntil([&] { return melody.MusicNoteList().size() == 2; });
  Skills({{105020, 50}});
  FramesUntil([&] { return move.IsPossibleAction(); });
  sounds.clear();
  ASSERT_TRUE(move.StartAction());
  // The second use joins the instrument already there. Its two rigs overlap for a while, the new
  // one playing in as the old one plays out.
  EXPECT_EQ(&Instrument(), &melody);
  EXPECT_TRUE(melody.IsPoetMelody());
  EXPECT_EQ(melody.InstrumentAnimation(true), "Start");
  EXPECT_EQ(melody.InstrumentAnimation(false), "End");
  EXPECT_EQ(Count(SeDefine::ViolinAppearance), 1);
  // An empty animation name means the rig has finished its end and is switched off.
  FramesUntil([&] { return melody.InstrumentAnimation(false).empty(); }, 64 * 2);
  EXPECT_EQ(melody.InstrumentAnimation(false), "");
  EXPECT_FALSE(melody.GetRigAnimation(false)->GetGameObject().ActiveSelf());
  FramesUntil([&] { return melody.InstrumentAnimation(true) == "Roop"; }, 64 * 2);
  EXPECT_EQ(melody.InstrumentAnimation(true), "Roop");

  int violinNotes = 0, harpNotes = 0;
  // Each note is counted by the form it was made in, not by the instrument's present form. The
  // checks below are lower bounds because the exact split depends on how many notes came out
  // before the second use.
  for (const Melody::MusicNote* note : melody.MusicNoteList()) (note->isPoetMelody ? harpNotes : violinNotes)++;
  EXPECT_GE(violinNotes, 2);
  EXPECT_GE(harpNotes, 1);
  // The transformed use gives a fifth of its strength of the next cool time at once.
  EXPECT_GT(move.CoolTimeGaugeAmount(), 0.0f);
}

TEST_F(MelodyTest, TwoUsersShareOneInstrumentThatEndsOnlyAfterBothLeaveAndItsNotesAreSpent) {
  EquipSpecialMoveActionController& move = Begin(2);
  auto& first = static_cast<DestroyMelodyInvocation&>(*move.Invocation());
  // A second user on the same controller, built by hand and given its unit and enemies directly.
  // Its start must find the first user's instrument and add 2 notes to it, making 4.
  DestroyMelodyInvocation second(move);
  second.SetUnit(&Hero(), enemies);
  ASSERT_TRUE(move.StartAction());
  second.StartAction([] {});
  ASSERT_EQ(Objects<Melody>().size(), 1u);
  Melody& melody = Instrument();
  EXPECT_EQ(melody.UserList().size(), 2u);
  EXPECT_EQ(melody.MusicNoteCount(), 4);
  EXPECT_EQ(first.HeldObject(), second.HeldObject());

  Summon(5, Hero().Position().x + 2);
  // The first user leaves before any note has hit. Its notes belong to the shared stock by now, so
  // all 4 still land.
  first.Reset();
  // The stock and the queue are both emptied before the second user leaves, so the only thing
  // still holding the instrument is that user and the end can follow within one tick.
  FramesUntil([&] { return melody.MusicNoteCount() == 0 && melody.MusicNoteList().empty(); });
  Frames(64);
  EXPECT_EQ(Count(SeDefine::DestroyMelodyHit), 4);
  EXPECT_NE(melody.Type(), Melody::AnimationType::End);  // the second still plays on
  second.Reset();
  Frames(1);
  EXPECT_EQ(melody.Type(), Melody::AnimationType::End);
  FramesUntil([&] { return Objects<Melody>().empty(); }, 64 * 2);
  EXPECT_TRUE(Objects<Melody>().empty());

  // A later use calls up a fresh instrument.
  FramesUntil([&] { return move.IsPossibleAction(); });
  ASSERT_TRUE(move.StartAction());
  EXPECT_EQ(Instrument().Type(), Melody::AnimationType::Start);
}

TEST_F(MelodyTest, NoteHitsTakeCoolTimeOffThisMoveAndAWaitingOne) {
  EquipSpecialMoveActionController& move = Begin(1, 2);  // R1 own help, R2 help to another
  EquipSpecialMoveActionController& other = *Controller(400001);
  auto& invocation = static_cast<DestroyMelodyInvocation&>(*move.Invocation());
  ASSERT_TRUE(move.StartAction());
  EnemyUnit& enemy = Summon(5, Hero().Position().x + 2);
  // A full or running gauge takes no added cool time, so the other move is fired and run to its
  // end first. That leaves it waiting with a partly filled gauge.
  ASSERT_TRUE(other.StartAction());
  FramesUntil([&] { return !other.IsAction(); });
  const float ownBefore = move.CoolTimeGaugeAmount();
  const float otherBefore = other.CoolTimeGaugeAmount();
  ASSERT_LT(otherBefore, 1.0f);
  // The hit is reported directly, with no tick in between, so any rise in the gauges comes from
  // the hit and not from passing time.
  invocation.OnHitUnit(enemy);
  EXPECT_GT(move.CoolTimeGaugeAmount(), ownBefore);
  EXPECT_GT(other.CoolTimeGaugeAmount(), otherBefore);
}

TEST_F(MelodyTest, QueueNumbersWrapAtTenThousand) {
  EquipSpecialMoveActionController& move = Begin(3);
  ASSERT_TRUE(move.StartAction());
  Melody& melody = Instrument();
  // Set before the first tick, while no note has a number yet, so the three notes run across the
  // limit.
  melody.SetCountForTest(9998);
  FramesUntil([&] { return melody.MusicNoteList().size() == 3; });
  ASSERT_EQ(melody.MusicNoteList().size(), 3u);
  // Crossing 10000 takes 10000 off the numbers in use: 9998, 9999 and 10000 become -2, -1 and 0,
  // and the next is 1. Negative numbers are therefore valid, and the order of the queue is kept.
  EXPECT_EQ(melody.TopCount(), -2);
  EXPECT_EQ(melody.NextCount(), 1);
  EXPECT_EQ(melody.MusicNoteList()[0]->count, -2);
  EXPECT_EQ(melody.MusicNoteList()[2]->count, 0);
  // The queue still runs: every note reaches the enemy.
  Summon(5, Hero().Position().x + 2);
  FramesUntil([&] { return Count(SeDefine::DestroyMelodyHit) >= 3; });
  EXPECT_EQ(Count(SeDefine::DestroyMelodyHit), 3);
}

}  // namespace
}  // namespace special_test
