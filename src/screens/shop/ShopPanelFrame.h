#pragma once
// The pack panel templates of the shop's pack tabs, one per frame kind, and the
// decorations they may carry: all read from one table, data/ui/ShopPanelFrames.json.
// A frame names its size, how many item icons it holds and which optional parts it has;
// a decoration is an animator object named after the shop rows' animation name.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "store/master/MasterTypes.h"

namespace Orvane {

namespace Utility {
class MasterDataManager;
}

struct ShopPanelFrame {
  ShopItemFrame frame = ShopItemFrame::Normal;
  platform::engine::Vector2 size{640, 300};
  int iconCount = 0;
  // The optional parts.
  bool title = false;
  bool titleImage = false;
  bool gradient = false;
  bool description = false;
  bool limitText = false;
  bool formerPrice = false;
  bool decoration = false;  // a parent for the decoration
  bool layoutGroup = false;
  bool mainIcon = false;
};

class ShopPanelFrames {
 public:
  // The packaged table, read once; an unreadable one leaves the table empty (logged), so
  // every pack goes without a panel rather than the shop failing.
  static const ShopPanelFrames& Current();
  static std::optional<ShopPanelFrames> Parse(std::string_view text, std::string* error);
  static std::optional<ShopPanelFrames> LoadFile(const std::filesystem::path& file, std::string* error);

  // The first template of the frame kind; nullptr when the table has none.
  const ShopPanelFrame* Find(ShopItemFrame frame) const;
  const std::vector<ShopPanelFrame>& Frames() const { return frames_; }
  // The decoration names, in table order; each is also its animator controller's name.
  const std::vector<std::string>& Decorations() const { return decorations_; }
  bool HasDecoration(std::string_view name) const;

  static std::string_view FrameName(ShopItemFrame frame);
  static std::optional<ShopItemFrame> FrameOf(std::string_view name);

 private:
  std::vector<ShopPanelFrame> frames_;
  std::vector<std::string> decorations_;
};

// "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA" as a colour; nullopt for anything else.
std::optional<platform::engine::Color> ParseHtmlColor(std::string_view text);

// What the data check finds: the table unreadable, a frame kind without a template, a
// decoration whose animator does not load, a packaged shop row whose frame, decoration
// or item count its template cannot show.
std::vector<std::string> CheckShopPanelFrames(const std::filesystem::path& dataDir,
                                              const Utility::MasterDataManager& master);

}  // namespace Orvane
