#pragma once
// The quest dialog in its first form: it shows its name and closes on its button.
#include <functional>

#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {


class QuestDialog : public PlaceholderDialog {
 public:
  static QuestDialog* Create(platform::engine::GameObject* parent) { return Build<QuestDialog>(parent, "QuestDialog"); }
  // gotoAdSkip: the jump to the shop's ad-skip offers.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  std::function<void()> gotoAdSkip) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
    gotoAdSkip_ = std::move(gotoAdSkip);
  }

 private:
  PlayerIconsBinding bound_;
  std::function<void()> gotoAdSkip_;
};

}  // namespace Orvane
