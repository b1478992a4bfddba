#pragma once
// Where this checkout's sources and its build folder are. The paths live in one small
// object (BuildPaths.cpp): a test source that named them itself would compile differently
// in every clone, and the compile cache could never serve it to another one.
// The test programs see ORVANE_SOURCE_DIR and ORVANE_BINARY_DIR as calls of these.

namespace orvane_test {

const char* SourceDir();
const char* BinaryDir();

}  // namespace orvane_test
