#pragma once
// The skill detail popups: a link in a skill text opens a small popup listing, as icons,
// what the link stands for (an item, a comrade, the comrades of a knowledge type, the
// special moves of a category, or the moves that fire by themselves). The owner keeps a
// pool of popup copies, so a popup can open over a detail dialog opened from another
// popup; the dialog queue hears of each opening and of the close of the last one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/types/ComradeType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"
#include "ui/widgets/SkillDetailOpener.h"

namespace Orvane {

class ComradeKnowledgeIcon;
class ComradeStatusData;
class CostumeStatusController;
class GuardianStatusData;
class IItemStatusData;
class ItemIcon;
class ItemStatusDialogManager;
class LevelUpItemStatusData;
class PlayerDataManager;
class ReinforceLevelUpItemIcon;
class SacredTreasureIcon;
class SacredTreasureStatusData;
namespace MainGame::UIComradeStatus {
class GuardianStatusIcon;
}

// One icon of a popup row: one of five views, tappable or display only.
class SkillDetailButton : public CommonButton {
 public:
  enum class View { None, LevelUpItem, Guardian, SacredTreasure, Comrade, Item };
  static SkillDetailButton* Create(const std::string& name, platform::engine::GameObject* parent);
  void Initialize(CostumeStatusController* costumeStatusController);
  void SetData(const LevelUpItemStatusData* item, bool isEquip);
  void SetData(GuardianStatusData* guardian, bool isMain, bool isEquip);
  void SetData(SacredTreasureStatusData* treasure);
  void SetData(const IItemStatusData* item);
  // Display only.
  void SetData(ComradeStatusData& comrade);
  void SetIcon(const IItemStatusData* item);
  void IconReset();

  const IItemStatusData* ItemStatusData() const { return item_; }
  View ShownView() const { return view_; }
  ReinforceLevelUpItemIcon* LevelUpItemIcon() const { return reinforceLevelUpItemIcon_.Get(); }
  ComradeKnowledgeIcon* ComradeIconView() const { return comradeIcon_.Get(); }

 private:
  void Show(View view, const IItemStatusData* item, bool tappable);

  const IItemStatusData* item_ = nullptr;
  View view_ = View::None;
  platform::engine::Handle<ReinforceLevelUpItemIcon> reinforceLevelUpItemIcon_;
  platform::engine::Handle<MainGame::UIComradeStatus::GuardianStatusIcon> guardianStatusIcon_;
  platform::engine::Handle<SacredTreasureIcon> sacredTreasureIcon_;
  platform::engine::Handle<ComradeKnowledgeIcon> comradeIcon_;
  platform::engine::Handle<ItemIcon> itemIcon_;
};

// The popup: a title, the type sprite, rows of icons and, for a knowledge type, the
// knowledge counts. Its owner hears when it is hidden, as of a queued dialog.
class SkillDetailDialog : public TaskDialog {
 public:
  static constexpr int WidthMaxCount = 5;  // icons a row
  static constexpr int WidthMinCount = 3;  // fewest icons in a last row of several

  // The elements cut into rows of five; a last row of one or two takes elements from the
  // row before, so it holds three. The order is kept.
  template <typename T>
  static std::vector<std::vector<T>> GetAdjustList(const std::vector<T>& dataList) {
    std::vector<std::vector<T>> rows;
    const int count = static_cast<int>(dataList.size());
    if (count <= WidthMaxCount) {
      if (count > 0) rows.push_back(dataList);
      return rows;
    }
    const int rest = count % WidthMaxCount;
    for (int start = 0; start < count; start += WidthMaxCount)
      rows.emplace_back(dataList.begin() + start, dataList.begin() + std::min(count, start + WidthMaxCount));
    if (rest > 0 && rest < WidthMinCount) {
      std::vector<T>& before = rows[rows.size() - 2];
      std::vector<T>& last = rows.back();
      for (int i = 0; i < WidthMinCount - rest; ++i) {
        last.insert(last.begin(), std::move(before.back()));
        before.pop_back();
      }
    }
    return rows;
  }

  // A row entry: the item and its two marks (main / equipped, sub-guardian).
  struct Entry {
    const IItemStatusData* item = nullptr;
    bool flag1 = false;
    bool flag2 = false;
  };

  // One row of icons, reused by index.
  struct HorizontalPanel {
    platform::engine::Handle<platform::engine::GameObject> horizontalLayoutGroup;
    std::vector<platform::engine::Handle<SkillDetailButton>> skillDetailButtonList;
  };

  static SkillDetailDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager* playerDataManager, ItemStatusDialogManager* itemStatusDialogManager);

  void OpenDialog(int32_t id);
  void OpenDialog(ComradeType comradeType);
  void OpenDialog(KnowledgeType knowledgeType);
  void OpenDialog(SpecialMoveType specialMoveType);
  void OpenDialog(SpecialMoveCategory specialMoveCategory);
  void OpenDialogSkillSpecialMove();
  void OnClickButton(const IItemStatusData* item);
  // The entry of an item with its marks.
  Entry GetData(const IItemStatusData* item) const;

  TextEx* TitleText() const { return titleText_.Get(); }
  bool IsNoneText() const;
  bool IsKnowledgeBlock() const;
  TextEx* SetKnowledgeText() const { return setKnowledgeText_.Get(); }
  platform::ui::Image* ItemTypeIconImage() const { return itemTypeIconImage_.Get(); }
  // The shown rows, top first, each with its shown buttons.
  std::vector<std::vector<SkillDetailButton*>> ShownRows() const;

  using BaseDialog::OpenDialog;

 private:
  void Begin(const std::string& title, const std::string& typeSprite, bool knowledge);
  void SetIcon(int listCount, const std::function<void(int, HorizontalPanel&)>& onDataSet);
  void SetItem(HorizontalPanel& row, const std::vector<Entry>& entries);
  void SetItem(HorizontalPanel& row, const std::vector<ComradeStatusData*>& comrades);
  void SetItem(HorizontalPanel& row, const std::vector<const IItemStatusData*>& items);
  SkillDetailButton* ButtonAt(HorizontalPanel& row, size_t index);
  void HideFrom(HorizontalPanel& row, size_t count);
  void ShowEntries(const std::vector<Entry>& entries);

  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusDialogManager* itemStatusDialogManager_ = nullptr;
  std::vector<HorizontalPanel> horizontalPanelList_;
  platform::engine::Handle<TextEx> titleText_, noneText_, setKnowledgeText_;
  std::vector<platform::engine::Handle<TextEx>> knowledgeTexts_;
  platform::engine::Handle<platform::ui::Image> itemTypeIconImage_, setKnowledgeImage_;
  platform::engine::Handle<platform::engine::GameObject> itemPanel_, knowledgesParent_;
};

class SkillDetailDialogManager : public SkillDetailOpener, public ITaskDialog {
 public:
  enum class Kind { Status, SpecialMoveCategory, KnowledgeType, ComradeType, SkillSpecialMove };
  struct Request {
    Kind kind = Kind::Status;
    int32_t number = 0;
    friend bool operator==(const Request&, const Request&) = default;
  };
  struct Contents {
    std::string title;
    std::vector<std::string> lines;
  };

  // The game state and the item dialogs a popup's icons open; without a game state
  // (the skill text check) the popups show the master data's titles and no icons.
  void Initialize(PlayerDataManager* playerDataManager, ItemStatusDialogManager* itemStatusDialogManager = nullptr);

  void OpenDialog(int32_t id) override;
  void OpenDialog(SpecialMoveCategory category) override;
  void OpenDialog(KnowledgeType knowledge) override;
  void OpenDialog(ComradeType comrade) override;
  void OpenDialog(SpecialMoveType specialMoveType);
  void OpenDialogSkillSpecialMove() override;
  bool IsOpenDialog() const;

  void SetTaskDialogOpenAction(std::function<void()> onOpen) override { onTaskOpen_ = std::move(onOpen); }
  void SetTaskDialogCloseAction(std::function<void()> onClose) override { onTaskClose_ = std::move(onClose); }

  // What a request's popup is titled with and what the master data says of it.
  static Contents ContentsOf(Request request);
  // The requests so far, oldest first.
  const std::vector<Request>& Requests() const { return requests_; }
  SkillDetailDialog* Template() const { return skillDetailDialog_.Get(); }
  // The copies made so far, in order made.
  std::vector<SkillDetailDialog*> DialogList() const;
  // The open copy drawn on top, or none.
  SkillDetailDialog* TopDialog() const;

 protected:
  void Awake() override;

 private:
  SkillDetailDialog* GetSkillDetailDialog(Request request);

  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusDialogManager* itemStatusDialogManager_ = nullptr;
  platform::engine::Handle<SkillDetailDialog> skillDetailDialog_;
  std::vector<platform::engine::Handle<SkillDetailDialog>> skillDetailDialogList_;
  std::vector<Request> requests_;
  std::function<void()> onTaskOpen_;
  std::function<void()> onTaskClose_;
};

}  // namespace Orvane
