#pragma once
// The fixed geometry between field units (the battle's coordinates: x forward, y up,
// z depth; the view is 100 units wide) and scene units (where the battle is drawn),
// and the battle's backdrop: four layers scrolling with the camera at their own
// speeds, and a two-colour backdrop that fades in behind the boss.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BackgroundRenderer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Orvane::MainGame {

using platform::engine::Vector2;
using platform::engine::Vector3;

class FieldManager : public platform::engine::Behaviour {
 public:
  static constexpr Vector3 GameFieldSize{100.0f, 100.0f, 66.6f};
  static constexpr float FieldZRate = 0.2f;
  static constexpr Vector3 ScreenFieldSize{6.0f, 6.0f, 66.6f * 6.0f / 100.0f * FieldZRate};
  static constexpr Vector2 FieldOriginPoint{-3.0f, 0.45f};
  static constexpr Vector3 FieldToScreenPositionRate{ScreenFieldSize.x / GameFieldSize.x,
                                                     ScreenFieldSize.y / GameFieldSize.y,
                                                     ScreenFieldSize.z / GameFieldSize.z};
  static constexpr Vector3 ScreenToFieldPositionRate{GameFieldSize.x / ScreenFieldSize.x,
                                                     GameFieldSize.y / ScreenFieldSize.y,
                                                     GameFieldSize.z / ScreenFieldSize.z};
  static constexpr float BackgroundRate = 0.54f;
  static constexpr platform::engine::Color BossBackgroundTopColor{0, 0, 0, 1};
  static constexpr platform::engine::Color BossBackgroundBottomColor{1, 54.0f / 255, 14.0f / 255, 1};
  static constexpr float BossFadeTime = 0.26f;
  static constexpr int LayerCount = 4;
  // How much of the ground layer's texture scroll the far layers take.
  static constexpr std::array<float, LayerCount> LayerScrollRate{1.0f, 0.85f, 0.15f, 0.05f};
  static constexpr const char* TopColorName = "_TopColor";
  static constexpr const char* ButtomColorName = "_ButtomColor";

  // Field point to scene point at the given drawing depth.
  static Vector3 FieldToScreenPosition(Vector3 position, float z) {
    return {FieldOriginPoint.x + position.x * FieldToScreenPositionRate.x,
            FieldOriginPoint.y + position.y * FieldToScreenPositionRate.y + position.z * FieldToScreenPositionRate.z, z};
  }
  // A field offset as a scene offset.
  static Vector3 FieldToScreenPositionAdjustOnly(Vector3 position, float z) {
    return {position.x * FieldToScreenPositionRate.x,
            position.y * FieldToScreenPositionRate.y + position.z * FieldToScreenPositionRate.z, z};
  }
  // Scene point to the field point at height y.
  static Vector3 ScreenToFieldPosition(Vector2 position, float y) {
    return {(position.x - FieldOriginPoint.x) * ScreenToFieldPositionRate.x, y,
            (position.y - FieldOriginPoint.y - FieldToScreenPositionRate.y * y) * ScreenToFieldPositionRate.z};
  }

  using TextureAsset = platform::assets::TextureAsset;
  // Loads one layer texture of a background set (layer numbers 1 to 4).
  using BackgroundLoader =
      std::function<void(const std::string& fileName, int number, std::function<void(std::shared_ptr<TextureAsset>)>)>;
  using BackgroundReleaser = std::function<void(const std::string& fileName, int number)>;

  // Scene references: layer 0 is the nearest, layer 3 the farthest.
  std::array<BackgroundRenderer*, LayerCount> meshRendererList{};
  BackgroundRenderer* bossBackgroundRenderer = nullptr;

  ~FieldManager() override;
  // Once, after the camera has its view size.
  void Initialize();
  // Shows another background set; the boss backdrop is hidden in any case.
  void RegisterBackgroundData(const std::string& fileName, bool isRelease);
  void SetBossBackgroundFade(bool isFadeIn);
  // A fade over 0.26 s of frame time; one started while another runs leaves it running.
  void StartBossBackgroundFade(bool isFadeIn);
  void SetAllBackgroundTextureScale(float scale);
  void SetBackgroundTextureScale(float cameraSize, BackgroundRenderer& meshRenderer, bool isHeight);
  // Where layer textures come from; by default the app root's resource manager.
  void SetBackgroundLoader(BackgroundLoader loader, BackgroundReleaser releaser) {
    loader_ = std::move(loader);
    releaser_ = std::move(releaser);
  }
  const std::string& BackgroundFileName() const { return backgroundFileName_; }
  float PositionAdjust() const { return positionAdjust_; }
  float DefaultCameraScale() const { return defaultCameraScale_; }

 protected:
  void Update() override;
  // Scrolling, after every per-frame update.
  void LateUpdate() override;

 private:
  struct Fade {
    float start, end, elapsed;
  };
  static float ScreenShape();
  void SetBossColors(float alpha);

  float defaultCameraScale_ = 0;
  float positionAdjust_ = 0;
  std::string backgroundFileName_;
  std::vector<std::shared_ptr<platform::assets::Material>> backgroundMaterialList_;
  std::vector<Fade> fades_;
  BackgroundLoader loader_;
  BackgroundReleaser releaser_;
};

}  // namespace Orvane::MainGame
