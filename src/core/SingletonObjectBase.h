#pragma once
// The shared utilities' singleton: a duplicate destroys its whole object, and the
// derived class decides whether its object survives scene loads.
#include <string>

#include "core/SingletonBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace com::belvo::Singleton {

template <typename T>
class SingletonObjectBase : public platform::engine::Behaviour {
 public:
  // The registered instance, or the first active T of the loaded scenes; nullptr with a
  // development log line when there is none.
  static T* Instance() {
    if (T* live = instance_.Get()) return live;
    T* found = platform::engine::FindFirstObjectOfType<T>(false);
    if (found == nullptr) {
      platform::engine::Log::Debug(Orvane::Utility::detail::ShortTypeName<T>() + " not found.");
      return nullptr;
    }
    instance_ = found;
    return found;
  }

 protected:
  // Whether the instance's object survives scene loads.
  virtual bool DontDestroy() const = 0;

  void Awake() override {
    if (Instance() != static_cast<T*>(this)) {
      platform::engine::Destroy(&GetGameObject());
      return;
    }
    if (DontDestroy()) GetGameObject().DontDestroyOnLoad();
  }

  void OnDestroy() override {
    if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
  }

 private:
  static inline platform::engine::Handle<T> instance_;
};

}  // namespace com::belvo::Singleton
