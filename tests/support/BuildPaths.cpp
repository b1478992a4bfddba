/*
 * Hands out the two build-defined path macros through plain functions.
 */
#include "support/BuildPaths.h"

namespace orvane_test {

const char* SourceDir() { return ORVANE_SOURCE_PATH; }
const char* BinaryDir() { return ORVANE_BINARY_PATH; }

}  // namespace orvane_test
