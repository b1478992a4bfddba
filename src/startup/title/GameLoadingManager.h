#pragma once
// The title scene GameLoading: lays out the title, starts every load and start-up
// request at once and shows their combined progress on one weighted gauge; at 100 %
// (or after a failed step) the whole screen is one button. On a first start the tap
// creates the account; a locked account or a pending deletion stops the title before
// anything is loaded.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/AwaitExtensions.h"
#include "core/GameTypes.h"
#include "core/SoundDefine.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "startup/title/LoginChain.h"

namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

namespace Orvane {

class BaseDialog;
class ChangeLanguageDialog;
class CommonButton;
class StandardCommonDialog;
class TextEx;
namespace Utility {
class TermsOfUseDialog;
class UserDataDeleteDialog;
namespace DataTransfer {
class DataTransferController;
}
}

class GameLoadingManager : public platform::engine::Behaviour {
 public:
  enum class ProgressType : int32_t {
    MasterData = 0,
    AppData = 1,
    Sound = 2,
    Resource = 3,
    OtherServer = 4,
    ServerTime = 5,
    Cooperation = 6,
  };
  using ProgressMap = std::map<ProgressType, float>;

  // The weight of each part of the start-up; they sum to 100.
  static const ProgressMap& ProgressList();
  // The effects the title does not queue for loading.
  static constexpr std::array<SeDefine, 8> ExclusionLoadingSe = {
      SeDefine::Prologue,         SeDefine::None,           SeDefine::CommonButtonOk, SeDefine::CommonButtonBeep,
      SeDefine::CommonDialogOpen, SeDefine::CommonDialogClose, SeDefine::CommonScroll, SeDefine::TitleTap};

  // The gauge's fraction of the parts' progress: each part clamped to 0..1, weighted.
  static float Fraction(const ProgressMap& progress);
  // The asset loader's progress counts toward the master tables until they are in,
  // then toward the game's assets.
  static void RouteLoaderProgress(ProgressMap& progress, float loaderProgress);
  // The saved BGM selection, clamped to the list.
  static BgmDefine SelectedBgm(int32_t savedIndex);
  // The logo sprite for a language: English for any language without its own.
  static const char* LogoSprite(LocalizeType language);

  // The scene's references, set by its builder.
  struct References {
    platform::engine::Handle<platform::ui::Image> titleLogoImage;
    platform::engine::Handle<platform::ui::Button> screenButton;
    platform::engine::Handle<platform::engine::GameObject> loadingGaugeParent;
    platform::engine::Handle<platform::ui::Image> loadingGaugeImage;
    platform::engine::Handle<platform::engine::GameObject> tapToStartObject;
    platform::engine::Handle<TextEx> tapToStartText;
    platform::engine::Handle<TextEx> userStatusText;
    platform::engine::Handle<CommonButton> supportButton;
    platform::engine::Handle<CommonButton> changeDeviceButton;
    platform::engine::Handle<Utility::DataTransfer::DataTransferController> dataTransferController;
    platform::engine::Handle<Utility::UserDataDeleteDialog> userDataDeleteDialog;
    platform::engine::Handle<ChangeLanguageDialog> changeLanguageDialog;
    platform::engine::Handle<StandardCommonDialog> prologueDialog;
    platform::engine::Handle<Utility::TermsOfUseDialog> termsOfUseDialog;
    platform::engine::Handle<platform::engine::GameObject> debugPlayText;
  };
  void SetReferences(References references) { refs_ = std::move(references); }
  const References& Refs() const { return refs_; }

  // ---- The start-up ----
  void OnMasterDataLoadComplete();
  // The app-data check: maintenance and a newer store version open their dialogs and
  // keep the gauge below 100 %.
  platform::async::Task<void> AppData();
  void SetError(int32_t errorCode);
  void Lock();
  void SetBgmVolume();
  // Applies a pending reincarnation reset to the save files under the loading cover,
  // then, once this visit's login has succeeded, reports it to the game server.
  void Reincanation();
  bool IsReincarnationWaiting() const { return isReincarnationWaiting_; }

  // ---- The login chain ----
  Utility::AwaitTask<> OnLoginTask();
  void MessageReceave(std::function<void()> onComplete, std::function<void(int32_t)> onError);
  Utility::AwaitTask<> LoginCooperation();

  // ---- The tap ----
  void OnClickScreenButton();
  platform::async::Task<std::pair<bool, int32_t>> CreateUser();

  // ---- State ----
  const ProgressMap& ProgressTypeList() const { return progressTypeList_; }
  float Progress(ProgressType type) const;
  void SetProgress(ProgressType type, float value) { progressTypeList_[type] = value; }
  bool IsLock() const { return isAccountLock_ || isUserDataDelete_; }
  bool IsAccountLock() const { return isAccountLock_; }
  bool IsUserDataDelete() const { return isUserDataDelete_; }
  bool IsCreateCompleteAccount() const { return isCreateCompleteAccount_; }
  bool IsPrologue() const { return isPrologue_; }
  void SetIsPrologue(bool value) { isPrologue_ = value; }
  bool IsLoadComplete() const { return isLoadComplete_; }
  bool IsLogin() const { return isLogin_; }
  bool IsError() const { return isError_; }
  int32_t ErrorCode() const { return errorCode_; }
  float TotalProgress();

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  Startup::LoginHooks Hooks();
  platform::async::Task<void> LoginSequence();
  platform::async::Task<void> CooperationSequence();
  platform::async::Task<void> ReincarnationReport(int32_t count);
  platform::async::Task<void> TapSequence();
  // The language until one is decided; None when the dialog is missing.
  platform::async::Task<LocalizeType> AskLanguage();
  platform::async::Task<bool> AskTerms();
  platform::async::Task<void> AwaitClose(BaseDialog& dialog);
  // Fades the music and the screen, then lets the held scene activate.
  void LeaveTitle(std::shared_ptr<platform::engine::AsyncOperation> next);
  void ShowTapText(const std::string& text, platform::engine::Color color);

  References refs_;
  ProgressMap progressTypeList_;
  bool isAccountLock_ = false;
  bool isUserDataDelete_ = false;
  bool isCreateCompleteAccount_ = false;
  bool isPrologue_ = false;
  bool isLoadComplete_ = false;
  float totalProgress_ = 0;
  bool isLogin_ = false;
  bool isError_ = false;
  int32_t errorCode_ = 0;
  bool isLinkUploaded_ = false;
  bool isReincarnationWaiting_ = false;
  uint64_t screenListener_ = 0;
};

namespace Startup {

// The title scene's builder: every reference of the manager as a named node.
void BuildTitleScene(platform::engine::Scene& scene);

// Loads the app root's master tables and hands them to the game state and the release
// conditions; `done` runs once every table is in. A table that fails is logged and
// `done` does not run: no scene may build the state over empty tables.
void LoadMasterData(std::function<void()> done = {});

}  // namespace Startup

}  // namespace Orvane
