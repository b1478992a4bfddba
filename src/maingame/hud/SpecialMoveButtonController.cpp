/*
 * Decides for each of the buttons whether it shows a move, an empty slot or a lock. Initialize
 * takes a Slots, lays the row out once and subscribes, so later equip and level changes run
 * SetSpecialMoveButton again over the whole row. BattleSlots is the Slots over the real battle: it
 * joins the equipped moves with the battle's controllers and takes its subscriptions back when
 * destroyed. Callbacks that may run late reach the controller through a Handle and do nothing once
 * it is gone.
 */
#include "maingame/hud/SpecialMoveButtonController.h"

#include <string>

#include "battle/specialmoves/BattleSpecialMoveManager.h"
#include "core/ColorDefine.h"
#include "core/types/ReleaseRequestType.h"
#include "platform/ui/Build.h"
#include "shell/NoticeDialog.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "store/master/MainGameDefine.h"

namespace Orvane::MainGame {

namespace {

// Reads equipment from the move state and controllers from the battle. The battle may go first,
// which handle_ detects; the move state has no such check and must still exist when this object is
// destroyed.
class BattleSlots final : public SpecialMoveButtonController::Slots {
 public:
  BattleSlots(SpecialMoveStatusController& moves, BattleSpecialMoveManager& battle) : moves_(&moves), battle_(&battle) {}
  ~BattleSlots() override {
    if (handle_.Get() != nullptr)  // else the battle went first
      for (int64_t id : battleIds_) battle_->OnChangeEquipSpecialMoveOperator.Remove(id);
    for (int64_t id : levelIds_) moves_->OnItemPointLevelUp.Remove(id);
    for (int64_t id : countIds_) moves_->OnPossibleEquipCount.Remove(id);
  }
  int32_t PossibleEquipCount() const override { return moves_->PossibleEquipCount(); }
  bool IsEquipped(int slot) const override { return Equipped(slot) != nullptr; }
  // The link between the two sides is EqualData: the equipped data is looked up by slot, then the
  // battle's list is searched for the controller with equal data. An empty slot or no match gives
  // null.
  std::unique_ptr<SpecialMoveButton::Source> MoveAt(int slot) override {
    const SpecialMoveStatusData* data = Equipped(slot);
    if (data == nullptr) return nullptr;
    for (const auto& controller : battle_->EquipSpecialMoveActionControllerList())
      if (controller->EqualData(data)) return SpecialMoveButton::SourceOf(*controller);
    return nullptr;
  }
  void Subscribe(std::function<void()> relayout) override {
    handle_ = battle_;
    // The callback is copied for the first two events and moved into the last, so that order
    // matters if another event is added.
    battleIds_.push_back(battle_->OnChangeEquipSpecialMoveOperator.Add(relayout));
    levelIds_.push_back(moves_->OnItemPointLevelUp.Add(relayout));
    // The open-slot count is recounted after the level-up is announced.
    countIds_.push_back(moves_->OnPossibleEquipCount.Add(std::move(relayout)));
  }

 private:
  // A slot missing from the dictionary and one holding a null pointer both read as empty.
  const SpecialMoveStatusData* Equipped(int slot) const {
    const auto& slots = moves_->EquipmentSpecialMoveDataDictionary();
    auto it = slots.find(slot);
    return it == slots.end() ? nullptr : it->second;
  }
  SpecialMoveStatusController* moves_;
  BattleSpecialMoveManager* battle_;
  platform::engine::Handle<BattleSpecialMoveManager> handle_;
  std::vector<int64_t> battleIds_, levelIds_, countIds_;
};

}  // namespace

SpecialMoveButtonController* SpecialMoveButtonController::Create(platform::engine::GameObject* parent,
                                                                 NoticeDialog* noticeDialog) {
  using platform::ui::Node;
  // The box is 960 wide: six buttons of 150 with five gaps of 10 take 950.
  Node root = Node::Under(parent, "SpecialMoveButtonController").Box({6 * 160, 160}, {0, 360}, {0.5f, 0}).Row(10);
  std::vector<SpecialMoveButton*> buttons;
  for (int i = 0; i < SlotCount; ++i) buttons.push_back(SpecialMoveButton::Create(&root.Object(), i));
  auto* controller = root.Object().AddComponent<SpecialMoveButtonController>();
  controller->SetReferences(std::move(buttons), noticeDialog);
  return controller;
}

void SpecialMoveButtonController::Initialize(SpecialMoveStatusController& specialMoveStatusController,
                                             BattleSpecialMoveManager& battleSpecialMoveManager) {
  Initialize(std::make_unique<BattleSlots>(specialMoveStatusController, battleSpecialMoveManager));
}

void SpecialMoveButtonController::Initialize(std::unique_ptr<Slots> slots) {
  // Initializing again destroys the previous Slots, and its subscriptions go with it, so changes
  // are not answered twice.
  slots_ = std::move(slots);
  SetSpecialMoveButton();
  platform::engine::Handle<SpecialMoveButtonController> self = this;
  slots_->Subscribe([self] {
    if (auto* controller = self.Get()) controller->SetSpecialMoveButton();
  });
}

// The slot indexes SlotOpenLevelList unchecked, so it must be within that list.
std::string SpecialMoveButtonController::LockText(int slot) {
  return MainGameDefine::GetReleaseText(ReleaseRequestType::SmashLevel,
                                        static_cast<float>(SpecialMoveStatusController::SlotOpenLevelList[slot]), true,
                                        false, ColorDefine::Yellow2);
}

// Rebinds the whole row from scratch, so it can be called at any time; before Initialize it does
// nothing.
void SpecialMoveButtonController::SetSpecialMoveButton() {
  if (!slots_) return;
  const int32_t open = slots_->PossibleEquipCount();
  for (int k = 0; k < static_cast<int>(buttons_.size()); ++k) {
    SpecialMoveButton* button = buttons_[k];
    // Equipped is tested before the open count, so an equipped slot shows its move even past that
    // count. With two open slots and nothing equipped, 0 and 1 are empty and 2 to 5 locked.
    if (slots_->IsEquipped(k)) {
      // A move the battle holds no controller for shows as an open, empty slot.
      button->SetData(slots_->MoveAt(k));
    } else if (k < open) {
      button->NoneData(false, nullptr);
    } else {
      // The press comes later, so the lambda keeps a handle and its own copy of k. The text is
      // built at the press, and without a dialog the press does nothing.
      platform::engine::Handle<SpecialMoveButtonController> self = this;
      button->NoneData(true, [self, k] {
        auto* controller = self.Get();
        if (controller == nullptr || controller->noticeDialog_ == nullptr) return;
        controller->noticeDialog_->OpenDialog(NoticeDialog::NoticeDialogType::SpecialMoveButton, LockText(k));
      });
    }
  }
}

}  // namespace Orvane::MainGame
