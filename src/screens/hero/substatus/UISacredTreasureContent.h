#pragma once
// The sacred treasure tab: every treasure on shelves of five, its level and spare copies,
// one and all level-ups that then bring the levelled treasures into view, and the waiting
// sacred boxes, opened when the tab is shown.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "ui/channels/IChannelManager.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/lists/CommonInfinityScroll.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {

class SacredBoxOpenAnimationScroll;
class SacredTreasureStatusDialog;
class SacredTreasureStatusController;
class SacredTreasureStatusData;

class SacredTreasureIcon : public ItemIcon {
 public:
  static constexpr const char* AnimationNameStay = "Stay";
  static constexpr const char* AnimationName = "Animation";
  static constexpr float NotHavePositionY = 23;
  static constexpr float HasPositionY = 27;
  static constexpr const char* TemplateName = "SacredTreasureIcon";
  // The floating part's animator and its one state; the rarity glow's rig and loop.
  static constexpr const char* FlyController = "SacredTreasureFloat";
  static constexpr const char* FlyState = "SacredTreasureIcon";
  static constexpr const char* EffectRig = "Assets/AssetBundle/UIEffect/SacredTreasureGlow/SacredTreasureGlow_RigData.asset";
  static constexpr const char* EffectAnimation = "animation";
  static constexpr float PressTime = 0.15f;
  static void RegisterTemplate();
  // The glow of a rarity (Common first).
  static platform::engine::Color RarityColor(RarityType rarity);

  void Initialize(std::function<void()> clickCallback, platform::ui::ScrollRect* scrollView);
  using ItemIcon::SetData;
  // levelUpTime: the unscaled time of the treasure's last level-up, negative for none; the
  // stars of a level-up still running then go on where they are now.
  void SetData(SacredTreasureStatusData* statusData, float levelUpTime);
  // A plain picture (the skill popups): no tap, no level-up mark, no glows, no floating.
  void SetIconMode();
  // A long press without repeat; neither is used by the tab.
  void SetPress(std::function<void()> pressCallback);
  void ButtonPointerExit();

  SacredTreasureStatusData* GetSacredTreasureStatusData() const { return data_; }
  CommonScrollButton* Button() const { return button_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* QuantityCountText() const { return quantityCountText_.Get(); }
  platform::ui::Image* QuantityGauge() const { return quantityGauge_.Get(); }
  platform::engine::GameObject* GaugeParent() const { return gaugeParent_; }
  platform::engine::GameObject* LevelLine() const { return levelLine_; }
  platform::engine::GameObject* PossibleLevelUpIcon() const { return possibleLevelUpIconObject_; }
  platform::ui::Image* BackEffect() const { return backEffect_.Get(); }
  platform::ui::Animator* StarAnimator() const { return starAnimator_.Get(); }
  // The floating animator's own height, and whether it floats.
  float FloatHeight() const;
  bool IsFloating() const;
  platform::ui::Animator* FlyAnimator() const { return flyAnimator_.Get(); }
  platform::ui::Graphic* Effect() const { return effect_.Get(); }

 private:
  platform::engine::Handle<CommonScrollButton> button_;
  platform::engine::GameObject* gaugeParent_ = nullptr;
  platform::engine::GameObject* levelLine_ = nullptr;
  platform::engine::Handle<platform::ui::Image> quantityGauge_;
  platform::engine::Handle<platform::ui::Image> backEffect_;
  platform::engine::Handle<platform::ui::Animator> starAnimator_;
  platform::engine::Handle<platform::ui::Animator> flyAnimator_;
  platform::engine::Handle<platform::ui::Graphic> effect_;
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::GameObject* possibleLevelUpIconObject_ = nullptr;
  platform::engine::Handle<TextEx> quantityCountText_;
  SacredTreasureStatusData* data_ = nullptr;
};

class UISacredTreasureContent : public Utility::CommonInfinityScroll<SacredTreasureIcon>, public IChannelContent {
 public:
  static constexpr int Columns = 5;
  static constexpr float ScrollTime = 0.2f;

  static UISacredTreasureContent* Create(const std::string& name, platform::engine::GameObject* parent);

  void Initialize(SacredTreasureStatusController& sacredTreasureStatusController);
  void Open(int value = -1) override;
  void Close() override;
  bool IsOpenDialog() override { return isAnimation_; }
  void ResetInfo() override;

  // One treasure: every spare copy or one; with isAnimation, scrolls to show it.
  void OnLevelUp(SacredTreasureStatusData& data, bool isMaxLevelUp, bool isAnimation);
  void OnAllLevelUp();
  void SetLevelUpItemInside(std::vector<int32_t> idList);
  // Opens the waiting boxes, then the show and the first-get dialogs; once at a time.
  void CheckSacredBox();
  void SetNoticeIcon();

  // The row to scroll to for the levelled treasures' rows (one entry each, ascending
  // ids) and whether each is visible, or -1 to stay.
  static int LevelUpScrollRow(const std::vector<int>& rows, const std::vector<bool>& visible, int rowCount,
                              int screenLineCount);

  // The show of opened boxes (their treasure ids, box order) and a first-get dialog; each
  // calls its done action when it closes. Unset, the tab's own show and dialog are used.
  using Show = std::function<void(const std::vector<int32_t>& ids, std::function<void()> done)>;
  using FirstGetDialog = std::function<void(SacredTreasureStatusData& data, std::function<void()> done)>;
  void SetShow(Show show) { show_ = std::move(show); }
  void SetFirstGetDialog(FirstGetDialog dialog) { firstGetDialog_ = std::move(dialog); }
  // The status dialog of a treasure, from an icon's tap.
  void SetSelectDialog(std::function<void(SacredTreasureStatusData&)> open) { selectDialog_ = std::move(open); }

  // The treasure a page button opens: the nearest existing id below (step -1) or above
  // (step +1) the given one, or none. Ids may have gaps.
  SacredTreasureStatusData* Neighbour(int32_t id, int step) const;
  // What the status dialog is opened with: the treasure and whether each page button shows.
  struct SelectDialog {
    SacredTreasureStatusData* data = nullptr;
    bool previous = false;
    bool next = false;
  };
  SelectDialog SelectDialogFor(SacredTreasureStatusData& data) const;

  bool IsAnimation() const { return isAnimation_; }
  // The tutorial waits while boxes are being opened.
  bool IsBoxAnimation() const { return isAnimation_; }
  int ScreenLineCount() const { return screenLineCount_; }
  SelectStatusButton* AllLevelUpButton() const { return allLevelUpButton_.Get(); }
  NoticeIcon* NormalNoticeIcon() const { return normalNoticeIcon_.Get(); }
  NoticeIcon* BoxNoticeIcon() const { return boxNoticeIcon_.Get(); }
  SacredTreasureStatusController* Controller() const { return controller_; }
  SacredBoxOpenAnimationScroll* BoxShow() const { return sacredBoxOpenAnimationScroll_.Get(); }
  SacredTreasureStatusDialog* StatusDialog() const { return sacredTreasureStatusDialog_.Get(); }
  // The status dialog in tab mode for a treasure, with its page buttons.
  void OpenSelectDialog(SacredTreasureStatusData& data);

 private:
  // The grid is set up by this content's own Initialize.
  using Utility::CommonInfinityScroll<SacredTreasureIcon>::Initialize;
  void IconChangeInfo(SacredTreasureIcon* icon, int index);
  void IconInitialize(const std::vector<SacredTreasureIcon*>& icons);
  platform::async::Sequence BoxSequence(std::vector<int32_t> boxes, std::vector<int32_t> firstIds);
  int IndexOf(int32_t id) const;
  void UpdateScreenLineCount();

  SacredTreasureStatusController* controller_ = nullptr;
  int screenLineCount_ = 1;
  std::map<int32_t, float> levelUpTimeList_;
  bool isAnimation_ = false;
  platform::engine::Handle<SelectStatusButton> allLevelUpButton_;
  platform::engine::Handle<NoticeIcon> normalNoticeIcon_;
  platform::engine::Handle<NoticeIcon> boxNoticeIcon_;
  platform::engine::GameObject* shelfParent_ = nullptr;
  platform::engine::Handle<SacredBoxOpenAnimationScroll> sacredBoxOpenAnimationScroll_;
  platform::engine::Handle<SacredTreasureStatusDialog> sacredTreasureStatusDialog_;
  Show show_;
  FirstGetDialog firstGetDialog_;
  std::function<void(SacredTreasureStatusData&)> selectDialog_;
  platform::async::SequenceHandle boxSequence_;
};

}  // namespace Orvane
