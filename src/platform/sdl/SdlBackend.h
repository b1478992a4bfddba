#pragma once
// The windowed backend: a portrait window (1080x1920 logical, scaled to fit the screen
// and letterboxed when resized). Its event half reports the mouse as the touch, Escape
// as the back key, the close button as a quit request and focus and minimising into the
// world's input queue; its rendering half draws the frame's draw list in order:
// rectangles, meshes with vertex colours, and sprites from PNG files (SDL2_image; a
// sprite without a file is a tinted placeholder). SDL stays behind this header.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Backend.h"

namespace platform::sdl {

struct WindowOptions {
  int logicalWidth = 1080;
  int logicalHeight = 1920;
  std::string title = "Orvane";
  // Fraction of the usable screen the window may take at most.
  float screenFraction = 0.9f;
  // The PNG file of a sprite's asset key; none draws the sprite as a tinted placeholder.
  std::function<std::optional<std::filesystem::path>(const std::string& key)> spriteFile;
};

// Whether SDL's library is in the process: once a window or the sound has opened, never
// in a headless run (the program loads it only then).
bool SdlLoaded();

class SdlBackend : public ui::Backend {
 public:
  // nullptr and a reason when no window can be opened (no display, no video driver).
  static std::unique_ptr<SdlBackend> Open(const WindowOptions& options, std::string* error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  const char* Name() const override { return "window"; }
  void PumpEvents(engine::World& world) override;
  void Present(const ui::DrawList& list) override;
  // The whole window as it shows the last frame, letterbox bars included, opaque.
  bool Screenshot(const std::filesystem::path& file, std::string* error) override;

  // The window's size in pixels (its drawable area).
  int PixelWidth() const;
  int PixelHeight() const;
  // What a user would do, for tests and tools that drive a window with nobody at it:
  // resize it, press or release the left button at window pixel (x, y) from the top
  // left, close it. The events arrive at the next PumpEvents, as real ones do.
  void SetWindowSize(int width, int height);
  void SimulateButton(int x, int y, bool pressed);
  void SimulateClose();
  // Typed text, Backspace and Ctrl+V, as the keyboard sends them; and the desktop's
  // clipboard as another program would set and read it.
  void SimulateText(const std::string& text);
  void SimulateBackspace();
  void SimulatePaste();
  bool SetDesktopClipboard(const std::string& text);
  std::string DesktopClipboard() const;

  struct Events;
  struct Renderer;

 private:
  SdlBackend(std::unique_ptr<Events> events, std::unique_ptr<Renderer> renderer);
  std::unique_ptr<Events> events_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform::sdl
