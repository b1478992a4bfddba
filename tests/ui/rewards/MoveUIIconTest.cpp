// Flying icons: the shares of an amount in landing order, the early end handing every
// share over once, the fallback without a controller, the flight's path and the
// sacred box's backing away.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"
#include "support/TestBed.h"
#include "ui/rewards/MoveUIIconController.h"

namespace {

using Orvane::MoveUIIcon;
using Orvane::MoveUIIconController;
using Orvane::MoveUIIconControllerManager;
using Orvane::SacredBoxIcon;
using Orvane::Utility::IntegerEx;
using Orvane::Utility::NumeralEx;
using platform::engine::Vector2;

Orvane::Utility::NumeralExBox Box(double v) { return Orvane::Utility::NumeralExBox(NumeralEx(v)); }

enum class Coin { Gold, Silver };
std::string MoveUIIconEnumName(Coin c) { return c == Coin::Gold ? "Gold" : "Silver"; }

class MoveUIIconTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    target = platform::engine::GameObject::Create("Target");
    target->GetTransform().SetPosition({500, 300, 0});
    controller = platform::engine::GameObject::Create("Icons")->AddComponent<MoveUIIconController>();
    controller->SetTargetPosition(target);
    controller->SetSpriteList({{"Gold", "IconGold"}, {"300002", "IconGold"}});
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step(1.0 / 64);
  }
  // Launches a volley of `value` over `count` icons and records each share.
  void Volley(const Orvane::Utility::INumeralEx& value, int count, float delay = 0.1f) {
    controller->ValueAdditionGenerateIcon(
        "Gold", Vector2{0, 0}, &value, count, delay, 0, false,
        [this](const Orvane::Utility::INumeralEx& share) { shares.push_back(static_cast<double>(NumeralEx(share))); },
        [this] { ++ends; });
  }
  platform::engine::GameObject* target = nullptr;
  MoveUIIconController* controller = nullptr;
  std::vector<double> shares;
  int ends = 0;
};

TEST_F(MoveUIIconTest, SharesAreTheFloorOfTheRestInLandingOrder) {
  struct Case {
    double value;
    int count;
    std::vector<double> shares;
  };
  for (const Case& c : {Case{10, 3, {3, 3, 4}}, Case{7, 2, {3, 4}}, Case{7.9, 1, {7}}, Case{9.5, 2, {4, 5}}}) {
    shares.clear();
    ends = 0;
    Volley(Box(c.value), c.count);
    Frames(200);
    EXPECT_EQ(shares, c.shares) << c.value;
    EXPECT_EQ(ends, 1) << c.value;
  }
  shares.clear();
  Volley(IntegerEx(int64_t{5}), 8, 0.01f);
  Frames(200);
  EXPECT_EQ(shares, (std::vector<double>{0, 0, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(controller->UsingObjects("Gold")->size(), 0u);
  EXPECT_GE(controller->PoolObjects("Gold")->size(), 8u);
}

TEST_F(MoveUIIconTest, NothingFliesForNoIconsOrNoAmount) {
  Volley(Box(10), 0);
  controller->ValueAdditionGenerateIcon("Gold", Vector2{}, nullptr, 3, 0, 0, false, [this](const auto&) { ++ends; },
                                        [this] { ++ends; });
  Frames(100);
  EXPECT_TRUE(shares.empty());
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(controller->UsingObjects("Gold"), nullptr);
}

TEST_F(MoveUIIconTest, AnEarlyEndHandsEveryShareOverOnceAndEndsOnce) {
  Volley(Box(10), 3, 0.5f);
  Frames(3);  // two icons still wait out their delay
  controller->EnforceEnd();
  EXPECT_EQ(shares, (std::vector<double>{3, 3, 4}));
  EXPECT_EQ(ends, 1);
  controller->EnforceEnd();
  Frames(200);
  EXPECT_EQ(shares.size(), 3u);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(controller->UsingObjects("Gold")->size(), 0u);
}

TEST_F(MoveUIIconTest, WithoutAControllerTheAmountIsHandedOverAtOnce) {
  MoveUIIconControllerManager<Coin> manager;
  manager.Initialize({{Coin::Gold, controller}});
  std::vector<double> silver;
  int silverEnds = 0;
  manager.ValueAdditionGenerateIcon(
      Coin::Silver, Vector2{}, Box(7), 2, 0.075f, true,
      [&](const Orvane::Utility::INumeralEx& v) { silver.push_back(static_cast<double>(NumeralEx(v))); },
      [&] { ++silverEnds; });
  EXPECT_EQ(silver, (std::vector<double>{7}));
  EXPECT_EQ(silverEnds, 1);
  manager.SetMoveValue(Coin::Silver, 9, 9, 9, 9);  // nothing to set
  // The enum value's name keys the pool.
  manager.ValueAdditionGenerateIcon(Coin::Gold, Vector2{}, Box(7), 2, 0.075f, false,
                                    [&](const auto& v) { silver.push_back(static_cast<double>(NumeralEx(v))); },
                                    nullptr);
  EXPECT_EQ(controller->UsingObjects("Gold")->size(), 2u);
  Frames(200);
  EXPECT_EQ(silver, (std::vector<double>{7, 3, 4}));
}

TEST_F(MoveUIIconTest, AnIconScattersThenLandsOnWhereItsTargetWasAtLaunch) {
  bool landed = false;
  // A quarter-second wait keeps the flight's start out of the first frames, so the
  // spring-out alone moves the icon, whichever way its random angle points.
  controller->GenerateIcon("Gold", Vector2{0, 0}, 1, 0, 0.25f, false, [&] { landed = true; });
  MoveUIIcon* icon = controller->UsingObjects("Gold")->front();
  EXPECT_EQ(icon->GetImage()->Sprite(), "IconGold");
  EXPECT_TRUE(icon->IsMovement());
  target->GetTransform().SetPosition({-900, -900, 0});
  Frames(8);
  const Vector2 scattered = icon->Position();
  EXPECT_GT(scattered.Magnitude(), 5) << "springs out first";
  int frames = 8;
  while (!landed && frames++ < 200) Frames(1);
  EXPECT_TRUE(landed);
  EXPECT_NEAR(frames, 80, 3) << "the wait, then about one second";
  EXPECT_EQ(icon->Position(), (Vector2{500, 300}));
  EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
}

TEST_F(MoveUIIconTest, ASacredBoxBacksAwayBeforeItFliesIn) {
  auto* go = platform::engine::GameObject::Create("Box");
  auto* box = go->AddComponent<SacredBoxIcon>();
  box->Initialize(40);
  bool landed = false;
  box->Movement(Vector2{0, 0}, Vector2{100, 0}, 1, 0.75f, 0, 0, 0, 0, Orvane::SeDefine::None, [&] { landed = true; });
  float least = 0;
  int frames = 0;
  while (!landed && frames++ < 300) {
    Frames(1);
    if (!landed) least = std::min(least, box->Position().x);
  }
  const float r = box->RandomTargetValue();
  EXPECT_TRUE(r >= 0.2f && r <= 0.4f);
  EXPECT_NEAR(least, -100 * r * r, 2) << "backs away by up to r squared of the way";
  EXPECT_NEAR(frames / 64.0, r + std::sqrt(r * r + 1), 0.05);
}

// Headless nothing is placed, but a flight still lands on the frame it lands on when
// shown: a plain icon after its wait, a sacred box once its rate reaches 1.
TEST_F(MoveUIIconTest, HeadlessFlightsLandOnTheFramesTheyLandOnWhenShown) {
  auto landingFrame = [this](bool headless, bool sacred) {
    platform::engine::EngineOptions options;
    options.headless = headless;
    StartEngine(options);
    platform::random::App().InitState(11);
    auto* go = platform::engine::GameObject::Create("Icon");
    MoveUIIcon* icon = sacred ? go->AddComponent<SacredBoxIcon>() : go->AddComponent<MoveUIIcon>();
    icon->Initialize(40);
    bool landed = false;
    icon->Movement(Vector2{0, 0}, Vector2{100, 0}, 1, 0.75f, 30, 10, 0.05f, 0.2f, Orvane::SeDefine::None,
                   [&] { landed = true; });
    int frames = 0;
    while (!landed && frames++ < 300) Frames(1);
    EXPECT_TRUE(landed);
    return frames;
  };
  for (const bool sacred : {false, true}) {
    const int shown = landingFrame(false, sacred);
    EXPECT_EQ(landingFrame(true, sacred), shown) << (sacred ? "sacred box" : "plain icon");
    EXPECT_GT(shown, 64) << "a second's flight after the wait";
  }
}

// Nothing flying, the flights leave the frame's pass; a launch brings them back in time:
// one made in a frame's Update takes its first step in that frame, as one made just
// before the frame does, and one made in LateUpdate takes it in the next frame.
TEST_F(MoveUIIconTest, ALaunchAfterQuietFramesStepsInTheFrameAnAwakeListWould) {
  struct Launcher : platform::engine::Behaviour {
    std::function<void()> inUpdate, inLateUpdate;
    void Update() override {
      if (auto f = std::move(inUpdate)) inUpdate = nullptr, f();
    }
    void LateUpdate() override {
      if (auto f = std::move(inLateUpdate)) inLateUpdate = nullptr, f();
    }
  };
  auto* launcher = platform::engine::GameObject::Create("Launcher")->AddComponent<Launcher>();
  // Frames from the frame after a launch is asked for to the landing.
  enum class When { Before, InUpdate, InLateUpdate };
  auto landing = [&](When when) {
    Frames(10);  // quiet frames: nothing flies
    auto* icon = platform::engine::GameObject::Create("Icon")->AddComponent<MoveUIIcon>();
    icon->Initialize(40);
    bool landed = false;
    auto launch = [&] {
      icon->Movement(Vector2{0, 0}, Vector2{100, 0}, 0.25f, 0.2f, 30, 10, 0, 0.1f, Orvane::SeDefine::None,
                     [&] { landed = true; });
    };
    if (when == When::Before) launch();
    if (when == When::InUpdate) launcher->inUpdate = launch;
    if (when == When::InLateUpdate) launcher->inLateUpdate = launch;
    int frames = 0;
    while (!landed && frames++ < 300) Frames(1);
    EXPECT_TRUE(landed);
    return frames;
  };
  const int before = landing(When::Before);
  EXPECT_EQ(landing(When::InUpdate), before);
  EXPECT_EQ(landing(When::InLateUpdate), before + 1);
  EXPECT_EQ(Orvane::MoveUIIconFlights::Count(), 0u);
}

}  // namespace
