/*
 * Checks that the two reincarnation rigs contain what the direction relies on, and returns the
 * problems as text. Check loads each rig through a local asset loader, then looks for the
 * animation and its events in the first, and the animation and material colours in the second.
 * Failures are collected instead of thrown, so one run can report several.
 */
#include "store/master/ReincarnationRigCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/assets/Assets.h"
#include "platform/rig/RigDataAsset.h"

namespace Orvane::Data::ReincarnationRig {

// The counts are minimums for access by index: 4 "Cat" events means that indexes 0 to 3 must
// exist.
const std::vector<EventNeed>& EventNeeds() {
  static const std::vector<EventNeed> needs = {
      {ScreenEvent, 2}, {CatEvent, 4}, {BackLightEvent, 3}, {AppearEvent, 2}, {CompleteEvent, 1}};
  return needs;
}

namespace {

// Adds one problem and returns null when the asset is absent, is not a rig or has no skeleton
// data. Callers just skip their further checks on null.
std::shared_ptr<const platform::rig::RigData> Load(platform::assets::AssetLoader& loader, const char* key,
                                                   std::vector<std::string>& problems) {
  auto rig = std::dynamic_pointer_cast<platform::rig::RigDataAsset>(loader.LoadNow(key, platform::assets::AssetType::Any));
  auto data = rig ? rig->GetSkeletonData(true) : nullptr;
  if (!data) problems.push_back(fmt::format("reincarnation: the rig {} is missing or unreadable", key));
  return data;
}

// The asset key's file under the data folder ("Assets/AssetBundle/" is the assets root).
std::filesystem::path FileOf(const std::filesystem::path& dataDir, const std::string& key) {
  const std::string prefix = "Assets/AssetBundle/";
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  // "Assets/AssetBundle/UIEffect/x" becomes assets/UIEffect/x under the data folder; a key without
  // the prefix is appended whole.
  return dataDir / "assets" / (key.rfind(prefix, 0) == 0 ? key.substr(prefix.size()) : key);
}

}  // namespace

std::vector<std::string> Check(const std::filesystem::path& dataDir) {
  platform::assets::AssetLoader loader(dataDir);
  // The reader is registered before the first Load, which accepts nothing but a RigDataAsset.
  loader.AddReader(platform::rig::RigDataAsset::FileSuffix, &platform::rig::RigDataAsset::Read);
  std::vector<std::string> problems;
  if (auto data = Load(loader, DirectionRig, problems)) {
    const platform::rig::AnimationData* animation = data->FindAnimation(DirectionAnimation);
    if (animation == nullptr) {
      problems.push_back(fmt::format("reincarnation: the rig {} has no animation \"{}\"", DirectionRig, DirectionAnimation));
    } else {
      for (const EventNeed& need : EventNeeds()) {
        const auto count = std::count_if(animation->events.begin(), animation->events.end(),
                                         [&](const auto& e) { return e.name == need.name; });
        // More events than needed are fine. With 3 "Cat" events the test is 3 < 4 and a problem is
        // added.
        if (count < need.count)
          problems.push_back(fmt::format("reincarnation: the animation \"{}\" of {} has {} \"{}\" events where {} are needed",
                                         DirectionAnimation, DirectionRig, count, need.name, need.count));
      }
    }
  }
  // Runs even if the first rig failed, so both are reported in one pass.
  if (auto data = Load(loader, HeroRig, problems)) {
    if (data->FindAnimation(HeroAnimation) == nullptr)
      problems.push_back(fmt::format("reincarnation: the rig {} has no animation \"{}\"", HeroRig, HeroAnimation));
    // The colours live on the atlas's material, which the rig reader does not keep.
    std::ifstream in(FileOf(dataDir, HeroRig));
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad or empty text gives a discarded value that is not an object.
    // The loop below then reports both colours as not found instead of throwing.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    for (const char* color : {BlackColor, MainColor}) {
      // One material in one atlas is enough, and the two colours may come from different
      // materials.
      bool found = false;
      if (j.is_object() && j.contains("atlases") && j["atlases"].is_array())
        for (const auto& atlas : j["atlases"])
          if (atlas.is_object() && atlas.contains("materials") && atlas["materials"].is_array())
            for (const auto& material : atlas["materials"])
              found = found || (material.is_object() && material.contains("colors") &&
                                material["colors"].is_object() && material["colors"].contains(color));
      if (!found)
        problems.push_back(fmt::format("reincarnation: the material of {} has no colour \"{}\"", HeroRig, color));
    }
  }
  return problems;
}

}  // namespace Orvane::Data::ReincarnationRig
