#include "maingame/hud/UIManager.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/NoticeDialog.h"
#include "shell/ReviewDialog.h"
#include "shell/TaskDialogManager.h"
#include "state/player/PlayerDataManager.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane::MainGame {

using platform::engine::GameObject;

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::Build() {
  GameObject& go = GetGameObject();
  channelBar_ = go.AddComponent<ChannelButtonManager>();
  iconManager_ = go.AddComponent<ItemStatusIconControllerManager>();
  GameObject* layer = GameObject::Create("DialogLayer", &go);
  platform::ui::Stretch(*layer->AddComponent<platform::ui::RectTransform>());
  dialogParent_ = layer;
  itemRewardDialog_ = ItemRewardDialog::Create(layer);
  if (ItemRewardDialog* dialog = itemRewardDialog_.Get()) dialog->GetGameObject().SetActive(false);
  noticeDialog_ = NoticeDialog::Create(&go);
}

void UIManager::Initialize(PlayerDataManager& player, EnemyUnitManager*, BattleSpecialMoveManager*,
                           Reference<bool> isBattle, Reference<bool> isPossibleOpenDialog,
                           std::vector<platform::engine::Behaviour*> channelManagerList) {
  isBattle_ = std::move(isBattle);
  channelManagerList_ = std::move(channelManagerList);
  if (ItemStatusIconControllerManager* icons = iconManager_.Get()) icons->Initialize(&player);
  taskDialogManager_ = std::make_unique<TaskDialogManager>();
  taskDialogManager_->Initialize(channelBar_.Get(), &player.GetTutorialDataController(), dialogParent_.Get(),
                                 std::move(isPossibleOpenDialog));
  taskDialogManager_->AddPrefabDialog(DialogType::Review,
                                      [](GameObject* parent) -> ITaskDialog* { return ReviewDialog::Create(parent); });
}

void UIManager::ReleaseQueue() { taskDialogManager_.reset(); }

void UIManager::SetStageStatus(const BattleStageData& data) { nowBattleType_ = data.Type(); }

void UIManager::SetBattleStatusPanel(const BattleStageData& data, std::function<void()>) {
  // Special battles lock the channel bar until their panel closes.
  channelButtonActive_ = data.Type() == StageType::Normal;
}

void UIManager::CloseBattleStatusPanel() { channelButtonActive_ = true; }

platform::async::Sequence UIManager::StartStageFadeAnimationSequence(FadeAnimation) {
  // Each fade uncovers or covers the stage; the fade's look comes with the stage fade.
  stageCovered_ = false;
  co_return;
}

void UIManager::FlySacredBox(RarityType, platform::engine::Vector2) { ++sacredBoxesFlown_; }

bool UIManager::IsOpenDialog() const { return taskDialogManager_ && taskDialogManager_->IsOpenDialog(); }

platform::engine::GameObject* UIManager::Control(std::string_view name) {
  GameObject& go = GetGameObject();
  return go.Name() == name ? &go : nullptr;
}

}  // namespace Orvane::MainGame
