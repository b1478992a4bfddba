#pragma once
// One normal summon on the gacha tab: its title and level gauge, a small and a large
// gem draw, the rewarded-video draw, the rate table's button, the boost mark and the
// lock while the summon is not open yet.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types/ComradeType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "state/player/Callbacks.h"
#include "state/progression/GachaDataController.h"
#include "store/master/ReleaseContentDefine.h"

namespace Orvane {

class AdGachaButton;
class CharacterRigGraphic;
class CommonButton;
class CostumeStatusController;
class ItemLotteryManager;
class ItemStatusData;
class NormalGachaButton;
class NoticeDialog;
class PointLevelGauge;
class SpecialStatusData;
class TextEx;

class GachaPanel : public platform::engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr const char* GrayMaterial = "grayMaterial";
  static constexpr int32_t AdMaxCount = 3;

  static GachaPanel* Create(const std::string& name, platform::engine::GameObject* parent);
  // The gauge's thresholds from the rate rows: 0, then every requirement above 0.
  static std::vector<int64_t> GaugeRequests(GachaType gachaType);
  // A character figure drawn by its own rig graphic, under `parent`; the guardian lottery
  // uses it for its hero.
  static CharacterRigGraphic* CreateFigure(platform::engine::GameObject* parent, const std::string& name,
                                           platform::engine::Vector2 size, platform::engine::Vector2 at);

  void Initialize(ItemLotteryManager* itemLotteryManager, NormalGachaData& gachaData, ItemStatusData& gemData,
                  SpecialStatusData* gachaLevelBoostData, Action onClickInfo);
  void UIUpdate();
  void SetGachaLevelBoostUI();
  void SetLock(bool isLock);
  // The comrade in its current costume, waiting.
  void SetRigAnimation(CostumeStatusController& costumeStatusController, ComradeType comradeType);
  void SetLockText(std::string text) { lockText_ = std::move(text); }
  void SetNoticeDialog(NoticeDialog* noticeDialog);
  void TitleUpdate();
  void OnLottery(GachaLotType lotType);
  void UpdateLevelGauge();

  NormalGachaButton* GachaLowButton() const { return gachaLowButton_.Get(); }
  NormalGachaButton* GachaHighButton() const { return gachaHighButton_.Get(); }
  AdGachaButton* AdButton() const { return adButton_.Get(); }
  CommonButton* InfoButton() const { return infoButton_.Get(); }
  CommonButton* LockButton() const { return lockButton_.Get(); }
  TextEx* LockText() const { return lockTextLabel_.Get(); }
  TextEx* GachaTypeText() const { return gachaTypeText_.Get(); }
  PointLevelGauge* Gauge() const { return pointLevelGauge_.Get(); }
  platform::engine::GameObject* BoostIcon() const { return gachaLevelBoostIcon_.Get(); }
  platform::engine::GameObject* InfoParent() const { return gachaInfoParent_.Get(); }
  CharacterRigGraphic* ComradeRigGraphic() const { return comradeRigGraphic_.Get(); }
  NormalGachaData* GetGachaData() const { return gachaData_; }
  bool IsLock() const { return isLock_; }
  Callbacks<> OnGaugeUpdate;

 protected:
  void OnDestroy() override;

 private:
  platform::engine::Handle<TextEx> gachaTypeText_;
  platform::engine::Handle<PointLevelGauge> pointLevelGauge_;
  platform::engine::Handle<NormalGachaButton> gachaLowButton_;
  platform::engine::Handle<NormalGachaButton> gachaHighButton_;
  platform::engine::Handle<AdGachaButton> adButton_;
  platform::engine::Handle<CommonButton> infoButton_;
  platform::engine::Handle<CommonButton> lockButton_;
  platform::engine::Handle<TextEx> lockTextLabel_;
  platform::engine::Handle<platform::engine::GameObject> gachaInfoParent_;
  platform::engine::Handle<platform::engine::GameObject> gachaLevelBoostIcon_;
  std::vector<platform::engine::Handle<platform::ui::Image>> backImageList_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
  platform::engine::Handle<CharacterRigGraphic> comradeRigGraphic_;
  ItemLotteryManager* itemLotteryManager_ = nullptr;
  NormalGachaData* gachaData_ = nullptr;
  SpecialStatusData* gachaLevelBoostData_ = nullptr;
  int64_t boostListener_ = 0;
  Action onClickInfo_;
  std::string lockText_;
  bool isLock_ = false;
};

}  // namespace Orvane
