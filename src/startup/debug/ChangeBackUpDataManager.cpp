#include "startup/debug/ChangeBackUpDataManager.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "net/DebugRestClient.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "startup/debug/DebugTexts.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ProgressGroups.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;
namespace Net = Data::Network;
namespace W = DebugWidgets;

namespace {

constexpr float kRowHeight = 120;
constexpr float kFirstRowY = 560;
constexpr const char* kExtension = ".bin";

std::string WithoutExtension(std::string key) {
  const size_t at = key.find(kExtension);
  if (at != std::string::npos) key.erase(at, std::char_traits<char>::length(kExtension));
  return key;
}

// The key's number; 0 for one that is not a whole number in range.
int64_t SortKeyOf(const std::string& key) {
  const std::string number = WithoutExtension(key);
  int64_t value = 0;
  const char* end = number.data() + number.size();
  const auto [ptr, ec] = std::from_chars(number.data(), end, value);
  return ec == std::errc() && ptr == end && !number.empty() ? value : 0;
}

const char* EnvironmentLabel(int32_t value) { return value == 1 ? "dev" : "prod"; }

}  // namespace

// ---- BackUpDataPanel ----

BackUpDataPanel* BackUpDataPanel::Create(GameObject* parent, int row) {
  GameObject* go = GameObject::Create("BackUpDataPanel" + std::to_string(row), parent);
  auto* rect = go->AddComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta({1040, kRowHeight - 8});
  rect->SetAnchoredPosition({0, kFirstRowY - kRowHeight * static_cast<float>(row)});
  auto* panel = go->AddComponent<BackUpDataPanel>();
  panel->titleText_ = W::Label(go, "titleText", {}, {-330, 24}, {340, 50}, 30);
  panel->dateText_ = W::Label(go, "dateText", {}, {-330, -26}, {340, 44}, 24);
  panel->fileDataText_ = W::Label(go, "fileDataText", {}, {110, 0}, {500, 60}, 26);
  panel->dlButton_ = W::Button(go, "dlButton", "DL", {440, 0}, {160, 90});
  return panel;
}

void BackUpDataPanel::Initialize(std::function<void()> download) {
  if (CommonButton* b = dlButton_.Get())
    b->SetClick([download = std::move(download)] {
      if (download) download();
    });
}

void BackUpDataPanel::SetData(int32_t index, const Net::DebugBackUpData& debugSaveData) {
  debugSaveData_ = debugSaveData;
  if (TextEx* t = titleText_.Get()) t->SetText(W::Format(DebugText::SaveDataNumber, std::to_string(index)));
  if (TextEx* t = dateText_.Get()) t->SetText(debugSaveData.Date());
  if (TextEx* t = fileDataText_.Get()) t->SetText(debugSaveData.key);
}

// ---- ChangeBackUpDataManager ----

ChangeBackUpDataManager* ChangeBackUpDataManager::Create(GameObject* parent) {
  GameObject* root = GameObject::Create("ChangeBackUpData", parent);
  root->SetActive(false);
  auto* rect = root->AddComponent<platform::ui::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  root->AddComponent<platform::ui::Image>()->SetColor({0.9f, 0.93f, 0.93f, 1});
  auto* m = root->AddComponent<ChangeBackUpDataManager>();
  W::Label(root, "userIdLabel", "ユーザーID", {-400, 840}, {200, 60}, 30);
  m->userIdInputField_ = W::Field(root, "userIdInputField", {-80, 840}, {420, 90}, 9);
  m->dropDown_ = W::Button(root, "dropDown", EnvironmentLabel(0), {270, 840}, {200, 90});
  m->searchButton_ = W::Button(root, "searchButton", "検索", {-150, 720}, {260, 90});
  m->resetButton_ = W::Button(root, "resetButton", "リセット", {150, 720}, {260, 90});
  for (int i = 0; i < OnePageMaxCount; ++i) m->backUpDataPanelList_.push_back(BackUpDataPanel::Create(root, i));
  m->leftButton_ = W::Button(root, "leftButton", "<", {-400, -720}, {160, 100});
  m->rightButton_ = W::Button(root, "rightButton", ">", {400, -720}, {160, 100});
  m->backButton_ = W::Button(root, "backButton", "戻る", {0, -840}, {300, 100});
  m->SetUp();
  return m;
}

void ChangeBackUpDataManager::SetUp() {
  if (isSetUp_) return;
  isSetUp_ = true;
  Handle<ChangeBackUpDataManager> self = this;
  auto on = [self](void (*act)(ChangeBackUpDataManager&)) {
    return [self, act] {
      if (ChangeBackUpDataManager* m = self.Get()) act(*m);
    };
  };
  if (CommonButton* b = backButton_.Get()) b->SetClick(on([](ChangeBackUpDataManager& m) { m.SetActive(false); }));
  if (CommonButton* b = searchButton_.Get()) b->SetClick(on([](ChangeBackUpDataManager& m) { m.Search(); }));
  if (CommonButton* b = resetButton_.Get()) {
    b->SetClick(on([](ChangeBackUpDataManager& m) { m.Reset(); }));
    b->SetIsEnable(false);
  }
  if (CommonButton* b = leftButton_.Get())
    b->SetClick(on([](ChangeBackUpDataManager& m) {
      if (m.pageCount_ > 0) m.SetPage(m.pageCount_ - 1);
    }));
  if (CommonButton* b = rightButton_.Get())
    b->SetClick(on([](ChangeBackUpDataManager& m) {
      if (m.pageCount_ + 1 < static_cast<int32_t>(m.debugBackUpDataList_.size())) m.SetPage(m.pageCount_ + 1);
    }));
  if (CommonButton* b = dropDown_.Get())
    b->SetClick(on([](ChangeBackUpDataManager& m) { m.SetDropDownValue(m.dropDownValue_ == 1 ? 0 : 1); }));
  for (const Handle<BackUpDataPanel>& handle : backUpDataPanelList_) {
    if (BackUpDataPanel* row = handle.Get())
      row->Initialize([self, handle] {
        ChangeBackUpDataManager* m = self.Get();
        if (BackUpDataPanel* r = handle.Get(); m && r) m->OverWriteBackUpData(r->DebugSaveData().key);
      });
  }
  SetPage(0);
}

void ChangeBackUpDataManager::OnEnable() {
  ownUserId_ = Data::DataStore::User::LoadUserId();
  ownPassword_ = Data::DataStore::User::LoadPassWord();
  ownBackUpUserId_ = Data::DataStore::UserIdBackUp::LoadUserId();
}

void ChangeBackUpDataManager::SetDropDownValue(int32_t value) {
  dropDownValue_ = value;
  if (CommonButton* b = dropDown_.Get()) b->SetText(EnvironmentLabel(value));
}

void ChangeBackUpDataManager::Search() {
  platform::ui::InputField* field = userIdInputField_.Get();
  const std::string id = field != nullptr ? field->Text() : std::string();
  if (id.size() != UserIdLength) {
    platform::engine::Log::Warning(DebugText::BadUserId);
    return;
  }
  Handle<ChangeBackUpDataManager> self = this;
  Network::DebugRestClient::SearchBackUpData(id, IsDevelop(), [self](const std::optional<std::vector<Net::DebugBackUpData>>& list) {
    ChangeBackUpDataManager* m = self.Get();
    if (m == nullptr || !list) return;
    if (list->empty()) {
      platform::engine::Log::Debug(DebugText::NoBackUp);
      return;
    }
    m->ShowList(*list);
  });
}

void ChangeBackUpDataManager::ShowList(std::vector<Net::DebugBackUpData> list) {
  for (Net::DebugBackUpData& backup : list) {
    backup.SetSortKey(SortKeyOf(backup.key));
    backup.SetDate(ConvertBackUpDateText(std::to_string(backup.SortKey())));
  }
  // Newest first; equal keys keep the server's order.
  std::stable_sort(list.begin(), list.end(),
                   [](const Net::DebugBackUpData& a, const Net::DebugBackUpData& b) { return a.SortKey() > b.SortKey(); });
  debugBackUpDataList_.clear();
  debugBackUpDataList_.emplace_back();
  for (Net::DebugBackUpData& backup : list) {
    if (static_cast<int32_t>(debugBackUpDataList_.back().size()) >= OnePageMaxCount) debugBackUpDataList_.emplace_back();
    debugBackUpDataList_.back().push_back(std::move(backup));
  }
  if (CommonButton* b = resetButton_.Get()) b->SetIsEnable(true);
  SetPage(0);
}

void ChangeBackUpDataManager::Reset() {
  if (CommonButton* b = resetButton_.Get()) b->SetIsEnable(false);
  debugBackUpDataList_.clear();
  pageCount_ = 0;
  SetPage(0);
}

void ChangeBackUpDataManager::SetPage(int32_t page) {
  pageCount_ = page;
  const int32_t pages = static_cast<int32_t>(debugBackUpDataList_.size());
  if (CommonButton* b = leftButton_.Get()) b->GetGameObject().SetActive(page > 0);
  if (CommonButton* b = rightButton_.Get()) b->GetGameObject().SetActive(page < pages - 1);
  for (size_t i = 0; i < backUpDataPanelList_.size(); ++i) {
    BackUpDataPanel* row = backUpDataPanelList_[i].Get();
    if (row == nullptr) continue;
    const bool shown = page >= 0 && page < pages && i < debugBackUpDataList_[static_cast<size_t>(page)].size();
    row->GetGameObject().SetActive(shown);
    if (shown)
      row->SetData(static_cast<int32_t>(i) + page * OnePageMaxCount, debugBackUpDataList_[static_cast<size_t>(page)][i]);
  }
}

std::string ChangeBackUpDataManager::ConvertBackUpDateText(const std::string& date) {
  const std::string text = WithoutExtension(date);
  std::vector<std::string> pieces;
  for (size_t at = 0; at < text.size(); at += 2) pieces.push_back(text.substr(at, 2));
  if (pieces.size() != 6) return {};
  std::string out = DebugText::BackUpDate;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string slot = "{" + std::to_string(i) + "}";
    const size_t at = out.find(slot);
    if (at != std::string::npos) out.replace(at, slot.size(), pieces[i]);
  }
  return out;
}

void ChangeBackUpDataManager::OverWriteBackUpData(const std::string& key) {
  const std::string password = Data::DataStore::Cooperation::LoadPassword();
  const std::vector<CooperationMissionType> missions = Data::DataStore::Cooperation::LoadClearMissionList();
  platform::ui::InputField* field = userIdInputField_.Get();
  const std::string id = field != nullptr ? field->Text() : std::string();
  Handle<ChangeBackUpDataManager> self = this;
  Network::DebugRestClient::DownloadBackUpData(
      id, key, IsDevelop(), [self, password, missions](const std::optional<Net::DebugBackUpData>& backup) {
        ChangeBackUpDataManager* m = self.Get();
        if (m == nullptr || !backup) return;
        bool written = false;
        try {
          written = Data::DataStore::OverWrite(backup->savedata, backup->md5);
        } catch (const std::exception& e) {
          platform::engine::Log::Error(std::string("the backup was not written: ") + e.what());
        }
        if (!written) {
          platform::engine::Log::Error(DebugText::OverWriteFailed);
          return;
        }
        // The save is the other user's; the account stays this one.
        Data::DataStore::User::SaveUserId(m->ownUserId_);
        Data::DataStore::User::SavePassWord(m->ownPassword_);
        Data::DataStore::UserIdBackUp::SaveUserId(m->ownBackUpUserId_);
        Data::DataStore::Cooperation::SavePassword(password);
        Data::DataStore::Cooperation::SaveClearMissionListList(missions);
        Data::DataStore::SaveAuthenticationId();
        W::AfterSaveChanged();
        W::OpenDialog0(DebugText::ReplaceComplete);
      });
}

void ChangeBackUpDataManager::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

}  // namespace Orvane
