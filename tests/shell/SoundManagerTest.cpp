// The sound manager over the headless audio model: players, caps, take-overs, music,
// real-time fades and delays, loading and releasing, and the scroll tick.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FakeAssetLoader.h"
#include "support/TestBed.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/EngineAudio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/ResourceManager.h"
#include "shell/SoundManager.h"

namespace {

using Orvane::BgmDefine;
using Orvane::SeDefine;
using Orvane::SoundData;
using Orvane::SoundManager;
using Orvane::SoundPlayer;
using Orvane::SoundState;
using platform::engine::Time;

// Gives the full key under which a sound file is requested: "SE0010" becomes
// "Assets/AssetBundle/Sound/SE0010.wav".
std::string Key(const std::string& fileName) { return "Assets/AssetBundle/Sound/" + fileName + ".wav"; }

// Runs a sound manager on a fake loader that answers when told to, so each test decides when a
// load ends. SetUp leaves the manager with its common sounds loaded and its players started.
class Sound : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    auto* object = platform::engine::GameObject::Create("SoundManager");
    sound = object->AddComponent<SoundManager>();
    // The resource manager has to be in place before Initialize, which already loads the common
    // sounds through it.
    sound->SetResourceManager(std::make_unique<Orvane::ResourceManager>(loader));
    sound->Initialize();
    loader.CompleteAll();
    Step();  // the players start
  }

  // Loads the effects (and music) now.
  void Load(const std::vector<SeDefine>& ses, const std::vector<BgmDefine>& bgms = {}) {
    // Registering only queues the sounds. StartLoadSound requests them, and CompleteAll makes the
    // fake loader answer, so they can be played when this returns.
    sound->RegisterSe(ses);
    sound->RegisterBgm(bgms);
    sound->StartLoadSound();
    loader.CompleteAll();
  }
  // Sets the length of the clip the loader will hand out for this effect; the tests call it before
  // Load.
  void ClipSeconds(SeDefine se, double seconds) { loader.clipSeconds[Key(Orvane::Define::FileName(se))] = seconds; }

  // Ends the frame the calls so far belong to.
  void NextFrame() { Step(); }

  // Counts the stops of one sound and returns the counter's index in counters. The slot shares
  // ownership of the count, so it may still fire after the test body has moved on.
  int Stops(const std::shared_ptr<SoundData>& handle) {
    auto count = std::make_shared<int>(0);
    handle->OnStop.Connect([count] { ++*count; });
    counters.push_back(count);
    return static_cast<int>(counters.size()) - 1;
  }

  FakeAssetLoader loader;
  SoundManager* sound = nullptr;
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(Sound, InitializeBuildsTheMusicPlayerAndBothPoolsOnTheirGroupsAndLoadsTheCommonSounds) {
  ASSERT_NE(sound->BgmSound(), nullptr);
  EXPECT_EQ(sound->BgmSound()->AudioSource()->OutputAudioMixerGroup()->Name(), "Bgm");
  EXPECT_TRUE(sound->BgmSound()->AudioSource()->Loop());
  EXPECT_FALSE(sound->BgmSound()->AudioSource()->IsPlaying());
  ASSERT_EQ(sound->SeSoundPlayers().size(), 30u);
  EXPECT_EQ(sound->UISeSoundPlayers().size(), 10u);
  EXPECT_EQ(sound->BattleSeSoundPlayers().size(), 20u);
  // Checked before anything is played, because playing moves a player to the back of its pool. The
  // first ten of the 30 are the interface pool, and 10 to 29 are battle players 0 to 19.
  for (std::size_t i = 0; i < 30; ++i) {
    SoundPlayer* player = sound->SeSoundPlayers()[i];
    EXPECT_EQ(player->AudioSource()->OutputAudioMixerGroup()->Name(), "Se");
    EXPECT_EQ(player->State(), SoundState::Stop);
    EXPECT_EQ(player, i < 10 ? sound->UISeSoundPlayers()[i] : sound->BattleSeSoundPlayers()[i - 10]);
  }
  for (SeDefine se : SoundManager::CommonSe) EXPECT_TRUE(sound->IsLoadedSE(se));
  EXPECT_TRUE(sound->IsLoadedBgm(BgmDefine::Bgm1));
  EXPECT_TRUE(sound->LoadSeList().empty());
  // A second call builds nothing more.
  sound->Initialize();
  EXPECT_EQ(sound->SeSoundPlayers().size(), 30u);
  // The sources are the engine's: they move with its frames.
  auto handle = sound->PlayUISe(SeDefine::CommonButtonOk);
  ASSERT_TRUE(handle);
  Step();
  // The player just used is the last of its pool, which is why the tests look for it with back().
  EXPECT_GT(sound->UISeSoundPlayers().back()->AudioSource()->Time(), 0.0);
}

// Two counts are kept for each effect: the copies sounding now and those started in this frame.
// With a cap of 2, two calls give a handle, the third gives an empty one, and both counts stay at
// 2.
TEST_F(Sound, CapsWithinOneFrameDropTheExcessFromTheTable) {
  Load({SeDefine::EnemyAttackHit, SeDefine::DungeonSkip1, SeDefine::Talk, SeDefine::Reinforce1});
  struct Case {
    SeDefine se;
    int cap;
  };
  for (const Case& c : {Case{SeDefine::CommonScroll, 1}, Case{SeDefine::EnemyAttackHit, 2},
                        Case{SeDefine::DungeonSkip1, 3}, Case{SeDefine::Talk, 1}, Case{SeDefine::Reinforce1, 1}}) {
    EXPECT_EQ(SoundManager::SameSeCap(c.se), c.cap);
    for (int i = 0; i < c.cap; ++i) EXPECT_TRUE(sound->PlayBattleSe(c.se)) << static_cast<int>(c.se) << " " << i;
    EXPECT_FALSE(sound->PlayBattleSe(c.se)) << static_cast<int>(c.se);
    EXPECT_EQ(sound->SameSeCount(c.se), c.cap);
    EXPECT_EQ(sound->OneFrameSameSeCount(c.se), c.cap);
  }
  // A new frame clears only the count for the frame; the two copies are still sounding.
  NextFrame();
  EXPECT_EQ(sound->OneFrameSameSeCount(SeDefine::EnemyAttackHit), 0);
  EXPECT_EQ(sound->SameSeCount(SeDefine::EnemyAttackHit), 2);
  sound->StopSe();
  // Stopping must lower the counts as well, or later plays would run into caps held by sounds that
  // have ended.
  for (SeDefine se : {SeDefine::CommonScroll, SeDefine::EnemyAttackHit, SeDefine::DungeonSkip1, SeDefine::Talk})
    EXPECT_EQ(sound->SameSeCount(se), 0);
  for (SoundPlayer* player : sound->SeSoundPlayers()) EXPECT_EQ(player->State(), SoundState::Stop);
}

TEST_F(Sound, AnOverallExcessStopsTheOldestSameEffectOfThePoolAndPlays) {
  Load({SeDefine::EnemyAttackHit, SeDefine::Talk});
  auto first = sound->PlayBattleSe(SeDefine::EnemyAttackHit);
  auto second = sound->PlayBattleSe(SeDefine::EnemyAttackHit);
  ASSERT_TRUE(first && second);
  // Connected while both still sound, so the checks below can tell which of the two was stopped.
  const int firstStops = Stops(first);
  const int secondStops = Stops(second);
  NextFrame();
  // Two copies from the last frame already fill the cap of 2. The first is stopped and the third
  // takes its place, so the count stays at 2.
  auto third = sound->PlayBattleSe(SeDefine::EnemyAttackHit);
  ASSERT_TRUE(third);
  EXPECT_EQ(*counters[firstStops], 1);
  EXPECT_EQ(*counters[secondStops], 0);
  EXPECT_EQ(sound->SameSeCount(SeDefine::EnemyAttackHit), 2);
  // Stopping copies of earlier frames gives nothing back to this frame's cap: a fourth
  // plays (the second makes way), a fifth is dropped.
  EXPECT_TRUE(sound->PlayBattleSe(SeDefine::EnemyAttackHit));
  EXPECT_EQ(*counters[secondStops], 1);
  EXPECT_FALSE(sound->PlayBattleSe(SeDefine::EnemyAttackHit));
  EXPECT_EQ(sound->OneFrameSameSeCount(SeDefine::EnemyAttackHit), 2);
  // Clears the frame's count, which was full at 2 and would have dropped the next copy before the
  // pools came into it.
  NextFrame();
  // The count spans both pools, but only the pool's own copy makes way: the interface
  // pool holds none, so nothing stops and a third copy sounds.
  auto ui = sound->PlayUISe(SeDefine::EnemyAttackHit);
  EXPECT_TRUE(ui);
  EXPECT_EQ(sound->SameSeCount(SeDefine::EnemyAttackHit), 3);

  // Talk never stacks: a later one replaces the one still sounding.
  auto talk = sound->PlayUISe(SeDefine::Talk);
  const int talkStops = Stops(talk);
  NextFrame();
  auto talkAgain = sound->PlayUISe(SeDefine::Talk);
  ASSERT_TRUE(talkAgain);
  EXPECT_EQ(*counters[talkStops], 1);
  EXPECT_EQ(sound->SameSeCount(SeDefine::Talk), 1);
  int talking = 0;
  // The comparison adds 1 for each player holding Talk, so a second copy anywhere in the pool
  // would show.
  for (SoundPlayer* player : sound->UISeSoundPlayers()) talking += player->Se() == SeDefine::Talk;
  EXPECT_EQ(talking, 1);
}

TEST_F(Sound, CountsFallToZeroAfterCompletionsAndTakeOvers) {
  // A clip of 0.1 seconds is over well within the 0.3 seconds run below, so the effect ends by
  // itself and not through a stop.
  ClipSeconds(SeDefine::Equip, 0.1);
  Load({SeDefine::Equip, SeDefine::EnemyDead});
  auto handle = sound->PlayBattleSe(SeDefine::Equip);
  int completed = 0;
  handle->OnComplete.Connect([&] { ++completed; });
  EXPECT_EQ(sound->SameSeCount(SeDefine::Equip), 1);
  Run(0.3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(sound->SameSeCount(SeDefine::Equip), 0);
  EXPECT_EQ(sound->BattleSeSoundPlayers().back()->State(), SoundState::Stop);

  // Twenty battle players busy, one more takes over the oldest: its count falls.
  for (int frame = 0; frame < 10; ++frame) {
    ASSERT_TRUE(sound->PlayBattleSe(SeDefine::EnemyDead));
    NextFrame();
  }
  // Ten plays in ten frames leave two copies: from the third on, each new one stops the oldest.
  EXPECT_EQ(sound->SameSeCount(SeDefine::EnemyDead), 2);  // the overall cap replaced the older ones
  for (int i = 0; i < 20; ++i) {
    sound->PlayBattleSe(i % 2 ? SeDefine::Equip : SeDefine::EnemyDead, 0, true);
    NextFrame();
  }
  EXPECT_LE(sound->SameSeCount(SeDefine::EnemyDead), 2);
  sound->StopBattleSe();
  EXPECT_EQ(sound->SameSeCount(SeDefine::EnemyDead), 0);
  EXPECT_EQ(sound->SameSeCount(SeDefine::Equip), 0);
}

// The pool's list is in order of play, oldest first. A take-over walks past the important and the
// looping sound at its front and picks the first plain one behind them.
TEST_F(Sound, AFullPoolTakesOverTheOldestPlayerWithoutAnImportantOrLoopingSound) {
  const std::vector<SeDefine> plain = {SeDefine::Equip,  SeDefine::EnemyDead, SeDefine::Tab,
                                       SeDefine::Select, SeDefine::CatPunch,  SeDefine::Thunder};
  Load({SeDefine::GetComrade, SeDefine::Equip, SeDefine::EnemyDead, SeDefine::Tab, SeDefine::Select,
        SeDefine::CatPunch, SeDefine::Thunder, SeDefine::StageClear, SeDefine::Lion});
  std::vector<std::shared_ptr<SoundData>> held;
  held.push_back(sound->PlayUISe(SeDefine::GetComrade));     // important
  held.push_back(sound->PlayUISe(SeDefine::Lion, 0, true));  // looping
  // Six effects for eight players: Equip and EnemyDead come twice, which just fits their cap of 2
  // within the frame.
  for (int i = 0; i < 8; ++i) held.push_back(sound->PlayUISe(plain[static_cast<std::size_t>(i % 6)]));
  for (const auto& h : held) ASSERT_TRUE(h);
  SoundPlayer* oldestPlain = sound->UISeSoundPlayers()[2];
  EXPECT_EQ(oldestPlain->Se(), SeDefine::Equip);
  NextFrame();

  auto taker = sound->PlayUISe(SeDefine::StageClear);
  ASSERT_TRUE(taker);
  // The third player held the oldest plain effect. It is given the new one and goes to the back,
  // and one of the two Equip copies is gone from the count.
  EXPECT_EQ(oldestPlain->Se(), SeDefine::StageClear);
  EXPECT_EQ(sound->UISeSoundPlayers().back(), oldestPlain);
  EXPECT_EQ(sound->SameSeCount(SeDefine::Equip), 1);
  EXPECT_EQ(sound->UISeSoundPlayers()[0]->Se(), SeDefine::GetComrade);
  EXPECT_EQ(sound->UISeSoundPlayers()[1]->Se(), SeDefine::Lion);

  // Every player important: the new effect does not play and nothing counts it.
  sound->StopUISe();
  // Starts a new frame so that the plays above no longer count against the caps.
  NextFrame();
  held.clear();
  held.push_back(sound->PlayUISe(SeDefine::GetComrade));
  held.push_back(sound->PlayUISe(SeDefine::GetComrade));
  // Halving i gives four effects twice each, all looping. With the two important ones they fill
  // the ten players, and none of them can be taken over.
  for (int i = 0; i < 8; ++i) held.push_back(sound->PlayUISe(plain[static_cast<std::size_t>(i / 2)], 0, true));
  for (const auto& h : held) ASSERT_TRUE(h);
  EXPECT_FALSE(sound->PlayUISe(SeDefine::Thunder));
  // A refused effect must leave both counts untouched; raised here, they would never come down, as
  // there is no sound whose end would lower them.
  EXPECT_EQ(sound->SameSeCount(SeDefine::Thunder), 0);
  EXPECT_EQ(sound->OneFrameSameSeCount(SeDefine::Thunder), 0);
  for (SoundPlayer* player : sound->UISeSoundPlayers()) EXPECT_NE(player->Se(), SeDefine::Thunder);
}

TEST_F(Sound, MusicPlayingOrFadingInIsReturnedAndAnotherMusicStopsItAtOnce) {
  Load({}, {BgmDefine::Bgm2});
  auto bgm1 = sound->FadeInBgm(BgmDefine::Bgm1, 1.0f);
  ASSERT_TRUE(bgm1);
  EXPECT_EQ(sound->BgmSound()->State(), SoundState::FadeIn);
  Run(0.2);
  const double playhead = sound->BgmSound()->AudioSource()->Time();
  // Asking for the music already fading in gives back the same handle and leaves the playhead
  // where it is, so a screen can ask for its music without restarting it.
  EXPECT_EQ(sound->PlayBgm(BgmDefine::Bgm1), bgm1);
  EXPECT_EQ(sound->BgmSound()->AudioSource()->Time(), playhead);
  Run(1.0);
  EXPECT_EQ(sound->BgmSound()->State(), SoundState::Play);
  EXPECT_EQ(sound->PlayBgm(BgmDefine::Bgm1), bgm1);

  // Bgm1 is playing, so a fade out that names Bgm2 does nothing.
  sound->FadeOutBgm(BgmDefine::Bgm2);
  EXPECT_EQ(sound->BgmSound()->State(), SoundState::Play);
  const int stops = Stops(bgm1);
  auto bgm2 = sound->PlayBgm(BgmDefine::Bgm2);
  ASSERT_TRUE(bgm2);
  EXPECT_NE(bgm2, bgm1);
  // The old music is stopped within the call that starts the new one, and its handle hears of it
  // once.
  EXPECT_EQ(*counters[stops], 1);
  EXPECT_EQ(sound->BgmSound()->Bgm(), BgmDefine::Bgm2);
  EXPECT_TRUE(sound->IsPlayBgm());
  EXPECT_FALSE(sound->PlayBgm(BgmDefine::Bgm3));  // not loaded
  sound->StopBgm();
  EXPECT_FALSE(sound->IsPlayBgm());
  EXPECT_FALSE(sound->BgmSound()->AudioSource()->IsPlaying());
}

TEST_F(Sound, FadesAndDelaysRunInRealTimeWhateverTheTimeScale) {
  // Game time now stands still, so whatever moves below runs on real time.
  Time::SetTimeScale(0.0f);
  sound->SetBgmVolume(0.8f);
  auto bgm = sound->FadeInBgm(BgmDefine::Bgm1, 1.0f);
  SoundPlayer* player = sound->BgmSound();
  Run(0.5);
  // Half of a one-second fade towards 0.8 is about 0.4; the wide limits leave room for frame
  // steps.
  EXPECT_GT(player->GetVolume(), 0.2f);
  EXPECT_LT(player->GetVolume(), 0.6f);
  // A volume set during the fade is what the fade aims at from the next frame on.
  sound->SetBgmVolume(0.4f);
  // Brings the total to 1.1 seconds, just past the end of the fade, which lands on the new volume
  // of 0.4.
  Run(0.6);
  EXPECT_EQ(player->State(), SoundState::Play);
  EXPECT_FLOAT_EQ(player->GetVolume(), 0.4f);
  // With no fade running, a new volume reaches the player at once.
  sound->SetBgmVolume(0.6f);
  EXPECT_FLOAT_EQ(player->GetVolume(), 0.6f);

  // A paused player's fade stands still.
  sound->FadeVolumeBgm(0.0f, 1.0f);
  sound->PauseBgm();
  Run(2.0);
  EXPECT_FLOAT_EQ(player->GetVolume(), 0.6f);
  EXPECT_EQ(player->State(), SoundState::FadeIn);
  sound->UnPauseBgm();
  Run(1.1);
  EXPECT_FLOAT_EQ(player->GetVolume(), 0.0f);
  EXPECT_EQ(player->State(), SoundState::Play);

  // A fade out ends in a stop.
  sound->FadeOutBgm(BgmDefine::None, 0.5f);
  EXPECT_EQ(player->State(), SoundState::FadeOut);
  Run(0.6);
  EXPECT_EQ(player->State(), SoundState::Stop);
  // Once stopped, the player no longer holds the handle's data.
  EXPECT_EQ(player->GetSoundData(), nullptr);
}

// During the delay the source isn't playing, just as after the end. Completion must therefore wait
// until the sound has started, or it would be reported while the delay still runs.
TEST_F(Sound, ADelayedOneShotCompletesOnlyAfterItStartedAndPlayedThrough) {
  ClipSeconds(SeDefine::Equip, 0.5);
  Load({SeDefine::Equip});
  Time::SetTimeScale(0.0f);
  auto handle = sound->PlayUISe(SeDefine::Equip, 1.0f);
  ASSERT_TRUE(handle);
  SoundPlayer* player = sound->UISeSoundPlayers().back();
  bool completed = false;
  handle->OnComplete.Connect([&] { completed = true; });
  EXPECT_TRUE(player->IsDelay());
  EXPECT_FALSE(player->AudioSource()->IsPlaying());
  // The sound is due at 1.0 and lasts 0.5 seconds. The checks fall at 0.9 (waiting), 1.2 (playing)
  // and 1.8 (ended).
  Run(0.9);
  EXPECT_FALSE(player->AudioSource()->IsPlaying());
  EXPECT_FALSE(completed);
  Run(0.3);
  EXPECT_TRUE(player->AudioSource()->IsPlaying());
  EXPECT_FALSE(completed);
  Run(0.6);
  EXPECT_TRUE(completed);
  EXPECT_EQ(player->State(), SoundState::Stop);
  EXPECT_EQ(sound->SameSeCount(SeDefine::Equip), 0);

  // A one-shot shorter than its fade plays once and ends; the fade does not restart it.
  auto faded = sound->FadeInSe(SeDefine::Equip, false, 2.0f);
  int completions = 0;
  faded->OnComplete.Connect([&] { ++completions; });
  Run(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(sound->UISeSoundPlayers().back()->AudioSource()->IsPlaying());
}

TEST_F(Sound, PauseAndPitchActOnTheEffectGivenAndAHandleFadesOutItsOwnSound) {
  Load({SeDefine::Equip, SeDefine::Tab});
  // Both effects loop, so neither can end by itself while the test measures them.
  auto equip = sound->PlayBattleSe(SeDefine::Equip, 0, true);
  auto tab = sound->PlayUISe(SeDefine::Tab, 0, true);
  SoundPlayer* equipPlayer = sound->BattleSeSoundPlayers().back();
  SoundPlayer* tabPlayer = sound->UISeSoundPlayers().back();
  Step();
  sound->PauseSe(SeDefine::Equip);
  sound->SetTimeScaleSe(2.0f, SeDefine::Tab);
  const double equipAt = equipPlayer->AudioSource()->Time();
  const double tabAt = tabPlayer->AudioSource()->Time();
  Run(0.25);
  EXPECT_TRUE(equipPlayer->IsPause());
  EXPECT_EQ(equipPlayer->AudioSource()->Time(), equipAt);
  // At double speed, 0.25 seconds of real time move the playhead by 0.5; the tolerance covers the
  // rounding to whole frames.
  EXPECT_NEAR(tabPlayer->AudioSource()->Time() - tabAt, 0.5, 0.05);
  // Without an effect named, the paused one resumes too.
  sound->UnPauseSe();
  Step();
  EXPECT_GT(equipPlayer->AudioSource()->Time(), equipAt);

  // Through its handle a caller fades its own sound out; the stop follows the fade.
  int stops = 0;
  tab->OnStop.Connect([&] { ++stops; });
  tab->FadeOut(0.5f);
  EXPECT_EQ(tabPlayer->State(), SoundState::FadeOut);
  // The fade lasts 0.5 seconds: at 0.3 it is still running and at 0.6 it has ended in the stop.
  Run(0.3);
  EXPECT_EQ(stops, 0);
  EXPECT_LT(tabPlayer->GetVolume(), 1.0f);
  Run(0.3);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(tabPlayer->State(), SoundState::Stop);
  // The doubled speed must not stay on the player, or the next effect it is given would play too
  // fast.
  EXPECT_EQ(tabPlayer->AudioSource()->Pitch(), 1.0f);
  EXPECT_EQ(sound->SameSeCount(SeDefine::Tab), 0);
  EXPECT_EQ(equipPlayer->Se(), SeDefine::Equip);
}

TEST_F(Sound, VolumesClampAndANonNumberCountsAsZero) {
  struct Case {
    float in;
    float out;
  };
  // Comparisons with a not-a-number value are false, so simple limits could let it through to the
  // source; it has to be caught and made 0.
  for (const Case& c : {Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}, Case{0.25f, 0.25f},
                        Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    sound->SetBgmVolume(c.in);
    sound->SetBattleSeVolume(c.in);
    sound->SetUISeVolume(c.in);
    EXPECT_EQ(sound->BgmVolume(), c.out);
    EXPECT_EQ(sound->BattleSeVolume(), c.out);
    EXPECT_EQ(sound->OtherSeVolume(), c.out);
  }
  // The two pools have volumes of their own: the same effect plays at 0.5 in one and 0.25 in the
  // other.
  sound->SetBattleSeVolume(0.5f);
  sound->SetUISeVolume(0.25f);
  sound->PlayBattleSe(SeDefine::CommonButtonOk);
  sound->PlayUISe(SeDefine::CommonButtonOk);
  EXPECT_FLOAT_EQ(sound->BattleSeSoundPlayers().back()->GetVolume(), 0.5f);
  EXPECT_FLOAT_EQ(sound->UISeSoundPlayers().back()->GetVolume(), 0.25f);
  // A request of 3 counts as 1, and 1 times the interface volume of 0.25 is 0.25. The duration of
  // 0 applies it within the call.
  sound->FadeVolumeSe(3.0f, SeDefine::None, 0.0f);  // clamped to the whole main volume
  EXPECT_FLOAT_EQ(sound->UISeSoundPlayers().back()->GetVolume(), 0.25f);
}

TEST_F(Sound, LoadingCompletesWhenNothingIsPendingAndNeverHoldsBackOnAFailedClip) {
  bool done = false;
  // With nothing queued the callback runs inside the call; a caller waiting for it would otherwise
  // wait for good.
  sound->StartLoadSound([&] { done = true; });
  EXPECT_TRUE(done);

  sound->RegisterSe(SeDefine::CommonButtonOk);  // loaded
  sound->RegisterSe({SeDefine::Equip, SeDefine::Equip, SeDefine::Tab});
  sound->RegisterBgm({BgmDefine::Bgm1, BgmDefine::Bgm3, BgmDefine::Bgm3});
  // The loaded effect is skipped and the repeated one is queued once, in the order of
  // registration.
  EXPECT_EQ(sound->LoadSeList(), (std::vector<SeDefine>{SeDefine::Equip, SeDefine::Tab}));
  EXPECT_EQ(sound->LoadBgmList(), (std::vector<BgmDefine>{BgmDefine::Bgm3}));

  // Makes the loader answer with no clip for this effect.
  loader.empty.insert(Key(Orvane::Define::FileName(SeDefine::Tab)));
  done = false;
  sound->StartLoadSound([&] { done = true; });
  EXPECT_FALSE(done);
  EXPECT_LT(sound->LoadProgress(), 1.0f);
  loader.CompleteAll();
  // The failed clip still counts as answered. Loading goes on to its end, and the failure shows in
  // the log and in the empty handle from a later play.
  EXPECT_TRUE(done);
  EXPECT_TRUE(sound->IsLoadedSE(SeDefine::Equip));
  EXPECT_FALSE(sound->IsLoadedSE(SeDefine::Tab));
  EXPECT_TRUE(sound->IsLoadedBgm(BgmDefine::Bgm3));
  EXPECT_TRUE(Logged("SE 読み込み失敗 : " + Orvane::Define::FileName(SeDefine::Tab)));
  EXPECT_FALSE(sound->PlayUISe(SeDefine::Tab));
}

TEST_F(Sound, ClearingKeepsTheCommonSoundsAndTheMusicThatPlays) {
  Load({SeDefine::Equip, SeDefine::Tab}, {BgmDefine::Bgm2, BgmDefine::Bgm3});
  // The list names a common sound and a plain one; only the plain one is dropped, along with its
  // loaded asset.
  sound->ClearSe({SeDefine::CommonButtonOk, SeDefine::Equip});
  EXPECT_TRUE(sound->IsLoadedSE(SeDefine::CommonButtonOk));
  EXPECT_FALSE(sound->IsLoadedSE(SeDefine::Equip));
  EXPECT_FALSE(sound->Resource().IsLoaded(Key(Orvane::Define::FileName(SeDefine::Equip))));

  // This call must come before the clearing, as the music that is playing is the one spared. Bgm3
  // is loaded too but goes.
  sound->PlayBgm(BgmDefine::Bgm2);
  sound->ClearSoundApartFromPlayBgm();
  EXPECT_TRUE(sound->IsLoadedBgm(BgmDefine::Bgm2));
  EXPECT_FALSE(sound->IsLoadedBgm(BgmDefine::Bgm3));
  EXPECT_TRUE(sound->IsLoadedBgm(BgmDefine::Bgm1));
  EXPECT_FALSE(sound->IsLoadedSE(SeDefine::Tab));
  for (SeDefine se : SoundManager::CommonSe) EXPECT_TRUE(sound->IsLoadedSE(se));

  // Goes one step further and drops the playing music as well, leaving the common sounds.
  sound->ClearSound();
  EXPECT_FALSE(sound->IsLoadedBgm(BgmDefine::Bgm2));
  EXPECT_TRUE(sound->IsLoadedBgm(BgmDefine::Bgm1));

  // The widest clearing takes the common sounds too, so no key stays loaded.
  sound->ClearSoundReleaseData();
  EXPECT_FALSE(sound->IsLoadedBgm(BgmDefine::Bgm1));
  for (SeDefine se : SoundManager::CommonSe) EXPECT_FALSE(sound->IsLoadedSE(se));
  EXPECT_TRUE(sound->Resource().LoadedKeys().empty());
  // What plays goes on to its end.
  EXPECT_TRUE(sound->BgmSound()->AudioSource()->IsPlaying());
}

// The tick looks at where the content will be one frame on: position plus velocity / 60. It sounds
// if that lies in another cell of 20 units, on either axis.
TEST_F(Sound, TheScrollTickSoundsPerTwentyUnitCellAtMostEveryTenthOfASecond) {
  Run(0.5);
  auto ticks = [&] { return sound->SameSeCount(SeDefine::CommonScroll); };
  auto frameVelocity = [](float units) { return units * 60.0f; };  // units per frame of 1/60 s
  // From 0, 19 units stay inside the first cell, while the 21 tried next cross into the second.
  Orvane::ScrollTickInput scroll{true, {0, 0}, {0, frameVelocity(19)}};
  sound->ScrollOnValueChanged(scroll);
  EXPECT_EQ(ticks(), 0);
  scroll.velocity = {0, frameVelocity(21)};
  sound->ScrollOnValueChanged(scroll);
  EXPECT_EQ(ticks(), 1);
  // Takes the count back to 0, so each check below sees only its own tick.
  sound->StopUISe();
  Step();
  scroll.contentPosition = {0, 21};
  // 21 + 20 = 41 crosses the line at 40, so only the time limit can keep this one silent: a single
  // frame has passed since the last tick.
  scroll.velocity = {0, frameVelocity(20)};
  sound->ScrollOnValueChanged(scroll);  // within 0.1 s of the last tick
  EXPECT_EQ(ticks(), 0);
  Run(0.1);
  // From -5 to 1 crosses the line at 0. Cells must be rounded down for this: -5 / 20 cut towards
  // zero would land in the same cell as 1 / 20.
  scroll.contentPosition = {-5, 21};
  scroll.velocity = {frameVelocity(6), 0};  // across x = 0
  sound->ScrollOnValueChanged(scroll);
  EXPECT_EQ(ticks(), 1);
  sound->StopUISe();
  // Waits out the limit of a tenth of a second, so that the silence below can only come from the
  // content having no children.
  Run(0.2);
  scroll.contentHasChildren = false;
  sound->ScrollOnValueChanged(scroll);
  EXPECT_EQ(ticks(), 0);
}

// Feeds the tick from a real scroll view instead of hand-made input, so that its velocity and its
// content's children are read from the widget.
TEST_F(Sound, AScrollViewConnectedToTheTickSoundsWhenItsContentCrossesACell) {
  using platform::engine::GameObject;
  Run(0.5);
  GameObject* view = GameObject::Create("View");
  view->AddComponent<platform::ui::RectTransform>();
  auto* scroll = view->AddComponent<platform::ui::ScrollRect>();
  GameObject* content = GameObject::Create("Content", view);
  scroll->SetContent(content->AddComponent<platform::ui::RectTransform>());
  scroll->OnValueChanged().Connect([&](platform::engine::Vector2) { sound->ScrollOnValueChanged(*scroll); });

  scroll->SetVelocity({0, 21 * 60.0f});  // 21 units in the next frame of 1/60 s
  sound->ScrollOnValueChanged(*scroll);
  EXPECT_EQ(sound->SameSeCount(SeDefine::CommonScroll), 0) << "an empty list makes no tick";

  GameObject::Create("Row", content);
  // Called in the same frame as the silent one above and still heard, so a call without a tick
  // doesn't start the waiting time.
  sound->ScrollOnValueChanged(*scroll);
  EXPECT_EQ(sound->SameSeCount(SeDefine::CommonScroll), 1);
}

// A caller may keep its handle longer than the engine runs. The sound loops, so it is still
// playing at the shutdown, and the calls afterwards must cope with a player that is gone. The test
// passes by reaching its end.
TEST_F(Sound, HandlesOutliveTheManagerSafely) {
  auto handle = sound->PlayBattleSe(SeDefine::CommonButtonOk, 0, true);
  ASSERT_TRUE(handle);
  StopEngine();
  handle->Stop();
  handle->FadeOut();
  handle->Complete();
  SUCCEED();
}

}  // namespace

namespace {

// Sound files as the game's loader reads them: decoded once into clips; a broken file
// yields none and is logged.
class SoundFiles : public orvane_test::TestBed {};

TEST_F(SoundFiles, TheQueueHandsOutDecodedClipsAndNoneForABrokenFile) {
  const auto folder = dataDir / "Sound";
  std::filesystem::create_directories(folder);
  // The samples alternate left and right: 2 x 22050 values are 22050 frames, which at 22050 a
  // second last exactly 1.0.
  std::vector<float> samples(2 * 22050, 0.5f);  // one second of stereo at 22.05 kHz
  std::ofstream(folder / "SE0010.wav", std::ios::binary) << platform::audio::EncodeWav16(22050, 2, samples);
  std::ofstream(folder / "SE0011.wav", std::ios::binary) << "RIFF, but no sound";
  platform::assets::AssetLoader loader(dataDir);
  // Maps the keys' prefix to the folder, so the sound name alone leads to the file written above.
  loader.AddMapping("Assets/AssetBundle/Sound/", folder);
  Orvane::ResourceManager resources(loader);
  std::shared_ptr<const platform::audio::AudioClip> good;
  // A broken file is answered with a null clip, which looks the same as no answer yet; the flag
  // tells the two apart.
  bool brokenAnswered = false;
  std::shared_ptr<const platform::audio::AudioClip> broken;
  resources.RegisterSe("SE0010", [&](auto clip) { good = clip; });
  resources.RegisterSe("SE0011", [&](auto clip) {
    brokenAnswered = true;
    broken = clip;
  });
  resources.StartLoad();
  // The answers arrive while frames run, so the test steps until both are there, or fails if one
  // never comes.
  ASSERT_TRUE(StepUntil([&] { return good && brokenAnswered; }));
  EXPECT_EQ(good->Name(), "SE0010");
  EXPECT_EQ(good->Frequency(), 22050);
  EXPECT_EQ(good->Channels(), 2);
  EXPECT_DOUBLE_EQ(good->Length(), 1.0);
  // The same clip object is returned, not a second decoding of the file.
  EXPECT_EQ(resources.GetSe("SE0010"), good);
  EXPECT_EQ(broken, nullptr);
  EXPECT_TRUE(Logged("SE0011.wav"));
  // Released, the clip lives on for whoever still plays it.
  resources.ReleaseSe("SE0010");
  // The release drops the manager's own reference. The test still shares ownership of the clip, so
  // its data can be read on the next line.
  EXPECT_EQ(resources.GetSe("SE0010"), nullptr);
  EXPECT_DOUBLE_EQ(good->Length(), 1.0);
}

}  // namespace
