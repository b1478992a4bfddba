// The clock as the app root holds it: created with the root, started by it, and the
// language every language-dependent table reads.
#include "ClockFixture.h"

#include "core/CooperationDefine.h"
#include "core/CurrentLocalize.h"
#include "core/SoundDefine.h"
#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "services/TrackingManager.h"
#include "shell/Director.h"
#include "shell/FontManager.h"
#include "shell/SoundManager.h"
#include "store/groups/AccountGroups.h"

namespace clocktest {
namespace {

using Orvane::Director;
using Orvane::LocalizeType;

// The root brings its own clock, reached through UserCommon(). The fixture's clock_ sends no
// request here, so the request count below belongs to the root's clock.
class AppRootClock : public ClockFixture {
 protected:
  // Calls the before-scene-load hook by hand, then runs one frame so that what it created gets
  // started. Stored settings and the scripted time reply must be in place before this call,
  // because the start-up reads them.
  Director* StartAppRoot() {
    Director::OnBeforeSceneLoadRuntimeMethod();
    engine->Frame();
    return Director::I();
  }
};

TEST_F(AppRootClock, TheRootStartsTheClockAndItsLanguageDrivesTheTables) {
  Orvane::Data::DataStore::UserSetting::SaveLocalizeType(LocalizeType::Korean);
  Orvane::Data::DataStore::UserSetting::SaveBgmVolume(0.5f);
  Orvane::Data::DataStore::Sync();
  AnswerTime(1704045600);

  EXPECT_EQ(Orvane::CurrentLocalize(), LocalizeType::None);  // no app root yet
  Director* root = StartAppRoot();
  ASSERT_NE(root, nullptr);
  auto* clock = root->UserCommon();
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(root->Font(), nullptr);
  ASSERT_NE(root->Sound(), nullptr);
  ASSERT_NE(root->Tracking(), nullptr);

  // Started by the root: settings applied and the clock synchronised from the server.
  ASSERT_TRUE(PumpUntil([&] { return clock->NowTimeValue() == 1704045600; }));
  // One synchronisation at start-up and no more. The scripted reply serves a single request, so a
  // second one would get the server's own time.
  EXPECT_EQ(TimeRequests(), 1u);
  EXPECT_EQ(clock->Localize(), LocalizeType::Korean);
  EXPECT_EQ(root->Font()->CurrentLocalizeType(), LocalizeType::Korean);
  EXPECT_FLOAT_EQ(root->Sound()->BgmVolume(), 0.5f);

  // The free function and the tables take no clock argument; they find the language through the
  // root, which is why this read None before the root existed.
  EXPECT_EQ(Orvane::CurrentLocalize(), LocalizeType::Korean);
  EXPECT_EQ(Orvane::Define::FileName(Orvane::SeDefine::Prologue), "OP_KR");
  EXPECT_EQ(Orvane::CooperationDefine::AppId(Orvane::CooperationDefine::CooperationAppTitle::Fernpaw), 103);
  EXPECT_NE(Orvane::UrlDefine::HelpPage().find("/html/help/kr/"), std::string::npos);

  // Simplified Chinese shares some entries with Traditional Chinese, here the prologue file and
  // the store page. The tables are read again on each call, so the change shows at once.
  clock->SetLocalize(LocalizeType::SimplifiedChinese);
  EXPECT_EQ(Orvane::Define::FileName(Orvane::SeDefine::Prologue), "OP_TW");
  EXPECT_EQ(Orvane::CooperationDefine::AppId(Orvane::CooperationDefine::CooperationAppTitle::Fernpaw), 104);
  EXPECT_EQ(Orvane::UrlDefine::AppleStore(), Orvane::UrlDefine::AppleStore(LocalizeType::TraditionalChinese));
}

}  // namespace
}  // namespace clocktest
