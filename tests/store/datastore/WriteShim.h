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
// Counts the steps that change or order what the disk holds in the folder (flushes,
// links, renames, deletions that took effect); with killAt > 0 the process is killed
// (SIGKILL) right after the killAt-th of them, so a trial can stop a write between any
// two of its steps.
void CountSteps(const std::filesystem::path& folder, int killAt = 0);
int Steps();    // such steps since arming
int Writes();   // writes into the folder since arming
int Renames();  // renames in the folder since arming

}  // namespace storetest::shim
