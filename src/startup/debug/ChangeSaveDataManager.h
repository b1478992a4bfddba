#pragma once
// The save-slot screen of the debug menu: fifteen numbered slots a page on the debug
// save server, each downloaded into the local save, uploaded from it or emptied.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform::ui {
class InputField;
}

namespace Orvane {

class CommonButton;
class TextEx;

// One slot row.
class SaveDataPanel : public platform::engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr platform::engine::Color UsedColor{0, 0, 1, 1};
  static constexpr platform::engine::Color EmptyColor{0, 0, 0, 1};

  static SaveDataPanel* Create(platform::engine::GameObject* parent, int row);
  // An empty slot refuses its download and its delete with a dialog; upload always runs.
  void Initialize(Action download, Action upload, Action del);
  void SetData(int32_t index, const std::string& saveText, const std::string& update, const std::string& md5);

  bool IsInitData() const { return isInitData_; }
  int32_t Index() const { return index_; }
  const std::string& MD5() const { return md5_; }
  std::string SaveName() const;

  TextEx* SaveDataNumberText() const { return saveDataNumberText_.Get(); }
  platform::ui::InputField* SaveDataNameText() const { return saveDataNameText_.Get(); }
  TextEx* SaveDataDateText() const { return saveDataDateText_.Get(); }
  CommonButton* DlButton() const { return dlButton_.Get(); }
  CommonButton* UpButton() const { return upButton_.Get(); }
  CommonButton* DeleteButton() const { return deleteButton_.Get(); }

 private:
  platform::engine::Handle<TextEx> saveDataNumberText_;
  platform::engine::Handle<platform::ui::InputField> saveDataNameText_;
  platform::engine::Handle<TextEx> saveDataDateText_;
  platform::engine::Handle<CommonButton> dlButton_;
  platform::engine::Handle<CommonButton> upButton_;
  platform::engine::Handle<CommonButton> deleteButton_;
  bool isInitData_ = true;
  int32_t index_ = 0;
  std::string md5_;
};

class ChangeSaveDataManager : public platform::engine::Behaviour {
 public:
  static constexpr int32_t MaxListCount = 15;
  // Pages of slots 1-15, 16-30, 31-45 and 46-60.
  static constexpr int32_t PageButtonCount = 4;

  // The screen's object (its rootObject) under parent, set up and hidden.
  static ChangeSaveDataManager* Create(platform::engine::GameObject* parent);

  // Fetches the slots from currentIndex and fills the rows; a failed fetch (its dialog
  // shown) leaves them as they were.
  void UpdateList(std::function<void()> completed = nullptr);
  void EnablePageButton();
  void DownloadSaveData(int32_t index, const std::string& md5);
  void UploadSaveData(int32_t id, const std::string& title);
  void DeleteSaveData(int32_t id);
  void SetActive(bool isActive);

  int32_t CurrentIndex() const { return currentIndex_; }
  const std::vector<platform::engine::Handle<SaveDataPanel>>& SaveDataPanelList() const { return saveDataPanelList_; }
  const std::vector<platform::engine::Handle<CommonButton>>& PageButtonList() const { return pageButtonList_; }
  CommonButton* RefreshButton() const { return refreshButton_.Get(); }
  CommonButton* BackButton() const { return backButton_.Get(); }

 protected:
  // Each showing fetches the list again.
  void OnEnable() override;

 private:
  void SetUp();

  std::vector<platform::engine::Handle<SaveDataPanel>> saveDataPanelList_;
  std::vector<platform::engine::Handle<CommonButton>> pageButtonList_;
  platform::engine::Handle<CommonButton> refreshButton_;
  platform::engine::Handle<CommonButton> backButton_;
  int32_t currentIndex_ = 1;
  bool isSetUp_ = false;
};

}  // namespace Orvane
