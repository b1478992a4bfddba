/*
 * Checks the mapping between costumes and comrades in both directions on four sample pairs, then
 * the one value that is tested in a single direction.
 */
#include <gtest/gtest.h>

#include "core/EnumExtension.h"

namespace {

using namespace Orvane;

TEST(EnumExtension, ComradeAndCostumeKeepTheirNumbers) {
  struct Case {
    CostumeType costume;
    ComradeType comrade;
  };
  const Case cases[] = {
      {CostumeType::Hero, ComradeType::None},
      {CostumeType::Comrade1, ComradeType::Comrade1},
      {CostumeType::Comrade5, ComradeType::Comrade5},
      {CostumeType::Comrade12, ComradeType::Comrade12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnumExtension::GetComradeType(c.costume), c.comrade);
    EXPECT_EQ(EnumExtension::GetCostumeType(c.comrade), c.costume);
  }
  // No round trip here: All gives None, and None leads back to Hero.
  EXPECT_EQ(EnumExtension::GetComradeType(CostumeType::All), ComradeType::None);
}

}  // namespace
