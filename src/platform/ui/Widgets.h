#pragma once
// The interactive controls of the tree: a selectable base (interactable, pressed and
// hovered), the scroll view, the slider and the input field.
#include <functional>
#include <string>

#include "platform/engine/Signal.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphics.h"

namespace platform::ui {

// A control that can be switched off: taps still land on it, but do nothing.
class Selectable : public engine::Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Interactable, enabled, and allowed by the canvas groups above it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  bool IsHovered() const { return hovered_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
};

// A control that reports a tap (a press released over it) while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  engine::Signal<>& OnClick() { return onClick_; }
  void OnPointerClick(PointerEventData& e) override;

 private:
  engine::Signal<> onClick_;
};

// Content moved inside a viewport by drags, with inertia and elastic or clamped edges.
// Drags begun on plain controls inside it come here; controls that take drags of their
// own can hand theirs over through the drag handlers.
class ScrollRect : public engine::Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  // The viewport; the scroll view's own rectangle when unset.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool Horizontal() const { return horizontal_; }
  bool Vertical() const { return vertical_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType GetMovementType() const { return movement_; }
  void SetMovementType(MovementType m) { movement_ = m; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  bool IsDragging() const { return dragging_; }
  // A finger is down on the scroll view or on a control inside it.
  bool IsFingerDown() const;

  // 0 at the left or bottom end, 1 at the right or top end.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 v);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);
  void SetHorizontalNormalizedPosition(float v);
  void StopMovement() { velocity_ = {}; }

  // The content's place in the lists' terms: its anchored position, so with the content
  // pinned at the viewport's top-left, y grows from 0 as a vertical list scrolls down
  // and x falls from 0 as a horizontal one scrolls right. Setting it raises
  // value-changed once (at once, not again at the late update).
  Vector2 ContentOffset() const;
  void SetContentOffset(Vector2 offset);

  // Raised with the normalized position whenever the content moves; code may raise it
  // too (a list that re-laid its cells).
  engine::Signal<Vector2>& OnValueChanged() { return onValueChanged_; }
  void RaiseValueChanged() { onValueChanged_.Emit(NormalizedPosition()); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  // The content's overshoot past the viewport's edges, in content units.
  Vector2 Offset(Vector2 delta = {}) const;
  void SetContentPosition(Vector2 p);
  void Notify();

  engine::Handle<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true, inertia_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_{};
  bool dragging_ = false, fingerDown_ = false;
  Vector2 pointerStart_{}, contentStart_{}, prevPosition_{};
  bool hasPrev_ = false;
  engine::Signal<Vector2> onValueChanged_;
};

// A value between its minimum and maximum (0 to 1 unless set), set by taps and drags
// along its rectangle; the fill and the handle follow it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v) { wholeNumbers_ = v; }
  float NormalizedValue() const;
  void SetNormalizedValue(float v);
  RectTransform* FillRect() const { return fill_.Get(); }
  void SetFillRect(RectTransform* r) { fill_ = r; }
  RectTransform* HandleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* r) { handle_ = r; }
  engine::Signal<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 private:
  void Set(float v, bool notify);
  void FromPointer(Vector2 screen);
  void UpdateVisuals();
  float value_ = 0, min_ = 0, max_ = 1;
  bool wholeNumbers_ = false;
  engine::Handle<RectTransform> fill_, handle_;
  engine::Signal<float> onValueChanged_;
};

// A line of text the player edits. A tap focuses it; while focused, typed text and
// pastes reach it through its per-frame update, which hands them to Append; a tap
// elsewhere, Enter or DeactivateInputField ends the edit.
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
 public:
  const std::string& Text() const { return text_; }
  // Sets the text (cut to the limit) and raises value-changed when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // 0: no limit; counted in characters (UTF-8 code points).
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit: raises end-edit with the text when the field was focused.
  void DeactivateInputField();

  // A value-changed handler may set the text again: that raises no second change.
  engine::Signal<const std::string&>& OnValueChanged() { return onValueChanged_; }
  engine::Signal<const std::string&>& OnEndEdit() { return onEndEdit_; }
  // Each typed or pasted character passes through this first: the text so far, the
  // character's index and the character; it answers the character to insert, or 0 to
  // refuse it.
  using ValidateInput = std::function<char32_t(const std::string& text, size_t index, char32_t c)>;
  void SetOnValidateInput(ValidateInput validate) { validate_ = std::move(validate); }

  // Keyboard input for the focused field, handled at its next per-frame update: text
  // ('\b' deletes the last character, '\n' ends the edit) and a paste of the clipboard.
  void SendText(std::string text) { pending_ += text; }
  void SendPaste() { pastePending_ = true; }

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

  // Adds typed or pasted text at the end, character by character, within the limit;
  // value-changed for each character added.
  virtual void Append(const std::string& input);

 protected:
  // The field's own per-frame update: the keyboard input since the last one.
  void LateUpdate() override;
  void OnDisable() override;
  void DeleteLast();

 private:
  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
  void Changed();
  std::string pending_;
  bool pastePending_ = false;
  bool notifying_ = false;
  ValidateInput validate_;
  engine::Signal<const std::string&> onValueChanged_;
  engine::Signal<const std::string&> onEndEdit_;
};

// A picture that follows the pointer on a canvas above everything while a drag runs
// (an item carried to a slot). It takes no taps, so drops reach the slot under it.
class DragGhost : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 30000;
  // A new ghost at the pointer: a root canvas named "DragGhost" holding the picture.
  static DragGhost* Show(std::string sprite, Vector2 size, Color color = {1, 1, 1, 0.8f});
  // Destroys the ghost's canvas.
  void Hide();
  Image& Picture() const { return *picture_; }

 protected:
  void LateUpdate() override;

 private:
  Image* picture_ = nullptr;
};

// The number of UTF-8 code points in the text.
size_t Utf8Length(const std::string& text);
// The code point at text[i] and its length in bytes (a broken byte is itself).
char32_t Utf8Decode(const std::string& text, size_t i, size_t& length);
void Utf8Append(std::string& text, char32_t c);

}  // namespace platform::ui
