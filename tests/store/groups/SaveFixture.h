#pragma once
// A fresh, real data folder per test: the store opens, encrypts and writes its files
// there; the helpers read back what storage holds, not what memory holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/config/Settings.h"
#include "platform/savefile/SaveFile.h"
#include "store/DataStore.h"
#include "store/records/DeviceClock.h"
#include "support/TestBed.h"

namespace savetest {

namespace fs = std::filesystem;
namespace DS = Orvane::Data::DataStore;
using K = DS::SaveFileKind;

class SaveFixture : public orvane_test::TestBed {
 protected:
  SaveFixture() : TestBed(false) {}
  void SetUp() override {
    TestBed::SetUp();
    folder_ = dataDir;
    DS::SetHooks({[this] { ++breakDialogs_; }, nullptr, nullptr});
  }

  // The values of the kind's file as storage holds them; an empty object when the file
  // does not exist.
  static nlohmann::json Stored(K kind) {
    if (!DS::IsExistFile(kind)) return nlohmann::json::object();
    return platform::savefile::Decode(DS::LoadByteData(kind), Password());
  }

  // Writes every marked file and reads everything from storage again.
  static void SyncAndReopen() {
    DS::Sync();
    DS::ClearCache();
  }

  static std::string Password() { return RepoSavePassword(); }

  // The device clock fixed at hh:mm:ss.mmm local time.
  static void FixDeviceClock(int minute, int second, int millisecond, int64_t unixMilliseconds = 0) {
    Orvane::Data::DeviceClock::SetSource([=] {
      return Orvane::Data::DeviceClock::Reading{minute, second, millisecond, unixMilliseconds};
    });
  }

  fs::path folder_;
  int breakDialogs_ = 0;
};

}  // namespace savetest
