#pragma once
// One node of the bond board: the skill icon in its frames, the level gauge, the cover of
// a closed node, the selection highlight, and the arrowed lines to the nodes it opens
// (laid under the board's nodes). It redraws itself on its own level-ups and openings.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SoundDefine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"

namespace Orvane {
class KizunaBoostData;
class LevelUpEffect;
class MainSkillManager;
}  // namespace Orvane

namespace Orvane::MainGame::UIComradeStatus {

class KizunaBoostButton : public platform::engine::Behaviour {
 public:
  using Vector2 = platform::engine::Vector2;
  // Canvas units between neighbouring grid positions, and a line's starting length.
  static constexpr float PositionDistance = 115.0f;
  static constexpr float ArrowDistance = 49.0f;
  static constexpr Vector2 LineSize{115, 2};
  static constexpr Vector2 NodeSize{96, 96};
  static constexpr Vector2 ArrowSpriteSize{22, 18};
  static constexpr const char* ArrowSprite = "ui/kizuna/arrow";
  static constexpr const char* DarkMaterial = "Gray";
  static constexpr const char* OpenController = "KizunaBoostButton";
  static constexpr const char* OpenState = "Open";
  static constexpr const char* NamePrefix = "KizunaBoostButton_";

  // Where a line and its arrow sit for the step v from this node to a next one.
  struct LinePlace {
    Vector2 center;
    float length = 0;
    float angle = 0;
    Vector2 arrow;
    float arrowAngle = 0;
  };
  static LinePlace PlaceOf(Vector2 v);

  // The node's views under the board content.
  static KizunaBoostButton* Create(platform::engine::GameObject* content, const std::string& name);

  void Initialize(Vector2 offset, std::function<void()> callback, platform::ui::ScrollRect* scrollView,
                  MainSkillManager* mainSkillManager, int64_t point, KizunaBoostData& kizunaBoostData,
                  const std::vector<KizunaBoostData*>& nextBoostDataList);
  platform::ui::Image* SetLine(const KizunaBoostData& data);
  platform::ui::Image* CreateLine();
  platform::ui::Image* CreateArrow();
  void IconUpdate(int64_t kizunaPoint);
  void SetSelect(bool isSelect);
  // The interface sounds; the board hands its own player down.
  void SetSePlayer(std::function<void(SeDefine)> play) { playSe_ = std::move(play); }

  KizunaBoostData* Data() const { return data_; }
  const std::string& CenterSprite() const { return centerSprite_; }
  int64_t KizunaPoint() const { return kizunaPoint_; }
  CommonScrollButton* Button() const { return button_.Get(); }
  platform::ui::RectTransform* Rect() const;
  const std::vector<platform::engine::Handle<platform::ui::Image>>& LineImageList() const { return lineImageList_; }
  const std::vector<platform::engine::Handle<platform::ui::Image>>& ArrowImageList() const { return arrowImageList_; }
  platform::ui::Image* RareFrameImage() const { return rareFrameImage_.Get(); }
  platform::ui::Image* BackFrameImage() const { return backFrameImage_.Get(); }
  platform::ui::Image* CenterCircleImage() const { return centerCircleImage_.Get(); }
  platform::ui::Image* IconImage() const { return iconImage_.Get(); }
  platform::ui::Image* GaugeImage() const { return gaugeImage_.Get(); }
  platform::engine::GameObject* IconContentShadow() const { return iconContentShadow_.Get(); }
  platform::engine::GameObject* ReinbowImage() const { return reinbowImage_.Get(); }
  platform::engine::GameObject* OverBlackImage() const { return overBlackImage_.Get(); }
  platform::engine::GameObject* OverWhiteImage() const { return overWhiteImage_.Get(); }
  platform::engine::GameObject* PossibleLevelUpIcon() const { return possibleLevelUpIconObject_.Get(); }
  platform::ui::Animator* OpenAnimation() const { return openAnimation_.Get(); }
  LevelUpEffect* GetLevelUpEffect() const { return levelUpEffect_.Get(); }
  int32_t LevelUpEffects() const { return levelUpEffects_; }

 protected:
  void OnDestroy() override;

 private:
  void PlaySe(SeDefine se);
  // Moves a child under the board content as its first child, keeping its place.
  void SinkUnderContent(platform::engine::GameObject& child);

  KizunaBoostData* data_ = nullptr;
  int64_t kizunaPoint_ = 0;
  std::string centerSprite_;
  Vector2 lineVector_{};
  int32_t levelUpEffects_ = 0;
  int64_t levelUpListener_ = 0;
  int64_t openListener_ = 0;
  std::function<void(SeDefine)> playSe_;

  platform::engine::Handle<CommonScrollButton> button_;
  platform::engine::Handle<platform::ui::Image> rareFrameImage_, backFrameImage_, centerCircleImage_, iconImage_,
      gaugeImage_;
  platform::engine::Handle<platform::engine::GameObject> iconContentShadow_, reinbowImage_, overBlackImage_,
      overWhiteImage_, possibleLevelUpIconObject_;
  platform::engine::Handle<platform::ui::Animator> openAnimation_;
  platform::engine::Handle<LevelUpEffect> levelUpEffect_;
  std::vector<platform::engine::Handle<platform::ui::Image>> lineImageList_;
  std::vector<platform::engine::Handle<platform::ui::Image>> arrowImageList_;
};

}  // namespace Orvane::MainGame::UIComradeStatus
