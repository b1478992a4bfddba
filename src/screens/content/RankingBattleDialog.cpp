#include "screens/content/RankingBattleDialog.h"

#include <fmt/format.h>

namespace Orvane {

std::string RankingBattleDialog::ScoreLine(const Utility::NumeralEx* score, const Utility::NumeralEx& highScore) {
  std::string line;
  if (score != nullptr) line = fmt::format("Score: {}\n", score->ToString());
  return line + fmt::format("High score: {}", highScore.ToString());
}

void RankingBattleDialog::OpenDialog(const Utility::NumeralEx* score, const Utility::NumeralEx& highScore) {
  OpenDialog(ScoreLine(score, highScore), nullptr);
}

}  // namespace Orvane
