/*
 * Runs a rig as a component in the world: it builds skeleton and animation state from an asset,
 * advances them by the chosen clock and draws a tinted placeholder box. Initialize has to succeed
 * before updating or drawing does anything; valid_ records that both objects exist. Handlers
 * called during an update may rebuild or clear the rig, so a state in use is parked in retired_
 * until the outermost update ends. Drawing reads the pose, the asset's scale and the material
 * overrides.
 */
#include "platform/rig/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Tree.h"

namespace platform::rig {

void SkeletonAnimation::Initialize(bool overwrite, bool quiet) {
  if (valid_ && !overwrite) return;
  // Clearing comes before the data is read, so a failed rebuild leaves the component without a rig
  // and not with the old one.
  ClearState();
  std::shared_ptr<const RigData> data = asset_ ? asset_->GetSkeletonData(quiet) : nullptr;
  if (!data) {
    if (!quiet) engine::Log::Warning("rig component without skeleton data");
    return;
  }
  skeleton_ = std::make_unique<Skeleton>(data);
  ++skeletonBuildCount_;
  state_ = std::make_unique<AnimationState>(data);
  valid_ = true;
}

void SkeletonAnimation::ClearState() {
  // A state whose Update is still on the call stack must outlive this call, so it is moved aside;
  // the reset below then finds an empty pointer.
  if (updating_ > 0 && state_) retired_.push_back(std::move(state_));
  state_.reset();
  skeleton_.reset();
  valid_ = false;
}

void SkeletonAnimation::Update(float deltaTime) {
  if (!valid_) return;
  AnimationState* state = state_.get();
  ++updating_;
  state->Update(deltaTime);
  --updating_;
  // A handler may have swapped or dropped the rig during the update.
  const bool same = valid_ && state_.get() == state;
  // Nested updates share the list, so it is emptied only when the count is back to 0.
  if (updating_ == 0) retired_.clear();
  // A rig swapped in by a handler is not applied here; it keeps its setup pose until its own next
  // update.
  if (same) state_->Apply(*skeleton_);
}

void SkeletonAnimation::Update() {
  switch (updateMode_) {
    case UpdateMode::Scaled:
      Update(engine::Time::DeltaTime());
      break;
    case UpdateMode::Unscaled:
      Update(engine::Time::UnscaledDeltaTime());
      break;
    case UpdateMode::Owner:
      break;
  }
}

void SkeletonAnimation::LateUpdate() {
  // Headless nothing is drawn, and counting the builds is all this pass does here.
  if (engine::IsHeadless()) {
    SetFrameHooks(FrameHooks() & ~engine::kLateUpdateHook);
    return;
  }
  if (valid_) ++meshBuilds_;
}

engine::Rect SkeletonAnimation::PlaceholderBox() const {
  engine::Rect box{};
  // Without a shown bounding box the result is a unit square centred on the origin.
  if (!skeleton_ || !ShownBounds(*skeleton_, box)) return {-0.5f, -0.5f, 1, 1};
  const float k = asset_ ? asset_->Scale() : 1.0f;
  // Here the asset's scale alone applies, with no pixels per unit: at 0.01, a box of {-40, 0, 80,
  // 120} becomes {-0.4, 0, 0.8, 1.2}.
  return {box.x * k, box.y * k, box.width * k, box.height * k};
}

namespace {

engine::Color Mix(engine::Color from, engine::Color to, float amount) {
  // Amounts outside 0 to 1 are clamped, and alpha stays that of `from`. Red 0.2 mixed towards 1.0
  // by 0.25 gives 0.4.
  const float t = std::clamp(amount, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a};
}

}  // namespace

void SkeletonAnimation::DrawInWorld(const ui::WorldView& view, ui::DrawList& list) {
  if (!valid_) return;
  const engine::Rect box = PlaceholderBox();
  const auto& t = GetGameObject().GetTransform();
  const Vector2 a = view.ToScreen(t.TransformPoint({box.x, box.y, 0}));
  const Vector2 b = view.ToScreen(t.TransformPoint({box.x + box.width, box.y + box.height, 0}));
  ui::DrawCommand c;
  c.kind = ui::DrawCommand::Kind::Rig;
  c.rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  const engine::Color paint = PaintOf(asset_.get());
  const engine::Color rig = skeleton_->GetColor();
  c.color = {paint.r * rig.r, paint.g * rig.g, paint.b * rig.b, paint.a * rig.a};
  // Overrides are folded into one command, so where several set the same fill or material, the
  // last one visited wins.
  for (const auto& [source, material] : materialOverride_) {
    if (!material || material->IsDestroyed()) continue;
    if (material->HasFloat(kFillAmountSubProperty) || material->HasColor(kFillColorSubProperty)) {
      c.fillColorSub = material->HasColor(kFillColorSubProperty) ? material->GetColor(kFillColorSubProperty) : engine::Color{};
      c.fillAmountSub = material->GetFloat(kFillAmountSubProperty);
    }
    // Either property is enough to take this fill over; without a colour the default Color is
    // used. At an amount of 1 it hides the other fill completely.
    if (material->HasFloat(kFillAmountProperty) || material->HasColor(kFillColorProperty)) {
      c.fillColor = material->HasColor(kFillColorProperty) ? material->GetColor(kFillColorProperty) : engine::Color{};
      c.fillAmount = material->GetFloat(kFillAmountProperty);
    }
    if (material->GetMaterial()) c.material = ui::Intern(material->GetMaterial()->Name());
  }
  // The status tint lies under the flash.
  c.color = Mix(Mix(c.color, c.fillColorSub, c.fillAmountSub), c.fillColor, c.fillAmount);
  list.SetText(c, skeleton_->Data().name);
  if (const TrackEntry* current = state_->GetCurrent(0)) list.SetDetail(c, current->AnimationName());
  c.node = GetGameObject().InstanceId();
  list.Add(c);
}

}  // namespace platform::rig
