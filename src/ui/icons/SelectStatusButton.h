#pragma once
// The shared action button with a few looks (by convention 0 possible, 1 impossible,
// 2 at the maximum) and an optional badge.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"

namespace Orvane {

class SelectStatusButton : public CommonScrollButton {
 public:
  struct StatusData {
    std::string sprite;
    platform::engine::Color textColor{1, 1, 1, 1};
    std::string material;
  };
  static constexpr int PossibleIndex = 0;
  static constexpr int ImpossibleIndex = 1;
  static constexpr int MaxIndex = 2;

  // The template with the three standard looks and a badge in its corner.
  static SelectStatusButton* Create(const std::string& name, platform::engine::GameObject* parent);

  void SetStatus(int index, bool isEnabled, bool isNoticeIcon);
  void SetStatus(int index, bool isEnabled) { SetStatus(index, isEnabled, isEnabled); }
  void SetPossible(bool isPossible, bool isNoticeIcon);
  void SetPossible(bool isPossible) { SetPossible(isPossible, isPossible); }

  int StatusIndex() const { return statusIndex_; }
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }
  void SetBadge(NoticeIcon* badge) { noticeIcon_ = badge; }
  std::vector<StatusData>& StatusDataList() { return statusDataList_; }
  void AddChangeMaterialImage(platform::ui::Graphic* graphic) { changeMaterialImageList_.emplace_back(graphic); }

 private:
  std::vector<platform::engine::Handle<platform::ui::Graphic>> changeMaterialImageList_;
  std::vector<StatusData> statusDataList_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  int statusIndex_ = -1;
};

}  // namespace Orvane
