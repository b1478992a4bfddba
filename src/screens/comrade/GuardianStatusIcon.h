#pragma once
// One guardian in the guardian tab's list: its icon with the owned look, level and
// limit breaks, the selection and equipment marks, and the level-up marker and badge.
// A tap selects it; a held press starts a drag. The skill popups show it as a plain icon.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "ui/icons/ItemIcon.h"

namespace Orvane {
class GuardianStatusData;
class ItemStatusData;
}  // namespace Orvane

namespace Orvane::MainGame::UIComradeStatus {

class GuardianStatusIcon : public ItemIcon {
 public:
  static constexpr const char* TemplateName = "GuardianStatusIcon";
  static constexpr float DragPressTime = 0.15f;
  static constexpr platform::engine::Vector2 CellSize{170, 200};
  static void RegisterTemplate();

  void Initialize(ItemStatusData* guardianOrbData, std::function<void()> clickCallback,
                  platform::ui::ScrollRect* scrollView);
  void SetPress(std::function<void()> pressCallback);
  void ButtonPointerExit();
  using ItemIcon::SetData;
  void SetData(GuardianStatusData* data, bool isMain, bool isEquipment, bool isSelectCover);
  void SetSelectCover(bool shown);
  void SetIconMode();

  GuardianStatusData* Data() const { return data_; }
  bool IsPressEnabled() const;
  void SetIsPressEnabled(bool enabled);
  CommonScrollButton* Button() const { return button_.Get(); }
  platform::engine::GameObject* BlackOverCover() const { return blackOverCover_.Get(); }
  platform::engine::GameObject* WhiteOverCover() const { return whiteOverCover_.Get(); }
  platform::engine::GameObject* PossibleLevelUpIcon() const { return possibleLevelUpIconObject_.Get(); }
  platform::engine::GameObject* EquipmentFrame() const { return equipmentFrame_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* EquipmentText() const { return equipmentText_.Get(); }
  TextEx* LimitBreakCount() const { return limitBreakCount_.Get(); }
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }

 private:
  GuardianStatusData* data_ = nullptr;
  ItemStatusData* guardianOrbData_ = nullptr;
  platform::engine::Handle<CommonScrollButton> button_;
  platform::engine::Handle<platform::engine::GameObject> blackOverCover_, whiteOverCover_, possibleLevelUpIconObject_,
      equipmentFrame_, iconShadow_, limitBreakRow_;
  platform::engine::Handle<TextEx> levelText_, equipmentText_, limitBreakCount_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
};

}  // namespace Orvane::MainGame::UIComradeStatus
