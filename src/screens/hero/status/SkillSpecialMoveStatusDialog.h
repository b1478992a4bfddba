#pragma once
// A special move that a skill fires: name, rarity, icon, description and categories,
// without levels, gauge or buttons.
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"

namespace Orvane {
class ItemIcon;
class SkillSpecialMoveStatusData;
class SpecialMoveCategoryIcon;
}  // namespace Orvane

namespace Orvane::MainGame::UI {

class SkillSpecialMoveStatusDialog : public TaskDialog {
 public:
  using Action = std::function<void()>;
  // The description's height with and without a category row.
  static constexpr float DescriptionWithCategoriesY = 8.0f;
  static constexpr float DescriptionWithoutCategoriesY = 19.0f;

  static SkillSpecialMoveStatusDialog* Create(platform::engine::GameObject* parent);

  void OpenDialog(const SkillSpecialMoveStatusData* statusData, Action onCloseAction);
  using TaskDialog::OpenDialog;
  void CloseDialog() override;
  void DataReset() { statusData_ = nullptr; }

  const SkillSpecialMoveStatusData* StatusData() const { return statusData_; }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* DescriptionText() const { return discriptionText_.Get(); }
  const std::vector<platform::engine::Handle<SpecialMoveCategoryIcon>>& CategoryIconList() const {
    return specialMoveCategoryIconList_;
  }

 protected:
  void OnCloseAction() override;

 private:
  const SkillSpecialMoveStatusData* statusData_ = nullptr;
  Action onCloseAction_;
  platform::engine::Handle<TextEx> nameText_, discriptionText_, rarityText_;
  platform::engine::Handle<ItemIcon> itemIcon_;
  std::vector<platform::engine::Handle<SpecialMoveCategoryIcon>> specialMoveCategoryIconList_;
};

}  // namespace Orvane::MainGame::UI
