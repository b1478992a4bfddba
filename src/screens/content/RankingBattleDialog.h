#pragma once
// The ranking battle screen in its first form: it shows its name, the last battle's
// score (when it was opened with one) and the high score, closes on its button, and
// starts ranking stage 1 on its start button.
#include <cstdint>
#include <functional>

#include "core/NumeralEx.h"
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class PlayerDataManager;

class RankingBattleDialog : public PlaceholderDialog {
 public:
  // With a start of ranking stage 1 ("StartButton") until the ranking screens exist.
  static RankingBattleDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager) { playerDataManager_ = &playerDataManager; }
  // score: none when opened from the side button.
  void OpenDialog(const Utility::NumeralEx* score, const Utility::NumeralEx& highScore);
  using PlaceholderDialog::OpenDialog;
  // Starts a ranking battle on the drawn ranking stage.
  void SetStartRankingBattle(std::function<void(int32_t)> startRankingBattle) {
    startRankingBattle_ = std::move(startRankingBattle);
  }
  // Starts the ranking battle on the stage and closes.
  void StartRankingStage(int32_t stage);
  // The shown line: "Score: <score>" and "High score: <high score>", one a line.
  static std::string ScoreLine(const Utility::NumeralEx* score, const Utility::NumeralEx& highScore);

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  std::function<void(int32_t)> startRankingBattle_;
};

}  // namespace Orvane
