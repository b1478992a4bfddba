#pragma once
// A cell of the level-up grids (weapons and armour, special moves, tactics): the item on
// its frame (black while not owned), its level or MAX, the gauge of copies toward the next
// level or the exchange, the level-up mark, the equipped frame and label, the strongest
// badge, the selection cover, and the star of a recent level-up, resumed where it was
// when the cell is refilled. A tap clicks; a 0.15 s hold presses once.
#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Widgets.h"
#include "ui/icons/ItemIcon.h"

namespace Orvane {

class CommonScrollButton;
class GradationController;
class LevelUpAndExchangeEffect;
class LevelUpItemStatusData;
class NoticeIcon;
class TextEx;

class ReinforceLevelUpItemIcon : public ItemIcon {
 public:
  static constexpr const char* AnimationNameStay = "Stay";
  static constexpr const char* AnimationName = "Animation";
  static constexpr const char* StarControllerName = "ReinforceStar";
  static constexpr float PressTime = 0.15f;

  static ReinforceLevelUpItemIcon* BuildOn(platform::engine::GameObject& go, float size = 150);
  static void RegisterTemplate(const std::string& name, float size = 150);

  void Initialize(std::function<void()> click, platform::ui::ScrollRect* scroll);
  void SetPress(std::function<void()> press);
  void ButtonPointerExit();
  void SetSelectCover(bool shown);
  using ItemIcon::SetData;
  void SetData(const LevelUpItemStatusData* item, bool isEquipment, bool isMaxStatus, bool isSelectCover,
               platform::engine::Vector2 exchangeIconPosition, float levelUpTime, float exchangeTime, int exchangeCount);
  void SetIconMode();

  bool IsPressEnabled() const;
  void SetIsPressEnabled(bool enabled);
  const LevelUpItemStatusData* GetLevelUpItemStatusData() const;

  CommonScrollButton* Button() const { return button_.Get(); }
  platform::ui::Image* BlackOverCover() const { return blackOverCover_.Get(); }
  platform::ui::Image* WhiteOverCover() const { return whiteOverCover_.Get(); }
  platform::engine::GameObject* GaugeParent() const { return gaugeParent_.Get(); }
  platform::ui::Image* QuantityGauge() const { return quantityGauge_.Get(); }
  GradationController* GaugeGradation() const { return gaugeGradation_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  platform::engine::GameObject* PossibleLevelUpIconObject() const { return possibleLevelUpIconObject_.Get(); }
  TextEx* QuantityCountText() const { return quantityCountText_.Get(); }
  NoticeIcon* MaxPowerItemNoticeIcon() const { return maxPowerItemNoticeIcon_.Get(); }
  TextEx* EquipmentText() const { return equipmentText_.Get(); }
  platform::ui::Image* EquipmentFrame() const { return equipmentFrame_.Get(); }
  platform::ui::Animator* StarAnimation() const { return starAnimation_.Get(); }
  LevelUpAndExchangeEffect* LevelUpEffect() const { return levelUpEffect_.Get(); }
  platform::ui::Shadow* IconShadow() const { return iconShadow_.Get(); }

 private:
  platform::engine::Handle<CommonScrollButton> button_;
  platform::engine::Handle<platform::ui::Image> blackOverCover_, whiteOverCover_, quantityGauge_, equipmentFrame_;
  platform::engine::Handle<platform::engine::GameObject> gaugeParent_, possibleLevelUpIconObject_;
  platform::engine::Handle<GradationController> gaugeGradation_;
  platform::engine::Handle<TextEx> levelText_, quantityCountText_, equipmentText_;
  platform::engine::Handle<NoticeIcon> maxPowerItemNoticeIcon_;
  platform::engine::Handle<platform::ui::Animator> starAnimation_;
  platform::engine::Handle<LevelUpAndExchangeEffect> levelUpEffect_;
  platform::engine::Handle<platform::ui::Shadow> iconShadow_;
  std::string equipmentFrameSprite_ = "Frame/Equipment";
  std::string equipmentFrameCircleSprite_ = "Frame/EquipmentCircle";
  float starAnimationClipLength_ = 0;  // 0: no clip
  std::function<void()> press_;
};

}  // namespace Orvane
