// Rig data assets read from our own files: what they hold, what they refuse, and that
// unloading one frees its textures.
#include <gtest/gtest.h>

#include <string>

#include "platform/rig/RigDataAsset.h"

namespace {

using platform::assets::Material;
using platform::assets::Texture;
using platform::rig::RigDataAsset;

// A complete rig in one text. The texture is 8 by 2 with a single color, so its 16 pixels must all
// come out as 0x11223344. The atlas text has a page line and one region line, and the test expects
// both names among the regions.
const char* kRig = R"({"name": "Hero_001", "scale": 0.01,
  "skeleton": {"bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 60}],
               "slots": [{"name": "Collision", "bone": "root", "attachment": "Collision"}],
               "attachments": [{"name": "Collision", "type": "boundingbox",
                                "vertices": [[-40, 0], [40, 0], [40, 120], [-40, 120]]}]},
  "atlases": [{"name": "Hero_001_Atlas", "text": "Hero_001.png\nsize: 8,8\nBody\n  xy: 0, 0\n",
               "materials": [{"name": "Hero_001_Material",
                              "texture": {"name": "Hero_001", "width": 8, "height": 2, "color": "11223344"}}]}],
  "mix": {"from": ["Idle"], "to": ["Attack"], "duration": [0.15], "default": 0.3}})";

// Null stands both for a refused text and for an asset of another type. The key is fixed and
// differs from the name in the text, so a test can tell Key() from Name().
std::shared_ptr<RigDataAsset> Read(const std::string& text, std::string* error = nullptr) {
  return std::dynamic_pointer_cast<RigDataAsset>(RigDataAsset::Read("key_RigData.asset", text, error));
}

TEST(RigDataAssetFile, HoldsTheSkeletonAtlasesScaleAndMixSettings) {
  // Taken before the read, because the count is not tied to one rig: the test compares against
  // this baseline, not against zero.
  const std::size_t textures = Texture::LiveCount();
  auto rig = Read(kRig);
  ASSERT_TRUE(rig);
  EXPECT_EQ(rig->Name(), "Hero_001");
  EXPECT_EQ(rig->Key(), "key_RigData.asset");
  EXPECT_FLOAT_EQ(rig->Scale(), 0.01f);
  EXPECT_EQ(rig->fromAnimation, std::vector<std::string>{"Idle"});
  EXPECT_EQ(rig->toAnimation, std::vector<std::string>{"Attack"});
  EXPECT_EQ(rig->duration, std::vector<float>{0.15f});
  EXPECT_FLOAT_EQ(rig->defaultMix, 0.3f);
  // Must come before GetSkeletonData(), which also reads a skeleton that was not read yet and
  // would hide a late read.
  ASSERT_TRUE(rig->HasSkeletonData()) << "read at once";
  auto skeleton = rig->GetSkeletonData();
  ASSERT_EQ(skeleton->bones.size(), 2u);
  EXPECT_EQ(skeleton->bones[1].parent, "root");
  EXPECT_FLOAT_EQ(skeleton->bones[1].position.y, 60);
  ASSERT_EQ(skeleton->attachments.size(), 1u);
  EXPECT_EQ(skeleton->attachments[0].type, platform::rig::AttachmentType::BoundingBox);
  EXPECT_EQ(skeleton->attachments[0].vertices.size(), 4u);

  ASSERT_EQ(rig->AtlasAssets().size(), 1u);
  const auto atlas = rig->AtlasAssets()[0];
  EXPECT_EQ(atlas->Name(), "Hero_001_Atlas");
  EXPECT_EQ(atlas->Regions(), (std::vector<std::string>{"Hero_001.png", "Body"}));
  // Held past Destroy() below, so the test can see the texture emptied while a handle to it still
  // exists.
  const auto texture = atlas->Materials().at(0)->MainTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 8);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(texture->Pixels(), std::vector<uint32_t>(16, 0x11223344u));
  EXPECT_EQ(Texture::LiveCount(), textures + 1);

  // Unloading frees every part, whoever still points at them.
  rig->Destroy();
  EXPECT_TRUE(rig->IsDestroyed());
  EXPECT_TRUE(texture->IsDestroyed());
  EXPECT_TRUE(texture->Pixels().empty());
  EXPECT_EQ(Texture::LiveCount(), textures);
  EXPECT_FALSE(rig->HasSkeletonData());
}

TEST(RigDataAssetFile, RefusesFilesThatHoldNoRig) {
  // Pairs a text with a fragment of the message it must cause; the rest of the message is free to
  // change.
  struct Case {
    const char* text;
    const char* why;
  };
  for (const auto& c : std::vector<Case>{
           {"not json", "not a JSON object"},
           {"[1, 2]", "not a JSON object"},
           {R"({"name": "x"})", "no skeleton"},
           {R"({"skeleton": {"bones": [], "slots": [{"name": "s", "bone": "gone"}]}})", "names no bone"},
           {R"({"skeleton": {"attachments": [{"name": "b", "vertices": [[1]]}]}})", "two numbers"},
           {R"({"skeleton": {}, "atlases": [{"materials": [{"texture": {"width": 100000, "height": 100000}}]}]})",
            "size out of range"},
       }) {
    // Fresh for each row, so a message left by the row before cannot satisfy the check.
    std::string error;
    EXPECT_EQ(Read(c.text, &error), nullptr) << c.text;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.text << ": " << error;
  }
}

TEST(RigDataAssetFile, ARuntimeRigIsBuiltFromItsParts) {
  auto text = std::make_shared<platform::assets::TextAsset>("skeleton", R"({"bones": [{"name": "root"}]})");
  auto material = std::make_shared<Material>("m", std::make_shared<Texture>("t", 1, 1, std::vector<uint32_t>{7}));
  auto atlas = platform::rig::AtlasAsset::CreateRuntimeInstance(
      std::make_shared<platform::assets::TextAsset>("atlas", "page.png\n"), {material}, true);
  EXPECT_TRUE(atlas->IsInitialized());
  // With false the skeleton waits for the first GetSkeletonData(), so HasSkeletonData() has to be
  // asked first.
  auto lazy = RigDataAsset::CreateRuntimeInstance(text, {atlas}, false, 2.0f);
  EXPECT_FALSE(lazy->HasSkeletonData());
  EXPECT_TRUE(lazy->GetSkeletonData());
  EXPECT_FLOAT_EQ(lazy->Scale(), 2.0f);
  // Neither an atlas text nor a texture is given here, and the same true that initialized the
  // atlas above must leave this one uninitialized.
  auto untextured = platform::rig::AtlasAsset::CreateRuntimeInstance(nullptr, {std::make_shared<Material>("bare")}, true);
  EXPECT_FALSE(untextured->IsInitialized());
}

}  // namespace
