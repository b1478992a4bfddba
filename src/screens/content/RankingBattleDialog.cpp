#include "screens/content/RankingBattleDialog.h"

#include <fmt/format.h>

#include "shell/kit/Presets.h"

namespace Orvane {

RankingBattleDialog* RankingBattleDialog::Create(platform::engine::GameObject* parent) {
  RankingBattleDialog* dialog = Build<RankingBattleDialog>(parent, "RankingBattleDialog");
  if (platform::engine::GameObject* window = dialog->Obj())
    Kit::Button(Kit::Node(*window), "StartButton", "Start ranking stage 1", [dialog] { dialog->StartRankingStage(1); });
  return dialog;
}

void RankingBattleDialog::StartRankingStage(int32_t stage) {
  CloseDialog();
  if (startRankingBattle_) startRankingBattle_(stage);
}

std::string RankingBattleDialog::ScoreLine(const Utility::NumeralEx* score, const Utility::NumeralEx& highScore) {
  std::string line;
  if (score != nullptr) line = fmt::format("Score: {}\n", score->ToString());
  return line + fmt::format("High score: {}", highScore.ToString());
}

void RankingBattleDialog::OpenDialog(const Utility::NumeralEx* score, const Utility::NumeralEx& highScore) {
  OpenDialog(ScoreLine(score, highScore), nullptr);
}

}  // namespace Orvane
