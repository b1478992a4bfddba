#pragma once
// Lays the special-move buttons out from the equipped moves and the battle's equip
// controllers, again whenever either changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "maingame/hud/SpecialMoveButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Orvane {
class NoticeDialog;
class SpecialMoveStatusController;
}  // namespace Orvane

namespace Orvane::MainGame {

class BattleSpecialMoveManager;

class SpecialMoveButtonController : public platform::engine::Behaviour {
 public:
  static constexpr int SlotCount = 6;

  // What the layout reads: the battle's move state, or a stand-in.
  class Slots {
   public:
    virtual ~Slots() = default;
    virtual int32_t PossibleEquipCount() const = 0;
    virtual bool IsEquipped(int slot) const = 0;
    // The button source of the move at the slot; none when the battle has no controller for it.
    virtual std::unique_ptr<SpecialMoveButton::Source> MoveAt(int slot) = 0;
    // Calls `relayout` after every change that may move a slot; undone on destruction.
    virtual void Subscribe(std::function<void()> relayout) = 0;
  };

  // The six buttons in a row under `parent`, the lock notice shown through `noticeDialog`.
  static SpecialMoveButtonController* Create(platform::engine::GameObject* parent, NoticeDialog* noticeDialog);

  void SetReferences(std::vector<SpecialMoveButton*> buttons, NoticeDialog* noticeDialog) {
    buttons_ = std::move(buttons);
    noticeDialog_ = noticeDialog;
  }
  const std::vector<SpecialMoveButton*>& SpecialMoveButtonList() const { return buttons_; }

  void Initialize(SpecialMoveStatusController& specialMoveStatusController,
                  BattleSpecialMoveManager& battleSpecialMoveManager);
  void Initialize(std::unique_ptr<Slots> slots);
  void SetSpecialMoveButton();

  // The lock notice's text for a slot.
  static std::string LockText(int slot);

 private:
  std::vector<SpecialMoveButton*> buttons_;
  NoticeDialog* noticeDialog_ = nullptr;
  std::unique_ptr<Slots> slots_;
};

}  // namespace Orvane::MainGame
