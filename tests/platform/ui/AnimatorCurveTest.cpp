// Animator clips with curves: keyed positions of a child, constant steps, curves and
// events of one large update in time order, a component's named colour, and curves read
// from a controller file.
#include <gtest/gtest.h>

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

}  // namespace
