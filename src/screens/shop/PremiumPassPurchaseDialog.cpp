/*
 * Builds the pass offer, fills it from the player's state and keeps its price button and countdown
 * current. Create makes a hidden dialog with blank texts; Initialize then looks up the pass, the
 * season and its guardian, writes the texts and subscribes to two events. SetStatus is the one
 * place that derives the button's label, and it runs after initialization, on opening and on both
 * events. The countdown is a separate subscription that lives only while the dialog is enabled.
 * Event callbacks capture a handle to the dialog and check it before use.
 */
#include "screens/shop/PremiumPassPurchaseDialog.h"

#include <string>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/Localization.h"
#include "core/NumberUnit.h"
#include "core/UserCommonManager.h"
#include "core/types/ShopItemType.h"
#include "screens/shop/PassGuardianPreview.h"
#include "screens/shop/QuestText.h"
#include "screens/shop/ShopText.h"
#include "screens/shop/UIShopContent.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "screens/shop/QuestFrame.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/PassController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/GuardianSlotButton.h"
#include "ui/icons/IItemStatusDialogs.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

namespace {

// Does nothing when the object has no RectTransform.
void Place(GameObject& go, platform::engine::Vector2 size, platform::engine::Vector2 at) {
  if (auto* rect = go.GetComponent<ui::RectTransform>()) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
  }
}

}  // namespace

// Only builds the layout; Initialize must follow before OpenDialog has any effect, because opening
// needs passController_.
PremiumPassPurchaseDialog* PremiumPassPurchaseDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = QuestFrame::Build(parent, "PremiumPassPurchaseDialog", {900, 1300});
  auto* dialog = frame.root.Object().AddComponent<PremiumPassPurchaseDialog>();
  // Takes the dialog's handle by reference and fills it, so creating a label and storing it can't
  // drift apart. Labels start blank and stay so until Initialize has data for them.
  const auto label = [&frame](const char* name, platform::engine::Vector2 size, platform::engine::Vector2 at,
                              platform::engine::Handle<TextEx>& into) {
    Kit::Label(frame.window.Child(name).Box(size, at), "").Into(into);
  };
  label("ApplicablePeriodText", {800, 60}, {0, 570}, dialog->applicablePeriodText_);
  label("LimitTimeText", {600, 50}, {0, 500}, dialog->limitTimeText_);
  label("GuardianGetRankText", {300, 60}, {-250, 400}, dialog->guardianGetRankText_);
  label("GuardianNameText", {500, 60}, {100, 400}, dialog->guardianNameText_);
  label("GuardianRarityText", {300, 50}, {100, 330}, dialog->guardianRarityText_);
  label("LevelText", {300, 50}, {-200, -150}, dialog->levelText_);
  label("LimitBreakText", {300, 50}, {200, -150}, dialog->limitBreakText_);
  label("AttackValueText", {300, 50}, {-200, -230}, dialog->attackValueText_);
  label("HpValueText", {300, 50}, {200, -230}, dialog->hpValueText_);
  for (int i = 0; i < SlotCount; ++i) {
    GuardianSlotButton* slot = GuardianSlotButton::Create("GuardianSlotButton" + std::to_string(i), &frame.window.Object());
    // The slots are 160 apart and centred on the window: i = 0 to 3 gives x = -240, -80, 80 and
    // 240. Changing SlotCount needs a new start value to keep the row centred.
    Place(slot->GetGameObject(), {110, 110}, {-240.0f + 160.0f * static_cast<float>(i), -360});
    dialog->slots_.emplace_back(slot);
  }
  dialog->rigAnimation_ = PassGuardianPreview::Create(&frame.window.Object(), {360, 360}, {0, 110});
  CommonButton* info = CommonButton::Create("InfoButton", &frame.window.Object());
  Place(info->GetGameObject(), {90, 90}, {360, 400});
  info->SetText("i");
  dialog->infoButton_ = info;
  SelectStatusButton* price = SelectStatusButton::Create("PriceButton", &frame.window.Object());
  Place(price->GetGameObject(), {380, 110}, {0, -540});
  dialog->priceButton_ = price;
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  return dialog;
}

// Uses the stored pointers and ids together, so it has to run while both still belong to the same
// player state. The pointers stay set; only the ids are reset.
void PremiumPassPurchaseDialog::Unsubscribe() {
  if (premiumPassData_ != nullptr) premiumPassData_->OnChangeActive().Remove(activeId_);
  if (passController_ != nullptr) passController_->OnPassEnd.Remove(endId_);
  activeId_ = endId_ = 0;
}

void PremiumPassPurchaseDialog::Initialize(PlayerDataManager& playerDataManager) {
  // Must come before the pointers are replaced, otherwise the old ids would be removed from the
  // new objects' events and the old subscriptions would remain.
  Unsubscribe();
  playerDataManager_ = &playerDataManager;
  premiumPassData_ = playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::PremiumPass);
  passController_ = &playerDataManager.GetPassController();
  // The pointers above are already set, so OpenDialog and OnEnable can see for themselves that the
  // season is over. Texts, clicks and events are left alone.
  if (passController_->IsEnd()) return;
  platform::engine::Handle<PremiumPassPurchaseDialog> self(this);
  // The click captures the manager itself and not the dialog, so the manager must outlive the
  // button. The click only starts the purchase; the button changes later, through OnChangeActive.
  PlayerDataManager* player = &playerDataManager;
  if (SelectStatusButton* price = priceButton_.Get())
    price->SetClick([player] { player->OnPurchase(ShopItemType::PremiumPass); });
  if (TextEx* t = guardianGetRankText_.Get())
    if (const Data::PassMasterData* row = passController_->GuardianRewardData()) t->SetText(std::to_string(row->Rank()));
  const std::string seasonName = Localization::GetText(LocalizeSheet::Pass, "PassName", passController_->Id());
  if (TextEx* t = applicablePeriodText_.Get())
    t->SetText(QuestText::Fill(ScriptLocalization::Pass::PremiumPassApplicablePeriod(), {seasonName}));
  guardianStatusData_ = playerDataManager.GetGuardianStatusController().GetData(passController_->PassGuardianId());
  if (GuardianStatusData* guardian = guardianStatusData_) {
    if (TextEx* t = guardianNameText_.Get()) t->SetText(guardian->Name());
    if (TextEx* t = guardianRarityText_.Get()) {
      // The enum's numeric value doubles as the row id of the localized rarity name, so
      // renumbering the enum would change the text shown.
      const int32_t rarity = static_cast<int32_t>(guardian->Rarity());
      t->SetText(Localization::GetText(LocalizeSheet::Define, "Rarity", rarity));
      t->SetColor(ColorDefine::RarityColor(guardian->Rarity()));
    }
    // Needs SetRichText because the level prefix is wrapped in size markup, which would not be
    // meant for plain text.
    if (TextEx* t = levelText_.Get())
      t->SetRichText(Define::SizeHtmlText(ScriptLocalization::Common::Lv(), 20) + std::to_string(guardian->Level()));
    if (TextEx* t = limitBreakText_.Get()) t->SetText(std::to_string(guardian->LimitBreak()));
    const std::vector<int32_t>& levels = guardian->OpenSlotLevelList();
    const std::vector<int32_t>& open = guardian->OpenSlotIndexList();
    // Slots past the end of levels are hidden and skipped, which also keeps levels[i] in range.
    // With levels {0, 1, 3} and open {0, 1}, slot 0 passes false because its count is below 1,
    // slot 1 passes false because it is open, slot 2 passes true with 3, and slot 3 is hidden.
    for (size_t i = 0; i < slots_.size(); ++i) {
      GuardianSlotButton* slot = slots_[i].Get();
      if (slot == nullptr) continue;
      slot->GetGameObject().SetActive(i < levels.size());
      if (i >= levels.size()) continue;
      const int32_t limitBreakCount = levels[i];
      const bool opened = std::find(open.begin(), open.end(), static_cast<int32_t>(i)) != open.end();
      slot->SetData(limitBreakCount >= 1 && !opened, limitBreakCount);
    }
    if (TextEx* t = attackValueText_.Get()) t->SetText(NumberUnit::ToReadableString(guardian->StatusAttack(), true, true));
    if (TextEx* t = hpValueText_.Get()) t->SetText(NumberUnit::ToReadableString(guardian->StatusHp(), true, true));
  }
  if (premiumPassData_ != nullptr)
    activeId_ = premiumPassData_->OnChangeActive().Add([self] {
      if (PremiumPassPurchaseDialog* alive = self.Get()) alive->SetStatus();
    });
  // The button is refreshed even while the dialog is hidden, but CloseDialog is called only when
  // it is active, so a season ending in the background closes nothing.
  endId_ = passController_->OnPassEnd.Add([self] {
    PremiumPassPurchaseDialog* alive = self.Get();
    if (alive == nullptr) return;
    alive->SetStatus();
    if (alive->GetGameObject().ActiveSelf()) alive->CloseDialog();
  });
  // The dialogs pointer and the guardian are read at click time, so SetItemStatusDialogs may be
  // called after Initialize. Until it is, a click does nothing.
  if (CommonButton* info = infoButton_.Get())
    info->SetClick([self] {
      PremiumPassPurchaseDialog* alive = self.Get();
      if (alive != nullptr && alive->itemStatusDialogs_ != nullptr && alive->guardianStatusData_ != nullptr)
        alive->itemStatusDialogs_->OpenDialog(*alive->guardianStatusData_);
    });
  SetStatus();
}

// Silently refuses to open before Initialize or once the season has ended. The guardian's rig is
// loaded on opening and not in Initialize, so a dialog that is never opened never asks for it.
void PremiumPassPurchaseDialog::OpenDialog() {
  if (passController_ == nullptr || passController_->IsEnd()) return;
  BaseDialog::OpenDialog();
  if (PassGuardianPreview* preview = rigAnimation_.Get(); preview != nullptr && guardianStatusData_ != nullptr)
    preview->Load(guardianStatusData_->MasterData().RigName());
  SetStatus();
}

// Bought wins for the label, while the button is usable only if the season runs and the pass isn't
// bought. An ended season without a purchase therefore still shows the price, on a button that
// can't be used.
void PremiumPassPurchaseDialog::SetStatus() {
  SelectStatusButton* price = priceButton_.Get();
  if (price == nullptr) return;
  const bool bought = premiumPassData_ != nullptr && premiumPassData_->IsActive();
  const bool running = passController_ != nullptr && !passController_->IsEnd();
  price->SetPossible(running && !bought);
  price->SetText(bought ? ScriptLocalization::Common::AlreadyBuy() : ShopPriceText(ShopItemType::PremiumPass));
}

// Clearing the pointer makes repeated calls harmless, which OnEnable, OnDisable and OnDestroy rely
// on.
void PremiumPassPurchaseDialog::Dispose() {
  if (disposable_) disposable_->Dispose();
  disposable_ = nullptr;
}

void PremiumPassPurchaseDialog::OnEnable() {
  TaskDialog::OnEnable();
  // Drops an earlier countdown first, so enabling twice can't leave two subscriptions writing the
  // same text.
  Dispose();
  Utility::UserCommonManager* clock = AppRootUserCommon();
  if (clock == nullptr || passController_ == nullptr || passController_->IsEnd()) return;
  platform::engine::Handle<PremiumPassPurchaseDialog> self(this);
  disposable_ = clock->NowTime().Subscribe([self](const int64_t& now) {
    PremiumPassPurchaseDialog* alive = self.Get();
    if (alive == nullptr || alive->passController_ == nullptr) return;
    if (alive->passController_->IsEnd()) {
      // The countdown stops here; the text keeps its last value.
      if (alive->disposable_) alive->disposable_->Dispose();
      if (SelectStatusButton* price = alive->priceButton_.Get()) price->SetPossible(false);
      return;
    }
    // The remaining time is the season's end minus the clock's value, both in the same unit: an
    // end of 1000 at 940 passes 60 to GetTimeText.
    if (TextEx* t = alive->limitTimeText_.Get())
      t->SetText(QuestText::Fill(ScriptLocalization::Common::More(),
                                 {Utility::UserCommonManager::GetTimeText(alive->passController_->EndTime() - now, 0)}));
  });
}

void PremiumPassPurchaseDialog::OnDisable() {
  TaskDialog::OnDisable();
  Dispose();
}

void PremiumPassPurchaseDialog::OnDestroy() {
  Unsubscribe();
  Dispose();
  TaskDialog::OnDestroy();
}

}  // namespace Orvane
