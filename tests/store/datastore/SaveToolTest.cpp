/*
 * Runs the built savetool binary as a separate process on folders the store has just filled, and
 * checks its exit code and printed text. The tests write through DS and SaveTool hands back what
 * the process answered. The tool sees just the disk, so each change must be synced or written raw
 * before it starts. Both tests skip themselves when the binary is absent.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "DataStoreFixture.h"
#include "store/Cryption.h"

namespace storetest {
namespace {

struct ToolRun {
  int exitCode = -1;
  std::string output;
};

// Error output is folded into the same text, so messages can be matched too. The arguments reach a
// shell unquoted, so a folder path must hold no spaces. exitCode is -1 when the pipe cannot be
// opened or the process ends by a signal.
ToolRun SaveTool(const std::string& arguments) {
  const std::string command = std::string(ORVANE_BINARY_DIR) + "/savetool " + arguments + " 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof(buffer), pipe)) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST_F(DataStoreTest, SaveToolListsDumpsAndChecksAFolder) {
  if (!fs::exists(fs::path(ORVANE_BINARY_DIR) / "savetool")) GTEST_SKIP() << "savetool is not built";
  DS::SaveData(K::UserData, "Id", std::string("tool-user"), true);
  // The stamps derive from the stored Id, so that is saved first. StageData is not a stamped kind,
  // and saving it afterwards leaves all 14 matching.
  DS::SaveAuthenticationId();
  DS::SaveData(K::StageData, "Stage", 31);
  DS::Sync();

  const ToolRun check = SaveTool("check " + folder_.string());
  EXPECT_EQ(check.exitCode, 0) << check.output;
  EXPECT_NE(check.output.find("ownership stamps: all 14 match"), std::string::npos) << check.output;

  const ToolRun dump = SaveTool("dump " + folder_.string() + " StageData");
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_NE(dump.output.find("\"Stage\": 31"), std::string::npos) << dump.output;

  const ToolRun list = SaveTool("list " + folder_.string());
  EXPECT_NE(list.output.find(DS::GetSaveFileName(K::StageData)), std::string::npos);

  DS::Bytes bytes = DS::LoadByteData(K::StageData);
  bytes.back() ^= 1;
  WriteRaw(DS::FullPath(K::StageData), bytes);
  const ToolRun broken = SaveTool("check " + folder_.string());
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.output.find("StageData              BROKEN"), std::string::npos) << broken.output;
  // Looking changes nothing.
  EXPECT_EQ(DS::LoadByteData(K::StageData), bytes);
  // The store sets such a copy aside when it loads a damaged file; the tool must not.
  EXPECT_FALSE(fs::exists(DS::FullPath(K::StageData).string() + ".broken"));
}

TEST_F(DataStoreTest, SaveToolReportsWhatTheGameWouldFailOnAndWhatARestoreKept) {
  if (!fs::exists(fs::path(ORVANE_BINARY_DIR) / "savetool")) GTEST_SKIP() << "savetool is not built";
  DS::SaveData(K::Pass, "P", 1, true);
  const std::string copy = DS::GenerateCompressSaveData();
  // The copy holds P = 1 and the device now 2, so the restore has a file to replace. No restart
  // follows, as that would delete the .replaced file before the tool looks.
  DS::SaveData(K::Pass, "P", 2, true);
  ASSERT_TRUE(DS::OverWrite(copy, Orvane::Cryption::GetMD5Hash(copy)));
  const std::string aside = DS::GetSaveFileName(K::Pass) + ".replaced";
  const ToolRun list = SaveTool("list " + folder_.string());
  EXPECT_NE(list.output.find("kept aside by the last restore"), std::string::npos) << list.output;
  EXPECT_NE(list.output.find(aside), std::string::npos) << list.output;
  const ToolRun kept = SaveTool("check " + folder_.string());
  EXPECT_NE(kept.output.find(aside), std::string::npos) << kept.output;

  // Correctly encrypted and nested 100,000 deep: the game keeps it aside, so check says
  // it is broken and dump reports it without crashing.
  const std::string text = "{\"S\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  WriteRaw(DS::FullPath(K::StageData), platform::savefile::EncodeText(text, Password()));
  const ToolRun check = SaveTool("check " + folder_.string());
  EXPECT_EQ(check.exitCode, 1) << check.output;
  EXPECT_NE(check.output.find("StageData              BROKEN"), std::string::npos) << check.output;
  const ToolRun dump = SaveTool("dump " + folder_.string() + " StageData");
  EXPECT_EQ(dump.exitCode, 1) << dump.output;
  EXPECT_NE(dump.output.find("nests deeper"), std::string::npos) << dump.output;
}

}  // namespace
}  // namespace storetest
