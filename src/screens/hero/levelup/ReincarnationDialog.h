#pragma once
// The reincarnation dialog at its least: a task dialog that shows the hero level
// reincarnation asks for and closes on its button. The menu's reincarnation screen grows
// it into the whole flow.
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class PlayerDataManager;

class ReincarnationDialog : public PlaceholderDialog {
 public:
  static ReincarnationDialog* Create(platform::engine::GameObject* parent);

  void Initialize(PlayerDataManager* playerDataManager);
  // Shows the reincarnation condition.
  void OpenDialog() override;
  // The condition as the dialog shows it; empty before Initialize.
  std::string ConditionText() const;

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
};

}  // namespace Orvane
