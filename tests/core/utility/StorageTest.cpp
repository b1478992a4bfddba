/*
 * Exercises a keyed store for temporary values and a wrapper that reads through a getter; both are
 * plain objects and need no engine. The store remembers the exact type of each value, so a reader
 * must ask for the type that was added, and the fallback is used only when the key is absent.
 * Reference calls its getter at each read, so it follows the owner's variable until it is cleared
 * or given another getter.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Reference.h"
#include "core/TemporaryDataStorage.h"

namespace {

using Orvane::TempKey;
using Orvane::MainGame::Reference;
using Orvane::Utility::TemporaryDataStorage;

TEST(TemporaryDataStorage, AddReplacesAndRemoveReportsPresence) {
  TemporaryDataStorage storage;
  storage.Add(TempKey::ClearStageId, 10);
  // Replaces the 10 instead of stacking on it, so one Remove empties the key and the second
  // returns false.
  storage.Add(TempKey::ClearStageId, 25);
  EXPECT_EQ(storage.Get(TempKey::ClearStageId, -1), 25);
  EXPECT_TRUE(storage.Remove(TempKey::ClearStageId));
  EXPECT_FALSE(storage.Remove(TempKey::ClearStageId));
  EXPECT_FALSE(storage.Exists(TempKey::ClearStageId));
  EXPECT_EQ(storage.Get(TempKey::ClearStageId, -1), -1);
  // Reading never removes.
  storage.Add(TempKey::NextPassTime, int64_t{1700000000});
  EXPECT_EQ(storage.Get<int64_t>(TempKey::NextPassTime, 0), 1700000000);
  EXPECT_TRUE(storage.Exists(TempKey::NextPassTime));
}

TEST(TemporaryDataStorage, StoredNoValue) {
  TemporaryDataStorage storage;
  storage.Add(TempKey::PassData, nullptr);
  EXPECT_TRUE(storage.Exists(TempKey::PassData));
  auto fallback = std::make_shared<std::string>("fallback");
  // An entry holding nullptr counts as present, so the result is a null pointer and not the
  // fallback.
  EXPECT_EQ(storage.Get<std::shared_ptr<std::string>>(TempKey::PassData, fallback), nullptr);
  // A plain value cannot be "no value".
  EXPECT_THROW(storage.Get<int>(TempKey::PassData, 3), std::bad_any_cast);
}

TEST(TemporaryDataStorage, WrongTypeIsAnInvalidCast) {
  TemporaryDataStorage storage;
  storage.Add(TempKey::FriendInvitationCount, int32_t{4});
  // Nothing is widened: an int32_t 4 would fit into int64_t, yet the read throws because the types
  // differ.
  EXPECT_THROW(storage.Get<int64_t>(TempKey::FriendInvitationCount, 0), std::bad_any_cast);
  EXPECT_THROW(storage.Get<std::string>(TempKey::FriendInvitationCount, ""), std::bad_any_cast);
  // Keys are independent and Clear drops all of them.
  auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
  storage.Add(TempKey::NoticeInfoList, list);
  // Compares pointers: the caller gets the very list that was added, not a copy of it.
  EXPECT_EQ(storage.Get<std::shared_ptr<std::vector<int>>>(TempKey::NoticeInfoList, nullptr), list);
  storage.Clear();
  EXPECT_FALSE(storage.Exists(TempKey::FriendInvitationCount));
  EXPECT_FALSE(storage.Exists(TempKey::NoticeInfoList));
}

TEST(Reference, DefaultsFollowTheOwnerAndClear) {
  Reference<int> count;
  Reference<bool> flag;
  Reference<int64_t> big;
  EXPECT_EQ(count.Value(), 0);
  EXPECT_FALSE(flag.Value());
  EXPECT_EQ(big.Value(), 0);

  int owned = 3;
  // The getter refers to the local variable, so the change from 3 to 8 is seen without setting it
  // again. A captured variable must live as long as the getter is in use.
  count.SetReference([&] { return owned; });
  EXPECT_EQ(count.Value(), 3);
  owned = 8;
  EXPECT_EQ(static_cast<int>(count), 8);
  EXPECT_EQ(count.ToString(), "8");
  count.ClearReference();
  EXPECT_EQ(count.Value(), 0);

  bool on = true;
  flag.SetReference([&] { return on; });
  EXPECT_EQ(flag.ToString(), "True");
  // Lies outside the 32-bit range, so a narrowing conversion on the way to text would show.
  big.SetReference([] { return int64_t{-9000000000}; });
  EXPECT_EQ(big.ToString(), "-9000000000");
}

TEST(Reference, CopyTakesTheGetterOfThatMoment) {
  int a = 1;
  int b = 2;
  Reference<int> source([&] { return a; });
  Reference<int> copy;
  // Copies the getter, neither its current value nor a link to the source. After the source moves
  // on to b, the copy still reads a: first 1, then 5 once a changes.
  copy.CopyReference(source);
  source.SetReference([&] { return b; });
  EXPECT_EQ(copy.Value(), 1);
  EXPECT_EQ(source.Value(), 2);
  a = 5;
  EXPECT_EQ(copy.Value(), 5);

  // An empty function that was passed in is not the same as no reference: reading it throws
  // instead of giving the default 0.
  Reference<int> broken{std::function<int()>{}};
  EXPECT_THROW(broken.Value(), std::bad_function_call);
}

}  // namespace
