// Sound handles that play without a player: one-shots complete after their length at
// their pitch and delay, loops run until stopped, fades end them, and the battle's
// sounds always hand one out, with or without the app root.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/core/BattleSound.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "shell/Director.h"
#include "shell/HeadlessSound.h"
#include "shell/SoundManager.h"
#include "support/TestBed.h"

namespace {

using Orvane::HeadlessSound;
using Orvane::SeDefine;
using Orvane::SoundData;
using Orvane::MainGame::BattleSound;

struct Watch {
  int completed = 0;
  int stopped = 0;
  void On(SoundData& handle) {
    handle.OnComplete.Connect([this] { ++completed; });
    handle.OnStop.Connect([this] { ++stopped; });
  }
};

class HeadlessSoundTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
  }
  void TearDown() override {
    BattleSound::SetListener(nullptr);
    TestBed::TearDown();
  }
};

TEST_F(HeadlessSoundTest, AOneShotCompletesOnceAfterItsDelayAndLengthAtItsPitch) {
  struct Case {
    const char* name;
    float length, delay, pitch;
    double endsAfter;  // seconds
  };
  for (const Case& c : {Case{"plain", 0.5f, 0, 1, 0.5}, Case{"delayed", 0.5f, 1.0f, 1, 1.5},
                        Case{"double pitch", 1.0f, 0, 2, 0.5}, Case{"pitch above the cap", 3.0f, 0, 9, 1.0},
                        Case{"no length", 0.0f, 0, 1, 0.0}}) {
    SCOPED_TRACE(c.name);
    auto handle = HeadlessSound::Play(SeDefine::Thunder, c.length, c.delay, false, c.pitch);
    Watch w;
    w.On(*handle);
    if (c.endsAfter > 0.1) {
      Run(c.endsAfter - 0.05);
      EXPECT_EQ(w.completed, 0);
    }
    Run(0.1);
    EXPECT_EQ(w.completed, 1);
    Run(2.0);
    EXPECT_EQ(w.completed, 1);
    EXPECT_EQ(w.stopped, 0);
  }
  EXPECT_EQ(HeadlessSound::RunningCount(), 0);
}

TEST_F(HeadlessSoundTest, ALoopRunsUntilStoppedAndAFadeEndsItWithoutCompleting) {
  auto loop = HeadlessSound::Play(SeDefine::LaserBeamLoop, 0.2f, 0, true);
  auto faded = HeadlessSound::Play(SeDefine::HotWindLoop, 0.2f, 0, true);
  auto cut = HeadlessSound::Play(SeDefine::Thunder, 1.0f);
  auto still = HeadlessSound::Play(SeDefine::Tornado, 0.2f, 0, false, 0.0f);  // its playhead stands
  Watch l, f, c, s;
  l.On(*loop);
  f.On(*faded);
  c.On(*cut);
  s.On(*still);
  Run(5.0);
  EXPECT_EQ(l.completed + f.completed + s.completed, 0);
  EXPECT_EQ(HeadlessSound::RunningCount(), 3);  // the one-shot has ended

  faded->FadeOut(0.5f);
  Run(0.4);
  EXPECT_EQ(f.stopped, 0);
  Run(0.2);
  EXPECT_EQ(f.stopped, 1);
  EXPECT_EQ(f.completed, 0);

  // A one-shot stopped before its end never completes.
  cut = HeadlessSound::Play(SeDefine::Thunder, 1.0f);
  Watch c2;
  c2.On(*cut);
  Run(0.5);
  cut->Stop();
  loop->Stop();
  still->FadeOut(0.0f);
  Run(2.0);
  EXPECT_EQ(c2.completed, 0);
  EXPECT_EQ(c2.stopped, 1);
  EXPECT_EQ(l.stopped, 1);
  EXPECT_EQ(s.stopped, 1);
  EXPECT_EQ(l.completed + s.completed, 0);
  EXPECT_EQ(HeadlessSound::RunningCount(), 0);

  // A fade longer than what is left of a one-shot lets it complete.
  auto shortOne = HeadlessSound::Play(SeDefine::Thunder, 0.3f);
  Watch w;
  w.On(*shortOne);
  shortOne->FadeOut(3.0f);
  Run(0.5);
  EXPECT_EQ(w.completed, 1);
}

TEST_F(HeadlessSoundTest, TimeIsUnscaledAndACompletionMayStartTheNextSound) {
  platform::engine::Time::SetTimeScale(0.0f);
  std::shared_ptr<SoundData> next;
  auto start = HeadlessSound::Play(SeDefine::HotWindStart, 1.0f);
  start->OnComplete.Connect([&] {
    next = HeadlessSound::Play(SeDefine::HotWindLoop, 0.5f, 0, true);
    start->Stop();  // a listener's stop of a finished sound is harmless
  });
  Run(1.1);
  ASSERT_TRUE(next);
  Run(3.0);
  EXPECT_EQ(HeadlessSound::RunningCount(), 1);
  next->Stop();
  EXPECT_EQ(HeadlessSound::RunningCount(), 0);
}

// Handles are made again rather than freed once nobody holds them: the new sound
// starts clean (the old listeners hear nothing of it), and a handle still held is
// never handed out twice.
TEST_F(HeadlessSoundTest, AHandleLetGoIsHandedOutAgainCleanAndAHeldOneNever) {
  auto first = HeadlessSound::Play(SeDefine::Thunder, 0.2f);
  Watch old;
  old.On(*first);
  SoundData* const address = first.get();
  auto held = HeadlessSound::Play(SeDefine::Thunder, 0.2f);
  Run(0.3);
  EXPECT_EQ(old.completed, 1);
  first.reset();

  auto again = HeadlessSound::Play(SeDefine::Tornado, 0.2f, 0, true);
  EXPECT_NE(again.get(), held.get());
  EXPECT_EQ(again.get(), address) << "the let-go handle is reused";
  EXPECT_EQ(again->Se(), SeDefine::Tornado);
  Watch fresh;
  fresh.On(*again);
  Run(1.0);
  EXPECT_EQ(fresh.completed, 0) << "a loop, though the handle's last sound was a one-shot";
  again->Stop();
  EXPECT_EQ(fresh.stopped, 1);
  EXPECT_EQ(old.completed, 1);
  EXPECT_EQ(old.stopped, 0);
  EXPECT_EQ(HeadlessSound::RunningCount(), 0);
}

TEST_F(HeadlessSoundTest, AHandleOutlivingItsEngineIsInert) {
  auto loop = HeadlessSound::Play(SeDefine::LaserBeamLoop, 1.0f, 0, true);
  StopEngine();
  loop->Stop();
  loop->FadeOut(1.0f);
  EXPECT_EQ(HeadlessSound::RunningCount(), 0);
  // Without an engine the handle is made, but nothing runs it.
  auto orphan = HeadlessSound::Play(SeDefine::Thunder, 0.1f);
  ASSERT_TRUE(orphan);
  EXPECT_EQ(orphan->Se(), SeDefine::Thunder);
}

TEST_F(HeadlessSoundTest, BattleSoundsAlwaysHandOutAHandleOfTheDataLength) {
  std::vector<SeDefine> heard;
  BattleSound::SetListener([&](SeDefine se) { heard.push_back(se); });
  auto start = BattleSound::PlayBattleSe(SeDefine::HotWindStart);
  auto loop = BattleSound::PlayBattleSe(SeDefine::LaserBeamLoop, 0, true);
  ASSERT_TRUE(start && loop);
  EXPECT_EQ(heard, (std::vector<SeDefine>{SeDefine::HotWindStart, SeDefine::LaserBeamLoop}));
  EXPECT_TRUE(start->IsBattle);
  Watch w;
  w.On(*start);
  const float length = HeadlessSound::Length(SeDefine::HotWindStart);
  Run(length - 0.05);
  EXPECT_EQ(w.completed, 0);
  Run(0.1);
  EXPECT_EQ(w.completed, 1);
  EXPECT_EQ(HeadlessSound::RunningCount(), 1);

  // The app root's manager without the clip: the stand-in plays it instead.
  BattleSound::SetListener(nullptr);
  Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
  ASSERT_NE(Orvane::Director::I()->Sound(), nullptr);
  ASSERT_FALSE(Orvane::Director::I()->Sound()->IsLoadedSE(SeDefine::BirdStrikeHit));
  auto hit = BattleSound::PlayBattleSe(SeDefine::BirdStrikeHit);
  ASSERT_TRUE(hit);
  Watch h;
  h.On(*hit);
  Run(HeadlessSound::Length(SeDefine::BirdStrikeHit) + 0.05);
  EXPECT_EQ(h.completed, 1);
}

TEST_F(HeadlessSoundTest, TheLengthDataNamesOnlySoundsWithPositiveLengths) {
  std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/data/resources/Json/SeLength.json");
  std::stringstream text;
  text << in.rdbuf();
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  ASSERT_TRUE(json.is_object());
  ASSERT_TRUE(json["lengths"].is_object());
  for (const auto& [name, value] : json["lengths"].items()) {
    bool known = false;
    for (const auto& [se, member] : Orvane::kSeDefineNames)
      if (member == name) {
        known = true;
        EXPECT_FLOAT_EQ(HeadlessSound::Length(se), value.get<float>()) << name;
      }
    EXPECT_TRUE(known) << name;
    EXPECT_GT(value.get<float>(), 0) << name;
  }
  // The rest take the default.
  EXPECT_FLOAT_EQ(HeadlessSound::Length(SeDefine::CommonButtonOk), json["default"].get<float>());
}

}  // namespace
