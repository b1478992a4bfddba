// The comrade channel and its list tab over a fresh game state: the tabs' locks and
// titles, the icon order, buying a comrade (the shop jump, the short purse, the reveal
// and what follows it), levelling by tap and by hold, the badges, and the icons in flight.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Localization.h"
#include "platform/engine/Application.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/Build.h"
#include "platform/ui/TestDriver.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/player/ItemStatusController.h"
#include "platform/rig/RigBuilder.h"
#include "ui/channels/ChannelFixture.h"
#include "state/player/UserStatusManager.h"
#include "ui/rewards/MoveUIIconController.h"

namespace {

using namespace Orvane;
using Tab = UIComradeStatusManager::DialogType;
using Notice = NoticeDialog::NoticeDialogType;

// Exercises the comrade screen on the fixture's canvas and checks it through what the player sees
// and what the screen reports back. A case takes a game state from Open() or Fresh(), may alter
// it, then calls Build(), which creates the manager, attaches recorders and opens the channel.
// Taps and direct calls on Content() then change the state, and the callbacks append to the
// quests, shops, sounds and bgm lists. Those lists outlive Fresh(), so a case that loops clears
// the ones it counts. Comrade(), Gold() and Matatabi() look the state up anew on each call, while
// Content() works only after Build().
class ComradeChannelTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
  }

  // The recorders go in before Open(-1, -1), so a sound made by the opening itself is recorded
  // too. The lambdas hold `this`, so the manager must not call back after the fixture is gone.
  UIComradeStatusManager& Build(PlayerDataManager& p) {
    manager = platform::engine::GameObject::Create("ComradeStatus", canvas)->AddComponent<UIComradeStatusManager>();
    manager->Initialize(
        &p, nullptr, [this](ComradeStatusData& c, int32_t n) { quests.emplace_back(c.Id(), n); },
        [this](ShopItemType t) { shops.push_back(t); });
    Content().SetSePlayer([this](SeDefine se) { sounds.push_back(se); });
    // The reveal has sound and music hooks of its own. Its first sound hook feeds the same list as
    // the tab, so Count() sees both, and the fader keeps only the target volume and drops the
    // second argument.
    if (GetComradeAnimation2* direction = Content().GetComradeAnimation()) {
      direction->SetSePlayer([this](SeDefine se) { sounds.push_back(se); }, [](SeDefine) {});
      direction->SetBgmFader([this](float volume, float) { bgm.push_back(volume); });
    }
    manager->Open(-1, -1);
    return *manager;
  }
  // A new game state for the next case; the screen of the last one goes first, as the
  // scene's screens go before the state they read.
  PlayerDataManager& Fresh() {
    // Immediate destruction matters: the screen must be gone before Restart() replaces the state
    // it points into. On the first round of a loop there is no manager yet and the step is
    // skipped.
    if (manager != nullptr) platform::engine::DestroyImmediate(&manager->GetGameObject());
    manager = nullptr;
    return Restart();
  }
  UIComradeContent& Content() const { return *manager->ComradeContent(); }
  // Resolved through the current state on each call. A reference kept from before a Fresh()
  // belongs to the discarded state and must not be used afterwards.
  ComradeStatusData& Comrade(int id) { return *player->GetComradeStatusController().GetComrade(id); }
  ItemStatusData& Gold() { return *player->GetItemStatusController().GoldStatusData(); }
  ItemStatusData& Matatabi() { return *player->GetItemStatusController().MatatabiStatusData(); }
  static void SetAmount(ItemStatusData& item, double amount) { item.Set(amount); }
  // Without a notice dialog the answer is Close, so a comparison with a particular notice simply
  // fails instead of dereferencing null.
  Notice ShownNotice() const { return manager->Notice() != nullptr ? manager->Notice()->ShownType() : Notice::Close; }
  // Counts by letting the controller visit its icons in use. A missing controller counts as no
  // icons.
  int Flying() const {
    int n = 0;
    if (MoveUIIconController* icons = manager->KizunaPointIconController())
      icons->ExecutionUseObject([&n](MoveUIIcon*) { ++n; });
    return n;
  }
  int Count(SeDefine se) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (SeDefine s : sounds) n += s == se;
    return n;
  }
  // The ids of the icon buttons in their on-screen order.
  std::vector<int> ScreenOrder() const {
    std::vector<std::pair<size_t, int>> order;
    // The button list keeps its own fixed order, and the place on screen is the sibling index, so
    // the two have to be paired before sorting.
    for (ComradeIconButton* b : Content().ComradeIconButtonList())
      order.emplace_back(b->GetGameObject().SiblingIndex(), b->StatusData()->Id());
    // Pairs compare by sibling index first. Buttons under one parent never share an index, so the
    // id never decides.
    std::sort(order.begin(), order.end());
    std::vector<int> ids;
    for (auto& [index, id] : order) ids.push_back(id);
    return ids;
  }
  // The matatabi costs of the next `levels` levels of comrade `id` once opened, learnt on
  // a state that is thrown away (nothing of it is saved).
  std::vector<Utility::NumeralEx> NextCosts(int id, int levels) {
    // This opens a state of its own and restarts at the end, so call it before taking references
    // or building a screen.
    PlayerDataManager& p = Open();
    ComradeStatusData& c = *p.GetComradeStatusController().GetComrade(id);
    c.Open();
    std::vector<Utility::NumeralEx> costs;
    for (int i = 0; i < levels; ++i) {
      // The price is read before the level-up it pays for, so costs[0] is the price of the first
      // level after opening.
      costs.push_back(c.Matatabi());
      c.LevelUp();
    }
    Restart();
    return costs;
  }

  UIComradeStatusManager* manager = nullptr;
  std::vector<std::pair<int, int>> quests;
  std::vector<ShopItemType> shops;
  std::vector<SeDefine> sounds;
  std::vector<float> bgm;
};

// Two ways of being unreleased are told apart: a tab that is visible with a lock over it, and a
// tab that is inactive altogether.
TEST_F(ComradeChannelTest, TabsLockOrHideUntilReleasedAndNameTheTitle) {
  PlayerDataManager& p = Open();
  UIComradeStatusManager& m = Build(p);
  EXPECT_EQ(m.GetChannelType(), ChannelType::ComradeStatus);
  EXPECT_EQ(m.NowType(), Tab::Comrade);
  ASSERT_FALSE(p.IsRelease(ReleaseContentDefine::KizunaContent.Type, ReleaseContentDefine::KizunaContent.Value));
  ASSERT_FALSE(p.IsRelease(ReleaseContentDefine::CostumeContent.Type, ReleaseContentDefine::CostumeContent.Value));
  // The bond board shows its lock; the costume and guardian tabs are not there at all.
  EXPECT_TRUE(m.KizunaBoostButton()->IsLock());
  EXPECT_TRUE(m.KizunaBoostButton()->IsActive());
  EXPECT_FALSE(m.CostumeButton()->IsActive());
  EXPECT_FALSE(m.GuardianButton()->IsActive());
  // The lock has its own button on top of the tab. Tapping it must raise the notice and leave the
  // current tab as it was.
  ASSERT_TRUE(driver.Tap("Canvas/ComradeStatus/KizunaBoostButton/LockButton"));
  EXPECT_EQ(ShownNotice(), Notice::LockContent);
  EXPECT_EQ(m.NowType(), Tab::Comrade);

  // 7 and -1 lie outside the four tabs and fall back to the comrade title.
  const std::pair<int, std::string> titles[] = {{0, "Common/Comrade"}, {1, "Common/KizunaBoost"},
                                                {2, "Common/Cos"},     {3, "Common/Guardian"},
                                                {7, "Common/Comrade"}, {-1, "Common/Comrade"}};
  for (const auto& [tab, term] : titles)
    EXPECT_EQ(m.GetTitleText(static_cast<Tab>(tab)), platform::l10n::Localizer::Instance().GetTranslation(term))
        << tab;
}

TEST_F(ComradeChannelTest, CloseEndsEveryIconFlightEvenWhenHidden) {
  PlayerDataManager& p = Open();
  UIComradeStatusManager& m = Build(p);
  // Five icons are launched without a finish callback, and one step later all five must be counted
  // as in flight.
  m.KizunaPointIconController()->GenerateIcon("", {500, 500}, 5, 0, 0, false, nullptr);
  Step();
  ASSERT_EQ(Flying(), 5);
  m.Close();
  EXPECT_EQ(Flying(), 0);
  EXPECT_FALSE(m.GetGameObject().ActiveSelf());
  // The channel is already inactive here. Close() must still clear the icons, so it cannot return
  // early just because the screen is hidden.
  m.KizunaPointIconController()->GenerateIcon("", {500, 500}, 2, 0, 0, false, nullptr);
  m.Close();
  EXPECT_EQ(Flying(), 0);
}

TEST_F(ComradeChannelTest, IconsOrderByIdGroupsThenBuyableOnesGoLast) {
  PlayerDataManager& p = Open();
  ComradeStatusController& comrades = p.GetComradeStatusController();
  // The order expected below is written out for twelve comrades: ids 6 to 1, then 12 to 7, each
  // group descending.
  ASSERT_EQ(comrades.ComradeStatusDataList().size(), 12u);
  Build(p);
  std::vector<int> listed;
  for (ComradeIconButton* b : Content().ComradeIconButtonList()) listed.push_back(b->StatusData()->Id());
  EXPECT_EQ(listed, (std::vector<int>{6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7}));
  // Only comrade 1 waits to be bought at the start: it goes last.
  std::vector<int> expected;
  // The first pass keeps the list order for comrades that are locked or open, which gives 6, 5, 4,
  // 3, 2, 12, 11, 10, 9, 8, 7.
  for (int id : listed)
    if (Comrade(id).IsLock() || Comrade(id).IsOpen()) expected.push_back(id);
  // The second pass walks the list backwards, so several buyable comrades would stand in reverse
  // list order. With only comrade 1 buyable it just appends 1.
  for (auto it = listed.rbegin(); it != listed.rend(); ++it)
    if (!Comrade(*it).IsLock() && !Comrade(*it).IsOpen()) expected.push_back(*it);
  EXPECT_EQ(ScreenOrder(), expected);
  EXPECT_EQ(ScreenOrder().back(), 1);

  // Once bought, comrade 1 joins its group's place in the list order.
  SetAmount(Gold(), 1e6);
  // Release() acts on the selected comrade, so the selection has to come first.
  Content().SetComradeData(Comrade(1));
  Content().Release();
  // Skip() brings the reveal to its end and OnTap() dismisses it. Both are needed, because the
  // icons are put in their new order only at the dismissal.
  Content().GetComradeAnimation()->Skip();
  Content().GetComradeAnimation()->OnTap();
  Step();
  std::vector<int> after = ScreenOrder();
  // Index 5 is the sixth place, right behind 6, 5, 4, 3 and 2.
  EXPECT_EQ(std::find(after.begin(), after.end(), 1) - after.begin(), 5);
}

// Selection must not depend on owning a comrade: with none open, the first entry of the status
// list is taken and shown without giving away its name or looks.
TEST_F(ComradeChannelTest, NoOpenComradeSelectsTheFirstAsANamelessSilhouette) {
  PlayerDataManager& p = Open();
  Build(p);
  ComradeStatusData& first = p.GetComradeStatusController().ComradeStatusDataList().front();
  ASSERT_FALSE(first.IsOpen());
  EXPECT_EQ(Content().SelectStatusData(), &first);
  EXPECT_EQ(Content().NameText()->Text(), "???");
  Step();
  // The colour is checked only if the figure has a rig graphic, so the case also passes where none
  // was built.
  if (platform::rig::SkeletonGraphic* g = Content().Figure()->RigGraphic()) {
    const platform::engine::Color c = g->GetColor();
    // A zero sum of the three channels means black. Alpha is left out, since the silhouette itself
    // has to stay visible.
    EXPECT_EQ(c.r + c.g + c.b, 0.0f);
  }
  EXPECT_TRUE(Content().ReleaseButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Content().LevelUpButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Content().ProfileButton()->GetGameObject().ActiveSelf());
}

// The price of comrade 1 is 1000 gold: a purse of 999 is refused and keeps its 999, while 1500
// pays and leaves 500. Locked comrades never reach the price check, which is why their rows carry
// far more gold than needed.
TEST_F(ComradeChannelTest, ReleaseByKindOfComrade) {
  struct Case {
    const char* name;
    int id;
    double gold;
    bool shop;
    ShopItemType shopItem;
    bool notice;
    bool opens;
  };
  const Case cases[] = {
      {"comrade 11 while locked opens its pack", 11, 1e9, true, ShopItemType::CharacterPack1, false, false},
      {"comrade 12 while locked opens its pack", 12, 1e9, true, ShopItemType::CharacterPack2, false, false},
      {"another locked comrade ignores the tap", 2, 1e9, false, ShopItemType::CharacterPack1, false, false},
      {"a short purse tells and spends nothing", 1, 999, false, ShopItemType::CharacterPack1, true, false},
      {"a buyable comrade pays and is revealed", 1, 1500, false, ShopItemType::CharacterPack1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs its own state, because a purchase in one row would leave comrade 1 open for
    // the next.
    PlayerDataManager& p = Fresh();
    shops.clear();
    sounds.clear();
    // The notice dialog comes from the fixture rather than from the rebuilt screen, so a message
    // raised by the short purse row is closed before the next row looks for one.
    notice->CloseDialog();
    Build(p);
    ComradeStatusData& comrade = Comrade(c.id);
    // Guards the table: comrade 1 is the only one of its comrades that starts unlocked.
    ASSERT_EQ(comrade.IsLock(), c.id != 1);
    SetAmount(Gold(), c.gold);
    Content().SetComradeData(comrade);
    Content().Release();
    EXPECT_EQ(shops.size(), c.shop ? 1u : 0u);
    if (c.shop && !shops.empty()) {
      EXPECT_EQ(shops.front(), c.shopItem);
    }
    EXPECT_EQ(ShownNotice() == Notice::GoldLacking, c.notice);
    EXPECT_EQ(comrade.IsOpen(), c.opens);
    // Both sides go through NumeralEx, so the amounts are compared in the game's own number type
    // and not as raw doubles.
    EXPECT_EQ(Utility::NumeralEx(Gold().Quantity()), Utility::NumeralEx(c.opens ? c.gold - 1000 : c.gold));
    EXPECT_EQ(Content().GetComradeAnimation()->IsShown(), c.opens);
    EXPECT_EQ(Content().IsOpenDialog(), c.opens);
    // What follows concerns the reveal, which only a successful purchase starts.
    if (!c.opens) continue;
    // The reveal lowers the music; the icons and the new order wait for its close.
    EXPECT_EQ(Count(SeDefine::GetComradeV2), 1);
    ASSERT_FALSE(bgm.empty());
    EXPECT_FLOAT_EQ(bgm.front(), GetComradeAnimation2::BgmFadeRate);
    // The purchase is already done at this point, yet comrade 1 still stands last, because the
    // reordering waits for the dismissal.
    EXPECT_EQ(ScreenOrder().back(), 1);
    // Long enough for the reveal to play to its waiting state without a skip. No icon may fly
    // before the player dismisses it.
    Run(3);
    EXPECT_EQ(Content().GetComradeAnimation()->CurrentAnimState(), GetComradeAnimation2::AnimationState::Wait);
    EXPECT_EQ(Flying(), 0);
    Content().GetComradeAnimation()->OnTap();
    EXPECT_EQ(Flying(), UIComradeContent::ReleaseIconCount);
    EXPECT_NE(ScreenOrder().back(), 1);
    // The last fade recorded must bring the music back to full volume.
    EXPECT_EQ(bgm.back(), 1.0f);
    Run(1);
    EXPECT_FALSE(Content().GetComradeAnimation()->IsShown());
    EXPECT_NE(Content().NameText()->Text(), "???");
    EXPECT_TRUE(Content().LevelUpButton()->GetGameObject().ActiveSelf());
  }
}

TEST_F(ComradeChannelTest, HoldStepsMakeTheirTriesAndResetOnlyWhenAllFail) {
  // Learnt before the loop, since NextCosts() replaces the state. Forty levels leave eight to
  // spare over the longest step of thirty-two.
  const std::vector<Utility::NumeralEx> costs = NextCosts(1, 40);
  // The total price of the first n levels, so sum(3) pays for three levels and cannot pay for a
  // fourth. Adding happens in NumeralEx and only the result becomes a double.
  const auto sum = [&costs](int n) {
    Utility::NumeralEx total(0.0);
    for (int i = 0; i < n; ++i) total = total + costs[static_cast<size_t>(i)];
    return static_cast<double>(total);
  };
  struct Case {
    const char* name;
    bool highSpeed;
    float timer;
    double matatabi;
    int levels;
  };
  // A step makes 2 to the power of the whole seconds held, with the exponent capped at 5: 4.7
  // gives 16 and 6.2 gives 32. In the last row three of sixteen tries succeed, and that partial
  // success still counts as a good step.
  const Case cases[] = {
      {"high speed off: one try whatever the timer", false, 4.7f, sum(40), 1},
      {"high speed on, timer below 1: one try", true, 0, sum(40), 1},
      {"high speed on, timer 4.7: sixteen tries", true, 4.7f, sum(40), 16},
      {"high speed on, timer past 5: thirty-two tries", true, 6.2f, sum(40), 32},
      {"sixteen tries with matatabi for three", true, 4.7f, sum(3), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerDataManager& p = Fresh();
    sounds.clear();
    p.GetUserStatusManager().SetHighSpeedLevelUpFlag(c.highSpeed);
    Comrade(1).Open();
    Build(p);
    Content().SetComradeData(Comrade(1));
    SetAmount(Matatabi(), c.matatabi);
    const int before = Comrade(1).Level();
    // The hold time is set directly and one step is fired by hand, so the result does not depend
    // on frame timing.
    Content().SetLevelUpButtonPressTime(c.timer);
    Content().OnPressLevelUp();
    EXPECT_EQ(Comrade(1).Level() - before, c.levels);
    // One sound for the whole step, however many levels it bought, whereas the icons below are
    // counted one per level.
    EXPECT_EQ(Count(SeDefine::ComradeLevelUp), 1);
    EXPECT_EQ(Count(SeDefine::CommonButtonBeep), 0);
    EXPECT_NE(ShownNotice(), Notice::MatatabiLacking);
    EXPECT_EQ(Flying(), c.levels);
  }

  // A step where every try fails beeps, tells and starts the ramp again.
  PlayerDataManager& p = Fresh();
  sounds.clear();
  p.GetUserStatusManager().SetHighSpeedLevelUpFlag(true);
  Comrade(1).Open();
  Build(p);
  Content().SetComradeData(Comrade(1));
  SetAmount(Matatabi(), 0);
  Content().SetLevelUpButtonPressTime(4.7f);
  Content().OnPressLevelUp();
  // With the timer back at zero, the next step starts again from a single try.
  EXPECT_EQ(Content().LevelUpButtonPressTime(), 0.0f);
  EXPECT_EQ(Count(SeDefine::CommonButtonBeep), 1);
  EXPECT_EQ(ShownNotice(), Notice::MatatabiLacking);
  SetAmount(Matatabi(), sum(40));
  const int before = Comrade(1).Level();
  // The purse now covers forty levels and high speed is still on, so gaining just one level proves
  // that the ramp was reset.
  Content().OnPressLevelUp();
  EXPECT_EQ(Comrade(1).Level() - before, 1);
}

TEST_F(ComradeChannelTest, HoldAttemptsByTimer) {
  // Pairs sit on both sides of the second marks: 0.99 still gives 1 and 1 gives 2, while 1.99
  // stays at 2 and 2 gives 4. From 5 on the result stays at 32, even at 40.
  const std::pair<float, int> table[] = {{0, 1}, {0.99f, 1}, {1, 2}, {1.99f, 2}, {2, 4}, {3.5f, 8},
                                         {4, 16}, {4.7f, 16}, {5, 32}, {40, 32}};
  for (const auto& [timer, attempts] : table) {
    EXPECT_EQ(UIComradeContent::HoldAttempts(timer, true), attempts) << timer;
    EXPECT_EQ(UIComradeContent::HoldAttempts(timer, false), 1) << timer;
  }
}

TEST_F(ComradeChannelTest, ATapLevelsOnceOrBeepsAndTells) {
  PlayerDataManager& p = Open();
  Comrade(1).Open();
  Build(p);
  Content().SetComradeData(Comrade(1));
  // Exactly the price of the next level, so the first tap succeeds and the second finds the purse
  // empty.
  SetAmount(Matatabi(), static_cast<double>(Comrade(1).Matatabi()));
  const int level = Comrade(1).Level();
  Content().OnClickLevelUp();
  EXPECT_EQ(Comrade(1).Level(), level + 1);
  EXPECT_EQ(Count(SeDefine::ComradeLevelUp), 1);
  EXPECT_TRUE(Content().IsLoopReinforceEffect());
  EXPECT_TRUE(Content().ReinforceEffect()->GetGameObject().ActiveSelf());
  Content().OnClickLevelUp();
  EXPECT_EQ(Comrade(1).Level(), level + 1);
  EXPECT_EQ(Count(SeDefine::CommonButtonBeep), 1);
  EXPECT_EQ(ShownNotice(), Notice::MatatabiLacking);
  // The sparkle plays out one loop after the last level-up.
  Run(2);
  EXPECT_FALSE(Content().IsLoopReinforceEffect());
  EXPECT_FALSE(Content().ReinforceEffect()->GetGameObject().ActiveSelf());
}

TEST_F(ComradeChannelTest, TabBadgeForEachReasonButNotForGoldAlone) {
  PlayerDataManager& p = Open();
  // Both purses are emptied before the screen is built, so the badge starts dark for lack of
  // means.
  SetAmount(Gold(), 0);
  SetAmount(Matatabi(), 0);
  Build(p);
  EXPECT_FALSE(Content().IsTabBadge());
  // A buyable comrade with the gold for it: a gold change alone does not light it...
  SetAmount(Gold(), 1e6);
  EXPECT_FALSE(Content().IsTabBadge());
  // ...the next refresh does.
  Content().UiUpdate();
  EXPECT_TRUE(Content().IsTabBadge());

  // The gold reason is taken away first, so the matatabi alone has to light the badge below.
  SetAmount(Gold(), 0);
  Content().UiUpdate();
  ASSERT_FALSE(Content().IsTabBadge());
  // An open comrade with the matatabi for its next level: a matatabi change lights it.
  Comrade(1).Open();
  SetAmount(Matatabi(), 1e6);
  EXPECT_TRUE(Content().IsTabBadge());
  // The badge must follow the amount down as well as up, with no UiUpdate() in between.
  SetAmount(Matatabi(), 0);
  EXPECT_FALSE(Content().IsTabBadge());
}

TEST_F(ComradeChannelTest, AnIconShowsOneBadgeByPriority) {
  PlayerDataManager& p = Open();
  Comrade(1).Open();
  SetAmount(Matatabi(), 0);
  Build(p);
  ComradeIconButton* icon = nullptr;
  // Searched by id, because the list runs by descending groups and comrade 1 is not at its front.
  for (ComradeIconButton* b : Content().ComradeIconButtonList())
    if (b->StatusData()->Id() == 1) icon = b;
  ASSERT_NE(icon, nullptr);
  icon->UpdateIcon();
  EXPECT_FALSE(icon->PossibleLevelUpObject()->ActiveSelf());
  // No UpdateIcon() call follows: the change of the amount has to reach the icon by itself.
  SetAmount(Matatabi(), 1e6);
  EXPECT_TRUE(icon->PossibleLevelUpObject()->ActiveSelf());
  EXPECT_FALSE(icon->PossibleEvolutionObject()->ActiveSelf());
  EXPECT_FALSE(icon->SelectKnowledge()->ActiveSelf());
  // Open and shown: its level and no lock.
  icon->UpdateData();
  EXPECT_TRUE(icon->LevelText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(icon->LockImage()->ActiveSelf());
}

TEST_F(ComradeChannelTest, TheBuyHintFollowsTheShownGold) {
  PlayerDataManager& p = Open();
  SetAmount(Gold(), 0);
  Build(p);
  ComradeIconButton* icon = nullptr;
  for (ComradeIconButton* b : Content().ComradeIconButtonList())
    if (b->StatusData()->Id() == 1) icon = b;
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->UnlockObject()->ActiveSelf());
  // Exactly the price, so equality must count as enough. Unlike the tab badge, this hint reacts to
  // the gold change without a refresh.
  SetAmount(Gold(), 1000);
  EXPECT_TRUE(icon->UnlockObject()->ActiveSelf());
  // One step lets the newly activated object's animator enter its state before that state is read.
  Step();
  std::string state;
  ASSERT_TRUE(platform::ui::TestDriver::AnimatorStateOf("Canvas/ComradeStatus/Contents/ComradeContent/ComradeIconButtonList/ComradeIconButton1/Unlock", state));
  EXPECT_EQ(state, ComradeIconButton::VibrationState);
}

TEST_F(ComradeChannelTest, EvolutionDialogReturnSwitchesToTheComradeTab) {
  PlayerDataManager& p = Open();
  Comrade(1).Open();
  UIComradeStatusManager& m = Build(p);
  Content().SetComradeData(Comrade(1));
  // Switches straight to the board without tapping its button, so the comrade content is hidden
  // before the dialog is asked for.
  m.ForceChangeContent(Tab::KizunaBoost);
  ASSERT_EQ(m.NowType(), Tab::KizunaBoost);
  ASSERT_FALSE(Content().GetGameObject().ActiveSelf());
  m.OpenComradeEvolutionDialog();
  EXPECT_EQ(m.NowType(), Tab::Comrade);
  EXPECT_TRUE(Content().GetGameObject().ActiveSelf());
  EXPECT_TRUE(m.ComradeButton()->IsSelect());
  EXPECT_FALSE(m.KizunaBoostButton()->IsSelect());
  // The dialog appears only if the comrade still has an evolution ahead, so the expectation is
  // derived from its state.
  EXPECT_EQ(Content().GetComradeEvolutionDialog()->IsShown(), !Comrade(1).IsEvolutionMax());
  // The tab closing closes its dialogs.
  m.Close();
  EXPECT_FALSE(Content().GetComradeEvolutionDialog()->IsShown());
}

}  // namespace

namespace {

using namespace Orvane;

// The road a player takes, by taps on the screen: pick comrade 1, buy it, cut the reveal
// short and dismiss it, then hold the level-up button.
TEST_F(ComradeChannelTest, ThePlayersRoadByTaps) {
  PlayerDataManager& p = Open();
  // Without this flag each step of the hold makes a single try, and the level count at the end
  // could not be reached.
  p.GetUserStatusManager().SetHighSpeedLevelUpFlag(true);
  Build(p);
  SetAmount(Gold(), 5000);
  SetAmount(Matatabi(), 1e7);
  const std::string tab = "Canvas/ComradeStatus/Contents/ComradeContent/";
  // The icon object carries the comrade's id in its name, so the path stays right wherever the
  // icon stands in the order.
  ASSERT_TRUE(driver.Tap(tab + "ComradeIconButtonList/ComradeIconButton1"));
  // A button's click waits for its press animation, which holds the input cover meanwhile.
  Run(0.5);
  ASSERT_EQ(Content().SelectStatusData(), &Comrade(1));
  ASSERT_TRUE(driver.Tap(tab + "ReleaseButton"));
  Run(0.5);
  EXPECT_TRUE(Comrade(1).IsOpen());
  EXPECT_EQ(Utility::NumeralEx(Gold().Quantity()), Utility::NumeralEx(4000.0));
  ASSERT_TRUE(Content().IsOpenDialog());
  // A tap shows the skip button, the skip ends the reveal, the next tap closes it.
  ASSERT_TRUE(driver.Tap("Canvas/GetComradeAnimation/Button"));
  Run(0.3);
  ASSERT_TRUE(driver.Tap("Canvas/GetComradeAnimation/SkipGroup/SkipButton"));
  Run(0.5);
  EXPECT_EQ(Content().GetComradeAnimation()->CurrentAnimState(), GetComradeAnimation2::AnimationState::Wait);
  ASSERT_TRUE(driver.Tap("Canvas/GetComradeAnimation/Button"));
  EXPECT_EQ(Flying(), UIComradeContent::ReleaseIconCount);
  Run(1.2);
  EXPECT_FALSE(Content().IsOpenDialog());
  EXPECT_EQ(Content().NameText()->Text(), Localization::GetText(LocalizeSheet::Comrade, 1));

  // A hold of 3 s makes at most (3 - 0.3) / 0.04 steps; the ramp buys more levels than that.
  const int level = Comrade(1).Level();
  ASSERT_TRUE(driver.HoldFor(tab + "LevelUpButton", 3.0));
  // 2.7 / 0.04 is 67.5, so at most 67 whole steps fit. More than 67 levels therefore requires
  // steps that bought several at once.
  EXPECT_GT(Comrade(1).Level() - level, 67);
  // Letting go clears the hold time, so the next press does not continue the old ramp.
  EXPECT_EQ(Content().LevelUpButtonPressTime(), 0.0f);
  EXPECT_NE(Content().LevelText()->Text().find(std::to_string(Comrade(1).Level())), std::string::npos);
}

}  // namespace

namespace {

using namespace Orvane;

// After a won evolution battle the channel is closed: the reveal still plays, and its
// dismissal brings the channel back on the comrade's evolution dialog.
TEST_F(ComradeChannelTest, TheEvolutionRevealPlaysWithTheChannelClosed) {
  PlayerDataManager& p = Open();
  Comrade(1).Open();
  UIComradeStatusManager& m = Build(p);
  Content().SetComradeData(Comrade(1));
  m.Close();
  ASSERT_FALSE(m.GetGameObject().ActiveSelf());
  // The evolution is applied to the data before the reveal starts, so the reveal is handed the
  // earlier count, 0, separately.
  Comrade(1).Evolution(1);
  m.Content().StartComradeEvolutionAnimation(0, Comrade(1), [&m] { m.OpenComradeEvolutionDialog(); });
  EXPECT_EQ(m.Content().EvolvedComrade(), &Comrade(1));
  EXPECT_EQ(m.Content().LastEvolutionCount(), 0);
  // Being active in the hierarchy requires every parent to be active too, so the reveal cannot
  // hang below the closed channel. It sits directly on the canvas.
  ASSERT_TRUE(Content().GetComradeAnimation()->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(Content().GetComradeAnimation()->CurrentAnimState(), GetComradeAnimation2::AnimationState::Start);
  // The callback must wait for the dismissal. Opening the dialog at the start would put it up
  // during the reveal.
  EXPECT_EQ(m.EvolutionDialogOpens(), 0);
  m.Content().CloseEvolutionAnimation();
  EXPECT_EQ(m.EvolutionDialogOpens(), 1);
  EXPECT_EQ(m.NowType(), UIComradeStatusManager::DialogType::Comrade);
  Run(1);
  EXPECT_FALSE(Content().GetComradeAnimation()->IsShown());
}

}  // namespace
