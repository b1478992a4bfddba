// Writers killed at random moments: after repair every file must load as one complete
// version, never older than the last one seen and never broken or empty.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include "DataStoreFixture.h"
#include "store/Cryption.h"

namespace storetest {
namespace {

const std::vector<K> kKinds = {K::UserData, K::WeaponStatus, K::StageData, K::Cooperation};

// Realistic size and content tied to the version, so a mix of two versions shows.
std::string Payload(K kind, int version) {
  std::string s;
  s.reserve(20000);
  while (s.size() < 20000) s += std::to_string(static_cast<int>(kind) * 1000003 + version) + ",";
  return s;
}

void WriteVersion(int version) {
  for (K k : kKinds) {
    DS::SaveData(k, "v", version);
    DS::SaveData(k, "p", Payload(k, version));
  }
  DS::Sync();
}

// Forks a writer running `work` and returns its id once it runs, so that a kill delay
// counts from the writer's start, not from the fork, however fast a write is.
template <class Work>
pid_t StartWriter(Work work) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    const char go = 1;
    if (write(ready[1], &go, 1) != 1) _exit(2);
    close(ready[1]);
    try {
      work();
    } catch (...) {
    }
    _exit(1);
  }
  close(ready[1]);
  char go = 0;
  if (pid > 0 && read(ready[0], &go, 1) != 1) go = 0;
  close(ready[0]);
  return pid;
}

int Trials() {
  if (const char* env = std::getenv("ORVANE_CRASH_TRIALS")) return std::max(1, std::atoi(env));
  return 200;
}

TEST_F(DataStoreTest, InterruptedWritesAlwaysLeaveACompleteVersion) {
  WriteVersion(0);
  // Kill points spread over one and a half write cycles, whatever the disk's speed.
  const auto start = std::chrono::steady_clock::now();
  WriteVersion(0);
  const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<long> delay(0, std::max<long>(200, cycle.count() * 3 / 2));
  SCOPED_TRACE("seed " + std::to_string(seed));

  std::map<K, int> seen;
  for (K k : kKinds) seen[k] = 0;
  int interrupted = 0;  // trials that killed a write half way
  int recovered = 0;    // files found only in a companion
  const int trials = Trials();
  for (int t = 0; t < trials; ++t) {
    int next = 0;
    for (const auto& [k, v] : seen) next = std::max(next, v);
    const pid_t pid = StartWriter([next] {
      for (int n = next + 1;; ++n) WriteVersion(n);
    });
    ASSERT_GT(pid, 0);
    usleep(static_cast<useconds_t>(delay(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

    // A fresh start of the app: repair first, then open.
    DS::SetPersistentDataPath(folder_);
    bool halfWay = false;
    for (K k : kKinds) {
      const fs::path p = DS::FullPath(k);
      const bool companion = fs::exists(p.string() + ".tmp") || fs::exists(p.string() + ".tmp.bak");
      halfWay = halfWay || companion;
      if (!fs::exists(p) && companion) ++recovered;
    }
    if (halfWay) ++interrupted;
    DS::AnomalyCorrection();
    for (K k : kKinds) {
      const int v = DS::LoadData(k, "v", -1);
      ASSERT_FALSE(DS::IsBroken(k)) << "trial " << t;
      ASSERT_GE(v, seen[k]) << "trial " << t << ": older than a version already seen";
      ASSERT_EQ(DS::LoadData<std::string>(k, "p", ""), Payload(k, v)) << "trial " << t;
      seen[k] = v;
    }
  }
  EXPECT_EQ(breakDialogs_, 0);
  // The kills do land inside writes.
  if (trials >= 100) {
    EXPECT_GT(interrupted, trials / 10);
  }
  RecordProperty("interrupted", interrupted);
  RecordProperty("recovered", recovered);
}

}  // namespace
}  // namespace storetest

namespace storetest {
namespace {

TEST_F(DataStoreTest, AnInterruptedRestoreIsFinishedOrNeverStarted) {
  // Two saves with different sets of files.
  auto makeCopy = [](int round, const std::vector<K>& kinds) {
    DS::DeleteAllFiles();
    for (K k : kinds) DS::SaveData(k, "p", Payload(k, round));
    return DS::GenerateCompressSaveData();
  };
  const std::string copyA = makeCopy(1, {K::UserData, K::UserSetting, K::WeaponStatus, K::Pass});
  const auto snapA = Snapshot();
  const std::string copyB = makeCopy(2, {K::UserData, K::WeaponStatus, K::SacredStatus, K::Cooperation});
  const auto snapB = Snapshot();
  const std::string tagA = Orvane::Cryption::GetMD5Hash(copyA);
  const std::string tagB = Orvane::Cryption::GetMD5Hash(copyB);

  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(DS::OverWrite(copyA, tagA));
  ASSERT_TRUE(DS::OverWrite(copyB, tagB));
  const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<long> delay(0, std::max<long>(200, cycle.count()));
  SCOPED_TRACE("seed " + std::to_string(seed));

  int finished = 0;
  const int trials = std::max(1, Trials() / 2);
  for (int t = 0; t < trials; ++t) {
    const pid_t pid = StartWriter([&] {
      for (;;) {
        DS::OverWrite(copyA, tagA);
        DS::OverWrite(copyB, tagB);
      }
    });
    ASSERT_GT(pid, 0);
    usleep(static_cast<useconds_t>(delay(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    DS::SetPersistentDataPath(folder_);
    if (fs::exists(folder_ / "restore.pending")) ++finished;
    DS::AnomalyCorrection();
    const auto now = Snapshot();
    ASSERT_TRUE(now == snapA || now == snapB) << "trial " << t << ": a mix of two saves";
    for (const auto& entry : fs::directory_iterator(folder_)) {
      ASSERT_EQ(entry.path().string().find(".restore"), std::string::npos) << entry.path();
      ASSERT_NE(entry.path().filename().string().rfind("restore.", 0), 0u) << entry.path();
    }
  }
  EXPECT_EQ(breakDialogs_, 0);
  RecordProperty("finished", finished);
}

}  // namespace
}  // namespace storetest

#include "WriteShim.h"

namespace storetest {
namespace {

// Runs `write` in a child killed right after its n-th step on the disk, for every n the
// write has, and calls `check` after each kill with the trial's number.
template <class Prepare, class Write, class Check>
int KillBeforeEveryStep(const fs::path& folder, Prepare prepare, Write write, Check check) {
  prepare();
  shim::CountSteps(folder);
  write();
  const int steps = shim::Steps();
  shim::Disarm();
  for (int n = 1; n <= steps; ++n) {
    prepare();
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
      shim::CountSteps(folder, n);
      try {
        write();
      } catch (...) {
      }
      _exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "step " << n << " of " << steps << " was never reached";
    if (!WIFSIGNALED(status)) continue;
    DS::SetPersistentDataPath(folder);
    DS::AnomalyCorrection();
    check(n);
  }
  return steps;
}

TEST_F(DataStoreTest, AWriteKilledAfterAnyOfItsStepsLeavesOneCompleteVersion) {
  // A first write into an empty folder, and a write over existing files.
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first write" : "rewrite");
    int version = 0;
    auto prepare = [&] {
      DS::SetPersistentDataPath(folder_);
      DS::DeleteAllFiles();
      if (!first) WriteVersion(++version);
    };
    auto write = [&] { WriteVersion(version + 1000); };
    const int steps = KillBeforeEveryStep(folder_, prepare, write, [&](int n) {
      for (K k : kKinds) {
        const int v = DS::LoadData(k, "v", -1);
        ASSERT_FALSE(DS::IsBroken(k)) << "step " << n;
        if (first && v == -1) continue;  // never written, as before the write began
        ASSERT_TRUE(v == version || v == version + 1000) << "step " << n << ": version " << v;
        ASSERT_EQ(DS::LoadData<std::string>(k, "p", ""), Payload(k, v)) << "step " << n;
      }
    });
    // Each file's new copy, its backup, the move and the folder flushes: all were trials.
    EXPECT_GE(steps, static_cast<int>(kKinds.size()) * (first ? 2 : 4) + 1);
  }
  EXPECT_EQ(breakDialogs_, 0);
}

TEST_F(DataStoreTest, ARestoreKilledAfterAnyOfItsStepsIsFinishedOrNeverStarted) {
  auto makeCopy = [](int round, const std::vector<K>& kinds) {
    DS::DeleteAllFiles();
    for (K k : kinds) DS::SaveData(k, "p", Payload(k, round));
    return DS::GenerateCompressSaveData();
  };
  const std::string copyA = makeCopy(1, {K::UserData, K::UserSetting, K::WeaponStatus, K::Pass});
  const auto snapA = Snapshot();
  const std::string copyB = makeCopy(2, {K::UserData, K::WeaponStatus, K::SacredStatus, K::Cooperation});
  const auto snapB = Snapshot();
  const std::string tagA = Orvane::Cryption::GetMD5Hash(copyA);
  const std::string tagB = Orvane::Cryption::GetMD5Hash(copyB);

  auto prepare = [&] {
    DS::SetPersistentDataPath(folder_);
    ASSERT_TRUE(DS::OverWrite(copyA, tagA));
  };
  auto write = [&] { DS::OverWrite(copyB, tagB); };
  const int steps = KillBeforeEveryStep(folder_, prepare, write, [&](int n) {
    const auto now = Snapshot();
    ASSERT_TRUE(now == snapA || now == snapB) << "step " << n << ": a mix of two saves";
    for (const auto& entry : fs::directory_iterator(folder_)) {
      ASSERT_EQ(entry.path().string().find(".restore"), std::string::npos) << "step " << n << ": " << entry.path();
      ASSERT_NE(entry.path().filename().string().rfind("restore.", 0), 0u) << "step " << n << ": " << entry.path();
    }
  });
  EXPECT_GT(steps, 8);
  EXPECT_EQ(breakDialogs_, 0);
}

}  // namespace
}  // namespace storetest

namespace storetest {
namespace {

// A file beside the save files that must change together with them.
fs::path Companion(const fs::path& folder) { return folder / "companion.bin"; }
std::string ReadCompanion(const fs::path& folder) {
  if (!fs::exists(Companion(folder))) return "";
  const auto bytes = platform::savefile::ReadWholeFile(Companion(folder));
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(DataStoreTest, ACommitWithACompanionKilledAfterAnyStepLandsWholeOrNotAtAll) {
  auto stage = [&](int version) {
    for (K k : kKinds) {
      DS::SaveData(k, "v", version);
      DS::SaveData(k, "p", Payload(k, version));
    }
    const std::string text = "companion " + std::to_string(version);
    DS::StageWithNextSync(Companion(folder_), DS::Bytes(text.begin(), text.end()));
    DS::Sync();
  };
  auto prepare = [&] {
    DS::SetPersistentDataPath(folder_);
    DS::DeleteAllFiles();
    std::error_code ec;
    fs::remove(Companion(folder_), ec);
    stage(1);
  };
  const int steps = KillBeforeEveryStep(folder_, prepare, [&] { stage(2); }, [&](int n) {
    const std::string companion = ReadCompanion(folder_);
    const int version = companion == "companion 2" ? 2 : 1;
    ASSERT_EQ(companion, "companion " + std::to_string(version)) << "step " << n;
    for (K k : kKinds) {
      ASSERT_EQ(DS::LoadData(k, "v", -1), version) << "step " << n << ": the files and the companion differ";
      ASSERT_EQ(DS::LoadData<std::string>(k, "p", ""), Payload(k, version)) << "step " << n;
    }
    for (const auto& entry : fs::directory_iterator(folder_)) {
      ASSERT_NE(entry.path().extension(), ".commit") << "step " << n << ": " << entry.path();
      ASSERT_NE(entry.path().filename(), "commit.pending") << "step " << n;
    }
  });
  EXPECT_GT(steps, static_cast<int>(kKinds.size()) + 2);
  EXPECT_EQ(breakDialogs_, 0);
}

}  // namespace
}  // namespace storetest
