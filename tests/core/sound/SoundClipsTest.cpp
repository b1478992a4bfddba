// The stand-in clips the build synthesizes, read the way the game reads them: through
// the asset keys of the sound tables.
#include <fmt/core.h>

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

TEST(SoundClips, EveryEffectAndMusicFileLoadsAndSoundsItsOwn) {
  platform::assets::AssetLoader loader(platform::config::PackagedDataDir());
  std::set<std::vector<float>> distinct;
  for (int n = 1; n <= 96; ++n) {
    const std::string name = fmt::format("SE{:04}", n);
    std::string error;
    const auto clip = Load(loader, name, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_GT(clip->Length(), 0.05) << name;
    EXPECT_LT(clip->Length(), 1.0) << name;  // a short tone
    distinct.insert(clip->Data());
  }
  for (int k = 1; k <= 6; ++k) {
    const std::string name = Define::FileName(static_cast<BgmDefine>(k));
    std::string error;
    const auto clip = Load(loader, name, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_GE(clip->Length(), 2.0) << name;  // a few seconds of loop
    EXPECT_LE(clip->Length(), 10.0) << name;
    EXPECT_EQ(clip->Channels(), 2) << name;
    distinct.insert(clip->Data());
  }
  EXPECT_EQ(distinct.size(), 102u);

  // The ids reach them through their file names.
  std::string error;
  const auto equip = Load(loader, Define::FileName(SeDefine::Equip), &error);
  ASSERT_NE(equip, nullptr) << error;
  EXPECT_EQ(equip->Name(), "SE0010");
}

TEST(SoundClips, MusicLoopsWithoutASeam) {
  platform::assets::AssetLoader loader(platform::config::PackagedDataDir());
  for (int k = 1; k <= 6; ++k) {
    std::string error;
    const auto clip = Load(loader, fmt::format("BGM{:04}", k), &error);
    ASSERT_NE(clip, nullptr) << error;
    // Silence at both ends: the notes die out inside the loop and start from nothing.
    const auto& d = clip->Data();
    EXPECT_NEAR(d.front(), 0.0f, 1e-3f);
    EXPECT_NEAR(d.back(), 0.0f, 1e-3f);
    EXPECT_NEAR(d[d.size() - 2], 0.0f, 1e-3f);
  }
}

}  // namespace
