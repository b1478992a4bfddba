#pragma once
// Drives the UI as a finger would, for tests and tools: finds an object by name or
// path, works out the screen point at its centre, and taps, holds, drags or types there
// by queueing pointer events on the world, so the same hit test a mouse goes through
// decides what is reached. When the object cannot be reached, the answer says why.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace platform::ui {

class TestDriver {
 public:
  struct Result {
    bool ok = false;
    std::string reason;  // empty when ok
    explicit operator bool() const { return ok; }
  };

  // step runs one frame (advancing the clock as the caller likes); by default the
  // running engine's Frame().
  explicit TestDriver(std::function<void()> step = {});

  // One frame through the step function.
  void StepFrame() { Step(); }

  // The object by "A/B/C" path from a root or by name (inactive ones too), or nullptr.
  static engine::GameObject* FindObject(std::string_view nameOrPath);
  // Empty when a tap at the object's centre reaches it; else why not.
  std::string WhyUnreachable(std::string_view nameOrPath);
  // The screen point at the centre of the object's rectangle.
  bool ScreenPointOf(std::string_view nameOrPath, engine::Vector2& at);

  Result Tap(std::string_view nameOrPath);
  // A tap at a screen point, whatever lies there.
  void TapAt(engine::Vector2 at);
  // The screen point at the centre of the first box of a label's link (the label on the
  // object or below it), or false.
  bool LinkPointOf(std::string_view nameOrPath, std::string_view linkId, engine::Vector2& at);
  // Taps the centre of a label's link when a tap there reaches the label.
  Result TapLink(std::string_view nameOrPath, std::string_view linkId);
  // Down, `frames` frames held, then up.
  Result Hold(std::string_view nameOrPath, int frames);
  // Down at the object's centre, moved by `by` in `steps` frames, then up.
  Result Drag(std::string_view nameOrPath, engine::Vector2 by, int steps = 5);
  // Down, held for at least the given seconds of unscaled time, then up.
  Result HoldFor(std::string_view nameOrPath, double seconds);
  // Down at the first object's centre, moved to the second's in `steps` frames, then up
  // there (a drag and drop).
  Result DragTo(std::string_view from, std::string_view to, int steps = 8);
  // The back key (Escape on the desktop), then one frame.
  void Back();

  // ---- queries by name or path; false when the object or its piece is missing ----
  static bool TextOf(std::string_view nameOrPath, std::string& text);
  static bool IsActive(std::string_view nameOrPath);
  static bool FillOf(std::string_view nameOrPath, float& amount);
  static bool SpriteOf(std::string_view nameOrPath, std::string& sprite);
  static bool ColorOf(std::string_view nameOrPath, engine::Color& color);
  // The animator's current state on the layer ("" when it plays none).
  static bool AnimatorStateOf(std::string_view nameOrPath, std::string& state, int layer = 0);

  // Taps the field and types the text, one character a frame.
  Result Type(std::string_view nameOrPath, std::string_view text);
  // Taps the field and pastes the text through the clipboard.
  Result Paste(std::string_view nameOrPath, std::string text);

 private:
  Result Reach(std::string_view nameOrPath, engine::Vector2& at);
  void Step();
  std::function<void()> step_;
};

}  // namespace platform::ui
