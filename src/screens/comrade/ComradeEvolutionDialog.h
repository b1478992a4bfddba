/*
 * Declares the evolution dialog, the quest button it shares with its list dialog, and the
 * replaceable loaders for their pictures. Two ways of counting meet here: the quest button and the
 * list work with quest indexes, while the dialog works with evolution counts, one higher. The
 * dialogs and the button keep plain pointers to the costumes and the comrade, which they don't
 * own, and handles to the widgets, which can turn null. Each class is made by its Create, given
 * its costumes by Initialize and then filled with a comrade.
 */
#pragma once
// What a comrade's next evolution brings (its evolved look, attack and speed now and
// after, the knowledge it unlocks) and the start of its evolution quest. Players past
// two reincarnations may aim at a later evolution whose level they already meet.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "screens/comrade/ComradeDialogs.h"
#include "shell/NoticeIcon.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {

class ComradeStatusData;
class CostumeStatusController;

// Where the evolved looks come from; by default the app's resource and rig managers.
struct ComradeLookLoaders {
  using Sprite = std::shared_ptr<platform::assets::SpriteAsset>;
  using Rig = std::shared_ptr<platform::rig::RigDataAsset>;
  // The answer may come later or not at all, so done has to cope with a caller that is gone. An
  // empty function is allowed and means that no load is started.
  std::function<void(const std::string& file, std::function<void(Sprite)>)> loadIcon;
  // The rig's answer carries no name to compare, so the dialog tells its requests apart by number.
  std::function<void(const std::string& folder, const std::string& file, std::function<void(Rig)>)> loadRig;
  static ComradeLookLoaders& Current();
};

// Shows one quest with the look's icon, the quest name and a row of stars. It stands in the
// evolution dialog and, once per quest, in the list.
class ComradeEvolutionQuestButton : public CommonButton {
 public:
  static ComradeEvolutionQuestButton* Create(const std::string& name, platform::engine::GameObject* parent);
  // Comes before SetData; without the costumes no look is found and no icon is requested.
  void Initialize(CostumeStatusController& costumeStatusController) { costumeStatusController_ = &costumeStatusController; }
  // Quest q leads to evolution count q + 1.
  void SetData(ComradeStatusData& comrade, int32_t evolutionCount);
  // Gives the quest index last passed to SetData, one below the evolution that the quest leads to.
  int32_t EvolutionCount() const { return evolutionCount_; }
  platform::ui::Image* IconImage() const { return iconImage_.Get(); }
  platform::engine::GameObject* Spinner() const { return spinner_.Get(); }
  TextEx* QuestNameText() const { return questNameText_.Get(); }
  TextEx* QuestText() const { return questText_.Get(); }
  NoticeIcon* Badge() const { return badge_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  CostumeStatusController* costumeStatusController_ = nullptr;
  int32_t evolutionCount_ = 0;
  platform::engine::Handle<platform::ui::Image> iconImage_;
  platform::engine::Handle<platform::engine::GameObject> spinner_;
  platform::engine::Handle<TextEx> questNameText_;
  platform::engine::Handle<TextEx> questText_;
  platform::engine::Handle<NoticeIcon> badge_;
  // The button's own copy, destroyed when it is replaced and when the button goes.
  std::shared_ptr<platform::assets::SpriteAsset> iconSprite_;
  // The file asked for last; a sprite with another name is ignored.
  std::string requestedIconFile_;
};

// Offers the quests a comrade's level already allows and reports the chosen index to the caller.
class ComradeEvolutionSelectDialog : public ComradeDialogBase {
 public:
  static ComradeEvolutionSelectDialog* Create(platform::engine::GameObject* parent);
  void Initialize(CostumeStatusController& costumeStatusController) { costumeStatusController_ = &costumeStatusController; }
  using BaseDialog::OpenDialog;
  // The callback gets the quest index, so a caller that needs the evolution count adds one.
  void OpenDialog(ComradeStatusData& comrade, std::function<void(int32_t)> onClick);
  // The quest buttons of the current opening.
  std::vector<ComradeEvolutionQuestButton*> ShownButtons() const;

 private:
  CostumeStatusController* costumeStatusController_ = nullptr;
  // Grows to the largest number of quests listed so far; unused buttons stay in it, hidden.
  std::vector<platform::engine::Handle<ComradeEvolutionQuestButton>> comradeEvolutionQuestButtonList_;
};

class ComradeEvolutionDialog : public ComradeDialogBase {
 public:
  using StartQuest = std::function<void(int32_t evolutionCount)>;
  // The figure's resting height, used when it is built and restored with each new rig.
  static constexpr float AnimationDefaultPosition = -27.0f;
  static constexpr const char* AnimationWait = "Wait";

  static ComradeEvolutionDialog* Create(platform::engine::GameObject* parent);
  void Initialize(CostumeStatusController& costumes, int32_t reincarnationCount, StartQuest onStartQuest);
  // A comrade at its last evolution opens nothing.
  using BaseDialog::OpenDialog;
  void OpenDialog(ComradeStatusData& comrade);
  // The 0 is a filler: with next set, the target comes from the comrade's own count.
  void SetData(ComradeStatusData& comrade) { SetData(comrade, 0, true); }
  // Takes an evolution count, so a caller holding quest 2 passes 3.
  void SetData(ComradeStatusData& comrade, int32_t evolutionCount) { SetData(comrade, evolutionCount, false); }
  void SetRigData(const std::shared_ptr<platform::rig::RigDataAsset>& rig);
  void OnEvolution();

  int32_t TargetEvolutionCount() const { return evolutionCount_; }
  bool IsPossibleSkip() const { return isPossibleSkip_; }
  SelectStatusButton* EvolutionButton() const { return evolutionButton_.Get(); }
  ComradeEvolutionQuestButton* QuestButton() const { return questButton_.Get(); }
  ComradeEvolutionSelectDialog* SelectDialog() const { return selectDialog_.Get(); }
  TextEx* EvolutionText() const { return evolutionText_.Get(); }
  TextEx* NextAttackText() const { return nextAttackValueText_.Get(); }
  TextEx* NextAttackSpeedText() const { return nextAttackSpeedValueText_.Get(); }
  platform::rig::SkeletonGraphic* Figure() const { return figure_.Get(); }
  // The entries the preview shows, in order.
  std::vector<int32_t> PreviewIndexes() const;

 private:
  // Both public forms end here; next decides whether evolutionCount is used.
  void SetData(ComradeStatusData& comrade, int32_t evolutionCount, bool next);

  CostumeStatusController* costumeStatusController_ = nullptr;
  bool isPossibleSkip_ = false;
  // The evolution aimed at, not the one the comrade has; OnEvolution hands it to the quest
  // callback.
  int32_t evolutionCount_ = 0;
  // Goes up with each SetData, even when no rig is requested. If request 4 answers after request 5
  // was made, the numbers differ and the rig is dropped.
  uint64_t rigRequest_ = 0;
  StartQuest onStartQuest_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> figure_;
  platform::engine::Handle<platform::engine::GameObject> spinner_;
  platform::engine::Handle<TextEx> nameText_;
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::Handle<TextEx> evolutionText_;
  platform::engine::Handle<TextEx> attackValueText_;
  platform::engine::Handle<TextEx> nextAttackValueText_;
  platform::engine::Handle<TextEx> attackSpeedValueText_;
  platform::engine::Handle<TextEx> nextAttackSpeedValueText_;
  platform::engine::Handle<SelectStatusButton> evolutionButton_;
  platform::engine::Handle<ComradeEvolutionQuestButton> questButton_;
  platform::engine::Handle<platform::engine::GameObject> knowledgeContent_;
  // Reused from one SetData to the next. Its order may differ from the order on screen, which the
  // children of the content decide.
  std::vector<platform::engine::Handle<KnowledgeSelectButton>> knowledgeSelectButtonList_;
  platform::engine::Handle<ComradeEvolutionSelectDialog> selectDialog_;
};

}  // namespace Orvane
