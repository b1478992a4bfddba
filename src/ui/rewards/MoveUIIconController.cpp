/*
 * Launches volleys of pooled icons and splits an amount over their landings. A volley with an
 * amount wraps its two callbacks in one landing action and passes that to the plain volley, which
 * draws icons from the pool by sprite key and starts each with its own delay. A landing, in its
 * own time or enforced, runs the action first and then returns the icon to the pool. The two
 * creation hooks size and picture the icons, and the one for instances installs that return.
 */
#include "ui/rewards/MoveUIIconController.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Orvane {

namespace {

// What is left of a volley's amount and of its icons; shared by the volley's landings.
struct Shares {
  bool isInteger = false;
  Utility::NumeralEx numeral;
  Utility::IntegerEx integer;
  // Icons of the volley still to land. It is the divisor of the next share, so it must be above 0
  // when a share is taken.
  int left = 0;
};

}  // namespace

void MoveUIIconController::SetMoveValue(float moveTime, float rangeTime, float futilityRange,
                                        float futilityRandomRange) {
  moveTime_ = moveTime;
  rangeTime_ = rangeTime;
  futilityRange_ = futilityRange;
  futilityRandomRange_ = futilityRandomRange;
}

// `endCallback` is copied into each icon, so here it runs once per icon, not once per volley.
void MoveUIIconController::GenerateIcon(const std::string& id, Vector2 screenPosition, int count, float moveTime,
                                        float rangeTime, float futilityRange, float futilityRandomRange, float delay,
                                        float wait, bool isPlaySe, std::function<void()> endCallback) {
  while (count > 0) {
    MoveUIIcon* icon = GetObject(id);
    Vector2 target{};
    if (targetPosition_ != nullptr) {
      const auto p = targetPosition_->GetTransform().Position();
      target = {p.x, p.y};
    }
    // Lowered before it is used, so the delays run backwards and the last icon launched starts at
    // once: 3 icons with a delay of 0.075 wait 0.15, 0.075 and 0.
    --count;
    icon->Movement(screenPosition, target, moveTime, rangeTime, futilityRange, futilityRandomRange,
                   static_cast<float>(count) * delay, wait, isPlaySe ? se_ : SeDefine::None, endCallback);
  }
}

void MoveUIIconController::ValueAdditionGenerateIcon(const std::string& id, Vector2 screenPosition,
                                                     const Utility::INumeralEx* value, int count, float moveTime,
                                                     float rangeTime, float futilityRange, float futilityRandomRange,
                                                     float delay, float wait, bool isPlaySe,
                                                     AddValueCallback addValueCallback,
                                                     std::function<void()> endCallback) {
  // Neither callback runs in this case, so a caller that waits for the end needs a count of at
  // least 1.
  if (value == nullptr || count <= 0) return;
  auto shares = std::make_shared<Shares>();
  shares->left = count;
  if (value->Kind() == Utility::NumeralKind::Integer) {
    shares->isInteger = true;
    shares->integer = Utility::IntegerEx(*value);
  } else {
    shares->numeral = Utility::NumeralEx(*value);
  }
  // One landing action for the whole volley: shares in landing order.
  auto landing = [shares, add = std::move(addValueCallback), end = std::move(endCallback)] {
    if (shares->left <= 0) return;
    if (shares->isInteger) {
      // Dividing what is left anew at each landing leaves no remainder over: 10 on 4 icons gives
      // 10/4 = 2, 8/3 = 2, 6/2 = 3 and 3/1 = 3.
      const Utility::IntegerEx share(shares->integer.Value() / shares->left);
      shares->integer = Utility::IntegerEx(shares->integer.Value() - share.Value());
      --shares->left;
      if (add) add(share);
    } else {
      const Utility::NumeralEx share = Utility::NumeralEx::Floor(shares->numeral / shares->left);
      shares->numeral = shares->numeral - share;
      --shares->left;
      Utility::NumeralEx handed = share;
      if (add) add(handed);
    }
    if (shares->left == 0 && end) end();
  };
  GenerateIcon(id, screenPosition, count, moveTime, rangeTime, futilityRange, futilityRandomRange, delay, wait,
               isPlaySe, landing);
}

void MoveUIIconController::EnforceEnd() {
  ExecutionUseObject([](MoveUIIcon* icon) { icon->EnforceEnd(); });
}

void MoveUIIconController::CreateOriginalCallback(MoveUIIcon* original, const std::string& key) {
  original->Initialize(size_);
  auto it = spriteList_.find(key);
  if (it != spriteList_.end()) {
    original->SetSprite(it->second);
  } else if (unknownKeys_.insert(key).second) {
    // The owners put a sprite in before a key's first volley; this one draws the placeholder.
    platform::engine::Log::Warning("flying icons of " + GetGameObject().Name() + " have no sprite for " + key);
  }
  ObjectManager::CreateOriginalCallback(original, key);
}

void MoveUIIconController::CreateObjectCallback(MoveUIIcon* instance, const std::string& key) {
  instance->Initialize(size_);
  if (MoveUIIcon* original = Original(key); original != nullptr && original->GetImage() != nullptr)
    instance->SetSprite(original->GetImage()->Sprite());
  // Runs after the landing action, so the icon is not yet back in the pool while shares are handed
  // over.
  instance->SetMoveEndCallback([this, instance, key] { ReturnObject(instance, key); });
}

}  // namespace Orvane
