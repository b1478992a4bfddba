#pragma once
// The one look of the screens: the paper, ink, dim and accent colours, the text styles
// (size and font for each language) and the button looks, read from
// data/ui/theme.json. Labels, buttons and dialog frames take every colour and size from
// here, so a screen never writes a colour as four literals.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"

namespace Orvane::Kit {

enum class TextStyle { Title, Body, RowTitle, Small };
inline constexpr std::array<std::pair<TextStyle, std::string_view>, 4> kTextStyleNames{
    {{TextStyle::Title, "Title"}, {TextStyle::Body, "Body"}, {TextStyle::RowTitle, "RowTitle"}, {TextStyle::Small, "Small"}}};

enum class ButtonStyle { Default, Yes, No, Close };
inline constexpr std::array<std::pair<ButtonStyle, std::string_view>, 4> kButtonStyleNames{
    {{ButtonStyle::Default, "Default"}, {ButtonStyle::Yes, "Yes"}, {ButtonStyle::No, "No"}, {ButtonStyle::Close, "Close"}}};

// A text style in one language; an empty font keeps the language's label font.
struct TextLook {
  float size = 36;
  std::string font;
  friend bool operator==(const TextLook&, const TextLook&) = default;
};

struct ButtonLook {
  std::string sprite;
  platform::engine::Color color{1, 1, 1, 1};
  platform::engine::Color textColor{0.15f, 0.12f, 0.1f, 1};
  platform::ui::Vector2 size{340, 110};
  friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

class Theme {
 public:
  // The built-in look, the same as the shipped file's.
  Theme();

  // The packaged theme, read once (again after a process-state reset); a file that does
  // not read is logged and the built-in look stands.
  static const Theme& Current();

  // Reads a theme document. On any fault the theme is left as it was and the error
  // names the file and the entry.
  bool Parse(std::string_view json, const std::string& sourceName, std::string* error);
  bool LoadFile(const std::filesystem::path& file, std::string* error);

  platform::engine::Color paper, ink, dim, accent;

  // The style in the language (the localizer's name, "English"); the style's "default"
  // entry for a language it does not list.
  const TextLook& Text(TextStyle style, std::string_view language) const;
  // In the current language.
  const TextLook& Text(TextStyle style) const;
  const ButtonLook& Button(ButtonStyle style) const { return buttons_.at(static_cast<size_t>(style)); }

 private:
  struct Styled {
    TextLook fallback;
    std::map<std::string, TextLook, std::less<>> byLanguage;
  };
  std::array<Styled, kTextStyleNames.size()> texts_;
  std::array<ButtonLook, kButtonStyleNames.size()> buttons_;
};

}  // namespace Orvane::Kit
