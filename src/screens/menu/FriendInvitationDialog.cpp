/*
 * Shows a ten-step ladder of rewards for invited friends and pays out the steps reached since the
 * last payment. OpenDialog asks the server for the invitation count and opens the ladder only when
 * the answer arrives; OnOpenAction then calls GetReward, which compares that count with the number
 * of steps already paid. A second dialog sends a friend's id and, once the server accepts it,
 * reports back through OnSendFriendId for a one-time gem reward. Both payments change and save the
 * player's data first and show the shared reward dialog afterwards. Server answers and clicks
 * reach the dialogs through Handles, because a dialog may be gone by then.
 */
#include "screens/menu/FriendInvitationDialog.h"

#include <algorithm>
#include <optional>

#include "core/AwaitExtensions.h"
#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "net/FriendInvitationRestClient.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/AppCooperationSubDialogs.h"
#include "screens/shop/ItemRewardDialog.h"
#include "services/Share.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/IdInputField.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane::MainGame::Menu {

namespace ui = platform::ui;
using platform::engine::GameObject;
using platform::engine::Handle;
namespace C = ScriptLocalization::Common;

namespace {

// The length of the ladder: it bounds the panel list, the indexes into RewardList() and the count
// at which the texts and the hero switch to the finished state.
constexpr int kSteps = 10;
// Labels of the layout that the translations have no terms for.
constexpr const char* kTitle = "Invite friends";
constexpr const char* kShare = "Share";
constexpr const char* kOwnId = "Your ID";

std::string Colored(const std::string& text, const ColorDefine::Color& color) {
  return Define::ColorHtmlText(text, std::optional<ColorDefine::Color>(color));
}

}  // namespace

// ---- step ----

FriendRewardPanel* FriendRewardPanel::Create(GameObject* parent, int step) {
  ui::Node n = ui::Node::Under(parent, "FriendRewardPanel" + std::to_string(step));
  n.Prefer(170, 250).AddImage({}, DefaultColor);
  auto* panel = n.Object().AddComponent<FriendRewardPanel>();
  panel->panelColor_ = n.Object().GetComponent<ui::Image>();
  ui::Node sunburst = n.Child("sunburst");
  sunburst.Fill().AddImage({}, {1, 0.95f, 0.5f, 0.5f});
  sunburst.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  panel->sunburst_ = &sunburst.Object();
  ui::Node cover = n.Child("coverImage");
  cover.Fill().AddImage({}, {1, 1, 1, DefaultAlpha});
  cover.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  panel->coverImage_ = cover.Object().GetComponent<ui::Image>();
  TextEx* text = nullptr;
  Kit::Label(n.Child("panelText").Box({160, 50}, {0, 95}), {}, Kit::TextStyle::Small).Into(text);
  panel->panelText_ = text;
  ItemCountIcon* icon = ItemCountIcon::Create("itemCountIcon", &n.Object(), 110);
  ui::Node(icon->GetGameObject()).At({0, 0});
  panel->itemCountIcon_ = icon;
  ui::Node black = n.Child("blackCoverObject");
  black.Fill().AddImage({}, {0, 0, 0, 0.45f});
  black.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  panel->blackCoverObject_ = &black.Object();
  ui::Node stamp = n.Child("stampAnimator");
  stamp.Box({120, 120}, {0, -10}).AddImage({}, {0.9f, 0.1f, 0.2f, 0.8f});
  stamp.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  panel->stampImage_ = stamp.Object().GetComponent<ui::Image>();
  ui::Node hero = n.Child("heroParent");
  hero.Box({10, 10}, {0, -95});
  panel->heroParent_ = &hero.Object();
  // Starts with the stamp hidden; the reward and cover state follows later from SetStatus.
  panel->Play(StampType::None);
  return panel;
}

// `count` is the step's own number of friends, not the player's progress. It sets the fixed look
// of the step; whether it has been paid is set separately by SetStatus.
void FriendRewardPanel::Initialize(int count, bool isSpecial, const IItemStatusData* itemStatusData,
                                   const Utility::IReadOnlyNumeralEx& itemCount) {
  if (TextEx* t = panelText_.Get())
    t->SetRichText(Define::SizeHtmlText(Define::AssetBundle::Format(C::FriendCount(), std::to_string(count)), 28));
  isSpecial_ = isSpecial;
  if (GameObject* o = sunburst_.Get()) o->SetActive(isSpecial);
  if (ui::Image* i = panelColor_.Get()) i->SetColor(isSpecial ? SpecialColor : DefaultColor);
  if (ui::Image* i = coverImage_.Get()) i->SetColor({1, 1, 1, isSpecial ? SpecialAlpha : DefaultAlpha});
  if (ItemCountIcon* icon = itemCountIcon_.Get()) icon->SetData(itemStatusData, itemCount);
}

// Wait and Stamp both show the stamp picture, but only Stamp plays the sound. A step paid earlier
// can therefore show its stamp silently when the ladder opens.
void FriendRewardPanel::Play(StampType state) {
  stamp_ = state;
  if (ui::Image* i = stampImage_.Get()) i->GetGameObject().SetActive(state != StampType::None);
  // The stamp's landing sound.
  if (state == StampType::Stamp) PlayUISound(SeDefine::LoginBonusStamp);
}

// Sets a step to its resting look when the ladder opens. A paid step is darkened, carries the
// silent stamp and loses its sunburst; an unpaid one is clear, and has the sunburst if it is
// special.
void FriendRewardPanel::SetStatus(bool isGetReward) {
  if (GameObject* o = blackCoverObject_.Get()) o->SetActive(isGetReward);
  Play(isGetReward ? StampType::Wait : StampType::None);
  if (GameObject* o = sunburst_.Get()) o->SetActive(isSpecial_ && !isGetReward);
}

// The moment of payment, as opposed to SetStatus: the same dark cover, but with the stamp that
// sounds.
void FriendRewardPanel::GetReward() {
  if (GameObject* o = blackCoverObject_.Get()) o->SetActive(true);
  Play(StampType::Stamp);
}

// A cover that no longer exists counts as not shown.
bool FriendRewardPanel::IsBlackCover() const { return blackCoverObject_.Get() != nullptr && blackCoverObject_.Get()->ActiveSelf(); }
bool FriendRewardPanel::IsSunburst() const { return sunburst_.Get() != nullptr && sunburst_.Get()->ActiveSelf(); }

// ---- friend id entry ----

FriendInvitationInputDialog* FriendInvitationInputDialog::Create(GameObject* parent) {
  // Leaves the dialog hidden and without callbacks: Initialize has to follow before the button
  // does anything.
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "FriendInvitationInputDialog", {900, 640}, C::InputFriendId2());
  frame.body.Column(16);
  auto* dialog = frame.root.Object().AddComponent<FriendInvitationInputDialog>();
  TextEx* reward = nullptr;
  Kit::Label(frame.body.Child("rewardText"), {}).Prefer(800, 70).Into(reward);
  dialog->rewardText_ = reward;
  dialog->idInputFieldGroup_ = BuildIdInputFieldGroup(&frame.body.Object());
  SelectStatusButton* ok = SelectStatusButton::Create("okButton", &frame.body.Object());
  Kit::ApplyLook(*ok, Kit::ButtonStyle::Yes);
  ok->SetText(C::OK());
  dialog->okButton_ = ok;
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  return dialog;
}

// Ties the button to the id fields: it becomes possible when the group reports a complete id, and
// impossible again when the group's second callback runs. `onSendFriendId` is kept and runs after
// each accepted id.
void FriendInvitationInputDialog::Initialize(std::function<void()> onSendFriendId) {
  onSendFriendId_ = std::move(onSendFriendId);
  Handle<FriendInvitationInputDialog> self(this);
  if (IdInputFieldGroup* group = idInputFieldGroup_.Get())
    group->SetCompleteCallBack(
        [self](const std::string&) {
          if (FriendInvitationInputDialog* d = self.Get())
            if (SelectStatusButton* b = d->okButton_.Get()) b->SetPossible(true);
        },
        [self] {
          if (FriendInvitationInputDialog* d = self.Get())
            if (SelectStatusButton* b = d->okButton_.Get()) b->SetPossible(false);
        });
  // The amount comes from the same constant that OnSendFriendId grants, so the promise and the
  // payment cannot drift apart.
  if (TextEx* t = rewardText_.Get())
    t->SetRichText(Define::AssetBundle::Format(
        C::FriendInvitationGetItem2(),
        Colored(Define::AssetBundle::Format(C::GemCount(), std::to_string(FriendInvitationDialog::InvitationInputGemReward)),
                ColorDefine::Red)));
  if (SelectStatusButton* b = okButton_.Get())
    b->SetClick([self] {
      if (FriendInvitationInputDialog* d = self.Get()) d->Send();
    });
}

void FriendInvitationInputDialog::OpenDialog() {
  BaseDialog::OpenDialog();
  // Clears the digits of an earlier attempt. The button is locked after the reset, so it ends up
  // locked whatever callbacks the reset may run.
  if (IdInputFieldGroup* group = idInputFieldGroup_.Get()) group->ResetInfo();
  if (SelectStatusButton* b = okButton_.Get()) b->SetPossible(false);
}

void FriendInvitationInputDialog::Send() {
  SelectStatusButton* ok = okButton_.Get();
  IdInputFieldGroup* group = idInputFieldGroup_.Get();
  // The click handler calls Send without checks of its own, so this is the place that stops a send
  // while the button is not enabled.
  if (ok == nullptr || !ok->IsEnable() || group == nullptr) return;
  Handle<FriendInvitationInputDialog> self(this);
  // The nine digits as typed: which ids count is the server's call.
  Network::FriendInvitationRestClient::Invitation(
      group->InputId(),
      [self](bool accepted) {
        FriendInvitationInputDialog* d = self.Get();
        if (d == nullptr) return;
        // A refused id is a regular answer, not an error: the player gets a message and this
        // dialog stays open with the digits, ready to be corrected. Failed requests go to the
        // error callback with their code.
        if (!accepted) {
          if (DialogManager* dialogs = CurrentDialogManager())
            dialogs->OpenDialog0(C::InputFriendId2(), C::FailureInputFriendId(), nullptr, true, false);
          return;
        }
        // Closes first, because the callback goes on to open the reward dialog.
        d->CloseDialog();
        if (d->onSendFriendId_) d->onSendFriendId_();
      },
      [](int32_t code) {
        if (DialogManager* dialogs = CurrentDialogManager()) dialogs->OpenErrorDialog(code);
      });
}

// ---- ladder ----

FriendInvitationDialog* FriendInvitationDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "FriendInvitationDialog", {980, 1500}, kTitle);
  frame.body.Column(16);
  frame.body.With<ui::VerticalLayoutGroup>([](ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::UpperCenter);
    g.SetChildForceExpandWidth(false);
  });
  auto* dialog = frame.root.Object().AddComponent<FriendInvitationDialog>();
  TextEx* headline = nullptr;
  Kit::Label(frame.body.Child("friendInvitationText"), {}, Kit::TextStyle::RowTitle).Prefer(880, 70).Into(headline);
  dialog->friendInvitationText_ = headline;
  // Ten cells in rows of five: the width is 5 × 170 + 4 × 8 = 882 of the 900 available, the height
  // 2 × 250 + 16 = 516 of 540. A larger cell or an eleventh step would not fit without changing
  // these sizes.
  ui::Node ladder = frame.body.Child("ladder").Prefer(900, 540).Grid({170, 250}, {8, 16}, 5);
  for (int i = 0; i < kSteps; ++i) dialog->friendRewardPanelList_[static_cast<size_t>(i)] = FriendRewardPanel::Create(&ladder.Object(), i + 1);
  ui::Node end = frame.body.Child("invitationMaxHeroParent").Prefer(900, 60);
  dialog->invitationMaxHeroParent_ = &end.Object();
  // The hero figure: a placeholder picture moved from step to step.
  ui::Node hero = ui::Node::Under(&ladder.Object(), "heroAnimator");
  // The hero begins as a child of the grid, so it must be left out of the layout or it would take
  // a cell like an eleventh step.
  hero.Box({60, 60}).AddImage({}, {1, 0.8f, 0.3f, 1}).IgnoreLayout();
  hero.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  dialog->hero_ = &hero.Object();
  ui::Node own = frame.body.Child("userId").Prefer(900, 100).Row(20);
  own.With<ui::HorizontalLayoutGroup>([](ui::HorizontalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::MiddleCenter);
    g.SetChildForceExpandWidth(false);
  });
  Kit::Label(own.Child("userIdLabel"), kOwnId).Prefer(200, 80);
  CommonButton* idButton = nullptr;
  CommonButton* share = nullptr;
  Kit::Button(own, "userIdButton", std::string()).Into(idButton);
  Kit::Button(own, "shareButton", kShare).Into(share);
  dialog->userIdButton_ = idButton;
  // The id is written on the button's own label, so the number itself is what the player taps to
  // copy it.
  dialog->userIdText_ = idButton->ButtonText();
  dialog->shareButton_ = share;
  CommonButton* entry = nullptr;
  Kit::Button(frame.body, "friendInvitationInputDialogButton", std::string(), {}, Kit::ButtonStyle::Yes).Into(entry);
  ui::Node(entry->GetGameObject()).Prefer(640, 100);
  dialog->friendInvitationInputDialogButton_ = entry;
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  // After the ladder, so that they show over it.
  dialog->friendInvitationInputDialog_ = FriendInvitationInputDialog::Create(parent);
  // One reward dialog serves both the ladder and the id entry. It is kept inactive, so each use
  // switches its object on before opening it.
  ItemRewardDialog* rewards = ItemRewardDialog::Create(parent);
  rewards->GetGameObject().SetName("FriendInvitationRewardDialog");
  rewards->GetGameObject().SetActive(false);
  dialog->itemRewardDialog_ = rewards;
  dialog->noticeDialog_ = NoticeDialog::Create(parent);
  return dialog;
}

// Takes a zero-based index, while steps are counted from 1: callers pass step - 1. Outside 0 to 9
// the result is null, and so it is for a panel that no longer exists.
FriendRewardPanel* FriendInvitationDialog::Panel(int index) const {
  return index >= 0 && index < kSteps ? friendRewardPanelList_[static_cast<size_t>(index)].Get() : nullptr;
}

// Gives the hero's current parent, which UpdateFriendInvitationRewardCount uses as its place on
// the ladder.
GameObject* FriendInvitationDialog::HeroParent() const {
  const GameObject* hero = hero_.Get();
  return hero != nullptr ? hero->Parent() : nullptr;
}

void FriendInvitationDialog::Initialize(PlayerDataManager& playerDataManager,
                                        ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  // 1.
  playerDataManager_ = &playerDataManager;
  itemStatusIconControllerManager_ = itemStatusIconControllerManager;
  // Needs playerDataManager_, which is why that is set first. It works with the stored count until
  // OpenDialog brings a newer one from the server.
  UpdateFriendInvitationRewardCount();
  // 2.
  for (int i = 1; i <= kSteps; ++i)
    if (FriendRewardPanel* panel = Panel(i - 1)) {
      // Step i takes entry i - 1 of the reward list, so the list must hold at least ten entries.
      // Steps 5 and 10 get the special look.
      const AddItemData& step = RewardList()[static_cast<size_t>(i - 1)];
      panel->Initialize(i, i % 5 == 0, playerDataManager.GetItemStatusData(step.Id()), *step.Count());
    }
  // 3.
  Handle<FriendInvitationDialog> self(this);
  Utility::UserCommonManager* user = AppRootUserCommon();
  const std::string id = user != nullptr ? user->UserId() : std::string();
  if (TextEx* t = userIdText_.Get()) t->SetText(Utility::UserCommonManager::GetFormattedId(id));
  if (CommonButton* b = userIdButton_.Get())
    b->SetClick([self] {
      FriendInvitationDialog* d = self.Get();
      // The user is looked up again at the tap, so the copied id is the current one and not the
      // one read during setup.
      Utility::UserCommonManager* own = AppRootUserCommon();
      if (d == nullptr || own == nullptr) return;
      // The label shows the id with its formatting, but the clipboard gets the plain one.
      if (ui::EventSystem* events = ui::EventSystem::Current()) events->SetClipboard(own->UserId());
      if (NoticeDialog* notice = d->noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::CopyToUserId);
    });
  // 4.
  if (CommonButton* b = friendInvitationInputDialogButton_.Get()) {
    // The entry is offered only until an id has been accepted once; OnSendFriendId sets the flag
    // that is read here.
    b->GetGameObject().SetActive(!playerDataManager.GetUserStatusManager().IsFriendInvitationIdInput());
    if (TextEx* label = b->ButtonText())
      label->SetRichText(Define::AssetBundle::Format(C::GetItem(), Colored(std::to_string(InvitationInputGemReward), ColorDefine::Yellow2)));
    b->SetClick([self] {
      if (FriendInvitationDialog* d = self.Get())
        if (FriendInvitationInputDialog* input = d->friendInvitationInputDialog_.Get()) input->OpenDialog();
    });
  }
  if (FriendInvitationInputDialog* input = friendInvitationInputDialog_.Get())
    input->Initialize([self] {
      if (FriendInvitationDialog* d = self.Get()) d->OnSendFriendId();
    });
  // 5.
  heroState_ = HeroStay;
  // 6.
  if (CommonButton* b = shareButton_.Get())
    b->SetClick([self] {
      if (FriendInvitationDialog* d = self.Get()) {
        // Built at the tap, so the text has the id and the language of that moment.
        const std::string text = d->ShareText();
        BelvoShare::SnsShare::Share(&text, nullptr);
      }
    });
  if (ItemRewardDialog* rewards = itemRewardDialog_.Get()) rewards->Initialize(playerDataManager);
}

// The text takes three arguments in this order: the formatted id, the App Store address and the
// Google Play address. A translation has to number its placeholders accordingly.
std::string FriendInvitationDialog::ShareText() const {
  Utility::UserCommonManager* user = AppRootUserCommon();
  const std::string id = Utility::UserCommonManager::GetFormattedId(user != nullptr ? user->UserId() : std::string());
  try {
    return platform::l10n::Format(C::SnsShareText(), id, UrlDefine::AppleStore(), UrlDefine::GoogleStore());
  } catch (const platform::l10n::FormatError&) {
    // A translation with a broken placeholder must not stop the sharing: its text goes out as it
    // stands, with nothing filled in.
    return C::SnsShareText();
  }
}

// Brings the headline and the hero in line with the stored invitation count. It grants nothing and
// leaves the panels' stamps alone.
void FriendInvitationDialog::UpdateFriendInvitationRewardCount() {
  if (playerDataManager_ == nullptr) return;
  const int32_t count = playerDataManager_->GetUserStatusManager().FriendInvitationCount();
  // 1.
  if (TextEx* t = friendInvitationText_.Get()) {
    t->SetText(count >= kSteps ? C::ThanksInvitation() : C::FriendInvitationGetItem());
    t->SetColor(count >= kSteps ? ColorDefine::Yellow2 : platform::engine::Color{1, 1, 1, 1});
  }
  // 2. The hero stands on the next step to reach.
  GameObject* hero = hero_.Get();
  if (hero == nullptr) return;
  hero->SetActive(true);
  // The index is zero-based, so the count itself points at the next step: with 3 friends the hero
  // goes to Panel(3), which is step 4. From 10 on it moves to the place below the ladder, and a
  // negative count is treated as 0.
  GameObject* place = count >= kSteps ? invitationMaxHeroParent_.Get()
                                      : (Panel(std::max(count, 0)) != nullptr ? Panel(std::max(count, 0))->HeroParent() : nullptr);
  if (place != nullptr) hero->SetParent(place, false);
}

void FriendInvitationDialog::OpenDialog() {
  // A second tap while the count is asked for, or while open, asks nothing more.
  if (requesting_ || IsOpen()) return;
  // Both callbacks must clear this flag again, or the dialog could not be opened any more.
  requesting_ = true;
  Handle<FriendInvitationDialog> self(this);
  // The ladder opens only from the success callback, so a failed request leaves it closed and
  // shows just the error.
  Network::FriendInvitationRestClient::GetInvitationCount(
      [self](int32_t count) {
        FriendInvitationDialog* d = self.Get();
        if (d == nullptr) return;
        // Cleared before the check below, so that leaving early does not block later attempts.
        d->requesting_ = false;
        if (d->playerDataManager_ == nullptr) return;
        d->BaseDialog::OpenDialog();
        UserStatusManager& status = d->playerDataManager_->GetUserStatusManager();
        status.SetFriendInvitationCount(count);
        d->UpdateFriendInvitationRewardCount();
        // Compares with the steps already paid, not with the new count. With 4 friends and 2 steps
        // paid, steps 1 and 2 come up stamped, while 3 and 4 stay clear until GetReward has paid
        // them.
        for (int i = 1; i <= kSteps; ++i)
          if (FriendRewardPanel* panel = d->Panel(i - 1)) panel->SetStatus(i <= status.FriendInvitationRewardCount());
      },
      [self](int32_t code) {
        if (FriendInvitationDialog* d = self.Get()) d->requesting_ = false;
        // Stands outside the check on the dialog, so the player learns of the error even if the
        // dialog has gone.
        if (DialogManager* dialogs = CurrentDialogManager()) dialogs->OpenErrorDialog(code);
      });
}

void FriendInvitationDialog::OnOpenAction() {
  BaseDialog::OnOpenAction();
  GetReward();
}

// Pays every step between the last paid one and the count reached, in one go. Since it works from
// the two stored counts, running it again without a new friend finds nothing to pay.
void FriendInvitationDialog::GetReward() {
  if (playerDataManager_ == nullptr) return;
  UserStatusManager& status = playerDataManager_->GetUserStatusManager();
  // 1.
  const int32_t granted = std::min(status.FriendInvitationRewardCount(), kSteps);
  // Both numbers are capped at 10, so a larger friend count cannot index past the end of the
  // ladder.
  const int32_t reached = std::min(status.FriendInvitationCount(), kSteps);
  // 2.
  std::vector<AddItemData> rewards;
  // With 2 steps paid and 4 friends this collects steps 3 and 4, which are entries 2 and 3 of the
  // list. If the count has not risen, the loop does not run and the list stays empty.
  for (int32_t step = granted + 1; step <= reached; ++step) rewards.push_back(RewardList()[static_cast<size_t>(step - 1)]);
  // 3., 4. A lower server count neither grants nor lowers: the steps between would be
  // granted again once it rose.
  if (!rewards.empty()) {
    playerDataManager_->AddItemReal(rewards, PaymentType::Free);
    status.SetFriendInvitationRewardCount(std::max(granted, reached));
    // The count is already on disk: the items go there at once too, or a stop before
    // the next save would keep the count without them.
    playerDataManager_->SaveData(PlayerDataManager::SaveDataUpload::Not);
  }
  // 5., 6.
  ItemRewardDialog* dialog = itemRewardDialog_.Get();
  // The payment is complete by now, so a missing dialog costs only the presentation, not the
  // items.
  if (dialog == nullptr || rewards.empty()) return;
  Handle<FriendInvitationDialog> self(this);
  dialog->GetGameObject().SetActive(true);
  // The callback runs after this method has returned, so it takes copies of the rewards and of
  // both step numbers.
  dialog->OpenDialog(
      rewards,
      [self, handle = Handle<ItemRewardDialog>(dialog), rewards, granted, reached] {
        FriendInvitationDialog* d = self.Get();
        if (d == nullptr) return;
        // The items are already in the player's data; the icon manager receives them here together
        // with the dialog's icon position. If either is missing, the stamps below still follow.
        if (ItemRewardDialog* r = handle.Get(); r != nullptr && d->itemStatusIconControllerManager_ != nullptr)
          d->itemStatusIconControllerManager_->AddItemGame(rewards, r->IconPosition(), true);
        // Stamps the same range that was paid, in the example steps 3 and 4, turning to the
        // zero-based index for Panel.
        for (int32_t step = granted + 1; step <= reached; ++step)
          if (FriendRewardPanel* panel = d->Panel(step - 1)) panel->GetReward();
      },
      true);
}

// Runs after the server has accepted a friend's id. The button goes first and the flag is stored
// before the gems, so the entry is no longer offered by the time the reward is shown.
void FriendInvitationDialog::OnSendFriendId() {
  if (playerDataManager_ == nullptr) return;
  // 1.
  if (CommonButton* b = friendInvitationInputDialogButton_.Get()) b->GetGameObject().SetActive(false);
  // 2.
  playerDataManager_->GetUserStatusManager().FriendInvitationIdInput();
  // 3.
  const AddItemData reward(300001, InvitationInputGemReward);
  playerDataManager_->AddItemReal(reward, PaymentType::Free);
  // The flag is already on disk: the gems go there at once too.
  playerDataManager_->SaveData(PlayerDataManager::SaveDataUpload::Not);
  ItemRewardDialog* dialog = itemRewardDialog_.Get();
  // As in GetReward, the reward is granted and saved before this point, so returning here skips
  // only the display.
  if (dialog == nullptr) return;
  Handle<FriendInvitationDialog> self(this);
  dialog->GetGameObject().SetActive(true);
  dialog->OpenDialog(
      C::GettingItem(), reward,
      [self, handle = Handle<ItemRewardDialog>(dialog), reward] {
        FriendInvitationDialog* d = self.Get();
        if (d == nullptr) return;
        // 4.
        if (ItemRewardDialog* r = handle.Get(); r != nullptr && d->itemStatusIconControllerManager_ != nullptr)
          d->itemStatusIconControllerManager_->AddItemGame(reward, r->IconPosition());
        if (GameObject* hero = d->hero_.Get()) hero->SetActive(true);
        d->heroState_ = HeroInvitation;
      },
      true);
}

}  // namespace Orvane::MainGame::Menu
