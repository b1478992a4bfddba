#pragma once
// The expedition tab of the dungeon channel: every expedition area on a carousel that
// wraps round and snaps one area into the centre; the centred area departs with up to two
// comrades, gathers its item while it runs and returns five minutes after its start with
// what it gathered, which raises the expedition level that opens further areas. A
// rewarded video doubles the gathering of every running expedition.
#include <functional>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/async/Disposable.h"
#include "platform/ui/Widgets.h"
#include "screens/content/DungeonPanel.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {
class AdventureData;
class AdventureDataController;
class CommonButton;
class ComradeStatusData;
class ItemStatusIconControllerManager;
class NoticeDialog;
class PlayerDataManager;
class SelectStatusButton;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::UIDungeon {

class AdventureAnimation;
class AdventureComradeSelectDialog;
class AdventureAllSelectDialog;

// Where the carousel stands: the content's x position against the areas' slots.
struct AdventureCarousel {
  static constexpr float PositionSpace = 250;
  static constexpr float ScrollMoveSpeed = 500;
  static constexpr float ScrollTime = 0.2f;
  // The slot a release snaps to: halfway goes to the farther (more negative) one.
  static float SnapTarget(float x);
  // The index of the area in the centre, 0 to count - 1.
  static int CenterIndex(float x, int count);
  // The x one area to the right or the left.
  static float ButtonTarget(float x, bool isRight);
  // The x that centres the area of that id (1 to count) the shorter way round, rightwards
  // on a tie; x itself when it is centred already.
  static float CenterTarget(float x, int id, int count);
  // The offset of area `index` from the centre, its slot moved by whole turns to within
  // half a turn of the centre.
  static float SlotOffset(int index, float x, int count);
};

class AdventurePanel : public platform::engine::Behaviour {
 public:
  static constexpr float ParantValueRate = 1.9f;
  static constexpr float ParantAddPositionY = 100;
  static constexpr float ParantPositionXRate = 360;
  static constexpr float ParantPositionYRate = -100;
  static constexpr float ParantScaleRate = 1.5f;

  static AdventurePanel* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, AdventureData& adventureData);
  // On the arc: the centre at v = 0, rising and shrinking away from it.
  void SetPositionRate(platform::engine::Vector2 center, float value);
  void SetSelect(bool selected);
  void SetOpen(bool open);
  void OnStart();
  Utility::NumeralEx OnEnd();
  void EfficientAdventure();
  void ChangeMember();
  void ContentReflesh();
  void SetGauge();

  AdventureData* GetAdventureData() const { return adventureData_; }
  bool IsOpen() const { return isOpen_; }
  bool IsSelected() const { return selected_; }
  std::vector<const ComradeStatusData*> Members() const;
  const ComradeStatusData* Member(int slot) const { return members_[slot == 0 ? 0 : 1]; }
  TextEx* GaugeText() const { return gaugeText_.Get(); }
  TextEx* HourText() const { return hourText_.Get(); }
  TextEx* MemberText(int slot) const { return memberTexts_[slot == 0 ? 0 : 1].Get(); }
  platform::engine::GameObject* UpImage() const { return upImage_.Get(); }

 protected:
  void Update() override;
  void OnEnable() override { ContentReflesh(); }
  void OnDestroy() override;

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  AdventureData* adventureData_ = nullptr;
  const ComradeStatusData* members_[2] = {nullptr, nullptr};
  bool isOpen_ = false;
  bool selected_ = false;
  Utility::NumeralEx lastCount_{-1};
  int64_t memberSubscription_ = 0;
  platform::engine::Handle<TextEx> nameText_, gaugeText_, hourText_, memberTexts_[2];
  platform::engine::Handle<platform::engine::GameObject> blackCover_, lock_, upImage_, gauge_;
  platform::engine::Handle<platform::ui::Image> stageImage_;
};

class UIAdventureContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  static constexpr float ViewportWidth = 1000;

  static UIAdventureContent* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, std::function<void()> gotoLab);
  void Open(int value = -1) override;
  void Close() override;
  bool IsOpenDialog() override;
  // Hides the dialogs and the direction at once.
  void CloseDialog();
  // Scrolls to the area of that expedition id.
  void CenterScroll(int id);
  void ButtonScroll(bool isRight);
  void SetCenter(int index);

  // The buttons' actions, also for tests and tools.
  void OnDeparting();
  void OnReturn();
  void OnAllReturn();
  void OnAllDeparting();
  void OnEfficient();
  platform::async::Task<void> RequestEfficient();
  void SetAdRequest(AdRequest adRequest) { adRequest_ = std::move(adRequest); }

  // The content's x, as a drag leaves it.
  float ContentX() const { return x_; }
  void SetContentX(float x);
  // A finger on the carousel stops the snapping (the drag driver sets it).
  void SetHeld(bool held) { held_ = held; }
  void SetVelocity(float velocity) { velocity_ = velocity; }
  bool IsAuto() const { return isAuto_; }
  int CenterIndex() const { return centerIndex_; }
  AdventurePanel* CenterPanel() const;
  const std::vector<AdventurePanel*>& Panels() const { return panels_; }
  AdventurePanel* PanelOf(int id) const;
  SelectStatusButton* StartEndButton() const { return button_.Get(); }
  SelectStatusButton* AllButton() const { return allButton_.Get(); }
  CommonButton* EfficientButton() const { return efficientButton_.Get(); }
  CommonButton* LabButton() const { return labButton_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  AdventureComradeSelectDialog* GetAdventureComradeSelectDialog() const { return comradeSelectDialog_.Get(); }
  AdventureAllSelectDialog* GetAdventureAllSelectDialog() const { return allSelectDialog_.Get(); }
  AdventureAnimation* GetAdventureAnimation() const { return animation_.Get(); }
  ItemStatusIconControllerManager* IconManager() const { return iconManager_.Get(); }
  void SetButton();
  void SetAllButton();
  void LevelCheck();
  // Each area's item: shown once the area is open or the item is held; a tap centres the area.
  void SetItemIcon();
  CommonButton* ItemIconButton(int id) const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void PanelPositionUpdate();
  void OnGetItem(AdventurePanel& panel, const Utility::NumeralEx& count);
  void StartDirection(const std::vector<AdventureData*>& list, std::function<void()> onClose);
  void LevelTextUpdate();

  PlayerDataManager* playerDataManager_ = nullptr;
  std::function<void()> gotoLab_;
  AdRequest adRequest_;
  std::vector<AdventurePanel*> panels_;
  std::vector<platform::engine::Handle<AdventurePanel>> panelHandles_;
  std::vector<platform::engine::Handle<CommonButton>> itemIconButtons_;
  float x_ = 0;
  float velocity_ = 0;
  bool held_ = false;
  bool isAuto_ = false;
  float autoFrom_ = 0, autoTo_ = 0, autoTimer_ = 0;
  int centerIndex_ = -1;
  int32_t shownLevel_ = 0;
  platform::async::DisposablePtr buttonDisposable_;
  platform::engine::Handle<platform::engine::GameObject> viewport_;
  platform::engine::Handle<platform::ui::ScrollRect> scroll_;
  platform::engine::Handle<TextEx> nameText_, levelText_;
  platform::engine::Handle<SelectStatusButton> button_, allButton_;
  platform::engine::Handle<CommonButton> efficientButton_, labButton_, leftButton_, rightButton_;
  platform::engine::Handle<ItemStatusIconControllerManager> iconManager_;
  platform::engine::Handle<AdventureComradeSelectDialog> comradeSelectDialog_;
  platform::engine::Handle<AdventureAllSelectDialog> allSelectDialog_;
  platform::engine::Handle<AdventureAnimation> animation_;
};

// The members of one area: a button per owned comrade toggles it; two at most.
class AdventureComradeSelectDialog : public platform::engine::Behaviour {
 public:
  void Build();
  void Initialize(PlayerDataManager& playerDataManager);
  void OpenDialog(AdventureData& adventureData, std::function<void()> onOk);
  void CloseDialog();
  bool IsOpen() const { return GetGameObject().ActiveSelf(); }
  // Toggles a comrade: its slot empties, or the first empty slot takes it.
  void SetMember(int32_t comradeType);
  bool IsTappable(int32_t comradeType) const;
  void OnClickOkButton();
  void Reflesh();
  AdventureData* EditedAdventure() const { return adventureData_; }
  const std::vector<int32_t>& ComradeIdList() const { return comradeIdList_; }
  SelectStatusButton* OkButton() const { return okButton_.Get(); }
  NoticeDialog* GetNoticeDialog() const { return noticeDialog_.Get(); }
  CommonButton* ComradeButton(int32_t comradeType) const;

 private:
  void SetButtonEnable();
  PlayerDataManager* playerDataManager_ = nullptr;
  AdventureData* adventureData_ = nullptr;
  std::vector<int32_t> comradeIdList_{0, 0};
  std::function<void()> onOk_;
  std::vector<platform::engine::Handle<CommonButton>> buttons_;
  platform::engine::Handle<SelectStatusButton> okButton_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
};

// Every open, idle area with its members; its OK departs them all.
class AdventureAllSelectDialog : public platform::engine::Behaviour {
 public:
  void Build();
  void Initialize(PlayerDataManager& playerDataManager, std::function<void()> onOk);
  void OpenDialog();
  void CloseDialog();
  bool IsOpen() const { return GetGameObject().ActiveSelf(); }
  // The areas listed: open and not running.
  const std::vector<AdventureData*>& Rows() const { return rows_; }
  TextEx* ListText() const { return listText_.Get(); }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  std::vector<AdventureData*> rows_;
  std::function<void()> onOk_;
  platform::engine::Handle<TextEx> listText_;
};

// The departure and new-area scenes, with their runners.
class AdventureAnimation : public platform::engine::Behaviour {
 public:
  enum class AnimationType { Start, Stay, End };
  static constexpr float StartLength = 2.0f;
  static constexpr float CloseLength = 0.3f;
  static constexpr float SmokeInterval = 0.3f;
  static constexpr float DepartureWidth = 900;

  void Build();
  void Initialize(PlayerDataManager& playerDataManager);
  void StartAdventureAnimation(const std::vector<AdventureData*>& list, std::function<void()> onClose);
  void StartAdventureNewEreaAnimation(const AdventureData& adventureData, std::function<void()> onClose);
  // The taps: the new area's skips the opening, then closes; the departure's skips it.
  void OnNewEreaTap();
  void OnDepartureSkip();
  void Hide();

  AnimationType State() const { return type_; }
  bool IsNewErea() const { return newErea_; }
  bool IsShown() const { return GetGameObject().ActiveSelf(); }
  // The runners made so far; those past the last departure's count are hidden.
  int RunnerCount() const { return static_cast<int>(runners_.size()); }
  bool IsRunnerActive(int index) const;
  float RunnerX(int index) const;
  int PuffsPlayed() const { return puffs_; }

 protected:
  void Update() override;

 private:
  void Finish();
  PlayerDataManager* playerDataManager_ = nullptr;
  AnimationType type_ = AnimationType::End;
  bool newErea_ = false;
  bool closing_ = false;
  float timer_ = 0;
  float smokeTimer_ = 0;
  int puffs_ = 0;
  std::function<void()> onClose_;
  platform::engine::Handle<TextEx> caption_;
  std::vector<platform::engine::Handle<platform::engine::GameObject>> runners_;
};

}  // namespace Orvane::MainGame::UIDungeon
