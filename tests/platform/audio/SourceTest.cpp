#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/async/Runtime.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/EngineAudio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace {

using namespace platform::audio;

// A clip of `seconds` at 1000 frames a second, so playheads read in round numbers.
AudioClipPtr Clip(double seconds, int channels = 1) {
  std::string error;
  auto clip = AudioClip::Create("c", 1000, channels,
                                std::vector<float>(static_cast<size_t>(seconds * 1000) * static_cast<size_t>(channels), 0.25f), &error);
  EXPECT_NE(clip, nullptr) << error;
  return clip;
}

TEST(AudioSource, PlayheadMovesByRealTimeTimesPitch) {
  AudioSystem system;
  auto source = system.CreateSource();
  source->SetClip(Clip(4));
  source->SetPitch(1.5f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  system.Advance(1.0);
  EXPECT_DOUBLE_EQ(source->Time(), 1.5);
  EXPECT_EQ(source->TimeSamples(), 1500);
  source->SetPitch(0.5f);
  system.Advance(1.0);
  EXPECT_DOUBLE_EQ(source->Time(), 2.0);
  source->SetPitch(0);  // stands still, still playing
  system.Advance(10.0);
  EXPECT_DOUBLE_EQ(source->Time(), 2.0);
  EXPECT_TRUE(source->IsPlaying());

  // Out-of-range pitches are held inside 0..3; a non-number is 1.
  for (auto [given, held] : std::vector<std::pair<float, float>>{{5, 3}, {-1, 0}, {NAN, 1}, {2.25f, 2.25f}}) {
    source->SetPitch(given);
    EXPECT_EQ(source->Pitch(), held) << given;
  }
}

TEST(AudioSource, EndsAtTheClipsEndUnlessLooping) {
  AudioSystem system;
  auto once = system.CreateSource();
  auto looped = system.CreateSource();
  once->SetClip(Clip(1));
  looped->SetClip(Clip(1));
  looped->SetLoop(true);
  once->Play();
  looped->Play();
  system.Advance(0.999);
  EXPECT_TRUE(once->IsPlaying());
  system.Advance(0.001);  // exactly at the end
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_EQ(once->Time(), 0);
  EXPECT_TRUE(looped->IsPlaying());
  EXPECT_NEAR(looped->Time(), 0.0, 1e-9);

  // One long frame wraps as many times as it spans, at any pitch.
  looped->SetPitch(2);
  system.Advance(1.125);
  EXPECT_NEAR(looped->Time(), 0.25, 1e-9);
  EXPECT_TRUE(looped->IsPlaying());
  system.Advance(-1);  // a backwards or broken delta moves nothing
  system.Advance(NAN);
  EXPECT_NEAR(looped->Time(), 0.25, 1e-9);
}

TEST(AudioSource, PauseHoldsAndStopRewinds) {
  AudioSystem system;
  auto source = system.CreateSource();
  source->SetClip(Clip(2));
  source->Pause();  // nothing plays: nothing to pause
  source->UnPause();
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  system.Advance(0.5);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  system.Advance(5);  // a paused source neither moves nor ends
  EXPECT_DOUBLE_EQ(source->Time(), 0.5);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  system.Advance(0.25);
  EXPECT_DOUBLE_EQ(source->Time(), 0.75);

  const auto generation = source->PlayGeneration();
  source->Play();  // restarts
  EXPECT_EQ(source->Time(), 0);
  EXPECT_GT(source->PlayGeneration(), generation);
  system.Advance(0.5);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);

  // Another clip stops the source; without a clip nothing plays.
  source->Play();
  source->SetClip(Clip(3));
  EXPECT_FALSE(source->IsPlaying());
  source->SetClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
}

TEST(AudioSource, VolumeAndGroupLevels) {
  AudioSystem system;
  auto& mixer = *system.Mixer();
  const auto bgm = mixer.FindMatchingGroups("Bgm");
  const auto se = mixer.FindMatchingGroups("Se");
  ASSERT_EQ(bgm.size(), 1u);
  ASSERT_EQ(se.size(), 1u);
  EXPECT_EQ(bgm[0]->Path(), "Master/Bgm");
  EXPECT_EQ(se[0]->Name(), "Se");
  EXPECT_TRUE(mixer.FindMatchingGroups("Voice").empty());

  auto source = system.CreateSource();
  for (auto [given, held] : std::vector<std::pair<float, float>>{{1.5f, 1}, {-1, 0}, {NAN, 0}, {0.4f, 0.4f}}) {
    source->SetVolume(given);
    EXPECT_EQ(source->Volume(), held) << given;
  }
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.4f);  // no group: its own volume
  source->SetOutputAudioMixerGroup(se[0]);
  se[0]->SetLevel(0.5f);
  mixer.Master()->SetLevel(0.5f);
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.1f);
  EXPECT_FLOAT_EQ(bgm[0]->EffectiveLevel(), 0.5f);
  se[0]->SetLevel(NAN);
  EXPECT_EQ(source->EffectiveVolume(), 0);

  // A nested group under "Se" is found too, after it.
  auto voices = mixer.AddGroup("Voice", se[0]);
  const auto both = mixer.FindMatchingGroups("Se");
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[1], voices);
  EXPECT_EQ(voices->Path(), "Master/Se/Voice");
}

// Also one dropped while it plays; one that outlives its system still plays and goes.
TEST(AudioSystem, ForgetsSourcesItsOwnersDropped) {
  AudioSourcePtr outliving;
  {
    AudioSystem system;
    auto kept = system.CreateSource();
    kept->SetClip(Clip(5));
    kept->Play();
    {
      auto dropped = system.CreateSource();
      dropped->SetClip(Clip(5));
      dropped->Play();
      system.Advance(1);
      EXPECT_EQ(system.SourceCount(), 2u);
    }
    system.Advance(1);
    EXPECT_EQ(system.SourceCount(), 1u);
    EXPECT_DOUBLE_EQ(kept->Time(), 2.0);
    std::vector<uint64_t> seen;
    system.ForEachSource([&](const AudioSource& s) { seen.push_back(s.Id()); });
    EXPECT_EQ(seen, std::vector<uint64_t>{kept->Id()});
    outliving = kept;
  }
  outliving->Stop();
  outliving->Play();
  EXPECT_TRUE(outliving->IsPlaying());
  outliving.reset();
}

// The engine moves the playheads by unscaled time: a time scale of 0 and a paused game
// do not hold the sound.
TEST(EngineAudio, AdvancesByUnscaledFrameTimeAndRendersAfter) {
  auto clock = std::make_shared<platform::engine::ManualClock>();
  platform::engine::Engine engine({.clock = clock});
  auto& audio = EngineAudio::Current();
  auto source = audio.System().CreateSource();
  source->SetClip(Clip(10));
  source->Play();

  struct Recorder : AudioBackend {
    std::vector<double> times;
    AudioSourcePtr source;
    void Render(const AudioSystem&) override { times.push_back(source->Time()); }
  } backend;
  backend.source = source;
  audio.SetBackend(&backend);

  platform::engine::Time::SetTimeScale(0);
  engine.Frame();
  clock->AdvanceSeconds(0.25);
  engine.Frame();
  clock->AdvanceSeconds(0.5);
  engine.Frame();
  EXPECT_NEAR(source->Time(), 0.75, 1e-9);
  ASSERT_EQ(backend.times.size(), 3u);
  EXPECT_NEAR(backend.times[2], 0.75, 1e-9);  // rendered after the move
  EXPECT_EQ(&EngineAudio::Current(), &audio);
  engine.Shutdown();
  EXPECT_EQ(audio.Backend(), nullptr);
}

// With nothing playing and nothing to render, the engine's audio leaves its phase. A
// source that starts brings it back in time to move by the frame it started in: one
// started by a wait of the update phase (before the audio's turn) that same frame. A
// backend set meanwhile is rendered from the next frame.
TEST(EngineAudio, LeavesItsPhaseWhileNothingPlaysAndComesBackForTheFirstSource) {
  using platform::engine::kFrameUpdate;
  auto clock = std::make_shared<platform::engine::ManualClock>();
  platform::engine::Engine engine({.clock = clock});
  auto& audio = EngineAudio::Current();
  auto source = audio.System().CreateSource();
  source->SetClip(Clip(1));
  engine.Frame();
  EXPECT_FALSE(engine.IsServiceAwake(audio, kFrameUpdate));

  source->Play();
  EXPECT_TRUE(engine.IsServiceAwake(audio, kFrameUpdate));
  clock->AdvanceSeconds(0.25);
  engine.Frame();
  EXPECT_NEAR(source->Time(), 0.25, 1e-9);
  clock->AdvanceSeconds(1.0);
  engine.Frame();  // reaches the clip's end and stops
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(engine.IsServiceAwake(audio, kFrameUpdate));

  platform::async::Runtime::Get().NextFrame([&] { source->Play(); });
  clock->AdvanceSeconds(0.5);
  engine.Frame();
  EXPECT_NEAR(source->Time(), 0.5, 1e-9);

  source->Pause();
  engine.Frame();
  EXPECT_FALSE(engine.IsServiceAwake(audio, kFrameUpdate));
  struct Counter : AudioBackend {
    int renders = 0;
    void Render(const AudioSystem&) override { ++renders; }
  } backend;
  audio.SetBackend(&backend);
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(backend.renders, 2);
  source->UnPause();
  clock->AdvanceSeconds(0.25);
  engine.Frame();
  EXPECT_NEAR(source->Time(), 0.75, 1e-9);
  engine.Shutdown();
}

}  // namespace
