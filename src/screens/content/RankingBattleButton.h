#pragma once
// The ranking battle side button in its first form: a button showing its name; the HUD
// makes it open the ranking battle screen.
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class RankingBattleDataController;

class RankingBattleButton : public PlaceholderButton {
 public:
  static RankingBattleButton* Create(platform::engine::GameObject* parent) {
    return Build<RankingBattleButton>(parent, "RankingBattleButton");
  }
  void Initialize(RankingBattleDataController& rankingBattleDataController) {
    rankingBattleDataController_ = &rankingBattleDataController;
  }

 private:
  RankingBattleDataController* rankingBattleDataController_ = nullptr;
};

}  // namespace Orvane
