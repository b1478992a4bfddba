/*
 * Supplies the rewarded ad, consent and offerwall presenters as ordinary game dialogs.
 * InstallWindowedSdkForms hands the three functions to the SDK side, which calls them with a
 * callback for the result. Each one looks up the dialog manager when it is called and, if there is
 * none, answers at once with the negative or plain result, so the caller is not left waiting.
 */
#include "services/WindowedSdkForms.h"

#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/Offerwall.h"
#include "platform/sdk/RewardedAds.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/TextEx.h"

namespace Orvane {
namespace {

DialogManager* Dialogs() { return AppRootDialog(); }

// Counts the shown ad down in real time on its dialog's text.
class AdCountdown : public platform::engine::Behaviour {
 public:
  void Begin(StandardCommonDialog* dialog) {
    dialog_ = dialog;
    end_ = platform::engine::Time::RealtimeSinceStartup() + kWindowedAdSeconds;
    // Sets the text at once, so the dialog does not wait for the next update to show the
    // countdown.
    Update();
  }
  bool Finished() const { return platform::engine::Time::RealtimeSinceStartup() >= end_; }
  void Update() override {
    StandardCommonDialog* dialog = dialog_.Get();
    if (!dialog || !dialog->ContentText()) return;
    const double left = end_ - platform::engine::Time::RealtimeSinceStartup();
    // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; a zero is not shown before the
    // reward text replaces it.
    dialog->ContentText()->SetText(left > 0 ? fmt::format("Stand-in ad\n{} s left", static_cast<int>(std::ceil(left)))
                                            : std::string("Stand-in ad\nReward earned: close the ad"));
  }

 private:
  platform::engine::Handle<StandardCommonDialog> dialog_;
  double end_ = 0;
};

void ShowAd(std::function<void(bool)> done) {
  DialogManager* dialogs = Dialogs();
  if (!dialogs) {
    done(false);
    return;
  }
  auto* holder = platform::engine::GameObject::Create("StandInAdCountdown");
  auto* countdown = holder->AddComponent<AdCountdown>();
  platform::engine::Handle<AdCountdown> handle(countdown);
  platform::engine::Handle<platform::engine::GameObject> object(holder);
  StandardCommonDialog* dialog = dialogs->OpenDialog1("", "Stand-in ad", "Close", [handle, object, done] {
    // Read before the holder is destroyed, because Finished needs the live countdown. If the
    // holder is already gone, the ad counts as not watched.
    const bool watched = handle && handle->Finished();
    if (object) platform::engine::Destroy(object.Get());
    done(watched);
  });
  // Begin comes after the dialog is opened, since it needs the dialog whose text it writes.
  countdown->Begin(dialog);
}

void AskConsent(std::function<void(bool)> answer) {
  DialogManager* dialogs = Dialogs();
  if (!dialogs) {
    answer(false);
    return;
  }
  dialogs->OpenDialog2("Your privacy", "May our partners use your data to show ads that suit you?", "Do not consent",
                       "Consent", true, true, [answer](bool consent) { answer(consent); });
}

void OfferPage(std::function<void()> done) {
  DialogManager* dialogs = Dialogs();
  if (!dialogs) {
    done();
    return;
  }
  const std::string body = fmt::format("Stand-in offers\nBalance at the service: {}\nComplete an offer: +{}",
                                       platform::sdk::Offerwall::StoredBalance(), kOfferCurrency);
  dialogs->OpenDialog2("Offerwall", body, "Close", "Complete an offer", true, true, [done](bool complete) {
    if (!complete) {
      done();
      return;
    }
    // Credited before the page is opened again, because the body text reads the balance each time
    // the page is built.
    platform::sdk::Offerwall::CompleteOffer(kOfferCurrency);
    OfferPage(done);  // the page stays until closed
  });
}

}  // namespace

void InstallWindowedSdkForms() {
  platform::sdk::SetRewardedAdPresenter(ShowAd);
  platform::sdk::SetConsentPresenter(AskConsent);
  platform::sdk::SetOfferwallPresenter(OfferPage);
}

}  // namespace Orvane
