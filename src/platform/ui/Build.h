#pragma once
// Building scene content in code: a Node is a named game object with its rect
// transform, and each call adds or sets one piece of it (placement, image, raw image,
// label, button, layout group, canvas group, mask, hole, scroll view, input field,
// animator controller by name, rig graphic by asset key), so a scene or a template reads as one builder
// function. Components the builder has no call for go through With<C>; Into hands a
// component out to the field that keeps it.
//
// Templates (a list's cell, a pool's item, a dialog) are builder functions registered
// with the engine by name; every Instantiate runs the builder afresh, so no live subtree
// is ever copied.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

class AnimatorController;
class Button;
class InputField;
class ScrollRect;
class Text;

class Node {
 public:
  Node() = default;
  // The object as a node; it gains a rect transform when it has none.
  explicit Node(engine::GameObject& object);
  // A new object under parent (nullptr: a root of the active scene).
  static Node Under(engine::GameObject* parent, std::string name);
  static Node Under(const Node& parent, std::string name) { return Under(parent.object_, std::move(name)); }
  // A root object with a screen canvas of that sorting order.
  static Node Screen(std::string name, int sortingOrder = 0);

  explicit operator bool() const { return object_ != nullptr; }
  engine::GameObject& Object() const { return *object_; }
  RectTransform& Rect() const;
  // A new child of this node.
  Node Child(std::string name) const { return Under(object_, std::move(name)); }
  // An existing descendant by "A/B" path, or an empty node.
  Node Find(const std::string& path) const;

  // ---- placement ----
  // Anchored at the parent's point `anchor` (0..1 each way) with the pivot there too,
  // the given size, and moved from that point by `at`.
  Node& Box(Vector2 size, Vector2 at = {}, Vector2 anchor = {0.5f, 0.5f});
  // Stretched over the parent, inset by the padding.
  Node& Fill(RectOffset inset = {});
  Node& Anchors(Vector2 min, Vector2 max);
  Node& Pivot(Vector2 pivot);
  Node& Size(Vector2 sizeDelta);
  Node& At(Vector2 anchoredPosition);
  Node& Scale(float scale);
  Node& Active(bool active);
  // Sizes for the layout above: -1 leaves one unset.
  Node& Prefer(float width, float height, float flexibleWidth = -1, float flexibleHeight = -1);
  Node& IgnoreLayout();

  // ---- pieces ----
  Node& AddImage(std::string sprite = {}, Color color = {1, 1, 1, 1});
  // A filled image: fill method, origin (Image::FillOrigin) and amount.
  Node& AddFilledImage(std::string sprite, Image::FillMethod method, int origin, float amount,
                       Color color = {1, 1, 1, 1});
  Node& AddRawImage(std::string texture, engine::Rect uv = {0, 0, 1, 1}, Color color = {1, 1, 1, 1});
  Node& AddText(std::string text, float fontSize = 32, Color color = {1, 1, 1, 1},
                TextAnchor alignment = TextAnchor::MiddleCenter);
  // A button on the node's graphic (a transparent one is added when it has none).
  Node& AddButton(std::function<void()> onClick = {});
  Node& Column(float spacing = 0, RectOffset padding = {});
  Node& Row(float spacing = 0, RectOffset padding = {});
  // Cells of one size; columns 0 lets the width decide.
  Node& Grid(Vector2 cellSize, Vector2 spacing = {}, int columns = 0);
  Node& AddCanvasGroup(float alpha = 1, bool blocksRaycasts = true);
  // A nested canvas that sorts on its own (drawn and hit above lower orders).
  Node& SortAbove(int sortingOrder);
  Node& AddMask();
  Node& AddHole(RectTransform* target, float padding = 0);
  // A scroll view over this node as its viewport (masked) and `content` below it.
  Node& AddScrollView(RectTransform* content, bool horizontal, bool vertical);
  Node& AddInputField(int characterLimit = 0);
  Node& AddShadow(Vector2 distance = {2, -2}, Color color = {0, 0, 0, 0.5f});
  // The packaged controller data/ui/animators/<name>.json; unscaled time for dialogs.
  Node& AddAnimator(const std::string& controllerName, bool unscaledTime = false);
  // A rig graphic of the rig data asset at `assetKey`, playing `animation` on track 0
  // when one is named. The rig module makes it (rig::InstallRigBuilder sets the maker);
  // without a maker nothing is added and the call is logged.
  Node& AddRig(const std::string& assetKey, const std::string& animation = {}, bool loop = true);
  using RigMaker = std::function<Graphic*(engine::GameObject& object, const std::string& assetKey,
                                          const std::string& animation, bool loop)>;
  static void SetRigMaker(RigMaker maker);

  // Adds C when missing and hands it to configure.
  template <typename C, typename F>
  Node& With(F&& configure) {
    configure(*object_->GetOrAddComponent<C>());
    return *this;
  }
  template <typename C>
  Node& With() {
    object_->GetOrAddComponent<C>();
    return *this;
  }
  // The node's C (nullptr without one) into a raw pointer or a handle.
  template <typename C>
  Node& Into(C*& out) {
    out = object_->GetComponent<C>();
    return *this;
  }
  template <typename C>
  Node& Into(engine::Handle<C>& out) {
    out = object_->GetComponent<C>();
    return *this;
  }
  Node& Into(engine::GameObject*& out) {
    out = object_;
    return *this;
  }
  Node& Into(Node& out) {
    out = *this;
    return *this;
  }

  // ---- templates ----
  using TemplateBuilder = std::function<void(Node&)>;
  // Registers the builder with the current engine under the name.
  static void RegisterTemplate(const std::string& name, TemplateBuilder builder);
  // A fresh subtree of the template under parent; an empty node for an unknown name.
  static Node Instantiate(const std::string& name, engine::GameObject* parent = nullptr);

  // The packaged animator controller of that name (cached); nullptr and a log when it
  // does not load.
  static std::shared_ptr<const AnimatorController> Controller(const std::string& name);

 private:
  engine::GameObject* object_ = nullptr;
};

}  // namespace platform::ui
