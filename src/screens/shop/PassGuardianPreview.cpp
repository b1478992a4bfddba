/*
 * Shows a rig that is loaded on demand, with an icon in its place while the load runs. Create
 * builds both objects, Load fills the figure in a callback, and OnDestroy gives back the copy that
 * callback made.
 */
#include "screens/shop/PassGuardianPreview.h"

#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/RigDataAssetManager.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

PassGuardianPreview* PassGuardianPreview::Create(GameObject* parent, platform::engine::Vector2 size,
                                                 platform::engine::Vector2 at) {
  ui::Node root = ui::Node::Under(parent, "GuardianPreview");
  root.Box(size, at);
  auto* preview = root.Object().AddComponent<PassGuardianPreview>();
  auto* rig = GameObject::Create("GuardianRig", &root.Object())->AddComponent<platform::rig::SkeletonGraphic>();
  rig->SetRaycastTarget(false);
  preview->rig_ = rig;
  ui::Node loading = root.Child("LoadingIcon");
  loading.Box({80, 80}).AddImage("Common/Loading");
  loading.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  loading.Object().SetActive(false);
  preview->loadingIcon_ = &loading.Object();
  return preview;
}

void PassGuardianPreview::Load(const std::string& rigName) {
  // A finished or running load makes this call do nothing, even for another rig name. An empty
  // name is ignored too and does not block a later call.
  if (copy_ != nullptr || loading_ || rigName.empty()) return;
  RigDataAssetManager* rigs = AppRootRigDataAsset();
  if (rigs == nullptr) return;
  loading_ = true;
  if (GameObject* loading = loadingIcon_.Get()) loading->SetActive(true);
  if (platform::rig::SkeletonGraphic* rig = rig_.Get()) rig->GetGameObject().SetActive(false);
  platform::engine::Handle<PassGuardianPreview> self(this);
  rigs->LoadGuardianRig(rigName, [self](RigDataAssetManager::AssetPtr asset) {
    PassGuardianPreview* alive = self.Get();
    if (alive == nullptr) return;
    // The flag is cleared before the asset is checked, so after a load without a result a later
    // call can try again.
    alive->loading_ = false;
    platform::rig::SkeletonGraphic* rig = alive->rig_.Get();
    if (asset == nullptr || rig == nullptr) return;
    // The figure works on its own instance, which this preview owns and must destroy itself.
    alive->copy_ = RigDataAssetInstance::Instantiate(asset);
    rig->SetSkeletonDataAsset(alive->copy_);
    rig->GetGameObject().SetActive(true);
    rig->Initialize(true);
    // The setup pose clears the tracks here, so it comes before the loop starts.
    rig->SetToSetupPose();
    if (platform::rig::AnimationState* state = rig->GetAnimationState()) state->SetAnimation(0, WaitAnimationName, true);
    // An update by zero time applies the first pose of the loop before the loading icon is hidden.
    rig->Update(0);
    if (GameObject* loading = alive->loadingIcon_.Get()) loading->SetActive(false);
  });
}

void PassGuardianPreview::OnDestroy() {
  if (copy_ != nullptr) RigDataAssetInstance::Destroy(copy_);
  copy_ = nullptr;
}

}  // namespace Orvane
