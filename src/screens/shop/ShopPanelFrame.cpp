/*
 * Reads the table of pack panel templates from JSON, answers lookups by frame kind and checks the
 * table against the master data. LoadFile reads the text and hands it to Parse, which accepts the
 * table as a whole or rejects it with the first problem found. Current caches one packaged table
 * for the process, while CheckShopPanelFrames loads its own copy from the directory it is given.
 * The name list kFrameNames ties the enum to the JSON in both directions and is also the list of
 * kinds the check demands.
 */
#include "screens/shop/ShopPanelFrame.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/types/ShopItemType.h"
#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Animator.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {

using nlohmann::json;

// Owns the table that Current hands out by reference. Resetting it destroys that table, so
// references from Current and pointers from Find must not be kept across a reset.
std::unique_ptr<ShopPanelFrames> current;
// Registered during static initialization; after the callback has run, the next Current call reads
// the file again.
const bool kResetRegistered = platform::engine::ProcessState::Register("screens.shop.panelframes", [] { current.reset(); });

// A new ShopItemFrame kind needs a row here. Without one Parse rejects its name as unknown,
// FrameName gives an empty string and the data check does not ask for its template.
constexpr std::pair<ShopItemFrame, std::string_view> kFrameNames[] = {
    {ShopItemFrame::Normal, "Normal"},
    {ShopItemFrame::NoneTitleAndAnimation, "NoneTitleAndAnimation"},
    {ShopItemFrame::Vertical1, "Vertical1"},
    {ShopItemFrame::ItemEnumeration1, "ItemEnumeration1"},
    {ShopItemFrame::ItemEnumeration2, "ItemEnumeration2"},
    {ShopItemFrame::ItemEnumerationNoneDescription, "ItemEnumerationNoneDescription"},
    {ShopItemFrame::PremiumPass, "PremiumPass"},
    {ShopItemFrame::BrambletClub, "BrambletClub"},
    {ShopItemFrame::HorizontalLine, "HorizontalLine"},
    {ShopItemFrame::Vertical2, "Vertical2"},
    {ShopItemFrame::NormalMask, "NormalMask"},
};

// The part names of a frame's "parts" list and the flag each sets.
constexpr std::pair<std::string_view, bool ShopPanelFrame::*> kParts[] = {
    {"title", &ShopPanelFrame::title},
    {"titleImage", &ShopPanelFrame::titleImage},
    {"gradient", &ShopPanelFrame::gradient},
    {"description", &ShopPanelFrame::description},
    {"limitText", &ShopPanelFrame::limitText},
    {"formerPrice", &ShopPanelFrame::formerPrice},
    {"decoration", &ShopPanelFrame::decoration},
    {"layoutGroup", &ShopPanelFrame::layoutGroup},
    {"mainIcon", &ShopPanelFrame::mainIcon},
};

// The value 0 to 15 of a hex digit in either case, or -1 for any other character, which
// ParseHtmlColor takes as its sign to give up.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string_view ShopPanelFrames::FrameName(ShopItemFrame frame) {
  for (const auto& [f, name] : kFrameNames)
    if (f == frame) return name;
  return "";
}

std::optional<ShopItemFrame> ShopPanelFrames::FrameOf(std::string_view name) {
  for (const auto& [f, n] : kFrameNames)
    if (n == name) return f;
  return std::nullopt;
}

// Splits the digits after '#' into three or four channels and scales each to 0..1. "#F80" gives
// 255, 136 and 0, so about (1, 0.533, 0) with alpha 1.
std::optional<platform::engine::Color> ParseHtmlColor(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  const std::string_view hex = text.substr(1);
  const size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  // Three or four digits mean one digit per channel, six or eight mean two. The length check above
  // guarantees that the digits divide evenly, so hex[i * width + k] stays in range.
  const size_t width = n <= 4 ? 1 : 2;
  // Alpha starts at 1 and is overwritten only when a fourth channel is present.
  float channel[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * width < n; ++i) {
    int value = 0;
    for (size_t k = 0; k < width; ++k) {
      const int d = HexDigit(hex[i * width + k]);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    // Multiplying by 17 doubles the digit: 8 becomes 0x88 = 136 and F becomes 0xFF = 255, so the
    // short form still reaches full brightness.
    if (width == 1) value *= 17;
    channel[i] = static_cast<float>(value) / 255.0f;
  }
  return platform::engine::Color{channel[0], channel[1], channel[2], channel[3]};
}

// One bad entry rejects the whole table, and the message names its place, such as
// "frames[2].size". Several entries of the same kind are accepted.
std::optional<ShopPanelFrames> ShopPanelFrames::Parse(std::string_view text, std::string* error) {
  auto fail = [error](std::string what) -> std::optional<ShopPanelFrames> {
    if (error) *error = std::move(what);
    return std::nullopt;
  };
  // With exceptions turned off, malformed text comes back as a discarded value instead of a throw,
  // and the next line turns it into an ordinary failure.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  if (!doc.contains("frames") || !doc["frames"].is_array()) return fail("no \"frames\" list");
  ShopPanelFrames table;
  for (size_t i = 0; i < doc["frames"].size(); ++i) {
    const json& f = doc["frames"][i];
    const std::string at = fmt::format("frames[{}]", i);
    if (!f.is_object() || !f.contains("frame") || !f["frame"].is_string()) return fail(at + ": no frame name");
    const auto kind = FrameOf(f["frame"].get<std::string>());
    if (!kind) return fail(fmt::format("{}: unknown frame \"{}\"", at, f["frame"].get<std::string>()));
    ShopPanelFrame frame;
    frame.frame = *kind;
    // A missing key yields a JSON null, which is no array, so absent and malformed sizes end in
    // the same message. The entry was checked to be an object above; value() would throw on
    // anything else.
    const json& size = f.value("size", json());
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number() ||
        size[0].get<float>() <= 0 || size[1].get<float>() <= 0)
      return fail(at + ".size is not [width, height] above 0");
    frame.size = {size[0].get<float>(), size[1].get<float>()};
    const json& icons = f.value("icons", json());
    if (!icons.is_number_integer() || icons.get<int>() < 0 || icons.get<int>() > 20)
      return fail(at + ".icons is not a count from 0 to 20");
    frame.iconCount = icons.get<int>();
    if (f.contains("parts")) {
      if (!f["parts"].is_array()) return fail(at + ".parts is not a list");
      for (const json& p : f["parts"]) {
        // Entries that are not strings go straight to the end marker, because get<std::string>()
        // would throw on them. dump() in the message below can print an entry of any JSON type.
        const auto* part = p.is_string() ? std::find_if(std::begin(kParts), std::end(kParts),
                                                        [&](const auto& k) { return k.first == p.get<std::string>(); })
                                         : std::end(kParts);
        if (part == std::end(kParts)) return fail(fmt::format("{}.parts: unknown part {}", at, p.dump()));
        // Sets the flag through the member pointer stored beside the name. Parts that are not
        // listed stay false.
        frame.*(part->second) = true;
      }
    }
    table.frames_.push_back(frame);
  }
  // The decoration list may be absent, unlike "frames", but if present it must hold non-empty
  // strings only.
  if (doc.contains("decorations")) {
    if (!doc["decorations"].is_array()) return fail("\"decorations\" is not a list");
    for (const json& d : doc["decorations"]) {
      if (!d.is_string() || d.get<std::string>().empty()) return fail("a decoration is not a name");
      table.decorations_.push_back(d.get<std::string>());
    }
  }
  return table;
}

// Puts the path in front of Parse's message. The error pointer may be null.
std::optional<ShopPanelFrames> ShopPanelFrames::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  auto table = Parse(text.str(), &why);
  if (!table && error) *error = file.string() + ": " + why;
  return table;
}

const ShopPanelFrames& ShopPanelFrames::Current() {
  (void)kResetRegistered;
  if (!current) {
    std::string error;
    auto table = LoadFile(platform::config::PackagedDataDir() / "ui" / "ShopPanelFrames.json", &error);
    if (!table) platform::engine::Log::Error("the shop's panel frames do not load, no pack gets a panel: " + error);
    // A failed load is cached too, as an empty table, so the error is logged once and the file is
    // not tried again until the reset callback runs.
    current = std::make_unique<ShopPanelFrames>(table ? std::move(*table) : ShopPanelFrames());
  }
  return *current;
}

// The pointer leads into frames_, so it is valid only as long as this table.
const ShopPanelFrame* ShopPanelFrames::Find(ShopItemFrame frame) const {
  for (const ShopPanelFrame& f : frames_)
    if (f.frame == frame) return &f;
  return nullptr;
}

bool ShopPanelFrames::HasDecoration(std::string_view name) const {
  return std::find(decorations_.begin(), decorations_.end(), name) != decorations_.end();
}

// Collects every problem it meets rather than stopping at the first; only an unreadable table ends
// it early, since nothing else can be compared then.
std::vector<std::string> CheckShopPanelFrames(const std::filesystem::path& dataDir,
                                              const Utility::MasterDataManager& master) {
  std::vector<std::string> problems;
  std::string error;
  const auto table = ShopPanelFrames::LoadFile(dataDir / "ui" / "ShopPanelFrames.json", &error);
  if (!table) {
    problems.push_back("shop panels: " + error);
    return problems;
  }
  for (const auto& [frame, name] : kFrameNames)
    if (table->Find(frame) == nullptr) problems.push_back(fmt::format("shop panels: the frame {} has no template", name));
  for (const std::string& name : table->Decorations()) {
    std::string why;
    if (!platform::ui::AnimatorController::LoadFile(dataDir / "ui" / "animators" / (name + ".json"), &why))
      problems.push_back(fmt::format("shop panels: the decoration {} has no animator controller: {}", name, why));
  }
  for (const auto& row : master.ShopMasterDataList()) {
    // Compares the row's item count with the template's icon count: six items in a frame with five
    // icons are reported, five are not. SpecialItemPackPanel logs an error for such a pack when it
    // is filled.
    const ShopPanelFrame* frame = table->Find(row.Frame());
    if (frame == nullptr) continue;  // named above
    // The premium pass shows its guardian, not its items.
    if (row.Group() != static_cast<int32_t>(ShopItemType::PremiumPass) &&
        static_cast<int>(row.ShopItemDataList().size()) > frame->iconCount)
      problems.push_back(fmt::format("ShopData {}: {} items where the frame {} has {} icons", row.Id(),
                                     row.ShopItemDataList().size(), ShopPanelFrames::FrameName(row.Frame()),
                                     frame->iconCount));
    // An empty animation name means the pack has no decoration, so it is no problem.
    if (!row.AnimationName().empty() && !table->HasDecoration(row.AnimationName()))
      problems.push_back(fmt::format("ShopData {}: no decoration named {}", row.Id(), row.AnimationName()));
  }
  return problems;
}

}  // namespace Orvane
