/*
 * Holds the one theme in use and reads it from JSON. The first call of Current builds the look set
 * in the constructor and lays the packaged theme file over it; LoadFile reads the bytes and Parse
 * checks them. The small readers above Parse each turn one JSON value into a look or throw a
 * ThemeError naming the entry, which Parse turns into a false return and a message. Text then
 * picks a style's look for a language.
 */
#include "shell/kit/Theme.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/l10n/Localizer.h"

namespace Orvane::Kit {

namespace {

using nlohmann::json;
using platform::engine::Color;

// Empty until Current is first called and again after a process state reset, so a reference got
// from Current must not be kept across a reset.
std::unique_ptr<Theme> current;
const bool kResetRegistered = platform::engine::ProcessState::Register("shell.kit.theme", [] { current.reset(); });

// What went wrong, with the path of the entry: thrown inside Parse only.
struct ThemeError {
  // The entry's path and its fault, such as "colors.ink is not a colour ..."; Parse puts the
  // source name in front.
  std::string what;
};

// Gives -1 for a character that is not a hex digit, which ColorOf takes as a fault.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB", "#RRGGBBAA" or four numbers 0..1.
Color ColorOf(const json& v, const std::string& at) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      // Alpha starts at 1, so the six-digit form is opaque.
      float channel[4] = {0, 0, 0, 1};
      bool ok = true;
      // Each step reads the two digits after position i. For "#FF8000", i = 0 reads FF into red
      // (1.0), i = 2 reads 80 into green (128 / 255, about 0.5) and i = 4 reads 00 into blue; the
      // loop ends before alpha.
      for (size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        ok = ok && hi >= 0 && lo >= 0;
        channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) return {channel[0], channel[1], channel[2], channel[3]};
    }
  } else if (v.is_array() && v.size() == 4) {
    float channel[4];
    bool ok = true;
    for (size_t i = 0; i < 4; ++i) {
      // The type is tested before get, which throws json's own exception on a value that is not a
      // number, and Parse catches only ThemeError.
      ok = ok && v[i].is_number() && v[i].get<float>() >= 0 && v[i].get<float>() <= 1;
      channel[i] = ok ? v[i].get<float>() : 0;
    }
    if (ok) return {channel[0], channel[1], channel[2], channel[3]};
  }
  throw ThemeError{at + " is not a colour (\"#RRGGBB[AA]\" or four numbers 0..1)"};
}

float SizeOf(const json& v, const std::string& at) {
  if (!v.is_number() || v.get<float>() <= 0) throw ThemeError{at + " is not a size above 0"};
  return v.get<float>();
}

// Returns a reference into the document, so the document has to outlive it. The key is tested
// first because operator[] on a const json object must not be given a missing key.
const json& Member(const json& object, const char* key, const std::string& at) {
  if (!object.is_object() || !object.contains(key)) throw ThemeError{at + " has no \"" + key + "\""};
  return object[key];
}

// Starts from a copy of base, so a member the entry leaves out keeps the base's value.
TextLook TextLookOf(const json& v, const std::string& at, const TextLook& base) {
  if (!v.is_object()) throw ThemeError{at + " is not an object"};
  TextLook look = base;
  if (v.contains("size")) look.size = SizeOf(v["size"], at + ".size");
  if (v.contains("font")) {
    if (!v["font"].is_string()) throw ThemeError{at + ".font is not a font asset name"};
    look.font = v["font"].get<std::string>();
  }
  return look;
}

// The look comes in by value and is handed back changed, so a fault part-way leaves the caller's
// look as it was.
ButtonLook ButtonLookOf(const json& v, const std::string& at, ButtonLook look) {
  if (!v.is_object()) throw ThemeError{at + " is not an object"};
  if (v.contains("sprite")) {
    if (!v["sprite"].is_string()) throw ThemeError{at + ".sprite is not a sprite key"};
    look.sprite = v["sprite"].get<std::string>();
  }
  if (v.contains("color")) look.color = ColorOf(v["color"], at + ".color");
  if (v.contains("textColor")) look.textColor = ColorOf(v["textColor"], at + ".textColor");
  if (v.contains("size")) {
    const json& s = v["size"];
    if (!s.is_array() || s.size() != 2) throw ThemeError{at + ".size is not [width, height]"};
    look.size = {SizeOf(s[0], at + ".size[0]"), SizeOf(s[1], at + ".size[1]")};
  }
  return look;
}

}  // namespace

// The look that stands when no file loads, and the base Parse fills in from. The buttons copy ink
// and accent here, so new values for those two in a file do not reach the buttons; their color and
// textColor entries do.
Theme::Theme()
    : paper{0.96f, 0.93f, 0.86f, 1}, ink{0.15f, 0.12f, 0.1f, 1}, dim{0, 0, 0, 0.55f}, accent{0.95f, 0.62f, 0.2f, 1} {
  texts_[static_cast<size_t>(TextStyle::Title)].fallback = {48, {}};
  texts_[static_cast<size_t>(TextStyle::Body)].fallback = {40, {}};
  texts_[static_cast<size_t>(TextStyle::RowTitle)].fallback = {36, {}};
  texts_[static_cast<size_t>(TextStyle::Small)].fallback = {28, {}};
  buttons_[static_cast<size_t>(ButtonStyle::Default)] = {{}, {1, 1, 1, 1}, ink, {340, 110}};
  buttons_[static_cast<size_t>(ButtonStyle::Yes)] = {"UI/CommonButtonYes", accent, ink, {340, 110}};
  buttons_[static_cast<size_t>(ButtonStyle::No)] = {"UI/CommonButtonNo", {0.55f, 0.6f, 0.68f, 1}, ink, {340, 110}};
  buttons_[static_cast<size_t>(ButtonStyle::Close)] = {{}, {1, 1, 1, 1}, ink, {90, 90}};
}

const Theme& Theme::Current() {
  (void)kResetRegistered;
  if (!current) {
    // Stored before the file is read, so a failed load leaves the built-in look in place and later
    // calls do not try the file again.
    current = std::make_unique<Theme>();
    std::string error;
    if (!current->LoadFile(platform::config::PackagedDataDir() / "ui" / "theme.json", &error))
      platform::engine::Log::Error("the theme does not load, the built-in look stands: " + error);
  }
  return *current;
}

// Returns false with the theme unchanged when the file cannot be read or parsed; error may be
// null.
bool Theme::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), error);
}

bool Theme::Parse(std::string_view text, const std::string& sourceName, std::string* error) {
  // With exceptions turned off, malformed text gives a discarded value instead of a throw.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (error) *error = sourceName + ": not a JSON object";
    return false;
  }
  // Read into a copy, so a fault half-way leaves this theme whole.
  Theme read = *this;
  try {
    // All four colours must be present, as must every text style with its default; only the button
    // looks may be left out.
    const json& colors = Member(doc, "colors", "the theme");
    read.paper = ColorOf(Member(colors, "paper", "colors"), "colors.paper");
    read.ink = ColorOf(Member(colors, "ink", "colors"), "colors.ink");
    read.dim = ColorOf(Member(colors, "dim", "colors"), "colors.dim");
    read.accent = ColorOf(Member(colors, "accent", "colors"), "colors.accent");

    const json& texts = Member(doc, "textStyles", "the theme");
    for (const auto& [style, name] : kTextStyleNames) {
      const std::string at = "textStyles." + std::string(name);
      const json& entry = Member(texts, std::string(name).c_str(), "textStyles");
      Styled& styled = read.texts_[static_cast<size_t>(style)];
      // The default is read before the languages because they start from it: with a default of
      // size 40 and font A, a language entry holding only size 34 gets 34 and font A.
      styled.fallback = TextLookOf(Member(entry, "default", at), at + ".default", styled.fallback);
      // The copy still holds the languages of the theme before; without this, ones missing from
      // the new file would live on.
      styled.byLanguage.clear();
      for (const auto& [language, look] : entry.items())
        if (language != "default") styled.byLanguage[language] = TextLookOf(look, at + "." + language, styled.fallback);
    }

    const json& buttons = Member(doc, "buttons", "the theme");
    for (const auto& [style, name] : kButtonStyleNames) {
      const std::string key(name);
      if (!buttons.contains(key)) continue;  // a look the file leaves out keeps its own
      ButtonLook& look = read.buttons_[static_cast<size_t>(style)];
      look = ButtonLookOf(buttons[key], "buttons." + key, look);
    }
  } catch (const ThemeError& e) {
    if (error) *error = sourceName + ": " + e.what;
    return false;
  }
  *this = std::move(read);
  return true;
}

// The name must match an entry exactly, otherwise the style's default is given. The reference
// points into this theme, so a later successful Parse may change or end what it refers to.
const TextLook& Theme::Text(TextStyle style, std::string_view language) const {
  const Styled& styled = texts_[static_cast<size_t>(style)];
  const auto it = styled.byLanguage.find(language);
  return it == styled.byLanguage.end() ? styled.fallback : it->second;
}

// The language is looked up at each call, so whoever applied a look has to ask again after a
// language change, as LabelStyle does.
const TextLook& Theme::Text(TextStyle style) const {
  return Text(style, platform::l10n::Localizer::Instance().CurrentLanguage());
}

}  // namespace Orvane::Kit
