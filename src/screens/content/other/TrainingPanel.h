/*
 * Declares a button that mirrors one TrainingData and repaints itself when that data, the protein
 * amount or its own flags change. After Create, a caller runs Initialize for the item and click,
 * SetPlace for the position and lines, and SetData for the training. The flags set by SetSelect
 * and SetTrainingNow are kept in the panel and mixed with the training's state in DataUpdate.
 */
#pragma once
// One node of the training tree (also the small panels of the progress dialog): the
// skill, its value and level, the frame and gauge looks, and the connector lines the
// node drew to its children, restyled when it reaches its maximum.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"

namespace Orvane {
class ItemStatusData;
class MainSkillManager;
class TrainingData;
}  // namespace Orvane

namespace Orvane::MainGame::UIOther::UITraining {

class TrainingPanel : public CommonScrollButton {
 public:
  static constexpr const char* BlueFrameSprite = "ui/training/frame_blue";
  static constexpr const char* YellowLineFrameSprite = "ui/training/frame_yellow_line";
  static constexpr const char* BlueLineFrameSprite = "ui/training/frame_blue_line";
  static constexpr const char* NormalGaugeSprite = "ui/training/gauge";
  static constexpr const char* RainbowGaugeSprite = "ui/training/gauge_rainbow";
  static constexpr const char* ClearLineSprite = "ui/training/line_solid";
  static constexpr const char* DotLineSprite = "ui/training/line_dot";
  static constexpr const char* GrayMaterial = "Gray";
  // Create gives this size to the root; the child boxes there are fixed offsets chosen against it,
  // so both change together.
  static constexpr platform::engine::Vector2 Size{240, 110};

  static TrainingPanel* Create(const std::string& name, platform::engine::GameObject* parent);

  void Initialize(ItemStatusData* proteinStatusData, MainSkillManager* mainSkillManager, Action clickCallback,
                  platform::ui::ScrollRect* scrollView);
  // Places the node at `position` and keeps the lines it drew.
  void SetPlace(platform::engine::Vector2 position, std::vector<platform::ui::RawImage*> lines);
  // Passing null drops the listeners and leaves the widgets as they were last painted.
  void SetData(TrainingData* trainingData);
  void SetSelect(bool isSelect);
  void SetTrainingNow(bool isTraining);
  // Repaints everything that can change, so it may be called at any time and repeated without
  // harm.
  void DataUpdate();

  TrainingData* GetTrainingData() const { return trainingData_; }
  bool IsSelect() const { return isSelect_; }
  bool IsTraining() const { return isTraining_; }
  const std::vector<platform::engine::Handle<platform::ui::RawImage>>& LineImageList() const { return lineImageList_; }
  TextEx* SkillLevelText() const { return skillLevel_.Get(); }
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }
  platform::engine::GameObject* SelectImage() const { return selectImage_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();

  // Borrowed, and needed until Unsubscribe has removed the listeners from it.
  TrainingData* trainingData_ = nullptr;
  ItemStatusData* proteinStatusData_ = nullptr;
  MainSkillManager* mainSkillManager_ = nullptr;
  bool isTraining_ = false;
  bool isSelect_ = false;
  uint64_t proteinListener_ = 0;
  // Either empty or three ids, in the order OnOpen, OnClearHeroLevel, OnLevelUpCallback.
  std::vector<uint64_t> trainingListeners_;
  platform::engine::Handle<platform::ui::Image> frame_, gauge_, skillIcon_;
  platform::engine::Handle<TextEx> skillNameText_, skillValueText_, skillLevel_, trainingNowText_, releaseTermText_;
  platform::engine::Handle<platform::engine::GameObject> selectImage_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  // Held as handles and resolved at each repaint, where a line that no longer resolves is skipped.
  std::vector<platform::engine::Handle<platform::ui::RawImage>> lineImageList_;
};

}  // namespace Orvane::MainGame::UIOther::UITraining
