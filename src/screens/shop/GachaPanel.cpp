/*
 * Shows one gacha with its level gauge, two paid buttons and an ad button, and passes their draws
 * to the lottery manager. Create builds the objects, and Initialize binds them to the gacha data,
 * which the caller owns. A draw goes from a button through OnLottery to the manager, whose
 * callback brings the gauge and boost mark up to date and then informs the listeners of
 * OnGaugeUpdate. Callbacks handed to other objects hold a handle to the panel, so they do nothing
 * once it is gone. SetLock swaps the whole content for a lock button.
 */
#include "screens/shop/GachaPanel.h"

#include "core/ColorDefine.h"
#include "core/types/CostumeType.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "screens/shop/AdGachaButton.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/NormalGachaButton.h"
#include "screens/shop/ShopText.h"
#include "shell/CommonButton.h"
#include "shell/NoticeDialog.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "store/master/MasterDataManager.h"
#include "store/master/QuestMasterData.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/CharacterRigGraphic.h"
#include "ui/widgets/LevelGauges.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;
namespace Common = ScriptLocalization::Common;

namespace {
constexpr platform::engine::Color kWhite{1, 1, 1, 1};
constexpr float kWidth = 640;
constexpr float kHeight = 330;
}  // namespace

GachaPanel* GachaPanel::Create(const std::string& name, GameObject* parent) {
  ui::Node root = ui::Node::Under(parent, name);
  root.Box({kWidth, kHeight}).Prefer(kWidth, kHeight).AddImage("Frame/Panel", {1, 0.97f, 0.9f, 1});
  auto* panel = root.Object().AddComponent<GachaPanel>();
  panel->backImageList_.emplace_back(root.Object().GetComponent<ui::Image>());
  // The comrade stands beside the panel, on its left.
  panel->comradeRigGraphic_ = CreateFigure(&root.Object(), "ComradeRigGraphic", {180, 220}, {-430, 0});
  // Everything that a lock hides goes under this node. The lock button has a parent of its own
  // beside it, so it stays visible when this one is switched off.
  ui::Node info = root.Child("GachaInfoParent").Fill();
  panel->gachaInfoParent_ = &info.Object();
  Kit::Label(info.Child("GachaTypeText").Box({400, 50}, {-100, -34}, {0.5f, 1}), "", Kit::TextStyle::Title)
      .Into(panel->gachaTypeText_);
  panel->pointLevelGauge_ = PointLevelGauge::Create("PointLevelGauge", &info.Object(), 520);
  ui::Node(panel->pointLevelGauge_.Get()->GetGameObject()).Box({520, 50}, {0, -94}, {0.5f, 1});
  ui::Node boost = info.Child("GachaLevelBoostIcon").Box({48, 48}, {-30, -94}, {1, 1}).AddImage("Icon/Boost");
  panel->gachaLevelBoostIcon_ = &boost.Object();
  // The action is looked up at the click, because Initialize supplies it after the button is
  // built. Until then a click does nothing.
  Kit::Button(info, "InfoButton", "?", [panel] {
    if (panel->onClickInfo_) panel->onClickInfo_();
  }).Into(panel->infoButton_);
  ui::Node(panel->infoButton_.Get()->GetGameObject()).Box({70, 60}, {-50, -34}, {1, 1});
  panel->gachaLowButton_ = NormalGachaButton::Create("GachaLowButton", &info.Object());
  ui::Node(panel->gachaLowButton_.Get()->GetGameObject()).At({-210, -80});
  panel->gachaHighButton_ = NormalGachaButton::Create("GachaHighButton", &info.Object());
  ui::Node(panel->gachaHighButton_.Get()->GetGameObject()).At({0, -80});
  panel->adButton_ = AdGachaButton::Create("AdButton", &info.Object());
  ui::Node(panel->adButton_.Get()->GetGameObject()).At({210, -80});
  ui::Node lock = root.Child("Lock").Fill();
  Kit::Button(lock, "LockButton", "", [panel] {
    if (NoticeDialog* n = panel->noticeDialog_.Get())
      n->OpenDialog(NoticeDialog::NoticeDialogType::LockContent, panel->lockText_);
  }).Into(panel->lockButton_);
  ui::Node(panel->lockButton_.Get()->GetGameObject()).Box({560, 120});
  panel->lockTextLabel_ = panel->lockButton_.Get()->ButtonText();
  panel->lockButton_.Get()->GetGameObject().SetActive(false);
  return panel;
}

CharacterRigGraphic* GachaPanel::CreateFigure(GameObject* parent, const std::string& name,
                                             platform::engine::Vector2 size, platform::engine::Vector2 at) {
  ui::Node view = ui::Node::Under(parent, name);
  view.Box(size, at);
  auto* rig = view.Object().AddComponent<platform::rig::SkeletonGraphic>();
  // The figure is decoration and must not catch taps meant for the controls.
  rig->SetRaycastTarget(false);
  auto* figure = view.Object().AddComponent<CharacterRigGraphic>();
  figure->SetRigGraphic(rig);
  return figure;
}

// The comrade's number is used directly as a costume number, so the two enums must agree on the
// comrades. The figure gets its costume controller before a costume is chosen.
void GachaPanel::SetRigAnimation(CostumeStatusController& costumeStatusController, ComradeType comradeType) {
  CharacterRigGraphic* figure = comradeRigGraphic_.Get();
  if (figure == nullptr) return;
  figure->Initialize(costumeStatusController);
  figure->SetCostumeType(static_cast<CostumeType>(comradeType), CharacterRigGraphic::AnimationType::Wait, nullptr);
}

// Lists the draw totals at which the gauge steps, starting from 0. Rows without a positive request
// are left out, so requests of 30, 100 and 0 give {0, 30, 100}. Without master data the list is
// just {0}.
std::vector<int64_t> GachaPanel::GaugeRequests(GachaType gachaType) {
  std::vector<int64_t> list{0};
  const auto* master = PlayerDataManager::MasterData();
  if (master == nullptr) return list;
  const auto& rows = gachaType == GachaType::Guardian ? master->GuardianGachaEmissionRateMasterDataList()
                                                      : master->GachaEmissionRateMasterDataList();
  for (const auto& row : rows)
    if (row.LevelUpRequestCount() > 0) list.push_back(row.LevelUpRequestCount());
  return list;
}

void GachaPanel::Initialize(ItemLotteryManager* itemLotteryManager, NormalGachaData& gachaData, ItemStatusData& gemData,
                            SpecialStatusData* gachaLevelBoostData, Action onClickInfo) {
  itemLotteryManager_ = itemLotteryManager;
  gachaData_ = &gachaData;
  gachaLevelBoostData_ = gachaLevelBoostData;
  onClickInfo_ = std::move(onClickInfo);
  platform::engine::Handle<GachaPanel> self(this);
  if (PointLevelGauge* gauge = pointLevelGauge_.Get())
    gauge->Initialize(gachaData.GachaTotalCount(), GaugeRequests(gachaData.GetGachaType()), 1, false, [self] {
      if (GachaPanel* p = self.Get()) p->TitleUpdate();
    });
  // Both paid buttons share this callback, and the lot type passed in tells them apart.
  const auto lot = [self](GachaLotType type) {
    if (GachaPanel* p = self.Get()) p->OnLottery(type);
  };
  if (NormalGachaButton* b = gachaLowButton_.Get()) b->SetButton(gachaData, GachaLotType::LowGacha, gemData, lot);
  if (NormalGachaButton* b = gachaHighButton_.Get()) b->SetButton(gachaData, GachaLotType::HighGacha, gemData, lot);
  if (AdGachaButton* b = adButton_.Get()) {
    // Asks the data for the remaining time at each call, so the wait isn't frozen at its value
    // during Initialize. The gacha data must stay alive as long as this can be called.
    const AdGachaButton::Wait wait([data = &gachaData] { return data->AdRemainingTime(); });
    b->SetButton(gachaData.GetGachaType(), gachaData.AdGachaCount(), gachaData.AdRemainingCount(), AdMaxCount,
                 [self] {
                   if (GachaPanel* p = self.Get()) p->OnLottery(GachaLotType::Ad);
                 },
                 &wait);
  }
  UIUpdate();
  SetGachaLevelBoostUI();
  if (gachaLevelBoostData_ != nullptr) {
    // Takes the old listener off first, so initializing again with the same status doesn't leave
    // two.
    if (boostListener_ != 0) gachaLevelBoostData_->OnChangeActive().Remove(boostListener_);
    boostListener_ = gachaLevelBoostData_->OnChangeActive().Add([self] {
      if (GachaPanel* p = self.Get()) p->SetGachaLevelBoostUI();
    });
  }
}

void GachaPanel::UIUpdate() {
  if (gachaData_ == nullptr) return;
  // The gauge is updated before the title, because TitleUpdate takes its level from the gauge.
  if (PointLevelGauge* gauge = pointLevelGauge_.Get()) gauge->GaugeUpdate(false, gachaData_->GachaTotalCount());
  TitleUpdate();
}

void GachaPanel::TitleUpdate() {
  if (gachaData_ == nullptr) return;
  const PointLevelGauge* gauge = pointLevelGauge_.Get();
  // The gauge's level is preferred so that the title agrees with what the gauge shows; the data's
  // own level serves when there is no gauge.
  const int level = gauge != nullptr ? gauge->Level() : gachaData_->Level();
  const std::string name = gachaData_->GetGachaType() == GachaType::SpecialMove ? Common::GachaSpecialMove()
                           : gachaData_->GetGachaType() == GachaType::Tactics   ? Common::GachaTactics()
                                                                                : Common::GachaWeaponArmor();
  if (TextEx* t = gachaTypeText_.Get())
    t->SetRichText(name + " " + ShopText::SizedPercent(Common::Lv() + std::to_string(level), 81));
}

// The icon and the yellow point text go together. An active boost on a gacha already at its
// highest level shows neither, as there is no level left to gain.
void GachaPanel::SetGachaLevelBoostUI() {
  const bool shown = gachaLevelBoostData_ != nullptr && gachaLevelBoostData_->IsActive() && gachaData_ != nullptr &&
                     !gachaData_->IsLevelMax();
  if (GameObject* icon = gachaLevelBoostIcon_.Get()) icon->SetActive(shown);
  if (PointLevelGauge* gauge = pointLevelGauge_.Get()) gauge->SetPointTextColor(shown ? ColorDefine::Yellow2 : kWhite);
}

void GachaPanel::SetLock(bool isLock) {
  isLock_ = isLock;
  if (GameObject* info = gachaInfoParent_.Get()) info->SetActive(!isLock);
  for (auto& image : backImageList_)
    if (ui::Image* i = image.Get()) i->SetMaterial(isLock ? std::string(GrayMaterial) : std::string());
  if (CommonButton* lock = lockButton_.Get()) {
    lock->GetGameObject().SetActive(isLock);
    // The label takes lockText_ as it is now, so a text changed later needs another SetLock call
    // to be seen here. The notice opened by the button reads it at the click instead.
    lock->SetRichText(lockText_);
  }
  if (AdGachaButton* ad = adButton_.Get()) ad->SetLock(isLock);
}

void GachaPanel::SetNoticeDialog(NoticeDialog* noticeDialog) { noticeDialog_ = noticeDialog; }

void GachaPanel::OnLottery(GachaLotType lotType) {
  if (gachaData_ == nullptr || itemLotteryManager_ == nullptr) return;
  platform::engine::Handle<GachaPanel> self(this);
  // The gauge waits for the manager's callback, while the ad button's counts are read again as
  // soon as this call returns, whichever kind of draw it was.
  itemLotteryManager_->LotteryGacha(gachaData_->GetGachaType(), lotType, [self] {
    if (GachaPanel* p = self.Get()) p->UpdateLevelGauge();
  });
  if (AdGachaButton* ad = adButton_.Get()) ad->DataUpdate(gachaData_->AdGachaCount(), gachaData_->AdRemainingCount());
}

void GachaPanel::UpdateLevelGauge() {
  if (gachaData_ == nullptr) return;
  if (PointLevelGauge* gauge = pointLevelGauge_.Get()) gauge->GaugeUpdate(true, gachaData_->GachaTotalCount());
  // Repeated after the gauge update because the draw may have brought the gacha to its highest
  // level, which ends the boost mark. The listeners come last and find the panel up to date.
  SetGachaLevelBoostUI();
  OnGaugeUpdate.Invoke();
}

void GachaPanel::OnDestroy() {
  // The status belongs to the caller and may live on, so the listener is taken off it here.
  // Setting the id to 0 marks that none is left.
  if (gachaLevelBoostData_ != nullptr && boostListener_ != 0) gachaLevelBoostData_->OnChangeActive().Remove(boostListener_);
  boostListener_ = 0;
}

}  // namespace Orvane
