/*
 * Loads the prologue's rig from a data directory and verifies that each listed animation carries
 * properly paired caption events. A rig that cannot be loaded ends the check with one line; after
 * that, problems are collected per animation, so one run reports them together. An empty result
 * means the rig passed.
 */
#include "store/master/PrologueRigCheck.h"

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/rig/RigDataAsset.h"

namespace Orvane::Data::PrologueRig {

std::vector<std::string> Check(const std::filesystem::path& dataDir) {
  platform::assets::AssetLoader loader(dataDir);
  loader.AddReader(platform::rig::RigDataAsset::FileSuffix, &platform::rig::RigDataAsset::Read);
  // The cast yields null for an asset of another type, which then counts as unreadable.
  auto rig = std::dynamic_pointer_cast<platform::rig::RigDataAsset>(loader.LoadNow(Key, platform::assets::AssetType::Any));
  auto data = rig ? rig->GetSkeletonData(true) : nullptr;
  if (!data) return {fmt::format("prologue: the rig {} is missing or unreadable", Key)};
  std::vector<std::string> problems;
  for (const char* name : Animations) {
    const platform::rig::AnimationData* animation = data->FindAnimation(name);
    if (!animation) {
      problems.push_back(fmt::format("prologue: the rig {} has no animation {}", Key, name));
      continue;
    }
    // Events are sorted by time: the captions must alternate, starting with a show.
    int shown = 0;
    // True between an Appear and its Desappear; the order Appear, Appear, Desappear fails at the
    // second Appear, which finds it still true.
    bool open = false;
    bool ordered = true;
    for (const auto& e : animation->events) {
      if (e.name == AppearEvent) {
        ordered = ordered && !open;
        open = true;
        ++shown;
      } else if (e.name == DisappearEvent) {
        ordered = ordered && open;
        open = false;
      }
    }
    if (shown != CaptionCount || open || !ordered)
      problems.push_back(fmt::format(
          "prologue: the animation {} of the rig {} shows {} captions where {} \"{}\"/\"{}\" pairs are needed", name,
          Key, shown, CaptionCount, AppearEvent, DisappearEvent));
  }
  return problems;
}

}  // namespace Orvane::Data::PrologueRig
