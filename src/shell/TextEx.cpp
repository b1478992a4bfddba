/*
 * Drives a text label's content, font material, size and timed effects. Start connects to the
 * localisation and text change events, and from then on each enabling, language change or text
 * change works the size out again. Height sizing is set directly, while the other modes ask the
 * label to fit itself later, which ends in WorkOutSize. The typewriter reveal and the loading dots
 * are coroutines with a handle each, and both write through SetRichText, which ends a running
 * reveal.
 */
#include "shell/TextEx.h"

#include <algorithm>
#include <cmath>

#include "platform/async/Waits.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Fonts.h"
#include "shell/AppRootAccess.h"

namespace Orvane {

using platform::async::Sequence;

namespace {
// Everything from a '<' to the next '>' on the same line left out; a '<' with no '>'
// after it on its line stays.
std::string WithoutAngleTags(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      // Stops at a line break as well as at '>', so a tag cannot span lines. "<b>Hi</b> 1<2"
      // becomes "Hi 1<2": both tags are skipped, and the last '<' finds no '>' and is kept.
      const size_t close = text.find_first_of(">\n\r", i + 1);
      if (close != std::string::npos && text[close] == '>') {
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}
}  // namespace

TextLabelEx& TextEx::GetTextLabelEx() {
  // The cached handle is tried first; if the label is gone, it is found or added again, so callers
  // always get a reference.
  if (TextLabelEx* label = exTextLabel_.Get()) return *label;
  TextLabelEx* label = GetGameObject().GetOrAddComponent<TextLabelEx>();
  exTextLabel_ = label;
  return *label;
}

platform::ui::Localize& TextEx::Localize() {
  if (platform::ui::Localize* l = localize_.Get()) return *l;
  auto* l = GetGameObject().GetOrAddComponent<platform::ui::Localize>();
  localize_ = l;
  return *l;
}

platform::ui::RectTransform& TextEx::LabelRect() { return GetTextLabelEx().GetRectTransform(); }

std::string TextEx::Text() { return GetTextLabelEx().GetText(); }

void TextEx::SetText(std::string text) {
  GetTextLabelEx().SetRichText(false);
  GetTextLabelEx().SetText(std::move(text));
  // Ends a reveal without running its callback. Running dots are not stopped here, and their next
  // step replaces this text.
  StopAnimation();
}

void TextEx::SetRichText(std::string text) {
  GetTextLabelEx().SetRichText(true);
  GetTextLabelEx().SetText(std::move(text));
  StopAnimation();
}

bool TextEx::IsEnabled() {
  const bool on = GetTextLabelEx().Enabled();
  if (Enabled() != on) SetEnabled(on);
  return on;
}

void TextEx::SetIsEnabled(bool enabled) {
  GetTextLabelEx().SetEnabled(enabled);
  SetEnabled(enabled);
}

void TextEx::SetAlpha(float alpha) {
  platform::engine::Color c = Color();
  c.a = alpha;
  SetColor(c);
}

void TextEx::Start() {
  TextLabelEx& label = GetTextLabelEx();
  label.SetFontFeatures({FontFeatures.begin(), FontFeatures.end()});
  // Set before ApplyEnable localises, so that the first pass already has the font term.
  Localize().SetSecondaryTerm(LabelFont);
  localizeListener_ = Localize().LocalizeEvent().Connect([this] {
    SetFont();
    SetAutoSize();
    GetTextLabelEx().SetFont(GetTextLabelEx().Font());
  });
  changeListener_ = label.OnChangeText().Connect([this] { SetAutoSize(); });
  ApplyEnable();
}

void TextEx::OnEnable() {
  // An enabling before Start is skipped, because Start sets up the terms and listeners and then
  // runs the same steps itself.
  if (HasStarted()) ApplyEnable();
}

void TextEx::ApplyEnable() {
  Localize().OnLocalize();
  SetFont();
  SetAutoSize();
  GetTextLabelEx().SetFont(GetTextLabelEx().Font());
}

// Clearing the handle lets StartDotAnimation begin again after the next enabling instead of being
// turned away as already running.
void TextEx::OnDisable() { dotSequence_ = {}; }

void TextEx::OnDestroy() {
  // Reads the handles directly, since the getters would add a missing component to an object that
  // is being destroyed.
  if (TextLabelEx* label = exTextLabel_.Get()) label->OnChangeText().Disconnect(changeListener_);
  if (platform::ui::Localize* l = localize_.Get()) l->LocalizeEvent().Disconnect(localizeListener_);
}

void TextEx::SetFont() {
  FontManager* fonts = CurrentFontManager();
  if (fonts == nullptr) return;
  GetTextLabelEx().SetSharedMaterial(fonts->GetFontPreset(presetType_));
  GetTextLabelEx().SetGeometrySortingOrder(platform::ui::Text::GeometrySortingOrder::Normal);
}

void TextEx::SetAutoSize() {
  if (autoSizeType_ == AutoSizeType::None || !IsActiveAndEnabled()) return;
  TextLabelEx& label = GetTextLabelEx();
  const platform::engine::Rect box = label.GetRectTransform().GetRect();
  switch (autoSizeType_) {
    case AutoSizeType::Height:
      // Here the box height itself is the size, capped at the maximum: a maximum of 36 in a box 24
      // high gives 24. The text is not measured.
      label.SetFontSize(std::min(maxSize_, box.height));
      break;
    case AutoSizeType::WidthHeight:
      label.FitLater(TextLabelEx::Fit::Height, maxSize_, box);
      break;
    case AutoSizeType::Width:
      label.FitLater(TextLabelEx::Fit::Width, maxSize_, box);
      break;
    case AutoSizeType::None: break;
  }
}

void TextLabelEx::WorkOutSize() {
  // The box is the one of the request: a later layout may have moved it since.
  const platform::engine::Rect box = fitBox_;
  switch (fit_) {
    case Fit::Height: {
      float size = std::max(0.0f, std::min(fitMax_, box.height));
      PutFontSize(size);
      // Shrinks one unit at a time until the text, wrapped to the box width, fits the height.
      // Clamping at 0 ends the loop even if nothing fits.
      while (HeightIn(box.width) > box.height && size > 0) {
        size = std::max(0.0f, size - 1);
        PutFontSize(size);
      }
      break;
    }
    case Fit::Width: {
      PutFontSize(0);
      const float w0 = PreferredWidth();
      PutFontSize(1);
      const float w1 = PreferredWidth();
      // The width grows linearly with the size; a text whose width does not grow (an
      // empty one) takes the largest size.
      float size = fitMax_;
      // Solves the line through the widths at sizes 0 and 1. With widths 0 and 8 and a box of 200
      // the size is 25; a box of 400 would give 50 and is capped at a maximum of 36.
      if (w1 - w0 > 0) size = std::min(fitMax_, (box.width - w0) / (w1 - w0));
      if (!std::isfinite(size)) size = fitMax_;
      // A box narrower than the width at size 0 gives a negative size, which is raised to 0.
      PutFontSize(std::max(0.0f, size));
      break;
    }
  }
}

float TextEx::MeasureAtMaxSize(bool horizontal) {
  TextLabelEx& label = GetTextLabelEx();
  const float kept = label.FontSize();
  // Measured at the largest size so that the preferred size does not depend on the current fit;
  // otherwise a shrunken text would ask for a smaller box and shrink again. The fitted size is put
  // back afterwards.
  if (IsAutoSize()) label.SetFontSize(maxSize_);
  const float v = horizontal ? label.PreferredWidth() : label.PreferredHeight();
  if (IsAutoSize()) label.SetFontSize(kept);
  return v;
}

void TextEx::CalculateLayoutInputHorizontal() { preferredWidth_ = MeasureAtMaxSize(true); }
void TextEx::CalculateLayoutInputVertical() { preferredHeight_ = MeasureAtMaxSize(false); }

void TextEx::BestFit() {
  TextLabelEx& label = GetTextLabelEx();
  auto& rect = label.GetRectTransform();
  // The second pass measures again in the resized box, as a new width can change the wrapping and
  // with it the height.
  for (int pass = 0; pass < 2; ++pass) {
    const float w = label.PreferredWidth();
    const float h = label.PreferredHeight();
    rect.SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Horizontal, w);
    rect.SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Vertical, h);
  }
}

void TextEx::Animation(std::string text, float delayTime, SeDefine seDefine, std::function<void()> onCallback) {
  SetRichText(text);
  const std::string visible = WithoutAngleTags(text);
  // Counts decoded characters without tags, so "<b>Hi</b>" takes two steps.
  const int count = static_cast<int>(platform::ui::DecodeUtf8(visible).size());
  // On an inactive component the whole text stays visible and onCallback is not run.
  if (!IsActiveAndEnabled()) return;
  showSequence_ = platform::async::StartCoroutine(*this, ShowSequence(count, delayTime, seDefine, std::move(onCallback)));
}

Sequence TextEx::ShowSequence(int count, float delayTime, SeDefine se, std::function<void()> onCallback) {
  for (int i = 0; i < count; ++i) {
    // Starts with nothing visible: for two characters at 0.03 s, none show at first, one after
    // 0.03 s and all after 0.06 s.
    GetTextLabelEx().SetMaxVisibleCharacters(i);
    if (se != SeDefine::None) PlayUISound(se);
    co_await platform::async::WaitForSeconds(delayTime);
  }
  GetTextLabelEx().SetMaxVisibleCharacters(-1);
  // Cleared before the callback, which may start a new reveal; StopAnimation would otherwise find
  // this sequence still running and stop it from within.
  showSequence_ = {};
  if (onCallback) onCallback();
}

void TextEx::StopAnimation() {
  if (showSequence_.IsRunning()) platform::async::StopCoroutine(showSequence_);
  showSequence_ = {};
  GetTextLabelEx().SetMaxVisibleCharacters(-1);
}

void TextEx::StartDotAnimation(std::string text) {
  // A call while the dots are running is ignored, its new text included.
  if (dotSequence_.IsRunning() || !GetGameObject().ActiveInHierarchy() || !IsActiveAndEnabled()) return;
  dotSequence_ = platform::async::StartCoroutine(*this, DotSequence(std::move(text)));
}

Sequence TextEx::DotSequence(std::string text) {
  static constexpr std::string_view dots = "...";
  for (int n = 0;; ++n) {
    // n % 4 cycles through 0, 1, 2 and 3 dots, one step a second, then starts again with none.
    SetRichText(text + std::string(dots.substr(0, static_cast<size_t>(n % 4))));
    co_await platform::async::WaitForSeconds(1.0f);
  }
}

// Leaves the text as the last step wrote it, dots included.
void TextEx::StopDotAnimation() {
  if (dotSequence_.IsRunning()) platform::async::StopCoroutine(dotSequence_);
  dotSequence_ = {};
}

}  // namespace Orvane
