// Rewarded videos through the app root's ad manager and the network SDK's stand-in:
// every way a showing ends, with its dialog, the sound and time scale given back and
// the next ad loading.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/UserCommonManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/RewardedAds.h"
#include "platform/sdk/Tracking.h"
#include "platform/engine/GameObject.h"
#include "services/AdButton.h"
#include "services/AdManager.h"
#include "services/AttributionEventToken.h"
#include "services/TrackingManager.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "services/AdRootBed.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
namespace Terms = Orvane::ScriptLocalization::ErrorMessageList;
using Load = AdManager::AdRequestType;

// Fixture for showing videos through the app root's ad manager. It counts the manager's
// completed-video events and reads the names of the tracked events, so a test can tell a granted
// reward from a showing that merely ended.
class AdVideos : public orvane_test::AdRootBed {
 protected:
  void SetUp() override {
    AdRootBed::SetUp();
    ads->OnCompletedAdVideo().Connect([this] { ++completed; });
  }
  std::vector<std::string> TrackedNames() const {
    std::vector<std::string> names;
    for (const auto& e : Director::I()->Tracking()->SentEvents()) names.push_back(e.name);
    return names;
  }
  // Stays as it is when a test calls TearDown and SetUp itself, because the fixture object is the
  // same. Such tests compare it with an earlier value or set it to 0.
  int completed = 0;
};

TEST_F(AdVideos, EveryEndOfAShowingHasItsOutcome) {
  struct Case {
    const char* load;
    const char* show;
    bool reward;
    std::string dialog;  // empty: none
  };
  // The reward is given only when an ad was loaded and its showing was earned. In the last case
  // the show script says earned, but nothing was loaded, so the result is false with the not-ready
  // dialog.
  const std::vector<Case> cases = {
      {"fill", "earned", true, ""},
      {"fill", "closed", false, Terms::VideoHaventSeenTheLast()},
      {"fill", "failopen", false, Terms::FailedFullScreen()},
      {"nofill", "earned", false, Terms::NotReadyVideo()},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.load) + " " + c.show);
    // Each case on a fresh bed.
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    auto& script = platform::sdk::RewardedAdsScript();
    script.load = c.load;
    script.show = c.show;
    ads->SelectAdPlatform(0);
    Pump(4);
    SetVolumes();
    // The scale is 2 and not the usual 1, so that a showing which simply set it back to 1 would be
    // caught below.
    platform::engine::Time::SetTimeScale(2);
    const int before = completed;
    const std::size_t tracked = TrackedNames().size();

    auto request = ads->Request(AdVideo::SpeedUp);
    // Checked before any pump: the manager counts as playing from the request on, even when no ad
    // turns out to be ready.
    EXPECT_TRUE(ads->IsPlayingVideo());
    EXPECT_TRUE(IsAdVideoPlaying()) << "the back key waits";
    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_EQ(request.Result(), c.reward);
    EXPECT_FALSE(ads->IsPlayingVideo());
    EXPECT_FALSE(IsAdVideoPlaying());
    EXPECT_EQ(completed - before, c.reward ? 1 : 0);
    const auto names = TrackedNames();
    if (c.reward) {
      ASSERT_EQ(names.size(), tracked + 1);
      EXPECT_EQ(names.back(), AttributionEventToken::AdsVideo_13_SpeedUp());
      // The paid impression went to the attribution service as ad revenue.
      std::ifstream log(platform::sdk::TrackingEventLog::Path());
      bool revenue = false;
      // The log holds one JSON object per line. Lines with other names are skipped, and the flag
      // makes the test fail if no revenue line turns up at all.
      for (std::string line; std::getline(log, line);) {
        const auto j = nlohmann::json::parse(line);
        if (j.value("name", "") != "ad_revenue") continue;
        revenue = true;
        EXPECT_DOUBLE_EQ(j["revenue"]["amount"].get<double>(), 0.0125);
        EXPECT_EQ(j["network"], "Stand-in Network");
      }
      EXPECT_TRUE(revenue);
    } else {
      EXPECT_EQ(names.size(), tracked);
    }
    // The whole list is compared, so a second dialog fails as well as a wrong or missing one.
    EXPECT_EQ(DialogBodies(), c.dialog.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.dialog});
    ExpectVolumesBack();
    EXPECT_FLOAT_EQ(platform::engine::Time::TimeScale(), 2.0f);
    EXPECT_FALSE(Director::I()->Dialog()->IsActiveLoadingDialog());
    // The next ad is on its way.
    EXPECT_NE(ads->GetAdRequestType(), Load::None);
    // The time scale is global, so it is set back before the next case or test.
    platform::engine::Time::SetTimeScale(1);
  }
}

TEST_F(AdVideos, TheAdSkipRightRewardsAtOnceWithoutTracking) {
  Director::I()->UserCommon()->SetAdSkip(true);
  const std::size_t tracked = TrackedNames().size();
  auto request = ads->Request(AdVideo::OfflineReward);
  // Done without a single pump, and with no platform selected: the skip right needs neither an ad
  // nor a provider. The completed event still fires once, though nothing is tracked.
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_TRUE(request.Result());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(ads->IsPlayingVideo());
  EXPECT_EQ(TrackedNames().size(), tracked);
  EXPECT_EQ(ads->GetAdRequestType(), Load::None) << "no load started";
}

// No platform is selected here, and the outcome is the same dialog and false result as for a load
// without fill.
TEST_F(AdVideos, WithoutAProviderTheVideoIsNotReady) {
  auto request = ads->Request(AdVideo::SpeedUp);
  ASSERT_TRUE(PumpUntilDone(request));
  EXPECT_FALSE(request.Result());
  EXPECT_EQ(DialogBodies(), std::vector<std::string>{Terms::NotReadyVideo()});
  EXPECT_FALSE(ads->IsPlayingVideo());
}

TEST_F(AdVideos, ARequestDuringALoadWaitsForItAndAFailedLoadIsRetried) {
  auto& script = platform::sdk::RewardedAdsScript();
  script.load = "nofill";
  ads->SelectAdPlatform(0);
  Pump(6);
  EXPECT_EQ(ads->GetAdRequestType(), Load::Failure) << "no timed retry";
  Pump(6);
  EXPECT_EQ(ads->GetAdRequestType(), Load::Failure);

  // The next request loads again, and a second one during that load waits for it.
  script.load = "fill";
  auto first = ads->Request(AdVideo::SpeedUp);
  EXPECT_EQ(ads->GetAdRequestType(), Load::Loading);
  ASSERT_TRUE(PumpUntilDone(first));
  EXPECT_TRUE(first.Result());

  // The delay keeps the next load running long enough for a request to arrive in the middle of it.
  script.delayMs = 30;
  ads->AdRequest();
  EXPECT_EQ(ads->GetAdRequestType(), Load::Loading);
  Pump(1);
  auto during = ads->Request(AdVideo::SpeedUp);
  EXPECT_FALSE(during.IsCompleted()) << "it waits for the running load";
  // Waiting for the load already counts as playing, so the flag is up before the video is shown.
  EXPECT_TRUE(ads->IsPlayingVideo());
  ASSERT_TRUE(PumpUntilDone(during, 200));
  EXPECT_TRUE(during.Result());
}

TEST_F(AdVideos, TheAdButtonFollowsItsFlagsAndTheAdSkipRightLive) {
  using platform::engine::GameObject;
  auto* button = CommonButton::Create<AdButton>("AdButton", nullptr);
  GameObject* ad = GameObject::Create("Ad", &button->GetGameObject());
  GameObject* free = GameObject::Create("Free", &button->GetGameObject());
  GameObject* other = GameObject::Create("Other", &button->GetGameObject());
  button->SetPresentations(ad, nullptr, free, nullptr, other, nullptr);
  int rewards = 0;
  button->SetClickReward(AdVideo::SpeedUp, [&] { ++rewards; });
  Utility::UserCommonManager& user = *Director::I()->UserCommon();
  // Joins the names of the active objects, so two presentations shown at once give a text such as
  // "adfree" and fail the comparison.
  auto shown = [&] {
    return std::string(ad->ActiveSelf() ? "ad" : "") + (free->ActiveSelf() ? "free" : "") +
           (other->ActiveSelf() ? "other" : "");
  };
  struct Case {
    bool isAd, isAdIgnore, skip;
    const char* shown;
    bool rewardAtOnce;  // else through the ad manager
  };
  // When the button is not for an ad, the other flags do not matter and the reward comes at once.
  // For an ad, the skip right wins over the ignore flag: with both set, the reward goes through
  // the manager and fires its event, while the ignore flag alone grants it directly. The skip
  // value alternates from case to case, so each case after the first really changes the right.
  for (const Case c : {Case{true, false, false, "ad", false}, Case{true, false, true, "free", false},
                       Case{true, true, false, "free", true}, Case{true, true, true, "free", false},
                       Case{false, false, false, "other", true}, Case{false, true, true, "other", true}}) {
    SCOPED_TRACE(std::to_string(c.isAd) + std::to_string(c.isAdIgnore) + std::to_string(c.skip));
    button->SetAd(c.isAd);
    button->SetAdIgnore(c.isAdIgnore);
    user.SetAdSkip(c.skip);  // the event switches the presentation
    EXPECT_EQ(shown(), c.shown);
    rewards = 0;
    completed = 0;
    button->GetReward();
    Pump(3);
    if (c.rewardAtOnce) {
      EXPECT_EQ(rewards, 1);
      EXPECT_EQ(completed, 0) << "no video event";
    } else if (c.skip) {
      EXPECT_EQ(rewards, 1);
      EXPECT_EQ(completed, 1) << "through the ad manager";
    } else {
      EXPECT_EQ(rewards, 0) << "no provider yet: not ready, nothing granted";
      // Clears the not-ready dialog, so that it is not still open in the next case.
      Director::I()->Dialog()->RemoveAllDialog();
      Pump(2);
    }
  }
  // The click of an ad button is given through SetClickReward. The plain setters throw, so a
  // caller cannot replace the path through the ad.
  EXPECT_THROW(button->SetClick([] {}), std::logic_error);
  EXPECT_THROW(button->SetUp([] {}), std::logic_error);
}

}  // namespace
