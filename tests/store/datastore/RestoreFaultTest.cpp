// Restores of a cloud copy under faults: a disk that fills at any point of the restore
// and stays full through the next start, renames that fail, a marker whose staged file
// is gone. After each fault and a restart the save is the earlier one or the copy,
// whole, and nothing of the restore is left to run again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DataStoreFixture.h"
#include "WriteShim.h"
#include "store/Cryption.h"

namespace storetest {
namespace {

// Content tied to kind and round, so that a mix of two saves shows.
std::string Payload(K kind, int round, std::size_t size) {
  std::string s;
  while (s.size() < size) s += std::to_string(static_cast<int>(kind) * 7919 + round) + ";";
  return s;
}

struct Saves {
  std::map<K, DS::Bytes> earlier;  // the files on the device
  std::map<K, DS::Bytes> copied;   // the files the copy holds
  std::string copy;
  std::string tag;
};

// The two saves share some kinds, and each has kinds of its own.
Saves MakeSaves(std::size_t size) {
  Saves s;
  DS::DeleteAllFiles();
  for (K k : {K::UserData, K::WeaponStatus, K::SacredStatus, K::Cooperation}) {
    DS::SaveData(k, "p", Payload(k, 2, size));
  }
  s.copy = DS::GenerateCompressSaveData();
  s.tag = Orvane::Cryption::GetMD5Hash(s.copy);
  for (K k : DS::kAllSaveFileKinds) {
    if (DS::IsExistFile(k)) s.copied[k] = DS::LoadByteData(k);
  }
  DS::DeleteAllFiles();
  for (K k : {K::UserData, K::UserSetting, K::WeaponStatus, K::Pass}) DS::SaveData(k, "p", Payload(k, 1, size));
  DS::Sync();
  for (K k : DS::kAllSaveFileKinds) {
    if (DS::IsExistFile(k)) s.earlier[k] = DS::LoadByteData(k);
  }
  return s;
}

std::map<K, DS::Bytes> Files() {
  std::map<K, DS::Bytes> out;
  for (K k : DS::kAllSaveFileKinds) {
    if (DS::IsExistFile(k)) out[k] = DS::LoadByteData(k);
  }
  return out;
}

// Puts the device back to the earlier save, with nothing else in the folder.
void ResetTo(const fs::path& folder, const std::map<K, DS::Bytes>& files) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  DS::SetPersistentDataPath(folder);
  for (const auto& [k, bytes] : files) {
    std::ofstream(DS::FullPath(k), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

// A start of the app: the store forgets everything in memory and repairs.
void Restart(const fs::path& folder) {
  DS::SetPersistentDataPath(folder);
  DS::AnomalyCorrection();
}

// What is left of a restore besides the files kept aside.
std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".restore") != std::string::npos || name.rfind("restore.", 0) == 0) out.push_back(name);
  }
  return out;
}

// "" when the save is whole: the earlier one, or the copy (when allowed).
std::string Judge(const Saves& s, bool copyAllowed, bool earlierAllowed) {
  const auto now = Files();
  if (copyAllowed && now == s.copied) return "";
  if (earlierAllowed && now == s.earlier) return "";
  std::ostringstream out;
  out << "the save is " << (now == s.copied ? "the copy" : now == s.earlier ? "the earlier one" : "a mix") << ":";
  for (const auto& [k, bytes] : now) {
    out << " " << DS::SaveFileKindName(k)
        << (s.copied.contains(k) && s.copied.at(k) == bytes     ? "(copy)"
            : s.earlier.contains(k) && s.earlier.at(k) == bytes ? "(earlier)"
                                                                 : "(other)");
  }
  return out.str();
}

class RestoreFaultTest : public DataStoreTest {
 protected:
  void TearDown() override {
    shim::Disarm();
    DataStoreTest::TearDown();
  }
};

TEST_F(RestoreFaultTest, ADiskFullAtAnyWriteLeavesOneWholeSave) {
  const Saves s = MakeSaves(3000);
  ResetTo(folder_, s.earlier);
  shim::Count(folder_);
  ASSERT_TRUE(DS::OverWrite(s.copy, s.tag));
  const int writes = shim::Writes();
  shim::Disarm();
  ASSERT_GT(writes, 4);

  for (int k = 1; k <= writes + 1; ++k) {
    SCOPED_TRACE("disk full from write " + std::to_string(k));
    ResetTo(folder_, s.earlier);
    shim::FailWritesFrom(folder_, k, ENOSPC);
    bool applied = false;
    try {
      applied = DS::OverWrite(s.copy, s.tag);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(applied, k > writes);
    EXPECT_EQ(Judge(s, applied, !applied), "");
    // The next start, with the disk still full.
    Restart(folder_);
    EXPECT_EQ(Judge(s, applied, !applied), "");
    EXPECT_TRUE(Leftovers(folder_).empty()) << testing::PrintToString(Leftovers(folder_));
    shim::Disarm();
    Restart(folder_);
    EXPECT_EQ(Judge(s, applied, !applied), "");
  }
}

TEST_F(RestoreFaultTest, FailingRenamesAreSettledAtTheNextStart) {
  const Saves s = MakeSaves(3000);
  ResetTo(folder_, s.earlier);
  shim::Count(folder_);
  ASSERT_TRUE(DS::OverWrite(s.copy, s.tag));
  const int renames = shim::Renames();
  shim::Disarm();

  for (int k = 1; k <= renames + 1; ++k) {
    SCOPED_TRACE("renames fail from " + std::to_string(k));
    ResetTo(folder_, s.earlier);
    shim::FailRenamesFrom(folder_, k, EIO);
    bool applied = false;
    try {
      applied = DS::OverWrite(s.copy, s.tag);
    } catch (const std::exception&) {
    }
    shim::Disarm();
    if (applied) {
      EXPECT_EQ(Judge(s, true, false), "");
    }
    // A restore the failed renames left half way is finished or undone, never mixed.
    Restart(folder_);
    EXPECT_EQ(Judge(s, true, !applied), "");
    EXPECT_TRUE(Leftovers(folder_).empty()) << testing::PrintToString(Leftovers(folder_));
    const auto settled = Files();
    Restart(folder_);
    EXPECT_EQ(Files(), settled);
  }
}

TEST_F(RestoreFaultTest, AMarkerWhoseStagedFileIsGoneKeepsTheEarlierSave) {
  const Saves s = MakeSaves(500);
  // A restore stopped after its commit (its staged files and marker are moved into
  // place by one rename each; every later rename fails), one of its staged files lost
  // since.
  const int commitRenames = static_cast<int>(s.copied.size()) + 1;
  ResetTo(folder_, s.earlier);
  shim::FailRenamesFrom(folder_, commitRenames + 1, EIO);
  EXPECT_THROW(DS::OverWrite(s.copy, s.tag), std::exception);
  shim::Disarm();
  ASSERT_TRUE(fs::exists(folder_ / "restore.pending"));
  fs::remove(DS::FullPath(K::SacredStatus).string() + ".restore");

  Restart(folder_);
  EXPECT_EQ(Judge(s, false, true), "");
  EXPECT_EQ(DS::LoadData<std::string>(K::UserData, "p", ""), Payload(K::UserData, 1, 500));
  EXPECT_TRUE(Leftovers(folder_).empty());
  // Every later start leaves the save alone.
  Restart(folder_);
  Restart(folder_);
  EXPECT_EQ(Judge(s, false, true), "");

  // A staged file damaged since is the same.
  ResetTo(folder_, s.earlier);
  shim::FailRenamesFrom(folder_, commitRenames + 1, EIO);
  EXPECT_THROW(DS::OverWrite(s.copy, s.tag), std::exception);
  shim::Disarm();
  const fs::path staged = DS::FullPath(K::Cooperation).string() + ".restore";
  DS::Bytes bytes = ReadRaw(staged);
  bytes[bytes.size() / 2] ^= 1;
  WriteRaw(staged, bytes);
  Restart(folder_);
  EXPECT_EQ(Judge(s, false, true), "");
  EXPECT_TRUE(Leftovers(folder_).empty());
}

TEST_F(RestoreFaultTest, TheReplacedFilesAreKeptUntilTheNextStart) {
  const Saves s = MakeSaves(500);
  ResetTo(folder_, s.earlier);
  ASSERT_TRUE(DS::OverWrite(s.copy, s.tag));
  EXPECT_EQ(Files(), s.copied);
  // Every earlier file, replaced or dropped, waits beside its place.
  for (const auto& [k, bytes] : s.earlier) EXPECT_EQ(ReadRaw(DS::FullPath(k).string() + ".replaced"), bytes);
  for (const auto& [k, bytes] : s.copied) {
    if (!s.earlier.contains(k)) {
      EXPECT_FALSE(fs::exists(DS::FullPath(k).string() + ".replaced"));
    }
  }
  // A second restore keeps only what it replaced itself.
  ASSERT_TRUE(DS::OverWrite(s.copy, s.tag));
  for (const auto& [k, bytes] : s.copied) EXPECT_EQ(ReadRaw(DS::FullPath(k).string() + ".replaced"), bytes);
  EXPECT_FALSE(fs::exists(DS::FullPath(K::Pass).string() + ".replaced"));
  Restart(folder_);
  for (K k : DS::kAllSaveFileKinds) EXPECT_FALSE(fs::exists(DS::FullPath(k).string() + ".replaced"));
  EXPECT_EQ(Files(), s.copied);
}

// The same trial on a real file system of 1 MiB, at every free-space step, where the
// suite may mount one (a private mount namespace of its own).
std::string SmallFileSystemTrial(const fs::path& mount, const Saves& s) {
  const fs::path folder = mount / "data";
  auto freeBytes = [&] {
    struct statvfs st {};
    statvfs(mount.c_str(), &st);
    return static_cast<long long>(st.f_bavail) * static_cast<long long>(st.f_frsize);
  };
  int applied = 0;
  int refused = 0;
  for (long long room = 0;; room += 4096) {
    fs::create_directories(folder);
    ResetTo(folder, s.earlier);
    // Fill the disk up to the room left for the restore.
    const long long fill = freeBytes() - room;
    if (fill < 0) break;
    {
      const int fd = ::open((mount / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      std::vector<char> block(4096, 'f');
      for (long long left = fill; left > 0;) {
        const ssize_t n = ::write(fd, block.data(), static_cast<std::size_t>(std::min<long long>(left, 4096)));
        if (n <= 0) break;
        left -= n;
      }
      ::close(fd);
    }
    bool ok = false;
    try {
      ok = DS::OverWrite(s.copy, s.tag);
    } catch (const std::exception&) {
    }
    ok ? ++applied : ++refused;
    const std::string step = "with " + std::to_string(room) + " bytes free: ";
    if (auto v = Judge(s, ok, !ok); !v.empty()) return step + "after the restore " + v;
    Restart(folder);
    if (auto v = Judge(s, ok, !ok); !v.empty()) return step + "after a start on the full disk " + v;
    if (!Leftovers(folder).empty()) return step + "a restore is left to run again";
    fs::remove(mount / "filler");
    Restart(folder);
    if (auto v = Judge(s, ok, !ok); !v.empty()) return step + "after a start with room " + v;
    if (ok) break;
  }
  if (applied == 0 || refused == 0) return "the steps never reached both outcomes";
  return "";
}

TEST_F(RestoreFaultTest, ASmallFileSystemAtEveryFreeSpaceStep) {
  const Saves s = MakeSaves(60000);
  const fs::path small = folder_ / "small";
  fs::create_directories(small);
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(pipeFds[0]);
    auto answer = [&](const std::string& text, int code) {
      (void)!::write(pipeFds[1], text.data(), text.size());
      _exit(code);
    };
    bool inNamespace = unshare(CLONE_NEWNS) == 0;
    if (!inNamespace && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
      std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
      inNamespace = true;
    }
    if (!inNamespace || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", small.c_str(), "tmpfs", 0, "size=1m,mode=0700") != 0) {
      answer(std::string("no size-limited file system can be mounted here: ") + std::strerror(errno), 3);
    }
    answer(SmallFileSystemTrial(small, s), 0);
  }
  ::close(pipeFds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof(buffer))) > 0;) result.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the trial crashed";
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << result;
  EXPECT_EQ(result, "");
}

}  // namespace
}  // namespace storetest
