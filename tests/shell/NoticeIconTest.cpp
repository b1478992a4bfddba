// Badges: lit by their own state or by any lit badge below them, hidden while locked,
// the film picture only while every lit badge below is a film one and the ad-skip right
// is not held, and a change of that right swapping every picture at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GameClock.h"
#include "core/UserCommonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "shell/NoticeIcon.h"
#include "support/TestBed.h"

namespace {

using Orvane::NoticeIcon;
using Type = Orvane::NoticeIcon::NoticeType;
using platform::engine::GameObject;

class Badges : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    clock = GameObject::Create("Clock")->AddComponent<Orvane::Utility::UserCommonManager>();
    Orvane::Utility::SetGivenGameClock(clock);
    root = GameObject::Create("Hud");
  }
  NoticeIcon* Badge(const char* name, bool isMovie = false) { return NoticeIcon::Create(name, root, isMovie); }
  static bool Shown(const NoticeIcon* b) { return b->GetGameObject().ActiveSelf(); }
  static bool Film(const NoticeIcon* b) { return b->IconImage()->Sprite() == NoticeIcon::DefaultMovieSprite; }
  Orvane::Utility::UserCommonManager* clock = nullptr;
  GameObject* root = nullptr;
};

TEST_F(Badges, ATabStaysLitWhileAnySourceIsLitAndLockingHidesItWhateverItsSources) {
  NoticeIcon* tab = Badge("Tab");
  NoticeIcon* a = Badge("A");
  NoticeIcon* b = Badge("B");
  a->AddConnectIcon(tab);
  b->AddConnectIcon(tab);
  EXPECT_FALSE(Shown(tab));
  a->SetActive(true);
  b->SetActive(true);
  EXPECT_TRUE(Shown(tab));
  EXPECT_EQ(tab->SourceCount(), 2u);
  a->SetActive(false);
  EXPECT_TRUE(Shown(tab));
  EXPECT_FALSE(Shown(a));
  b->SetActive(false);
  EXPECT_FALSE(Shown(tab));
  EXPECT_EQ(tab->SourceCount(), 0u);

  a->SetActive(true);
  tab->SetLock(true);
  EXPECT_FALSE(Shown(tab)) << "locked, with a lit source";
  EXPECT_TRUE(Shown(a));
  tab->SetLock(false);
  EXPECT_TRUE(Shown(tab)) << "unlocked without any source changing";

  // A locked source counts as out for its target.
  a->SetLock(true);
  EXPECT_FALSE(Shown(tab));
  a->SetLock(false);
  EXPECT_TRUE(Shown(tab));
}

TEST_F(Badges, TheOwnStateFollowsTheFilmFlagUnlessATypeIsGiven) {
  NoticeIcon* film = Badge("Film", true);
  film->SetActive(true);
  EXPECT_EQ(film->OwnType(), Type::Movie);
  EXPECT_TRUE(Film(film));
  film->SetActive(Type::Normal);
  EXPECT_EQ(film->OwnType(), Type::Normal);
  EXPECT_FALSE(Film(film));
  film->SetActive(false);
  EXPECT_EQ(film->OwnType(), Type::None);
  EXPECT_FALSE(Shown(film));
}

TEST_F(Badges, AChainShowsTheFilmOnlyWhileEveryLitBadgeBelowIsFilmAndTheRightIsNotHeld) {
  NoticeIcon* top = Badge("Top");
  NoticeIcon* mid = Badge("Mid");
  NoticeIcon* low = Badge("Low", true);
  NoticeIcon* other = Badge("Other");
  low->AddConnectIcon(mid);
  mid->AddConnectIcon(top);
  other->AddConnectIcon(mid);

  low->SetActive(true);
  EXPECT_TRUE(Shown(mid));
  EXPECT_TRUE(Shown(top));
  EXPECT_EQ(top->IconType(), Type::Movie);
  EXPECT_TRUE(Film(low) && Film(mid) && Film(top));

  other->SetActive(true);  // a Normal one beside the film one
  EXPECT_EQ(top->IconType(), Type::Normal);
  EXPECT_FALSE(Film(mid) || Film(top));
  EXPECT_TRUE(Film(low));
  other->SetActive(false);
  EXPECT_TRUE(Film(top));

  Step();  // the badges start and listen to the right
  clock->SetAdSkip(true);
  EXPECT_FALSE(Film(low) || Film(mid) || Film(top)) << "every picture swaps at once";
  EXPECT_EQ(top->IconType(), Type::Movie);
  clock->SetAdSkip(false);
  EXPECT_TRUE(Film(low) && Film(mid) && Film(top));

  // A change of type alone climbs too.
  low->SetActive(Type::Normal);
  EXPECT_EQ(top->IconType(), Type::Normal);
  EXPECT_FALSE(Film(top));
  low->SetActive(false);
  EXPECT_FALSE(Shown(top));
}

TEST_F(Badges, ABadgeBuiltShownHidesAtTheFirstWordFromBelow) {
  // As a tab builds its badge: an object that is active before any check.
  auto* tab = GameObject::Create("TabBadge", root)->AddComponent<NoticeIcon>();
  tab->GetGameObject().AddComponent<platform::ui::Image>();
  NoticeIcon* a = Badge("A");
  a->AddConnectIcon(tab);
  ASSERT_TRUE(Shown(tab));
  a->SetActive(false);
  EXPECT_FALSE(Shown(tab));
}

TEST_F(Badges, ALitBadgeThatGoesAwayNoLongerHoldsItsTarget) {
  NoticeIcon* tab = Badge("Tab");
  NoticeIcon* a = Badge("A");
  a->AddConnectIcon(tab);
  a->SetActive(true);
  Step();
  platform::engine::Destroy(&a->GetGameObject());
  Step();
  EXPECT_FALSE(Shown(tab));
  EXPECT_EQ(tab->SourceCount(), 0u);
  // And a target that went first is simply skipped.
  NoticeIcon* b = Badge("B");
  NoticeIcon* gone = Badge("Gone");
  b->AddConnectIcon(gone);
  platform::engine::Destroy(&gone->GetGameObject());
  Step();
  b->SetActive(true);
  EXPECT_TRUE(Shown(b));
  // A whole panel going at once, targets before and after their lit sources.
  GameObject* panel = GameObject::Create("Panel", root);
  NoticeIcon* first = NoticeIcon::Create("First", panel);
  NoticeIcon* middle = NoticeIcon::Create("Middle", panel);
  NoticeIcon* last = NoticeIcon::Create("Last", panel);
  middle->AddConnectIcon(first);
  middle->AddConnectIcon(last);
  middle->SetActive(true);
  Step();
  platform::engine::Destroy(panel);
  Step();
  EXPECT_EQ(GameObject::Find("Panel"), nullptr);
}

TEST_F(Badges, LinksToBadgesThatWentAwayReachNothingLater) {
  // A target that goes before its source: a badge made afterwards (it may take the
  // freed place) is not lit by the old source.
  NoticeIcon* a = Badge("A");
  NoticeIcon* gone = Badge("Gone");
  a->AddConnectIcon(gone);
  platform::engine::Destroy(&gone->GetGameObject());
  Step();
  NoticeIcon* fresh = Badge("Fresh");
  a->SetActive(true);
  EXPECT_FALSE(Shown(fresh));
  EXPECT_EQ(fresh->SourceCount(), 0u);

  // A lit link in the middle of a chain goes: the badges above go out, the one below
  // keeps working.
  NoticeIcon* low = Badge("Low");
  NoticeIcon* mid = Badge("Mid");
  NoticeIcon* top = Badge("Top");
  low->AddConnectIcon(mid);
  mid->AddConnectIcon(top);
  low->SetActive(true);
  ASSERT_TRUE(Shown(top));
  Step();
  platform::engine::Destroy(&mid->GetGameObject());
  Step();
  EXPECT_FALSE(Shown(top));
  EXPECT_EQ(top->SourceCount(), 0u);
  low->SetActive(false);
  low->SetActive(true);
  EXPECT_TRUE(Shown(low));
  EXPECT_FALSE(Shown(top));

  // A badge lit under a hidden panel never woke; when the panel goes, its target no
  // longer counts it.
  NoticeIcon* tab = Badge("Tab");
  GameObject* hiddenPanel = GameObject::Create("HiddenPanel", root);
  hiddenPanel->SetActive(false);
  NoticeIcon* hidden = NoticeIcon::Create("Hidden", hiddenPanel);
  NoticeIcon* hiddenTab = NoticeIcon::Create("HiddenTab", hiddenPanel);
  NoticeIcon* outside = Badge("Outside");
  hidden->AddConnectIcon(tab);
  hidden->AddConnectIcon(hiddenTab);
  hiddenTab->AddConnectIcon(outside);
  hidden->SetActive(true);
  ASSERT_TRUE(Shown(tab) && Shown(outside));
  platform::engine::Destroy(hiddenPanel);
  Step();
  EXPECT_FALSE(Shown(tab));
  EXPECT_EQ(tab->SourceCount(), 0u);
  EXPECT_FALSE(Shown(outside)) << "through a target going in the same panel";
  EXPECT_EQ(outside->SourceCount(), 0u);
}

TEST_F(Badges, RelinkingKeepsOneCountASourceAndARemovedTargetIsHeldUntilTheSourceGoes) {
  NoticeIcon* tab = Badge("Tab");
  NoticeIcon* a = Badge("A");
  a->AddConnectIcon(tab);
  a->AddConnectIcon(tab);
  a->SetActive(true);
  EXPECT_EQ(tab->SourceCount(), 1u);
  a->SetActive(false);
  EXPECT_FALSE(Shown(tab)) << "one removal of a twice-linked source";

  // Removed while lit: the tab is not told, so it keeps counting the source.
  a->SetActive(true);
  a->RemoveConnectIcon(tab);
  a->SetActive(false);
  EXPECT_TRUE(Shown(tab));
  EXPECT_EQ(tab->SourceCount(), 1u);
  // Linked again, the next change reaches it.
  a->AddConnectIcon(tab);
  a->SetActive(false);
  EXPECT_FALSE(Shown(tab));
  // Removed while out: later changes pass it by.
  a->RemoveConnectIcon(tab);
  a->SetActive(true);
  EXPECT_FALSE(Shown(tab));
  EXPECT_EQ(tab->SourceCount(), 0u);

  // A source removed while lit, then gone: the tab lets it go.
  NoticeIcon* b = Badge("B");
  b->AddConnectIcon(tab);
  b->SetActive(true);
  b->RemoveConnectIcon(tab);
  ASSERT_TRUE(Shown(tab));
  Step();
  platform::engine::Destroy(&b->GetGameObject());
  Step();
  EXPECT_FALSE(Shown(tab));
  EXPECT_EQ(tab->SourceCount(), 0u);
}

TEST_F(Badges, AThousandLinkChainAndABranchCarryEveryChange) {
  std::vector<NoticeIcon*> chain;
  for (int i = 0; i < 1000; ++i) {
    chain.push_back(Badge("Link", true));
    if (i > 0) chain[static_cast<size_t>(i - 1)]->AddConnectIcon(chain.back());
  }
  // Two ways up from the top, meeting again: the climb branches and joins.
  NoticeIcon* left = Badge("Left");
  NoticeIcon* right = Badge("Right");
  NoticeIcon* apex = Badge("Apex");
  chain.back()->AddConnectIcon(left);
  chain.back()->AddConnectIcon(right);
  left->AddConnectIcon(apex);
  right->AddConnectIcon(apex);
  const auto count = [&chain](bool (*test)(const NoticeIcon*)) {
    return std::count_if(chain.begin(), chain.end(), test);
  };

  chain.front()->SetActive(true);
  EXPECT_EQ(count(Shown), 1000);
  EXPECT_EQ(count(Film), 1000);
  EXPECT_TRUE(Shown(apex) && Film(apex));
  EXPECT_EQ(apex->SourceCount(), 2u);

  chain.front()->SetActive(Type::Normal);
  EXPECT_EQ(count(Film), 0);
  EXPECT_EQ(apex->IconType(), Type::Normal);
  EXPECT_EQ(count(Shown), 1000);

  // A lock half-way puts out everything above it.
  chain[500]->SetLock(true);
  EXPECT_EQ(count(Shown), 500);
  EXPECT_FALSE(Shown(chain[999]) || Shown(apex));
  chain[500]->SetLock(false);
  EXPECT_EQ(count(Shown), 1000);
  EXPECT_TRUE(Shown(apex));

  chain.front()->SetActive(false);
  EXPECT_EQ(count(Shown), 0);
  EXPECT_EQ(std::count_if(chain.begin(), chain.end(), [](const NoticeIcon* b) { return b->IsLit(); }), 0);
  EXPECT_FALSE(Shown(left) || Shown(right) || Shown(apex));
  EXPECT_EQ(apex->SourceCount(), 0u);
}

TEST_F(Badges, AnImageThatGoesLeavesTheBadgeWorkingAndTheNextImageGetsThePicture) {
  NoticeIcon* badge = Badge("Badge");
  badge->SetActive(true);
  Step();
  platform::engine::Destroy(badge->IconImage());
  Step();
  ASSERT_EQ(badge->IconImage(), nullptr);
  badge->SetActive(Type::Movie);
  EXPECT_TRUE(Shown(badge));
  auto* image = badge->GetGameObject().AddComponent<platform::ui::Image>();
  badge->SetActive(Type::Normal);
  EXPECT_EQ(image->Sprite(), NoticeIcon::DefaultSprite);
}

}  // namespace
