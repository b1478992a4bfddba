/*
 * Builds and runs the four dialogs of the linking flow: id entry, partner check, cancellation and
 * a confirmation that names the app. They share one life cycle: Create builds a hidden frame,
 * Initialize wires the buttons, and OpenDialog stores the close callback, resets the answer and
 * shows the dialog. A button records its answer before closing, and OnCloseAction hands that
 * answer to the callback. Closing in any other way therefore reports the reset value. The
 * localized app names used here and by the partner list are looked up here as well.
 */
#include "screens/menu/AppCooperationSubDialogs.h"

#include <optional>
#include <utility>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/Localization.h"
#include "core/UserCommonManager.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/IdInputField.h"
#include "shell/TextEx.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane::MainGame::Menu {

using platform::engine::GameObject;
namespace C = ScriptLocalization::Common;

namespace {

Kit::DialogFrame Frame(GameObject* parent, const char* name, float height) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, name, {900, height});
  // The body stacks its children in a column, so the order in which a Create function adds its
  // parts is their order on screen.
  frame.body.Column(16);
  return frame;
}

TextEx* BodyLabel(Kit::Node& body, const char* name, float height = 70) {
  TextEx* text = nullptr;
  Kit::Label(body.Child(name), {}).Prefer(800, height).Into(text);
  return text;
}

Kit::Node ButtonRow(Kit::Node& body) {
  Kit::Node row = body.Child("Buttons").Prefer(800, 110).Row(40);
  // Without forced expansion the buttons keep their own width and stand as a group in the middle,
  // which also centres a single button.
  row.With<platform::ui::HorizontalLayoutGroup>([](platform::ui::HorizontalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::MiddleCenter);
    g.SetChildForceExpandWidth(false);
  });
  return row;
}

// Shows the dialog hidden until its first opening.
template <class T>
T* Finish(const Kit::DialogFrame& frame, T* dialog) {
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  return dialog;
}

std::string DisplayId(const std::string& id) { return Utility::UserCommonManager::GetFormattedId(id); }

}  // namespace

IdInputFieldGroup* BuildIdInputFieldGroup(GameObject* parent) {
  IdInputFieldGroup* group = IdInputFieldGroup::Create(parent);
  Kit::Node(group->GetGameObject()).Prefer(640, 110);
  return group;
}

std::string CooperationAppName(CooperationAppTitle title) {
  // The title's number selects the text, so a new title needs an entry under that number here and
  // in AppSubTitle.
  return Localization::GetText(LocalizeSheet::Cooperation, "AppName", static_cast<int32_t>(title));
}

std::string CooperationAppSubTitle(CooperationAppTitle title) {
  return Localization::GetText(LocalizeSheet::Cooperation, "AppSubTitle", static_cast<int32_t>(title));
}

// ---- id input ----

AppCooperationIdInputDialog* AppCooperationIdInputDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Frame(parent, "AppCooperationIdInputDialog", 720);
  auto* dialog = frame.root.Object().AddComponent<AppCooperationIdInputDialog>();
  dialog->detailText_ = BodyLabel(frame.body, "detailText");
  // Created for every title, but OpenDialog shows it for Fernpaw only.
  dialog->fernpawText_ = BodyLabel(frame.body, "fernpawText", 60);
  dialog->idInputFieldGroup_ = BuildIdInputFieldGroup(&frame.body.Object());
  Kit::Node row = ButtonRow(frame.body);
  CommonButton* cancel = nullptr;
  Kit::Button(row, "cancelButton", C::No(), {}, Kit::ButtonStyle::No).Into(cancel);
  dialog->cancelButton_ = cancel;
  // This button can be locked and unlocked, which a plain one is not used for here: it stays
  // locked until the id is complete. It is created directly under the row, so it is laid out
  // beside cancel.
  SelectStatusButton* start = SelectStatusButton::Create("startButton", &row.Object());
  Kit::ApplyLook(*start, Kit::ButtonStyle::Yes);
  start->SetText(C::OK());
  dialog->startButton_ = start;
  return Finish(frame, dialog);
}

void AppCooperationIdInputDialog::Initialize() {
  platform::engine::Handle<AppCooperationIdInputDialog> self(this);
  // The input group reports through two callbacks: the first unlocks the start button, the second
  // locks it again.
  if (IdInputFieldGroup* group = idInputFieldGroup_.Get())
    group->SetCompleteCallBack(
        [self](const std::string&) {
          if (AppCooperationIdInputDialog* d = self.Get())
            if (SelectStatusButton* b = d->startButton_.Get()) b->SetPossible(true);
        },
        [self] {
          if (AppCooperationIdInputDialog* d = self.Get())
            if (SelectStatusButton* b = d->startButton_.Get()) b->SetPossible(false);
        });
  if (SelectStatusButton* b = startButton_.Get())
    b->SetClick([self] {
      AppCooperationIdInputDialog* d = self.Get();
      // The button's state is checked at the click itself, so a click on a disabled button neither
      // records an answer nor closes the dialog.
      if (d == nullptr || d->startButton_.Get() == nullptr || !d->startButton_.Get()->IsEnable()) return;
      // Has to be set before CloseDialog, because OnCloseAction passes this flag on.
      d->isStart_ = true;
      d->CloseDialog();
    });
  if (CommonButton* b = cancelButton_.Get())
    b->SetClick([self] {
      // Leaves isStart_ at the false set by OpenDialog, which is how a cancel is reported.
      if (AppCooperationIdInputDialog* d = self.Get()) d->CloseDialog();
    });
}

void AppCooperationIdInputDialog::OpenDialog(CooperationAppTitle appTitle, std::function<void(bool)> closeAction) {
  if (TextEx* t = detailText_.Get())
    t->SetRichText(Define::AssetBundle::Format(ScriptLocalization::Cooperation::AppCooperationIdInputDialog(),
                                               CooperationAppName(appTitle)));
  closeAction_ = std::move(closeAction);
  // The same dialog object serves every opening, so the answer of the last one must not remain.
  isStart_ = false;
  if (IdInputFieldGroup* group = idInputFieldGroup_.Get()) group->ResetInfo();
  // Comes after ResetInfo, so the button ends up locked whichever callback the reset may trigger.
  if (SelectStatusButton* b = startButton_.Get()) b->SetPossible(false);
  if (TextEx* t = fernpawText_.Get()) t->GetGameObject().SetActive(appTitle == CooperationAppTitle::Fernpaw);
  BaseDialog::OpenDialog();
}

std::string AppCooperationIdInputDialog::InputId() const {
  // The close callback receives only a bool, so the caller fetches the typed id here. It has to do
  // so before the next OpenDialog, which resets the field.
  const IdInputFieldGroup* group = idInputFieldGroup_.Get();
  return group != nullptr ? group->InputId() : std::string();
}

void AppCooperationIdInputDialog::OnCloseAction() {
  BaseDialog::OnCloseAction();
  // Once per opening: the answer of this opening only.
  if (auto action = std::exchange(closeAction_, nullptr)) action(isStart_);
}

// ---- check ----

SelectAppCooperationCheckDialog* SelectAppCooperationCheckDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Frame(parent, "SelectAppCooperationCheckDialog", 620);
  auto* dialog = frame.root.Object().AddComponent<SelectAppCooperationCheckDialog>();
  dialog->nameText_ = BodyLabel(frame.body, "nameText");
  dialog->idText_ = BodyLabel(frame.body, "idText");
  Kit::Node row = ButtonRow(frame.body);
  CommonButton* ok = nullptr;
  Kit::Button(row, "okButton", C::OK(), {}, Kit::ButtonStyle::Yes).Into(ok);
  dialog->okButton_ = ok;
  return Finish(frame, dialog);
}

void SelectAppCooperationCheckDialog::Initialize() {
  platform::engine::Handle<SelectAppCooperationCheckDialog> self(this);
  if (CommonButton* b = okButton_.Get())
    b->SetClick([self] {
      if (SelectAppCooperationCheckDialog* d = self.Get()) {
        // OK is the only button that reports true; closing by any other route leaves the false
        // from OpenDialog.
        d->isStart_ = true;
        d->CloseDialog();
      }
    });
}

void SelectAppCooperationCheckDialog::OpenDialog(const std::string& name, const std::string& id,
                                                 std::function<void(bool)> closeAction) {
  closeAction_ = std::move(closeAction);
  isStart_ = false;
  // The partner's name is the partner's own text: shown plain.
  if (TextEx* t = nameText_.Get()) t->SetText(name);
  // The id is formatted for display only, and the caller's string stays as it was.
  if (TextEx* t = idText_.Get()) t->SetText(DisplayId(id));
  BaseDialog::OpenDialog();
}

void SelectAppCooperationCheckDialog::OnCloseAction() {
  BaseDialog::OnCloseAction();
  // As in the id dialog, the base closes first and the callback is taken out before it runs, so it
  // may reopen the dialog.
  if (auto action = std::exchange(closeAction_, nullptr)) action(isStart_);
}

// ---- cancel ----

CancelAppCooperationDialog* CancelAppCooperationDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Frame(parent, "CancelAppCooperationDialog", 460);
  auto* dialog = frame.root.Object().AddComponent<CancelAppCooperationDialog>();
  Kit::Node row = ButtonRow(frame.body);
  CommonButton* ok = nullptr;
  Kit::Button(row, "okButton", C::OK(), {}, Kit::ButtonStyle::Yes).Into(ok);
  dialog->okButton_ = ok;
  return Finish(frame, dialog);
}

void CancelAppCooperationDialog::Initialize() {
  platform::engine::Handle<CancelAppCooperationDialog> self(this);
  if (CommonButton* b = okButton_.Get())
    b->SetClick([self] {
      if (CancelAppCooperationDialog* d = self.Get()) {
        d->isStart_ = true;
        d->CloseDialog();
      }
    });
}

void CancelAppCooperationDialog::OpenDialog(std::function<void(bool)> closeAction) {
  // The dialog is not told which link is meant, so the caller has to remember it, for instance in
  // the callback.
  closeAction_ = std::move(closeAction);
  isStart_ = false;
  BaseDialog::OpenDialog();
}

void CancelAppCooperationDialog::OnCloseAction() {
  BaseDialog::OnCloseAction();
  // Reports true after OK and false otherwise, once per opening.
  if (auto action = std::exchange(closeAction_, nullptr)) action(isStart_);
}

// ---- name ----

SelectAppNameCooperationDialog* SelectAppNameCooperationDialog::Create(GameObject* parent, const std::string& name) {
  // The object name comes from the caller and the text from Initialize, so this one class can
  // serve several questions.
  Kit::DialogFrame frame = Frame(parent, name.c_str(), 700);
  auto* dialog = frame.root.Object().AddComponent<SelectAppNameCooperationDialog>();
  dialog->detailText_ = BodyLabel(frame.body, "detailText");
  // Groups name and id so that OpenDialog can hide both at once. Two labels of 70 and the gap of 8
  // make 148, which fits the height of 160.
  Kit::Node panel = frame.body.Child("panelObject").Prefer(800, 160).Column(8);
  dialog->panelObject_ = &panel.Object();
  dialog->nameText_ = BodyLabel(panel, "nameText");
  dialog->idText_ = BodyLabel(panel, "idText");
  Kit::Node row = ButtonRow(frame.body);
  CommonButton* cancel = nullptr;
  CommonButton* ok = nullptr;
  Kit::Button(row, "cancelButton", C::No(), {}, Kit::ButtonStyle::No).Into(cancel);
  Kit::Button(row, "okButton", C::OK(), {}, Kit::ButtonStyle::Yes).Into(ok);
  dialog->cancelButton_ = cancel;
  dialog->okButton_ = ok;
  return Finish(frame, dialog);
}

void SelectAppNameCooperationDialog::Initialize(const std::string& format) {
  // Kept for later because the app's name is only known in OpenDialog, which fills it in anew each
  // time.
  format_ = format;
  platform::engine::Handle<SelectAppNameCooperationDialog> self(this);
  if (CommonButton* b = okButton_.Get())
    b->SetClick([self] {
      if (SelectAppNameCooperationDialog* d = self.Get()) {
        d->status_ = Status::Ok;
        d->CloseDialog();
      }
    });
  if (CommonButton* b = cancelButton_.Get())
    b->SetClick([self] {
      if (SelectAppNameCooperationDialog* d = self.Get()) {
        d->status_ = Status::No;
        d->CloseDialog();
      }
    });
}

void SelectAppNameCooperationDialog::OpenDialog(CooperationAppTitle appTitle, const std::string& name,
                                                const std::string& id, std::function<void(Status)> closeAction) {
  if (TextEx* t = detailText_.Get())
    t->SetRichText(Define::AssetBundle::Format(
        format_, Define::ColorHtmlText(CooperationAppName(appTitle), std::optional<ColorDefine::Color>(ColorDefine::Red))));
  closeAction_ = std::move(closeAction);
  // None stays if neither button is pressed, so the caller can tell a plain close from an explicit
  // No.
  status_ = Status::None;
  // The name alone decides: when it is empty the id is hidden too, even if one was given.
  if (GameObject* panel = panelObject_.Get()) panel->SetActive(!name.empty());
  if (TextEx* t = nameText_.Get()) t->SetText(name);
  if (TextEx* t = idText_.Get()) t->SetText(DisplayId(id));
  BaseDialog::OpenDialog();
}

void SelectAppNameCooperationDialog::OnCloseAction() {
  BaseDialog::OnCloseAction();
  // The callback receives the status by value, so reopening the dialog from inside it does not
  // alter the answer being handled.
  if (auto action = std::exchange(closeAction_, nullptr)) action(status_);
}

}  // namespace Orvane::MainGame::Menu
