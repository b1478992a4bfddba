#pragma once
// Cancellation: a source raises its token once; registered callbacks run at once,
// in registration order. A cancelled wait reaches its awaiter as
// OperationCanceledException.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform::engine {
class Component;
}

namespace platform::async {

class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("the operation was canceled") {}
};

namespace detail {
struct CancelState {
  bool canceled = false;
  uint64_t lastId = 0;
  std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
  void Cancel();
};
}  // namespace detail

// Removes one callback from a token; it is never removed by itself.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancelState> state, uint64_t id) : state_(std::move(state)), id_(id) {}
  // Inline: most waits have no token, and dispose a registration they never made.
  void Dispose() {
    if (id_ != 0) Release();
  }

 private:
  void Release();
  std::weak_ptr<detail::CancelState> state_;
  uint64_t id_ = 0;
};

class CancellationToken {
 public:
  // The token that is never cancelled.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }
  explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}

  bool CanBeCanceled() const { return state_ != nullptr; }
  bool IsCancellationRequested() const { return state_ && state_->canceled; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }
  // Runs callback when the token is cancelled (at once when it already is).
  CancellationRegistration Register(std::function<void()> callback) const;

 private:
  std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}
  // A source that is also cancelled when either token is.
  static CancellationTokenSource CreateLinked(const CancellationToken& a, const CancellationToken& b);

  CancellationToken Token() const { return CancellationToken(state_); }
  void Cancel() { state_->Cancel(); }
  bool IsCancellationRequested() const { return state_->canceled; }

 private:
  std::shared_ptr<detail::CancelState> state_;
};

// Cancelled when the component is destroyed (alone, with its object or its scene);
// already cancelled for a component that is gone. Needs a running engine.
CancellationToken GetCancellationTokenOnDestroy(engine::Component& component);

}  // namespace platform::async
