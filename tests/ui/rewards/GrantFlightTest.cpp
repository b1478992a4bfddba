// Grants shown through the flying icons on the manual clock, over a real game state: the
// shares each icon hands to the shown amount, what flies and what rises at once by kind,
// icons leaving 0.075 s apart and entries 50 ms apart, concurrent grants adding up, and
// the early end handing over every share in the air.
#include <gtest/gtest.h>

#include <vector>

#include "core/NumeralEx.h"
#include "platform/engine/GameObject.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PassController.h"
#include "state/player/StateFixture.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace {

using Orvane::ItemStatusIconControllerManager;
using Orvane::MoveUIIconController;
using Orvane::Utility::NumeralEx;
using Orvane::Utility::NumeralExBox;
using platform::engine::GameObject;
using platform::engine::Vector2;

constexpr int32_t kGem = 300001;
constexpr int32_t kGold = 300002;
constexpr int32_t kMatatabi = 300003;
constexpr int32_t kLotItem = 300020;

class Grants : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'767'225'600);
    Open();
    GameObject* hud = GameObject::Create("Hud");
    GameObject* target = GameObject::Create("GoldCounter", hud);
    target->GetTransform().SetPosition({500, 1800, 0});
    gold = GameObject::Create("GoldIcons", hud)->AddComponent<MoveUIIconController>();
    gold->SetTargetPosition(target);
    other = GameObject::Create("OtherIcons", hud)->AddComponent<MoveUIIconController>();
    other->SetTargetPosition(target);
    manager = GameObject::Create("Grants", hud)->AddComponent<ItemStatusIconControllerManager>();
    manager->Initialize({{kGold, gold}, {kMatatabi, gold}, {kGem, other}, {kLotItem, other}}, player.get());
    Step();
  }
  Orvane::ItemStatusData& Item(int32_t id) { return *player->GetItemStatusController().GetItemStatusData(id); }
  double Shown(int32_t id) { return static_cast<double>(NumeralEx(Item(id).Quantity())); }
  // Every rise of the item's shown amount, in order.
  std::vector<double>& Watch(int32_t id) {
    auto& rises = watched[id];
    last[id] = Shown(id);
    Item(id).OnChangeGameQuantityCallback.Add([this, id] {
      const double now = Shown(id);
      watched[id].push_back(now - last[id]);
      last[id] = now;
    });
    return rises;
  }
  size_t Flying(MoveUIIconController* c, const char* key) {
    auto* using_ = c->UsingObjects(key);
    return using_ == nullptr ? 0 : using_->size();
  }
  size_t Visible(MoveUIIconController* c, const char* key) {
    size_t n = 0;
    if (auto* using_ = c->UsingObjects(key))
      for (auto* icon : *using_) n += icon->IsShown();
    return n;
  }
  MoveUIIconController* gold = nullptr;
  MoveUIIconController* other = nullptr;
  ItemStatusIconControllerManager* manager = nullptr;
  std::map<int32_t, std::vector<double>> watched;
  std::map<int32_t, double> last;
};

TEST_F(Grants, TheSharesFallOnTheLastIconsAndTheShownAmountOnlyRisesAsTheyLand) {
  struct Case {
    double count;
    std::vector<double> shares;
  };
  std::vector<double>& rises = Watch(kGold);
  for (const Case& c : {Case{1234, {154, 154, 154, 154, 154, 154, 155, 155}}, Case{20, {2, 2, 2, 2, 3, 3, 3, 3}},
                        Case{1, {1}}}) {
    rises.clear();
    const double start = Shown(kGold);
    manager->AddItemGameAndReal(kGold, NumeralExBox(NumeralEx(c.count)), Vector2{100, 100});
    EXPECT_EQ(Flying(gold, "300002"), c.shares.size()) << c.count;
    EXPECT_EQ(Shown(kGold), start) << "saved first, shown only as the icons land";
    Run(2.0);
    EXPECT_EQ(rises, c.shares) << c.count;
    EXPECT_EQ(Shown(kGold), start + c.count);
    EXPECT_EQ(Flying(gold, "300002"), 0u);
  }
  // Each id flies under its own key, though the target is shared; a key whose item has
  // no picture loaded draws the placeholder and says so once.
  int warnings = 0;
  for (const auto& line : logLines) warnings += line.text.find("no sprite for 300002") != std::string::npos;
  EXPECT_EQ(warnings, Item(kGold).IconSprite() ? 0 : 1);
  EXPECT_EQ(gold->SpriteList().count("300002"), Item(kGold).IconSprite() ? 1u : 0u);
}

TEST_F(Grants, IconsLeave75msApartAndEntries50msApart) {
  std::vector<Orvane::AddItemData> list;
  list.emplace_back(kGold, 10);
  list.emplace_back(kMatatabi, 3);
  player->AddItemReal(list, Orvane::PaymentType::Free);
  manager->AddItemGame(list, Vector2{}, false);
  EXPECT_EQ(Flying(gold, "300002"), 8u);
  EXPECT_EQ(Flying(gold, "300003"), 0u) << "the next entry waits 50 ms";
  Step(0.01);
  EXPECT_EQ(Visible(gold, "300002"), 1u);
  Step(0.075);
  EXPECT_EQ(Visible(gold, "300002"), 2u);
  EXPECT_EQ(Flying(gold, "300003"), 3u);
  Run(0.5);
  EXPECT_EQ(Visible(gold, "300002"), 8u);
  Run(2.0);
  EXPECT_EQ(manager->RunningCount(), 0u);
}

TEST_F(Grants, WhatFliesAndWhatRisesAtOnceByKind) {
  // Lottery items never fly; their shown amount rises at once.
  const double lot = Shown(kLotItem);
  manager->AddItemGameAndReal(kLotItem, Orvane::Utility::IntegerEx(int64_t{3}), Vector2{});
  EXPECT_EQ(Shown(kLotItem), lot + 3);
  EXPECT_EQ(Flying(other, "300020"), 0u);
  // An inventory id without an entry does nothing.
  manager->AddItemGameAndReal(300999, Orvane::Utility::IntegerEx(int64_t{3}), Vector2{});
  EXPECT_EQ(Flying(other, "300999"), 0u);
  // Season-pass points without a controller arrive whole at once.
  const int32_t points = player->GetPassController().GameTotalPoint();
  manager->AddItemGame(-2, Orvane::Utility::IntegerEx(int64_t{40}), Vector2{});
  EXPECT_EQ(player->GetPassController().GameTotalPoint(), points + 40);
  // An amount whose id no target serves rises at once.
  Orvane::Utility::IntegerEx one(int64_t{1});
  const double before = Shown(300004);
  manager->AddItemGameAndReal(300004, one, Vector2{});
  EXPECT_EQ(Shown(300004), before + 1);
  // Each grant waits its 50 ms after its entry too; an empty list flies and waits nothing.
  EXPECT_EQ(manager->RunningCount(), 4u);
  manager->AddItemGame(std::vector<Orvane::AddItemData>{}, Vector2{}, true);
  EXPECT_EQ(manager->RunningCount(), 4u);
  Step(0.06);
  EXPECT_EQ(manager->RunningCount(), 0u);
}

TEST_F(Grants, ConcurrentGrantsAddUpAndTheEarlyEndHandsOverEveryShare) {
  std::vector<double>& rises = Watch(kGold);
  const double start = Shown(kGold);
  manager->AddItemGameAndReal(kGold, NumeralExBox(NumeralEx(1234)), Vector2{});
  manager->AddItemGameAndReal(kGold, NumeralExBox(NumeralEx(20)), Vector2{});
  EXPECT_EQ(Flying(gold, "300002"), 16u);
  Run(2.0);
  EXPECT_EQ(Shown(kGold), start + 1254);
  EXPECT_EQ(rises.size(), 16u);

  manager->AddItemGameAndReal(kGold, NumeralExBox(NumeralEx(1000)), Vector2{});
  Step(0.1);
  manager->EnforceEnd();
  EXPECT_EQ(Shown(kGold), start + 2254);
  EXPECT_EQ(Flying(gold, "300002"), 0u);
  Run(2.0);
  EXPECT_EQ(Shown(kGold), start + 2254) << "nothing handed over twice";

  // The landing sound reaches the controllers, also those registered later.
  manager->SetSe(Orvane::SeDefine::GetItem);
  EXPECT_EQ(other->Se(), Orvane::SeDefine::GetItem);
}

}  // namespace
