/*
 * Builds the name entry dialog, keeps typed text within its limits, checks the chosen name and, in
 * the settings form, renames the player on several servers in turn; it also picks random names
 * from packaged lists. Create builds the objects, one of the Initialize forms decides what the OK
 * button does, and OpenDialog fills the field and stores the callback. Typed text passes
 * ValidateInput per character and FitName per change, then NameCheck once OK is pressed. The
 * account form hands the name straight to onDecision_, while the settings form runs ChangeName,
 * which calls it only after the last step has succeeded.
 */
#include "startup/account/NickNameDialog.h"

#include <nlohmann/json.hpp>

#include "core/AwaitExtensions.h"
#include "core/UserCommonManager.h"
#include "net/CooperationRestClient.h"
#include "net/RankingBattleRestClient.h"
#include "net/UserRestClient.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Encoding.h"
#include "platform/random/Random.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/TextEx.h"
#include "shell/kit/DialogFrame.h"
#include "state/progression/RankingBattleDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Utility {

using platform::engine::GameObject;

namespace {

DialogManager* Dialogs() { return AppRootDialog(); }

CommonButton* MakeButton(GameObject* parent, const char* name, const std::string& label, float x, float y) {
  auto* button = CommonButton::Create(name, parent);
  auto& rect = *button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect.SetSizeDelta({320, 110});
  rect.SetAnchoredPosition({x, y});
  button->SetText(label);
  return button;
}

TextEx* MakeLabel(GameObject* parent, const char* name, const std::string& text, float size, float y) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  // The box height follows the font size: 56 gives 89.6 units, 48 gives 76.8.
  label->LabelRect().SetSizeDelta({760, size * 1.6f});
  label->LabelRect().SetAnchoredPosition({0, y});
  // The typed text lies on top of the input field, where a label that took raycasts could catch
  // the press meant for the field.
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->SetFontSize(size);
  label->SetColor({0.15f, 0.12f, 0.1f, 1});
  label->SetText(text);
  return label;
}

// Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte of the last character, so
// that cutting there removes a whole character. For the bytes 61 E3 81 82 it moves from index 3 to
// 1. The text must not be empty, or size() - 1 wraps round.
size_t LastCharacterStart(const std::string& text) {
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  return i;
}

}  // namespace

NickNameDialog::NickNameDialog() {
  dialogOpenSe_ = SeDefine::CommonDialogOpen;
  isSound_ = true;
  isCover_ = true;
  isBakckey_ = true;
}

NickNameDialog* NickNameDialog::Create(GameObject* parent) {
  const Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "NickNameDialog", {860, 560}, {},
                                                         Kit::DialogOptions::FreeLayout());
  GameObject* go = &frame.root.Object();
  GameObject* window = &frame.window.Object();
  MakeLabel(window, "Title", ScriptLocalization::Common::Nickname(), 56, 200);

  auto* fieldBack = GameObject::Create("UserNameInputField", window)->AddComponent<platform::ui::Image>();
  fieldBack->GetRectTransform().SetSizeDelta({720, 110});
  fieldBack->GetRectTransform().SetAnchoredPosition({0, 40});
  fieldBack->SetColor({1, 1, 1, 1});
  auto* field = fieldBack->GetGameObject().AddComponent<platform::ui::InputField>();
  TextEx* typed = MakeLabel(&fieldBack->GetGameObject(), "Text", "", 48, 0);
  // The listener looks the label up through a handle on each change, so a label that is gone is
  // skipped, not written to.
  platform::engine::Handle<TextEx> typedHandle = typed;
  field->OnValueChanged().Connect([typedHandle](const std::string& text) {
    if (TextEx* t = typedHandle.Get()) t->SetText(text);
  });

  auto* dialog = go->AddComponent<NickNameDialog>();
  dialog->userNameInpuField_ = field;
  dialog->cancelButton_ = MakeButton(window, "CancelButton", ScriptLocalization::Common::No(), -190, -170);
  dialog->nameChangeButton_ = MakeButton(window, "NameChangeButton", ScriptLocalization::Common::OK(), 190, -170);
  frame.Bind(*dialog);
  go->SetActive(false);
  return dialog;
}

// U+FFFF still passes unchanged, while U+1F600, an emoji, becomes 0.
char32_t NickNameDialog::ValidateInput(char32_t c) { return c > 0xFFFF ? U'\0' : c; }

// The size is measured in Shift_JIS while the string itself stays UTF-8. Thirteen full-width kana
// take 26 bytes, so one is cut and the twelve left take exactly 24, which is allowed. The empty
// test comes first because LastCharacterStart needs at least one byte.
std::string NickNameDialog::FitName(std::string value) {
  std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
  while (!value.empty() && platform::l10n::EncodedByteCount(value, UseEncoding) > static_cast<size_t>(MaxNameByte))
    value.resize(LastCharacterStart(value));
  return value;
}

// Writes back only when FitName changed something. A fitted name passes FitName unchanged, so
// should SetText raise the change event again, the second pass ends at the comparison.
void NickNameDialog::OnNameValueChanged(const std::string& value) {
  const std::string fitted = FitName(value);
  if (fitted == value) return;
  if (platform::ui::InputField* field = userNameInpuField_.Get()) field->SetText(fitted);
}

// May run again: the listener, the validator and the word list are set up only the first time,
// since a second Connect would add a second listener. The length limit and the cancel click are
// simply set anew.
void NickNameDialog::Initialize() {
  if (platform::ui::InputField* field = userNameInpuField_.Get()) {
    if (!isInitialized_) {
      field->OnValueChanged().Connect([this](const std::string& value) { OnNameValueChanged(value); });
      field->SetOnValidateInput([](const std::string&, size_t, char32_t c) { return ValidateInput(c); });
    }
    // This limit counts characters, FitName counts bytes. Twenty-four ASCII letters meet both, but
    // full-width text is cut at twelve.
    field->SetCharacterLimit(MaxNameLength);
  }
  if (!isInitialized_) tabooWordCheck_.Init();
  isInitialized_ = true;
  if (CommonButton* cancel = cancelButton_.Get()) cancel->SetClick([this] { OnClickCloseButton(); });
}

// The callback is read when OK is pressed, not here, so OpenDialog can supply it later. An
// accepted name does not close the dialog; that is left to the callback.
void NickNameDialog::CreateAccountInitialize() {
  Initialize();
  if (CommonButton* decide = nameChangeButton_.Get())
    decide->SetClick([this] {
      platform::ui::InputField* field = userNameInpuField_.Get();
      const std::string name = field ? field->Text() : std::string();
      if (!NameCheck(name)) return;
      if (onDecision_) onDecision_(name);
    });
}

// Wraps the controller in a source that is asked only when a rename reaches the ranking step, so
// class and score are those of that moment. Just the pointer is kept, so the controller must
// outlive every use of the source.
void NickNameDialog::Initialize(RankingBattleDataController& rankingBattleDataController) {
  RankingBattleDataController* controller = &rankingBattleDataController;
  Initialize([controller]() -> std::optional<RankingEntry> {
    if (!controller->IsEntry()) return std::nullopt;
    return RankingEntry{controller->NowRankingClass(), controller->Score()};
  });
}

void NickNameDialog::Initialize(RankingSource ranking) {
  ranking_ = std::move(ranking);
  Initialize();
  // The click does not wait for the rename: the task is forgotten, and its outcome shows only
  // through dialogs and onDecision_.
  if (CommonButton* decide = nameChangeButton_.Get())
    decide->SetClick([this] { platform::async::Run(*this, [this] { return ChangeName(); }).Forget(); });
}

// Stores the callback before opening, since both OK handlers read it. defaultUserName_ keeps the
// name as passed in, whatever is typed afterwards.
void NickNameDialog::OpenDialog(const std::string& name, std::function<void(const std::string&)> onDecision) {
  onDecision_ = std::move(onDecision);
  defaultUserName_ = name;
  if (platform::ui::InputField* field = userNameInpuField_.Get()) field->SetText(name);
  BaseDialog::OpenDialog();
}

// Empty and forbidden names get the same message. With no dialog manager the name is still
// refused, only without a message. Initialize must have run first, as it loads the word list.
bool NickNameDialog::NameCheck(const std::string& name) {
  if (!name.empty() && !tabooWordCheck_.IsMatch(name)) return true;
  if (DialogManager* dialogs = Dialogs())
    dialogs->OpenDialog1(ScriptLocalization::Common::Nickname(), ScriptLocalization::Common::TabooNickName(),
                         ScriptLocalization::Common::Reset());
  return false;
}

// A player who is not entered, or a dialog without a ranking source, counts as success: onComplete
// runs inside this call and no request is sent.
void NickNameDialog::ChangeRankingBattleUserName(std::function<void()> onComplete,
                                                 std::function<void(int32_t)> onError) {
  const std::optional<RankingEntry> entry = ranking_ ? ranking_() : std::nullopt;
  if (!entry) {
    if (onComplete) onComplete();
    return;
  }
  // The data comes in as parameters, which are copied into the coroutine frame. Captures would
  // live in the lambda object, which may be gone once the coroutine resumes.
  auto update = [](RankingEntry e, std::function<void()> done,
                   std::function<void(int32_t)> failed) -> platform::async::Task<void> {
    auto task = Network::RankingBattleRestClient::UpdateRankingBattleUserData(e.rankingClass, e.score, false);
    const auto [success, code] = co_await task;
    if (success) {
      if (done) done();
    } else if (failed) {
      failed(code);
    }
  };
  platform::async::Run(*this, [update, e = *entry, onComplete, onError] { return update(e, onComplete, onError); })
      .Forget();
}

// Works in a fixed order: game server, cooperation server, ranking record, each awaited before the
// next begins. The first failure shows its code and ends the chain, so later steps are not tried
// and onDecision_ is not called.
platform::async::Task<void> NickNameDialog::ChangeName() {
  namespace Await = Utility::CompletionSourceExtension;
  platform::ui::InputField* field = userNameInpuField_.Get();
  // The name is copied once, so every step and the callback use the same text even if the field
  // changes during the requests.
  const std::string name = field ? field->Text() : std::string();
  if (!NameCheck(name)) co_return;
  DialogManager* dialogs = Dialogs();
  if (dialogs != nullptr) dialogs->ShowLoadingDialogManual();
  auto fail = [](int32_t code) {
    if (DialogManager* d = Dialogs()) d->OpenErrorDialog(code);
  };

  // CallbackAwait turns the done and failed callbacks into one result that co_await can wait for.
  auto game = Await::CallbackAwait(Utility::AwaitSource<>{}, [name](auto done, auto failed) {
    Network::UserRestClient::ChangeUserName(name, done, failed);
  });
  if (const auto r = co_await game; !r->IsSuccess()) {
    fail(r->ErrorCode());
    co_return;
  }
  auto cooperation = Await::CallbackAwait(Utility::AwaitSource<>{}, [name](auto done, auto failed) {
    Network::CooperationRestClient::UpdateUserName(name, done, failed);
  });
  if (const auto r = co_await cooperation; !r->IsSuccess()) {
    fail(r->ErrorCode());
    co_return;
  }
  auto ranking = Await::CallbackAwait(Utility::AwaitSource<>{}, [this](auto done, auto failed) {
    ChangeRankingBattleUserName(done, failed);
  });
  const auto r = co_await ranking;
  if (!r->IsSuccess()) {
    fail(r->ErrorCode());
    co_return;
  }
  // Fetched again because the manager seen before the requests may be gone by now.
  dialogs = Dialogs();
  if (dialogs != nullptr) {
    dialogs->HideLoadingDialogManual();
    // The message is answered after this coroutine has ended, so its callback must check that the
    // dialog still exists.
    platform::engine::Handle<NickNameDialog> self = this;
    dialogs->OpenDialog0(ScriptLocalization::Common::Nickname(), ScriptLocalization::Common::ChangedToNickName(),
                         [self] {
                           if (NickNameDialog* d = self.Get()) d->CloseDialog();
                         });
  }
  if (onDecision_) onDecision_(name);
}

// Each list is emptied first, so a second Init does not double the names. A bad resource is logged
// and leaves only its own list empty.
void ChooseRandomName::Init() {
  struct List {
    const char* resource;
    std::vector<std::string>* names;
  };
  const List lists[] = {{"Json/randomNameEnglish", &nameListEnglish},
                        {"Json/randomNameJapan", &nameListJapan},
                        {"Json/randomNameKorea", &nameListKorea},
                        {"Json/randomNameTaiwan", &nameListTaiwan},
                        {"Json/randomNameSimplifiedCharacters", &nameListSimplifiedCharacters}};
  for (const List& list : lists) {
    list.names->clear();
    const auto text = TabooWordCheck::LoadTextResource(list.resource);
    // With exceptions off, malformed text yields a discarded value that is no object, so it lands
    // in the same error branch as a resource that did not load.
    const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("list") || !doc["list"].is_array()) {
      platform::engine::Log::Error(std::string("ChooseRandomName: no name list in ") + list.resource);
      continue;
    }
    for (const auto& name : doc["list"])
      if (name.is_string()) list.names->push_back(name.get<std::string>());
  }
  // Only the English list counts here, because GetRandomName falls back to it for every other
  // language.
  isInitialized_ = !nameListEnglish.empty();
}

std::string ChooseRandomName::GetRandomName() const {
  if (nameListEnglish.empty()) {
    platform::engine::Log::Error("初期化が完了していません。");
    return {};
  }
  LocalizeType language = LocalizeType::English;
  if (UserCommonManager* user = AppRootUserCommon()) language = user->Localize();
  const std::vector<std::string>* list = &nameListEnglish;
  switch (language) {
    case LocalizeType::Japanese: list = &nameListJapan; break;
    case LocalizeType::Korean: list = &nameListKorea; break;
    case LocalizeType::TraditionalChinese: list = &nameListTaiwan; break;
    case LocalizeType::SimplifiedChinese: list = &nameListSimplifiedCharacters; break;
    default: break;
  }
  // English was found non-empty at the top, so after this line the chosen list has at least one
  // name to index.
  if (list->empty()) list = &nameListEnglish;
  return (*list)[static_cast<size_t>(platform::random::App().Range(0, static_cast<int32_t>(list->size())))];
}

}  // namespace Orvane::Utility
