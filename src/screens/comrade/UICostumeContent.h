/*
 * Lets the player browse costumes by character type, preview one on its character's rig and equip
 * it. UICostumeContent is the root: it receives the comrade and costume controllers in Initialize,
 * keeps its widgets as engine handles, and splits the work between the type row, the list, the
 * preview and the equip dialog. A click on a list cell comes back as a CostumeStatusData pointer,
 * while the worn and the chosen costume are tracked by id. Each part is made by Create and given
 * its data by Initialize. Controllers and status data are held as raw pointers, so they have to
 * outlive the widgets.
 */
#pragma once
// The costume tab of the comrade channel: a row of character types (the comrades from
// the twelfth down, the hero, then whole sets), the costumes of the chosen type in a
// recycled list, the chosen costume previewed on its character's rig, a small equip
// dialog, and the fashion level fed by the owned costumes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/types/CostumeType.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "screens/comrade/CostumePreview.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "ui/channels/IChannelManager.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace Orvane {
// Forward declarations are enough here because the header uses these classes just as pointers,
// references and handle arguments. A source file that calls into them has to include their headers
// itself.
class ComradeStatusController;
class ComradeStatusData;
class CostumeStatusController;
class CostumeStatusData;
class CompleteSetCostumeStatusData;
class SingleCostumeStatusData;
class PointControllerLevelGauge;
}  // namespace Orvane

namespace Orvane::MainGame::UIComradeStatus {

// One character type of the row; a comrade's type is pressable once the comrade is open.
class CostumeTypeSelectIcon : public CommonScrollButton {
 public:
  static CostumeTypeSelectIcon* Create(const std::string& name, platform::engine::GameObject* parent);
  // The controller is a reference and therefore required. The comrade is a pointer because the row
  // also holds the hero and the whole sets, which are not comrades.
  void Initialize(CostumeStatusController& controller, CostumeType type, ComradeStatusData* comrade);
  void SetSprite();
  void SetNoticeIcon();
  void SetSelect(bool selected);
  bool IsEnable() const override;

  CostumeType GetCostumeType() const { return costumeType_; }
  platform::ui::Image* CharacterIcon() const { return characterIcon_.Get(); }
  bool IsSelect() const;
  bool IsBadge() const;

 protected:
  void OnDestroy() override;

 private:
  // Borrowed, and null until Initialize has run, like the comrade pointer below.
  CostumeStatusController* controller_ = nullptr;
  ComradeStatusData* comrade_ = nullptr;
  CostumeType costumeType_ = CostumeType::Hero;
  // Type-erased callables let one list hold the clean-up for events of different signatures.
  std::vector<std::function<void()>> unsubscribe_;
  platform::engine::Handle<platform::ui::Image> characterIcon_;
  platform::engine::Handle<TextEx> allText_;
  platform::engine::Handle<platform::engine::GameObject> whiteCover_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
};

// One cell of the costume list.
class CostumeStatusSelectIcon : public ItemIcon {
 public:
  static constexpr const char* TemplateName = "CostumeStatusSelectIcon";
  static constexpr platform::engine::Vector2 CellSize{170, 190};
  // Cells are built from a template known by TemplateName, so it has to be registered before a
  // list asks for it.
  static void RegisterTemplate();

  void Initialize(platform::ui::ScrollRect* scrollView, std::function<void()> onClick);
  using ItemIcon::SetData;
  // The arguments mirror the fields of the scroll's Entry. The using line above keeps the base
  // class overloads visible, which this declaration would otherwise hide.
  void SetData(CostumeStatusData* data, bool has, bool isAnyHas);
  void SetSelect(bool selected);
  void SetEquip(bool equipped);

  // Cells are recycled while scrolling, so the data belongs to the cell just until its next
  // SetData. Keep the data pointer or the id, not the cell, to remember a costume.
  CostumeStatusData* GetCostumeStatusData() const { return data_; }
  CommonScrollButton* Button() const { return button_.Get(); }
  bool IsSelect() const;
  bool IsEquip() const;
  bool IsBadge() const;

 private:
  CostumeStatusData* data_ = nullptr;
  platform::engine::Handle<CommonScrollButton> button_;
  platform::engine::Handle<platform::engine::GameObject> whiteCover_;
  platform::engine::Handle<TextEx> equipNowText_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
};

// The costumes of one type (or the whole sets), owned-any first, then by id.
class CostumeStatusSelectIconScroll : public Utility::CommonInfinityScroll<CostumeStatusSelectIcon> {
 public:
  // What one cell needs, prepared ahead of drawing. Both flags are copies, so a change of
  // ownership does not show until the entry is built again.
  struct Entry {
    CostumeStatusData* data = nullptr;
    bool has = false;
    bool anyHas = false;
  };
  static CostumeStatusSelectIconScroll* Create(platform::engine::GameObject* parent);
  using CommonInfinityScroll::Initialize;
  // The callback receives the costume itself and not a list index, so the receiver does not depend
  // on the current order. The using line above keeps the base Initialize callable next to this
  // overload.
  void Initialize(ComradeStatusController& comrades, CostumeStatusController& costumes,
                  std::function<void(CostumeStatusData*)> onClickIcon);
  void SetType(CostumeType type);
  // The entry whose set id is `id`; -1 when none.
  int GetIndex(int32_t id) const;
  // The worn and the chosen costume are separate ids, because the player may preview one costume
  // while wearing another.
  void SetEquipCostumeId(int32_t id);
  void SetSelectCostumeId(int32_t id);
  void Refresh();

  // This is a reference to the live vector. A pointer to one of its entries becomes invalid when
  // the vector is refilled, so copy what must be kept.
  const std::vector<Entry>& Entries() const { return costumeStatusDataList_; }
  int32_t SelectCostumeId() const { return selectCostumeId_; }
  int32_t EquipCostumeId() const { return equipCostumeId_; }
  const std::vector<CostumeType>& LockCostumeTypeList() const { return lockCostumeTypeList_; }
  // A recycled list has cells just for the part in view, so callers must expect null for a costume
  // that is scrolled away.
  CostumeStatusSelectIcon* CellOf(int32_t originalId) const;

 private:
  void UpdateLockList();

  ComradeStatusController* comrades_ = nullptr;
  CostumeStatusController* costumes_ = nullptr;
  std::function<void(CostumeStatusData*)> onClickIcon_;
  std::vector<Entry> costumeStatusDataList_;
  std::vector<CostumeType> lockCostumeTypeList_;
  int32_t equipCostumeId_ = 0;
  int32_t selectCostumeId_ = 0;
  // Callbacks can hold a weak_ptr to this and test it before they touch the component, since the
  // weak_ptr expires together with the object.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Equips the chosen costume (or set); it stays open after equipping.
class CostumeEquipDialog : public BaseDialog {
 public:
  static constexpr int32_t EvolutionSetId = 800100;
  using Confirm = std::function<platform::async::Task<bool>()>;
  static CostumeEquipDialog* Create(platform::engine::GameObject* parent);
  void Initialize(CostumeStatusController& controller, std::function<void()> onClickEquip);
  // Whole sets and single costumes are different data types, hence two pointers next to the type.
  // The using line below keeps the base OpenDialog reachable.
  void OpenDialog(CostumeType type, CompleteSetCostumeStatusData* allData, SingleCostumeStatusData* data);
  using BaseDialog::OpenDialog;

  SelectStatusButton* EquipButton() const { return equipButton_.Get(); }
  ItemIcon* EquipItemIcon() const { return equipItemIcon_.Get(); }
  TextEx* NameText() const { return equipItemNameText_.Get(); }
  TextEx* FashionPointText() const { return fashionPointText_.Get(); }
  bool IsEquipMark() const;
  bool IsBlackCover() const;

 private:
  CostumeStatusController* controller_ = nullptr;
  platform::engine::Handle<ItemIcon> equipItemIcon_;
  platform::engine::Handle<platform::engine::GameObject> blackCoverImage_, equipText_;
  platform::engine::Handle<TextEx> equipItemNameText_, fashionPointText_;
  platform::engine::Handle<SelectStatusButton> equipButton_;
};

// Behaviour ties the tab to the engine's object life, and IChannelContent lets the channel manager
// open and close it without knowing this class.
class UICostumeContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  // Zero stands for no choice, so it must not be used as a costume id. The list's id fields start
  // at the same value.
  static constexpr int32_t NoneSelect = 0;
  static constexpr float CenterTime = 0.5f;
  static constexpr platform::engine::Vector2 PreviewOffset{-182, 152};
  // The yes/no question before the evolution set is equipped under All; the standard
  // dialog unless a test gives another.
  using Confirm = std::function<platform::async::Task<bool>()>;

  static UICostumeContent* Create(platform::engine::GameObject* parent);
  void Initialize(ComradeStatusController& comradeStatusController, CostumeStatusController& costumeStatusController);
  void Open(int value = -1) override;
  void Close() override;

  void SetGauge(bool isAnimation);
  void SetCostumeTypeList();
  void SetNoticeIcon();
  void SelectCostueType(CostumeType type);
  void SetSelectData(int32_t selectId);
  void SetShowCostumeType(const std::vector<CostumeType>& costumeTypeList);
  void SetEquipData();
  void SetSelectCostumeId(int32_t id);
  void FashionLevelUp();
  // The icon sits outside this content, so it is handed in and kept as a handle, not created here.
  void SetTabNoticeIcon(NoticeIcon* icon) { tabNoticeIcon_ = icon; }
  // Takes the function by value and moves it in, so the caller gives up its copy. Anything it
  // captures must live until the last question is answered.
  void SetConfirm(Confirm confirm) { confirm_ = std::move(confirm); }

  CostumeType SelectCostumeType() const { return selectCostumeType_; }
  CostumeType ShowCostumeType() const { return showCostumeType_; }
  const std::vector<CostumeType>& OpenCostumeTypeList() const { return openCostumeTypeList_; }
  // The costume the preview was last asked for (none under NoneSelect without a worn one).
  SingleCostumeStatusData* SelectData() const { return selectData_; }
  CostumeTypeSelectIcon* TypeIcon(CostumeType type) const;
  // The row's icons in drawing order.
  std::vector<CostumeTypeSelectIcon*> TypeIcons() const;
  CostumeStatusSelectIconScroll* List() const { return costumeStatusSelectIconScroll_.Get(); }
  CostumeEquipDialog* EquipDialog() const { return costumeEquipDialog_.Get(); }
  CostumePreview* Preview() const { return characterAnimation_.Get(); }
  SelectStatusButton* FashionLevelUpButton() const { return fashionLevelUpButton_.Get(); }
  TextEx* ItemPointStatusText() const { return itemPointStatusText_.Get(); }
  TextEx* CharacterName() const { return characterName_.Get(); }
  TextEx* EquipItemNameText() const { return equipItemNameText_.Get(); }
  bool IsTabBadge() const { return isTabBadge_; }

 protected:
  void OnDestroy() override;

 private:
  // A task and not a plain call, because the confirm question answers later through a Task<bool>.
  // The tab may be closed or destroyed while the answer is pending.
  platform::async::Task<void> EquipAsync();
  void OnClickIcon(CostumeStatusData* data);
  // Tests the whole parent chain: a tab that is active itself but lies under a hidden parent
  // counts as not shown.
  bool Shown() const { return GetGameObject().ActiveInHierarchy(); }

  ComradeStatusController* comrades_ = nullptr;
  CostumeStatusController* costumes_ = nullptr;
  CostumeType selectCostumeType_ = CostumeType::All;
  // The shown type starts as a real character while the selected type starts as All, since a
  // preview needs one rig and All names none.
  CostumeType showCostumeType_ = CostumeType::Hero;
  std::vector<CostumeType> openCostumeTypeList_;
  // Borrowed from the costume data and may be null, so check it before use.
  SingleCostumeStatusData* selectData_ = nullptr;
  bool isBuilt_ = false;
  bool isTabBadge_ = false;
  Confirm confirm_;
  std::vector<std::function<void()>> unsubscribe_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<platform::engine::Handle<CostumeTypeSelectIcon>> costumeTypeSelectIconList_;
  platform::engine::Handle<PointControllerLevelGauge> fashionLevelGauge_;
  platform::engine::Handle<SelectStatusButton> fashionLevelUpButton_;
  platform::engine::Handle<TextEx> itemPointStatusText_, equipItemNameText_, characterName_;
  platform::engine::Handle<ItemIcon> equipItemIcon_;
  platform::engine::Handle<platform::engine::GameObject> typeRow_;
  platform::engine::Handle<CostumeStatusSelectIconScroll> costumeStatusSelectIconScroll_;
  platform::engine::Handle<CostumePreview> characterAnimation_;
  platform::engine::Handle<CostumeEquipDialog> costumeEquipDialog_;
  platform::engine::Handle<NoticeIcon> tabNoticeIcon_;
};

}  // namespace Orvane::MainGame::UIComradeStatus
