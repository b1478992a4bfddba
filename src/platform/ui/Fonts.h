#pragma once
// Font assets and text materials. A font asset names a font file and the face inside
// it (a collection holds several); its advances and line metrics are read with FreeType
// from that very file, so a headless run measures what the window draws. A text
// material is the look a label draws with: the font asset whose atlas it samples and an
// outline. Both are process-wide registries; ResetProcessState() empties them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"

namespace platform::ui {

struct FontAsset {
  std::string name;             // "Font_EN"
  std::filesystem::path file;   // the font file
  int face = 0;                 // the face inside a collection
  std::string material;         // its own material's name
};

struct TextMaterial {
  std::string name;
  std::string mainTexture;            // the font asset whose glyphs it draws
  engine::Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;             // a fraction of the font size; 0 draws no outline
};

// One face's metrics in em units (1 em = the font size in pixels).
struct FaceMetrics {
  float ascender = 0.8f;
  float descender = -0.2f;   // below the baseline, negative
  float lineHeight = 1.0f;   // baseline to baseline
};

class Fonts {
 public:
  static Fonts& Instance();
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Reads {"fonts": {name: {"file": path, "face": n}}}. A relative path is taken from
  // the data file's folder. On failure nothing is added and `error` says why.
  bool LoadFile(const std::filesystem::path& file, std::string* error);
  bool LoadText(const std::string& json, const std::filesystem::path& base, std::string* error);
  // Adds or replaces an asset; its own material (name + " Material") is made with it.
  void AddAsset(FontAsset asset);
  const FontAsset* FindAsset(std::string_view name) const;
  std::vector<std::string> AssetNames() const;

  void AddMaterial(TextMaterial material);
  void RemoveMaterial(std::string_view name);
  TextMaterial* FindMaterial(std::string_view name);

  // Whether the asset's file opens with FreeType.
  bool Opens(std::string_view asset);
  // The advance of a code point in em units; 0 for an asset that does not open.
  float Advance(std::string_view asset, char32_t codePoint);
  bool HasGlyph(std::string_view asset, char32_t codePoint);
  FaceMetrics Metrics(std::string_view asset);
  // Forgets the glyph data read so far for the asset (read again on demand).
  void ClearGlyphCache(std::string_view asset);
  size_t CachedGlyphCount(std::string_view asset) const;

  void Clear();
  // Changes whenever assets are added or cleared or a glyph cache is cleared, so kept
  // measurements know to measure again.
  uint64_t Generation() const { return generation_; }

  // An asset's face resolved once, for measuring many characters; nullptr when the
  // asset is unknown or its file does not open. Valid until the registry changes.
  struct Face;
  Face* FaceOf(std::string_view asset);
  float Advance(Face* face, char32_t codePoint);

 private:
  struct Glyph {
    float advance = 0;
    bool present = false;
  };
  const Glyph& GlyphOf(Face& face, char32_t cp);
  Face* OpenFace(const std::string& asset);

  void* library_ = nullptr;  // FT_Library
  uint64_t generation_ = 1;
  std::unordered_map<std::string, FontAsset> assets_;
  std::unordered_map<std::string, TextMaterial> materials_;
  // One open face per file and face index, shared by assets that name the same.
  std::unordered_map<std::string, std::unique_ptr<Face>> faces_;
  // The face each asset name resolved to.
  std::unordered_map<std::string, Face*> assetFaces_;
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace platform::ui
