// The bond board tab over a real game state: the board laid out from the grid, the node
// looks, levelling by tap and hold (the tab spends nothing), the shortage notice, the
// openings with their badge, and the zoom and scroll sequences with the saved scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/ColorDefine.h"
#include "core/NumberUnit.h"
#include "platform/engine/Application.h"
#include "platform/rig/RigBuilder.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/comrade/UIKizunaBoostContent.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/KizunaBoostController.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelFixture.h"

namespace {

using namespace Orvane;
using MainGame::UIComradeStatus::KizunaBoostButton;
using MainGame::UIComradeStatus::UIKizunaBoostContent;
using Notice = NoticeDialog::NoticeDialogType;
using Vector2 = platform::engine::Vector2;

// Builds one master row. The x and y arguments are grid steps, not pixels: the layout test expects
// them multiplied by PositionDistance. A maxLevel of -1 gives a node without a maximum, and
// sources lists the ids of the nodes that must be at their maximum before this one opens. Two
// fields get the same 0.5f and 1.0f in every row, so the tests' tables differ just by the
// arguments.
Data::KizunaBoostMasterData Row(int id, int skill, int maxLevel, int cost, int x, int y, std::vector<int32_t> sources,
                                bool rare = false) {
  Data::KizunaBoostMasterData r;
  r.a = id;
  r.b = skill;
  r.c = 0.5f;
  r.d = maxLevel;
  r.e = cost;
  r.f = x;
  r.g = y;
  r.h = 1.0f;
  r.i = std::move(sources);
  r.j = rare;
  return r;
}

// Holds one status screen over the fixture's player. A test first calls UseTable or Fresh to get a
// state, then Board to build the screen, then OpenBoard if it needs the tab itself in front.
// Points may be given before or after the screen is built.
class KizunaBoostBoardTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
    // A copy of the table, taken before a test can replace it, so that TearDown has something to
    // put back.
    packaged_ = master_->KizunaBoostMasterDataList();
  }
  void TearDown() override {
    // The screen was initialised with a raw pointer to the player, so it is destroyed before the
    // base fixture tears down. Tests that built no screen leave the pointer null.
    if (manager != nullptr) platform::engine::DestroyImmediate(&manager->GetGameObject());
    manager = nullptr;
    // Puts the table back even if the test did not change it, so rows given to UseTable do not
    // stay behind in the master data.
    master_->SetKizunaBoostMasterDataList(packaged_);
    ChannelFixture::TearDown();
  }
  // A node table of the test's own, read by the next state.
  void UseTable(std::vector<Data::KizunaBoostMasterData> rows) {
    // The rows must be in place before the restart, because the state built there is the one that
    // reads them.
    master_->SetKizunaBoostMasterDataList(std::move(rows));
    Fresh();
  }
  // Restarts the game on the table now in the master data. The old screen is destroyed first,
  // since it points at the state being replaced, and the pointer is cleared so that TearDown does
  // not destroy the same object again.
  PlayerDataManager& Fresh() {
    if (manager != nullptr) platform::engine::DestroyImmediate(&manager->GetGameObject());
    manager = nullptr;
    return Restart();
  }
  // Builds the status screen with callbacks that do nothing and returns its board, which is laid
  // out and usable even before OpenBoard switches to its tab. A second call needs Fresh or
  // UseTable in between, otherwise the pointer to the first screen is overwritten and that screen
  // stays alive.
  UIKizunaBoostContent& Board() {
    manager = platform::engine::GameObject::Create("ComradeStatus", canvas)->AddComponent<UIComradeStatusManager>();
    manager->Initialize(player.get(), nullptr, [](ComradeStatusData&, int32_t) {}, [](ShopItemType) {});
    UIKizunaBoostContent& board = *manager->KizunaBoostContent();
    // Hooked in before Open, so sounds the board plays through it while the screen opens are
    // recorded too.
    board.SetSePlayer([this](SeDefine se) { sounds.push_back(se); });
    manager->Open(-1, -1);
    return board;
  }
  // Switches to the board's tab and runs one frame. Opening may start a scroll to the selected
  // node, so tests that need the board at rest call Settle afterwards.
  void OpenBoard() {
    manager->LocalForceChangeContent(UIComradeStatusManager::DialogType::KizunaBoost, -1);
    Step();
  }
  KizunaBoostController& Boosts() { return player->GetKizunaBoostController(); }
  KizunaBoostData& Node(int id) { return *Boosts().Get(id); }
  // Comrade 1 opened and levelled until the board holds at least `points`.
  void GivePoints(int64_t points) {
    ComradeStatusData& c = *player->GetComradeStatusController().GetComrade(1);
    // Calling this again is fine: an open comrade is not opened twice. A level may bring more than
    // the missing points, so the total can pass the asked amount, and tests that need the exact
    // sum read KizunaPoint afterwards.
    if (!c.IsOpen()) c.Open();
    while (Boosts().KizunaPoint() < points) c.LevelUp();
  }
  int Count(SeDefine se) const {
    int n = 0;
    for (SeDefine s : sounds) n += s == se;
    return n;
  }
  // A notice dialog that does not exist counts as Close, so a test can compare the type without
  // checking for null first.
  Notice ShownNotice() const { return manager->Notice() != nullptr ? manager->Notice()->ShownType() : Notice::Close; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  // Runs frames until the board's sequences are over.
  void Settle(UIKizunaBoostContent& board) {
    // The limit of 120 frames keeps a sequence that does not end from hanging the run; the checks
    // after the call then fail instead.
    for (int i = 0; i < 120 && (board.IsZooming() || board.IsScrolling()); ++i) Step();
  }
  static Vector2 At(const platform::ui::Graphic& g) {
    return const_cast<platform::ui::Graphic&>(g).GetRectTransform().AnchoredPosition();
  }

  std::vector<Data::KizunaBoostMasterData> packaged_;
  UIComradeStatusManager* manager = nullptr;
  std::vector<SeDefine> sounds;
};

TEST_F(KizunaBoostBoardTest, TheBoardIsLaidOutFromTheGrid) {
  // 1 leads to 2 (right) and 3 (two up); 4 needs both; 2 has no maximum.
  UseTable({Row(1, 7, 3, 1, 0, 0, {}), Row(2, 8, -1, 1, 1, 0, {1}), Row(3, 1, 3, 1, 0, 2, {1}, true),
            Row(4, 2, 3, 1, 1, 2, {2, 3})});
  UIKizunaBoostContent& board = Board();
  const float d = KizunaBoostButton::PositionDistance;
  const UIKizunaBoostContent::BoardSize& size = board.Board();
  // The board is the span of the nodes plus two thirds of the viewport on each axis. The nodes
  // span one step across and two up, so with a step of 115 the additions are 115 and 230, and the
  // middle of the span is (57.5, 115).
  EXPECT_FLOAT_EQ(size.size.x, UIKizunaBoostContent::ViewportSize.x * 2 / 3 + d);
  EXPECT_FLOAT_EQ(size.size.y, UIKizunaBoostContent::ViewportSize.y * 2 / 3 + 2 * d);
  EXPECT_FLOAT_EQ(size.center.x, d / 2);
  EXPECT_FLOAT_EQ(size.center.y, d);
  EXPECT_EQ(board.Content()->SizeDelta(), size.size);

  struct Place {
    int id;
    Vector2 at;
  };
  // A node's place is its grid position times the step, less the middle of the span. Node 4 at
  // grid (1, 2) gives (115 - 57.5, 230 - 115) = (57.5, 115).
  for (const Place& p : {Place{1, {-d / 2, -d}}, Place{2, {d / 2, -d}}, Place{3, {-d / 2, d}}, Place{4, {d / 2, d}}}) {
    const Vector2 at = board.ButtonOf(p.id)->Rect()->AnchoredPosition();
    EXPECT_NEAR(at.x, p.at.x, 0.01f) << p.id;
    EXPECT_NEAR(at.y, p.at.y, 0.01f) << p.id;
  }
  // A node with several next nodes is named after the last one.
  EXPECT_EQ(board.ButtonOf(1)->GetGameObject().Name(), "KizunaBoostButton_3");
  EXPECT_EQ(board.ButtonOf(4)->GetGameObject().Name(), "KizunaBoostButton");

  // Node 1's lines: to 2 (115 long, 0 degrees) and to 3 (230 long, 90 degrees), under the content.
  const KizunaBoostButton& first = *board.ButtonOf(1);
  ASSERT_EQ(first.LineImageList().size(), 2u);
  struct Line {
    Vector2 center;
    float length, angle;
    Vector2 arrow;
    float arrowAngle;
  };
  // A line is centred halfway between its two nodes: node 1 at (-57.5, -115) and node 3 at (-57.5,
  // 115) give (-57.5, 0). Its arrow sits 49 from the node's centre towards the next node and is
  // turned 90 degrees less than the line.
  const Line lines[] = {{{0, -d}, d, 0, {49, 0}, -90}, {{-d / 2, 0}, 2 * d, 90, {0, 49}, 0}};
  for (size_t i = 0; i < 2; ++i) {
    const platform::ui::Image& line = *first.LineImageList()[i].Get();
    EXPECT_EQ(line.GetGameObject().Parent(), &board.Content()->GetGameObject());
    EXPECT_NEAR(At(line).x, lines[i].center.x, 0.01f) << i;
    EXPECT_NEAR(At(line).y, lines[i].center.y, 0.01f) << i;
    EXPECT_NEAR(const_cast<platform::ui::Image&>(line).GetRectTransform().SizeDelta().x, lines[i].length, 0.01f);
    EXPECT_NEAR(line.GetGameObject().GetTransform().LocalEulerAngles().z, lines[i].angle, 0.01f);
    // The arrow is a child of the node while the line is a child of the content, so the arrow's
    // position is measured from the node's centre and the line's from the content's.
    const platform::ui::Image& arrow = *first.ArrowImageList()[i].Get();
    EXPECT_EQ(arrow.GetGameObject().Parent(), &first.GetGameObject());
    EXPECT_NEAR(At(arrow).x, lines[i].arrow.x, 0.01f) << i;
    EXPECT_NEAR(At(arrow).y, lines[i].arrow.y, 0.01f) << i;
    EXPECT_NEAR(arrow.GetGameObject().GetTransform().LocalEulerAngles().z, lines[i].arrowAngle, 0.01f);
  }
  // Lines and the rare frame lie beneath every node.
  size_t lowestNode = SIZE_MAX;
  // Siblings with a lower index are drawn first, so whatever lies below the smallest node index is
  // beneath all nodes, not just beneath its own.
  for (KizunaBoostButton* b : board.KizunaBoostButtonList())
    lowestNode = std::min(lowestNode, b->GetGameObject().SiblingIndex());
  // The comparison of indices means something just because the frame is a sibling of the nodes; as
  // a child of its own node it would be counted among other objects.
  EXPECT_LT(board.ButtonOf(3)->RareFrameImage()->GetGameObject().SiblingIndex(), lowestNode);
  EXPECT_EQ(board.ButtonOf(3)->RareFrameImage()->GetGameObject().Parent(), &board.Content()->GetGameObject());
  EXPECT_FALSE(board.ButtonOf(3)->IconContentShadow()->ActiveSelf()) << "a rare node has no shadow";
  for (const auto& line : board.ButtonOf(2)->LineImageList())
    EXPECT_LT(line.Get()->GetGameObject().SiblingIndex(), lowestNode);

  // The finite nodes come first, in master order; node 1 is selected at the start.
  std::vector<int> order;
  for (KizunaBoostButton* b : board.KizunaBoostButtonList()) order.push_back(b->Data()->Id());
  EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 2}));
  // Compares addresses: the selection is the state's own node object, so a level bought through it
  // shows in the controller.
  EXPECT_EQ(board.SelectData(), &Node(1));
  EXPECT_TRUE(board.ButtonOf(1)->OverWhiteImage()->ActiveSelf());
}

TEST_F(KizunaBoostBoardTest, NodeLooksFollowTheirState) {
  // 1 is maxed by the case; 2 has no maximum; 3 costs more than is held; 4 waits for 3.
  UseTable({Row(1, 7, 1, 1, 0, 0, {}), Row(2, 8, -1, 1, 1, 0, {1}), Row(3, 1, 2, 1000, 0, 1, {1}),
            Row(4, 2, 2, 1, 0, 2, {3})});
  GivePoints(2);
  UIKizunaBoostContent& board = Board();
  // OnLevelUp takes no node and acts on the selected one, so each purchase through the board
  // starts with a click.
  board.OnClickButton(board.ButtonOf(1));
  board.OnLevelUp();
  ASSERT_TRUE(Node(1).IsMaxLevel());
  Node(2).LevelUp();
  // Kept to compare with the gauge after the clicks below have refreshed the looks. Node 2 has no
  // maximum to measure a share against, so the test asks that the value stays as it was, not that
  // it is a certain number.
  const float infiniteFill = board.ButtonOf(2)->GaugeImage()->FillAmount();
  const std::string lv = ScriptLocalization::Common::Lv();

  // The flags stand for the cost row, the coloured ring, the black cover, the level-up marker and
  // the button's enabled state. The button's enabled state and its look are separate: node 3 lacks
  // points, so it has the impossible look but stays enabled, which lets a tap answer with the
  // notice.
  struct Case {
    int id;
    const char* what;
    std::string levelTail;
    bool costRow, ring, cover, marker, enabled;
    int look;
    bool dark;
  };
  const Case cases[] = {
      {1, "at maximum", ScriptLocalization::Common::USlash() + "1", false, false, false, false, false,
       SelectStatusButton::MaxIndex, false},
      {2, "infinite", ScriptLocalization::Common::USlash() + ScriptLocalization::Common::UInfinity(), true, true, false,
       true, true, SelectStatusButton::PossibleIndex, false},
      {3, "open, short of points", ScriptLocalization::Common::USlash() + "2", true, false, false, false, true,
       SelectStatusButton::ImpossibleIndex, false},
      {4, "closed", ScriptLocalization::Common::USlash() + "2", true, false, true, false, false,
       SelectStatusButton::ImpossibleIndex, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KizunaBoostButton& node = *board.ButtonOf(c.id);
    // The skill panel shows one node at a time, so the click must come before the panel's text,
    // cost row, button and icon are read.
    board.OnClickButton(&node);
    const std::string level = board.SkillLevelText()->Text();
    // Compares the end of the text, which holds the maximum, and leaves the current level open.
    // The text must be at least as long as the tail, or the unsigned subtraction wraps and substr
    // throws.
    EXPECT_EQ(level.substr(level.size() - c.levelTail.size()), c.levelTail);
    EXPECT_EQ(board.CostRow()->ActiveSelf(), c.costRow);
    EXPECT_EQ(node.ReinbowImage()->ActiveSelf(), c.ring);
    EXPECT_EQ(node.OverBlackImage()->ActiveSelf(), c.cover);
    EXPECT_EQ(node.PossibleLevelUpIcon()->ActiveSelf(), c.marker);
    EXPECT_EQ(board.LevelUpButton()->IsEnable(), c.enabled);
    EXPECT_EQ(board.LevelUpButton()->StatusIndex(), c.look);
    EXPECT_EQ(node.IconImage()->Material(), c.dark ? KizunaBoostButton::DarkMaterial : "");
    EXPECT_EQ(board.SkillIconImage()->Material(), c.dark ? KizunaBoostButton::DarkMaterial : "");
  }
  // The maxed node: MAX caption, yellow lines and centre, white gauge.
  board.OnClickButton(board.ButtonOf(1));
  EXPECT_EQ(board.LevelUpButton()->ButtonText()->Text(), ScriptLocalization::Common::MAX());
  for (const auto& line : board.ButtonOf(1)->LineImageList()) EXPECT_EQ(line.Get()->GetColor(), ColorDefine::Yellow1);
  EXPECT_EQ(board.ButtonOf(1)->CenterCircleImage()->GetColor(), ColorDefine::Yellow1);
  EXPECT_EQ(board.ButtonOf(1)->GaugeImage()->GetColor(), (platform::engine::Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(board.ButtonOf(1)->GaugeImage()->FillAmount(), 1.0f);
  // The lines of a node below its maximum stay black; an infinite gauge is not refilled.
  for (const auto& line : board.ButtonOf(3)->LineImageList()) EXPECT_EQ(line.Get()->GetColor(), ColorDefine::Black);
  EXPECT_FLOAT_EQ(board.ButtonOf(2)->GaugeImage()->FillAmount(), infiniteFill);
  EXPECT_FLOAT_EQ(board.ButtonOf(4)->GaugeImage()->FillAmount(), 0.0f);
}

TEST_F(KizunaBoostBoardTest, AShortPressAnswersWithTheNoticeAndAHoldLevelsOneAStep) {
  UseTable({Row(1, 7, 10, 10, 0, 0, {}), Row(2, 8, 3, 1000, 1, 0, {1})});
  UIKizunaBoostContent& board = Board();
  OpenBoard();
  ASSERT_EQ(Boosts().KizunaPoint(), 0) << "no comrade yet";

  // Too few points: the notice and the beep, nothing else; the button stays pressable.
  ASSERT_EQ(board.SelectData(), &Node(1));
  EXPECT_TRUE(board.LevelUpButton()->IsEnable());
  EXPECT_EQ(board.LevelUpButton()->StatusIndex(), SelectStatusButton::ImpossibleIndex);
  EXPECT_EQ(board.UsePointText()->Color(), ColorDefine::Red);
  board.OnLevelUp();
  EXPECT_EQ(ShownNotice(), Notice::KizunaPointLacking);
  EXPECT_EQ(Count(SeDefine::CommonButtonBeep), 1);
  EXPECT_EQ(Node(1).Level(), 0);

  // Points come from the comrades; the shown count and the node looks follow them.
  GivePoints(10);
  // Read back instead of taken as 10, because the comrade's levels may have brought more than was
  // asked for.
  const int64_t held = Boosts().KizunaPoint();
  EXPECT_EQ(board.HavePointText()->Text(), NumberUnit::ToReadableString(held));
  EXPECT_EQ(board.LevelUpButton()->StatusIndex(), SelectStatusButton::PossibleIndex);
  EXPECT_TRUE(board.ButtonOf(1)->PossibleLevelUpIcon()->ActiveSelf());
  EXPECT_TRUE(board.IsTabBadge());
  board.OnLevelUp();
  EXPECT_EQ(Node(1).Level(), 1);
  EXPECT_EQ(Boosts().KizunaPoint(), held - 10) << "the controller counts the spent points from the levels";
  EXPECT_EQ(Count(SeDefine::LevelUpKizunaBoost), 1);
  EXPECT_EQ(board.ButtonOf(1)->LevelUpEffects(), 1);
  EXPECT_EQ(board.HavePointText()->Text(), NumberUnit::ToReadableString(held - 10));

  // Held: one level a step while affordable, then the notice and a beep on each step.
  const int64_t left = Boosts().KizunaPoint();
  const int affordable = static_cast<int>(left / 10);
  // Node 1 is at level 1 of 10. At most 7 further levels bring it to 8, so the hold ends for want
  // of points and not at the maximum, which would give no shortage notice to check.
  ASSERT_LT(affordable, 8) << "the hold must run short before the maximum";
  // Drops the beep and the level-up sound of the single presses, so the counts below belong to the
  // hold alone.
  sounds.clear();
  const int before = Node(1).Level();
  // Goes through the input driver and the button's path in the scene, unlike the direct OnLevelUp
  // calls above. The hold has to outlast the affordable levels by two steps or more for the
  // repeated beep to be seen.
  ASSERT_TRUE(driver.HoldFor("Canvas/ComradeStatus/Contents/KizunaBoostContent/SkillPanel/LevelUpButton", 0.8));
  EXPECT_EQ(Node(1).Level(), before + affordable);
  EXPECT_EQ(Count(SeDefine::LevelUpKizunaBoost), affordable);
  EXPECT_GE(Count(SeDefine::CommonButtonBeep), 2) << "each short step beeps";
  EXPECT_EQ(ShownNotice(), Notice::KizunaPointLacking);
}

TEST_F(KizunaBoostBoardTest, MaxingTheLastSourceOpensTheNextNodeAndLightsTheBadge) {
  UseTable({Row(1, 7, 1, 1, 0, 0, {}), Row(2, 8, 1, 1, 1, 0, {}), Row(3, 1, 2, 1, 1, 1, {1, 2})});
  // One point for each of the two sources and one left over, so that node 3 is affordable at the
  // moment it opens.
  GivePoints(3);
  UIKizunaBoostContent& board = Board();
  OpenBoard();
  board.OnClickButton(board.ButtonOf(1));
  board.OnLevelUp();
  EXPECT_TRUE(board.ButtonOf(3)->OverBlackImage()->ActiveSelf()) << "one source is not enough";
  EXPECT_EQ(Count(SeDefine::ReleaseKizunaBoost), 0);
  board.OnClickButton(board.ButtonOf(2));
  board.OnLevelUp();
  KizunaBoostButton& opened = *board.ButtonOf(3);
  EXPECT_EQ(Count(SeDefine::ReleaseKizunaBoost), 1);
  EXPECT_FALSE(opened.OverBlackImage()->ActiveSelf());
  // The cover is gone at once, but the animator is asked for its state after a frame has run.
  Step();
  EXPECT_TRUE(opened.OpenAnimation()->GetCurrentAnimatorStateInfo(0).IsName(KizunaBoostButton::OpenState));
  ASSERT_GE(Boosts().KizunaPoint(), 1);
  EXPECT_TRUE(opened.PossibleLevelUpIcon()->ActiveSelf());
  EXPECT_TRUE(board.IsTabBadge()) << "the opened node is affordable";

  // Spent down to nothing, the badge goes out.
  board.OnClickButton(&opened);
  while (Boosts().KizunaPoint() >= 1 && !Node(3).IsMaxLevel()) board.OnLevelUp();
  EXPECT_EQ(board.IsTabBadge(), false);
  EXPECT_FALSE(manager->KizunaBoostButton()->Badge()->GetGameObject().ActiveSelf());
}

TEST_F(KizunaBoostBoardTest, ZoomStepsExactlyBetweenItsEndsAndTheScaleIsKept) {
  // Uses Fresh and not UseTable, so the board here is the one from the packaged table.
  Fresh();
  UIKizunaBoostContent& board = Board();
  OpenBoard();
  Settle(board);
  EXPECT_FLOAT_EQ(board.ContentScale(), 1.0f);
  const float up[] = {1.1f, 1.2f};
  for (float expected : up) {
    EXPECT_TRUE(board.ScrollZoom(true));
    // The step before is still running, so this call is refused and must not be queued: after
    // Settle the scale has moved by one tenth, not two.
    EXPECT_FALSE(board.ScrollZoom(true)) << "one step at a time";
    Settle(board);
    EXPECT_FLOAT_EQ(board.ContentScale(), expected);
  }
  EXPECT_FALSE(board.ZoominButton()->IsEnable());
  EXPECT_FALSE(board.ScrollZoom(true)) << "past the end nothing happens";
  float expected = 1.2f;
  // The condition itself starts the next step and turns false at the lower end. From 1.2 the loop
  // runs seven times, down to 0.5.
  while (board.ScrollZoom(false)) {
    Settle(board);
    // Rounds to a tenth on each pass, so float errors from the repeated subtraction do not add up
    // in the expected value.
    expected = std::round((expected - 0.1f) * 10) / 10;
    EXPECT_FLOAT_EQ(board.ContentScale(), expected);
    EXPECT_TRUE(board.ZoominButton()->IsEnable());
  }
  EXPECT_FLOAT_EQ(board.ContentScale(), 0.5f);
  EXPECT_FALSE(board.ZoomoutButton()->IsEnable());
  EXPECT_FLOAT_EQ(Boosts().ScrollScale(), 0.5f);

  // The scale is saved with the board and applied again by the next game.
  ASSERT_TRUE(board.ScrollZoom(true));
  Settle(board);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Fresh();
  EXPECT_FLOAT_EQ(Boosts().ScrollScale(), 0.6f);
  UIKizunaBoostContent& again = Board();
  EXPECT_FLOAT_EQ(again.ContentScale(), 0.6f);
  EXPECT_TRUE(again.ZoominButton()->IsEnable());
  EXPECT_TRUE(again.ZoomoutButton()->IsEnable());
}

TEST_F(KizunaBoostBoardTest, AZoomHoldsTheBackKeyAndTheCoverUntilItEnds) {
  Fresh();
  UIKizunaBoostContent& board = Board();
  OpenBoard();
  Settle(board);
  auto* backKey = platform::engine::GameObject::Find("App")->GetComponent<BackKeyManager>();
  auto* overlay = platform::engine::GameObject::Find("App")->GetComponent<OverlayManager>();
  ASSERT_TRUE(board.ScrollZoom(true));
  Step();
  EXPECT_GT(backKey->DisabledCount(), 0u);
  EXPECT_TRUE(overlay->IsBlocking());
  Settle(board);
  // The count must come back to zero: a zoom that disabled the key without giving it back would
  // leave the player without a back key.
  EXPECT_EQ(backKey->DisabledCount(), 0u);
  EXPECT_FALSE(overlay->IsBlocking());
}

TEST_F(KizunaBoostBoardTest, ReopeningKeepsTheSelectionAndScrollsToItClamped) {
  Fresh();
  // Given before the screen is built, so the first opening already finds a node it can afford.
  GivePoints(1);
  UIKizunaBoostContent& board = Board();
  OpenBoard();
  ASSERT_EQ(board.SelectData(), &Node(1)) << "the first opening takes an affordable open node";
  Settle(board);
  const KizunaBoostButton& top = *board.ButtonOf(13);
  board.OnClickButton(board.ButtonOf(13));
  // Leaves the board for another tab and returns, which makes the second OpenBoard a real
  // reopening with node 13 still selected.
  manager->LocalForceChangeContent(UIComradeStatusManager::DialogType::Comrade, -1);
  Step();
  OpenBoard();
  EXPECT_EQ(board.SelectData(), &Node(13));
  EXPECT_TRUE(board.IsScrolling());
  Settle(board);
  // Uses the board's own formula; its numbers are checked on their own in the math test below.
  const Vector2 target = UIKizunaBoostContent::ScrollTarget(const_cast<KizunaBoostButton&>(top).Rect()->AnchoredPosition(),
                                                            board.Content()->SizeDelta(), board.ContentScale(),
                                                            UIKizunaBoostContent::ViewportSize);
  EXPECT_EQ(board.Content()->AnchoredPosition(), target);
  EXPECT_TRUE(board.ScrollView()->Enabled());
  // Already at its place: no sequence.
  EXPECT_FALSE(board.ScrollAnimation(board.ButtonOf(13)));
}

TEST(KizunaBoostBoardMath, TheScrollTargetIsClampedToTheBoard) {
  const Vector2 content{1000, 800};
  const Vector2 view{600, 400};
  struct Case {
    Vector2 local;
    float scale;
    Vector2 target;
  };
  // The target is the node's position negated and scaled, then held within half the difference of
  // board and view. For x that is (1000 - 600) / 2 = 200, so 300 gives -200 and 100 stays -100. At
  // scale 0.5 the board is 500 wide, the half difference is -50, and the expected target is 50.
  const Case cases[] = {
      {{0, 0}, 1, {0, 0}},
      {{300, 0}, 1, {-200, 0}},     // right edge: (W - w) / 2
      {{-300, 300}, 1, {200, -200}},  // left and top edges
      {{100, -50}, 1, {-100, 50}},
      {{300, 0}, 0.5f, {50, 0}},  // the board narrower than the view
  };
  for (const Case& c : cases) {
    const Vector2 t = UIKizunaBoostContent::ScrollTarget(c.local, content, c.scale, view);
    EXPECT_FLOAT_EQ(t.x, c.target.x);
    EXPECT_FLOAT_EQ(t.y, c.target.y);
  }
  // At either end there is no next scale, which is how a zoom past the end gets refused.
  EXPECT_FALSE(UIKizunaBoostContent::NextScrollScale(1.2f, true).has_value());
  EXPECT_FALSE(UIKizunaBoostContent::NextScrollScale(0.5f, false).has_value());
  // The result lands on a whole tenth even if the current scale is slightly off: 0.7000001 goes up
  // to 0.8 and 1.0499 goes down to 0.9.
  EXPECT_FLOAT_EQ(*UIKizunaBoostContent::NextScrollScale(0.7000001f, true), 0.8f);
  EXPECT_FLOAT_EQ(*UIKizunaBoostContent::NextScrollScale(1.0499f, false), 0.9f);
}

}  // namespace
