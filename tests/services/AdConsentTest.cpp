// Ad consent through the consent SDK's stand-in: the form at the title's tap, the wait
// that holds rewarded videos back, the privacy-options status, and what the second ad
// network is told.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/RewardedAds.h"
#include "services/AdManager.h"
#include "services/GdprUtility.h"
#include "shell/Director.h"
#include "services/AdRootBed.h"

namespace {

using namespace Orvane;
namespace sdk = platform::sdk;
using com::belvo::Ads::GdprUtility;

class AdConsent : public orvane_test::AdRootBed {
 protected:
  void SetUp() override {
    AdRootBed::SetUp();
    // With the minimum at Debug, the requirement lines that RequirementLogs counts are not
    // filtered out.
    platform::engine::Log::ChooseMinimumLevel(platform::engine::LogLevel::Debug);
  }
  // Each comparison adds 0 or 1, so a line counts once however often the text occurs in it.
  int RequirementLogs() const {
    int n = 0;
    for (const auto& line : logLines) n += line.text.find("requirementStatus:") != std::string::npos;
    return n;
  }
};

TEST_F(AdConsent, TheFormsAnswerDecidesAdsAndWhatTheSecondNetworkHears) {
  struct Case {
    const char* name;
    const char* required;
    const char* form;
    bool allowed;
    int forms;
  };
  // The first case scripts a declining form that must not matter: no form is required, so none is
  // shown and ads are allowed.
  const std::vector<Case> cases = {
      {"no form needed", "no", "decline", true, 0},
      {"form accepted", "yes", "accept", true, 1},
      {"form declined", "yes", "decline", false, 1},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      // Rebuilds the bed, so that the forms shown and the consent told in one case do not count in
      // the next.
      TearDown();
      SetUp();
    }
    first = false;
    sdk::ConsentStandInScript().required = c.required;
    sdk::ConsentStandInScript().form = c.form;
    auto form = GdprUtility::LoadAndShowConsentFormIfRequired();
    ASSERT_TRUE(PumpUntilDone(form));
    EXPECT_EQ(form.Result(), c.allowed);
    EXPECT_EQ(sdk::ConsentFormsShown(), c.forms);
    // The second network is told in all three cases. After a declined form it gets a status with
    // consent false, not silence.
    const auto told = sdk::SecondAdNetwork::LastConsentStatus();
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(told->consent, c.allowed);
    EXPECT_EQ(told->messageVersion, "v1.0.0");

    // Videos load only when ads may be requested.
    ads->SelectAdPlatform(0);
    Pump(6);
    EXPECT_EQ(ads->RewardedAd() != nullptr, c.allowed);
    EXPECT_EQ(ads->GetAdRequestType() == AdManager::AdRequestType::Complete, c.allowed);
  }
}

// Selecting the platform starts a load that stops at the consent check and waits there. The test
// then runs two form sequences past that waiter: the declined one must leave it waiting, the
// accepted one must let the load finish.
TEST_F(AdConsent, AWaiterIsReleasedByALaterFormAndChecksOnceMore) {
  sdk::ConsentStandInScript().required = "yes";
  ads->SelectAdPlatform(0);
  Pump(6);
  EXPECT_EQ(ads->RewardedAd(), nullptr);
  EXPECT_EQ(RequirementLogs(), 1);

  // A form dismissed without consent keeps it waiting.
  sdk::ConsentStandInScript().form = "decline";
  auto declined = GdprUtility::LoadAndShowConsentFormIfRequired();
  ASSERT_TRUE(PumpUntilDone(declined));
  EXPECT_FALSE(declined.Result());
  Pump(4);
  EXPECT_EQ(ads->RewardedAd(), nullptr);

  // Clears the declined answer, so that the next sequence can ask again and get the accepting
  // form.
  sdk::ConsentInformation::Reset();
  sdk::ConsentStandInScript().form = "accept";
  auto accepted = GdprUtility::LoadAndShowConsentFormIfRequired();
  ASSERT_TRUE(PumpUntilDone(accepted));
  EXPECT_TRUE(accepted.Result());
  Pump(6);
  // The count goes from 1 to 2 across both form sequences, so the released waiter made exactly one
  // further check.
  EXPECT_EQ(RequirementLogs(), 2);  // the fresh update after the release
  ASSERT_NE(ads->RewardedAd(), nullptr);
  EXPECT_EQ(ads->GetAdRequestType(), AdManager::AdRequestType::Complete);
}

TEST_F(AdConsent, ThePrivacyOptionsStatusAndUpdateErrors) {
  struct Case {
    const char* required;
    const char* update;
    int status;
  };
  // The expected status is 2 when consent is required, 1 when it is not and 0 when the update
  // fails. The error case comes last on purpose: its script stays in force for the form sequence
  // after the loop.
  for (const Case& c : std::vector<Case>{{"yes", "success", 2}, {"no", "success", 1}, {"yes", "error", 0}}) {
    SCOPED_TRACE(std::string(c.required) + " " + c.update);
    sdk::ConsentInformation::Reset();
    sdk::ConsentStandInScript().required = c.required;
    sdk::ConsentStandInScript().update = c.update;
    auto status = GdprUtility::GetStatusAsync();
    ASSERT_TRUE(PumpUntilDone(status));
    EXPECT_EQ(status.Result(), c.status);
  }
  // An update error ends the form sequence with false and no form.
  auto form = GdprUtility::LoadAndShowConsentFormIfRequired();
  ASSERT_TRUE(PumpUntilDone(form));
  EXPECT_FALSE(form.Result());
  EXPECT_EQ(sdk::ConsentFormsShown(), 0);
  EXPECT_FALSE(sdk::SecondAdNetwork::LastConsentStatus().has_value());
}

TEST_F(AdConsent, AnswersFromTheSdkThreadContinueOnTheMainThread) {
  sdk::ConsentStandInScript().required = "yes";
  const auto main = std::this_thread::get_id();
  std::vector<std::thread::id> seen;
  auto form = GdprUtility::LoadAndShowConsentFormIfRequired();
  // Both continuations are attached before the first pump. The vector needs no lock as long as
  // they run on the main thread, and comparing it with two main ids proves that each ran once, and
  // where.
  form.ContinueWith([&](const auto&) { seen.push_back(std::this_thread::get_id()); });
  auto status = GdprUtility::GetStatusAsync();
  status.ContinueWith([&](const auto&) { seen.push_back(std::this_thread::get_id()); });
  ASSERT_TRUE(PumpUntilDone(form));
  ASSERT_TRUE(PumpUntilDone(status));
  EXPECT_EQ(seen, (std::vector<std::thread::id>{main, main}));
}

}  // namespace
