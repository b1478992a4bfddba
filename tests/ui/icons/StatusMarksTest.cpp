// Item icons, status buttons and the ad-skip marks over a real game state: the frame by
// kind and rarity, the looks of the status button with its badge, the invitation's
// attention half a second after it shows, the film and skip symbols, and the HUD's
// icon of a limited right counting down and hiding when the right ends.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateFixture.h"
#include "ui/icons/AdSkipMarks.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SelectStatusButton.h"

namespace {

using platform::engine::GameObject;
// Clock start in seconds. The limited right stores its end on the same scale, so kStart + 100 is a
// right with about 100 seconds left.
constexpr int64_t kStart = 1'767'225'600;
constexpr int32_t kAdSkip = 900001;

class Marks : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    Open();
    hud = GameObject::Create("Hud");
  }
  // Looks the status up anew on every call. The id must exist, because the result is dereferenced
  // unchecked; a status of another type makes the reference cast throw and so fails the test.
  Orvane::NormalSpecialStatusData& AdSkip() {
    return dynamic_cast<Orvane::NormalSpecialStatusData&>(*player->GetUserStatusManager().GetData(kAdSkip));
  }
  static bool Shown(const GameObject* go) { return go->ActiveSelf(); }
  GameObject* hud = nullptr;
};

TEST_F(Marks, AnItemIconTakesTheRoundFramesForSpecialMovesOnly) {
  auto* icon = Orvane::ItemIcon::Create("Icon", hud);
  // The first special move and the first weapon of the packaged data.
  Orvane::IItemStatusData* special = nullptr;
  Orvane::IItemStatusData* weapon = nullptr;
  // Takes the first id in the range that the data knows, so the test does not depend on one
  // particular item. If none is found the pointer stays null and the assertions below stop the
  // test.
  for (int32_t id = 400001; id < 400100 && special == nullptr; ++id) special = player->GetItemStatusData(id);
  for (int32_t id = 100001; id < 100100 && weapon == nullptr; ++id) weapon = player->GetItemStatusData(id);
  ASSERT_NE(special, nullptr);
  ASSERT_NE(weapon, nullptr);
  icon->SetData(special);
  EXPECT_EQ(icon->BackFrame(), "Frame/RarityCircle" + std::to_string(static_cast<int>(special->Rarity())));
  // An item may have no sprite, in which case the image is expected to have an empty name and not
  // the sprite of an earlier item.
  EXPECT_EQ(icon->ItemIconImage()->Sprite(), special->IconSprite() ? special->IconSprite()->Key() : "");
  icon->SetData(weapon);
  EXPECT_EQ(icon->BackFrame(), "Frame/Rarity" + std::to_string(static_cast<int>(weapon->Rarity())));
  EXPECT_EQ(icon->StatusData(), weapon);
  icon->SetIconColor({0, 0, 0, 1});
  EXPECT_EQ(icon->ItemIconImage()->GetColor().r, 0);
  EXPECT_EQ(icon->BackRarityFrame()->GetColor().r, 1) << "the frame keeps its colour";
  icon->SetMaterial("Grey");
  EXPECT_EQ(icon->ItemIconImage()->Material(), "Grey");
  EXPECT_EQ(icon->BackRarityFrame()->Material(), "Grey");
  EXPECT_EQ(icon->GetRectTransform(), &icon->BackRarityFrame()->GetRectTransform());
}

TEST_F(Marks, AStatusButtonTakesTheLookOfItsEntryWithItsBadge) {
  auto* button = Orvane::SelectStatusButton::Create("Level", hud);
  auto* extra = GameObject::Create("Extra", &button->GetGameObject())->AddComponent<platform::ui::Image>();
  // Images registered here follow the material of the button's look although they are not part of
  // the button's own background.
  button->AddChangeMaterialImage(extra);
  struct Case {
    int index;
    bool enabled;
    bool badge;
    bool possibleForm;  // through SetPossible(enabled)
  };
  // SetPossible(true) picks look 0 with the badge and SetPossible(false) look 1 without it. The
  // last case returns to look 0 through SetStatus with no badge, so a badge left over from the
  // first case would be noticed.
  for (const Case& c : {Case{0, true, true, true}, Case{1, false, false, true}, Case{2, false, false, false},
                        Case{0, true, false, false}}) {
    if (c.possibleForm)
      button->SetPossible(c.enabled);
    else
      button->SetStatus(c.index, c.enabled, c.badge);
    // The expected sprite and material are read from the button's own table at that index, so the
    // test checks the choice of look and not its particular artwork.
    const auto& look = button->StatusDataList()[static_cast<size_t>(c.index)];
    EXPECT_EQ(button->StatusIndex(), c.index);
    EXPECT_EQ(button->IsEnable(), c.enabled) << c.index;
    EXPECT_EQ(Shown(&button->Badge()->GetGameObject()), c.badge) << c.index;
    EXPECT_EQ(button->ButtonBackImage()->Sprite(), look.sprite);
    EXPECT_EQ(button->ButtonBackImage()->Material(), look.material);
    EXPECT_EQ(extra->Material(), look.material);
  }
  button->SetPossible(false, true);
  EXPECT_EQ(button->StatusIndex(), 1);
  EXPECT_TRUE(Shown(&button->Badge()->GetGameObject())) << "a badge given apart from the look";
  ClearLog();
  // An index outside the table is logged and ignored, and the look chosen before stays.
  button->SetStatus(7, true);
  EXPECT_TRUE(Logged("no look 7"));
  EXPECT_EQ(button->StatusIndex(), 1);
}

TEST_F(Marks, TheInvitationHidesWhileTheRightIsHeldAndDrawsAttentionHalfASecondAfterShowing) {
  auto* button = Orvane::AdAllSkipButton::Create("AdSkipAll", hud);
  // Asking to show the button before it has a status leaves it hidden.
  button->SetActive(true);
  EXPECT_FALSE(Shown(&button->GetGameObject())) << "no status given yet";
  button->Initialize(&AdSkip());
  button->SetActive(true);
  ASSERT_TRUE(Shown(&button->GetGameObject()));
  GameObject* mark = button->AnimationParentObject();
  EXPECT_FALSE(Shown(mark));
  // The two waits bracket the half second: at 0.45 the mark is still hidden, and at 0.55 it is
  // out.
  Run(0.45);
  EXPECT_FALSE(Shown(mark));
  Run(0.1);
  EXPECT_TRUE(Shown(mark));

  // Moving the end into the future makes the right held. The button is then asked to show again,
  // and the held right wins over that request.
  AdSkip().SetCount(kStart + 100);
  button->SetActive(true);
  EXPECT_FALSE(Shown(&button->GetGameObject()));
  button->SetActive(false);
  EXPECT_FALSE(Shown(&button->GetGameObject()));
}

TEST_F(Marks, FilmSymbolsTurnIntoSkipSymbolsWhileTheRightIsHeld) {
  auto* go = GameObject::Create("Videos", hud);
  auto* icons = go->AddComponent<Orvane::AdVideoIcon>();
  auto* a = GameObject::Create("A", go)->AddComponent<platform::ui::RawImage>();
  auto* b = GameObject::Create("B", go)->AddComponent<platform::ui::RawImage>();
  icons->AddIcon(a);
  icons->AddIcon(b);
  Step();
  EXPECT_EQ(a->Texture(), Orvane::AdVideoIcon::DefaultVideoTexture);
  // No frame is stepped between the change and the checks, so the symbols have to switch within
  // the call itself, in both directions.
  gameClock->SetAdSkip(true);
  EXPECT_EQ(a->Texture(), Orvane::AdVideoIcon::DefaultSkipTexture);
  EXPECT_EQ(b->Texture(), Orvane::AdVideoIcon::DefaultSkipTexture);
  gameClock->SetAdSkip(false);
  EXPECT_EQ(b->Texture(), Orvane::AdVideoIcon::DefaultVideoTexture);
}

TEST_F(Marks, ALimitedRightShowsItsTimeLeftAndTheIconHidesWhenItEnds) {
  auto* icon = Orvane::LimitedAdSkipIcon::Create("LimitedAdSkip", hud);
  icon->SetData(&AdSkip());
  EXPECT_FALSE(Shown(&icon->GetGameObject())) << "not held";
  // 3725 seconds are one hour, two minutes and five seconds, shown as 01:02:05. SetData is not
  // called again: the icon reappears because it follows changes of the status it was given.
  AdSkip().SetCount(Now() + 3725);
  ASSERT_TRUE(Shown(&icon->GetGameObject()));
  EXPECT_EQ(icon->TimeText()->Text(), "01:02:05");
  Seconds(5);
  EXPECT_EQ(icon->TimeText()->Text(), "01:02:00");
  // Shortens the right to 3 seconds and then lets 4 pass, so the end falls inside the wait and the
  // icon must hide on its own.
  AdSkip().SetCount(Now() + 3);
  Seconds(4);
  EXPECT_FALSE(Shown(&icon->GetGameObject())) << "the status announced its end";

  // An unlimited right is held as well, but it has no end to count down to, so it is treated
  // differently from the limited one above.
  AdSkip().SetInfinity(true);
  icon->SetData(&AdSkip());
  EXPECT_FALSE(Shown(&icon->GetGameObject())) << "an unlimited right needs no clock";
}

}  // namespace
