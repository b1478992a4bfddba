// 200 concurrent requests to the loopback game server over verified TLS, the client
// pumped once per 60 Hz frame: the time is what the pump takes out of the frames
// (handshakes, sends, reads, callbacks), not the wait between them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "gameserver/Loopback.h"
#include "platform/http/Http.h"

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

}  // namespace

BENCHMARK_MAIN();
