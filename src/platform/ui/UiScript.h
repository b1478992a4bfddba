#pragma once
// Scripted input for a running game: one step a line, each done through the test
// driver's hit test, so a script reaches only what a finger could.
//   wait-for PATH [SECONDS]   tap PATH        hold PATH SECONDS   drag PATH DX DY
//   drag-to PATH PATH         type PATH TEXT  paste PATH TEXT     back
//   wait SECONDS              expect-scene NAME                   expect-text PATH TEXT
//   screenshot FILE           dump            wait-shown PATH [SECONDS]
//   tap-link PATH LINK
// Blank lines and lines starting with '#' are skipped. A step that cannot be done stops
// the run with its line number and the driver's reason. `wait` counts game time;
// wait-shown waits until PATH is shown, whether or not a finger could reach it (for what
// lies under another layer). wait-for, wait-shown and expect-scene give up once their seconds have passed in game time and on
// the wall, so fast headless frames do not cut short the work of other threads.
// tap-link taps the centre of a label's link (a skill text's link id, e.g. Status_600001).
// A program may add steps of its own (Extra); debug builds of the game add
//   set-mission TYPE TOKEN END REWARD
// which hands a costume mission to the next game scene as statetool's step of that name
// does (the mission lives only in the process's temporary storage).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/TestDriver.h"

namespace platform::ui {

class UiScript {
 public:
  struct Step {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;  // the last argument of type, paste and expect-text keeps its spaces
  };
  struct Hooks {
    // Writes the window's picture; false and why when it cannot.
    std::function<bool(const std::string& file, std::string* error)> screenshot;
    std::function<void(const std::string& text)> print;
  };
  struct Outcome {
    bool ok = true;
    int line = 0;
    std::string reason;
  };

  // A step the program adds: its argument counts and its work, answering why it could
  // not be done (empty when done). A built-in verb keeps its meaning.
  struct Extra {
    int min = 0, max = 0;
    std::function<std::string(const std::vector<std::string>& args)> run;
  };
  using Extras = std::map<std::string, Extra, std::less<>>;

  // The script's steps; false with "line N: why" for a line that is no step.
  static bool Parse(const std::string& text, UiScript& out, std::string* error, const Extras& extras = {});
  static bool Load(const std::string& file, UiScript& out, std::string* error, const Extras& extras = {});

  const std::vector<Step>& Steps() const { return steps_; }
  // Runs every step in order through the driver; stops at the first that fails.
  Outcome Run(TestDriver& driver, const Hooks& hooks) const;

  // How long wait-for and expect-scene wait when the line gives no time.
  static constexpr double kDefaultWaitSeconds = 10;

 private:
  std::string RunStep(const Step& step, TestDriver& driver, const Hooks& hooks) const;
  std::vector<Step> steps_;
  Extras extras_;
};

}  // namespace platform::ui
