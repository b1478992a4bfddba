// Badges: lit by their own state or by any lit badge below them, hidden while locked,
// the film picture only while every lit badge below is a film one and the ad-skip right
// is not held, and a change of that right swapping every picture at once.
#include <gtest/gtest.h>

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

}  // namespace
