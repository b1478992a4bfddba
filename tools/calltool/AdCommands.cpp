/*
 * Runs one advertising flow, a rewarded video, the consent form or the offerwall, in a headless
 * engine and prints what happened. RunAdFlow checks the request, builds a Bed and hands it to the
 * function for the command. Those functions start an asynchronous service call, let the Bed run
 * frames until it answers, and print the outcome with the dialogs, volumes and log lines that came
 * with it. They reach the services through the app root, which exists only once the Bed has booted
 * the engine, so nothing here may touch it earlier.
 */
#include "calltool/AdCommands.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/Offerwall.h"
#include "platform/sdk/RewardedAds.h"
#include "services/AdManager.h"
#include "services/GdprUtility.h"
#include "services/OfferwallController.h"
#include "services/ShellServiceHooks.h"
#include "services/TrackingManager.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "state/player/MessageDataManager.h"
#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"

namespace calltool {
namespace {

using namespace Orvane;
namespace sdk = platform::sdk;

// The position in this table is cast to AdVideo, so the order has to follow the enum's values. A
// name put in the wrong place would silently request a different video.
constexpr const char* kVideoNames[] = {
    "None", "WeaponArmorGacha", "SpecialMoveGacha", "TacticsGacha", "GuardianGacha", "GoldDungeon", "SpiceField",
    "BossRushDungeon", "HiddenTreasureDungeon", "ChallengeDungeon", "AttackSeasoning", "SpecialMoveSeasoning",
    "GoldMatatabiSeasoning", "SpeedUp", "DeliveryItem", "OfflineReward", "AdventurePerformance", "Message",
    "TrainingShorting", "DailyQuest", "PassQuest", "RankingBattle", "RankingBattleShop"};

// The engine on a clock of its own: each frame is 1/60 s after the stand-ins have
// answered what they were asked, so waits of real time pass at once.
class Bed {
 public:
  // Order matters: data paths, log sink and service hooks are set before Boot, because the app
  // root is created during it and its start-up lines should already reach the log.
  explicit Bed(const std::string& dataDir) : clock_(std::make_shared<platform::engine::ManualClock>()) {
    platform::engine::Application::SetPersistentDataPath(dataDir);
    Data::DataStore::SetPersistentDataPath(dataDir);
    platform::engine::Application::SetInternetReachable(false);
    platform::engine::Log::ChooseMinimumLevel(platform::engine::LogLevel::Debug);
    // The SDK stand-ins log from their worker.
    platform::engine::Log::SetSink([this](platform::engine::LogLevel, std::string_view line) {
      // The line arrives as a view and is stored as a string of its own, since the view need not
      // stay valid after the call.
      std::lock_guard lock(logMutex_);
      log_.emplace_back(line);
    });
    platform::engine::EngineOptions options;
    options.clock = clock_;
    engine_ = std::make_unique<platform::engine::Engine>(options);
    platform::engine::Scenes::Register("Headless", [](platform::engine::Scene&) {});
    InstallShellServiceHooks();
    platform::engine::Engine::AddBeforeFirstSceneLoadHook([] { Director::OnBeforeSceneLoadRuntimeMethod(); });
    engine_->Boot("Headless");
  }
  // The sink holds a pointer to this object. Members are destroyed in reverse order, so the log
  // and its mutex go before the engine; the sink has to be removed first, or a line logged while
  // the engine shuts down would write to a destroyed list.
  ~Bed() { platform::engine::Log::SetSink(nullptr); }

  void Frame() {
    sdk::ConsentFlush();
    sdk::RewardedAdsFlush();
    sdk::OfferwallFlush();
    clock_->AdvanceSeconds(1.0 / 60);
    engine_->Frame();
  }
  // Frames until done() holds; false after the limit (a minute of frames).
  bool Until(const std::function<bool()>& done) {
    // The condition is checked before each frame and once more after the last, so an answer that
    // comes in frame 3600 still counts. At 1/60 s a frame the limit is 60 s of manual time,
    // however quickly it passes.
    for (int i = 0; i < 3600; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // The log lines written since the last call.
  std::vector<std::string> TakeLog() {
    std::lock_guard lock(logMutex_);
    // The list is swapped for an empty one under the lock, so a line is handed out once and the
    // worker can go on logging while the caller prints.
    return std::exchange(log_, {});
  }

 private:
  std::shared_ptr<platform::engine::ManualClock> clock_;
  std::unique_ptr<platform::engine::Engine> engine_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

void PrintVolumes(const char* when) {
  SoundManager* sound = Director::I()->Sound();
  std::printf("%s: bgm %.2f, battle se %.2f, other se %.2f, time scale %.2f\n", when, sound->BgmVolume(),
              sound->BattleSeVolume(), sound->OtherSeVolume(), platform::engine::Time::TimeScale());
}

// The dialogs open now but not in `before` (the app root's own start-up notices).
void PrintDialogs(const std::vector<BaseDialog*>& before) {
  // Earlier dialogs are compared by address and never dereferenced, so it does not matter if some
  // have closed since. Dialogs of other kinds, or without a content text, are passed over without
  // a line.
  for (BaseDialog* d : Director::I()->Dialog()->DialogList())
    if (std::find(before.begin(), before.end(), d) != before.end()) continue;
    else if (auto* standard = dynamic_cast<StandardCommonDialog*>(d); standard && standard->ContentText())
      std::printf("dialog: %s\n", standard->ContentText()->Text().c_str());
}

void PrintLog(Bed& bed) {
  for (const std::string& line : bed.TakeLog()) std::printf("log: %s\n", line.c_str());
}

// Audible values, so that giving them back shows.
void SetVolumes() {
  SoundManager* sound = Director::I()->Sound();
  // Three different levels, so a value given back to the wrong channel shows up as well.
  sound->SetBgmVolume(0.8f);
  sound->SetBattleSeVolume(0.6f);
  sound->SetUISeVolume(0.4f);
}

// Prints the volumes and the time scale before, during and after the request, so the lines can be
// compared. Returns 1 when no answer comes; an answer without a reward is a normal outcome and
// returns 0.
int RunAd(Bed& bed, AdVideo video) {
  AdManager& ads = *Director::I()->Ad();
  ads.SelectAdPlatform(0);
  // Waits for the ad object and for its load to end either way. The result is not checked: without
  // consent there may be no ad object, and the request is still made to show how the manager
  // answers.
  bed.Until([&] {
    return ads.RewardedAd() && (ads.GetAdRequestType() == AdManager::AdRequestType::Complete ||
                                ads.GetAdRequestType() == AdManager::AdRequestType::Failure);
  });
  std::printf("provider: %s, load: %d\n", ads.RewardedAd() ? "ready" : "none (no consent)",
              static_cast<int>(ads.GetAdRequestType()));
  PrintLog(bed);
  SetVolumes();
  platform::engine::Time::SetTimeScale(2);
  PrintVolumes("before");
  // Events and dialogs from the start-up are left out of the report. With 4 events sent so far,
  // printing begins at index 4. The dialog list is a copy, so it does not follow later changes.
  const std::size_t tracked = Director::I()->Tracking()->SentEvents().size();
  const auto dialogs = Director::I()->Dialog()->DialogList();
  auto request = ads.Request(video);
  // Printed before any frame has run, so it shows what the request itself changed at once.
  PrintVolumes("during");
  if (!bed.Until([&] { return request.IsCompleted(); })) {
    std::printf("outcome: no answer\n");
    return 1;
  }
  std::printf("outcome: %s\n", request.Result() ? "reward earned" : "no reward");
  PrintDialogs(dialogs);
  const auto& events = Director::I()->Tracking()->SentEvents();
  for (std::size_t i = tracked; i < events.size(); ++i) std::printf("tracked: %s\n", events[i].name.c_str());
  PrintLog(bed);
  PrintVolumes("after");
  return 0;
}

int RunConsent(Bed& bed) {
  auto form = com::belvo::Ads::GdprUtility::LoadAndShowConsentFormIfRequired();
  if (!bed.Until([&] { return form.IsCompleted(); })) return 1;
  std::printf("ads may be requested: %s\n", form.Result() ? "yes" : "no");
  std::printf("consent forms shown: %d\n", sdk::ConsentFormsShown());
  // Empty when the second network was told nothing, in which case no line is printed.
  if (auto told = sdk::SecondAdNetwork::LastConsentStatus())
    std::printf("second network told: consent %s, version %s\n", told->consent ? "true" : "false",
                told->messageVersion.c_str());
  // Asked after the form has finished, so the number printed reflects the state the form left
  // behind.
  auto status = com::belvo::Ads::GdprUtility::GetStatusAsync();
  if (!bed.Until([&] { return status.IsCompleted(); })) return 1;
  std::printf("privacy options requirement: %d\n", status.Result());
  PrintLog(bed);
  return 0;
}

int RunOfferwall(Bed& bed) {
  AdManager& ads = *Director::I()->Ad();
  ads.Initialize();
  // A connection that never comes does not end the run: the next line prints no, and the offerwall
  // is opened anyway.
  bed.Until([&] { return ads.Offerwall().IsConnected(); });
  std::printf("connected: %s\n", ads.Offerwall().IsConnected() ? "yes" : "no");
  std::printf("balance at the service: %d\n", sdk::Offerwall::StoredBalance());
  PrintLog(bed);
  MessageDataManager mailbox;
  mailbox.Initialize();
  // A payment arrives as new mail at the end of the list, so a longer list than this means that
  // something was paid. The volumes are set after the connection, right before they are first
  // printed.
  const std::size_t before = mailbox.MessageDataList().size();
  SetVolumes();
  PrintVolumes("before");
  const auto dialogs = Director::I()->Dialog()->DialogList();
  mailbox.ShowOfferwall();
  PrintVolumes("during");
  if (!bed.Until([&] { return !mailbox.IsShowingOfferwall(); })) {
    std::printf("outcome: no answer\n");
    return 1;
  }
  bed.Frame();
  const auto& list = mailbox.MessageDataList();
  if (list.size() > before) {
    const auto& items = list.back()->MessageSaveData().Items();
    // A mail without items is printed with 0 gems instead of reading a first item that is not
    // there.
    std::printf("outcome: mail %s with %d gems\n", list.back()->MessageSaveData().Id().c_str(),
                items.empty() ? 0 : items[0].Quantity());
  } else {
    std::printf("outcome: nothing paid\n");
  }
  PrintDialogs(dialogs);
  PrintLog(bed);
  PrintVolumes("after");
  std::printf("balance at the service: %d\n", sdk::Offerwall::StoredBalance());
  // With the cache emptied, the load below has to go back to the saved files, so the count shows
  // what was really written and not what is still in memory.
  Data::DataStore::ClearCache();
  std::printf("mail on disk: %zu\n", Data::DataStore::Message::LoadMessageList().size());
  return 0;
}

}  // namespace

// Returns 2 for an unknown video name, 1 when a flow gets no answer and 0 otherwise. A command
// other than ad or consent runs the offerwall.
int RunAdFlow(const AdFlow& flow) {
  std::optional<AdVideo> video;
  if (flow.command == "ad") {
    for (int i = 0; i < static_cast<int>(std::size(kVideoNames)); ++i)
      if (flow.video == kVideoNames[i]) video = static_cast<AdVideo>(i);
    // Checked before the Bed is built, so a mistyped name starts no engine and leaves the data
    // folder alone.
    if (!video) return 2;
  }
  Bed bed(flow.dataDir);
  int status = 1;
  if (flow.command == "ad")
    status = RunAd(bed, *video);
  else if (flow.command == "consent")
    status = RunConsent(bed);
  else
    status = RunOfferwall(bed);
  // The Bed is still alive here and is torn down on return, so the report is written out before
  // the engine goes.
  std::fflush(stdout);
  return status;
}

}  // namespace calltool
