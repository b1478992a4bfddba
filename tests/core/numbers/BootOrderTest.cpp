// A number formatted while static objects are still being built, from a file that does
// not include the number headers (its static object may be built before any that do).
#include <gtest/gtest.h>

#include <string>

std::string FormatDuringStaticInit();  // NumberUnitTest.cpp

namespace {

const std::string kFormattedEarly = FormatDuringStaticInit();

TEST(NumberBootOrder, TablesAreReadyForStaticObjectsOfEveryFile) { EXPECT_EQ(kFormattedEarly, "1.23A|2.5"); }

}  // namespace
