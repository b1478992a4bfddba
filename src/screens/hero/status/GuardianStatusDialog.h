/*
 * Declares a dialog that can be refilled for one guardian after another. The order of use is
 * Create, then Initialize and SetCallback, then OpenDialog or OpenEquipDialog, with SetEquip
 * possible whenever the equipped set changes. The open call decides the mode, which lives on in
 * isSlotOpenLock_ and in which buttons are visible. CloseDialog lets go of the guardian but keeps
 * the actions, the orb item and the loaded rig for the next open.
 */
#pragma once
// One guardian: its figure (its rig loaded on demand, a load overtaken by another
// guardian dropped), its numbers, skills and sub slots, and, opened from its tab, the
// orb level-up, sortie/equip/remove and page buttons, whose actions the tab owns. The
// orb counter and the level-up look follow the orbs while the dialog is open.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/ui/Graphics.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"

namespace platform::rig {
class SkeletonGraphic;
}

namespace Orvane {
class CommonButton;
class GuardianSlotButton;
class GuardianStatusData;
class ItemIcon;
class ItemStatusData;
class LevelUpEffect;
class SelectStatusButton;
class SkillRequest;
}  // namespace Orvane

namespace Orvane::MainGame::UI {

// The guardian and the orb item passed in must stay valid while bound, because the dialog calls
// Remove on them when it lets go.
class GuardianStatusDialog : public TaskDialog {
 public:
  using Action = std::function<void()>;
  using RigPtr = std::shared_ptr<platform::rig::RigDataAsset>;
  using RigLoader = std::function<void(const std::string& fileName, std::function<void(RigPtr)> completed)>;
  // Sizes the handle array and bounds the drawing loop, so a fourth slot in the data would not be
  // shown. SkillCount does the same for skills and their condition blocks.
  static constexpr int SlotCount = 3;
  static constexpr int SkillCount = 4;
  // Looks passed to the equip button: a guardian that is set somewhere gets the remove look,
  // otherwise ownership decides between the other two.
  static constexpr int EquipPossibleLook = 0;
  static constexpr int EquipRemoveLook = 1;
  static constexpr int EquipNotOwnedLook = 2;
  // Looped on track 0 as soon as a rig is loaded, so a guardian's rig is expected to have an
  // animation of this name.
  static constexpr const char* WaitAnimation = "Wait";

  static GuardianStatusDialog* Create(platform::engine::GameObject* parent);
  // Seconds between two guardian attacks, "##0.###".
  static std::string AttackIntervalText(float attackSpeed);

  void Initialize(ItemStatusData* guardianOrbItemData);
  void SetCallback(Action onLevelUp, Action onEquip, Action onGotoLeft, Action onGotoRight);
  // Detail mode: no action or page buttons, the sub slots cannot be opened.
  void OpenDialog(GuardianStatusData* statusData, Action onCloseAction);
  // Tab mode.
  void OpenEquipDialog(GuardianStatusData* statusData, bool isLeftButton, bool isRightButton, Action onCloseAction);
  using TaskDialog::OpenDialog;
  // Slot key -> the guardian set there; redraws.
  void SetEquip(const std::map<int32_t, GuardianStatusData*>& guardianEquipDataList);
  // The level-up button only runs the owner's action; this is the call that shows the result and
  // starts the effect.
  void OnLevelUp();
  void StatusUpdate();
  void SetGuardianOrb();
  void CloseDialog() override;
  // Drops the guardian and its rate subscription but leaves the texts and the figure as they are.
  void DataReset();
  // Where the figures come from; by default the app's rig cache.
  void SetRigLoader(RigLoader loader) { rigLoader_ = std::move(loader); }

  // Null before the first open and after a close.
  GuardianStatusData* StatusData() const { return statusData_; }
  SelectStatusButton* EquipButton() const { return equipButton_.Get(); }
  SelectStatusButton* LevelUpButton() const { return levelUpButton_.Get(); }
  CommonButton* LeftButton() const { return leftButton_.Get(); }
  CommonButton* RightButton() const { return rightButton_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* LimitBreakText() const { return limitBreakText_.Get(); }
  TextEx* EquipText() const { return equipText_.Get(); }
  TextEx* GuardianAttackText() const { return guardianAttackText_.Get(); }
  TextEx* GuardianOrbText() const { return guardianOrbText_.Get(); }
  TextEx* StatusAttackValueText() const { return statusAttackValueText_.Get(); }
  // The index is not checked and must lie in 0 to SkillCount - 1. The same goes for
  // SkillRequestView, and for SlotButton with SlotCount.
  TextEx* SkillText(int i) const { return skillTextList_[static_cast<size_t>(i)].Get(); }
  Orvane::SkillRequest* SkillRequestView(int i) const { return skillRequestList_[static_cast<size_t>(i)].Get(); }
  platform::engine::GameObject* ButtonParent() const { return buttonParent_.Get(); }
  platform::engine::GameObject* OrbParent() const { return orbParent_.Get(); }
  platform::engine::GameObject* BlackCoverImage() const { return blackCoverImage_.Get(); }
  platform::engine::GameObject* LoadingIcon() const { return loadingIconAnimation_.Get(); }
  platform::rig::SkeletonGraphic* Figure() const { return skeletonGraphic_.Get(); }
  // Empty until a rig has arrived, including while a new one is loading.
  const std::string& FigureRigName() const { return figureRigName_; }
  GuardianSlotButton* SlotButton(int i) const { return guardianSlotButtonList_[static_cast<size_t>(i)].Get(); }
  ItemIcon* GetItemIcon() const { return itemIcon_.Get(); }
  bool IsSlotOpenLock() const { return isSlotOpenLock_; }
  int32_t LevelUpEffects() const { return levelUpEffects_; }

 protected:
  void OnCloseAction() override;
  void OnDestroy() override;

 private:
  void Open(GuardianStatusData* statusData, bool isTabMode, bool isLeftButton, bool isRightButton, Action onCloseAction);
  void SetStatusData(GuardianStatusData* statusData);
  void SetData();
  void SetFigure();
  void SetSkillRequests();
  void SetStatus();
  void LevelUpButtonUpdate();
  void OnClickSlot(int index);

  // Borrowed, and changed only through SetStatusData so that rateListener_ stays tied to the right
  // guardian.
  GuardianStatusData* statusData_ = nullptr;
  // Ids returned by Add on the two callbacks; 0 stands for no subscription.
  int64_t rateListener_ = 0;
  int64_t orbListener_ = 0;
  ItemStatusData* guardianOrbItemData_ = nullptr;
  // Key 0 is the sortie place, and a null value counts as free.
  std::map<int32_t, GuardianStatusData*> guardianEquipDataList_;
  // True until a tab-mode open, so slot clicks are ignored by default.
  bool isSlotOpenLock_ = true;
  int32_t levelUpEffects_ = 0;
  RigLoader rigLoader_;
  // The rig asked for last, and the one on the figure now.
  std::string requestedRigName_;
  std::string figureRigName_;
  // Made with Instantiate, so it has to go through Destroy before it is replaced or released.
  RigPtr rigCopy_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // onCloseAction_ belongs to one open and is cleared when it runs; the other four stay until the
  // next SetCallback.
  Action onCloseAction_, onLevelUp_, onEquip_, onGotoLeft_, onGotoRight_;

  // The drawing code tests Get() before using a widget, so a missing one is skipped.
  platform::engine::Handle<TextEx> nameText_, rarityText_, levelText_, limitBreakText_, equipText_, guardianAttackText_,
      statusAttackValueText_, statusHpValueText_, guardianOrbText_;
  std::array<platform::engine::Handle<TextEx>, SkillCount> skillTextList_;
  std::array<platform::engine::Handle<platform::engine::GameObject>, SkillCount> skillTextParents_;
  std::array<platform::engine::Handle<Orvane::SkillRequest>, SkillCount> skillRequestList_;
  std::array<platform::engine::Handle<GuardianSlotButton>, SlotCount> guardianSlotButtonList_;
  platform::engine::Handle<platform::engine::GameObject> blackCoverImage_, buttonParent_, orbParent_,
      loadingIconAnimation_;
  platform::engine::Handle<platform::ui::Image> shadow_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> skeletonGraphic_;
  platform::engine::Handle<ItemIcon> itemIcon_;
  platform::engine::Handle<LevelUpEffect> levelUpEffect_;
  platform::engine::Handle<CommonButton> leftButton_, rightButton_;
  platform::engine::Handle<SelectStatusButton> levelUpButton_, equipButton_;
};

}  // namespace Orvane::MainGame::UI
