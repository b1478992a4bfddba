#pragma once
// The consent-management SDK and the second ad network's consent call, as a stand-in
// of their shape. The consent kept for the player lives in a state file of the data
// folder (sdk/consent.json), so it holds across app starts like the real SDK's.
// Headless runs answer from the settings sdk.consent.* or a test's script:
//   update   success | error          (the consent-information refresh)
//   required yes | no                 (whether the player's region needs a form)
//   form     accept | decline         (the player's answer on the form)
//   privacy_options 0 | 1 | 2         (not determined, not required, required)
// Every answer comes from the stand-in's worker thread, on a later frame.
#include <functional>
#include <optional>
#include <string>

namespace platform::sdk {

struct FormError {
  int code = 0;
  std::string message;
};

struct ConsentDebugSettings {
  std::string testDeviceHashedId;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> debugSettings;
};

class ConsentInformation {
 public:
  static void Update(const ConsentRequestParameters& request, std::function<void(std::optional<FormError>)> onUpdated);
  // Whether ads may be requested now (consent obtained, or none needed).
  static bool CanRequestAds();
  // 0 not determined (before the first update), 1 not required, 2 required.
  static int PrivacyOptionsRequirementStatus();
  // Forgets the stored consent.
  static void Reset();
};

class ConsentForm {
 public:
  // Shows the consent form when the last update found one required and no answer
  // stored; onDismissed runs when it closes, or at once when none is needed.
  static void LoadAndShowConsentFormIfRequired(std::function<void(std::optional<FormError>)> onDismissed);
  static void ShowPrivacyOptionsForm(std::function<void(std::optional<FormError>)> onDismissed);
};

// The second ad network's consent call.
class SecondAdNetwork {
 public:
  static void SetConsentStatus(bool consent, const std::string& messageVersion);
  // What it was last told (tools and tests); none before the first call.
  struct Status {
    bool consent = false;
    std::string messageVersion;
  };
  static std::optional<Status> LastConsentStatus();
};

// A test's answers in place of the settings; empty fields fall back to them.
struct ConsentScript {
  std::optional<std::string> update;
  std::optional<std::string> required;
  std::optional<std::string> form;
  std::optional<int> privacyOptions;
  std::optional<int> delayMs;
};
ConsentScript& ConsentStandInScript();
void ConsentFlush();
// Number of consent forms shown so far (tools and tests).
int ConsentFormsShown();

// Where a form goes in a window: the two-button form, which calls answer(accepted).
// Unset (headless): the form's answer comes from the settings.
using ConsentPresenter = std::function<void(std::function<void(bool accepted)> answer)>;
void SetConsentPresenter(ConsentPresenter presenter);

}  // namespace platform::sdk
