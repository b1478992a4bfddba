// The knowledge selection of the comrade tab: which entries take a tap, filling and
// emptying the two slots, what OK, the close button and the back key leave behind, the
// slot views' late animation ends, and entry 0 shown in a slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/rig/RigBuilder.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "state/characters/ComradeStatusController.h"
#include "ui/channels/ChannelFixture.h"

namespace {

using namespace Orvane;
using Slots = std::vector<int32_t>;

class ComradeKnowledgeTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
  }
  // Comrade 1 open with its first `evolutions` + 1 entries unlocked, the tab built.
  void Build(int evolutions) {
    ComradeStatusData& c = Comrade();
    c.Open();
    if (evolutions > 0) c.Evolution(evolutions);
    manager = platform::engine::GameObject::Create("ComradeStatus", canvas)->AddComponent<UIComradeStatusManager>();
    manager->Initialize(player.get(), nullptr, nullptr, nullptr);
    manager->Open(-1, -1);
    Content().SetComradeData(c);
    dialog = Content().GetKnowledgeSelectDialog();
    dialog->SetSePlayer([this](SeDefine se) { sounds.push_back(se); });
  }
  void OpenDialog() {
    dialog->OpenDialog(Comrade());
    Run(0.5);
  }
  UIComradeContent& Content() const { return *manager->ComradeContent(); }
  ComradeStatusData& Comrade() { return *player->GetComradeStatusController().GetComrade(1); }
  KnowledgeSelectButton& Entry(int index) { return *dialog->SelectButtonList()[static_cast<size_t>(index)]; }
  Slots Now() { return Comrade().EquipKnowledgeIndexList(); }

  UIComradeStatusManager* manager = nullptr;
  KnowledgeSelectDialog* dialog = nullptr;
  std::vector<SeDefine> sounds;
};

TEST_F(ComradeKnowledgeTest, FullSlotsTakeTapsOnlyOnSlottedEntries) {
  Build(3);
  ASSERT_EQ(Now(), (Slots{-1, -1}));
  OpenDialog();
  ASSERT_EQ(dialog->SelectButtonList().size(), Comrade().KnowledgeStatusDataList().size());
  // Entry 0 is innocence (in effect, never slotted); 4 and 5 are still locked.
  EXPECT_FALSE(Entry(0).IsEnable());
  EXPECT_TRUE(Entry(0).IsSetNowText());
  EXPECT_TRUE(Entry(4).IsLockOverlay());
  EXPECT_FALSE(Entry(4).IsEnable());
  dialog->OnClickButton(Entry(1));
  dialog->OnClickButton(Entry(2));
  EXPECT_EQ(Now(), (Slots{1, 2}));
  EXPECT_EQ(sounds, (std::vector<SeDefine>{SeDefine::KnowledgeSelect, SeDefine::KnowledgeSelect}));
  EXPECT_TRUE(Entry(1).IsEnable());
  EXPECT_TRUE(Entry(1).IsEquipFrame());
  EXPECT_FALSE(Entry(3).IsEnable());
  // A refused tap beeps and changes nothing.
  dialog->OnClickButton(Entry(3));
  EXPECT_EQ(Now(), (Slots{1, 2}));
  EXPECT_EQ(sounds.back(), SeDefine::CommonButtonBeep);

  // Slot 0 emptied, then the next entry goes to the first empty slot; OK sorts.
  dialog->OnClickButton(Entry(1));
  EXPECT_EQ(Now(), (Slots{-1, 2}));
  EXPECT_TRUE(Entry(3).IsEnable());
  dialog->OnClickButton(Entry(3));
  EXPECT_EQ(Now(), (Slots{3, 2}));
  dialog->OnClickButton(Entry(3));
  dialog->OnOk();
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_EQ(Now(), (Slots{2, -1}));
}

TEST_F(ComradeKnowledgeTest, CloseRestoresOkAndTheBackKeyKeepSortedAndRefreshTheTab) {
  Build(3);
  Comrade().AddKnowledgeIndex(1);
  ASSERT_EQ(Now(), (Slots{1, -1}));
  // The close button: the slots of the opening.
  OpenDialog();
  dialog->OnClickButton(Entry(1));
  dialog->OnClickButton(Entry(3));
  dialog->OnClickButton(Entry(2));
  ASSERT_EQ(Now(), (Slots{3, 2}));
  dialog->OnClickCloseButton();
  EXPECT_EQ(Now(), (Slots{1, -1}));

  // The back key: the changes stay, sorted, and the tab shows them.
  OpenDialog();
  dialog->OnClickButton(Entry(3));
  dialog->OnClickButton(Entry(1));
  ASSERT_EQ(Now(), (Slots{-1, 3}));
  int reselected = 0;
  dialog->Initialize([this, &reselected] {
    ++reselected;
    Content().SetComradeData(Comrade());
  });
  driver.Back();
  Run(0.5);
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_EQ(Now(), (Slots{3, -1}));
  EXPECT_EQ(reselected, 1);
  ASSERT_EQ(Comrade().SelectKnowledgeStatusDataList().size(), 1u);
  EXPECT_EQ(Comrade().SelectKnowledgeStatusDataList().front(), Comrade().KnowledgeStatusDataList()[3].get());
}

TEST_F(ComradeKnowledgeTest, EveryEntryOfAFullListIsWithinAFingersReach) {
  // The longest list: every entry a comrade has, above the OK button and inside the window.
  Build(4);
  OpenDialog();
  const auto& entries = Comrade().KnowledgeStatusDataList();
  ASSERT_GE(entries.size(), 6u);
  const std::string body = "Canvas/ComradeStatus/Contents/ComradeContent/KnowledgeSelectDialog/Window/Body/";
  for (size_t i = 0; i < entries.size(); ++i) {
    const bool innocence = entries[i]->GetKnowledgeType() == KnowledgeType::Innocence;
    const std::string path = body + (innocence ? "InnocenceButtons/" : "OtherButtons/") + "KnowledgeSelectButton" + std::to_string(i);
    EXPECT_EQ(driver.WhyUnreachable(path), "") << i;
  }
  EXPECT_EQ(driver.WhyUnreachable(body + "OkButton"), "");
}

TEST_F(ComradeKnowledgeTest, ALateSetEndDoesNothingOnceTheViewMovedOn) {
  Build(3);
  OpenDialog();
  dialog->OnClickButton(Entry(1));
  ASSERT_EQ(dialog->Slot(0).Index, 1);
  ASSERT_TRUE(dialog->Slot(0).animationIconImage->GetGameObject().ActiveSelf());
  // Removed again while its "Set" still plays.
  Step();
  dialog->OnClickButton(Entry(1));
  ASSERT_EQ(dialog->Slot(0).Index, -1);
  Run(1);
  EXPECT_FALSE(dialog->Slot(0).iconImage->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog->Slot(0).animationIconImage->GetGameObject().ActiveSelf());
  // A set that plays out shows its picture.
  dialog->OnClickButton(Entry(2));
  Run(1);
  EXPECT_TRUE(dialog->Slot(0).iconImage->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog->Slot(0).animationIconImage->GetGameObject().ActiveSelf());
}

TEST_F(ComradeKnowledgeTest, OnlyTheEmptyMarkerLeavesASlotViewEmpty) {
  // The data layer decides what may be slotted (it keeps entry 0, innocence, out); the
  // view shows whatever entry a slot holds.
  Build(3);
  OpenDialog();
  const std::pair<int32_t, bool> table[] = {{0, true}, {2, true}, {-1, false}};
  for (const auto& [index, shown] : table) {
    dialog->SetSprite(dialog->Slot(0), index, false);
    EXPECT_EQ(dialog->Slot(0).Index, index);
    EXPECT_EQ(dialog->Slot(0).iconImage->GetGameObject().ActiveSelf(), shown) << index;
  }
}

TEST_F(ComradeKnowledgeTest, TheKnowledgeIconShowsTheSlottedKinds) {
  Build(3);
  Comrade().AddKnowledgeIndex(2);
  auto* icon = ComradeKnowledgeIcon::Create("KnowledgeIcon", canvas);
  icon->Initialize(player->GetCostumeStatusController());
  icon->SetData(Comrade());
  EXPECT_EQ(icon->StatusData(), &Comrade());
  EXPECT_TRUE(icon->KnowledgeGroup()->ActiveSelf());
  EXPECT_TRUE(icon->KnowledgeImage(0)->GetGameObject().ActiveSelf());
  EXPECT_FALSE(icon->KnowledgeImage(1)->GetGameObject().ActiveSelf());
  ComradeStatusData& closed = *player->GetComradeStatusController().GetComrade(2);
  icon->SetData(closed);
  EXPECT_FALSE(icon->KnowledgeGroup()->ActiveSelf());
}

}  // namespace

namespace {

using namespace Orvane;

TEST_F(ComradeKnowledgeTest, TheTabShowsTheSelectedComradesEntriesForDisplay) {
  Build(1);
  Comrade().AddKnowledgeIndex(1);
  Content().SetComradeData(Comrade());
  for (size_t i = 0; i < Comrade().KnowledgeStatusDataList().size(); ++i) {
    KnowledgeSelectButton* entry = Content().KnowledgeButton(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Index(), static_cast<int32_t>(i));
    EXPECT_FALSE(entry->IsEnable()) << i;
    EXPECT_EQ(entry->IsLockOverlay(), i > 1) << i;
  }
  EXPECT_TRUE(Content().KnowledgeButton(1)->IsEquipFrame());
}

}  // namespace
