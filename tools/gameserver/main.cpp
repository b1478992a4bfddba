// gameserver --tls-dir DIR [--port N] [--database FILE] [--faults FILE] [--seed FILE] [--clock-offset S]
//            [--secrets FILE] [--development]
// The loopback game server: serves the game API, cooperation, identity and debug
// servers over TLS on a loopback address until interrupted. The API keys, which the
// client sends, come from the settings (secrets.api_key, secrets.cooperation_api_key,
// secrets.debug_api_key). The receipt key is the server's own, in its secrets file
// (made at first start, the owner's only); --development trusts the desktop store
// stand-in's development key instead.
#include <arpa/inet.h>
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "gameserver/AppArea.h"
#include "gameserver/CooperationArea.h"
#include "gameserver/GameServer.h"
#include "gameserver/Tls.h"
#include "platform/config/Settings.h"
#include "platform/sdk/StorePurchasing.h"

namespace {

bool IsLoopbackHost(const std::string& host) {
  in_addr v4{};
  in6_addr v6{};
  if (host == "localhost") return true;
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace

int main(int argc, char** argv) {
  Orvane::CommandLine::Program program(
      "gameserver", "The loopback game server: game API, cooperation, identity and debug servers over TLS.");
  CLI::App& app = program.App();
  gameserver::Options options;
  std::string tlsDir;
  std::string database;
  std::string faults;
  bool quiet = false;
  app.add_option("--tls-dir", tlsDir, "Folder of the authority and certificate (made at first start)")->required();
  app.add_option("--port", options.port, "Port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
  app.add_option("--host", options.host, "Loopback address to listen on")->capture_default_str();
  app.add_option("--database", database, "SQLite file of the server's state (default: in memory)");
  app.add_option("--faults", faults, "Fault script to play (JSON)");
  app.add_option("--threads", options.threads, "Worker threads")->check(CLI::Range(1, 1024));
  app.add_flag("--quiet", quiet, "No line per request");
  std::string secretsFile;
  app.add_option("--secrets", secretsFile, "The server's own secrets file (default: secrets.json in the TLS folder)");
  bool development = false;
  app.add_flag("--development", development,
               "Trust the desktop store stand-in's development receipt key (scripts/run.sh and tests)");
  std::string seed;
  app.add_option("--seed", seed, "Seed data (JSON): accounts and what the app paths answer")->check(CLI::ExistingFile);
  int64_t clockOffset = 0;
  // 100 * 365 * 86400 is 3,153,600,000, more than a 32-bit int holds, so the bounds are computed
  // as long long and the value is kept in an int64_t.
  app.add_option("--clock-offset", clockOffset, "Seconds added to this machine's clock for the time the server tells")
      ->check(Orvane::CommandLine::WholeNumber(-100LL * 365 * 86400, 100LL * 365 * 86400));
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (!IsLoopbackHost(options.host)) return program.UsageError(options.host + " is not a loopback address");
  if (auto exit = program.Configure()) return *exit;

  auto& settings = platform::config::Settings::Instance();
  options.apiKey = settings.GetString("secrets.api_key");
  options.cooperationApiKey = settings.GetString("secrets.cooperation_api_key");
  options.debugApiKey = settings.GetString("secrets.debug_api_key");
  if (development) {
    options.receiptKey = platform::sdk::kDevelopmentReceiptKey;
  } else {
    // Skipped with --development, so --secrets has no effect beside that flag. With --tls-dir
    // certs and no --secrets the path is certs/secrets.json. A throw ends the run before the
    // server exists.
    try {
      options.receiptKey =
          gameserver::EnsureServerSecrets(secretsFile.empty() ? std::filesystem::path(tlsDir) / "secrets.json"
                                                               : std::filesystem::path(secretsFile))
              .receiptKey;
    } catch (const std::exception& e) {
      program.Report(e.what());
      return Orvane::CommandLine::kExitFailure;
    }
  }
  // Each pair ties a setting's name to the option holding its value, so the report names the
  // setting without printing a key. An empty key does not stop the start. The pointers refer into
  // options, so this loop has to run before options is moved into the server.
  for (const auto& [key, value] : {std::pair{"secrets.api_key", &options.apiKey},
                                   std::pair{"secrets.cooperation_api_key", &options.cooperationApiKey},
                                   std::pair{"secrets.debug_api_key", &options.debugApiKey}}) {
    if (value->empty()) program.Report(std::string(key) + " is not set; its paths refuse every request");
  }
  std::string badAppId;
  const auto sisterApps = gameserver::ParseAppIds(settings.GetString("gameserver.sister_apps"), &badAppId);
  if (!sisterApps) return program.UsageError("gameserver.sister_apps: " + badAppId + " is not an app id");
  options.sisterApps = *sisterApps;
  options.clockOffset = std::chrono::seconds(clockOffset);
  options.tlsDir = tlsDir;
  options.database = database;
  options.faultFile = faults;
  if (!quiet) {
    options.accessLog = [](std::string_view line) {
      // A string_view need not end in a null character, so its length is passed too; the flush
      // shows each line at once even when stdout is a pipe.
      std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
      std::fflush(stdout);
    };
  }

  // SIGINT and SIGTERM are taken by sigwait below, in no other thread.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit the signal mask of the thread that makes them, so this has to come before
  // the server starts. Otherwise a worker thread could receive the signal, and its default action
  // would end the process without Stop. A signal that comes during start or seeding stays pending
  // until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  gameserver::GameServer server(std::move(options));
  try {
    server.Start();
  } catch (const std::exception& e) {
    program.Report(e.what());
    return Orvane::CommandLine::kExitFailure;
  }
  // The seed goes into the running server, so a failure here stops it before leaving. The
  // listening line is printed afterwards, so a script that waits for that line finds the seed
  // loaded.
  if (!seed.empty()) {
    std::string error;
    if (!gameserver::LoadSeedFile(server, seed, &error)) {
      program.Report(error);
      server.Stop();
      return Orvane::CommandLine::kExitFailure;
    }
  }
  std::printf("gameserver: listening on %s (authority %s)\n", server.RootUrl().c_str(), server.CaFile().c_str());
  std::fflush(stdout);
  int signal = 0;
  // sigwait returns in ordinary code, not in a signal handler, so Stop is free to take locks and
  // join threads. Either signal ends with exit code 0.
  sigwait(&stopSignals, &signal);
  server.Stop();
  return 0;
}
