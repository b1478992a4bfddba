#include "shell/BackKeyManager.h"

#include <algorithm>

#include "platform/engine/Input.h"

namespace Orvane {

void BackKeyManager::Initialize() {
  defaultBackkeyData_.KeyObject = this;
  defaultBackkeyData_.keyId = InstanceId();
  defaultBackkeyData_.Callback = nullptr;
}

void BackKeyManager::AddBackKeyCallback(platform::engine::Object* keyObject, std::function<void()> callback) {
  if (keyObject == nullptr || HasCallback(keyObject)) return;
  backkeyDataList_.push_back({keyObject, keyObject->InstanceId(), std::move(callback)});
}

void BackKeyManager::RemoveBackKeyCallback(const platform::engine::Object* keyObject) {
  if (keyObject == nullptr) return;
  const uint64_t id = keyObject->InstanceId();
  for (auto it = backkeyDataList_.rbegin(); it != backkeyDataList_.rend(); ++it) {
    if (it->keyId == id) {
      backkeyDataList_.erase(std::next(it).base());
      return;
    }
  }
}

bool BackKeyManager::HasCallback(const platform::engine::Object* keyObject) const {
  if (keyObject == nullptr) return false;
  const uint64_t id = keyObject->InstanceId();
  return std::any_of(backkeyDataList_.begin(), backkeyDataList_.end(),
                     [id](const BackkeyData& d) { return d.keyId == id; });
}

void BackKeyManager::Clear() { backkeyDataList_.clear(); }

void BackKeyManager::SetDisabled(const platform::engine::Object* holder) {
  if (holder == nullptr) return;
  disableList_.insert(holder->InstanceId());
  isEnabled_ = false;
}

void BackKeyManager::ResetDisabled(const platform::engine::Object* holder) {
  if (holder != nullptr) disableList_.erase(holder->InstanceId());
  isEnabled_ = disableList_.empty();
}

void BackKeyManager::Update() {
  if (isEnabled_ && platform::engine::Input::BackKeyDown()) HandleBackKey();
}

void BackKeyManager::HandleBackKey() {
  const BackkeyData& entry =
      backkeyDataList_.empty() || isDefaultBackkey_ ? defaultBackkeyData_ : backkeyDataList_.back();
  if (!entry.KeyObject) return;
  // Copy: the callback may change the stack.
  auto callback = entry.Callback;
  if (callback) callback();
}

}  // namespace Orvane
