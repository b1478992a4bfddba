// The block pool under scene objects: blocks of every size class are aligned and whole,
// a freed block is reused by the thread that owns the pool, blocks freed or made on
// other threads find their way back, and handles dropped on a worker after their
// object is gone leave the engine sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/BlockPool.h"

namespace {

using namespace platform::engine;
using orvane_test::EngineTest;

bool Aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

TEST(BlockPool, BlocksOfEverySizeAreAlignedWholeAndReusedByTheirThread) {
  // Pooled classes (1 to 512 bytes) and heap blocks beyond them.
  for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{200},
                            std::size_t{512}, std::size_t{513}, std::size_t{5000}}) {
    SCOPED_TRACE(bytes);
    std::vector<void*> blocks;
    for (int i = 0; i < 300; ++i) {  // more than one slab of the largest class
      void* p = PoolAllocate(bytes);
      ASSERT_TRUE(Aligned(p));
      std::memset(p, 0xA5, bytes);
      blocks.push_back(p);
    }
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    // Writing one block whole leaves its neighbours as they were.
    for (void* p : blocks) {
      for (std::size_t k = 0; k < bytes; ++k) ASSERT_EQ(static_cast<unsigned char*>(p)[k], 0xA5);
    }
    void* last = blocks.back();
    blocks.pop_back();
    PoolFree(last);
    void* again = PoolAllocate(bytes);
    if (BlockPoolActive() && bytes <= 512) {
      EXPECT_EQ(again, last);
    }
    blocks.push_back(again);
    for (void* p : blocks) PoolFree(p);
  }
  PoolFree(nullptr);
}

TEST(BlockPool, BlocksCrossThreadsBothWays) {
  constexpr int kBlocks = 2000, kThreads = 4;
  constexpr std::size_t kBytes = 440;  // a class the engine's objects hardly use
  // Made here, freed by several threads at once: they come back to this thread.
  std::vector<void*> mine;
  for (int i = 0; i < kBlocks * kThreads; ++i) mine.push_back(PoolAllocate(kBytes));
  std::vector<std::thread> freers;
  for (int t = 0; t < kThreads; ++t)
    freers.emplace_back([&mine, t] {
      for (int i = t * kBlocks; i < (t + 1) * kBlocks; ++i) PoolFree(mine[static_cast<std::size_t>(i)]);
    });
  for (auto& f : freers) f.join();
  // Made on another thread (heap blocks there), freed here.
  std::vector<void*> theirs;
  std::thread maker([&theirs] {
    for (int i = 0; i < 100; ++i) theirs.push_back(PoolAllocate(kBytes));
  });
  maker.join();
  for (void* p : theirs) {
    ASSERT_TRUE(Aligned(p));
    std::memset(p, 0x5A, kBytes);
    PoolFree(p);
  }
  if (!BlockPoolActive()) return;
  std::set<void*> wanted(mine.begin(), mine.end());
  std::vector<void*> taken;
  while (!wanted.empty() && taken.size() < 200'000) {
    taken.push_back(PoolAllocate(kBytes));
    wanted.erase(taken.back());
  }
  EXPECT_TRUE(wanted.empty()) << wanted.size() << " blocks freed on other threads never came back";
  for (void* p : taken) PoolFree(p);
}

struct Counted : Behaviour {
  int* destroyed = nullptr;
  void OnDestroy() override { ++*destroyed; }
};

TEST_F(EngineTest, HandlesDroppedOnAWorkerAfterTheirObjectsAreGoneLeaveTheEngineSound) {
  int destroyed = 0;
  std::vector<Handle<Counted>> handles;
  for (int i = 0; i < 500; ++i) {
    auto* c = GameObject::Create("h" + std::to_string(i))->AddComponent<Counted>();
    c->destroyed = &destroyed;
    handles.emplace_back(c);
  }
  Step();
  for (auto& h : handles) DestroyImmediate(&h->GetGameObject());
  EXPECT_EQ(destroyed, 500);
  std::thread worker([moved = std::move(handles)]() mutable {
    for (auto& h : moved) EXPECT_FALSE(h);
    moved.clear();  // the last owners of the life blocks
  });
  worker.join();
  // New objects take the blocks back and live as before.
  for (int i = 0; i < 500; ++i) {
    auto* c = GameObject::Create("n")->AddComponent<Counted>();
    c->destroyed = &destroyed;
    Handle<Counted> h(c);
    ASSERT_TRUE(h);
    ASSERT_TRUE(c->IsAlive());
  }
  Step();
  engine->Shutdown();
  EXPECT_EQ(destroyed, 1000);
}

}  // namespace
