/*
 * Runs one handler per back key press: the newest on the stack, or the default quit prompt when
 * the stack is empty or the default is forced. Rest and Wake switch the update hook, so an idle
 * manager sleeps until the world's back key signal or a new holder wakes it. Entries and holders
 * are matched by instance id, while handles tell whether their objects still exist. Initialize has
 * to run before the default can answer, since an entry without a live key object swallows the
 * press.
 */
#include "shell/BackKeyManager.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

void BackKeyManager::Initialize() {
  defaultBackkeyData_.KeyObject = this;
  defaultBackkeyData_.keyId = InstanceId();
  defaultBackkeyData_.Callback = [this] { OpenQuitPrompt(); };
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
      // A reverse iterator's base lies one element further on: for a match at index 1, it.base()
      // is index 2 and next(it).base() is index 1.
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
  disableList_.emplace(holder->InstanceId(), const_cast<platform::engine::Object*>(holder));
  isEnabled_ = false;
  Wake();
}

// A null holder releases nothing but still enables the key when no holder is left; the flag starts
// as false.
void BackKeyManager::ResetDisabled(const platform::engine::Object* holder) {
  if (holder != nullptr) disableList_.erase(holder->InstanceId());
  isEnabled_ = disableList_.empty();
}

void BackKeyManager::DropDestroyedHolders() {
  if (disableList_.empty()) return;
  const size_t before = disableList_.size();
  std::erase_if(disableList_, [](const auto& entry) { return !entry.second; });
  // Enables only when this pass removed the last holder; a list that was empty before leaves the
  // flag alone.
  if (disableList_.size() != before && disableList_.empty()) isEnabled_ = true;
}

void BackKeyManager::Update() {
  DropDestroyedHolders();
  if (isEnabled_ && platform::engine::Input::BackKeyDown()) HandleBackKey();
  // While holders remain the updates go on, because their destruction is noticed only by looking.
  if (disableList_.empty()) Rest();
}

void BackKeyManager::Rest() {
  platform::engine::World& world = platform::engine::World::Current();
  if (backKeyWorld_ != &world) {
    platform::engine::Handle<BackKeyManager> self(this);
    backKeyConnection_ = world.BackKeyPressed().Connect([self] {
      if (BackKeyManager* manager = self.Get()) manager->Wake();
    });
    backKeyWorld_ = &world;
  }
  SetFrameHooks(FrameHooks() & ~platform::engine::kUpdateHook);
}

void BackKeyManager::Wake() { SetFrameHooks(FrameHooks() | platform::engine::kUpdateHook); }

void BackKeyManager::OnDestroy() {
  if (backKeyWorld_ != nullptr && backKeyWorld_ == &platform::engine::World::Current())
    backKeyWorld_->BackKeyPressed().Disconnect(backKeyConnection_);
  backKeyWorld_ = nullptr;
}

void BackKeyManager::HandleBackKey() {
  const BackkeyData& entry =
      backkeyDataList_.empty() || isDefaultBackkey_ ? defaultBackkeyData_ : backkeyDataList_.back();
  if (!entry.KeyObject) return;
  if (IsAdVideoPlaying()) return;
  // Copy: the callback may change the stack.
  auto callback = entry.Callback;
  if (callback) callback();
}

void BackKeyManager::OpenQuitPrompt() {
  DialogManager* dialogs = CurrentDialogManager();
  if (dialogs == nullptr) return;
  // While the prompt shows, the key reaches the prompt's own entry.
  const bool remembered = isDefaultBackkey_;
  // With the default still forced, a press during the prompt would come back here instead of
  // reaching the prompt's entry. The answer restores the earlier value, whichever button was
  // chosen.
  isDefaultBackkey_ = false;
  platform::engine::Handle<BackKeyManager> self(this);
  dialogs->OpenDialog({}, ScriptLocalization::Common::EndToApplication(), ScriptLocalization::Common::No(),
                      ScriptLocalization::Common::Yes(), true, false, [self, remembered](bool yes) {
                        BackKeyManager* manager = self.Get();
                        if (manager == nullptr) return;
                        manager->isDefaultBackkey_ = remembered;
                        if (!yes) return;
                        manager->onApplicationQuit_.Emit();
                        platform::engine::Application::Quit();
                      });
}

}  // namespace Orvane
