#pragma once
// The windowed backend: a portrait window (1080x1920 logical, scaled to fit the
// screen). It feeds the engine's input (mouse as the touch, Escape as the back key,
// the close button as a quit request) and draws each frame. SDL stays behind this
// header.
#include <memory>
#include <string>

namespace platform::engine {
class Engine;
}

namespace platform::sdl {

struct WindowOptions {
  int logicalWidth = 1080;
  int logicalHeight = 1920;
  std::string title = "Orvane";
  // Fraction of the usable screen the window may take at most.
  float screenFraction = 0.9f;
};

class Window {
 public:
  // nullptr and a reason when no window can be opened (no display, no video driver).
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Reads pending window events into the engine's input and application state.
  void PumpEvents(engine::Engine& engine);
  // Clears, draws the caption (the running scene's name) and presents.
  void Present(const std::string& caption);
  // Writes the frame drawn last (before it is presented) as a PNG file; false, logged, on failure.
  bool SaveScreenshot(const std::string& path);
  int PixelWidth() const;
  int PixelHeight() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
