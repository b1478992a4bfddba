#pragma once
// Per-kind behaviour an enemy carries: the plain attachment adds nothing. Kinds that
// keep an enemy alive, drop pieces when hit or follow a dungeon's rules derive from it.
namespace Orvane::MainGame {

class EnemyAttachment {
 public:
  virtual ~EnemyAttachment() = default;
  // An immortal enemy stays alive at zero hit points.
  virtual bool IsImmortal() const { return false; }
  // Last in the enemy's tick, dying or not.
  virtual void Update() {}
  virtual void Clear() {}
};

}  // namespace Orvane::MainGame
