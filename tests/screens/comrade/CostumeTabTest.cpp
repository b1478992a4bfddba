// The costume tab over a real game state: the type row and its locked comrades, the
// list's owned looks, the selection carried between types, the preview's late loads,
// the equip dialog with the evolution set's question, and the fashion level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/NumberUnit.h"
#include "platform/async/Task.h"
#include "platform/engine/Application.h"
#include "platform/rig/RigBuilder.h"
#include "screens/comrade/ComradeEvolutionDialog.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/comrade/UICostumeContent.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "ui/channels/ChannelFixture.h"

namespace {

using namespace Orvane;
using MainGame::UIComradeStatus::CostumeEquipDialog;
using MainGame::UIComradeStatus::CostumeStatusSelectIcon;
using MainGame::UIComradeStatus::UICostumeContent;

// Rig loads held until the test lets them land.
struct HeldRigs {
  // Keeps a requested file name beside the closure that delivers its rig, so a test can count
  // loads and choose when each one arrives. Nothing reaches the requester until `land` is run.
  struct Pending {
    std::string file;
    std::function<void()> land;
  };
  // Copies the current loaders before replacing `loadRig` alone, so the other loaders keep
  // working. The replacement captures `this`, which means Restore must run before this object is
  // destroyed, or the shared loaders would hold a dangling pointer.
  void Install() {
    saved = ComradeLookLoaders::Current();
    ComradeLookLoaders::Current().loadRig = [this](const std::string&, const std::string& file,
                                                   std::function<void(ComradeLookLoaders::Rig)> done) {
      // The rig is built at request time and carries only the requested name, with no data and an
      // empty atlas list. That is enough here, because the tests look at which look is shown and
      // its tint, not at drawn parts.
      auto rig = std::make_shared<platform::rig::RigDataAsset>(
          file, nullptr, std::vector<std::shared_ptr<platform::rig::AtlasAsset>>{}, 1.0f);
      pending.push_back({file, [done = std::move(done), rig] { done(rig); }});
    };
  }
  void Restore() { ComradeLookLoaders::Current() = saved; }
  // The closure is moved out and its entry erased before it runs, because a landing may request
  // another rig and push onto `pending`. Running it in place could let that push reallocate the
  // vector under the closure. An index past the end throws from `at`.
  void Land(size_t i) {
    auto land = std::move(pending.at(i).land);
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    land();
  }
  // Lands the oldest load first and also drains loads that are requested while landing, since the
  // vector is checked again after each one.
  void LandAll() {
    while (!pending.empty()) Land(0);
  }
  ComradeLookLoaders saved;
  std::vector<Pending> pending;
};

class CostumeTabTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
    rigs.Install();
  }
  // The screen goes first, while the player, the canvas and the held loaders it uses still exist.
  // The null check covers a test that ends before calling Tab.
  void TearDown() override {
    if (manager != nullptr) platform::engine::DestroyImmediate(&manager->GetGameObject());
    manager = nullptr;
    rigs.Restore();
    ChannelFixture::TearDown();
  }
  ComradeStatusData& Comrade(int id) { return *player->GetComradeStatusController().GetComrade(id); }
  CostumeStatusController& Costumes() { return player->GetCostumeStatusController(); }
  // Builds the whole screen, switches to the costume tab and lands the first loads, so `pending`
  // is empty when a test starts counting. Call it once per test: a second call would overwrite
  // `manager`, and TearDown would destroy only the later screen. Tests open and evolve comrades
  // beforehand so that the tab is built from that state.
  UICostumeContent& Tab() {
    manager = platform::engine::GameObject::Create("ComradeStatus", canvas)->AddComponent<UIComradeStatusManager>();
    manager->Initialize(player.get(), nullptr, [](ComradeStatusData&, int32_t) {}, [](ShopItemType) {});
    UICostumeContent& tab = *manager->CostumeContent();
    // Stands in for the question dialog. It reads `answer` when the question is asked, not when
    // the tab is built, so a test can change the reply between two taps.
    tab.SetConfirm([this]() -> platform::async::Task<bool> {
      ++questions;
      co_return answer;
    });
    manager->Open(-1, -1);
    manager->LocalForceChangeContent(UIComradeStatusManager::DialogType::Costume, -1);
    Step();
    rigs.LandAll();
    return tab;
  }
  // Taps a cell of the list by its set id.
  void TapCell(UICostumeContent& tab, int32_t originalId) {
    // A failed ASSERT in a helper leaves only the helper. The test goes on without the click, so
    // later expectations may fail as a consequence of a missing cell.
    CostumeStatusSelectIcon* cell = tab.List()->CellOf(originalId);
    ASSERT_NE(cell, nullptr) << originalId;
    Click(cell->Button());
  }
  void TapEquip(UICostumeContent& tab) { Click(tab.EquipDialog()->EquipButton()); }
  // A click runs once the button's press animation has played.
  void Click(CommonButton* button) {
    button->OnClick();
    for (int i = 0; i < 40; ++i) Step();
  }
  // Returns null when the set has no entry, which a test uses to show that a set is left out. The
  // pointer refers into the list's own entries, so look it up again after anything that may
  // rebuild them.
  static const MainGame::UIComradeStatus::CostumeStatusSelectIconScroll::Entry* EntryOf(UICostumeContent& tab,
                                                                                       int32_t originalId) {
    for (const auto& e : tab.List()->Entries())
      if (e.data->OriginalId() == originalId) return &e;
    return nullptr;
  }

  UIComradeStatusManager* manager = nullptr;
  HeldRigs rigs;
  // True stands for "Common/Yes", which drops the choices; false stands for "Common/No", which
  // equips the set.
  bool answer = false;
  int questions = 0;
};

TEST_F(CostumeTabTest, TheRowRunsFromTheLastComradeAndAnUnopenedComradeIsBlackAndUnpressable) {
  Comrade(1).Open();
  Comrade(1).Evolution(1);
  UICostumeContent& tab = Tab();
  std::vector<CostumeType> order;
  for (auto* icon : tab.TypeIcons()) order.push_back(icon->GetCostumeType());
  // Twelve comrades in falling order, then the hero, then All. Comrade n therefore sits at index
  // 12 - n: Comrade12 at 0 and Comrade1 at 11.
  ASSERT_EQ(order.size(), 14u);
  EXPECT_EQ(order.front(), CostumeType::Comrade12);
  EXPECT_EQ(order[11], CostumeType::Comrade1);
  EXPECT_EQ(order[12], CostumeType::Hero);
  EXPECT_EQ(order.back(), CostumeType::All);

  auto* locked = tab.TypeIcon(CostumeType::Comrade2);
  EXPECT_FALSE(locked->IsEnable());
  EXPECT_EQ(locked->CharacterIcon()->GetColor().r, 0.0f);
  // The tap goes through the icon by its object name instead of calling SelectCostueType, so the
  // disabled state is what has to stop it.
  driver.Tap("CostumeTypeSelectIcon2");
  EXPECT_EQ(tab.SelectCostumeType(), CostumeType::All) << "a locked type is not chosen";
  EXPECT_TRUE(tab.TypeIcon(CostumeType::Comrade1)->IsEnable());
  EXPECT_EQ(tab.TypeIcon(CostumeType::Comrade1)->CharacterIcon()->GetColor().r, 1.0f);

  // Under All the second evolution set is complete: its only opened character owns it.
  const auto* second = EntryOf(tab, 800200);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->has);
  EXPECT_TRUE(second->anyHas);
  const auto* third = EntryOf(tab, 800300);
  ASSERT_NE(third, nullptr);
  EXPECT_FALSE(third->anyHas);
  EXPECT_LT(tab.List()->GetIndex(800200), tab.List()->GetIndex(800300)) << "owned-any first";
  EXPECT_EQ(EntryOf(tab, 800600), nullptr) << "a one-character set is not a whole set";
}

// Set ids end in 00 and a comrade's costume adds the comrade's number, so set 800200 holds 800202
// for Comrade2. Only Comrade1 evolved, so Comrade2 sees that set as owned by someone else and set
// 800300 as owned by nobody.
TEST_F(CostumeTabTest, ACostumeNotOwnedBesideAnOwnedOneIsGreyPreviewedBlackAndCannotBeEquipped) {
  Comrade(1).Open();
  Comrade(2).Open();
  Comrade(1).Evolution(1);
  UICostumeContent& tab = Tab();
  tab.SelectCostueType(CostumeType::Comrade2);
  rigs.LandAll();
  CostumeStatusSelectIcon* cell = tab.List()->CellOf(800200);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->ItemIconImage()->GetColor().r, 0.5f) << "grey: another costume of its set is owned";
  ASSERT_NE(tab.List()->CellOf(800300), nullptr);
  EXPECT_EQ(tab.List()->CellOf(800300)->ItemIconImage()->GetColor().r, 0.0f);

  TapCell(tab, 800200);
  // Exactly one load is waiting because the earlier ones were landed before the tap. An extra
  // entry would mean that one selection asks for its rig more than once.
  ASSERT_EQ(rigs.pending.size(), 1u);
  rigs.LandAll();
  EXPECT_EQ(tab.Preview()->ShownId(), 800202);
  EXPECT_EQ(tab.Preview()->Tint().r, 0.0f) << "a silhouette";
  CostumeEquipDialog* dialog = tab.EquipDialog();
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->EquipButton()->StatusIndex(), SelectStatusButton::ImpossibleIndex);
  EXPECT_TRUE(dialog->IsBlackCover());
  EXPECT_EQ(dialog->FashionPointText()->Text(), "20P");
  // Goes straight to the controller, past the dialog's disabled button, to show that the state
  // itself also refuses a costume that is not owned.
  Costumes().EquipCostume(800200, CostumeType::Comrade2);
  EXPECT_FALSE(Costumes().EquipRowId(CostumeType::Comrade2).has_value()) << "nothing not owned is worn";

  // The same cell again: the dialog closes and the worn costume comes back.
  TapCell(tab, 800200);
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(tab.List()->SelectCostumeId(), UICostumeContent::NoneSelect);
  rigs.LandAll();
  EXPECT_EQ(tab.Preview()->ShownId(), Costumes().GetEquipData(CostumeType::Comrade2)->Id());
}

TEST_F(CostumeTabTest, TheEvolutionSetUnderAllAsksFirst) {
  Comrade(1).Open();
  Comrade(1).Evolution(1);
  UICostumeContent& tab = Tab();
  // Wears a different set first, so that the change to 800100 below can only come from the dialog.
  Costumes().EquipCostume(800200, CostumeType::Comrade1);
  ASSERT_EQ(Costumes().EquipRowId(CostumeType::Comrade1), 800200);

  TapCell(tab, 800100);
  ASSERT_TRUE(tab.EquipDialog()->IsOpen());
  answer = false;  // "Common/No": the set is equipped
  TapEquip(tab);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(Costumes().EquipRowId(CostumeType::Comrade1), 800100);
  EXPECT_EQ(Costumes().EquipRowId(CostumeType::Hero), 800100);

  // Puts 800200 back on, so that a dropped choice can be told from one left over from the first
  // answer.
  Costumes().EquipCostume(800200, CostumeType::Comrade1);
  answer = true;  // "Common/Yes": every choice is dropped
  TapEquip(tab);
  EXPECT_EQ(questions, 2);
  EXPECT_FALSE(Costumes().EquipRowId(CostumeType::Comrade1).has_value());
  // Having no chosen row does not mean having no costume: GetEquipData still returns a look, here
  // 800200 + 1 for Comrade1.
  EXPECT_EQ(Costumes().GetEquipData(CostumeType::Comrade1)->Id(), 800201) << "the owned evolution look";
  EXPECT_TRUE(tab.EquipDialog()->IsOpen()) << "the dialog stays";

  // Another set is equipped without a question.
  TapCell(tab, 800200);
  TapEquip(tab);
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(Costumes().EquipRowId(CostumeType::Comrade1), 800200);
}

TEST_F(CostumeTabTest, TheSelectedSetCarriesToAChosenTypeOrFallsBackToTheWornCostume) {
  Comrade(1).Open();
  Comrade(3).Open();
  Comrade(1).Evolution(1);
  UICostumeContent& tab = Tab();
  TapCell(tab, 800200);
  tab.SelectCostueType(CostumeType::Comrade3);
  ASSERT_NE(tab.SelectData(), nullptr);
  // 800200 + 3 is Comrade3's costume in the selected set. Comrade3 is opened but not evolved, so
  // the selection carries over by set and does not depend on ownership.
  EXPECT_EQ(tab.SelectData()->Id(), 800203);
  EXPECT_EQ(tab.List()->SelectCostumeId(), 800200);
  EXPECT_TRUE(tab.EquipDialog()->IsOpen());

  // The hero has no costume in that set: the worn one, nothing marked, no dialog.
  tab.SelectCostueType(CostumeType::Hero);
  for (int i = 0; i < 60; ++i) Step();
  ASSERT_NE(tab.SelectData(), nullptr);
  EXPECT_EQ(tab.SelectData()->Id(), Costumes().GetEquipData(CostumeType::Hero)->Id());
  EXPECT_EQ(tab.List()->SelectCostumeId(), UICostumeContent::NoneSelect);
  EXPECT_FALSE(tab.EquipDialog()->IsOpen());
  for (const auto* cell : tab.List()->ItemList()) EXPECT_FALSE(cell->IsSelect());
}

TEST_F(CostumeTabTest, APreviewLoadOvertakenByASecondSelectionIsDropped) {
  Comrade(1).Open();
  Comrade(1).Evolution(1);
  UICostumeContent& tab = Tab();
  tab.SelectCostueType(CostumeType::Comrade1);
  rigs.LandAll();
  TapCell(tab, 800300);
  TapCell(tab, 800200);
  // Both loads must still be held here; if the first had landed already, there would be nothing
  // late to drop.
  ASSERT_EQ(rigs.pending.size(), 2u);
  rigs.Land(0);
  EXPECT_TRUE(tab.Preview()->IsLoading()) << "the first selection's rig is dropped";
  // Landing erased the first entry, so the second selection's rig has moved down to index 0.
  rigs.Land(0);
  EXPECT_FALSE(tab.Preview()->IsLoading());
  EXPECT_EQ(tab.Preview()->ShownId(), 800201);
  EXPECT_EQ(tab.Preview()->Tint().r, 1.0f);
}

TEST_F(CostumeTabTest, TheFashionLevelRisesOneStepAtATimeAndShowsItsBonus) {
  Comrade(1).Open();
  Comrade(1).Evolution(1);
  Comrade(1).Evolution(2);
  UICostumeContent& tab = Tab();
  ItemPointController& fashion = Costumes().FashionController();
  ASSERT_TRUE(fashion.IsPossibleLevelUp());
  const int before = fashion.Level();
  EXPECT_TRUE(tab.IsTabBadge());
  Click(tab.FashionLevelUpButton());
  EXPECT_EQ(fashion.Level(), before + 1) << "one level a step";
  // The rate is a multiplier with 1 as no bonus, so a rate of 1.25 would be shown as 25.
  EXPECT_EQ(tab.ItemPointStatusText()->Text(),
            NumberUnit::ToReadableString((Costumes().FashionAttackRate() - 1.0f) * 100.0f, true, true));
  // The limit of 100 clicks keeps the test from hanging if levelling never becomes impossible. The
  // button is then expected to tell the two reasons for stopping apart: the top level or too few
  // points.
  for (int i = 0; i < 100 && fashion.IsPossibleLevelUp(); ++i) Click(tab.FashionLevelUpButton());
  EXPECT_EQ(tab.FashionLevelUpButton()->StatusIndex(),
            fashion.IsMaxLevel() ? SelectStatusButton::MaxIndex : SelectStatusButton::ImpossibleIndex);
}

}  // namespace
