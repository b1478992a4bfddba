// The stand-in clips the build synthesizes, read the way the game reads them: through
// the asset keys of the sound tables.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/Define.h"
#include "core/SoundDefine.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/config/Settings.h"

namespace {

using namespace Orvane;
using platform::audio::AudioClip;
using platform::audio::AudioClipPtr;

AudioClipPtr Load(platform::assets::AssetLoader& loader, const std::string& fileName, std::string* error) {
  const std::string key = fmt::format(fmt::runtime(std::string(Define::AssetBundle::SePath)), fileName);
  auto asset = loader.LoadNow(key, platform::assets::AssetType::Binary);
  if (!asset) {
    *error = key + " not found";
    return nullptr;
  }
  return AudioClip::FromWav(asset->Bytes(), fileName, error);
}

TEST(SoundClips, EveryFileTheTablesNameLoadsAndSoundsItsOwn) {
  platform::assets::AssetLoader loader(platform::config::PackagedDataDir());
  std::set<std::string> names;
  for (int n = 1; n <= 96; ++n) names.insert(fmt::format("SE{:04}", n));
  for (const auto& name : Define::AllFileNames()) names.insert(name);
  EXPECT_TRUE(names.count("SE0015a") && names.count("SE0046a_LOOP") && names.count("OP_KR") && names.count("BGM0006"));
  std::set<std::vector<float>> distinct;
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    std::string error;
    const auto clip = Load(loader, name, &error);
    ASSERT_NE(clip, nullptr) << error;
    if (name.rfind("BGM", 0) == 0) {
      EXPECT_GE(clip->Length(), 2.0);  // a few seconds of loop
      EXPECT_LE(clip->Length(), 10.0);
      EXPECT_EQ(clip->Channels(), 2);
    } else if (name.rfind("OP_", 0) == 0) {
      EXPECT_GE(clip->Length(), 50.0);  // the prologue's narration, paced like its captions
      EXPECT_LE(clip->Length(), 70.0);
    } else {
      EXPECT_GT(clip->Length(), 0.05);
      EXPECT_LE(clip->Length(), 2.0);  // a short sound
    }
    distinct.insert(clip->Data());
  }
  EXPECT_EQ(distinct.size(), names.size());

  // Every id reaches its clip through its file name.
  for (const auto& [se, member] : kSeDefineNames) {
    EXPECT_TRUE(names.count(Define::FileName(se, LocalizeType::Japanese))) << member;
  }
  std::string error;
  const auto equip = Load(loader, Define::FileName(SeDefine::Equip), &error);
  ASSERT_NE(equip, nullptr) << error;
  EXPECT_EQ(equip->Name(), "SE0010");
}

TEST(SoundClips, LoopsHaveNoSeam) {
  platform::assets::AssetLoader loader(platform::config::PackagedDataDir());
  std::vector<std::string> loops;
  for (const auto& name : Define::AllFileNames()) {
    if (name.rfind("BGM", 0) == 0 || name.ends_with("_LOOP")) loops.push_back(name);
  }
  EXPECT_EQ(loops.size(), 10u);
  for (const auto& name : loops) {
    SCOPED_TRACE(name);
    std::string error;
    const auto clip = Load(loader, name, &error);
    ASSERT_NE(clip, nullptr) << error;
    // The step from the last frame round to the first is no larger than the steps
    // inside the clip: no click where it wraps.
    const auto& d = clip->Data();
    const int ch = clip->Channels();
    float largest = 0;
    for (size_t i = static_cast<size_t>(ch); i < d.size(); ++i) largest = std::max(largest, std::abs(d[i] - d[i - static_cast<size_t>(ch)]));
    for (int c = 0; c < ch; ++c) {
      EXPECT_LE(std::abs(d[static_cast<size_t>(c)] - d[d.size() - static_cast<size_t>(ch - c)]), largest + 1e-4f);
    }
  }
}

}  // namespace
