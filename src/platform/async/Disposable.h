#pragma once
// Disposables: handles that end a subscription or wait. Dispose() is idempotent.
#include <functional>
#include <memory>
#include <vector>

namespace platform::engine {
class GameObject;
class Component;
}  // namespace platform::engine

namespace platform::async {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};
using DisposablePtr = std::shared_ptr<IDisposable>;

namespace Disposable {
// Runs onDispose once, on the first Dispose().
DisposablePtr Create(std::function<void()> onDispose);
DisposablePtr Empty();
}  // namespace Disposable

// A set of disposables disposed together. Once disposed, anything added is
// disposed at once.
class CompositeDisposable : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() override = default;

  void Add(DisposablePtr item);
  // Disposes and removes the item; false when it is not in the set.
  bool Remove(const DisposablePtr& item);
  bool Contains(const DisposablePtr& item) const;
  // Disposes everything and empties the set; the set stays usable.
  void Clear();
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }
  size_t Count() const { return items_.size(); }

 private:
  std::vector<DisposablePtr> items_;
  bool disposed_ = false;
};

// Ends the subscription when the object (or the component) is destroyed; at once when
// it is already gone. Returns a handle that ends it earlier (and stops watching).
DisposablePtr AddTo(DisposablePtr item, engine::GameObject& owner);
DisposablePtr AddTo(DisposablePtr item, engine::Component& owner);
DisposablePtr AddTo(DisposablePtr item, CompositeDisposable& set);

}  // namespace platform::async
