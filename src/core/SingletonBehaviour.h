#pragma once
// One instance per app of a scene component type, reached through I(). The first one
// created (or the first found by I()) is the instance until it is destroyed; any later
// one destroys itself at creation. Derived classes that override Awake call the base first.
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace Orvane::Utility {

namespace detail {
// "Orvane::Director" for a type; the mangled name when it cannot be demangled.
template <typename T>
std::string FullTypeName() {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(T).name();
  std::free(demangled);
  return name;
}

template <typename T>
std::string ShortTypeName() {
  std::string name = FullTypeName<T>();
  const auto cut = name.rfind("::");
  return cut == std::string::npos ? name : name.substr(cut + 2);
}
}  // namespace detail

template <typename T>
class SingletonBehaviour : public platform::engine::Behaviour {
 public:
  // The registered instance; when there is none alive, the first T of the loaded
  // scenes (inactive ones included) becomes it. nullptr, with an error logged, when
  // there is no T at all.
  static T* I() {
    if (T* live = instance_.Get()) return live;
    T* found = platform::engine::FindFirstObjectOfType<T>(true);
    if (found == nullptr) {
      platform::engine::Log::Error(detail::FullTypeName<T>() + "をアタッチしているオブジェクトが存在しません");
      return nullptr;
    }
    instance_ = found;
    return found;
  }

  // Whether no live instance is registered; never searches. For code that may run
  // while the app is ending.
  static bool IsNull() { return instance_.Get() == nullptr; }
  // The live registered instance, or nullptr; never searches (one handle check, for
  // callers on every tick).
  static T* Live() { return instance_.Get(); }

  // Registers this component when nothing alive is registered; destroys this component
  // (not its object) when another instance holds the place.
  bool CheckInstance() {
    T* self = static_cast<T*>(this);
    if (instance_.Get() == nullptr) {
      instance_ = self;
      return true;
    }
    if (I() == self) return true;
    platform::engine::Destroy(this);
    return false;
  }

 protected:
  void Awake() override { CheckInstance(); }

 private:
  static inline platform::engine::Handle<T> instance_;
};

}  // namespace Orvane::Utility
