#pragma once
// A started server on a free port of 127.0.0.1, its TLS files in a fresh temporary
// folder that goes with it: what tests and tools start in-process.
#include <filesystem>
#include <memory>

#include "gameserver/GameServer.h"

namespace gameserver {

class LoopbackServer {
 public:
  // Keys left empty get fixed test values; an empty tlsDir gets the temporary folder.
  // The request log keeps bodies and credential headers.
  explicit LoopbackServer(Options options = {});
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  GameServer& Server() { return *server_; }
  GameServer* operator->() { return server_.get(); }
  const std::filesystem::path& Folder() const { return folder_; }

  static constexpr const char* kApiKey = "TestApiKey0000000000000000000000000a";
  static constexpr const char* kCooperationApiKey = "TestCooperationApiKey000000000000000000000000000b";
  static constexpr const char* kDebugApiKey = "TestDebugApiKey";
  static constexpr const char* kReceiptKey = "TestReceiptKey";

 private:
  std::filesystem::path folder_;
  std::unique_ptr<GameServer> server_;
};

}  // namespace gameserver
