#pragma once
// What each calltool subcommand's --help says beside its options.
#include <string>

namespace calltool {

// Empty for a subcommand without more to say.
std::string SubcommandFooter(const std::string& name);

}  // namespace calltool
