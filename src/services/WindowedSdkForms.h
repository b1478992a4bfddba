#pragma once
// In the window, the SDK stand-ins show themselves over the game: the rewarded video as
// a full-screen ad with a countdown and a close button, the consent form with its two
// buttons, and the offerwall page whose offer adds currency at the service. Headless
// runs leave them unset and answer from the settings.
namespace Orvane {

void InstallWindowedSdkForms();

// Length of a shown ad in the window; closing before the end earns nothing.
inline constexpr double kWindowedAdSeconds = 5;
// Currency one completed offer adds at the offerwall service.
inline constexpr int kOfferCurrency = 100;

}  // namespace Orvane
