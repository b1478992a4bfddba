// soundtool list | play ID
// list: every music and effect id of the sound tables with its file and whether the
// clip loads. play: plays one sound (ID is a file name such as SE0010 or BGM0001, or an
// id's name such as Equip or Bgm1) the way the game does, through the sound manager on
// the platform audio; without an audio device it prints the clip's length instead.
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "core/Define.h"
#include "core/SoundDefine.h"
#include "platform/assets/Assets.h"
#include "platform/audio/EngineAudio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/sdl/AudioRenderer.h"
#include "shell/SoundManager.h"

namespace {

using platform::audio::AudioClip;
using platform::audio::AudioClipPtr;

std::string Key(const std::string& fileName) {
  return fmt::format(fmt::runtime(std::string(Orvane::Define::AssetBundle::SePath)), fileName);
}

AudioClipPtr LoadClip(const std::string& fileName, std::string* error) {
  auto& loader = platform::assets::AssetLoader::Instance();
  loader.SetLogSink([](const std::string&) {});  // the reason is reported by the caller
  const std::string key = Key(fileName);
  const auto asset = loader.LoadNow(key, platform::assets::AssetType::Binary);
  if (!asset) {
    const auto path = loader.MapKey(key);
    *error = "not found (" + (path ? path->string() : key) + ")";
    return nullptr;
  }
  auto clip = AudioClip::FromWav(asset->Bytes(), fileName, error);
  // Read as plain bytes here; the sound manager loads the key again as a clip.
  loader.Release(key);
  return clip;
}

std::string Describe(const AudioClip& clip) {
  return fmt::format("{:.2f} s, {} Hz, {} channel{}", clip.Length(), clip.Frequency(), clip.Channels(),
                     clip.Channels() == 1 ? "" : "s");
}

int List() {
  int total = 0;
  int loaded = 0;
  auto row = [&](const char* kind, int id, std::string_view name, const std::string& file) {
    std::string error;
    const auto clip = LoadClip(file, &error);
    ++total;
    if (clip) ++loaded;
    fmt::print("{:<6} {:>4}  {:<30} {:<8} {}\n", kind, id, name, file,
               clip ? "loads (" + Describe(*clip) + ")" : "does not load: " + error);
  };
  fmt::print("{:<6} {:>4}  {:<30} {:<8} {}\n", "kind", "id", "name", "file", "clip");
  for (const auto& [id, name] : Orvane::kBgmDefineNames) row("music", static_cast<int>(id), name, Orvane::Define::FileName(id));
  for (const auto& [id, name] : Orvane::kSeDefineNames) row("effect", static_cast<int>(id), name, Orvane::Define::FileName(id));
  fmt::print("{} of {} ids have a clip that loads\n", loaded, total);
  return 0;
}

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

struct Resolved {
  std::string file;
  bool music = false;
  Orvane::BgmDefine bgm = Orvane::BgmDefine::None;
  Orvane::SeDefine se = Orvane::SeDefine::None;
};

// A file name first (several ids may share one: the first of them), then an id's name.
std::optional<Resolved> Resolve(const std::string& id) {
  for (const auto& [bgm, name] : Orvane::kBgmDefineNames) {
    if (SameText(id, Orvane::Define::FileName(bgm))) return Resolved{Orvane::Define::FileName(bgm), true, bgm};
  }
  for (const auto& [se, name] : Orvane::kSeDefineNames) {
    if (SameText(id, Orvane::Define::FileName(se)))
      return Resolved{Orvane::Define::FileName(se), false, Orvane::BgmDefine::None, se};
  }
  for (const auto& [bgm, name] : Orvane::kBgmDefineNames) {
    if (SameText(id, std::string(name))) return Resolved{Orvane::Define::FileName(bgm), true, bgm};
  }
  for (const auto& [se, name] : Orvane::kSeDefineNames) {
    if (SameText(id, std::string(name)))
      return Resolved{Orvane::Define::FileName(se), false, Orvane::BgmDefine::None, se};
  }
  return std::nullopt;
}

// Runs engine frames in real time until done() holds or the time is up.
template <class F>
bool RunFrames(platform::engine::Engine& engine, F done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// As the game plays it: loaded through the sound manager's own queue and started on
// the music player (once, not looping) or the interface pool.
int PlayThroughSoundManager(const Resolved& resolved, platform::sdl::AudioRenderer& renderer) {
  platform::engine::Engine engine;
  platform::audio::EngineAudio::Current().SetBackend(&renderer);
  auto* sound = platform::engine::GameObject::Create("SoundManager")->AddComponent<Orvane::SoundManager>();
  sound->Initialize();
  if (resolved.music) {
    sound->RegisterBgm(resolved.bgm);
  } else {
    sound->RegisterSe(resolved.se);
  }
  bool loaded = false;
  sound->StartLoadSound([&] { loaded = true; });
  RunFrames(engine, [&] { return loaded; }, 10.0);
  const auto handle = resolved.music ? sound->PlayBgm(resolved.bgm, 0.0f, false) : sound->PlayUISe(resolved.se);
  if (!handle) {
    fmt::print(stderr, "soundtool: {} did not start\n", resolved.file);
    engine.Shutdown();
    return 1;
  }
  bool ended = false;
  handle->OnComplete.Connect([&] { ended = true; });
  handle->OnStop.Connect([&] { ended = true; });
  RunFrames(engine, [&] { return ended; }, 600.0);
  // Let the device play out what it already holds.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  engine.Frame();
  engine.Shutdown();
  return 0;
}

int Play(const std::string& id) {
  const auto resolved = Resolve(id);
  if (!resolved) {
    fmt::print(stderr, "soundtool: unknown sound id '{}' (a file name such as SE0010 or BGM0001, or an id's name such as Equip)\n", id);
    return 2;
  }
  std::string error;
  const auto clip = LoadClip(resolved->file, &error);
  if (!clip) {
    fmt::print(stderr, "soundtool: {} does not load: {}\n", resolved->file, error);
    return 1;
  }
  const auto renderer = platform::sdl::AudioRenderer::Open(&error);
  if (!renderer) {
    fmt::print("{}: {} ({})\n", resolved->file, Describe(*clip), error);
    return 0;
  }
  fmt::print("playing {}: {}\n", resolved->file, Describe(*clip));
  return PlayThroughSoundManager(*resolved, *renderer);
}

}  // namespace

int main(int argc, char** argv) {
  Orvane::CommandLine::Program program("soundtool", "Lists the game's music and effect clips and plays one.");
  CLI::App& app = program.App();
  app.require_subcommand(1);
  app.add_subcommand("list", "every music and effect id with its file and whether the clip loads");
  auto* play = app.add_subcommand("play", "plays one clip; without an audio device prints its length");
  std::string id;
  play->add_option("ID", id, "a file name (SE0010, BGM0001) or an id's name (Equip, Bgm1)")->required();
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (auto exit = program.Configure()) return *exit;
  if (app.got_subcommand("list")) return List();
  return Play(id);
}
