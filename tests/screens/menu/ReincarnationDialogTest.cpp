// The reincarnation dialog in the game scene: its typed pages, the question and the one
// order of saves, flag, tutorial switch and level-ups behind it, the direction that
// follows its rig's own track time and events, and the taps that end it and lead to
// the title scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Localization.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "screens/hero/levelup/ReincarnationDialog.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/SoundManager.h"
#include "shell/TaskDialogManager.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/ReincarnationController.h"
#include "store/groups/ProgressGroups.h"
#include "support/GameSceneBed.h"
#include "ui/icons/SelectStatusButton.h"

namespace {

using namespace Orvane;
using Color = platform::engine::Color;
namespace Store = Data::DataStore;

// Walks the reincarnation dialog from its typed pages through the question to the direction and
// the return to the title. Start brings up the battle, sets the count and keeps the dialog in
// dialog_; Open, Ask and Answer then have to follow in that order, each building on the one
// before. For exact checks HoldDirection swaps in a rig with events at whole seconds before the
// dialog opens, and At places its track time and runs one frame. Saves are counted from the
// captured log, and the stored flag is read back from the store.
std::string Page(const char* key, int page) { return Localization::GetText(LocalizeSheet::Reincarnation, key, page); }

// A direction rig whose events lie at round times, so each span's middle is easy to name.
std::shared_ptr<platform::rig::RigData> TestRig() {
  auto data = std::make_shared<platform::rig::RigData>();
  data->name = "TestDirection";
  data->bones.push_back({"root", "", {}});
  platform::rig::AnimationData animation;
  animation.name = "animation";
  // Longer than the last event at 9 s, so the caption's short spans still fit inside the track.
  animation.duration = 10;
  // Events of one name are told apart by their order, and each pair bounds a span. The four named
  // Cat give 2 to 3, 3 to 5 and 4 to 5, so adding or moving one shifts the meaning of those after
  // it.
  const std::pair<const char*, float> events[] = {
      {"Screen", 1}, {"Screen", 2}, {"Cat", 2}, {"Cat", 3}, {"Cat", 4}, {"Cat", 5}, {"BackLight", 6},
      {"BackLight", 7}, {"Appear", 7}, {"BackLight", 8}, {"Appear", 8}, {"Reincarnation", 9}};
  for (const auto& [name, time] : events) {
    platform::rig::EventData e;
    e.name = name;
    e.time = time;
    animation.events.push_back(e);
  }
  data->animations.push_back(animation);
  return data;
}

// Compares channel by channel with a small tolerance, since blended floats seldom match exactly;
// the label tells which colour was off.
void ExpectNear(Color got, Color want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 1e-4) << what;
  EXPECT_NEAR(got.g, want.g, 1e-4) << what;
  EXPECT_NEAR(got.b, want.b, 1e-4) << what;
  EXPECT_NEAR(got.a, want.a, 1e-4) << what;
}

class Reincarnation : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    platform::engine::Log::ChooseMinimumLevel(platform::engine::LogLevel::Debug);
  }

  void StartGame(int reincarnations = 0) { ASSERT_NO_FATAL_FAILURE(Start(reincarnations)); }
  // The body sits apart from StartGame so that its failures are caught by the wrapper there. It
  // stays void because a gtest ASSERT leaves by a plain return.
  void Start(int reincarnations) {
    MakeAccount();
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
    // The count must be set before Dialog runs, because Initialize is given this player and the
    // choice of texts depends on the count.
    if (reincarnations > 0) Player().GetReincarnationController().SetReincarnationCount(reincarnations);
    dialog_ = Dialog();
    ASSERT_NE(dialog_, nullptr);
  }
  TaskDialogManager& Queue() const { return *parts.hud->GetTaskDialogManager(); }
  // The hero channel's template, made and initialised as its row does.
  ReincarnationDialog* Dialog() {
    // A local pointer lets the initialiser below capture the player alone and not the fixture.
    PlayerDataManager* player = &Player();
    // The hero channel registers it when it first opens.
    Queue().AddPrefabDialog(DialogType::Reincarnation,
                            [](platform::engine::GameObject* parent) -> ITaskDialog* {
                              return ReincarnationDialog::Create(parent);
                            });
    return Queue().GetPrefabDialog<ReincarnationDialog>(DialogType::Reincarnation,
                                                        [player](ReincarnationDialog* d) { d->Initialize(player); });
  }
  // Goes through the queue and not straight to the dialog, so the queue also knows it is open. It
  // returns when the opening animation is over, while page 1 may still be typing.
  bool Open() {
    Queue().OpenDialog<ReincarnationDialog>(DialogType::Reincarnation, [](ReincarnationDialog* d) { d->OpenDialog(); });
    return RunUntil([&] { return Dialog()->IsOpen() && !Dialog()->IsAnimating(); });
  }
  // Both texts must be at rest, because a page can have a second one that types after the first.
  bool Typed() {
    return RunUntil([&] { return !Dialog()->Text1()->IsAnimation() && !Dialog()->Text2()->IsAnimation(); });
  }
  bool ButtonShown() const { return dialog_->ReincarnateButton()->GetGameObject().ActiveSelf(); }
  bool Text2Shown() const { return dialog_->Text2()->GetGameObject().ActiveSelf(); }

  // From the last page to the open question.
  StandardCommonDialog* Ask() {
    // The first call begins page 3, which would type; the second finds it already begun and shows
    // it in full. That brings out the button without waiting, and a page that still hides it gives
    // null here.
    dialog_->SetPage(3);
    dialog_->SetPage(3);
    if (!ButtonShown()) return nullptr;
    dialog_->ReincarnateButton()->ClickCallback()();
    if (!RunUntil([&] { return dialog_->Question() != nullptr && !dialog_->Question()->IsAnimating(); })) return nullptr;
    return dialog_->Question();
  }
  // Presses the question's button (0 No, 1 Yes) and waits for the flow behind it.
  bool Answer(int button) {
    // Returns true once the direction has begun, and false if the question never came up or the
    // wait ran out.
    StandardCommonDialog* q = Ask();
    if (q == nullptr) return false;
    q->GetButton(button)->ClickCallback()();
    return RunUntil([&] { return dialog_->IsAnimation(); });
  }
  // The direction under the test's clock: the rig stands still but where the test puts it.
  void HoldDirection() {
    // The rig data is swapped first and Initialize comes last, so the dialog sets itself up with
    // the new events. With the Owner mode the rig does not advance by itself, so its time stands
    // wherever At puts it.
    platform::rig::SkeletonGraphic* rig = dialog_->ReincarnationAnimation();
    rig->SetRigData(TestRig());
    rig->SetUpdateMode(platform::rig::UpdateMode::Owner);
    dialog_->Initialize(&Player());
  }
  void At(float time) {
    // The sequences read the track time during a frame, so moving it alone changes nothing on
    // screen; the frame after it is what applies the new time.
    dialog_->ReincarnationAnimation()->GetAnimationState()->GetCurrent(0)->SetTrackTime(time);
    Frame(1.0 / 60);
  }

  // A running total over the captured log, to be compared before and after a step.
  int LocalSaves() const {
    int n = 0;
    for (const auto& line : logLines) n += line.text.find("セーブ完了") != std::string::npos;
    return n;
  }

  void Confirm(int button, bool answer);

  // Set by Start and not owned here; null until then.
  ReincarnationDialog* dialog_ = nullptr;
};

TEST_F(Reincarnation, PagesTypeOncePerOpeningAndTheButtonWaitsForTheLastPageTyped) {
  StartGame();
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->Page(), 1);
  EXPECT_TRUE(dialog_->Text1()->IsAnimation()) << "page 1 types itself";
  ASSERT_TRUE(Typed());
  EXPECT_EQ(dialog_->Text1()->Text(), Page("Reincarnation_1", 1));
  EXPECT_FALSE(Text2Shown()) << "no second text for a first-timer";
  EXPECT_FALSE(ButtonShown());

  dialog_->NextButton()->ClickCallback()();
  ASSERT_TRUE(Typed());
  EXPECT_FALSE(Text2Shown());
  dialog_->NextButton()->ClickCallback()();
  EXPECT_EQ(dialog_->Page(), 3);
  EXPECT_TRUE(dialog_->Text1()->IsAnimation());
  EXPECT_FALSE(ButtonShown()) << "not while page 3 types";
  ASSERT_TRUE(Typed());
  EXPECT_TRUE(ButtonShown());
  // The button merely looks unavailable on the last page; it still takes the press below, which
  // must leave the page where it is.
  EXPECT_EQ(dialog_->NextButton()->StatusIndex(), SelectStatusButton::ImpossibleIndex);

  // Next on the last page stays there.
  dialog_->NextButton()->ClickCallback()();
  EXPECT_EQ(dialog_->Page(), 3);
  EXPECT_FALSE(dialog_->Text1()->IsAnimation());
  EXPECT_TRUE(ButtonShown());

  // Revisited pages show at once.
  dialog_->BackButton()->ClickCallback()();
  EXPECT_EQ(dialog_->Page(), 2);
  EXPECT_FALSE(dialog_->Text1()->IsAnimation());
  EXPECT_EQ(dialog_->Text1()->Text(), Page("Reincarnation_1", 2));
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(dialog_->NextButton()->StatusIndex(), SelectStatusButton::PossibleIndex);
  dialog_->BackButton()->ClickCallback()();
  EXPECT_EQ(dialog_->Page(), 1);

  // Back on page 1 closes; the next opening types page 1 again.
  dialog_->BackButton()->ClickCallback()();
  // Both the dialog and its entry in the queue must be closed before it is opened again through
  // the queue.
  ASSERT_TRUE(RunUntil([&] { return !dialog_->IsOpen() && !Queue().IsOpen(DialogType::Reincarnation); }));
  // This is the record of how far the pages have been typed. Its return to 0 is what lets page 1
  // type again at the next opening.
  EXPECT_EQ(dialog_->AnimationPage(), 0);
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog_->Page(), 1);
  EXPECT_TRUE(dialog_->Text1()->IsAnimation());
}

TEST_F(Reincarnation, TheSkipShowsThePageInFullAndARepeatReincarnatorReadsItsOwnTexts) {
  StartGame(1);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(dialog_->IsReincarnationBefore());
  EXPECT_TRUE(dialog_->Text1()->IsAnimation());
  dialog_->SkipButton()->OnClick().Emit();
  EXPECT_FALSE(dialog_->Text1()->IsAnimation());
  // A repeat player reads the second set of texts in place of the first on page 1, both sets
  // together on page 2, and the first set again on page 3.
  EXPECT_EQ(dialog_->Text1()->Text(), Page("Reincarnation_2", 1));
  EXPECT_FALSE(Text2Shown());

  // Page 2: the second text follows the first, typed too.
  dialog_->NextButton()->ClickCallback()();
  // Waits for the second text to appear before asking whether typing has ended; in the gap after
  // the first text both could be at rest.
  ASSERT_TRUE(RunUntil([&] { return Text2Shown(); }));
  EXPECT_EQ(dialog_->Text1()->Text(), Page("Reincarnation_1", 2));
  ASSERT_TRUE(Typed());
  EXPECT_EQ(dialog_->Text2()->Text(), Page("Reincarnation_2", 2));

  // Page 3 skipped while it types: the button shows at once.
  dialog_->NextButton()->ClickCallback()();
  EXPECT_FALSE(ButtonShown());
  // The skip has to do what the end of typing does, so the button must be there without another
  // frame.
  dialog_->SkipButton()->OnClick().Emit();
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(dialog_->Text1()->Text(), Page("Reincarnation_1", 3));
}

// The question's button (0 No, 1 Yes, -1 the back key), then what the flow did.
void Reincarnation::Confirm(int button, bool answer) {
  StartGame();
  WeaponStatusController& weapons = Player().GetWeaponStatusController();
  LevelUpItemStatusData* weapon = weapons.LevelUpItemStatusDataList().front();
  // Forty duplicates give the automatic level-up something to spend; without them the level check
  // at the end could not tell whether it ran.
  weapons.AddItem(weapon->Id(), 40);
  const int32_t level = weapon->Level();
  ASSERT_TRUE(Open());
  StandardCommonDialog* q = Ask();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->ButtonCount(), 2);
  EXPECT_FALSE(q->CloseButton() != nullptr && q->CloseButton()->GetGameObject().ActiveSelf());
  // Asking alone must not set the flag, so the later true can come only from the answer.
  EXPECT_FALSE(Store::Reincarnation::LoadReincarnationReset());
  const int saves = LocalSaves();
  // The back key goes in through the engine's input and is taken up in a later frame, unlike the
  // button, whose callback runs here.
  if (button < 0)
    platform::engine::Input::PressBackKey();
  else
    q->GetButton(button)->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return dialog_->IsAnimation(); }));
  EXPECT_EQ(dialog_->Answer(), answer);
  EXPECT_EQ(Player().GetTutorialDataController().IsPlayTutorial(), answer);
  EXPECT_TRUE(Store::Reincarnation::LoadReincarnationReset()) << "on disk as the direction starts";
  EXPECT_TRUE(Player().GetReincarnationController().IsStartReincarnation());
  EXPECT_TRUE(Manager().IsStartReincarnation()) << "the battle loop stops";
  // Exactly two saves, whichever answer was given. They are counted from after the question
  // opened, so earlier ones do not matter.
  EXPECT_EQ(LocalSaves() - saves, 2);
  EXPECT_GT(weapon->Level(), level) << "the duplicates became levels";
  // Nothing closes it any more.
  dialog_->CloseDialog();
  // Once the direction has begun a close request is refused, because the reset is already on disk
  // and has to be carried through.
  EXPECT_TRUE(dialog_->IsOpen());
}

TEST_F(Reincarnation, YesStoresTrueAfterTheFirstSaveAndTheFlagIsOnDiskBeforeTheDirection) { Confirm(1, true); }
TEST_F(Reincarnation, NoStoresFalse) { Confirm(0, false); }
TEST_F(Reincarnation, TheBackKeyOnTheQuestionAnswersNo) { Confirm(-1, false); }

TEST_F(Reincarnation, AQuestionDestroyedUnansweredLeavesNothingSavedOrFlagged) {
  StartGame();
  ASSERT_TRUE(Open());
  StandardCommonDialog* q = Ask();
  ASSERT_NE(q, nullptr);
  // The save files are taken as they stand before the question goes, so the comparison below also
  // notices a write that leaves no log line.
  const auto files = SaveFiles();
  const int saves = LocalSaves();
  // Removes the question without a press, so neither answer is given. The flow waiting behind it
  // has to end quietly and not take this for a No.
  platform::engine::Destroy(&q->GetGameObject());
  RunFor(0.5);
  EXPECT_FALSE(dialog_->IsAnimation());
  EXPECT_FALSE(Store::Reincarnation::LoadReincarnationReset());
  EXPECT_FALSE(Player().GetReincarnationController().IsStartReincarnation());
  EXPECT_EQ(LocalSaves(), saves);
  EXPECT_EQ(SaveFiles(), files);
  // The dialog is usable again.
  EXPECT_NE(Ask(), nullptr);
}

TEST_F(Reincarnation, TheSequencesFollowTheTrackTimeAndEndExactly) {
  StartGame();
  HoldDirection();
  ASSERT_TRUE(Open());
  // The frame's place and height are taken before the answer, as the direction moves and stretches
  // it from there.
  platform::ui::RectTransform* frame = dialog_->DialogParent();
  const float y0 = frame->AnchoredPosition().y;
  const float h0 = frame->SizeDelta().y;
  ASSERT_TRUE(Answer(1));
  SoundManager* sound = director->Sound();
  ASSERT_NE(sound, nullptr);
  // The direction silences the mixer and leaves the player's settings alone, so the old volumes
  // are still there to return to.
  EXPECT_EQ(sound->BgmVolume(), 0);
  EXPECT_EQ(sound->BattleSeVolume(), 0);
  UserStatusManager& status = Player().GetUserStatusManager();
  EXPECT_GT(status.BgmVolume(), 0) << "the stored settings stay";
  EXPECT_GT(status.BattleSeVolume(), 0);
  EXPECT_TRUE(dialog_->ScreenButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(dialog_->ReincarnationAnimation()->GetGameObject().ActiveSelf());

  const float dialogHeight = dialog_->GetGameObject().GetComponent<platform::ui::RectTransform>()->GetRect().height;
  const float endHeight = ReincarnationDialog::EndHeight(h0, dialogHeight);
  // The frame ends at scale 1.4 and must then reach 50 beyond the dialog height. A height of 1000
  // shows as 1400, which is 650 short of 2050; divided by 1.4 that adds about 464, and 1464 times
  // 1.4 is 2050. A height of 1600 already shows as 2240 and stays.
  EXPECT_FLOAT_EQ(ReincarnationDialog::EndHeight(1000, 2000), 1000 + (2050 - 1400) / 1.4f);
  EXPECT_FLOAT_EQ(ReincarnationDialog::EndHeight(1600, 2000), 1600) << "already covering: no growth";

  // Screen scale over "Screen" 1 s -> 2 s.
  struct ScreenRow {
    float time, scale, y, height, alpha;
  };
  // One time before the span, its middle and one after it. Halfway the scale is 1.2 of 1 to 1.4,
  // the offset is halved, the height lies midway and the alpha is 0.5.
  for (const ScreenRow& r : {ScreenRow{0.5f, 1, y0, h0, 1}, ScreenRow{1.5f, 1.2f, y0 / 2, (h0 + endHeight) / 2, 0.5f},
                             ScreenRow{2.5f, 1.4f, 0, endHeight, 0}}) {
    At(r.time);
    SCOPED_TRACE(r.time);
    EXPECT_NEAR(frame->GetGameObject().GetTransform().LocalScale().x, r.scale, 1e-4);
    EXPECT_NEAR(frame->AnchoredPosition().y, r.y, 1e-3);
    EXPECT_NEAR(frame->SizeDelta().y, r.height, 1e-3);
    EXPECT_NEAR(dialog_->DiscriptionStatusGroup()->Alpha(), r.alpha, 1e-4);
    // The text must let taps through from the start, even while it is still fully visible.
    EXPECT_FALSE(dialog_->DiscriptionStatusGroup()->BlocksRaycasts());
  }
  // Exact on purpose: the end value is assigned, so no rounding from the blend may remain.
  EXPECT_EQ(frame->GetGameObject().GetTransform().LocalScale().x, 1.4f) << "set exactly at the end";
  EXPECT_EQ(dialog_->DiscriptionStatusGroup()->Alpha(), 0);
}

TEST_F(Reincarnation, TheHeroAndTheBackgroundChangeByTheirEventsAndTheCaptionEndsTheDirection) {
  StartGame();
  HoldDirection();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Answer(1));
  const auto heroScale = [&] { return dialog_->HeroParent()->GetTransform().LocalScale().x; };
  struct HeroRow {
    float time, scale;
    Color black, main;
    float groupAlpha;
  };
  const Color white{1, 1, 1, 1}, clearWhite{1, 1, 1, 0}, black{0, 0, 0, 1};
  // Cat 2 -> 3 -> 5 scale; Cat 2 -> 3 and 4 -> 5 colours; BackLight 6 hides; Appear 7 -> 8.
  const HeroRow rows[] = {
      {2.5f, 1.025f, {0.5f, 0.5f, 0.5f, 0.5f}, white, 1},
      {3.5f, 1.05f - 0.15f * 0.25f, clearWhite, white, 1},
      {4.5f, 1.05f - 0.15f * 0.75f, clearWhite, {1, 1, 1, 0.5f}, 1},
      {5.5f, 0.9f, black, clearWhite, 1},
      {6.5f, 0.9f, black, white, 0},
      {7.5f, 0.9f, black, white, 0.5f},
      {8.5f, 0.9f, black, white, 1},
  };
  // At 2.5 s the scale is midway from 1 to 1.05. The next span runs two seconds, so 3.5 s is a
  // quarter of the way from 1.05 to 0.9 and gives 1.0125, and 4.5 s is three quarters and gives
  // 0.9375. The main colour changes back at 6.5 s, while the group alpha is 0 and the change
  // cannot be seen.
  for (const HeroRow& r : rows) {
    At(r.time);
    SCOPED_TRACE(r.time);
    EXPECT_NEAR(heroScale(), r.scale, 1e-4);
    ExpectNear(dialog_->BlackColor(), r.black, "_Black");
    ExpectNear(dialog_->MainColor(), r.main, "_Color");
    EXPECT_NEAR(dialog_->HeroCanvasGroup()->Alpha(), r.groupAlpha, 1e-4);
  }
  ExpectNear(dialog_->HeroShadowImage()->GetColor(), {0, 0, 0, 0.25f}, "shadow");
  EXPECT_FALSE(dialog_->Circle2Animation()->GetGameObject().ActiveSelf());
  ExpectNear(dialog_->Circle1Animation()->GetColor(), white, "circle 1");

  // Back colour over BackLight 6 -> 7 -> 8 is checked on a fresh run of the same rig.
  // The caption: from the "Reincarnation" event at 9 s, 0.13333 s in, then 0.066667 s.
  TextEx* caption = dialog_->CompleteText();
  // The clock still stands at 8.5 s, so the caption object is active before its event starts the
  // scaling.
  EXPECT_TRUE(caption->GetGameObject().ActiveSelf());
  EXPECT_TRUE(dialog_->IsAnimation());
  // Halfway through the first span the scale lies midway between 3 and 0.9, at 1.95.
  At(9.0f + 0.13333f / 2);
  EXPECT_NEAR(caption->GetGameObject().GetTransform().LocalScale().x, (3 + 0.9f) / 2, 1e-3);
  EXPECT_TRUE(dialog_->IsAnimation());
  // The two spans together take 0.2 s and so end at 9.2 s; here the scale has settled at 1.
  At(9.5f);
  EXPECT_EQ(caption->GetGameObject().GetTransform().LocalScale().x, 1.0f);
  EXPECT_FALSE(dialog_->IsAnimation()) << "the caption settled";
}

TEST_F(Reincarnation, TheBackgroundGoesToItsEndColoursAndBack) {
  StartGame();
  HoldDirection();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Answer(1));
  using D = ReincarnationDialog;
  // Averages the colour channels and fixes alpha at 1, since the background stays opaque
  // throughout.
  const auto mid = [](Color a, Color b) { return Color{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, 1}; };
  struct Row {
    float time;
    Color top, bottom;
  };
  // The colours go out from 6 to 7 s and return from 7 to 8 s, so 6.5 s and 7.5 s must give the
  // same blend.
  for (const Row& r : {Row{5.5f, D::BackTopStart, D::BackBottomStart},
                       Row{6.5f, mid(D::BackTopStart, D::BackTopEnd), mid(D::BackBottomStart, D::BackBottomEnd)},
                       Row{7.0f, D::BackTopEnd, D::BackBottomEnd},
                       Row{7.5f, mid(D::BackTopStart, D::BackTopEnd), mid(D::BackBottomStart, D::BackBottomEnd)},
                       Row{8.5f, D::BackTopStart, D::BackBottomStart}}) {
    At(r.time);
    SCOPED_TRACE(r.time);
    ExpectNear(dialog_->BackgroundTop(), r.top, "top");
    ExpectNear(dialog_->BackgroundBottom(), r.bottom, "bottom");
  }
  EXPECT_EQ(dialog_->BackgroundTop(), D::BackTopStart) << "ends set exactly";
}

TEST_F(Reincarnation, AFirstTimersTapsWaitForTheCaptionThenTheTapFadesToTheTitle) {
  StartGame();
  HoldDirection();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Answer(1));
  At(3);
  // With no earlier reincarnation the direction cannot be cut short, so this tap must change
  // nothing, not even the button that took it.
  dialog_->OnClickScreenButton();
  EXPECT_TRUE(dialog_->IsAnimation()) << "ignored";
  EXPECT_TRUE(dialog_->ScreenButton()->GetGameObject().ActiveSelf());
  At(9.5f);
  ASSERT_FALSE(dialog_->IsAnimation());
  dialog_->OnClickScreenButton();
  // The button goes with the accepted tap, so a second one cannot reach it during the fade.
  EXPECT_FALSE(dialog_->ScreenButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(Loads("GameLoading"), 0) << "after the fade";
  ASSERT_TRUE(RunUntil([&] { return Loads("GameLoading") == 1; }));
}

TEST_F(Reincarnation, ARepeatReincarnatorsFirstTapEndsTheDirectionAndSilencesIt) {
  // The dialog's own rig runs here, without HoldDirection, since the point is to break off a
  // direction in progress.
  StartGame(2);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Answer(1));
  RunFor(0.5);
  // A copy of the list, so that the expected number stays the same if the dialog empties its own
  // while stopping.
  const auto sounds = dialog_->SoundDataList();
  int stopped = 0;
  for (const auto& s : sounds) s->OnStop.Connect([&stopped] { ++stopped; });
  dialog_->OnClickScreenButton();
  EXPECT_FALSE(dialog_->IsAnimation());
  Frame(1.0 / 60);
  // Breaking off must leave the same picture as running to the end: description gone, hero
  // visible, background back at its start colours and caption at scale 1.
  EXPECT_EQ(dialog_->DiscriptionStatusGroup()->Alpha(), 0) << "the sequences took their end values";
  EXPECT_EQ(dialog_->HeroCanvasGroup()->Alpha(), 1);
  EXPECT_EQ(dialog_->BackgroundTop(), ReincarnationDialog::BackTopStart);
  EXPECT_EQ(dialog_->CompleteText()->GetGameObject().GetTransform().LocalScale().x, 1.0f);
  EXPECT_GE(stopped, static_cast<int>(sounds.size()));
  EXPECT_EQ(Player().GetReincarnationController().ReincarnationCount(), 2) << "until the title applies the reset";

  // The first tap ended the direction; this second one is what leaves for the title.
  dialog_->OnClickScreenButton();
  ASSERT_TRUE(RunUntil([&] { return Loads("GameLoading") == 1; }));
}

}  // namespace
