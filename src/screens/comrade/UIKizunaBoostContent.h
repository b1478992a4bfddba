#pragma once
// The bond board tab: every bond node on a board that pans and zooms, joined by arrowed
// lines to the nodes it opens; the detail panel of the selected node and its level-up
// button (tap or hold, one level a step). The tab spends nothing: the controller counts
// the spent points from the node levels. The board scale is kept by the controller.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/SoundDefine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "screens/comrade/KizunaBoostButton.h"
#include "shell/CommonButton.h"
#include "shell/NoticeDialog.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "ui/channels/IChannelManager.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {
class ItemStatusDialogManager;
class KizunaBoostController;
class KizunaBoostData;
class MainSkillManager;
class SpecialMoveStatusController;
}  // namespace Orvane

namespace Orvane::MainGame::UIComradeStatus {

class UIKizunaBoostContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  using Vector2 = platform::engine::Vector2;
  static constexpr Vector2 ScrollScaleRange{0.5f, 1.2f};
  static constexpr float ScrollStep = 0.1f;
  static constexpr float ZoomTime = 0.1f;
  static constexpr float ScrollTime = 0.5f;
  static constexpr Vector2 ViewportSize{1000, 1000};
  static constexpr const char* ValueColor = "ffff66";

  // The board's extent: the content size and the content's place, from the grid.
  struct BoardSize {
    Vector2 size;
    Vector2 center;
  };
  struct GridPoint {
    int32_t x = 0, y = 0;
  };
  static BoardSize Measure(const std::vector<GridPoint>& points, Vector2 viewport);
  // The scale one zoom step leads to from `now` (rounded to a tenth), or none past the ends.
  static std::optional<float> NextScrollScale(float now, bool zoomin);
  // Where the content goes to show a node at `local` (content units), clamped to the board.
  static Vector2 ScrollTarget(Vector2 local, Vector2 contentSize, float scale, Vector2 viewport);

  // The tab's views under parent; noticeDialog is the scene's shared notice.
  static UIKizunaBoostContent* Create(platform::engine::GameObject* parent, NoticeDialog* noticeDialog);

  // Builds the board once.
  void Initialize(SpecialMoveStatusController& specialMoveStatusController,
                  KizunaBoostController& kizunaBoostController, MainSkillManager& mainSkillManager,
                  ItemStatusDialogManager* itemStatusDialogManager);

  void Open(int value = -1) override;
  void Close() override;

  void OnClickButton(KizunaBoostButton* button);
  void OnLevelUp();
  void SkillUIUpdate();
  void UIUpdate();
  void UpdateNoticeIcon();
  void SetScrollContentScale(float scale, bool isSave);
  // Starts a zoom step; refused past the ends or while one runs.
  bool ScrollZoom(bool zoomin);
  // Starts the scroll to a node; false when it already sits at its place.
  bool ScrollAnimation(KizunaBoostButton* button);
  void OnClickSkillInfo();

  // The tab's badge lives on its tab button.
  void SetTabNoticeIcon(NoticeIcon* icon) { noticeIcon_ = icon; }
  // The interface sounds, for a test to follow; by default the app's sound.
  void SetSePlayer(std::function<void(SeDefine)> play) { playSe_ = std::move(play); }

  KizunaBoostData* SelectData() const;
  KizunaBoostButton* SelectButton() const { return selectButton_.Get(); }
  KizunaBoostButton* ButtonOf(int32_t id) const;
  KizunaBoostButton* InvocationButton() const { return invocationButton_.Get(); }
  const std::vector<KizunaBoostButton*>& KizunaBoostButtonList() const { return kizunaBoostButtonList_; }
  SelectStatusButton* LevelUpButton() const { return levelUpButton_.Get(); }
  SelectStatusButton* ZoominButton() const { return zoominButton_.Get(); }
  SelectStatusButton* ZoomoutButton() const { return zoomoutButton_.Get(); }
  CommonButton* SkillInfoButton() const { return skillInfoButton_.Get(); }
  TextEx* HavePointText() const { return havePointText_.Get(); }
  TextEx* UsePointText() const { return usePointText_.Get(); }
  TextEx* SkillNameText() const { return skillNameText_.Get(); }
  TextEx* SkillLevelText() const { return skillLevelText_.Get(); }
  TextEx* SkillValueText() const { return skillValueText_.Get(); }
  platform::ui::Image* SkillIconImage() const { return skillIconImage_.Get(); }
  platform::engine::GameObject* CostRow() const { return costRow_.Get(); }
  NoticeIcon* TabNoticeIcon() const { return noticeIcon_.Get(); }
  bool IsTabBadge() const { return isTabBadge_; }
  platform::ui::RectTransform* Content() const { return content_.Get(); }
  platform::ui::ScrollRect* ScrollView() const { return scrollView_.Get(); }
  const BoardSize& Board() const { return board_; }
  float ContentScale() const;
  bool IsZooming() const { return zoom_.has_value(); }
  bool IsScrolling() const { return scroll_.has_value(); }
  bool IsFirst() const { return isFirst_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Tween {
    float timer = 0;
    float fromScale = 1, toScale = 1;
    Vector2 from{}, to{};
    bool started = false;
  };
  void PlaySe(SeDefine se);
  void HoldBackKey(bool hold);
  void Listen(void* event, int64_t id) { listeners_.emplace_back(event, id); }

  KizunaBoostController* kizunaBoostController_ = nullptr;
  SpecialMoveStatusController* specialMoveStatusController_ = nullptr;
  ItemStatusDialogManager* itemStatusDialogManager_ = nullptr;
  bool isFirst_ = true;
  bool isBuilt_ = false;
  bool isTabBadge_ = false;
  bool backKeyHeld_ = false;
  bool coverHeld_ = false;
  BoardSize board_;
  std::optional<Tween> zoom_;
  std::optional<Tween> scroll_;
  std::vector<std::pair<void*, int64_t>> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::function<void(SeDefine)> playSe_;

  std::vector<KizunaBoostButton*> kizunaBoostButtonList_;
  std::vector<platform::engine::Handle<KizunaBoostButton>> buttons_;
  platform::engine::Handle<KizunaBoostButton> selectButton_;
  platform::engine::Handle<KizunaBoostButton> invocationButton_;
  platform::engine::Handle<platform::ui::ScrollRect> scrollView_;
  platform::engine::Handle<platform::ui::RectTransform> content_;
  platform::engine::Handle<TextEx> havePointText_, usePointText_, skillNameText_, skillLevelText_, skillValueText_;
  platform::engine::Handle<platform::ui::Image> skillIconImage_;
  platform::engine::Handle<platform::engine::GameObject> costRow_;
  platform::engine::Handle<CommonButton> skillInfoButton_;
  platform::engine::Handle<SelectStatusButton> levelUpButton_, zoominButton_, zoomoutButton_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
};

}  // namespace Orvane::MainGame::UIComradeStatus
