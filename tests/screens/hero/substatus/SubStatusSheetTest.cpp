// The channel's tabs and locks and the stat sheet read from the state: its rows, their
// values, the special-status panels and their refresh from the statuses' events.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "screens/hero/substatus/SubStatusFixture.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/ReincarnationController.h"
#include "terms/ScriptLocalization.h"

namespace {

using Orvane::SpecialStatusType;
using Orvane::UIHeroStatusContent;
using Orvane::UIHeroSubStatusManager;
using Type = UIHeroStatusContent::UIStatusType;
namespace L = Orvane::ScriptLocalization::Common;

// Splits a text at its line breaks. A break at the very end adds no empty line and an empty text
// gives no lines, so the result can be compared with the number of rows.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Adds the two steps the panel test repeats: giving a special status time to run, and counting the
// panels on show.
class SubStatusSheet : public substatus_test::SubStatusFixture {
 protected:
  // The status is made active by adding time to it; the default hour outlasts the clock steps in
  // these tests.
  void Activate(SpecialStatusType type, int64_t seconds = 3600) {
    auto* status = player->GetUserStatusManager().GetSpecialStatusData(type);
    ASSERT_NE(status, nullptr);
    status->AddCount(seconds);
  }
  int ShownPanels() const {
    int n = 0;
    // A slot may hold no panel, so the pointer is checked before the object; each shown panel adds
    // 1.
    for (const auto& p : Sheet().SpecialStatusPanels()) n += p.Get() && p->GetGameObject().ActiveSelf();
    return n;
  }
};

TEST_F(SubStatusSheet, TabsFollowTheirReleaseAndTheTitleFollowsTheTab) {
  EXPECT_TRUE(screen->CollectionButton()->IsLock()) << "the collections wait for hero level 50";
  EXPECT_FALSE(screen->SacredTreasureButton()->IsActive()) << "hidden until the first treasure";
  EXPECT_FALSE(screen->StatusButton()->IsLock());
  EXPECT_TRUE(screen->StatusButton()->IsActive());

  // The collection tab is the first, but locked: opening lands on the stat sheet.
  screen->Open();
  // Open without an argument picks the tab itself, so this proves that a locked first tab is
  // passed over.
  EXPECT_EQ(screen->NowType(), UIHeroSubStatusManager::DialogType::Status);
  EXPECT_TRUE(Sheet().GetGameObject().ActiveSelf());
  EXPECT_FALSE(Collections().GetGameObject().ActiveSelf());
  EXPECT_EQ(screen->TitleText()->Text(), L::Status());

  // A tap on the locked tab tells its unlock condition and changes nothing.
  const auto tap = driver.Tap("Canvas/HeroSubStatus/CollectionButton");
  ASSERT_TRUE(tap) << tap.reason;
  // The wait gives the tap time to be handled and the notice time to come up.
  Run(0.6);
  EXPECT_EQ(screen->Notice()->ShownType(), Orvane::NoticeDialog::NoticeDialogType::LockContent);
  EXPECT_EQ(screen->NowType(), UIHeroSubStatusManager::DialogType::Status);

  // The forced change goes past the lock, which lets the titles of the locked and hidden tabs be
  // checked in a fresh game.
  screen->ForceChangeContent(UIHeroSubStatusManager::DialogType::Collection);
  EXPECT_EQ(screen->TitleText()->Text(), L::Collection());
  EXPECT_FALSE(Sheet().GetGameObject().ActiveSelf());
  screen->ForceChangeContent(UIHeroSubStatusManager::DialogType::SacredTreasure);
  EXPECT_EQ(screen->TitleText()->Text(), L::SacredTreasure());
}

TEST_F(SubStatusSheet, RowsStartAtAttackUntilTheFirstReincarnation) {
  // The argument tells whether the reincarnation count leads the list: 21 rows without it and 22
  // with it.
  const auto rows = UIHeroStatusContent::StatusTypeList(false);
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows.front(), Type::Attack);
  EXPECT_EQ(rows.back(), Type::OfflineMatatabiUp);
  EXPECT_EQ(Sheet().StatusTypes(), rows);
  EXPECT_EQ(Lines(Sheet().StatusNameText()->Text()).front(), L::Attack());

  // After a reincarnation the next scene start shows the count first.
  player->GetReincarnationController().SetReincarnationCount(2);
  // The rows are settled when a screen is initialized, so the changed count needs a second
  // manager; the one from SetUp keeps its 21 rows.
  auto* go = platform::engine::GameObject::Create("Again", canvas);
  auto* again = go->AddComponent<UIHeroSubStatusManager>();
  again->Initialize(player.get());
  UIHeroStatusContent& sheet = *again->GetUIStatusContent();
  ASSERT_EQ(sheet.StatusTypes().size(), 22u);
  EXPECT_EQ(sheet.StatusTypes().front(), Type::ReincarnationCount);
  again->Open(static_cast<int>(UIHeroSubStatusManager::DialogType::Status));
  const auto names = Lines(sheet.StatusNameText()->Text());
  const auto values = Lines(sheet.StatusValueText()->Text());
  ASSERT_EQ(names.size(), 22u);
  ASSERT_EQ(values.size(), 22u) << "line i of both texts is row i";
  EXPECT_EQ(names[0], L::ReincarnationCount());
  EXPECT_EQ(values[0], "2");
}

TEST_F(SubStatusSheet, ValuesComeFromTheStateAndBonusRowsAreZeroWithoutASource) {
  screen->Open(static_cast<int>(UIHeroSubStatusManager::DialogType::Status));
  const auto values = Lines(Sheet().StatusValueText()->Text());
  const auto& rows = Sheet().StatusTypes();
  ASSERT_EQ(values.size(), rows.size());
  // Names and values are two separate texts joined only by their line numbers, so a value on the
  // wrong line would sit beside another row's name.
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(values[i], Sheet().StatusValue(rows[i])) << "row " << i;
  // Finds a row's value by its type. A type that is not listed gives a question mark, which
  // matches none of the expected values and so fails the check.
  auto at = [&](Type t) {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == t) return values[i];
    return std::string("?");
  };
  // A new game has nothing that feeds these bonuses, and they must still print a zero instead of
  // an empty line, which would shift the rows below.
  for (Type t : {Type::DropGold, Type::DropMatatabi, Type::AdventureGetItemRate, Type::OfflineGoldUp,
                 Type::OfflineMatatabiUp, Type::ComradeAttackSpeed, Type::ComradeAttack})
    EXPECT_EQ(at(t), "0%") << static_cast<int>(t);
  const auto* attack = player->GetHeroStatusController().GetLevelUpData(Orvane::HeroStatusType::Attack);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(at(Type::Attack), attack->Value().ToString());
  // Critical damage is a multiplier on the hit: the packaged start of 1.5 reads as 150%.
  EXPECT_EQ(at(Type::CriticalAttack), "150%");
  EXPECT_EQ(at(Type::SuperCriticalAttack), "200%");
  // Ranks count from 1 and icons from 0, so rank 13 takes icon 12. Both ends are held inside the
  // list: rank 0 gives 0, and rank 30 of 24 icons gives the last, 23.
  EXPECT_EQ(UIHeroStatusContent::RankIconIndex(0, 24), 0) << "no class: the first icon";
  EXPECT_EQ(UIHeroStatusContent::RankIconIndex(30, 24), 23);
  EXPECT_EQ(UIHeroStatusContent::RankIconIndex(13, 24), 12);
}

TEST_F(SubStatusSheet, OnlyTheStrongestSpeedStatusAndNoComradeReleaseGetsAPanel) {
  screen->Open(static_cast<int>(UIHeroSubStatusManager::DialogType::Status));
  EXPECT_EQ(ShownPanels(), 0);
  EXPECT_FALSE(Sheet().SpecialStatusPanelParent()->ActiveSelf()) << "no active status: no panel parent";

  // The sheet follows the statuses' events while it is open.
  Activate(SpecialStatusType::LevelupSpeed5);
  // The screen is not opened again after the status is activated, so the panel can only come from
  // the status's event.
  EXPECT_EQ(ShownPanels(), 1);
  EXPECT_TRUE(Sheet().SpecialStatusPanelParent()->ActiveSelf());
  Activate(SpecialStatusType::LevelupSpeed10);
  Activate(SpecialStatusType::LevelupSpeed20);
  Activate(SpecialStatusType::Comrade11Release);
  Activate(SpecialStatusType::Comrade10Release);
  Activate(SpecialStatusType::AdventureCapacity1);
  // Six statuses are active now. The three speeds share one panel, the two comrade releases get
  // none and the capacity has its own, which makes two.
  ASSERT_EQ(ShownPanels(), 2);
  std::vector<SpecialStatusType> shown;
  for (const auto& p : Sheet().SpecialStatusPanels())
    if (p.Get() && p->GetGameObject().ActiveSelf()) shown.push_back(p->Status()->Type());
  // The types are searched for, not compared by position, so the order of the panels is left free.
  EXPECT_NE(std::find(shown.begin(), shown.end(), SpecialStatusType::LevelupSpeed20), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), SpecialStatusType::AdventureCapacity1), shown.end());

  // The panel counts down with the game clock.
  const auto& panel = Sheet().SpecialStatusPanels().front();
  const std::string before = panel->LimitText()->Text();
  EXPECT_FALSE(before.empty());
  // Just over a minute passes, far less than the hour each status was given, so the time limit
  // must still be on show.
  Seconds(61);
  EXPECT_TRUE(panel->LimitText()->GetGameObject().ActiveSelf());

  // A stronger successor takes the place of its predecessor.
  Activate(SpecialStatusType::AdventureCapacity2);
  // The panels were refreshed by the event, so the list is gathered anew before it is counted.
  shown.clear();
  for (const auto& p : Sheet().SpecialStatusPanels())
    if (p.Get() && p->GetGameObject().ActiveSelf()) shown.push_back(p->Status()->Type());
  EXPECT_EQ(std::count(shown.begin(), shown.end(), SpecialStatusType::AdventureCapacity1), 0);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), SpecialStatusType::AdventureCapacity2), 1);
}

}  // namespace
