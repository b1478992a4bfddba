#pragma once
// The rig's scene component: a rig data asset turned into a skeleton and an animation
// state, advanced each frame (scaled or unscaled time, or by its owner), with a mesh
// renderer stand-in that carries the drawing layer and order, the tint and the
// material overrides. Drawing is a placeholder shape sized by the rig's bounding box,
// sorted with the world's sprites; the material's fill ("_EffectColor" by
// "_EffectAmount", over "_EffectColorSub" by "_EffectAmountSub") colours it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Renderer.h"

namespace platform::rig {

// A copy of a material with the float and colour properties a shader reads.
class MaterialInstance {
 public:
  explicit MaterialInstance(std::shared_ptr<assets::Material> material) : material_(std::move(material)) {}
  const std::shared_ptr<assets::Material>& GetMaterial() const { return material_; }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
  }
  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
  void SetColor(const std::string& name, engine::Color value) { colors_[name] = value; }
  engine::Color GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? engine::Color{} : it->second;
  }
  bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }
  void Destroy() {
    if (material_) material_->Destroy();
    destroyed_ = true;
  }
  bool IsDestroyed() const { return destroyed_; }

 private:
  std::shared_ptr<assets::Material> material_;
  std::map<std::string, float> floats_;
  std::map<std::string, engine::Color> colors_;
  bool destroyed_ = false;
};

// The renderer of a rig: drawing layer and order within it.
struct MeshRenderer {
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool enabled = true;
};

// The material properties the placeholder's fill reads.
inline constexpr const char* kFillAmountProperty = "_EffectAmount";
inline constexpr const char* kFillColorProperty = "_EffectColor";
inline constexpr const char* kFillAmountSubProperty = "_EffectAmountSub";
inline constexpr const char* kFillColorSubProperty = "_EffectColorSub";

class SkeletonAnimation : public ui::WorldRenderer {
 public:
  using UpdateMode = rig::UpdateMode;

  const std::shared_ptr<RigDataAsset>& SkeletonDataAsset() const { return asset_; }
  void SetSkeletonDataAsset(std::shared_ptr<RigDataAsset> asset) { asset_ = std::move(asset); }
  Skeleton* GetSkeleton() const { return skeleton_.get(); }
  // Counts the skeletons built: a new one can take the freed one's address, so holders of
  // its bones compare this rather than the pointer.
  uint32_t SkeletonBuildCount() const { return skeletonBuildCount_; }
  AnimationState* GetAnimationState() const { return state_.get(); }
  bool Valid() const { return valid_; }
  // Builds the skeleton and the animation state from the asset; when valid already,
  // only when `overwrite`. Without skeleton data the component is left invalid (logged
  // unless `quiet`).
  virtual void Initialize(bool overwrite, bool quiet = false);
  // Drops the skeleton and state.
  void ClearState();

  // Advances the animation state and applies it to the skeleton.
  void Update(float deltaTime);
  UpdateMode GetUpdateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }

  MeshRenderer& GetMeshRenderer() { return renderer_; }
  const MeshRenderer& GetMeshRenderer() const { return renderer_; }
  // Source material (of the atlas) -> its replacement.
  std::unordered_map<const assets::Material*, std::shared_ptr<MaterialInstance>>& CustomMaterialOverride() {
    return materialOverride_;
  }
  // Late updates since start-up that built the mesh; the drawing reads the skeleton.
  uint64_t MeshBuilds() const { return meshBuilds_; }

  // The placeholder's box in the object's local space: the shown bounding boxes at the
  // asset's scale, else a unit square around the origin.
  engine::Rect PlaceholderBox() const;
  bool RendererEnabled() const override { return Enabled() && renderer_.enabled && valid_; }
  const std::string& RendererLayer() const override { return renderer_.sortingLayerName; }
  int RendererOrder() const override { return renderer_.sortingOrder; }
  void DrawInWorld(const ui::WorldView& view, ui::DrawList& list) override;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  std::shared_ptr<RigDataAsset> asset_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  // A state dropped by a handler while it updates lives until its update returns.
  std::vector<std::unique_ptr<AnimationState>> retired_;
  int updating_ = 0;
  uint32_t skeletonBuildCount_ = 0;
  bool valid_ = false;
  UpdateMode updateMode_ = UpdateMode::Scaled;
  MeshRenderer renderer_;
  std::unordered_map<const assets::Material*, std::shared_ptr<MaterialInstance>> materialOverride_;
  uint64_t meshBuilds_ = 0;
};

}  // namespace platform::rig
