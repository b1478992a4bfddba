/*
 * Keeps one table of rig data by kind name and turns its entries into "Rig" children that the
 * owning object steps by hand. MakeRig reads the table once, when the child is made, so a Set
 * after that does not reach rigs that already exist.
 */
#include "battle/specialmoves/SpecialMoveRigs.h"

#include <map>

#include "battle/core/BattleUtility.h"

namespace Orvane::MainGame::SpecialMoveRigs {

namespace {
// Built on the first call, so the table is there even when a static initializer of another file
// calls Set. Set, Get and Clear take no lock on it.
std::map<std::string, std::shared_ptr<platform::rig::RigDataAsset>>& Table() {
  static std::map<std::string, std::shared_ptr<platform::rig::RigDataAsset>> table;
  return table;
}
}  // namespace

void Set(const std::string& kind, std::shared_ptr<platform::rig::RigDataAsset> rig) { Table()[kind] = std::move(rig); }

std::shared_ptr<platform::rig::RigDataAsset> Get(const std::string& kind) {
  // A lookup with find adds no empty entry for an unknown kind, as the index operator would.
  auto it = Table().find(kind);
  return it != Table().end() ? it->second : nullptr;
}

void Clear() { Table().clear(); }

const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = {
      "CatPunch", "Bramblet", "Koban",
      "Cannon", "LaserBeamMachine", "RailgunMachine", "Sludge", "Dragon",
      "HotWind", "Lion", "Rain",
      "Thunder", "Swordflash", "Genie",
      "Bomb", "FlySwatter",
      "LaserBeam", "Railgun", "Bird",
      "UFO",
      "Gas",
      "SpunYarn",
      "DragonBreath",
      "Meteor",
      "Rat", "Tornado", "Supernova", "Ghost", "GhostSide", "BrambletBurst", "GlitteringStar",
      "Violin", "Harp", "ViolinNote", "HarpNote",
  };
  return names;
}

BattleRigAnimation* MakeRig(platform::engine::GameObject& self, const std::string& kind) {
  auto* child = platform::engine::GameObject::Create("Rig", &self);
  auto* rig = child->AddComponent<BattleRigAnimation>();
  rig->SetType(BattleRigAnimation::UpdateType::SelfUpdate);
  // A kind without data still gets its child and component; Play then finds no animation state and
  // skips the animation.
  if (auto data = Get(kind)) rig->SetRigData(std::move(data));
  return rig;
}

void Play(BattleRigAnimation& rig, const std::string& animation, bool loop) {
  if (auto* state = rig.GetAnimationState()) {
    state->ClearTracks();
    // Bones the new animation does not key would otherwise stay as the previous animation left
    // them.
    if (auto* skeleton = rig.GetSkeleton()) skeleton->SetToSetupPose();
    state->SetAnimation(0, animation, loop);
  }
  rig.Update(0.0f);
}

void Step(BattleRigAnimation& rig) {
  BattleUtility* utility = BattleUtility::Current();
  rig.Update(utility != nullptr ? utility->Time().DeltaTime() : 0.0f);
}

}  // namespace Orvane::MainGame::SpecialMoveRigs
