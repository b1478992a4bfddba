/*
 * Splits the stat sheet into the sheet itself and a small reusable panel for one special status.
 * The sheet is created, then initialized with the player's data, then opened and closed as often
 * as needed. Widgets are kept as handles and looked up on each use, while player data, statuses
 * and dialogs are borrowed pointers that must outlive their use here. The static helpers decide
 * rows, names, icon index and visible statuses from their arguments alone, so they can be called
 * without a sheet.
 */
#pragma once
// The hero's stat sheet: the hero in costume with the battle weapon, the level, the
// equipped weapon and armour, the effective stats, the point levels of other features,
// the player's name and best league class, and one panel per active special status.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Disposable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {

// Only pointers, references and handles to these types appear below, so declarations are enough.
class CharacterRigGraphic;
class IItemStatusDialogs;
class ItemIcon;
class NormalSpecialStatusData;
class PlayerDataManager;
class SpecialStatusData;

// One row with an icon button, a name and the time left. It can be bound to another status at any
// time and owns only its countdown subscription, not the status.
class SpecialStatusPanel : public platform::engine::Behaviour {
 public:
  static SpecialStatusPanel* Create(const std::string& name, platform::engine::GameObject* parent);

  void SetStatus(SpecialStatusData* specialStatusData, platform::ui::ScrollRect* scroll, std::function<void()> onClick);
  // Starts the countdown again from the current status, ending the earlier one first.
  void SetLimitText();

  // Null until SetStatus has been given a status.
  SpecialStatusData* Status() const { return specialStatusData_; }
  CommonScrollButton* IconButton() const { return iconButton_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* LimitText() const { return limitText_.Get(); }

 protected:
  // The countdown runs only while the panel is enabled: hiding ends it, and showing it again
  // restarts it from the status it still holds.
  void OnEnable() override { SetLimitText(); }
  void OnDisable() override { EndLimit(); }
  void OnDestroy() override { EndLimit(); }

 private:
  void EndLimit();

  platform::engine::Handle<CommonScrollButton> iconButton_;
  platform::engine::Handle<TextEx> nameText_;
  platform::engine::Handle<TextEx> limitText_;
  SpecialStatusData* specialStatusData_ = nullptr;
  // The running countdown; empty for an unlimited status, without a clock, or after EndLimit.
  platform::async::DisposablePtr disposable_;
};

// Holds the sheet's widgets and the state behind them. Refreshes come from two sides: Open for
// everything that may have changed while hidden, and the events hooked in Initialize for changes
// while it is up.
class UIHeroStatusContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  // Used both to attach the weapon and to clear it on destruction, so the two always address the
  // same slot.
  static constexpr const char* WeaponSlotName = "Weapon";
  static constexpr const char* AnimationWait = "Wait";
  // Compared with the finished track's name after a tap; it must equal the rig's attack animation
  // name, or the hero stays locked in the attack state.
  static constexpr const char* AnimationAttack = "Attack";

  // The numbers give the row order and must stay without gaps, because StatusTypeList counts
  // through them.
  enum class UIStatusType : int32_t {
    ReincarnationCount = 0,
    Attack = 1,
    HP = 2,
    HPRecovery = 3,
    AttackSpeed = 4,
    CriticalRate = 5,
    CriticalAttack = 6,
    SuperCriticalRate = 7,
    SuperCriticalAttack = 8,
    MoveSpeed = 9,
    AttackRange = 10,
    BossDamage = 11,
    NormalAttackDamage = 12,
    ComradeAttack = 13,
    ComradeAttackSpeed = 14,
    SpecialMoveDamageUp = 15,
    SpecialMoveCoolTime = 16,
    DropGold = 17,
    DropMatatabi = 18,
    AdventureGetItemRate = 19,
    OfflineGoldUp = 20,
    OfflineMatatabiUp = 21,
  };
  // One more than the last value, 21; a new type must raise it or its row is never listed.
  static constexpr int32_t StatusTypeCount = 22;

  // The sheet's widgets under its own object.
  static UIHeroStatusContent* Create(const std::string& name, platform::engine::GameObject* parent);

  void Initialize(PlayerDataManager* playerDataManager);
  // Borrowed, and may be null: clicks on a status panel then do nothing.
  void SetItemStatusDialogs(IItemStatusDialogs* dialogs) { itemStatusDialogs_ = dialogs; }
  void Open(int value = -1) override;
  void Close() override;

  void SetLevel();
  // This and SetSpecialStatus do nothing while the sheet is inactive; SetLevel and SetUserStatus
  // work either way.
  void SetStatusValue();
  void SetUserStatus();
  void SetSpecialStatus();

  // The rows shown, in order: the reincarnation count only after a reincarnation.
  static std::vector<UIStatusType> StatusTypeList(bool isReincarnation);
  static std::string StatusName(UIStatusType type);
  // Gives an empty string when the data is not bound or the stat has no entry.
  std::string StatusValue(UIStatusType type) const;
  // The statuses that get a panel, in list order.
  static std::vector<NormalSpecialStatusData*> ShownSpecialStatuses(const std::vector<NormalSpecialStatusData*>& list);
  // A class's icon index, clamped to the icon list.
  static int RankIconIndex(int32_t rankingClass, int iconCount);

  // Empty until Initialize has chosen the rows.
  const std::vector<UIStatusType>& StatusTypes() const { return uIStatusTypeList_; }
  bool IsAttackAnimation() const { return isAttackAnimation_; }
  CharacterRigGraphic* HeroAnimation() const { return heroAnimation_.Get(); }
  platform::ui::Button* AnimationButton() const { return animationButton_.Get(); }
  TextEx* HeroLevelText() const { return heroLevelText_.Get(); }
  TextEx* StatusNameText() const { return statusNameText_.Get(); }
  TextEx* StatusValueText() const { return statusValueText_.Get(); }
  TextEx* WeaponNameText() const { return weaponNameText_.Get(); }
  TextEx* ArmorNameText() const { return armorNameText_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  platform::ui::Image* RankImage() const { return rankingBattleRankImage_.Get(); }
  const std::vector<std::string>& RankIconList() const { return rankingBattleIconList_; }
  const std::vector<platform::engine::Handle<SpecialStatusPanel>>& SpecialStatusPanels() const {
    return specialStatusPanelList_;
  }
  platform::engine::GameObject* SpecialStatusPanelParent() const { return specialStatusPanelParent_; }
  // The seven point levels: assault, heart, smash, strategy, collector, research, spirit.
  TextEx* PointLevelText(int i) const { return levelTexts_[i].Get(); }
  // Uses the same index as PointLevelText; it must be 0 to 6, as the array is not range checked.
  TextEx* PointNameText(int i) const { return nameTexts_[i].Get(); }
  platform::engine::GameObject* SpiritObjectParent() const { return spiritObjectParent_; }
  platform::ui::ScrollRect* Scroll() const { return scroll_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void SetWeapon();
  void SetHeroLevel();
  void SetEquipment();
  void OnTapHero();

  // Null before Initialize; the refresh methods test it and return.
  PlayerDataManager* playerDataManager_ = nullptr;
  IItemStatusDialogs* itemStatusDialogs_ = nullptr;
  // True from the tap until the attack ends, and blocks further taps meanwhile.
  bool isAttackAnimation_ = false;
  std::vector<UIStatusType> uIStatusTypeList_;

  platform::engine::Handle<CharacterRigGraphic> heroAnimation_;
  platform::engine::Handle<platform::ui::Button> animationButton_;
  platform::engine::Handle<TextEx> heroLevelText_;
  platform::engine::Handle<ItemIcon> weaponIcon_;
  platform::engine::Handle<ItemIcon> armorIcon_;
  platform::engine::Handle<TextEx> weaponNameText_;
  platform::engine::Handle<TextEx> armorNameText_;
  platform::engine::Handle<platform::ui::ScrollRect> scroll_;
  platform::engine::Handle<TextEx> statusNameText_;
  platform::engine::Handle<TextEx> statusValueText_;
  // Grows to the largest number of statuses shown so far; panels beyond the current number are
  // inactive.
  std::vector<platform::engine::Handle<SpecialStatusPanel>> specialStatusPanelList_;
  platform::engine::GameObject* specialStatusPanelParent_ = nullptr;
  platform::engine::Handle<TextEx> nameText_;
  platform::engine::Handle<platform::ui::Image> rankingBattleRankImage_;
  std::vector<std::string> rankingBattleIconList_;
  platform::engine::Handle<TextEx> nameTexts_[7];
  platform::engine::Handle<TextEx> levelTexts_[7];
  // Parent of the labels at index 6, so that they can be hidden as one row.
  platform::engine::GameObject* spiritObjectParent_ = nullptr;
};

}  // namespace Orvane
