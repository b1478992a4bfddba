// The offerwall through the app root's ad manager, its controller and the service's
// stand-in, and the mailbox's free-gem action that credits what was spent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/l10n/Format.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Offerwall.h"
#include "services/AdManager.h"
#include "services/OfferwallController.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "state/player/MessageDataManager.h"
#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"
#include "services/AdRootBed.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
namespace sdk = platform::sdk;
namespace Terms = Orvane::ScriptLocalization;

class Offerwall : public orvane_test::AdRootBed {
 protected:
  void SetUp() override {
    AdRootBed::SetUp();
    // The development log carries the outcomes checked below.
    platform::engine::Log::ChooseMinimumLevel(platform::engine::LogLevel::Debug);
  }
  // Connects as the first scene does.
  void Connect() {
    ads->Initialize();
    Pump(3);
  }
  // The mailbox rows as they are on disk.
  static std::vector<Data::MessageSaveData> StoredMail() {
    Data::DataStore::ClearCache();
    return Data::DataStore::Message::LoadMessageList();
  }
};

TEST_F(Offerwall, PayoutSpendsTheWholeBalanceOnceOrNothing) {
  struct Case {
    const char* name;
    int stored;
    const char* balance;
    const char* spend;
    int paid;
    int storedAfter;
  };
  const std::vector<Case> cases = {
      {"balance of zero: no spend", 0, "answer", "answer", 0, 0},
      {"whole balance spent", 120, "answer", "answer", 120, 0},
      {"spend refused: kept for the next visit", 120, "answer", "failure", 0, 120},
      {"balance not obtained", 120, "failure", "answer", 0, 120},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    Connect();
    ASSERT_TRUE(ads->Offerwall().IsConnected());
    sdk::Offerwall::CompleteOffer(c.stored);
    auto& script = sdk::OfferwallStandInScript();
    script.balance = c.balance;
    script.spend = c.spend;
    ClearLog();
    auto pay = ads->PayOfferwallReward();
    ASSERT_TRUE(PumpUntilDone(pay));
    EXPECT_EQ(pay.Result(), c.paid);
    EXPECT_EQ(sdk::Offerwall::StoredBalance(), c.storedAfter);
    EXPECT_EQ(Logged("offerwall: spent") || Logged("offerwall: spend failure"), c.stored > 0 && c.balance == std::string("answer"));
  }
  // A refused spend leaves the balance for the next visit, which takes it all.
  sdk::OfferwallStandInScript().spend = "answer";
  sdk::OfferwallStandInScript().balance = "answer";
  sdk::Offerwall::CompleteOffer(5);
  auto again = ads->PayOfferwallReward();
  ASSERT_TRUE(PumpUntilDone(again));
  EXPECT_EQ(again.Result(), 125);
  EXPECT_EQ(sdk::Offerwall::StoredBalance(), 0);
}

TEST_F(Offerwall, OpeningFailsWithTheErrorDialogAndGivesTheSoundBack) {
  struct Case {
    const char* name;
    const char* connect;
    const char* request;
    const char* log;
  };
  const std::vector<Case> cases = {
      {"connect failed at start", "failure", "ready", "オファーウォールリクエストエラー"},
      {"no offers", "success", "failure", "オファーウォールリクエストエラー"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    sdk::OfferwallStandInScript().connect = c.connect;
    sdk::OfferwallStandInScript().request = c.request;
    Connect();
    SetVolumes();
    auto open = ads->RequestOfferwall();
    if (!open.IsCompleted()) {
      EXPECT_FLOAT_EQ(Director::I()->Sound()->BgmVolume(), 0);
      EXPECT_TRUE(Director::I()->Dialog()->IsLoadingManual());
    }
    ASSERT_TRUE(PumpUntilDone(open));
    EXPECT_FALSE(Director::I()->Dialog()->IsLoadingManual());
    EXPECT_EQ(DialogBodies(), std::vector<std::string>{Terms::ErrorMessageList::ContentsReadyError()});
    EXPECT_TRUE(Logged(c.log));
    ExpectVolumesBack();
    auto pay = ads->PayOfferwallReward();
    ASSERT_TRUE(PumpUntilDone(pay));
    EXPECT_EQ(pay.Result(), 0);
  }
}

TEST_F(Offerwall, AStalledServiceTimesOutInRealTime) {
  Connect();
  SetVolumes();
  sdk::OfferwallStandInScript().request = "stall";
  auto open = ads->RequestOfferwall();
  Pump(5);
  // The game's time scale must not matter: the limit is real time.
  platform::engine::Time::SetTimeScale(0);
  EXPECT_FALSE(open.IsCompleted());
  Step(com::belvo::Utility::OfferwallController::AnswerTimeoutSeconds - 1);
  Pump(1);
  EXPECT_FALSE(open.IsCompleted());
  Step(2);
  ASSERT_TRUE(PumpUntilDone(open, 3));
  EXPECT_FALSE(Director::I()->Dialog()->IsLoadingManual());
  EXPECT_EQ(DialogBodies(), std::vector<std::string>{Terms::ErrorMessageList::ContentsReadyError()});
  ExpectVolumesBack();

  sdk::Offerwall::CompleteOffer(40);
  sdk::OfferwallStandInScript().balance = "stall";
  auto pay = ads->PayOfferwallReward();
  Pump(3);
  Step(com::belvo::Utility::OfferwallController::AnswerTimeoutSeconds + 1);
  ASSERT_TRUE(PumpUntilDone(pay, 3));
  EXPECT_EQ(pay.Result(), 0);
  EXPECT_EQ(sdk::Offerwall::StoredBalance(), 40);
}

TEST_F(Offerwall, TheFreeGemActionCreditsTheMailboxOnDiskAtOnce) {
  Connect();
  sdk::OfferwallStandInScript().earn = 120;
  MessageDataManager mailbox;
  mailbox.Initialize();
  int changes = 0;
  mailbox.OnChangeStatus().Connect([&] { ++changes; });

  mailbox.ShowOfferwall();
  EXPECT_TRUE(mailbox.IsShowingOfferwall());
  mailbox.ShowOfferwall();  // a second tap while the page is up
  for (int i = 0; i < 40 && mailbox.IsShowingOfferwall(); ++i) Pump(1);
  Pump(2);
  ASSERT_FALSE(mailbox.IsShowingOfferwall());

  ASSERT_EQ(mailbox.MessageDataList().size(), 1u);
  EXPECT_EQ(changes, 1);
  const MessageData& mail = *mailbox.MessageDataList()[0];
  EXPECT_EQ(mail.MessageType(), MessageType::Offerwall);
  EXPECT_FALSE(mail.IsAd());
  EXPECT_EQ(DialogBodies(), std::vector<std::string>{platform::l10n::Format(Terms::Message::OfferwallMessageBody(), 120)});
  EXPECT_EQ(sdk::Offerwall::StoredBalance(), 0);
  // On disk without waiting for the next save.
  const auto stored = StoredMail();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Id(), "-3");
  ASSERT_EQ(stored[0].Items().size(), 1u);
  EXPECT_EQ(stored[0].Items()[0].Id(), 300001);
  EXPECT_EQ(stored[0].Items()[0].Quantity(), 120);

  // A visit that earned nothing adds no message and shows no dialog.
  Director::I()->Dialog()->DialogList().front()->CloseDialog();
  Pump(2);
  sdk::OfferwallStandInScript().earn = 0;
  mailbox.ShowOfferwall();
  for (int i = 0; i < 40 && mailbox.IsShowingOfferwall(); ++i) Pump(1);
  EXPECT_EQ(mailbox.MessageDataList().size(), 1u);
  mailbox.AddOfferwallReward(0);
  EXPECT_EQ(mailbox.MessageDataList().size(), 1u);
  EXPECT_EQ(changes, 1);
}

TEST_F(Offerwall, TheMailboxLoadsItsSavedRowsInOrder) {
  MessageDataManager first;
  first.AddOfferwallReward(7);
  first.AddOfferwallReward(9);
  MessageDataManager second;
  second.Initialize();
  ASSERT_EQ(second.MessageDataList().size(), 2u);
  EXPECT_EQ(second.MessageDataList()[0]->MessageSaveData().Items()[0].Quantity(), 7);
  EXPECT_EQ(second.MessageDataList()[1]->MessageSaveData().Items()[0].Quantity(), 9);
  EXPECT_FALSE(second.IsDirty());
}

}  // namespace

namespace {

// The service turns connected on its worker before the controller has made its
// placement from that answer on the main thread: until then the controller is not
// connected, so a visit started in between does not fail for want of a placement.
TEST_F(Offerwall, ConnectedOnlyOnceThePlacementIsMade) {
  ads->Initialize();
  sdk::OfferwallFlush();
  ASSERT_TRUE(sdk::Offerwall::IsConnected()) << "the worker answered";
  EXPECT_FALSE(ads->Offerwall().IsConnected()) << "the answer has not reached the main thread yet";
  Pump(3);
  ASSERT_TRUE(ads->Offerwall().IsConnected());
  auto request = ads->Offerwall().RequestOfferwall();
  ASSERT_TRUE(PumpUntilDone(request));
  EXPECT_TRUE(request.Result());
}

}  // namespace
