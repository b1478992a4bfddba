/*
 * Queues pointer and key events on the current world and runs frames so that the UI handles them
 * as input. Tap, the holds and the drags begin with Reach, which gives either the point to press
 * or the reason it cannot be pressed. After that they alternate one queued event with one step, so
 * press, moves and release fall into separate frames. The queries read components directly and run
 * no frame. All lookups by name go through FindObject, which finds nothing while there is no
 * current engine.
 */
#include "platform/ui/TestDriver.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"

namespace platform::ui {

namespace {
// Depth first, a parent before its children and the children in order, so the first match in that
// order wins when names repeat.
engine::GameObject* FindByName(engine::GameObject& go, std::string_view name, bool activeOnly) {
  if (go.Name() == name && (!activeOnly || go.ActiveInHierarchy())) return &go;
  for (size_t i = 0; i < go.ChildCount(); ++i)
    if (auto* found = FindByName(*go.GetChild(i), name, activeOnly)) return found;
  return nullptr;
}

void Push(engine::InputEvent::Type type, engine::Vector2 at) {
  engine::InputEvent e;
  e.type = type;
  e.position = at;
  engine::World::Current().PushInput(e);
}

std::string Point(engine::Vector2 at) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(at.x), static_cast<double>(at.y));
  return buf;
}
}  // namespace

TestDriver::TestDriver(std::function<void()> step) : step_(std::move(step)) {}

void TestDriver::Step() {
  if (step_)
    step_();
  else
    engine::Engine::Require().Frame();
}

engine::GameObject* TestDriver::FindObject(std::string_view nameOrPath) {
  engine::Engine* e = engine::Engine::Current();
  if (!e || nameOrPath.empty()) return nullptr;
  // A slash makes the argument a path: "A/B/C" takes a root named "A" and asks it for the child
  // "B/C". Roots that share the first name are tried in turn, and a path that fails does not fall
  // back to the search by name.
  const auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view first = nameOrPath.substr(0, slash);
    for (engine::GameObject* root : e->RootObjects())
      if (root->Name() == first)
        if (auto* found = root->FindChild(nameOrPath.substr(slash + 1))) return found;
    return nullptr;
  }
  // An active object of that name first, else any.
  for (bool activeOnly : {true, false})
    for (engine::GameObject* root : e->RootObjects())
      if (auto* found = FindByName(*root, nameOrPath, activeOnly)) return found;
  return nullptr;
}

// Asks only for a rect transform, so it also answers for objects that are inactive, covered or off
// the screen, which Reach refuses. `at` is left alone on false.
bool TestDriver::ScreenPointOf(std::string_view nameOrPath, engine::Vector2& at) {
  engine::GameObject* go = FindObject(nameOrPath);
  auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  if (!rt) return false;
  UpdateTree();
  const Rect r = RectTransformUtility::ScreenRect(*rt);
  at = {r.x + r.width / 2, r.y + r.height / 2};
  return true;
}

// Returns the first obstacle found, going from the object's own state to the screen, its canvas
// group and at last the hit test, so the reason names the nearest cause. `at` is written once the
// size is known, before the later checks, so callers may use it only when the result is ok.
TestDriver::Result TestDriver::Reach(std::string_view nameOrPath, engine::Vector2& at) {
  const std::string name(nameOrPath);
  engine::GameObject* go = FindObject(nameOrPath);
  if (!go) return {false, "'" + name + "' was not found"};
  if (!go->ActiveInHierarchy()) {
    // The walk goes on to the root and keeps the last switched-off object it meets. With A and A/B
    // both off, asking for A/B/C names A, the one to switch on first.
    const engine::GameObject* off = go;
    for (const engine::GameObject* p = go; p; p = p->Parent())
      if (!p->ActiveSelf()) off = p;
    return {false, "'" + name + "' is inactive ('" + PathOf(*off) + "' is switched off)"};
  }
  auto* rt = go->GetComponent<RectTransform>();
  if (!rt) return {false, "'" + name + "' has no rect transform"};
  if (!Canvas::Of(*go)) return {false, "'" + name + "' is under no canvas"};
  // Comes before the rectangle is read, so that size and centre are taken from the updated tree.
  UpdateTree();
  const Rect r = RectTransformUtility::ScreenRect(*rt);
  if (r.width <= 0 || r.height <= 0) return {false, "'" + name + "' has zero size"};
  // A rectangle at (100, 40) sized 200 by 60 gives the point (200, 70).
  at = {r.x + r.width / 2, r.y + r.height / 2};
  const float w = static_cast<float>(engine::World::Current().Screen().width);
  const float h = static_cast<float>(engine::World::Current().Screen().height);
  // The upper bounds are exclusive: on a screen 1080 wide, x = 1080 is already off.
  if (at.x < 0 || at.y < 0 || at.x >= w || at.y >= h) return {false, "'" + name + "' is off the screen at " + Point(at)};
  // An object without any graphic passes here, since a graphic below it may still take the tap.
  if (auto* g = go->GetComponent<Graphic>(); g && !g->Enabled()) return {false, "'" + name + "' has its graphic disabled"};
  if (!CanvasGroup::Of(*go).blocksRaycasts) return {false, "'" + name + "' is under a canvas group that lets taps through"};
  const RaycastHit hit = Raycast(at);
  if (!hit) {
    return {false, "nothing takes taps at " + Point(at) + " where '" + name + "' is"};
  }
  engine::GameObject* got = &hit.graphic->GetGameObject();
  // A hit on a descendant counts as reaching the object, as with the label inside a button.
  if (got != go && !got->IsChildOf(go)) {
    // When an ancestor was hit, the tap fell through the object rather than being blocked by
    // something over it, so the reason is worded differently.
    if (go->IsChildOf(got) || !go->GetComponentInChildren<Graphic>())
      return {false, "'" + name + "' takes no taps of its own ('" + PathOf(*got) + "' does)"};
    return {false, "'" + name + "' is covered by '" + PathOf(*got) + "'"};
  }
  // The selectable is looked up from the object that was hit, which may lie below the one asked
  // for.
  if (auto* s = FindHandler<Selectable>(got); s && !s->IsInteractable())
    return {false, "'" + name + "' is not interactable"};
  return {true, {}};
}

std::string TestDriver::WhyUnreachable(std::string_view nameOrPath) {
  engine::Vector2 at;
  return Reach(nameOrPath, at).reason;
}

// Holding for zero frames leaves one step for the press and one for the release.
TestDriver::Result TestDriver::Tap(std::string_view nameOrPath) { return Hold(nameOrPath, 0); }

void TestDriver::TapAt(engine::Vector2 at) {
  Push(engine::InputEvent::Type::PointerDown, at);
  Step();
  Push(engine::InputEvent::Type::PointerUp, at);
  Step();
}

// Gives the first box with this id. A link that wraps has a box on each of its lines, and the
// point then lies in the earliest one.
bool TestDriver::LinkPointOf(std::string_view nameOrPath, std::string_view linkId, engine::Vector2& at) {
  engine::GameObject* go = FindObject(nameOrPath);
  Text* text = go ? go->GetComponentInChildren<Text>() : nullptr;
  Canvas* canvas = text ? Canvas::Of(text->GetGameObject()) : nullptr;
  if (!canvas) return false;
  UpdateTree();
  for (const Text::LinkBox& box : text->LinkBoxes()) {
    if (box.id != linkId) continue;
    // Link boxes are in the label's local space, so the centre goes through the label's transform
    // to the world and then through the canvas to the screen.
    const engine::Vector3 world = text->GetTransform().TransformPoint(
        {box.rect.x + box.rect.width / 2, box.rect.y + box.rect.height / 2, 0});
    at = canvas->WorldToScreenPoint(world);
    return true;
  }
  return false;
}

TestDriver::Result TestDriver::TapLink(std::string_view nameOrPath, std::string_view linkId) {
  const std::string name(nameOrPath);
  engine::Vector2 at;
  if (!LinkPointOf(nameOrPath, linkId, at)) return {false, "'" + name + "' shows no link " + std::string(linkId)};
  // LinkPointOf has just found this object, which is why the pointer is used without a null check;
  // that call has to stay first.
  engine::GameObject* go = FindObject(nameOrPath);
  if (!go->ActiveInHierarchy()) return {false, "'" + name + "' is inactive"};
  const RaycastHit hit = Raycast(at);
  if (!hit) return {false, "nothing takes taps at " + Point(at) + " where '" + name + "' is"};
  engine::GameObject* got = &hit.graphic->GetGameObject();
  if (got != go && !got->IsChildOf(go)) return {false, "'" + name + "' is covered by '" + PathOf(*got) + "'"};
  TapAt(at);
  return {true, {}};
}

// With frames = 3 five steps run: one for the press, three held and one for the release. The
// result tells whether the object could be reached before the press, not what the press did.
TestDriver::Result TestDriver::Hold(std::string_view nameOrPath, int frames) {
  engine::Vector2 at;
  Result r = Reach(nameOrPath, at);
  if (!r) return r;
  Push(engine::InputEvent::Type::PointerDown, at);
  Step();
  for (int i = 0; i < frames; ++i) Step();
  Push(engine::InputEvent::Type::PointerUp, at);
  Step();
  return r;
}

TestDriver::Result TestDriver::Drag(std::string_view nameOrPath, engine::Vector2 by, int steps) {
  engine::Vector2 at;
  Result r = Reach(nameOrPath, at);
  if (!r) return r;
  // At least one move is made, which also keeps the division below away from zero.
  steps = steps < 1 ? 1 : steps;
  Push(engine::InputEvent::Type::PointerDown, at);
  Step();
  for (int i = 1; i <= steps; ++i) {
    // Each point is worked out from the start, so rounding does not add up. With 5 steps k runs
    // 0.2, 0.4 and on to 1, and the last move is already at the release point.
    const float k = static_cast<float>(i) / static_cast<float>(steps);
    Push(engine::InputEvent::Type::PointerMove, at + by * k);
    Step();
  }
  Push(engine::InputEvent::Type::PointerUp, at + by);
  Step();
  return r;
}

TestDriver::Result TestDriver::HoldFor(std::string_view nameOrPath, double seconds) {
  engine::Vector2 at;
  Result r = Reach(nameOrPath, at);
  if (!r) return r;
  Push(engine::InputEvent::Type::PointerDown, at);
  Step();
  // Read after the press has had its frame, so that frame does not count towards the held time.
  // Zero or negative seconds add no held frames.
  const double start = engine::Time::UnscaledTime();
  // Bounded, so a clock that does not move cannot hang the caller.
  for (int i = 0; i < 100000 && engine::Time::UnscaledTime() - start < seconds; ++i) Step();
  Push(engine::InputEvent::Type::PointerUp, at);
  Step();
  return r;
}

TestDriver::Result TestDriver::DragTo(std::string_view from, std::string_view to, int steps) {
  engine::Vector2 at, end;
  Result r = Reach(from, at);
  if (!r) return r;
  // The target needs just a rectangle, not to be reachable. Its centre is taken once, before the
  // press, so a target that moves during the drag is not followed.
  if (!ScreenPointOf(to, end)) return {false, "'" + std::string(to) + "' was not found or has no rect transform"};
  steps = steps < 1 ? 1 : steps;
  Push(engine::InputEvent::Type::PointerDown, at);
  Step();
  for (int i = 1; i <= steps; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(steps);
    Push(engine::InputEvent::Type::PointerMove, at + (end - at) * k);
    Step();
  }
  Push(engine::InputEvent::Type::PointerUp, end);
  Step();
  return r;
}

void TestDriver::Back() {
  engine::InputEvent e;
  e.type = engine::InputEvent::Type::BackKey;
  engine::World::Current().PushInput(e);
  Step();
}

bool TestDriver::TextOf(std::string_view nameOrPath, std::string& text) {
  engine::GameObject* go = FindObject(nameOrPath);
  if (!go) return false;
  // A field on the object itself goes before any label, so the answer is the field's text and not
  // that of a label below it.
  if (auto* field = go->GetComponent<InputField>()) {
    text = field->Text();
    return true;
  }
  auto* label = go->GetComponentInChildren<Text>();
  if (!label) return false;
  text = label->GetText();
  return true;
}

bool TestDriver::IsActive(std::string_view nameOrPath) {
  engine::GameObject* go = FindObject(nameOrPath);
  return go && go->ActiveInHierarchy();
}

bool TestDriver::FillOf(std::string_view nameOrPath, float& amount) {
  engine::GameObject* go = FindObject(nameOrPath);
  auto* image = go ? go->GetComponent<Image>() : nullptr;
  if (!image) return false;
  // An image that is not of the filled type counts as full, whatever fill amount it stores.
  amount = image->GetType() == Image::Type::Filled ? image->FillAmount() : 1.0f;
  return true;
}

bool TestDriver::SpriteOf(std::string_view nameOrPath, std::string& sprite) {
  engine::GameObject* go = FindObject(nameOrPath);
  if (!go) return false;
  if (auto* image = go->GetComponent<Image>()) {
    sprite = image->Sprite();
    return true;
  }
  if (auto* raw = go->GetComponent<RawImage>()) {
    sprite = raw->Texture();
    return true;
  }
  return false;
}

bool TestDriver::ColorOf(std::string_view nameOrPath, engine::Color& color) {
  engine::GameObject* go = FindObject(nameOrPath);
  auto* g = go ? go->GetComponent<Graphic>() : nullptr;
  if (!g) return false;
  color = g->GetColor();
  return true;
}

bool TestDriver::AnimatorStateOf(std::string_view nameOrPath, std::string& state, int layer) {
  engine::GameObject* go = FindObject(nameOrPath);
  auto* a = go ? go->GetComponent<Animator>() : nullptr;
  if (!a) return false;
  state = a->GetCurrentAnimatorStateInfo(layer).name;
  return true;
}

TestDriver::Result TestDriver::Type(std::string_view nameOrPath, std::string_view text) {
  Result r = Tap(nameOrPath);
  if (!r) return r;
  for (char c : text) {
    // The focus is looked up again for every character because a step may move it. If it is lost
    // midway, the characters already sent stay and the result is a failure.
    EventSystem* es = EventSystem::Current();
    engine::GameObject* sel = es ? es->CurrentSelectedGameObject() : nullptr;
    auto* field = sel ? sel->GetComponent<InputField>() : nullptr;
    if (!field) return {false, "no input field has the focus"};
    field->SendText(std::string(1, c));
    Step();
  }
  return r;
}

TestDriver::Result TestDriver::Paste(std::string_view nameOrPath, std::string text) {
  Result r = Tap(nameOrPath);
  if (!r) return r;
  EventSystem* es = EventSystem::Current();
  engine::GameObject* sel = es ? es->CurrentSelectedGameObject() : nullptr;
  auto* field = sel ? sel->GetComponent<InputField>() : nullptr;
  if (!field) return {false, "'" + std::string(nameOrPath) + "' took no focus"};
  // The clipboard has to be set before the paste is sent. Its former content is not put back.
  es->SetClipboard(std::move(text));
  field->SendPaste();
  Step();
  return r;
}

}  // namespace platform::ui
