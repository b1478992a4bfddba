#pragma once
// The back key: a stack of handlers keyed by scene objects (the newest answers), a set
// of holders that suspend the key, and a flag that forces the default handler.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/engine/World.h"

namespace Orvane {

class BackKeyManager : public platform::engine::Behaviour {
 public:
  // One handler. The entry is dead once its key object has been destroyed; a dead top
  // entry swallows the key until it is removed. An empty callback swallows it too.
  struct BackkeyData {
    platform::engine::Handle<platform::engine::Object> KeyObject;
    uint64_t keyId = 0;  // identity of the key object, also once it is gone
    std::function<void()> Callback;
  };

  // Builds the default handler, keyed by this manager: the quit prompt.
  void Initialize();

  // Pushes a handler unless the key object already has one (the older one stays).
  void AddBackKeyCallback(platform::engine::Object* keyObject, std::function<void()> callback);
  // Removes the newest handler of the key object (which must still exist: owners
  // remove theirs at the latest in their destruction hook); nothing when it has none.
  void RemoveBackKeyCallback(const platform::engine::Object* keyObject);
  // Empties the stack; no handler runs. Holders and flags stay.
  void Clear();
  std::size_t Count() const { return backkeyDataList_.size(); }
  bool HasCallback(const platform::engine::Object* keyObject) const;

  // Holders suspend the key; a holder destroyed without releasing is dropped, so it
  // cannot suspend the key for the rest of the run.
  void SetDisabled(const platform::engine::Object* holder);
  void ResetDisabled(const platform::engine::Object* holder);
  std::size_t DisabledCount() const { return disableList_.size(); }
  void SetDefaultBackkeyFlag(bool value) { isDefaultBackkey_ = value; }
  bool IsEnabled() const { return isEnabled_; }
  bool IsDefaultBackkey() const { return isDefaultBackkey_; }

  // Raised just before the app quits from the quit prompt (OnApplicationQuit is the
  // engine's own quit callback, hence the name).
  platform::engine::Signal<>& OnApplicationQuitEvent() { return onApplicationQuit_; }

  // Answers the back key once; the frame update calls it when the key went down.
  void HandleBackKey();
  // The default handler's action: asks whether to quit; Yes raises the quit event and
  // quits through the engine.
  void OpenQuitPrompt();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // With no holder to watch, a frame without the back key has nothing to do: the
  // manager leaves the update pass, and the world's back key or a new holder brings it
  // back in the same frame's pass.
  void Rest();
  void Wake();
  uint64_t backKeyConnection_ = 0;
  platform::engine::World* backKeyWorld_ = nullptr;
  BackkeyData defaultBackkeyData_;
  std::vector<BackkeyData> backkeyDataList_;
  std::map<uint64_t, platform::engine::Handle<platform::engine::Object>> disableList_;
  void DropDestroyedHolders();
  bool isEnabled_ = false;
  bool isDefaultBackkey_ = false;
  platform::engine::Signal<> onApplicationQuit_;
};

}  // namespace Orvane
