// Work taken off the frame: it runs on the worker, its result comes back on the main
// thread in a later frame, an error reaches its handler, and an engine that ends first
// hears nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "AsyncFixture.h"
#include "platform/async/OffFrame.h"

namespace orvane_test {
namespace {

using platform::async::RunOffFrame;
using platform::async::WaitForOffFrameWork;

class OffFrameTest : public AsyncTest {};

TEST_F(OffFrameTest, TheResultArrivesOnTheMainThreadInALaterFrame) {
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id worker;
  std::string got;
  std::thread::id deliveredOn;
  RunOffFrame<std::string>(
      [&] {
        worker = std::this_thread::get_id();
        return std::string("built");
      },
      [&](std::string s) {
        got = std::move(s);
        deliveredOn = std::this_thread::get_id();
      });
  WaitForOffFrameWork();
  EXPECT_TRUE(got.empty()) << "nothing runs outside a frame";
  EXPECT_NE(worker, main);
  Step();
  EXPECT_EQ(got, "built");
  EXPECT_EQ(deliveredOn, main);
}

TEST_F(OffFrameTest, AnErrorReachesItsHandlerOrTheLog) {
  std::string error;
  bool done = false;
  RunOffFrame<int>([]() -> int { throw std::runtime_error("no room"); }, [&](int) { done = true; },
                   [&](std::exception_ptr e) {
                     try {
                       std::rethrow_exception(e);
                     } catch (const std::exception& ex) {
                       error = ex.what();
                     }
                   });
  // Without a handler the dispatcher logs it and the frame goes on.
  RunOffFrame<int>([]() -> int { throw std::runtime_error("unheard"); }, [&](int) { done = true; });
  WaitForOffFrameWork();
  Step();
  EXPECT_EQ(error, "no room");
  EXPECT_FALSE(done);
  EXPECT_TRUE(Logged("unheard"));
}

TEST_F(OffFrameTest, AResultReadyAfterItsEngineEndedIsDropped) {
  bool delivered = false;
  std::atomic<bool> release{false};
  RunOffFrame<int>(
      [&] {
        while (!release) std::this_thread::yield();
        return 1;
      },
      [&](int) { delivered = true; });
  StopEngine();
  release = true;
  WaitForOffFrameWork();
  StartEngine();
  Step();
  EXPECT_FALSE(delivered);

  // Without an engine the work runs at once, on the calling thread.
  StopEngine();
  int value = 0;
  RunOffFrame<int>([] { return 7; }, [&](int v) { value = v; });
  EXPECT_EQ(value, 7);
}

}  // namespace
}  // namespace orvane_test
