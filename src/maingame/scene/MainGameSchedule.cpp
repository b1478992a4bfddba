// When the game scene saves and how it answers the app's events: the autosave interval
// with its background logins, focus and pause, the back key's quit, the day change, the
// screen-size check and the scene's unload.
#include <fmt/format.h>

#include "core/SceneName.h"
#include "core/SceneManager.h"
#include "core/UserCommonManager.h"
#include "maingame/scene/MainGameManager.h"
#include "net/AppRestClient.h"
#include "net/CooperationRestClient.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "services/NotificationManager.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/AppRootAccess.h"
#include "shell/FadeManager.h"
#include "state/player/StateServices.h"
#include "state/progression/CooperationDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame {

using Upload = PlayerDataManager::SaveDataUpload;

void MainGameManager::SavePlayerData(Upload saveDataUpload) {
  if (battleType_ == BattleType::Initialize || player_ == nullptr) return;
  player_->SaveData(saveDataUpload);
}

void MainGameManager::AutoSaveTick() {
  platform::engine::Handle<MainGameManager> self(this);
  // A dropped login (time-out, no network) calls neither callback: nothing is saved and
  // the count stays, so the next completed tick takes this one's kind. An error code
  // reaches the request layer's own dialog, which leads back to Splash.
  Network::AppRestClient::Login(
      false, true,
      [self] {
        MainGameManager* manager = self.Get();
        if (manager == nullptr) return;
        manager->SavePlayerData(manager->autoSaveCount_ % 2 == 1 ? Upload::Force : Upload::Not);
        Network::CooperationRestClient::Login(true, nullptr, nullptr);
        ++manager->autoSaveCount_;
      },
      nullptr);
}

void MainGameManager::SetApplicationForces(bool isFocus, bool isPause) {
  if (!isGameScene_ || battleType_ == BattleType::Initialize || isFocus == isApplicationFoces_) return;
  isApplicationFoces_ = isFocus;
  if (isFocus) {
    if (cooperation_ != nullptr) cooperation_->UpdateAppList();
    platform::engine::Time::SetTimeScale(1.0f);
    return;
  }
  SavePlayerData(Upload::Not);
  platform::engine::Time::SetTimeScale(isPause ? 0.0f : 1.0f);
  // Each departure from the game moves the come-back reminders on.
  if (NotificationManager* notification = StateServices::Notification()) notification->NotLoginNotification();
}

void MainGameManager::OnApplicationFocus(bool hasFocus) {
  platform::engine::Log::Debug(fmt::format("application focus: {}", hasFocus));
  SetApplicationForces(hasFocus, false);
}

void MainGameManager::OnApplicationPause(bool paused) {
  platform::engine::Log::Debug(fmt::format("application pause: {}", paused));
  SetApplicationForces(!paused, true);
}

void MainGameManager::OnNextDay() {
  if (isNextDay_) return;
  isNextDay_ = true;
  if (!HasAppRoot()) return;
  DialogManager* dialogs = AppRootDialog();
  if (dialogs == nullptr) return;
  platform::engine::Handle<MainGameManager> self(this);
  // The dialog has no button: a tap on it confirms.
  dialogs->OpenDialog0("", ScriptLocalization::Common::ChangeDayGotoTitle(), [self] {
    if (self.Get() == nullptr || !HasAppRoot()) return;
    FadeManager* fade = AppRootFade();
    auto toTitle = [self] {
      if (MainGameManager* manager = self.Get()) manager->SavePlayerData(Upload::Not);
      if (!HasAppRoot()) return;
      if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(SceneName::GameLoading);
    };
    if (fade != nullptr)
      fade->FadeOut(toTitle, 0.2f, false);
    else
      toTitle();
  }, false, false);
}

void MainGameManager::OnSceneUnloaded(const std::string& name) {
  if (name != SceneNameText(SceneName::GameScene)) return;
  // Leaving the game keeps the state and sends it; a quitting app only keeps it, the
  // upload waits for the next start.
  SavePlayerData(platform::engine::Application::IsQuitRequested() ? Upload::Not : Upload::Normal);
  UnsubscribeSchedule();
}

void MainGameManager::UnsubscribeSchedule() {
  if (HasAppRoot()) {
    if (BackKeyManager* backkey = AppRootBackkey(); backkey != nullptr && quitSubscription_ != 0)
      backkey->OnApplicationQuitEvent().Disconnect(quitSubscription_);
    if (Utility::UserCommonManager* clock = AppRootUserCommon(); clock != nullptr && nextDaySubscription_ != 0)
      clock->OnNextDay().Disconnect(nextDaySubscription_);
  }
  quitSubscription_ = nextDaySubscription_ = 0;
  if (unloadSubscription_ != 0 && platform::engine::Engine::Current() != nullptr)
    platform::engine::Scenes::SceneUnloaded().Disconnect(unloadSubscription_);
  unloadSubscription_ = 0;
  if (loginObservable_) loginObservable_->Dispose();
  loginObservable_.reset();
}

void MainGameManager::Update() {
  if (!isGameScene_ || battleType_ == BattleType::Initialize || screenReloading_) return;
  // The logical screen (the canvas's portrait reference), not the window: dragging the
  // window's edge reloads nothing.
  const platform::engine::Vector2 size{static_cast<float>(platform::engine::Screen::Width()),
                                       static_cast<float>(platform::engine::Screen::Height())};
  if (size.x == screenSize_.x && size.y == screenSize_.y) return;
  // Latched: one fade, one save and one load until the scene changes.
  screenReloading_ = true;
  if (!HasAppRoot()) return;
  platform::engine::Handle<MainGameManager> self(this);
  auto reload = [self] {
    if (MainGameManager* manager = self.Get()) manager->SavePlayerData(Upload::Not);
    if (!HasAppRoot()) return;
    if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(SceneName::ResourceCheck);
  };
  if (FadeManager* fade = AppRootFade())
    fade->FadeOut(reload, 0.05f, true);
  else
    reload();
}

}  // namespace Orvane::MainGame
