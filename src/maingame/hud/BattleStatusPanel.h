#pragma once
// The battle HUD's status strip: the boss timer of a normal stage, and on special
// stages a timer with its seconds, the enemies' summed hit points with an alive/total
// count, a leave button and the stage kind's own lines. One host opens the panel of the
// stage kind, steps its timer with the battle tick and refreshes it once a frame; the
// time-up is the handler the scene registered.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/Reference.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"

namespace Orvane {
class BattleStageData;
class DungeonBattleStageData;
class DungeonDataController;
class GradationController;
class RankingBattleDataController;
class RankingBattleStageData;
class SelectStatusButton;
class TextEx;
namespace Data {
class EnemyStatusMasterData;
}
}  // namespace Orvane

namespace Orvane::MainGame {

class EnemyUnitManager;
class SoldierUnitBase;

class BaseBattleStatus : public platform::engine::Behaviour {
 public:
  void Initialize(Reference<bool> isBattleEnabled) { isBattleEnabled_ = std::move(isBattleEnabled); }
  void SetPanel(bool isActive);
  bool IsActive() const { return isActive_; }
  void SetIsActive(bool value) { isActive_ = value; }
  bool IsBattleEnabled() const { return isBattleEnabled_.Value(); }
  void SetTimeUpCallback(std::function<void()> callback) { timeUpCallback_ = std::move(callback); }
  std::vector<platform::engine::GameObject*>& BattleStatusPanelList() { return battleStatusPanelList_; }

  virtual void SetStatus(BattleStageData& battleStageData) = 0;
  virtual void TimerUpdate() {}
  virtual void ClosePanel() { SetPanel(false); }

 protected:
  std::vector<platform::engine::GameObject*> battleStatusPanelList_;
  Reference<bool> isBattleEnabled_;
  std::function<void()> timeUpCallback_;
  bool isActive_ = false;
};

class NormalBattleStatus : public BaseBattleStatus {
 public:
  void SetTimeGauge(platform::ui::Image* gauge) { timeGauge_ = gauge; }
  platform::ui::Image* TimeGauge() const { return timeGauge_; }
  float BattleTimer() const { return battleTimer_; }

  void SetStatus(BattleStageData& battleStageData) override;
  void TimerUpdate() override;

 private:
  platform::ui::Image* timeGauge_ = nullptr;
  bool bossActive_ = false;
  float battleTime_ = 0;
  float battleTimer_ = 0;
};

class SpecialBattleStatus : public BaseBattleStatus {
 public:
  static constexpr float TimeGaugeParentDefaultPositionY = -2.0f;
  static constexpr float TimeGaugeParentTotalDamagePositionY = -49.0f;

  // One enemy the battle will summon. The bound unit is held by a handle, and the
  // entry's subscriptions on it are dropped whenever the entry lets it go, so a pooled
  // unit used again later never reaches an old entry.
  class UnitGaugeStatusData {
   public:
    UnitGaugeStatusData(int32_t id, Utility::NumeralEx maxHitPoint) : Id(id), MaxHitPoint(std::move(maxHitPoint)) {}
    UnitGaugeStatusData(const Data::EnemyStatusMasterData& masterData, const Utility::NumeralEx& hitPointRate);
    ~UnitGaugeStatusData() { Unbind(); }
    UnitGaugeStatusData(const UnitGaugeStatusData&) = delete;
    UnitGaugeStatusData& operator=(const UnitGaugeStatusData&) = delete;

    int32_t Id;
    Utility::NumeralEx MaxHitPoint;
    float Rate = 1;
    bool IsAlive = true;
    bool IsNoneData() const { return IsAlive && !soldierUnit_.Get(); }
    void SetUnit(SoldierUnitBase& soldierUnit, std::function<void()> onUpdate);
    void Unbind();
    SoldierUnitBase* Unit() const { return soldierUnit_.Get(); }

   private:
    void Refresh();
    platform::engine::Handle<SoldierUnitBase> soldierUnit_;
    std::function<void()> onUpdate_;
    int64_t damageId_ = 0, recoveryId_ = 0, deadId_ = 0;
  };

  // Scene references.
  struct References {
    platform::engine::GameObject* timeGaugeParent = nullptr;
    TextEx* timeText = nullptr;
    platform::ui::Image* timeGauge = nullptr;
    platform::engine::GameObject* enemyGaugeParent = nullptr;
    TextEx* enemyText = nullptr;
    platform::ui::Image* enemyGauge = nullptr;
    SelectStatusButton* leaveButton = nullptr;
  };
  void SetReferences(References refs) { refs_ = refs; }
  const References& Refs() const { return refs_; }

  void Initialize(EnemyUnitManager* enemyUnitManager, Reference<bool> isBattleEnabled);
  void SetStatus(BattleStageData& battleStageData) override;
  void TimerUpdate() override;
  void ClosePanel() override;
  virtual void UIUpdate();

  void SetTimeActive(float battleTime);
  void SetEnemyActive(BattleStageData& battleStageData);
  void SetEnemyActive(std::vector<std::unique_ptr<UnitGaugeStatusData>> list);
  void SetLeaveButtonCallback(std::function<void()> onClickButton);
  void AddEnemyUnit(SoldierUnitBase& soldierUnit);
  // "MM:SS": whole minutes in at least two digits, not wrapped at 60.
  static std::string MinuteFormat(int64_t seconds);

  float BattleTimer() const { return battleTimer_; }
  int32_t TextBattleTime() const { return textBattleTime_; }
  const std::vector<std::unique_ptr<UnitGaugeStatusData>>& UnitGaugeStatusDataList() const { return unitGaugeStatusDataList_; }
  // Aggregations run so far (the gauge is rebuilt at most once a frame).
  int64_t Aggregations() const { return aggregations_; }

 protected:
  void OnDestroy() override;
  void SetTimeBlockY(float y);
  References refs_;

 private:
  void Aggregate();
  // The manager may go first when the scene is torn down.
  platform::engine::Handle<EnemyUnitManager> enemyUnitManager_;
  int64_t addUnitId_ = 0;
  int32_t textBattleTime_ = 0;
  float battleTimer_ = 0;
  float maxBattleTime_ = 0;
  bool isUnitDataListDirty_ = false;
  int64_t aggregations_ = 0;
  std::vector<std::unique_ptr<UnitGaugeStatusData>> unitGaugeStatusDataList_;
  // The entries' maxima do not change while the list stands: summed once.
  Utility::NumeralEx totalMaxHitPoint_;
};

class DungeonBattleStatus : public SpecialBattleStatus {
 public:
  struct DungeonReferences {
    std::vector<std::string> dungeonSpriteList;
    std::vector<std::string> dungeonRewardSpriteList;
    platform::engine::GameObject* dungeonObject = nullptr;
    platform::ui::Image* dungeonImage = nullptr;
    TextEx* dungeonNameText = nullptr;
    TextEx* dungeonLevelText = nullptr;
    platform::engine::GameObject* dungeonRewardParent = nullptr;
    platform::ui::Image* dungeonRewardImage = nullptr;
    TextEx* dungeonRewardValueText = nullptr;
    platform::engine::GameObject* challengeDungeonObject = nullptr;
    TextEx* challengeDungeonTotalDamageText = nullptr;
    platform::engine::GameObject* challengeDungeonScoreNewRecordText = nullptr;
    platform::engine::GameObject* previousLifeDungeonObject = nullptr;
  };
  void SetDungeonReferences(DungeonReferences refs) { dungeon_ = std::move(refs); }
  const DungeonReferences& DungeonRefs() const { return dungeon_; }

  void Initialize(DungeonDataController* dungeonDataController, EnemyUnitManager* enemyUnitManager,
                  Reference<bool> isBattleEnabled);
  void SetStatus(BattleStageData& battleStageData) override;
  void ClosePanel() override;
  void UIUpdate() override;

 private:
  void DropRewardHandler();
  DungeonReferences dungeon_;
  DungeonDataController* dungeonDataController_ = nullptr;
  DungeonBattleStageData* dungeonStageData_ = nullptr;
  std::shared_ptr<bool> rewardAlive_;
  bool isChallengeDungeon_ = false;
};

class RankingBattleStatus : public SpecialBattleStatus {
 public:
  struct RankingReferences {
    platform::engine::GameObject* rankingBattleObject = nullptr;
    TextEx* rankingBattleTotalDamageText = nullptr;
    platform::engine::GameObject* dopingObject = nullptr;
    platform::engine::GameObject* rankingBattleScoreNewRecordText = nullptr;
  };
  void SetRankingReferences(RankingReferences refs) { ranking_ = refs; }
  const RankingReferences& RankingRefs() const { return ranking_; }

  void Initialize(RankingBattleDataController* rankingBattleDataController, EnemyUnitManager* enemyUnitManager,
                  Reference<bool> isBattleEnabled);
  void SetStatus(BattleStageData& battleStageData) override;
  void UIUpdate() override;

 private:
  RankingReferences ranking_;
  RankingBattleDataController* rankingBattleDataController_ = nullptr;
  RankingBattleStageData* rankingBattleStageData_ = nullptr;
};

class ComradeEvolutionBattleStatus : public SpecialBattleStatus {
 public:
  void SetQuestNameText(TextEx* text) { comradeEvolutionQuestNameText_ = text; }
  void SetStatus(BattleStageData& battleStageData) override;

 private:
  TextEx* comradeEvolutionQuestNameText_ = nullptr;
};

class BattleStatusPanel : public platform::engine::Behaviour {
 public:
  // The host with its four panels and the bottom panel's two gradients under `parent`.
  static BattleStatusPanel* Create(platform::engine::GameObject* parent);

  void Initialize(DungeonDataController* dungeonDataController, RankingBattleDataController* rankingBattleDataController,
                  EnemyUnitManager* enemyUnitManager, Reference<bool> isButtonEnabled);
  void SetTimeUpCallback(std::function<void()> timeUpCallback);
  void SetStatus(BattleStageData& battleStageData, std::function<void()> onClickButton);
  void ClosePanel();
  // Once a battle tick.
  void TimerUpdate();

  NormalBattleStatus* GetNormalBattleStatus() const { return normal_; }
  ComradeEvolutionBattleStatus* GetComradeBattleStatus() const { return comrade_; }
  DungeonBattleStatus* GetDungeonBattleStatus() const { return dungeon_; }
  RankingBattleStatus* GetRankingBattleStatus() const { return ranking_; }
  GradationController* BottomPanelGradation() const { return bottomPanelGradation_; }
  GradationController* BottomPanelBackground() const { return bottomPanelBackground_; }
  const std::vector<BaseBattleStatus*>& BattleStatuseList() const { return battleStatuseList_; }

 protected:
  void Update() override;

 private:
  NormalBattleStatus* normal_ = nullptr;
  ComradeEvolutionBattleStatus* comrade_ = nullptr;
  DungeonBattleStatus* dungeon_ = nullptr;
  RankingBattleStatus* ranking_ = nullptr;
  GradationController* bottomPanelGradation_ = nullptr;
  GradationController* bottomPanelBackground_ = nullptr;
  std::vector<BaseBattleStatus*> battleStatuseList_;
  // The list's special statuses, in its order: the frame's update asks only these.
  std::vector<SpecialBattleStatus*> specialStatuses_;
};

}  // namespace Orvane::MainGame
