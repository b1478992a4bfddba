/*
 * Turns the JSON of a rig file into skeleton data, atlases with their materials and textures, and
 * mix settings, and frees them again. RigDataAsset::Read is the way in from the loader: it parses
 * the bytes, builds the atlases, then reads the skeleton from the same document or from a text
 * held inside it. Broken items throw Malformed out of the nested list callbacks; the reading
 * functions catch it and answer with null and a message. The skeleton's text stays with the asset,
 * so GetSkeletonData can parse it when no skeleton data is held yet.
 */
#include "platform/rig/RigDataAsset.h"

#include <algorithm>
#include <cmath>
#include <simdjson.h>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace platform::rig {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// The rig files are read when a group of enemies first appears, in the middle of a
// battle: simdjson reads them several times faster than a tree of maps would.
// Each kind of text has its own parser, as a rig file's skeleton may be a text of its
// own, read while the file's document is still in use.
simdjson::dom::parser& RigFileParser() {
  // A simdjson element is a view into its parser's document and dies when that parser parses
  // again. One parser per thread keeps threads from overwriting each other's documents.
  thread_local simdjson::dom::parser parser;
  return parser;
}
simdjson::dom::parser& SkeletonParser() {
  thread_local simdjson::dom::parser parser;
  return parser;
}

// Parses a document; a leading byte order mark is passed over.
bool ParseJson(simdjson::dom::parser& parser, std::string_view text, element& out) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // With its default arguments parse copies the text into a padded buffer when it has to, so the
  // caller's string needs no spare bytes at its end.
  return parser.parse(text.data(), text.size()).get(out) == simdjson::SUCCESS;
}

// A key of an object, or nothing. A key written twice means its last value.
bool Field(element o, std::string_view key, element& out) {
  // A value that is no object counts as one without the key. Text and Number then give their
  // defaults, so a bone written as plain 5 reads as a nameless bone at 0, 0. `out` stays untouched
  // when nothing is found.
  if (o.type() != element_type::OBJECT) return false;
  bool found = false;
  for (auto field : simdjson::dom::object(o)) {
    if (field.key != key) continue;
    out = field.value;
    found = true;
  }
  return found;
}

bool IsNumber(element e) {
  const element_type t = e.type();
  return t == element_type::DOUBLE || t == element_type::INT64 || t == element_type::UINT64;
}

// A number as the type asked for, cast from the type it was written as.
template <typename T>
T NumberAs(element e) {
  // Check IsNumber first: for a string or a list the default branch's conversion to double throws
  // a simdjson error, which the Malformed handlers do not catch.
  switch (e.type()) {
    case element_type::INT64: return static_cast<T>(int64_t(e));
    case element_type::UINT64: return static_cast<T>(uint64_t(e));
    default: return static_cast<T>(double(e));
  }
}

std::string Text(element o, std::string_view key) {
  element v;
  if (!Field(o, key, v) || v.type() != element_type::STRING) return std::string();
  return std::string(std::string_view(v));
}

// The fallback stands in for a missing key and also for a value of another type: "x": "5" is a
// string, so it gives the fallback and not 5.
float Number(element o, std::string_view key, float fallback) {
  element v;
  if (!Field(o, key, v) || !IsNumber(v)) return fallback;
  const double d = NumberAs<double>(v);
  return std::isfinite(d) ? static_cast<float>(d) : fallback;
}

// Thrown out of a reading: `why` follows "malformed: " unless it is the whole message.
struct Malformed {
  std::string why;
  bool whole = false;
};

// Each item of a list: none when the key is missing or null, and a lone value is a
// list of itself. An object's values are its items, by their keys in order (a key
// written twice: its last value), as the files were read before.
template <typename F>
void Each(element o, std::string_view key, F&& f) {
  element list;
  if (!Field(o, key, list)) return;
  switch (list.type()) {
    case element_type::NULL_VALUE: return;
    case element_type::ARRAY:
      for (element item : simdjson::dom::array(list)) f(item);
      return;
    case element_type::OBJECT: {
      std::vector<std::pair<std::string_view, element>> items;
      for (auto field : simdjson::dom::object(list)) items.emplace_back(field.key, field.value);
      // The sort must be stable: equal keys then stay in file order, and the last of a run is the
      // last one written. {"b":1, "a":2, "b":3} sorts to a:2, b:1, b:3, and f gets 2, then 3.
      std::stable_sort(items.begin(), items.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
      for (size_t i = 0; i < items.size(); ++i)
        if (i + 1 == items.size() || items[i + 1].first != items[i].first) f(items[i].second);
      return;
    }
    default: f(list);
  }
}

// Lists are looked up in an item, so the item must be an object.
void NeedObject(element e, const char* what) {
  if (e.type() != element_type::OBJECT) throw Malformed{std::string(what) + " is not an object"};
}

// Exactly eight hex digits, the first ending in the top four bits: "12345678" gives 0x12345678.
// Any other length, an empty text from a missing key included, or a bad digit gives all bits set.
uint32_t Colour(const std::string& hex) {
  if (hex.size() != 8) return 0xFFFFFFFFu;
  uint32_t v = 0;
  for (char c : hex) {
    v <<= 4;
    if (c >= '0' && c <= '9') v |= static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') v |= static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') v |= static_cast<uint32_t>(c - 'A' + 10);
    else return 0xFFFFFFFFu;
  }
  return v;
}

// A texture's side: a number (or a truth value, as 0 or 1), 0 when left out.
int Side(element o, std::string_view key) {
  element v;
  if (!Field(o, key, v)) return 0;
  if (v.type() == element_type::BOOL) return bool(v) ? 1 : 0;
  // Stricter than Number: a side that is present but null or a string rejects the whole rig file
  // instead of falling back.
  if (!IsNumber(v)) throw Malformed{std::string(key) + " is not a number"};
  return NumberAs<int>(v);
}

// Textures in the file are plain colour fields; their size is bounded so that a
// broken file cannot ask for gigabytes.
constexpr int kMaxTextureSide = 8192;

bool ReadTexture(element j, std::shared_ptr<assets::Texture>& out, std::string* error) {
  const int width = Side(j, "width");
  const int height = Side(j, "height");
  // Checked before the pixels are allocated. The largest allowed texture, 8192 by 8192, takes
  // 67,108,864 pixels of 4 bytes, or 256 MiB. A side of 0 passes and gives an empty pixel list.
  if (width < 0 || height < 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
    if (error) *error = "texture size out of range";
    return false;
  }
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                               Colour(Text(j, "color")));
  out = std::make_shared<assets::Texture>(Text(j, "name"), width, height, std::move(pixels));
  return true;
}

// Copies all it needs out of the document, so the result outlives the parser's next use. On
// failure the half-filled data is dropped and null returned; `error` may be null.
std::shared_ptr<RigData> ReadSkeleton(element j, std::string* error) {
  if (j.type() != element_type::OBJECT) {
    if (error) *error = "the skeleton is not a JSON object";
    return nullptr;
  }
  auto data = std::make_shared<RigData>();
  data->name = Text(j, "name");
  try {
    Each(j, "bones", [&](element b) {
      data->bones.push_back({Text(b, "name"), Text(b, "parent"), {Number(b, "x", 0), Number(b, "y", 0)}});
    });
    Each(j, "slots", [&](element s) { data->slots.push_back({Text(s, "name"), Text(s, "bone"), Text(s, "attachment")}); });
    Each(j, "attachments", [&](element a) {
      NeedObject(a, "an attachment");
      AttachmentData attachment;
      attachment.name = Text(a, "name");
      attachment.type = Text(a, "type") == "boundingbox" ? AttachmentType::BoundingBox : AttachmentType::Region;
      Each(a, "vertices", [&](element v) {
        // The message names the attachment and is marked whole, so the handler below adds no
        // "malformed" prefix to it.
        auto bad = [&] { return Malformed{"attachment " + attachment.name + ": a vertex is not two numbers", true}; };
        if (v.type() != element_type::ARRAY) throw bad();
        simdjson::dom::array xy(v);
        element x, y;
        // The order matters: x and y are set by the two get calls, which return an error code on
        // failure, and may be type-checked only after that. [1, 2, 3] fails on size, [1, "2"] on
        // type.
        if (xy.size() != 2 || xy.at(0).get(x) || xy.at(1).get(y) || !IsNumber(x) || !IsNumber(y)) throw bad();
        attachment.vertices.push_back({NumberAs<float>(x), NumberAs<float>(y)});
      });
      data->attachments.push_back(std::move(attachment));
    });
    Each(j, "animations", [&](element a) {
      NeedObject(a, "an animation");
      AnimationData animation;
      animation.name = Text(a, "name");
      // Must be read before the events and keys and must not be negative: it is the upper bound of
      // their clamps, and std::clamp needs its upper bound at or above the lower. With a duration
      // of 2, an event at 2.5 moves to 2.
      animation.duration = std::max(0.0f, Number(a, "duration", 0));
      Each(a, "events", [&](element e) {
        EventData event;
        event.name = Text(e, "name");
        event.time = std::clamp(Number(e, "time", 0), 0.0f, animation.duration);
        event.intValue = static_cast<int>(Number(e, "int", 0));
        event.floatValue = Number(e, "float", 0);
        event.stringValue = Text(e, "string");
        animation.events.push_back(std::move(event));
      });
      Each(a, "attachments", [&](element k) {
        animation.attachments.push_back({Text(k, "slot"), std::clamp(Number(k, "time", 0), 0.0f, animation.duration),
                                         Text(k, "attachment")});
      });
      // Names become indexes here, which works because slots and attachments were read above,
      // wherever they stand in the file. With no break in the loops, the last of several equal
      // names wins. An unknown slot or attachment, or an empty attachment name, leaves the key's
      // index at its initial value.
      for (auto& key : animation.attachments) {
        for (size_t i = 0; i < data->slots.size(); ++i)
          if (data->slots[i].name == key.slot) key.slotIndex = static_cast<int>(i);
        for (size_t i = 0; i < data->attachments.size(); ++i)
          if (!key.attachment.empty() && data->attachments[i].name == key.attachment)
            key.attachmentIndex = static_cast<int>(i);
      }
      // AnimationState::QuietStep takes its short path only for events in time order. The stable
      // sort keeps events of one time in file order: a at 0.5, b at 0.2, c at 0.5 become b, a, c.
      std::stable_sort(animation.events.begin(), animation.events.end(),
                       [](const EventData& x, const EventData& y) { return x.time < y.time; });
      std::stable_sort(animation.attachments.begin(), animation.attachments.end(),
                       [](const AttachmentKey& x, const AttachmentKey& y) { return x.time < y.time; });
      data->animations.push_back(std::move(animation));
    });
  } catch (const Malformed& m) {
    if (error) *error = m.whole ? m.why : "the skeleton is malformed: " + m.why;
    return nullptr;
  }
  // A slot without a matching bone rejects the whole skeleton, so code that gets the data can
  // count on finding the bone by name. A slot that leaves its bone out has an empty name and
  // matches only a nameless bone.
  for (const auto& slot : data->slots) {
    bool found = false;
    for (const auto& bone : data->bones) found = found || bone.name == slot.bone;
    if (!found) {
      if (error) *error = "slot " + slot.name + " names no bone";
      return nullptr;
    }
  }
  return data;
}

}  // namespace

// Uses the skeleton parser, so Read can call it while elements of the rig file's own document are
// still in use.
std::shared_ptr<RigData> ReadSkeletonData(const std::string& text, std::string* error) {
  element j;
  if (!ParseJson(SkeletonParser(), text, j) || j.type() != element_type::OBJECT) {
    if (error) *error = "the skeleton is not a JSON object";
    return nullptr;
  }
  return ReadSkeleton(j, error);
}

AtlasAsset::AtlasAsset(std::shared_ptr<assets::TextAsset> atlasFile,
                       std::vector<std::shared_ptr<assets::Material>> materials)
    : atlasFile_(std::move(atlasFile)), materials_(std::move(materials)) {}

std::shared_ptr<AtlasAsset> AtlasAsset::CreateRuntimeInstance(std::shared_ptr<assets::TextAsset> atlasFile,
                                                              std::vector<std::shared_ptr<assets::Material>> materials,
                                                              bool initialize) {
  auto atlas = std::make_shared<AtlasAsset>(std::move(atlasFile), std::move(materials));
  // The result is not passed on: the caller gets the atlas even when a texture is missing.
  if (initialize) atlas->Initialize();
  return atlas;
}

// Rebuilds the region list from the atlas text and returns whether the materials are usable. It
// can be called again, as the old regions are cleared first.
bool AtlasAsset::Initialize() {
  regions_.clear();
  if (atlasFile_) {
    const std::string& text = atlasFile_->Text();
    std::size_t start = 0;
    // The loop ends because a last line without a newline sets end to the text's size and start
    // one past it. An empty text makes one pass with an empty line, which is skipped.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      // Without this, a blank line in a file with Windows line ends would be kept as a region
      // named by a lone carriage return.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // "key: value" lines describe the page or region above them.
      if (!line.empty() && line.find(':') == std::string::npos) regions_.push_back(line);
      start = end + 1;
    }
  }
  // True takes at least one material, and a main texture on every one; a null material or a
  // missing texture makes it false. The regions are kept either way.
  bool textured = !materials_.empty();
  for (const auto& m : materials_) textured = textured && m && m->MainTexture();
  initialized_ = textured;
  return initialized_;
}

// Lets go of the parts without destroying them; RigDataAsset::Destroy does that beforehand. The
// flag makes a second call do nothing.
void AtlasAsset::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  atlasFile_.reset();
  materials_.clear();
  regions_.clear();
  Dead();
}

RigDataAsset::RigDataAsset(std::string key, std::shared_ptr<assets::TextAsset> skeletonJson,
                           std::vector<std::shared_ptr<AtlasAsset>> atlasAssets, float scale)
    : Asset(std::move(key), std::string()),
      skeletonJson_(std::move(skeletonJson)),
      atlasAssets_(std::move(atlasAssets)),
      scale_(scale) {}

std::shared_ptr<RigDataAsset> RigDataAsset::CreateRuntimeInstance(std::shared_ptr<assets::TextAsset> skeletonJson,
                                                                  std::vector<std::shared_ptr<AtlasAsset>> atlasAssets,
                                                                  bool initialize, float scale) {
  // Taken before skeletonJson is moved into the new asset, since the pointer is empty after that.
  std::string key = skeletonJson ? skeletonJson->Key() : std::string();
  auto rig = std::make_shared<RigDataAsset>(std::move(key), std::move(skeletonJson), std::move(atlasAssets), scale);
  // A skeleton that fails to parse gives no warning here; the rig is still returned, and a later
  // GetSkeletonData call tries again.
  if (initialize) rig->GetSkeletonData(true);
  return rig;
}

assets::AssetPtr RigDataAsset::Read(const std::string& key, std::string bytes, std::string* error) {
  element j;
  if (!ParseJson(RigFileParser(), bytes, j) || j.type() != element_type::OBJECT) {
    if (error) *error = "rig data is not a JSON object";
    return nullptr;
  }
  element skeleton;
  if (!Field(j, "skeleton", skeleton) ||
      !(skeleton.type() == element_type::OBJECT || skeleton.type() == element_type::STRING)) {
    if (error) *error = "rig data has no skeleton";
    return nullptr;
  }
  const std::string name = Text(j, "name");
  const bool skeletonIsText = skeleton.type() == element_type::STRING;
  // The skeleton's own text: what a copy of the rig reads again.
  auto skeletonText = std::make_shared<assets::TextAsset>(
      name + "_Skeleton", skeletonIsText ? std::string(std::string_view(skeleton)) : simdjson::to_string(skeleton));
  std::vector<std::shared_ptr<AtlasAsset>> atlases;
  try {
    Each(j, "atlases", [&](element a) {
      NeedObject(a, "an atlas");
      std::vector<std::shared_ptr<assets::Material>> materials;
      Each(a, "materials", [&](element m) {
        std::shared_ptr<assets::Texture> texture;
        element t;
        // A material whose texture is missing or no object gets a null texture and the rig still
        // loads. A texture with a bad size fails the whole file, with ReadTexture's message passed
        // on as it is.
        if (Field(m, "texture", t) && t.type() == element_type::OBJECT && !ReadTexture(t, texture, error))
          throw Malformed{error ? *error : std::string(), true};
        materials.push_back(std::make_shared<assets::Material>(Text(m, "name"), std::move(texture)));
      });
      auto atlas = AtlasAsset::CreateRuntimeInstance(
          std::make_shared<assets::TextAsset>(Text(a, "name") + "_Text", Text(a, "text")), std::move(materials), true);
      atlas->SetName(Text(a, "name"));
      atlases.push_back(std::move(atlas));
    });
  } catch (const Malformed& m) {
    if (error) *error = m.whole ? m.why : "rig data is malformed: " + m.why;
    return nullptr;
  }
  auto rig = std::make_shared<RigDataAsset>(key, std::move(skeletonText), std::move(atlases), Number(j, "scale", 1.0f));
  rig->SetName(name);
  if (element mix; Field(j, "mix", mix) && mix.type() == element_type::OBJECT) {
    try {
      // An item of the wrong type is kept as an empty name, or as 0 among the durations, so the
      // items after it keep their positions in the list.
      Each(mix, "from", [&](element v) {
        rig->fromAnimation.push_back(v.type() == element_type::STRING ? std::string(std::string_view(v)) : "");
      });
      Each(mix, "to", [&](element v) {
        rig->toAnimation.push_back(v.type() == element_type::STRING ? std::string(std::string_view(v)) : "");
      });
      Each(mix, "duration", [&](element v) { rig->duration.push_back(IsNumber(v) ? NumberAs<float>(v) : 0.0f); });
    } catch (const Malformed& m) {
      if (error) *error = "rig data is malformed: " + m.why;
      return nullptr;
    }
    rig->defaultMix = Number(mix, "default", rig->defaultMix);
  }
  // Read from the document at hand; a skeleton given as text is parsed on its own.
  std::string why;
  // The text is reached through the rig because skeletonText was moved into it. `why` collects the
  // reason even when the caller passed no error string.
  rig->skeletonData_ = skeletonIsText ? ReadSkeletonData(rig->skeletonJson_->Text(), &why) : ReadSkeleton(skeleton, &why);
  if (!rig->skeletonData_) {
    if (error) *error = why;
    return nullptr;
  }
  return rig;
}

// Parses on first need and keeps the result. A failure is not remembered: each later call parses
// the text again and, unless quiet, warns again. After Destroy there is no text, so it returns
// null.
std::shared_ptr<const RigData> RigDataAsset::GetSkeletonData(bool quiet) {
  if (skeletonData_) return skeletonData_;
  if (!skeletonJson_) return nullptr;
  std::string error;
  skeletonData_ = ReadSkeletonData(skeletonJson_->Text(), &error);
  if (!skeletonData_ && !quiet) engine::Log::Warning("rig " + name_ + ": " + error);
  return skeletonData_;
}

void RigDataAsset::Destroy() {
  if (IsDestroyed()) return;
  // A loaded rig owns its parts: unloading it frees them all.
  skeletonData_.reset();
  // Dropping skeletonData_ above releases only this asset's share: an AnimationState holds its own
  // shared pointer, so the data it plays stays alive.
  for (auto& atlas : atlasAssets_) {
    if (!atlas) continue;
    // Materials, textures and the atlas file must go before atlas->Destroy, which empties the list
    // and the pointer they are reached through.
    for (const auto& material : atlas->Materials()) {
      if (!material) continue;
      if (material->MainTexture()) material->MainTexture()->Destroy();
      material->Destroy();
    }
    if (atlas->AtlasFile()) atlas->AtlasFile()->Destroy();
    atlas->Destroy();
  }
  atlasAssets_.clear();
  if (skeletonJson_) skeletonJson_->Destroy();
  skeletonJson_.reset();
  Asset::Destroy();
  Dead();
}

}  // namespace platform::rig
