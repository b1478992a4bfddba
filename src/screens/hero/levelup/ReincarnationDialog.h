#pragma once
// The reincarnation dialog: three typed pages that explain reincarnation, the question
// whether the tutorials are played again, then the one fixed order of saves, the reset
// flag, the tutorial switch and the level-ups of every duplicate copy, the direction
// (five sequences that follow the direction rig's own track time and its events, four
// timed sounds) and, on the tap, the fade to the title scene that applies the reset.
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/rig/Skeleton.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/SoundManager.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"

namespace Orvane {

class PlayerDataManager;
class SelectStatusButton;
class StandardCommonDialog;

class ReincarnationDialog : public TaskDialog {
 public:
  using Color = platform::engine::Color;
  static constexpr int MaxPage = 3;
  static constexpr float TypeDelay = 0.03f;
  static constexpr float FadeTime = 0.2f;
  static constexpr float FrameScale = 1.4f;
  static constexpr float ScreenMargin = 50.0f;
  static constexpr Color BackTopStart{10 / 255.0f, 10 / 255.0f, 38 / 255.0f, 1};
  static constexpr Color BackBottomStart{0, 106 / 255.0f, 128 / 255.0f, 1};
  static constexpr Color BackTopEnd{19 / 255.0f, 19 / 255.0f, 77 / 255.0f, 1};
  static constexpr Color BackBottomEnd{0, 213 / 255.0f, 1, 1};

  static ReincarnationDialog* Create(platform::engine::GameObject* parent);

  // Once, after the template is made: binds the controls, resets the pages and reads the
  // direction rig's event timeline.
  void Initialize(PlayerDataManager* playerDataManager);
  void OpenDialog() override;
  // Closing starts the next opening on page 1, typed again.
  void CloseDialog() override;
  void SetPage(int nextPage);
  void OnClickScreenButton();

  // The frame's height at the end of the enlargement: it grows until, scaled, it covers
  // the dialog with a margin.
  static float EndHeight(float frameHeight, float dialogHeight) {
    const float grow = (dialogHeight + ScreenMargin - frameHeight * FrameScale) / FrameScale;
    return frameHeight + (grow > 0 ? grow : 0);
  }

  int Page() const { return page_; }
  int AnimationPage() const { return animationPage_; }
  bool IsAnimation() const { return isAnimation_; }
  bool IsReincarnationBefore() const { return isReincarnation_; }
  // The question's answer once given (true: play the tutorials again).
  bool Answer() const { return answer_; }
  const std::vector<SoundManager::Handle>& SoundDataList() const { return soundDataList_; }
  // The direction rig's events, as read at Initialize.
  const std::vector<platform::rig::EventData>& EventTimeline() const { return eventTimelineList_; }
  // The hero material's two colours.
  Color BlackColor() const;
  Color MainColor() const;
  // The question dialog while it is open.
  StandardCommonDialog* Question() const { return question_.Get(); }

  CommonButton* ReincarnateButton() const { return bottuon_.Get(); }
  SelectStatusButton* NextButton() const { return nextButton_.Get(); }
  SelectStatusButton* BackButton() const { return backButton_.Get(); }
  platform::ui::Button* SkipButton() const { return skipButton_.Get(); }
  CommonButton* InfoButton() const { return previousLifeDungeonInfoButton_.Get(); }
  TextEx* Text1() const { return text1_.Get(); }
  TextEx* Text2() const { return text2_.Get(); }
  platform::ui::Button* ScreenButton() const { return screenButton_.Get(); }
  platform::ui::RectTransform* DialogParent() const { return dialogParent_.Get(); }
  platform::ui::CanvasGroup* DiscriptionStatusGroup() const { return discriptionStatusGroup_.Get(); }
  GradationController* BackgroundGradation() const { return backgroundGradation_.Get(); }
  Color BackgroundTop() const { return backTop_; }
  Color BackgroundBottom() const { return backBottom_; }
  platform::rig::SkeletonGraphic* ReincarnationAnimation() const { return reincarnationAnimation_.Get(); }
  platform::rig::SkeletonGraphic* Circle1Animation() const { return circle1Animation_.Get(); }
  platform::rig::SkeletonGraphic* Circle2Animation() const { return circle2Animation_.Get(); }
  platform::engine::GameObject* HeroParent() const { return heroParent_.Get(); }
  platform::ui::CanvasGroup* HeroCanvasGroup() const { return heroCanvasGroup_.Get(); }
  platform::rig::SkeletonGraphic* HeroAnimation() const { return heroAnimation_.Get(); }
  platform::ui::Image* HeroShadowImage() const { return heroShadowImage_.Get(); }
  TextEx* CompleteText() const { return completeText_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  std::string Text1Of(int page) const;
  std::string Text2Of(int page) const;
  void ShowButtonAtLastPage();
  platform::async::Task<void> ConfirmFlow();
  void StartDirection();
  // The direction rig's track 0 time; past every event when the track is empty.
  float TrackTime() const;
  // The events of one name by time; 0 for an index past them.
  float EventTime(const char* name, size_t index) const;
  bool HasEvent(const char* name, size_t index) const;
  // One span of a sequence: each frame the progress from the track time between the two
  // event times, until the end time is reached, when apply(1) sets the end values.
  platform::async::Sequence Span(float start, float end, std::function<void(float)> apply);
  platform::async::Sequence ScreenScaleSequence();
  platform::async::Sequence CatScaleSequence();
  platform::async::Sequence CatColorSequence();
  platform::async::Sequence BackColorSequence();
  platform::async::Sequence CompleteTextSequence();
  void SetBlackColor(Color c);
  void SetMainColor(Color c);
  void ApplyHeroTint();
  void SetBackground(Color top, Color bottom);

  PlayerDataManager* playerDataManager_ = nullptr;
  bool isAnimation_ = false;
  bool isReincarnation_ = false;
  bool answer_ = true;
  bool confirming_ = false;
  int page_ = 1;
  int animationPage_ = 0;
  std::vector<SoundManager::Handle> soundDataList_;
  std::vector<platform::rig::EventData> eventTimelineList_;
  std::shared_ptr<platform::rig::MaterialInstance> colorChangeMaterial_;
  Color backTop_ = BackTopStart;
  Color backBottom_ = BackBottomStart;
  platform::engine::Handle<StandardCommonDialog> question_;

  platform::engine::Handle<CommonButton> bottuon_;
  platform::engine::Handle<SelectStatusButton> nextButton_;
  platform::engine::Handle<SelectStatusButton> backButton_;
  platform::engine::Handle<platform::ui::Button> skipButton_;
  platform::engine::Handle<CommonButton> previousLifeDungeonInfoButton_;
  platform::engine::Handle<TextEx> text1_;
  platform::engine::Handle<TextEx> text2_;
  platform::engine::Handle<platform::ui::Button> screenButton_;
  platform::engine::Handle<platform::ui::RectTransform> dialogParent_;
  platform::engine::Handle<platform::ui::CanvasGroup> discriptionStatusGroup_;
  platform::engine::Handle<GradationController> backgroundGradation_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> reincarnationAnimation_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> circle1Animation_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> circle2Animation_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> dustAnimation_;
  platform::engine::Handle<platform::engine::GameObject> heroParent_;
  platform::engine::Handle<platform::ui::CanvasGroup> heroCanvasGroup_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> heroAnimation_;
  platform::engine::Handle<platform::ui::Image> heroShadowImage_;
  platform::engine::Handle<TextEx> completeText_;
};

}  // namespace Orvane
