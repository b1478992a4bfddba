#pragma once
// One special-move slot of the battle HUD: a bound move's icon with its cool-time gauge,
// lit when the move can fire and showing the running move's share; an empty frame; or a
// lock whose press tells the level that opens the slot.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"

namespace Orvane {
class CommonButton;
class IItemStatusData;
class ItemIcon;
}  // namespace Orvane

namespace Orvane::MainGame {

class EquipSpecialMoveActionController;

class SpecialMoveButton : public platform::engine::Behaviour {
 public:
  enum class SpecialMoveCondition : int { CoolTime = 0, Wait = 1, Action = 2 };

  static constexpr const char* StayAnimation = "Stay";
  static constexpr const char* StartAnimation = "Start";
  static constexpr const char* GrayMaterial = "grayMaterial";
  static constexpr int CoolTimeImageCount = 2;

  // What the button reads of its move: the battle's equip controller, or a stand-in.
  class Source {
   public:
    virtual ~Source() = default;
    virtual bool IsAction() const = 0;
    virtual bool IsPossibleAction() const = 0;
    virtual float CoolTimeGaugeAmount() const = 0;
    virtual float AttackAmount() const = 0;
    virtual bool StartAction() = 0;
    virtual const IItemStatusData* StatusData() const = 0;
    // The battle's controller behind it, when there is one.
    virtual const EquipSpecialMoveActionController* Controller() const { return nullptr; }
  };
  static std::unique_ptr<Source> SourceOf(EquipSpecialMoveActionController& controller);

  // The slot's objects under `parent`: icons, gauges, the move and lock buttons.
  static SpecialMoveButton* Create(platform::engine::GameObject* parent, int index);

  struct References {
    platform::ui::Animator* animator = nullptr;
    CommonButton* button = nullptr;
    ItemIcon* backItemIcon = nullptr;
    ItemIcon* forntItemIcon = nullptr;
    std::vector<platform::ui::Image*> coolTimeGaugeImage;
    platform::ui::Image* attackGaugeImage = nullptr;
    CommonButton* lockButton = nullptr;
  };
  void SetReferences(References refs) { refs_ = std::move(refs); }
  const References& Refs() const { return refs_; }

  void SetData(EquipSpecialMoveActionController& controller) { SetData(SourceOf(controller)); }
  void SetData(std::unique_ptr<Source> source);
  void NoneData(bool isLock, std::function<void()> onClickLockButton);
  void SetAction();
  // The per-frame follow-up of the bound move's state.
  void FollowUp();

  SpecialMoveCondition Condition() const { return condition_; }
  bool HasMove() const { return source_ != nullptr; }
  const EquipSpecialMoveActionController* GetEquipSpecialMoveActionController() const {
    return source_ ? source_->Controller() : nullptr;
  }

 protected:
  // An empty or locked slot has nothing to follow: it leaves the update pass until a
  // move is bound.
  void Update() override;

 private:
  void SetCoolTimeImages(const std::string& material, float fill);

  References refs_;
  std::unique_ptr<Source> source_;
  SpecialMoveCondition condition_ = SpecialMoveCondition::CoolTime;
};

}  // namespace Orvane::MainGame
