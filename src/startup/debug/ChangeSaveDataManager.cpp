#include "startup/debug/ChangeSaveDataManager.h"

#include <exception>
#include <optional>

#include "net/DebugRestClient.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "startup/debug/DebugTexts.h"
#include "store/Cryption.h"
#include "store/DataStore.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;
namespace W = DebugWidgets;

namespace {
constexpr float kRowHeight = 96;
constexpr float kFirstRowY = 700;
}  // namespace

// ---- SaveDataPanel ----

SaveDataPanel* SaveDataPanel::Create(GameObject* parent, int row) {
  GameObject* go = GameObject::Create("SaveDataPanel" + std::to_string(row), parent);
  auto* rect = go->AddComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta({1040, kRowHeight - 6});
  rect->SetAnchoredPosition({0, kFirstRowY - kRowHeight * static_cast<float>(row)});
  auto* panel = go->AddComponent<SaveDataPanel>();
  panel->saveDataNumberText_ = W::Label(go, "saveDataNumberText", {}, {-420, 18}, {200, 50}, 28);
  panel->saveDataDateText_ = W::Label(go, "saveDataDateText", {}, {-420, -24}, {200, 40}, 20);
  panel->saveDataNameText_ = W::Field(go, "saveDataNameText", {-130, 0}, {340, 80}, 40);
  panel->dlButton_ = W::Button(go, "dlButton", "DL", {130, 0}, {130, 80});
  panel->upButton_ = W::Button(go, "upButton", "UP", {280, 0}, {130, 80});
  panel->deleteButton_ = W::Button(go, "deleteButton", "削除", {430, 0}, {130, 80});
  return panel;
}

void SaveDataPanel::Initialize(Action download, Action upload, Action del) {
  Handle<SaveDataPanel> self = this;
  if (CommonButton* b = dlButton_.Get())
    b->SetClick([self, download = std::move(download)] {
      SaveDataPanel* p = self.Get();
      if (p == nullptr) return;
      if (p->isInitData_) W::OpenDialog0(DebugText::NoDataToDownload);
      else if (download) download();
    });
  if (CommonButton* b = upButton_.Get())
    b->SetClick([upload = std::move(upload)] {
      if (upload) upload();
    });
  if (CommonButton* b = deleteButton_.Get())
    b->SetClick([self, del = std::move(del)] {
      SaveDataPanel* p = self.Get();
      if (p == nullptr) return;
      if (p->isInitData_) W::OpenDialog0(DebugText::NoDataToDelete);
      else if (del) del();
    });
}

void SaveDataPanel::SetData(int32_t index, const std::string& saveText, const std::string& update,
                            const std::string& md5) {
  index_ = index;
  md5_ = md5;
  isInitData_ = md5.empty() || md5 == Cryption::GetMD5Hash(std::string());
  if (TextEx* number = saveDataNumberText_.Get()) {
    number->SetText(W::Format(DebugText::SaveDataNumber, std::to_string(index)));
    number->SetColor(isInitData_ ? EmptyColor : UsedColor);
  }
  if (platform::ui::InputField* name = saveDataNameText_.Get()) name->SetText(isInitData_ ? std::string() : saveText);
  if (TextEx* date = saveDataDateText_.Get()) date->SetText(isInitData_ ? std::string() : update);
}

std::string SaveDataPanel::SaveName() const {
  platform::ui::InputField* name = saveDataNameText_.Get();
  return name != nullptr ? name->Text() : std::string();
}

// ---- ChangeSaveDataManager ----

ChangeSaveDataManager* ChangeSaveDataManager::Create(GameObject* parent) {
  GameObject* root = GameObject::Create("ChangeSaveData", parent);
  // Built hidden: the first showing makes the first fetch.
  root->SetActive(false);
  auto* rect = root->AddComponent<platform::ui::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  root->AddComponent<platform::ui::Image>()->SetColor({0.93f, 0.93f, 0.9f, 1});
  auto* manager = root->AddComponent<ChangeSaveDataManager>();
  for (int i = 0; i < MaxListCount; ++i) manager->saveDataPanelList_.push_back(SaveDataPanel::Create(root, i));
  for (int i = 0; i < PageButtonCount; ++i) {
    const int first = 1 + MaxListCount * i;
    manager->pageButtonList_.push_back(W::Button(root, "pageButton" + std::to_string(i),
                                                 std::to_string(first) + "-" + std::to_string(first + MaxListCount - 1),
                                                 {-390 + 260.0f * static_cast<float>(i), 820}, {240, 90}));
  }
  manager->refreshButton_ = W::Button(root, "refreshButton", "更新", {-250, -820}, {300, 100});
  manager->backButton_ = W::Button(root, "backButton", "戻る", {250, -820}, {300, 100});
  manager->SetUp();
  return manager;
}

void ChangeSaveDataManager::SetUp() {
  if (isSetUp_) return;
  isSetUp_ = true;
  Handle<ChangeSaveDataManager> self = this;
  if (CommonButton* back = backButton_.Get())
    back->SetClick([self] {
      if (ChangeSaveDataManager* m = self.Get()) m->SetActive(false);
    });
  if (CommonButton* refresh = refreshButton_.Get())
    refresh->SetClick([self] {
      if (ChangeSaveDataManager* m = self.Get()) m->UpdateList();
    });
  for (size_t i = 0; i < pageButtonList_.size(); ++i) {
    CommonButton* page = pageButtonList_[i].Get();
    if (page == nullptr) continue;
    Handle<CommonButton> pageHandle = page;
    page->SetClick([self, pageHandle, i] {
      ChangeSaveDataManager* m = self.Get();
      if (m == nullptr) return;
      m->currentIndex_ = 1 + MaxListCount * static_cast<int32_t>(i);
      m->EnablePageButton();
      if (CommonButton* b = pageHandle.Get()) b->SetIsEnable(false);
      m->UpdateList();
    });
    page->SetIsEnable(i != 0);
  }
  for (const Handle<SaveDataPanel>& handle : saveDataPanelList_) {
    SaveDataPanel* row = handle.Get();
    if (row == nullptr) continue;
    row->Initialize(
        [self, handle] {
          ChangeSaveDataManager* m = self.Get();
          if (SaveDataPanel* r = handle.Get(); m && r) m->DownloadSaveData(r->Index(), r->MD5());
        },
        [self, handle] {
          ChangeSaveDataManager* m = self.Get();
          if (SaveDataPanel* r = handle.Get(); m && r) m->UploadSaveData(r->Index(), r->SaveName());
        },
        [self, handle] {
          ChangeSaveDataManager* m = self.Get();
          if (SaveDataPanel* r = handle.Get(); m && r) m->DeleteSaveData(r->Index());
        });
  }
}

void ChangeSaveDataManager::OnEnable() { UpdateList(); }

void ChangeSaveDataManager::UpdateList(std::function<void()> completed) {
  Handle<ChangeSaveDataManager> self = this;
  Network::DebugRestClient::UpdateDataList(
      currentIndex_, [self, completed = std::move(completed)](
                         const std::optional<std::vector<Data::Network::DebugSaveData>>& list) {
        ChangeSaveDataManager* m = self.Get();
        if (m == nullptr || !list) return;
        for (int32_t i = 0; i < MaxListCount && i < static_cast<int32_t>(m->saveDataPanelList_.size()); ++i) {
          const int32_t n = m->currentIndex_ + i;
          Data::Network::DebugSaveData slot;
          for (const auto& record : *list) {
            if (record.id == n) {
              slot = record;
              break;
            }
          }
          if (SaveDataPanel* row = m->saveDataPanelList_[static_cast<size_t>(i)].Get())
            row->SetData(n, slot.title, slot.cdate, slot.md5);
        }
        if (completed) completed();
      });
}

void ChangeSaveDataManager::EnablePageButton() {
  for (const Handle<CommonButton>& page : pageButtonList_)
    if (CommonButton* b = page.Get()) b->SetIsEnable(true);
}

void ChangeSaveDataManager::DownloadSaveData(int32_t index, const std::string& md5) {
  W::OpenDialog2(W::Format(DebugText::DownloadQuestion, std::to_string(index)), [index, md5](bool yes) {
    if (!yes) return;
    Network::DebugRestClient::DownloadData(index, [md5](const std::optional<std::string>& data) {
      if (!data) return;
      bool written = false;
      try {
        written = Data::DataStore::OverWrite(*data, md5);
      } catch (const std::exception& e) {
        platform::engine::Log::Error(std::string("the slot's save was not written: ") + e.what());
      }
      if (!written) {
        platform::engine::Log::Error(DebugText::OverWriteFailed);
        return;
      }
      W::AfterSaveChanged();
      W::OpenDialog0(DebugText::SwitchComplete);
    });
  });
}

void ChangeSaveDataManager::UploadSaveData(int32_t id, const std::string& title) {
  if (title.empty()) {
    W::OpenDialog0(DebugText::NoSaveName);
    return;
  }
  Handle<ChangeSaveDataManager> self = this;
  W::OpenDialog2(W::Format(DebugText::UploadQuestion, std::to_string(id), title), [self, id, title](bool yes) {
    if (!yes) return;
    Network::DebugRestClient::UploadData(id, title, [self](bool ok) {
      if (!ok) return;
      platform::engine::Log::Debug(DebugText::UploadLog);
      W::OpenDialog0(DebugText::UploadComplete, [self] {
        if (ChangeSaveDataManager* m = self.Get()) m->UpdateList();
      });
    });
  });
}

void ChangeSaveDataManager::DeleteSaveData(int32_t id) {
  Handle<ChangeSaveDataManager> self = this;
  W::OpenDialog2(W::Format(DebugText::DeleteSlotQuestion, std::to_string(id)), [self, id](bool yes) {
    if (!yes) return;
    Network::DebugRestClient::DeleteData(id, [self](bool ok) {
      if (!ok) return;
      platform::engine::Log::Debug(DebugText::SlotDeleted);
      W::OpenDialog0(DebugText::SlotDeleted, [self] {
        if (ChangeSaveDataManager* m = self.Get()) m->UpdateList();
      });
    });
  });
}

void ChangeSaveDataManager::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

}  // namespace Orvane
