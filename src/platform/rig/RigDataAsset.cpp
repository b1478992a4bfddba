#include "platform/rig/RigDataAsset.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace platform::rig {

namespace {

using nlohmann::json;

std::string Text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

float Number(const json& j, const char* key, float fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  const double v = it->get<double>();
  return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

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

// Textures in the file are plain colour fields; their size is bounded so that a
// broken file cannot ask for gigabytes.
constexpr int kMaxTextureSide = 8192;

bool ReadTexture(const json& j, std::shared_ptr<assets::Texture>& out, std::string* error) {
  const int width = j.value("width", 0);
  const int height = j.value("height", 0);
  if (width < 0 || height < 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
    if (error) *error = "texture size out of range";
    return false;
  }
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                               Colour(Text(j, "color")));
  out = std::make_shared<assets::Texture>(Text(j, "name"), width, height, std::move(pixels));
  return true;
}

}  // namespace

std::shared_ptr<RigData> ReadSkeletonData(const std::string& text, std::string* error) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "the skeleton is not a JSON object";
    return nullptr;
  }
  auto data = std::make_shared<RigData>();
  data->name = Text(j, "name");
  try {
    for (const auto& b : j.value("bones", json::array())) {
      data->bones.push_back({Text(b, "name"), Text(b, "parent"), {Number(b, "x", 0), Number(b, "y", 0)}});
    }
    for (const auto& s : j.value("slots", json::array())) {
      data->slots.push_back({Text(s, "name"), Text(s, "bone"), Text(s, "attachment")});
    }
    for (const auto& a : j.value("attachments", json::array())) {
      AttachmentData attachment;
      attachment.name = Text(a, "name");
      attachment.type = Text(a, "type") == "boundingbox" ? AttachmentType::BoundingBox : AttachmentType::Region;
      for (const auto& v : a.value("vertices", json::array())) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
          if (error) *error = "attachment " + attachment.name + ": a vertex is not two numbers";
          return nullptr;
        }
        attachment.vertices.push_back({v[0].get<float>(), v[1].get<float>()});
      }
      data->attachments.push_back(std::move(attachment));
    }
    for (const auto& a : j.value("animations", json::array())) {
      AnimationData animation;
      animation.name = Text(a, "name");
      animation.duration = std::max(0.0f, Number(a, "duration", 0));
      for (const auto& e : a.value("events", json::array())) {
        EventData event;
        event.name = Text(e, "name");
        event.time = std::clamp(Number(e, "time", 0), 0.0f, animation.duration);
        event.intValue = static_cast<int>(Number(e, "int", 0));
        event.floatValue = Number(e, "float", 0);
        event.stringValue = Text(e, "string");
        animation.events.push_back(std::move(event));
      }
      for (const auto& k : a.value("attachments", json::array())) {
        animation.attachments.push_back({Text(k, "slot"), std::clamp(Number(k, "time", 0), 0.0f, animation.duration),
                                         Text(k, "attachment")});
      }
      for (auto& key : animation.attachments) {
        for (size_t i = 0; i < data->slots.size(); ++i)
          if (data->slots[i].name == key.slot) key.slotIndex = static_cast<int>(i);
        for (size_t i = 0; i < data->attachments.size(); ++i)
          if (!key.attachment.empty() && data->attachments[i].name == key.attachment)
            key.attachmentIndex = static_cast<int>(i);
      }
      std::stable_sort(animation.events.begin(), animation.events.end(),
                       [](const EventData& x, const EventData& y) { return x.time < y.time; });
      std::stable_sort(animation.attachments.begin(), animation.attachments.end(),
                       [](const AttachmentKey& x, const AttachmentKey& y) { return x.time < y.time; });
      data->animations.push_back(std::move(animation));
    }
  } catch (const json::exception& e) {
    if (error) *error = std::string("the skeleton is malformed: ") + e.what();
    return nullptr;
  }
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

AtlasAsset::AtlasAsset(std::shared_ptr<assets::TextAsset> atlasFile,
                       std::vector<std::shared_ptr<assets::Material>> materials)
    : atlasFile_(std::move(atlasFile)), materials_(std::move(materials)) {}

std::shared_ptr<AtlasAsset> AtlasAsset::CreateRuntimeInstance(std::shared_ptr<assets::TextAsset> atlasFile,
                                                              std::vector<std::shared_ptr<assets::Material>> materials,
                                                              bool initialize) {
  auto atlas = std::make_shared<AtlasAsset>(std::move(atlasFile), std::move(materials));
  if (initialize) atlas->Initialize();
  return atlas;
}

bool AtlasAsset::Initialize() {
  regions_.clear();
  if (atlasFile_) {
    const std::string& text = atlasFile_->Text();
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // "key: value" lines describe the page or region above them.
      if (!line.empty() && line.find(':') == std::string::npos) regions_.push_back(line);
      start = end + 1;
    }
  }
  bool textured = !materials_.empty();
  for (const auto& m : materials_) textured = textured && m && m->MainTexture();
  initialized_ = textured;
  return initialized_;
}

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
  std::string key = skeletonJson ? skeletonJson->Key() : std::string();
  auto rig = std::make_shared<RigDataAsset>(std::move(key), std::move(skeletonJson), std::move(atlasAssets), scale);
  if (initialize) rig->GetSkeletonData(true);
  return rig;
}

assets::AssetPtr RigDataAsset::Read(const std::string& key, std::string bytes, std::string* error) {
  json j = json::parse(bytes, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "rig data is not a JSON object";
    return nullptr;
  }
  auto skeleton = j.find("skeleton");
  if (skeleton == j.end() || !(skeleton->is_object() || skeleton->is_string())) {
    if (error) *error = "rig data has no skeleton";
    return nullptr;
  }
  const std::string name = Text(j, "name");
  auto skeletonText =
      std::make_shared<assets::TextAsset>(name + "_Skeleton", skeleton->is_string() ? skeleton->get<std::string>()
                                                                                     : skeleton->dump());
  std::vector<std::shared_ptr<AtlasAsset>> atlases;
  try {
    for (const auto& a : j.value("atlases", json::array())) {
      std::vector<std::shared_ptr<assets::Material>> materials;
      for (const auto& m : a.value("materials", json::array())) {
        std::shared_ptr<assets::Texture> texture;
        if (auto t = m.find("texture"); t != m.end() && t->is_object() && !ReadTexture(*t, texture, error)) {
          return nullptr;
        }
        materials.push_back(std::make_shared<assets::Material>(Text(m, "name"), std::move(texture)));
      }
      auto atlas = AtlasAsset::CreateRuntimeInstance(
          std::make_shared<assets::TextAsset>(Text(a, "name") + "_Text", Text(a, "text")), std::move(materials), true);
      atlas->SetName(Text(a, "name"));
      atlases.push_back(std::move(atlas));
    }
  } catch (const json::exception& e) {
    if (error) *error = std::string("rig data is malformed: ") + e.what();
    return nullptr;
  }
  auto rig = std::make_shared<RigDataAsset>(key, std::move(skeletonText), std::move(atlases), Number(j, "scale", 1.0f));
  rig->SetName(name);
  if (auto mix = j.find("mix"); mix != j.end() && mix->is_object()) {
    for (const auto& v : mix->value("from", json::array())) rig->fromAnimation.push_back(v.is_string() ? v.get<std::string>() : "");
    for (const auto& v : mix->value("to", json::array())) rig->toAnimation.push_back(v.is_string() ? v.get<std::string>() : "");
    for (const auto& v : mix->value("duration", json::array())) rig->duration.push_back(v.is_number() ? v.get<float>() : 0.0f);
    rig->defaultMix = Number(*mix, "default", rig->defaultMix);
  }
  if (!rig->GetSkeletonData(true)) {
    std::string why;
    ReadSkeletonData(rig->skeletonJson_->Text(), &why);
    if (error) *error = why;
    return nullptr;
  }
  return rig;
}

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
  for (auto& atlas : atlasAssets_) {
    if (!atlas) continue;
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
