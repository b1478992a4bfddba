#include "maingame/hud/UIManager.h"

#include <string>

#include "maingame/hud/BattleBossAppearanceDirection.h"
#include "maingame/hud/GameSpeedUpAnimation.h"
#include "maingame/hud/StageFade.h"
#include "maingame/hud/StageGauge.h"
#include "maingame/hud/UICombatPoint.h"
#include "platform/ui/Graphics.h"
#include "screens/content/DungeonDialog.h"
#include "screens/content/RankingBattleButton.h"
#include "screens/content/RankingBattleDialog.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/SkillDetailDialogManager.h"
#include "screens/menu/MenuDialog.h"
#include "screens/menu/MessageDialog.h"
#include "screens/shop/CanningDialog.h"
#include "screens/shop/DeliveryItemBox.h"
#include "screens/shop/DeliveryItemDialog.h"
#include "screens/shop/GuardianGachaDialog.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/MissionButton.h"
#include "screens/shop/OfflineRewardDialog.h"
#include "screens/shop/PassDialog.h"
#include "screens/shop/QuestDialog.h"
#include "screens/shop/TopGuardianGachaButton.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "platform/ui/Stretch.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/NoticeDialog.h"
#include "shell/NumberText.h"
#include "shell/ReviewDialog.h"
#include "shell/TaskDialogManager.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "ui/BattleDropIconControllers.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/channels/IChannelManager.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"
#include "ui/widgets/Counters.h"

namespace Orvane::MainGame {

using platform::engine::GameObject;

namespace {

// The channel each manager of the list stands for, in the list's order.
constexpr ChannelType kListChannels[] = {ChannelType::LevelUpStatus, ChannelType::HeroStatus,
                                         ChannelType::Other,         ChannelType::Shop,
                                         ChannelType::ComradeStatus, ChannelType::Dungeon,
                                         ChannelType::HeroSubStatus};

constexpr float kCounterTop = -40;

platform::ui::RectTransform& TopAnchored(GameObject& go, float x, platform::engine::Vector2 size) {
  auto* rect = go.GetComponent<platform::ui::RectTransform>();
  if (rect == nullptr) rect = go.AddComponent<platform::ui::RectTransform>();
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({x, kCounterTop});
  return *rect;
}

template <typename T>
T* CounterText(GameObject& parent, const char* name, float x) {
  GameObject* go = GameObject::Create(name, &parent);
  TopAnchored(*go, x, {300, 60});
  auto* text = go->AddComponent<T>();
  text->LabelRect().SetSizeDelta({300, 60});
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->SetFontSize(40);
  return text;
}

MoveUIIconController* Icons(GameObject& parent, const char* name, GameObject* target) {
  auto* icons = GameObject::Create(name, &parent)->AddComponent<MoveUIIconController>();
  icons->SetTargetPosition(target);
  return icons;
}

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::Build() {
  GameObject& go = GetGameObject();
  // Drawn in this order: the fade over the field, the battle widgets, the counters, the
  // bar, then the dialogs and the notice over everything.
  BuildBattleWidgets(go);
  BuildCounters(go);
  iconManager_ = go.AddComponent<ItemStatusIconControllerManager>();
  noticeDialog_ = NoticeDialog::Create(&go);
  channelBar_ = ChannelButtonManager::Create(&go, noticeDialog_.Get());
  GameObject* layer = GameObject::Create("DialogLayer", &go);
  platform::ui::Stretch(*layer->AddComponent<platform::ui::RectTransform>());
  dialogParent_ = layer;
  itemRewardDialog_ = ItemRewardDialog::Create(layer);
  if (ItemRewardDialog* dialog = itemRewardDialog_.Get()) dialog->GetGameObject().SetActive(false);
  BuildDialogs(*layer);
  BuildSideButtons(go);
  layer->SetAsLastSibling();
  if (NoticeDialog* notice = noticeDialog_.Get()) notice->GetGameObject().SetAsLastSibling();
}

void UIManager::BuildDialogs(GameObject& layer) {
  guardianGachaDialog_ = GuardianGachaDialog::Create(&layer);
  canningDialog_ = CanningDialog::Create(&layer);
  questDialog_ = QuestDialog::Create(&layer);
  deliveryItemDialog_ = DeliveryItemDialog::Create(&layer);
  offlineRewardDialog_ = OfflineRewardDialog::Create(&layer);
  rankingBattleDialog_ = RankingBattleDialog::Create(&layer);
  passDialog_ = PassDialog::Create(&layer);
  messageDialog_ = MessageDialog::Create(&layer);
  menuDialog_ = MenuDialog::Create(&layer);
  itemLotteryManager_ = GameObject::Create("ItemLotteryManager", &layer)->AddComponent<ItemLotteryManager>();
  dungeonDialog_ = DungeonDialog::Create(&layer);
  itemStatusDialogManager_ =
      GameObject::Create("ItemStatusDialogManager", &layer)->AddComponent<ItemStatusDialogManager>();
  skillDetailDialogManager_ =
      GameObject::Create("SkillDetailDialogManager", &layer)->AddComponent<SkillDetailDialogManager>();
}

void UIManager::BuildSideButtons(GameObject& hud) {
  // Two columns under the counters, at the screen's edges.
  const auto column = [&hud](const char* name, float x) {
    GameObject* go = GameObject::Create(name, &hud);
    auto* rect = go->AddComponent<platform::ui::RectTransform>();
    rect->SetAnchorMin({x, 1});
    rect->SetAnchorMax({x, 1});
    rect->SetPivot({x, 1});
    rect->SetSizeDelta({200, 1200});
    rect->SetAnchoredPosition({0, -300});
    return go;
  };
  GameObject* left = column("LeftButtons", 0);
  GameObject* right = column("RightButtons", 1);
  const auto place = [this](PlaceholderButton* button, size_t row) {
    if (button == nullptr) return;
    if (auto* rect = button->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetAnchoredPosition({0, -120.0f * static_cast<float>(row)});
    sideButtons_.emplace_back(button);
  };
  size_t row = 0;
  for (const char* name : {"OfflineRewardButton", "CanningButton", "QuestButton"})
    place(PlaceholderButton::Build(left, name), row++);
  deliveryItemBox_ = DeliveryItemBox::Create(left);
  place(deliveryItemBox_.Get(), row++);
  row = 0;
  for (const char* name : {"MenuButton", "MessageButton", "PassButton"}) place(PlaceholderButton::Build(right, name), row++);
  rankingBattleButton_ = RankingBattleButton::Create(right);
  place(rankingBattleButton_.Get(), row++);
  guardianGachaButton_ = TopGuardianGachaButton::Create(right);
  place(guardianGachaButton_.Get(), row++);
  missionButton_ = MissionButton::Create(right);
  place(missionButton_.Get(), row++);
}

PlaceholderButton* UIManager::SideButton(std::string_view name) const {
  for (const auto& handle : sideButtons_)
    if (PlaceholderButton* button = handle.Get(); button != nullptr && button->GetGameObject().Name() == name)
      return button;
  return nullptr;
}

void UIManager::InitializeDialogs(PlayerDataManager& player) {
  ItemStatusIconControllerManager* icons = iconManager_.Get();
  TaskDialogManager& queue = *taskDialogManager_;
  // The fixed dialogs of the queue, in their table's order.
  std::vector<std::pair<DialogType, ITaskDialog*>> list;
  const auto add = [&list](DialogType type, ITaskDialog* dialog) {
    if (dialog != nullptr) list.emplace_back(type, dialog);
  };
  if (GuardianGachaDialog* d = guardianGachaDialog_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::GuardianGacha, d);
  }
  if (CanningDialog* d = canningDialog_.Get()) {
    d->Initialize(player.GetCanningController(), player.GetBastetBenefitsController(), player.GetUserStatusManager());
    add(DialogType::Canning, d);
  }
  if (QuestDialog* d = questDialog_.Get()) {
    // The ad-skip offers: the shop's special tab at shop group 9.
    constexpr int kSpecialTab = 2, kAdSkipGroup = 9;
    d->Initialize(player, icons, [bar = channelBar_] {
      if (ChannelButtonManager* alive = bar.Get()) alive->ForceChangeChannel(ChannelType::Shop, kSpecialTab, kAdSkipGroup);
    });
    add(DialogType::Quest, d);
  }
  if (DeliveryItemDialog* d = deliveryItemDialog_.Get()) {
    d->Initialize(icons, player.GetItemStatusController(), player.GetCostumeStatusController(), [box = deliveryItemBox_] {
      if (DeliveryItemBox* alive = box.Get()) alive->ResetTime();
    });
    add(DialogType::Delivery, d);
  }
  if (OfflineRewardDialog* d = offlineRewardDialog_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::Offline, d);
    add(DialogType::OfflineAd, d->AdRewardDialog());
  }
  if (RankingBattleDialog* d = rankingBattleDialog_.Get()) {
    d->Initialize(player);
    add(DialogType::Ranking, d);
  }
  if (PassDialog* d = passDialog_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::Pass, d);
    if (PremiumPassPurchaseDialog* premium = d->GetPremiumPassPurchaseDialog()) {
      premium->Initialize(player);
      add(DialogType::PremiumPassPurchase, premium);
    }
  }
  if (MessageDialog* d = messageDialog_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::Message, d);
  }
  if (MenuDialog* d = menuDialog_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::Menu, d);
  }
  if (ItemLotteryManager* d = itemLotteryManager_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::Lot, d);
  }
  if (ItemRewardDialog* d = itemRewardDialog_.Get()) d->Initialize(player);
  add(DialogType::ItemReward, itemRewardDialog_.Get());
  if (DungeonDialog* d = dungeonDialog_.Get()) {
    d->Initialize(player, icons);
    add(DialogType::Dungeon, d);
  }
  if (ItemStatusDialogManager* d = itemStatusDialogManager_.Get()) {
    d->Initialize(player);
    add(DialogType::ItemStatus, d);
  }
  queue.AddDialog(list);
  // The skill details come from their template, which their manager registers.
  if (SkillDetailDialogManager* d = skillDetailDialogManager_.Get()) d->Initialize(&queue);

  // The side buttons open their dialogs at once, not through the queue.
  const auto opens = [this](const char* name, auto dialog) {
    if (PlaceholderButton* button = SideButton(name); button != nullptr && button->Button() != nullptr)
      button->Button()->SetClick([dialog] {
        if (auto* alive = dialog.Get()) alive->OpenDialog();
      });
  };
  opens("OfflineRewardButton", offlineRewardDialog_);
  opens("CanningButton", canningDialog_);
  opens("QuestButton", questDialog_);
  opens("MenuButton", menuDialog_);
  opens("MessageButton", messageDialog_);
  opens("PassButton", passDialog_);
  opens("TopGuardianGachaButton", guardianGachaDialog_);
  if (DeliveryItemBox* box = deliveryItemBox_.Get())
    box->Initialize(player.GetStageDataController(), [dialog = deliveryItemDialog_](ItemType type, const NumeralEx& count) {
      if (DeliveryItemDialog* alive = dialog.Get()) alive->OpenDialog(type, count);
    });
  if (RankingBattleButton* ranking = rankingBattleButton_.Get()) {
    ranking->Initialize(player.GetRankingBattleDataController());
    if (ranking->Button() != nullptr)
      ranking->Button()->SetClick([this] { OpenRankingBattleDialog(nullptr, NumeralEx(0)); });
  }
  if (TopGuardianGachaButton* gacha = guardianGachaButton_.Get())
    gacha->Initialize(player.GetReincarnationController(), player.GetStageDataController(),
                      player.GetGachaDataController().GetGuardianGachaData());
  if (MissionButton* mission = missionButton_.Get()) mission->Initialize(player, icons);

  SetScreenButton();
  maxStageListener_ = player.GetStageDataController().OnChangeMaxStage.Add([this] { SetScreenButton(); });
}

void UIManager::SetScreenButton() {
  if (player_ == nullptr) return;
  const int32_t maxStage = player_->GetStageDataController().MaxStageId();
  const bool reincarnated = player_->GetReincarnationController().IsReincarnation();
  const auto show = [this](const char* name, bool shown) {
    if (PlaceholderButton* button = SideButton(name)) button->GetGameObject().SetActive(shown);
  };
  show("CanningButton", maxStage >= ReleaseContentDefine::Canning);
  show("QuestButton", maxStage >= ReleaseContentDefine::Quest);
  show("DeliveryItemBox", maxStage >= ReleaseContentDefine::DeliveryItem);
  show("OfflineRewardButton", maxStage >= ReleaseContentDefine::OfflineReward);
  show("MessageButton", maxStage >= ReleaseContentDefine::Message || reincarnated);
}

void UIManager::BuildBattleWidgets(GameObject& hud) {
  stageFade_ = StageFade::Create(&hud);
  if (StageFade* fade = stageFade_.Get())
    fade->SetBattleBossAppearanceDirection(BattleBossAppearanceDirection::Create(&fade->GetGameObject()));
  stageGauge_ = StageGauge::Create(&hud);
  combatPoint_ = UICombatPoint::Create(&hud);
  speedUpAnimation_ = GameSpeedUpAnimation::Create(&hud);
}

void UIManager::BuildCounters(GameObject& hud) {
  GameObject* top = GameObject::Create("Counters", &hud);
  platform::ui::Stretch(*top->AddComponent<platform::ui::RectTransform>());
  goldText_ = GoldText::Create("GoldText", top);
  if (GoldText* gold = goldText_.Get()) TopAnchored(gold->GetGameObject(), -340, {300, 60});
  matatabiText_ = CounterText<NumeralText>(*top, "MatatabiText", 0);
  gemText_ = CounterText<IntegerText>(*top, "GemText", 340);
  gemText_->SetNormalStringFlag(true);

  GameObject* flights = GameObject::Create("IconControllers", &hud);
  goldIcons_ = Icons(*flights, "GoldIcons", &goldText_->GetGameObject());
  matatabiIcons_ = Icons(*flights, "MatatabiIcons", &matatabiText_->GetGameObject());
  gemIcons_ = Icons(*flights, "GemIcons", &gemText_->GetGameObject());
  // The battle's drops fly to the same two counters, through their own controllers.
  auto* drops = GameObject::Create("BattleDropIcons", flights)->AddComponent<BattleDropIconControllers>();
  drops->battleGoldIconController = Icons(*flights, "BattleGoldIcons", &goldText_->GetGameObject());
  drops->battleMatatabiIconController = Icons(*flights, "BattleMatatabiIcons", &matatabiText_->GetGameObject());
  dropIcons_ = drops;
}

void UIManager::Initialize(PlayerDataManager& player, EnemyUnitManager*, BattleSpecialMoveManager*,
                           Reference<bool> isBattle, Reference<bool> isPossibleOpenDialog,
                           std::vector<platform::engine::Behaviour*> channelManagerList) {
  player_ = &player;
  isBattle_ = std::move(isBattle);
  channelManagerList_ = std::move(channelManagerList);
  if (ChannelButtonManager* bar = channelBar_.Get()) {
    bar->Initialize(player);
    channelListener_ =
        bar->OnChangeChannel().Connect([this](ChannelType type, int value1, int value2) { OnChangeChannel(type, value1, value2); });
    bar->ForceChangeChannel(ChannelType::LevelUpStatus, -1, -1);
  }

  // The counters follow the shown amounts; the saved ones alone leave them still.
  ItemStatusController& items = player.GetItemStatusController();
  if (GoldText* gold = goldText_.Get()) gold->SetGoldStatusData(items.GetItemStatusData(ItemType::Gold));
  if (ItemStatusData* matatabi = items.GetItemStatusData(ItemType::Matatabi)) {
    matatabiText_->SetNumeral(NumeralEx(matatabi->Quantity()));
    matatabiListener_ = matatabi->OnChangeGameQuantityCallback.Add([this, matatabi] {
      if (NumeralText* text = matatabiText_.Get()) text->SetNumeralAnimation(NumeralEx(matatabi->Quantity()), 0.5f, 0);
    });
  }
  if (ItemStatusData* gem = items.GetItemStatusData(ItemType::Gem)) {
    gemText_->SetInteger(IntegerEx(NumeralEx(gem->Quantity())));
    gemListener_ = gem->OnChangeGameQuantityCallback.Add([this, gem] {
      if (IntegerText* text = gemText_.Get()) text->SetIntegerAnimation(IntegerEx(NumeralEx(gem->Quantity())), 0.5f, 0);
    });
  }

  if (UICombatPoint* combat = combatPoint_.Get()) combat->Initialize(player);

  if (ItemStatusIconControllerManager* icons = iconManager_.Get()) {
    MoveUIIconController* gold = goldIcons_.Get();
    MoveUIIconController* matatabi = matatabiIcons_.Get();
    const auto id = [](ItemType type) { return static_cast<int>(type); };
    icons->Initialize({{id(ItemType::Gem), gemIcons_.Get()},
                       {id(ItemType::Gold), gold},
                       {id(ItemType::LargeGold), gold},
                       {id(ItemType::SuperLargeGold), gold},
                       {id(ItemType::Matatabi), matatabi},
                       {id(ItemType::LargeMatatabi), matatabi},
                       {id(ItemType::SuperLargeMatatabi), matatabi}},
                      &player);
    icons->SetSe(SeDefine::GetItem);
  }

  if (StageFade* fade = stageFade_.Get()) {
    fade->Initialize(&player);
    fade->StartAnimation(StageFade::FadeAnimation::None, {});
  }
  if (GameSpeedUpAnimation* flash = speedUpAnimation_.Get())
    flash->Initialize(player.GetUserStatusManager().GetData(SpecialStatusType::SpeedUpPowerUp));
  taskDialogManager_ = std::make_unique<TaskDialogManager>();
  taskDialogManager_->Initialize(channelBar_.Get(), &player.GetTutorialDataController(), dialogParent_.Get(),
                                 std::move(isPossibleOpenDialog));
  InitializeDialogs(player);
  dialogActiveListener_ = taskDialogManager_->OnChangeDialogActive().Connect([this] { SetBattleSeReduce(); });
  if (ChannelButtonManager* bar = channelBar_.Get())
    channelSeListener_ = bar->OnChangeChannel().Connect([this](ChannelType, int, int) { SetBattleSeReduce(); });
  taskDialogManager_->AddPrefabDialog(DialogType::Review,
                                      [](GameObject* parent) -> ITaskDialog* { return ReviewDialog::Create(parent); });
}

void UIManager::ReleaseQueue() {
  if (taskDialogManager_ && dialogActiveListener_ != 0) taskDialogManager_->OnChangeDialogActive().Disconnect(dialogActiveListener_);
  dialogActiveListener_ = 0;
  if (ChannelButtonManager* bar = channelBar_.Get(); bar != nullptr && channelSeListener_ != 0)
    bar->OnChangeChannel().Disconnect(channelSeListener_);
  channelSeListener_ = 0;
  taskDialogManager_.reset();
  // The counters let go of the state too: it goes with the manager that owns it.
  if (player_ == nullptr) return;
  if (GoldText* gold = goldText_.Get()) gold->SetGoldStatusData(nullptr);
  ItemStatusController& items = player_->GetItemStatusController();
  if (ItemStatusData* matatabi = items.GetItemStatusData(ItemType::Matatabi); matatabi && matatabiListener_ != 0)
    matatabi->OnChangeGameQuantityCallback.Remove(matatabiListener_);
  if (ItemStatusData* gem = items.GetItemStatusData(ItemType::Gem); gem && gemListener_ != 0)
    gem->OnChangeGameQuantityCallback.Remove(gemListener_);
  matatabiListener_ = gemListener_ = 0;
  if (maxStageListener_ != 0) player_->GetStageDataController().OnChangeMaxStage.Remove(maxStageListener_);
  maxStageListener_ = 0;
  player_ = nullptr;
}

void UIManager::OnDestroy() {
  ReleaseQueue();
  if (ChannelButtonManager* bar = channelBar_.Get(); bar != nullptr && channelListener_ != 0)
    bar->OnChangeChannel().Disconnect(channelListener_);
  channelListener_ = 0;
}

void UIManager::OnChangeChannel(ChannelType type, int value1, int value2) {
  // The first manager of the type opens, every other one closes.
  bool opened = false;
  for (size_t i = 0; i < channelManagerList_.size(); ++i) {
    platform::engine::Behaviour* behaviour = channelManagerList_[i];
    if (behaviour == nullptr) continue;
    auto* manager = dynamic_cast<IChannelManager*>(behaviour);
    const ChannelType managerType =
        manager != nullptr ? manager->GetChannelType()
                           : (i < std::size(kListChannels) ? kListChannels[i] : ChannelType::None);
    const bool open = !opened && managerType == type;
    opened = opened || open;
    if (manager != nullptr) {
      if (open) manager->Open(value1, value2);
      else manager->Close();
    }
  }
  openChannel_ = type;
  AndroidExitInfoHelper::SetProcessStateByKey("Channel: " + std::string(ChannelTypeName(type)));
}

void UIManager::StageFadeOutComplete() {
  stageCovered_ = true;
  if (StageFade* fade = stageFade_.Get()) fade->StageFadeOutComplete();
}

void UIManager::SetStageStatus(BattleStageData& data) {
  nowBattleType_ = data.Type();
  if (MenuDialog* menu = menuDialog_.Get()) menu->SetStageType(data.Type());
  SetRankingBattleButton();
  SetPassButton();
  if (StageGauge* gauge = stageGauge_.Get()) gauge->SetBattleStatusData(data);
}

void UIManager::SetBattleStatusPanel(const BattleStageData& data, std::function<void()>) {
  // Special battles lock the channel bar until their panel closes.
  channelButtonActive_ = data.Type() == StageType::Normal;
  if (ChannelButtonManager* bar = channelBar_.Get()) bar->SetActiveChannelButton(channelButtonActive_);
}

void UIManager::CloseBattleStatusPanel() {
  channelButtonActive_ = true;
  if (ChannelButtonManager* bar = channelBar_.Get()) bar->SetActiveChannelButton(true);
}

void UIManager::SetRankingBattleButton() {
  if (RankingBattleButton* button = rankingBattleButton_.Get())
    button->GetGameObject().SetActive(nowBattleType_ == StageType::Normal);
}

void UIManager::SetPassButton() {
  if (PlaceholderButton* button = SideButton("PassButton"))
    button->GetGameObject().SetActive(nowBattleType_ == StageType::Normal);
}

void UIManager::SetBattleSeReduce() {
  if (player_ == nullptr) return;
  const ChannelButtonManager* bar = channelBar_.Get();
  const bool channelOpen = bar != nullptr && bar->CurrentChannelType() != ChannelType::LevelUpStatus;
  const bool dialogOpen = taskDialogManager_ && taskDialogManager_->IsOpenDialog();
  player_->GetUserStatusManager().SetBattleSeReduce(channelOpen || dialogOpen);
}

platform::async::Sequence UIManager::StartStageFadeAnimationSequence(FadeAnimation fadeAnimation) {
  stageCovered_ = false;
  // The flows' fades are the stage fade's own numbers.
  if (StageFade* fade = stageFade_.Get())
    co_await fade->StartAnimationSequence(static_cast<StageFade::FadeAnimation>(fadeAnimation), {});
}

void UIManager::StartStageFadeAnimation(FadeAnimation fadeAnimation, std::function<void()> callback) {
  StageFade* fade = stageFade_.Get();
  if (fade == nullptr) {
    if (callback) callback();
    return;
  }
  fade->StartAnimation(static_cast<StageFade::FadeAnimation>(fadeAnimation), std::move(callback));
}

platform::async::Sequence UIManager::StartBossAppearanceDirectionSequence(
    EnemyType enemyType, std::shared_ptr<platform::rig::RigDataAsset> enemyRigData, std::vector<RarityType> rarities,
    std::function<void()> onStartBackgroundFade) {
  StageFade* fade = stageFade_.Get();
  if (fade == nullptr) {
    if (onStartBackgroundFade) onStartBackgroundFade();
    co_return;
  }
  co_await fade->StartDirection(enemyType, std::move(enemyRigData), std::move(rarities), std::move(onStartBackgroundFade));
}

platform::async::Sequence UIManager::StartTimeupAnimation() {
  if (StageFade* fade = stageFade_.Get()) co_await fade->StartTimeupAnimation();
}

void UIManager::OpenRankingBattleDialog(const NumeralEx* score, const NumeralEx& highScore) {
  if (RankingBattleDialog* dialog = rankingBattleDialog_.Get()) dialog->OpenDialog(score, highScore);
}

void UIManager::OpenOfflineRewardDialog() {
  if (OfflineRewardDialog* dialog = offlineRewardDialog_.Get()) dialog->OpenDialog();
}

void UIManager::FlySacredBox(RarityType, platform::engine::Vector2) { ++sacredBoxesFlown_; }

bool UIManager::IsOpenDialog() const { return taskDialogManager_ && taskDialogManager_->IsOpenDialog(); }

platform::engine::GameObject* UIManager::Control(std::string_view name) {
  GameObject& go = GetGameObject();
  return go.Name() == name ? &go : nullptr;
}

}  // namespace Orvane::MainGame
