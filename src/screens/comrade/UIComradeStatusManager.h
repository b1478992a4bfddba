#pragma once
// The comrade channel: the comrade list, the bond board, the costumes and the guardians,
// each with its tab (the first two shown locked, the other two hidden until their
// content is released). It brings the player back to a comrade's evolution dialog after
// an evolution battle, and ends the bond-point icon flights when it closes.
#include <cstdint>
#include <functional>
#include <string>

#include "core/types/ShopItemType.h"
#include "platform/engine/Component.h"
#include "screens/comrade/UIComradeContent.h"
#include "screens/comrade/UICostumeContent.h"
#include "screens/comrade/UIGuardianContent.h"
#include "screens/comrade/UIKizunaBoostContent.h"
#include "shell/ChangeDialogButton.h"
#include "ui/channels/ChannelManagerBase.h"
#include "ui/channels/ChannelType.h"

namespace Orvane {

class ComradeStatusData;
class ItemStatusDialogManager;
class MoveUIIconController;
class NoticeDialog;
class PlayerDataManager;

// A tab whose screen comes later: shown empty.
class UIComradeEmptyContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  static UIComradeEmptyContent* Create(platform::engine::GameObject* parent, const std::string& name);
  void Open(int) override { GetGameObject().SetActive(true); }
  void Close() override { GetGameObject().SetActive(false); }
};

enum class UIComradeStatusTab : int32_t { Comrade = 0, KizunaBoost = 1, Costume = 2, Guardian = 3 };

class UIComradeStatusManager : public ChannelManagerBase<UIComradeStatusTab> {
 public:
  using DialogType = UIComradeStatusTab;
  using StartQuest = std::function<void(ComradeStatusData&, int32_t evolutionCount)>;
  using GotoShop = std::function<void(ShopItemType)>;
  // The bond-point icon's picture.
  static constexpr const char* KizunaPointIconSprite = "UI/KizunaPointIcon";

  // The channel is built on its first Initialize; the notice is the scene's shared one
  // when it can be found, else the channel's own.
  void Initialize(PlayerDataManager* playerDataManager, ItemStatusDialogManager* itemStatusDialogManager,
                  StartQuest onStartQuest, GotoShop gotoShop);

  ChannelType GetChannelType() const override { return ChannelType::ComradeStatus; }
  std::string GetTitleText(DialogType type) override;
  // Closes as the base does, then ends every bond-point icon flight at once.
  void Close() override;
  // Back to the comrade tab from inside, then the selected comrade's evolution dialog.
  void OpenComradeEvolutionDialog();

  UIComradeContent* ComradeContent() const { return comradeContent_.Get(); }
  // The comrade list, built on first use.
  UIComradeContent& Content();
  const StartQuest& OnStartQuest() const { return onStartQuest_; }
  const GotoShop& GotoShopAction() const { return gotoShop_; }
  int32_t EvolutionDialogOpens() const { return evolutionDialogOpens_; }
  ChangeDialogButton* ComradeButton() const { return comradeButton_.Get(); }
  MainGame::UIComradeStatus::UIKizunaBoostContent* KizunaBoostContent() const { return kizunaBoostContent_.Get(); }
  ChangeDialogButton* KizunaBoostButton() const { return kizunaBoostButton_.Get(); }
  MainGame::UIComradeStatus::UICostumeContent* CostumeContent() const { return costumeContent_.Get(); }
  ChangeDialogButton* CostumeButton() const { return costumeButton_.Get(); }
  MainGame::UIComradeStatus::UIGuardianContent* GuardianContent() const { return guardianContent_.Get(); }
  ChangeDialogButton* GuardianButton() const { return guardianButton_.Get(); }
  MoveUIIconController* KizunaPointIconController() const { return kizunaPointIconController_.Get(); }
  NoticeDialog* Notice() const { return noticeDialog_.Get(); }
  PlayerDataManager* Player() const { return playerDataManager_; }
  ItemStatusDialogManager* ItemStatusDialogs() const { return itemStatusDialogManager_; }

 private:
  void Build();
  NoticeDialog* FindNotice();

  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusDialogManager* itemStatusDialogManager_ = nullptr;
  bool built_ = false;
  StartQuest onStartQuest_;
  GotoShop gotoShop_;
  int32_t evolutionDialogOpens_ = 0;
  platform::engine::Handle<UIComradeContent> comradeContent_;
  platform::engine::Handle<ChangeDialogButton> comradeButton_;
  platform::engine::Handle<MainGame::UIComradeStatus::UIKizunaBoostContent> kizunaBoostContent_;
  platform::engine::Handle<ChangeDialogButton> kizunaBoostButton_;
  platform::engine::Handle<MainGame::UIComradeStatus::UICostumeContent> costumeContent_;
  platform::engine::Handle<ChangeDialogButton> costumeButton_;
  platform::engine::Handle<MainGame::UIComradeStatus::UIGuardianContent> guardianContent_;
  platform::engine::Handle<ChangeDialogButton> guardianButton_;
  platform::engine::Handle<MoveUIIconController> kizunaPointIconController_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
};

}  // namespace Orvane
