/*
 * Opens the SDL window, turns its events into engine input and draws the frame, a plain field with
 * a caption in a built-in dot font. Open builds an Impl that holds the SDL window, the renderer
 * and the video subsystem, and the other methods work through it. PumpEvents passes pointer, back
 * key, focus, pause and quit on to the engine, while Present draws by way of Impl::Draw and shows
 * the result. Draw keeps its caption, so that SaveScreenshot can draw the same frame again, read
 * its pixels back and pack them into a PNG with zlib.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

namespace platform::sdl {
namespace {

// A 5x7 caption font: digits, capitals (lower case is drawn as upper case) and a few
// marks. Each glyph is seven rows of five columns, '#' lit.
struct Glyph {
  char c;
  // DrawText reads seven rows of five characters without checking a length, so a new glyph needs
  // exactly that shape.
  const char* rows[7];
};
// A space has no entry: DrawText leaves a blank for it, as for other characters missing here.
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

// Null for a character without a glyph. The cast to unsigned char matters because toupper is
// undefined for most negative values, and a byte of UTF-8 text can be negative as a plain char.
const Glyph* FindGlyph(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

// Highest byte first, the order PNG uses: 1080 (0x438) is appended as 00 00 04 38.
void PutU32(std::vector<uint8_t>& v, uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

// Appends one PNG chunk: data length, four-letter type, data, checksum. Exactly four characters
// are read from type.
void PutChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  PutU32(png, static_cast<uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so its range begins after the
  // length just written.
  size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutU32(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// RGBA rows to a PNG file image (8-bit RGBA, no filtering).
std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int w, int h) {
  std::vector<uint8_t> raw;
  // A row is its pixels plus one filter byte: 1080 pixels take 4321 bytes.
  raw.reserve(static_cast<size_t>(h) * (w * 4 + 1));
  for (int y = 0; y < h; ++y) {
    // PNG wants a filter type in front of each row; 0 says that the bytes follow as they are.
    raw.push_back(0);
    raw.insert(raw.end(), rgba.begin() + static_cast<ptrdiff_t>(y) * w * 4, rgba.begin() + static_cast<ptrdiff_t>(y + 1) * w * 4);
  }
  // compressBound gives the worst case. compress2 then overwrites packedSize with the size really
  // used, and the resize cuts the buffer to it, so that no unused tail ends up in IDAT.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
  packed.resize(packedSize);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(w));
  PutU32(header, static_cast<uint32_t>(h));
  // Eight bits a channel, colour type 6 (RGBA), the standard compression and filter methods, no
  // interlacing.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int logicalWidth = 1080;
  int logicalHeight = 1920;
  // Kept between events because a motion event passes it on: a drag reaches the engine as a touch
  // that is still held.
  bool pointerHeld = false;
  std::string lastCaption;

  void Draw(const std::string& caption);

  // Open makes an Impl only after SDL_InitSubSystem has succeeded, so the quit here pairs with
  // that one init. Either pointer can be null when Open gave up half-way. The renderer goes before
  // the window it draws to.
  ~Impl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Centres the text on the given point; one dot of the font is a square of `pixel` logical units.
  // A character takes six dots across: five for the glyph and one for the gap.
  void DrawText(const std::string& text, int centerX, int centerY, int pixel) {
    // The gap after the last character is taken off again: "AB" at 12 units a dot is 2 * 6 * 12 -
    // 12 = 132 wide.
    int width = static_cast<int>(text.size()) * 6 * pixel - pixel;
    int x0 = centerX - width / 2;
    int y0 = centerY - 7 * pixel / 2;
    for (size_t i = 0; i < text.size(); ++i) {
      const Glyph* g = FindGlyph(text[i]);
      // The position comes from i and not from a running x, so a skipped character still keeps its
      // place.
      if (!g) continue;
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g->rows[row][col] == '#') {
            SDL_Rect r{x0 + static_cast<int>(i) * 6 * pixel + col * pixel, y0 + row * pixel, pixel, pixel};
            SDL_RenderFillRect(renderer, &r);
          }
    }
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because the unique_ptr can only destroy a complete Impl, and the header merely
// declares it.
Window::~Window() = default;

// Once the Impl exists, a failure returns through fail and the Impl's destructor undoes the steps
// done so far.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
    // Read before the Impl is destroyed, since the SDL calls of its destructor could replace the
    // error text.
    if (error) *error = why + ": " + SDL_GetError();
    return nullptr;
  };
  // Without a display SDL may still find an off-screen or console driver; only use
  // one of those when it was asked for by name.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    // SDL has not been asked for anything in this call, so the reason is given without
    // SDL_GetError.
    if (error) *error = "DISPLAY and WAYLAND_DISPLAY are not set";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
  auto impl = std::make_unique<Impl>();
  impl->logicalWidth = options.logicalWidth;
  impl->logicalHeight = options.logicalHeight;

  SDL_Rect usable{0, 0, options.logicalWidth, options.logicalHeight};
  // Without readable display bounds the window is sized for a 1280x800 screen.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 800};
  // The smaller of the two ratios fits both sides and keeps the shape. On a usable 1920x1080 with
  // the fraction 0.9 they are 1.6 and about 0.506, so a 1080x1920 window opens 546 wide.
  float scale = std::min(usable.w * options.screenFraction / options.logicalWidth,
                         usable.h * options.screenFraction / options.logicalHeight);
  // The window never starts larger than its logical size, however large the screen.
  scale = std::min(scale, 1.0f);
  int w = std::max(1, static_cast<int>(options.logicalWidth * scale));
  int h = std::max(1, static_cast<int>(options.logicalHeight * scale));

  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) return fail("cannot open a window");
  impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Where no accelerated renderer can be had, the software one is tried before giving up.
  if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->renderer) return fail("cannot create a renderer");
  // Everything is drawn in logical pixels; SDL letterboxes and maps the mouse back.
  SDL_RenderSetLogicalSize(impl->renderer, options.logicalWidth, options.logicalHeight);
  // The engine is told the logical size, not the window's, so that it agrees with the pointer
  // positions PumpEvents sends.
  engine::Screen::SetSize(options.logicalWidth, options.logicalHeight);
  // The constructor is private, which make_unique could not call.
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::PumpEvents(engine::Engine& eng) {
  SDL_Event ev;
  // SDL counts y down from the top: with a logical height of 1920, a click at y = 100 is passed on
  // as 1820.
  auto pointer = [&](int x, int y, bool held) {
    // Screen positions have their origin at the bottom left.
    engine::Input::SetPointer({static_cast<float>(x), static_cast<float>(impl_->logicalHeight - y)}, held);
  };
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        engine::Application::Quit();
        break;
      case SDL_KEYDOWN:
        // Key repeats are dropped, so holding Escape down counts as one press.
        if (ev.key.keysym.sym == SDLK_ESCAPE && !ev.key.repeat) engine::Input::PressBackKey();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT) {
          impl_->pointerHeld = true;
          pointer(ev.button.x, ev.button.y, true);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT) {
          impl_->pointerHeld = false;
          pointer(ev.button.x, ev.button.y, false);
        }
        break;
      case SDL_MOUSEMOTION:
        pointer(ev.motion.x, ev.motion.y, impl_->pointerHeld);
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) eng.SetApplicationFocus(true);
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) eng.SetApplicationFocus(false);
        if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) eng.SetApplicationPause(true);
        if (ev.window.event == SDL_WINDOWEVENT_RESTORED) eng.SetApplicationPause(false);
        break;
      default:
        break;
    }
  }
}

void Window::Present(const std::string& caption) {
  impl_->Draw(caption);
  SDL_RenderPresent(impl_->renderer);
}

void Window::Impl::Draw(const std::string& caption) {
  lastCaption = caption;
  SDL_Renderer* renderer_ = renderer;
  // The clear also reaches the letterbox bars, while the rectangle after it covers the logical
  // area alone; hence the two colours.
  SDL_SetRenderDrawColor(renderer_, 10, 10, 10, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect field{0, 0, logicalWidth, logicalHeight};
  SDL_SetRenderDrawColor(renderer_, 34, 40, 58, 255);
  SDL_RenderFillRect(renderer_, &field);
  SDL_SetRenderDrawColor(renderer_, 236, 228, 200, 255);
  // The largest dot size at which the caption takes up to 90 % of the width. With 1080 units and
  // 20 characters it is 972 / 120 = 8; up to 13 characters reach the limit of 12, and very long
  // captions stay at 1 and may run over the edges.
  int fit = caption.empty() ? 12 : static_cast<int>(logicalWidth * 0.9 / (caption.size() * 6.0));
  DrawText(caption, logicalWidth / 2, logicalHeight / 2, std::clamp(fit, 1, 12));
}

bool Window::SaveScreenshot(const std::string& path) {
  // The back buffer is undefined after a present, so draw the last frame again.
  impl_->Draw(impl_->lastCaption);
  int w = PixelWidth(), h = PixelHeight();
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  // The format names a packed 32-bit value. On a little-endian machine its bytes lie in memory as
  // R, G, B, A, the order EncodePng expects.
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) != 0) {
    engine::Log::Error(std::string("screenshot failed: ") + SDL_GetError());
    return false;
  }
  std::vector<uint8_t> png = EncodePng(rgba, w, h);
  std::ofstream out(path, std::ios::binary);
  // If the file could not be opened, this write fails as well, so the one check below covers both
  // cases.
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) {
    engine::Log::Error("screenshot failed: cannot write " + path);
    return false;
  }
  return true;
}

// Output pixels, which can outnumber the window's own units on a high-DPI display.
int Window::PixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return w;
}

int Window::PixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return h;
}

}  // namespace platform::sdl
