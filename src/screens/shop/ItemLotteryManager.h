#pragma once
// The full-screen draw screen: summons paid with gems or a video, drawn on the device
// from the summon's stored seed, logged to the server in the background, granted and
// revealed icon by icon, again by hand or automatically; and the gacha boxes, opened by
// themselves whenever one is owned, drawn from a fresh seed without a log.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/types/GachaType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"
#include "screens/shop/PlaceholderDialog.h"
#include "shell/TaskDialog.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/Lottery.h"

namespace Orvane {

class CommonButton;
class GetDirectionItemIconScroll;
class ItemStatusData;
class NormalGachaButton;
class SelectStatusButton;
class TextEx;

class ItemLotteryManager : public platform::engine::Behaviour, public ITaskDialog {
 public:
  enum class LotType : int32_t { Gacha = 0, GachaBox = 1 };
  using LotteryType = Orvane::Lottery::LotteryType;
  static constexpr int32_t LotItem1LotCount = 10;
  static constexpr int32_t LotItem2LotCount = 30;
  static constexpr int32_t LotItem3LotCount = 75;
  static constexpr int32_t AutoNeedGemCount = NormalGachaData::Gacha33NeedGemCount;
  static constexpr float AutoWaitTime = 0.25f;
  static constexpr float RevealSpan = 0.02f;
  static constexpr float BoxCheckDelay = 1.0f;

  static LotteryType LotteryTypeOf(GachaType gachaType);
  // The summon log's id: the lottery type's number.
  static std::string GachaId(LotteryType lotteryType);

  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager);
  // Opens the screen on a summon and draws once; endCallback runs when it closes.
  void LotteryGacha(GachaType gachaType, GachaLotType gachaLotType, std::function<void()> endCallback);
  // True when a box draw started (endCallback then runs when the screen closes for
  // good); false, with nothing done, when the screen is open or no box is owned.
  bool CheckLotItem(std::function<void()> endCallback);
  // The common draw step; returns the generator's state after the draw.
  platform::random::State Lottery(int32_t count, LotteryType lotteryType, int32_t seed, bool sendResult);
  void SetUI(bool isForceClose);
  void OnClickClose();
  void OnClickAuto();

  void SetTaskDialogOpenAction(std::function<void()> onOpen) override { onTaskOpen_ = std::move(onOpen); }
  void SetTaskDialogCloseAction(std::function<void()> onClose) override { onTaskClose_ = std::move(onClose); }

  GachaDataController* GetGachaDataController() const;
  platform::engine::GameObject* CloseButtonObject() const;
  bool IsAnimation() const { return isAnimation_; }
  bool IsShown() const;
  bool IsAutoGacha() const { return isAutoGacha_; }
  LotType GetLotType() const { return lotType_; }
  GachaType GetGachaType() const { return gachaType_; }
  NormalGachaButton* Gacha10Button() const { return gacha10Button_.Get(); }
  NormalGachaButton* Gacha33Button() const { return gacha33Button_.Get(); }
  SelectStatusButton* AutoButton() const { return autoButton_.Get(); }
  CommonButton* CloseButton() const { return closeButton_.Get(); }
  platform::engine::GameObject* AutoGachaLabel() const { return autoGachaLabel_.Get(); }
  TextEx* GoldCountText() const { return goldCountText_.Get(); }
  TextEx* MatatabiCountText() const { return matatabiCountText_.Get(); }
  TextEx* GemCountText() const { return gemCountText_.Get(); }
  GetDirectionItemIconScroll* Scroll() const { return scroll_.Get(); }
  // Draws made since the screen was built, summons and boxes.
  int64_t DrawCount() const { return drawCount_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void LotteryGacha(GachaLotType gachaLotType);
  void OnRevealEnd();
  void OnRevealComplete();
  void SetCounters();
  void Unsubscribe();
  void Show(bool shown);
  ItemStatusData* Gem() const;

  bool built_ = false;
  platform::engine::Handle<TextEx> goldCountText_;
  platform::engine::Handle<TextEx> matatabiCountText_;
  platform::engine::Handle<TextEx> gemCountText_;
  platform::engine::Handle<GetDirectionItemIconScroll> scroll_;
  platform::engine::Handle<NormalGachaButton> gacha10Button_;
  platform::engine::Handle<NormalGachaButton> gacha33Button_;
  platform::engine::Handle<SelectStatusButton> autoButton_;
  platform::engine::Handle<CommonButton> closeButton_;
  platform::engine::Handle<platform::engine::GameObject> autoGachaLabel_;
  platform::engine::Handle<TextEx> autoGachaLabelText_;
  platform::engine::Handle<platform::engine::GameObject> screen_;
  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusIconControllerManager* itemStatusIconControllerManager_ = nullptr;
  std::array<ItemStatusData*, 3> lotItemStatusDataList_{};
  std::vector<std::pair<ItemStatusData*, int64_t>> subscriptions_;
  Orvane::Lottery lottery_;
  LotType lotType_ = LotType::Gacha;
  bool horizontalScroll_ = false;
  bool verticalScroll_ = true;
  GachaType gachaType_ = GachaType::WeaponArmor;
  bool isAutoGacha_ = false;
  bool isAnimation_ = false;
  bool autoWaiting_ = false;
  float autoTimer_ = 0;
  int64_t drawCount_ = 0;
  std::function<void()> endCallback_;
  std::function<void()> onTaskOpen_;
  std::function<void()> onTaskClose_;
};

}  // namespace Orvane
