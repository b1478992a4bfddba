#include "platform/savefile/SaveFile.h"
#include "platform/savefile/SaveKey.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace sf = platform::savefile;
namespace fs = std::filesystem;

namespace demo {

enum class Colour { Red = 1, Green = 2, Blue = 40 };

// Shaped like a masked save record: a seed and single-letter fields stored as they are.
struct Record {
  uint64_t seed = 0x1234;
  int32_t a = 7;
  int64_t b = 0;
  std::vector<int32_t> c;
  bool operator==(const Record&) const = default;
};

void to_json(nlohmann::json& j, const Record& r) { j = {{"seed", r.seed}, {"a", r.a}, {"b", r.b}, {"c", r.c}}; }
void from_json(const nlohmann::json& j, Record& r) {
  r.seed = j.at("seed").get<uint64_t>();
  r.a = j.at("a").get<int32_t>();
  r.b = j.at("b").get<int64_t>();
  r.c = j.at("c").get<std::vector<int32_t>>();
}

}  // namespace demo

namespace {

constexpr char kPassword[] = "0123456789abcdef0123456789abcdef";

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "savefile-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    settings_ = {folder_, kPassword};
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::unique_ptr<sf::SaveFile> Open(const std::string& name = "f") { return sf::SaveFile::Open(name, settings_); }
  fs::path P(const std::string& name = "f") const { return folder_ / name; }

  static void WriteRaw(const fs::path& path, const sf::Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  // A complete stored file holding {"v": version}.
  sf::Bytes Stored(int version) const { return sf::Encode(nlohmann::json{{"v", version}}, kPassword); }
  int StoredVersion(const std::string& name = "f") { return Open(name)->Load<int>("v", -1); }

  fs::path folder_;
  sf::SaveSettings settings_;
};

TEST_F(SaveFileTest, EveryValueTypeRoundTripsThroughStorage) {
  using demo::Colour;
  const demo::Record rec{0xfedcba9876543210ull, -5, std::numeric_limits<int64_t>::min(), {1, 2, 3}};
  {
    auto f = Open();
    f->Save("bool", true);
    f->Save("i32min", std::numeric_limits<int32_t>::min());
    f->Save("i32max", std::numeric_limits<int32_t>::max());
    f->Save("i64min", std::numeric_limits<int64_t>::min());
    f->Save("i64max", std::numeric_limits<int64_t>::max());
    f->Save("float", 0.1f);
    f->Save("floatTiny", std::numeric_limits<float>::denorm_min());
    f->Save("floatMax", std::numeric_limits<float>::max());
    f->Save("text", std::string("名前 name \"quoted\"\n"));
    f->Save("emptyText", std::string());
    f->Save("noText", std::optional<std::string>());
    f->Save("enum", Colour::Blue);
    f->Save("record", rec);
    f->Save("records", std::vector<demo::Record>{rec, demo::Record{}});
    f->Save("ints", std::vector<int32_t>{-1, 0, 1});
    f->Save("longs", std::vector<int64_t>{std::numeric_limits<int64_t>::max(), -2});
    f->Save("bools", std::vector<bool>{true, false, true});
    f->Save("enums", std::vector<Colour>{Colour::Red, Colour::Green});
    f->Sync();
  }
  auto f = Open();
  EXPECT_TRUE(f->Load("bool", false));
  EXPECT_EQ(f->Load<int32_t>("i32min", 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(f->Load<int32_t>("i32max", 0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(f->Load<int64_t>("i64min", 0), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(f->Load<int64_t>("i64max", 0), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(f->Load("float", 0.0f), 0.1f);
  EXPECT_EQ(f->Load("floatTiny", 0.0f), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(f->Load("floatMax", 0.0f), std::numeric_limits<float>::max());
  EXPECT_EQ(f->Load<std::string>("text", ""), "名前 name \"quoted\"\n");
  EXPECT_EQ(f->Load<std::optional<std::string>>("emptyText", std::nullopt), std::optional<std::string>(""));
  EXPECT_EQ(f->Load<std::optional<std::string>>("noText", std::string("x")), std::nullopt);
  EXPECT_TRUE(f->HasKey("noText"));
  EXPECT_EQ(f->Load("enum", Colour::Red), Colour::Blue);
  EXPECT_EQ(f->Load("record", demo::Record{}), rec);
  EXPECT_EQ(f->Load<std::vector<demo::Record>>("records", {}), (std::vector<demo::Record>{rec, demo::Record{}}));
  EXPECT_EQ(f->Load<std::vector<int32_t>>("ints", {}), (std::vector<int32_t>{-1, 0, 1}));
  EXPECT_EQ(f->Load<std::vector<int64_t>>("longs", {}),
            (std::vector<int64_t>{std::numeric_limits<int64_t>::max(), -2}));
  EXPECT_EQ(f->Load<std::vector<bool>>("bools", {}), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(f->Load<std::vector<Colour>>("enums", {}), (std::vector<Colour>{Colour::Red, Colour::Green}));
}

TEST_F(SaveFileTest, LoadsFallBackToTheDefault) {
  auto f = Open();
  f->Save("null", std::optional<int>());
  f->Save("text", std::string("abc"));
  EXPECT_EQ(f->Load("absent", 42), 42);
  // A stored null is "no object": plain types get the default, optionals stay empty.
  EXPECT_EQ(f->Load<std::vector<int>>("null", {9}), std::vector<int>{9});
  EXPECT_EQ(f->Load<std::optional<int>>("null", 3), std::nullopt);
  // A value of another type is reported and read as the default, never thrown.
  std::vector<std::string> reported;
  sf::SetErrorSink([&](const std::string& m) { reported.push_back(m); });
  EXPECT_EQ(f->Load("text", 5), 5);
  EXPECT_EQ(f->Load("text", demo::Record{}), demo::Record{});
  // So is a number that does not fit the type asked for: never cut, cast or rounded.
  f->Save("wide", int64_t{4294967297});
  f->Save("huge", 1e20);
  f->Save("flag", true);
  f->Save("fraction", 2.5);
  EXPECT_EQ(f->Load("wide", int32_t{-1}), -1);
  EXPECT_EQ(f->Load("huge", int64_t{-1}), -1);
  f->Save("beyondFloat", 1e39);
  EXPECT_EQ(f->Load("beyondFloat", float{-1}), -1.0f);
  EXPECT_EQ(f->Load("flag", 0), 0);
  EXPECT_EQ(f->Load("fraction", 0), 0);
  EXPECT_EQ(f->Load("wide", int64_t{0}), 4294967297);
  EXPECT_EQ(f->Load("fraction", 0.0f), 2.5f);
  sf::SetErrorSink(nullptr);
  EXPECT_EQ(reported.size(), 7u);
  EXPECT_EQ(f->Load("huge", 0.0f), 1e20f);
}

TEST_F(SaveFileTest, SavesAndLoadsAreCopies) {
  auto f = Open();
  std::vector<int> list{1, 2};
  f->Save("list", list);
  list.push_back(3);
  EXPECT_EQ(f->Load<std::vector<int>>("list", {}), (std::vector<int>{1, 2}));
  auto loaded = f->Load<std::vector<int>>("list", {});
  loaded.clear();
  EXPECT_EQ(f->Load<std::vector<int>>("list", {}).size(), 2u);
  // Memory only until Sync.
  EXPECT_FALSE(fs::exists(P()));
}

TEST_F(SaveFileTest, SyncWithoutKeysDeletesTheStoredFileAndItsCompanions) {
  auto f = Open();
  f->Save("k", 1);
  f->Sync();
  ASSERT_TRUE(fs::exists(P()));
  WriteRaw(sf::TemporaryPath(P()), Stored(5));
  WriteRaw(sf::BackupPath(P()), Stored(4));
  EXPECT_TRUE(f->DeleteKey("k"));
  EXPECT_FALSE(f->DeleteKey("k"));
  f->Sync();
  EXPECT_FALSE(fs::exists(P()));
  // No stale copy is left for a later repair to bring back.
  EXPECT_EQ(sf::Repair(folder_, "f", kPassword), sf::RepairResult::Missing);
  EXPECT_FALSE(sf::FileExists(folder_, "f"));
}

TEST_F(SaveFileTest, AWriteLeavesNoCompanionsAndFreshCiphertext) {
  auto f = Open();
  f->Save("k", std::string(1000, 'z'));
  f->Sync();
  const sf::Bytes first = sf::ReadBytes(folder_, "f");
  f->Sync();
  const sf::Bytes second = sf::ReadBytes(folder_, "f");
  EXPECT_FALSE(fs::exists(sf::TemporaryPath(P())));
  EXPECT_FALSE(fs::exists(sf::BackupPath(P())));
  // A new salt and nonce per write: the same content never repeats a key stream.
  EXPECT_NE(first, second);
  const std::string text(first.begin(), first.end());
  EXPECT_EQ(text.find("zzzz"), std::string::npos);
}

TEST_F(SaveFileTest, DamagedOrForeignFilesFailToOpen) {
  auto f = Open();
  f->Save("k", std::string(200, 'q'));
  f->Sync();
  const sf::Bytes good = sf::ReadBytes(folder_, "f");
  // Magic, salt, nonce, ciphertext and tag: one flipped bit anywhere is detected.
  for (std::size_t pos : {std::size_t{0}, std::size_t{5}, std::size_t{25}, std::size_t{40}, good.size() / 2,
                          good.size() - 1}) {
    sf::Bytes bad = good;
    bad[pos] ^= 0x01;
    WriteRaw(P(), bad);
    EXPECT_THROW(Open(), sf::SaveFileError) << "byte " << pos;
  }
  WriteRaw(P(), sf::Bytes(good.begin(), good.end() - 10));
  EXPECT_THROW(Open(), sf::SaveFileError);
  WriteRaw(P(), {});
  EXPECT_THROW(Open(), sf::SaveFileError);
  WriteRaw(P(), good);
  EXPECT_THROW(sf::SaveFile::Open("f", {folder_, "another password"}), sf::SaveFileError);
  EXPECT_EQ(Open()->Load<std::string>("k", ""), std::string(200, 'q'));
}

sf::Bytes FromHex(std::string_view hex) {
  sf::Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// Files stored by another implementation of the format (Python's hashlib, HKDF and
// AES-GCM, fixed salt and nonce), each holding {"name": "golden", "v": 3}.
struct StoredElsewhere {
  std::string password;
  const char* stored;
};
const StoredElsewhere kStoredElsewhere[] = {
    {kPassword,
     "4f565331000102030405060708090a0b0c0d0e0f6465666768696a6b6c6d6e6f3127a831e574df534545d2a251ebd4eb4dfa5ca7e239ec1b"
     "8266b626a41cbdb2a8acc8c0409a12"},
    {"a password longer than one block of the digest, which HMAC hashes first",
     "4f565331000102030405060708090a0b0c0d0e0f6465666768696a6b6c6d6e6f77c562db33ccdb45afe625b8427ccc8bff89a4536b1e67"
     "0040c7becca3b1994e62563ebe0a13d3"},
};
const nlohmann::json kGolden = {{"name", "golden"}, {"v", 3}};

// Every file a player already has keeps opening, whatever computes the password's key.
TEST_F(SaveFileTest, FilesOfTheStoredFormatFromElsewhereOpen) {
  for (const auto& c : kStoredElsewhere) {
    EXPECT_EQ(sf::Decode(FromHex(c.stored), c.password), kGolden) << c.password;
    EXPECT_THROW(sf::Decode(FromHex(c.stored), c.password + "x"), sf::SaveFileError);
  }
}

// The key a worker derived ahead is the password's key; asked again, it stays the one.
TEST(SaveFileKey, APreparedKeyOpensTheFilesOfItsPassword) {
  const std::string password = "a password longer than one block of the digest, which HMAC hashes first";
  sf::PrepareKey(password);
  sf::PrepareKey(password);
  EXPECT_EQ(sf::Decode(FromHex(kStoredElsewhere[1].stored), password), kGolden);
  const sf::Bytes written = sf::Encode(kGolden, password);
  EXPECT_EQ(sf::Decode(written, password), kGolden);
}

// A process forked while the worker runs has no worker: it derives the key itself
// instead of waiting for a thread that is not there.
TEST(SaveFileKey, AForkWhileTheKeyIsPreparedDerivesItItself) {
  const std::string password = kPassword + std::string("/fork");
  const sf::Bytes stored = [&] {
    sf::PrepareKey(password);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::alarm(20);  // a wait for the missing worker ends here
      bool ok = false;
      try {
        ok = sf::Decode(sf::Encode(kGolden, password), password) == kGolden;
      } catch (...) {
      }
      ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return sf::Encode(kGolden, password);
  }();
  EXPECT_EQ(sf::Decode(stored, password), kGolden);
}

TEST_F(SaveFileTest, NestingBeyondTheBoundIsADamagedFileAndIsNeverWritten) {
  auto nested = [](std::size_t levels) {
    return "{\"k\":" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
  };
  // A correctly encrypted file nested 100,000 deep fails to open instead of crashing the
  // next write of it.
  WriteRaw(P(), sf::EncodeText(nested(100000), kPassword));
  EXPECT_THROW(Open(), sf::SaveFileError);
  EXPECT_THROW(sf::Verify(sf::ReadBytes(folder_, "f"), kPassword), sf::SaveFileError);
  EXPECT_EQ(sf::Repair(folder_, "f", kPassword), sf::RepairResult::Present);

  // The bound itself opens and writes back; one level more does not.
  WriteRaw(P(), sf::EncodeText(nested(sf::kMaxNestingDepth), kPassword));
  auto f = Open();
  f->Sync();
  EXPECT_EQ(sf::NestingDepth(Open()->Values()), sf::kMaxNestingDepth);
  WriteRaw(P(), sf::EncodeText(nested(sf::kMaxNestingDepth + 1), kPassword));
  EXPECT_THROW(Open(), sf::SaveFileError);
  // Brackets inside texts are text.
  WriteRaw(P(), sf::EncodeText("{\"k\":\"" + std::string(1000, '[') + "\\\"{\"}", kPassword));
  EXPECT_EQ(Open()->Load<std::string>("k", ""), std::string(1000, '[') + "\"{");

  // A deep value made in memory is refused, without recursing through it.
  nlohmann::json deep;
  nlohmann::json* inner = &deep;
  for (int i = 0; i < 100000; ++i) {
    *inner = nlohmann::json::array({nullptr});
    inner = &(*inner)[0];
  }
  EXPECT_EQ(sf::NestingDepth(deep), 100000u);
  auto g = Open("g");
  EXPECT_THROW(g->Save("deep", deep), sf::SaveFileError);
  EXPECT_THROW(sf::Encode(nlohmann::json{{"deep", std::move(deep)}}, kPassword), sf::SaveFileError);
  EXPECT_FALSE(g->HasKey("deep"));
}

TEST_F(SaveFileTest, RawBytesMoveUnchanged) {
  const sf::Bytes bytes = Stored(3);
  sf::WriteBytes(folder_, "raw", bytes);
  EXPECT_TRUE(sf::FileExists(folder_, "raw"));
  EXPECT_EQ(sf::ReadBytes(folder_, "raw"), bytes);
  EXPECT_EQ(StoredVersion("raw"), 3);
  EXPECT_EQ(sf::FullPath(folder_, "raw"), folder_ / "raw");
  EXPECT_THROW(sf::FullPath(folder_, "../escape"), sf::SaveFileError);
  sf::DeleteFile(folder_, "raw");
  EXPECT_FALSE(sf::FileExists(folder_, "raw"));
}

// Every state an interrupted write can leave: the file, its ".tmp" copy (complete,
// partial or absent) and its ".tmp.bak" copy.
TEST_F(SaveFileTest, RepairPutsBackTheLastCompleteCopy) {
  enum class Tmp { None, Complete, Partial };
  struct Case {
    bool file;
    Tmp tmp;
    bool bak;
    sf::RepairResult result;
    int version;  // -1: no file afterwards
  };
  const std::vector<Case> cases = {
      {true, Tmp::None, false, sf::RepairResult::Present, 1},
      {true, Tmp::Partial, false, sf::RepairResult::Present, 1},    // killed while filling .tmp
      {true, Tmp::Complete, false, sf::RepairResult::Present, 1},   // killed before the old file moved
      {true, Tmp::Complete, true, sf::RepairResult::Present, 1},    // killed while copying the old file
      {true, Tmp::None, true, sf::RepairResult::Present, 1},        // killed before the backup was removed
      {false, Tmp::Complete, true, sf::RepairResult::AdoptedTemporary, 2},  // killed before the move
      {false, Tmp::Complete, false, sf::RepairResult::AdoptedTemporary, 2},
      {false, Tmp::Partial, true, sf::RepairResult::AdoptedBackup, 1},
      {false, Tmp::None, true, sf::RepairResult::AdoptedBackup, 1},
      {false, Tmp::Partial, false, sf::RepairResult::Missing, -1},  // first write killed
      {false, Tmp::None, false, sf::RepairResult::Missing, -1},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string name = "case" + std::to_string(i);
    const fs::path p = P(name);
    if (c.file) WriteRaw(p, Stored(1));
    if (c.bak) WriteRaw(sf::BackupPath(p), Stored(1));
    const sf::Bytes next = Stored(2);
    if (c.tmp == Tmp::Complete) WriteRaw(sf::TemporaryPath(p), next);
    if (c.tmp == Tmp::Partial) WriteRaw(sf::TemporaryPath(p), sf::Bytes(next.begin(), next.begin() + 20));

    EXPECT_EQ(sf::Repair(folder_, name, kPassword), c.result) << "case " << i;
    if (c.version < 0) {
      EXPECT_FALSE(fs::exists(p)) << "case " << i;
    } else {
      EXPECT_EQ(StoredVersion(name), c.version) << "case " << i;
    }
    if (c.result == sf::RepairResult::AdoptedTemporary && c.bak) {
      EXPECT_TRUE(fs::exists(sf::BackupPath(p))) << "the backup stays untouched";
    }
  }
}

TEST_F(SaveFileTest, KeepAsideCopiesABrokenFileOnce) {
  WriteRaw(P(), {1, 2, 3});
  const fs::path aside = sf::KeepAside(P());
  EXPECT_EQ(aside, fs::path(P().string() + ".broken"));
  EXPECT_EQ(sf::ReadWholeFile(aside), (sf::Bytes{1, 2, 3}));
  EXPECT_EQ(sf::ReadWholeFile(P()), (sf::Bytes{1, 2, 3}));
  EXPECT_EQ(sf::KeepAside(P()), aside);
  WriteRaw(P(), {4});
  EXPECT_EQ(sf::KeepAside(P()), fs::path(P().string() + ".broken.1"));
  EXPECT_EQ(sf::ReadWholeFile(aside), (sf::Bytes{1, 2, 3}));
}

TEST_F(SaveFileTest, PlainFilesWithoutPassword) {
  auto f = sf::SaveFile::Open("plain", {folder_, ""});
  f->Save("k", 5);
  f->Sync();
  const sf::Bytes bytes = sf::ReadBytes(folder_, "plain");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), R"({"k":5})");
  EXPECT_EQ(sf::SaveFile::Open("plain", {folder_, ""})->Load("k", 0), 5);
}

}  // namespace

namespace {

// Verify answers what Decode would, for every kind of text a forged or damaged copy may
// hold: the quick check in front of the parser must never let through what it refuses.
TEST(SaveFileVerify, AcceptsExactlyWhatDecodeAccepts) {
  const std::vector<std::string> texts = {
      R"({})", R"( {"a": 1} )", "\t{\"a\":\r\n[1, 2.5, -0, true, false, null, \"x\"]}",
      R"({"a": 1} {"b": 2})", R"({"a": 1} x)", R"({"a": 1,})", R"({"a": [1,]})", R"({"a" 1})", R"({'a': 1})",
      R"({"a": 01})", R"({"a": 1.})", R"({"a": .5})", R"({"a": +1})", R"({"a": 1e400})", R"({"a": -1e400})",
      R"({"a": 1e-400})", R"({"a": 18446744073709551616})", R"({"a": -9223372036854775809})",
      R"({"a": NaN})", R"({"a": Infinity})", R"({"a": "\ud800"})", R"({"a": "\udc00"})",
      R"({"a": "\ud83d\ude00"})", R"({"a": "\ud83dx"})", R"({"\udc00": 1})", R"({"a": "\u0000"})",
      R"({"a": "\x"})", R"({"a": "\u12"})", "{\"a\": \"\x01\"}", "{\"a\": \"\xff\"}", "{\"a\": \"\xc0\xaf\"}",
      "{\"a\": \"\xed\xa0\x80\"}", "{\"a\": \"caf\xc3\xa9\"}", "{\"\xff\": 1}", "\xef\xbb\xbf{\"a\": 1}",
      "{\"a\": 1}\x00", "{\"a\":\f1}", "{\"a\": 1", "{\"a\": [1, {\"b\": [}]}", R"({"a": 1, "a": 2})",
      std::string(32, '[') + std::string(32, ']'), "{\"a\":" + std::string(31, '[') + std::string(31, ']') + "}",
  };
  for (const std::string& text : texts) {
    const sf::Bytes stored = sf::EncodeText(text, kPassword);
    bool decodes = true;
    try {
      sf::Decode(stored, kPassword);
    } catch (const sf::SaveFileError&) {
      decodes = false;
    }
    bool verifies = true;
    try {
      sf::Verify(stored, kPassword);
    } catch (const sf::SaveFileError&) {
      verifies = false;
    }
    // A leading byte-order mark is the one text Verify refuses and Decode reads.
    if (text.rfind("\xef\xbb\xbf", 0) == 0) {
      EXPECT_FALSE(verifies);
      continue;
    }
    EXPECT_EQ(verifies, decodes) << text;
  }
}

}  // namespace
