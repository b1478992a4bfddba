#pragma once
// One cell of the reward reveal: it waits face down, turns over with a flash and a
// sunburst (which stays behind the icon from Rare up), shakes by its rarity and by the
// copies already owned, plays its sound, and afterwards shows a limit break or a
// conversion the grant carried.
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "core/SoundDefine.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "state/player/AddItemData.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {

class AnimatorCallback;
class CommonScrollButton;
class IItemStatusData;
class ItemCountIcon;
class SoundData;
class TextEx;

class GetDirectionItemIcon : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  using Action = std::function<void()>;

  static constexpr float SunburstMaxScale = 5.0f;
  static constexpr const char* AnimationNameStay = "Stay";
  static constexpr const char* AnimationNameNormal = "Normal";
  static constexpr const char* AnimationNameRare = "Rare";
  static constexpr const char* ControllerName = "GetDirectionItemIcon";
  static constexpr const char* LimitBreakControllerName = "GetDirectionLimitBreak";
  static constexpr const char* ChangeItemControllerName = "GetDirectionChangeItem";

  // The cell with placeholder art, on an object made elsewhere (a template's root).
  static GetDirectionItemIcon* BuildOn(platform::engine::GameObject& go, float size = 140);
  // Registers the list's cell template under the name.
  static void RegisterTemplate(const std::string& name, float size = 140);

  platform::ui::RectTransform* GetRectTransform() override;

  void Initialize(Action click, platform::ui::ScrollRect* scroll);
  // Face down, waiting to reveal entry `index`.
  void Stay(int index);
  void SetCountTextEnabled(bool enabled);
  // The item and its count, with the kind's badge.
  void SetData(const IItemStatusData* item, const Utility::IReadOnlyNumeralEx& textCount);
  // At rest: turned over, no shake, the limit break or conversion shown still.
  void SetData(const IItemStatusData* item, std::shared_ptr<const AddedItemData> addedItemData, bool isButtonEnabled);
  void StartAnimation(const IItemStatusData* item, std::shared_ptr<const AddedItemData> addedItemData, bool isRareAnimation,
                      float vibrationRange, float vibrationTime, Action startVibration, Action endCallback,
                      Action animationEndCallback);
  // The limit-break or conversion step; endCallback at its end (at once without one).
  void StartAddAnimation(Action endCallback);
  // Animation events: 0 starts the shake, any other value the rare sound.
  void Vibration();
  void RareAnimationSe();

  const std::shared_ptr<const AddedItemData>& GetAddedItemData() const { return addedItemData_; }
  bool IsAddAnimation() const { return isAddAnimation_; }
  int Index() const { return index_; }
  const IItemStatusData* StatusData() const;
  // The world position of the item's icon, where flying icons start.
  platform::engine::Vector2 ItemIconPosition() const;
  bool IsRareAnimation() const { return isRareAnimation_; }
  float VibrationRange() const { return vibrationRange_; }
  float VibrationTime() const { return vibrationTime_; }
  bool IsVibrating() const { return vibrationSequence_.IsRunning(); }
  // The last sound this icon started (None before any).
  SeDefine LastSe() const { return lastSe_; }

  ItemCountIcon* GetItemCountIcon() const { return itemCountIcon_.Get(); }
  CommonScrollButton* Button() const { return button_.Get(); }
  AnimatorCallback* Animator() const { return animator_.Get(); }
  AnimatorCallback* LimitBreakAnimation() const { return limitBreakAnimation_.Get(); }
  AnimatorCallback* ChangeItemAnimation() const { return changeItemAnimation_.Get(); }
  TextEx* LimitBreakText() const { return limitBreakText_.Get(); }
  TextEx* ChangeItemCountText() const { return changeItemCountText_.Get(); }
  platform::ui::Image* SunBurst() const { return sunBurst_.Get(); }
  platform::ui::Image* SunBurstNoneMask() const { return sunBurstNoneMask_.Get(); }
  platform::ui::Image* TypeIconImage() const { return typeIconImage_.Get(); }
  platform::ui::Image* WhiteCover() const { return whiteCover_.Get(); }
  platform::ui::Image* BackImage() const { return backImage_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void SetSunburst(bool isAnimation);
  void EndVibration();
  void StopVibration();
  void StopSound();
  void PlaySe(SeDefine se);
  void ShowLimitBreakText(int value);
  bool HasClick() const { return static_cast<bool>(click_); }
  const std::string& TypeSprite(int32_t id) const;
  platform::async::Sequence VibrationSequence();

  platform::engine::Handle<CommonScrollButton> button_;
  platform::engine::Handle<AnimatorCallback> animator_;
  platform::engine::Handle<ItemCountIcon> itemCountIcon_;
  platform::engine::Handle<platform::ui::Image> whiteCover_, sunBurst_, sunBurstNoneMask_, backImage_, typeIconImage_;
  std::string weaponTypeSprite_ = "TypeIcon/Weapon", armorTypeSprite_ = "TypeIcon/Armor", itemTypeSprite_ = "TypeIcon/Item",
              specialMoveTypeSprite_ = "TypeIcon/SpecialMove", tacticsTypeSprite_ = "TypeIcon/Tactics",
              guardianTypeSprite_ = "TypeIcon/Guardian";
  platform::engine::Handle<AnimatorCallback> limitBreakAnimation_, changeItemAnimation_;
  platform::engine::Handle<TextEx> limitBreakText_, changeItemCountText_;
  platform::engine::Handle<platform::ui::Image> changeItemIcon_;

  Action click_;
  bool isRareAnimation_ = false;
  std::shared_ptr<SoundData> soundData_;
  SeDefine lastSe_ = SeDefine::None;
  float vibrationRange_ = 0;
  float vibrationTime_ = 0;
  Action startVibration_;
  Action normalEndCallback_;
  platform::async::SequenceHandle vibrationSequence_;
  std::shared_ptr<const AddedItemData> addedItemData_;
  bool isAddAnimation_ = false;
  int index_ = 0;
  std::minstd_rand shake_{0x5eed};
};

}  // namespace Orvane
