// The short notice: 3 s of game time after it was last asked for, the same type only
// staying longer, closing by type, and a notice reopened while it closes.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "shell/NoticeDialog.h"
#include "support/TestBed.h"
#include "terms/ScriptLocalization.h"

namespace {

using Orvane::NoticeDialog;
using Type = Orvane::NoticeDialog::NoticeDialogType;
using platform::engine::GameObject;
using platform::engine::Time;

class Notice : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    notice = NoticeDialog::Create(GameObject::Create("Hud"));
    Step();
  }
  // Stays true while the close animation plays, whereas ShownType turns to Close as soon as
  // closing starts. The tests use the pair to tell a closing notice from a hidden one.
  bool Shown() const { return notice->GetGameObject().ActiveSelf(); }
  NoticeDialog* notice = nullptr;
};

TEST_F(Notice, TheSameTypeAgainExtendsWithoutReopeningAndGameTimeDrivesTheCountdown) {
  notice->OpenDialog(Type::GoldLacking);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(notice->Text()->Text(), Orvane::ScriptLocalization::Common::GoldLacking());
  Run(2);
  notice->Text()->SetText("marker");  // a second opening would write the text again
  notice->OpenDialog(Type::GoldLacking);
  EXPECT_EQ(notice->Text()->Text(), "marker");
  // Now 4.5 s after the first call but only 2.5 s after the second, so the notice must still be
  // up.
  Run(2.5);
  EXPECT_EQ(notice->ShownType(), Type::GoldLacking) << "3 s after the second call, not the first";
  Time::SetTimeScale(0);
  Run(2);
  EXPECT_EQ(notice->ShownType(), Type::GoldLacking) << "paused game time holds the countdown";
  Time::SetTimeScale(1);
  // The pause added nothing to the 2.5 s already counted, so 0.7 s more makes 3.2 s and passes the
  // limit of 3.
  Run(0.7);
  EXPECT_EQ(notice->ShownType(), Type::Close);
  Run(0.5);
  EXPECT_FALSE(Shown()) << "hidden once the close animation has played";
}

TEST_F(Notice, ClosingAnotherTypeDoesNothingAndANoticeReopenedWhileClosingStays) {
  notice->OpenDialog(Type::MatatabiLacking);
  // A close request names the type it is meant for, so one caller cannot take down a notice that
  // another has since put up.
  notice->CloseDialog(Type::GoldLacking);
  EXPECT_EQ(notice->ShownType(), Type::MatatabiLacking);

  notice->CloseDialog(Type::MatatabiLacking);
  EXPECT_EQ(notice->ShownType(), Type::Close);
  Step();
  // Opening with a string shows the caller's text under the type None.
  notice->OpenDialog("own message");  // during the close animation
  EXPECT_EQ(notice->ShownType(), Type::None);
  Run(1);
  EXPECT_TRUE(Shown()) << "the close animation's end leaves the new notice";
  // 1 + 2.3 = 3.3 s since the reopening, just past the limit.
  Run(2.3);
  EXPECT_EQ(notice->ShownType(), Type::Close) << "it still closes 3 s after it opened";
  Run(0.5);
  EXPECT_FALSE(Shown());
}

TEST(NoticeTexts, TypesWithoutATextOfTheirOwnShowTheCallersMessage) {
  // An empty string is how GetText reports that a type has no text of its own.
  for (Type t : {Type::Close, Type::None, Type::SpecialMoveSlot, Type::SpecialMoveButton, Type::TacticsSlot,
                 Type::LockContent, Type::GuardianSlot})
    EXPECT_EQ(NoticeDialog::GetText(t), "") << static_cast<int>(t);
  EXPECT_EQ(NoticeDialog::GetText(Type::BoiledMackerelLackingLacking),
            Orvane::ScriptLocalization::Common::BoiledMackerelLacking());
}

}  // namespace
