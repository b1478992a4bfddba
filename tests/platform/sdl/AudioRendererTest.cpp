// The renderer over SDL2_mixer, on SDL's dummy audio driver: a real device that plays
// into nothing, so the suite runs on machines without sound.
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/sdl/AudioRenderer.h"

namespace {

using namespace platform;

audio::AudioClipPtr Tone(double seconds, int frequency = 8000) {
  std::vector<float> samples(static_cast<size_t>(seconds * frequency));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i % 16 < 8) ? 0.25f : -0.25f;
  std::string error;
  return audio::AudioClip::Create("tone", frequency, 1, std::move(samples), &error);
}

class AudioRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    renderer = sdl::AudioRenderer::Open(&error, {.frequency = 22050, .channels = 2, .bufferFrames = 512});
    ASSERT_NE(renderer, nullptr) << error;
  }
  void TearDown() override {
    renderer.reset();
    unsetenv("SDL_AUDIODRIVER");
  }
  audio::AudioSystem system;
  std::unique_ptr<sdl::AudioRenderer> renderer;
};

TEST_F(AudioRendererTest, OneChannelPerSourceWithVolumeAndPauseEachFrame) {
  auto music = system.CreateSource();
  auto effect = system.CreateSource();
  auto silent = system.CreateSource();  // no clip
  music->SetClip(Tone(30));
  music->SetLoop(true);
  music->SetOutputAudioMixerGroup(system.Mixer()->FindMatchingGroups("Bgm")[0]);
  effect->SetClip(Tone(30));
  music->Play();
  effect->Play();
  silent->Play();
  renderer->Render(system);

  const int m = renderer->ChannelOf(*music);
  const int e = renderer->ChannelOf(*effect);
  const int s = renderer->ChannelOf(*silent);
  EXPECT_NE(m, e);
  EXPECT_NE(m, s);
  EXPECT_NE(e, s);
  EXPECT_TRUE(renderer->IsChannelPlaying(m));
  EXPECT_TRUE(renderer->IsChannelPlaying(e));
  EXPECT_FALSE(renderer->IsChannelPlaying(s));
  EXPECT_EQ(renderer->ChannelVolume(m), 128);

  music->SetVolume(0.5f);
  system.Mixer()->FindMatchingGroups("Bgm")[0]->SetLevel(0.5f);
  effect->Pause();
  renderer->Render(system);
  EXPECT_EQ(renderer->ChannelVolume(m), 32);
  EXPECT_TRUE(renderer->IsChannelPaused(e));
  effect->UnPause();
  renderer->Render(system);
  EXPECT_FALSE(renderer->IsChannelPaused(e));
  EXPECT_TRUE(renderer->IsChannelPlaying(e));

  effect->Stop();
  renderer->Render(system);
  EXPECT_FALSE(renderer->IsChannelPlaying(e));
  EXPECT_TRUE(renderer->IsChannelPlaying(m));

  // A source its owner dropped gives its channel back.
  music.reset();
  renderer->Render(system);
  EXPECT_FALSE(renderer->IsChannelPlaying(m));
  auto next = system.CreateSource();
  renderer->Render(system);
  EXPECT_EQ(renderer->ChannelOf(*next), m);
}

TEST_F(AudioRendererTest, PitchPlaysACachedCopy) {
  const auto clip = Tone(10);
  auto a = system.CreateSource();
  auto b = system.CreateSource();
  a->SetClip(clip);
  b->SetClip(clip);
  a->Play();
  b->Play();
  renderer->Render(system);
  EXPECT_EQ(renderer->Cache().Conversions(), 1u);  // both at pitch 1: one copy

  a->SetPitch(2);
  renderer->Render(system);
  renderer->Render(system);
  EXPECT_EQ(renderer->Cache().Conversions(), 2u);
  EXPECT_TRUE(renderer->IsChannelPlaying(renderer->ChannelOf(*a)));
  b->SetPitch(2);
  renderer->Render(system);
  EXPECT_EQ(renderer->Cache().Conversions(), 2u);  // the same copy for the second source

  // Too slow to copy: the channel falls silent while the model still plays.
  a->SetPitch(0);
  renderer->Render(system);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_FALSE(renderer->IsChannelPlaying(renderer->ChannelOf(*a)));
  a->SetPitch(1);
  renderer->Render(system);
  EXPECT_TRUE(renderer->IsChannelPlaying(renderer->ChannelOf(*a)));
}

// A looping source that starts mid-clip plays the rest of the copy, then the loop
// proper: its channel never falls silent while the source plays.
TEST_F(AudioRendererTest, LoopStartedMidClipGoesOnLooping) {
  auto source = system.CreateSource();
  source->SetClip(Tone(0.05));
  source->SetLoop(true);
  source->Play();
  source->SetTime(0.04);
  for (int frame = 0; frame < 30; ++frame) {
    renderer->Render(system);
    ASSERT_TRUE(renderer->IsChannelPlaying(renderer->ChannelOf(*source))) << frame;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TEST(AudioRendererDevice, NoDeviceGivesNoRendererAndAReason) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_EQ(sdl::AudioRenderer::Open(&error), nullptr);
  EXPECT_NE(error.find("no audio"), std::string::npos) << error;
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
