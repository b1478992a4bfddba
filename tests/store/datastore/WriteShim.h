#pragma once
// Faults injected under the save store: from the n-th call on, every write (or rename)
// touching the given folder fails with the given error, as on a disk that filled up and
// stays full, until Disarm(). The calls of the store reach these through the C library's
// own names, so nothing in the store knows about them.
#include <filesystem>

namespace storetest::shim {

void FailWritesFrom(const std::filesystem::path& folder, int n, int error);
void FailRenamesFrom(const std::filesystem::path& folder, int n, int error);
// Counts calls without failing any.
void Count(const std::filesystem::path& folder);
void Disarm();
int Writes();   // writes into the folder since arming
int Renames();  // renames in the folder since arming

}  // namespace storetest::shim
