#pragma once
// The packaged master tables, for suites that need the real rows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/config/Settings.h"
#include "store/master/MasterDataKind.h"
#include "store/master/MasterDataManager.h"

namespace orvane_test {

// The text of packaged table `name` ("" when it cannot be read).
inline std::string PackagedTableText(const std::string& name) {
  std::ifstream in(platform::config::PackagedDataDir() / "master" / (name + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every packaged table set into `master`; a failure names the table and why.
inline ::testing::AssertionResult LoadPackagedMaster(Orvane::Utility::MasterDataManager& master) {
  for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
    std::string error;
    if (!master.SetMasterData(kind, PackagedTableText(name), &error))
      return ::testing::AssertionFailure() << name << ": " << error;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace orvane_test
