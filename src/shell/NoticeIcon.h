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

class NoticeIcon : public platform::engine::Behaviour {
 public:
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
  bool IsLock() const { return isLock_; }
  // The target learns this badge's state at this badge's next change.
  void AddConnectIcon(NoticeIcon* target);
  void RemoveConnectIcon(NoticeIcon* target);

  NoticeType IconType() const { return iconType_; }
  void SetIconType(NoticeType type) { iconType_ = type; }
  NoticeType OwnType() const { return noticeType_; }
  // Lit: not locked and something to show (the object is active exactly then).
  bool IsLit() const { return lit_; }
  // Recomputes the picture of this badge and of every badge above it.
  void IconUpdate();

  bool IsMovie() const { return isMovie_; }
  void SetIsMovie(bool isMovie) { isMovie_ = isMovie; }
  bool IsNativeSize() const { return isNativeSize_; }
  void SetIsNativeSize(bool isNativeSize) { isNativeSize_ = isNativeSize; }
  size_t SourceCount() const { return connectSourceIconList_.size(); }
  platform::ui::Image* IconImage() const;
  void SetParts(platform::ui::Animator* animator, platform::ui::Image* iconImage, std::string noticeSprite,
                std::string movieSprite);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ActiveCheck();
  // `changed`: this badge's own inputs changed (else it stops when it shows the same).
  void ActiveCheck(bool adSkip, bool changed);
  void ConnectActive(NoticeIcon* source, bool active, bool adSkip);
  void SetIcon(bool adSkip);
  void IconUpdate(bool adSkip);
  static bool IsAdSkip();

  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<platform::ui::Image> iconImage_;
  std::string noticeIcon_ = DefaultSprite;
  std::string movieIcon_ = DefaultMovieSprite;
  // Targets may go before this badge does, so they are held weakly.
  std::vector<platform::engine::Handle<NoticeIcon>> connectIconList_;
  bool isMovie_ = false;
  bool isNativeSize_ = true;
  NoticeType noticeType_ = NoticeType::None;
  bool isLock_ = false;
  // The lit badges that have this one as a target; a source leaving takes itself out.
  std::vector<NoticeIcon*> connectSourceIconList_;
  NoticeType iconType_ = NoticeType::None;
  bool lit_ = false;
  // The picture on the image: -1 none set yet, 0 the normal one, 1 the film one.
  int8_t shownPicture_ = -1;
  // The two pictures' interned keys, so a change up a chain looks nothing up.
  platform::ui::StringId noticeIconId_ = 0;
  platform::ui::StringId movieIconId_ = 0;
  bool destroyed_ = false;
  platform::engine::Handle<Utility::UserCommonManager> clock_;
  uint64_t adSkipListener_ = 0;
};

}  // namespace Orvane
