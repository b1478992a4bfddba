#pragma once
// calltool user ... and calltool debug ...: the user area's and the debug save server's
// operations through the game's clients, on the save files of a data folder.
#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"

namespace calltool {

struct UserOptions {
  std::string operation;
  std::string dataDir;  // the save files; the account's id and password are kept there
  std::string user;     // override of the stored id
  std::string password;  // override of the stored password
  std::string name = "Player";
  std::string transferId;
  int32_t slot = 1;
  std::string title;
  bool develop = false;
};

// Exit status: 0 when the operation's completion ran.
int RunUser(platform::engine::Engine& engine, const UserOptions& o);
int RunDebug(platform::engine::Engine& engine, const UserOptions& o);

}  // namespace calltool
