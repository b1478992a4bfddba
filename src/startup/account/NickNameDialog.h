#pragma once
// The name entry: what may be typed, how long a name may be (24 bytes in Shift_JIS),
// which names are refused, and, from the settings menu, the rename on the game server,
// the cooperation server and the ranking record the player takes part in.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/NumeralEx.h"
#include "core/types/RankingClass.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/TabooWordCheck.h"

namespace platform::ui {
class InputField;
}

namespace Orvane {
class RankingBattleDataController;
}

namespace Orvane::Utility {

class NickNameDialog : public BaseDialog {
 public:
  static constexpr const char* UseEncoding = "Shift_JIS";
  static constexpr int MaxNameByte = 24;
  static constexpr int MaxNameLength = 24;

  // The player's place in the current ranking battle: none when not entered.
  struct RankingEntry {
    RankingClass rankingClass = RankingClass::None;
    Utility::NumeralEx score;
  };
  using RankingSource = std::function<std::optional<RankingEntry>()>;

  // The dialog's objects under the parent, closed.
  static NickNameDialog* Create(platform::engine::GameObject* parent);
  NickNameDialog();

  // Rules 1 to 3 on the field and the cancel button; the forbidden words are loaded.
  void Initialize();
  // The account creation's form: the decided name goes to onDecision, no server hears it.
  void CreateAccountInitialize();
  // The settings menu's form: the decision renames on the servers.
  void Initialize(RankingBattleDataController& rankingBattleDataController);
  void Initialize(RankingSource ranking);
  // Puts the name into the field and opens; onDecision hears a name every server took.
  void OpenDialog(const std::string& name, std::function<void(const std::string&)> onDecision);
  using BaseDialog::OpenDialog;

  // False, with the refusal's dialog, for an empty or forbidden name.
  bool NameCheck(const std::string& name);
  void ChangeRankingBattleUserName(std::function<void()> onComplete, std::function<void(int32_t)> onError);

  // Rule 1: an astral character is refused (0).
  static char32_t ValidateInput(char32_t c);
  // Rule 3: line breaks out, then the last character off while over 24 bytes.
  static std::string FitName(std::string value);

  platform::ui::InputField* UserNameInputField() const { return userNameInpuField_.Get(); }
  CommonButton* NameChangeButton() const { return nameChangeButton_.Get(); }
  CommonButton* CancelButton() const { return cancelButton_.Get(); }
  const std::string& DefaultUserName() const { return defaultUserName_; }

 private:
  platform::async::Task<void> ChangeName();
  void OnNameValueChanged(const std::string& value);

  platform::engine::Handle<platform::ui::InputField> userNameInpuField_;
  platform::engine::Handle<CommonButton> nameChangeButton_;
  platform::engine::Handle<CommonButton> cancelButton_;
  std::string defaultUserName_;
  TabooWordCheck tabooWordCheck_;
  RankingSource ranking_;
  std::function<void(const std::string&)> onDecision_;
  bool isInitialized_ = false;
};

// Random names by the current language, from the five packaged lists.
class ChooseRandomName {
 public:
  void Init();
  // Empty, with an error logged, before Init.
  std::string GetRandomName() const;
  bool IsInitialized() const { return isInitialized_; }

 private:
  std::vector<std::string> nameListEnglish;
  std::vector<std::string> nameListJapan;
  std::vector<std::string> nameListKorea;
  std::vector<std::string> nameListTaiwan;
  std::vector<std::string> nameListSimplifiedCharacters;
  bool isInitialized_ = false;
};

}  // namespace Orvane::Utility

namespace Orvane {
using Utility::ChooseRandomName;
using Utility::NickNameDialog;
}  // namespace Orvane
