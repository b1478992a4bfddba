#pragma once
// The hero's sub-status channel: the collections, the sacred treasures and the stat
// sheet, one tab each. The collection tab stays locked and the sacred tab hidden until
// their content is released; the stat sheet is always open.
#include <string>

#include "ui/channels/ChannelManagerBase.h"

namespace Orvane {

class ChangeDialogButton;
class IItemStatusDialogs;
class NoticeDialog;
class PlayerDataManager;
class UICollectionContent;
class UIHeroStatusContent;
class UISacredTreasureContent;

enum class HeroSubStatusDialogType : int { Collection = 0, SacredTreasure = 1, Status = 2 };

class UIHeroSubStatusManager : public ChannelManagerBase<HeroSubStatusDialogType> {
 public:
  using DialogType = HeroSubStatusDialogType;

  // Builds the screen's parts on first use, then wires them to the state.
  void Initialize(PlayerDataManager* playerDataManager);
  // The item dialogs the sheet and the collections open; may come after Initialize.
  void SetItemStatusDialogs(IItemStatusDialogs* dialogs);

  ChannelType GetChannelType() const override { return ChannelType::HeroSubStatus; }
  PlayerDataManager* Player() const { return playerDataManager_; }

  UICollectionContent* GetUICollectionContent() const { return uICollectionContent_.Get(); }
  UISacredTreasureContent* GetUISacredTreasureContent() const { return uISacredTreasureContent_.Get(); }
  UIHeroStatusContent* GetUIStatusContent() const { return uIStatusContent_.Get(); }
  ChangeDialogButton* CollectionButton() const { return collectionButton_.Get(); }
  ChangeDialogButton* SacredTreasureButton() const { return sacredTreasureButton_.Get(); }
  ChangeDialogButton* StatusButton() const { return statusButton_.Get(); }
  NoticeDialog* Notice() const { return notice_.Get(); }

  std::string GetTitleText(DialogType type) override;

 private:
  void Build();

  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<UICollectionContent> uICollectionContent_;
  platform::engine::Handle<UISacredTreasureContent> uISacredTreasureContent_;
  platform::engine::Handle<UIHeroStatusContent> uIStatusContent_;
  platform::engine::Handle<ChangeDialogButton> collectionButton_;
  platform::engine::Handle<ChangeDialogButton> sacredTreasureButton_;
  platform::engine::Handle<ChangeDialogButton> statusButton_;
  platform::engine::Handle<NoticeDialog> notice_;
};

}  // namespace Orvane
