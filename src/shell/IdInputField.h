#pragma once
// A nine-digit user id typed or pasted as three groups of three digits: each field takes
// digits only, a whole id pasted into one field is spread over the three, and the
// group calls back when the id becomes complete or stops being so.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Signal.h"
#include "platform/ui/Widgets.h"

namespace Orvane {

class IdInputField : public platform::ui::InputField {
 public:
  // Raised with a whole nine-digit id typed or pasted into this one field.
  platform::engine::Signal<const std::string&>& OnInputAllId() { return onInputAllId; }
  // Keeps only the digits of the text; more than eight of them are a whole id.
  void Append(const std::string& input) override;
  // The input field's own per-frame update without this field's additions.
  void ForceLateUpdate() { InputField::LateUpdate(); }

 protected:
  void LateUpdate() override;

 private:
  platform::engine::Signal<const std::string&> onInputAllId;
};

enum class InputFieldFlag : uint8_t { None = 0, Left = 1, Middle = 2, Right = 4, All = 7 };
constexpr InputFieldFlag operator|(InputFieldFlag a, InputFieldFlag b) {
  return static_cast<InputFieldFlag>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr InputFieldFlag operator&(InputFieldFlag a, InputFieldFlag b) {
  return static_cast<InputFieldFlag>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr InputFieldFlag operator~(InputFieldFlag a) { return static_cast<InputFieldFlag>(~static_cast<uint8_t>(a) & 7); }

class IdInputFieldGroup : public platform::engine::Behaviour {
 public:
  // A group of three white fields side by side under `parent`, each echoing its digits.
  static IdInputFieldGroup* Create(platform::engine::GameObject* parent);
  // The three fields of the template, left to right; the group listens to them from now.
  void SetInputFields(IdInputField* left, IdInputField* middle, IdInputField* right);
  // The three fields' texts joined.
  std::string InputId() const;
  void SetCompleteCallBack(std::function<void(const std::string&)> complete, std::function<void()> unComplete);
  void ResetInfo();
  // Spreads a whole id over the three fields and completes it.
  void InputAllId(const std::string& id);
  InputFieldFlag InputState() const { return inputState; }

 private:
  void OnValueChanged(IdInputField* field, IdInputField* next, InputFieldFlag flag, const std::string& text);
  void UpdateState(const std::string& text, InputFieldFlag flag);

  IdInputField* inputFieldL = nullptr;
  IdInputField* inputFieldM = nullptr;
  IdInputField* inputFieldR = nullptr;
  InputFieldFlag inputState = InputFieldFlag::None;
  std::function<void(const std::string&)> completeCallBack;
  std::function<void()> unCompleteCallBack;
};

}  // namespace Orvane
