// The profile: the facts revealed by evolution count, the arrows over the open comrades
// with their wrap, the hero's page, the picture tap's interface fade, the opening and
// closing fades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Localization.h"
#include "platform/rig/RigBuilder.h"
#include "screens/comrade/ProfileDialog.h"
#include "state/characters/ComradeStatusController.h"
#include "ui/channels/ChannelFixture.h"

namespace {

using namespace Orvane;

// Builds a fresh ProfileDialog for each test from the fixture player's own controllers, so opening
// or evolving a comrade in a test changes the very state the dialog reads. Sounds are recorded
// instead of played.
class ComradeProfileTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::rig::InstallRigBuilder();
    dialog = ProfileDialog::Create(canvas);
    dialog->Initialize(player->GetComradeStatusController(), player->GetCostumeStatusController());
    dialog->SetSePlayer([this](SeDefine se) { sounds.push_back(se); });
  }
  // Hands out the controller's own object, not a copy: the arrow test compares its address with
  // StatusData(). The id must exist, as the pointer is dereferenced unchecked.
  ComradeStatusData& Comrade(int id) { return *player->GetComradeStatusController().GetComrade(id); }
  // Reads the four fact rows in order and checks on the way that each shows either its text or its
  // placeholder, not both and not neither. So {true, true, false, false} also proves that rows 2
  // and 3 show placeholders.
  std::vector<bool> Facts() const {
    std::vector<bool> shown;
    for (int k = 0; k < 4; ++k) {
      shown.push_back(dialog->FactText(k)->GetGameObject().ActiveSelf());
      EXPECT_NE(shown.back(), dialog->FactPlaceholder(k)->ActiveSelf()) << k;
    }
    return shown;
  }

  ProfileDialog* dialog = nullptr;
  std::vector<SeDefine> sounds;
};

TEST_F(ComradeProfileTest, EvolutionRevealsTheFactsOneByOne) {
  ComradeStatusData& c = Comrade(3);
  c.Open();
  c.Evolution(2);
  dialog->OpenDialog(c);
  // Count 2 reveals the facts at indexes 0 and 1.
  EXPECT_EQ(Facts(), (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(dialog->EvolutionBadge()->ActiveSelf());
  EXPECT_EQ(dialog->NameText()->Text(), Localization::GetText(LocalizeSheet::Comrade, 3));
  // A closed comrade: no name, a masked profile, nothing revealed.
  dialog->SetData(Comrade(4));
  EXPECT_EQ(dialog->NameText()->Text(), "???");
  EXPECT_EQ(dialog->ProfileText()->Text(), std::string(ProfileDialog::ProfileMaskLength, '?'));
  EXPECT_EQ(Facts(), (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(dialog->EvolutionBadge()->ActiveSelf());
}

TEST_F(ComradeProfileTest, ArrowsStepThroughTheOpenComradesAndWrap) {
  // The gaps in 1, 2, 5 matter: right from 2 must pass over the closed 3 and 4, left from 1 must
  // wrap to 5, and right from 5 must wrap back to 1.
  for (int id : {1, 2, 5}) Comrade(id).Open();
  dialog->OpenDialog(Comrade(2));
  dialog->OnClickRight();
  EXPECT_EQ(dialog->StatusData(), &Comrade(5));
  dialog->OnClickLeft();
  EXPECT_EQ(dialog->StatusData(), &Comrade(2));
  dialog->OnClickLeft();
  EXPECT_EQ(dialog->StatusData(), &Comrade(1));
  dialog->OnClickLeft();
  EXPECT_EQ(dialog->StatusData(), &Comrade(5));
  dialog->OnClickRight();
  EXPECT_EQ(dialog->StatusData(), &Comrade(1));
}

TEST_F(ComradeProfileTest, TheHeroShowsEveryFactAndNoArrows) {
  // Null selects the hero's page, so StatusData() staying null is the expected result.
  dialog->OpenDialog(nullptr);
  EXPECT_EQ(dialog->StatusData(), nullptr);
  EXPECT_FALSE(dialog->LeftButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog->RightButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog->EvolutionBadge()->ActiveSelf());
  EXPECT_EQ(Facts(), (std::vector<bool>{true, true, true, true}));
  const std::string birthday = dialog->FactText(0)->Text();
  // Looks only for the digits, so the wording and order of the localized text may change.
  EXPECT_TRUE(birthday.find('3') != std::string::npos && birthday.find('2') != std::string::npos) << birthday;
}

TEST_F(ComradeProfileTest, BirthdaysByIdWithUnknownIdsAsIdZero) {
  EXPECT_EQ(ProfileDialog::Birthday(1), (std::pair<std::string, std::string>{"1", "15"}));
  EXPECT_EQ(ProfileDialog::Birthday(12), (std::pair<std::string, std::string>{"12", "13"}));
  // 12 is the highest id with a date here; 13 and -1 test both sides of the range.
  EXPECT_EQ(ProfileDialog::Birthday(13), (std::pair<std::string, std::string>{"??", "??"}));
  EXPECT_EQ(ProfileDialog::Birthday(-1), (std::pair<std::string, std::string>{"??", "??"}));
}

TEST_F(ComradeProfileTest, FadesInAndOutAndTheInterfaceTogglesOnAPictureTap) {
  Comrade(1).Open();
  dialog->OpenDialog(Comrade(1));
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(dialog->UiParent()->ActiveSelf());
  // The interface is inactive at opening and active by 0.3 s; the fade image is fully clear by 0.7
  // s.
  Run(0.3);
  EXPECT_TRUE(dialog->UiParent()->ActiveSelf());
  Run(0.4);
  EXPECT_EQ(dialog->FadeImage()->GetColor().a, 0.0f);

  dialog->OnClickPicture();
  EXPECT_TRUE(dialog->IsUiFading());
  // A second tap while it fades only plays the sound.
  dialog->OnClickPicture();
  EXPECT_EQ(sounds, (std::vector<SeDefine>{SeDefine::CommonButtonOk, SeDefine::CommonButtonOk}));
  Run(0.3);
  EXPECT_FALSE(dialog->HiddenUIGroup()->GetGameObject().ActiveSelf());
  // The fade has finished, so this tap counts and brings the interface back. Alpha is checked too,
  // since an active group can still be transparent.
  dialog->OnClickPicture();
  Run(0.3);
  EXPECT_TRUE(dialog->HiddenUIGroup()->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(dialog->HiddenUIGroup()->Alpha(), 1.0f);

  // Closing only starts the fade, so the dialog still counts as shown until it has run.
  dialog->CloseDialog();
  EXPECT_TRUE(dialog->IsShown());
  Run(0.8);
  EXPECT_FALSE(dialog->IsShown());
}

}  // namespace
