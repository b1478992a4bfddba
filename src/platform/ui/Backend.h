#pragma once
// The seam between the core and a window. A backend is an object chosen at start-up:
// between frames it reports what happened (PumpEvents into the world's input queue),
// after a frame it shows the frame's draw list (Present), and it can write the last
// frame shown as a PNG file (Screenshot). No backend writes engine statics.
#include <filesystem>
#include <string>

#include "platform/engine/World.h"
#include "platform/ui/DrawList.h"

namespace platform::ui {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* Name() const = 0;
  virtual void PumpEvents(engine::World& world) = 0;
  virtual void Present(const DrawList& list) = 0;
  // Writes the last frame presented; false with a reason when it cannot.
  virtual bool Screenshot(const std::filesystem::path& file, std::string* error) = 0;
};

// No window: keeps the last draw list for tests and tools, reports no events of its
// own (a test queues input on the world), and has no pixels to write.
class HeadlessBackend : public Backend {
 public:
  const char* Name() const override { return "headless"; }
  void PumpEvents(engine::World&) override {}
  void Present(const DrawList& list) override {
    last_ = list;
    ++presented_;
  }
  bool Screenshot(const std::filesystem::path& file, std::string* error) override;

  const DrawList& LastDrawList() const { return last_; }
  int64_t PresentedCount() const { return presented_; }

 private:
  DrawList last_;
  int64_t presented_ = 0;
};

}  // namespace platform::ui
