#pragma once
#include <cstdint>

namespace Orvane {

// The kind of a battle run.
enum class StageType : int32_t { Normal = 0, Dungeon = 1, Ranking = 2, ComradeEvolution = 3 };

// The kind of enemy of a whole wave.
enum class EnemyType : int32_t {
  Normal = 0,
  Immortal = 1,
  GoldDungeonWall = 2,
  GoldDungeonRock = 3,
  MatatabiDungeon = 4,
  MatatabiDungeonBoss = 5,
  TreasureDungeon = 6,
  TreasureDungeonBoss = 7,
  Challenge = 8,
  PreviousLife = 9,
};

// The rank of the enemies a wave summons.
enum class EnemyGrade : int32_t { Normal = 0, Boss = 1 };

}  // namespace Orvane
