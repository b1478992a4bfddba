#pragma once
// The save password's key ahead of its first use.
#include <string>

namespace platform::savefile {

// Starts deriving the password's key on a worker thread, so that the first file opened
// or written finds it ready instead of deriving it on the spot (twenty thousand rounds
// of HMAC). Does nothing when the key is known or under way, or the password is empty.
void PrepareKey(const std::string& password);

}  // namespace platform::savefile
