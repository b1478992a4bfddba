#pragma once
// What the tutorial's scripts need of the main HUD: the channel bar they point at, whether
// a dialog of the HUD is open (a script waits for it to close), and the HUD controls a
// script lifts above its cover. The tutorial owns this; the HUD's UIManager implements it,
// so the tutorial never includes the HUD.
#include <string_view>

namespace platform::engine {
class GameObject;
}

namespace Orvane {

class ChannelButtonManager;

class TutorialHud {
 public:
  virtual ~TutorialHud();

  // The bottom channel bar; nullptr before the HUD has built it.
  virtual ChannelButtonManager* ChannelBar() = 0;
  // Whether a dialog of the HUD (its queue or a channel dialog) is open.
  virtual bool IsOpenDialog() const = 0;
  // The HUD control a script highlights or lets through the cover, by its object name;
  // nullptr when the HUD has none of that name.
  virtual platform::engine::GameObject* Control(std::string_view name) = 0;
};

}  // namespace Orvane
