/*
 * Builds the hero status screen on a HUD canvas over a newly opened game state and drives it with
 * simulated pointer input. A derived test calls Build, which fills the raw pointers the other
 * helpers use, then OpenTab, and only then taps or drags. Helpers find slots and list cells by
 * object path or item id, and act through the test driver or directly on the pointer input. Time
 * moves only when a helper steps or runs frames, so each gesture also waits for the animation it
 * sets off.
 */
#pragma once
// The equipment channel built over a fresh game state, opened on one of its slot tabs,
// with the pointer moves a drag from the list or between slots takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Build.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widgets.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/UIHeroStatusManager.h"
#include "screens/hero/equipment/SelectEquipLevelUpItemIcon.h"
#include "screens/hero/equipment/UIEquipSlotContent.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "state/player/MissionDataController.h"
#include "state/player/StateFixture.h"
#include "store/master/ReleaseContentDefine.h"
#include "ui/icons/ReinforceLevelUpItemIcon.h"

namespace slot_tab_test {

using namespace Orvane;
using Orvane::MainGame::UIHeroStatus::DialogType;
using Orvane::MainGame::UIHeroStatus::SelectEquipLevelUpItemIcon;
using Orvane::MainGame::UIHeroStatus::UIEquipSlotContent;
using Orvane::MainGame::UIHeroStatus::UIHeroStatusManager;
using platform::engine::GameObject;
using platform::engine::Vector2;

class SlotTabTest : public state_test::StateTest {
 public:
  void SetUp() override {
    StateTest::SetUp();
    // A fixed size keeps raw screen positions meaningful, such as the drop at {540, 1800} or the
    // drag by 700 used to leave the slots.
    platform::engine::Screen::SetSize(1080, 1920);
    // The master data is shared statically, so it is set after the base class has loaded it, and
    // conditions derived from earlier data are then dropped.
    ReleaseContentDefine::SetMasterData(master_);
    ReleaseContentDefine::ResetDerivedConditions();
  }
  void TearDown() override {
    StateTest::TearDown();
    // Cleared so that the next test cannot reach this test's master data through the static
    // pointer. The derived conditions go with it.
    ReleaseContentDefine::SetMasterData(nullptr);
    ReleaseContentDefine::ResetDerivedConditions();
  }
  // The state opened with every tab released, and the channel on its HUD canvas.
  void Build() {
    player_ = &Open();
    MissionDataController& missions = player_->GetMissionDataController();
    // One past the later of the two conditions releases both tabs. With values 20 and 35 the
    // mission number becomes 36.
    missions.SetMissionNumber(static_cast<int32_t>(std::max({ReleaseContentDefine::SpecialMoveContent().Value,
                                                             ReleaseContentDefine::TacticsContent().Value})) +
                              1);
    missions.OnClearMission.Invoke();
    canvas_ = &platform::ui::Node::Screen("Hud").Object();
    notice_ = NoticeDialog::Create(canvas_);
    manager_ = UIHeroStatusManager::Create(canvas_, notice_);
    dialogs_ = GameObject::Create("ItemStatusDialogManager", canvas_)->AddComponent<ItemStatusDialogManager>();
    dialogs_->Initialize(*player_);
    // Handed over before Initialize, so the item dialogs are already there when the screen sets up
    // its contents.
    manager_->SetItemStatusDialogs(dialogs_);
    manager_->Initialize(player_, nullptr, [] {});
    Step();
  }
  void OpenTab(DialogType type) {
    manager_->Open(static_cast<int>(type), -1);
    // Lets the opening finish, so that a tap or drag that follows meets the tab at rest.
    Run(0.5);
  }

  static std::string SlotPath(const std::string& content, int index) {
    return "Hud/HeroStatus/Contents/" + content + "/EquipPanel/EquipIcon" + std::to_string(index);
  }
  // The list cell showing the item, when one does.
  static GameObject* Cell(UIEquipSlotContent& content, int32_t id) {
    // Cells that are inactive or have no item are passed over, as they show nothing. The result is
    // null when no active cell shows the id.
    ReinforceLevelUpItemIconScroll* list = content.ReinforceIconScroll();
    GameObject* cells = &list->Scroll()->Content()->GetGameObject();
    for (size_t i = 0; i < cells->ChildCount(); ++i)
      if (auto* cell = cells->GetChild(i)->GetComponent<ReinforceLevelUpItemIcon>())
        if (cell->GetGameObject().ActiveSelf() && cell->GetLevelUpItemStatusData() != nullptr &&
            cell->GetLevelUpItemStatusData()->Id() == id)
          return &cell->GetGameObject();
    return nullptr;
  }
  static std::string CellPath(const std::string& contentName, UIEquipSlotContent& content, int32_t id) {
    GameObject* cell = Cell(content, id);
    // A missing cell gives a path ending in "?" instead of a null dereference, so the failure
    // comes from the tap that uses the path.
    return "Hud/HeroStatus/Contents/" + contentName + "/ItemList/Content/" + (cell != nullptr ? cell->Name() : "?");
  }
  // Works in screen coordinates, as the pointer input does. A rect at (100, 200) of size 80 by 60
  // gives (140, 230). The object must have a RectTransform.
  static Vector2 Center(GameObject& object) {
    auto* rt = object.GetComponent<platform::ui::RectTransform>();
    const platform::engine::Rect r = platform::ui::RectTransformUtility::ScreenRect(*rt);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A long press on the list cell, then a move to `to` and the release there.
  void DragFromList(UIEquipSlotContent& content, int32_t id, Vector2 to) {
    GameObject* cell = Cell(content, id);
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_NE(cell, nullptr) << id;
    const Vector2 from = Center(*cell);
    platform::engine::Input::PointerPress(from);
    // The pointer rests on the cell for the long press. Moving at once would not test the hold
    // that starts the drag.
    Run(0.3);
    ASSERT_TRUE(content.IsHandleSelect()) << "the long press starts a drag";
    // Moves in six equal parts with a frame after each, so the drag is seen along the way: step 3
    // is halfway and step 6 is exactly at the target.
    for (int i = 1; i <= 6; ++i) {
      platform::engine::Input::SetPointer(from + (to - from) * (static_cast<float>(i) / 6), true);
      Step();
    }
    platform::engine::Input::PointerRelease(to);
    Step();
  }
  Vector2 SlotCenter(const std::string& content, int index) {
    GameObject* slot = platform::ui::TestDriver::FindObject(SlotPath(content, index));
    // A slot that is not found gives (0, 0) rather than a crash.
    return slot != nullptr ? Center(*slot) : Vector2{};
  }
  ::testing::AssertionResult Tap(const std::string& path) {
    const auto result = driver_.Tap(path);
    if (!result.ok) return ::testing::AssertionFailure() << result.reason;
    // A button's click covers input until its animation is back at rest.
    Run(0.5);
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult DragSlots(const std::string& content, int from, int to) {
    const auto result = driver_.DragTo(SlotPath(content, from), SlotPath(content, to));
    if (!result.ok) return ::testing::AssertionFailure() << result.reason;
    Run(0.3);
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult DragSlotAway(const std::string& content, int from) {
    const auto result = driver_.Drag(SlotPath(content, from), {0, -700});
    if (!result.ok) return ::testing::AssertionFailure() << result.reason;
    Run(0.3);
    return ::testing::AssertionSuccess();
  }

  // These pointers do not own their objects and stay null until Build has run.
  PlayerDataManager* player_ = nullptr;
  GameObject* canvas_ = nullptr;
  NoticeDialog* notice_ = nullptr;
  UIHeroStatusManager* manager_ = nullptr;
  ItemStatusDialogManager* dialogs_ = nullptr;
  // The driver advances frames through the fixture's own Step, so its gestures and the tests share
  // one clock.
  platform::ui::TestDriver driver_{[this] { Step(); }};
};

}  // namespace slot_tab_test
