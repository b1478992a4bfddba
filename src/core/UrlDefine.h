#pragma once
// The web pages the game opens and the links to the sister apps. Server addresses and
// store pages are build settings (config/settings.json, "urls"); the paths on them and
// the language codes are the game's. Each page has a form for the current language
// (the app root's clock component) and one for a given language.
#include <string>
#include <string_view>

#include "core/GameTypes.h"

namespace Orvane::UrlDefine {

// The environment folder of the help and notice pages.
inline constexpr std::string_view DownloadServerName = "prod";

// This app's page on the Android app store.
std::string GoogleStore();

// Attribution links that open a sister app or lead to its installation.
std::string FernpawJpAttributionScheme();
std::string FernpawKrAttributionScheme();
std::string FernpawEnAttributionScheme();
std::string FernpawTwAttributionScheme();
std::string QuinceAttributionScheme();
std::string KettlemoorAttributionScheme();
std::string FarshoreAttributionScheme();
std::string DockhoundAttributionScheme();
std::string Title701AttributionScheme();
// The Fernpaw link of an app id: 101 Japanese, 103 Korean, 104 Traditional Chinese,
// any other the English edition.
std::string FernpawAttributionScheme(int32_t appId);

// The support page, in the device's language (opened from the save-data-break dialog).
std::string SupportOnDataBreak();
std::string Support();
std::string Support(LocalizeType language);
std::string TermsOfService();
std::string TermsOfService(LocalizeType language);
std::string PrivacyPolicy();
std::string PrivacyPolicy(LocalizeType language);
// The notice under the act on specified commercial transactions, the same in every language.
std::string SCTL();
std::string HelpPage();
std::string HelpPage(LocalizeType language);
std::string ReincarnationHelpPage();
std::string ReincarnationHelpPage(LocalizeType language);
std::string PreviousLifeDungeonHelpPage();
std::string PreviousLifeDungeonHelpPage(LocalizeType language);
std::string CollabomissionHelpPage();
std::string CollabomissionHelpPage(LocalizeType language);
// The folder of the notice pages.
std::string InformationPath();
std::string InformationPath(LocalizeType language);
std::string Twitter();
// The social network's web host of its post page (a build setting).
std::string SocialPost();
std::string Store();
// This app's iOS store page by region.
std::string AppleStore();
std::string AppleStore(LocalizeType language);
// Fernpaw's store page by edition (Simplified Chinese and others: the English one).
std::string FernpawStore();
std::string FernpawStore(LocalizeType language);
std::string QuinceStore();
std::string KettlemoorStore();
std::string FarshoreStore();
std::string DockhoundStore();
std::string Title701Store();

}  // namespace Orvane::UrlDefine
