// The special-move buttons on the battle's own move state: each equipped slot bound to
// its equip controller, the layout following the battle's rebuilds, and a press firing
// the move, which the button shows from the next frame.
#include "battle/specialmoves/SpecialMoveFixture.h"
#include "maingame/hud/SpecialMoveButton.h"
#include "maingame/hud/SpecialMoveButtonController.h"
#include "shell/CommonButton.h"

namespace special_test {
namespace {

using Orvane::MainGame::SpecialMoveButton;
using Orvane::MainGame::SpecialMoveButtonController;

TEST_F(SpecialMoveTest, HudButtonsBindEachSlotToItsControllerAndFollowTheBattle) {
  Start();
  Equip(400001, 0);
  Equip(400007, 2);
  battle->Reflesh();
  moves.SetAuto(false);
  auto* hud = platform::engine::GameObject::Create("Hud");
  auto* buttons = SpecialMoveButtonController::Create(hud, nullptr);
  buttons->Initialize(moves, *specials);
  const auto& list = buttons->SpecialMoveButtonList();
  EXPECT_EQ(list[0]->GetEquipSpecialMoveActionController(), Controller(400001));
  EXPECT_FALSE(list[1]->HasMove());
  EXPECT_EQ(list[2]->GetEquipSpecialMoveActionController(), Controller(400007));
  EXPECT_EQ(list[0]->Condition(), SpecialMoveButton::SpecialMoveCondition::Wait) << "gauges full at the start";

  // Equipping rebuilds the battle's controllers; the buttons follow at once.
  Equip(400002, 1);
  EXPECT_EQ(list[1]->GetEquipSpecialMoveActionController(), Controller(400002));
  moves.RemoveEquipmentId(400007);
  EXPECT_FALSE(list[2]->HasMove());

  list[0]->Refs().button->ClickCallback()();
  EXPECT_TRUE(Controller(400001)->IsAction());
  Frames(1);
  EXPECT_EQ(list[0]->Condition(), SpecialMoveButton::SpecialMoveCondition::Action);
  EXPECT_FALSE(list[0]->Refs().button->IsEnable());
}

}  // namespace
}  // namespace special_test
