// Animator clips with curves: keyed positions of a child, constant steps, curves and
// events of one large update in time order, a component's named colour, and curves read
// from a controller file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::Color;
using ui::AnimationCurve;
using ui::CurveProperty;
using ui::Node;

AnimationCurve Curve(std::string path, CurveProperty p, std::vector<std::pair<float, float>> keys, bool constant = false) {
  AnimationCurve c;
  c.path = std::move(path);
  c.property = p;
  c.constant = constant;
  for (auto [t, v] : keys) {
    ui::Keyframe k;
    k.time = t;
    k.value[0] = v;
    c.keys.push_back(k);
  }
  return c;
}

// Records what it sees when an event reaches it, and takes a named colour.
struct Banner : engine::Behaviour, ui::IAnimationEventReceiver, ui::IAnimatedProperties {
  std::vector<float> seenAt;  // the title's x at each event
  Color tint{};
  bool OnAnimationEvent(const std::string& name, int) override {
    if (name != "Mark") return false;
    seenAt.push_back(GetGameObject().FindChild("Title")->GetComponent<ui::RectTransform>()->AnchoredPosition().x);
    return true;
  }
  bool SetAnimatedColor(const std::string& name, Color value) override {
    if (name != "revealTint") return false;
    tint = value;
    return true;
  }
};

class AnimatorCurveTest : public orvane_test::TestBed {
 protected:
  ui::Animator* MakeBanner(std::shared_ptr<ui::AnimatorController> c, Banner** banner = nullptr) {
    Node root = Node::Screen("Screen");
    Node b = root.Child("Banner").Box({600, 200});
    b.Child("Title").Box({400, 80}).AddImage();
    b.Child("Badge").Box({40, 40}).AddImage();
    if (banner) b.With<Banner>().Into(*banner);
    ui::Animator* a = nullptr;
    b.With<ui::Animator>([&](ui::Animator& an) { an.SetController(std::move(c)); }).Into(a);
    return a;
  }
  static float X(const char* path) {
    return engine::GameObject::Find(path)->GetComponent<ui::RectTransform>()->AnchoredPosition().x;
  }
};

TEST_F(AnimatorCurveTest, ACurveMovesAChildOnItsKeysAndConstantKeysStep) {
  auto c = std::make_shared<ui::AnimatorController>();
  ui::AnimationClip slide{"Slide", 1.0f, false, {}, {}};
  slide.curves.push_back(Curve("Title", CurveProperty::AnchoredX, {{0, -500}, {0.5f, 0}, {1, 100}}));
  slide.curves.push_back(Curve("Badge", CurveProperty::ScaleX, {{0, 1}, {0.4f, 2}, {0.8f, 3}}, true));
  slide.curves.push_back(Curve("Nowhere/Else", CurveProperty::Alpha, {{0, 1}}));
  c->AddClip(slide);
  c->AddState(0, "Slide", "Slide");
  ui::Animator* a = MakeBanner(c);
  a->Update(0);
  EXPECT_FLOAT_EQ(X("Screen/Banner/Title"), -500);
  a->Update(0.25f);
  EXPECT_FLOAT_EQ(X("Screen/Banner/Title"), -250);
  engine::GameObject* badge = engine::GameObject::Find("Screen/Banner/Badge");
  EXPECT_FLOAT_EQ(badge->GetTransform().LocalScale().x, 1);
  a->Update(0.2f);  // 0.45: past the second key, which holds
  EXPECT_FLOAT_EQ(badge->GetTransform().LocalScale().x, 2);
  a->Update(0.3f);  // 0.75
  EXPECT_FLOAT_EQ(badge->GetTransform().LocalScale().x, 2);
  EXPECT_FLOAT_EQ(X("Screen/Banner/Title"), 50);
  a->Update(5);  // past the end: the last key holds
  EXPECT_FLOAT_EQ(X("Screen/Banner/Title"), 100);
  EXPECT_FLOAT_EQ(badge->GetTransform().LocalScale().x, 3);
  int told = 0;
  for (const auto& l : logLines) told += l.text.find("Nowhere/Else") != std::string::npos;
  EXPECT_EQ(told, 1);  // logged once, however many updates
}

// Each clip's curves keep their own targets when the animator moves between clips, also
// for a clip the controller was given after the animator took it.
TEST_F(AnimatorCurveTest, EachClipsCurvesMoveTheirOwnTargetsAcrossStates) {
  auto c = std::make_shared<ui::AnimatorController>();
  ui::AnimationClip title{"TitleIn", 1.0f, false, {}, {}};
  title.curves.push_back(Curve("Title", CurveProperty::AnchoredX, {{0, 10}, {1, 20}}));
  ui::AnimationClip badge{"BadgeIn", 1.0f, false, {}, {}};
  badge.curves.push_back(Curve("Badge", CurveProperty::AnchoredX, {{0, 30}, {1, 40}}));
  badge.curves.push_back(Curve("Title", CurveProperty::ScaleX, {{0, 2}}));
  c->AddClip(title);
  c->AddClip(badge);
  c->AddState(0, "TitleIn", "TitleIn");
  c->AddState(0, "BadgeIn", "BadgeIn");
  c->AddState(0, "BadgeOut", "BadgeOut");  // its clip comes later
  ui::Animator* a = MakeBanner(c);
  engine::GameObject* titleObject = engine::GameObject::Find("Screen/Banner/Title");
  a->Update(0.5f);
  EXPECT_FLOAT_EQ(X("Screen/Banner/Title"), 15);
  EXPECT_FLOAT_EQ(X("Screen/Banner/Badge"), 0);
  a->Play("BadgeIn");
  a->Update(0.5f);
  EXPECT_FLOAT_EQ(X("Screen/Banner/Badge"), 35);
  EXPECT_FLOAT_EQ(X("Screen/Banner/Title"), 15) << "the title's x is no curve of this clip";
  EXPECT_FLOAT_EQ(titleObject->GetTransform().LocalScale().x, 2);

  ui::AnimationClip late{"BadgeOut", 1.0f, false, {}, {}};
  late.curves.push_back(Curve("Badge", CurveProperty::ScaleX, {{0, 5}}));
  c->AddClip(late);
  a->Play("BadgeOut");
  a->Update(0.5f);
  EXPECT_FLOAT_EQ(engine::GameObject::Find("Screen/Banner/Badge")->GetTransform().LocalScale().x, 5);
  EXPECT_FLOAT_EQ(titleObject->GetTransform().LocalScale().x, 2);
  a->Play("TitleIn", 0, 0);
  a->Update(0.25f);
  EXPECT_FLOAT_EQ(X("Screen/Banner/Title"), 12.5f);
}

TEST_F(AnimatorCurveTest, CurvesAndEventsOfOneLargeUpdateComeOutInTimeOrder) {
  auto c = std::make_shared<ui::AnimatorController>();
  ui::AnimationClip clip{"Run", 1.0f, true, {{0.25f, "Mark", 0}, {0.75f, "Mark", 0}}, {}};
  clip.curves.push_back(Curve("Title", CurveProperty::AnchoredX, {{0, 0}, {1, 100}}));
  AnimationCurve tint;
  tint.property = CurveProperty::NamedColor;
  tint.name = "revealTint";
  tint.keys = {{0, {0, 0, 0, 1}}, {1, {1, 0.5f, 0, 1}}};
  clip.curves.push_back(tint);
  c->AddClip(clip);
  c->AddState(0, "Run", "Run");
  Banner* banner = nullptr;
  ui::Animator* a = MakeBanner(c, &banner);
  a->Update(0);
  a->Update(2.5f);  // two loops and a half: five events
  EXPECT_EQ(banner->seenAt, (std::vector<float>{25, 75, 25, 75, 25}));
  EXPECT_FLOAT_EQ(X("Screen/Banner/Title"), 50);  // then the update's own time
  EXPECT_NEAR(banner->tint.r, 0.5f, 1e-5f);
  EXPECT_NEAR(banner->tint.g, 0.25f, 1e-5f);
}

// A named colour goes to the first component that has it: one added later is found,
// one gone (destroyed now or at the frame's end) is asked no more, and one that declines
// the name is passed over each time without a second ask.
struct Tint : engine::Behaviour, ui::IAnimatedProperties {
  explicit Tint(std::string takes) : takes(std::move(takes)) {}
  std::string takes;
  int asked = 0;
  std::shared_ptr<int> tally = std::make_shared<int>(0);  // the asks, readable after it is gone
  float red = -1;
  bool SetAnimatedColor(const std::string& name, Color value) override {
    ++asked;
    ++*tally;
    if (name != takes) return false;
    red = value.r;
    return true;
  }
};

TEST_F(AnimatorCurveTest, ANamedColourFollowsTheComponentsThatHaveItAsTheyComeAndGo) {
  auto c = std::make_shared<ui::AnimatorController>();
  ui::AnimationClip clip{"Glow", 100.0f, false, {}, {}};
  AnimationCurve glow;
  glow.property = CurveProperty::NamedColor;
  glow.name = "glow";
  glow.keys = {{0, {0, 0, 0, 1}}, {100, {100, 0, 0, 1}}};
  clip.curves.push_back(glow);
  c->AddClip(clip);
  c->AddState(0, "Glow", "Glow");
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  ui::Animator* a = panel->AddComponent<ui::Animator>();
  a->SetController(c);
  a->Update(1);  // nothing has it yet
  Tint* other = panel->AddComponent<Tint>("shade");
  a->Update(1);
  EXPECT_EQ(other->asked, 1);
  Tint* first = panel->AddComponent<Tint>("glow");
  Tint* second = panel->AddComponent<Tint>("glow");
  a->Update(1);
  EXPECT_FLOAT_EQ(first->red, 3);
  EXPECT_EQ(second->asked, 0) << "the first that has it takes it";
  EXPECT_EQ(other->asked, 2);

  engine::Destroy(first);  // goes at the frame's end, and is asked no more from now on
  const std::shared_ptr<int> firstAsked = first->tally;
  a->Update(1);
  EXPECT_EQ(*firstAsked, 1);
  EXPECT_FLOAT_EQ(second->red, 4);
  // The clip's time is the curve's value: what the taker holds after each update.
  auto now = [a] { return a->GetCurrentAnimatorStateInfo(0).normalizedTime * 100; };
  Step();  // the frame's own update applies it too
  a->Update(1);
  EXPECT_NEAR(second->red, now(), 1e-3f);
  EXPECT_EQ(*firstAsked, 1) << "destroyed at the frame's end";
  engine::DestroyImmediate(other);
  Tint* late = panel->AddComponent<Tint>("glow");
  a->Update(1);
  EXPECT_NEAR(second->red, now(), 1e-3f);
  EXPECT_EQ(late->asked, 0);
  engine::DestroyImmediate(second);
  a->Update(1);
  EXPECT_NEAR(late->red, now(), 1e-3f) << "the next that has it takes over";
  EXPECT_EQ(late->asked, 1);
}

TEST_F(AnimatorCurveTest, ControllerFilesCarryCurvesAndRefuseBrokenOnes) {
  std::string error;
  auto c = ui::AnimatorController::FromJson(R"({
    "clips": [{"name": "Flash", "length": 0.5, "curves": [
      {"property": "color", "keys": [[0, 1, 1, 1, 0], [0.5, 1, 1, 1, 1]]},
      {"path": "Title", "property": "active", "constant": true, "keys": [[0, 0], [0.25, 1]]},
      {"path": "Title", "property": "float:glow", "keys": [[0, 0]]}]}],
    "layers": [{"states": [{"name": "Flash"}]}]})",
                                            &error);
  ASSERT_NE(c, nullptr) << error;
  const auto& curves = c->FindClip("Flash")->curves;
  ASSERT_EQ(curves.size(), 3u);
  EXPECT_EQ(curves[0].property, CurveProperty::Color);
  EXPECT_EQ(curves[1].property, CurveProperty::Active);
  EXPECT_TRUE(curves[1].constant);
  EXPECT_EQ(curves[2].name, "glow");
  ui::Animator* a = MakeBanner(c);
  engine::GameObject* title = engine::GameObject::Find("Screen/Banner/Title");
  ASSERT_NE(title, nullptr);
  a->Update(0);
  EXPECT_FALSE(title->ActiveSelf());
  a->Update(0.3f);
  EXPECT_TRUE(title->ActiveSelf());

  for (const char* bad : {R"({"clips": [{"name": "A", "length": 1, "curves": [{"property": "size", "keys": []}]}]})",
                          R"({"clips": [{"name": "A", "length": 1, "curves": [{"property": "color", "keys": [[0, 1]]}]}]})",
                          R"({"clips": [{"name": "A", "length": 1, "curves": [{"property": "alpha", "keys": [[1, 1], [0, 0]]}]}]})"}) {
    error.clear();
    EXPECT_EQ(ui::AnimatorController::FromJson(bad, &error), nullptr) << bad;
    EXPECT_FALSE(error.empty());
  }
}

// A state left by its exit time shows its clip's end, however the frames fell.
TEST_F(AnimatorCurveTest, AStateLeftAtItsExitTimeLeavesItsLastPose) {
  auto c = std::make_shared<ui::AnimatorController>();
  ui::AnimationClip open{"Open", 0.25f, false, {}, {}};
  open.curves.push_back(Curve("Badge", CurveProperty::ScaleX, {{0, 0}, {0.25f, 1}}));
  c->AddClip(open);
  c->AddClip({"Stay", 1.0f, true, {}, {}});
  c->AddState(0, "Open", "Open");
  c->AddState(0, "Stay", "Stay");
  ui::AnimatorController::Transition done;
  done.from = "Open";
  done.to = "Stay";
  done.hasExitTime = true;
  done.exitTime = 1.0f;
  c->AddTransition(0, done);
  ui::Animator* a = MakeBanner(c);
  a->Update(0);
  for (int i = 0; i < 3; ++i) a->Update(0.1f);  // the last frame steps from 0.2 past the end
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Stay"));
  EXPECT_FLOAT_EQ(engine::GameObject::Find("Screen/Banner/Badge")->GetTransform().LocalScale().x, 1);
}

// The packaged controllers move what they are made for: a banner slides, a flash fades,
// a badge pulses and a dialog's window pops to its size.
TEST_F(AnimatorCurveTest, PackagedControllersSlideFadePulseAndPop) {
  struct Sample {
    float at;  // seconds after the start
    float value;
  };
  struct Case {
    const char* controller;
    const char* start;  // a bool set on, or a trigger, to begin
    const char* path;   // below the animated node
    std::function<float(engine::GameObject&)> read;
    std::vector<Sample> samples;
  };
  auto y = [](engine::GameObject& g) { return g.GetComponent<ui::RectTransform>()->AnchoredPosition().y; };
  auto alpha = [](engine::GameObject& g) { return g.GetComponent<ui::Graphic>()->GetColor().a; };
  auto scale = [](engine::GameObject& g) { return g.GetTransform().LocalScale().y; };
  const std::vector<Case> cases = {
      {"Banner", "isShow", "", y, {{0.15f, 240 - 252 * 0.15f / 0.22f}, {0.5f, 0}}},
      {"Flash", "trgFlash", "", alpha, {{0.05f, 1}, {0.225f, 0.5f}, {0.6f, 0}}},
      {"Badge", "", "", scale, {{0.25f, 1.075f}, {0.5f, 1.15f}, {1.0f, 1}}},
      {"Dialog", "isOpen", "Window", scale, {{0.5f, 1}}},
      {"ReviewDialog", "isOpen", "Window", scale, {{0.5f, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controller);
    Node root = Node::Screen(std::string("Screen") + c.controller);
    Node node = root.Child("Node").Box({600, 200}).AddImage().AddAnimator(c.controller);
    node.Child("Window").Box({400, 300}).AddImage();
    ui::Animator* a = nullptr;
    node.Into(a);
    ASSERT_NE(a, nullptr);
    a->Update(0);
    if (std::string(c.start) == "trgFlash") a->SetTrigger(c.start);
    else if (*c.start) a->SetBool(c.start, true);
    engine::GameObject& target = *(std::string(c.path).empty() ? &node.Object() : node.Object().FindChild(c.path));
    float now = 0;
    for (const Sample& s : c.samples) {
      a->Update(s.at - now);
      now = s.at;
      EXPECT_NEAR(c.read(target), s.value, 1e-3f) << "at " << s.at;
    }
  }
  EXPECT_FALSE(Logged("no object at the curve path"));
}

}  // namespace
