/*
 * Keeps the four backdrop layers and the boss backdrop sized, placed and scrolled to match the
 * battle camera. Initialize has to run first: it records the view size at which the layers have
 * their base size, and later view sizes are applied as a ratio to it. Textures arrive through
 * loader callbacks, which resize the layer they fill. Boss fades queue up in a list that Update
 * steps, and both per-frame hooks are switched off when they have nothing to do.
 */
#include "battle/core/FieldManager.h"

#include <algorithm>

#include "battle/core/BattleUtility.h"
#include "battle/core/MoveCamera.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"

namespace Orvane::MainGame {

namespace {
// The boss backdrop at 499 lies between layer 2 at 498 and layer 3 at 500, so it covers only the
// farthest layer and leaves the nearer three in front of it.
constexpr std::array<float, FieldManager::LayerCount> kLayerDepth{496, 497, 498, 500};
constexpr float kBossDepth = 499;

void SetDepth(BackgroundRenderer* renderer, float z) {
  if (renderer == nullptr) return;
  auto& t = renderer->GetGameObject().GetTransform();
  Vector3 p = t.LocalPosition();
  p.z = z;
  t.SetLocalPosition(p);
}

MoveCamera* Camera() {
  BattleUtility* utility = BattleUtility::Current();
  return utility != nullptr ? utility->Camera() : nullptr;
}
}  // namespace

// The list holds only materials cloned in Initialize or created when a texture arrived, so no
// material shared with other renderers is destroyed here.
FieldManager::~FieldManager() {
  for (auto& material : backgroundMaterialList_) material->Destroy();
}

// Height over width, so multiplying by a scene width gives the scene height that fills the screen.
// A screen size of zero falls back to the camera's base proportions, which keeps the division
// valid.
float FieldManager::ScreenShape() {
  const float width = static_cast<float>(platform::engine::Screen::Width());
  const float height = static_cast<float>(platform::engine::Screen::Height());
  return width > 0 && height > 0 ? height / width : MoveCamera::BaseHeight / MoveCamera::BaseWidth;
}

void FieldManager::Initialize() {
  // Depths go in first because the placement below changes x and y and carries over whatever z is
  // already set.
  for (int i = 0; i < LayerCount; ++i) SetDepth(meshRendererList[i], kLayerDepth[i]);
  SetDepth(bossBackgroundRenderer, kBossDepth);
  const float h = ScreenShape() * ScreenFieldSize.x;
  // Half the visible scene height. On a screen twice as tall as wide, h is 2 * 6 = 12 and this is
  // 6. SetBackgroundTextureScale divides by it, so it must be set before the first scaling call.
  defaultCameraScale_ = h * 0.5f;
  for (BackgroundRenderer* layer : meshRendererList) {
    if (layer == nullptr) continue;
    layer->GetGameObject().SetActive(true);
    if (layer->material) {
      // Each layer gets its own clone, since its main texture is replaced later and the source
      // material must not change with it.
      layer->material = layer->material->Clone();
      backgroundMaterialList_.push_back(layer->material);
    }
    auto& t = layer->GetGameObject().GetTransform();
    t.SetLocalScale(Vector3{ScreenFieldSize.x, h * 1.2f * BackgroundRate, 1});
    t.SetLocalPosition(Vector3{0, h * 0.5f - h * 0.5f * BackgroundRate, t.LocalPosition().z});
  }
  if (bossBackgroundRenderer != nullptr) {
    if (bossBackgroundRenderer->material) {
      bossBackgroundRenderer->material = bossBackgroundRenderer->material->Clone();
      backgroundMaterialList_.push_back(bossBackgroundRenderer->material);
    }
    bossBackgroundRenderer->floats["_IsColor"] = 1;
    bossBackgroundRenderer->GetGameObject().SetActive(false);
  }
  MoveCamera* camera = Camera();
  SetAllBackgroundTextureScale(camera != nullptr ? camera->ViewSize() : defaultCameraScale_);
  if (camera != nullptr) camera->OnChangeCameraScaleCallback.Connect([this](float s) { SetAllBackgroundTextureScale(s); });
}

// A camera size equal to the default gives k = 1 and the same size as Initialize. With h = 12 the
// layer is 6 wide and 12 * 1.2 * 0.54 = 7.776 high, placed at y = 6 - 3.24 = 2.76.
void FieldManager::SetBackgroundTextureScale(float cameraSize, BackgroundRenderer& layer, bool /*isHeight*/) {
  const float k = defaultCameraScale_ > 0 ? cameraSize / defaultCameraScale_ : 1.0f;
  const float h = k * ScreenShape() * ScreenFieldSize.x;
  auto& t = layer.GetGameObject().GetTransform();
  const Vector3 scale{k * ScreenFieldSize.x, h * 1.2f * BackgroundRate, 1};
  t.SetLocalScale(scale);
  t.SetLocalPosition(Vector3{0, h * 0.5f - h * 0.5f * BackgroundRate, t.LocalPosition().z});
  // The tiling keeps the picture's proportions: 6 / 7.776 with a square texture gives about 0.77
  // horizontally. As k cancels out of the ratio, zooming leaves the tiling alone.
  if (layer.material && layer.material->MainTexture()) {
    const auto& texture = *layer.material->MainTexture();
    if (texture.Width() > 0)
      layer.textureScale = {scale.x / scale.y * static_cast<float>(texture.Height()) / static_cast<float>(texture.Width()),
                            1};
  }
}

void FieldManager::SetAllBackgroundTextureScale(float scale) {
  for (BackgroundRenderer* layer : meshRendererList)
    if (layer != nullptr) SetBackgroundTextureScale(scale, *layer, true);
  // Taken from layer 0 alone and used for all layers, so it is read after that layer's tiling has
  // been refreshed.
  if (meshRendererList[0] != nullptr) positionAdjust_ = (meshRendererList[0]->textureScale.x - 1) * 0.5f;
}

void FieldManager::LateUpdate() {
  // Headless no background is seen: the layers' scroll only follows the camera for the
  // picture, and nothing reads the layers back.
  if (platform::engine::IsHeadless()) {
    SetFrameHooks(FrameHooks() & ~platform::engine::kLateUpdateHook);
    return;
  }
  MoveCamera* camera = Camera();
  if (camera == nullptr) return;
  const float cameraX = camera->GetGameObject().GetTransform().Position().x;
  for (int i = 0; i < LayerCount; ++i) {
    BackgroundRenderer* layer = meshRendererList[i];
    if (layer == nullptr) continue;
    auto& t = layer->GetGameObject().GetTransform();
    const float width = t.LocalScale().x;
    // The layers travel with the camera, so only this texture offset makes them appear to scroll.
    // With camera x 3, width 6, tiling 0.8 and adjust -0.1 it is 0.3; layer 1 then takes 0.255 and
    // layer 3 takes 0.015.
    const float offset = width != 0 ? cameraX / width * layer->textureScale.x + positionAdjust_ : positionAdjust_;
    layer->textureOffset = {offset * LayerScrollRate[i], 0};
    Vector3 p = t.Position();
    p.x = cameraX;
    t.SetPosition(p);
  }
}

void FieldManager::RegisterBackgroundData(const std::string& fileName, bool isRelease) {
  SetBossBackgroundFade(false);
  if (fileName == backgroundFileName_) return;
  // The default loader and releaser are installed together, and only if no loader was given. A
  // caller may supply a loader with an empty releaser, hence the test before releasing.
  if (!loader_) {
    loader_ = [](const std::string& name, int number, std::function<void(std::shared_ptr<TextureAsset>)> done) {
      if (ResourceManager* resources = AppRootResource()) resources->LoadBattleBG(name, number, std::move(done));
    };
    releaser_ = [](const std::string& name, int number) {
      if (ResourceManager* resources = AppRootResource()) resources->ReleaseBattleBG(name, number);
    };
  }
  for (int i = 0; i < LayerCount; ++i) {
    BackgroundRenderer* layer = meshRendererList[i];
    loader_(fileName, i + 1, [this, layer](std::shared_ptr<TextureAsset> texture) {
      if (layer == nullptr || texture == nullptr) return;
      if (!layer->material) {
        layer->material = std::make_shared<platform::assets::Material>("Background");
        backgroundMaterialList_.push_back(layer->material);
      }
      layer->material->SetMainTexture(texture->GetTexture());
      MoveCamera* camera = Camera();
      SetBackgroundTextureScale(camera != nullptr ? camera->ViewSize() : defaultCameraScale_, *layer, true);
    });
    // backgroundFileName_ still names the previous set here; it is overwritten only after the
    // loop. On the first registration it is empty and nothing is released.
    if (isRelease && !backgroundFileName_.empty() && releaser_) releaser_(backgroundFileName_, i + 1);
  }
  backgroundFileName_ = fileName;
}

void FieldManager::SetBossColors(float alpha) {
  if (bossBackgroundRenderer == nullptr) return;
  platform::engine::Color top = BossBackgroundTopColor, bottom = BossBackgroundBottomColor;
  top.a = bottom.a = alpha;
  bossBackgroundRenderer->colors[TopColorName] = top;
  bossBackgroundRenderer->colors[ButtomColorName] = bottom;
}

void FieldManager::SetBossBackgroundFade(bool isFadeIn) {
  if (bossBackgroundRenderer == nullptr) return;
  bossBackgroundRenderer->GetGameObject().SetActive(isFadeIn);
  if (isFadeIn) SetBossColors(1);
}

void FieldManager::StartBossBackgroundFade(bool isFadeIn) {
  if (bossBackgroundRenderer == nullptr) return;
  fades_.push_back(isFadeIn ? Fade{0, 1, 0} : Fade{1, 0, 0});
  SetFrameHooks(FrameHooks() | platform::engine::kUpdateHook);
  bossBackgroundRenderer->GetGameObject().SetActive(true);
  // Shows the starting alpha at once, so the backdrop does not appear with an older alpha before
  // the first Update.
  SetBossColors(fades_.back().start);
}

void FieldManager::Update() {
  if (fades_.empty()) {
    // No fade runs: out of the update pass until the next one starts.
    SetFrameHooks(FrameHooks() & ~platform::engine::kUpdateHook);
    return;
  }
  const float dt = platform::engine::Time::DeltaTime();
  // Fades run in the order they were started, so when several overlap the newest writes its alpha
  // last. Halfway through a fade-out, at 0.13 s, the alpha is 1 + 0.5 * (0 - 1) = 0.5.
  for (size_t i = 0; i < fades_.size();) {
    Fade& f = fades_[i];
    f.elapsed += dt;
    if (f.elapsed < BossFadeTime) {
      SetBossColors(f.start + std::clamp(f.elapsed / BossFadeTime, 0.0f, 1.0f) * (f.end - f.start));
      ++i;
      continue;
    }
    SetBossColors(f.end);
    if (f.end == 0 && bossBackgroundRenderer != nullptr) bossBackgroundRenderer->GetGameObject().SetActive(false);
    // The index stays put, because erasing moves the next fade into this place.
    fades_.erase(fades_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Orvane::MainGame
