/*
 * Shows one costume rig at a time, moving from a loading figure to an animated figure. Load hides
 * the old figure and passes a callback to the shared rig loader; that callback reaches Show only
 * if its request number is still current and the caller still wants the rig. Show swaps in a new
 * runtime copy, which this component owns and destroys. Load and Clear both advance the request
 * counter, and that is what cancels earlier loads.
 */
#include "screens/comrade/CostumePreview.h"

#include "core/RigGraphicExtension.h"
#include "platform/ui/Build.h"
#include "screens/comrade/ComradeEvolutionDialog.h"
#include "shell/RigDataAssetManager.h"
#include "state/characters/CostumeStatusData.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::ui::Node;

CostumePreview* CostumePreview::Create(const std::string& name, GameObject* parent, platform::engine::Vector2 size,
                                       platform::engine::Vector2 at) {
  Node root = Node::Under(parent, name);
  root.Box(size, at);
  auto* preview = root.Object().AddComponent<CostumePreview>();
  Node shadow = root.Child("Shadow");
  // The shadow scales with the preview: a size of 280 by 340 gives a width of 140, placed 136
  // below the centre.
  shadow.Box({size.x * 0.5f, 40}, {0, -size.y * 0.4f}).AddImage({}, {0, 0, 0, 0.35f}).Active(false);
  preview->shadow_ = shadow.Object().GetComponent<platform::ui::Image>();
  preview->shadow_.Get()->SetRaycastTarget(false);
  Node figure = root.Child("CharacterAnimation");
  figure.Box(size);
  auto* graphic = figure.Object().AddComponent<platform::rig::SkeletonGraphic>();
  graphic->SetRaycastTarget(false);
  figure.Active(false);
  preview->figure_ = graphic;
  Node loading = root.Child("LoadingAnimation");
  loading.Box({80, 80}).AddImage({}, {1, 1, 1, 0.5f}).Active(false);
  loading.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  preview->loading_ = &loading.Object();
  return preview;
}

void CostumePreview::Load(const SingleCostumeStatusData& costume, platform::engine::Color tint,
                          std::function<bool()> stillWanted, std::function<void()> arrived) {
  const uint64_t request = ++request_;
  if (GameObject* l = loading_.Get()) l->SetActive(true);
  if (auto* f = figure_.Get()) f->GetGameObject().SetActive(false);
  if (auto* s = shadow_.Get()) s->GetGameObject().SetActive(false);
  auto& load = ComradeLookLoaders::Current().loadRig;
  if (!load) return;
  const platform::engine::Handle<CostumePreview> self(this);
  // The id is copied because the callback may run after the costume reference has gone.
  const int32_t id = costume.Id();
  load(costume.RigFolderName(), costume.RigFileName(),
       [self, request, id, tint, wanted = std::move(stillWanted), done = std::move(arrived)](RigPtr rig) {
         CostumePreview* p = self.Get();
         // The handle covers a preview destroyed during the load. The number covers a newer
         // request: if Load took 3 and Clear moved the counter to 4, the rig for 3 is ignored.
         if (p == nullptr || p->request_ != request) return;
         if (wanted && !wanted()) return;
         p->Show(rig, id, tint);
         if (done) done();
       });
}

void CostumePreview::Show(const RigPtr& rig, int32_t id, platform::engine::Color tint) {
  if (GameObject* l = loading_.Get()) l->SetActive(false);
  platform::rig::SkeletonGraphic* figure = figure_.Get();
  if (figure == nullptr) return;
  // The old copy must go before runtime_ is overwritten, since this is the preview's own reference
  // to it.
  RigDataAssetInstance::Destroy(runtime_);
  runtime_ = RigDataAssetInstance::Instantiate(rig);
  shownId_ = id;
  tint_ = tint;
  figure->GetGameObject().SetActive(true);
  figure->SetColor(tint);
  figure->SetSkeletonDataAsset(runtime_);
  // Initialization follows the new data asset, so that PlayLoop finds an animation state built for
  // this rig.
  figure->Initialize(true);
  PlayLoop(AnimationWait);
  if (platform::ui::Image* s = shadow_.Get()) RigGraphicExtension::SetShadow(*figure, *s);
}

void CostumePreview::PlayLoop(const std::string& animation) {
  platform::rig::SkeletonGraphic* figure = figure_.Get();
  if (figure == nullptr) return;
  if (platform::rig::AnimationState* state = figure->GetAnimationState()) {
    state->ClearTracks();
    // Resetting the pose stops bones and slots that the new animation doesn't key from keeping
    // values of the last one.
    figure->SetToSetupPose();
    state->SetAnimation(0, animation, true);
    // Applies the first frame at once, so the setup pose isn't left showing until the next update.
    if (platform::rig::Skeleton* skeleton = figure->GetSkeleton()) state->Apply(*skeleton);
  }
}

// Only visibility and the request number change; the runtime copy, shown id and tint keep their
// last values.
void CostumePreview::Clear() {
  ++request_;
  if (GameObject* l = loading_.Get()) l->SetActive(false);
  if (auto* f = figure_.Get()) f->GetGameObject().SetActive(false);
  if (auto* s = shadow_.Get()) s->GetGameObject().SetActive(false);
}

bool CostumePreview::IsLoading() const {
  const GameObject* l = loading_.Get();
  return l != nullptr && l->ActiveSelf();
}

bool CostumePreview::IsShown() const {
  const auto* f = figure_.Get();
  return f != nullptr && f->GetGameObject().ActiveSelf();
}

void CostumePreview::OnDestroy() {
  RigDataAssetInstance::Destroy(runtime_);
  runtime_.reset();
}

}  // namespace Orvane
