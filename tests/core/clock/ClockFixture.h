#pragma once
// The clock component on the test bed's engine, its managers beside it, the bed's save
// folder and a loopback game server whose fault script answers the time requests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/UserCommonManager.h"
#include "net/NetFixture.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "services/NotificationManager.h"
#include "services/TrackingManager.h"
#include "shell/FontManager.h"
#include "shell/SoundManager.h"
#include "store/DataStore.h"

namespace clocktest {

namespace fs = std::filesystem;

class ClockFixture : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    std::string error;
    ASSERT_TRUE(platform::config::Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), &error))
        << error;
    PointSettingsAtServer(true);
    folder_ = dataDir;
    manual_ = clock;
    auto* go = platform::engine::GameObject::Create("Director");
    font_ = go->AddComponent<Orvane::FontManager>();
    sound_ = go->AddComponent<Orvane::SoundManager>();
    clock_ = go->AddComponent<Orvane::Utility::UserCommonManager>();
    clock_->SetServices({font_, sound_, &notification_, &tracking_});
  }

  // The server answers the next time request with this reply body.
  void AnswerBody(std::string body) {
    gameserver::Fault f;
    f.method = "GET";
    f.path = "/prod/time";
    f.body = std::move(body);
    f.count = 1;
    Server().Faults().Add(f);
  }
  // ... with this time.
  void AnswerTime(int64_t serverTime) {
    AnswerBody("{\"data\": {\"time\": " + std::to_string(serverTime) + "}}");
  }
  // The time requests the server has seen.
  size_t TimeRequests() { return Server().Log().ForPath("/prod/time").size(); }
  // Frames without time between them until the server has seen `count` time requests
  // and the client has nothing left running.
  bool SettleAfter(size_t count) {
    return PumpUntil(
        [&] { return TimeRequests() >= count && platform::http::HttpService::Get().RunningCount() == 0; });
  }

  // Synchronises with the server time s now.
  void SyncAt(int64_t s) {
    AnswerTime(s);
    bool done = false;
    clock_->UpdateServerTime([&done] { done = true; });
    ASSERT_TRUE(PumpUntil([&done] { return done; }));
  }

  fs::path folder_;
  std::shared_ptr<platform::engine::ManualClock> manual_;
  Orvane::FontManager* font_ = nullptr;
  Orvane::SoundManager* sound_ = nullptr;
  Orvane::Utility::UserCommonManager* clock_ = nullptr;
  Orvane::NotificationManager notification_;
  Orvane::TrackingManager tracking_;
};

}  // namespace clocktest
