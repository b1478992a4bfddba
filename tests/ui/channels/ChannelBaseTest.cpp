// The tabbed channel screen's base with tab buttons on a real game state: opening keeps
// or chooses the tab, a forced tab opens even when locked, the current tab's button is
// refused, a hidden screen's close does nothing, and the two forced changes differ in
// whether the screen's own OpenContent runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ChangeDialogButton.h"
#include "ui/channels/ChannelFixture.h"
#include "ui/channels/ChannelManagerBase.h"

namespace {

using Orvane::ChangeDialogButton;
using Orvane::ChannelType;

// The numeric values matter here: they index the tabs and contents arrays, form the title ("Tab1"
// for Armor) and are what Open takes as a plain int, so Open(1, 9) asks for Armor. Reordering them
// breaks all three uses.
enum class Tab { Weapon = 0, Armor = 1, SpecialMove = 2 };

// A content that records its calls. The list of opens keeps the values in order, so a test can
// check how often a tab opened as well as what it was given.
struct Content : Orvane::IChannelContent {
  void Open(int value) override {
    open = true;
    opens.push_back(value);
  }
  void Close() override {
    open = false;
    ++closes;
  }
  bool IsOpenDialog() override { return dialog; }
  bool open = false;
  bool dialog = false;
  int closes = 0;
  std::vector<int> opens;
};

class Screen : public Orvane::ChannelManagerBase<Tab> {
 public:
  ChannelType GetChannelType() const override { return ChannelType::HeroStatus; }
  // The count rises only when a change is dispatched through the screen's own override, which is
  // how the tests tell the two forced changes apart. The default of -1 is the value a content
  // receives when a caller names a tab alone.
  void OpenContent(Tab type, int value = -1) override {
    ++ownOpens;
    ChannelManagerBase::OpenContent(type, value);
  }
  int ownOpens = 0;

 protected:
  std::string GetTitleText(Tab type) override { return "Tab" + std::to_string(static_cast<int>(type)); }
};

class ChannelBase : public channel_test::ChannelFixture {
 protected:
  // The base SetUp has to run first because it creates the canvas and the notice dialog used
  // below. The screen object is switched off at the end, so each test starts from a hidden screen
  // that is already initialized.
  void SetUp() override {
    ChannelFixture::SetUp();
    auto* go = platform::engine::GameObject::Create("HeroStatusScreen", canvas);
    screen = go->AddComponent<Screen>();
    auto* title = platform::engine::GameObject::Create("Title", go)->AddComponent<Orvane::TextEx>();
    auto* close = platform::engine::GameObject::Create("Close", go);
    // The close button lies at the top right, far from the tab row at y = -700, so a tap on one
    // cannot land on the other.
    close->AddComponent<platform::ui::Image>()->GetRectTransform().SetSizeDelta({80, 80});
    close->GetComponent<platform::ui::Image>()->GetRectTransform().SetAnchoredPosition({400, 800});
    screen->SetParts(title, close->AddComponent<platform::ui::Button>());
    Screen::ContentPairList pairs;
    const char* names[] = {"Weapon", "Armor", "SpecialMove"};
    for (int i = 0; i < 3; ++i) {
      tabs[i] = ChangeDialogButton::Create(names[i], go, notice);
      // Tabs stand 300 apart, at x = -300, 0 and 300, which keeps each one separately reachable by
      // a tap.
      tabs[i]->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({-300.0f + 300 * i, -700});
      tabs[i]->Initialize();
      // The pairs hold plain pointers to the fixture's contents and to the tab buttons, so the
      // contents have to stay in place as long as the screen uses them.
      pairs.emplace_back(static_cast<Tab>(i), Screen::ContentPair(&contents[i], tabs[i]));
    }
    // The start tab is deliberately not the first one: a test can then tell a kept tab (Armor)
    // from a fallback to the first available.
    screen->Initialize(std::move(pairs), Tab::Armor);
    go->SetActive(false);
    Step();
  }
  Screen* screen = nullptr;
  ChangeDialogButton* tabs[3] = {};
  Content contents[3];
};

TEST_F(ChannelBase, InitializeClosesEveryContentAndSelectsTheStartTab) {
  for (const Content& c : contents) EXPECT_EQ(c.closes, 1);
  EXPECT_TRUE(tabs[1]->IsSelect());
  EXPECT_FALSE(tabs[0]->IsSelect());
  EXPECT_EQ(screen->NowType(), Tab::Armor);
  // Marking the start tab does not go through OpenContent; nothing is opened until the screen
  // itself is.
  EXPECT_EQ(screen->ownOpens, 0);
}

TEST_F(ChannelBase, OpeningKeepsTheTabOrMovesToTheFirstAvailableOne) {
  // A first argument of -1 names no tab, so the current one is kept; the second argument, 7, is
  // handed on to that tab's content.
  screen->Open(-1, 7);
  EXPECT_TRUE(screen->GetGameObject().ActiveSelf());
  EXPECT_TRUE(contents[1].open);
  EXPECT_EQ(contents[1].opens, std::vector<int>{7});
  EXPECT_EQ(screen->TitleText()->Text(), "Tab1");
  EXPECT_FALSE(tabs[1]->IsEnable()) << "the current tab cannot be pressed";
  EXPECT_TRUE(tabs[0]->IsEnable());

  // Closed, then opened again: the same tab.
  screen->Close();
  EXPECT_FALSE(contents[1].open);
  screen->Open();
  EXPECT_EQ(screen->NowType(), Tab::Armor);
  screen->Close();

  // The current tab became locked and the first one hidden: the first available one.
  tabs[1]->SetLock(true);
  tabs[0]->SetActive(false);
  // Taken after the earlier opens, so the comparison below covers just the move away from the
  // locked tab.
  const int own = screen->ownOpens;
  screen->Open(-1, 3);
  EXPECT_EQ(screen->NowType(), Tab::SpecialMove);
  EXPECT_EQ(contents[2].opens, std::vector<int>{3});
  EXPECT_TRUE(tabs[2]->IsSelect());
  EXPECT_FALSE(tabs[1]->IsSelect());
  EXPECT_EQ(screen->ownOpens, own) << "moved by the forced change";

  // A tab given by value opens even while locked.
  screen->Close();
  screen->Open(1, 9);
  EXPECT_EQ(screen->NowType(), Tab::Armor);
  EXPECT_EQ(contents[1].opens.back(), 9);
  EXPECT_TRUE(tabs[1]->IsSelect());
  EXPECT_FALSE(tabs[2]->IsSelect());

  // A tab the screen does not have is logged and changes nothing.
  ClearLog();
  screen->Open(5, -1);
  EXPECT_TRUE(Logged("has no tab 5"));
  EXPECT_EQ(screen->NowType(), Tab::Armor);
  EXPECT_TRUE(contents[1].open);
}

TEST_F(ChannelBase, APressOnTheCurrentTabDoesNothingAndAnotherTabOpensAfterItsAnimation) {
  screen->Open();
  ASSERT_TRUE(contents[1].open);
  // Opening the screen has already added one entry, so the check after the tap compares with this
  // size rather than with zero.
  const size_t opens = contents[1].opens.size();
  ASSERT_TRUE(driver.Tap("Armor"));
  // Time for a press animation to finish, so that a late open of the same tab would be caught too.
  Run(0.6);
  EXPECT_EQ(contents[1].opens.size(), opens);
  ASSERT_TRUE(driver.Tap("Weapon"));
  EXPECT_TRUE(tabs[0]->IsSelect()) << "the pressed tab marks itself at once";
  Run(0.6);
  EXPECT_EQ(screen->NowType(), Tab::Weapon);
  EXPECT_TRUE(contents[0].open);
  EXPECT_FALSE(contents[1].open);
}

TEST_F(ChannelBase, ClosingAHiddenScreenChangesNothing) {
  // Already 1 here, from Initialize. The comparison shows that closing a hidden screen does not
  // reach its contents a second time.
  const int closes = contents[1].closes;
  screen->Close();
  EXPECT_EQ(contents[1].closes, closes);
  EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
  int closed = 0;
  screen->SetCloseAction([&] { ++closed; });
  screen->Open();
  ASSERT_TRUE(driver.Tap("Close"));
  EXPECT_EQ(closed, 1);
  // Armor is the current tab while the dialog is reported by SpecialMove, so the screen's answer
  // has to take in contents other than the open one.
  contents[2].dialog = true;
  EXPECT_TRUE(screen->IsOpenDialog());
}

TEST_F(ChannelBase, TheForcedChangeSkipsTheScreensOpenContentAndTheLocalOneRunsIt) {
  screen->Open();
  // The count after the normal open is the base line: the forced change must leave it as it is,
  // and the local one must raise it by exactly one.
  const int own = screen->ownOpens;
  screen->ForceChangeContent(Tab::SpecialMove, 4);
  EXPECT_EQ(screen->ownOpens, own);
  EXPECT_EQ(screen->NowType(), Tab::SpecialMove);
  EXPECT_TRUE(tabs[2]->IsSelect());
  EXPECT_FALSE(tabs[1]->IsSelect());
  EXPECT_EQ(contents[2].opens, std::vector<int>{4});
  screen->LocalForceChangeContent(Tab::Weapon, 2);
  EXPECT_EQ(screen->ownOpens, own + 1);
  EXPECT_EQ(screen->NowType(), Tab::Weapon);
  EXPECT_TRUE(tabs[0]->IsSelect());
  EXPECT_FALSE(contents[2].open);
  // Reopening the current tab closes and opens its content again.
  screen->OpenContent(Tab::Weapon);
  // The 2 came from LocalForceChangeContent and the -1 from the default argument of the second
  // open, so the content was opened again although its tab was already current.
  EXPECT_EQ(contents[0].opens, (std::vector<int>{2, -1}));
}

}  // namespace
