#pragma once
// A rewarded-video draw button: the size of the next draw, the draws left of a day, and
// the cool-down before the next one, watched on the game clock until it ends.
#include <cstdint>
#include <functional>

#include "core/Reference.h"
#include "core/types/GachaType.h"
#include "platform/async/Disposable.h"
#include "platform/engine/GameObject.h"
#include "services/AdButton.h"
#include "services/AdVideo.h"

namespace Orvane {

class NoticeIcon;
class TextEx;

class AdGachaButton : public AdButton {
 public:
  static constexpr const char* GrayMaterial = "grayMaterial";
  using Wait = MainGame::Reference<int64_t>;

  static AdGachaButton* Create(const std::string& name, platform::engine::GameObject* parent);
  static AdVideo VideoOf(GachaType gachaType);

  // waitTime: the seconds left before the next draw, read live; none for no wait.
  void SetButton(GachaType gachaType, int32_t gachaCount, int32_t remainingCount, int32_t maxCount, Action onClickCallback,
                 const Wait* waitTime = nullptr, platform::ui::ScrollRect* scroll = nullptr);
  void DataUpdate(int32_t gachaCount, int32_t remainingCount);
  void SetLock(bool isLock);

  int32_t GachaCount() const { return gachaCount_; }
  int32_t RemainingCount() const { return remainingCount_; }
  bool IsWatching() const { return disposable_ != nullptr; }
  TextEx* LotCountText() const { return lotCountText_.Get(); }
  TextEx* TimerText() const { return timerText_.Get(); }
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int64_t WaitSeconds() const { return waitTime_.Value(); }
  void EnableUpdate();
  void StartWatch();
  void StopWatch();
  void SetTimerText();

  platform::engine::Handle<TextEx> lotCountText_;
  platform::engine::Handle<TextEx> timerText_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  int32_t gachaCount_ = 0;
  int32_t remainingCount_ = 0;
  int32_t maxCount_ = 0;
  bool set_ = false;
  Wait waitTime_;
  Action onClickCallback_;
  platform::async::DisposablePtr disposable_;
  uint64_t adSkipListener_ = 0;
};

}  // namespace Orvane
