/*
 * Carries a batch of stars from fade-in to strike, each passing through None, FadeIn, Wait, Move
 * and Destroy. Attack fills the active list, then ObjectUpdate launches a waiting star, lights an
 * unlit one and steps the list. stars_ owns the Star records; the active and pool lists hold plain
 * pointers into it, and StarSpent moves a star from one to the other. The object destroys itself
 * once the active list is empty. Initialize must run before Attack, which uses the light parent
 * unchecked.
 */
#include "battle/specialmoves/GlitteringStarsInvocation.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleSound.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "platform/random/Random.h"

namespace Orvane::MainGame {

namespace {
// With no battle utility the step is 0, so intervals, fades and flights stand still instead of
// failing.
float Delta() {
  BattleUtility* utility = BattleUtility::Current();
  return utility != nullptr ? utility->Time().DeltaTime() : 0.0f;
}
// Takes only the size from the box: 0.16 by 0.16 at (1, 2) gives a corner at (0.92, 1.92).
Rect Centred(Rect box, Vector3 at) { return Rect{at.x - box.width / 2, at.y - box.height / 2, box.width, box.height}; }
}  // namespace

// The null check lets this run again on a reused object without a second parent.
void GlitteringStarsObject::OriginalInitialize() {
  if (lightParent_ == nullptr) lightParent_ = platform::engine::GameObject::Create("LightParent", &GetGameObject());
}

void GlitteringStarsObject::Initialize() {
  AttackObjectBase::Initialize();
  OriginalInitialize();
}

Vector3 GlitteringStarsObject::CameraPosition() const {
  BattleUtility* utility = BattleUtility::Current();
  MoveCamera* camera = utility != nullptr ? utility->Camera() : nullptr;
  return camera != nullptr ? camera->GetGameObject().GetTransform().Position() : Vector3{};
}

// Both intervals start at 0, so the first update can light a star at once. The parent is placed
// before the stars are made, as their positions are local to it.
void GlitteringStarsObject::Attack(SoldierUnitBase* followUnit, float attackRange, int count) {
  followUnit_ = followUnit;
  attackRange_ = attackRange;
  attackInterval_ = 0;
  fadeInterval_ = 0;
  hitCount_ = 0;
  lightParent_->GetTransform().SetPosition(CameraPosition());
  for (int i = 0; i < count; ++i) GenerateStar();
}

void GlitteringStarsObject::GenerateStar() {
  Star* star = nullptr;
  // Spares go first. A new Star sits behind a unique_ptr, so the raw pointers in both lists stay
  // valid when stars_ grows.
  if (!starPoolList_.empty()) {
    star = starPoolList_.back();
    starPoolList_.pop_back();
  } else {
    star = stars_.emplace_back(std::make_unique<Star>()).get();
    star->starAnimation = SpecialMoveRigs::MakeRig(*lightParent_, "GlitteringStar");
  }
  auto& random = platform::random::App();
  const float x = static_cast<float>(random.Range(-3, 3));
  const float y = random.Range(3.5f, 5.0f);
  star->starAnimation->GetGameObject().GetTransform().SetLocalPosition({x, y, 0});
  // Hidden until StartStarFade. Every field that a former flight changed and that is read before
  // being set again is put back here.
  star->starAnimation->GetGameObject().SetActive(false);
  star->trail = false;
  star->sortingOrder = -32768;
  star->starAnimation->SetSortingOrder(star->sortingOrder);
  star->status = StarStatus::None;
  star->target = nullptr;
  activeStarList_.push_back(star);
}

void GlitteringStarsObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  // The parent follows the camera, so stars not yet launched keep their place on the screen.
  lightParent_->GetTransform().SetPosition(CameraPosition());
  const float dt = Delta();
  // The interval restarts only when a star is really launched. With no enemy in reach, the waiting
  // star stays and the search is repeated on the next update.
  if (attackInterval_ > 0) {
    attackInterval_ -= dt;
  } else if (ISoldierUnitManager* opponents = OpponentUnitManager(); opponents != nullptr && followUnit_ != nullptr) {
    auto waiting = std::find_if(activeStarList_.begin(), activeStarList_.end(),
                                [](const Star* s) { return s->status == StarStatus::Wait; });
    if (waiting != activeStarList_.end())
      if (SoldierUnitBase* unit = opponents->GetLeaderUnit(*followUnit_, attackRange_)) {
        attackInterval_ = AttackInterval;
        StartStarMove(**waiting, *unit);
      }
  }
  if (fadeInterval_ > 0) {
    fadeInterval_ -= dt;
  } else {
    // Takes the first unlit star, so stars light in the order they were added.
    auto unlit = std::find_if(activeStarList_.begin(), activeStarList_.end(),
                              [](const Star* s) { return s->status == StarStatus::None; });
    if (unlit != activeStarList_.end()) {
      BattleSound::Play(SeDefine::GlitteringStarsAppearance);
      fadeInterval_ = FadeInterval;
      StartStarFade(**unlit);
    }
  }
  // Backwards: a spent star leaves the list (and the last one empties it) mid-walk.
  for (size_t i = activeStarList_.size(); i-- > 0;) {
    // Checked on each turn: StarSpent can shorten the list below i, and with the last star it
    // calls Destroy on this object.
    if (i >= activeStarList_.size() || !GetGameObject().ActiveInHierarchy()) break;
    Star* star = activeStarList_[i];
    if (star->status == StarStatus::FadeIn) StepFade(*star);
    else if (star->status == StarStatus::Move) StepMove(*star);
    // Stars in Destroy are still stepped, since their "Attack" clip must finish for the complete
    // callback to retire them. Unlit ones have no clip playing yet.
    if (star->status != StarStatus::None) SpecialMoveRigs::Step(*star->starAnimation);
  }
}

void GlitteringStarsObject::StartStarFade(Star& star) {
  star.starAnimation->GetGameObject().SetActive(true);
  SpecialMoveRigs::Play(*star.starAnimation, "Star", true);
  star.status = StarStatus::FadeIn;
  star.fadeTimer = 0;
  star.starAnimation->SetAlpha(0);
}

void GlitteringStarsObject::StepFade(Star& star) {
  if (star.fadeTimer >= FadeTime) {
    star.starAnimation->SetAlpha(1);
    star.status = StarStatus::Wait;
    return;
  }
  star.starAnimation->SetAlpha(star.fadeTimer / FadeTime);
  star.fadeTimer += Delta();
}

// The world position is saved here because the parent goes on moving with the camera; StepMove
// writes it back on each step. The sorting order goes from the lowest 16-bit value to the highest.
void GlitteringStarsObject::StartStarMove(Star& star, SoldierUnitBase& unit) {
  star.trail = true;
  star.sortingOrder = 32767;
  star.starAnimation->SetSortingOrder(star.sortingOrder);
  star.status = StarStatus::Move;
  star.target = &unit;
  star.targetRect = unit.Collision().ScreenRect();
  star.worldPosition = star.starAnimation->GetGameObject().GetTransform().Position();
}

void GlitteringStarsObject::StepMove(Star& star) {
  auto& transform = star.starAnimation->GetGameObject().GetTransform();
  // Once on its way the star keeps its own place, not the camera's.
  transform.SetPosition(star.worldPosition);
  // Tested before moving, so a star that reaches its goal in this step strikes in the next one. If
  // the target has died, the star still plays its end clip but deals no hit and makes no sound.
  if (Overlaps(Centred(RectHitBox, star.worldPosition), star.targetRect)) {
    if (star.target != nullptr && star.target->IsAlive()) {
      BattleSound::Play(SeDefine::GlitteringStarsHit);
      AttackRelay relay(AttackParameter());
      star.target->ReceaveAttack(relay);
      ++hitCount_;
      BattleUtility* utility = BattleUtility::Current();
      if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.05f, 0.03f);
    }
    star.status = StarStatus::Destroy;
    Star* spent = &star;
    star.starAnimation->CompleteCallback = [this, spent](BattleRigAnimation::TrackEntry&) { StarSpent(*spent); };
    SpecialMoveRigs::Play(*star.starAnimation, "Attack", false);
    return;
  }
  const Vector3 goal{star.targetRect.x + star.targetRect.width / 2, star.targetRect.y + star.targetRect.height / 2, 0};
  const float dx = goal.x - star.worldPosition.x, dy = goal.y - star.worldPosition.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  const float step = AttackSpeed * Delta();
  // Snaps to the goal when the step would pass it, which also keeps a zero distance out of the
  // division below. A delta of 0.05 gives a step of 1, so a star 0.7 away lands exactly on the
  // centre.
  if (distance <= step || distance <= 0) {
    star.worldPosition = goal;
  } else {
    star.worldPosition = Vector3{star.worldPosition.x + dx / distance * step, star.worldPosition.y + dy / distance * step, 0};
  }
  transform.SetPosition(star.worldPosition);
  // A dead target's last place is still the goal; a live one is followed.
  if (star.target != nullptr && star.target->IsAlive()) star.targetRect = star.target->Collision().ScreenRect();
}

// Runs from the end of the "Attack" clip. Unlit and waiting stars count as active too, so the
// object can't be destroyed while some have yet to fly.
void GlitteringStarsObject::StarSpent(Star& star) {
  star.starAnimation->CompleteCallback = nullptr;
  std::erase(activeStarList_, &star);
  if (std::find(starPoolList_.begin(), starPoolList_.end(), &star) == starPoolList_.end())
    starPoolList_.push_back(&star);
  star.starAnimation->GetGameObject().SetActive(false);
  star.trail = false;
  star.target = nullptr;
  if (activeStarList_.empty()) Destroy();
}

// Also serves when the object is cleared with stars still under way: they join the pool, with a
// check against double entries, since one star listed twice would be handed out twice. Callbacks
// are dropped so that no old clip can call StarSpent later.
void GlitteringStarsObject::ClearContent() {
  AttackObjectBase::ClearContent();
  for (Star* star : activeStarList_)
    if (std::find(starPoolList_.begin(), starPoolList_.end(), star) == starPoolList_.end()) starPoolList_.push_back(star);
  activeStarList_.clear();
  for (Star* star : starPoolList_) {
    star->starAnimation->ClearCallback();
    if (auto* state = star->starAnimation->GetAnimationState()) state->ClearTracks();
    star->starAnimation->GetGameObject().SetActive(false);
    star->target = nullptr;
    star->status = StarStatus::None;
  }
  followUnit_ = nullptr;
}

// Ends the action right after the launch; the stars fly on as part of their own object.
void GlitteringStarsInvocation::Action() {
  // No stars: no object is taken, as it would never go back to its pool.
  const int n = Count();
  if (n >= 1)
    if (auto* stars = GetAttackObject<GlitteringStarsObject>(1)) stars->Attack(GetHeroUnit(), AttackRange(), n);
  EndAction();
}

}  // namespace Orvane::MainGame
