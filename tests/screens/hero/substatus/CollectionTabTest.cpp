// The collection tab on the real collections: levelling by tap and by hold as far as the
// members allow, the maximum, the member icons, the kind change with its zig-zag flip and
// its hold on the input cover, and the books' badges.
#include <gtest/gtest.h>

#include <string>

#include "screens/hero/substatus/SubStatusFixture.h"
#include "shell/AppRootAccess.h"
#include "shell/OverlayManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace {

using Orvane::CollectionData;
using Orvane::CollectionPanel;
using Orvane::CollectionType;
using Orvane::UIHeroSubStatusManager;
namespace L = Orvane::ScriptLocalization::Common;

class CollectionTab : public substatus_test::SubStatusFixture {
 protected:
  // Data that should decide the first centre has to be prepared before this, because the tab picks
  // the collection that can level when it opens.
  void OpenTab() {
    screen->Open(static_cast<int>(UIHeroSubStatusManager::DialogType::Collection));
    Run(0.5);
  }
  Orvane::OverlayManager& Overlay() const { return *Orvane::CurrentOverlayManager(); }
  CollectionPanel* Centred() const { return Collections().GetItem(Collections().CenterIndex()); }
  // The first weapon-and-armour collection with at least two members.
  CollectionData& Sample() const {
    // ADD_FAILURE marks the test as failed without leaving the function, so some collection must
    // still be returned; front() needs the kind to have at least one.
    for (CollectionData* d : Collections().KindList(CollectionType::WeaponArmor))
      if (d->LevelUpItemStatusDataList().size() >= 2) return *d;
    ADD_FAILURE() << "no collection with two members";
    return *Collections().KindList(CollectionType::WeaponArmor).front();
  }
};

TEST_F(CollectionTab, ATapLevelsOnceAndAHoldStopsAtTheLowestMember) {
  ASSERT_FALSE(Collections().KindList(CollectionType::WeaponArmor).empty());
  CollectionData& data = Sample();
  // The collection at 4 with its members at 5 has room for one level: 5 is covered by the members,
  // 6 is not.
  Prepare(data, 4, 5);
  OpenTab();
  CollectionPanel* panel = Centred();
  ASSERT_NE(panel, nullptr);
  std::string possible;
  // One digit per collection, 1 where a level-up is possible. It only serves the message of the
  // assertion below.
  for (CollectionData* d : Collections().CollectionDataList()) possible += d->IsPossibleLevelUp() ? "1" : "0";
  ASSERT_EQ(panel->GetCollectionData(), &data)
      << "the tab centres on the collection that can level " << Collections().CenterIndex() << " " << possible << " at " << Collections().GetPosition().x << " "
      << Collections().CenterPosition(0).x << " " << Collections().CenterPosition(1).x << " left " << Collections().left;
  EXPECT_EQ(panel->LevelUpButton()->StatusIndex(), Orvane::SelectStatusButton::PossibleIndex);
  const std::string path = "Canvas/HeroSubStatus/Contents/CollectionContent/View/Content/" +
                           panel->GetGameObject().Name() + "/Panel/LevelUpButton";
  const auto tap = driver.Tap(path);
  ASSERT_TRUE(tap) << tap.reason;
  Run(0.5);
  EXPECT_EQ(data.Level(), 5);
  EXPECT_FALSE(data.IsPossibleLevelUp());
  auto* panelAnimator = panel->GetGameObject().GetComponent<platform::ui::Animator>();
  ASSERT_NE(panelAnimator, nullptr);
  // Half a second after the tap the panel is still in its level-up state.
  EXPECT_EQ(panelAnimator->GetCurrentAnimatorStateInfo(0).name, Orvane::CollectionPanel::AnimationNameLevelUp);
  EXPECT_EQ(panel->LevelUpButton()->StatusIndex(), Orvane::SelectStatusButton::ImpossibleIndex);
  EXPECT_FALSE(panel->LevelUpButton()->IsEnable());
  // A further level-up is refused by the data and changes nothing.
  panel->LevelUp();
  EXPECT_EQ(data.Level(), 5);

  // Members at 9 and, the lowest, 7: a hold climbs from 5 to 7 and stops there.
  Prepare(data, 5, 9);
  // Only the last member is lowered; the others stay at 9. From 5 the collection may go to 6 and
  // to 7, but 8 would exceed this member. The data is checked again before the panel redraws, so
  // that the panel reads the new answer.
  data.LevelUpItemStatusDataList().back()->SaveData().SetLevel(7);
  data.CheckPossibleLevelUp();
  panel->StatusUpdate();
  ASSERT_TRUE(panel->LevelUpButton()->IsEnable());
  // Long enough for more than the two level-ups available, so a hold that ignored the lowest
  // member would show as a level above 7.
  const auto hold = driver.HoldFor(path, 1.5);
  ASSERT_TRUE(hold) << hold.reason;
  EXPECT_EQ(data.Level(), 7);
  EXPECT_FALSE(panel->LevelUpButton()->IsEnable());
}

TEST_F(CollectionTab, MembersShowTheirLevelAgainstTheNeededOneAndTheMaximumReadsMax) {
  CollectionData& data = Sample();
  Prepare(data, 3, 5);
  auto* low = data.LevelUpItemStatusDataList()[0];
  auto* missing = data.LevelUpItemStatusDataList()[1];
  low->SaveData().SetLevel(3);
  // The member keeps the level Prepare gave it; having no copies is what hides its level text.
  missing->SaveData().SetQuantity(0);
  data.CheckPossibleLevelUp();
  OpenTab();
  // This collection cannot level, so the tab would not choose it by itself. SetCenter takes an
  // index, found here by the collection's address in the list.
  Collections().SetCenter(static_cast<int>(
      std::find(Collections().CollectionDataList().begin(), Collections().CollectionDataList().end(), &data) -
      Collections().CollectionDataList().begin()));
  Step();
  CollectionPanel* panel = Centred();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->GetCollectionData(), &data);
  auto* owned = panel->ItemIcon(0);
  EXPECT_TRUE(owned->LevelText()->GetGameObject().ActiveSelf());
  // A collection at 3 needs its members at 4, so this member reads 3 of 4. find is used because
  // the label may carry more than the numbers.
  EXPECT_NE(owned->LevelText()->Text().find("3" + L::USlash() + "4"), std::string::npos) << owned->LevelText()->Text();
  EXPECT_LT(owned->LevelText()->GetTextLabelEx().GetColor().g, 0.5f) << "below the needed level: red";
  EXPECT_FALSE(owned->OverImage()->GetGameObject().ActiveSelf());
  auto* absent = panel->ItemIcon(1);
  EXPECT_FALSE(absent->LevelText()->GetGameObject().ActiveSelf()) << "no level for an item not held";
  EXPECT_TRUE(absent->OverImage()->GetGameObject().ActiveSelf());
  // With two members the icons from slot 2 up to the last slot must be hidden.
  for (int i = static_cast<int>(data.LevelUpItemStatusDataList().size()); i < CollectionPanel::MemberSlots; ++i)
    EXPECT_FALSE(panel->ItemIcon(i)->GetGameObject().ActiveSelf());

  // At the maximum: MAX, look 2, disabled, and the level itself as the one needed.
  int32_t max = 1;
  // Members at 1000 never hold the collection back, so the loop ends at the collection's own
  // maximum. The bound on max stops it if LevelUp has no further effect, and the assertion then
  // reports it.
  Prepare(data, 1, 1000);
  for (; !data.IsMaxLevel() && max < 1000; ++max) data.LevelUp();
  ASSERT_TRUE(data.IsMaxLevel());
  panel->StatusUpdate();
  EXPECT_EQ(panel->LevelUpButton()->StatusIndex(), Orvane::SelectStatusButton::MaxIndex);
  EXPECT_FALSE(panel->LevelUpButton()->IsEnable());
  // There is no next level to ask for: a collection whose maximum is 50 shows 50 after the slash,
  // not 51.
  EXPECT_NE(panel->ItemIcon(0)->LevelText()->Text().find(L::USlash() + std::to_string(data.Level())), std::string::npos);
}

TEST_F(CollectionTab, AKindChangeHoldsTheCoverKeepsTheCentresHeightAndClampsTheCentre) {
  // From the last weapon collection to a smaller kind: the centre is clamped to its last.
  const auto& weapons = Collections().KindList(CollectionType::WeaponArmor);
  const int from = static_cast<int>(weapons.size()) - 1;
  CollectionType small = CollectionType::None;
  // A kind qualifies when it has no item at index from, which forces the clamp. With ten weapon
  // collections from is 9, and a kind of four ends at 3. If both kinds qualify, the later one,
  // Tactics, is used.
  for (CollectionType k : {CollectionType::SpecialMove, CollectionType::Tactics})
    if (!Collections().KindList(k).empty() && static_cast<int>(Collections().KindList(k).size()) <= from) small = k;
  ASSERT_NE(small, CollectionType::None) << "the packaged master has a smaller kind";
  const int last = static_cast<int>(Collections().KindList(small).size()) - 1;
  OpenTab();
  Collections().SetCenter(from);
  Step();
  ASSERT_EQ(Collections().CenterIndex(), from)
      << Collections().left << " " << Collections().CenterPosition(from).x << " " << Collections().GetPosition().x;
  // Neighbouring panels alternate between high and low, so the height and the parity are noted
  // before the change to compare with afterwards.
  const bool downBefore = Centred()->IsDown();
  const bool parityBefore = Collections().IsDownParity();

  Collections().ChangeCollectionType(small);
  Step();
  EXPECT_TRUE(Overlay().IsBlocking()) << "held from the first step";
  EXPECT_TRUE(Collections().IsChanging());
  // In the middle of the change: the cover is still held and the temporary panels are on screen.
  // The longer run below carries it past its end.
  Run(0.3);
  EXPECT_TRUE(Overlay().IsBlocking());
  int shown = 0;
  for (const auto& p : Collections().AnimationPanels()) shown += p->GetGameObject().ActiveSelf();
  EXPECT_GE(shown, 1) << "the new kind's panels slide in";
  Run(0.8);
  EXPECT_FALSE(Collections().IsChanging());
  EXPECT_FALSE(Overlay().IsBlocking()) << "released at the last step";
  EXPECT_EQ(Collections().GetCollectionType(), small);
  EXPECT_EQ(Collections().CenterIndex(), last);
  // The parity flips only when the old and new centre differ in oddness. From 9 to 3 it stays;
  // from 9 to 4 it turns over, which cancels the change of index and leaves the centre at its
  // height.
  EXPECT_EQ(Collections().IsDownParity(), (last % 2 != from % 2) ? !parityBefore : parityBefore);
  ASSERT_NE(Centred(), nullptr);
  EXPECT_EQ(Centred()->IsDown(), downBefore) << "the centre keeps its height";
  EXPECT_EQ(Collections().Book(small)->GetStatus(), Orvane::CollectionButton::Status::Open);
  EXPECT_EQ(Collections().Book(CollectionType::WeaponArmor)->GetStatus(), Orvane::CollectionButton::Status::Close);
  auto bookState = [this](CollectionType type) {
    auto* animator = Collections().Book(type)->GetGameObject().GetComponent<platform::ui::Animator>();
    return animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).name : std::string();
  };
  EXPECT_EQ(bookState(small), Orvane::CollectionButton::AnimationNameOpen);
  EXPECT_EQ(bookState(CollectionType::WeaponArmor), Orvane::CollectionButton::AnimationNameClose);
  for (const auto& p : Collections().AnimationPanels()) EXPECT_FALSE(p->GetGameObject().ActiveSelf());

  // Closing the tab during a change releases the cover.
  Collections().ChangeCollectionType(CollectionType::WeaponArmor);
  // One step, so that the change has taken the cover before the screen closes; otherwise there
  // would be nothing to release.
  Step();
  ASSERT_TRUE(Overlay().IsBlocking());
  screen->Close();
  Step();
  EXPECT_FALSE(Overlay().IsBlocking());
}

TEST_F(CollectionTab, BookBadgesStayHiddenWhileTheirKindIsLocked) {
  for (CollectionType kind : {CollectionType::SpecialMove, CollectionType::Tactics}) {
    const auto& list = Collections().KindList(kind);
    if (list.empty()) continue;
    Prepare(*list.front(), 0, 5);
    // Raised by hand, so the badge gets its signal without the tab being opened in this test.
    list.front()->OnPossibleLevelUp.Invoke();
    // Whether a kind is released depends on the player's state, so only the kinds still locked are
    // checked here.
    if (!player->IsRelease(kind == CollectionType::Tactics ? Orvane::ReleaseContentDefine::TacticsContent()
                                                            : Orvane::ReleaseContentDefine::SpecialMoveContent())) {
      EXPECT_FALSE(Collections().BookBadge(kind)->IsLit());
      EXPECT_TRUE(Collections().Book(kind)->IsLock());
    }
  }
  CollectionData& data = Sample();
  Prepare(data, 0, 5);
  data.OnPossibleLevelUp.Invoke();
  // Written as an equality, so it holds either way: lit if weapons are released, dark if they are
  // not.
  EXPECT_EQ(Collections().BookBadge(CollectionType::WeaponArmor)->IsLit(),
            player->IsRelease(Orvane::ReleaseContentDefine::WeaponContent()));
}

}  // namespace
