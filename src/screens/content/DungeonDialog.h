#pragma once
// The one task dialog of the dungeon channel: it shows one of its six dialogs at a time
// (the three results, the skip count, the skip direction and the level jump) and tells
// the queue when it opens and closes. The frame's line names what is shown and its
// button is the shown dialog's close (the tap of the jump, the cancel of the count).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/SoundDefine.h"
#include "core/types/DungeonType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Widgets.h"
#include "screens/shop/PlaceholderDialog.h"
#include "state/player/AddItemData.h"

namespace platform::assets {
class SpriteAsset;
}

namespace Orvane {

class CommonButton;
class DungeonData;
class ItemStatusData;
class SpecialStatusData;
class TextEx;
class DungeonDialog;

namespace MainGame::UIDungeon {

class DungeonLevelSelectPanel;

// The shared part of the six: the dialog owning it and the root of its objects.
class DungeonSubDialog : public platform::engine::Behaviour {
 public:
  void SetOwner(DungeonDialog* owner) { owner_ = owner; }

 protected:
  DungeonDialog* Owner() const { return owner_; }
  TextEx* AddText(const char* name, float size, platform::engine::Vector2 box, platform::engine::Vector2 at);

 private:
  DungeonDialog* owner_ = nullptr;
};

class DungeonSkipCountDialog : public DungeonSubDialog {
 public:
  static constexpr int32_t MaxCount = 1000;
  static constexpr float ContentY = 66;
  static constexpr float ChallengeContentY = 81;

  void Initialize();
  void OpenDialog(DungeonType kind, int64_t ticketCount, std::function<void(int32_t)> onCallback);
  void SetCount(float value);
  // The OK button: the chosen count goes to the caller.
  void OnClickOkButton();
  // The close button: 0, so the caller cancels.
  void OnClickCloseButton();
  // Called once the owner has closed.
  void Closed();

  int32_t TicketValue() const { return ticketValue_; }
  int32_t MaxValue() const { return maxValue_; }
  platform::ui::Slider* Slider() const { return slider_.Get(); }
  TextEx* CountText() const { return countText_.Get(); }
  TextEx* ContentText() const { return contentText_.Get(); }
  TextEx* ChallengeNoteText() const { return noteText_.Get(); }
  CommonButton* OkButton() const { return okButton_.Get(); }
  platform::ui::Button* CloseButton() const { return closeButton_.Get(); }

 private:
  friend class Orvane::DungeonDialog;
  void Build();
  platform::engine::Handle<platform::ui::Button> closeButton_;
  platform::engine::Handle<platform::ui::Slider> slider_;
  platform::engine::Handle<TextEx> countText_, contentText_, noteText_;
  platform::engine::Handle<CommonButton> okButton_;
  int32_t ticketValue_ = 1;
  int32_t maxValue_ = 1;
  std::function<void(int32_t)> onCallback_;
};

class DungeonSkipAnimation : public DungeonSubDialog {
 public:
  // The placeholder animator's states: "Open" plays for OpenLength, then "Stay".
  static constexpr float OpenLength = 1.5f;
  static constexpr float EffectEventTime = 0.5f;
  static constexpr float EffectLength = 0.5f;
  struct ScheduledSound {
    float at;
    SeDefine se;
  };
  static const std::vector<ScheduledSound>& Sounds();

  void Initialize(PlayerDataManager& playerDataManager);
  void OpenDialog(DungeonType kind);
  // The skip control: ends the opening at once, only while "Open" plays.
  void Skip();
  void StartEffectAnimation();

  const std::string& State() const { return state_; }
  float NormalizedTime() const { return time_ / OpenLength; }
  bool IsEffectShown() const;
  // The weapon in the running hero's hand, replaced only when the battle weapon changed.
  const std::string& WeaponAttachment() const { return weaponAttachment_; }
  int32_t WeaponAttachCount() const { return weaponAttachCount_; }
  const std::vector<SeDefine>& PlayedSounds() const { return playedSounds_; }
  platform::ui::Image* RewardIcon() const { return rewardIcon_.Get(); }
  TextEx* KindText() const { return kindText_.Get(); }
  CommonButton* SkipButton() const { return skipButton_.Get(); }

 protected:
  void Update() override;

 private:
  friend class Orvane::DungeonDialog;
  void Build();
  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<platform::ui::Image> rewardIcon_;
  platform::engine::Handle<platform::engine::GameObject> effect_;
  platform::engine::Handle<TextEx> kindText_;
  platform::engine::Handle<CommonButton> skipButton_;
  std::string state_ = "Stay";
  float time_ = 0;
  float soundTime_ = 0;
  float effectTime_ = 0;
  size_t nextSound_ = 0;
  bool eventFired_ = false;
  bool closing_ = false;
  std::string weaponAttachment_;
  int32_t weaponAttachCount_ = 0;
  std::vector<SeDefine> playedSounds_;
};

class DungeonJumpDialog : public DungeonSubDialog {
 public:
  static constexpr float MessageTime = 3.0f;

  void Initialize();
  void OpenDialog(int32_t startLevel, DungeonLevelSelectPanel* panel, std::function<void()> onCloseAction);
  // The owner's opening has played.
  void Opened();
  // A tap anywhere on the screen.
  void OnTap();
  // Closes once, whatever asks first (the timer, a tap).
  void CloseDialog();
  // Called once the owner has closed.
  void Closed();

  bool IsOpen() const { return isOpen_; }
  bool IsClose() const { return isClose_; }
  bool IsMessageShown() const;
  platform::engine::GameObject* BackBlack() const { return backBlack_.Get(); }

 protected:
  void Update() override;

 private:
  friend class Orvane::DungeonDialog;
  void Build();
  void ShowMessage();
  platform::engine::Handle<platform::engine::GameObject> backBlack_, message_;
  platform::engine::Handle<DungeonLevelSelectPanel> panel_;
  platform::engine::Handle<platform::engine::GameObject> formerParent_;
  int32_t startLevel_ = 0;
  bool isOpen_ = false;
  bool isClose_ = false;
  float messageTimer_ = -1;
  std::function<void()> onCloseAction_;
};

}  // namespace MainGame::UIDungeon

namespace MainGame::UIDungeon {
class NormalDungeonRewardDialog;
class ChallengeDungeonRewardDialog;
class PreviousLifeDungeonReward;
}  // namespace MainGame::UIDungeon

class DungeonDialog : public PlaceholderDialog {
 public:
  static DungeonDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager);

  // A dungeon cleared on a level, with its item and count; the count was granted to the
  // saved amount only, and flies to the shown one once the dialog has opened.
  void OpenNormalDialog(DungeonData& dungeonStatusData, int32_t selectLevel, ItemStatusData& itemStatusData,
                        const Utility::NumeralEx& itemCount, Action endCallback);
  // The challenge dungeon's result with its total damage.
  void OpenChallengeDialog(const Utility::IReadOnlyNumeralEx& totalDamage, const std::vector<AddedItemData>& addItemDatasList,
                           Action endCallback);
  void OpenPreviousLifeDialog(const std::vector<AddedItemData>& addItemDatasList, Action endCallback);
  // How many runs to skip at once, up to the ticket count; the callback gets 0 on a cancel.
  void OpenDungeonSkip(DungeonType kind, int64_t ticketCount, std::shared_ptr<platform::assets::SpriteAsset> ticketSprite,
                       std::function<void(int32_t)> onCallback);
  void OpenDungeonSkipAnimation(DungeonType kind, Action endCallback);
  // The level jump from a start level.
  void OpenDungeonJump(int32_t startLevel, MainGame::UIDungeon::DungeonLevelSelectPanel* dungeonLevelSelectPanel,
                       Action onCallback);
  void OpenDialog() override;
  using PlaceholderDialog::OpenDialog;
  void OnClickCloseButton() override;
  // Finishes the shown direction at once (a tap or a skip control).
  void SkipDirection();

  enum class Shown { None, Normal, Challenge, PreviousLife, SkipCount, SkipAnimation, Jump };
  Shown Current() const { return current_; }
  MainGame::UIDungeon::DungeonSkipCountDialog* SkipCountDialog() const { return skipCount_.Get(); }
  MainGame::UIDungeon::DungeonSkipAnimation* SkipAnimation() const { return skipAnimation_.Get(); }
  MainGame::UIDungeon::DungeonJumpDialog* JumpDialog() const { return jump_.Get(); }
  MainGame::UIDungeon::NormalDungeonRewardDialog* NormalDialog() const { return normal_.Get(); }
  MainGame::UIDungeon::ChallengeDungeonRewardDialog* ChallengeDialog() const { return challenge_.Get(); }
  MainGame::UIDungeon::PreviousLifeDungeonReward* PreviousLifeDialog() const { return previousLife_.Get(); }
  PlayerDataManager* Player() const { return bound_.playerDataManager; }
  ItemStatusIconControllerManager* IconManager() const { return bound_.itemStatusIconControllerManager; }
  // The frame's button shows only when the shown dialog may be closed by it.
  void SetCloseButtonShown(bool shown);

 protected:
  void OnOpenAction() override;
  void OnCloseAction() override;

 private:
  void Show(Shown which, const std::string& line, Action closeAction);

  PlayerIconsBinding bound_;
  Shown current_ = Shown::None;
  Action closeAction_;
  platform::engine::Handle<MainGame::UIDungeon::DungeonSkipCountDialog> skipCount_;
  platform::engine::Handle<MainGame::UIDungeon::DungeonSkipAnimation> skipAnimation_;
  platform::engine::Handle<MainGame::UIDungeon::DungeonJumpDialog> jump_;
  platform::engine::Handle<MainGame::UIDungeon::NormalDungeonRewardDialog> normal_;
  platform::engine::Handle<MainGame::UIDungeon::ChallengeDungeonRewardDialog> challenge_;
  platform::engine::Handle<MainGame::UIDungeon::PreviousLifeDungeonReward> previousLife_;
};

}  // namespace Orvane
