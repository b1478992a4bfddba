/*
 * Declares a list cell that shows two rewards of one rank side by side, and a derived cell that
 * adds two count texts. Initialize takes the click callback and the scroll, SetData supplies a
 * rank's values, and SetIcon covers a single slot. The bool isPremium picks the slot throughout:
 * false is index 0 of the slot array, true is index 1. Widgets are held through handles, while the
 * names of animation states are kept as plain strings that callers can read without asking an
 * animator.
 */
#pragma once
// One rank of the season pass's reward track: its badge, the free and the premium
// reward slot, the lock over the premium slot without the pass, and the place of the
// current-rank marker. The loop panel stands for the ranks past the listed ones.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "ui/lists/InfinityScrollChild.h"

namespace platform::ui {
class Animator;
class ScrollRect;
}

namespace Orvane {

// Forward declarations are enough here because these types appear only as pointers and handle
// arguments. Code that calls into a widget returned by a getter must include that widget's own
// header.
class GradationController;
class IItemStatusData;
class ItemCountIcon;
class NoticeIcon;
class TextEx;

class PassRewardPanel : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  using Color = platform::engine::Color;
  static constexpr const char* TemplateName = "PassRewardPanel";
  static constexpr platform::engine::Vector2 CellSize{900, 190};
  // Channels are written as 8-bit values over 255.0f because Color holds fractions of one: 188 /
  // 255.0f is about 0.737. The f matters, since 188 / 255 in integers would give 0. Top and Bottom
  // colours form a pair for a two-colour gradation, while a Default colour stands alone.
  static constexpr Color ArrowTopColor{188 / 255.0f, 24 / 255.0f, 242 / 255.0f, 1};
  static constexpr Color ArrowBottomColor{252 / 255.0f, 87 / 255.0f, 242 / 255.0f, 1};
  static constexpr Color ArrowDefaultColor{212 / 255.0f, 141 / 255.0f, 195 / 255.0f, 1};
  static constexpr Color NormalTopColor{153 / 255.0f, 246 / 255.0f, 255 / 255.0f, 1};
  static constexpr Color NormalBottomColor{128 / 255.0f, 170 / 255.0f, 255 / 255.0f, 1};
  static constexpr Color PremiumTopColor{255 / 255.0f, 255 / 255.0f, 128 / 255.0f, 1};
  static constexpr Color PremiumBottomColor{255 / 255.0f, 191 / 255.0f, 128 / 255.0f, 1};
  static constexpr Color DefaultColor{218 / 255.0f, 226 / 255.0f, 242 / 255.0f, 1};
  static constexpr const char* ScaleMoveAnimationName = "Move";
  static constexpr const char* ScaleStayAnimationName = "Stay";
  static constexpr const char* GrayMaterial = "grayMaterial";
  static constexpr const char* ScaleAnimatorName = "PassRewardScale";
  static constexpr const char* RankUpAnimatorName = "PassRankUp";

  // One reward slot.
  struct RewardPanel {
    // The slot refers to its widgets through handles, so Get() has to be checked for null before
    // use.
    platform::engine::Handle<ItemCountIcon> itemCountIcon;
    platform::engine::Handle<GradationController> gradation;
    platform::engine::Handle<NoticeIcon> noticeIcon;
    platform::engine::Handle<platform::engine::GameObject> sunBurst;
    platform::engine::Handle<platform::engine::GameObject> getCoverObject;
    // The state the slot's scale animator plays ("Move" while claimable).
    std::string scaleState;
    platform::engine::Handle<platform::ui::Animator> scaleAnimator;
    // False until a reward is set, so a freshly built slot counts as empty.
    bool hasItem = false;
  };

  static void RegisterTemplate();
  // The parts on a node of CellSize.
  static void BuildParts(platform::ui::Node& n, PassRewardPanel& panel);

  platform::ui::RectTransform* GetRectTransform() override;
  // onClickButton(false) for the free slot, (true) for the premium one.
  void Initialize(std::function<void(bool)> onClickButton, platform::ui::ScrollRect* scroll);
  // Both arrays have exactly two entries, as many as there are slots, so a caller has to fill both
  // even when it cares about one. The status data is taken as pointers to const, so the panel
  // can't change it through them.
  void SetData(int32_t rank, const std::array<const IItemStatusData*, 2>& itemStatusDataList,
               const std::array<int32_t, 2>& countList, bool isOpen, bool isOpenPremium, bool isGet1, bool isGet2,
               bool isNowRank);
  void SetIcon(bool isPremium, const IItemStatusData* itemStatusData, int32_t count, bool isOpen, bool isOpenPremium,
               bool isGet);
  // The badge's rank-up state, from its start.
  void RankUpAnimation(bool isPremium);

  int32_t Rank() const { return rank_; }
  // Returns a reference to the live slot, not a snapshot: later updates show through it, and it
  // must not be kept longer than the panel.
  const RewardPanel& Slot(bool isPremium) const { return rewardPanelList_[isPremium ? 1 : 0]; }
  platform::engine::GameObject* NormalItemIcon() const;
  platform::engine::GameObject* PremiumItemIcon() const;
  platform::engine::GameObject* RigParent() const { return rigParent_.Get(); }
  platform::engine::GameObject* PremiumPassOnlyObject() const { return premiumPassOnlyObject_.Get(); }
  TextEx* RankText() const { return rankText_.Get(); }
  platform::ui::Image* ArrowMask() const { return arrowMask_.Get(); }
  GradationController* ArrowImage() const { return arrowImage_.Get(); }
  platform::ui::Image* RankBackImage() const { return rankBackImage_.Get(); }
  const std::string& RankState() const { return rankState_; }
  const std::string& RankUpState() const { return rankUpState_; }

 protected:
  int32_t rank_ = 0;
  platform::engine::Handle<TextEx> rankText_;
  platform::engine::Handle<platform::ui::Image> rankBackImage_;
  platform::engine::Handle<platform::ui::Image> arrowMask_;
  platform::engine::Handle<GradationController> arrowImage_;
  // Index 0 is the free slot and index 1 the premium one. Slot() depends on this order.
  std::array<RewardPanel, 2> rewardPanelList_;
  platform::engine::Handle<platform::engine::GameObject> premiumPassOnlyObject_;
  platform::engine::Handle<platform::engine::GameObject> rigParent_;
  std::string rankState_;
  std::string rankUpState_;
  platform::engine::Handle<platform::ui::Animator> rankAnimator_;
  platform::engine::Handle<platform::ui::Animator> rankUpAnimator_;

 private:
  // Static, so the animator and the state come in as arguments and nothing is read from the panel.
  // That lets a slot's animator and the badge's go through the same helper.
  static void Play(platform::ui::Animator* animator, const std::string& state, bool fromStart);
};

class LoopPassRewardPanel : public PassRewardPanel {
 public:
  static LoopPassRewardPanel* Create(platform::engine::GameObject* parent);
  // This overload would hide the base's eight-argument SetData by C++ name lookup; the using
  // declaration below brings it back, so both can be called on a loop panel. Neither is virtual:
  // through a PassRewardPanel pointer only the base version can be reached.
  void SetData(int32_t gettingCount, int32_t remainingCount, int32_t maxCount);
  using PassRewardPanel::SetData;

  TextEx* RewardCountText() const { return rewardCountText_.Get(); }
  TextEx* PossibleGetCountText() const { return possibleGetCountText_.Get(); }

 private:
  platform::engine::Handle<TextEx> rewardCountText_;
  platform::engine::Handle<TextEx> possibleGetCountText_;
};

}  // namespace Orvane
