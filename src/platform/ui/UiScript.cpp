/*
 * Turns a text of one step per line into a checked list and plays it against a TestDriver. Parse
 * settles verbs, argument counts and numbers up front, so RunStep can index the arguments of
 * built-in verbs and convert them without checking again. Run goes through the steps in order and
 * stops at the first that returns a reason; an empty string means the step passed. Steps that wait
 * advance the program themselves by calling StepFrame, and verbs supplied by the caller take part
 * through extras.
 */
#include "platform/ui/UiScript.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Tree.h"

namespace platform::ui {

namespace {

// The argument counts one verb accepts. With restIsText the last argument is the remainder of the
// line, spaces included, instead of a single word.
struct Shape {
  int min = 0, max = 0;  // argument counts
  bool restIsText = false;
};

const std::map<std::string, Shape>& Verbs() {
  static const std::map<std::string, Shape> verbs = {
      {"wait-for", {1, 2}},    {"wait-shown", {1, 2}},   {"tap", {1, 1}},          {"hold", {2, 2}},   {"drag", {3, 3}},
      {"drag-to", {2, 2}},     {"type", {2, 2, true}},   {"paste", {2, 2, true}}, {"back", {0, 0}},
      {"wait", {1, 1}},        {"expect-scene", {1, 1}}, {"expect-text", {2, 2, true}},
      {"screenshot", {1, 1}},  {"dump", {0, 0}},         {"tap-link", {2, 2}}};
  return verbs;
}

// True only when the whole text converts: "1.5" passes, "1.5s" and an empty text do not.
bool Number(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0';
}

}  // namespace

// Clears out first and fills it as lines are accepted, so after a failure it holds the steps
// before the bad line. Blank lines and those starting with # are skipped but still counted, which
// keeps the reported numbers those of the text.
bool UiScript::Parse(const std::string& text, UiScript& out, std::string* error, const Extras& extras) {
  out.steps_.clear();
  out.extras_.clear();
  // A built-in verb wins over an extra of the same name, which is dropped here.
  for (const auto& [verb, extra] : extras)
    if (!Verbs().contains(verb)) out.extras_.emplace(verb, extra);
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    Step step;
    step.line = number;
    std::istringstream words(line.substr(start));
    words >> step.verb;
    Shape shape;
    if (const auto it = Verbs().find(step.verb); it != Verbs().end()) {
      shape = it->second;
    } else if (const auto added = out.extras_.find(step.verb); added != out.extras_.end()) {
      shape = {added->second.min, added->second.max};
    } else {
      if (error) *error = "line " + std::to_string(number) + ": no step '" + step.verb + "'";
      return false;
    }
    std::string word;
    // A text verb keeps its last argument out of this loop: type has max 2, so one word is read
    // here and the rest below.
    while (static_cast<int>(step.args.size()) < shape.max - (shape.restIsText ? 1 : 0) && words >> word)
      step.args.push_back(word);
    if (shape.restIsText) {
      std::string rest;
      std::getline(words, rest);
      // Only the single separating space goes; further leading spaces belong to the text.
      if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
      // An empty text still counts where it is required: "type Name" yields Name and an empty
      // string, while "type" alone ends with one argument and fails the minimum below.
      if (!rest.empty() || static_cast<int>(step.args.size()) + 1 <= shape.min) step.args.push_back(rest);
    } else if (words >> word) {
      if (error) *error = "line " + std::to_string(number) + ": " + step.verb + " takes at most " +
                          std::to_string(shape.max) + " argument(s)";
      return false;
    }
    if (static_cast<int>(step.args.size()) < shape.min) {
      if (error) *error = "line " + std::to_string(number) + ": " + step.verb + " needs " + std::to_string(shape.min) +
                          " argument(s)";
      return false;
    }
    double n = 0;
    // Runs after the count check, which guarantees the indexes used here. A new built-in verb that
    // takes a number needs both its own clause and an exclusion in the last one, or the last
    // clause accepts any text for it.
    const bool numbersOk = (step.verb == "wait" && Number(step.args[0], n)) ||
                           (step.verb == "hold" && Number(step.args[1], n)) ||
                           (step.verb == "drag" && Number(step.args[1], n) && Number(step.args[2], n)) ||
                           ((step.verb == "wait-for" || step.verb == "wait-shown") &&
                            (step.args.size() < 2 || Number(step.args[1], n))) ||
                           (step.verb != "wait" && step.verb != "hold" && step.verb != "drag" && step.verb != "wait-for" &&
                            step.verb != "wait-shown");
    if (!numbersOk) {
      if (error) *error = "line " + std::to_string(number) + ": " + step.verb + " needs a number";
      return false;
    }
    out.steps_.push_back(std::move(step));
  }
  return true;
}

bool UiScript::Load(const std::string& file, UiScript& out, std::string* error, const Extras& extras) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  if (!Parse(text.str(), out, &why, extras)) {
    if (error) *error = file + ": " + why;
    return false;
  }
  return true;
}

UiScript::Outcome UiScript::Run(TestDriver& driver, const Hooks& hooks) const {
  for (const Step& step : steps_) {
    std::string why = RunStep(step, driver, hooks);
    if (!why.empty()) return {false, step.line, std::move(why)};
  }
  return {};
}

std::string UiScript::RunStep(const Step& s, TestDriver& driver, const Hooks& hooks) const {
  const auto& a = s.args;
  // A step that waits for something gives up only once its seconds have passed both in
  // game time and on the wall: headless frames run faster than real time, while the
  // asset loader, the requests and the SDK stand-ins work in real time on their threads.
  // A plain wait counts game time alone.
  auto wait = [&](double seconds, auto&& done, bool wallToo = true) {
    const double start = engine::Time::UnscaledTime();
    const auto wallStart = std::chrono::steady_clock::now();
    // Bounded by frames too, so a clock that stands still cannot hang the run.
    for (int i = 0; i < 1000000; ++i) {
      // Tested before any frame is stepped, so a condition that already holds costs no frame, and
      // a wait of 0 seconds steps none.
      if (done()) return true;
      if (engine::Time::UnscaledTime() - start >= seconds &&
          (!wallToo || std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() >= seconds))
        return done();
      driver.StepFrame();
    }
    return done();
  };
  if (s.verb == "wait-for") {
    const double seconds = a.size() > 1 ? std::atof(a[1].c_str()) : kDefaultWaitSeconds;
    std::string why;
    // Each try overwrites why, so a timeout reports the latest reason.
    if (wait(seconds, [&] { return (why = driver.WhyUnreachable(a[0])).empty(); })) return {};
    return why;
  }
  if (s.verb == "wait-shown") {
    // Shown, whether or not a touch could reach it: for what is drawn under other layers.
    const double seconds = a.size() > 1 ? std::atof(a[1].c_str()) : kDefaultWaitSeconds;
    auto shown = [&] {
      engine::GameObject* go = TestDriver::FindObject(a[0]);
      return go != nullptr && go->ActiveInHierarchy();
    };
    if (wait(seconds, shown)) return {};
    return "'" + a[0] + "' is not shown";
  }
  if (s.verb == "tap") return driver.Tap(a[0]).reason;
  if (s.verb == "tap-link") return driver.TapLink(a[0], a[1]).reason;
  if (s.verb == "hold") return driver.HoldFor(a[0], std::atof(a[1].c_str())).reason;
  if (s.verb == "drag")
    return driver.Drag(a[0], {static_cast<float>(std::atof(a[1].c_str())), static_cast<float>(std::atof(a[2].c_str()))})
        .reason;
  if (s.verb == "drag-to") return driver.DragTo(a[0], a[1]).reason;
  if (s.verb == "type") return driver.Type(a[0], a[1]).reason;
  if (s.verb == "paste") return driver.Paste(a[0], a[1]).reason;
  if (s.verb == "back") {
    driver.Back();
    return {};
  }
  if (s.verb == "wait") {
    // The condition never holds, so this ends on elapsed time and its result is ignored.
    wait(std::atof(a[0].c_str()), [] { return false; }, false);
    return {};
  }
  if (s.verb == "expect-scene") {
    if (wait(kDefaultWaitSeconds, [&] { return engine::Scenes::ActiveSceneName() == a[0]; })) return {};
    return "the scene is " + engine::Scenes::ActiveSceneName() + ", not " + a[0];
  }
  // Compares at once and exactly, without waiting; a script needs a waiting step before it when
  // the text appears later.
  if (s.verb == "expect-text") {
    std::string text;
    if (!TestDriver::TextOf(a[0], text)) return "'" + a[0] + "' shows no text";
    if (text != a[1]) return "'" + a[0] + "' shows \"" + text + "\", not \"" + a[1] + "\"";
    return {};
  }
  if (s.verb == "screenshot") {
    // Stands when there is no hook; a hook that fails may replace it with its own reason.
    std::string why = "no window to take a screenshot of";
    if (hooks.screenshot && hooks.screenshot(a[0], &why)) return {};
    return why;
  }
  if (s.verb == "dump") {
    if (hooks.print) hooks.print(DumpTree());
    return {};
  }
  // Reached only by verbs that are not built in, because Parse drops extras that share a built-in
  // name.
  if (const auto added = extras_.find(s.verb); added != extras_.end() && added->second.run) return added->second.run(a);
  return "no step '" + s.verb + "'";
}

}  // namespace platform::ui
