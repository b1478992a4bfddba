#pragma once
// The dialog of the running trainings: a gauge per running training, the shortening by
// rewarded video, the quick completions by gems or by the doping item (each confirmed
// first; a "No" or a spend refused changes nothing), the completion with its
// direction, the plus button, and the protein rain whose images are pooled, never
// destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "services/AdButton.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/NoticeIcon.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/CharacterRigGraphic.h"

namespace Orvane {
class GradationController;
class ItemStatusData;
class MainSkillManager;
class PlayerDataManager;
class TrainingData;
class TrainingDataController;
class TrainingTimeData;
}  // namespace Orvane

namespace Orvane::MainGame::UIOther::UITraining {

class TrainingPanel;

// The direction of a collected training: the skill, its value before and after, the
// level counted up by the direction's event. Start -> Stay -> End once per opening.
class TrainingCompleteDialog : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  enum class AnimationType { Start = 0, Stay = 1, End = 2 };
  static constexpr const char* ControllerName = "TrainingCompleteDialog";
  static constexpr const char* AnimationNameStart = "Start";
  static constexpr const char* AnimationNameEnd = "End";

  static TrainingCompleteDialog* Create(platform::engine::GameObject* parent);
  void Initialize(MainSkillManager* mainSkillManager) { mainSkillManager_ = mainSkillManager; }
  void OpenDialog(TrainingData* trainingData, std::function<void()> onCloseAction);
  void SetLevel(int32_t level);
  // The direction's event: the new level.
  void SetNowLevel();
  void OnTap();

  AnimationType GetAnimationType() const { return animationType_; }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* ValueText() const { return valueText_.Get(); }
  TextEx* NextValueText() const { return nextValueText_.Get(); }
  platform::ui::Animator* DirectionAnimator() const { return animator_.Get(); }
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

 private:
  void Finish();
  MainSkillManager* mainSkillManager_ = nullptr;
  TrainingData* trainingData_ = nullptr;
  AnimationType animationType_ = AnimationType::Start;
  std::function<void()> onCloseAction_;
  SoundManager::Handle soundData_;
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<TextEx> skillNameText_, valueText_, nextValueText_, levelText_;
};

class TrainingNowDialog : public BaseDialog {
 public:
  static constexpr const char* AnimationNameWait = "Wait";
  static constexpr const char* AnimationNameWait2 = "Wait2";
  CharacterRigGraphic* HeroView() const { return heroAnimation_.Get(); }
  // What the hero was last set to play on track 0.
  const std::string& HeroAnimationName() const { return heroAnimationName_; }
  struct TrainingGauge {
    static constexpr platform::engine::Color TrainingTopColor{140 / 255.0f, 226 / 255.0f, 1, 1};
    static constexpr platform::engine::Color TrainingBottomColor{0, 136 / 255.0f, 204 / 255.0f, 1};
    static constexpr platform::engine::Color TrainingEndTopColor{1, 236 / 255.0f, 26 / 255.0f, 1};
    static constexpr platform::engine::Color TrainingEndBottomColor{1, 127 / 255.0f, 0, 1};
    platform::engine::Handle<platform::engine::GameObject> gaugeParent;
    platform::engine::Handle<platform::ui::Image> gaugeImage;
    platform::engine::Handle<GradationController> gradation;
    platform::engine::Handle<TextEx> timeText;
    platform::engine::Handle<NoticeIcon> noticeIcon;
    int32_t trainingId = 0;  // 0: none shown
    platform::engine::Color topColor{};
    platform::engine::Color bottomColor{};
  };
  static constexpr int ParallelMax = 2;
  static constexpr float ProteinFallSpeed = 60;
  static constexpr float ProteinTurnSpeed = 70;
  static constexpr float ProteinSpawnInterval = 1;
  static constexpr const char* ProteinSprite = "ui/training/protein";

  // The confirmation of a quick completion: true for "Yes".
  using Confirm = std::function<platform::async::Task<bool>(const std::string& title, const std::string& body)>;

  static TrainingNowDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, std::function<void()> onUpdate,
                  std::function<void()> onAddTraining);
  void SetConfirm(Confirm confirm) { confirm_ = std::move(confirm); }
  // Opens with the dialog animation; nothing while it is open already.
  void Open();
  // Closes with the dialog animation, or at once when the tab is hidden.
  void Close();
  // Refused while the completion direction shows: it closes the dialog itself.
  void CloseDialog() override;
  bool IsAnimation() const;

  void DataUpdate();
  void GaugeUpdate();
  void ButtonUpdate();
  void CheckTraining();
  void UpdateGemCount();
  void UpdatePlusButtonNoticeIcon();
  // The rewarded video was earned.
  void OnTrainingShorting();
  platform::async::Task<void> TrainingCompleteGemShortAsync();
  platform::async::Task<void> TrainingCompleteMuscleDopingShortAsync();
  void OnCompleteTraining();
  void Select(int index);

  TrainingTimeData* SelectData() const;
  int SelectIndex() const { return selectIndex_; }
  const std::vector<TrainingGauge>& Gauges() const { return trainingGaugeList_; }
  AdButton* ShortenButton() const { return shortenButton_.Get(); }
  SelectStatusButton* DoneNowButton() const { return doneNowButton_.Get(); }
  SelectStatusButton* DoneNowDopingButton() const { return doneNowDopingButton_.Get(); }
  CommonButton* CompleteButton() const { return completeButton_.Get(); }
  CommonButton* PlusButton() const { return plusButton_.Get(); }
  TextEx* TrainingNowText() const { return trainingNowText_.Get(); }
  TrainingCompleteDialog* CompleteDialog() const { return completeDialog_.Get(); }
  size_t FallingCount() const { return proteinImageList_.size(); }
  size_t PoolCount() const { return proteinImagePoolList_.size(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Fall {
    platform::engine::Handle<platform::ui::Image> image;
    bool direction = true;
  };
  void GaugeUpdate(TrainingGauge& gauge);
  void AnimationUpdate();
  bool AnyRunning() const;
  void ClearProteins();
  void SpawnProtein();
  void AfterChange();
  platform::async::Task<bool> AskAsync(std::string body);

  PlayerDataManager* player_ = nullptr;
  TrainingDataController* trainingController_ = nullptr;
  ItemStatusData* gem_ = nullptr;
  ItemStatusData* protein_ = nullptr;
  ItemStatusData* doping_ = nullptr;
  std::function<void()> onUpdate_;
  std::function<void()> onAddTraining_;
  Confirm confirm_;
  int selectIndex_ = 0;
  int64_t lastTick_ = -1;
  std::vector<int32_t> watching_;  // running, unfinished trainings followed on the clock
  std::vector<TrainingGauge> trainingGaugeList_;
  std::vector<platform::engine::Handle<TrainingPanel>> trainingPanelList_;
  platform::engine::Handle<TextEx> gemText_, trainingNowText_;
  platform::engine::Handle<platform::engine::GameObject> gemGroup_, proteinRange_;
  platform::engine::Handle<AdButton> shortenButton_;
  platform::engine::Handle<SelectStatusButton> doneNowButton_, doneNowDopingButton_;
  platform::engine::Handle<CommonButton> completeButton_, plusButton_;
  platform::engine::Handle<NoticeIcon> plusBadge_;
  platform::engine::Handle<TrainingCompleteDialog> completeDialog_;
  platform::engine::Handle<CharacterRigGraphic> heroAnimation_;
  std::string heroAnimationName_;
  std::vector<Fall> proteinImageList_;
  std::vector<platform::engine::Handle<platform::ui::Image>> proteinImagePoolList_;
  float spawnTimer_ = 0;
  std::vector<std::pair<void*, int64_t>> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame::UIOther::UITraining
