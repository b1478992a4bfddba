#pragma once
// The friend invitation: the server's count of friends who entered the player's id on a
// ladder of ten reward steps, every step reached and not yet granted granted at each
// opening, the own id with its copy and share buttons, and once per player the entry of
// the inviting friend's id with its gems.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "shell/Dialogs.h"
#include "state/player/AddItemData.h"

namespace Orvane {
class CommonButton;
class IdInputFieldGroup;
class IItemStatusData;
class ItemCountIcon;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class NoticeDialog;
class PlayerDataManager;
class SelectStatusButton;
class TextEx;
namespace Utility {
class IReadOnlyNumeralEx;
}
}  // namespace Orvane

namespace Orvane::MainGame::Menu {

// One step of the ladder.
class FriendRewardPanel : public platform::engine::Behaviour {
 public:
  enum class StampType { None = 0, Stamp = 1, Wait = 2 };
  static constexpr platform::engine::Color DefaultColor{255 / 255.0f, 89 / 255.0f, 186 / 255.0f, 1};
  static constexpr platform::engine::Color SpecialColor{255 / 255.0f, 38 / 255.0f, 74 / 255.0f, 1};
  static constexpr float DefaultAlpha = 0.1f;
  static constexpr float SpecialAlpha = 0.15f;

  static FriendRewardPanel* Create(platform::engine::GameObject* parent, int step);

  void Initialize(int count, bool isSpecial, const IItemStatusData* itemStatusData,
                  const Utility::IReadOnlyNumeralEx& itemCount);
  void SetStatus(bool isGetReward);
  // The stamp of a step granted now.
  void GetReward();

  platform::engine::GameObject* HeroParent() const { return heroParent_.Get(); }
  StampType Stamp() const { return stamp_; }
  bool IsSpecial() const { return isSpecial_; }
  bool IsBlackCover() const;
  bool IsSunburst() const;
  TextEx* PanelText() const { return panelText_.Get(); }
  ItemCountIcon* GetItemCountIcon() const { return itemCountIcon_.Get(); }

 private:
  void Play(StampType state);

  bool isSpecial_ = false;
  StampType stamp_ = StampType::None;
  platform::engine::Handle<TextEx> panelText_;
  platform::engine::Handle<platform::ui::Image> panelColor_, coverImage_, stampImage_;
  platform::engine::Handle<platform::engine::GameObject> sunburst_, blackCoverObject_, heroParent_;
  platform::engine::Handle<ItemCountIcon> itemCountIcon_;
};

// The entry of the inviting friend's id.
class FriendInvitationInputDialog : public BaseDialog {
 public:
  static FriendInvitationInputDialog* Create(platform::engine::GameObject* parent);
  // `onSendFriendId` runs once the server has taken the id.
  void Initialize(std::function<void()> onSendFriendId);
  void OpenDialog() override;

  IdInputFieldGroup* IdGroup() const { return idInputFieldGroup_.Get(); }
  SelectStatusButton* OkButton() const { return okButton_.Get(); }
  TextEx* RewardText() const { return rewardText_.Get(); }

 private:
  void Send();

  std::function<void()> onSendFriendId_;
  platform::engine::Handle<TextEx> rewardText_;
  platform::engine::Handle<IdInputFieldGroup> idInputFieldGroup_;
  platform::engine::Handle<SelectStatusButton> okButton_;
};

class FriendInvitationDialog : public BaseDialog {
 public:
  static constexpr int32_t InvitationInputGemReward = 600;
  static constexpr const char* HeroStay = "Stay";
  static constexpr const char* HeroInvitation = "FriendInvitationHero";

  // Step n is reached once n friends have entered the player's id.
  static const std::array<AddItemData, 10>& RewardList() {
    static const std::array<AddItemData, 10> steps = {
        AddItemData(300021, 1), AddItemData(310001, 4), AddItemData(200019, 3),  AddItemData(400014, 3),
        AddItemData(300023, 10), AddItemData(300001, 450), AddItemData(310002, 4), AddItemData(300009, 3),
        AddItemData(300022, 1), AddItemData(300001, 10000)};
    return steps;
  }

  static FriendInvitationDialog* Create(platform::engine::GameObject* parent);

  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager);
  // Asks the server's count first; opens on its reply.
  void OpenDialog() override;
  void OnOpenAction() override;
  void GetReward();
  void UpdateFriendInvitationRewardCount();

  // The share sheet's text.
  std::string ShareText() const;
  FriendRewardPanel* Panel(int index) const;
  TextEx* FriendInvitationText() const { return friendInvitationText_.Get(); }
  TextEx* UserIdText() const { return userIdText_.Get(); }
  CommonButton* UserIdButton() const { return userIdButton_.Get(); }
  CommonButton* ShareButton() const { return shareButton_.Get(); }
  CommonButton* InputDialogButton() const { return friendInvitationInputDialogButton_.Get(); }
  FriendInvitationInputDialog* InputDialog() const { return friendInvitationInputDialog_.Get(); }
  ItemRewardDialog* GetItemRewardDialog() const { return itemRewardDialog_.Get(); }
  NoticeDialog* GetNoticeDialog() const { return noticeDialog_.Get(); }
  // Where the hero stands: a step's place or the end of the ladder.
  platform::engine::GameObject* HeroParent() const;
  platform::engine::GameObject* InvitationMaxHeroParent() const { return invitationMaxHeroParent_.Get(); }
  const std::string& HeroState() const { return heroState_; }

 private:
  void OnSendFriendId();

  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusIconControllerManager* itemStatusIconControllerManager_ = nullptr;
  std::array<platform::engine::Handle<FriendRewardPanel>, 10> friendRewardPanelList_;
  platform::engine::Handle<TextEx> friendInvitationText_, userIdText_;
  platform::engine::Handle<CommonButton> userIdButton_, shareButton_, friendInvitationInputDialogButton_;
  platform::engine::Handle<FriendInvitationInputDialog> friendInvitationInputDialog_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
  platform::engine::Handle<platform::engine::GameObject> hero_, invitationMaxHeroParent_;
  std::string heroState_;
  bool requesting_ = false;
};

}  // namespace Orvane::MainGame::Menu
