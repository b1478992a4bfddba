/*
 * Turns the screen's safe area from pixels into anchors inside the parent rectangle. Update
 * decides when to fit and Fit does the arithmetic, bringing screen, canvas and parent into one
 * coordinate space. Awake has to run before a fit can succeed, because it supplies the rectangle
 * to be moved. The recorded screen size and the safe area are static, so all components share
 * them.
 */
#include "shell/SafeAreaPadding.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Tree.h"

namespace Orvane {

using platform::engine::DeviceOrientation;
using platform::engine::Rect;
using platform::engine::Screen;
using platform::engine::Vector2;
using platform::ui::RectTransform;

Vector2 SafeAreaPadding::screenSize{};
std::optional<Rect> SafeAreaPadding::safeArea;

namespace {
[[maybe_unused]] const bool kReset = platform::engine::ProcessState::Register("shell.safe_area", [] {
  SafeAreaPadding::ResetSafeArea();
});
}  // namespace

Rect SafeAreaPadding::SafeArea() {
  if (!safeArea) safeArea = Screen::SafeArea();
  return *safeArea;
}

void SafeAreaPadding::ResetSafeArea() {
  screenSize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  safeArea.reset();
}

void SafeAreaPadding::Awake() { rectTransform = GetGameObject().GetOrAddComponent<RectTransform>(); }

RectTransform* SafeAreaPadding::ParentCanvas() {
  if (parentCanvas) return parentCanvas;
  RectTransform* at = rectTransform;
  while (at) {
    // Each step searches from the parent of the rectangle reached so far, so the walk climbs. With
    // no canvas above, the result is the component's own rectangle, which Fit rejects.
    platform::engine::GameObject* parent = at->GetGameObject().Parent();
    platform::ui::Canvas* canvas = parent ? platform::ui::Canvas::Of(*parent) : nullptr;
    RectTransform* next = canvas ? canvas->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (!next) break;
    at = next;
  }
  parentCanvas = at;
  return parentCanvas;
}

void SafeAreaPadding::Update() {
  if (screenSize.x != static_cast<float>(Screen::Width()) || screenSize.y != static_cast<float>(Screen::Height())) {
    // Unknown equals neither Portrait nor a known reading, so neither early return below holds
    // back the next fit.
    postOrientation = DeviceOrientation::Unknown;
    ResetSafeArea();
  }
  const DeviceOrientation now = platform::engine::Input::GetDeviceOrientation();
  if (now == DeviceOrientation::Unknown) return;
  if (postOrientation && *postOrientation == DeviceOrientation::Portrait) return;
  if (postOrientation && *postOrientation == now) return;
  // A failed fit leaves the orientation unrecorded, so the next frame tries again.
  if (Fit()) postOrientation = now;
}

bool SafeAreaPadding::Fit() {
  RectTransform* canvas = ParentCanvas();
  RectTransform* parent = rectTransform ? rectTransform->ParentRect() : nullptr;
  if (!canvas || !parent || canvas == rectTransform) return false;
  // Rectangles as they stand now, not as the last frame left them.
  platform::ui::UpdateBranch(canvas->GetGameObject());
  const float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
  if (!(sw > 0) || !(sh > 0)) return false;

  const auto cs = canvas->LossyScale();
  const Vector2 csize = canvas->Size();
  const float W = csize.x * cs.x, H = csize.y * cs.y;
  const auto cp = canvas->GetTransform().Position();
  const float canvasLeft = cp.x - W / 2, canvasBottom = cp.y - H / 2;

  const Rect area = SafeArea();
  // Pixels scale to canvas units: with a canvas 1000 wide centred on 0 and a screen of 2000
  // pixels, a safe area at x 100 and 1800 wide runs from -450 to 450.
  const float safeLeft = canvasLeft + W * area.x / sw;
  const float safeRight = canvasLeft + W * (area.x + area.width) / sw;
  const float safeBottom = canvasBottom + H * area.y / sh;
  const float safeTop = canvasBottom + H * (area.y + area.height) / sh;

  const auto ps = parent->LossyScale();
  const Vector2 psize = parent->Size();
  const float PW = psize.x * ps.x, PH = psize.y * ps.y;
  // A parent without a size yet would make the anchors a division by zero: wait for one.
  if (!(PW > 0) || !(PH > 0)) return false;
  const auto pp = parent->GetTransform().Position();
  const float parentLeft = pp.x - PW * parent->Pivot().x, parentBottom = pp.y - PH * parent->Pivot().y;
  const float parentRight = parentLeft + PW, parentTop = parentBottom + PH;

  const float left = std::max(safeLeft, parentLeft), right = std::min(safeRight, parentRight);
  const float bottom = std::max(safeBottom, parentBottom), top = std::min(safeTop, parentTop);
  // Anchors are fractions of the parent. If it spans -500 to 500, the edges -450 and 450 give 0.05
  // and 0.95.
  rectTransform->SetAnchorMin({(left - parentLeft) / PW, (bottom - parentBottom) / PH});
  rectTransform->SetAnchorMax({1 - (parentRight - right) / PW, 1 - (parentTop - top) / PH});
  // With no size delta and no offset, the rectangle coincides with its anchors.
  rectTransform->SetSizeDelta({0, 0});
  rectTransform->SetAnchoredPosition({0, 0});
  return true;
}

}  // namespace Orvane
