// Handler lists: order, removal by id, and changes made from inside a raise.
#include <gtest/gtest.h>

#include <memory>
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

}  // namespace
