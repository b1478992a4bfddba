// The stand-ins' forms over the game in the window: the ad with its countdown and close
// button, the two-button consent form, and the offerwall page whose offer adds currency.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/Offerwall.h"
#include "platform/sdk/RewardedAds.h"
#include "services/AdManager.h"
#include "services/GdprUtility.h"
#include "services/WindowedSdkForms.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/TextEx.h"
#include "state/player/MessageDataManager.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
namespace sdk = platform::sdk;

class WindowedForms : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    ads = Director::I()->Ad();
    InstallWindowedSdkForms();
  }
  void TearDown() override {
    Pump(2);
    TestBed::TearDown();
  }
  // Flushing comes before the step, so a callback's effect on the dialogs is seen in the same
  // frame. A plain Step would leave the callbacks waiting.
  void Pump(int frames, double seconds = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) {
      sdk::ConsentFlush();
      sdk::RewardedAdsFlush();
      sdk::OfferwallFlush();
      Step(seconds);
    }
  }
  // Tests the condition before each frame, so nothing runs if it already holds. The limit makes a
  // form that never opens a failed check and not an endless loop.
  bool PumpUntil(const std::function<bool()>& done, int frames = 40) {
    for (int i = 0; i < frames && !done(); ++i) Pump(1);
    return done();
  }
  // The open standard dialog (the last one), or null.
  StandardCommonDialog* OpenForm() const {
    StandardCommonDialog* found = nullptr;
    for (BaseDialog* d : Director::I()->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d)) found = s;
    return found;
  }
  void Press(int button) {
    // A failed ASSERT in here ends this helper alone; the calling test goes on.
    StandardCommonDialog* form = OpenForm();
    ASSERT_NE(form, nullptr);
    ASSERT_LT(button, form->ButtonCount());
    form->GetButton(button)->OnClick();
    // Thirty frames, half a second, for the click animation to end, since the button's action runs
    // after it.
    Pump(30);
  }
  AdManager* ads = nullptr;
};

TEST_F(WindowedForms, TheAdIsEarnedOnlyWhenClosedAfterItsCountdown) {
  for (bool waitToEnd : {false, true}) {
    SCOPED_TRACE(waitToEnd ? "watched to the end" : "closed early");
    if (!waitToEnd) {
      // Chosen in the first round alone; the second round waits for the next ad to be ready on the
      // same platform.
      ads->SelectAdPlatform(0);
    }
    ASSERT_TRUE(PumpUntil([&] { return ads->GetAdRequestType() == AdManager::AdRequestType::Complete; }));
    auto request = ads->Request(AdVideo::SpeedUp);
    ASSERT_TRUE(PumpUntil([&] { return OpenForm() != nullptr; }));
    EXPECT_NE(OpenForm()->ContentText()->Text().find("5 s left"), std::string::npos);
    // Two long frames of half the countdown plus 0.1 s each end 0.2 s past it, so rounding cannot
    // leave a rest on the clock.
    if (waitToEnd) Pump(2, kWindowedAdSeconds / 2 + 0.1);
    Press(0);
    ASSERT_TRUE(PumpUntil([&] { return request.IsCompleted(); }));
    EXPECT_EQ(request.Result(), waitToEnd);
    // The not-seen-to-the-end notice of an early close.
    if (!waitToEnd) Press(0);
  }
  EXPECT_EQ(sdk::RewardedAdsTotals().impressions, 2);
  // Both ads count as shown, but just the one watched to the end counts as rewarded.
  EXPECT_EQ(sdk::RewardedAdsTotals().rewards, 1);
}

TEST_F(WindowedForms, TheConsentFormsSecondButtonConsents) {
  // Has to be set before the load call, which decides from it whether a form is shown at all.
  sdk::ConsentStandInScript().required = "yes";
  auto form = com::belvo::Ads::GdprUtility::LoadAndShowConsentFormIfRequired();
  ASSERT_TRUE(PumpUntil([&] { return OpenForm() != nullptr; }));
  ASSERT_EQ(OpenForm()->ButtonCount(), 2);
  Press(1);
  ASSERT_TRUE(PumpUntil([&] { return form.IsCompleted(); }));
  EXPECT_TRUE(form.Result());
  EXPECT_TRUE(sdk::ConsentInformation::CanRequestAds());
}

TEST_F(WindowedForms, CompletingAnOfferIsPaidAsGemMail) {
  ads->Initialize();
  Pump(3);
  MessageDataManager mailbox;
  mailbox.ShowOfferwall();
  ASSERT_TRUE(PumpUntil([&] { return OpenForm() != nullptr; }));
  Press(1);  // complete an offer: the page stays
  Press(1);
  EXPECT_EQ(sdk::Offerwall::StoredBalance(), 2 * kOfferCurrency);
  Press(0);  // close
  ASSERT_TRUE(PumpUntil([&] { return !mailbox.IsShowingOfferwall(); }));
  ASSERT_EQ(mailbox.MessageDataList().size(), 1u);
  // Closing the page collects the whole balance into one mail with both offers' amounts, and the
  // balance drops to 0, so the same currency is not paid twice.
  EXPECT_EQ(mailbox.MessageDataList()[0]->MessageSaveData().Items()[0].Quantity(), 2 * kOfferCurrency);
  EXPECT_EQ(sdk::Offerwall::StoredBalance(), 0);
}

}  // namespace
