// UI scripts: parsing, and a run that taps a button and checks the text it sets, or
// stops at the line it cannot do with the driver's reason.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/ui/Build.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScript.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using ui::Node;
using ui::UiScript;

class UiScriptTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    engine::Screen::SetSize(1080, 1920);
    Node screen = Node::Screen("Screen");
    ui::Text* label = nullptr;
    screen.Child("resultText").Box({600, 80}, {0, 300}).AddText("-").Into(label);
    screen.Child("okButton1").Box({300, 120}).AddImage().AddButton([label] { label->SetText("tapped once"); });
    hidden_ = &screen.Child("Hidden").Box({100, 100}, {0, -300}).AddImage().AddButton().Active(false).Object();
    Step();
  }
  UiScript::Outcome Run(const std::string& text) {
    UiScript script;
    std::string error;
    EXPECT_TRUE(UiScript::Parse(text, script, &error)) << error;
    ui::TestDriver driver([this] { Step(); });
    UiScript::Hooks hooks;
    hooks.print = [this](const std::string& t) { printed += t; };
    return script.Run(driver, hooks);
  }
  std::string printed;
  engine::GameObject* hidden_ = nullptr;
};

// Shows its target on the frame after another thread has set the flag.
class ShowWhenSet : public engine::Behaviour {
 public:
  std::atomic<bool>* flag = nullptr;
  engine::GameObject* target = nullptr;
  void Update() override {
    if (flag->load() && !target->ActiveSelf()) target->SetActive(true);
  }
};

TEST_F(UiScriptTest, AScriptTapsAButtonAndChecksTheTextItSets) {
  const auto outcome = Run(
      "# comment\n"
      "wait-for okButton1 1\n"
      "\n"
      "tap Screen/okButton1\n"
      "wait 0.1\n"
      "expect-text resultText tapped once\n"
      "wait-shown Screen/resultText 1\n"
      "dump\n");
  EXPECT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
  EXPECT_NE(printed.find("Screen/resultText"), std::string::npos);
  EXPECT_NE(printed.find("text=\"tapped once\""), std::string::npos);
}

TEST_F(UiScriptTest, AStepThatCannotBeDoneStopsAtItsLineWithTheReason) {
  struct Case {
    const char* script;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"tap okButton1\ntap okButon1\ntap okButton1\n", 2, "'okButon1' was not found"},
      {"wait-for Hidden 0.2\n", 1, "'Hidden' is inactive"},
      {"wait-shown Hidden 0.2\n", 1, "'Hidden' is not shown"},
      {"tap okButton1\nexpect-text resultText tapped twice\n", 2, "shows \"tapped once\", not \"tapped twice\""},
      {"screenshot shot.png\n", 1, "no window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const auto outcome = Run(c.script);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.line, c.line);
    EXPECT_NE(outcome.reason.find(c.reason), std::string::npos) << outcome.reason;
  }
}

// Test frames run far faster than real time; work on another thread (the asset loader,
// a request) still gets a wait's seconds on the wall before the wait gives up.
TEST_F(UiScriptTest, AWaitGivesWorkOnAnotherThreadItsSecondsOnTheWall) {
  std::atomic<bool> done{false};
  auto* shower = engine::GameObject::Create("Shower")->AddComponent<ShowWhenSet>();
  shower->flag = &done;
  shower->target = hidden_;
  std::thread worker([&done] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    done = true;
  });
  const auto outcome = Run("wait-for Hidden 0.5\n");
  worker.join();
  EXPECT_TRUE(outcome.ok) << outcome.reason;
}

TEST_F(UiScriptTest, LinesThatAreNoStepsAreRefusedWithTheirNumber) {
  const std::pair<const char*, const char*> bad[] = {
      {"tap a\njump b\n", "line 2: no step 'jump'"},
      {"tap\n", "line 1: tap needs 1 argument(s)"},
      {"wait soon\n", "line 1: wait needs a number"},
      {"back now\n", "line 1: back takes at most 0 argument(s)"},
  };
  for (auto [text, why] : bad) {
    UiScript script;
    std::string error;
    EXPECT_FALSE(UiScript::Parse(text, script, &error)) << text;
    EXPECT_EQ(error, why);
  }
  UiScript script;
  std::string error;
  ASSERT_TRUE(UiScript::Parse("type field two words here\ndrag a 0 -200\n", script, &error)) << error;
  ASSERT_EQ(script.Steps().size(), 2u);
  EXPECT_EQ(script.Steps()[0].args, (std::vector<std::string>{"field", "two words here"}));
  EXPECT_EQ(script.Steps()[1].args, (std::vector<std::string>{"a", "0", "-200"}));
}

// A step the program adds is parsed with its own argument counts and run in order with
// the others; its refusal stops the run like a built-in's; a built-in verb cannot be
// taken over, and a script parsed without the step refuses it.
TEST_F(UiScriptTest, AnAddedStepRunsInOrderAndStopsTheRunWithItsReason) {
  std::vector<std::string> calls;
  UiScript::Extras extras;
  extras["hand-over"] = {1, 2, [&calls](const std::vector<std::string>& args) -> std::string {
                           calls.push_back(args[0] + (args.size() > 1 ? "+" + args[1] : ""));
                           return args[0] == "bad" ? "no such thing" : "";
                         }};
  extras["tap"] = {0, 0, [](const std::vector<std::string>&) -> std::string { return "taken over"; }};
  ui::TestDriver driver([this] { Step(); });
  UiScript script;
  std::string error;
  ASSERT_TRUE(UiScript::Parse("hand-over a\ntap okButton1\nhand-over b c\nexpect-text resultText tapped once\n"
                              "hand-over bad\nhand-over never\n",
                              script, &error, extras))
      << error;
  const auto outcome = script.Run(driver, {});
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.line, 5);
  EXPECT_EQ(outcome.reason, "no such thing");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b+c", "bad"})) << "the built-in tap ran between them";

  EXPECT_FALSE(UiScript::Parse("hand-over\n", script, &error, extras));
  EXPECT_EQ(error, "line 1: hand-over needs 1 argument(s)");
  EXPECT_FALSE(UiScript::Parse("hand-over a b c\n", script, &error, extras));
  EXPECT_EQ(error, "line 1: hand-over takes at most 2 argument(s)");
  EXPECT_FALSE(UiScript::Parse("hand-over a\n", script, &error));
  EXPECT_EQ(error, "line 1: no step 'hand-over'");
}

}  // namespace
