#pragma once
// Ad consent: refreshes the player's consent information, shows the consent form when
// one is required, and holds back rewarded videos until ads may be requested. The
// SDK's answers arrive off the main thread; every operation continues on it.
#include <optional>

#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"

namespace com::belvo::Ads {

class GdprUtility {
 public:
  // Shown at the title's tap; true when ads may be requested afterwards.
  static platform::async::Task<bool> LoadAndShowConsentFormIfRequired();
  // Ends once ads may be requested.
  static platform::async::Task<void> WaitCanRequestAds();
  // The privacy-options requirement: 0 not determined (also on an update error), 1 not
  // required, 2 required.
  static platform::async::Task<int> GetStatusAsync();
  static void ShowPrivacyOptionsForm();
  static void Reset();

  static constexpr const char* ConsentMessageVersion = "v1.0.0";

 private:
  static void OnConsentInfoUpdated(bool failed);
};

}  // namespace com::belvo::Ads
