/*
 * Runs a GameServer for the lifetime of one object: the constructor makes a folder, fills in empty
 * options and starts the server, and the destructor takes both down.
 */
#include "gameserver/Loopback.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace gameserver {

LoopbackServer::LoopbackServer(Options options) {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-gameserver-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  folder_ = pattern;
  if (options.tlsDir.empty()) options.tlsDir = folder_ / "tls";
  if (options.apiKey.empty()) options.apiKey = kApiKey;
  if (options.cooperationApiKey.empty()) options.cooperationApiKey = kCooperationApiKey;
  if (options.debugApiKey.empty()) options.debugApiKey = kDebugApiKey;
  if (options.receiptKey.empty()) options.receiptKey = kReceiptKey;
  // The suites assert on what was sent.
  options.logContents = true;
  options.host = "127.0.0.1";
  options.port = 0;
  try {
    server_ = std::make_unique<GameServer>(std::move(options));
    server_->Start();
  } catch (...) {
    // The destructor does not run when a constructor throws, so cleanup is done here too. The
    // server goes before its folder, and the error_code form keeps a failed removal from replacing
    // the first exception.
    server_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    throw;
  }
}

LoopbackServer::~LoopbackServer() {
  server_.reset();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

}  // namespace gameserver
