/*
 * Runs the guardian summon from button to reveal. Create builds the layout, and Initialize must
 * follow to bind the player's data, wire the buttons to OnLottery and listen for the level boost.
 * OnLottery draws the items, grants them, books the draw, saves, and then plays the reveal. While
 * isAnimation_ is set, further draws and closing are refused and the draw and close buttons are
 * hidden; the reveal's end callback lifts this and moves the gauge. OpenDialog resets that state
 * and reads the counts again.
 */
#include "screens/shop/GuardianGachaDialog.h"

#include <memory>
#include <string>
#include <vector>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/SoundDefine.h"
#include "core/types/CostumeType.h"
#include "net/UserRestClient.h"
#include "platform/ui/Build.h"
#include "screens/shop/AdGachaButton.h"
#include "screens/shop/GachaPanel.h"
#include "screens/shop/GachaRateDialog.h"
#include "screens/shop/GuardianGachaButton.h"
#include "screens/shop/ItemLotteryManager.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "store/master/QuestMasterData.h"
#include "terms/ScriptLocalization.h"
#include "ui/rewards/GetDirectionItemIconScroll.h"
#include "ui/widgets/CharacterRigGraphic.h"
#include "ui/widgets/LevelGauges.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

namespace {
constexpr platform::engine::Color kWhite{1, 1, 1, 1};
constexpr int32_t kLevelBoostStatus = 900029;
// Registered in Create and named again as the reveal's cellTemplate; both must use the same name.
constexpr const char* kRevealTemplate = "GuardianRevealIcon";
}  // namespace

GuardianGachaDialog* GuardianGachaDialog::Create(GameObject* parent) {
  auto* dialog = Build<GuardianGachaDialog>(parent, "GuardianGachaDialog");
  ui::Node root(dialog->GetGameObject());
  ui::Node body = root.Child("Body").Box({660, 900}, {0, 40});
  Kit::Label(body.Child("LevelText").Box({300, 50}, {-120, -20}, {0.5f, 1}), "").Into(dialog->levelText_);
  dialog->pointLevelGauge_ = PointLevelGauge::Create("PointLevelGauge", &body.Object(), 520);
  ui::Node(dialog->pointLevelGauge_.Get()->GetGameObject()).Box({520, 50}, {0, -80}, {0.5f, 1});
  ui::Node boost = body.Child("GachaLevelBoostIcon").Box({48, 48}, {-30, -80}, {1, 1}).AddImage("Icon/Boost");
  dialog->gachaLevelBoostIcon_ = &boost.Object();
  Kit::Button(body, "InfoButton", "?").Into(dialog->infoButton_);
  ui::Node(dialog->infoButton_.Get()->GetGameObject()).Box({70, 60}, {-50, -20}, {1, 1});

  // The hero stands where the reveal later spreads its icons.
  dialog->heroRigList_.emplace_back(GachaPanel::CreateFigure(&body.Object(), "HeroRig", {320, 320}, {0, 40}));

  GetDirectionItemIcon::RegisterTemplate(kRevealTemplate, 130);
  ui::Node view = body.Child("Scroll").Box({620, 560}, {0, 10});
  ui::Node content = view.Child("Content");
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({620, 560}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);
  auto* reveal = view.Object().AddComponent<GetDirectionItemIconScroll>();
  reveal->scroll = view.Object().GetComponent<ui::ScrollRect>();
  reveal->cellTemplate = kRevealTemplate;
  // Four cells of 140 with three gaps of 10 and a left edge of 10 end at 600, inside the 620 of
  // the view.
  reveal->cellSize = {140, 140};
  reveal->spacing = {10, 10};
  reveal->left = reveal->top = 10;
  reveal->plusLimitRow = 2;
  dialog->scroll_ = reveal;
  // Hidden until a draw, since it takes the hero's place.
  view.Object().SetActive(false);

  dialog->gachaButton_ = GuardianGachaButton::Create("GachaButton", &body.Object());
  ui::Node(dialog->gachaButton_.Get()->GetGameObject()).Box({220, 110}, {-130, 70}, {0.5f, 0});
  dialog->adGachaButton_ = AdGachaButton::Create("AdGachaButton", &body.Object());
  ui::Node(dialog->adGachaButton_.Get()->GetGameObject()).Box({220, 110}, {130, 70}, {0.5f, 0});
  dialog->gachaRateDialog_ = GachaRateDialog::Create(&root.Object());
  return dialog;
}

void GuardianGachaDialog::Initialize(PlayerDataManager& playerDataManager,
                                     ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  GachaDataController& gacha = playerDataManager.GetGachaDataController();
  gachaData_ = gacha.GetGuardianGachaData();
  // Without guardian data the rest stays unwired; StatusUpdate and OnLottery also return early on
  // this null.
  if (gachaData_ == nullptr) return;
  // The callbacks hold a handle instead of this, so one that fires after the dialog is gone finds
  // null and does nothing.
  platform::engine::Handle<GuardianGachaDialog> self(this);
  // The callback takes the level from the gauge rather than from gachaData_, so the text agrees
  // with the gauge even when the data has already moved on.
  if (PointLevelGauge* gauge = pointLevelGauge_.Get())
    gauge->Initialize(gachaData_->GachaTotalCount(), GachaPanel::GaugeRequests(GachaType::Guardian), 1, false, [self] {
      GuardianGachaDialog* d = self.Get();
      if (d == nullptr) return;
      if (TextEx* t = d->levelText_.Get(); t != nullptr && d->pointLevelGauge_.Get() != nullptr)
        t->SetText(ScriptLocalization::Common::Lv() + std::to_string(d->pointLevelGauge_.Get()->Level()));
    });
  // One entry for both buttons: the guardian button passes its own lot type, while the ad button
  // gets Ad bound in below.
  const auto lot = [self](GachaLotType type) {
    if (GuardianGachaDialog* d = self.Get()) d->OnLottery(type);
  };
  if (GuardianGachaButton* b = gachaButton_.Get()) b->SetButton(*gachaData_, GachaLotType::LowGacha, lot);
  if (AdGachaButton* b = adGachaButton_.Get())
    b->SetButton(GachaType::Guardian, gachaData_->AdGachaCount(), gachaData_->AdRemainingCount(), AdMaxCount,
                 [lot] { lot(GachaLotType::Ad); });
  if (GachaRateDialog* rate = gachaRateDialog_.Get()) rate->Initialize(gacha);
  // The level is read at the tap, so the table opens at the level reached by then, not the one at
  // Initialize.
  if (CommonButton* info = infoButton_.Get())
    info->SetClick([self] {
      GuardianGachaDialog* d = self.Get();
      if (d == nullptr || d->gachaData_ == nullptr) return;
      if (GachaRateDialog* rate = d->gachaRateDialog_.Get()) rate->OpenDialog(GachaType::Guardian, d->gachaData_->Level());
    });
  StatusUpdate();
  lottery_.Initialize(playerDataManager);
  if (GetDirectionItemIconScroll* reveal = scroll_.Get()) {
    reveal->Initialize(itemStatusIconControllerManager);
    reveal->SetIsAdjunstPositionCenter(false);
  }
  // A null status counts as no boost: SetBoost shows the plain look and no listener is added.
  gachaLevelBoostData_ = playerDataManager.GetUserStatusManager().GetData(kLevelBoostStatus);
  SetBoost();
  if (gachaLevelBoostData_ != nullptr)
    boostListener_ = gachaLevelBoostData_->OnChangeActive().Add([self] {
      if (GuardianGachaDialog* d = self.Get()) d->SetBoost();
    });
  for (auto& handle : heroRigList_)
    if (CharacterRigGraphic* hero = handle.Get()) {
      hero->Initialize(playerDataManager.GetCostumeStatusController());
      hero->SetCostumeType(CostumeType::Hero, CharacterRigGraphic::AnimationType::Wait, nullptr);
    }
}

void GuardianGachaDialog::SetBoost() {
  const bool active = gachaLevelBoostData_ != nullptr && gachaLevelBoostData_->IsActive();
  if (PointLevelGauge* gauge = pointLevelGauge_.Get()) gauge->SetPointTextColor(active ? ColorDefine::Yellow2 : kWhite);
  if (GameObject* icon = gachaLevelBoostIcon_.Get()) icon->SetActive(active);
}

// Brings the gauge, the level text and the ad button in line with the data. The guardian button is
// left out because it listens to the data itself.
void GuardianGachaDialog::StatusUpdate() {
  if (gachaData_ == nullptr) return;
  if (PointLevelGauge* gauge = pointLevelGauge_.Get()) gauge->GaugeUpdate(false, gachaData_->GachaTotalCount());
  if (TextEx* t = levelText_.Get()) t->SetText(ScriptLocalization::Common::Lv() + std::to_string(gachaData_->Level()));
  if (AdGachaButton* b = adGachaButton_.Get()) b->DataUpdate(gachaData_->AdGachaCount(), gachaData_->AdRemainingCount());
}

// Button() is the dialog's close button, so hiding the three together leaves neither a draw nor a
// close button during the reveal.
void GuardianGachaDialog::SetButtons(bool shown) {
  if (GuardianGachaButton* b = gachaButton_.Get()) b->GetGameObject().SetActive(shown);
  if (AdGachaButton* b = adGachaButton_.Get()) b->GetGameObject().SetActive(shown);
  if (CommonButton* b = Button()) b->GetGameObject().SetActive(shown);
}

// The flag is cleared and the last draw's icons are hidden, so neither carries over into a new
// opening.
void GuardianGachaDialog::OpenDialog() {
  isAnimation_ = false;
  SetButtons(true);
  StatusUpdate();
  if (GetDirectionItemIconScroll* reveal = scroll_.Get()) reveal->GetGameObject().SetActive(false);
  PlaceholderDialog::OpenDialog();
}

void GuardianGachaDialog::CloseDialog() {
  if (isAnimation_) return;
  PlaceholderDialog::CloseDialog();
}

// Grants and saves before anything is shown, so the reveal is display alone and the items don't
// depend on it finishing.
void GuardianGachaDialog::OnLottery(GachaLotType lotType) {
  PlayerDataManager* player = bound_.playerDataManager;
  if (player == nullptr || gachaData_ == nullptr || isAnimation_) return;
  // The two kinds of draw have separate counts: an ad draw needs an ad draw left, the other an
  // earned guardian draw.
  if (lotType == GachaLotType::Ad ? gachaData_->AdRemainingCount() <= 0 : gachaData_->RemainingCount() < 1) return;
  // Read once, so the number drawn and the number passed to LotteryGacha are the same.
  const int32_t count = gachaData_->GetGachaLotCount(lotType);
  const auto* row = player->GetGachaDataController().GetTypeEmissionRateMasterData(GachaType::Guardian);
  // Without a row the lottery keeps the rates it already has.
  if (row != nullptr) lottery_.SetRate(*row);
  // Lot is given the stored seed and this state; the seed taken from the state goes to
  // LotteryGacha below, so booking has to follow the draw.
  platform::random::State state{};
  const std::vector<AddItemData> drawn = lottery_.Lot(count, Orvane::Lottery::LotteryType::Guardian, gachaData_->Seed(), state, false);
  std::vector<std::string> ids;
  ids.reserve(drawn.size());
  for (const AddItemData& item : drawn) ids.push_back(std::to_string(item.Id()));
  // The log is the server's record only: nothing waits for it and a failure shows nothing.
  Network::UserRestClient::SaveGachaResult(ItemLotteryManager::GachaId(Orvane::Lottery::LotteryType::Guardian), ids,
                                           [] {}, [](int32_t) {}, true);
  const std::vector<AddedItemData> granted = player->AddItem(drawn, PaymentType::Free);
  gachaData_->LotteryGacha(count, Define::GetSeed(state), lotType == GachaLotType::Ad);
  // Comes after AddItem and LotteryGacha, so the save covers both the items and the used draw.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);

  isAnimation_ = true;
  SetButtons(false);
  GetDirectionItemIconScroll* reveal = scroll_.Get();
  platform::engine::Handle<GuardianGachaDialog> self(this);
  // Runs when the reveal ends, or at once if there is none. The gauge waits until here for the new
  // total, although the data already holds it.
  const auto ended = [self] {
    GuardianGachaDialog* d = self.Get();
    if (d == nullptr) return;
    d->isAnimation_ = false;
    d->SetButtons(true);
    if (PointLevelGauge* gauge = d->pointLevelGauge_.Get(); gauge != nullptr && d->gachaData_ != nullptr)
      gauge->GaugeUpdate(true, d->gachaData_->GachaTotalCount());
  };
  PlayUISound(SeDefine::IntroductionGacha);
  PlayUISound(SeDefine::StartGacha);
  if (AdGachaButton* b = adGachaButton_.Get()) b->DataUpdate(gachaData_->AdGachaCount(), gachaData_->AdRemainingCount());
  // Without a reveal nothing would call ended later, and isAnimation_ would stay set, blocking
  // draws and closing.
  if (reveal == nullptr) {
    ended();
    return;
  }
  reveal->GetGameObject().SetActive(true);
  std::vector<GetDirectionItemIconScroll::ItemIconData> list;
  list.reserve(granted.size());
  // The entries hold shared copies because granted ends with this method while the reveal goes on.
  for (const AddedItemData& item : granted)
    list.emplace_back(&item.ItemStatusData(), std::make_shared<const AddedItemData>(item));
  reveal->SetData(std::move(list), false, true);
  reveal->StartAnimation(ItemLotteryManager::RevealSpan, nullptr, ended, nullptr);
}

void GuardianGachaDialog::OnDestroy() {
  // The status data belongs to the player and not to this dialog, so the listener is taken off by
  // hand; an id of 0 means none was added.
  if (gachaLevelBoostData_ != nullptr && boostListener_ != 0) gachaLevelBoostData_->OnChangeActive().Remove(boostListener_);
  boostListener_ = 0;
  PlaceholderDialog::OnDestroy();
}

}  // namespace Orvane
