#pragma once
// What the ad-skip right (special status AdSkip) changes on the screens: a button that
// invites the player to get it while it is not held, film symbols that turn into skip
// symbols while it is held, and the HUD's icon with the time left of a limited right.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/async/Disposable.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "ui/icons/ItemIcon.h"

namespace Orvane {

class SpecialStatusData;
namespace Utility {
class UserCommonManager;
}

class AdAllSkipButton : public CommonButton {
 public:
  static constexpr float AnimationDelay = 0.5f;

  // The button with its attention mark.
  static AdAllSkipButton* Create(const std::string& name, platform::engine::GameObject* parent);

  // The ad-skip status the screen reads (it must outlive the button).
  void Initialize(const SpecialStatusData* specialStatusData) { specialStatusData_ = specialStatusData; }
  void SetActive(bool isActive);
  void SetAnimationParentObject();

  platform::engine::GameObject* AnimationParentObject() const { return animationParentObject_.Get(); }
  void SetAnimationParentObject(platform::engine::GameObject* object) { animationParentObject_ = object; }

 private:
  bool IsHeld() const;
  platform::async::Sequence TimeSequence();

  platform::engine::Handle<platform::engine::GameObject> animationParentObject_;
  const SpecialStatusData* specialStatusData_ = nullptr;
};

class AdVideoIcon : public platform::engine::Behaviour {
 public:
  static constexpr const char* DefaultVideoTexture = "Icon/AdVideo";
  static constexpr const char* DefaultSkipTexture = "Icon/AdSkip";

  void AddIcon(platform::ui::RawImage* image) { adVideoIconList_.emplace_back(image); }
  void SetTextures(std::string video, std::string skip) {
    adVideoIconSprite_ = std::move(video);
    adVideoSkipIconSprite_ = std::move(skip);
  }
  void IconUpdate();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<platform::engine::Handle<platform::ui::RawImage>> adVideoIconList_;
  std::string adVideoIconSprite_ = DefaultVideoTexture;
  std::string adVideoSkipIconSprite_ = DefaultSkipTexture;
  platform::engine::Handle<Utility::UserCommonManager> clock_;
  uint64_t adSkipListener_ = 0;
};

class LimitedAdSkipIcon : public ItemIcon {
 public:
  // The icon with its time text under it.
  static LimitedAdSkipIcon* Create(const std::string& name, platform::engine::GameObject* parent);

  using ItemIcon::SetData;
  // Shown only while the right is held and limited in time; the status must outlive
  // the icon or be replaced first.
  void SetData(SpecialStatusData* specialStatusData);
  void SetTime();

  TextEx* TimeText() const { return timeText_.Get(); }
  void SetTimeText(TextEx* text) { timeText_ = text; }

 protected:
  void OnDestroy() override;

 private:
  bool IsShown() const;
  void Unbind();

  platform::engine::Handle<TextEx> timeText_;
  platform::async::DisposablePtr timeDisposable_;
  SpecialStatusData* specialStatusData_ = nullptr;
  int64_t statusListener_ = 0;
};

}  // namespace Orvane
