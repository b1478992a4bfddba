/*
 * Compares the battle HUD's rigs and animator controllers with two fixed requirement tables and
 * returns the mismatches as text. Check walks the rig table first and the controller table second,
 * and both helpers append to the same list, so one run reports the gaps of all assets instead of
 * stopping at the first bad one. An asset that does not load yields a single line, and its
 * contents are not looked at.
 */
#include "store/master/BattleHudRigCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/ui/Animator.h"

namespace Orvane::Data::BattleHudRig {

namespace {
// Gives nine names, "Boss" and then "Box0" to "Box7", built with the header's own name function so
// that the check and other callers of it agree.
std::vector<std::string> BossDirectionBones() {
  std::vector<std::string> bones = {BossDirectionBossBone};
  for (int i = 0; i < BossDirectionBoxCount; ++i) bones.push_back(BossDirectionBoxBone(i));
  return bones;
}
}  // namespace

// Built on the first call and shared afterwards. A row without minimumAnimations keeps 0, which no
// count falls below, so only the stage fade is checked by count.
const std::vector<RigRequirement>& Rigs() {
  static const std::vector<RigRequirement> rigs = {
      {StageFadeRig, {}, {}, StageFadeAnimationCount},
      {BossDirectionRig, {BossDirectionAnimation}, BossDirectionBones()},
      {HeroDeadStarRig, {HeroDeadStarAnimation}, {}},
  };
  return rigs;
}

const std::vector<ControllerRequirement>& Controllers() {
  static const std::vector<ControllerRequirement> controllers = {
      {TimeUpController, {TimeUpState}, {}},
      {BossDirectionController, {BossDirectionState}, {StartBackgroundFadeEvent, EnemyAttackAnimationEvent}},
      {SpeedUpController, {"SpeedUpAnimation"}, {}},
      {SpecialMoveButtonController, {"Stay", "Start"}, {}},
      {HeroDeadController, {"Start", "End"}, {StartStarAnimationEvent}},
      {StageNameBannerController, {BannerState}, {}},
      {StageClearBannerController, {BannerState}, {}},
      {CombatPointController, {"AttackUpAnimation", "AttackDownAnimation", "HeartUpAnimation", "HeartDownAnimation"}, {}},
  };
  return controllers;
}

namespace {

void CheckRig(platform::assets::AssetLoader& loader, const RigRequirement& need, std::vector<std::string>& problems) {
  // A null load result and an asset of another type both end as a null pointer here, so the single
  // test on data below covers every way of failing.
  auto rig = std::dynamic_pointer_cast<platform::rig::RigDataAsset>(
      loader.LoadNow(need.key, platform::assets::AssetType::Any));
  auto data = rig ? rig->GetSkeletonData(true) : nullptr;
  if (!data) {
    problems.push_back(fmt::format("battle HUD: the rig {} is missing or unreadable", need.key));
    return;
  }
  // size() is unsigned, hence the cast before comparing with an int. A stage fade with five
  // animations fails 5 < 6, and the name checks below still run.
  if (static_cast<int>(data->animations.size()) < need.minimumAnimations)
    problems.push_back(fmt::format("battle HUD: the rig {} has {} animations where {} are needed", need.key,
                                   data->animations.size(), need.minimumAnimations));
  for (const auto& name : need.animations)
    if (!data->FindAnimation(name))
      problems.push_back(fmt::format("battle HUD: the rig {} has no animation \"{}\"", need.key, name));
  for (const auto& name : need.bones) {
    const bool found = std::any_of(data->bones.begin(), data->bones.end(), [&](const auto& b) { return b.name == name; });
    if (!found) problems.push_back(fmt::format("battle HUD: the rig {} has no bone \"{}\"", need.key, name));
  }
}

void CheckController(const std::filesystem::path& dataDir, const ControllerRequirement& need,
                     std::vector<std::string>& problems) {
  std::string error;
  auto controller =
      platform::ui::AnimatorController::LoadFile(dataDir / "ui" / "animators" / (std::string(need.name) + ".json"), &error);
  if (!controller) {
    problems.push_back(fmt::format("battle HUD: the animator controller {} does not load: {}", need.name, error));
    return;
  }
  for (const auto& state : need.states)
    if (!controller->FindState(0, state))
      problems.push_back(fmt::format("battle HUD: the animator controller {} has no state \"{}\"", need.name, state));
  // An event counts as found when any clip of the controller calls it; which state plays that clip
  // is not checked.
  for (const auto& event : need.events) {
    bool found = false;
    for (const auto& clip : controller->AnimationClips())
      for (const auto& e : clip.events) found = found || e.functionName == event;
    if (!found)
      problems.push_back(fmt::format("battle HUD: the animator controller {} calls no \"{}\"", need.name, event));
  }
}

}  // namespace

std::vector<std::string> Check(const std::filesystem::path& dataDir) {
  platform::assets::AssetLoader loader(dataDir);
  // The reader must be registered before the first rig is loaded, because CheckRig accepts only a
  // RigDataAsset.
  loader.AddReader(platform::rig::RigDataAsset::FileSuffix, &platform::rig::RigDataAsset::Read);
  std::vector<std::string> problems;
  for (const auto& need : Rigs()) CheckRig(loader, need, problems);
  // Controllers bypass the loader and are read straight from ui/animators under dataDir, for
  // example TimeUpAnimation.json.
  for (const auto& need : Controllers()) CheckController(dataDir, need, problems);
  return problems;
}

}  // namespace Orvane::Data::BattleHudRig
