#pragma once
// The two directions of the ranking dialog's opening: the class change of a finished
// term and the score of the battle just fought. Each runs Start (or Open) -> Stay ->
// End (or Close) on its animator: the first tap cuts the running part short, the next
// one closes, and the close callback runs once the closing state has played.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/types/RankingClass.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "shell/CommonButton.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "store/records/SaveEnums.h"

namespace Orvane {
class PlayerDataManager;
}

namespace Orvane::MainGame::RankingBattle {

// The badge sprite of a class (index class - 1 of a 24-entry list); empty for None.
std::string ClassBadgeSprite(RankingClass rankingClass);
// The localized class name, and the sized form of the lists.
std::string ClassName(RankingClass rankingClass);
std::string ClassSizeName(RankingClass rankingClass);

class RankingBattleClassChangeDialog : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  enum class AnimationType { Start = 0, Stay = 1, End = 2 };
  static constexpr const char* ControllerName = "RankingBattleClassChange";
  static constexpr const char* AnimationNameStatus = "Status";
  static constexpr const char* AnimationNameRankUpTrigger = "Up";
  static constexpr const char* AnimationNameRankDownTrigger = "Down";
  static constexpr const char* AnimationNameRankStayTrigger = "Stay";
  static constexpr const char* AnimationNameEnd = "End";
  static constexpr const char* ChangeIconEvent = "OnChangeIcon";

  static RankingBattleClassChangeDialog* Create(platform::engine::GameObject* parent);
  void Initialize() {}
  void OpenDialog(const Utility::NumeralEx& score, int32_t order, RankingClass lastRankingClass,
                  RankingClass nowRankingClass, RankingClassChangeDirectionType rankingClassUpDirectionType,
                  bool isHighestRankingUp, std::function<void()> onCloseAction);
  // The direction's switch of the big badge to the new class.
  void OnChangeIcon();
  void OnClick();
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;
  platform::ui::Animator* GetAnimator() const { return animator_.Get(); }

  AnimationType GetAnimationType() const { return animationType_; }
  // The class the big badge shows.
  RankingClass IconClass() const { return iconClass_; }
  bool IsHighestRankingUp() const { return isHighestRankingUp_; }
  // Badges flown so far (one at the close of a raised highest class).
  int FlownBadges() const { return flownBadges_; }
  SeDefine RunningSe() const { return runningSe_; }
  TextEx* StatusText() const { return statusText_.Get(); }
  TextEx* OrderText() const { return orderText_.Get(); }
  TextEx* ScoreText() const { return scoreText_.Get(); }
  CommonButton* Button() const { return button_.Get(); }

 protected:
  void Update() override;

 private:
  void SetIcon(RankingClass rankingClass);
  void Finish();
  // The state the direction plays after "Status", or empty for none.
  std::string DirectionState() const;

  AnimationType animationType_ = AnimationType::Start;
  RankingClassChangeDirectionType direction_ = RankingClassChangeDirectionType::None;
  RankingClass nowRankingClass_ = RankingClass::None;
  RankingClass iconClass_ = RankingClass::None;
  bool isHighestRankingUp_ = false;
  int flownBadges_ = 0;
  SeDefine runningSe_ = SeDefine::None;
  SoundManager::Handle soundData_;
  std::function<void()> onCloseAction_;
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<CommonButton> button_;
  platform::engine::Handle<TextEx> scoreText_, orderText_, lastClassText_, nowClassText_, statusText_;
  platform::engine::Handle<platform::ui::Image> iconImage_;
  std::vector<platform::engine::Handle<platform::ui::Image>> nextIconImages_;
};

class RankingBattleScoreDialog : public platform::engine::Behaviour {
 public:
  enum class AnimationType { Open = 0, Stay = 1, Close = 2 };
  static constexpr const char* ControllerName = "RankingBattleScore";
  static constexpr const char* AnimationNameOpen = "Open";
  static constexpr const char* AnimationNameClose = "Close";

  static RankingBattleScoreDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager) { playerDataManager_ = &playerDataManager; }
  void OpenDialog(const Utility::NumeralEx& score, const Utility::NumeralEx& highScore,
                  std::function<void()> onCloseAction);
  void OnClickClose();

  AnimationType GetAnimationType() const { return animationType_; }
  bool IsNewRecord() const;
  TextEx* ScoreText() const { return scoreText_.Get(); }
  TextEx* HighScoreText() const { return highScoreText_.Get(); }
  CommonButton* CloseButton() const { return closeButton_.Get(); }
  bool IsScoreSoundPlaying() const { return scoreSoundPlaying_; }
  platform::ui::Animator* GetAnimator() const { return animator_.Get(); }

 private:
  void OnOpened();
  void Finish();

  PlayerDataManager* playerDataManager_ = nullptr;
  AnimationType animationType_ = AnimationType::Open;
  platform::engine::Handle<platform::ui::Animator> animator_;
  bool scoreSoundPlaying_ = false;
  SoundManager::Handle scoreSound_;
  std::function<void()> onCloseAction_;
  platform::engine::Handle<CommonButton> closeButton_;
  platform::engine::Handle<TextEx> scoreText_, highScoreText_, newRecordText_;
  std::vector<platform::engine::Handle<platform::ui::Image>> classIconList_;
};

}  // namespace Orvane::MainGame::RankingBattle
