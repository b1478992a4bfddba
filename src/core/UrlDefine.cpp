/*
 * Builds the page addresses and store links that the rest of the program asks for by name. A link
 * is either a whole build setting, read by Setting, or a path that OnServer joins to a server
 * address from the settings. Nothing is kept between calls: each call reads its setting again. A
 * missing setting travels up as an empty string, so an empty result means there is no page to
 * open. Most forms without a language pass CurrentLocalize() to the form that takes one.
 */
#include "core/UrlDefine.h"

#include <fmt/format.h>

#include "core/CurrentLocalize.h"
#include "core/Define.h"
#include "core/Localization.h"
#include "platform/config/Settings.h"
#include "platform/engine/Log.h"

namespace Orvane::UrlDefine {
namespace {

// Looks a key up under "urls.", so "twitter" reads "urls.twitter". A missing value and an empty
// one are treated alike: each such call logs an error and returns an empty string.
std::string Setting(const std::string& key) {
  auto value = platform::config::Settings::Instance().Get("urls." + key);
  if (!value || value->empty()) {
    platform::engine::Log::Error("build setting urls." + key + " is not set");
    return {};
  }
  return *value;
}

// A path on one of the servers: exactly one slash between the two.
std::string OnServer(const std::string& serverKey, std::string_view path) {
  std::string base = Setting(serverKey);
  // Stops before back(), which is undefined on an empty string, and keeps a bare path from being
  // returned as if it were a link.
  if (base.empty()) return {};
  // The path must come without a leading slash, as it is appended unchanged: "a/b" and "a/b/" with
  // "c.html" both give "a/b/c.html".
  if (base.back() != '/') base += '/';
  return base + std::string(path);
}

std::string Code(LocalizeType language) { return std::string(Localization::Path(language, false)); }

// For "index.html" the path is prod/html/help/, then the language code, then /index.html. The
// language appears in the folder alone, so the file name is the same for every language.
std::string HelpServerPage(LocalizeType language, std::string_view file) {
  return OnServer("help_server", fmt::format("{}/html/help/{}/{}", DownloadServerName, Code(language), file));
}

}  // namespace

std::string GoogleStore() { return Setting("google_store"); }

std::string FernpawJpAttributionScheme() { return Setting("attribution.fernpaw_jp"); }
std::string FernpawKrAttributionScheme() { return Setting("attribution.fernpaw_kr"); }
std::string FernpawEnAttributionScheme() { return Setting("attribution.fernpaw_en"); }
std::string FernpawTwAttributionScheme() { return Setting("attribution.fernpaw_tw"); }
std::string QuinceAttributionScheme() { return Setting("attribution.quince"); }
std::string KettlemoorAttributionScheme() { return Setting("attribution.kettlemoor"); }
std::string FarshoreAttributionScheme() { return Setting("attribution.farshore"); }
std::string DockhoundAttributionScheme() { return Setting("attribution.dockhound"); }
std::string Title701AttributionScheme() { return Setting("attribution.title701"); }

std::string FernpawAttributionScheme(int32_t appId) {
  // An id without a case of its own, such as 102, gets the English link, so the result does not
  // show that the id was unknown.
  switch (appId) {
    case 101:
      return FernpawJpAttributionScheme();
    case 103:
      return FernpawKrAttributionScheme();
    case 104:
      return FernpawTwAttributionScheme();
    default:
      return FernpawEnAttributionScheme();
  }
}

std::string Support(LocalizeType language) {
  return OnServer("maker_site", fmt::format("games-support-{}/", Code(language)));
}
// Takes the language from the system and not from CurrentLocalize(), so the page does not depend
// on the clock component's language.
std::string SupportOnDataBreak() { return Support(Define::GetSystemLocalizeType()); }
std::string Support() { return Support(CurrentLocalize()); }

std::string TermsOfService(LocalizeType language) {
  // {0} stands twice for the one argument: the language code names both the folder and the end of
  // the file name.
  return OnServer("static_content", fmt::format("html/prod/{0}/terms/license_{0}.html", Code(language)));
}
std::string TermsOfService() { return TermsOfService(CurrentLocalize()); }

std::string PrivacyPolicy(LocalizeType language) {
  return OnServer("static_content", fmt::format("html/prod/{0}/terms/privacypolicy_{0}.html", Code(language)));
}
std::string PrivacyPolicy() { return PrivacyPolicy(CurrentLocalize()); }

std::string SCTL() { return Setting("sctl"); }

std::string HelpPage(LocalizeType language) { return HelpServerPage(language, "index.html"); }
std::string HelpPage() { return HelpPage(CurrentLocalize()); }
std::string ReincarnationHelpPage(LocalizeType language) { return HelpServerPage(language, "about_reincarnation.html"); }
std::string ReincarnationHelpPage() { return ReincarnationHelpPage(CurrentLocalize()); }
std::string PreviousLifeDungeonHelpPage(LocalizeType language) {
  return HelpServerPage(language, "about_reincarnation_dungeon.html");
}
std::string PreviousLifeDungeonHelpPage() { return PreviousLifeDungeonHelpPage(CurrentLocalize()); }
std::string CollabomissionHelpPage(LocalizeType language) {
  return HelpServerPage(language, "about_collabomission.html");
}
std::string CollabomissionHelpPage() { return CollabomissionHelpPage(CurrentLocalize()); }

// The result ends in a slash, so a file name can be appended to it directly; an empty result still
// has to be checked first.
std::string InformationPath(LocalizeType language) {
  return OnServer("help_server", fmt::format("{}/html/info/{}/", DownloadServerName, Code(language)));
}
std::string InformationPath() { return InformationPath(CurrentLocalize()); }

std::string Twitter() { return Setting("twitter"); }
std::string SocialPost() { return Setting("social_post"); }
std::string Store() { return GoogleStore(); }

std::string AppleStore(LocalizeType language) {
  switch (language) {
    case LocalizeType::Japanese:
      return Setting("apple_store.jp");
    case LocalizeType::Korean:
      return Setting("apple_store.kr");
    // Both Chinese types share one store page here, whereas FernpawStore sends Simplified Chinese
    // to its default page.
    case LocalizeType::TraditionalChinese:
    case LocalizeType::SimplifiedChinese:
      return Setting("apple_store.tw");
    default:
      return Setting("apple_store.us");
  }
}
std::string AppleStore() { return AppleStore(CurrentLocalize()); }

std::string FernpawStore(LocalizeType language) {
  switch (language) {
    case LocalizeType::Japanese:
      return Setting("fernpaw_store.jp");
    case LocalizeType::Korean:
      return Setting("fernpaw_store.kr");
    case LocalizeType::TraditionalChinese:
      return Setting("fernpaw_store.tw");
    default:
      return Setting("fernpaw_store.en");
  }
}
std::string FernpawStore() { return FernpawStore(CurrentLocalize()); }
std::string QuinceStore() { return Setting("quince_store"); }
std::string KettlemoorStore() { return Setting("kettlemoor_store"); }
std::string FarshoreStore() { return Setting("farshore_store"); }
std::string DockhoundStore() { return Setting("dockhound_store"); }
std::string Title701Store() { return Setting("title701_store"); }

}  // namespace Orvane::UrlDefine
