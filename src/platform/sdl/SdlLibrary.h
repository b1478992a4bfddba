#pragma once
// The SDL functions the window and the sound call, looked up in SDL's libraries when a
// window or an audio device is first opened. The program is not linked to SDL: a
// headless run never maps SDL and the seventy-odd libraries it brings (X11, Wayland,
// PulseAudio, the decoders), which took about 60 % of the time before main.
//
// Each name below is a pointer in platform::sdl with SDL's own name and type, so the
// code of this folder calls SDL as it always would and reaches the pointer. A call
// left out of these lists names the real symbol, which is not linked: the build fails
// instead of the program. Macros that stand for a function (SDL_BlitSurface,
// IMG_GetError, TTF_GetError) are listed by the function they expand to.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <string>

#define ORVANE_SDL_CORE_FUNCTIONS(X)                                                                         \
  X(SDL_ConvertSurfaceFormat) X(SDL_CreateRenderer) X(SDL_CreateTextureFromSurface) X(SDL_CreateWindow)      \
  X(SDL_DestroyRenderer) X(SDL_DestroyTexture) X(SDL_DestroyWindow) X(SDL_DisableScreenSaver)               \
  X(SDL_EnableScreenSaver) X(SDL_FreeSurface) X(SDL_GetClipboardText) X(SDL_GetDisplayUsableBounds)         \
  X(SDL_GetError) X(SDL_GetRendererOutputSize) X(SDL_GetWindowID) X(SDL_InitSubSystem) X(SDL_IntersectRect) \
  X(SDL_LockSurface) X(SDL_PollEvent) X(SDL_PushEvent) X(SDL_QueryTexture) X(SDL_QuitSubSystem)             \
  X(SDL_RenderClear) X(SDL_RenderCopy) X(SDL_RenderCopyF) X(SDL_RenderDrawRect) X(SDL_RenderFillRect)       \
  X(SDL_RenderFillRectF) X(SDL_RenderGeometry) X(SDL_RenderPresent) X(SDL_RenderReadPixels)                 \
  X(SDL_RenderSetClipRect) X(SDL_RenderSetLogicalSize) X(SDL_RenderSetScale) X(SDL_RenderSetViewport)       \
  X(SDL_SetClipboardText) X(SDL_SetRenderDrawBlendMode) X(SDL_SetRenderDrawColor) X(SDL_SetSurfaceBlendMode) \
  X(SDL_SetTextureAlphaMod) X(SDL_SetTextureBlendMode) X(SDL_SetTextureColorMod) X(SDL_SetWindowSize)       \
  X(SDL_UnlockSurface) X(SDL_UpperBlit) X(SDL_free) X(SDL_strlcpy)

#define ORVANE_SDL_IMAGE_FUNCTIONS(X) X(IMG_Load) X(IMG_LoadTexture)

#define ORVANE_SDL_TTF_FUNCTIONS(X)                                                                    \
  X(TTF_CloseFont) X(TTF_FontAscent) X(TTF_Init) X(TTF_OpenFontIndex) X(TTF_Quit) X(TTF_RenderUTF8_Blended) \
  X(TTF_SetFontOutline) X(TTF_SetFontStyle)

#define ORVANE_SDL_MIXER_FUNCTIONS(X)                                                                     \
  X(Mix_AllocateChannels) X(Mix_CloseAudio) X(Mix_HaltChannel) X(Mix_OpenAudioDevice) X(Mix_Pause)       \
  X(Mix_Paused) X(Mix_PlayChannel) X(Mix_Playing) X(Mix_QuerySpec) X(Mix_Resume) X(Mix_Volume)

namespace platform::sdl {

#define ORVANE_SDL_POINTER(name) inline decltype(&::name) name = nullptr;
ORVANE_SDL_CORE_FUNCTIONS(ORVANE_SDL_POINTER)
ORVANE_SDL_IMAGE_FUNCTIONS(ORVANE_SDL_POINTER)
ORVANE_SDL_TTF_FUNCTIONS(ORVANE_SDL_POINTER)
ORVANE_SDL_MIXER_FUNCTIONS(ORVANE_SDL_POINTER)
#undef ORVANE_SDL_POINTER

enum class SdlPart {
  Video,  // SDL2, SDL2_image and SDL2_ttf: the window
  Audio,  // SDL2 and SDL2_mixer: the sound
};

// Loads the part's libraries and fills its pointers, once per process (later calls
// give the first outcome). False, with the library or function that is missing, when
// SDL is not installed or too old: nothing of that part may then be called.
bool LoadSdl(SdlPart part, std::string* error);

}  // namespace platform::sdl
