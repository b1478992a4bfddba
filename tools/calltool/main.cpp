// calltool send METHOD PATH [--api-key|--jwt|--auth-token] [JSON]
// calltool app login|appdata|time|pass|notices|delete [--user ID --password PW]
// calltool user create|name|mail|receive|transfer|upload|download|summary --data-dir DIR
// calltool debug list|upload|download|delete|backups --data-dir DIR [--slot N]
// calltool buy [TYPE|settle] --data-dir DIR
// calltool shop | receipt [PRODUCT] | invite [CODE|count] | ranking OP [CLASS] | coop [--app ID] OP [APP USER]
// calltool link google|apple [--user ID --password PW]
// Sends one request through the game's request layer in a headless engine and prints
// what it gave: the reply's status, code and payload, the exception with its code, or
// the dialog that leads back to Splash. Against --server URL (the root address of the
// servers), else against a loopback server it starts for the call.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "AreaCalls.h"
#include "Help.h"
#include "app/CommandLine.h"
#include "calltool/AdCommands.h"
#include "calltool/UserCommands.h"
#include "gameserver/AppArea.h"
#include "gameserver/CooperationArea.h"
#include "gameserver/Loopback.h"
#include "net/Api.h"
#include "net/OAuth2RestClient.h"
#include "net/records/OAuth2Records.h"
#include "platform/engine/GameObject.h"
#include "services/SchemeManager.h"
#include "net/NetworkDialogs.h"
#include "net/ReplyStream.h"
#include "net/RestException.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/http/HttpService.h"
#include "platform/l10n/Localizer.h"
#include "platform/sdk/StorePurchasing.h"
#include "store/DataStore.h"

namespace {

using namespace Orvane::Network;

// What receipts are signed with: the setting, else (as shipped) the store stand-in's
// development key, which only a development server trusts.
std::string ReceiptKey(platform::config::Settings& settings) {
  std::string key = settings.GetString("secrets.receipt_key");
  return key.empty() ? std::string(platform::sdk::kDevelopmentReceiptKey) : key;
}

// The dialogs as lines on stdout; each closes at once, as a tap would.
class PrintedDialogs final : public INetworkDialogs {
 public:
  void ShowLoadingDialog() override { cover_ = true; }
  void HideLoadingDialog() override { cover_ = false; }
  void HideLoadingDialogManual() override { cover_ = false; }
  bool IsActiveLoadingDialog() override { return cover_; }
  void OpenDialog0(const std::string& title, const std::string& body, std::function<void()> onClosed) override {
    std::printf("dialog: %s: %s\n", title.c_str(), body.c_str());
    if (onClosed) onClosed();
  }
  void OpenDialog2(const std::string& title, const std::string& body, const std::string& first,
                   const std::string& second, std::function<void(int)> onClosed) override {
    std::printf("dialog: %s: %s [%s] [%s] (answered: %s)\n", title.c_str(), body.c_str(), first.c_str(),
                second.c_str(), second.c_str());
    if (onClosed) onClosed(1);
  }
  void FadeAndLoadSplash() override { std::printf("back to Splash\n"); }

 private:
  bool cover_ = false;
};

std::string Kind(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const BadRequestException&) {
    return "BadRequestException";
  } catch (const InvalidJWTException&) {
    return "InvalidJWTException";
  } catch (const NotFoundException&) {
    return "NotFoundException";
  } catch (const InternalServerErrorException&) {
    return "InternalServerErrorException";
  } catch (const BadResultException&) {
    return "BadResultException";
  } catch (const NotReachableException&) {
    return "NotReachableException";
  } catch (const RetryCancelException&) {
    return "RetryCancelException";
  } catch (const RestException&) {
    return "RestException";
  } catch (const platform::async::TimeoutException&) {
    return "TimeoutException";
  } catch (...) {
    return "failure";
  }
}

// Pumps frames until done() holds or the request layer's time-out has surely passed.
bool PumpUntil(platform::engine::Engine& engine, const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(Api::CurrentTimeOut()) + 10);
  while (!done() && std::chrono::steady_clock::now() < limit) {
    engine.Frame();
    platform::http::HttpService::Get().Wait(std::chrono::milliseconds(5));
  }
  return done();
}

// The whole link: login, the sign-in page through the following browser, the deep link
// back, the token exchange, the link, then every link of the account.
int Link(Orvane::CommandLine::Program& program, platform::engine::Engine& engine,
         Orvane::Data::Network::OAuth2AccountType type, const Orvane::Data::Network::LoginInfo& account) {
  using Orvane::Utility::SchemeManager;
  platform::config::Settings::Instance().Set("os.browser", "follow");
  auto* scheme = platform::engine::GameObject::Create("Scheme")->AddComponent<SchemeManager>();
  OAuth2RestClient::SetSchemeManager(scheme);
  engine.Frame();
  std::optional<std::string> failure;
  auto fail = [&failure](const std::string& step) {
    return [&failure, step](int32_t code) { failure = step + " failed (code " + std::to_string(code) + ")"; };
  };
  bool loggedIn = false;
  auto login = Api::AppApi::Login(account, false, false)
                   .Subscribe([&](const ResultData&) { loggedIn = true; },
                              [&](std::exception_ptr e) { failure = "login failed (code " + std::to_string(ErrorCodeOf(e).value_or(0)) + ")"; },
                              [] {});
  if (!PumpUntil(engine, [&] { return loggedIn || failure; }) || failure) {
    program.Report(failure.value_or("login: no outcome"));
    return Orvane::CommandLine::kExitFailure;
  }
  std::optional<std::string> code;
  scheme->OnDeepLinkEvent().Connect([&code](SchemeManager::HostType host, const SchemeManager::QueryMap& q) {
    if (host == SchemeManager::HostType::OAuth2 && q.count("code")) code = q.at("code");
  });
  OAuth2RestClient::Authorize(type);
  std::printf("sign-in page opened\n");
  if (!PumpUntil(engine, [&] { return code.has_value(); })) {
    program.Report("the browser did not come back to the game");
    return Orvane::CommandLine::kExitFailure;
  }
  std::printf("deep link: oauth2\n");
  bool token = false;
  OAuth2RestClient::GetToken(*code, [&token] { token = true; }, fail("token"));
  if (!PumpUntil(engine, [&] { return token || failure; }) || failure) {
    program.Report(failure.value_or("token: no outcome"));
    return Orvane::CommandLine::kExitFailure;
  }
  std::printf("id token held\n");
  std::optional<Orvane::Data::Network::OAuthStatusData> linked;
  OAuth2RestClient::UserLickAccount([&linked](const auto& l) { linked = l; }, fail("link"));
  std::optional<Orvane::Data::Network::OAuthStatusDataList> links;
  if (PumpUntil(engine, [&] { return linked || failure; }) && !failure)
    OAuth2RestClient::GetStatus([&links](const auto& l) { links = l; }, fail("status"));
  if (!PumpUntil(engine, [&] { return links || failure; }) || failure) {
    program.Report(failure.value_or("link: no outcome"));
    return Orvane::CommandLine::kExitFailure;
  }
  for (const auto& l : links->List())
    std::printf("link: %s %s %s\n", l.ProviderName().c_str(), l.Status().c_str(), l.Name().c_str());
  std::fflush(stdout);
  return Orvane::CommandLine::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  Orvane::CommandLine::Program program("calltool", "Sends requests through the game's request layer.");
  CLI::App& app = program.App();
  app.require_subcommand(1);
  std::string server;
  std::string faults;
  app.add_option("--server", server, "Root address of the servers (default: a loopback server started for the call)");
  app.add_option("--faults", faults, "Fault script for the started loopback server (JSON)")->check(CLI::ExistingFile);

  CLI::App* send = app.add_subcommand("send", "One request: METHOD PATH [JSON]");
  std::string method;
  std::string path;
  std::string jsonText;
  bool jwt = false;
  bool apiKey = false;
  bool authToken = false;
  bool cooperation = false;
  bool identity = false;
  bool background = false;
  std::string token;
  send->add_option("METHOD", method, "GET or POST")->required()->check(CLI::IsMember({"GET", "POST"}, CLI::ignore_case));
  send->add_option("PATH", path, "The path below the server's base, beginning with /")->required();
  send->add_option("JSON", jsonText, "The body: a JSON object (GET: the query)");
  auto* credential = send->add_option_group("credential", "The credential (default: --api-key)");
  credential->add_flag("--api-key", apiKey, "The server's API key in \"ApiKey\"");
  credential->add_flag("--jwt", jwt, "The login token in \"Auth\"");
  credential->add_flag("--auth-token", authToken, "The identity server's id token in \"Authorization\"");
  credential->add_flag("--identity", identity, "The identity server, without a credential");
  credential->require_option(0, 1);
  send->add_flag("--cooperation", cooperation, "The cooperation server instead of the game API server");
  send->add_flag("--background", background, "The background form of the send");
  send->add_option("--token", token, "The token for --jwt or --auth-token (default with a started server: a new one)");
  CLI::App* appCommand = app.add_subcommand("app", "One app-area operation, after a login: login, appdata, time, pass, notices, delete");
  std::string operation;
  std::string user = "calltool";
  std::string password = "calltool";
  appCommand->add_option("OPERATION", operation, "The operation")
      ->required()
      ->check(CLI::IsMember({"login", "appdata", "time", "pass", "notices", "delete"}));
  appCommand->add_option("--user", user, "The account's user id")->capture_default_str();
  appCommand->add_option("--password", password, "The account's password (a started server makes the account)");
  calltool::UserOptions userOptions;
  CLI::App* userCommand = app.add_subcommand(
      "user", "One user-area operation on a data folder's save: create, name, mail, receive, transfer, upload, download, summary");
  userCommand->add_option("OPERATION", userOptions.operation, "The operation")
      ->required()
      ->check(CLI::IsMember({"create", "name", "mail", "receive", "transfer", "upload", "download", "summary"}));
  CLI::App* debugCommand =
      app.add_subcommand("debug", "One debug-server operation on a data folder's save: list, upload, download, delete, backups");
  debugCommand->add_option("OPERATION", userOptions.operation, "The operation")
      ->required()
      ->check(CLI::IsMember({"list", "upload", "download", "delete", "backups"}));
  for (CLI::App* c : {userCommand, debugCommand}) {
    c->add_option("--data-dir", userOptions.dataDir, "The folder of the save files (and of the account's id and password)")
        ->required();
    c->add_option("--user", userOptions.user, "The account's user id (default: the stored one)");
    c->add_option("--password", userOptions.password, "The account's password (default: the stored one)");
  }
  userCommand->add_option("--name", userOptions.name, "The name for name, and after create (create makes the title's default name)")->capture_default_str();
  userCommand->add_option("--transfer-id", userOptions.transferId, "transfer: move the account of --user here with this id");
  debugCommand->add_option("--slot", userOptions.slot, "The slot number")->capture_default_str();
  debugCommand->add_option("--title", userOptions.title, "The slot's title for upload");
  debugCommand->add_flag("--dev", userOptions.develop, "backups: the environment \"dev\" instead of \"prod\"");
  // The area commands run client operations after a login (coop: at both servers).
  std::vector<std::string> areaArgs;
  std::string transaction = "GPA.calltool.1";
  std::vector<CLI::App*> areaCommands;
  int32_t coopApp = 0;  // 0: this game's own account
  std::string buyDataDir;
  const std::pair<const char*, const char*> areas[] = {
      {"shop", "The shop lineup"},
      {"buy", "TYPE (default ShopGem600) | settle: the whole purchase road on --data-dir; prints each step, the ledger and the gems"},
      {"receipt", "A signed receipt for PRODUCT checked twice: accepted, then answered 40025"},
      {"invite", "CODE: enter an invitation code; count: the players invited"},
      {"ranking", "class | league [CLASS] | ranking [CLASS] | own | entry [CLASS] | update [CLASS] | refresh [CLASS] | maintenance"},
      {"coop", "login | apps | list | missions | create NAME | rename NAME | link APP USER | accept APP USER |"
               " reject APP USER | release APP USER | name APP USER | clear TYPE ID DEADLINE | reward APP"},
  };
  for (const auto& [name, help] : areas) {
    CLI::App* c = app.add_subcommand(name, help);
    c->add_option("ARGS", areaArgs, "What the operation takes");
    c->add_option("--user", user, "The account's user id")->capture_default_str();
    c->add_option("--password", password, "The account's password (a started server makes the account)");
    if (std::string(name) == "receipt") c->add_option("--transaction", transaction, "The receipt's transaction id")->capture_default_str();
    if (std::string(name) == "buy") c->add_option("--data-dir", buyDataDir, "The folder of the save files and the store's orders")->required();
    if (std::string(name) == "coop")
      c->add_option("--app", coopApp,
                    "Act as the --user account of this sister app (one of the server's gameserver.sister_apps): "
                    "create makes it, the others log in at the cooperation server only")
          ->check(CLI::Range(1, 99999));
    areaCommands.push_back(c);
  }
  CLI::App* linkCommand =
      app.add_subcommand("link", "Links an identity to the account: sign-in page, deep link, token, link; prints the links");
  std::string provider;
  linkCommand->add_option("PROVIDER", provider, "google or apple")->required()->check(CLI::IsMember({"google", "apple"}));
  linkCommand->add_option("--user", user, "The account's user id")->capture_default_str();
  linkCommand->add_option("--password", password, "The account's password (a started server makes the account)");
  // The ad flows: no server, only the SDK stand-ins and the app root's services.
  calltool::AdFlow adFlow;
  CLI::App* adCommand = app.add_subcommand("ad", "VIDEO: one rewarded video of that use (SpeedUp, Message, ...) from the load to the reward");
  adCommand->add_option("VIDEO", adFlow.video, "The use of the video")->required();
  CLI::App* consentCommand = app.add_subcommand("consent", "The consent form of the title's tap, then the privacy-options status");
  CLI::App* offerwallCommand =
      app.add_subcommand("offerwall", "The free-gem action: connect, open the offerwall, spend the balance, credit the mail");
  for (CLI::App* c : {adCommand, consentCommand, offerwallCommand})
    c->add_option("--data-dir", adFlow.dataDir, "The folder of the stand-ins' state files and the save files")->required();
  for (CLI::App* sub : app.get_subcommands({}))
    if (std::string footer = calltool::SubcommandFooter(sub->get_name()); !footer.empty()) sub->footer(footer);
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (program.VersionRequested()) return program.Configure().value_or(Orvane::CommandLine::kExitOk);
  const bool userMode = userCommand->parsed() || debugCommand->parsed();
  if (userMode) path = "/";
  if (adCommand->parsed() || consentCommand->parsed() || offerwallCommand->parsed()) path = "/";
  std::string areaCommand;
  for (CLI::App* c : areaCommands)
    if (c->parsed()) areaCommand = c->get_name();
  const bool linkMode = linkCommand->parsed();
  const bool appMode = appCommand->parsed() || linkMode;
  if (!areaCommand.empty()) {
    path = "/";
    method = "POST";
  }
  if (appMode) {
    path = "/";
    method = operation == "time" || operation == "appdata" ? "GET" : "POST";
  }
  if (path.empty() || path[0] != '/') return program.UsageError("PATH must begin with /");
  if (coopApp == Orvane::CooperationDefine::CooperationAppId)
    return program.UsageError("--app names a sister app; this game's own account is the default");
  Api::Body body = nullptr;
  if (!jsonText.empty()) {
    body = Api::Body::parse(jsonText, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return program.UsageError("JSON must be a JSON object");
  }
  if (auto exit = program.Configure()) return *exit;
  for (CLI::App* c : {adCommand, consentCommand, offerwallCommand}) {
    if (!c->parsed()) continue;
    if (std::string problem = Orvane::CommandLine::PrepareDataFolder(adFlow.dataDir); !problem.empty()) {
      program.Report("the data folder " + adFlow.dataDir + " " + problem);
      return Orvane::CommandLine::kExitFailure;
    }
    std::string error;
    if (platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error))
      platform::l10n::Localizer::Instance().SetCurrentLanguage("English");
    adFlow.command = c->get_name();
    const int code = calltool::RunAdFlow(adFlow);
    if (code == 2) return program.UsageError("unknown video " + adFlow.video);
    return code == 0 ? Orvane::CommandLine::kExitOk : Orvane::CommandLine::kExitFailure;
  }

  auto& settings = platform::config::Settings::Instance();
  std::unique_ptr<gameserver::LoopbackServer> loopback;
  if (server.empty()) {
    gameserver::Options options;
    options.apiKey = settings.GetString("secrets.api_key");
    options.cooperationApiKey = settings.GetString("secrets.cooperation_api_key");
    options.debugApiKey = settings.GetString("secrets.debug_api_key");
    options.receiptKey = ReceiptKey(settings);
    options.faultFile = faults;
    if (auto apps = gameserver::ParseAppIds(settings.GetString("gameserver.sister_apps"))) options.sisterApps = *apps;
    try {
      loopback = std::make_unique<gameserver::LoopbackServer>(options);
    } catch (const std::exception& e) {
      program.Report(std::string("cannot start the loopback server: ") + e.what());
      return Orvane::CommandLine::kExitFailure;
    }
    server = loopback->Server().RootUrl();
    settings.Set("server.ca_file", loopback->Server().CaFile().string());
  } else if (!faults.empty()) {
    return program.UsageError("--faults needs the started loopback server (no --server)");
  }
  while (!server.empty() && server.back() == '/') server.pop_back();
  settings.Set("server.api_url", server + "/prod");
  settings.Set("server.cooperation_url", server + "/prod-v3");
  settings.Set("server.identity_url", server);
  settings.Set("server.debug_url", server + "/debug");

  if (coopApp != 0 && loopback) {
    // A sister app's account is no account of the game server.
    gameserver::AddCooperationUser(loopback->Server(), coopApp, user, password);
  } else {
    if ((appMode || !areaCommand.empty()) && loopback) gameserver::AddAccount(loopback->Server(), gameserver::Area::Game, user, password);
    if (areaCommand == "coop" && loopback) gameserver::AddAccount(loopback->Server(), gameserver::Area::Cooperation, user, password);
  }
  const gameserver::Area area = cooperation ? gameserver::Area::Cooperation : gameserver::Area::Game;
  if (jwt) {
    if (token.empty() && loopback) token = loopback->Server().IssueLoginToken(area, "calltool");
    (cooperation ? Api::cooperationJwt : Api::jwt) = token;
  }
  if (authToken) {
    if (token.empty() && loopback) token = loopback->Server().IssueLoginToken(gameserver::Area::Identity, "calltool");
    Api::authToken = token;
  }
  std::string error;
  if (platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error))
    platform::l10n::Localizer::Instance().SetCurrentLanguage("English");

  platform::engine::Engine engine(platform::engine::EngineOptions{});
  SetNetworkDialogs(std::make_shared<PrintedDialogs>());
  if (userMode) {
    if (std::string problem = Orvane::CommandLine::PrepareDataFolder(userOptions.dataDir); !problem.empty()) {
      program.Report("the data folder " + userOptions.dataDir + " " + problem);
      return Orvane::CommandLine::kExitFailure;
    }
    platform::engine::Application::SetPersistentDataPath(userOptions.dataDir);
    Orvane::Data::DataStore::SetPersistentDataPath(userOptions.dataDir);
    const int status = userCommand->parsed() ? calltool::RunUser(engine, userOptions) : calltool::RunDebug(engine, userOptions);
    std::fflush(stdout);
    return status;
  }
  if (areaCommand == "buy") {
    if (std::string problem = Orvane::CommandLine::PrepareDataFolder(buyDataDir); !problem.empty()) {
      program.Report("the data folder " + buyDataDir + " " + problem);
      return Orvane::CommandLine::kExitFailure;
    }
    platform::engine::Application::SetPersistentDataPath(buyDataDir);
    Orvane::Data::DataStore::SetPersistentDataPath(buyDataDir);
  }
  if (!areaCommand.empty()) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(Api::CurrentTimeOut()) * 4 + 10);
    const calltool::Until until = [&](const std::function<bool()>& done) {
      while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        engine.Frame();
        platform::http::HttpService::Get().Wait(std::chrono::milliseconds(5));
      }
      return true;
    };
    calltool::AreaCall call{areaCommand, areaArgs, Orvane::Data::Network::LoginInfo(user, password), ReceiptKey(settings), transaction,
                            coopApp};
    const int code = calltool::RunAreaCall(call, until);
    std::fflush(stdout);
    if (code == 2) return program.UsageError("unknown arguments for " + areaCommand);
    return code == 0 ? Orvane::CommandLine::kExitOk : Orvane::CommandLine::kExitFailure;
  }
  if (linkMode) return Link(program, engine, provider == "google" ? Orvane::Data::Network::OAuth2AccountType::Google
                                                                  : Orvane::Data::Network::OAuth2AccountType::Apple,
                            Orvane::Data::Network::LoginInfo(user, password));
  const RequestType type = method == "POST" || method == "post" ? RequestType::Post : RequestType::Get;
  Api::Stream stream;
  const ApiType apiType = cooperation ? ApiType::CooperationApi : ApiType::GameApi;
  const JwtType jwtType = cooperation ? JwtType::CooperationJwt : JwtType::GameJwt;
  const Orvane::Data::Network::LoginInfo account(user, password);
  if (appMode) {
    // Every operation but the login and the time logs in first.
    auto then = [operation](const ResultData&) -> Api::Stream {
      if (operation == "appdata") return Api::AppApi::GetAppData();
      if (operation == "pass") return Api::AppApi::GetPassHeldData();
      if (operation == "notices") return Api::AppApi::GetNoticeInfo();
      return Api::AppApi::StartUserSaveDataDeleting();
    };
    if (operation == "time")
      stream = Api::AppApi::GetServerTime(false);
    else if (operation == "login")
      stream = Api::AppApi::Login(account, false, false);
    else
      stream = rx::ContinueWith<ResultData, ResultData>(Api::AppApi::Login(account, false, false), then);
  } else if (identity)
    stream = Api::ObservableSendRequestToCognito(type, path, body, 0);
  else if (authToken)
    stream = Api::ObservableSendRequestWithAuthToken(type, path, body, 0, false);
  else if (jwt)
    stream = background ? Api::ObservableSendRequestBackgroundWithJWT(type, jwtType, path, body, 0)
                        : Api::ObservableSendRequestWithJWT(type, jwtType, path, body, 0);
  else
    stream = background ? Api::ObservableSendRequestBackgroundWithApiKey(type, apiType, path, body, 0)
                        : Api::ObservableSendRequestWithApiKey(type, apiType, path, body, 0);

  bool ended = false;
  int exitCode = Orvane::CommandLine::kExitFailure;
  auto subscription = stream.Subscribe(
      [&](const ResultData& r) {
        std::printf("ResponseCode %lld, ErrorCode %d\n", static_cast<long long>(r.ResponseCode), r.ErrorCode);
        // Login tokens are credentials: never shown.
        nlohmann::json shown = r.JsonObject;
        if (shown.is_object())
          for (const char* key : {"token", "id_token", "access_token", "refresh_token"})
            if (shown.contains(key)) shown[key] = "(hidden)";
        std::printf("%s\n", r.HasPayload() ? shown.dump(2).c_str() : "no payload");
        exitCode = Orvane::CommandLine::kExitOk;
      },
      [&](std::exception_ptr e) {
        std::printf("%s: %s (code %d)\n", Kind(e).c_str(), MessageOf(e).c_str(), ErrorCodeOf(e).value_or(0));
        ended = true;
      },
      [&] {
        if (exitCode != Orvane::CommandLine::kExitOk) std::printf("completed without a value\n");
        ended = true;
      });
  // The request layer's own time-out ends every exchange; this only guards the tool.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(Api::CurrentTimeOut()) + 10);
  while (!ended && std::chrono::steady_clock::now() < limit) {
    engine.Frame();
    platform::http::HttpService::Get().Wait(std::chrono::milliseconds(5));
  }
  std::fflush(stdout);
  if (!ended) {
    program.Report("no outcome");
    return Orvane::CommandLine::kExitFailure;
  }
  return exitCode;
}
