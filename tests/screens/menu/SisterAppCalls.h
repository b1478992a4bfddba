#pragma once
// A sister app's account as `calltool coop --app ID` drives it: the same cooperation
// server paths, sent over HTTPS with a client of the test's own, so the game's request
// layer and its tokens stay the player's.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>

#include "gameserver/GameServer.h"
#include "gameserver/Loopback.h"
#include "platform/http/Http.h"

namespace orvane_test {

class SisterAppCalls {
 public:
  SisterAppCalls(gameserver::GameServer& server, int app, std::string user)
      : server_(server), client_(platform::http::ClientOptions{server.CaFile().string()}), app_(app),
        user_(std::move(user)) {}

  // "coop --app ID create NAME": the account, then its login.
  bool Create(const std::string& name) {
    if (!Post("/user/create", {{"appId", app_}, {"userId", user_}, {"name", name}, {"passwd", Password()}}, false)) return false;
    const auto reply = Post("/login", {{"appId", app_}, {"userId", user_}, {"passwd", Password()}}, false);
    if (!reply) return false;
    token_ = (*reply)["data"].value("token", "");
    return !token_.empty();
  }
  // "coop --app ID link APP USER".
  bool Link(int app, const std::string& user) {
    return Post("/cooperation/apply", {{"target", {{"appId", app}, {"userId", user}}}}).has_value();
  }
  // "coop --app ID clear TYPE ID DEADLINE".
  bool Clear(int type, int id, int64_t deadline) {
    const nlohmann::json mission = {{"type", type}, {"id", id}, {"deadline", deadline}};
    return Post("/cooperation/achievement/update", {{"missionList", nlohmann::json::array({mission})}}).has_value();
  }
  // "coop --app ID list": the account's links as it sees them.
  nlohmann::json Links() {
    const auto reply = Post("/cooperation/app/list", nlohmann::json::object());
    return reply ? (*reply)["data"]["appList"] : nlohmann::json::array();
  }

 private:
  std::string Password() const { return "sister-pw-" + user_; }

  // The reply's body when the server answered 200.
  std::optional<nlohmann::json> Post(const std::string& path, const nlohmann::json& body, bool withToken = true) {
    platform::http::Request r;
    r.method = platform::http::Method::Post;
    r.url = server_.Url(gameserver::Area::Cooperation) + path;
    r.headers = {{"Content-Type", "application/json"}};
    if (withToken)
      r.headers.emplace_back("Auth", token_);
    else
      r.headers.emplace_back("ApiKey", gameserver::LoopbackServer::kCooperationApiKey);
    r.body = body.dump();
    std::optional<platform::http::Reply> got;
    client_.Send(std::move(r), [&](platform::http::Reply&& reply) { got = std::move(reply); });
    EXPECT_TRUE(client_.PumpUntil([&] { return got.has_value(); }, std::chrono::seconds(10))) << path;
    if (!got || got->status != 200) {
      ADD_FAILURE() << path << " answered " << (got ? static_cast<long>(got->status) : 0L) << ": " << (got ? got->body : "");
      return std::nullopt;
    }
    return nlohmann::json::parse(got->body, nullptr, false);
  }

  gameserver::GameServer& server_;
  platform::http::Client client_;
  int app_;
  std::string user_;
  std::string token_;
};

}  // namespace orvane_test
