#pragma once
// The lab tab: every special move as a research panel with its three steps, the overall
// completion, the research point level with its gauge and level-up button, and the way
// to the expedition tab. A step button opens the research dialog, where the step is
// bought and drawn.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Graphics.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "ui/channels/IChannelManager.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/lists/CommonInfinityScroll.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {
class CharacterRigGraphic;
class GradationController;
class ItemIcon;
class ItemStatusController;
class ItemStatusData;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class PointControllerLevelGauge;
class ResearchData;
class ResearchDataController;
class SpecialMoveStatusController;
}  // namespace Orvane

namespace Orvane::MainGame::UIOther::UILab {

class ResearchDialog;

// The inventory items of the given ids, once each, in first-seen order; ids without an
// item are left out.
std::vector<ItemStatusData*> MaterialItems(const ItemStatusController& items, const std::vector<int32_t>& ids);
// The material ids of every step of a research, in order.
std::vector<int32_t> MaterialIds(const ResearchData& research);
// The research's next step can be paid from the shown amounts: every item holds the sum
// of what the step's lines ask of it. False at the last level or for an unowned move.
bool IsResearchPossible(const ResearchData& research, const ItemStatusController& items);

class ResearchSpecialMovePanel : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  static constexpr const char* TemplateName = "ResearchSpecialMovePanel";
  static constexpr platform::engine::Vector2 CellSize{960, 220};
  static void RegisterTemplate();

  // One step of the research.
  class ResearchButton {
   public:
    static constexpr platform::engine::Color CompleteRightColor{0.070588f, 0.384314f, 0.698039f, 1};
    static constexpr platform::engine::Color CompleteLeftColor{0.0f, 0.67451f, 0.898039f, 1};
    static constexpr platform::engine::Color NotCompleteColor{0.478431f, 0.694118f, 0.8f, 1};
    enum class Look { Closed, Next, Complete };

    void Initialize(std::function<void()> onClickCallback, platform::ui::ScrollRect* scrollView);
    void Close();
    void Research(bool isPossible);
    void Complete();
    SelectStatusButton* Button() const { return button.Get(); }
    Look GetLook() const { return look_; }

    platform::engine::Handle<GradationController> gradationController;
    platform::engine::Handle<TextEx> completeText;
    platform::engine::Handle<platform::engine::GameObject> lineImage;
    platform::engine::Handle<SelectStatusButton> button;

   private:
    Look look_ = Look::Closed;
  };

  void Initialize(std::function<void()> onClickCallback, platform::ui::ScrollRect* scrollView,
                  ItemStatusController* itemStatusController);
  void SetData(ResearchData* researchData, bool isEquip);
  void CheckResearchPossible();
  // Where the tutorial points: the next step's button, or the panel past the last step.
  CommonButton* GetFrontResearchButton() const;

  platform::ui::RectTransform* GetRectTransform() override {
    return GetGameObject().GetComponent<platform::ui::RectTransform>();
  }
  platform::ui::RectTransform* LayoutRect() { return GetRectTransform(); }
  ResearchData* GetResearchData() const { return researchData_; }
  CommonScrollButton* Button() const { return button_.Get(); }
  const std::array<ResearchButton, 3>& ResearchButtonList() const { return researchButtonList_; }
  ItemIcon* Icon() const { return itemIcon_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  platform::engine::GameObject* LockIcon() const { return lockIcon_.Get(); }
  platform::engine::GameObject* BlackCover() const { return blackCoverImage_.Get(); }
  platform::engine::GameObject* SetNowText() const { return setNowText_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();

  ResearchData* researchData_ = nullptr;
  std::vector<ItemStatusData*> itemStatusDataList_;
  ItemStatusController* itemStatusController_ = nullptr;
  std::vector<std::pair<void*, int64_t>> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  platform::engine::Handle<CommonScrollButton> button_;
  platform::engine::Handle<ItemIcon> itemIcon_;
  platform::engine::Handle<platform::engine::GameObject> setNowText_, lockIcon_, blackCoverImage_;
  platform::engine::Handle<TextEx> levelText_, nameText_, rarityText_;
  std::array<ResearchButton, 3> researchButtonList_;
};

class UILabContent : public Utility::CommonInfinityScroll<ResearchSpecialMovePanel>, public IChannelContent {
 public:
  static constexpr platform::engine::Color UncompleteTopColor{1.0f, 0.866667f, 0.2f, 1};
  static constexpr platform::engine::Color UncompleteBottomColor{0.94902f, 0.65098f, 0.047059f, 1};
  static constexpr platform::engine::Color AllCompleteTopColor{1.0f, 1.0f, 0.945098f, 1};
  static const platform::engine::Color AllCompleteBottomColor;

  static UILabContent* Create(platform::engine::GameObject* parent);
  // The completion of all researches: the steps done over three per move; 0 without moves.
  static float CompleteRate(const ResearchDataController& controller);

  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  std::function<void()> gotoAdventure);
  void Open(int value = -1) override;
  void Close() override;
  bool IsOpenDialog() override;
  void ResetInfo() override;
  void SetSelectResearchData(ResearchData* researchData);
  void SetGauge(bool isAnimation);
  void SetNoticeIcon();
  void ResearchLevelUp();

  ResearchDialog* GetResearchDialog() const { return researchDialog_.Get(); }
  // The first panel whose move is owned, as the tutorial looks for it.
  ResearchSpecialMovePanel* FrontOwnedPanel() const;
  ResearchSpecialMovePanel* PanelOf(const ResearchData* research) const;
  SpecialMoveStatusController* GetSpecialMoveStatusController() const;
  ItemStatusController* GetItemStatusController() const;
  ResearchDataController* GetResearchDataController() const;
  CommonButton* AdventureButton() const { return adventureButton_.Get(); }
  SelectStatusButton* ResearchLevelUpButton() const { return researchLevelUpButton_.Get(); }
  PointControllerLevelGauge* ResearchLevelGauge() const { return researchLevelGauge_.Get(); }
  platform::ui::Image* CompleteRateGaugeImage() const { return completeRateGaugeImage_.Get(); }
  GradationController* CompleteRateGradation() const { return completeRateGaugeGradation_.Get(); }
  TextEx* CompleteRateText() const { return completeRateText_.Get(); }
  TextEx* AttackStatusText() const { return researchLevelAttackStatusText_.Get(); }
  TextEx* HpStatusText() const { return researchLevelHPStatusText_.Get(); }
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }
  CharacterRigGraphic* HeroAnimation() const { return heroAnimation_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  using Utility::CommonInfinityScroll<ResearchSpecialMovePanel>::Initialize;
  void ChangeInfo(ResearchSpecialMovePanel* panel, int index);
  void IconInitialize(const std::vector<ResearchSpecialMovePanel*>& panels);

  PlayerDataManager* playerDataManager_ = nullptr;
  std::vector<ItemStatusData*> itemStatusList_;
  std::vector<std::pair<void*, int64_t>> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  platform::engine::Handle<CharacterRigGraphic> heroAnimation_;
  platform::engine::Handle<CommonButton> adventureButton_;
  platform::engine::Handle<GradationController> completeRateGaugeGradation_;
  platform::engine::Handle<platform::ui::Image> completeRateGaugeImage_;
  platform::engine::Handle<TextEx> completeRateText_, researchLevelAttackStatusText_, researchLevelHPStatusText_;
  platform::engine::Handle<PointControllerLevelGauge> researchLevelGauge_;
  platform::engine::Handle<SelectStatusButton> researchLevelUpButton_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  platform::engine::Handle<ResearchDialog> researchDialog_;
};

}  // namespace Orvane::MainGame::UIOther::UILab
