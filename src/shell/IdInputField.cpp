/*
 * Builds and links three digit fields that together hold one id. A change in a field reaches the
 * group, which moves the focus on and keeps one bit for each field that holds exactly three
 * characters. Setting the last bit runs the complete callback, and losing one after that runs the
 * other callback. Nine or more digits arriving in a single field take a separate path through
 * onInputAllId, and the group splits them over all three.
 */
#include "shell/IdInputField.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "shell/TextEx.h"

namespace Orvane {

namespace {

IdInputField* MakeIdField(platform::engine::GameObject* parent, const char* name, float x) {
  using platform::engine::GameObject;
  auto* back = GameObject::Create(name, parent)->AddComponent<platform::ui::Image>();
  back->GetRectTransform().SetSizeDelta({180, 100});
  back->GetRectTransform().SetAnchoredPosition({x, 0});
  back->SetColor({1, 1, 1, 1});
  auto* field = back->GetGameObject().AddComponent<IdInputField>();
  field->SetCharacterLimit(3);
  auto* label = GameObject::Create("Text", &back->GetGameObject())->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta({170, 90});
  // The label lies over the field's image, so it must not take the pointer from it.
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->SetFontSize(48);
  label->SetColor({0.1f, 0.1f, 0.1f, 1});
  // A handle, not a pointer, because the label may be destroyed while the field can still raise
  // the signal.
  platform::engine::Handle<TextEx> shown = label;
  field->OnValueChanged().Connect([shown](const std::string& text) {
    if (TextEx* t = shown.Get()) t->SetText(text);
  });
  return field;
}

}  // namespace

IdInputFieldGroup* IdInputFieldGroup::Create(platform::engine::GameObject* parent) {
  auto* ids = platform::engine::GameObject::Create("IdInputFieldGroup", parent);
  ids->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({640, 110});
  auto* group = ids->AddComponent<IdInputFieldGroup>();
  group->SetInputFields(MakeIdField(ids, "InputFieldL", -210), MakeIdField(ids, "InputFieldM", 0),
                        MakeIdField(ids, "InputFieldR", 210));
  return group;
}

void IdInputField::Append(const std::string& input) {
  std::string digits;
  for (char c : input)
    if (c >= '0' && c <= '9') digits += c;
  // The field gets the digits first and the whole id is raised after, so the group's split has the
  // last word on the texts. "123-456-789" is raised as "123456789"; digits past the ninth are
  // dropped.
  InputField::Append(digits);
  if (digits.size() > 8) onInputAllId.Emit(digits.substr(0, 9));
}

// Handles text that is longer than a group after the base update: "12345" is cut to "123" without
// raising a change, while nine or more characters are passed on as a whole id.
void IdInputField::LateUpdate() {
  InputField::LateUpdate();
  const std::string& text = Text();
  if (text.size() <= 3) return;
  if (text.size() < 9)
    SetTextWithoutNotify(text.substr(0, 3));
  else
    onInputAllId.Emit(text.substr(0, 9));
}

// Call this once for a given set of fields, as each call connects further listeners. Null fields
// are skipped.
void IdInputFieldGroup::SetInputFields(IdInputField* left, IdInputField* middle, IdInputField* right) {
  inputFieldL = left;
  inputFieldM = middle;
  inputFieldR = right;
  struct Link {
    IdInputField* field;
    IdInputField* next;
    InputFieldFlag flag;
  };
  for (const Link& l : {Link{left, middle, InputFieldFlag::Left}, Link{middle, right, InputFieldFlag::Middle},
                        Link{right, nullptr, InputFieldFlag::Right}}) {
    if (!l.field) continue;
    // The link is captured by value because the array exists only during this loop.
    l.field->OnValueChanged().Connect(
        [this, l](const std::string& text) { OnValueChanged(l.field, l.next, l.flag, text); });
    l.field->OnInputAllId().Connect([this](const std::string& id) { InputAllId(id); });
  }
}

std::string IdInputFieldGroup::InputId() const {
  std::string id;
  for (const IdInputField* f : {inputFieldL, inputFieldM, inputFieldR})
    if (f) id += f->Text();
  return id;
}

void IdInputFieldGroup::SetCompleteCallBack(std::function<void(const std::string&)> complete,
                                            std::function<void()> unComplete) {
  completeCallBack = std::move(complete);
  unCompleteCallBack = std::move(unComplete);
}

void IdInputFieldGroup::OnValueChanged(IdInputField* field, IdInputField* next, InputFieldFlag flag,
                                       const std::string& text) {
  if (text.size() >= 3) {
    // The edit is reported as ended before the focus moves to the next field, or leaves the last
    // one.
    field->OnEndEdit().Emit(text);
    if (next)
      next->ActivateInputField();
    else
      field->DeactivateInputField();
  }
  // Reads the field again rather than using text, since a listener of OnEndEdit may have changed
  // it.
  UpdateState(field->Text(), flag);
}

// With left and middle filled the state is 3; three digits on the right make it 7 and complete the
// id. Replacing a group with three other digits calls complete again with the new id. Shortening
// the middle then calls unComplete once and leaves 5. That callback runs before the bit is
// cleared, so InputState still reads All inside it.
void IdInputFieldGroup::UpdateState(const std::string& text, InputFieldFlag flag) {
  if (text.size() == 3) {
    inputState = inputState | flag;
    if (inputState == InputFieldFlag::All && completeCallBack) completeCallBack(InputId());
    return;
  }
  if (inputState == InputFieldFlag::All && unCompleteCallBack) unCompleteCallBack();
  inputState = inputState & ~flag;
}

void IdInputFieldGroup::InputAllId(const std::string& id) {
  if (id.size() < 9 || !inputFieldL || !inputFieldM || !inputFieldR) return;
  // Set without notice, so the focus does not jump and no half-replaced id is reported.
  inputFieldL->SetTextWithoutNotify(id.substr(0, 3));
  inputFieldM->SetTextWithoutNotify(id.substr(3, 3));
  inputFieldR->SetTextWithoutNotify(id.substr(6, 3));
  for (IdInputField* f : {inputFieldL, inputFieldM, inputFieldR}) f->DeactivateInputField();
  // The right field now holds three digits, so passing All sets every bit in one step and calls
  // complete once.
  UpdateState(inputFieldR->Text(), InputFieldFlag::All);
}

void IdInputFieldGroup::ResetInfo() {
  inputState = InputFieldFlag::None;
  for (IdInputField* f : {inputFieldL, inputFieldM, inputFieldR})
    if (f) f->SetTextWithoutNotify("");
  // Called even if the id was not complete before the reset.
  if (unCompleteCallBack) unCompleteCallBack();
}

}  // namespace Orvane
