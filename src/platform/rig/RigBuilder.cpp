/*
 * Registers the rig data reader with the asset loader and gives ui::Node a maker that puts a
 * SkeletonGraphic on an object, sets its starting animation and loads its rig data by key on the
 * spot.
 */
#include "platform/rig/RigBuilder.h"

#include <memory>

#include "platform/assets/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"

namespace platform::rig {

void InstallRigBuilder() {
  assets::AssetLoader::Instance().AddReader(RigDataAsset::FileSuffix, &RigDataAsset::Read);
  ui::Node::SetRigMaker([](engine::GameObject& object, const std::string& key, const std::string& animation, bool loop) {
    auto* graphic = object.GetOrAddComponent<SkeletonGraphic>();
    graphic->SetStartingAnimation(animation, loop);
    // The cast yields null both for a failed load and for an asset of another kind, so the one
    // warning below covers both.
    auto asset = std::dynamic_pointer_cast<RigDataAsset>(assets::AssetLoader::Instance().LoadNow(key, assets::AssetType::Any));
    // A missing rig still draws its placeholder, so the screen keeps its shape.
    if (!asset) engine::Log::Warning("rig graphic: no rig data '" + key + "'");
    graphic->SetSkeletonDataAsset(std::move(asset));
    return graphic;
  });
}

}  // namespace platform::rig
