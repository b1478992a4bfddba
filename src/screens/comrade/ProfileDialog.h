#pragma once
// The full-screen profile of a comrade or of the hero: the figure idling, the name, the
// evolution count, a profile text and four facts revealed one by one as the comrade
// evolves. Arrows page through the open comrades, wrapping; a tap on the picture hides
// or shows the interface; opening and closing pass behind a fade. It takes no back key.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/types/CostumeType.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"

namespace Orvane {

class ComradeStatusController;
class ComradeStatusData;
class CostumeStatusController;

class ProfileDialog : public platform::engine::Behaviour {
 public:
  // The chosen timings of the fades: out, covered, in; and the interface's fade.
  static constexpr float FadeOutTime = 0.25f;
  static constexpr float FadeWaitTime = 0.1f;
  static constexpr float FadeInTime = 0.25f;
  static constexpr float UiGroupFadeTime = 0.2f;
  static constexpr int ProfileMaskLength = 164;
  static const std::pair<const char*, const char*> HeroBirthday;
  // Month and day by comrade id; an id beyond the table takes id 0's.
  static const std::array<std::pair<const char*, const char*>, 13> BirthdayList;

  static ProfileDialog* Create(platform::engine::GameObject* parent);

  void Initialize(ComradeStatusController& comrades, CostumeStatusController& costumes);
  // For a comrade, or for the hero when there is none.
  void OpenDialog(ComradeStatusData* statusData);
  void OpenDialog(ComradeStatusData& statusData) { OpenDialog(&statusData); }
  void CloseDialog();
  void SetData(ComradeStatusData& comrade);
  void SetHeroData();
  void UpdateRig(CostumeType costumeType);
  void OnClickLeft();
  void OnClickRight();
  void OnClickPicture();

  bool IsShown() const { return GetGameObject().ActiveSelf(); }
  ComradeStatusData* StatusData() const { return statusData_; }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* ProfileText() const { return profileText_.Get(); }
  TextEx* FactText(int k) const { return factTexts_[static_cast<size_t>(k)].Get(); }
  platform::engine::GameObject* FactPlaceholder(int k) const { return factPlaceholders_[static_cast<size_t>(k)].Get(); }
  platform::engine::GameObject* EvolutionBadge() const { return evolutionBadge_.Get(); }
  CommonButton* LeftButton() const { return leftButton_.Get(); }
  CommonButton* RightButton() const { return rightButton_.Get(); }
  platform::ui::CanvasGroup* HiddenUIGroup() const { return hiddenUIGroup_.Get(); }
  platform::ui::Image* FadeImage() const { return fadeImage_.Get(); }
  platform::engine::GameObject* UiParent() const { return uiParent_.Get(); }
  bool IsUiFading() const { return hiddenUIFadeSequence_.IsRunning(); }
  void SetSePlayer(std::function<void(SeDefine)> play) { playSe_ = std::move(play); }

  // The birthday a comrade id shows.
  static std::pair<std::string, std::string> Birthday(int32_t id);

 private:
  platform::async::Sequence StartFadeAnimation(std::function<void()> onFadeOut, std::function<void()> onFadeIn);
  platform::async::Sequence FadeUi(bool show);
  void SetFact(int k, const std::string& text, bool shown);

  platform::engine::Handle<platform::engine::GameObject> uiParent_;
  platform::engine::Handle<CommonButton> leftButton_;
  platform::engine::Handle<CommonButton> rightButton_;
  platform::engine::Handle<CommonButton> closeButton_;
  platform::engine::Handle<platform::engine::GameObject> outerFrameImage_;
  platform::engine::Handle<platform::ui::Button> hiddenUIButton_;
  platform::engine::Handle<platform::ui::CanvasGroup> hiddenUIGroup_;
  platform::engine::Handle<platform::ui::Image> fadeImage_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> comradeAnimation_;
  platform::engine::Handle<TextEx> nameText_;
  platform::engine::Handle<platform::engine::GameObject> evolutionBadge_;
  platform::engine::Handle<TextEx> evolutionText_;
  platform::engine::Handle<TextEx> profileText_;
  // Birthday, tastes, likes, dislikes.
  std::array<platform::engine::Handle<TextEx>, 4> factTexts_;
  std::array<platform::engine::Handle<platform::engine::GameObject>, 4> factPlaceholders_;

  ComradeStatusController* comradeStatusController_ = nullptr;
  CostumeStatusController* costumeStatusController_ = nullptr;
  ComradeStatusData* statusData_ = nullptr;
  platform::async::SequenceHandle hiddenUIFadeSequence_;
  std::function<void(SeDefine)> playSe_;
};

}  // namespace Orvane
