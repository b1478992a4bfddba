/*
 * Feeds lists of collections, one list per kind, into a snapping scroll whose cells are reused
 * panels. UICollectionContent holds the kind lists, the current list and the current kind; it
 * fills a CollectionPanel by index, and the panel shows the collection's members through its five
 * CollectionItemIcon slots. Control comes back through callbacks: a panel gets its level-up
 * callback in Initialize, and a CollectionButton gets its click action through SetClick.
 * Collections, managers and dialogs are held as raw pointers that these classes share and do not
 * own, so they must outlive the widgets.
 */
#pragma once
// The collection tab: the collections of one kind as a centre-snapping row of panels
// that alternate up and down, three books that switch the kind with a slide, and per
// panel the member items against the level needed next and a level-up button that
// works by tap and while held. Levelling costs nothing and the data layer does it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/types/CollectionType.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "ui/channels/IChannelManager.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/lists/CentralInfinityScroll.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {

// Forward declarations are enough here because these types appear as pointers, references or
// handle parameters; code that reads their members needs the full headers.
class CollectionData;
class CollectionDataController;
class IItemStatusDialogs;
class ItemIcon;
class LevelUpItemStatusData;
class MainSkillManager;
class PlayerDataManager;

// A member item of a collection, with its level against the level the collection needs.
class CollectionItemIcon : public CommonScrollButton, public IInfinityScrollChild {
 public:
  static CollectionItemIcon* Make(const std::string& name, platform::engine::GameObject* parent);

  // Takes the item's status and the level to compare it with as separate arguments, since the
  // needed level belongs to the collection and the same item can be measured against different
  // levels.
  void SetData(LevelUpItemStatusData* statusData, int32_t level);
  // Records the flag and touches no widget, so calling it does not by itself change what is drawn.
  void SetEffect(bool isActive) { effectActive_ = isActive; }
  platform::ui::RectTransform* GetRectTransform() override {
    return GetGameObject().GetComponent<platform::ui::RectTransform>();
  }

  // Null until a status has been set, so check it before use on a fresh icon.
  LevelUpItemStatusData* StatusData() const { return statusData_; }
  ItemIcon* Icon() const { return itemIcon_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  platform::ui::Image* OverImage() const { return overImage_.Get(); }
  bool IsEffect() const { return effectActive_; }

 private:
  platform::engine::Handle<ItemIcon> itemIcon_;
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::Handle<platform::ui::Image> overImage_;
  LevelUpItemStatusData* statusData_ = nullptr;
  bool effectActive_ = false;
};

class CollectionPanel : public platform::engine::Behaviour, public ICentralInfinityScrollChild {
 public:
  static constexpr float TopPosition = 0;
  // An offset from TopPosition, not an absolute height; RestingY adds the two.
  static constexpr float BottomPosition = -45;
  // Sizes the icon array, so a panel has room for five members, at indices 0 to 4.
  static constexpr int MemberSlots = 5;
  static constexpr const char* TemplateName = "CollectionPanel";
  static constexpr const char* AnimationNameLevelUp = "LevelUp";
  static constexpr const char* AnimationNameStay = "Stay";
  static constexpr const char* EffectRig =
      "Assets/AssetBundle/UIEffect/CollectionLevelUpEffect/CollectionLevelUpEffect_RigData.asset";
  static constexpr const char* EffectAnimationName = "End";
  // Registers the cell template (once per process is enough).
  static void RegisterTemplate();

  // Must come before the panel is used: the manager and dialogs pointers start null and the
  // callback starts empty, and calling an empty std::function throws.
  void Initialize(MainSkillManager* mainSkillManager, IItemStatusDialogs* dialogs, platform::ui::ScrollRect* scroll,
                  std::function<void()> onLevelUp);
  // The caller passes isDown because a panel cannot tell its place in the row; the alternation
  // depends on its neighbours.
  void SetData(CollectionData* collectionData, bool isDown);
  void StatusUpdate();
  void SetLevelUpEffect(bool isActive);
  void LevelUp();
  void FadeIn(float moveValue, float time);
  void FadeOut(float moveValue, float time);
  // Swaps the pointer alone; the panel's data, callback and position stay as they are.
  void SetItemStatusDialogs(IItemStatusDialogs* dialogs) { itemStatusDialogs_ = dialogs; }

  platform::ui::RectTransform* GetRectTransform() override {
    return GetGameObject().GetComponent<platform::ui::RectTransform>();
  }
  // Deliberately empty: the scroll interface asks for this hook, but a panel's look does not vary
  // with its distance from the centre.
  void SetCentralDistanceRate(float) override {}

  CollectionData* GetCollectionData() const { return collectionData_; }
  bool IsDown() const { return isDown_; }
  // The height the panel settles at when no slide is moving it. With the current constants a
  // lowered panel rests at 0 + -45 = -45 and a raised one at 0.
  float RestingY() const { return isDown_ ? TopPosition + BottomPosition : TopPosition; }
  platform::ui::RectTransform* Panel() const { return panel_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* SkillNameText() const { return skillNameText_.Get(); }
  TextEx* SkillValueText() const { return skillValueText_.Get(); }
  platform::engine::GameObject* PossibleIcon() const { return levelUpPossibleIconObject_; }
  SelectStatusButton* LevelUpButton() const { return levelUpButton_.Get(); }
  // Unchecked: i must be 0 to 4. A negative i turns into a huge size_t and reads far outside the
  // array.
  CollectionItemIcon* ItemIcon(int i) const { return collectionItemIconList_[static_cast<size_t>(i)].Get(); }
  bool IsLevelUpEffect() const { return levelUpEffectActive_; }
  platform::ui::Graphic* LevelUpEffect() const { return levelUpEffect_.Get(); }

 private:
  platform::async::Sequence Slide(float from, float to, float time);

  platform::engine::Handle<platform::ui::RectTransform> panel_;
  platform::engine::Handle<TextEx> nameText_;
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::GameObject* levelUpPossibleIconObject_ = nullptr;
  std::array<platform::engine::Handle<CollectionItemIcon>, MemberSlots> collectionItemIconList_;
  platform::engine::Handle<platform::ui::Image> skillIconImage_;
  platform::engine::Handle<TextEx> skillNameText_;
  platform::engine::Handle<TextEx> skillValueText_;
  platform::engine::Handle<SelectStatusButton> levelUpButton_;
  platform::engine::Handle<platform::ui::Graphic> levelUpEffect_;

  CollectionData* collectionData_ = nullptr;
  bool isDown_ = false;
  bool levelUpEffectActive_ = false;
  MainSkillManager* mainSkillManager_ = nullptr;
  IItemStatusDialogs* itemStatusDialogs_ = nullptr;
  std::function<void()> onLevelUp_;
  // Kept as a member so that a running slide can still be reached after the call that started it
  // has returned.
  platform::async::SequenceHandle slide_;
};

// One book: switches the tab to its kind; locked until its kind is released.
class CollectionButton : public platform::engine::Behaviour {
 public:
  // None is the starting value and differs from Close, so a new book counts as neither open nor
  // closed until a selection is applied.
  enum class Status { None = 0, Open = 1, Close = 2 };
  static constexpr const char* AnimationNameOpen = "Open";
  static constexpr const char* AnimationNameClose = "Close";
  static CollectionButton* Make(const std::string& name, platform::engine::GameObject* parent);

  void Initialize(PlayerDataManager& playerDataManager, int32_t itemKind);
  void SetLock(bool isLock);
  // Replaces the earlier action instead of adding to it, so a book has one click action at a time.
  void SetClick(std::function<void()> clickAction) { clickAction_ = std::move(clickAction); }
  void SetSelect(bool isSelect);

  bool IsLock() const { return isLock_; }
  Status GetStatus() const { return status_; }
  platform::ui::Button* GetButton() const { return button_.Get(); }
  TextEx* TitleText() const { return titleText_.Get(); }
  platform::engine::GameObject* LockIcon() const { return lockIcon_; }

 private:
  platform::engine::Handle<platform::ui::Button> button_;
  platform::engine::Handle<platform::ui::Image> closeBookObject_;
  platform::engine::GameObject* openBookObject_ = nullptr;
  platform::engine::Handle<TextEx> titleText_;
  platform::engine::GameObject* lockIcon_ = nullptr;
  std::function<void()> clickAction_;
  Status status_ = Status::None;
  // Stored apart from status_, so open or closed says nothing about whether the book is locked;
  // test both where both matter.
  bool isLock_ = false;
};

// Joins two roles: the scroll base supplies the row of panels, while IChannelContent lets the
// channel system open and close the tab.
class UICollectionContent : public Utility::CentralInfinityScroll<CollectionPanel>, public IChannelContent {
 public:
  static constexpr int PanelCount = 3;
  static constexpr float SnapTime = 0.2f;
  static constexpr float SlideTime = 0.5f;
  static constexpr float CenterTime = 0.35f;

  static UICollectionContent* Create(const std::string& name, platform::engine::GameObject* parent);

  // Overloads the scroll's own Initialize, which is re-declared as private below, so outside code
  // can set up the tab only through this version.
  void Initialize(PlayerDataManager& playerDataManager);
  // The tab and each panel keep separate copies of this pointer, so a new value has to reach the
  // panels as well.
  void SetItemStatusDialogs(IItemStatusDialogs* dialogs);
  // Default arguments follow the static type: -1 applies to calls made through
  // UICollectionContent, while a call through IChannelContent uses whatever default that interface
  // declares.
  void Open(int value = -1) override;
  void Close() override;

  void SetCollectionType(CollectionType collectionType, int centerIndex);
  void GotoLevelUpContentsCenter();
  // Starts the kind change a book tap starts; a change already running wins.
  void ChangeCollectionType(CollectionType collectionType);

  CollectionType GetCollectionType() const { return collectionType_; }
  bool IsDownParity() const { return isDown_; }
  bool IsChanging() const { return changing_; }
  // Returns a reference to the live list, so copy it if it must survive a change of kind.
  const std::vector<CollectionData*>& CollectionDataList() const { return collectionDataList_; }
  const std::vector<CollectionData*>& KindList(CollectionType type) const;
  CollectionButton* Book(CollectionType type) const;
  NoticeIcon* BookBadge(CollectionType type) const;
  const std::vector<platform::engine::Handle<CollectionPanel>>& AnimationPanels() const { return animationPanelList_; }
  // The index of the centred collection (-1 for an empty list).
  int CenterIndex() const;

 private:
  // The list is set up by this content's own Initialize.
  using Utility::CentralInfinityScroll<CollectionPanel>::Initialize;
  void ChangeInfo(CollectionPanel* content, int index);
  void InitializeInfo(const std::vector<CollectionPanel*>& cells);
  void UpdateBadge(CollectionType type);
  platform::async::Sequence ChangeSequence(CollectionType collectionType);
  // Maps a kind to its array slot by subtracting one: value 1 gives slot 0 and value 3 gives slot
  // 2. A value of 0 would give -1, so it must not be used as an index.
  static int KindIndex(CollectionType type) { return static_cast<int>(type) - 1; }

  PlayerDataManager* playerDataManager_ = nullptr;
  CollectionDataController* collectionController_ = nullptr;
  MainSkillManager* mainSkillManager_ = nullptr;
  IItemStatusDialogs* itemStatusDialogs_ = nullptr;
  CollectionType collectionType_ = CollectionType::WeaponArmor;
  bool isDown_ = false;
  bool changing_ = false;
  std::vector<platform::engine::Handle<CollectionPanel>> animationPanelList_;
  // This array and the book, badge and release arrays share the KindIndex order and the literal
  // size 3; a further kind means enlarging all four together.
  std::array<std::vector<CollectionData*>, 3> kindLists_;
  std::vector<CollectionData*> collectionDataList_;
  std::array<platform::engine::Handle<CollectionButton>, 3> books_;
  std::array<platform::engine::Handle<NoticeIcon>, 3> badges_;
  // The empty braces set every entry to false, so each kind counts as unreleased until told
  // otherwise.
  std::array<bool, 3> kindReleased_{};
  platform::async::SequenceHandle changeSequence_;
};

}  // namespace Orvane
