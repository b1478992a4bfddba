/*
 * Exercises the asset loader against real files in a temporary data folder. A key is first mapped
 * to a path, then the file is read and turned into an object of the requested type, which the
 * loader keeps and hands out again until it is released. LoadNow does this at once; LoadAsync
 * queues the request, and a later Pump or engine frame runs the callback. Failures reach the
 * caller as a null asset or a refused start, and their text goes to the log sink, which the
 * fixture collects in a list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "support/TestBed.h"

namespace fs = std::filesystem;
using platform::assets::AssetLoader;
using platform::assets::AssetPtr;
using platform::assets::AssetType;
using platform::assets::TextAsset;

namespace {

// Builds a small data folder with one table and one icon, and a loader on top of it. The icon's
// content is just the text "PNG", which is enough for tests that do not ask for its size.
class AssetLoaderTest : public orvane_test::TestBed {
 protected:
  AssetLoaderTest() : TestBed(false) {}
  void SetUp() override {
    // The base set-up has to come first, because dataDir is read from it on the next line.
    TestBed::SetUp();
    dir_ = dataDir;
    fs::create_directories(dir_ / "master");
    fs::create_directories(dir_ / "assets" / "IconItem");
    std::ofstream(dir_ / "master" / "Table.json") << R"({"i":[]})";
    std::ofstream(dir_ / "assets" / "IconItem" / "IconItem_0001.png") << "PNG";
    loader_ = std::make_unique<AssetLoader>(dir_);
    loader_->SetLogSink([this](const std::string& m) { logged_.push_back(m); });
  }
  void TearDown() override {
    // The log sink writes to logged_, which is declared after loader_ and would be destroyed
    // before it. Resetting here ends the loader while the list still exists.
    loader_.reset();
    TestBed::TearDown();
  }

  fs::path dir_;
  std::unique_ptr<AssetLoader> loader_;
  std::vector<std::string> logged_;
};

TEST_F(AssetLoaderTest, MapsKeysIntoDataFolderAndRefusesEscapes) {
  EXPECT_EQ(loader_->MapKey("Assets/AssetBundle/MasterData/Table.json"), dir_ / "master" / "Table.json");
  EXPECT_EQ(loader_->MapKey("Assets/AssetBundle/IconItem/IconItem_0001.png"),
            dir_ / "assets" / "IconItem" / "IconItem_0001.png");
  // Each key breaks a different rule: a climb through "..", a doubled slash that leaves an
  // absolute remainder, a foreign prefix, a folder without a file name, and an empty key. The
  // absolute remainder matters because joining an absolute path to a std::filesystem::path
  // discards the left side.
  for (const char* bad : {"Assets/AssetBundle/MasterData/../../etc/passwd", "Assets/AssetBundle//etc/passwd",
                          "Other/Table.json", "Assets/AssetBundle/MasterData/", ""}) {
    EXPECT_FALSE(loader_->MapKey(bad).has_value()) << bad;
  }
}

TEST_F(AssetLoaderTest, ASpriteOrAPlainAssetReleaseDestroysAndAnUnmappedKeyCannotStart) {
  // A PNG header of 3 x 2 pixels.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                          std::string("\0\0\0\x03\0\0\0\x02", 8);
  // Binary mode keeps the line-end bytes of the signature unchanged. The 24 bytes stop after width
  // and height, so the size must come from the header without any pixel data.
  std::ofstream(dir_ / "assets" / "IconItem" / "Sized.png", std::ios::binary) << png;
  const std::string key = "Assets/AssetBundle/IconItem/Sized.png";
  // The live counts cover the whole process, so later checks compare with these starting values
  // and not with fixed numbers.
  const std::size_t sprites = platform::assets::SpriteAsset::LiveCount();
  const std::size_t textures = platform::assets::Texture::LiveCount();
  auto sprite = std::dynamic_pointer_cast<platform::assets::SpriteAsset>(loader_->LoadNow(key, AssetType::Sprite));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->GetTexture()->Width(), 3);
  EXPECT_EQ(sprite->GetTexture()->Height(), 2);
  auto copy = sprite->Clone();
  EXPECT_NE(copy->GetTexture(), sprite->GetTexture());
  // The clone brings its own texture, so two sprites and two textures are now alive.
  EXPECT_EQ(platform::assets::SpriteAsset::LiveCount(), sprites + 2);
  EXPECT_EQ(platform::assets::Texture::LiveCount(), textures + 2);

  // Release hands the object back: it is destroyed, the copy is not.
  loader_->Release(AssetPtr(sprite));
  // The local pointer still keeps the C++ object in memory, but it is marked destroyed. Holding a
  // pointer does not protect an asset from Release.
  EXPECT_TRUE(sprite->IsDestroyed());
  EXPECT_FALSE(loader_->IsLoaded(key));
  EXPECT_FALSE(copy->IsDestroyed());
  // The count drops when the asset is destroyed, not when its last pointer goes.
  EXPECT_EQ(platform::assets::SpriteAsset::LiveCount(), sprites + 1);
  // The clone was never handed to the loader, so dropping its last pointer is what ends it.
  copy.reset();
  sprite.reset();
  EXPECT_EQ(platform::assets::SpriteAsset::LiveCount(), sprites);
  EXPECT_EQ(platform::assets::Texture::LiveCount(), textures);

  // Asked for as a plain asset, an image is a texture.
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::assets::TextureAsset>(loader_->LoadNow(key, AssetType::Any)));

  bool called = false;
  // A key that cannot be mapped is refused through the return value, and its callback never runs.
  // A mapped key whose file is missing does start and completes with null, so callers have to
  // handle both.
  EXPECT_FALSE(loader_->LoadAsync("Elsewhere/Table.json", AssetType::Any, [&](AssetPtr) { called = true; }));
  loader_->Pump();
  EXPECT_FALSE(called);
  EXPECT_EQ(loader_->PendingCount(), 0u);
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_NE(logged_[0].find("not mapped"), std::string::npos);
}

TEST_F(AssetLoaderTest, FilesOfAReadersSuffixAreMadeByItWhenAPlainAssetIsAskedFor) {
  std::ofstream(dir_ / "assets" / "IconItem" / "Thing_Special.asset") << "payload";
  std::ofstream(dir_ / "assets" / "IconItem" / "Broken_Special.asset") << "payload";
  // A reader is chosen by the end of the key and receives the file's bytes. It reports failure by
  // returning null and filling in the error text, which the loader passes on to the log.
  loader_->AddReader("_Special.asset", [](const std::string& key, std::string bytes, std::string* error) -> AssetPtr {
    if (key.find("Broken") != std::string::npos) {
      *error = "bad payload";
      return nullptr;
    }
    return std::make_shared<TextAsset>(key, "made from " + bytes);
  });
  auto made = std::dynamic_pointer_cast<TextAsset>(
      loader_->LoadNow("Assets/AssetBundle/IconItem/Thing_Special.asset", AssetType::Any));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Text(), "made from payload");
  EXPECT_EQ(loader_->LoadNow("Assets/AssetBundle/IconItem/Broken_Special.asset", AssetType::Any), nullptr);
  // Two loads ran, and only the broken one left an entry.
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_NE(logged_[0].find("bad payload"), std::string::npos);
}

TEST_F(AssetLoaderTest, CompletesOnALaterPumpNeverInsideTheRequest) {
  AssetPtr got;
  bool called = false;
  loader_->LoadAsync("Assets/AssetBundle/MasterData/Table.json", AssetType::Text, [&](AssetPtr a) {
    called = true;
    got = a;
  });
  // The file is already on disk, yet the callback waits for the pump, so a caller can finish its
  // own set-up after asking.
  EXPECT_FALSE(called);
  loader_->Pump();
  ASSERT_TRUE(called);
  auto text = std::dynamic_pointer_cast<TextAsset>(got);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), R"({"i":[]})");
  EXPECT_TRUE(loader_->IsLoaded("Assets/AssetBundle/MasterData/Table.json"));
}

TEST_F(AssetLoaderTest, LoadAskedFromACallbackWaitsForTheNextPump) {
  int second = 0;
  loader_->LoadAsync("Assets/AssetBundle/MasterData/Table.json", AssetType::Text, [&](AssetPtr) {
    loader_->LoadAsync("Assets/AssetBundle/MasterData/Table.json", AssetType::Text, [&](AssetPtr) { ++second; });
  });
  loader_->Pump();
  // Pump serves only what was queued before it began, even when the asset asked for is already
  // loaded. Otherwise a callback that keeps asking again could hold a single Pump forever.
  EXPECT_EQ(second, 0);
  EXPECT_EQ(loader_->PendingCount(), 1u);
  loader_->Pump();
  EXPECT_EQ(second, 1);
}

TEST_F(AssetLoaderTest, MissingAssetCompletesAsNoneAndIsLogged) {
  bool called = false;
  // Starts as a real asset, so the null seen below must have come from the callback.
  AssetPtr got = std::make_shared<TextAsset>("x", "y");
  loader_->LoadAsync("Assets/AssetBundle/MasterData/Nothing.json", AssetType::Text, [&](AssetPtr a) {
    called = true;
    got = a;
  });
  loader_->Pump();
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_NE(logged_[0].find("Nothing.json"), std::string::npos);
  EXPECT_FALSE(loader_->IsLoaded("Assets/AssetBundle/MasterData/Nothing.json"));
}

TEST_F(AssetLoaderTest, SameObjectUntilReleasedThenReadAgain) {
  const std::string key = "Assets/AssetBundle/IconItem/IconItem_0001.png";
  auto first = loader_->LoadNow(key, AssetType::Any);
  ASSERT_TRUE(std::dynamic_pointer_cast<platform::assets::TextureAsset>(first));
  EXPECT_EQ(loader_->LoadNow(key, AssetType::Any), first);
  // The file changes before the release, so the bytes read afterwards show whether the second load
  // went back to disk.
  std::ofstream(dir_ / "assets" / "IconItem" / "IconItem_0001.png") << "PNG2";
  loader_->Release(key);
  auto second = loader_->LoadNow(key, AssetType::Any);
  ASSERT_TRUE(second);
  // The first pointer is still held, so its address cannot have been reused and the comparison is
  // sound.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Bytes(), "PNG2");
}

}  // namespace

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace {

TEST_F(AssetLoaderTest, TheEnginesFrameCompletesWaitingLoads) {
  StartEngine();
  bool called = false;
  loader_->LoadAsync("Assets/AssetBundle/MasterData/Table.json", AssetType::Text, [&](AssetPtr a) {
    called = a != nullptr;
  });
  EXPECT_FALSE(called);
  // No Pump call is made here: the frame itself has to reach the waiting load.
  engine->Frame();
  EXPECT_TRUE(called);

  // The pump leaves the frame with nothing waiting; a load asked for later brings it back.
  engine->Frame();
  engine->Frame();
  int later = 0;
  loader_->LoadAsync("Assets/AssetBundle/MasterData/Table.json", AssetType::Text, [&](AssetPtr a) {
    // Adds 1 only for a real asset, so a total of 1 means exactly one successful completion.
    later += a != nullptr;
  });
  engine->Frame();
  EXPECT_EQ(later, 1);
}

}  // namespace
