#pragma once
// Told whenever the hierarchy changes shape: an object moves to another parent or
// place among its siblings, turns active or inactive, a behaviour is enabled or
// disabled, or an object or component is destroyed. The UI's tree pass listens, so it
// lays out again only after such a change (and what its own setters mark). `changed`
// names the one object whose activity, enabled behaviours or place among its siblings
// changed; nullptr when the change may reach further (a new parent, a destruction).
namespace platform::engine {

class GameObject;

using HierarchyChangedHook = void (*)(const GameObject* changed);
void SetHierarchyChangedHook(HierarchyChangedHook hook);
void NotifyHierarchyChanged(const GameObject* changed = nullptr);

}  // namespace platform::engine
