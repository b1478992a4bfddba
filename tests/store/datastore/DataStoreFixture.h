/*
 * Points the data store's hooks at objects owned by the test, so a test can check a restore's side
 * effects on them and compare the stored files as raw bytes.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/TemporaryDataStorage.h"
#include "platform/config/Settings.h"
#include "services/NotificationManager.h"
#include "store/DataStore.h"
#include "support/TestBed.h"

namespace storetest {

namespace fs = std::filesystem;
namespace DS = Orvane::Data::DataStore;
using K = DS::SaveFileKind;

// A fresh data folder per test, with the app root's services stood in for.
class DataStoreTest : public orvane_test::TestBed {
 protected:
  DataStoreTest() : TestBed(false) {}
  void SetUp() override {
    TestBed::SetUp();
    folder_ = dataDir;
    // The hooks capture this fixture, so each SetUp has to replace those of the test before.
    DS::SetHooks({[this] { ++breakDialogs_; }, [this] { notifications_.DeleteAllNotification(); },
                  [this] { return &storage_; }});
  }

  static void WriteRaw(const fs::path& path, const DS::Bytes& bytes) {
    // The temporary stream closes at the end of this statement, so its buffer is written out
    // before the function returns.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  static DS::Bytes ReadRaw(const fs::path& path) { return platform::savefile::ReadWholeFile(path); }

  // The stored bytes of every existing file, by kind.
  static std::map<K, DS::Bytes> Snapshot() {
    std::map<K, DS::Bytes> out;
    for (K k : DS::kAllSaveFileKinds) {
      // A kind without a file gets no entry, so comparing two snapshots also shows added or
      // deleted files.
      if (DS::IsExistFile(k)) out[k] = DS::LoadByteData(k);
    }
    return out;
  }

  static std::string Password() { return RepoSavePassword(); }

  fs::path folder_;
  // Counts in this process only; a forked writer raises its own copy.
  int breakDialogs_ = 0;
  Orvane::NotificationManager notifications_;
  Orvane::Utility::TemporaryDataStorage storage_;
};

}  // namespace storetest
