#pragma once
// The rigs of the special-move objects, by kind name ("CatPunch", "Bramblet",
// "Koban"): set by the scene (from data/assets/BattleUnitRig/SpecialMove) or by a test
// before the pool makes its first object of the kind.
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "platform/engine/GameObject.h"

namespace Orvane::MainGame::SpecialMoveRigs {

void Set(const std::string& kind, std::shared_ptr<platform::rig::RigDataAsset> rig);
std::shared_ptr<platform::rig::RigDataAsset> Get(const std::string& kind);
void Clear();
// Every rig file name of the special moves, their summoned units and screen effects.
const std::vector<std::string>& Names();
// A "Rig" child of the object, stepped by the object itself, showing the kind's rig.
BattleRigAnimation* MakeRig(platform::engine::GameObject& self, const std::string& kind);
// Clears the tracks and plays the animation from the setup pose, applied at once.
void Play(BattleRigAnimation& rig, const std::string& animation, bool loop);
// One battle tick of a self-stepped rig.
void Step(BattleRigAnimation& rig);

}  // namespace Orvane::MainGame::SpecialMoveRigs
