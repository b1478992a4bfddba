// Skill labels and request views in the development scene, driven as a finger would:
// every kind of link opens its popup, taps beside links or on unknown ids open nothing,
// the popup owner is found in the scene, and the modal cover stops taps. The request
// view's rows follow the conditions of the skill they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Stretch.h"
#include "platform/ui/Tree.h"
#include "screens/hero/SkillDetailDialogManager.h"
#include "screens/hero/SkillTextCheck.h"
#include "shell/Director.h"
#include "shell/OverlayManager.h"
#include "state/characters/SkillContent.h"
#include "state/characters/SkillData.h"
#include "ui/widgets/SkillRequest.h"
#include "ui/widgets/SkillText.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;
using Kind = SkillDetailDialogManager::Kind;
using Request = SkillDetailDialogManager::Request;

// Drives skill labels by simulated taps, from the text through the link table to the popup
// manager. SkillData and SkillText produce rich text with link ids, the driver taps a link's place
// on the screen, the label looks the id up, and the manager records a request and opens a popup.
// The scene tests use the whole development scene; the owner tests put a bare label on a canvas to
// check how it finds its popup manager and reads links through a camera. A step must pass after a
// label or cover changes, so that layout and raycasts see the new state.
class SkillTextSceneTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // Splash is registered with a builder that adds nothing, so the test's own scene stays the one
    // under test.
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    // The language is set before the scene is built, because the label's texts are made during the
    // build.
    ASSERT_TRUE(platform::l10n::Localizer::Instance().SetCurrentLanguage("English"));
    Director::OnBeforeSceneLoadRuntimeMethod();
    SkillTextCheck::BuildScene(*platform::engine::Scenes::ActiveScene());
    Step();
    if (GameObject* go = GameObject::Find("SkillTextCanvas")) manager = go->GetComponent<SkillTextCheck::SkillTextCheckManager>();
    // A fatal failure in SetUp keeps the test body from running, so the tests use the manager and
    // its label without checking them again.
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->Label(), nullptr);
  }
  // The driver gets Step as its way to advance frames, so a tap is processed by the scene before
  // the call returns.
  platform::ui::TestDriver Driver() {
    return platform::ui::TestDriver([this] { Step(); });
  }
  SkillDetailDialog* OpenPopup() {
    SkillDetailDialog* d = manager->DetailDialogs()->TopDialog();
    // The top dialog can be a closed copy kept for reuse, so an inactive one counts as no popup.
    return d && d->GetGameObject().ActiveInHierarchy() ? d : nullptr;
  }
  void ClosePopup() {
    if (SkillDetailDialog* d = OpenPopup()) d->CloseDialog();
    // Closing takes some frames. Waiting for it matters, since a popup still on the screen could
    // take the next tap meant for the label.
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() == nullptr; }, 120));
  }
  SkillTextCheck::SkillTextCheckManager* manager = nullptr;
};

TEST_F(SkillTextSceneTest, TheTacticsTextShowsUnderlinedLinksAndItsConditions) {
  std::vector<std::string> ids;
  for (const auto& box : manager->Label()->GetTextLabelEx().LinkBoxes()) ids.push_back(box.id);
  EXPECT_NE(std::find(ids.begin(), ids.end(), "KnowledgeType_4"), ids.end()) << ::testing::PrintToString(ids);
  bool underlined = false;
  for (const auto& line : manager->Label()->GetTextLabelEx().LayoutInBox().lines)
    for (const auto& run : line.runs) underlined = underlined || (run.underline && run.link == "KnowledgeType_4");
  EXPECT_TRUE(underlined);
  // Hero level 12 of 10 holds; attack level 5 of 20 does not.
  SkillRequest* view = manager->Request();
  ASSERT_TRUE(view->GetGameObject().ActiveSelf());
  auto rows = view->SkillRequestContentList();
  // Fatal, because both rows are indexed below.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0]->AchieveCheckImage()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(rows[1]->AchieveCheckImage()->GetGameObject().ActiveSelf());
}

TEST_F(SkillTextSceneTest, ATapOnEachKindOfLinkOpensItsPopup) {
  const std::string v(SkillData::ValueColor);
  // One text holds a link of every kind in the case table. The move 400005 becomes a Status link
  // just like the guardian, so there are two Status cases and no kind for single moves.
  const std::string text = SkillData::GetGuardian(v, {600001}) + " " +
                           SkillData::GetSpecialMoveType(v, static_cast<SpecialMoveType>(400005)) + "\n" +
                           SkillData::GetSpecialMoveCategoryType(v, {SpecialMoveCategory::Fire}) + " " +
                           SkillData::GetKnowledge(v, {KnowledgeType::Wind}) + "\n" +
                           SkillData::GetComrade(v, {ComradeType::Comrade1}) + " " +
                           SkillText::GetLinkText("<SkillSpecialMove>granted</SkillSpecialMove>");
  manager->Label()->SetRichText(text);
  struct Case {
    const char* link;
    Request request;
  } cases[] = {
      {"Status_600001", {Kind::Status, 600001}},
      {"Status_400005", {Kind::Status, 400005}},
      {"SpecialMoveCategory_3", {Kind::SpecialMoveCategory, 3}},
      {"KnowledgeType_4", {Kind::KnowledgeType, 4}},
      {"ComradeType_1", {Kind::ComradeType, 1}},
      {"SkillSpecialMove", {Kind::SkillSpecialMove, 0}},
  };
  // One driver serves all cases, and the label's text stays the same, so each link must still work
  // after the popups before it have closed.
  auto driver = Driver();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const auto result = driver.TapLink("TacticSkillText", c.link);
    ASSERT_TRUE(result) << result.reason;
    // Guards the back() call on the next line, which must not be made on an empty list.
    ASSERT_FALSE(manager->DetailDialogs()->Requests().empty());
    EXPECT_EQ(manager->DetailDialogs()->Requests().back(), c.request);
    SkillDetailDialog* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const auto contents = SkillDetailDialogManager::ContentsOf(c.request);
    // An empty title is ruled out first; otherwise a popup with no title would match contents with
    // no title and the comparison would prove nothing.
    EXPECT_FALSE(contents.title.empty());
    EXPECT_EQ(popup->TitleText()->Text(), contents.title);
    ClosePopup();
  }
  // One request per case: a tap that sent two would pass the check of the last request but fail
  // here.
  EXPECT_EQ(manager->DetailDialogs()->Requests().size(), std::size(cases));
}

TEST_F(SkillTextSceneTest, TheLinkTableIsFilledOnceInItsOrderOnTheFirstTap) {
  // The table is static and shared by all labels. SetUp has already built and stepped a label, so
  // an empty table here shows that showing a label does not fill it.
  EXPECT_TRUE(SkillText::LinkNameList().empty());
  manager->Label()->SetRichText(SkillData::GetComrade(std::string(SkillData::ValueColor), {ComradeType::Comrade2}));
  ASSERT_TRUE(Driver().TapLink("TacticSkillText", "ComradeType_2"));
  const auto& table = SkillText::LinkNameList();
  const auto* master = PlayerDataManager::MasterData();
  const size_t rows = master->WeaponStatusMasterDataList().size() + master->ArmorStatusMasterDataList().size() +
                      master->SpecialMoveStatusMasterDataList().size() + master->TacticsStatusMasterDataList().size() +
                      master->SacredTreasureStatusMasterDataList().size() + master->GuardianStatusMasterDataList().size();
  // 12 comrade types, 5 move categories, 6 knowledge types, one entry for each row of the six
  // status tables, and one for SkillSpecialMove. With 100 status rows that makes 124. Two rows
  // with the same id would share a key and make the table smaller than this sum.
  EXPECT_EQ(table.size(), 12 + 5 + 6 + rows + 1);
  using L = SkillText::LinkType;
  // An id splits into its type and the number behind the underscore: ComradeType_12 gives 12, and
  // Status_500001 keeps the full item id. SkillSpecialMove has no number and stores 0.
  struct Case {
    const char* id;
    L type;
    int32_t number;
  } cases[] = {{"ComradeType_12", L::ComradeType, 12}, {"SpecialMoveCategory_5", L::SpecialMoveCategory, 5},
               {"KnowledgeType_6", L::KnowledgeType, 6},   {"Status_500001", L::Status, 500001},
               {"Status_700001", L::Status, 700001},       {"SkillSpecialMove", L::SkillSpecialMove, 0}};
  for (const Case& c : cases) {
    const auto it = table.find(c.id);
    ASSERT_NE(it, table.end()) << c.id;
    EXPECT_EQ(it->second.first, c.type) << c.id;
    EXPECT_EQ(it->second.second, c.number) << c.id;
  }
  // The zero values of the enums get no entry, so a link carrying one is treated like any unknown
  // id.
  EXPECT_EQ(table.count("ComradeType_0"), 0u);
  EXPECT_EQ(table.count("KnowledgeType_0"), 0u);
}

TEST_F(SkillTextSceneTest, ATapBesideTheLinksOrOnAnUnknownIdOpensNothing) {
  const std::string v(SkillData::ValueColor);
  // Fire is 2 as a knowledge type but 3 as a move category, so the number alone does not tell what
  // a link means. Status_999999 has a known form with no item behind it, while Elsewhere_1 has an
  // unknown form.
  manager->Label()->SetRichText("plain words first " + SkillData::GetKnowledge(v, {KnowledgeType::Fire}) +
                                "\n<link=\"Status_999999\">no such item</link> <link=\"Elsewhere_1\">elsewhere</link>");
  auto driver = Driver();
  // The label's lower right corner holds no text.
  platform::ui::UpdateTree();
  // The rectangle is read after UpdateTree, so that it reflects the text just set. Screen y grows
  // upward: rect.y + 4 is near the lower edge.
  const auto rect = platform::ui::RectTransformUtility::ScreenRect(manager->Label()->LabelRect());
  driver.TapAt({rect.x + rect.width - 4, rect.y + 4});
  // Left of the link on its own line: the plain words.
  platform::engine::Vector2 link;
  ASSERT_TRUE(driver.LinkPointOf("TacticSkillText", "KnowledgeType_2", link));
  // Uses the link's own y, so the tap lands on the same line of text and differs only in x.
  driver.TapAt({rect.x + 10, link.y});
  for (const char* id : {"Status_999999", "Elsewhere_1"}) {
    // The result says only that the tap reached the link's place. That the label ignored it shows
    // in the empty request list below.
    const auto result = driver.TapLink("TacticSkillText", id);
    EXPECT_TRUE(result) << result.reason;
  }
  // Gives a popup opened with a delay time to appear before its absence is checked.
  Run(0.5);
  EXPECT_TRUE(manager->DetailDialogs()->Requests().empty());
  EXPECT_EQ(OpenPopup(), nullptr);
  // The real link still opens.
  ASSERT_TRUE(driver.TapLink("TacticSkillText", "KnowledgeType_2"));
  EXPECT_EQ(manager->DetailDialogs()->Requests().size(), 1u);
}

TEST_F(SkillTextSceneTest, ALabelUnderTheModalCoverCannotBeTapped) {
  const std::string v(SkillData::ValueColor);
  manager->Label()->SetRichText(SkillData::GetKnowledge(v, {KnowledgeType::Light}));
  OverlayManager* overlay = Director::I()->Overlay();
  ASSERT_NE(overlay, nullptr);
  // The cover is held in the manager's name, and the reset below must pass the same object to
  // release it.
  overlay->SetEnableCover(manager);
  auto driver = Driver();
  const auto refused = driver.TapLink("TacticSkillText", "KnowledgeType_5");
  EXPECT_FALSE(refused);
  // The reason is checked too, because a link missing from the text would also be refused.
  EXPECT_NE(refused.reason.find("covered"), std::string::npos) << refused.reason;
  platform::engine::Vector2 at;
  ASSERT_TRUE(driver.LinkPointOf("TacticSkillText", "KnowledgeType_5", at));
  // The driver refuses by its own check, so a raw tap at the link's point follows to show that the
  // cover itself stops the touch.
  driver.TapAt(at);
  EXPECT_TRUE(manager->DetailDialogs()->Requests().empty());
  overlay->ResetEnableCover(manager);
  // Lets the released cover leave the raycast before the label is tapped again.
  Step();
  EXPECT_TRUE(driver.TapLink("TacticSkillText", "KnowledgeType_5"));
  EXPECT_EQ(manager->DetailDialogs()->Requests().size(), 1u);
}

// A label on a canvas of its own, in a scene that may or may not hold a popup owner.
class SkillTextOwnerTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    master = std::make_unique<Utility::MasterDataManager>();
    // The player data gets a bare pointer while the fixture owns the tables, so TearDown takes the
    // pointer back before they are destroyed with the fixture.
    PlayerDataManager::SetMasterData(master.get());
    canvas = GameObject::Create("Canvas");
    platform::ui::Stretch(*canvas->AddComponent<platform::ui::RectTransform>());
    canvas->AddComponent<platform::ui::Canvas>();
  }
  void TearDown() override {
    PlayerDataManager::SetMasterData(nullptr);
    TestBed::TearDown();
  }
  // A label looks for its popup manager when it is enabled, which happens during creation here, so
  // a test that wants an owner found must create it first. The step lays the text out, without
  // which there would be no link position to tap.
  SkillText* MakeLabel() {
    auto* label = GameObject::Create("Label", canvas)->AddComponent<SkillText>();
    label->LabelRect().SetSizeDelta({800, 200});
    label->SetFontSize(40);
    label->SetRichText(SkillData::GetKnowledge(std::string(SkillData::ValueColor), {KnowledgeType::Water}));
    Step();
    return label;
  }
  std::unique_ptr<Utility::MasterDataManager> master;
  GameObject* canvas = nullptr;
};

TEST_F(SkillTextOwnerTest, WithoutAnOwnerInTheSceneATapOpensNothing) {
  SkillText* label = MakeLabel();
  EXPECT_EQ(label->GetSkillDetailDialog(), nullptr);
  // The label still takes raycasts without an owner, so the tap below does reach it and the
  // missing owner is dealt with on that path.
  EXPECT_TRUE(label->GetTextLabelEx().RaycastTarget());
  const auto result = platform::ui::TestDriver([this] { Step(); }).TapLink("Label", "KnowledgeType_3");
  EXPECT_TRUE(result) << result.reason;
  // The table fills on the tap, and nothing else happens.
  EXPECT_EQ(SkillText::LinkNameList().count("KnowledgeType_3"), 1u);
}

TEST_F(SkillTextOwnerTest, AnEnabledLabelTakesTheScenesOwnerEvenAnInactiveOne) {
  GameObject* holder = GameObject::Create("Owner");
  auto* owner = holder->AddComponent<SkillDetailDialogManager>();
  holder->SetActive(false);
  SkillText* label = MakeLabel();
  EXPECT_EQ(label->GetSkillDetailDialog(), owner);
  // One set by hand is kept across a disable and enable; a destroyed one is replaced.
  GameObject* other = GameObject::Create("Other");
  auto* second = other->AddComponent<SkillDetailDialogManager>();
  // Turning the label off and on runs the search again. With a manager that is still alive it must
  // change nothing, although the scene's first owner could be found too.
  label->SetSkillDetailDialog(second);
  label->GetGameObject().SetActive(false);
  label->GetGameObject().SetActive(true);
  EXPECT_EQ(label->GetSkillDetailDialog(), second);
  platform::engine::Destroy(other);
  // Destruction is finished in the step. Only then is the label enabled again, so it sees that its
  // manager is gone and falls back to the inactive owner.
  Step();
  label->GetGameObject().SetActive(false);
  label->GetGameObject().SetActive(true);
  EXPECT_EQ(label->GetSkillDetailDialog(), owner);
}

TEST_F(SkillTextOwnerTest, OnACameraCanvasTheLinkIsReadThroughItsCamera) {
  GameObject* eye = GameObject::Create("Camera");
  auto* camera = eye->AddComponent<platform::ui::Camera>();
  camera->SetOrthographicSize(4);
  eye->GetTransform().SetPosition({25, 60, -10});
  auto* root = canvas->GetComponent<platform::ui::Canvas>();
  // The mode and camera are set before the label is made, so its layout step already runs on the
  // camera canvas.
  root->SetRenderMode(platform::ui::Canvas::RenderMode::ScreenSpaceCamera);
  root->SetWorldCamera(camera);
  SkillText* label = MakeLabel();
  platform::engine::Vector2 at;
  ASSERT_TRUE(platform::ui::TestDriver().LinkPointOf("Label", "KnowledgeType_3", at));
  // LinkAt takes screen pixels and goes through the canvas's camera. The camera stands away from
  // the origin with a small view, so the label's place in the world differs from its pixels, and
  // the same point read without a camera finds no link.
  EXPECT_EQ(label->LinkAt(at), "KnowledgeType_3");
  EXPECT_EQ(label->GetTextLabelEx().FindIntersectingLink(at, nullptr), "") << "as screen pixels it would miss";
}

}  // namespace
