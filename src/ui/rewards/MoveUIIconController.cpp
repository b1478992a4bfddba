#include "ui/rewards/MoveUIIconController.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Orvane {

// What is left of a volley's amount and of its icons, with the volley's two actions;
// shared by its landings, and reused by a later volley once they all landed.
struct MoveUIIconController::VolleyShares {
  bool busy = false;
  bool isInteger = false;
  Utility::NumeralEx numeral;
  Utility::IntegerEx integer;
  int left = 0;
  AddValueCallback add;
  std::function<void()> end;

  void Land() {
    if (left <= 0) return;
    if (isInteger) {
      const Utility::IntegerEx share(integer.Value() / left);
      integer = Utility::IntegerEx(integer.Value() - share.Value());
      --left;
      if (add) add(share);
    } else {
      const Utility::NumeralEx share = Utility::NumeralEx::Floor(numeral / left);
      numeral = numeral - share;
      --left;
      Utility::NumeralEx handed = share;
      if (add) add(handed);
    }
    if (left == 0) {
      // Free before the end runs: the record may be reused from inside it.
      AddValueCallback doneAdd = std::move(add);
      std::function<void()> doneEnd = std::move(end);
      add = nullptr;
      end = nullptr;
      busy = false;
      if (doneEnd) doneEnd();
    }
  }
};

MoveUIIconController::MoveUIIconController() = default;
MoveUIIconController::~MoveUIIconController() = default;

MoveUIIconController::VolleyShares* MoveUIIconController::TakeShares() {
  for (auto& shares : sharesPool_)
    if (!shares->busy) return shares.get();
  sharesPool_.push_back(std::make_unique<VolleyShares>());
  return sharesPool_.back().get();
}

void MoveUIIconController::SetMoveValue(float moveTime, float rangeTime, float futilityRange,
                                        float futilityRandomRange) {
  moveTime_ = moveTime;
  rangeTime_ = rangeTime;
  futilityRange_ = futilityRange;
  futilityRandomRange_ = futilityRandomRange;
}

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
  if (value == nullptr || count <= 0) return;
  VolleyShares* shares = TakeShares();
  shares->busy = true;
  shares->left = count;
  shares->isInteger = value->Kind() == Utility::NumeralKind::Integer;
  if (shares->isInteger)
    shares->integer = Utility::IntegerEx(*value);
  else
    shares->numeral = Utility::NumeralEx(*value);
  shares->add = std::move(addValueCallback);
  shares->end = std::move(endCallback);
  // One landing action for the whole volley: shares in landing order. It holds only a
  // pointer to the record, which the controller keeps (its icons go with it), so each
  // icon's copy stays inside the callback's own storage.
  GenerateIcon(id, screenPosition, count, moveTime, rangeTime, futilityRange, futilityRandomRange, delay, wait,
               isPlaySe, [shares] { shares->Land(); });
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
  instance->SetMoveEndCallback([this, instance, key] { ReturnObject(instance, key); });
}

}  // namespace Orvane
