#pragma once
// The comrade channel, as far as the game scene wires it: what its Initialize is given
// (the evolution quest's start and the jump to the shop). The comrade screens grow it.
#include <cstdint>
#include <functional>

#include "core/types/ShopItemType.h"
#include "platform/engine/Component.h"

namespace Orvane {

class ComradeStatusData;
class ItemStatusDialogManager;
class PlayerDataManager;

// The channel's content as the evolution quest reaches it (least form): the evolution
// direction records what it is given and ends when closed.
class UIComradeContent {
 public:
  void StartComradeEvolutionAnimation(int32_t lastEvolutionCount, ComradeStatusData& comradeStatusData,
                                      std::function<void()> onCloseAction) {
    lastEvolutionCount_ = lastEvolutionCount;
    evolvedComrade_ = &comradeStatusData;
    onCloseAction_ = std::move(onCloseAction);
  }
  void CloseEvolutionAnimation() {
    std::function<void()> action = std::move(onCloseAction_);
    onCloseAction_ = nullptr;
    if (action) action();
  }
  int32_t LastEvolutionCount() const { return lastEvolutionCount_; }
  ComradeStatusData* EvolvedComrade() const { return evolvedComrade_; }

 private:
  int32_t lastEvolutionCount_ = -1;
  ComradeStatusData* evolvedComrade_ = nullptr;
  std::function<void()> onCloseAction_;
};

class UIComradeStatusManager : public platform::engine::Behaviour {
 public:
  using StartQuest = std::function<void(ComradeStatusData&, int32_t evolutionCount)>;
  using GotoShop = std::function<void(ShopItemType)>;
  void Initialize(PlayerDataManager* playerDataManager, ItemStatusDialogManager* itemStatusDialogManager,
                  StartQuest onStartQuest, GotoShop gotoShop) {
    playerDataManager_ = playerDataManager;
    itemStatusDialogManager_ = itemStatusDialogManager;
    onStartQuest_ = std::move(onStartQuest);
    gotoShop_ = std::move(gotoShop);
  }
  PlayerDataManager* Player() const { return playerDataManager_; }
  ItemStatusDialogManager* ItemStatusDialogs() const { return itemStatusDialogManager_; }
  const StartQuest& OnStartQuest() const { return onStartQuest_; }
  const GotoShop& GotoShopAction() const { return gotoShop_; }
  // Least forms: closing has nothing to close yet; the evolution dialog counts its openings.
  void Close() {}
  void OpenComradeEvolutionDialog() { ++evolutionDialogOpens_; }
  int32_t EvolutionDialogOpens() const { return evolutionDialogOpens_; }
  UIComradeContent& Content() { return content_; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusDialogManager* itemStatusDialogManager_ = nullptr;
  StartQuest onStartQuest_;
  GotoShop gotoShop_;
  UIComradeContent content_;
  int32_t evolutionDialogOpens_ = 0;
};

}  // namespace Orvane
