#pragma once
// The cross-app cooperation: on opening it checks the cooperation settings and the
// maintenance state, then lists the partner apps with the player's link to each and runs
// the four flows that change a link on the server (apply, cancel the own application,
// answer a partner's application, release). Each flow is a sequence of this dialog that
// awaits every sub-dialog's answer and every reply in turn; the links change only through
// the cooperation controller and its replies. It also shows the player's own id, copies
// it and opens the help page.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/CooperationRecords.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/menu/AppCooperationMissionDialog.h"
#include "screens/menu/AppCooperationPanelScroll.h"
#include "screens/menu/AppCooperationSubDialogs.h"
#include "shell/Dialogs.h"

namespace Orvane {
class CommonButton;
class CooperationDataController;
class ItemStatusIconControllerManager;
class NoticeDialog;
class PlayerDataManager;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::Menu {

class AppCooperationDialog : public BaseDialog {
 public:
  static AppCooperationDialog* Create(platform::engine::GameObject* parent);

  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager);
  // Starts the opening and returns at once.
  void OpenDialog() override;

  // Each starts its flow and returns at once.
  void Applying(const CooperationAppData& data);
  void Reject(const CooperationAppData& data);
  void Accept(const CooperationAppData& data);
  void Release(const CooperationAppData& data);
  void OpenMissionDialog(const CooperationAppData& data);
  // True (and the maintenance message shown) when the partner is in maintenance.
  bool CheckMaintenance(int32_t appId);

  // A flow runs from its first step until its last answer is in.
  bool IsFlowRunning() const { return *flows_ > 0; }
  const std::optional<Data::Network::CooperationData>& GetCooperationData() const { return cooperationData_; }
  AppCooperationPanelScroll* PanelScroll() const { return appCooperationPanelScroll_.Get(); }
  AppCooperationIdInputDialog* IdInputDialog() const { return appCooperationIdInputDialog_.Get(); }
  SelectAppCooperationCheckDialog* CheckDialog() const { return sendAppCooperationCheckDialog_.Get(); }
  BaseDialog* SentDialog() const { return sendAppCooperationDialog_.Get(); }
  CancelAppCooperationDialog* CancelDialog() const { return cancelDialog_.Get(); }
  SelectAppNameCooperationDialog* AcceptDialog() const { return acceptAppCooperationDialog_.Get(); }
  BaseDialog* GotoMissionDialog() const { return gotoMissionDialog_.Get(); }
  SelectAppNameCooperationDialog* ReleaseDialog() const { return releaseAppCooperationCheckDialog_.Get(); }
  AppCooperationMissionDialog* MissionDialog() const { return appCooperationMissionDialog_.Get(); }
  CommonButton* UserIdButton() const { return userIdButton_.Get(); }
  TextEx* UserIdText() const { return userIdText_.Get(); }
  CommonButton* InfoButton() const { return infoButton_.Get(); }
  NoticeDialog* GetNoticeDialog() const { return noticeDialog_.Get(); }

 private:
  void OnClickButton(const CooperationAppData& data);
  void OnClickRelease(const CooperationAppMissionData* missions);
  void ShowMaintenance();
  // The settings row of an app; none when the reply has none.
  const Data::Network::CooperationValidityData* RowOf(int32_t appId) const;
  void StartFlow(platform::async::Task<void> (AppCooperationDialog::*flow)(CooperationAppData), const CooperationAppData& data);

  platform::async::Task<void> OpenSequence();
  platform::async::Task<void> ApplyingSequence(CooperationAppData data);
  platform::async::Task<void> RejectSequence(CooperationAppData data);
  platform::async::Task<void> AcceptSequence(CooperationAppData data);
  platform::async::Task<void> ReleaseSequence(CooperationAppData data);
  // The partner user's name; none after a failure (its error dialog closed) or an
  // unknown user ("Cooperation/NoneUser" shown).
  platform::async::Task<std::optional<std::string>> LookUpName(int32_t appId, std::string userId);
  platform::async::Task<void> ShowError(int32_t code);

  PlayerDataManager* playerDataManager_ = nullptr;
  CooperationDataController* cooperationDataController_ = nullptr;
  std::optional<Data::Network::CooperationData> cooperationData_;
  bool opening_ = false;
  // Shared with the running flows, which may outlive a destroyed dialog's frame.
  std::shared_ptr<int> flows_ = std::make_shared<int>(0);
  platform::engine::Handle<AppCooperationPanelScroll> appCooperationPanelScroll_;
  platform::engine::Handle<AppCooperationIdInputDialog> appCooperationIdInputDialog_;
  platform::engine::Handle<SelectAppCooperationCheckDialog> sendAppCooperationCheckDialog_;
  platform::engine::Handle<BaseDialog> sendAppCooperationDialog_;
  platform::engine::Handle<CancelAppCooperationDialog> cancelDialog_;
  platform::engine::Handle<SelectAppNameCooperationDialog> acceptAppCooperationDialog_;
  platform::engine::Handle<BaseDialog> gotoMissionDialog_;
  platform::engine::Handle<SelectAppNameCooperationDialog> releaseAppCooperationCheckDialog_;
  platform::engine::Handle<AppCooperationMissionDialog> appCooperationMissionDialog_;
  platform::engine::Handle<CommonButton> userIdButton_, infoButton_;
  platform::engine::Handle<TextEx> userIdText_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
};

}  // namespace Orvane::MainGame::Menu
