/*
 * Declares the attack object that carries a violin rig, a harp rig and the notes, and the
 * invocation through which one controller uses it. The object lists its users by address, since
 * several invocations can point at the same one. Notes live in one owning vector, and two lists of
 * raw pointers refer to them. Calls that concern an instrument take a flag, true for the harp and
 * false for the violin.
 */
#pragma once
// Destroy melody: an instrument over the field plays notes that queue above it and, one at
// a time, home in on the nearest enemy in reach. Every use stocks more notes; all
// controllers of the move share one instrument while it lives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class DestroyMelodyObject : public AttackObjectBase {
 public:
  enum class AnimationType { None = 0, Start = 1, Loop = 2, End = 3 };
  struct User {
    // Kept as const void*, so the object can compare users by address but cannot call into them.
    const void* user = nullptr;
    bool isPoetMelody = false;
  };
  struct MusicNote {
    bool isPoetMelody = false;
    bool isGenerateFade = false;
    bool isDestroyAnimation = false;
    int count = 0;
    std::string destroyAnimationName;
    // A plain pointer: destroying a MusicNote does not destroy the rig.
    BattleRigAnimation* rigAnimation = nullptr;
    // Its fade and flight, stepped by the object each battle tick.
    bool fading = false;
    bool moving = false;
    float fadeRate = 0;
    bool flying = false;
    Vector3 startPosition{};
    float bobAngle = 0;
    // Does not keep the unit alive; targetPoint is a plain value that stays readable without it.
    SoldierUnitBase* target = nullptr;
    Vector3 targetPoint{};
    Vector3 position{};
    Vector3 velocity{};
    float heading = 90;
    bool facing = false;
    float flip = 1;
    float holdTimer = 0, speedTimer = 0, turnTimer = 0;
    bool returning = false;
  };

  static constexpr const char* AnimationNameStart = "Start";
  static constexpr const char* AnimationNameLoop = "Roop";
  static constexpr const char* AnimationNameEnd = "End";
  static constexpr Rect RectHitBox{0, 0, 0.32f, 0.32f};
  static constexpr int NotoStockMaxCount = 25;
  static constexpr int ResetCount = 10000;
  static constexpr int NoteCount = 7;
  static constexpr float Space = 0.4f;
  static constexpr float MoveSpeed = 1.0f;
  static constexpr float AttackSpeed = 4.5f;
  static constexpr float AttackAngle = 360.0f;
  // Space * -3 is -1.2. NoteCount notes set Space apart from there end at -1.2 + 6 * 0.4 = 1.2, so
  // such a row is centred on x = 0. Space must stay declared above, as this initializer reads it.
  static constexpr Vector3 StartPosition{Space * -3, 4.2f, 0};
  static const std::vector<std::string>& AnimationNameList();

  void Attack(SoldierUnitBase* followUnit, const void* user, bool isPoet, std::function<void(SoldierUnitBase&)> onHitUnit);
  void AddMusicNote(const Utility::NumeralEx& damageRate, float attackRange, int count);
  void SetUser(const void* user, bool isPoet);
  void UseEnd(const void* user);
  // Null until the rig fields are filled, since both start as nullptr.
  BattleRigAnimation* GetRigAnimation(bool isPoet) const { return isPoet ? harpAnimation_ : violinAnimation_; }

  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override;
  void Initialize() override;
  void ObjectUpdate() override;
  void ClearContent() override;
  void CopyFrom(const DestroyMelodyObject&) {}

  AnimationType Type() const { return type_; }
  bool IsPoetMelody() const { return isPoetMelody_; }
  int MusicNoteCount() const { return musicNoteCount_; }
  int TopCount() const { return topCount_; }
  int NextCount() const { return count_; }
  // The live list, not a copy, so a loop over it must not cause notes to be added or removed.
  const std::vector<MusicNote*>& MusicNoteList() const { return musicNoteList_; }
  const std::vector<MusicNote*>& PoolMusicNoteList() const { return poolMusicNoteList_; }
  const std::vector<User>& UserList() const { return userList_; }
  // The animation each instrument last started ("" when hidden).
  const std::string& InstrumentAnimation(bool isPoet) const { return isPoet ? harpName_ : violinName_; }
  // Lets a test start the running numbers near their wrap.
  void SetCountForTest(int count) { topCount_ = count_ = count; }

 private:
  void SetAnimation(const std::string& animationName, bool isPoet, bool isLoop, std::function<void()> callback);
  void HideInstrument(bool isPoet);
  void GenerateMusicNote();
  void DestroyMusicNote(MusicNote& note);
  void StepFade(MusicNote& note, float dt);
  void StepMove(MusicNote& note, float dt);
  void StartQueue(MusicNote& note);
  Vector3 CameraPosition() const;

  BattleRigAnimation* violinAnimation_ = nullptr;
  BattleRigAnimation* harpAnimation_ = nullptr;
  std::string violinName_, harpName_;
  platform::engine::GameObject* noteParent_ = nullptr;
  bool isPoetMelody_ = false;
  SoldierUnitBase* followUnit_ = nullptr;
  std::vector<User> userList_;
  int musicNoteCount_ = 0;
  int topCount_ = 0;
  int count_ = 0;
  float attackRange_ = 0;
  // Owns the notes. Each is its own heap object, so its address holds when this vector grows,
  // which the raw pointers in the two lists below need. Take a note out of those lists before
  // erasing it here, or they point at freed memory.
  std::vector<std::unique_ptr<MusicNote>> notes_;
  std::vector<MusicNote*> poolMusicNoteList_;
  std::vector<MusicNote*> musicNoteList_;
  std::function<void(SoldierUnitBase&)> onHitUnit_;
  AnimationType type_ = AnimationType::None;
};

class DestroyMelodyInvocation final : public SpecialMoveInvocationBase {
 public:
  explicit DestroyMelodyInvocation(SpecialMoveActionControllerBase& controller);
  ~DestroyMelodyInvocation() override;
  bool IsForceAction() const override { return isMelodyAction_; }
  void Reset() override;
  void OnHitUnit(SoldierUnitBase& unit);
  // The instrument held by this use, or none.
  DestroyMelodyObject* HeldObject() const;

 protected:
  void Action() override;

 private:
  DestroyMelodyObject* FindOrTakeObject();
  void AttachTo(DestroyMelodyObject& object);

  bool isPoetMelody_ = false;
  bool isMelodyAction_ = false;
  // Not owned, as other invocations may hold the same object.
  DestroyMelodyObject* destroyMelodyObject_ = nullptr;
  // A callback that keeps a weak_ptr to this flag can tell whether the invocation still exists
  // before touching it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame
