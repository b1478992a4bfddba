#pragma once
// A stage ladder small enough to work out by hand: cycle 1 plays content set 1
// (stages 1-3), cycle 2 set 2 (stages 1-2), and the extension row serves every later
// cycle with set 2. Every rate is a short binary fraction, so each product below is
// exact in nine digits. Names come from a stand-in text source: "[term|language]".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "shell/Director.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/master/MasterDataManager.h"
#include "store/master/MasterText.h"
#include "support/TestBed.h"

namespace stage_test {

using Orvane::StageDataController;
using Orvane::Utility::NumeralEx;

// Status rows: c hit points, d attack, e gold, f matatabi, g item rate, h colour,
// i offline gold, j offline matatabi, k boss hit points, l boss attack, m content set.
inline const char* kFixtureStatus = R"({"i":[
{"a":1,"c":2,"d":1.5,"e":2,"f":1.25,"g":2,"h":"#111111FF","i":0.5,"j":0.25,"k":3,"l":2,"m":1,"aa":1},
{"a":2,"c":1.5,"d":2,"e":1.5,"f":2,"g":1,"h":"#222222FF","i":0.5,"j":0.5,"k":2,"l":4,"m":2,"aa":1},
{"a":-1,"c":4,"d":4,"e":3,"f":1.5,"g":1,"h":"#EEEEEEFF","i":1,"j":1,"k":5,"l":3,"m":2,"aa":1}]})";

// Content rows: a stage, o set, b normal waves, c boss wave, g hit points, h attack,
// d gold, e matatabi, p boss hit points, q boss attack, m offline items, n background.
inline const char* kFixtureContent = R"({"i":[
{"a":3,"o":1,"b":[{"a":[{"a":31,"b":1}]}],"c":{"a":[{"a":39,"b":1}]},"g":0.5,"h":2,"d":4,"e":1,"p":1,"q":1,"m":3,"n":"BG13"},
{"a":1,"o":1,"b":[{"a":[{"a":11,"b":2},{"a":12,"b":1}]},{"a":[]},{"a":[{"a":12,"b":3},{"a":13,"b":1}]}],
 "c":{"a":[{"a":20,"b":1},{"a":11,"b":2}]},"g":1,"h":1,"d":1,"e":1,"p":2,"q":1,"m":1,"n":"BG11"},
{"a":2,"o":1,"b":[{"a":[{"a":21,"b":1}]}],"c":{"a":[{"a":29,"b":1}]},"g":1,"h":1,"d":1.25,"e":1,"p":2,"q":1,"m":1,"n":"BG12"},
{"a":1,"o":2,"b":[{"a":[{"a":41,"b":1}]}],"c":{"a":[{"a":49,"b":1}]},"g":1,"h":1.5,"d":1,"e":1,"p":1,"q":2,"m":1,"n":"BG21"},
{"a":2,"o":2,"b":[{"a":[{"a":51,"b":1}]}],"c":{"a":[{"a":59,"b":1}]},"g":2,"h":0.5,"d":1,"e":2,"p":1,"q":1,"m":2,"n":"BG22"}]})";

// Answers a fixed box list and records what it was asked.
class FakeSacredTreasures : public Orvane::SacredTreasureStatusController {
 public:
  std::vector<int32_t> GetSacredBoxDrop(int32_t stageId, int32_t reincarnationCount) const override {
    asked.push_back({stageId, reincarnationCount});
    return {700001, 700002};
  }
  mutable std::vector<std::pair<int32_t, int32_t>> asked;
};

class StageTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    std::string error;
    ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::StageStatus, kFixtureStatus, &error)) << error;
    ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::StageContents, kFixtureContent, &error)) << error;
    Orvane::PlayerDataManager::SetMasterData(&master);
    Orvane::Data::SetMasterTextSource(
        [](const std::string& term, const std::string& language) { return "[" + term + "|" + language + "]"; });
    Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
  }

  // A controller as the player data manager starts it, over the fixture's save folder.
  StageDataController& Start() {
    stage = std::make_unique<StageDataController>();
    stage->Initialize(reincarnation, treasures);
    return *stage;
  }

  static NumeralEx N(double v) { return NumeralEx(v); }

  Orvane::Utility::MasterDataManager master;
  Orvane::ReincarnationController reincarnation;
  FakeSacredTreasures treasures;
  std::unique_ptr<StageDataController> stage;
};

}  // namespace stage_test
