#pragma once
// The research dialog: one special move as its status dialog shows it, with the move's
// three research steps, the materials of the next step against what is held, the chance
// and the start button. An attempt spends the materials, draws against the chance and
// plays the result direction; a failure raises the step's chance and pays a consolation
// of equipment drawn by the move's rarity, saved at once and shown after the direction.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/GameTypes.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "screens/hero/status/SpecialMoveStatusDialog.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "state/player/AddItemData.h"
#include "store/master/ILotteryData.h"

namespace Orvane {
class CostumeStatusController;
class ItemIcon;
class ItemRewardDialog;
class ItemStatusController;
class ItemStatusData;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class ResearchData;
class SelectStatusButton;
class SpecialMoveStatusController;
class SpecialStatusData;
namespace Data {
class ResearchDetailData;
}
namespace Utility {
class IReadOnlyNumeralEx;
}
}  // namespace Orvane

namespace Orvane::MainGame::UIOther::UILab {

// One research step as a row: its number, what it grants, its star and its state.
class ResearchPanel : public platform::engine::Behaviour {
 public:
  static constexpr const char* AnimationNameStay = "Stay";
  static constexpr const char* AnimationNameBound = "Bound";
  static constexpr const char* ControllerName = "ResearchStar";
  static constexpr platform::engine::Vector2 PanelSize{900, 96};

  static ResearchPanel* Create(const std::string& name, platform::engine::GameObject* parent);
  void SetData(const ResearchData& researchData, int index, bool isAnimation);
  // Only the number, the star and the text.
  void SetSimple();

  TextEx* ResearchLevelText() const { return researchLevelText_.Get(); }
  TextEx* StatusText() const { return statusText_.Get(); }
  TextEx* SuccessRateText() const { return successRateText_.Get(); }
  platform::ui::Animator* StarAnimation() const { return starAnimation_.Get(); }
  platform::engine::GameObject* CompleteObject() const { return completeObject_.Get(); }
  platform::engine::GameObject* SuccessRateObject() const { return successRateObject_.Get(); }
  platform::engine::GameObject* LockObject() const { return lockObject_.Get(); }
  platform::engine::GameObject* BlackCoverObject() const { return blackCoverObject_.Get(); }

 private:
  platform::engine::Handle<TextEx> researchLevelText_, statusText_, successRateText_;
  platform::engine::Handle<platform::ui::Animator> starAnimation_;
  platform::engine::Handle<platform::engine::GameObject> completeObject_, successRateObject_, lockObject_,
      blackCoverObject_;
};

// The full-screen result direction of an attempt. Taps skip it state by state; only the
// resting state closes it.
class ResearchAnimationDialog : public platform::engine::Behaviour {
 public:
  static constexpr const char* AnimationNameStart = "Start";
  static constexpr const char* AnimationNameStay = "Stay";
  static constexpr const char* AnimationNameSuccess = "Success";
  static constexpr const char* AnimationNameFailure = "Failure";
  static constexpr const char* AnimationSuccessFlag = "IsSuccess";
  static constexpr const char* AnimationNameEnd = "End";
  static constexpr const char* ControllerName = "ResearchAnimation";
  static constexpr float ResultSeDelay = 2.3f;
  static constexpr float SkipSeDelay = 0.2f;
  // A tap before this share of "Success" has played does nothing.
  static constexpr float SuccessSkipRate = 0.6f;
  static constexpr platform::engine::Color FailureBackColor{0.5019608f, 1, 1, 1};

  static ResearchAnimationDialog* Create(platform::engine::GameObject* parent);
  // The costume controller is taken as the scene gives it; the figure is left as built.
  void Initialize(CostumeStatusController* costumeStatusController, SpecialStatusData* failureRisingSuccessRateUpData);
  void OpenDialog(const ResearchData& researchData, bool isSuccess, std::function<void()> onCloseAction);
  // What a tap on the full-screen button does in the animator's present state.
  void OnTap();

  platform::ui::Animator* DirectionAnimator() const { return directionAnimator_.Get(); }
  platform::ui::Button* TapButton() const { return button_.Get(); }
  TextEx* SpecialMoveName() const { return specialMoveName_.Get(); }
  TextEx* LastLevelText() const { return lastLevelText_.Get(); }
  TextEx* NowLevelText() const { return nowLevelText_.Get(); }
  TextEx* ResultText() const { return resultText_.Get(); }
  TextEx* ResultDetailText() const { return resultDetailText_.Get(); }
  platform::ui::Image* ResultBackImage() const { return resultBackImage_.Get(); }
  platform::engine::GameObject* FailureRisingIcon() const { return failureRisingSuccessRateUpIcon_.Get(); }
  ResearchPanel* GetResearchPanel() const { return researchPanel_.Get(); }
  bool IsSuccess() const { return isSuccess_; }

 private:
  void StopSounds();

  SpecialStatusData* failureRisingSuccessRateUpData_ = nullptr;
  bool isSuccess_ = false;
  bool isEnding_ = false;
  SoundManager::Handle startSoundData_, effectSoundData_;
  std::function<void()> onCloseAction_;

  platform::engine::Handle<platform::ui::Animator> directionAnimator_;
  platform::engine::Handle<platform::ui::Button> button_;
  platform::engine::Handle<TextEx> specialMoveName_, lastLevelText_, nowLevelText_, resultText_, resultDetailText_;
  std::vector<platform::engine::Handle<ItemIcon>> specialMoveIconList_;
  platform::engine::Handle<platform::engine::GameObject> heroAnimation_, failureRisingSuccessRateUpIcon_;
  platform::engine::Handle<platform::ui::Image> resultBackImage_;
  platform::engine::Handle<ResearchPanel> researchPanel_;
};

class ResearchDialog : public MainGame::UI::SpecialMoveStatusDialog {
 public:
  static constexpr int MaterialRowCount = 3;
  static constexpr int32_t FailureRewardCount = 10;
  static constexpr int32_t FailureRewardUpCount = 12;
  static constexpr int32_t FailureRewardLevelCount = 5;

  // One material row: the item's icon and an amount.
  class ItemStatus {
   public:
    void Set(const ItemStatusData& item);
    void Set(const ItemStatusData& item, const Utility::IReadOnlyNumeralEx& value);
    void NoneData();
    void SetColor(platform::engine::Color color);
    bool IsShown() const;
    TextEx* CountText() const { return itemCountText.Get(); }

    platform::engine::Handle<platform::ui::Image> itemIconImage;
    platform::engine::Handle<TextEx> itemCountText;
  };

  // The consolation's rarity weights; the three rarest are never drawn.
  class ResearchRewardRateData final : public Data::ILotteryData {
   public:
    ResearchRewardRateData(float common, float uncommon, float rare, float epic)
        : common_(common), uncommon_(uncommon), rare_(rare), epic_(epic) {}
    float CommonRate() const override { return common_; }
    float UncommonRate() const override { return uncommon_; }
    float RareRate() const override { return rare_; }
    float EpicRate() const override { return epic_; }
    float LegendRate() const override { return 0; }
    float UltimateRate() const override { return 0; }
    float GodRate() const override { return 0; }

   private:
    float common_, uncommon_, rare_, epic_;
  };

  // By the researched move's rarity.
  static const std::map<RarityType, ResearchRewardRateData>& RateList();
  // The consolation draws of a failure at a level (0 to 2).
  static int32_t RewardCount(int32_t level, bool isRewardUp);
  // Every item holds what all of the step's lines ask of it together (a step may name
  // one item on two lines), by the shown amounts.
  static bool IsEnoughMaterials(const Data::ResearchDetailData& step, const ItemStatusController& items);
  // Sorted by the items' rarity, then id.
  static void SortRewards(std::vector<AddItemData>& list, PlayerDataManager& playerDataManager);

  static ResearchDialog* Create(platform::engine::GameObject* parent);

  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatuIconControllerManager,
                  std::function<void(bool)> onResearch);
  using SpecialMoveStatusDialog::OpenDialog;
  void OpenDialog(ResearchData* researchData);
  // Starts an attempt; it runs on as a sequence of this dialog.
  void Research();
  bool IsAnimation() const;

  SpecialMoveStatusController* GetSpecialMoveStatusController() const;
  ItemStatusController* GetItemStatusController() const;
  ResearchData* GetResearchData() const { return researchData_; }
  const std::array<platform::engine::Handle<ResearchPanel>, 3>& ResearchPanelList() const { return researchPanelList_; }
  const std::array<ItemStatus, MaterialRowCount>& HaveItemStatusList() const { return haveItemStatuseList_; }
  const std::array<ItemStatus, MaterialRowCount>& UseItemStatusList() const { return useItemStatuseList_; }
  platform::engine::GameObject* MaterialParent() const { return haveItemStatuseListParent_.Get(); }
  SelectStatusButton* StartResearchButton() const { return startResearchButton_.Get(); }
  TextEx* ResearchLevelText() const { return researchLevelText_.Get(); }
  TextEx* SuccessRateText() const { return successRateText_.Get(); }
  platform::engine::GameObject* SuccessRateUpObject() const { return successRateUpObject_.Get(); }
  ResearchAnimationDialog* GetResearchAnimationDialog() const { return researchAnimationDialog_.Get(); }
  ItemRewardDialog* GetItemRewardDialog() const { return itemRewardDialog_.Get(); }
  // The consolation of the last failed attempt, as shown.
  const std::vector<AddItemData>& LastRewardList() const { return lastRewardList_; }

 protected:
  void SetStatus() override;

 private:
  platform::async::Sequence ResearchSequence();

  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusIconControllerManager* itemStatuIconControllerManager_ = nullptr;
  ResearchData* researchData_ = nullptr;
  SpecialStatusData* researchRateUpStatus_ = nullptr;
  SpecialStatusData* researchFailureRewardUpStatus_ = nullptr;
  std::function<void(bool)> onResearch_;
  std::vector<AddItemData> lastRewardList_;

  std::array<platform::engine::Handle<ResearchPanel>, 3> researchPanelList_;
  platform::engine::Handle<platform::engine::GameObject> haveItemStatuseListParent_, successRateUpObject_;
  std::array<ItemStatus, MaterialRowCount> haveItemStatuseList_, useItemStatuseList_;
  platform::engine::Handle<SelectStatusButton> startResearchButton_;
  platform::engine::Handle<TextEx> researchLevelText_, successRateText_;
  platform::engine::Handle<ResearchAnimationDialog> researchAnimationDialog_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
};

}  // namespace Orvane::MainGame::UIOther::UILab
