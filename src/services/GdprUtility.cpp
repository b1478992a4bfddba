/*
 * Turns the consent SDK's callbacks into tasks that can be awaited. Callbacks post to the main
 * thread before they touch the two shared sources or resume a waiter, which is why no lock guards
 * them. The form sequence updates the consent information, shows the form if required, and
 * completes its own source with the answer. A positive answer also wakes a parked
 * WaitCanRequestAds, which checks again before it ends.
 */
#include "services/GdprUtility.h"

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/sdk/Consent.h"

namespace com::belvo::Ads {

namespace async = platform::async;
namespace sdk = platform::sdk;
using platform::engine::Log;
using platform::engine::MainThreadDispatcher;

namespace {

// One consent-form sequence and one waiter at a time; a new one replaces the source.
std::optional<async::CompletionSource<bool>> g_consentTaskSource;
std::optional<async::CompletionSource<void>> g_waitRequiredCompleted;

// Gives ProcessState a reset that drops both sources, so no waiter's source is carried over from
// one run into the next.
const bool g_resetRegistered = platform::engine::ProcessState::Register("ads.gdpr", [] {
  g_consentTaskSource.reset();
  g_waitRequiredCompleted.reset();
});

sdk::ConsentRequestParameters RequestParameters() {
  (void)g_resetRegistered;
  sdk::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  return request;
}

// The consent-information update, answered on the main thread: true on success.
async::Task<bool> UpdateConsentInfo() {
  async::CompletionSource<bool> done;
  sdk::ConsentInformation::Update(RequestParameters(), [done](std::optional<sdk::FormError> error) {
    // The lambdas hold copies of done that share its state, so completing a copy here resumes the
    // await below.
    MainThreadDispatcher::Post([done, error]() mutable {
      if (error) Log::Debug("consent information update failed: " + error->message);
      done.TrySetResult(!error);
    });
  });
  co_return co_await done;
}

}  // namespace

async::Task<bool> GdprUtility::LoadAndShowConsentFormIfRequired() {
  g_consentTaskSource = async::CompletionSource<bool>();
  auto source = *g_consentTaskSource;
  sdk::ConsentInformation::Update(RequestParameters(), [](std::optional<sdk::FormError> error) {
    MainThreadDispatcher::Post([error] {
      if (error) Log::Error("consent information update failed: " + error->message);
      OnConsentInfoUpdated(error.has_value());
    });
  });
  const bool result = co_await source;
  // Clears the global only if it still holds this call's state. A later call may have stored its
  // own source during the wait, and that one must stay for its answer.
  if (g_consentTaskSource && g_consentTaskSource->GetTask().StatePtr() == source.GetTask().StatePtr())
    g_consentTaskSource.reset();
  co_return result;
}

void GdprUtility::OnConsentInfoUpdated(bool failed) {
  // A failed update ends the sequence with false: no form is shown, and a parked WaitCanRequestAds
  // stays parked.
  if (failed) {
    if (g_consentTaskSource) {
      auto source = *g_consentTaskSource;  // the waiter resumes at once and clears it
      source.TrySetResult(false);
    }
    return;
  }
  sdk::ConsentForm::LoadAndShowConsentFormIfRequired([](std::optional<sdk::FormError> error) {
    MainThreadDispatcher::Post([error] {
      if (error) Log::Error("consent form: " + error->message);
      // Read after a form error too: the result is the SDK's present consent state, not whether
      // the form appeared.
      const bool result = sdk::ConsentInformation::CanRequestAds();
      // The second network hears the player's real answer, not a blanket yes.
      sdk::SecondAdNetwork::SetConsentStatus(result, ConsentMessageVersion);
      // Copies: each waiter resumes at once and clears its source.
      if (g_consentTaskSource) {
        auto source = *g_consentTaskSource;
        source.TrySetResult(result);
      }
      // Only a yes wakes this waiter; after a no it stays parked until a later form sequence.
      if (result && g_waitRequiredCompleted) {
        auto wait = *g_waitRequiredCompleted;
        wait.TrySetResult();
      }
    });
  });
}

async::Task<void> GdprUtility::WaitCanRequestAds() {
  for (;;) {
    const bool updated = co_await UpdateConsentInfo();
    if (updated)
      Log::Debug(fmt::format("requirementStatus: {0}", sdk::ConsentInformation::PrivacyOptionsRequirementStatus()));
    // Asked even when the update failed, since the SDK may already allow requests.
    if (sdk::ConsentInformation::CanRequestAds()) co_return;
    // Nothing is awaited between the check above and this line, so an answer handled on the main
    // thread cannot slip in between and be missed.
    g_waitRequiredCompleted = async::CompletionSource<void>();
    auto wait = *g_waitRequiredCompleted;
    co_await wait;
    g_waitRequiredCompleted.reset();
    // Once more with a fresh update before finishing.
  }
}

async::Task<int> GdprUtility::GetStatusAsync() {
  const bool updated = co_await UpdateConsentInfo();
  if (!updated) co_return 0;
  const int status = sdk::ConsentInformation::PrivacyOptionsRequirementStatus();
  Log::Debug(fmt::format("requirementStatus: {0}", status));
  co_return status;
}

void GdprUtility::ShowPrivacyOptionsForm() {
  sdk::ConsentForm::ShowPrivacyOptionsForm([](std::optional<sdk::FormError> error) {
    if (!error) return;
    MainThreadDispatcher::Post([error] {
      Log::Error("Error showing privacy options form with error: " + error->message);
    });
  });
}

void GdprUtility::Reset() { sdk::ConsentInformation::Reset(); }

}  // namespace com::belvo::Ads
