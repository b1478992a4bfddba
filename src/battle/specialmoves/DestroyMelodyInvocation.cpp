/*
 * Plays an instrument that floats with the camera and sends homing music notes at the leading
 * enemy. Several invocations can share one object: each registers as a user and adds notes to a
 * common stock, and the object ends itself once users, stock and notes are all gone. Notes queue
 * by number, where topCount_ is the number allowed to attack and a note's place is its count minus
 * topCount_. ObjectUpdate drives it all: it makes notes, fades and moves them, checks for the end,
 * then steps the rigs. The invocation's action ends at once, and later hits reach it through a
 * callback.
 */
#include "battle/specialmoves/DestroyMelodyInvocation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/core/BattleSound.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/EquippedMoveCheck.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "platform/random/Random.h"

namespace Orvane::MainGame {

namespace {
float SpeedUpDelta() {
  BattleUtility* utility = BattleUtility::Current();
  return utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f;
}
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
const char* NoteRig(bool isPoet) { return isPoet ? "HarpNote" : "ViolinNote"; }
}  // namespace

const std::vector<std::string>& DestroyMelodyObject::AnimationNameList() {
  static const std::vector<std::string> names = {"Note1", "Note2", "Note3", "Note4"};
  return names;
}

void DestroyMelodyObject::OriginalInitialize() {
  // Initialize calls this on every use, so the rigs are built the first time and kept.
  if (violinAnimation_ != nullptr) return;
  violinAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Violin");
  harpAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Harp");
  noteParent_ = platform::engine::GameObject::Create("Notes", &GetGameObject());
}

void DestroyMelodyObject::Initialize() {
  AttackObjectBase::Initialize();
  OriginalInitialize();
  HideInstrument(false);
  HideInstrument(true);
}

Vector3 DestroyMelodyObject::CameraPosition() const {
  BattleUtility* utility = BattleUtility::Current();
  MoveCamera* camera = utility != nullptr ? utility->Camera() : nullptr;
  return camera != nullptr ? camera->GetGameObject().GetTransform().Position() : Vector3{};
}

// Dropping the callback keeps an interrupted animation from carrying on its chain, such as start
// into loop. The name is cleared so that a hidden instrument does not look as if it were still
// playing its end.
void DestroyMelodyObject::HideInstrument(bool isPoet) {
  BattleRigAnimation* rig = GetRigAnimation(isPoet);
  rig->CompleteCallback = nullptr;
  if (auto* state = rig->GetAnimationState()) state->ClearTracks();
  rig->GetGameObject().SetActive(false);
  (isPoet ? harpName_ : violinName_).clear();
}

void DestroyMelodyObject::SetAnimation(const std::string& animationName, bool isPoet, bool isLoop,
                                       std::function<void()> callback) {
  BattleRigAnimation* rig = GetRigAnimation(isPoet);
  rig->GetGameObject().SetActive(true);
  (isPoet ? harpName_ : violinName_) = animationName;
  rig->CompleteCallback = nullptr;
  SpecialMoveRigs::Play(*rig, animationName, isLoop);
  if (callback) {
    // Runs once, at the first completion of this animation.
    rig->CompleteCallback = [rig, callback = std::move(callback)](BattleRigAnimation::TrackEntry&) {
      // Clearing CompleteCallback destroys this very lambda and what it captured, so the callback
      // is copied out first. It is cleared before the call because the callback may set a new one
      // through SetAnimation, which clearing afterwards would wipe out.
      auto run = callback;
      rig->CompleteCallback = nullptr;
      run();
    };
  }
}

// Adds a user or renews one. A fresh object plays its start and goes on to the loop. One already
// playing brings in the instrument now wanted if it is hidden or leaving, and sends the other
// away. The hit callback is replaced, so hits of all notes go to the latest user.
void DestroyMelodyObject::Attack(SoldierUnitBase* followUnit, const void* user, bool isPoet,
                                 std::function<void(SoldierUnitBase&)> onHitUnit) {
  SetPosition(CameraPosition());
  followUnit_ = followUnit;
  onHitUnit_ = std::move(onHitUnit);
  SetUser(user, isPoet);
  // The mode after SetUser, not the argument: another user may still hold the harp.
  const bool poet = isPoetMelody_;
  if (type_ == AnimationType::None) {
    type_ = AnimationType::Start;
    BattleSound::Play(SeDefine::ViolinAppearance);
    SetAnimation(AnimationNameStart, poet, false, [this, poet] {
      type_ = AnimationType::Loop;
      SetAnimation(AnimationNameLoop, poet, true, nullptr);
    });
    return;
  }
  const std::string& current = InstrumentAnimation(poet);
  if (!GetRigAnimation(poet)->GetGameObject().ActiveSelf() || current == AnimationNameEnd) {
    BattleSound::Play(SeDefine::ViolinAppearance);
    SetAnimation(AnimationNameStart, poet, false, [this, poet] { SetAnimation(AnimationNameLoop, poet, true, nullptr); });
  }
  const bool other = !poet;
  // An instrument already playing its end is left alone, or the animation would begin again.
  if (GetRigAnimation(other)->GetGameObject().ActiveSelf() && InstrumentAnimation(other) != AnimationNameEnd)
    SetAnimation(AnimationNameEnd, other, false, [this, other] { HideInstrument(other); });
}

void DestroyMelodyObject::SetUser(const void* user, bool isPoet) {
  // Removing the old entry first keeps a user in the list once, with its latest mode. One harp
  // user is enough to make the whole object play the harp.
  UseEnd(user);
  userList_.push_back(User{user, isPoet});
  isPoetMelody_ = std::any_of(userList_.begin(), userList_.end(), [](const User& u) { return u.isPoetMelody; });
}

// Does nothing for an unknown user. The object plays on without users until its stock and notes
// are used up; ObjectUpdate then ends it.
void DestroyMelodyObject::UseEnd(const void* user) {
  std::erase_if(userList_, [user](const User& u) { return u.user == user; });
}

void DestroyMelodyObject::AddMusicNote(const Utility::NumeralEx& damageRate, float attackRange, int count) {
  attackRange_ = attackRange;
  // Notes beyond NotoStockMaxCount are lost.
  musicNoteCount_ = std::min(musicNoteCount_ + count, NotoStockMaxCount);
  // Notes in play and in stock all strike with the latest use's damage.
  if (followUnit_ != nullptr) SetOpponentUnitManager(followUnit_->SoldierParameter(), OpponentUnitManager());
  DamageRate(damageRate);
  BattleSound::Play(SeDefine::ViolinLoop);
}

void DestroyMelodyObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  SetPosition(CameraPosition());
  // A new note has to wait until the last one has faded in and fewer than NoteCount are unspent.
  // Notes playing their destroy animation have already hit and take up no place.
  auto canMake = [this] {
    if (type_ == AnimationType::End || musicNoteCount_ <= 0) return false;
    int waiting = 0;
    for (const MusicNote* note : musicNoteList_) {
      if (note->isGenerateFade) return false;
      if (!note->isDestroyAnimation) ++waiting;
    }
    return waiting < NoteCount;
  };
  if (canMake()) {
    GenerateMusicNote();
    // The harp fades in fast enough to make two in a tick; the second while the first fades.
    if (isPoetMelody_ && musicNoteCount_ > 0) {
      int waiting = 0;
      for (const MusicNote* note : musicNoteList_)
        if (!note->isDestroyAnimation) ++waiting;
      if (waiting < NoteCount) GenerateMusicNote();
    }
  }
  const float dt = SpeedUpDelta();
  // Backwards: a note that hits may leave the list while we walk it.
  for (size_t i = musicNoteList_.size(); i-- > 0;) {
    if (i >= musicNoteList_.size()) continue;
    MusicNote& note = *musicNoteList_[i];
    if (note.fading) StepFade(note, dt);
    if (note.moving) StepMove(note, dt);
  }
  // The type check lets the end start once. The callback tests the type again, so it does not
  // destroy an object that has moved on to another state.
  if (userList_.empty() && musicNoteCount_ <= 0 && musicNoteList_.empty() && type_ != AnimationType::End &&
      type_ != AnimationType::None) {
    type_ = AnimationType::End;
    SetAnimation(AnimationNameEnd, isPoetMelody_, false, [this] {
      if (type_ == AnimationType::End) Destroy();
    });
  }
  // Stepping a rig can run a completion callback that destroys this object or takes a note off the
  // list, so activity and index are checked again on the way.
  if (!GetGameObject().ActiveInHierarchy()) return;
  for (size_t i = musicNoteList_.size(); i-- > 0;)
    if (i < musicNoteList_.size()) SpecialMoveRigs::Step(*musicNoteList_[i]->rigAnimation);
  for (bool poet : {false, true}) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    BattleRigAnimation* rig = GetRigAnimation(poet);
    if (rig->GetGameObject().ActiveSelf()) SpecialMoveRigs::Step(*rig);
  }
}

void DestroyMelodyObject::GenerateMusicNote() {
  MusicNote* note = nullptr;
  // A pooled note keeps its rig, so only one made for the same instrument will do.
  for (size_t i = poolMusicNoteList_.size(); i-- > 0;) {
    if (poolMusicNoteList_[i]->isPoetMelody == isPoetMelody_) {
      note = poolMusicNoteList_[i];
      poolMusicNoteList_.erase(poolMusicNoteList_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  if (note == nullptr) {
    // notes_ owns the notes for good; the active list and the pool hold plain pointers to them.
    note = notes_.emplace_back(std::make_unique<MusicNote>()).get();
    note->isPoetMelody = isPoetMelody_;
    note->rigAnimation = SpecialMoveRigs::MakeRig(*noteParent_, NoteRig(isPoetMelody_));
    note->rigAnimation->SetSortingOrder(32767);
  }
  musicNoteList_.push_back(note);
  auto& random = platform::random::App();
  auto& transform = note->rigAnimation->GetGameObject().GetTransform();
  transform.SetLocalPosition({StartPosition.x - Space, StartPosition.y + random.Range(-0.05f, 0.05f), 0});
  note->rigAnimation->GetGameObject().SetActive(true);
  const std::string& name = AnimationNameList()[static_cast<size_t>(random.Range(0, 4))];
  note->rigAnimation->CompleteCallback = nullptr;
  SpecialMoveRigs::Play(*note->rigAnimation, name, true);
  // Each note animation has its own hit animation: "Note2" ends with "Note2Attack".
  note->destroyAnimationName = name + "Attack";
  note->count = count_;
  note->isGenerateFade = false;
  note->isDestroyAnimation = false;
  ++count_;
  --musicNoteCount_;
  // Keeps the numbers small. Everything shifts by the same amount, so places stay as they are:
  // with a ResetCount of 100, top 98 and note 100 become -2 and 0, still two apart. The new note
  // has to be in the list by now, or it would keep its old number.
  if (count_ > ResetCount) {
    topCount_ -= ResetCount;
    count_ -= ResetCount;
    for (MusicNote* n : musicNoteList_) n->count -= ResetCount;
  }
  note->fading = true;
  note->isGenerateFade = true;
  note->fadeRate = 0;
  note->rigAnimation->SetAlpha(0);
  StartQueue(*note);
}

void DestroyMelodyObject::StepFade(MusicNote& note, float dt) {
  note.rigAnimation->SetAlpha(note.fadeRate);
  // A harp note is opaque once the timer has run 0.125, a violin note after about 0.67. The last
  // step can overshoot, so the alpha is then set to exactly 1.
  note.fadeRate += dt * (note.isPoetMelody ? 8.0f : 1.5f);
  if (note.fadeRate >= 1) {
    note.rigAnimation->SetAlpha(1);
    note.isGenerateFade = false;
    note.fading = false;
  }
}

// Serves new notes as well as those back from a lost target. The bob starts at angle zero around
// the present height, so the note does not jump.
void DestroyMelodyObject::StartQueue(MusicNote& note) {
  note.moving = true;
  note.flying = false;
  note.startPosition = note.rigAnimation->GetGameObject().GetTransform().LocalPosition();
  note.bobAngle = 0;
}

// Moves a note in one of two ways: waiting in the queue, or flying at a target or back to its
// place. Only the note at the top of the queue looks for a leader; without one it waits like the
// rest.
void DestroyMelodyObject::StepMove(MusicNote& note, float dt) {
  auto& transform = note.rigAnimation->GetGameObject().GetTransform();
  ISoldierUnitManager* opponents = OpponentUnitManager();
  auto leader = [&]() -> SoldierUnitBase* {
    return opponents != nullptr && followUnit_ != nullptr ? opponents->GetLeaderUnit(*followUnit_, attackRange_) : nullptr;
  };
  if (!note.flying) {
    SoldierUnitBase* unit = note.count == topCount_ ? leader() : nullptr;
    if (unit == nullptr) {
      Vector3 local = transform.LocalPosition();
      // With topCount_ at 5, note 7 stands three spaces from the start and note 5 one space.
      // Places move up as topCount_ grows.
      const float slot = StartPosition.x + Space * static_cast<float>(note.count - topCount_ + 1);
      const float step = MoveSpeed * dt;
      // A note closer than one step lands exactly on its slot instead of swinging around it.
      local.x = std::abs(slot - local.x) <= step ? slot : local.x + (slot > local.x ? step : -step);
      note.bobAngle += 180.0f * dt;
      local.y = note.startPosition.y + std::sin(Radians(note.bobAngle)) * 0.4f;
      transform.SetLocalPosition(local);
      return;
    }
    note.flying = true;
    // Takes off straight up and curves to the side drawn in flip until it first moves towards the
    // target.
    note.heading = 90;
    note.facing = false;
    note.velocity = {0, AttackSpeed, 0};
    note.target = unit;
    note.targetPoint = unit->WorldCenter();
    note.flip = platform::random::App().Range(0, 2) == 0 ? -1.0f : 1.0f;
    note.holdTimer = note.speedTimer = note.turnTimer = 0;
    note.returning = false;
    note.position = transform.Position();
  }
  note.speedTimer += dt;
  note.turnTimer += dt * 0.5f;
  if (note.count == topCount_) {
    // A note on its way back that reaches the top of the queue again can take a new target in
    // flight.
    if (note.returning)
      if (SoldierUnitBase* unit = leader()) {
        note.returning = false;
        note.target = unit;
      }
    if (note.target != nullptr) {
      note.holdTimer += dt;
      // The launched note holds the top for 0.2, then lets the next one go; this spaces the
      // attacks.
      if (note.holdTimer >= 0.2f) ++topCount_;
    }
  }
  if (note.target != nullptr && note.target->IsAlive() && !note.returning) {
    note.targetPoint = note.target->WorldCenter();
  } else if (note.target != nullptr || !note.returning) {
    // Lost its target: back to the tail of the queue.
    note.target = nullptr;
    // The top moves on before the note takes a new number at the tail. Otherwise the queue would
    // wait for a number that no note holds.
    if (topCount_ == note.count) ++topCount_;
    note.holdTimer = note.turnTimer = 0;
    note.count = count_++;
    note.targetPoint.y = StartPosition.y + platform::random::App().Range(-0.05f, 0.05f);
    note.returning = true;
  }
  if (note.returning)
    note.targetPoint.x = Position().x + StartPosition.x + Space * static_cast<float>(note.count - topCount_);

  const float dx = note.targetPoint.x - note.position.x, dy = note.targetPoint.y - note.position.y;
  const float dz = note.targetPoint.z - note.position.z;
  const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
  const float ux = length > 1e-5f ? dx / length : 0, uy = length > 1e-5f ? dy / length : 0;
  // Turning tightens with flight time, from once to three times AttackAngle, so a note does not
  // circle its target for long.
  const float turnRate = AttackAngle * (1 + std::min(note.turnTimer * note.turnTimer, 2.0f));
  // Stays set once the note has moved towards the target; from then on it steers instead of
  // circling.
  if (dx * note.velocity.x + dy * note.velocity.y > 0) note.facing = true;
  if (note.facing) {
    // The sign tells the side the target is on. Flying up with the target to the right makes k
    // positive and the heading falls from 90 towards 0. Small values are ignored so that the note
    // does not tremble about its line.
    const float k = ux * note.velocity.y - uy * note.velocity.x;
    if (std::abs(k) > 0.1f) note.heading += -turnRate * (k >= 0 ? 1.0f : -1.0f) * dt;
  } else {
    note.heading += turnRate * note.flip * dt;
  }
  // Speed grows with the square of the flight time and stops at twice AttackSpeed.
  const float speed = AttackSpeed * (1 + std::min(note.speedTimer * note.speedTimer, 1.0f));
  note.velocity = {speed * std::cos(Radians(note.heading)), speed * std::sin(Radians(note.heading)), 0};
  note.position = {note.position.x + note.velocity.x * dt, note.position.y + note.velocity.y * dt, 0};
  transform.SetPosition(note.position);

  const float half = RectHitBox.width / 2;
  const bool inside = note.position.x - half <= note.targetPoint.x && note.targetPoint.x < note.position.x + half &&
                      note.position.y - half <= note.targetPoint.y && note.targetPoint.y < note.position.y + half;
  if (!inside) return;
  if (note.target == nullptr) {
    StartQueue(note);  // back at its slot
    return;
  }
  SoldierUnitBase* target = note.target;
  // Stopped before the hit is dealt, so the note strikes once.
  note.moving = false;
  AttackRelay relay(AttackParameter());
  target->ReceaveAttack(relay);
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.05f, 0.03f);
  if (onHitUnit_) onHitUnit_(*target);
  BattleSound::Play(SeDefine::DestroyMelodyHit);
  // A note that hits before its 0.2 are over still holds the top and has to free it here, or the
  // queue would stall.
  if (topCount_ == note.count) ++topCount_;
  note.isDestroyAnimation = true;
  MusicNote* spent = &note;
  SpecialMoveRigs::Play(*note.rigAnimation, note.destroyAnimationName, false);
  note.rigAnimation->CompleteCallback = [this, spent](BattleRigAnimation::TrackEntry&) { DestroyMusicNote(*spent); };
}

void DestroyMelodyObject::DestroyMusicNote(MusicNote& note) {
  note.fading = note.moving = false;
  note.isGenerateFade = false;
  note.rigAnimation->CompleteCallback = nullptr;
  std::erase(musicNoteList_, &note);
  // A note pooled twice could later be handed out as two notes at once.
  if (std::find(poolMusicNoteList_.begin(), poolMusicNoteList_.end(), &note) == poolMusicNoteList_.end())
    poolMusicNoteList_.push_back(&note);
  note.rigAnimation->GetGameObject().SetActive(false);
  note.target = nullptr;
}

void DestroyMelodyObject::ClearContent() {
  AttackObjectBase::ClearContent();
  type_ = AnimationType::None;
  userList_.clear();
  topCount_ = count_ = musicNoteCount_ = 0;
  // Active notes join the pool first, so the loop below resets all of them in one go. A rig left
  // with its callback could otherwise call back into a cleared object.
  for (MusicNote* note : musicNoteList_)
    if (std::find(poolMusicNoteList_.begin(), poolMusicNoteList_.end(), note) == poolMusicNoteList_.end())
      poolMusicNoteList_.push_back(note);
  musicNoteList_.clear();
  for (MusicNote* note : poolMusicNoteList_) {
    note->fading = note->moving = false;
    note->isGenerateFade = note->isDestroyAnimation = false;
    note->target = nullptr;
    note->rigAnimation->ClearCallback();
    if (auto* state = note->rigAnimation->GetAnimationState()) state->ClearTracks();
    note->rigAnimation->GetGameObject().SetActive(false);
  }
  if (violinAnimation_ != nullptr) {
    HideInstrument(false);
    HideInstrument(true);
  }
  onHitUnit_ = nullptr;
  followUnit_ = nullptr;
  isPoetMelody_ = false;
}

DestroyMelodyInvocation::DestroyMelodyInvocation(SpecialMoveActionControllerBase& controller)
    : SpecialMoveInvocationBase(controller) {}

DestroyMelodyInvocation::~DestroyMelodyInvocation() {
  // The user entry is a bare pointer to this invocation; left in the list, it would keep the
  // object from ending.
  if (DestroyMelodyObject* object = HeldObject()) object->UseEnd(this);
}

DestroyMelodyObject* DestroyMelodyInvocation::HeldObject() const {
  if (destroyMelodyObject_ == nullptr) return nullptr;
  // Compared, not read: a battle reset may have put it back in its pool.
  BattleUtility* utility = BattleUtility::Current();
  if (utility == nullptr || utility->BattleObject() == nullptr) return nullptr;
  const auto& list = utility->BattleObject()->BattleObjectList();
  // The object is read only after the list is found to hold it; an inactive one counts as gone
  // too.
  if (std::find(list.begin(), list.end(), destroyMelodyObject_) == list.end()) return nullptr;
  if (!destroyMelodyObject_->GetGameObject().ActiveInHierarchy()) return nullptr;
  return destroyMelodyObject_;
}

void DestroyMelodyInvocation::AttachTo(DestroyMelodyObject& object) {
  // The object can keep this callback longer than the invocation lives; the expired flag then
  // turns a hit into nothing.
  std::weak_ptr<bool> alive = alive_;
  object.Attack(GetHeroUnit(), this, IsTransform(), [this, alive](SoldierUnitBase& unit) {
    if (alive.lock()) OnHitUnit(unit);
  });
  // Remembers the mode of the attachment, so that Action notices a change and attaches again.
  isPoetMelody_ = IsTransform();
}

// Prefers the object already held, then any active one in play, and takes a new one last, so
// invocations share an instrument. One that is playing its end is passed over, as it is about to
// destroy itself.
DestroyMelodyObject* DestroyMelodyInvocation::FindOrTakeObject() {
  if (DestroyMelodyObject* held = HeldObject()) return held;
  destroyMelodyObject_ = nullptr;
  BattleUtility* utility = BattleUtility::Current();
  DestroyMelodyObject* found = nullptr;
  if (utility != nullptr && utility->BattleObject() != nullptr)
    for (BattleObjectBase* object : utility->BattleObject()->BattleObjectList())
      if (auto* melody = dynamic_cast<DestroyMelodyObject*>(object);
          melody != nullptr && melody->GetGameObject().ActiveInHierarchy() &&
          melody->Type() != DestroyMelodyObject::AnimationType::End) {
        found = melody;
        break;
      }
  if (found == nullptr) found = GetAttackObject<DestroyMelodyObject>(1);
  if (found == nullptr) return nullptr;
  destroyMelodyObject_ = found;
  AttachTo(*found);
  return found;
}

void DestroyMelodyInvocation::Action() {
  isMelodyAction_ = true;
  int n = Count();
  // With both conditions met, a count of 3 becomes 10 notes.
  if (IsReinforce3() && IsSpecialMoveEquipped(Controller().Sources(), SpecialMoveType::Grudge)) n += 7;
  if (DestroyMelodyObject* held = HeldObject(); held != nullptr && IsTransform() != isPoetMelody_) AttachTo(*held);
  // No notes: the instrument is not called up, as nothing would ever end it.
  if (n >= 1 || HeldObject() != nullptr)
    if (DestroyMelodyObject* object = FindOrTakeObject()) {
      const Utility::NumeralEx rate = GetAttack() * Utility::NumeralEx(IsTransform() ? TransValueRate() * 7 : 1.0f);
      // A held object still takes on the new damage and range when there are no notes to add.
      object->AddMusicNote(rate, AttackRange(), std::max(n, 0));
    }
  // The notes fly on in the shared object, so the action does not wait for them.
  EndAction();
  if (IsTransform()) AddCoolTimeAmount(TransValueRate() * 0.2f);
}

void DestroyMelodyInvocation::OnHitUnit(SoldierUnitBase&) {
  // Each hit feeds this move's own gauge: the reinforcement and a transform rate of 1 add up to
  // 0.3.
  float own = IsReinforce1() ? 0.15f : 0.0f;
  if (IsTransform()) own += TransValueRate() * 0.15f;
  if (own > 0) AddCoolTime(own);
  float help = IsReinforce2() ? 0.2f : 0.0f;
  if (IsTransform()) help += TransValueRate() * 0.2f;
  if (help <= 0 || Controller().EquipControllers() == nullptr) return;
  // A handful of slots: no list is built per hit.
  auto qualifies = [](const EquipSpecialMoveActionController* c) {
    return c != nullptr && !c->IsAction() && c->CoolTimeGaugeAmount() < 1 &&
           c->GetSpecialMoveType() != SpecialMoveType::DestroyMelody;
  };
  const EquipControllerList& list = *Controller().EquipControllers();
  const auto waiting = std::count_if(list.begin(), list.end(), [&](const auto& c) { return qualifies(c.get()); });
  if (waiting == 0) return;
  int32_t pick = platform::random::App().Range(0, static_cast<int32_t>(waiting));
  for (const auto& c : list)
    if (qualifies(c.get()) && pick-- == 0) {
      c->AddCoolTime(help);
      return;
    }
}

void DestroyMelodyInvocation::Reset() {
  SpecialMoveInvocationBase::Reset();
  isMelodyAction_ = false;
  // Has to come before the pointer is cleared, since HeldObject starts from it.
  if (DestroyMelodyObject* object = HeldObject()) object->UseEnd(this);
  destroyMelodyObject_ = nullptr;
}

}  // namespace Orvane::MainGame
