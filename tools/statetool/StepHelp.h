#pragma once
// The step language of `statetool run`, as its --help prints it.
#include <string>

namespace statetool {

std::string StepLanguageHelp();

}  // namespace statetool
