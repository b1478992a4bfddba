// Handler lists: order, removal by id, and changes made from inside a raise.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/player/Callbacks.h"

namespace {

using Orvane::Callbacks;

TEST(Callbacks, RaisesInOrderAndRemovesById) {
  Callbacks<int> list;
  std::vector<std::string> seen;
  const int64_t a = list.Add([&](int v) { seen.push_back("a" + std::to_string(v)); });
  list += [&](int v) { seen.push_back("b" + std::to_string(v)); };
  list.Invoke(1);
  list.Remove(a);
  list.Remove(a);  // a second time is harmless
  list.Invoke(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_EQ(list.Count(), 1u);
}

TEST(Callbacks, ChangesFromInsideARaiseCountFromTheNextOne) {
  // More handlers than a raise holds inline, and fewer: both ways behave alike.
  for (const int extra : {0, 12}) {
    SCOPED_TRACE(extra);
    Callbacks<> list;
    std::vector<std::string> seen;
    int64_t later = 0;
    list.Add([&] {
      seen.push_back("first");
      list.Remove(later);
      list.Add([&] { seen.push_back("added"); });
    });
    later = list.Add([&] { seen.push_back("later"); });
    for (int i = 0; i < extra; ++i) list.Add([] {});
    list.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "later"}));
    seen.clear();
    list.Clear();
    list.Add([&] { seen.push_back("only"); });
    list.Invoke();
    EXPECT_EQ(seen, std::vector<std::string>{"only"});
  }
}

TEST(Callbacks, AHandlerMayDestroyTheListItRunsFrom) {
  // A unit's death handler can free the unit that owns the list; the raise finishes safely.
  auto list = std::make_unique<Callbacks<int>>();
  int after = 0;
  list->Add([&](int) { list.reset(); });
  list->Add([&](int v) { after = v; });
  list->Invoke(7);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(after, 7);
}

TEST(Callbacks, AHandlerRemovingItselfKeepsRunningToItsEnd) {
  Callbacks<std::string> list;
  int64_t self = 0;
  std::string got;
  self = list.Add([&](const std::string& text) {
    list.Remove(self);
    got = text;  // the handler's captures are still alive here
  });
  list.Invoke("long enough text to live on the heap, not in the small buffer");
  EXPECT_EQ(got, "long enough text to live on the heap, not in the small buffer");
  EXPECT_EQ(list.Count(), 0u);
}

TEST(Callbacks, ALongListRaisedFromInsideItsOwnRaiseHoldsEachRaiseApart) {
  // Each raise holds its handlers in a reused vector; a nested raise of another long
  // list must not disturb the outer one's, and a throwing handler leaves the pool usable.
  Callbacks<int> outer;
  Callbacks<int> inner;
  std::vector<std::string> seen;
  for (int i = 0; i < 10; ++i)
    inner.Add([&seen, i](int v) { seen.push_back("i" + std::to_string(i) + ":" + std::to_string(v)); });
  for (int i = 0; i < 10; ++i)
    outer.Add([&, i](int v) {
      seen.push_back("o" + std::to_string(i));
      if (i == 3 && v > 0) {
        inner.Invoke(v);
        outer.Invoke(v - 1);  // the same list again, one level deeper
      }
    });
  outer.Invoke(1);
  ASSERT_EQ(seen.size(), 10u + 10u + 10u);
  EXPECT_EQ(seen[3], "o3");
  EXPECT_EQ(seen[4], "i0:1");
  EXPECT_EQ(seen[13], "i9:1");
  EXPECT_EQ(seen[14], "o0");
  EXPECT_EQ(seen[23], "o9");
  EXPECT_EQ(seen[24], "o4");
  EXPECT_EQ(seen.back(), "o9");

  Callbacks<> throwing;
  int ran = 0;
  throwing.Add([] { throw std::runtime_error("handler failed"); });
  for (int i = 0; i < 9; ++i) throwing.Add([&ran] { ++ran; });
  EXPECT_THROW(throwing.Invoke(), std::runtime_error);
  seen.clear();
  outer.Invoke(0);
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(ran, 0);
}

}  // namespace
