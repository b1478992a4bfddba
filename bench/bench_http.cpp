// 200 concurrent requests to the loopback game server over verified TLS, the client
// pumped once per 60 Hz frame: the time is what the pump takes out of the frames
// (handshakes, sends, reads, callbacks), not the wait between them.
#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "gameserver/Loopback.h"
#include "net/Api.h"
#include "net/NetworkDialogs.h"
#include "net/ResultData.h"
#include "net/WebRequestExtension.h"
#include "platform/codec/Codec.h"
#include "platform/config/Settings.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/http/Http.h"
#include "platform/http/HttpService.h"

namespace {

namespace http = platform::http;
using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16'667);

void BM_ConcurrentRequestsPumpedPerFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  gameserver::Options options;
  options.threads = 64;
  gameserver::LoopbackServer server(options);
  http::Client client(http::ClientOptions{server->CaFile().string()});
  http::Request request;
  request.url = server->Url(gameserver::Area::Game) + "/test/echo?n=1";
  request.headers = {{"ApiKey", gameserver::LoopbackServer::kApiKey}};
  request.timeout = std::chrono::seconds(30);

  int64_t frames = 0;
  double worstFrame = 0;
  int64_t failed = 0;
  for (auto _ : state) {
    int done = 0;
    for (int i = 0; i < count; ++i) {
      client.Send(request, [&](const http::Reply& r) {
        ++done;
        if (r.status != 200) ++failed;
      });
    }
    double pumped = 0;
    auto frameStart = Clock::now();
    while (done < count) {
      const auto t0 = Clock::now();
      client.Pump();
      const double took = std::chrono::duration<double>(Clock::now() - t0).count();
      pumped += took;
      worstFrame = std::max(worstFrame, took);
      ++frames;
      frameStart += kFrame;
      std::this_thread::sleep_until(frameStart);
    }
    state.SetIterationTime(pumped);
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["worst_frame_ms"] = worstFrame * 1e3;
  state.counters["failed"] = static_cast<double>(failed);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ConcurrentRequestsPumpedPerFrame)->Arg(200)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The same 200 requests sent through the request layer (Api, background form) in a
// headless engine: the time is the engine frames that pump them and read the replies.
void BM_ApiRequestsPerFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  gameserver::Options options;
  options.threads = 64;
  gameserver::LoopbackServer server(options);
  platform::engine::Log::SetMinimumLevel(platform::engine::LogLevel::Warning);
  auto& settings = platform::config::Settings::Instance();
  if (!settings.LoadFile(platform::config::DefaultSettingsPath(), nullptr)) {
    state.SkipWithError("no settings");
    return;
  }
  settings.Set("server.api_url", server->Url(gameserver::Area::Game));
  settings.Set("server.ca_file", server->CaFile().string());
  settings.Set("secrets.api_key", gameserver::LoopbackServer::kApiKey);
  platform::engine::EngineOptions engineOptions;
  auto clock = std::make_shared<platform::engine::ManualClock>();
  engineOptions.clock = clock;
  platform::engine::Engine engine(engineOptions);

  int64_t frames = 0;
  int64_t failed = 0;
  for (auto _ : state) {
    int done = 0;
    std::vector<platform::async::DisposablePtr> subs;
    for (int i = 0; i < count; ++i) {
      subs.push_back(Orvane::Network::Api::ObservableSendRequestBackgroundWithApiKey(
                         Orvane::Network::RequestType::Get, "/test/echo", Orvane::Network::Api::Body{{"n", i}}, 0)
                         .Subscribe([&](const Orvane::Network::ResultData&) { ++done; },
                                    [&](std::exception_ptr) {
                                      ++done;
                                      ++failed;
                                    }));
    }
    double pumped = 0;
    auto frameStart = Clock::now();
    while (done < count) {
      const auto t0 = Clock::now();
      clock->AdvanceSeconds(1.0 / 60);
      engine.Frame();
      pumped += std::chrono::duration<double>(Clock::now() - t0).count();
      ++frames;
      frameStart += kFrame;
      std::this_thread::sleep_until(frameStart);
    }
    state.SetIterationTime(pumped);
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["failed"] = static_cast<double>(failed);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ApiRequestsPerFrame)->Arg(200)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The worst frame of 200 requests sent at once: the CPU time of the main thread in each
// frame's Pump() (the thread's own clock, so a busy machine's waits do not count). The
// server keeps connections (Arg 1) or answers one request per connection (Arg 0), where
// every request needs its own handshake.
double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_WorstFrameOf200Requests(benchmark::State& state) {
  constexpr int kCount = 200;
  constexpr double kGoalMs = 16.7;
  gameserver::Options options;
  options.threads = 64;
  options.requestsPerConnection = state.range(0) ? 1000 : 1;
  gameserver::LoopbackServer server(options);
  http::Client client(http::ClientOptions{server->CaFile().string()});
  http::Request request;
  request.url = server->Url(gameserver::Area::Game) + "/test/echo?n=1";
  request.headers = {{"ApiKey", gameserver::LoopbackServer::kApiKey}};
  request.timeout = std::chrono::seconds(30);

  double worstCpu = 0;
  double worstWall = 0;
  int64_t frames = 0;
  int64_t failed = 0;
  for (auto _ : state) {
    int done = 0;
    for (int i = 0; i < kCount; ++i) {
      client.Send(request, [&](const http::Reply& r) {
        ++done;
        if (r.status != 200) ++failed;
      });
    }
    double cpu = 0;
    auto frameStart = Clock::now();
    while (done < kCount) {
      const double c0 = ThreadCpuSeconds();
      const auto t0 = Clock::now();
      client.Pump();
      const double took = ThreadCpuSeconds() - c0;
      cpu += took;
      worstCpu = std::max(worstCpu, took);
      worstWall = std::max(worstWall, std::chrono::duration<double>(Clock::now() - t0).count());
      ++frames;
      frameStart += kFrame;
      std::this_thread::sleep_until(frameStart);
    }
    state.SetIterationTime(cpu);
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["worst_frame_cpu_ms"] = worstCpu * 1e3;
  state.counters["worst_frame_wall_ms"] = worstWall * 1e3;
  state.counters["failed"] = static_cast<double>(failed);
  char label[96];
  std::snprintf(label, sizeof(label), "%s; goal: worst frame <= %.1f ms CPU, %s",
                state.range(0) ? "connections kept" : "one request per connection", kGoalMs,
                worstCpu * 1e3 <= kGoalMs ? "met" : "NOT met");
  state.SetLabel(label);
}
BENCHMARK(BM_WorstFrameOf200Requests)->Arg(1)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A compressed payload of 5 MB (Base64 of a zlib stream), inflated 4096 bytes at a time.
void BM_InflatePayload(benchmark::State& state) {
  // Rows of master-data shape with varied values, so the stream is not trivially small.
  std::string text;
  text.reserve(5u << 20);
  uint32_t seed = 12345;
  for (int i = 0; text.size() < (5u << 20); ++i) {
    seed = seed * 1664525u + 1013904223u;
    text += "{\"a\":" + std::to_string(i) + ",\"b\":" + std::to_string(seed % 1000000) + ",\"c\":\"" +
            std::to_string(seed) + "\"},";
  }
  const platform::codec::Bytes bytes(text.begin(), text.end());
  const std::string packed = platform::codec::Base64Encode(platform::codec::Deflate(bytes, 9));
  for (auto _ : state) benchmark::DoNotOptimize(Orvane::Network::ResultData::Inflate(packed));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["packed_kb"] = static_cast<double>(packed.size()) / 1024;
}
BENCHMARK(BM_InflatePayload)->Unit(benchmark::kMillisecond);

// A reply of 4 MiB (just within the cap) through the client and the reply reader: the
// body is appended once as it arrives and moved, not copied, on to the reader.
void BM_CappedReply(benchmark::State& state) {
  gameserver::LoopbackServer server;
  const std::string payload(http::Request::kDefaultReplyLimit - 64, 'x');
  gameserver::Fault big;
  big.path = "/prod/big";
  big.status = 200;
  big.body = R"({"data": {"x": ")" + payload + R"("}})";
  server->Faults().Add(big);
  http::Client client(http::ClientOptions{server->CaFile().string()});
  http::Request request;
  request.url = server->Url(gameserver::Area::Game) + "/big";
  request.timeout = std::chrono::seconds(30);
  int64_t failed = 0;
  for (auto _ : state) {
    bool done = false;
    client.Send(request, [&](http::Reply&& r) {
      done = true;
      if (r.status != 200 || r.tooLarge) {
        ++failed;
        return;
      }
      benchmark::DoNotOptimize(Orvane::Network::WebRequestExtension::ReadResultData(r.status, r.body));
    });
    client.PumpUntil([&] { return done; }, std::chrono::seconds(30));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(big.body->size()));
  state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(BM_CappedReply)->Unit(benchmark::kMillisecond)->Iterations(20);

// The server's rate for 200 concurrent clients, with (argument) that many slow peers
// holding connections open without a word; the goal is at least 80 % of the rate
// without them. Each slow peer that is cut off at the request deadline comes back.
void BM_ServerRateWithSlowPeers(benchmark::State& state) {
  const int slowCount = static_cast<int>(state.range(0));
  constexpr int kClients = 200;
  gameserver::LoopbackServer server;
  auto connectSilently = [&] {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(server->Port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    return fd;
  };
  std::vector<int> slow;
  for (int i = 0; i < slowCount; ++i) slow.push_back(connectSilently());
  http::Client client(http::ClientOptions{server->CaFile().string()});
  http::Request request;
  request.url = server->Url(gameserver::Area::Game) + "/test/echo?n=1";
  request.headers = {{"ApiKey", gameserver::LoopbackServer::kApiKey}};
  request.timeout = std::chrono::seconds(30);
  int64_t failed = 0;
  for (auto _ : state) {
    int done = 0;
    for (int i = 0; i < kClients; ++i) {
      client.Send(request, [&](const http::Reply& r) {
        ++done;
        if (r.status != 200) ++failed;
      });
    }
    client.PumpUntil([&] { return done == kClients; }, std::chrono::seconds(60));
    // Peers the server cut off come back, so the slow ones stay as many.
    for (int& fd : slow) {
      char byte = 0;
      if (::recv(fd, &byte, 1, MSG_DONTWAIT) == 0) {
        ::close(fd);
        fd = connectSilently();
      }
    }
  }
  for (int fd : slow) ::close(fd);
  state.SetItemsProcessed(state.iterations() * kClients);
  state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(BM_ServerRateWithSlowPeers)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
