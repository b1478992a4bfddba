// The compressed payload, the error dialog's body and the download cache.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "net/NetFixture.h"
#include "net/ObservableWebRequest.h"
#include "platform/codec/Codec.h"

namespace {

using namespace Orvane::Network;
namespace codec = platform::codec;
using orvane_test::Outcome;

// Deflates first and encodes second, so the text that Inflate receives has to be undone in the
// opposite order: Base64, then zlib.
std::string Pack(std::string_view text) {
  const codec::Bytes bytes(text.begin(), text.end());
  return codec::Base64Encode(codec::Deflate(bytes));
}

TEST(Inflate, ReadsAPackedPayloadAndFailsCleanlyOnBrokenOnes) {
  const std::string text = R"({"rows": [1, 2, 3], "name": "ねこ"})";
  EXPECT_EQ(ResultData::Inflate(Pack(text)), text);
  // Empty text still packs to a real zlib stream, so this covers an empty result and not an empty
  // input.
  EXPECT_EQ(ResultData::Inflate(Pack("")), "");

  std::string damaged = Pack(std::string(2000, 'x'));
  // Swaps one character for another from the Base64 alphabet. Decoding still works, and only the
  // compressed bytes behind it are wrong.
  damaged[8] = damaged[8] == 'A' ? 'B' : 'A';
  // One byte past the limit, as zeros, which pack into a short input. The limit therefore has to
  // act on the inflated size, not on the length of the text.
  const codec::Bytes zeros(ResultData::kInflateLimit + 1, 0);
  const std::string tooLarge = codec::Base64Encode(codec::Deflate(zeros, 1));
  // Each input breaks a different step, yet all have to end in the same CodecError. The cut stream
  // keeps 16 characters, four whole Base64 groups or 12 bytes, so it decodes and then runs out
  // while inflating.
  const std::pair<const char*, std::string> broken[] = {
      {"not Base64", "@@@@"},
      {"Base64 of no zlib stream", codec::Base64Encode(std::string_view("plain text"))},
      {"a damaged stream", damaged},
      {"a cut stream", Pack(std::string(5000, 'y')).substr(0, 16)},
      {"past the size limit", tooLarge},
  };
  for (const auto& [name, input] : broken) EXPECT_THROW(ResultData::Inflate(input), codec::CodecError) << name;
}

TEST(Inflate, TheObservableReplacesThePayload) {
  auto run = [](const std::string& inner) {
    ResultData reply;
    reply.JsonObject = {{"json", Pack(inner)}};
    Outcome out;
    // The outcome is returned straight after Subscribe without any pumping, so the stream has to
    // emit and end inside this call.
    reply.InflateAndDeserializeObservable().Subscribe(
        [&](const ResultData& r) {
          ++out.values;
          out.value = r;
        },
        [&](std::exception_ptr e) {
          out.error = e;
          out.ended = true;
        },
        [&] { out.ended = true; });
    return out;
  };
  const Outcome object = run(R"({"a": 1})");
  ASSERT_EQ(object.values, 1);
  EXPECT_EQ(object.value->JsonObject, nlohmann::json({{"a", 1}}));
  // A packed JSON null is a success: one value arrives, and it carries no payload. An array or
  // unreadable text ends in an error instead.
  const Outcome null = run("null");
  ASSERT_EQ(null.values, 1);
  EXPECT_FALSE(null.value->HasPayload());
  EXPECT_TRUE(run("[1]").error);
  EXPECT_TRUE(run("not json").error);
  ResultData noJson;
  EXPECT_THROW(noJson.InflateAndDeserialize(), std::exception);
}

class ErrorDialogTest : public orvane_test::NetFixture {};

TEST_F(ErrorDialogTest, ErrorReturnTopBodies) {
  struct Row {
    std::optional<std::string> body;
    std::optional<std::string> code;
    std::string shown;
  };
  // A given body is shown as it is and its code is not added. Without a body the code picks the
  // message: "abc" is shown as code 0, while a missing or empty code drops the code line
  // altogether.
  const Row rows[] = {
      {"Given text", "10000", "Given text"},
      {std::nullopt, "40001", "Login failed\nReturning to the title screen\n(Error code : 40001)"},
      {std::nullopt, "12345", "An unknown error occurred\nReturning to the title screen\n(Error code : 12345)"},
      {std::nullopt, "abc", "An unknown error occurred\nReturning to the title screen\n(Error code : 0)"},
      {std::nullopt, std::nullopt, "An unknown error occurred\nReturning to the title screen"},
      {std::nullopt, "", "An unknown error occurred\nReturning to the title screen"},
  };
  for (const Row& row : rows) {
    dialogs->opened.clear();
    dialogs->splashLoads = 0;
    // The cover is switched on by hand, so finding it off afterwards proves that the error path
    // closed it.
    dialogs->coverActive = true;
    Outcome out;
    auto sub = Watch(Api::ErrorReturnTop(row.body, row.code), out);
    EXPECT_TRUE(out.CompletedEmpty());
    ASSERT_EQ(dialogs->opened.size(), 1u);
    EXPECT_EQ(dialogs->opened[0].title, "Network Error");
    EXPECT_EQ(dialogs->opened[0].body, row.shown);
    EXPECT_EQ(dialogs->splashLoads, 1);
    EXPECT_FALSE(dialogs->coverActive);
  }
}

TEST_F(ErrorDialogTest, DownloadsGoToTheCacheByAddressAndVersionCheckedByCrc) {
  const std::string url = Server().Url(gameserver::Area::Game) + "/test/echo?ApiKey=none";
  // The echo path needs its key in a header; a bundle is any body the address gives.
  gameserver::Fault bundle;
  bundle.path = "/prod/test/echo";
  bundle.status = 200;
  bundle.body = "bundle bytes v1";
  bundle.contentType = "application/octet-stream";
  // No count is set, so the fault goes on answering: the first load, the reload after the damage
  // and the version 2 load all get these bytes.
  Server().Faults().Add(bundle);
  const codec::Bytes bytes(bundle.body->begin(), bundle.body->end());
  const uint32_t crc = codec::Crc32(bytes);

  auto load = [&](uint32_t version, uint32_t wanted) {
    Outcome out;
    std::optional<AssetBundle> got;
    auto sub = Watch<AssetBundle>(ObservableWebRequest::LoadFromCacheOrDownload(url, version, wanted), out,
                                  [&](const AssetBundle& b) { got = b; });
    EXPECT_TRUE(PumpUntil([&] { return out.ended; }));
    return std::make_pair(out, got);
  };
  auto [first, firstBundle] = load(1, crc);
  ASSERT_TRUE(firstBundle);
  EXPECT_EQ(firstBundle->bytes, bytes);
  EXPECT_TRUE(std::filesystem::exists(ObservableWebRequest::CacheFile(url, 1)));
  // Again: from the cache, no request.
  auto [second, secondBundle] = load(1, crc);
  ASSERT_TRUE(secondBundle);
  EXPECT_EQ(Server().Log().Size(), 1u);
  // A damaged cached copy is fetched again.
  { std::ofstream(ObservableWebRequest::CacheFile(url, 1), std::ios::binary | std::ios::trunc) << "damaged"; }
  auto [third, thirdBundle] = load(1, crc);
  ASSERT_TRUE(thirdBundle);
  EXPECT_EQ(thirdBundle->bytes, bytes);
  EXPECT_EQ(Server().Log().Size(), 2u);
  // A download that fails the check fails and is not kept.
  auto [wrong, wrongBundle] = load(2, crc + 1);
  EXPECT_FALSE(wrongBundle);
  EXPECT_TRUE(wrong.error);
  EXPECT_FALSE(std::filesystem::exists(ObservableWebRequest::CacheFile(url, 2)));
}

}  // namespace
