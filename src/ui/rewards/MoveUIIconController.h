/*
 * Routes a volley from an id to the controller that serves it, and from there into the pool under
 * a key made from the id. The short overloads fill in the controller's stored motion values, or a
 * wait of 0, and end in the longer ones. Lookups by id go through the virtual TryGetController, so
 * a derived set can register ids as they are asked for. Where no controller is found the callbacks
 * run before the call returns, otherwise as the icons land, so a caller must cope with both.
 */
#pragma once
// A pool of flying icons for one target, keyed by sprite key, with the motion values
// and landing sound of its volleys; and a set of such controllers keyed by an id,
// handing an amount over at once where no controller serves the id.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "battle/core/ObjectManager.h"
#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "core/SoundDefine.h"
#include "ui/rewards/MoveUIIcon.h"

namespace Orvane {

// Sprites, size and the pool's icons belong together: the sprite table and the size are read when
// an icon is created, while the target, sound and motion values are read at launch. Set the first
// two before a key's first volley.
class MoveUIIconController : public MainGame::ObjectManager<MoveUIIcon, std::string> {
 public:
  using AddValueCallback = std::function<void(const Utility::INumeralEx&)>;

  const std::map<std::string, std::string>& SpriteList() const { return spriteList_; }
  // Replacing a name's sprite does not repaint icons already made for that key, and new copies
  // take their picture from the key's original, not from this table.
  void AddSprite(const std::string& name, const std::string& sprite) { spriteList_[name] = sprite; }
  void SetSpriteList(const std::map<std::string, std::string>& spriteList) { spriteList_ = spriteList; }
  // The anchor whose position the icons fly to, read at each launch.
  void SetTargetPosition(platform::engine::GameObject* target) { targetPosition_ = target; }
  // Applies to volleys launched afterwards; an icon in flight keeps the sound it was given.
  void SetSe(SeDefine se) { se_ = se; }
  SeDefine Se() const { return se_; }
  void SetMoveValue(float moveTime, float rangeTime, float futilityRange, float futilityRandomRange);
  float Size() const { return size_; }
  void SetSize(float size) { size_ = size; }
  float MoveTime() const { return moveTime_; }
  float RangeTime() const { return rangeTime_; }

  void GenerateIcon(const std::string& id, Vector2 screenPosition, int count, float moveTime, float rangeTime,
                    float futilityRange, float futilityRandomRange, float delay, float wait, bool isPlaySe,
                    std::function<void()> endCallback);
  void GenerateIcon(const std::string& id, Vector2 screenPosition, int count, float delay, float wait, bool isPlaySe,
                    std::function<void()> endCallback) {
    GenerateIcon(id, screenPosition, count, moveTime_, rangeTime_, futilityRange_, futilityRandomRange_, delay, wait,
                 isPlaySe, std::move(endCallback));
  }
  // Icons that hand `value` over in shares as they land: floor(rest / icons left),
  // the remainder on the last ones. None (or a kind that is neither) launches nothing.
  void ValueAdditionGenerateIcon(const std::string& id, Vector2 screenPosition, const Utility::INumeralEx* value,
                                 int count, float moveTime, float rangeTime, float futilityRange,
                                 float futilityRandomRange, float delay, float wait, bool isPlaySe,
                                 AddValueCallback addValueCallback, std::function<void()> endCallback);
  // Shares go to `addValueCallback` one per landing, and `endCallback` runs once, after the last
  // of them. `value` is copied before the call returns, so it may be a temporary.
  void ValueAdditionGenerateIcon(const std::string& id, Vector2 screenPosition, const Utility::INumeralEx* value,
                                 int count, float delay, float wait, bool isPlaySe, AddValueCallback addValueCallback,
                                 std::function<void()> endCallback) {
    ValueAdditionGenerateIcon(id, screenPosition, value, count, moveTime_, rangeTime_, futilityRange_,
                              futilityRandomRange_, delay, wait, isPlaySe, std::move(addValueCallback),
                              std::move(endCallback));
  }
  // Lands the icons in use without their landing sound; the amounts they still carry are handed
  // over during this call.
  void EnforceEnd();

 protected:
  std::string GetName(const std::string& key) const override { return key; }
  void CreateOriginalCallback(MoveUIIcon* original, const std::string& key) override;
  void CreateObjectCallback(MoveUIIcon* instance, const std::string& key) override;

 private:
  // Not owned. It must be alive, or null, whenever a volley is launched; with null the icons head
  // for (0, 0).
  platform::engine::GameObject* targetPosition_ = nullptr;
  SeDefine se_ = SeDefine::None;
  float moveTime_ = 1;
  // Time over which an icon springs out to its full scatter. The flight divides by it, so it must
  // be above 0. At half of it the icon is 1 - (0.5 - 1)^2 = 0.75 of the way out, before the pull
  // back to the line.
  float rangeTime_ = 0.75f;
  // Scatter distance and its spread: 50 and 10 draw a distance between 40 and 60 for each icon.
  float futilityRange_ = 50;
  float futilityRandomRange_ = 10;
  std::map<std::string, std::string> spriteList_;
  // Keys already warned about, so a missing sprite is logged once per key and controller.
  std::set<std::string> unknownKeys_;
  float size_ = 40;
};

// The pool key of an id: an int by its digits, an enum value by its member name.
template <typename T>
std::string MoveUIIconKey(T id);

// The id type T must order in a std::map and have a key from MoveUIIconKey, which is also the name
// its sprite has to be stored under in the controller.
template <typename T>
class MoveUIIconControllerManager {
 public:
  using AddValueCallback = MoveUIIconController::AddValueCallback;
  virtual ~MoveUIIconControllerManager() = default;

  void Initialize(std::map<T, MoveUIIconController*> list) { moveUIIconControllerList_ = std::move(list); }
  virtual void SetSe(SeDefine se) {
    for (auto& [id, controller] : moveUIIconControllerList_) controller->SetSe(se);
  }
  // `futilityTime` becomes the controller's range time. Where several ids share a controller, the
  // new values hold for them all.
  void SetMoveValue(T id, float moveTime, float futilityTime, float futilityRange, float futilityRandomRange) {
    MoveUIIconController* controller = nullptr;
    if (TryGetController(id, controller))
      controller->SetMoveValue(moveTime, futilityTime, futilityRange, futilityRandomRange);
  }
  // A null entry counts as no controller, so a true result guarantees a usable pointer. An
  // override must keep that promise, as the callers here use the pointer unchecked.
  virtual bool TryGetController(T id, MoveUIIconController*& controller) {
    auto it = moveUIIconControllerList_.find(id);
    controller = it != moveUIIconControllerList_.end() ? it->second : nullptr;
    return controller != nullptr;
  }
  // With a controller the callback runs once per icon; without one it runs once, whatever the
  // count.
  void GenerateIcon(T id, Vector2 screenPosition, int count, float delay, float wait, bool isPlaySe,
                    std::function<void()> endCallback) {
    MoveUIIconController* controller = nullptr;
    if (TryGetController(id, controller))
      controller->GenerateIcon(MoveUIIconKey(id), screenPosition, count, delay, wait, isPlaySe,
                               std::move(endCallback));
    else if (endCallback)
      endCallback();
  }
  void ValueAdditionGenerateIcon(T id, Vector2 screenPosition, const Utility::INumeralEx& quantity, int count,
                                 float delay, float wait, bool isPlaySe, AddValueCallback addValueCallback,
                                 std::function<void()> endCallback) {
    MoveUIIconController* controller = nullptr;
    if (TryGetController(id, controller)) {
      controller->ValueAdditionGenerateIcon(MoveUIIconKey(id), screenPosition, &quantity, count, delay, wait, isPlaySe,
                                            std::move(addValueCallback), std::move(endCallback));
      return;
    }
    // The whole amount is one share, handed over before the end is signalled, the same order the
    // landings keep.
    if (addValueCallback) addValueCallback(quantity);
    if (endCallback) endCallback();
  }
  void ValueAdditionGenerateIcon(T id, Vector2 screenPosition, const Utility::INumeralEx& quantity, int count,
                                 float delay, bool isPlaySe, AddValueCallback addValueCallback,
                                 std::function<void()> endCallback) {
    ValueAdditionGenerateIcon(id, screenPosition, quantity, count, delay, 0, isPlaySe, std::move(addValueCallback),
                              std::move(endCallback));
  }
  void ValueAdditionGenerateIcon(T id, Vector2 screenPosition, const Utility::NumeralEx& value, int count,
                                 float moveTime, float rangeTime, float futilityRange, float futilityRandomRange,
                                 float delay, float wait, bool isPlaySe, AddValueCallback addValueCallback,
                                 std::function<void()> endCallback) {
    MoveUIIconController* controller = nullptr;
    if (TryGetController(id, controller)) {
      controller->ValueAdditionGenerateIcon(MoveUIIconKey(id), screenPosition, &value, count, moveTime, rangeTime,
                                            futilityRange, futilityRandomRange, delay, wait, isPlaySe,
                                            std::move(addValueCallback), std::move(endCallback));
      return;
    }
    if (addValueCallback) addValueCallback(value);
    if (endCallback) endCallback();
  }
  void EnforceEnd() {
    // A controller listed under several ids is visited once for each. The repeat does nothing to
    // icons that have landed, since their own EnforceEnd returns when no flight is on.
    for (auto& [id, controller] : moveUIIconControllerList_) controller->EnforceEnd();
  }
  const std::map<T, MoveUIIconController*>& ControllerList() const { return moveUIIconControllerList_; }

 protected:
  // Plain pointers that are not freed here; the controllers must outlive their use through this
  // table.
  std::map<T, MoveUIIconController*> moveUIIconControllerList_;
};

template <typename T>
std::string MoveUIIconKey(T id) {
  // The branch not taken is discarded, so an int id such as 12 gives "12" without needing a name
  // function, while an enum needs a MoveUIIconEnumName overload in its own namespace.
  if constexpr (std::is_enum_v<T>)
    return MoveUIIconEnumName(id);
  else
    return std::to_string(id);
}

}  // namespace Orvane
