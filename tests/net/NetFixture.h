/*
 * Runs request-layer tests against a real HTTPS exchange with a server inside the test process,
 * without real dialogs. SetUp starts the server, writes its addresses and keys into the settings,
 * then starts the engine and installs the recording dialogs. A test gets a reply stream,
 * subscribes through Watch or Await, and PumpUntil steps frames until the stream has ended. What
 * came back collects in an Outcome, and what the player would have seen collects in the dialogs
 * object. Game time stands still while pumping, so a time-out counted in game time does not run
 * out by itself.
 */
#pragma once
// A loopback game server on a free port, the settings pointed at it, an engine on the
// manual clock, English texts and a recording stand-in for the network dialogs.
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameserver/Loopback.h"
#include "net/Api.h"
#include "net/NetworkDialogs.h"
#include "net/RestException.h"
#include "platform/async/Reactive.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/http/HttpService.h"
#include "platform/l10n/Localizer.h"
#include "support/TestBed.h"

namespace orvane_test {

// Records what the request layer asked of the dialogs. The network dialog closes at
// once (as a tap would); the retry dialog waits for Press().
class RecordingDialogs : public Orvane::Network::INetworkDialogs {
 public:
  // The buttons value tells which call opened it: 0 from OpenDialog0, 2 from OpenDialog2.
  struct Opened {
    std::string title;
    std::string body;
    int buttons = 0;
  };
  bool coverActive = false;
  int coverShows = 0;
  int coverHides = 0;
  int manualHides = 0;
  int splashLoads = 0;
  std::vector<Opened> opened;
  std::function<void(int)> pendingRetry;

  void ShowLoadingDialog() override {
    coverActive = true;
    ++coverShows;
  }
  void HideLoadingDialog() override {
    coverActive = false;
    ++coverHides;
  }
  void HideLoadingDialogManual() override {
    coverActive = false;
    ++manualHides;
  }
  bool IsActiveLoadingDialog() override { return coverActive; }
  void OpenDialog0(const std::string& title, const std::string& body, std::function<void()> onClosed) override {
    // Recorded before the callback runs, so a dialog opened from inside the callback lands after
    // this one in the list.
    opened.push_back({title, body, 0});
    if (onClosed) onClosed();
  }
  void OpenDialog2(const std::string& title, const std::string& body, const std::string&, const std::string&,
                   std::function<void(int)> onClosed) override {
    opened.push_back({title, body, 2});
    // Kept, not called: the request stays undecided until a test calls pendingRetry with a button
    // index. A second retry dialog replaces the first one's callback.
    pendingRetry = std::move(onClosed);
  }
  void FadeAndLoadSplash() override { ++splashLoads; }
};

// How one reply stream ended.
struct Outcome {
  // Set by an error as well as by completion; error tells the two apart. It stays false when the
  // wait ran out.
  bool ended = false;
  int values = 0;
  std::optional<Orvane::Network::ResultData> value;
  std::exception_ptr error;

  bool CompletedEmpty() const { return ended && values == 0 && !error; }
  // The code a caller reads: the error's message as a number, else 0.
  int Code() const { return error ? Orvane::Network::ErrorCodeOf(error).value_or(0) : 0; }
  template <typename E>
  bool Is() const {
    // Rethrowing a null exception_ptr is undefined, so a stream without an error answers false
    // here.
    if (!error) return false;
    try {
      // The type held in an exception_ptr can only be tested by throwing it again. A class derived
      // from E matches too.
      std::rethrow_exception(error);
    } catch (const E&) {
      return true;
    } catch (...) {
      return false;
    }
  }
};

class NetFixture : public TestBed {
 protected:
  NetFixture() : TestBed(false) {}

  void SetUp() override {
    TestBed::SetUp();
    // The server comes before the settings because its addresses are known only once it exists.
    server = std::make_unique<gameserver::LoopbackServer>();
    PointSettingsAtServer(true);
    auto& l10n = platform::l10n::Localizer::Instance();
    std::string error;
    ASSERT_TRUE(l10n.LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) << error;
    ASSERT_TRUE(l10n.SetCurrentLanguage("English"));
    StartEngine();
    platform::engine::Application::SetInternetReachable(true);
    dialogs = std::make_shared<RecordingDialogs>();
    Orvane::Network::SetNetworkDialogs(dialogs);
  }
  void TearDown() override {
    // The engine stops while the server still exists, the reverse of SetUp.
    StopEngine();
    server.reset();
    TestBed::TearDown();
  }

  // Writes all the settings each time, so a test that changed server.api_url gets back to this
  // server by calling it again. With false no authority file is set, and the certificate row in
  // EdgeReplyTest expects verification to fail.
  void PointSettingsAtServer(bool trustAuthority) {
    auto& s = platform::config::Settings::Instance();
    s.Set("server.api_url", server->Server().Url(gameserver::Area::Game));
    s.Set("server.cooperation_url", server->Server().Url(gameserver::Area::Cooperation));
    s.Set("server.identity_url", server->Server().RootUrl());
    s.Set("server.debug_url", server->Server().Url(gameserver::Area::Debug));
    s.Set("server.ca_file", trustAuthority ? server->Server().CaFile().string() : std::string());
    s.Set("secrets.api_key", gameserver::LoopbackServer::kApiKey);
    s.Set("secrets.cooperation_api_key", gameserver::LoopbackServer::kCooperationApiKey);
    s.Set("secrets.debug_api_key", gameserver::LoopbackServer::kDebugApiKey);
  }

  gameserver::GameServer& Server() { return server->Server(); }

  // Frames without game time between them, until `done` holds or ten real seconds pass.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is checked before the clock, so one that already holds returns true without
    // stepping a frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      Step(0);
      platform::http::HttpService::Get().Wait(std::chrono::milliseconds(2));
    }
    return true;
  }

  template <typename T>
  platform::async::DisposablePtr Watch(const platform::async::IObservable<T>& stream, Outcome& out,
                                       std::function<void(const T&)> onValue = {}) {
    // The callbacks hold out by reference, so it has to outlive the subscription. onValue is
    // copied because the parameter is gone once Watch returns.
    return stream.Subscribe(
        [&out, onValue](const T& v) {
          ++out.values;
          // Streams of other types are only counted; the assignment would not compile for them.
          if constexpr (std::is_same_v<T, Orvane::Network::ResultData>) out.value = v;
          if (onValue) onValue(v);
        },
        [&out](std::exception_ptr e) {
          out.error = e;
          out.ended = true;
        },
        [&out] { out.ended = true; });
  }

  Outcome Await(const Orvane::Network::Api::Stream& stream) {
    Outcome out;
    auto sub = Watch(stream, out);
    // ASSERT cannot be used in a function that returns a value, so a time-out records a failure
    // and still returns the outcome, with ended false.
    EXPECT_TRUE(PumpUntil([&] { return out.ended; })) << "the stream did not end";
    return out;
  }

  std::unique_ptr<gameserver::LoopbackServer> server;
  std::shared_ptr<RecordingDialogs> dialogs;
};

}  // namespace orvane_test
