/*
 * Turns a label's string into styled items, broken lines and positioned runs. Parse reads the text
 * and its tags into items, Measure gives each its advance at size 1, and Scale multiplies by the
 * label's size, so trying another size needs no new parse. BreakLines feeds both Build, which
 * makes the runs, and Extent, which just sums, so the two agree on where lines end. Parsed keeps
 * the items in a cache per label, and DrawnLayout keeps the last placed layout there too. A size
 * can also be deferred through a shared list; setters then keep the inputs it was asked with until
 * it is worked out.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/ui/Fonts.h"

namespace platform::ui {

namespace {

// One entry of the tag stack. It is a full copy of the enclosing style with one change, so closing
// a tag needs no more than a pop.
struct Style {
  float size = 0;
  Color color{};
  bool bold = false;
  float factor = 1;       // of the label's size, unless absolute
  bool absolute = false;  // a <size=N> in pixels
  bool underline = false;
  int link = -1;  // index into the parse's link ids
};

// One character or sprite after the tags are read.
struct Item {
  char32_t cp = 0;  // 0 for a sprite
  std::string sprite;
  Style style;
  float advance = 0;
  float unit = 0;        // the advance at size 1
  int visibleIndex = 0;  // characters before it
};

// Takes a listed name or # with 3, 4, 6 or 8 hex digits, in quotes or not. Names must be in lower
// case, and `out` is written only on success.
bool ParseHexColor(std::string_view v, Color& out) {
  if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (v.empty() || v.front() != '#') {
    static const std::pair<std::string_view, Color> named[] = {
        {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}},   {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}}, {"blue", {0, 0, 1, 1}},    {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}}};
    for (const auto& [n, c] : named)
      if (n == v) return out = c, true;
    return false;
  }
  v.remove_prefix(1);
  if (v.size() != 6 && v.size() != 8 && v.size() != 3 && v.size() != 4) return false;
  for (char c : v)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  // Relies on the digit check above; 'c' and 'C' both give 12.
  auto hex = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10; };
  float ch[4] = {1, 1, 1, 1};
  if (v.size() <= 4) {
    // Times 17 repeats the digit: f gives 15 * 17 = 255 and 8 gives 136, the same as 88 in the
    // long form.
    for (size_t i = 0; i < v.size(); ++i) ch[i] = static_cast<float>(hex(v[i]) * 17) / 255.0f;
  } else {
    // "80" gives 8 * 16 + 0 = 128, about 0.5. Without alpha digits the fourth channel keeps its 1,
    // which is opaque.
    for (size_t i = 0; i * 2 < v.size(); ++i) ch[i] = static_cast<float>(hex(v[2 * i]) * 16 + hex(v[2 * i + 1])) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

// Reads a tag's body ("color=#fff", "/b"); false when it is no tag this label knows.
bool ApplyTag(std::string_view body, std::vector<Style>& stack, float baseSize, std::string& sprite,
              std::vector<std::string>& links) {
  auto closes = [&](std::string_view name) {
    if (body != std::string("/") + std::string(name)) return false;
    // The bottom entry is the label's own style and is never popped, so stack.back() stays valid;
    // a surplus closing tag is consumed and changes nothing.
    if (stack.size() > 1) stack.pop_back();
    return true;
  };
  if (closes("color") || closes("size") || closes("b") || closes("u") || closes("link")) return true;
  // Changes go to a copy that is pushed once the value has been read, so a rejected tag leaves the
  // stack as it was.
  Style s = stack.back();
  if (body == "b" || body == "u") {
    (body == "b" ? s.bold : s.underline) = true;
    stack.push_back(s);
    return true;
  }
  if (body.rfind("link=", 0) == 0) {
    std::string_view id = body.substr(5);
    if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
    // The style carries an index instead of the id: the first link of a text gets 0, the next 1.
    s.link = static_cast<int>(links.size());
    links.emplace_back(id);
    stack.push_back(s);
    return true;
  }
  if (body.rfind("color=", 0) == 0) {
    if (!ParseHexColor(body.substr(6), s.color)) return false;
    stack.push_back(s);
    return true;
  }
  if (body.rfind("size=", 0) == 0) {
    std::string v(body.substr(5));
    if (v.empty()) return false;
    const bool percent = v.back() == '%';
    if (percent) v.pop_back();
    char* end = nullptr;
    const float n = std::strtof(v.c_str(), &end);
    // The whole value must be a number, so "12px" is refused. Writing the test as !(n >= 0) also
    // refuses NaN.
    if (end == v.c_str() || *end != '\0' || !(n >= 0)) return false;
    if (percent) {
      // Percentages multiply when nested: 50% inside 50% makes the factor 0.25, which is 10 at a
      // label size of 40. Inside an absolute size the result stays in pixels, because the copied
      // style is still absolute.
      s.size = s.size * n / 100.0f;
      s.factor = s.factor * n / 100.0f;
    } else {
      s.size = n;
      s.absolute = true;
    }
    (void)baseSize;
    stack.push_back(s);
    return true;
  }
  // Both `sprite name="x"` and `sprite=x` are read. No style is pushed, so a sprite needs no
  // closing tag.
  if (body.rfind("sprite", 0) == 0) {
    std::string_view rest = body.substr(6);
    if (rest.rfind(" name=", 0) == 0)
      rest.remove_prefix(6);
    else if (!rest.empty() && rest.front() == '=')
      rest.remove_prefix(1);
    else
      return false;
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    if (rest.empty()) return false;
    sprite = std::string(rest);
    return true;
  }
  return false;
}

// Characters and sprites of the text with their styles; tags are read when rich.
std::vector<Item> Parse(const std::string& text, bool rich, float size, Color color,
                        std::vector<std::string>* linkIds = nullptr) {
  std::vector<Item> items;
  std::vector<std::string> ownLinks;
  std::vector<std::string>& links = linkIds ? *linkIds : ownLinks;
  // The caller's list is cleared as well, since the link indices of the styles start from 0 with
  // each parse.
  links.clear();
  std::vector<Style> stack{{size, color, false}};
  const std::u32string cps = DecodeUtf8(text);
  int visible = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    // A '<' without a later '>', or around a body ApplyTag refuses, falls through and is kept as
    // an ordinary character, so "a < b" shows as written.
    if (rich && cps[i] == U'<') {
      const size_t close = cps.find(U'>', i + 1);
      if (close != std::u32string::npos) {
        const std::string body = EncodeUtf8(cps.substr(i + 1, close - i - 1));
        std::string sprite;
        if (ApplyTag(body, stack, size, sprite, links)) {
          if (!sprite.empty()) {
            Item it;
            it.sprite = std::move(sprite);
            it.style = stack.back();
            // A sprite takes the count without raising it. In "a<sprite=x>b" the indices are 0, 1,
            // 1, so the sprite is revealed together with the b.
            it.visibleIndex = visible;
            items.push_back(std::move(it));
          }
          i = close;
          continue;
        }
      }
    }
    Item it;
    it.cp = cps[i];
    it.style = stack.back();
    it.visibleIndex = visible++;
    items.push_back(std::move(it));
  }
  return items;
}

void AppendUtf8(std::string& out, char32_t cp) {
  const char32_t one[1] = {cp};
  out += EncodeUtf8(std::u32string_view(one, 1));
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// Wide scripts break between any two characters.
bool IsWide(char32_t c) { return c >= 0x2E80; }

// Fills in the advance at size 1. A sprite counts as one unit wide, so it takes 20 at size 20, and
// a line break takes no width.
void Measure(std::vector<Item>& items, const std::string& font) {
  Fonts& fonts = Fonts::Instance();
  Fonts::Face* face = fonts.FaceOf(font);
  for (Item& it : items) {
    if (!it.sprite.empty())
      it.unit = 1;
    else if (it.cp == U'\n')
      it.unit = 0;
    else
      it.unit = fonts.Advance(face, it.cp);
  }
}

// Sizes and advances at the label's size.
void Scale(std::vector<Item>& items, float size) {
  for (Item& it : items) {
    // Worked out from the factor rather than from the previous size, so repeated scaling does not
    // compound: factor 0.5 gives 20 at size 40 and then 15 at size 30.
    if (!it.style.absolute) it.style.size = it.style.factor * size;
    it.advance = it.unit * it.style.size;
  }
}

}  // namespace

// The fields from text to generation are the key of the parse, and size is the key of the scaling.
// The drawn layout remembers the value of `parsed` it was made from, so either kind of change
// makes it stale.
struct TextCache {
  std::string text;
  bool rich = true;
  std::string font;
  Color color{};
  uint64_t generation = 0;
  FaceMetrics metrics;  // the font's, read with the parse: a font's metrics change only with the generation
  float size = -1;
  std::vector<Item> items;
  std::vector<std::string> links;
  uint64_t parsed = 0;  // moves on with every new parse or size
  // The last layout drawn, and what it was made from.
  TextLayout drawn;
  bool drawnValid = false;
  uint64_t drawnParsed = 0;
  Rect drawnBox{};
  TextAnchor drawnAlignment = TextAnchor::UpperLeft;
  bool drawnWrapping = true;
  int drawnMaxVisible = -1;
};

namespace {
// Items outside a link carry -1 and get the shared empty string, so a reference can be returned in
// every case.
const std::string& LinkId(const TextCache& cache, int link) {
  static const std::string none;
  return link >= 0 && static_cast<size_t>(link) < cache.links.size() ? cache.links[static_cast<size_t>(link)] : none;
}
}  // namespace

namespace {
// The labels whose size waits to be worked out.
std::vector<Text*> deferredSizes;
}  // namespace

// The shared list holds plain pointers, so a label has to leave it before it goes away.
Text::~Text() { DropDeferredSize(); }

void Text::DeferSize() {
  // A new request is about the present inputs, so a set kept for an earlier request no longer
  // applies.
  inputsKept_ = false;
  // The slot is the label's index in the list, and a label that already has one is not added
  // twice.
  if (deferredSlot_ < 0) {
    deferredSlot_ = static_cast<int64_t>(deferredSizes.size());
    deferredSizes.push_back(this);
  }
  SetVerticesDirty();
  MarkLayoutDirty(*this);
}

void Text::DropDeferredSize() {
  if (deferredSlot_ < 0) return;
  const auto slot = static_cast<size_t>(deferredSlot_);
  // Removal in constant time: the last label moves into the freed slot and learns its new index.
  // This label may itself be the last, so its own slot is set to -1 only after that.
  Text* last = deferredSizes.back();
  deferredSizes[slot] = last;
  last->deferredSlot_ = static_cast<int64_t>(slot);
  deferredSizes.pop_back();
  deferredSlot_ = -1;
  inputsKept_ = false;
}

// Leaves the text to the caller, because SetText can move the old string here while the other
// setters have to copy it.
Text::DeferredInputs& Text::KeepInputsAside() {
  if (!deferredInputs_) deferredInputs_ = std::make_unique<DeferredInputs>();
  DeferredInputs& in = *deferredInputs_;
  in.rich = richText_;
  in.font = font_;
  in.wrapping = wrapping_;
  inputsKept_ = true;
  return in;
}

void Text::KeepDeferredInputs() {
  // Only the first change after a request is kept; a later one would overwrite the inputs the
  // request was made with.
  if (deferredSlot_ < 0 || inputsKept_) return;
  KeepInputsAside().text = text_;
}

void Text::RunDeferredSize() const {
  auto* self = const_cast<Text*>(this);
  // Read before DropDeferredSize, which clears the flag. Leaving the list first also means the
  // label no longer counts as waiting while it is measured.
  const bool kept = inputsKept_;
  self->DropDeferredSize();
  if (!kept) {
    self->WorkOutSize();
    return;
  }
  // Measured with the inputs of its moment, then the present ones are put back.
  DeferredInputs& in = *self->deferredInputs_;
  // The swap is its own inverse: the first call brings the kept inputs in, and the second restores
  // the present ones.
  auto swapIn = [self, &in] {
    std::swap(self->text_, in.text);
    std::swap(self->richText_, in.rich);
    std::swap(self->font_, in.font);
    std::swap(self->wrapping_, in.wrapping);
  };
  swapIn();
  self->WorkOutSize();
  swapIn();
}

// Each run takes its label off the list, which is what ends the loop. Labels added meanwhile are
// handled as well.
void ResolveDeferredSizes() {
  while (!deferredSizes.empty()) deferredSizes.back()->RunDeferredSize();
}

void Text::SetText(std::string text) {
  // Compared before the strings are moved. Setting an equal text marks the vertices dirty but not
  // the layout.
  const bool changed = text != text_;
  // The text a deferred size was asked with moves aside rather than being copied.
  if (changed && deferredSlot_ >= 0 && !inputsKept_) KeepInputsAside().text = std::move(text_);
  text_ = std::move(text);
  SetVerticesDirty();
  if (changed) MarkLayoutDirty(*this);
}

void Text::SetRichText(bool on) {
  if (on != richText_) KeepDeferredInputs();
  richText_ = on;
  SetVerticesDirty();
  MarkLayoutDirty(*this);
}

void Text::SetFontSize(float size) {
  // An explicit size replaces one still waiting, which would otherwise overwrite it later.
  // Negative sizes become 0.
  DropDeferredSize();
  fontSize_ = std::max(0.0f, size);
  SetVerticesDirty();
  MarkLayoutDirty(*this);
}

void Text::SetFont(std::string asset) {
  // Has to come before the new font is stored, while font_ still holds what the request was made
  // with.
  if (asset != font_) KeepDeferredInputs();
  font_ = std::move(asset);
  ++rebuilds_;
  SetVerticesDirty();
  MarkLayoutDirty(*this);
}

// Counts as Parse numbers the characters: blanks and line breaks are included and sprites are not.
int Text::VisibleCharacterCount() const {
  int n = 0;
  for (const Item& it : Parse(text_, richText_, fontSize_, GetColor()))
    if (it.sprite.empty()) ++n;
  return n;
}

TextLayout Text::Layout(float boxWidth) const { return Build(boxWidth, true); }

TextCache& Text::Parsed() const {
  // A waiting size may change fontSize_, so it is settled before the cache is compared with it.
  ResolveSize();
  // Measuring steps through sizes of one text: the parse and the advances are kept.
  if (!cache_) cache_ = std::make_shared<TextCache>();
  TextCache& cache = *cache_;
  if (cache.text != text_ || cache.rich != richText_ || cache.font != font_ || !(cache.color == GetColor()) ||
      cache.generation != Fonts::Instance().Generation()) {
    cache.text = text_;
    cache.rich = richText_;
    cache.font = font_;
    cache.color = GetColor();
    cache.generation = Fonts::Instance().Generation();
    // Parsed at size 1 since Scale sets the real sizes afterwards; absolute sizes keep the pixels
    // from their tag.
    cache.items = Parse(text_, richText_, 1, GetColor(), &cache.links);
    Measure(cache.items, font_);
    cache.metrics = Fonts::Instance().Metrics(font_);
    // No font size is negative, so -1 forces the scaling below to run for the new items.
    cache.size = -1;
    ++cache.parsed;
  }
  if (cache.size != fontSize_) {
    Scale(cache.items, fontSize_);
    cache.size = fontSize_;
    ++cache.parsed;
  }
  return cache;
}

namespace {

// The lines of the items as ranges, each given to `line(a, b)` in order; a line break
// item ends its line and is dropped. A line may break after a blank and before or
// after a wide (CJK) character; a word longer than the box breaks where it overflows.
template <typename Line>
void BreakLines(const std::vector<Item>& items, bool wrap, float boxWidth, Line&& line) {
  constexpr size_t kNone = std::numeric_limits<size_t>::max();
  size_t start = 0;
  float width = 0;
  size_t lastBreak = kNone;  // the first item of the next line, were the line broken now
  auto opening = [&](size_t k) {
    const Item& it = items[k];
    if (!it.sprite.empty()) return;
    // A break in front of the line's first item would give an empty line, hence k > start.
    if (IsWide(it.cp) && k > start) lastBreak = k;
    if (IsSpace(it.cp) || IsWide(it.cp)) lastBreak = k + 1;
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    if (it.cp == U'\n' && it.sprite.empty()) {
      // A break at the very end still leaves a line: "a" plus a line break gives the ranges (0, 1)
      // and (2, 2), the second one empty.
      line(start, i);
      start = i + 1;
      width = 0;
      lastBreak = kNone;
      continue;
    }
    const bool space = it.sprite.empty() && IsSpace(it.cp);
    if (it.sprite.empty() && IsWide(it.cp) && i > start) lastBreak = i;
    // A blank never starts a new line by itself, and i > start puts at least one item on each line
    // even in a very narrow box. The small tolerance keeps a box of exactly the measured width
    // from wrapping through rounding.
    while (wrap && !space && i > start && width + it.advance > boxWidth + 1e-3f) {
      // With advances of 10 and a box of 50, "abc def" overflows at the e; the break noted after
      // the blank gives "abc " and then "def".
      const size_t next = lastBreak != kNone && lastBreak > start && lastBreak <= i ? lastBreak : i;
      line(start, next);
      start = next;
      while (start < i && items[start].sprite.empty() && IsSpace(items[start].cp)) ++start;
      width = 0;
      lastBreak = kNone;
      // The items carried over to the new line are summed again and their break points noted
      // again. The outer loop then repeats, as they may still be too wide together with the
      // current one.
      for (size_t k = start; k < i; ++k) {
        width += items[k].advance;
        opening(k);
      }
    }
    width += it.advance;
    opening(i);
  }
  // Runs for an empty text too, which therefore has one line of the label's own height.
  line(start, items.size());
}

// One line's tallest size (the label's own on an empty line) and its width without
// trailing blanks; `end` is where those blanks start.
float LineSize(const std::vector<Item>& items, size_t a, size_t b, float fontSize) {
  float maxSize = 0;
  for (size_t k = a; k < b; ++k) maxSize = std::max(maxSize, items[k].style.size);
  if (a == b) maxSize = fontSize;
  return maxSize;
}
size_t LineEnd(const std::vector<Item>& items, size_t a, size_t b) {
  // Trailing blanks take no width.
  size_t end = b;
  while (end > a && items[end - 1].sprite.empty() && IsSpace(items[end - 1].cp)) --end;
  return end;
}
// The width counts every character, shown or not, so a reveal does not move the text.
float LineWidth(const std::vector<Item>& items, size_t a, size_t end) {
  float full = 0;
  for (size_t k = a; k < end; ++k) full += items[k].advance;
  return full;
}

}  // namespace

TextLayout Text::Build(float boxWidth, bool runs) const {
  TextCache& cache = Parsed();
  const std::vector<Item>& items = cache.items;
  const FaceMetrics m = cache.metrics;
  // A width that is zero, negative or infinite turns wrapping off, so lines end just at line
  // breaks.
  const bool wrap = wrapping_ && boxWidth > 0 && std::isfinite(boxWidth);

  TextLayout out;
  float top = 0;
  BreakLines(items, wrap, boxWidth, [&](size_t a, size_t b) {
    TextLine line;
    const float maxSize = LineSize(items, a, b, fontSize_);
    line.top = top;
    line.height = maxSize * m.lineHeight;
    const float baseline = top + maxSize * m.ascender;
    const size_t end = LineEnd(items, a, b);
    float x = 0;
    for (size_t k = a; runs && k < end; ++k) {
      const Item& it = items[k];
      // Ends the runs but not the line: its width and height are still taken from all the items,
      // so a reveal leaves the layout in place.
      if (maxVisible_ >= 0 && it.visibleIndex >= maxVisible_) break;
      // Neighbouring characters share a run while their style and link id match. A sprite gets a
      // run of its own, and the text after it starts another.
      const bool sameStyle = !line.runs.empty() && line.runs.back().sprite.empty() && it.sprite.empty() &&
                             line.runs.back().size == it.style.size && line.runs.back().bold == it.style.bold &&
                             line.runs.back().color == it.style.color &&
                             line.runs.back().underline == it.style.underline &&
                             line.runs.back().link == LinkId(cache, it.style.link);
      if (!sameStyle) {
        TextRun r;
        r.x = x;
        r.baseline = baseline;
        r.size = it.style.size;
        r.color = it.style.color;
        r.bold = it.style.bold;
        r.underline = it.style.underline;
        r.link = LinkId(cache, it.style.link);
        r.sprite = it.sprite;
        line.runs.push_back(std::move(r));
      }
      TextRun& r = line.runs.back();
      if (it.sprite.empty()) AppendUtf8(r.text, it.cp);
      r.width += it.advance;
      x += it.advance;
    }
    const float full = LineWidth(items, a, end);
    line.width = full;
    out.width = std::max(out.width, full);
    top += line.height;
    out.lines.push_back(std::move(line));
  });
  out.height = top;
  return out;
}

Vector2 Text::Extent(float boxWidth) const {
  // Build's sums, one line after another, without keeping the lines.
  TextCache& cache = Parsed();
  const std::vector<Item>& items = cache.items;
  const FaceMetrics m = cache.metrics;
  const bool wrap = wrapping_ && boxWidth > 0 && std::isfinite(boxWidth);
  float width = 0, top = 0;
  // Has to use the same breaking, line height and trimming as Build, or the measured size would
  // differ from the layout.
  BreakLines(items, wrap, boxWidth, [&](size_t a, size_t b) {
    const float height = LineSize(items, a, b, fontSize_) * m.lineHeight;
    width = std::max(width, LineWidth(items, a, LineEnd(items, a, b)));
    top += height;
  });
  return {width, top};
}

TextLayout Text::LayoutInBox() const {
  auto* self = const_cast<Text*>(this);
  const Rect box = self->GetRectTransform().GetRect();
  TextLayout layout = Layout(box.width);
  const int a = static_cast<int>(alignment_);
  // The anchor counts along the rows: 5 gives column 2 and row 1, which is right and middle.
  const int column = a % 3, row = a / 3;  // left, centre, right; upper, middle, lower
  // A layout 40 high in a box of 100 moves down by 30 for the middle row. One taller than the box
  // gets a negative offset and sticks out above.
  const float dy = row == 0 ? 0 : row == 1 ? (box.height - layout.height) / 2 : box.height - layout.height;
  for (TextLine& line : layout.lines) {
    const float dx = column == 0 ? 0 : column == 1 ? (box.width - line.width) / 2 : box.width - line.width;
    line.top += dy;
    for (TextRun& r : line.runs) {
      r.x += dx;
      r.baseline += dy;
    }
  }
  return layout;
}

const TextLayout& Text::DrawnLayout() const {
  auto* self = const_cast<Text*>(this);
  const Rect box = self->GetRectTransform().GetRect();
  // Called before the comparison, as it may raise the `parsed` counter that is compared.
  TextCache& cache = Parsed();
  // Box, alignment, wrapping and reveal limit are not part of the parse key, so they are checked
  // here one by one.
  if (!cache.drawnValid || cache.drawnParsed != cache.parsed || !(cache.drawnBox == box) ||
      cache.drawnAlignment != alignment_ || cache.drawnWrapping != wrapping_ || cache.drawnMaxVisible != maxVisible_) {
    cache.drawn = LayoutInBox();
    cache.drawnValid = true;
    cache.drawnParsed = cache.parsed;
    cache.drawnBox = box;
    cache.drawnAlignment = alignment_;
    cache.drawnWrapping = wrapping_;
    cache.drawnMaxVisible = maxVisible_;
  }
  return cache.drawn;
}

// An infinite width turns wrapping off, so this is the widest line between line breaks.
float Text::PreferredWidth() const { return Extent(std::numeric_limits<float>::infinity()).x; }

float Text::PreferredHeight() const {
  auto* self = const_cast<Text*>(this);
  // Wraps at the rectangle's present width, so the width has to be settled before the height is
  // asked for.
  return Extent(self->GetRectTransform().GetRect().width).y;
}

std::vector<Text::LinkBox> Text::LinkBoxes() {
  std::vector<LinkBox> boxes;
  const Rect box = GetRectTransform().GetRect();
  for (const TextLine& line : LayoutInBox().lines)
    for (const TextRun& r : line.runs)
      if (!r.link.empty())
        // Layout runs from the box's top edge downwards; local space has y up.
        boxes.push_back({r.link, {box.x + r.x, box.y + box.height - line.top - line.height, r.width, line.height}});
  return boxes;
}

std::string Text::FindIntersectingLink(Vector2 screen, const Camera* camera) {
  RectTransform& rect = GetRectTransform();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return {};
  for (const LinkBox& b : LinkBoxes())
    if (b.rect.Contains(local)) return b.id;
  return {};
}

std::u32string Text::MissingGlyphs() const {
  std::u32string missing;
  Fonts& fonts = Fonts::Instance();
  for (const Item& it : Parse(text_, richText_, fontSize_, GetColor())) {
    if (!it.sprite.empty() || it.cp == U'\n' || it.cp == U'\r' || IsSpace(it.cp)) continue;
    // Lists a character once, in the order of first appearance.
    if (!fonts.HasGlyph(font_, it.cp) && missing.find(it.cp) == std::u32string::npos) missing.push_back(it.cp);
  }
  return missing;
}

// Sprites leave nothing behind, while tags the parser does not know stay in as text.
std::string StripTags(const std::string& text) {
  std::string out;
  for (const Item& it : Parse(text, true, 1, {}))
    if (it.sprite.empty()) out += EncodeUtf8(std::u32string(1, it.cp));
  return out;
}

}  // namespace platform::ui
