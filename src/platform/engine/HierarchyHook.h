#pragma once
// Told whenever the hierarchy changes shape: an object moves to another parent or
// place among its siblings, turns active or inactive, a behaviour is enabled or
// disabled, or an object or component is destroyed. The UI's tree pass listens, so it
// lays out again only after such a change (and what its own setters mark).
namespace platform::engine {

using HierarchyChangedHook = void (*)();
void SetHierarchyChangedHook(HierarchyChangedHook hook);
void NotifyHierarchyChanged();

}  // namespace platform::engine
