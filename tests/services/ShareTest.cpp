// The share sheet over the desktop bridge: an empty text, the bridge's one result on a
// later frame, each result status, a second result for one request, the fallback, and
// the receiver made again after it was removed; images through the media stand-in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fstream>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/codec/Png.h"

#include "platform/engine/GameObject.h"
#include "platform/os/ShareBridge.h"
#include "services/Share.h"
#include "support/TestBed.h"

namespace {

using BelvoShare::Share;
using BelvoShare::SnsShare;
using Status = Share::ShareStatus;

class ShareSheet : public orvane_test::TestBed {
 protected:
  Share::CallbackReceiver* Receiver() { return Share::Receiver()->GetComponent<Share::CallbackReceiver>(); }
};

TEST_F(ShareSheet, AnEmptyTextFailsAtOnceAndATextCompletesOnALaterFrame) {
  std::optional<Share::ShareOutcome> outcome;
  Share::ShareTextAsync("", "Share", [&](const Share::ShareOutcome& o) { outcome = o; });
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->status, Status::Error);
  EXPECT_EQ(outcome->error, "text is null or empty.");
  std::vector<bool> reported;
  SnsShare::Share(nullptr, [&](bool ok) { reported.push_back(ok); });
  EXPECT_EQ(reported, std::vector<bool>{false});

  outcome.reset();
  Share::ShareTextAsync("Join me! ID 1234", "Share", [&](const Share::ShareOutcome& o) { outcome = o; });
  EXPECT_FALSE(outcome) << "the sheet answers later";
  Step();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->status, Status::Completed);
  EXPECT_EQ(outcome->platform, "linux");
  EXPECT_EQ(outcome->target, "clipboard");
  EXPECT_EQ(outcome->requestId.size(), 32u);
  EXPECT_EQ(platform::os::ClipboardText(), "Join me! ID 1234");
  EXPECT_EQ(Share::PendingCount(), 0u);
  SnsShare::Share("again", [&](bool ok) { reported.push_back(ok); });
  Step();
  EXPECT_EQ(reported, (std::vector<bool>{false, true}));
}

TEST_F(ShareSheet, EachStatusOnceAndAMissingPlatformReadsAsLinux) {
  struct Case {
    nlohmann::json status;
    Status expected;
  };
  for (const Case& c : {Case{"completed", Status::Completed}, Case{"cancelled", Status::Cancelled},
                        Case{"launched", Status::Launched}, Case{"unsupported", Status::Unsupported},
                        Case{"error", Status::Error}, Case{"Completed", Status::Error}, Case{nullptr, Status::Error}}) {
    Share::EnsureReceiver();
    // The bridge's answer comes here first; the test answers in its place.
    std::string requestId;
    platform::os::RegisterSceneMessageReceiver(Share::ReceiverName, Share::ReceiverOperation, [&](const std::string& m) {
      requestId = nlohmann::json::parse(m)["requestId"].get<std::string>();
    });
    std::vector<Share::ShareOutcome> outcomes;
    Share::ShareTextAsync("text", "Share", [&](const Share::ShareOutcome& o) { outcomes.push_back(o); });
    Step();
    ASSERT_EQ(requestId.size(), 32u);
    nlohmann::json reply = {{"requestId", requestId}, {"target", "mail"}, {"error", "e"}};
    if (!c.status.is_null()) reply["status"] = c.status;
    Receiver()->OnNativeShareResult(reply.dump());
    Receiver()->OnNativeShareResult(reply.dump());  // a second result for the request
    ASSERT_EQ(outcomes.size(), 1u) << c.status;
    EXPECT_EQ(outcomes[0].status, c.expected) << c.status;
    EXPECT_EQ(outcomes[0].platform, "linux");
    EXPECT_EQ(outcomes[0].target, "mail");
    EXPECT_EQ(outcomes[0].error, "e");
    platform::engine::DestroyImmediate(Share::Receiver());
  }
  // Results that match no request change nothing.
  Share::EnsureReceiver();
  for (const char* junk : {"", "not json", "[]", R"({"requestId": ""})", R"({"requestId": "nobody"})"})
    Receiver()->OnNativeShareResult(junk);
  EXPECT_EQ(Share::PendingCount(), 0u);
}

TEST_F(ShareSheet, WithoutTheBridgeThePlainChooserCopiesAndReportsLaunched) {
  platform::os::SetShareBridgeEnabled(false);
  std::optional<Share::ShareOutcome> outcome;
  Share::ShareTextAsync("plain", "Share", [&](const Share::ShareOutcome& o) { outcome = o; });
  ASSERT_TRUE(outcome) << "at once";
  EXPECT_EQ(outcome->status, Status::Launched);
  EXPECT_EQ(outcome->platform, "linux");
  EXPECT_EQ(platform::os::ClipboardText(), "plain");
  EXPECT_EQ(Share::PendingCount(), 0u);
  std::optional<bool> ok;
  SnsShare::Share("plain", [&](bool v) { ok = v; });
  EXPECT_EQ(ok, false) << "Launched is no completed share";
}

TEST_F(ShareSheet, TheReceiverIsMadeAgainAfterItWasRemoved) {
  Share::EnsureReceiver();
  platform::engine::GameObject* first = Share::Receiver();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "ShareCallbackReceiver");
  Share::EnsureReceiver();
  EXPECT_EQ(Share::Receiver(), first);
  platform::engine::DestroyImmediate(first);
  std::optional<Share::ShareOutcome> outcome;
  Share::ShareTextAsync("again", "Share", [&](const Share::ShareOutcome& o) { outcome = o; });
  ASSERT_NE(Share::Receiver(), nullptr);
  Step();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->status, Status::Completed);
}

TEST_F(ShareSheet, AnImageIsWrittenAsPngAndAnsweredByTheFileApp) {
  // Two by two, rows top first: red, green / blue, half-clear white.
  auto image = std::make_shared<platform::assets::Texture>(
      "Shot", 2, 2, std::vector<uint32_t>{0xff0000ffu, 0x00ff00ffu, 0x0000ffffu, 0xffffff80u});
  std::vector<bool> reported;
  const std::string text = "my team";
  SnsShare::Share(&text, image, [&](bool ok) { reported.push_back(ok); });
  EXPECT_TRUE(reported.empty()) << "the sheet answers later";
  Step();
  EXPECT_EQ(reported, std::vector<bool>{true});
  auto media = platform::os::LastSharedMedia();
  ASSERT_TRUE(media);
  EXPECT_EQ(media->file.parent_path(), dataDir / "Shared");
  EXPECT_EQ(media->message, text);
  std::ifstream in(media->file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const platform::codec::PngImage png = platform::codec::DecodePng(bytes);
  ASSERT_EQ(png.width, 2);
  ASSERT_EQ(png.height, 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(png.Pixel(i % 2, i / 2), image->Pixels()[static_cast<size_t>(i)]) << i;

  // Without text the image has no message; a second share never overwrites the first.
  SnsShare::Share(image, [&](bool ok) { reported.push_back(ok); });
  Step();
  EXPECT_EQ(reported, (std::vector<bool>{true, true}));
  const auto second = platform::os::LastSharedMedia();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->message);
  EXPECT_NE(second->file, media->file);
  EXPECT_TRUE(std::filesystem::exists(media->file));
}

TEST_F(ShareSheet, ImageFormsWithoutAnImageOrAWritableOne) {
  std::vector<bool> reported;
  auto record = [&](bool ok) { reported.push_back(ok); };
  // Nothing at all, and a destroyed image with no text: false at once.
  SnsShare::Share(nullptr, nullptr, record);
  auto gone = std::make_shared<platform::assets::Texture>("Gone", 1, 1, std::vector<uint32_t>{0xffffffffu});
  gone->Destroy();
  SnsShare::Share(gone, record);
  EXPECT_EQ(reported, (std::vector<bool>{false, false}));

  // No image but a text: the text share, through the bridge.
  const std::string text = "just words";
  SnsShare::Share(&text, nullptr, record);
  Step();
  EXPECT_EQ(reported, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(platform::os::ClipboardText(), text);

  // A size without pixels (an image read from a file keeps only its size) and a data
  // folder that cannot take the folder both answer nothing: a cancelled share, no file.
  SnsShare::Share(std::make_shared<platform::assets::Texture>("SizeOnly", 4, 4), record);
  Step();
  { std::ofstream(dataDir / "Shared") << "in the way"; }
  SnsShare::Share(std::make_shared<platform::assets::Texture>("Blocked", 1, 1, std::vector<uint32_t>{1u}), record);
  Step();
  EXPECT_EQ(reported, (std::vector<bool>{false, false, true, false, false}));
  EXPECT_FALSE(platform::os::LastSharedMedia());
}

}  // namespace
