/*
 * Keeps the font assets and text materials by name and measures characters through FreeType. A
 * name resolves to an open face in two steps: assetFaces_ remembers the result for each name, and
 * faces_ owns one face per file and index. Glyph data is read on first use and kept in the face,
 * in em units. Changes to assets or glyph caches settle deferred text sizes first and raise the
 * generation, so that kept measurements are made again. The UTF-8 helpers at the end stand apart
 * from the registry.
 */
#include "platform/ui/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Text.h"

namespace platform::ui {

namespace {

const bool kResetRegistered = engine::ProcessState::Register("ui.fonts", [] { Fonts::Instance().Clear(); });

// For example "fonts/a.ttc#1". The path is compared as text, so two spellings of one path open the
// file twice.
std::string FaceKey(const FontAsset& a) { return a.file.string() + "#" + std::to_string(a.face); }

}  // namespace

// An opened font face with its glyph cache, or the record of a failed open. Owns the FreeType
// face, so it must be destroyed while the library is still alive.
struct Fonts::Face {
  FT_Face face = nullptr;
  bool failed = false;
  FaceMetrics metrics;
  std::unordered_map<char32_t, Glyph> glyphs;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

Fonts& Fonts::Instance() {
  static Fonts fonts;
  (void)kResetRegistered;
  return fonts;
}

Fonts::Fonts() {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    engine::Log::Error("FreeType did not start; texts measure as empty");
    // The registry still works without the library: OpenFace fails for each asset and advances are
    // 0.
    lib = nullptr;
  }
  library_ = lib;
}

Fonts::~Fonts() {
  // The faces go first: closing the library frees the faces still open in it, and ~Face would then
  // free them again.
  faces_.clear();
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool Fonts::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return LoadText(ss.str(), file.parent_path(), error);
}

bool Fonts::LoadText(const std::string& json, const std::filesystem::path& base, std::string* error) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
  // turns into an error.
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("fonts") || !doc["fonts"].is_object()) {
    if (error) *error = "a font list is an object with an object \"fonts\"";
    return false;
  }
  // Entries are collected here and added only after all have passed, so one bad entry leaves the
  // registry as it was.
  std::vector<FontAsset> read;
  for (const auto& [name, entry] : doc["fonts"].items()) {
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
      if (error) *error = "the font " + name + " has no \"file\"";
      return false;
    }
    FontAsset a;
    a.name = name;
    a.file = entry["file"].get<std::string>();
    // With the base "data/fonts", the file "a.ttf" becomes "data/fonts/a.ttf"; an absolute path
    // stays as it is.
    if (a.file.is_relative()) a.file = base / a.file;
    if (entry.contains("face")) {
      if (!entry["face"].is_number_integer() || entry["face"].get<int>() < 0) {
        if (error) *error = "the font " + name + " has a bad \"face\"";
        return false;
      }
      a.face = entry["face"].get<int>();
    }
    read.push_back(std::move(a));
  }
  for (auto& a : read) AddAsset(std::move(a));
  return true;
}

void Fonts::AddAsset(FontAsset asset) {
  if (asset.material.empty()) asset.material = asset.name + " Material";
  // Replaces a material of the same name, so adding an asset again resets its outline to black
  // with width 0.
  AddMaterial({asset.material, asset.name, {0, 0, 0, 1}, 0});
  const std::string name = asset.name;
  ResolveDeferredSizes();  // measured with the fonts they were asked with
  assets_[name] = std::move(asset);
  // Drops the remembered face, or a remembered failure, so the next lookup uses the new file. The
  // old face stays in faces_, where another asset may share it.
  assetFaces_.erase(name);
  ++generation_;
}

const FontAsset* Fonts::FindAsset(std::string_view name) const {
  auto it = assets_.find(std::string(name));
  return it == assets_.end() ? nullptr : &it->second;
}

std::vector<std::string> Fonts::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [n, a] : assets_) names.push_back(n);
  // The map has no fixed order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

void Fonts::AddMaterial(TextMaterial material) {
  const std::string name = material.name;
  materials_[name] = std::move(material);
}

void Fonts::RemoveMaterial(std::string_view name) { materials_.erase(std::string(name)); }

TextMaterial* Fonts::FindMaterial(std::string_view name) {
  auto it = materials_.find(std::string(name));
  return it == materials_.end() ? nullptr : &it->second;
}

// A null result is remembered too, so an unknown name costs one search until AddAsset erases its
// entry. The pointer is borrowed from faces_, whose unique_ptrs keep it steady as the map grows.
Fonts::Face* Fonts::FaceOf(std::string_view assetName) {
  const std::string name(assetName);
  if (auto it = assetFaces_.find(name); it != assetFaces_.end()) return it->second;
  Face* face = OpenFace(name);
  assetFaces_[name] = face;
  return face;
}

Fonts::Face* Fonts::OpenFace(const std::string& assetName) {
  const FontAsset* asset = FindAsset(assetName);
  if (!asset) return nullptr;
  const std::string key = FaceKey(*asset);
  auto it = faces_.find(key);
  // A failed open is kept as a record, so the file is not tried or logged again until Clear.
  if (it != faces_.end()) return it->second->failed ? nullptr : it->second.get();
  auto face = std::make_unique<Face>();
  FT_Face f = nullptr;
  if (!library_ || FT_New_Face(static_cast<FT_Library>(library_), asset->file.c_str(), asset->face, &f) != 0) {
    engine::Log::Error("the font " + asset->name + " does not open: " + asset->file.string() + " face " +
                       std::to_string(asset->face));
    face->failed = true;
    faces_[key] = std::move(face);
    return nullptr;
  }
  face->face = f;
  // Font units divided by this give em units: an ascender of 1900 at 2000 units per em is 0.95. A
  // face that reports no units is taken as 1000.
  const float upem = f->units_per_EM > 0 ? static_cast<float>(f->units_per_EM) : 1000.0f;
  face->metrics.ascender = static_cast<float>(f->ascender) / upem;
  face->metrics.descender = static_cast<float>(f->descender) / upem;
  face->metrics.lineHeight = static_cast<float>(f->height) / upem;
  Face* raw = face.get();
  faces_[key] = std::move(face);
  return raw;
}

// Reads a glyph once per face. A missing character has index 0, so it gets the advance of the
// font's fallback glyph while present stays false. If loading fails the advance is 0, and that is
// kept as well.
const Fonts::Glyph& Fonts::GlyphOf(Face& face, char32_t cp) {
  auto it = face.glyphs.find(cp);
  if (it != face.glyphs.end()) return it->second;
  Glyph g;
  const FT_UInt index = FT_Get_Char_Index(face.face, cp);
  g.present = index != 0;
  // Unscaled advances: a text's width is then exactly proportional to its size.
  if (FT_Load_Glyph(face.face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
    const float upem = face.face->units_per_EM > 0 ? static_cast<float>(face.face->units_per_EM) : 1000.0f;
    // Unscaled advances are in font units: 1024 of 2048 is 0.5 em, or 20 pixels at size 40.
    g.advance = static_cast<float>(face.face->glyph->advance.x) / upem;
  }
  return face.glyphs.emplace(cp, g).first->second;
}

bool Fonts::Opens(std::string_view asset) { return FaceOf(asset) != nullptr; }

float Fonts::Advance(Face* face, char32_t cp) { return face ? GlyphOf(*face, cp).advance : 0.0f; }

float Fonts::Advance(std::string_view asset, char32_t cp) {
  Face* f = FaceOf(asset);
  return f ? GlyphOf(*f, cp).advance : 0.0f;
}

bool Fonts::HasGlyph(std::string_view asset, char32_t cp) {
  Face* f = FaceOf(asset);
  return f && GlyphOf(*f, cp).present;
}

FaceMetrics Fonts::Metrics(std::string_view asset) {
  Face* f = FaceOf(asset);
  // An asset that does not open gets the default metrics, so its lines keep a height although its
  // advances are 0.
  return f ? f->metrics : FaceMetrics{};
}

// The face stays open and pointers to it stay valid, but other assets that share it lose their
// cached glyphs too.
void Fonts::ClearGlyphCache(std::string_view asset) {
  ResolveDeferredSizes();
  if (Face* f = FaceOf(asset)) f->glyphs.clear();
  ++generation_;
}

// Only looks and never opens a face, so an asset not measured yet counts 0. Assets sharing a face
// report the same count.
size_t Fonts::CachedGlyphCount(std::string_view assetName) const {
  const FontAsset* asset = FindAsset(assetName);
  if (!asset) return 0;
  auto it = faces_.find(FaceKey(*asset));
  return it == faces_.end() ? 0 : it->second->glyphs.size();
}

void Fonts::Clear() {
  // Must come before the maps are emptied, while the assets to measure with still exist.
  ResolveDeferredSizes();
  ++generation_;
  assetFaces_.clear();
  assets_.clear();
  materials_.clear();
  faces_.clear();
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    // For C3 A9, C3 gives length 2 and the bits 3, and A9 adds 0x29, making U+00E9.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + static_cast<size_t>(n) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < n; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips only the lead byte, so a good character after it survives: C3 41 reads as U+FFFD and
      // then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace platform::ui
