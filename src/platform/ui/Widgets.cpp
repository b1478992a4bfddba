/*
 * Turns pointer and keyboard events into control state, which is then shown through rect
 * transforms and reported through signals. Presses, drags and clicks arrive through the handler
 * methods, while work that needs a frame's time or the frame's keyboard input waits for
 * LateUpdate. A scroll view's moves go through SetContentPosition, and Notify compares the result
 * with the last reported place. Slider changes all meet in Set; a field's typed and pasted text
 * goes through Append. The signals are emitted in the middle of these methods, so a listener may
 * change the control again before the method returns.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace platform::ui {

// ---- Selectable ----

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::Of(GetGameObject()).interactable;
}
// A press on a switched-off control leaves pressed_ false, whereas hover is tracked whether or not
// the control is interactable.
void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }
// Without this a control disabled under a finger would still read as pressed or hovered when it is
// enabled again.
void Selectable::OnDisable() { pressed_ = hovered_ = false; }

void Button::OnPointerClick(PointerEventData&) {
  // Checked again at the release, since the control may have been switched off after the press.
  if (IsInteractable()) onClick_.Emit();
}

// ---- ScrollRect ----

namespace {
struct Bounds {
  Vector2 min{}, max{};
  Vector2 Size() const { return max - min; }
};

// How far the content may show past its edge for a given pull: it grows ever more slowly and stays
// below viewSize. With a view of 200, a pull of 100 gives (1 - 1 / 1.275) * 200, about 43. The
// sign follows the pull.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Moves current towards target like a critically damped spring, keeping its speed in velocity
// between calls. From 0 to 100 at rest, with smoothTime 0.1 and dt 0.016, omega is 20 and exp
// about 0.726, so the first step reaches about 4.1 and leaves a velocity of about 465.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // True when the step has passed the target from either side; the value then stops on it, so the
  // spring never swings back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

// The viewport's rectangle in its own space, and the content's in the viewport's.
Bounds ViewBounds(RectTransform& view) {
  const Rect r = view.GetRect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Takes the smallest upright box around the four corners in the viewport's space, so a scaled or
// turned content is still measured in the viewport's units.
Bounds ContentBounds(RectTransform& content, RectTransform& view) {
  const auto corners = content.GetWorldCorners();
  Bounds b;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector3 l = view.GetTransform().InverseTransformPoint(corners[i]);
    if (i == 0) b.min = b.max = {l.x, l.y};
    b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
    b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
  }
  // Content smaller than the view lines up with it by its pivot.
  const Bounds v = ViewBounds(view);
  const Vector2 excess = v.Size() - b.Size();
  const Vector2 pivot = content.Pivot();
  // The box is widened to the view's size, split by the pivot: content 60 wide in a view of 100
  // has an excess of 40, which goes wholly to the right with pivot 0 and 20 to each side with
  // pivot 0.5. Offset can then treat small content like any other.
  if (excess.x > 0) b.min.x -= excess.x * pivot.x, b.max.x += excess.x * (1 - pivot.x);
  if (excess.y > 0) b.min.y -= excess.y * pivot.y, b.max.y += excess.y * (1 - pivot.y);
  return b;
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return GetGameObject().GetComponent<RectTransform>();
}

// Answers the correction that brings the content back to the edge if it were first moved by delta;
// zero means no gap. The box is at least as large as the view, so an axis can have a gap at one
// end only.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset{};
  RectTransform* content = Content();
  RectTransform* view = Viewport();
  if (!content || !view || movement_ == MovementType::Unrestricted) return offset;
  const Bounds v = ViewBounds(*view);
  Bounds c = ContentBounds(*content, *view);
  c.min = c.min + delta;
  c.max = c.max + delta;
  if (horizontal_) {
    if (c.min.x > v.min.x) offset.x = v.min.x - c.min.x;
    else if (c.max.x < v.max.x) offset.x = v.max.x - c.max.x;
  }
  if (vertical_) {
    if (c.max.y < v.max.y) offset.y = v.max.y - c.max.y;
    else if (c.min.y > v.min.y) offset.y = v.min.y - c.min.y;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
  RectTransform* content = Content();
  if (!content) return;
  const Vector2 now = content->AnchoredPosition();
  // A locked axis keeps its present place here, so callers may compute both axes freely.
  if (!horizontal_) p.x = now.x;
  if (!vertical_) p.y = now.y;
  if (p != now) content->SetAnchoredPosition(p);
}

Vector2 ScrollRect::NormalizedPosition() const {
  RectTransform* content = Content();
  RectTransform* view = Viewport();
  if (!content || !view) return {};
  const Bounds v = ViewBounds(*view);
  const Bounds c = ContentBounds(*content, *view);
  // hidden is the length that does not fit in the view. With a view from 0 to 100 and content from
  // -50 to 250, hidden is 200 and the position is 50 / 200 = 0.25. When nothing is hidden the
  // division is avoided and the answer is just 0 or 1.
  auto axis = [](float vmin, float cmin, float hidden) {
    if (std::fabs(hidden) < 0.001f) return vmin > cmin ? 1.0f : 0.0f;
    return (vmin - cmin) / hidden;
  };
  return {axis(v.min.x, c.min.x, c.Size().x - v.Size().x), axis(v.min.y, c.min.y, c.Size().y - v.Size().y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  RectTransform* content = Content();
  RectTransform* view = Viewport();
  if (!content || !view) return;
  const Bounds v = ViewBounds(*view);
  const Bounds c = ContentBounds(*content, *view);
  Vector2 p = content->AnchoredPosition();
  const float hx = c.Size().x - v.Size().x, hy = c.Size().y - v.Size().y;
  // The reverse of NormalizedPosition: the content's low edge belongs at v.min - value * hidden.
  // In the same example a value of 0.5 wants it at -100, so the content moves by -50. Value is not
  // clamped, and listeners hear of the move at the next Notify.
  p.x += (v.min.x - value.x * hx) - c.min.x;
  p.y += (v.min.y - value.y * hy) - c.min.y;
  SetContentPosition(p);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
void ScrollRect::SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, NormalizedPosition().y}); }

bool ScrollRect::IsFingerDown() const {
  if (fingerDown_) return true;
  // A press on a cell's button goes to the button; the view is still the drag's target.
  const EventSystem* es = EventSystem::Current();
  return es && es->Pointer().pointerDrag == &GetGameObject();
}

Vector2 ScrollRect::ContentOffset() const {
  RectTransform* content = Content();
  return content ? content->AnchoredPosition() : Vector2{};
}

void ScrollRect::SetContentOffset(Vector2 offset) {
  RectTransform* content = Content();
  if (!content) return;
  SetContentPosition(offset);
  Notify();
}

// Touching the view stops a running glide, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* view = Viewport();
  if (!Content() || !view || !IsActiveAndEnabled()) return;
  // Measured from where the finger went down, not where the drag was recognised, so the distance
  // covered in between counts as part of the drag.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.pressPosition, pointerStart_)) return;
  contentStart_ = Content()->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* view = Viewport();
  if (!dragging_ || !Content() || !view) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, local)) return;
  // Computed from the drag's start each time, so rounding and edge corrections do not add up from
  // one event to the next.
  Vector2 position = contentStart_ + (local - pointerStart_);
  const Vector2 offset = Offset(position - Content()->AnchoredPosition());
  // The position is first put exactly on the edge. An elastic view then gives back a damped part
  // of the overshoot: a pull of 100 past the edge has offset -100 and ends about 43 past it in a
  // view of 200.
  position = position + offset;
  if (movement_ == MovementType::Elastic) {
    const Vector2 size = ViewBounds(*view).Size();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, size.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, size.y);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }
void ScrollRect::OnPointerDown(PointerEventData&) { fingerDown_ = true; }
void ScrollRect::OnPointerUp(PointerEventData&) { fingerDown_ = false; }

void ScrollRect::LateUpdate() {
  // Headless no pointer ever drags a view and none is seen: the content's glide back
  // into its bounds only moves what is drawn, and the listeners of its moves play the
  // scroll sound or refill lists of screens no one opens.
  if (engine::IsHeadless()) {
    SetFrameHooks(engine::kEveryFrameHook & ~engine::kLateUpdateHook);
    return;
  }
  RectTransform* content = Content();
  if (!content) return;
  const float dt = engine::Time::UnscaledDeltaTime();
  const Vector2 offset = Offset();
  Vector2 position = content->AnchoredPosition();
  // While a finger drags, OnDrag alone places the content; the glide and the pull back to the edge
  // wait for the release.
  if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
    float* pos[2] = {&position.x, &position.y};
    float* vel[2] = {&velocity_.x, &velocity_.y};
    const float off[2] = {offset.x, offset.y};
    for (int axis = 0; axis < 2; ++axis) {
      if (movement_ == MovementType::Elastic && off[axis] != 0) {
        *pos[axis] = SmoothDamp(*pos[axis], *pos[axis] + off[axis], *vel[axis], elasticity_, dt);
        // Speeds under one unit a second are cut to zero so that the movement comes to an end.
        if (std::fabs(*vel[axis]) < 1) *vel[axis] = 0;
      } else if (inertia_) {
        *vel[axis] *= std::pow(decelerationRate_, dt);
        // The rate is what remains of the speed after one second, whatever the frame rate: at
        // 0.135, a speed of 1000 falls to 135.
        if (std::fabs(*vel[axis]) < 1) *vel[axis] = 0;
        *pos[axis] += *vel[axis] * dt;
      } else {
        *vel[axis] = 0;
      }
    }
    // Offset is asked about the move not yet made, so a clamped view is never drawn past its edge.
    if (movement_ == MovementType::Clamped) position = position + Offset(position - content->AnchoredPosition());
    SetContentPosition(position);
  }
  // Follows the finger's speed so that the release starts a glide with it. Each frame blends in dt
  // * 10 of the newest speed, 16% at 0.016 s, which evens out jitter. This must come before
  // Notify, which overwrites prevPosition_.
  if (dragging_ && inertia_ && dt > 0 && hasPrev_) {
    const Vector2 now = content->AnchoredPosition();
    const Vector2 fresh = (now - prevPosition_) * (1.0f / dt);
    const float k = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (fresh - velocity_) * k;
  }
  Notify();
}

// Callers must have checked that there is a content.
void ScrollRect::Notify() {
  const Vector2 now = Content()->AnchoredPosition();
  if (hasPrev_ && now == prevPosition_) return;
  // The first call only records the starting place; later ones emit when the content has moved
  // since the last record. The record is updated before emitting, so a listener that moves the
  // content again is compared with the new place.
  const bool first = !hasPrev_;
  prevPosition_ = now;
  hasPrev_ = true;
  if (!first) onValueChanged_.Emit(NormalizedPosition());
}

// ---- Slider ----

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f)); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetMinValue(float v) {
  min_ = v;
  // Setting the value again pulls it into the new range, and raises value-changed if that altered
  // it.
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}

void Slider::Set(float v, bool notify) {
  // The limits are ordered first because std::clamp requires low not above high, which may not
  // hold while the two are being set one after the other.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even for an unchanged value, since a new limit moves its place: 5 sits at 0.5 in 0 to 10
  // but at 0.25 in 0 to 20.
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Emit(value_);
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  if (RectTransform* f = fill_.Get()) {
    // Only the horizontal anchors change: the fill spans from 0 to n, while both of the handle's
    // anchors sit at n.
    f->SetAnchorMin({0, f->AnchorMin().y});
    f->SetAnchorMax({n, f->AnchorMax().y});
  }
  if (RectTransform* h = handle_.Get()) {
    h->SetAnchorMin({n, h->AnchorMin().y});
    h->SetAnchorMax({n, h->AnchorMax().y});
  }
}

void Slider::FromPointer(Vector2 screen) {
  auto* rt = GetGameObject().GetComponent<RectTransform>();
  Vector2 local;
  if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screen, local)) return;
  const Rect r = rt->GetRect();
  if (r.width <= 0) return;
  // r.x is the left edge in local space: for a rectangle starting at -100 and 200 wide, a touch at
  // 50 gives 150 / 200 = 0.75. Touches beyond the ends are clamped by SetNormalizedValue.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FromPointer(e.position);
}

// ---- InputField ----

size_t Utf8Length(const std::string& text) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character, so counting the others counts the characters.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void InputField::SetTextWithoutNotify(std::string text) {
  if (characterLimit_ > 0) {
    // Stops at the first byte of the character over the limit, so the cut never splits one: with a
    // limit of 2, "aéb" stops at byte 3 and keeps "aé".
    size_t count = 0, i = 0;
    for (; i < text.size(); ++i)
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++count > static_cast<size_t>(characterLimit_)) break;
    text.resize(i);
  }
  text_ = std::move(text);
}

// The index must lie inside the text. The first byte tells the length, and the mask keeps its
// payload bits: C3 A9 has length 2, so 3 << 6 | 0x29 gives U+00E9. A sequence cut off by the end
// of the text is read as a single byte.
char32_t Utf8Decode(const std::string& text, size_t i, size_t& length) {
  const auto c = static_cast<unsigned char>(text[i]);
  length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  if (i + length > text.size()) length = 1;
  if (length == 1) return c;
  char32_t cp = c & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  return cp;
}

void Utf8Append(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The flag stops a listener that sets the text from raising the signal inside itself; its new text
// is kept all the same.
void InputField::Changed() {
  if (notifying_) return;
  notifying_ = true;
  onValueChanged_.Emit(text_);
  notifying_ = false;
}

void InputField::SetText(std::string text) {
  const std::string before = text_;
  SetTextWithoutNotify(std::move(text));
  // Compared after the cut to the limit, so a longer text that shortens to the present one raises
  // nothing.
  if (text_ != before) Changed();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(&GetGameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the selection, because dropping the selection can lead back here through
  // OnDeselect; the check above then returns and end-edit is raised once.
  focused_ = false;
  pending_.clear();
  pastePending_ = false;
  if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == &GetGameObject())
    es->SetSelectedGameObject(nullptr);
  onEndEdit_.Emit(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() {
  if (IsInteractable()) focused_ = true;
}
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Append(const std::string& input) {
  for (size_t i = 0; i < input.size();) {
    size_t len = 1;
    char32_t c = Utf8Decode(input, i, len);
    i += len;
    // Tested anew for each character, as a value-changed listener may have changed the text in
    // between. A refused character is skipped, but a full field ends the whole input.
    if (characterLimit_ > 0 && Utf8Length(text_) >= static_cast<size_t>(characterLimit_)) return;
    if (validate_) c = validate_(text_, Utf8Length(text_), c);
    if (c == 0) continue;
    Utf8Append(text_, c);
    Changed();
  }
}

void InputField::DeleteLast() {
  if (text_.empty()) return;
  // Steps back over continuation bytes to the character's first byte, so "aé" loses both bytes of
  // its last character.
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  text_.resize(i);
  Changed();
}

void InputField::LateUpdate() {
  if (!focused_) return;
  // A paste goes in before text typed since the last update. Its line breaks go to Append like
  // other characters and do not end the edit.
  if (pastePending_) {
    pastePending_ = false;
    if (EventSystem* es = EventSystem::Current()) Append(es->Clipboard());
  }
  std::string typed;
  // Taken out first, so text that listeners send during the loop waits for the next update.
  typed.swap(pending_);
  std::string run;
  // Plain bytes are gathered into a run so that Append sees whole characters. For "ab\bc\nd" it
  // appends "ab", deletes the b, appends "c" and ends the edit with "ac"; the d is dropped.
  auto flush = [&] {
    if (!run.empty()) Append(run);
    run.clear();
  };
  for (char ch : typed) {
    if (!focused_) break;
    if (ch == '\b') {
      flush();
      DeleteLast();
    } else if (ch == '\n') {
      flush();
      DeactivateInputField();
    } else {
      run += ch;
    }
  }
  if (focused_) flush();
}

void InputField::OnDisable() {
  // Disabling a focused field ends its edit, so end-edit is raised here too.
  DeactivateInputField();
  Selectable::OnDisable();
}

// ---- DragGhost ----

DragGhost* DragGhost::Show(std::string sprite, Vector2 size, Color color) {
  engine::GameObject* root = engine::GameObject::Create("DragGhost");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  root->AddComponent<RectTransform>();
  auto* group = root->AddComponent<CanvasGroup>();
  // Keeps the ghost out of hit tests, as it would otherwise always lie under the pointer and cover
  // the drop target.
  group->SetBlocksRaycasts(false);
  auto* ghost = root->AddComponent<DragGhost>();
  engine::GameObject* picture = engine::GameObject::Create("Picture", root);
  ghost->picture_ = picture->AddComponent<Image>();
  ghost->picture_->SetSprite(std::move(sprite));
  ghost->picture_->SetColor(color);
  ghost->picture_->SetRaycastTarget(false);
  ghost->picture_->GetRectTransform().SetSizeDelta(size);
  // Places the picture at once, so it does not appear elsewhere before its first late update.
  ghost->LateUpdate();
  return ghost;
}

// The ghost goes with its game object, so the pointer from Show must not be used afterwards.
void DragGhost::Hide() { engine::Destroy(&GetGameObject()); }

void DragGhost::LateUpdate() {
  EventSystem* es = EventSystem::Current();
  if (!es || !picture_) return;
  Canvas* canvas = GetGameObject().GetComponent<Canvas>();
  // Fitted before the conversion, which depends on the canvas's placement on the screen.
  canvas->FitToScreen();
  const Vector3 world = canvas->ScreenToWorldPoint(es->Pointer().position);
  RectTransform& rt = picture_->GetRectTransform();
  Vector3 p = rt.GetTransform().Position();
  // Only x and y follow the pointer; the picture keeps its own depth.
  rt.GetTransform().SetPosition({world.x, world.y, p.z});
}

}  // namespace platform::ui
