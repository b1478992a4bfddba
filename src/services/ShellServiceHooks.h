#pragma once
// Fills the hooks the shell's dialogs own for this floor: the in-app web page queue and
// the store's review flow. A composition root calls it before it builds the app root
// (the game, the tools that build one, the test beds); a static filler would not do,
// since the linker drops a library file nothing refers to.
namespace Orvane {

void InstallShellServiceHooks();

}  // namespace Orvane
