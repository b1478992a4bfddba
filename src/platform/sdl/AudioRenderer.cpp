/*
 * Keeps SDL2_mixer's channels in step with the audio model, once per frame. Render visits the
 * sources, and Impl holds a Voice per source id with its channel, the cached copy it plays and the
 * chunks pointing into that copy. A voice is restarted when its clip copy, play generation or loop
 * flag changes; otherwise its volume and pause are refreshed. Voices whose source was not visited
 * in the frame are silenced and their channels reused. The mixer reads the chunks while it plays,
 * so a channel is halted before its chunk or copy is replaced or released.
 */
#include "platform/sdl/AudioRenderer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlLibrary.h"

namespace platform::sdl {

namespace {

// A chunk over (part of) a cached copy; the copy outlives it.
Mix_Chunk ChunkOver(const audio::RenderedClip& rendered, int64_t fromFrame) {
  // Frames become samples, then bytes: 48000 stereo frames from frame 12000 leave 36000 × 2 × 2 =
  // 144000 bytes. A start past the end gives an empty chunk.
  const int64_t frames = std::max<int64_t>(0, rendered.Frames() - fromFrame);
  Mix_Chunk chunk{};
  // Marks the buffer as not owned by the mixer; the cached copy frees it.
  chunk.allocated = 0;
  // SDL2_mixer reads chunk data and never writes it.
  chunk.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(rendered.samples.data() + fromFrame * rendered.channels));
  chunk.alen = static_cast<Uint32>(frames * rendered.channels * static_cast<int64_t>(sizeof(int16_t)));
  chunk.volume = MIX_MAX_VOLUME;
  return chunk;
}

// Sound libraries probed for a device write their complaints straight to stderr
// (ALSA: "cannot find card '0'"); on a machine without sound that is expected, and the
// reason comes back through SDL_GetError anyway.
class QuietStderr {
 public:
  // Points file descriptor 2 at /dev/null, which also catches output from C libraries. The flush
  // first lets text already buffered reach the real stderr.
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    // Without a saved descriptor nothing was redirected, so there is nothing to put back.
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

struct AudioRenderer::Impl {
  // What one channel plays for its source.
  struct Voice {
    int channel = -1;
    bool active = false;
    bool loop = false;
    bool inTail = false;  // playing the rest of a looping clip before the loop proper
    // The source's play generation at the last start; a difference means it was played anew.
    uint64_t generation = 0;
    uint64_t seenFrame = 0;
    std::shared_ptr<const audio::RenderedClip> rendered;
    Mix_Chunk whole{};
    Mix_Chunk tail{};
  };

  Impl(int frequency, int channels) : cache(frequency, channels) {}

  audio::ResampleCache cache;
  // Map nodes keep their address when others are added or erased, which the mixer's pointers to
  // whole and tail rely on.
  std::unordered_map<uint64_t, Voice> voices;  // by source id
  std::vector<int> freeChannels;
  int allocatedChannels = 0;
  uint64_t frame = 0;

  // Reuses a returned channel before growing the mixer, so the channel count follows the largest
  // number of simultaneous voices.
  int TakeChannel() {
    if (!freeChannels.empty()) {
      const int c = freeChannels.back();
      freeChannels.pop_back();
      return c;
    }
    const int c = allocatedChannels++;
    Mix_AllocateChannels(allocatedChannels);
    return c;
  }

  // Halts before the copy is released, because the mixer may still be reading it. The voice keeps
  // its channel for a later start.
  void Silence(Voice& v) {
    if (v.active) Mix_HaltChannel(v.channel);
    v.active = false;
    v.inTail = false;
    v.rendered.reset();
  }

  // Starts the copy where the source's playhead stands.
  void Start(Voice& v, const audio::AudioSource& s, std::shared_ptr<const audio::RenderedClip> rendered) {
    Mix_HaltChannel(v.channel);
    v.rendered = std::move(rendered);
    v.generation = s.PlayGeneration();
    v.loop = s.Loop();
    v.active = true;
    const int64_t frames = v.rendered->Frames();
    // Source time runs in the clip's own seconds, and the copy is already squeezed by the pitch: 2
    // s at pitch 2 and 48000 Hz is frame 48000. The clamp keeps the start inside the copy.
    const int64_t at = std::clamp<int64_t>(
        std::llround(s.Time() / v.rendered->pitch * v.rendered->frequency), 0, std::max<int64_t>(0, frames - 1));
    v.whole = ChunkOver(*v.rendered, 0);
    Apply(v, s);
    if (at == 0) {
      v.inTail = false;
      Mix_PlayChannel(v.channel, &v.whole, v.loop ? -1 : 0);
    } else {
      // A looping clip joined midway plays its remainder once; Render then starts the whole clip
      // as the endless loop. Looping the tail itself would repeat just that part.
      v.tail = ChunkOver(*v.rendered, at);
      v.inTail = v.loop;
      Mix_PlayChannel(v.channel, &v.tail, 0);
    }
    if (s.IsPaused()) Mix_Pause(v.channel);
  }

  static void Apply(const Voice& v, const audio::AudioSource& s) {
    Mix_Volume(v.channel, static_cast<int>(std::lround(s.EffectiveVolume() * MIX_MAX_VOLUME)));
  }

  void Render(const audio::AudioSource& s) {
    auto [it, created] = voices.try_emplace(s.Id());
    Voice& v = it->second;
    if (created) v.channel = TakeChannel();
    v.seenFrame = frame;
    const bool sounding = (s.IsPlaying() || s.IsPaused()) && s.Clip();
    auto rendered = sounding ? cache.Get(s.Clip(), s.Pitch()) : nullptr;
    if (!rendered) {
      Silence(v);
      return;
    }
    // A new pitch or clip shows up as a different cached copy, so comparing pointers covers both.
    if (!v.active || v.generation != s.PlayGeneration() || v.rendered != rendered || v.loop != s.Loop()) {
      Start(v, s, std::move(rendered));
      return;
    }
    // A paused channel still counts as playing in the mixer, so a pause does not end the tail
    // early.
    if (v.inTail && !Mix_Playing(v.channel) && s.IsPlaying()) {
      v.inTail = false;
      Mix_PlayChannel(v.channel, &v.whole, -1);
    }
    Apply(v, s);
    if (s.IsPaused()) {
      Mix_Pause(v.channel);
    } else {
      Mix_Resume(v.channel);
    }
  }

  // Erasing returns the channel to the free list; a source that comes back gets a new voice.
  void DropUnseen() {
    for (auto it = voices.begin(); it != voices.end();) {
      if (it->second.seenFrame != frame) {
        Silence(it->second);
        freeChannels.push_back(it->second.channel);
        it = voices.erase(it);
      } else {
        ++it;
      }
    }
  }
};

std::unique_ptr<AudioRenderer> AudioRenderer::Open(std::string* error, const AudioRendererOptions& options) {
  auto fail = [&](const char* what) -> std::unique_ptr<AudioRenderer> {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (!LoadSdl(SdlPart::Audio, error)) return nullptr;
  bool opened = false;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio");
    opened = Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, options.channels, options.bufferFrames, nullptr,
                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
  }
  if (!opened) {
    // The message is built before the shutdown calls, which could replace SDL's error text.
    auto r = fail("no audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return r;
  }
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  // The driver may have changed rate and channel count, but the copies hold 16-bit samples, so
  // another format is refused.
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 1) {
    auto r = fail("unusable audio device");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return r;
  }
  // The mixer opens with channels of its own; dropping to zero makes it agree with
  // allocatedChannels.
  Mix_AllocateChannels(0);
  return std::unique_ptr<AudioRenderer>(new AudioRenderer(std::make_unique<Impl>(frequency, channels)));
}

AudioRenderer::AudioRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

AudioRenderer::~AudioRenderer() {
  // Runs before impl_ is destroyed, so nothing plays from the copies when they go.
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioRenderer::Render(const audio::AudioSystem& system) {
  ++impl_->frame;
  system.ForEachSource([this](const audio::AudioSource& s) { impl_->Render(s); });
  impl_->DropUnseen();
}

int AudioRenderer::DeviceFrequency() const { return impl_->cache.Frequency(); }
int AudioRenderer::DeviceChannels() const { return impl_->cache.Channels(); }

int AudioRenderer::ChannelOf(const audio::AudioSource& source) const {
  auto it = impl_->voices.find(source.Id());
  return it == impl_->voices.end() ? -1 : it->second.channel;
}

bool AudioRenderer::IsChannelPlaying(int channel) const {
  // The range test also keeps out -1, which the mixer takes to mean all channels.
  return channel >= 0 && channel < impl_->allocatedChannels && Mix_Playing(channel) != 0;
}
bool AudioRenderer::IsChannelPaused(int channel) const {
  return channel >= 0 && channel < impl_->allocatedChannels && Mix_Paused(channel) != 0;
}
int AudioRenderer::ChannelVolume(int channel) const {
  // A volume of -1 asks for the current level without changing it.
  return channel >= 0 && channel < impl_->allocatedChannels ? Mix_Volume(channel, -1) : 0;
}

const audio::ResampleCache& AudioRenderer::Cache() const { return impl_->cache; }

}  // namespace platform::sdl
