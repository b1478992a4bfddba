#pragma once
// A live, read-only view of a value another object owns: every read calls the getter,
// so the reader always sees the owner's current value. The owner must outlive reads.
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

namespace Orvane::MainGame {

template <typename T>
class Reference {
 public:
  using Getter = std::function<T()>;

  Reference() : funcValue_(DefaultGetter()) {}
  // An empty getter is kept as given and throws std::bad_function_call on the next read.
  explicit Reference(Getter getter) : funcValue_(std::move(getter)) {}
  virtual ~Reference() = default;

  T Value() const { return funcValue_(); }
  operator T() const { return Value(); }

  void SetReference(Getter getter) { funcValue_ = std::move(getter); }
  // Takes over the getter other holds now; later changes to other do not reach this one.
  void CopyReference(const Reference& other) { funcValue_ = other.funcValue_; }
  void ClearReference() { funcValue_ = DefaultGetter(); }

  virtual std::string ToString() const {
    const T value = Value();
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (fmt::is_formattable<T>::value) {
      return fmt::format("{}", value);
    } else {
      return typeid(T).name();
    }
  }

 private:
  static Getter DefaultGetter() {
    return [] { return T{}; };
  }

  Getter funcValue_;
};

}  // namespace Orvane::MainGame
