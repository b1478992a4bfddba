/*
 * Gives each HUD test a portrait screen, a canvas to build under and a record of the sounds
 * requested. Tests derive from the fixture, create their widgets under hud and read sounds
 * afterwards. The sound listener is static, so it is installed for each test and removed before
 * the base bed is torn down.
 */
#pragma once
// A HUD canvas on the one test bed, with the packaged rigs readable by key and the HUD's
// sound requests heard.
#include <memory>
#include <vector>

#include "core/SoundDefine.h"
#include "maingame/hud/HudSound.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/RigBuilder.h"
#include "platform/ui/Build.h"
#include "state/progression/BattleStageData.h"
#include "support/TestBed.h"

namespace orvane_test {

class HudBed : public TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
    hud = platform::ui::Node::Screen("Hud");
    Orvane::MainGame::HudSound::SetListener([this](Orvane::SeDefine se, float delay, bool battle) {
      // Stamped with the bed's clock, or 0 when the test has none, so times compare only in tests
      // with a clock.
      sounds.push_back({se, delay, battle, clock ? clock->NowNanos() : 0});
    });
  }
  void TearDown() override {
    Orvane::MainGame::HudSound::SetListener(nullptr);
    TestBed::TearDown();
  }
  struct Sound {
    Orvane::SeDefine se;
    float delay;
    bool battle;
    int64_t at;
  };
  // A normal-stage run of `waves` waves, the last a boss wave unless a loop.
  static std::unique_ptr<Orvane::NormalBattleStageData> NormalRun(
      int waves, Orvane::NormalBattleStageData::StageDataType type = Orvane::NormalBattleStageData::StageDataType::Normal,
      std::vector<int32_t> boxes = {}) {
    std::vector<Orvane::EnemyGroupData> groups;
    for (int i = 0; i < waves; ++i) {
      // With three waves a Normal run marks only index 2 as boss, and a NormalLoop run marks none.
      // Zero waves give an empty group list.
      const bool boss = type != Orvane::NormalBattleStageData::StageDataType::NormalLoop && i == waves - 1;
      groups.emplace_back(std::vector<Orvane::Data::EnemyAppearanceMasterData>{}, Orvane::EnemyType::Normal, boss);
    }
    using Orvane::Utility::NumeralEx;
    return std::make_unique<Orvane::NormalBattleStageData>(std::move(groups), "Field_01", "Stage 1", 1, NumeralEx(1),
                                                           NumeralEx(1), NumeralEx(1), NumeralEx(1), NumeralEx(1),
                                                           NumeralEx(1), type, std::move(boxes), 30.0f);
  }
  platform::ui::Node hud;
  std::vector<Sound> sounds;
};

}  // namespace orvane_test
