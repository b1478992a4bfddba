// The prologue scene as the title loads it: held until its manager is set, then the
// story for the player's language with its captions, the skip, and the one end.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Localization.h"
#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/rig/AnimationState.h"
#include "platform/ui/TestDriver.h"
#include "services/AttributionEventToken.h"
#include "services/TrackingManager.h"
#include "shell/CommonButton.h"
#include "shell/Director.h"
#include "shell/FadeManager.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "shell/TextEx.h"
#include "startup/title/PrologueManager.h"
#include "store/groups/AccountGroups.h"
#include "store/master/PrologueRigCheck.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::AsyncOperation;
using platform::engine::Scenes;
using Startup::PrologueManager;

// Drives the real prologue scene between two empty ones. The load signal fills `loads` with the
// scene names, which is how the tests count where the story led.
class PrologueScene : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    Scenes::Register("Prologue", &Startup::BuildPrologueScene);
    // GameLoading is where the tests start and ResourceCheck where the story leads; both are
    // empty, so nothing but the prologue acts.
    for (const char* name : {"GameLoading", "ResourceCheck"}) Scenes::Register(name, [](platform::engine::Scene&) {});
    // The handler captures the fixture, so TearDown has to disconnect it before the fixture goes
    // away.
    loaded = Scenes::SceneLoaded().Connect([this](platform::engine::Scene& s) { loads.push_back(s.Name()); });
    Director::OnBeforeSceneLoadRuntimeMethod();
    director = Director::I();
    ASSERT_NE(director, nullptr);
    Scenes::LoadSceneAsync("GameLoading");
    Step();
    // The starting scene's own load must not count in the tests.
    loads.clear();
  }
  void TearDown() override {
    Scenes::SceneLoaded().Disconnect(loaded);
    TestBed::TearDown();
  }

  // Loads the prologue the way the title does: held, set while held, then let go; true
  // once its sound has loaded and the story plays.
  bool Open(LocalizeType language, bool setting = true) {
    // Set before the load, because the manager picks its animation from this language.
    director->UserCommon()->SetLocalize(language);
    auto op = director->Scene()->AsyncLoadScene(SceneName::Prologue);
    // While activation is held the scene's objects exist but have not started, which leaves room
    // to call Setting first.
    op->SetAllowSceneActivation(false);
    if (!StepUntil([&] { return op->IsLoaded(); })) return false;
    platform::engine::GameObject* root = op->LoadedScene()->GetRoot(0);
    manager = root ? root->GetComponent<PrologueManager>() : nullptr;
    if (!manager) return false;
    // Names the scene that follows the story. Without this call the skip button stays hidden and
    // the end unloads the prologue instead of loading another scene.
    if (setting) manager->Setting(SceneName::ResourceCheck, true);
    op->SetAllowSceneActivation(true);
    if (!StepUntil([&] { return !manager->PlayingAnimation().empty(); }, 120)) return false;
    // The clearing fade lets go of the screen a frame after it ends.
    Step();
    Step();
    return true;
  }
  platform::rig::TrackEntry* Track() const {
    // Can be null once the track is gone, so a caller that looks after the end has to check.
    return manager->RigGraphic()->GetAnimationState()->GetCurrent(0);
  }
  // Moves the story to `seconds` before its end.
  void SeekToEnd(float seconds) {
    platform::rig::TrackEntry* entry = Track();
    // Only moves the time; the end itself is noticed on a later frame, so callers step afterwards.
    entry->SetTrackTime(entry->AnimationEnd() - seconds);
  }
  int Count(const std::string& scene) const {
    return static_cast<int>(std::count(loads.begin(), loads.end(), scene));
  }
  int PrologueEnds() const {
    const std::string token = AttributionEventToken::PrologueEnd();
    int n = 0;
    // Adds one for each matching event. Sent events pile up over a test, so a test with several
    // rounds compares the count before and after.
    for (const auto& e : director->Tracking()->SentEvents()) n += e.name == token;
    return n;
  }

  Director* director = nullptr;
  PrologueManager* manager = nullptr;
  std::vector<std::string> loads;
  // The handle from Connect, kept for Disconnect in TearDown.
  uint64_t loaded = 0;
};

TEST_F(PrologueScene, PlaysTheStoryOfThePlayersLanguageOnce) {
  struct Case {
    LocalizeType language;
    const char* animation;
  };
  // None shares the animation of Japanese and English, and the two Chinese settings share one as
  // well.
  const Case cases[] = {
      {LocalizeType::Japanese, "JP_EN"},         {LocalizeType::English, "JP_EN"},
      {LocalizeType::None, "JP_EN"},             {LocalizeType::Korean, "KR"},
      {LocalizeType::TraditionalChinese, "TW_CN"}, {LocalizeType::SimplifiedChinese, "TW_CN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    ASSERT_TRUE(Open(c.language));
    EXPECT_EQ(manager->PlayingAnimation(), c.animation);
    ASSERT_NE(Track(), nullptr);
    EXPECT_EQ(Track()->AnimationName(), c.animation);
    // A looping track would never reach the natural end that leads on to the next scene.
    EXPECT_FALSE(Track()->Loop());
    EXPECT_TRUE(manager->RigGraphic()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(manager->Button()->GetGameObject().ActiveSelf());
    // Held at -1 while the story plays; the test of the natural end sees it return to -2.
    EXPECT_EQ(platform::engine::Screen::SleepTimeout(), -1);
    // The screen cleared for the story.
    EXPECT_FLOAT_EQ(director->Fade()->FadeImage()->GetColor().a, 0.0f);
  }
}

TEST_F(PrologueScene, CaptionsFollowTheEventsInOrderAndTheNaturalEndLeadsOnOnce) {
  ASSERT_TRUE(Open(LocalizeType::English));
  // The caption stays hidden until the first caption event.
  EXPECT_FALSE(manager->Caption()->GetGameObject().ActiveSelf());
  std::vector<std::string> shown;
  bool wasShown = false;
  // A frame of 0.1 s never spans both the end of one caption and the start of the next.
  for (int i = 0; i < 700 && Count("ResourceCheck") == 0; ++i) {
    // With at most 700 frames of 0.1 s the loop gives the story 70 seconds, and it stops earlier
    // once ResourceCheck has loaded.
    Step(0.1);
    if (!manager) break;
    const bool showing = platform::ui::TestDriver::IsActive("PrologueCanvas/Caption");
    std::string text;
    // Records a text only on the change from hidden to shown, so a caption that stays up for many
    // frames is listed once. Two captions without a hidden frame between them would be taken for
    // one, hence the short frame.
    if (showing && !wasShown && platform::ui::TestDriver::TextOf("PrologueCanvas/Caption", text)) shown.push_back(text);
    wasShown = showing;
  }
  std::vector<std::string> expected;
  // The captions are the sheet's texts 0 to CaptionCount - 1, in that order.
  for (int i = 0; i < Data::PrologueRig::CaptionCount; ++i) expected.push_back(Localization::GetText(LocalizeSheet::Prologue, i));
  EXPECT_EQ(shown, expected);
  // A fixed sentence, because the comparison above would also hold if both sides came from the
  // wrong language.
  EXPECT_EQ(shown.front(), "This is a land where cats live in peace.");
  EXPECT_EQ(Count("ResourceCheck"), 1);
  EXPECT_EQ(PrologueEnds(), 1);
  // Leaving gives the sleep timeout back and releases the story's sound.
  EXPECT_EQ(platform::engine::Screen::SleepTimeout(), -2);
  EXPECT_FALSE(director->Sound()->IsLoadedSE(SeDefine::Prologue));
}

TEST_F(PrologueScene, TheEndRunsOnceWhateverComesAfterTheFirstSkip) {
  // What comes while the first skip's fade runs: a second skip, or the story's own end.
  struct Case {
    const char* what;
    bool secondSkip;
  };
  const Case cases[] = {{"a second skip", true}, {"the story's own end", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round starts from GameLoading again, as the round before ended in ResourceCheck.
    Scenes::LoadSceneAsync("GameLoading");
    Step();
    loads.clear();
    const int endsBefore = PrologueEnds();
    ASSERT_TRUE(Open(LocalizeType::Japanese));
    platform::ui::TestDriver driver([this] { Step(); });
    const auto tap = driver.Tap("PrologueCanvas/SkipButton");
    ASSERT_TRUE(tap) << tap.reason;
    // IsEnd turns true with the skip itself, ahead of the scene change, which opens the gap where
    // a second end could slip in.
    ASSERT_TRUE(StepUntil([&] { return manager->IsEnd(); }, 60));
    EXPECT_EQ(Count("ResourceCheck"), 0) << "the end waits for the fade";
    if (c.secondSkip) {
      // Called directly instead of tapped, so it reaches the manager whatever the running fade
      // does to input.
      manager->OnClickSkip();
    } else {
      // 0.01 s before the end and then a frame of 0.05 s: the track passes its end while the
      // skip's fade still runs.
      SeekToEnd(0.01f);
      Step(0.05);
      EXPECT_TRUE(Track() == nullptr || Track()->IsComplete());
    }
    ASSERT_TRUE(StepUntil([&] { return Count("ResourceCheck") > 0; }, 60));
    // One more second after the first load, so that a late second load or end event would show in
    // the counts.
    Run(1.0);
    EXPECT_EQ(Count("ResourceCheck"), 1);
    EXPECT_EQ(PrologueEnds() - endsBefore, 1);
  }
}

TEST_F(PrologueScene, WithoutSettingTheSkipStaysHiddenAndTheEndUnloadsTheScene) {
  ASSERT_TRUE(Open(LocalizeType::Japanese, false));
  // Open itself recorded the load of the prologue.
  loads.clear();
  EXPECT_FALSE(manager->Button()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(manager->Button()->ClickCallback());
  // The message checked below must come from the end of the story, not from loading it.
  ClearLog();
  SeekToEnd(0.01f);
  Step(0.05);
  Step();
  EXPECT_TRUE(manager == nullptr || manager->IsEnd());
  EXPECT_TRUE(loads.empty()) << "no scene is loaded in its place";
  // Played on its own the prologue is the only scene, which the loader keeps.
  EXPECT_TRUE(Logged("'Prologue' is the only loaded scene"));
  // The end is tracked even when no scene follows.
  EXPECT_EQ(PrologueEnds(), 1);
}

TEST_F(PrologueScene, TheStoryIsNeverQuieterThanHalf) {
  struct Case {
    float ui, battle, bgm, expected;
  };
  // The volume is the largest of the three settings, but at least 0.5: 0.2, 0.8 and 0.1 give 0.8,
  // all zero gives 0.5, and a music volume of 1 alone gives 1.
  const Case cases[] = {{0, 0, 0, 0.5f}, {0.2f, 0.8f, 0.1f, 0.8f}, {0, 0, 1, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Scenes::LoadSceneAsync("GameLoading");
    Step();
    namespace Setting = Data::DataStore::UserSetting;
    // Saved before the prologue opens, so the story's sound starts with them.
    Setting::SaveUISeVolume(c.ui);
    Setting::SaveBattleSeVolume(c.battle);
    Setting::SaveBgmVolume(c.bgm);
    ASSERT_TRUE(Open(LocalizeType::Japanese));
    const SoundPlayer* playing = nullptr;
    // The story's sound plays on one of the UI effect players, although its volume also follows
    // the battle and music settings.
    for (SoundPlayer* p : director->Sound()->UISeSoundPlayers())
      if (p->Se() == SeDefine::Prologue) playing = p;
    ASSERT_NE(playing, nullptr);
    EXPECT_FLOAT_EQ(playing->GetVolume(), c.expected);
  }
}

}  // namespace
