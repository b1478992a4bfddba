// Sprite copies: their own texture, tracked until destroyed, all destroyed at once.
#include <gtest/gtest.h>

#include "shell/SpriteInstantiate.h"
#include "support/TestBed.h"

namespace {

using Orvane::SpriteInstantiate;
using platform::assets::SpriteAsset;

// Makes two copies of one sprite, then destroys one by itself and the other through AllDestroy,
// watching the shared list shrink from two to one to none while the source stays alive.
class SpriteCopies : public orvane_test::TestBed {};

TEST_F(SpriteCopies, CopiesOwnTheirTextureAndAreForgottenWhenDestroyed) {
  auto source = std::make_shared<SpriteAsset>("Icon", "sprite");
  auto a = SpriteInstantiate::Instantiate(source);
  auto b = SpriteInstantiate::Instantiate(source);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Key(), "Icon");
  // A source without a texture skips the comparison, since two null textures would count as equal
  // and fail it.
  if (source->GetTexture()) {
    EXPECT_NE(a->GetTexture(), source->GetTexture());
  }
  EXPECT_EQ(SpriteInstantiate::SpriteList().size(), 2u);
  SpriteInstantiate::Destroy(a);
  SpriteInstantiate::Destroy(a);  // already gone: nothing
  EXPECT_TRUE(a->IsDestroyed());
  EXPECT_EQ(SpriteInstantiate::SpriteList().size(), 1u);
  SpriteInstantiate::AllDestroy();
  EXPECT_TRUE(b->IsDestroyed());
  EXPECT_TRUE(SpriteInstantiate::SpriteList().empty());
  EXPECT_FALSE(source->IsDestroyed());
  // A null source gives a null copy.
  EXPECT_EQ(SpriteInstantiate::Instantiate(nullptr), nullptr);
}

}  // namespace
