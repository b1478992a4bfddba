#pragma once
// A badge: it tells the player something can be done. Badges form chains: a badge is
// lit while it is not locked and either its own state is set or a badge below it (a
// source) is lit, and every change climbs to the badges above it (its targets). A badge
// that announces a reward through a video ad shows the film picture, unless the player
// holds the ad-skip right; a Normal badge anywhere below wins over a film one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

namespace Utility {
class UserCommonManager;
}

class NoticeIconLinks;

class NoticeIcon : public platform::engine::Behaviour {
 public:
  NoticeIcon();
  ~NoticeIcon() override;

  // A higher value wins when badges combine.
  enum class NoticeType : int32_t { None = 0, Movie = 1, Normal = 2 };

  static constexpr const char* AnimationName = "NoticeIcon";
  static constexpr const char* DefaultSprite = "Badge/Notice";
  static constexpr const char* DefaultMovieSprite = "Badge/Movie";

  // The pulse every badge plays (data/ui/animators/NoticeIcon.json), read once.
  static std::shared_ptr<const platform::ui::AnimatorController> PulseController();
  // A badge with its picture and pulse, hidden until lit.
  static NoticeIcon* Create(const std::string& name, platform::engine::GameObject* parent, bool isMovie = false);

  // Own state Movie (a film badge) or Normal when active, None when not.
  void SetActive(bool isActive);
  void SetActive(NoticeType type);
  // A locked badge is hidden and counts as out for its targets, whatever its sources.
  void SetLock(bool isLock);
  bool IsLock() const;
  // The target learns this badge's state at this badge's next change. Linking the same
  // target again changes nothing.
  void AddConnectIcon(NoticeIcon* target);
  // Later changes no longer reach the target; a target that counts this badge as lit
  // keeps counting it until this badge goes away.
  void RemoveConnectIcon(NoticeIcon* target);

  NoticeType IconType() const;
  void SetIconType(NoticeType type);
  NoticeType OwnType() const;
  // Lit: not locked and something to show (the object is active exactly then).
  bool IsLit() const;
  // Recomputes the picture of this badge and of every badge above it.
  void IconUpdate();

  bool IsMovie() const { return isMovie_; }
  void SetIsMovie(bool isMovie) { isMovie_ = isMovie; }
  bool IsNativeSize() const;
  void SetIsNativeSize(bool isNativeSize);
  // The lit badges that have this one as a target.
  size_t SourceCount() const;
  platform::ui::Image* IconImage() const;
  void SetParts(platform::ui::Animator* animator, platform::ui::Image* iconImage, std::string noticeSprite,
                std::string movieSprite);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  friend class NoticeIconLinks;
  void ActiveCheck();
  platform::ui::Image* ResolveImage();
  void ForgetImage();
  static bool IsAdSkip();

  // The chain lives in the engine's badge table: this badge's slot there holds its
  // state, its targets and the count of its lit sources.
  NoticeIconLinks* links_ = nullptr;
  uint32_t slot_ = 0;
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<platform::ui::Image> iconImage_;
  // The image the slot draws on, and the listener that tells the slot when it goes.
  platform::engine::Handle<platform::ui::Image> shownImage_;
  uint64_t imageListener_ = 0;
  bool isMovie_ = false;
  platform::engine::Handle<Utility::UserCommonManager> clock_;
  uint64_t adSkipListener_ = 0;
};

}  // namespace Orvane
