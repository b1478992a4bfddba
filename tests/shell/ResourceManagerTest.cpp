// The asset queue under a loader that completes in any order.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "FakeAssetLoader.h"
#include "support/TestBed.h"
#include "platform/engine/Log.h"
#include "platform/ui/Fonts.h"
#include "shell/FontManager.h"
#include "shell/ResourceManager.h"

namespace {

using Orvane::ResourceManager;
using Orvane::Define::AssetBundle::ResourceType;

// Drives a ResourceManager over a loader that holds each started load until the test completes it,
// so the test chooses the order in which assets land. A test registers keys with callbacks, calls
// StartLoad, completes or releases loads, and then compares callbacks, progress and handed-back
// keys with what it expects. The keys built here must equal the ones RegisterIconItem forms from a
// bare name such as "Icon_3", because several tests register by name and complete by key. The font
// test at the end uses a real AssetLoader instead, where loads land when Pump is called.
std::string Key(int n) { return "Assets/AssetBundle/IconItem/Icon_" + std::to_string(n) + ".png"; }

class AssetQueue : public orvane_test::TestBed {
 protected:
  AssetQueue() : TestBed(false) {}
  FakeAssetLoader loader;
  // Built from the loader, so it has to be declared after it; it is then also destroyed first.
  ResourceManager resources{loader};
};

TEST_F(AssetQueue, RandomCompletionsKeepTheLimitLoadEachKeyOnceAndCallBackInRegistrationOrder) {
  for (unsigned seed : {1u, 7u, 42u}) {
    FakeAssetLoader fake;
    ResourceManager queue(fake);
    std::mt19937 rng(seed);
    // 600 draws from 250 keys must repeat some, which tests loading once per key, and still give
    // about 227 different ones, well over the 100 that may be in flight.
    std::uniform_int_distribution<int> key(0, 249);
    std::map<std::string, std::vector<int>> calls;
    std::vector<std::string> keyOf;
    for (int i = 0; i < 600; ++i) {
      keyOf.push_back(Key(key(rng)));
      // The index is captured by value, so each callback appends its own registration number to
      // the list of its key.
      queue.RegisterLoadData(keyOf.back(), ResourceType::Sprite, [&calls, i](const std::string& k) {
        calls[k].push_back(i);
      });
    }
    int all = 0;
    queue.SetCompleteAll([&] { ++all; });
    queue.StartLoad();
    // StartLoad fills the limit of 100 at once and leaves the other keys waiting.
    EXPECT_EQ(fake.pending.size(), 100u);
    float progress = queue.LoadProgress();
    int registeredLate = 0;
    // Each completion has to start a waiting entry. Without that the loop would end after the
    // first 100 loads and the checks below would fail.
    while (!fake.pending.empty()) {
      fake.CompleteRandom(rng);
      EXPECT_LE(fake.pending.size(), 100u);
      EXPECT_GE(queue.LoadProgress(), progress);
      progress = queue.LoadProgress();
      // A registration made during the run joins it, and a loaded key is answered.
      if (registeredLate < 3) {
        // The first three drawn keys are registered again, whatever state they are in by now:
        // waiting, in flight or loaded. The mark 1000 is above every index from 0 to 599, so the
        // sorted check below also proves that these callbacks ran after the earlier ones for the
        // key.
        queue.RegisterLoadData(keyOf[static_cast<std::size_t>(registeredLate)], ResourceType::Sprite,
                               [&calls](const std::string& k) { calls[k].push_back(1000); });
        ++registeredLate;
      }
    }
    EXPECT_EQ(fake.maxPending, 100u) << seed;
    EXPECT_EQ(all, 1) << seed;
    EXPECT_FLOAT_EQ(queue.LoadProgress(), 1.0f);
    for (const auto& [k, n] : fake.loads) EXPECT_EQ(n, 1) << k;
    std::size_t total = 0;
    for (const auto& [k, order] : calls) {
      EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << k;
      total += order.size();
    }
    // 600 first registrations plus the 3 late ones, each called back exactly once.
    EXPECT_EQ(total, 603u);
    for (int i = 0; i < 600; ++i) EXPECT_TRUE(queue.GetSprite(keyOf[static_cast<std::size_t>(i)]));
    // The action ran once for its setting: running empty again calls nothing.
    queue.StartLoad();
    EXPECT_EQ(all, 1);
  }
}

TEST_F(AssetQueue, AnEmptyStartCompletesAtOnceAndProgressReadsOne) {
  int all = 0;
  resources.SetCompleteAll([&] { ++all; });
  resources.StartLoad();
  // With nothing registered the action runs inside StartLoad itself, since no completion will come
  // later to trigger it.
  EXPECT_EQ(all, 1);
  EXPECT_FLOAT_EQ(resources.LoadProgress(), 1.0f);
}

TEST_F(AssetQueue, ProgressCountsTheEntriesLeftOfTheLastStartAndClearingResetsIt) {
  // A null callback is accepted: the key loads and counts towards progress, and nobody is told.
  for (int i = 0; i < 4; ++i) resources.RegisterIconItem("Icon_" + std::to_string(i), nullptr);
  resources.StartLoad();
  EXPECT_FLOAT_EQ(resources.LoadProgress(), 0.0f);
  for (int i = 0; i < 3; ++i) loader.CompleteKey(Key(i));
  // Four entries were started and one is left, so progress is 3 / 4 = 0.75.
  EXPECT_FLOAT_EQ(resources.LoadProgress(), 0.75f);
  resources.ClearLoadList();
  EXPECT_FLOAT_EQ(resources.LoadProgress(), 1.0f);
  // Clearing empties the queue but cannot recall the load of Icon_3, which is still pending in the
  // loader and lands here.
  loader.CompleteAll();
  EXPECT_FALSE(resources.IsLoaded(Key(3))) << "a cleared load lands without effect";
}

TEST_F(AssetQueue, ReleaseDuringALoadDropsItsCallbacksHandsTheAssetBackAndTheQueueGoesOn) {
  std::vector<int> called;
  // The bound is inclusive, giving 101 keys: one more than the limit, so Key(100) has to wait for
  // a free place.
  for (int i = 0; i <= 100; ++i)
    resources.RegisterLoadData(Key(i), ResourceType::Sprite, [&called, i](const std::string&) { called.push_back(i); });
  int all = 0;
  resources.SetCompleteAll([&] { ++all; });
  resources.StartLoad();
  ASSERT_EQ(loader.pending.size(), 100u);
  resources.ReleaseData(Key(0));
  // The release came while the load was in flight, so the asset still arrives. It goes straight
  // back to the loader and is not recorded.
  loader.CompleteKey(Key(0));
  EXPECT_TRUE(called.empty());
  EXPECT_FALSE(resources.IsLoaded(Key(0)));
  EXPECT_EQ(loader.handedBack, std::vector<std::string>{Key(0)});
  EXPECT_EQ(loader.loads.count(Key(100)), 1u) << "the late completion started the next entry";

  // A run whose every load in flight was released still ends.
  for (int i = 1; i <= 100; ++i) resources.ReleaseData(Key(i));
  // By now Key(1) to Key(100) are all in flight and all released. Their completions call no
  // callback but must still count down the run, or the completion action would never fire.
  loader.CompleteAll();
  EXPECT_EQ(all, 1);
  EXPECT_TRUE(called.empty());
}

TEST_F(AssetQueue, AKeyThatDeliversNoneIsRecordedAndAnsweredAtOnce) {
  // A key in this set completes normally but delivers a null asset, unlike a refused key, whose
  // load does not start.
  loader.empty.insert(Key(1));
  std::vector<bool> got;
  resources.RegisterIconItem("Icon_1", [&](auto sprite) { got.push_back(sprite != nullptr); });
  resources.StartLoad();
  loader.CompleteAll();
  EXPECT_EQ(got, std::vector<bool>{false});
  // Loaded means that an answer is on record, even a null one. That is why the two requests below
  // are answered without asking the loader again.
  EXPECT_TRUE(resources.IsLoaded(Key(1)));
  EXPECT_EQ(resources.GetIconItem("Icon_1"), nullptr);

  bool answered = false;
  resources.SingleLoadData(Key(1), ResourceType::Sprite, [&](const std::string&) { answered = true; });
  EXPECT_TRUE(answered) << "before SingleLoadData returns";
  resources.RegisterIconItem("Icon_1", [&](auto sprite) { got.push_back(sprite != nullptr); });
  resources.StartLoad();
  EXPECT_EQ(got, (std::vector<bool>{false, false}));
  EXPECT_EQ(loader.loads[Key(1)], 1);
}

TEST_F(AssetQueue, ALoadThatCannotStartCompletesAtOnceWithoutAnAssetAndIsLogged) {
  std::vector<std::string> logged;
  // The sink writes to a local vector, so the previous one is put back before the checks, and
  // before the vector goes out of scope.
  auto previous = platform::engine::Log::SetSink([&](platform::engine::LogLevel, std::string_view m) {
    logged.emplace_back(m);
  });
  loader.refused.insert(Key(2));
  std::vector<std::string> got;
  for (int i = 1; i <= 3; ++i)
    resources.RegisterIconItem("Icon_" + std::to_string(i), [&, i](auto sprite) {
      got.push_back(std::to_string(i) + (sprite ? "+" : "-"));
    });
  bool all = false;
  resources.SetCompleteAll([&] { all = true; });
  resources.StartLoad();
  // Only the refused key has been answered, within StartLoad; keys 1 and 3 are still pending, so
  // the failure overtakes key 1.
  EXPECT_EQ(got, std::vector<std::string>{"2-"});
  loader.CompleteAll();
  platform::engine::Log::SetSink(previous);
  EXPECT_EQ(got, (std::vector<std::string>{"2-", "1+", "3+"}));
  EXPECT_TRUE(all);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "アセットの読み込み失敗 :" + Key(2));
}

TEST_F(AssetQueue, MusicAndEffectClipsOfOneNameShareAKey) {
  int bgm = 0;
  int se = 0;
  resources.RegisterBgm("SE0001", [&](auto clip) { bgm += clip != nullptr; });
  // Both names lead to the same key, so one load serves two callbacks, each adding 1 when its clip
  // is not null.
  resources.RegisterSe("SE0001", [&](auto clip) { se += clip != nullptr; });
  resources.StartLoad();
  loader.CompleteAll();
  EXPECT_EQ(bgm, 1);
  EXPECT_EQ(se, 1);
  EXPECT_EQ(loader.loads.size(), 1u);
  EXPECT_TRUE(resources.GetSe("SE0001"));
  // Releasing through the music name also takes the clip from the effect name, as there is only
  // one record.
  resources.ReleaseBgm("SE0001");
  EXPECT_EQ(resources.GetSe("SE0001"), nullptr);
}

TEST_F(AssetQueue, ImmediateLoadsJoinLoadsInFlightAndQueuedOnesJoinOnlyTheQueue) {
  std::vector<std::string> order;
  resources.RegisterIconCharacter("Hero", [&](auto) { order.push_back("queued"); });
  resources.StartLoad();
  resources.LoadIconCharacter("Hero", [&](auto) { order.push_back("immediate joins"); });
  // The immediate request found the queued load in flight and attached to it, so the loader still
  // has one load.
  EXPECT_EQ(loader.pending.size(), 1u);
  loader.CompleteAll();
  EXPECT_EQ(order, (std::vector<std::string>{"queued", "immediate joins"}));
  resources.LoadIconCharacter("Hero", [&](auto) { order.push_back("loaded"); });
  EXPECT_EQ(order.back(), "loaded") << "a loaded key calls back before Load returns";

  // A queued registration does not join an immediate load in flight.
  resources.LoadBattleWeapon("Sword", nullptr);
  resources.RegisterBattleWeapon("Sword", nullptr);
  resources.StartLoad();
  // The other way round the key is loaded twice at the same time. Both arrivals must then clear
  // their own record, which the two zero counts below check.
  EXPECT_EQ(loader.pending.size(), 2u);
  loader.CompleteAll();
  EXPECT_EQ(resources.SingleLoadCount(), 0u);
  EXPECT_EQ(resources.RemainingCount(), 0u);
}

TEST_F(AssetQueue, ReleaseOfUnregisteredKeysKeepsTheRegisteredOnes) {
  for (int i = 0; i < 4; ++i) resources.RegisterIconItem("Icon_" + std::to_string(i), nullptr);
  resources.StartLoad();
  loader.CompleteAll();
  // Registering without StartLoad is enough to mark a loaded key as wanted, so the release below
  // keeps 1 and 3 and hands back 0 and 2.
  resources.RegisterIconItem("Icon_1", nullptr);
  resources.RegisterIconItem("Icon_3", nullptr);
  resources.ReleaseNoneRegistrationData();
  EXPECT_FALSE(resources.IsLoaded(Key(0)));
  EXPECT_TRUE(resources.IsLoaded(Key(1)));
  EXPECT_FALSE(resources.IsLoaded(Key(2)));
  EXPECT_TRUE(resources.IsLoaded(Key(3)));
  EXPECT_EQ(loader.handedBack.size(), 2u);
  resources.ReleaseAllData();
  EXPECT_TRUE(resources.LoadedKeys().empty());
  // Releasing everything also drops the two registrations that were never started.
  EXPECT_EQ(resources.RemainingCount(), 0u);
  // The 2 assets handed back before plus the 2 that had been kept.
  EXPECT_EQ(loader.handedBack.size(), 4u);
}

// Fonts and their materials come from the font data under keys of their own, through
// the same queue as files, and a name the data lacks loads as none.
TEST_F(AssetQueue, FontAssetsAndMaterialsLoadFromTheFontDataByKey) {
  // The test puts nothing in this folder, so whatever arrives must come from the font data and not
  // from files.
  platform::assets::AssetLoader files(std::filesystem::temp_directory_path() / "orvane_no_assets");
  ResourceManager fonts(files);
  std::vector<std::string> logged;
  auto previous = platform::engine::Log::SetSink([&](platform::engine::LogLevel, std::string_view m) {
    logged.emplace_back(m);
  });
  std::vector<std::string> got;
  for (const char* name : {"Font_JP", "Font_EN", "Font_XX"})
    fonts.RegisterLabelFontAsset(name, [&got, name](auto font) { got.push_back(std::string(name) + (font ? "+" : "-")); });
  const std::string outline3 = Orvane::FontManager::OutlineTemplateName(3);
  for (const std::string& name : {outline3, std::string("Font_CN Material"), std::string("Label Outline9")})
    fonts.RegisterMaterial(name, [&got, name](auto m) { got.push_back(name + (m ? "+" : "-")); });
  bool all = false;
  fonts.SetCompleteAll([&] { all = true; });
  fonts.StartLoad();
  EXPECT_TRUE(got.empty()) << "fonts complete at a later pump, as files do";
  files.Pump();
  platform::engine::Log::SetSink(previous);
  EXPECT_TRUE(all);
  // Fonts and materials are answered in one common registration order, and the names without data
  // keep their place in it.
  EXPECT_EQ(got, (std::vector<std::string>{"Font_JP+", "Font_EN+", "Font_XX-", outline3 + "+", "Font_CN Material+",
                                           "Label Outline9-"}));
  EXPECT_EQ(logged.size(), 2u);

  // Registration takes the bare name, but the getters want the full key, which is formed here from
  // the same path template.
  const std::string jp = Orvane::Define::AssetBundle::Format(ResourceManager::LabelFontAssetPath, "Font_JP");
  auto font = fonts.GetLabelFontAsset(jp);
  ASSERT_TRUE(font);
  const auto* registered = platform::ui::Fonts::Instance().FindAsset("Font_JP");
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(font->Font().file, registered->file);
  EXPECT_EQ(font->Font().face, registered->face);
  auto outline = fonts.GetMaterial(Orvane::Define::AssetBundle::Format(ResourceManager::MaterialPath, outline3));
  ASSERT_TRUE(outline);
  EXPECT_GT(outline->Material().outlineWidth, 0.0f);
  EXPECT_EQ(fonts.GetMaterial(Orvane::Define::AssetBundle::Format(ResourceManager::MaterialPath, "Label Outline9")), nullptr);
  // Asking for the wrong kind of asset throws, whereas the key above, which loaded as none, gives
  // null.
  EXPECT_THROW(fonts.GetMaterial(jp), std::runtime_error) << "a font is not a material";

  // An immediate load of a loaded font answers before it returns.
  bool answered = false;
  fonts.LoadLabelFontAsset("Font_JP", [&](auto f) { answered = f == font; });
  EXPECT_TRUE(answered);
}

}  // namespace
