#pragma once
// The defeat screen's one line of advice: the first of 27 rules, in their order, that
// points the player to the most useful next step (a stronger weapon, an affordable
// level-up, a training to collect, ...). The last rule always holds.
#include <string>

namespace Orvane {
class BattleStageData;
class PlayerDataManager;
}  // namespace Orvane

namespace Orvane::MainGame::HeroDeadAdvice {

inline constexpr int RuleCount = 27;

// The number (1 to 27) of the first rule that holds.
int Rule(PlayerDataManager& player, const BattleStageData& battleStageData);
// The term a rule shows, translated.
std::string Term(int rule);
inline std::string GetText(PlayerDataManager& player, const BattleStageData& battleStageData) {
  return Term(Rule(player, battleStageData));
}

}  // namespace Orvane::MainGame::HeroDeadAdvice
