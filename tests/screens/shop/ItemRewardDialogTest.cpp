// The items-received dialog over the real item table: the row split and sizes, the
// display-only pack expansion, the reward sound by rarity, the empty list, and rows and
// icons kept for later openings.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "platform/ui/Widgets.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/CommonButton.h"
#include "state/player/ItemStatusData.h"
#include "state/player/StateFixture.h"
#include "ui/icons/ItemCountIcon.h"

namespace shop_test {
namespace {

using Orvane::AddItemData;
using Orvane::ItemRewardDialog;
using Orvane::SeDefine;

// Opens one ItemRewardDialog repeatedly with hand-built item lists and reads back what it shows.
// The fixture builds a canvas, creates the dialog under it and initializes it with the player
// state; each test then calls OpenDialog and checks rows, sizes, sound or the close action. Rows
// and icons outlive an opening, so the row checks count active objects rather than existing ones.
// The results of opening are read at once, while closing is animated and needs steps before its
// effects can be checked.
constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC
// The rarity noted beside an id is what the sound test relies on; regrading one in the item table
// changes the sound expected there.
constexpr int32_t kGold = 300002;           // Common
constexpr int32_t kRuby = 300005;           // Uncommon
constexpr int32_t kRare = 300004;           // Rare
constexpr int32_t kEpic = 300009;           // Epic
constexpr int32_t kCostume = 800100;

class RewardDialog : public state_test::StateTest {
 protected:
  // The clock is set before Open so that the state is opened at a fixed time. Initialize
  // dereferences player, so it comes last.
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    Open();
    auto* canvas = platform::engine::GameObject::Create("Canvas");
    platform::ui::Stretch(*canvas->AddComponent<platform::ui::RectTransform>());
    canvas->AddComponent<platform::ui::Canvas>();
    dialog = ItemRewardDialog::Create(canvas);
    dialog->Initialize(*player);
  }
  // Gives n separate entries of count 1 with the same id. The dialog does not merge them, so
  // Many(30) fills 30 icons.
  static std::vector<AddItemData> Many(int n, int32_t id = kGold) {
    std::vector<AddItemData> list;
    for (int i = 0; i < n; ++i) list.emplace_back(id, 1);
    return list;
  }
  // Counts the active icons of each active row. Rows left from a longer list stay in the panel
  // list but inactive, so they are skipped: 30 items followed by 3 give {3}.
  std::vector<int> ShownRows() const {
    std::vector<int> rows;
    for (const auto& row : dialog->HorizontalPanelList()) {
      if (!row->GetGameObject().ActiveSelf()) continue;
      int shown = 0;
      for (auto* icon : row->ItemCountIconList()) shown += icon->GetGameObject().ActiveSelf();
      rows.push_back(shown);
    }
    return rows;
  }
  ItemRewardDialog* dialog = nullptr;
};

TEST_F(RewardDialog, RowsSizesAndTheCloseControlFollowTheCount) {
  struct Case {
    int n;
    std::vector<int> rows;
    float width;
    bool scrolls;
  };
  const float spacing = dialog->VerticalSpacing();
  ASSERT_EQ(spacing, 10.0f);
  const Case cases[] = {
      {1, {1}, 440, false},        {4, {4}, 440, false},          {5, {5}, 500, false},
      {6, {3, 3}, 440, false},     {7, {4, 3}, 440, false},       {10, {5, 5}, 500, false},
      {11, {5, 3, 3}, 500, false}, {12, {5, 4, 3}, 500, false},   {26, {5, 5, 5, 5, 3, 3}, 500, true},
  };
  // The cases share one dialog with no close between them, so an opening must also undo the one
  // before: going from 5 items to 6 shrinks the first row from five icons to three.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // A row holds up to five. A remainder of one or two borrows from the row before it: 6 becomes
    // 3 + 3, and 12 becomes 5 + 4 + 3.
    EXPECT_EQ(ItemRewardDialog::RowSizes(c.n), c.rows);
    dialog->OpenDialog("Title", Many(c.n), nullptr, true);
    EXPECT_EQ(ShownRows(), c.rows);
    const float rows = static_cast<float>(c.rows.size());
    // Without scrolling, gaps count only between rows: 12 items make three rows, 96 * 3 + 10 * 2 =
    // 308. The scrolling height covers five rows with their gaps plus 48, though 26 items make six
    // rows.
    const float height = c.scrolls ? (spacing + 96) * 5 + 48 : 96 * rows + spacing * (rows - 1);
    EXPECT_FLOAT_EQ(dialog->ScrollLayoutElement()->PreferredHeight(), height);
    EXPECT_FLOAT_EQ(dialog->ScrollLayoutElement()->PreferredWidth(), c.width);
    EXPECT_EQ(dialog->Button()->GetGameObject().ActiveSelf(), !c.scrolls);
    EXPECT_EQ(dialog->Scroll()->Vertical(), c.scrolls);
  }
  // Relies on the 26-item case being last in the table: (10 + 96) * 5 + 48 = 578.
  EXPECT_FLOAT_EQ(dialog->ScrollLayoutElement()->PreferredHeight(), 578);
}

TEST_F(RewardDialog, PacksShowWhatTheyGiveInTheirPlace) {
  std::vector<AddItemData> list;
  list.emplace_back(kRuby, 7);
  list.emplace_back(310003, 2);  // five dungeon tickets
  list.emplace_back(310001, 3);  // gold of the current stage
  list.emplace_back(310004, 1);  // three lab items
  dialog->OpenDialog("Title", list, nullptr, false);
  // Four entries become ten: 1 + 5 + 1 + 3. Id 300005 stands twice in a row because the pack's
  // item is not merged with the entry before it.
  const auto& shown = dialog->ShownItems();
  std::vector<int32_t> ids;
  for (const AddItemData& d : shown) ids.push_back(d.Id());
  EXPECT_EQ(ids, (std::vector<int32_t>{kRuby, 300005, 300006, 300007, 300008, 300009, kGold, 300014, 300015, 300016}));
  for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(shown[i].Count()->ToNormalString(), "2") << i;
  auto* pack = dynamic_cast<Orvane::PackItemStatusData*>(player->GetItemStatusController().GetItemStatusData(310001));
  ASSERT_NE(pack, nullptr);
  // This amount depends on the stage, so the expected text comes from the pack itself, asked for
  // the three that were passed.
  EXPECT_EQ(shown[6].Count()->ToNormalString(), pack->GetCount(3)->ToNormalString());
  EXPECT_EQ(ShownRows(), (std::vector<int>{5, 5}));
  // The caller's list stays as it was passed.
  EXPECT_EQ(dialog->Items().size(), 4u);
  EXPECT_EQ(dialog->Items()[1].Id(), 310003);
}

TEST_F(RewardDialog, TheSoundFollowsTheBestRarityAndCostumesOutrankIt) {
  struct Case {
    std::vector<int32_t> ids;
    bool play;
    SeDefine se;
  };
  const Case cases[] = {
      {{kGold, kRuby}, true, SeDefine::GetRewardRare},
      {{kGold, kRare}, true, SeDefine::GetRewardSuperRare},
      {{kGold, kEpic}, true, SeDefine::GetRewardUltraSuperRare},
      {{kGold, kCostume}, true, SeDefine::GetRewardUltraSuperRare},
      {{kEpic}, false, SeDefine::None},
  };
  // The last case follows one that set a sound, so None also shows that a silent opening clears
  // the earlier value.
  for (const Case& c : cases) {
    std::vector<AddItemData> list;
    for (int32_t id : c.ids) list.emplace_back(id, 1);
    dialog->OpenDialog("Title", list, nullptr, c.play);
    EXPECT_EQ(dialog->LastRewardSe(), c.se) << c.ids.back();
  }
}

TEST_F(RewardDialog, AnEmptyListRunsTheCloseActionAndOpensNothing) {
  int closed = 0;
  // The action runs inside OpenDialog, with no step needed. The second opening passes a null
  // action, which the empty path must tolerate.
  dialog->OpenDialog("Title", std::vector<AddItemData>{}, [&closed] { ++closed; }, true);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
  dialog->OpenDialog("Title", std::vector<AddItemData>{}, nullptr, true);
  EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(RewardDialog, TheCloseActionRunsOnceAfterTheDialogHasClosed) {
  int closed = 0;
  dialog->OpenDialog("Title", Many(2), [&closed] { ++closed; }, true);
  ASSERT_TRUE(StepUntil([&] { return !dialog->IsAnimating(); }, 120));
  EXPECT_EQ(closed, 0);
  dialog->Button()->OnClick();
  ASSERT_TRUE(StepUntil([&] { return !dialog->GetGameObject().ActiveSelf(); }, 240));
  // The action comes after the object goes inactive, so one more step gives it time to run.
  Step();
  EXPECT_EQ(closed, 1);
  // A later closing has no action left.
  dialog->CloseDialog();
  Step();
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardDialog, RowsAndIconsAreKeptForLaterOpenings) {
  // The largest list must come first: its 6 rows and 30 icons cover the later splits, so the count
  // stays at 36.
  dialog->OpenDialog("Title", Many(30), nullptr, true);
  const int made = dialog->CreatedObjectCount();
  EXPECT_EQ(made, 6 + 30);
  for (int n : {1, 7, 26, 30, 3}) {
    dialog->OpenDialog("Title", Many(n), nullptr, true);
    EXPECT_EQ(dialog->CreatedObjectCount(), made) << n;
  }
  EXPECT_EQ(ShownRows(), (std::vector<int>{3}));
  // A count of 1 shows no count text.
  EXPECT_TRUE(dialog->HorizontalPanelList()[0]->ItemCountIconList()[0]->IsOnceNoneText());
}

}  // namespace
}  // namespace shop_test
