// soundtool as a user runs it: the list of ids and clips, and one sound played through
// the sound manager (SDL's dummy driver stands for a sound card) or described without one.
#include <gtest/gtest.h>

#include "ProgramsFixture.h"

namespace {

using programs_test::Outcome;
using programs_test::ProgramsTest;
using programs_test::Quote;

TEST_F(ProgramsTest, SoundToolListsEveryIdWithALoadingClipAndPlaysOneOrDescribesIt) {
  const std::string tool = Quote(Built("soundtool").string());
  const Outcome list = Run(tool + " list");
  EXPECT_EQ(list.code, 0) << list.err;
  EXPECT_NE(list.out.find("131 of 131 ids have a clip that loads"), std::string::npos) << list.out;

  const Outcome played = Run(tool + " play SE0010", "SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(played.code, 0) << played.err;
  EXPECT_NE(played.out.find("playing SE0010: "), std::string::npos) << played.out << played.err;

  const Outcome silent = Run(tool + " play CommonButtonOk", "SDL_AUDIODRIVER=no-such-driver");
  EXPECT_EQ(silent.code, 0) << silent.err;
  EXPECT_NE(silent.out.find("SE0001: "), std::string::npos) << silent.out;
  EXPECT_NE(silent.out.find(" s, "), std::string::npos) << silent.out;

  const Outcome unknown = Run(tool + " play NoSuchSound");
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("unknown sound id"), std::string::npos) << unknown.err;
}

}  // namespace
