#pragma once
// The clock component on a fresh engine with a manual clock, its managers beside it,
// a real save folder of its own and a scripted time server.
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

namespace clocktest {

namespace fs = std::filesystem;
using Orvane::Network::AppRestClient;
using Reply = AppRestClient::Reply;

class ClockFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::config::Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), &error))
        << error;
    std::string pattern = (fs::temp_directory_path() / "orvane-clock-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    Orvane::Data::DataStore::SetPersistentDataPath(folder_);
    platform::engine::Application::SetPersistentDataPath(folder_);  // the app root's own files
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

    manual_ = std::make_shared<platform::engine::ManualClock>();
    platform::engine::EngineOptions options;
    options.clock = manual_;
    engine_ = std::make_unique<platform::engine::Engine>(options);
    auto* go = platform::engine::GameObject::Create("Director");
    font_ = go->AddComponent<Orvane::FontManager>();
    sound_ = go->AddComponent<Orvane::SoundManager>();
    clock_ = go->AddComponent<Orvane::Utility::UserCommonManager>();
    clock_->SetServices({font_, sound_, &notification_, &tracking_});
  }

  void TearDown() override {
    engine_.reset();  // the clock writes the settings file as it goes
    AppRestClient::SetTransport(nullptr);
    AppRestClient::SetStandardErrorHandler(nullptr);
    Orvane::Data::DataStore::SetPersistentDataPath(fs::temp_directory_path() / "orvane-clock-unused");
    platform::engine::Application::SetPersistentDataPath(fs::temp_directory_path() / "orvane-clock-unused");
    fs::remove_all(folder_);
    platform::l10n::Localizer::Instance().SetCurrentLanguage("English");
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
  void Step(double seconds) {
    manual_->AdvanceSeconds(seconds);
    engine_->Frame();
  }

  fs::path folder_;
  std::shared_ptr<platform::engine::ManualClock> manual_;
  std::unique_ptr<platform::engine::Engine> engine_;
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
