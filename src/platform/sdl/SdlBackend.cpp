/*
 * Opens a desktop window, feeds its input to the engine's world and draws the UI's draw list into
 * it. Open builds the Renderer and the Events with the same logical size. In a frame, PumpEvents
 * turns SDL's queue into engine input and text for the focused field, and Present draws the list
 * and shows it. Textures, fonts and rendered text are created on first use and cached in the
 * Renderer, failures included. The engine's coordinates start bottom-left and SDL's top-left, so y
 * is flipped on the way in and on the way out. Present keeps a copy of its list, from which
 * Screenshot draws the frame again.
 */
#include "platform/sdl/SdlBackend.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/codec/Png.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widgets.h"

namespace platform::sdl {
namespace {

// A 5x7 caption font: digits, capitals (lower case is drawn as upper case) and a few
// marks. Each glyph is seven rows of five columns, '#' lit.
struct Glyph {
  char c;
  const char* rows[7];
};
// FindGlyph looks through this table, so a new mark needs just a new entry with seven strings of
// five characters.
constexpr Glyph kGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'/', {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."}},
};

// Returns nullptr for a character without a glyph, such as a space; DrawText then leaves its cell
// blank.
const Glyph* FindGlyph(char c) {
  // The cast to unsigned char matters: toupper is undefined for negative values, which bytes of
  // UTF-8 text can be.
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

// Clamps and rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.3 gives 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// ---- events: SDL's queue into the world's ----

struct SdlBackend::Events {
  int logicalHeight = 1920;
  bool pointerHeld = false;

  // The desktop's clipboard and the engine's are one: a copy in the game reaches the
  // desktop, Ctrl+V reads the desktop's.
  std::string clipboardSeen;

  // Gives nullptr when there is no event system, nothing is selected or the selected object has no
  // input field; key and text events then pass it by.
  static ui::InputField* FocusedField() {
    ui::EventSystem* es = ui::EventSystem::Current();
    engine::GameObject* go = es ? es->CurrentSelectedGameObject() : nullptr;
    return go ? go->GetComponent<ui::InputField>() : nullptr;
  }

  void Pump(engine::World& world) {
    // Compared with the last text seen, so the desktop's clipboard is written when the game copies
    // something new and not on every pump, which would overwrite copies made in other programs.
    if (ui::EventSystem* es = ui::EventSystem::Current(); es && es->Clipboard() != clipboardSeen) {
      clipboardSeen = es->Clipboard();
      SDL_SetClipboardText(clipboardSeen.c_str());
    }
    SDL_Event ev;
    // Builds and queues one engine event. With a logical height of 1920, a mouse y of 1900 becomes
    // 20 from the bottom. Events without a position use the defaults and should be read by type
    // and value alone.
    auto push = [&](engine::InputEvent::Type type, int x = 0, int y = 0, bool value = false) {
      engine::InputEvent e;
      e.type = type;
      // SDL maps the mouse into logical pixels; screen positions start bottom-left.
      e.position = {static_cast<float>(x), static_cast<float>(logicalHeight - y)};
      e.value = value;
      world.PushInput(e);
    };
    using T = engine::InputEvent::Type;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT: push(T::Quit); break;
        case SDL_KEYDOWN:
          // Key repeats are ignored, so holding Escape sends one back key. Backspace below has no
          // such test and keeps deleting while held.
          if (ev.key.keysym.sym == SDLK_ESCAPE && !ev.key.repeat) push(T::BackKey);
          if (ui::InputField* field = FocusedField()) {
            const SDL_Keycode key = ev.key.keysym.sym;
            if (key == SDLK_BACKSPACE) field->SendText("\b");
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) field->SendText("\n");
            // The desktop's text goes into the engine's clipboard first, because SendPaste is
            // given no text of its own. Recording it in clipboardSeen stops the next pump from
            // sending the same text back to the desktop.
            if (key == SDLK_v && (ev.key.keysym.mod & KMOD_CTRL) != 0) {
              if (char* text = SDL_GetClipboardText()) {
                // Copied before SDL_free releases SDL's buffer.
                clipboardSeen = text;
                SDL_free(text);
                if (ui::EventSystem* es = ui::EventSystem::Current()) es->SetClipboard(clipboardSeen);
              }
              field->SendPaste();
            }
          }
          break;
        case SDL_TEXTINPUT:
          // Printable characters arrive here with keyboard layout and input method applied, which
          // is why the key handler above deals just with editing keys.
          if (ui::InputField* field = FocusedField()) field->SendText(ev.text.text);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (ev.button.button == SDL_BUTTON_LEFT) {
            pointerHeld = true;
            push(T::PointerDown, ev.button.x, ev.button.y);
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (ev.button.button == SDL_BUTTON_LEFT) {
            pointerHeld = false;
            push(T::PointerUp, ev.button.x, ev.button.y);
          }
          break;
        case SDL_MOUSEMOTION: push(T::PointerMove, ev.motion.x, ev.motion.y); break;
        case SDL_WINDOWEVENT:
          // Focus carries true when gained, whereas Pause carries true when the window is
          // minimized and false when it is restored.
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) push(T::Focus, 0, 0, true);
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) push(T::Focus, 0, 0, false);
          if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) push(T::Pause, 0, 0, true);
          if (ev.window.event == SDL_WINDOWEVENT_RESTORED) push(T::Pause, 0, 0, false);
          break;
        default: break;
      }
    }
  }
};

// ---- rendering: the draw list into the window ----

struct SdlBackend::Renderer {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int logicalWidth = 1080;
  int logicalHeight = 1920;
  // The list of the latest Present, kept by value so that Screenshot does not depend on the
  // caller's list still existing.
  ui::DrawList last;
  std::function<std::optional<std::filesystem::path>(const std::string&)> spriteFile;
  // Loaded once per key; nullptr for a key without a readable file.
  std::unordered_map<ui::StringId, SDL_Texture*> textures;
  std::unordered_map<ui::StringId, SDL_Texture*> greyTextures;  // the grey material's copies
  const ui::DrawList* drawing = nullptr;  // the list Draw is drawing

  // Fonts by file, face and pixel size; rendered runs by their look (dropped when many).
  std::map<std::string, TTF_Font*> fonts;
  std::map<std::string, SDL_Texture*> runTextures;
  // Set once TTF_Init has succeeded, so the destructor calls TTF_Quit just when there is something
  // to undo.
  bool ttf = false;

  // The order matters: textures go before the renderer that made them, fonts before TTF_Quit, the
  // renderer before its window and the video subsystem last. It also cleans up after an Open that
  // failed halfway, hence the null checks.
  ~Renderer() {
    for (auto& [key, t] : textures)
      if (t) SDL_DestroyTexture(t);
    for (auto& [key, t] : greyTextures)
      if (t) SDL_DestroyTexture(t);
    DropRunTextures();
    for (auto& [key, f] : fonts)
      if (f) TTF_CloseFont(f);
    if (ttf) TTF_Quit();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Logical rectangles have their origin bottom-left; SDL's top-left.
  SDL_Rect ToSdl(engine::Rect r) const {
    // With a logical height of 1920, a rectangle at y 100 and 50 high gets the SDL top 1920 - 150
    // = 1770. Fractions are cut off, not rounded.
    return {static_cast<int>(r.x), static_cast<int>(logicalHeight - (r.y + r.height)), static_cast<int>(r.width),
            static_cast<int>(r.height)};
  }
  void SetColor(engine::Color c) { SDL_SetRenderDrawColor(renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)); }

  // Finds or loads a sprite's texture. A failure is stored as nullptr as well, so a missing file
  // is looked up and warned about once and not on every frame.
  SDL_Texture* Texture(ui::StringId id) {
    if (auto it = textures.find(id); it != textures.end()) return it->second;
    const std::string key(ui::Interned(id));
    SDL_Texture* t = nullptr;
    if (spriteFile) {
      if (auto file = spriteFile(key)) {
        t = IMG_LoadTexture(renderer, file->c_str());
        if (!t) engine::Log::Warning("sprite " + key + " is drawn as a placeholder: " + IMG_GetError());
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      }
    }
    textures[id] = t;
    return t;
  }

  // "grayMaterial" and its like: drawn desaturated.
  static bool IsGrey(std::string_view material) {
    // A substring search that ignores the case of the material; the word itself must be given in
    // lower case.
    auto has = [material](std::string_view word) {
      // Written as a sum because material.size() - word.size() would wrap around for a name
      // shorter than the word.
      for (size_t i = 0; i + word.size() <= material.size(); ++i) {
        size_t k = 0;
        while (k < word.size() && std::tolower(static_cast<unsigned char>(material[i + k])) == word[k]) ++k;
        if (k == word.size()) return true;
      }
      return false;
    };
    return has("gray") || has("grey");
  }
  static engine::Color Desaturate(engine::Color c) {
    // The weights add up to 1, so white stays white and black stays black; pure red becomes a grey
    // of 0.299. Alpha is kept.
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
  }

  // SDL's colour modulation can only multiply channels, not mix them, so a grey sprite needs a
  // second texture whose pixels are converted here. Like Texture, it remembers a failure as
  // nullptr.
  SDL_Texture* GreyTexture(ui::StringId id) {
    if (auto it = greyTextures.find(id); it != greyTextures.end()) return it->second;
    const std::string key(ui::Interned(id));
    SDL_Texture* t = nullptr;
    if (auto file = spriteFile ? spriteFile(key) : std::nullopt) {
      if (SDL_Surface* loaded = IMG_Load(file->c_str())) {
        // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which
        // the indexing below relies on.
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
          SDL_LockSurface(rgba);
          for (int y = 0; y < rgba->h; ++y) {
            // Rows are stepped by pitch, since a surface may pad them beyond width × 4 bytes.
            auto* row = static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
              uint8_t* p = row + x * 4;
              // The same weights as Desaturate in whole numbers: pure red gives 299 × 255 / 1000 =
              // 76. The alpha byte p[3] is left alone, so the outline of the sprite survives.
              const auto l = static_cast<uint8_t>((299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000);
              p[0] = p[1] = p[2] = l;
            }
          }
          SDL_UnlockSurface(rgba);
          t = SDL_CreateTextureFromSurface(renderer, rgba);
          if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
          SDL_FreeSurface(rgba);
        }
        SDL_FreeSurface(loaded);
      }
    }
    greyTextures[id] = t;
    return t;
  }

  // A texture through texture coordinates (origin bottom-left); past 0..1 it repeats.
  void DrawUv(SDL_Texture* t, engine::Rect dst, engine::Rect uv) {
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    // Empty or negative coordinates draw nothing, which also keeps the divisions below away from
    // zero.
    if (uv.width <= 0 || uv.height <= 0 || tw <= 0 || th <= 0) return;
    const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // Bounded, so a huge repeat count cannot stall the frame.
    const float ku0 = std::floor(u0), kv0 = std::floor(v0);
    // Walks the whole-number tiles that the coordinates cross, at most 64 each way. For u from 0.5
    // to 1.5, tile 0 supplies 0.5 to 1 and tile 1 supplies 1 to 1.5.
    for (float ku = ku0; ku < u1 && ku < ku0 + 64; ku += 1) {
      const float a = std::max(u0, ku), b = std::min(u1, ku + 1);
      if (b <= a) continue;
      for (float kv = kv0; kv < v1 && kv < kv0 + 64; kv += 1) {
        const float c = std::max(v0, kv), d = std::min(v1, kv + 1);
        if (d <= c) continue;
        // Subtracting the tile number brings the slice back into 0..1. Texture rows count
        // downwards, so v from 0 to 0.25 of a 64-pixel texture reads 16 rows from row 48. At least
        // one pixel is read, however thin the slice.
        SDL_Rect src{static_cast<int>((a - ku) * static_cast<float>(tw)), static_cast<int>((1 - (d - kv)) * static_cast<float>(th)),
                     std::max(1, static_cast<int>((b - a) * static_cast<float>(tw))),
                     std::max(1, static_cast<int>((d - c) * static_cast<float>(th)))};
        // The slice takes the same share of the target as of the coordinates: in the example
        // above, a target 200 wide is filled by two parts of 100.
        const engine::Rect part{dst.x + (a - u0) / uv.width * dst.width, dst.y + (c - v0) / uv.height * dst.height,
                                (b - a) / uv.width * dst.width, (d - c) / uv.height * dst.height};
        const SDL_FRect to{part.x, static_cast<float>(logicalHeight) - (part.y + part.height), part.width, part.height};
        SDL_RenderCopyF(renderer, t, &src, &to);
      }
    }
  }

  // A rectangle with a hole: the four bands around it.
  void FillWithHole(engine::Rect r, const ui::DrawCommand& c) {
    // The current draw colour is used, so the caller sets it first. Without a hole one fill is
    // enough.
    if (!c.holed) {
      const SDL_Rect s = ToSdl(r);
      SDL_RenderFillRect(renderer, &s);
      return;
    }
    const engine::Rect h = c.hole;
    const float top = r.y + r.height, holeTop = h.y + h.height;
    // For a rectangle of 100 × 100 at 0,0 and a hole of 40 × 50 at 20,30, the bands are 100 × 30
    // below, 100 × 20 above, 20 × 50 left and 40 × 50 right. Such bands do not overlap, so a
    // translucent colour is not blended twice at the corners.
    const engine::Rect bands[4] = {
        {r.x, r.y, r.width, std::max(0.0f, h.y - r.y)},                                   // below
        {r.x, holeTop, r.width, std::max(0.0f, top - holeTop)},                          // above
        {r.x, std::max(r.y, h.y), std::max(0.0f, h.x - r.x), std::min(top, holeTop) - std::max(r.y, h.y)},  // left
        {h.x + h.width, std::max(r.y, h.y), std::max(0.0f, r.x + r.width - (h.x + h.width)),
         std::min(top, holeTop) - std::max(r.y, h.y)}};  // right
    for (const engine::Rect& b : bands) {
      // A hole that touches or passes an edge leaves a band without size, which is skipped.
      if (b.width <= 0 || b.height <= 0) continue;
      const SDL_Rect s = ToSdl(b);
      SDL_RenderFillRect(renderer, &s);
    }
  }

  SDL_Color ToSdlColor(engine::Color c) const { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

  void DrawMesh(const ui::DrawCommand& c) {
    std::vector<SDL_Vertex> v;
    // The vertices live in the list being drawn, so this works just while Draw has set drawing.
    const auto vertices = drawing->Vertices(c);
    v.reserve(vertices.size());
    for (const ui::MeshVertex& m : vertices)
      v.push_back({{m.position.x, static_cast<float>(logicalHeight) - m.position.y}, ToSdlColor(m.color), {m.uv.x, 1 - m.uv.y}});
    // Sprite 0 means no texture, and a sprite that cannot be loaded gives nullptr too; both draw
    // the plain vertex colours.
    SDL_Texture* t = c.sprite == 0 ? nullptr : Texture(c.sprite);
    // Without an index array, SDL takes the vertices three by three as triangles.
    SDL_RenderGeometry(renderer, t, v.data(), static_cast<int>(v.size()), nullptr, 0);
  }

  // Draws with the built-in font in the current draw colour, centred in the box. Nothing is
  // clipped here, so text too long for the box runs over both sides equally.
  void DrawText(std::string_view text, SDL_Rect box, int pixel) {
    // A character takes five columns and a gap of one, and the last gap is taken off: three
    // characters at pixel 2 are 3 × 12 - 2 = 34 wide.
    int width = static_cast<int>(text.size()) * 6 * pixel - pixel;
    int x0 = box.x + (box.w - width) / 2;
    int y0 = box.y + (box.h - 7 * pixel) / 2;
    for (size_t i = 0; i < text.size(); ++i) {
      const Glyph* g = FindGlyph(text[i]);
      if (!g) continue;
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g->rows[row][col] == '#') {
            SDL_Rect r{x0 + static_cast<int>(i) * 6 * pixel + col * pixel, y0 + row * pixel, pixel, pixel};
            SDL_RenderFillRect(renderer, &r);
          }
    }
  }

  // Clearing the map along with the textures matters, since RunTexture would otherwise hand out
  // destroyed ones.
  void DropRunTextures() {
    for (auto& [key, t] : runTextures)
      if (t) SDL_DestroyTexture(t);
    runTextures.clear();
  }

  // Opens a font on first use, starting SDL_ttf when needed. A failed start is tried again at the
  // next call, but a font that does not open is stored as nullptr and warned about once.
  TTF_Font* Font(const std::string& file, int face, int size) {
    if (!ttf) {
      if (TTF_Init() != 0) return nullptr;
      ttf = true;
    }
    // Face 0 of a.ttf at 24 pixels has the key "a.ttf#0@24"; the same file at another size is a
    // separate font.
    const std::string key = file + "#" + std::to_string(face) + "@" + std::to_string(size);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), size, face);
    if (!f) engine::Log::Warning("the font " + file + " does not open: " + TTF_GetError());
    fonts[key] = f;
    return f;
  }

  // A run rendered in its colour, with its outline when it has one.
  SDL_Texture* RunTexture(TTF_Font* font, const ui::DrawTextRun& run, const std::string& text, int outline,
                          SDL_Color outlineColor, int& w, int& h) {
    // The font's address stands for file, face and size, as fonts stay open until the Renderer
    // goes. The run's alpha is left out on purpose: DrawRuns applies it to the texture, so fading
    // text reuses one rendering.
    const std::string key = std::to_string(reinterpret_cast<uintptr_t>(font)) + "|" + text + "|" +
                            (run.bold ? "b" : "") + "|" + std::to_string(Channel(run.color.r)) + "," +
                            std::to_string(Channel(run.color.g)) + "," + std::to_string(Channel(run.color.b)) + "|" +
                            std::to_string(outline) + "|" +
                            std::to_string(outlineColor.r) + "," + std::to_string(outlineColor.g) + "," +
                            std::to_string(outlineColor.b) + "," + std::to_string(outlineColor.a);
    SDL_Texture* t = nullptr;
    if (auto it = runTextures.find(key); it != runTextures.end()) {
      t = it->second;
    } else {
      // Dropped before the new texture is made, so the one returned is not among those destroyed.
      // The runs still in use are rendered again when next drawn.
      if (runTextures.size() > 512) DropRunTextures();
      // Bold and normal runs share one font object, so style and outline are set anew before
      // rendering.
      TTF_SetFontStyle(font, run.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      TTF_SetFontOutline(font, 0);
      // Rendered fully opaque, because the alpha comes later through the texture.
      SDL_Surface* inner = TTF_RenderUTF8_Blended(
          font, text.c_str(), SDL_Color{Channel(run.color.r), Channel(run.color.g), Channel(run.color.b), 255});
      SDL_Surface* surface = inner;
      if (inner && outline > 0) {
        TTF_SetFontOutline(font, outline);
        SDL_Surface* outer = TTF_RenderUTF8_Blended(font, text.c_str(), outlineColor);
        TTF_SetFontOutline(font, 0);
        // When the outline cannot be rendered, the plain text is used alone.
        if (outer) {
          // The text in the outline's middle.
          SDL_SetSurfaceBlendMode(inner, SDL_BLENDMODE_BLEND);
          // The outlined surface is larger by the outline's width on every side, so shifting the
          // text by that width lines the two up.
          SDL_Rect at{outline, outline, inner->w, inner->h};
          SDL_BlitSurface(inner, nullptr, outer, &at);
          SDL_FreeSurface(inner);
          surface = outer;
        }
      }
      if (surface) {
        t = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      }
      // Stored even when rendering failed, so the same run is not tried again until the cache is
      // dropped.
      runTextures[key] = t;
    }
    w = h = 0;
    if (t) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return t;
  }

  void DrawRuns(const ui::DrawCommand& c) {
    // SDL_ttf takes whole pixels: a width of 1.4 becomes 1, and below 0.5 there is no outline.
    const int outline = static_cast<int>(std::lround(c.outlineWidth));
    const SDL_Color outlineColor = ToSdlColor(c.outlineColor);
    for (const ui::DrawTextRun& run : drawing->Runs(c)) {
      // A run can be an inline picture, which fills its rectangle and needs no font.
      if (run.sprite != 0) {
        SDL_Rect r = ToSdl(run.rect);
        if (SDL_Texture* t = Texture(run.sprite)) SDL_RenderCopy(renderer, t, nullptr, &r);
        continue;
      }
      if (run.textSize == 0 || c.fontFile == 0) continue;
      const int size = std::max(1, static_cast<int>(std::lround(run.size)));
      TTF_Font* font = Font(std::string(drawing->FontFile(c)), c.fontFace, size);
      if (!font) continue;
      int w = 0, h = 0;
      SDL_Texture* t = RunTexture(font, run, std::string(drawing->RunText(run)), outline, outlineColor, w, h);
      if (!t || w <= 0) continue;
      // The cached texture may be shared by runs of different alpha, so it is set before each
      // copy. It fades the outline together with the text.
      SDL_SetTextureAlphaMod(t, Channel(run.color.a));
      // The measured advances decide the width, so the drawn text stays in the box the
      // layout gave it whatever hinting and kerning do to the rendered one.
      const float baselineY = static_cast<float>(logicalHeight) - (run.rect.y + run.baseline);
      // The outline is left out of the fit: a texture 104 wide with outline 2 has 100 of text, and
      // a measured width of 90 gives a scale of 0.9. The copy is then 93.6 wide and starts 1.8
      // left of the run, so the letters begin at its edge.
      const int inner = w - 2 * outline;
      const float scale = inner > 0 ? run.rect.width / static_cast<float>(inner) : 1.0f;
      // The top is the baseline minus the ascent and the outline's upper margin. The scale is
      // applied to the width alone, so the text keeps its height.
      SDL_FRect dst{run.rect.x - static_cast<float>(outline) * scale,
                    baselineY - static_cast<float>(TTF_FontAscent(font) + outline), static_cast<float>(w) * scale,
                    static_cast<float>(h)};
      SDL_RenderCopyF(renderer, t, nullptr, &dst);
      if (run.underline) {
        // A line a little under the baseline, as thick as a twelfth of the size.
        const float thick = std::max(1.0f, run.size / 12.0f);
        const SDL_FRect line{run.rect.x, baselineY + thick, run.rect.width, thick};
        // This c hides the draw command of the same name until the end of the block.
        const SDL_Color c = ToSdlColor(run.color);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &line);
      }
    }
  }

  // Draws a list in order, later commands over earlier ones, without presenting it. Present and
  // Screenshot both come through here, so a capture matches the window.
  void Draw(const ui::DrawList& list) {
    SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
    SetColor(list.ClearColor());
    SDL_RenderClear(renderer);  // the whole window, letterbox bars included
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The clips in force, innermost last.
    std::vector<SDL_Rect> clips;
    drawing = &list;
    for (const ui::DrawCommand& c : list.Commands()) {
      SDL_Rect r = ToSdl(c.rect);
      switch (c.kind) {
        case ui::DrawCommand::Kind::Rect:
          SetColor(IsGrey(list.Material(c)) ? Desaturate(c.color) : c.color);
          FillWithHole(c.rect, c);
          break;
        case ui::DrawCommand::Kind::Mesh: DrawMesh(c); break;
        case ui::DrawCommand::Kind::Sprite: {
          const bool grey = IsGrey(list.Material(c));
          const engine::Color tintColor = grey ? Desaturate(c.color) : c.color;
          if (SDL_Texture* t = grey ? GreyTexture(c.sprite) : Texture(c.sprite)) {
            const SDL_Color tint = ToSdlColor(tintColor);
            // Colour and alpha stay on a cached texture after the copy, so they are set before
            // each use; otherwise a sprite would take the tint of the one drawn before it.
            SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(t, tint.a);
            // The common case of the whole texture once needs no tiling.
            if (c.uv == engine::Rect{0, 0, 1, 1})
              SDL_RenderCopy(renderer, t, nullptr, &r);
            else
              DrawUv(t, c.rect, c.uv);
            // Leaves the switch when the sprite was drawn; without a texture, control goes on to
            // the placeholder below.
            break;
          }
          // No art: a tinted placeholder with a darker frame and the key's last part.
          SetColor(tintColor);
          FillWithHole(c.rect, c);
          SetColor({tintColor.r * 0.5f, tintColor.g * 0.5f, tintColor.b * 0.5f, tintColor.a});
          SDL_RenderDrawRect(renderer, &r);
          // Boxes smaller than this have no room for a readable caption.
          if (r.w >= 24 && r.h >= 12) {
            const std::string_view key = list.Sprite(c);
            const size_t slash = key.find_last_of('/');
            const std::string_view name = slash == std::string::npos ? key : key.substr(slash + 1);
            // The pixel size at which the name fills the width: "coin" in a box 120 wide gives 120
            // / (4 × 6) = 5, which the clamp lowers to 2. An empty name would divide by zero,
            // hence the 1.
            const int fit = name.empty() ? 1 : static_cast<int>(static_cast<double>(r.w) / (static_cast<double>(name.size()) * 6.0));
            const int pixel = std::clamp(fit, 1, 2);
            // The strip is 9 pixels high for 7 rows, which leaves one free above and below. The
            // text takes the frame's darker colour, set above.
            DrawText(name, {r.x, r.y + r.h - 9 * pixel, r.w, 9 * pixel}, pixel);  // along the bottom edge
          }
          break;
        }
        case ui::DrawCommand::Kind::Rig: {
          // A rig's placeholder: its box, outlined, captioned with its name and animation.
          const engine::Color tintColor = IsGrey(list.Material(c)) ? Desaturate(c.color) : c.color;
          SetColor(tintColor);
          SDL_RenderFillRect(renderer, &r);
          // The frame keeps an alpha of at least 0.5, so the outline of a nearly transparent rig
          // can still be seen.
          SetColor({tintColor.r * 0.5f, tintColor.g * 0.5f, tintColor.b * 0.5f, std::max(tintColor.a, 0.5f)});
          SDL_RenderDrawRect(renderer, &r);
          std::string caption(list.Text(c));
          if (c.detailSize > 0) caption.append(" ").append(list.Detail(c));
          // The test for an empty caption also protects the division below.
          if (r.w >= 24 && r.h >= 12 && !caption.empty()) {
            const int fit = static_cast<int>(static_cast<double>(r.w) / (static_cast<double>(caption.size()) * 6.0));
            const int pixel = std::clamp(fit, 1, 2);
            SetColor({1, 1, 1, tintColor.a});
            DrawText(caption, {r.x, r.y, r.w, 9 * pixel}, pixel);  // along the top edge
          }
          break;
        }
        case ui::DrawCommand::Kind::Text: {
          // Text that was laid out with a font is drawn run by run; the rest falls back to the
          // built-in caption font.
          if (c.runCount > 0 || c.fontFile != 0) {
            DrawRuns(c);
            break;
          }
          SetColor(c.color);
          const std::string_view text = list.Text(c);
          const int fit = text.empty() ? 1 : static_cast<int>(r.w / (static_cast<double>(text.size()) * 6.0));
          // The smaller of two limits wins: ten characters in a box 240 wide allow 240 / 60 = 4, a
          // font size of 35 allows 35 / 7 = 5, so a pixel of 4 is used. The result stays within 1
          // to 64.
          DrawText(text, r, std::clamp(std::min(fit, static_cast<int>(c.fontSize / 7)), 1, 64));
          break;
        }
        case ui::DrawCommand::Kind::PushClip:
          // Cut to the enclosing clip, so a nested clip can narrow the visible area but not widen
          // it.
          if (!clips.empty()) SDL_IntersectRect(&clips.back(), &r, &r);
          clips.push_back(r);
          SDL_RenderSetClipRect(renderer, &r);
          break;
        case ui::DrawCommand::Kind::PopClip:
          // A pop without a matching push is tolerated. With no clip left, nullptr turns clipping
          // off.
          if (!clips.empty()) clips.pop_back();
          SDL_RenderSetClipRect(renderer, clips.empty() ? nullptr : &clips.back());
          break;
      }
    }
    // A list that leaves a clip open must not clip the next frame.
    SDL_RenderSetClipRect(renderer, nullptr);
    // The list belongs to the caller, so the pointer is not kept past this call.
    drawing = nullptr;
  }

  // The size in physical pixels, which on a high-density display can exceed the window's own
  // units. Both are 0 when SDL cannot tell.
  void OutputSize(int& w, int& h) const {
    w = h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
  }
};

SdlBackend::SdlBackend(std::unique_ptr<Events> events, std::unique_ptr<Renderer> renderer)
    : events_(std::move(events)), renderer_(std::move(renderer)) {}
// Defined here because Events and Renderer are complete types just in this file, as unique_ptr
// needs to delete them.
SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<SdlBackend> {
    // SDL's error text is read here, before the caller's return destroys the Renderer and shuts
    // SDL's video down.
    if (error) *error = why + ": " + SDL_GetError();
    return nullptr;
  };
  // Without a display SDL may still find an off-screen or console driver; only use
  // one of those when it was asked for by name.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    if (error) *error = "DISPLAY and WAYLAND_DISPLAY are not set";
    return nullptr;
  }
  if (!LoadSdl(SdlPart::Video, error)) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
  // Made right after the subsystem started, since its destructor shuts that down; every return
  // from here on therefore cleans up by itself.
  auto renderer = std::make_unique<Renderer>();
  renderer->logicalWidth = options.logicalWidth;
  renderer->logicalHeight = options.logicalHeight;
  renderer->spriteFile = options.spriteFile;

  SDL_Rect usable{0, 0, options.logicalWidth, options.logicalHeight};
  // When SDL cannot give the usable area, a modest desktop is assumed.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 800};
  // The tighter side decides: a logical 1080 × 1920 on a usable 1920 × 1200 with a fraction of 0.8
  // gives 1536 / 1080 = 1.42 and 960 / 1920 = 0.5, hence a window of 540 × 960.
  float scale = std::min(usable.w * options.screenFraction / options.logicalWidth,
                         usable.h * options.screenFraction / options.logicalHeight);
  // The window does not start larger than the logical size, however big the screen.
  scale = std::min(scale, 1.0f);
  int w = std::max(1, static_cast<int>(options.logicalWidth * scale));
  int h = std::max(1, static_cast<int>(options.logicalHeight * scale));

  renderer->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                      SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!renderer->window) return fail("cannot open a window");
  renderer->renderer =
      SDL_CreateRenderer(renderer->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without a usable graphics driver, drawing falls back to the processor.
  if (!renderer->renderer) renderer->renderer = SDL_CreateRenderer(renderer->window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer->renderer) return fail("cannot create a renderer");
  // Everything is drawn in logical pixels; SDL letterboxes and maps the mouse back.
  SDL_RenderSetLogicalSize(renderer->renderer, options.logicalWidth, options.logicalHeight);
  auto events = std::make_unique<Events>();
  // Must match the Renderer's height, or clicks would land above or below what is drawn.
  events->logicalHeight = options.logicalHeight;
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(events), std::move(renderer)));
}

void SdlBackend::PumpEvents(engine::World& world) { events_->Pump(world); }

void SdlBackend::Present(const ui::DrawList& list) {
  // The desktop's screen saver stays off while the engine says the screen never
  // sleeps (the game scene), and is the desktop's own otherwise. SDL starts with it off.
  static bool screenSaverOff = true;
  // -1 stands for a screen that does not sleep; SDL is called when the answer changes, not on each
  // frame.
  const bool never = engine::Screen::SleepTimeout() == -1;
  if (never != screenSaverOff) {
    if (never)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
    screenSaverOff = never;
  }
  // Copied before drawing, so a Screenshot after this call shows this frame.
  renderer_->last = list;
  renderer_->Draw(list);
  SDL_RenderPresent(renderer_->renderer);
}

// Writes the last presented frame as a PNG at the window's real pixel size, letterbox bars
// included. A failure is logged, described in error when that is given, and returned as false.
bool SdlBackend::Screenshot(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    engine::Log::Error("screenshot failed: " + why);
    return false;
  };
  Renderer& r = *renderer_;
  // The back buffer is undefined after a present, so the last frame is drawn again.
  r.Draw(r.last);
  // Read the whole window: without the logical mapping the read would start at the
  // letterboxed area's corner and run past it.
  SDL_RenderSetLogicalSize(r.renderer, 0, 0);
  SDL_RenderSetViewport(r.renderer, nullptr);
  SDL_RenderSetScale(r.renderer, 1.0f, 1.0f);
  int w = 0, h = 0;
  r.OutputSize(w, h);
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // On a little-endian machine this format lies in memory as red, green, blue, alpha, the order
  // the encoder is handed. A window without size counts as a failed read and SDL is not asked.
  const int read = w > 0 && h > 0 ? SDL_RenderReadPixels(r.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) : -1;
  // Saved before the next SDL call, which could replace the text.
  const std::string sdlError = read != 0 ? SDL_GetError() : "";
  // Put back before the first return, so a failed read does not leave later frames and mouse
  // positions without the logical mapping.
  SDL_RenderSetLogicalSize(r.renderer, r.logicalWidth, r.logicalHeight);
  if (read != 0) return fail(sdlError.empty() ? "the window has no pixels" : sdlError);
  // The window is opaque; a renderer may leave the alpha of its pixels unset.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  codec::Bytes png;
  // An exception from the encoder becomes an ordinary failure here.
  try {
    png = codec::EncodePng(rgba, w, h);
  } catch (const std::exception& ex) {
    return fail(ex.what());
  }
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A file that could not be opened is also noticed here, because writing to it leaves the stream
  // in a failed state.
  if (!out) return fail("cannot write " + file.string());
  return true;
}

int SdlBackend::PixelWidth() const {
  int w = 0, h = 0;
  renderer_->OutputSize(w, h);
  return w;
}

int SdlBackend::PixelHeight() const {
  int w = 0, h = 0;
  renderer_->OutputSize(w, h);
  return h;
}

// In window units, which on a high-density display are not the pixels that PixelWidth and
// PixelHeight report.
void SdlBackend::SetWindowSize(int width, int height) { SDL_SetWindowSize(renderer_->window, width, height); }

// Queues a left button event that the next PumpEvents handles like a real one. By the window id
// SDL finds the renderer and maps x and y from window to logical coordinates, so they are given in
// window units from the top-left.
void SdlBackend::SimulateButton(int x, int y, bool pressed) {
  SDL_Event e{};
  e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(renderer_->window);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void SdlBackend::SimulateClose() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

namespace {
// The zeroed event counts as a first press and not a repeat. No key release follows, since Pump
// reacts to presses alone.
void PushKey(SDL_Keycode sym, Uint16 mod) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}
}  // namespace

void SdlBackend::SimulateText(const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds a small fixed buffer, so longer text is cut to fit; send it in several calls.
  SDL_strlcpy(e.text.text, text.c_str(), sizeof e.text.text);
  SDL_PushEvent(&e);
}

void SdlBackend::SimulateBackspace() { PushKey(SDLK_BACKSPACE, KMOD_NONE); }

// Takes the whole path of a real Ctrl+V, so the text pasted is the desktop clipboard's.
void SdlBackend::SimulatePaste() { PushKey(SDLK_v, KMOD_LCTRL); }

// The engine's clipboard is not changed by this; Pump picks the text up when a paste into a
// focused field asks for it.
bool SdlBackend::SetDesktopClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::string SdlBackend::DesktopClipboard() const {
  char* text = SDL_GetClipboardText();
  // Copied before the buffer is freed; a null pointer from SDL becomes an empty string.
  std::string result = text != nullptr ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace platform::sdl
