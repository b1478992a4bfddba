/*
 * Builds the cooperation dialog with its hidden sub-dialogs and runs the coroutines behind them.
 * Create builds the objects, Initialize wires data and callbacks, and OpenDialog does nothing
 * until Initialize has set the controller. Opening first fetches the settings into
 * cooperationData_; the dialog appears if that succeeds and neither the service nor this game's
 * own row is in maintenance. A tap on a panel button is checked against those stored settings and
 * sent by link status to a flow, while a release comes in from the mission dialog. StartFlow
 * counts the running flows, and a flow ends early when a look-up or request fails.
 */
#include "screens/menu/AppCooperationDialog.h"

#include <algorithm>

#include "core/AwaitExtensions.h"
#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "net/CooperationRestClient.h"
#include "platform/ui/Build.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/CooperationDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::Menu {

namespace ui = platform::ui;
using platform::async::Task;
using platform::engine::GameObject;
using platform::engine::Handle;
namespace Await = Utility::CompletionSourceExtension;
namespace T = ScriptLocalization::Cooperation;

namespace {

// Texts of the scene that the translations have no terms for.
constexpr const char* kTitle = "Cooperation";
constexpr const char* kSent = "Your link request was sent.";
constexpr const char* kGotoMission = "Apps linked. Take a look at the joint missions.";
constexpr const char* kCancelQuestion = "Cancel this link request?";
constexpr const char* kCheckQuestion = "Send a link request to this user?";
constexpr const char* kOwnId = "Your ID";
constexpr const char* kHelp = "Help";

// A notice with one line and its OK button, closed by either.
BaseDialog* Notice(GameObject* parent, const char* name, const char* text) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, name, {860, 460});
  frame.body.Column(20);
  auto* dialog = frame.root.Object().AddComponent<CommonDialog>();
  Kit::Label(frame.body.Child("Text"), text).Prefer(760, 140);
  CommonButton* ok = nullptr;
  Kit::Button(frame.body, "okButton", ScriptLocalization::Common::OK(), {}, Kit::ButtonStyle::Yes).Into(ok);
  // The click action outlives this function, so it keeps a handle and resolves it at each click
  // instead of holding the raw pointer.
  Handle<CommonDialog> self(dialog);
  ok->SetClick([self] {
    if (CommonDialog* d = self.Get()) d->CloseDialog();
  });
  dialog->SetButton(ok);
  frame.Bind(*dialog);
  // Built hidden; the notice shows when a flow calls OpenDialog on it.
  frame.root.Object().SetActive(false);
  return dialog;
}

// A question line above a sub-dialog's body.
void Question(BaseDialog* dialog, const char* text) {
  // Relies on the dialog having a child named "Body". Without one, or without an object, the
  // dialog is left as it is, with no question line.
  if (dialog->Obj() == nullptr) return;
  Kit::Node body = Kit::Node(*dialog->Obj()).Find("Body");
  if (!body) return;
  Kit::Node line = body.Child("question");
  Kit::Label(line, text).Prefer(800, 70);
  // The body was already filled by the sub-dialog's own Create, so the new line is moved to the
  // front to come above that content.
  line.Object().SetAsFirstSibling();
}

// Awaits a sub-dialog's answer: `open` opens it with the close action to call.
template <class R>
Task<R> Answer(platform::engine::Component& owner, std::function<void(std::function<void(R)>)> open) {
  // Turns a dialog's close callback into something a flow can await. The close action holds its
  // own copy of the completion source, so it stays usable however long the dialog keeps it.
  // Because the result is set with TrySetResult, the first answer counts and a repeated close
  // changes nothing. `open` is taken by value since this is a coroutine and its parameters must
  // live in its frame.
  auto source = AwaitExtension::CreateCompletionTask<R>(owner);
  open([source](R value) mutable { source.TrySetResult(value); });
  auto task = source.GetTask();
  co_return co_await task;
}

}  // namespace

// Builds the object tree without any player data; that follows in Initialize. The sub-dialogs
// become children of `parent`, next to this dialog and not inside it, so their place among the
// siblings decides what is drawn on top.
AppCooperationDialog* AppCooperationDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "AppCooperationDialog", {980, 1640}, kTitle);
  frame.body.Column(14);
  // Children keep their preferred widths and are centred; with forced expansion they would be
  // stretched across the column.
  frame.body.With<ui::VerticalLayoutGroup>([](ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::UpperCenter);
    g.SetChildForceExpandWidth(false);
  });
  auto* dialog = frame.root.Object().AddComponent<AppCooperationDialog>();
  dialog->appCooperationPanelScroll_ = AppCooperationPanelScroll::Create(&frame.body.Object(), {920, 1080});
  Kit::Node own = frame.body.Child("userId").Prefer(900, 100).Row(20);
  own.With<ui::HorizontalLayoutGroup>([](ui::HorizontalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::MiddleCenter);
    g.SetChildForceExpandWidth(false);
  });
  Kit::Label(own.Child("userIdLabel"), kOwnId).Prefer(200, 80);
  TextEx* idText = nullptr;
  CommonButton* idButton = nullptr;
  CommonButton* info = nullptr;
  // Created without text because the id is not known yet; Initialize writes it into the button's
  // own label, which is why userIdText_ refers to that label.
  Kit::Button(own, "userIdButton", std::string()).Into(idButton);
  idText = idButton->ButtonText();
  Kit::Button(own, "infoButton", kHelp).Into(info);
  dialog->userIdButton_ = idButton;
  dialog->userIdText_ = idText;
  dialog->infoButton_ = info;
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);

  // After the dialog, so that they show over it.
  dialog->appCooperationMissionDialog_ = AppCooperationMissionDialog::Create(parent);
  dialog->appCooperationIdInputDialog_ = AppCooperationIdInputDialog::Create(parent);
  auto* check = SelectAppCooperationCheckDialog::Create(parent);
  // The check and cancel dialogs get their fixed question here. The accept and release dialogs are
  // given theirs in Initialize, from the translated terms.
  Question(check, kCheckQuestion);
  dialog->sendAppCooperationCheckDialog_ = check;
  dialog->sendAppCooperationDialog_ = Notice(parent, "sendAppCooperationDialog", kSent);
  auto* cancel = CancelAppCooperationDialog::Create(parent);
  Question(cancel, kCancelQuestion);
  dialog->cancelDialog_ = cancel;
  // Accepting and releasing use the same dialog class in two separate instances, told apart by
  // object name and by the text Initialize passes.
  dialog->acceptAppCooperationDialog_ = SelectAppNameCooperationDialog::Create(parent, "acceptAppCooperationDialog");
  dialog->gotoMissionDialog_ = Notice(parent, "gotoMissionDialog", kGotoMission);
  dialog->releaseAppCooperationCheckDialog_ =
      SelectAppNameCooperationDialog::Create(parent, "releaseAppCooperationCheckDialog");
  dialog->noticeDialog_ = NoticeDialog::Create(parent);
  return dialog;
}

// Must run before the first OpenDialog. The data manager and its controller are kept as plain
// pointers, so both have to outlive this dialog. The callbacks handed out below capture a handle
// and do nothing once the dialog is gone.
void AppCooperationDialog::Initialize(PlayerDataManager& playerDataManager,
                                      ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  // 1.
  playerDataManager_ = &playerDataManager;
  cooperationDataController_ = &playerDataManager.GetCooperationDataController();
  Handle<AppCooperationDialog> self(this);
  // 2.
  if (AppCooperationPanelScroll* list = appCooperationPanelScroll_.Get())
    list->Initialize(
        *cooperationDataController_,
        [self](const CooperationAppData& d) {
          if (AppCooperationDialog* alive = self.Get()) alive->OnClickButton(d);
        },
        [self](const CooperationAppData& d) {
          if (AppCooperationDialog* alive = self.Get()) alive->OpenMissionDialog(d);
        });
  // 3.
  if (auto* d = appCooperationIdInputDialog_.Get()) d->Initialize();
  if (auto* d = sendAppCooperationCheckDialog_.Get()) d->Initialize();
  if (auto* d = cancelDialog_.Get()) d->Initialize();
  if (auto* d = acceptAppCooperationDialog_.Get()) d->Initialize(T::AcceptAppCooperation2());
  if (auto* d = releaseAppCooperationCheckDialog_.Get()) d->Initialize(T::ReleaseAppCooperation2());
  // 4.
  if (auto* d = appCooperationMissionDialog_.Get())
    d->Initialize(playerDataManager, itemStatusIconControllerManager, [self](const CooperationAppMissionData* missions) {
      // The mission dialog knows the app but runs no release itself; the request comes back here
      // so that it goes through the same counted flow as the others.
      if (AppCooperationDialog* alive = self.Get()) alive->OnClickRelease(missions);
    });
  // 5.
  Utility::UserCommonManager* user = AppRootUserCommon();
  // The label shows the formatted id, while the copy action below takes the unformatted one. With
  // no user manager an empty id is formatted.
  if (TextEx* t = userIdText_.Get())
    t->SetText(Utility::UserCommonManager::GetFormattedId(user != nullptr ? user->UserId() : std::string()));
  if (CommonButton* b = userIdButton_.Get())
    b->SetClick([self] {
      AppCooperationDialog* d = self.Get();
      // Fetched again at click time, so the closure keeps no pointer to the manager that was
      // current during Initialize.
      Utility::UserCommonManager* own = AppRootUserCommon();
      if (d == nullptr || own == nullptr) return;
      // Only the player's own id, as the digits stand.
      if (ui::EventSystem* events = ui::EventSystem::Current()) events->SetClipboard(own->UserId());
      if (NoticeDialog* notice = d->noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::CopyToUserId);
    });
  if (CommonButton* b = infoButton_.Get())
    b->SetClick([] {
      if (DialogManager* dialogs = CurrentDialogManager()) dialogs->OpenWebView(UrlDefine::CollabomissionHelpPage(), false);
    });
}

// Overrides the base opening: the dialog does not show here but at the end of OpenSequence, which
// calls the base version by its qualified name. An unqualified call there would come back to this
// method and start another request.
void AppCooperationDialog::OpenDialog() {
  // A second tap while the settings are asked for, or while open, asks nothing more.
  if (cooperationDataController_ == nullptr || opening_ || IsOpen()) return;
  // Set before the sequence starts, so that a tap during the request is already turned away.
  opening_ = true;
  platform::async::Run(*this, [this] { return OpenSequence(); }).Forget();
}

// Completes when the player has closed the error dialog, so an awaiting flow still counts as
// running until then. With no dialog manager it completes at once.
Task<void> AppCooperationDialog::ShowError(int32_t code) {
  if (DialogManager* dialogs = CurrentDialogManager()) {
    auto closed = dialogs->OpenErrorDialogAsync(code);
    co_await closed;
  }
}

Task<void> AppCooperationDialog::OpenSequence() {
  // 1.
  cooperationDataController_->UpdateAppList();
  // 2.
  auto settings = Await::CallbackAwait(Utility::AwaitSource<Data::Network::CooperationData>{}, [](auto done, auto failed) {
    // CallbackAwait joins the two callbacks into one awaited reply, so success and failure both
    // continue after the await and are told apart by IsSuccess.
    Network::CooperationRestClient::GetAppData(done, failed);
  });
  const auto reply = co_await settings;
  // Cleared before the result is looked at, so a failed request or maintenance does not block
  // later attempts to open.
  opening_ = false;
  // 3.
  if (!reply->IsSuccess()) {
    auto error = ShowError(reply->ErrorCode());
    co_await error;
    co_return;
  }
  // 4.
  cooperationData_ = reply->ResultData();
  // Points into cooperationData_, so it has to be looked up after the assignment above and must
  // not be kept past the next one.
  const Data::Network::CooperationValidityData* own = RowOf(CooperationDefine::CooperationAppId);
  // A reply without this game's row leaves it out of maintenance.
  if (cooperationData_->IsMaintenance() || (own != nullptr && own->IsMaintenance())) {
    ShowMaintenance();
    co_return;
  }
  // 5.
  BaseDialog::OpenDialog();
  // Passes on the ids of the enabled rows in reply order: with rows 1 (enabled), 2 (not enabled)
  // and 3 (enabled) the list receives {1, 3}.
  std::vector<int32_t> enabled;
  for (const auto& row : cooperationData_->AppList())
    if (row.IsEnabled()) enabled.push_back(row.AppId());
  if (AppCooperationPanelScroll* list = appCooperationPanelScroll_.Get()) list->SetCooperationData(std::move(enabled));
  // Reached when the dialog has really opened; after an error or a maintenance message the icon
  // state is left alone.
  cooperationDataController_->SetNoticeIcon(false);
}

// Returns the first row with this id. Null means either that no settings have arrived yet or that
// the reply has no such row, and the callers treat both as not in maintenance.
const Data::Network::CooperationValidityData* AppCooperationDialog::RowOf(int32_t appId) const {
  if (!cooperationData_) return nullptr;
  for (const auto& row : cooperationData_->AppList())
    if (row.AppId() == appId) return &row;
  return nullptr;
}

void AppCooperationDialog::ShowMaintenance() {
  DialogManager* dialogs = CurrentDialogManager();
  // The message text comes from the stored reply, so without one there is nothing to show.
  if (dialogs == nullptr || !cooperationData_) return;
  StandardCommonDialog* dialog =
      dialogs->OpenDialog1(ScriptLocalization::ErrorMessageList::MaintenanceNow(),
                           cooperationData_->MaintenanceDescription().Text(), ScriptLocalization::Common::OK(), nullptr, true);
  // The server's text is shown as it stands, not as rich text.
  if (dialog != nullptr) dialog->SetContent(false);
}

// Judges by the settings of the last successful opening and sends no new request. It looks at the
// partner's row alone, because the service-wide state and this game's own row were tested before
// the dialog opened. On true the message is already up, and the caller just has to stop.
bool AppCooperationDialog::CheckMaintenance(int32_t appId) {
  // A partner the reply has no row for is not in maintenance.
  const Data::Network::CooperationValidityData* row = RowOf(appId);
  if (row == nullptr || !row->IsMaintenance()) return false;
  ShowMaintenance();
  return true;
}

void AppCooperationDialog::OnClickButton(const CooperationAppData& data) {
  // 1.
  if (CheckMaintenance(data.AppId())) return;
  // 2.
  switch (data.Status()) {
    // The status decides who acts: with no link the player applies, an own pending application can
    // be cancelled, and a partner's pending application is answered.
    case CooperationStatusType::None:
      Applying(data);
      break;
    case CooperationStatusType::Applying:
      Reject(data);
      break;
    case CooperationStatusType::Awaiting:
      Accept(data);
      break;
    // An existing link is not changed from this button; releasing starts in the mission dialog and
    // arrives through OnClickRelease.
    case CooperationStatusType::Linked:
      break;
  }
}

// The mission data names the app, but a release also needs the partner's user id, so the link is
// looked up in the controller's list. An entry of the same app that is still Applying or Awaiting
// is passed over, and with no Linked entry nothing happens.
void AppCooperationDialog::OnClickRelease(const CooperationAppMissionData* missions) {
  if (missions == nullptr || cooperationDataController_ == nullptr) return;
  for (const auto& link : cooperationDataController_->CooperationAppDataList())
    if (link.AppId() == missions->AppId() && link.Status() == CooperationStatusType::Linked) {
      Release(link);
      return;
    }
}

// Called both from the panel and when the notice after an accepted link closes, so the maintenance
// check sits here and covers both ways in.
void AppCooperationDialog::OpenMissionDialog(const CooperationAppData& data) {
  if (CheckMaintenance(data.AppId())) return;
  if (AppCooperationMissionDialog* missions = appCooperationMissionDialog_.Get()) {
    missions->OpenDialog();
    missions->SetData(data.AppId());
  }
}

// Runs one of the four sequences given as a member pointer. `data` is copied into the closure and
// again into the sequence's parameter, because the caller's reference may point into the
// controller's list, which can change while the flow waits.
void AppCooperationDialog::StartFlow(Task<void> (AppCooperationDialog::*flow)(CooperationAppData),
                                 const CooperationAppData& data) {
  if (cooperationDataController_ == nullptr) return;
  std::shared_ptr<int> flows = flows_;
  // Raised before Run, so IsFlowRunning is already true when the flow takes its first step. A
  // number is used and not a flag: with two flows running it is 2, and when one ends the remaining
  // 1 still reads as running.
  ++*flows;
  platform::async::Run(*this, [this, flow, data, flows]() -> Task<void> {
    // Counted down also when the dialog goes first and the flow ends cancelled.
    struct Done {
      // Holds its own share of the counter, so the destructor writes to a live int even when the
      // dialog's flows_ member is already gone.
      std::shared_ptr<int> flows;
      ~Done() { --*flows; }
    } done{flows};
    auto running = (this->*flow)(data);
    co_await running;
  }).Forget();
}

void AppCooperationDialog::Applying(const CooperationAppData& data) { StartFlow(&AppCooperationDialog::ApplyingSequence, data); }
void AppCooperationDialog::Reject(const CooperationAppData& data) { StartFlow(&AppCooperationDialog::RejectSequence, data); }
void AppCooperationDialog::Accept(const CooperationAppData& data) { StartFlow(&AppCooperationDialog::AcceptSequence, data); }
void AppCooperationDialog::Release(const CooperationAppData& data) { StartFlow(&AppCooperationDialog::ReleaseSequence, data); }

// Both parameters are taken by value, since the coroutine may use them after the caller's
// originals have gone.
Task<std::optional<std::string>> AppCooperationDialog::LookUpName(int32_t appId, std::string userId) {
  auto lookup = Await::CallbackAwait(Utility::AwaitSource<bool, std::string>{}, [appId, userId](auto done, auto failed) {
    Network::CooperationRestClient::GetUserName(appId, userId, done, failed);
  });
  const auto reply = co_await lookup;
  if (!reply->IsSuccess()) {
    auto error = ShowError(reply->ErrorCode());
    co_await error;
    co_return std::nullopt;
  }
  // A successful request can still find no user: the first result tells whether one exists, the
  // second is the name.
  if (!reply->ResultData1()) {
    // Opened without waiting for it to close, unlike the error dialog above, so the flow ends
    // while this message may still be showing.
    if (DialogManager* dialogs = CurrentDialogManager()) dialogs->OpenDialog0({}, T::NoneUser(), nullptr, true, false);
    co_return std::nullopt;
  }
  co_return reply->ResultData2();
}

// Asks for an id, looks up the name behind it, has the player confirm name and id together, and
// then sends the application. Nothing reaches the controller before that confirmation.
Task<void> AppCooperationDialog::ApplyingSequence(CooperationAppData data) {
  AppCooperationIdInputDialog* input = appCooperationIdInputDialog_.Get();
  if (input == nullptr) co_return;
  // 1.
  const CooperationAppTitle title = data.AppTitle();
  Handle<AppCooperationIdInputDialog> inputHandle(input);
  auto typed = Answer<bool>(*this, [inputHandle, title](std::function<void(bool)> close) {
    if (AppCooperationIdInputDialog* d = inputHandle.Get()) d->OpenDialog(title, std::move(close));
  });
  // 2.
  if (!co_await typed) co_return;
  // Read after the answer, when the input is complete. The handle is resolved again because the
  // input dialog may have been destroyed during the wait.
  const std::string id = inputHandle.Get() != nullptr ? inputHandle.Get()->InputId() : std::string();
  // 3.
  auto lookup = LookUpName(data.AppId(), id);
  const std::optional<std::string> name = co_await lookup;
  if (!name) co_return;
  // 4.
  Handle<SelectAppCooperationCheckDialog> check(sendAppCooperationCheckDialog_.Get());
  const std::string shownName = *name;
  auto confirmed = Answer<bool>(*this, [check, shownName, id](std::function<void(bool)> close) {
    if (SelectAppCooperationCheckDialog* d = check.Get()) d->OpenDialog(shownName, id, std::move(close));
  });
  if (!co_await confirmed) co_return;
  // 5.
  CooperationDataController* controller = cooperationDataController_;
  const int32_t appId = data.AppId();
  // Sent through the controller and not straight to the REST client as the look-ups are, since the
  // controller owns the list of links.
  auto apply = Await::CallbackAwait(Utility::AwaitSource<>{}, [controller, appId, id](auto done, auto failed) {
    controller->AppApply(appId, id, done, failed);
  });
  const auto reply = co_await apply;
  if (!reply->IsSuccess()) {
    auto error = ShowError(reply->ErrorCode());
    co_await error;
    co_return;
  }
  // Not awaited, so the flow is already over while the notice is on screen.
  if (BaseDialog* sent = sendAppCooperationDialog_.Get()) sent->OpenDialog();
}

// Withdraws the player's own application after a yes. No name is looked up, as the question
// mentions none.
Task<void> AppCooperationDialog::RejectSequence(CooperationAppData data) {
  // 1.
  Handle<CancelAppCooperationDialog> cancel(cancelDialog_.Get());
  auto sure = Answer<bool>(*this, [cancel](std::function<void(bool)> close) {
    if (CancelAppCooperationDialog* d = cancel.Get()) d->OpenDialog(std::move(close));
  });
  if (!co_await sure) co_return;
  // 2.
  CooperationDataController* controller = cooperationDataController_;
  // The same AppReject call serves two cases: here it withdraws an own application, and in
  // AcceptSequence it refuses a partner's.
  auto reject = Await::CallbackAwait(Utility::AwaitSource<>{}, [controller, data](auto done, auto failed) {
    controller->AppReject(data.AppId(), data.UserId(), done, failed);
  });
  const auto reply = co_await reject;
  if (!reply->IsSuccess()) {
    auto error = ShowError(reply->ErrorCode());
    co_await error;
  }
}

// Looks up the applicant's name first, so the player sees who is asking, then acts on one of three
// answers: Ok links, No refuses, and any other status leaves the application pending.
Task<void> AppCooperationDialog::AcceptSequence(CooperationAppData data) {
  using Status = SelectAppNameCooperationDialog::Status;
  // 1.
  auto lookup = LookUpName(data.AppId(), data.UserId());
  const std::optional<std::string> name = co_await lookup;
  if (!name) co_return;
  // 2.
  Handle<SelectAppNameCooperationDialog> accept(acceptAppCooperationDialog_.Get());
  const std::string shownName = *name;
  auto answered = Answer<Status>(*this, [accept, data, shownName](std::function<void(Status)> close) {
    if (SelectAppNameCooperationDialog* d = accept.Get())
      d->OpenDialog(data.AppTitle(), shownName, data.UserId(), std::move(close));
  });
  const Status status = co_await answered;
  CooperationDataController* controller = cooperationDataController_;
  if (status == Status::Ok) {
    // 3.
    auto link = Await::CallbackAwait(Utility::AwaitSource<>{}, [controller, data](auto done, auto failed) {
      controller->AppAccept(data.AppId(), data.UserId(), done, failed);
    });
    const auto reply = co_await link;
    if (!reply->IsSuccess()) {
      auto error = ShowError(reply->ErrorCode());
      co_await error;
      co_return;
    }
    // `data` is a copy taken before the link existed and still carries the old status, so the
    // current entry is searched for in the controller's list. It is copied out because the close
    // action below runs later, when the list may have changed.
    std::optional<CooperationAppData> linked;
    for (const auto& l : controller->CooperationAppDataList())
      if (l.AppId() == data.AppId() && l.UserId() == data.UserId() && l.Status() == CooperationStatusType::Linked) {
        linked = l;
        break;
      }
    if (BaseDialog* go = gotoMissionDialog_.Get()) {
      Handle<AppCooperationDialog> self(this);
      // Each opening of the notice sets its own close action.
      go->SetCloseAction([self, linked] {
        // Runs when the notice closes, by which time this coroutine has finished; hence the handle
        // and the copied entry. If no Linked entry was found, closing the notice opens nothing.
        if (AppCooperationDialog* alive = self.Get(); alive != nullptr && linked) alive->OpenMissionDialog(*linked);
      });
      go->OpenDialog();
    }
  } else if (status == Status::No) {
    // 4. The cancel button refuses the application.
    auto reject = Await::CallbackAwait(Utility::AwaitSource<>{}, [controller, data](auto done, auto failed) {
      controller->AppReject(data.AppId(), data.UserId(), done, failed);
    });
    const auto reply = co_await reject;
    if (!reply->IsSuccess()) {
      auto error = ShowError(reply->ErrorCode());
      co_await error;
    }
  }
  // 5. Closed by the back key: nothing is sent.
}

// Starts from OnClickRelease with a Linked entry, shows the partner's name and id, and removes the
// link after an Ok. A failed name look-up ends the flow before the question is asked.
Task<void> AppCooperationDialog::ReleaseSequence(CooperationAppData data) {
  using Status = SelectAppNameCooperationDialog::Status;
  // 1.
  auto lookup = LookUpName(data.AppId(), data.UserId());
  const std::optional<std::string> name = co_await lookup;
  if (!name) co_return;
  // 2.
  Handle<SelectAppNameCooperationDialog> release(releaseAppCooperationCheckDialog_.Get());
  const std::string shownName = *name;
  auto answered = Answer<Status>(*this, [release, data, shownName](std::function<void(Status)> close) {
    if (SelectAppNameCooperationDialog* d = release.Get())
      d->OpenDialog(data.AppTitle(), shownName, data.UserId(), std::move(close));
  });
  // No and the back key both keep the link and send nothing, whereas No in AcceptSequence sends a
  // refusal.
  if (co_await answered != Status::Ok) co_return;
  // 3.
  CooperationDataController* controller = cooperationDataController_;
  auto unlink = Await::CallbackAwait(Utility::AwaitSource<>{}, [controller, data](auto done, auto failed) {
    controller->AppRelease(data.AppId(), data.UserId(), done, failed);
  });
  // A successful release shows no notice; only a failure puts up a dialog, and the flow lasts
  // until that is closed.
  const auto reply = co_await unlink;
  if (!reply->IsSuccess()) {
    auto error = ShowError(reply->ErrorCode());
    co_await error;
  }
}

}  // namespace Orvane::MainGame::Menu
