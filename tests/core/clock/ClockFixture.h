#pragma once
// The clock component on the test bed's engine, its managers beside it, the bed's save
// folder and a scripted time server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "core/UserCommonManager.h"
#include "net/AppRestClient.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/l10n/Localizer.h"
#include "services/NotificationManager.h"
#include "services/TrackingManager.h"
#include "shell/FontManager.h"
#include "shell/SoundManager.h"
#include "store/DataStore.h"
#include "support/TestBed.h"

namespace clocktest {

namespace fs = std::filesystem;
using Orvane::Network::AppRestClient;
using Reply = AppRestClient::Reply;

class ClockFixture : public orvane_test::TestBed {
 protected:
  ClockFixture() : TestBed(false) {}

  void SetUp() override {
    TestBed::SetUp();
    std::string error;
    ASSERT_TRUE(platform::config::Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), &error))
        << error;
    folder_ = dataDir;
    ASSERT_TRUE(platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error))
        << error;

    AppRestClient::SetTransport([this](const std::string& path, bool isBackGround, AppRestClient::Deliver deliver) {
      requests_.push_back(path + (isBackGround ? " background" : " foreground"));
      if (replies_.empty()) return;  // unanswered: still on its way
      Reply r = replies_.front();
      replies_.pop_front();
      deliver(r);
    });
    AppRestClient::SetStandardErrorHandler([this](int32_t code) { standardErrors_.push_back(code); });

    StartEngine();
    manual_ = clock;
    auto* go = platform::engine::GameObject::Create("Director");
    font_ = go->AddComponent<Orvane::FontManager>();
    sound_ = go->AddComponent<Orvane::SoundManager>();
    clock_ = go->AddComponent<Orvane::Utility::UserCommonManager>();
    clock_->SetServices({font_, sound_, &notification_, &tracking_});
  }

  // The server answers the next time request with this time.
  void AnswerTime(int64_t serverTime) { replies_.push_back(Reply::Success("{\"time\": " + std::to_string(serverTime) + "}")); }
  void Answer(Reply reply) { replies_.push_back(std::move(reply)); }

  // Synchronises with the server time s now.
  void SyncAt(int64_t s) {
    AnswerTime(s);
    bool done = false;
    clock_->UpdateServerTime([&done] { done = true; });
    ASSERT_TRUE(done);
  }

  // Advances real time and runs one frame.

  fs::path folder_;
  std::shared_ptr<platform::engine::ManualClock> manual_;
  Orvane::FontManager* font_ = nullptr;
  Orvane::SoundManager* sound_ = nullptr;
  Orvane::Utility::UserCommonManager* clock_ = nullptr;
  Orvane::NotificationManager notification_;
  Orvane::TrackingManager tracking_;
  std::deque<Reply> replies_;
  std::vector<std::string> requests_;
  std::vector<int32_t> standardErrors_;
};

}  // namespace clocktest
