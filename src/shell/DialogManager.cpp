#include "shell/DialogManager.h"

#include <algorithm>

#include "core/Define.h"
#include "core/SingletonBehaviour.h"
#include "core/UserCommonManager.h"
#include "platform/l10n/Format.h"
#include "store/groups/AccountGroups.h"
#include "terms/ScriptLocalization.h"
#include "shell/BackKeyManager.h"
#include "shell/Director.h"

namespace Orvane {

using platform::engine::GameObject;

void BaseDialog::OpenDialog() { isOpen_ = true; }

void BaseDialog::CloseDialog() {
  if (isClosed_) return;
  isClosed_ = true;
  isOpen_ = false;
  auto actions = std::move(closeActions_);
  closeActions_.clear();
  for (auto& action : actions)
    if (action) action();
}

void SaveDataBreakDialog::OpenDialog() {
  BaseDialog::OpenDialog();
  // A handler that does nothing keeps the back key from reaching anything beneath.
  if (!Utility::SingletonBehaviour<Director>::IsNull())
    if (auto* backkey = Director::I()->Backkey()) backkey->AddBackKeyCallback(&GetGameObject(), nullptr);
}

std::string SaveDataBreakDialog::MessageText() {
  std::string id;
  if (!Utility::SingletonBehaviour<Director>::IsNull())
    if (auto* userCommon = Director::I()->UserCommon()) id = userCommon->UserId();
  if (id.empty()) id = Data::DataStore::UserIdBackUp::LoadUserId().value_or("");
  const std::string pattern = ScriptLocalization::ErrorMessageList::SaveDataBreakErrorList_1();
  try {
    return platform::l10n::Format(pattern, Define::AppVersion, Utility::UserCommonManager::GetFormattedId(id));
  } catch (const platform::l10n::FormatError&) {
    return pattern;
  }
}

void DialogManager::Awake() {
  EnsureParts();
  HideLoadingDialog();
}

GameObject* DialogManager::ChildOrNew(const char* name) {
  if (GameObject* found = GetGameObject().FindChild(name)) return found;
  return GameObject::Create(name, &GetGameObject());
}

void DialogManager::EnsureParts() {
  if (dialogRoot_ == nullptr) dialogRoot_ = ChildOrNew("DialogRoot");
  if (errorDialogRoot_ == nullptr) errorDialogRoot_ = ChildOrNew("ErrorDialogRoot");
  if (loadingDialog_ == nullptr) loadingDialog_ = ChildOrNew("LoadingDialog");
}

void DialogManager::ShowLoadingDialog() {
  if (isLoadingManual_) return;
  EnsureParts();
  loadingDialog_->SetActive(true);
}

void DialogManager::HideLoadingDialog() {
  if (isLoadingManual_) return;
  EnsureParts();
  loadingDialog_->SetActive(false);
}

void DialogManager::ShowLoadingDialogManual() {
  isLoadingManual_ = true;
  EnsureParts();
  loadingDialog_->SetActive(true);
}

void DialogManager::HideLoadingDialogManual() {
  isLoadingManual_ = false;
  EnsureParts();
  loadingDialog_->SetActive(false);
}

bool DialogManager::IsActiveLoadingDialog() const { return loadingDialog_ != nullptr && loadingDialog_->ActiveSelf(); }

void DialogManager::AddDialogList(BaseDialog* dialog) {
  if (dialog != nullptr) dialogList_.emplace_back(dialog);
}

void DialogManager::RemoveDialogList(BaseDialog* dialog) {
  auto it = std::find_if(dialogList_.begin(), dialogList_.end(),
                         [dialog](const platform::engine::Handle<BaseDialog>& h) { return h.Get() == dialog; });
  if (it != dialogList_.end()) dialogList_.erase(it);
}

void DialogManager::RemoveAllDialog() {
  BackKeyManager* backkey = Utility::SingletonBehaviour<Director>::IsNull() ? nullptr : Director::I()->Backkey();
  auto dialogs = std::move(dialogList_);
  dialogList_.clear();
  for (auto& handle : dialogs) {
    BaseDialog* dialog = handle.Get();
    if (dialog == nullptr) continue;
    if (backkey != nullptr) backkey->RemoveBackKeyCallback(&dialog->GetGameObject());
    platform::engine::Destroy(&dialog->GetGameObject());
  }
}

std::vector<BaseDialog*> DialogManager::DialogList() const {
  std::vector<BaseDialog*> out;
  for (const auto& h : dialogList_)
    if (BaseDialog* d = h.Get()) out.push_back(d);
  return out;
}

SaveDataBreakDialog* DialogManager::OpenSaveDataBreakDialog() {
  HideLoadingDialogManual();
  EnsureParts();
  GameObject* object = GameObject::Create("SaveDataBreakDialog", errorDialogRoot_);
  auto* dialog = object->AddComponent<SaveDataBreakDialog>();
  AddDialogList(dialog);
  platform::engine::Handle<DialogManager> self(this);
  dialog->SetCloseAction([self, dialog] {
    if (DialogManager* manager = self.Get()) manager->RemoveDialogList(dialog);
    if (!Utility::SingletonBehaviour<Director>::IsNull())
      if (auto* backkey = Director::I()->Backkey()) backkey->RemoveBackKeyCallback(&dialog->GetGameObject());
    platform::engine::Destroy(&dialog->GetGameObject());
  });
  dialog->OpenDialog();
  return dialog;
}

}  // namespace Orvane
