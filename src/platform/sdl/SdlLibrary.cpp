#include "platform/sdl/SdlLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "platform/sdl/SdlBackend.h"

namespace platform::sdl {
namespace {

// A library by its run-time name first, as the loader finds it; then the file the build
// was made against, for an SDL outside the loader's folders.
struct LibraryFile {
  const char* soname;
  const char* buildFile;
};
constexpr LibraryFile kCore{"libSDL2-2.0.so.0", ORVANE_SDL2_FILE};
constexpr LibraryFile kImage{"libSDL2_image-2.0.so.0", ORVANE_SDL2_IMAGE_FILE};
constexpr LibraryFile kTtf{"libSDL2_ttf-2.0.so.0", ORVANE_SDL2_TTF_FILE};
constexpr LibraryFile kMixer{"libSDL2_mixer-2.0.so.0", ORVANE_SDL2_MIXER_FILE};

// Never closed: SDL keeps threads and handlers of its own until the process ends.
void* OpenLibrary(const LibraryFile& file, std::string& error) {
  if (void* handle = ::dlopen(file.soname, RTLD_NOW | RTLD_LOCAL)) return handle;
  const char* why = ::dlerror();
  error = std::string(file.soname) + " cannot be loaded: " + (why ? why : "unknown reason");
  if (file.buildFile[0] != '\0') {
    if (void* handle = ::dlopen(file.buildFile, RTLD_NOW | RTLD_LOCAL)) return handle;
  }
  return nullptr;
}

template <typename F>
bool ResolveFunction(void* library, const char* name, F& pointer, std::string& error) {
  if (void* symbol = ::dlsym(library, name)) {
    pointer = reinterpret_cast<F>(symbol);
    return true;
  }
  error = std::string("SDL has no function ") + name + " (too old a version?)";
  return false;
}

#define ORVANE_SDL_RESOLVE(name) ok = ok && ResolveFunction(library, #name, name, error);

bool LoadCore(std::string& error) {
  void* library = OpenLibrary(kCore, error);
  bool ok = library != nullptr;
  ORVANE_SDL_CORE_FUNCTIONS(ORVANE_SDL_RESOLVE)
  return ok;
}

bool LoadVideo(std::string& error) {
  void* library = OpenLibrary(kImage, error);
  bool ok = library != nullptr;
  ORVANE_SDL_IMAGE_FUNCTIONS(ORVANE_SDL_RESOLVE)
  library = ok ? OpenLibrary(kTtf, error) : nullptr;
  ok = library != nullptr;
  ORVANE_SDL_TTF_FUNCTIONS(ORVANE_SDL_RESOLVE)
  return ok;
}

bool LoadAudio(std::string& error) {
  void* library = OpenLibrary(kMixer, error);
  bool ok = library != nullptr;
  ORVANE_SDL_MIXER_FUNCTIONS(ORVANE_SDL_RESOLVE)
  return ok;
}

#undef ORVANE_SDL_RESOLVE

// The outcome of one part's loading, kept: a missing library stays missing.
struct LoadOutcome {
  bool tried = false;
  bool ok = false;
  std::string error;
};

}  // namespace

bool LoadSdl(SdlPart part, std::string* error) {
  static std::mutex mutex;
  static LoadOutcome core, video, audio;
  std::lock_guard lock(mutex);
  auto step = [](LoadOutcome& o, bool (*load)(std::string&)) {
    if (!o.tried) {
      o.tried = true;
      o.ok = load(o.error);
    }
    return o.ok;
  };
  LoadOutcome& rest = part == SdlPart::Video ? video : audio;
  const bool ok = step(core, LoadCore) && step(rest, part == SdlPart::Video ? LoadVideo : LoadAudio);
  if (!ok && error) *error = core.ok ? rest.error : core.error;
  return ok;
}

bool SdlLoaded() {
  void* handle = ::dlopen(kCore.soname, RTLD_LAZY | RTLD_NOLOAD);
  if (handle == nullptr && kCore.buildFile[0] != '\0') handle = ::dlopen(kCore.buildFile, RTLD_LAZY | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  ::dlclose(handle);  // only the reference NOLOAD took
  return true;
}

}  // namespace platform::sdl
