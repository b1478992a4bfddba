// The hidden treasure tab and its group dialog: the weighted release, its cost and the
// discount, the layouts, the group buttons' sprites and badges, wearing, the wrapping
// arrows, the level-up hold that stops at the maximum, the limit break that waits for
// the whole group, and the two presentations.
#include <algorithm>
#include <set>
#include <vector>

#include "core/ColorDefine.h"
#include "platform/random/Random.h"
#include "screens/hero/equipment/HiddenTreasureDialog.h"
#include "screens/hero/equipment/SlotTabFixture.h"
#include "screens/hero/equipment/UIHiddenTreasureContent.h"
#include "shell/NoticeIcon.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "ui/icons/SelectStatusButton.h"

namespace slot_tab_test {
namespace {

using Orvane::MainGame::UIHeroStatus::HiddenTreasureDialog;
using Orvane::MainGame::UIHeroStatus::HiddenTreasureGroupButton;
using Orvane::MainGame::UIHeroStatus::HiddenTreasureLimitBreakAnimation;
using Orvane::MainGame::UIHeroStatus::HiddenTreasureReleaseAnimation;
using Orvane::MainGame::UIHeroStatus::UIHiddenTreasureContent;
using Utility::NumeralEx;
using NoticeType = NoticeDialog::NoticeDialogType;

// The trailing slash matters: callers append the child's name directly, as in kDialog +
// "RightArrowButton".
const std::string kDialog = "Hud/HeroStatus/Contents/HiddenTreasureContent/HiddenTreasureDialog/";

class HiddenTreasureTabTest : public SlotTabTest {
 public:
  // The order is fixed. Build creates player_ and manager_, Release raises the mission number far
  // enough for this tab, which Build does not consider, and only then is the tab opened.
  void BuildTab() {
    Build();
    Release(ReleaseContentDefine::HiddenTreasureContent.Value);
    OpenTab(DialogType::HiddenTreasure);
  }
  void Release(float value) {
    MissionDataController& missions = player_->GetMissionDataController();
    // Taking the maximum keeps progress from going back when Build has already set a higher
    // number. The cast drops any fraction and the + 1 goes past the condition, so a value of 30
    // needs at least mission 31.
    missions.SetMissionNumber(std::max(missions.MissionNumber(), static_cast<int32_t>(value) + 1));
    // Raised by hand after the number is set, so that listeners to the clear event read the new
    // progress.
    missions.OnClearMission.Invoke();
  }
  UIHiddenTreasureContent& Content() const { return *manager_->HiddenTreasureContent(); }
  HiddenTreasureDialog& Dialog() const { return *Content().GetHiddenTreasureDialog(); }
  HiddenTreasureStatusController& Treasures() const { return player_->GetHiddenTreasureStatusController(); }
  // Refers to the live entry in the player's state, so quantities read through it follow every
  // grant and spend. The pointer is not checked, so the state must contain the fragment item.
  ItemStatusData& Fragments() const {
    return *player_->GetItemStatusController().GetItemStatusData(ItemType::HiddenTreasureFragment);
  }
  void Grant(double count) { Fragments().Add(count, PaymentType::Free); }
  // Collects pointers in the order of the controller's list, which still owns the treasures. The
  // tests pair group[0] and group[1] with the dialog's SetData(0) and SetData(1), so both must
  // keep the same order.
  std::vector<HiddenTreasureStatusData*> Group(int group) const {
    std::vector<HiddenTreasureStatusData*> list;
    for (const auto& t : Treasures().HiddenTreasureStatusDataList())
      if (t->Group() == group) list.push_back(t.get());
    return list;
  }
  // Owned at the level and breaks given.
  static void Own(HiddenTreasureStatusData& t, int level, int breaks = 0) {
    // The level-up call takes differences, not targets. A treasure at level 100 with 1 break that
    // is asked for level 120 and 1 break gets 20 and 0.
    t.Open();
    t.ReincarnationLevelUp(level - t.Level(), breaks - t.LimitBreak());
  }
  bool Shown(const char* path) const { return platform::ui::TestDriver::IsActive(kDialog + path); }
};

TEST_F(HiddenTreasureTabTest, TheReleaseDrawsByWeightAndSpendsTheDoublingCost) {
  BuildTab();
  // Enough for both releases in the loop below, which cost 500 and then 1000.
  Grant(1e7);
  std::vector<HiddenTreasureStatusData*> candidates;
  float total = 0;
  for (const auto& t : Treasures().HiddenTreasureStatusDataList()) {
    candidates.push_back(t.get());
    total += t->Rate();
  }
  ASSERT_GE(candidates.size(), 2u);
  EXPECT_EQ(UIHiddenTreasureContent::Draw(candidates, 0), candidates[0]);
  // The first candidate covers rolls from 0 up to its rate, so a roll 0.001 beyond that belongs to
  // the second.
  EXPECT_EQ(UIHiddenTreasureContent::Draw(candidates, candidates[0]->Rate() + 0.001f), candidates[1]);
  // A roll beyond the sum matches no candidate, and the draw falls back to the first instead of
  // returning nothing.
  EXPECT_EQ(UIHiddenTreasureContent::Draw(candidates, total + 1), candidates[0]) << "rounding left none";

  NumeralEx cost = Treasures().ReleaseUseFragmentCount();
  EXPECT_NEAR(static_cast<double>(cost), 500, 1e-3);
  // The rounds build on each other. The first pays 500 and expects 1000 next, the second pays 1000
  // and expects 2000, with one locked treasure fewer to draw from.
  for (int seed : {7, 12345}) {
    SCOPED_TRACE(seed);
    // Rebuilt each round in list order, because the draw walks the weights in order: a treasure
    // already owned, or a different order, would give another result for the same roll.
    std::vector<HiddenTreasureStatusData*> locked;
    float weight = 0;
    for (const auto& t : Treasures().HiddenTreasureStatusDataList())
      if (!t->Has()) {
        locked.push_back(t.get());
        weight += t->Rate();
      }
    platform::random::App().InitState(seed);
    // The copy is taken after seeding and before the tap, so its first Range gives the number the
    // tab is about to roll without advancing the shared generator. The prediction holds only while
    // the tap's first use of that generator is this draw over the same total weight.
    platform::random::Generator copy = platform::random::App();
    HiddenTreasureStatusData* expected = UIHiddenTreasureContent::Draw(locked, copy.Range(0.0f, weight));
    // Read before the tap, since Fragments() refers to the live quantity and the tap lowers it.
    const double before = static_cast<double>(NumeralEx(Fragments().Quantity()));
    ASSERT_TRUE(Tap("Hud/HeroStatus/Contents/HiddenTreasureContent/FragmentPanel/GetTreasureButton"));
    EXPECT_TRUE(expected->Has()) << "the weights' candidate is released";
    EXPECT_NEAR(before - static_cast<double>(NumeralEx(Fragments().Quantity())), static_cast<double>(cost), 1e-3);
    EXPECT_TRUE(Content().GetReleaseAnimation()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Content().IsOpenDialog()) << "the presentation counts as an open dialog";
    const NumeralEx next = Treasures().ReleaseUseFragmentCount();
    EXPECT_NEAR(static_cast<double>(next), static_cast<double>(cost) * 2, 1e-3) << "the cost doubles";
    cost = next;
    // A tap skips the start with the hero waiting in front of the dialog; the next ends it.
    ASSERT_TRUE(Tap("Hud/HeroStatus/Contents/HiddenTreasureContent/HiddenTreasureReleaseAnimation"));
    EXPECT_EQ(Content().GetReleaseAnimation()->GetAnimationType(), HiddenTreasureReleaseAnimation::AnimationType::Stay);
    EXPECT_EQ(Content().GetReleaseAnimation()->HeroHolder()->Parent(), Content().GetReleaseAnimation()->DialogParent());
    ASSERT_TRUE(Tap("Hud/HeroStatus/Contents/HiddenTreasureContent/HiddenTreasureReleaseAnimation"));
    // The second tap only starts the closing, so time has to pass before the object is inactive.
    Run(1);
    EXPECT_FALSE(Content().GetReleaseAnimation()->GetGameObject().ActiveSelf());
  }
}

TEST_F(HiddenTreasureTabTest, TheDiscountTakesTwentyPercentAndColoursTheCost) {
  BuildTab();
  // More than the 500 needed, so the cost starts in the plain white of an affordable price without
  // discount.
  Grant(10000);
  TextEx& cost = *Content().OpenFragmentCountText();
  EXPECT_EQ(cost.Text(), "500");
  EXPECT_EQ(cost.GetTextLabelEx().GetColor(), (platform::engine::Color{1, 1, 1, 1}));
  // With the discount running, 500 becomes 500 * 0.8 = 400. No refresh of the tab is called
  // afterwards, so the label has to follow the status change by itself.
  player_->GetUserStatusManager().GetData(SpecialStatusType::HiddenTreasureFragmentDiscount)->AddCount(3600);
  EXPECT_NEAR(static_cast<double>(Treasures().ReleaseUseFragmentCount()), 400, 1e-3);
  EXPECT_EQ(cost.Text(), "400");
  EXPECT_EQ(cost.GetTextLabelEx().GetColor(), ColorDefine::Yellow2);
  // Spends everything while the discount still runs. This shows the precedence of the colours: red
  // for too few fragments wins over the discount's yellow.
  Fragments().Use(Fragments().Quantity());
  EXPECT_EQ(cost.GetTextLabelEx().GetColor(), ColorDefine::Red);
  EXPECT_FALSE(Content().GetTreasureButton()->IsEnable());
}

TEST_F(HiddenTreasureTabTest, GroupButtonsShowLockPlusOrTheWornTreasureAndEveryOwnedSwitchesTheLayout) {
  BuildTab();
  // The button at index 0 belongs to group 1, the group opened further down.
  HiddenTreasureGroupButton& first = *Content().HiddenTreasureGroupButtonList().at(0).Get();
  EXPECT_EQ(first.HiddenTreasureImage()->Sprite(), HiddenTreasureGroupButton::LockSprite);
  EXPECT_FALSE(first.GetNoticeIcon()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Content().GetNoticeIcon()->GetGameObject().ActiveSelf());

  std::vector<HiddenTreasureStatusData*> group = Group(1);
  ASSERT_GE(group.size(), 2u);
  group[0]->Open();
  // The treasure was opened directly in the state, not by a release in the tab, so the buttons are
  // refreshed explicitly.
  Content().UpdateGroupButton();
  EXPECT_EQ(first.HiddenTreasureImage()->Sprite(), HiddenTreasureGroupButton::PlusSprite);
  EXPECT_TRUE(first.GetNoticeIcon()->GetGameObject().ActiveSelf());
  // The group button's badge is right after the refresh alone, while the tab's own badge is
  // checked after one more frame.
  Step();
  EXPECT_TRUE(Content().GetNoticeIcon()->GetGameObject().ActiveSelf()) << "the tab's badge lights with it";

  // Wearing: the dialog's equip button, then another of the group replaces it.
  group[1]->Open();
  Dialog().OpenGroup(1);
  Run(0.5);
  // The index counts within the open group, so 0 selects group[0]. Equip then acts on whichever
  // treasure is selected.
  Dialog().SetData(0);
  Dialog().Equip();
  EXPECT_EQ(first.GetHiddenTreasureStatusData(), group[0]);
  Dialog().SetData(1);
  EXPECT_EQ(Dialog().EquipButton()->StatusIndex(), 0) << "owned, not worn";
  Dialog().Equip();
  // Comparing the whole list shows that the first treasure was taken off: a group wears one at a
  // time, and equipping the second does not add to it.
  EXPECT_EQ(Treasures().EquipDataList(), std::vector<HiddenTreasureStatusData*>{group[1]});
  EXPECT_EQ(first.GetHiddenTreasureStatusData(), group[1]) << "the group button shows the new one";
  EXPECT_EQ(Dialog().EquipButton()->StatusIndex(), 2) << "worn: remove";
  Dialog().CloseDialog();
  Run(0.5);

  // Opening all of them leaves nothing to release, which is the condition for hiding the release
  // button and using the other layout.
  for (const auto& t : Treasures().HiddenTreasureStatusDataList()) t->Open();
  Content().UpdateFragmentButton();
  EXPECT_FALSE(Content().GetTreasureButton()->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Content().FragmentPanel()->GetComponent<platform::ui::RectTransform>()->AnchoredPosition().y,
                  UIHiddenTreasureContent::AllOwnedLayout.fragmentPanelY);
  EXPECT_EQ(Content().Grid()->GetComponent<platform::ui::RectTransform>()->SizeDelta().y,
            UIHiddenTreasureContent::AllOwnedLayout.gridSize.y);
}

TEST_F(HiddenTreasureTabTest, TheGroupArrowsWrap) {
  BuildTab();
  // The set removes repeats and sorts, so begin is the first group and rbegin the last, whatever
  // the order of the list.
  std::set<int> groups;
  for (const auto& t : Treasures().HiddenTreasureStatusDataList()) groups.insert(t->Group());
  Dialog().OpenGroup(*groups.rbegin());
  Run(0.5);
  // Starts at the last group, so one step right has to land on the first, and one step left from
  // there has to return to the last.
  ASSERT_TRUE(Tap(kDialog + "RightArrowButton"));
  EXPECT_EQ(Dialog().Group(), *groups.begin());
  ASSERT_TRUE(Tap(kDialog + "LeftArrowButton"));
  EXPECT_EQ(Dialog().Group(), *groups.rbegin());
  int shown = 0;
  for (const auto& b : Dialog().HiddenTreasureSelectEquipButtonList())
    if (b.Get()->GetGameObject().ActiveSelf()) ++shown;
  EXPECT_EQ(shown, static_cast<int>(Group(*groups.rbegin()).size())) << "the buttons are reused, the rest hidden";
}

TEST_F(HiddenTreasureTabTest, AHoldLevelsUntilTheFragmentsRunOutOrStopsAtTheMaximum) {
  BuildTab();
  std::vector<HiddenTreasureStatusData*> group = Group(1);
  ASSERT_GE(group.size(), 2u);
  HiddenTreasureStatusData& t = *group[0];
  // Level 95 leaves room for the two paid levels to end at 97, below the maximum of 100, so the
  // first hold can stop only for lack of fragments.
  Own(t, 95);
  Dialog().OpenGroup(1);
  Run(0.5);
  Dialog().SetData(0);
  const std::string button = kDialog + "Window/Body/Buttons/LevelUpButton";

  // Fragments for two levels: the hold levels twice, then beeps with the notice.
  const NumeralEx two = t.Fragment() + NumeralEx(t.Fragment() * NumeralEx(1.5));
  Grant(static_cast<double>(two));
  ASSERT_TRUE(driver_.HoldFor(button, 1.0).ok);
  EXPECT_EQ(t.Level(), 97);
  EXPECT_EQ(notice_->ShownType(), NoticeType::HiddenTreasureFragmentLacking);

  // Plenty, with the rest of the group at 100 so a limit break would be allowed: the
  // hold stops at the maximum and leaves the limit break for a new press.
  for (HiddenTreasureStatusData* other : group)
    if (other != &t) Own(*other, 100);
  // Far more than the three levels from 97 to 100 and the limit break cost, so fragments cannot be
  // what stops the second hold.
  Grant(1e15);
  ASSERT_TRUE(driver_.HoldFor(button, 2.0).ok);
  EXPECT_EQ(t.Level(), 100);
  EXPECT_EQ(t.LimitBreak(), 0) << "no limit break the player never tapped for";
  EXPECT_FALSE(Dialog().LimitBreakTermCover()->ActiveSelf());
  EXPECT_TRUE(Dialog().LevelUpButton()->IsEnable());
  // The status index picks the button's appearance: 2 here, and 3 below when the group's levels
  // hold the limit break back.
  EXPECT_EQ(Dialog().LevelUpButton()->StatusIndex(), 2) << "limit break, affordable";
  ASSERT_TRUE(Tap(button));
  EXPECT_EQ(t.LimitBreak(), 1) << "the next press";
  // One break raises the maximum by 20, from 100 to 120. Five of them lead to the 200 used at the
  // end of this test.
  EXPECT_EQ(t.MaxLevel(), 120);

  // The presentation: a tap during the start skips, the next closes it.
  HiddenTreasureLimitBreakAnimation& animation = *Dialog().LimitBreakAnimation();
  // Tap has already let half a second pass, so the opening part of the presentation must last
  // longer than that for the first OnTap below to count as a skip.
  ASSERT_TRUE(animation.GetGameObject().ActiveSelf());
  EXPECT_EQ(animation.NowLimitBreakCountText()->Text(), "1");
  EXPECT_TRUE(Content().IsOpenDialog());
  animation.OnTap();
  EXPECT_TRUE(animation.IsComplete());
  EXPECT_TRUE(animation.GetGameObject().ActiveSelf());
  animation.OnTap();
  // The second OnTap starts the closing, and the object turns inactive only after that has played.
  Run(1);
  EXPECT_FALSE(animation.GetGameObject().ActiveSelf());

  // At 120 with the group at 100 the limit break waits, naming the category and level.
  Own(t, 120, 1);
  // The level was changed in the state behind the dialog's back, so the button is brought up to
  // date by hand.
  Dialog().LevelUpButtonUpdate();
  EXPECT_TRUE(Dialog().LimitBreakTermCover()->ActiveSelf());
  EXPECT_FALSE(Dialog().LevelUpButton()->IsEnable());
  EXPECT_EQ(Dialog().LevelUpButton()->StatusIndex(), 3);
  // Only the number is looked for, so the check does not depend on the wording around it.
  EXPECT_NE(Dialog().LimitBreakTermText()->Text().find("120"), std::string::npos)
      << Dialog().LimitBreakTermText()->Text();

  // From level 120 with 1 break this adds 80 levels and 4 breaks. With both limits reached there
  // is neither a level nor a break left to offer.
  Own(t, HiddenTreasureStatusData::MaxLimitLevel, HiddenTreasureStatusData::MaxLimitBreakCount);
  Dialog().LevelUpButtonUpdate();
  EXPECT_FALSE(Dialog().LevelUpButton()->GetGameObject().ActiveSelf()) << "5 breaks at 200";
  EXPECT_FALSE(Dialog().LimitBreakTermCover()->ActiveSelf());
}

}  // namespace
}  // namespace slot_tab_test
