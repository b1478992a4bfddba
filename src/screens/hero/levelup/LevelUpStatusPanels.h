#pragma once
// The rows of the hero's level-up list: a gold-bought stat (a recycled cell), the
// brilliance attack bought with boiled mackerel, and the road to reincarnation. The rows
// spend through the item's Use and change stats only through the hero controller; they
// compare costs with the shown amount while the spend checks the saved one.
#include <cstdint>
#include <functional>
#include <string>

#include "core/Reference.h"
#include "core/SoundDefine.h"
#include "core/types/HeroStatusType.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "state/player/Callbacks.h"
#include "ui/lists/InfinityScrollChild.h"

namespace platform::rig {
class SkeletonGraphic;
}

namespace Orvane {

class CommonScrollButton;
class HeroLevelUpStatusData;
class HeroStatusController;
class ItemStatusData;
class ReincarnationController;
class SelectStatusButton;
class TextEx;

// What both level-up rows share: their rectangle, the value animator and the level-up
// effect that keeps looping while level-ups come within 0.1 s of each other.
class LevelUpPanelBase : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  static constexpr const char* AnimationStay = "Stay";
  static constexpr const char* AnimationValueBound = "ValueBound";
  static constexpr const char* ValueController = "LevelUpStatusValue";
  static constexpr const char* EffectRig =
      "Assets/AssetBundle/UIEffect/LevelUpStatusEffect/LevelUpStatusEffect_RigData.asset";
  static constexpr const char* EffectStart = "Start";
  static constexpr const char* EffectRoop = "Roop";
  static constexpr const char* EffectEnd = "End";
  static constexpr float EffectKeepTime = 0.1f;

  platform::ui::RectTransform* GetRectTransform() override;
  platform::ui::RectTransform* LayoutRect() { return GetRectTransform(); }

  platform::ui::Animator* ValueAnimator() const { return valueAnimator_.Get(); }
  platform::rig::SkeletonGraphic* LevelUpEffect() const { return levelUpEffect_.Get(); }
  float LevelUpTime() const { return levelUpTime_; }
  float LevelUpButtonPressTime() const { return levelUpButtonPressTime_; }
  // The timer a hold step grows by the frame time (the rows grow it at different rates).
  void EndPress() { levelUpButtonPressTime_ = 0; }
  // The last interface sound the row played (None before any).
  SeDefine LastSound() const { return lastSound_; }

 protected:
  // The multiplier of a hold step for the timer now: 1, or with the high-speed option 2 to
  // the whole part of the timer, at most 32.
  int HoldMultiplier() const;
  void SetLevelUpEffect();
  void HideLevelUpEffect();
  void PlayValue(const char* state, bool fromStart);
  void BuildCommon(platform::engine::GameObject& go, platform::engine::Vector2 size);
  void Sound(SeDefine se);

  platform::engine::Handle<platform::ui::Animator> valueAnimator_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> levelUpEffect_;
  MainGame::Reference<bool> isHighSpeedLevelUp_;
  float levelUpTime_ = 0;
  float levelUpButtonPressTime_ = 0;

 private:
  platform::async::Sequence LevelUpEffectSequence();
  SeDefine lastSound_ = SeDefine::None;
  platform::async::SequenceHandle effectSequence_;
};

class LevelUpStatusPanel : public LevelUpPanelBase {
 public:
  static constexpr platform::engine::Color GoldDefaultColor{1, 1, 1, 1};
  static constexpr platform::engine::Color GoldLackColor{1, 0.2117647f, 0.0549020f, 1};
  static constexpr float ButtonDelay = 8;
  static constexpr platform::engine::Vector2 Size{1000, 150};
  static constexpr const char* HsvS0Material = "Grey";
  static constexpr const char* DefaultButtonSprite = "Button/LevelUp";
  static constexpr const char* MaxButtonSprite = "Button/Max";
  static constexpr platform::engine::Color ButtonTint{0.35f, 0.55f, 0.35f, 1};

  // The cell's objects on go; RegisterTemplate makes it the scroll's cell template.
  static LevelUpStatusPanel* BuildOn(platform::engine::GameObject& go);
  static void RegisterTemplate(const std::string& name);
  // The sprite of a stat's icon.
  static std::string IconSprite(HeroStatusType heroStatusType);

  void Initialize(platform::ui::ScrollRect* scroll, ItemStatusData* goldStatusData,
                  MainGame::Reference<bool> isHighSpeedLevelUp);
  void SetData(HeroLevelUpStatusData* data);
  void SetLevelUpSpeed(int levelUpSpeed) { levelUpSpeed_ = levelUpSpeed; }

  // Buys up to levelUpCount levels, each paid while the shown gold covers it; one value
  // update and one level-up event for the batch. Whether any level was bought.
  bool LevelUp(int levelUpCount);
  void OnClickLevelUp();
  void OnPressLevelUp();
  void CheckGold();
  // Whether the shown gold covers the next level of an open stat below its maximum.
  bool IsAffordable() const;

  Callbacks<> OnGoldLacking;
  Callbacks<> OnClick;
  Callbacks<> OnPress;

  HeroLevelUpStatusData* StatusData() const { return statusData_; }
  int LevelUpSpeed() const { return levelUpSpeed_; }
  CommonScrollButton* Button() const { return button_.Get(); }
  platform::ui::Image* IconImage() const { return iconSprite_.Get(); }
  TextEx* StatusNameText() const { return statusNameText_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* ValueText() const { return valueText_.Get(); }
  TextEx* AddValueText() const { return addValueText_.Get(); }
  TextEx* GoldText() const { return goldText_.Get(); }
  TextEx* OpenRequestText() const { return openRequestText_.Get(); }
  platform::engine::GameObject* GoldButtonObject() const { return goldButtonObject_.Get(); }
  platform::engine::GameObject* MaxButtonObject() const { return maxButtonObject_.Get(); }
  platform::engine::GameObject* LockButtonObject() const { return lockButtonObject_.Get(); }
  platform::engine::GameObject* LockOverlapObject() const { return lockOverlapObject_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Reflesh();
  void TotalValueReflesh();
  void LevelUpReflesh();
  void GoldTextUpdate();
  void GoldUpdate();
  void Unbind();

  platform::engine::Handle<platform::ui::Image> iconSprite_;
  platform::engine::Handle<TextEx> statusNameText_, levelText_, valueText_, addValueText_, goldText_, openRequestText_;
  platform::engine::Handle<platform::engine::GameObject> goldButtonObject_, maxButtonObject_, lockButtonObject_,
      lockOverlapObject_;
  platform::engine::Handle<CommonScrollButton> button_;
  ItemStatusData* goldStatusData_ = nullptr;
  HeroLevelUpStatusData* statusData_ = nullptr;
  int levelUpSpeed_ = 1;
  int64_t goldListener_ = 0;
  int64_t valueListener_ = 0, levelUpListener_ = 0, changeGoldListener_ = 0;
};

class BrillianceAttackStatusPanel : public LevelUpPanelBase {
 public:
  static constexpr platform::engine::Color MackerelDefaultColor = LevelUpStatusPanel::GoldDefaultColor;
  static constexpr platform::engine::Color MackerelLackColor = LevelUpStatusPanel::GoldLackColor;
  static constexpr float HoldGrowth = 1.5f;

  static BrillianceAttackStatusPanel* Create(platform::engine::GameObject* parent);

  void Initialize(HeroStatusController* heroStatusController, ItemStatusData* mackerelStatusData,
                  MainGame::Reference<bool> isHighSpeedLevelUp, platform::ui::ScrollRect* scroll);
  // One level for 10 mackerel; false at the maximum or when the shown or saved amount is short.
  bool LevelUp();
  void OnClickLevelUp();
  void OnPressLevelUp();
  void CheckMackerel();

  Callbacks<> OnMackerelLacking;

  SelectStatusButton* Button() const { return button_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* ValueText() const { return valueText_.Get(); }
  TextEx* MackerelText() const { return mackerelText_.Get(); }
  platform::engine::GameObject* LevelMaxObject() const { return levelMaxObject_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Reflesh();
  void ValueReflesh();
  void LevelUpReflesh();

  platform::engine::Handle<TextEx> levelText_, valueText_, mackerelText_;
  platform::engine::Handle<SelectStatusButton> button_;
  platform::engine::Handle<platform::engine::GameObject> levelMaxObject_;
  HeroStatusController* heroStatusController_ = nullptr;
  ItemStatusData* mackerelStatusData_ = nullptr;
  int64_t mackerelListener_ = 0, levelUpListener_ = 0;
};

class ReincarnationStatusPanel : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  static constexpr float ReincarnatedFontSize = 16, ReincarnatedWidth = 150;
  static constexpr float FirstFontSize = 18, FirstWidth = 337;

  static ReincarnationStatusPanel* Create(platform::engine::GameObject* parent);

  void Initialize(ReincarnationController* reincarnationController, platform::ui::ScrollRect* scroll,
                  std::function<void()> onClickCallback);
  void SetClickPossible(bool value);

  platform::ui::RectTransform* GetRectTransform() override;
  platform::ui::RectTransform* LayoutRect() { return GetRectTransform(); }
  SelectStatusButton* Button() const { return button_.Get(); }
  TextEx* LockText() const { return lockText_.Get(); }
  platform::engine::GameObject* LockCover() const { return lockCover_.Get(); }
  TextEx* StatusText() const { return statusText_.Get(); }
  TextEx* StageText() const { return stageText_.Get(); }

 private:
  platform::engine::Handle<SelectStatusButton> button_;
  platform::engine::Handle<TextEx> lockText_, statusText_, stageText_;
  platform::engine::Handle<platform::engine::GameObject> lockCover_;
};

}  // namespace Orvane
