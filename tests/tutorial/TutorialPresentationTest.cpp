// The narration, the overlay with its lifted controls and hole, the fingers and the
// waits, driven on the manager of a running scene with no script playing.
#include "tutorial/TutorialBed.h"

#include "platform/rig/Skeleton.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Build.h"
#include "platform/ui/Layout.h"
#include "ui/channels/ChannelButtonManager.h"

namespace orvane_tutorial_test {
namespace {

using platform::ui::Canvas;
using platform::ui::Node;

class TutorialPresentation : public TutorialBed {
 protected:
  // The flag has to be set before StartScene, because the TutorialBed constructor turned it off
  // and the scene start is where it counts. The buttons come last, as they hang under the HUD that
  // the scene start creates.
  void SetUp() override {
    TutorialBed::SetUp();
    completeTutorials = true;
    StartScene();
    // Controls of a screen under the overlay.
    Node screen = Node::Under(&Hud().GetGameObject(), "TestScreen").Fill();
    plain = &screen.Child("Plain").Box({200, 100}, {0, 300}).AddButton().Object();
    // SortAbove(7) gives this button a canvas of its own at order 7, the number the lift test
    // expects to find again after a release.
    owned = &screen.Child("Owned").Box({200, 100}, {0, -300}).AddButton().SortAbove(7).Object();
  }
  // Names the animation on track 0 of the hermit's rig, or "" when nothing plays there, so a
  // comparison fails cleanly instead of reading a null track.
  std::string Hermit() const {
    const platform::rig::TrackEntry* track = Tutorials().HermitRig()->GetAnimationState()->GetCurrent(0);
    return track != nullptr ? track->AnimationName() : "";
  }
  GameObject* plain = nullptr;
  GameObject* owned = nullptr;
};

// A narration asked for while the last one is still closing opens again at once: its
// text must still type.
TEST_F(TutorialPresentation, ANarrationOpenedWhileTheLastOneClosesTypesItsText) {
  TutorialManager& t = Tutorials();
  t.OpenDialog("First.", 298, false);
  ASSERT_TRUE(RunUntil([&] { return DialogStands() && !t.IsSpeak(); }));
  t.CloseDialog();
  // A single frame lets the close begin without letting it finish, so the second text arrives in
  // the middle of it.
  Frame(1.0 / 60);
  t.OpenDialog("Second.", 298, false);
  ASSERT_TRUE(RunUntil([&] { return DialogStands() && !t.IsSpeak(); }));
  EXPECT_EQ(t.TutorialText()->Text(), "Second.");
}

TEST_F(TutorialPresentation, ATapWhileTypingCompletesTheTextAndTheNextTapEndsTheNarration) {
  TutorialManager& t = Tutorials();
  bool done = false;
  Start(t.OpenDialogAsync("A text long enough to be typing for a while.", 298, false), &done);
  EXPECT_TRUE(t.BackBlack()->GetGameObject().ActiveSelf()) << "an awaited narration darkens the screen";
  // DialogStands turns true only once the opening animation is over, and the text must outlast
  // that wait or there would be no typing left to interrupt.
  ASSERT_TRUE(RunUntil([&] { return DialogStands(); }));
  ASSERT_TRUE(t.IsSpeak());
  EXPECT_EQ(Hermit(), "Speak");
  // TapNarration runs one frame after the click, so the checks below see the state after the
  // manager has had a turn.
  TapNarration();
  EXPECT_FALSE(t.IsSpeak());
  EXPECT_EQ(Hermit(), "Face");
  EXPECT_EQ(t.TutorialText()->Text(), "A text long enough to be typing for a while.");
  EXPECT_FALSE(done) << "the first tap only completes the text";
  TapNarration();
  EXPECT_TRUE(done);
  EXPECT_TRUE(t.NextCursor()->ActiveSelf()) << "another text follows";
  EXPECT_TRUE(DialogStands()) << "isClose false keeps the dialog";

  // isClose true: no marker, and the end waits for the close animation.
  Start(t.OpenDialogAsync("Last.", 298, true), &done);
  EXPECT_FALSE(t.NextCursor()->ActiveSelf());
  ReadAndTap();
  // The tap's own frame is too short for the closing animation, so the step must still be waiting
  // here.
  EXPECT_FALSE(done);
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_FALSE(t.TutorialDialog()->GetGameObject().ActiveSelf()) << "ended after the close";
  EXPECT_FALSE(t.BackBlack()->GetGameObject().ActiveSelf());
}

TEST_F(TutorialPresentation, ATapDuringTheOpeningCountsAsTheSkip) {
  TutorialManager& t = Tutorials();
  bool done = false;
  Start(t.OpenDialogAsync("Typed after the opening.", 0, false), &done);
  // Guards the premise: if the opening were already over, the tap below would be an ordinary skip.
  ASSERT_TRUE(t.TutorialDialog()->IsAnimating());
  TapNarration();
  EXPECT_FALSE(t.IsSpeak());
  EXPECT_EQ(Hermit(), "Face");
  // IsSpeak is already false although the text is not complete, so the wait has to compare the
  // text itself.
  ASSERT_TRUE(RunUntil([&] { return t.TutorialText()->Text() == "Typed after the opening."; }))
      << "the text still types itself out";
  TapNarration();
  EXPECT_TRUE(done) << "the next tap ends the narration";
}

// The bool given to AddCanvas and CanvasDestroy picks the level, false for the overlay and true
// for the sunburst, and AddCanvas returns whether the object was lifted already. A release counts
// only at the level the object now has: lifted with false and then with true, it stays lifted
// through CanvasDestroy(false) and comes down with CanvasDestroy(true).
TEST_F(TutorialPresentation, LiftsGiveTheirOwnCanvasBackAndBorrowedOnesComeBackAsTheyWere) {
  TutorialManager& t = Tutorials();
  // The tutorial's own canvas: added, lifted to the sunburst, released by the sunburst's call.
  EXPECT_FALSE(t.AddCanvas(plain, false));
  EXPECT_TRUE(t.BackBlack()->GetGameObject().ActiveSelf());
  EXPECT_EQ(LiftOrder(*plain), t.GetSortingOrder(false));
  EXPECT_TRUE(t.AddCanvas(plain, true));
  EXPECT_EQ(LiftOrder(*plain), t.GetSortingOrder(true));
  EXPECT_GT(t.GetSortingOrder(true), t.GetSortingOrder(false));
  t.CanvasDestroy(plain, false);
  EXPECT_EQ(t.LiftedCount(), 1u) << "the overlay's call does not release a sunburst lift";
  t.CanvasDestroy(plain, true);
  EXPECT_EQ(t.LiftedCount(), 0u);
  // LiftOrder gives -1 both for a missing canvas and for one that does not override sorting, so
  // this proves the lift is over, not that the component is gone.
  EXPECT_EQ(LiftOrder(*plain), -1);
  EXPECT_FALSE(t.BackBlack()->GetGameObject().ActiveSelf());

  // A control drawn on a canvas of its own keeps it, with its own order, after the lift.
  t.AddCanvas(owned, true);
  EXPECT_EQ(LiftOrder(*owned), t.GetSortingOrder(true));
  t.CanvasDestroy(owned, true);
  ASSERT_NE(owned->GetComponent<Canvas>(), nullptr);
  EXPECT_EQ(LiftOrder(*owned), 7) << "borrowed canvases come back as they were";
  // A second release with no lift outstanding must leave the button's canvas and its order 7
  // alone.
  t.CanvasDestroy(owned, true);
  EXPECT_NE(owned->GetComponent<Canvas>(), nullptr) << "a canvas the tutorial did not add stays";
  EXPECT_EQ(LiftOrder(*owned), 7);

  // Released while hidden, the tutorial's own canvas goes.
  t.AddCanvas(plain, false);
  plain->SetActive(false);
  t.CanvasDestroy(plain, false);
  // The component is looked up only after a frame, unlike the sorting order above, which is read
  // straight after the release.
  Frame(1.0 / 60);
  EXPECT_EQ(plain->GetComponent<Canvas>(), nullptr);
}

TEST_F(TutorialPresentation, AnUnmaskLiftCutsAHoleAndShowsNoSunburst) {
  TutorialManager& t = Tutorials();
  t.SetFrontObject(plain, true);
  // The last argument matches the one given to SetFrontObject: true for the hole, false for the
  // sunburst. The 180 comes back below as the finger's z rotation.
  t.ActiveFingerArrow(plain, {0, 0}, 180, true, Orvane::ChannelType::None, true);
  EXPECT_EQ(plain->GetComponent<Canvas>(), nullptr) << "no canvas";
  EXPECT_TRUE(t.BackBlackUnmask()->Enabled());
  EXPECT_EQ(t.BackBlackUnmask()->Target(), plain->GetComponent<platform::ui::RectTransform>());
  EXPECT_TRUE(t.BackBlack()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(t.Sunburst()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(t.Overlap()->ActiveSelf());
  EXPECT_TRUE(t.FingerArrow()->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(t.FingerArrow()->GetGameObject().GetTransform().LocalEulerAngles().z, 180);
  Frame(1.0 / 60);
  EXPECT_TRUE(t.FingerArrow()->GetCurrentAnimatorStateInfo(0).IsName("Animation"));
  // Lift and finger are taken down by separate calls, and the hole and the darkening are checked
  // once both have run.
  t.DestroyFrontObject(plain);
  t.InactiveFingerArrow(plain);
  EXPECT_FALSE(t.BackBlackUnmask()->Enabled());
  EXPECT_FALSE(t.BackBlack()->GetGameObject().ActiveSelf());

  // A lifted control: the sunburst and the overlap, the finger on the control's centre.
  t.SetFrontObject(plain, false);
  t.ActiveFingerArrow(plain, {0, -20}, 0, true, Orvane::ChannelType::None, false);
  EXPECT_TRUE(t.Sunburst()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(t.Overlap()->ActiveSelf());
  ASSERT_EQ(t.FingerArrowConstraint()->SourceCount(), 1u);
  // The constraint's first source is the pointed-at control, which is also how FingerTarget in
  // SummonStepBed learns what to tap.
  EXPECT_EQ(t.FingerArrowConstraint()->GetSource(0).source.Get(), plain);
  EXPECT_FLOAT_EQ(t.FingerArrowConstraint()->TranslationOffset().y, -20);
  EXPECT_EQ(t.SunburstConstraint()->GetSource(0).source.Get(), plain);
}

TEST_F(TutorialPresentation, AFingerForAnotherChannelFadesInWhenThePlayerOpensIt) {
  TutorialManager& t = Tutorials();
  t.ActiveFingerArrow(plain, {0, 0}, 0, false, Orvane::ChannelType::Shop, false);
  EXPECT_FLOAT_EQ(t.FingerCanvasGroup()->Alpha(), 0);
  Hud().ChannelBar()->ForceChangeChannel(Orvane::ChannelType::Shop, -1, -1);
  EXPECT_EQ(t.NowChannelType(), Orvane::ChannelType::Shop);
  // At 60 frames a second 0.2 s is 12 frames; the extra one keeps rounding of the summed frame
  // times from leaving the fade just short of 1.
  RunFor(0.2);
  Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(t.FingerCanvasGroup()->Alpha(), 1) << "within 0.2 s";
  Hud().ChannelBar()->ForceChangeChannel(Orvane::ChannelType::LevelUpStatus, -1, -1);
  Frame(1.0 / 60);
  // Only one frame has passed since the channel changed, so the fade need only have begun; alpha
  // may still be well above 0.
  EXPECT_LT(t.FingerCanvasGroup()->Alpha(), 1) << "it fades out off its channel";
}

TEST_F(TutorialPresentation, CompoundStepsAndWaits) {
  TutorialManager& t = Tutorials();
  bool done = false;
  // A condition that already holds shows nothing.
  Start(t.SetFrontAndFingerArrow(plain, [] { return true; }, {0, 0}, 0, true, false, Orvane::ChannelType::None), &done);
  // No frame has run since Start, so the step must have checked its condition first and ended
  // without suspending.
  EXPECT_TRUE(done);
  EXPECT_EQ(t.LiftedCount(), 0u);
  EXPECT_FALSE(t.FingerArrow()->GetGameObject().ActiveSelf());

  bool pressed = false;
  Start(t.SetFrontAndFingerArrow(plain, [&] { return pressed; }, {0, 0}, 0, true, false, Orvane::ChannelType::None),
        &done);
  EXPECT_EQ(LiftOrder(*plain), t.GetSortingOrder(true)) << "lifted to the sunburst's level";
  // The step holds a reference to this local and polls it, so one frame is enough to end the step
  // and undo the lift.
  pressed = true;
  Frame(1.0 / 60);
  EXPECT_TRUE(done);
  EXPECT_EQ(LiftOrder(*plain), -1);
  EXPECT_FALSE(t.BackBlack()->GetGameObject().ActiveSelf());

  // WaitUntil(a, b) yields whether a holds.
  bool a = false, b = false, result = true;
  // The result starts as true and only b is raised, so reading false shows that the step wrote it.
  Start(t.WaitUntil([&] { return a; }, [&] { return b; }, &result), &done);
  b = true;
  Frame(1.0 / 60);
  EXPECT_TRUE(done);
  EXPECT_FALSE(result);

  // Slide leaves the moving finger shown; the moving finger goes last among its siblings.
  bool slid = false;
  Start(t.Slide(plain, plain->Parent(), TutorialManager::FingureSlideType::Up, [&] { return slid; }), &done);
  // The reference is taken once and stays good while the finger changes parents, from the canvas
  // to the button's parent and back.
  GameObject& mover = t.MoveFingerAnimator()->GetGameObject();
  Frame(1.0 / 60);
  EXPECT_TRUE(t.MoveFingerAnimator()->GetCurrentAnimatorStateInfo(0).IsName("SlideUp"));
  EXPECT_EQ(mover.Parent(), plain->Parent());
  EXPECT_EQ(mover.SiblingIndex(), plain->Parent()->ChildCount() - 1);
  slid = true;
  Frame(1.0 / 60);
  EXPECT_TRUE(done);
  EXPECT_TRUE(mover.ActiveSelf());
  // Whoever calls Slide must also put the finger away; this hides it and returns it to the
  // tutorial canvas, so it does not remain a child of the screen it pointed into.
  t.InactiveMoveFingerArrow();
  EXPECT_FALSE(mover.ActiveSelf());
  EXPECT_EQ(mover.Parent(), t.TutorialCanvas());
}

}  // namespace
}  // namespace orvane_tutorial_test
