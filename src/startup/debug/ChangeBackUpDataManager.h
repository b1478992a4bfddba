#pragma once
// The backup screen of the debug menu: the game server's backups of a user's cloud
// copy, found by user id in the development or the production environment, ten a page
// newest first; one of them replaces the local save while the local account's identity
// stays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/DebugRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform::ui {
class InputField;
}

namespace Orvane {

class CommonButton;
class TextEx;

// One backup row.
class BackUpDataPanel : public platform::engine::Behaviour {
 public:
  static BackUpDataPanel* Create(platform::engine::GameObject* parent, int row);
  void Initialize(std::function<void()> download);
  void SetData(int32_t index, const Data::Network::DebugBackUpData& debugSaveData);

  const Data::Network::DebugBackUpData& DebugSaveData() const { return debugSaveData_; }
  const std::string& Key() const { return debugSaveData_.key; }
  TextEx* TitleText() const { return titleText_.Get(); }
  TextEx* DateText() const { return dateText_.Get(); }
  TextEx* FileDataText() const { return fileDataText_.Get(); }
  CommonButton* DlButton() const { return dlButton_.Get(); }

 private:
  platform::engine::Handle<TextEx> titleText_;
  platform::engine::Handle<TextEx> dateText_;
  platform::engine::Handle<TextEx> fileDataText_;
  platform::engine::Handle<CommonButton> dlButton_;
  Data::Network::DebugBackUpData debugSaveData_;
};

class ChangeBackUpDataManager : public platform::engine::Behaviour {
 public:
  static constexpr int32_t OnePageMaxCount = 10;
  static constexpr size_t UserIdLength = 9;

  static ChangeBackUpDataManager* Create(platform::engine::GameObject* parent);

  void SetPage(int32_t page);
  void OverWriteBackUpData(const std::string& key);
  // "yyMMddhhmmss.bin" -> "yy年MM月dd日 hh:mm:ss"; anything else -> "".
  static std::string ConvertBackUpDateText(const std::string& date);
  void SetActive(bool isActive);

  // The environment choice: index 1 is the development environment.
  int32_t DropDownValue() const { return dropDownValue_; }
  void SetDropDownValue(int32_t value);
  bool IsDevelop() const { return dropDownValue_ == 1; }

  int32_t PageCount() const { return pageCount_; }
  const std::vector<std::vector<Data::Network::DebugBackUpData>>& DebugBackUpDataList() const {
    return debugBackUpDataList_;
  }
  const std::vector<platform::engine::Handle<BackUpDataPanel>>& BackUpDataPanelList() const { return backUpDataPanelList_; }
  platform::ui::InputField* UserIdInputField() const { return userIdInputField_.Get(); }
  CommonButton* SearchButton() const { return searchButton_.Get(); }
  CommonButton* ResetButton() const { return resetButton_.Get(); }
  CommonButton* LeftButton() const { return leftButton_.Get(); }
  CommonButton* RightButton() const { return rightButton_.Get(); }
  CommonButton* BackButton() const { return backButton_.Get(); }
  CommonButton* DropDown() const { return dropDown_.Get(); }

 protected:
  // Each showing reads the local account's user id and password again.
  void OnEnable() override;

 private:
  void SetUp();
  void Search();
  void Reset();
  void ShowList(std::vector<Data::Network::DebugBackUpData> list);

  platform::engine::Handle<CommonButton> searchButton_;
  platform::engine::Handle<CommonButton> resetButton_;
  platform::engine::Handle<CommonButton> dropDown_;
  platform::engine::Handle<platform::ui::InputField> userIdInputField_;
  platform::engine::Handle<CommonButton> leftButton_;
  platform::engine::Handle<CommonButton> rightButton_;
  std::vector<platform::engine::Handle<BackUpDataPanel>> backUpDataPanelList_;
  platform::engine::Handle<CommonButton> backButton_;
  int32_t dropDownValue_ = 0;
  int32_t pageCount_ = 0;
  std::vector<std::vector<Data::Network::DebugBackUpData>> debugBackUpDataList_;
  // Absent stays absent when written back.
  std::optional<std::string> ownUserId_;
  std::optional<std::string> ownPassword_;
  std::optional<std::string> ownBackUpUserId_;
  bool isSetUp_ = false;
};

}  // namespace Orvane
