#pragma once
// Components: the game's code attached to game objects. The engine calls them in the
// usual order: Awake when first active, OnEnable on each activation, Start before the
// first FixedUpdate/Update (on the frame after creation), then FixedUpdate per fixed
// step, Update, LateUpdate and OnEndOfFrame per frame; OnDisable and OnDestroy when
// deactivated or destroyed. Components created during a frame start on the next frame.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"

namespace platform::engine {

class GameObject;
class Transform;
class Engine;

// Why a component's OnDisable ran: the behaviour was switched off, its object (or an
// ancestor) went inactive, or it is being destroyed.
enum class DisableReason { Behaviour, Hierarchy, Destroy };
const char* DisableReasonName(DisableReason reason);

// The per-frame hooks a component's type overrides (a bit set): each pass of the frame
// calls only the components whose type has its hook.
enum FrameHook : uint8_t {
  kFixedUpdateHook = 1u << 0,
  kUpdateHook = 1u << 1,
  kLateUpdateHook = 1u << 2,
  kEndOfFrameHook = 1u << 3,
  kEveryFrameHook = 0xF,
};

// The application events a component's type overrides (bits beside the frame hooks):
// focus, pause and quit go only to the components whose type has them.
enum ApplicationHook : uint8_t {
  kApplicationFocusHook = 1u << 4,
  kApplicationPauseHook = 1u << 5,
  kApplicationQuitHook = 1u << 6,
  kEveryApplicationHook = 0x70,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  const std::string& Name() const override;
  void SetName(std::string name) override;

  // True for components that can be switched off (Behaviour); plain components are always on.
  // The engine reads it when it can change (SetEnabled, activation, Start), not every frame.
  virtual bool Enabled() const { return true; }
  // Enabled and its game object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }

  template <typename T>
  T* GetComponent() const;

  // Emitted after OnDisable (with its reason) / OnDestroy; the async library ends
  // sequences and cancellation tokens through them.
  Signal<DisableReason>& Disabled() { return disabled_; }
  Signal<>& Destroyed() { return destroyed_; }

  // The frame hooks type T overrides, known when the type is compiled. A hook T names
  // but this class cannot see (a protected or private override) counts as overridden,
  // which only costs the component a call to it.
  template <typename T>
  static constexpr unsigned FrameHooksOf() {
    using Plain = void (Component::*)();
    unsigned hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Plain>; }) hooks |= kFixedUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Plain>; }) hooks |= kUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; }) hooks |= kLateUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnEndOfFrame), Plain>; }) hooks |= kEndOfFrameHook;
    return hooks;
  }
  // The passes that call this component: those of `hooks` that its type overrides
  // (kEveryFrameHook, the default: all of them). A component whose work in a pass is
  // idle for a while leaves that pass and comes back when there is work again, so a
  // frame calls only what may change something. May be called at any time, also from
  // inside a pass (a later slot then runs in that pass, as a component switched on).
  void SetFrameHooks(unsigned hooks);
  unsigned FrameHooks() const { return frameHooks_; }

  // The same for the application events.
  template <typename T>
  static constexpr unsigned ApplicationHooksOf() {
    using Plain = void (Component::*)();
    using WithFlag = void (Component::*)(bool);
    unsigned hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnApplicationFocus), WithFlag>; })
      hooks |= kApplicationFocusHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnApplicationPause), WithFlag>; })
      hooks |= kApplicationPauseHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnApplicationQuit), Plain>; })
      hooks |= kApplicationQuitHook;
    return hooks;
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnEndOfFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Called, once asked for with NoticeStopRunning(true), when the passes stop calling
  // the component (switched off, its object deactivated, its destroy requested), before
  // its bits change; a component that left a pass can catch up what it missed there.
  virtual void OnStopRunning() {}
  void NoticeStopRunning(bool on) { stopNotice_ = on; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Behaviour;
  GameObject* gameObject_ = nullptr;
  size_t slot_ = 0;           // index in the engine's registry
  size_t typeSlot_ = 0;       // index in the engine's list of its type
  void* typeList_ = nullptr;  // that list
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool stopNotice_ = false;    // OnStopRunning wanted
  uint8_t hooks_ = 0;          // FrameHook and ApplicationHook bits of its type
  uint8_t frameHooks_ = kEveryFrameHook;  // the passes it asked for (SetFrameHooks)
  Signal<DisableReason> disabled_;
  Signal<> destroyed_;
};

// A component that can be enabled and disabled on its own.
class Behaviour : public Component {
 public:
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled);

 private:
  bool enabled_ = true;
};

}  // namespace platform::engine
