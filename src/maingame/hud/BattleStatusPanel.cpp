/*
 * Switches the battle's status panels by stage type and keeps their timers, enemy gauge and damage
 * texts current. BattleStatusPanel closes the panels it was initialized with, lets the one for the
 * stage read its BattleStageData, and then passes ticks and frames on to active panels. Enemy hit
 * points arrive by events: the unit manager announces a unit, a waiting list entry binds to it,
 * and each later event on that unit marks the list dirty for the next UIUpdate. Create must come
 * first and Initialize second, because Initialize fills the lists that the closing, ticking and
 * updating loops walk. One shared battle-enabled reference pauses the timers and disables the
 * leave buttons.
 */
#include "maingame/hud/BattleStatusPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/core/EnemyUnit.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/core/SoldierParameterBase.h"
#include "battle/core/SoldierUnitBase.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "shell/GradationController.h"
#include "shell/TextEx.h"
#include "state/characters/ComradeStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/progression/RankingBattleStageData.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane::MainGame {

using platform::engine::Color;
using platform::engine::GameObject;
using Utility::NumeralEx;

namespace {
// The setters accept null, so a panel that lacks one of its scene references still runs with that
// part left out.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetText(TextEx* text, const std::string& value) {
  if (text) text->SetText(value);
}
// Dividing by a float keeps the fraction: 121 becomes about 0.47 and 255 becomes 1, at full alpha.
Color Rgb(int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace

// ---- BaseBattleStatus ----

void BaseBattleStatus::SetPanel(bool isActive) {
  // The flag is what the host checks before it ticks or updates a panel, so it has to change
  // together with the objects' visibility.
  isActive_ = isActive;
  for (GameObject* go : battleStatusPanelList_) SetShown(go, isActive);
}

// ---- NormalBattleStatus ----

void NormalBattleStatus::SetStatus(BattleStageData& battleStageData) {
  // An ordinary stage without a boss leaves this panel closed, and bossActive_ also stops its
  // timer.
  bossActive_ = battleStageData.IsBoss();
  SetPanel(bossActive_);
  auto* run = dynamic_cast<NormalBattleStageData*>(&battleStageData);
  // battleTime_ keeps the full length as the gauge's divisor while battleTimer_ counts down. Stage
  // data of another class gives 0, and the timer then does not start.
  battleTime_ = battleTimer_ = run ? run->BossBattleTime() : 0.0f;
  if (timeGauge_) timeGauge_->SetFillAmount(1);
}

void NormalBattleStatus::TimerUpdate() {
  // Once the timer has reached 0 this guard ends every later tick, so the time-up handler is
  // called once per started timer.
  if (!bossActive_ || battleTimer_ <= 0 || !IsBattleEnabled()) return;
  battleTimer_ -= platform::engine::Time::DeltaTime();
  if (timeGauge_ && battleTime_ > 0) timeGauge_->SetFillAmount(battleTimer_ / battleTime_);
  if (battleTimer_ <= 0 && timeUpCallback_) timeUpCallback_();
}

// ---- SpecialBattleStatus::UnitGaugeStatusData ----

SpecialBattleStatus::UnitGaugeStatusData::UnitGaugeStatusData(const Data::EnemyStatusMasterData& masterData,
                                                              const NumeralEx& hitPointRate)
    : Id(masterData.Id()), MaxHitPoint(NumeralEx(masterData.MaxHitPoint()) * hitPointRate) {}

// The callbacks capture this entry's address, which stays valid because entries are held by
// unique_ptr and cannot be copied; the destructor unbinds them. Any earlier unit is released first
// so that its events stop reaching the entry. Binding does not read the unit, so Rate stays 1
// until its first event.
void SpecialBattleStatus::UnitGaugeStatusData::SetUnit(SoldierUnitBase& soldierUnit, std::function<void()> onUpdate) {
  Unbind();
  soldierUnit_ = &soldierUnit;
  onUpdate_ = std::move(onUpdate);
  damageId_ = soldierUnit.OnReceaveDamageCallback.Add([this](const AttackRelay&) { Refresh(); });
  recoveryId_ = soldierUnit.OnRecoveryCallback.Add([this](const NumeralEx&) { Refresh(); });
  deadId_ = soldierUnit.OnSoldierDeadCallback.Add([this](SoldierUnitBase&) { Refresh(); });
}

void SpecialBattleStatus::UnitGaugeStatusData::Unbind() {
  // The handle gives null when the unit is already gone, and then there is nothing to unsubscribe
  // from. The ids are cleared either way.
  if (SoldierUnitBase* unit = soldierUnit_.Get()) {
    unit->OnReceaveDamageCallback.Remove(damageId_);
    unit->OnRecoveryCallback.Remove(recoveryId_);
    unit->OnSoldierDeadCallback.Remove(deadId_);
  }
  soldierUnit_ = nullptr;
  damageId_ = recoveryId_ = deadId_ = 0;
}

void SpecialBattleStatus::UnitGaugeStatusData::Refresh() {
  SoldierUnitBase* unit = soldierUnit_.Get();
  if (unit == nullptr) return;
  // Rate and IsAlive are copied into the entry so that the panel can still sum it after the unit
  // has been let go.
  Rate = unit->SoldierParameter().HitPointRate();
  IsAlive = unit->IsAlive();
  // A dead entry stays dead and is never bound again.
  if (!IsAlive) Unbind();
  // Unbind leaves onUpdate_ in place, so the death that has just released the unit is still
  // reported to the panel.
  if (onUpdate_) onUpdate_();
}

// ---- SpecialBattleStatus ----

void SpecialBattleStatus::Initialize(EnemyUnitManager* enemyUnitManager, Reference<bool> isBattleEnabled) {
  // Leaving the old manager first keeps a second Initialize from adding each unit twice. An id of
  // 0 means there is no subscription.
  if (EnemyUnitManager* old = enemyUnitManager_.Get(); old && addUnitId_) old->OnAddUnit().Remove(addUnitId_);
  enemyUnitManager_ = enemyUnitManager;
  addUnitId_ = enemyUnitManager ? enemyUnitManager->OnAddUnit().Add([this](SoldierUnitBase& u) { AddEnemyUnit(u); }) : 0;
  BaseBattleStatus::Initialize(std::move(isBattleEnabled));
}

// The subscription captures this panel, so it must be gone before the panel is. Clearing the list
// runs the entries' destructors, which unsubscribe from their units.
void SpecialBattleStatus::OnDestroy() {
  if (EnemyUnitManager* manager = enemyUnitManager_.Get(); manager && addUnitId_) manager->OnAddUnit().Remove(addUnitId_);
  addUnitId_ = 0;
  unitGaugeStatusDataList_.clear();
}

void SpecialBattleStatus::SetStatus(BattleStageData& /*battleStageData*/) {
  if (refs_.leaveButton) refs_.leaveButton->SetPossible(true);
  SetPanel(true);
}

void SpecialBattleStatus::ClosePanel() {
  BaseBattleStatus::ClosePanel();
  // The entries let their units go, so a unit the pool hands out again reaches none.
  unitGaugeStatusDataList_.clear();
  // The sum belongs to the list just cleared, and a dirty mark left standing would make the next
  // UIUpdate aggregate an empty list.
  totalMaxHitPoint_ = NumeralEx(0);
  isUnitDataListDirty_ = false;
}

void SpecialBattleStatus::SetTimeBlockY(float y) {
  if (!refs_.timeGaugeParent) return;
  auto& t = refs_.timeGaugeParent->GetTransform();
  auto p = t.LocalPosition();
  p.y = y;
  t.SetLocalPosition(p);
}

// Negative input counts as 0. For example, 125 gives "02:05" and 6000 gives "100:00".
std::string SpecialBattleStatus::MinuteFormat(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Restarts the countdown with a full gauge. The shown second is remembered so that TimerUpdate
// rewrites the text when the second changes: starting from 60, a tick to 59.98 still rounds up to
// 60 and writes nothing. A time of 0 leaves the timer stopped, without a time-up.
void SpecialBattleStatus::SetTimeActive(float battleTime) {
  if (refs_.timeGauge) refs_.timeGauge->SetFillAmount(1);
  const auto whole = static_cast<int32_t>(battleTime);
  SetText(refs_.timeText, MinuteFormat(whole));
  textBattleTime_ = whole;
  battleTimer_ = maxBattleTime_ = battleTime;
}

void SpecialBattleStatus::TimerUpdate() {
  if (battleTimer_ <= 0 || !IsBattleEnabled() || !IsActive()) return;
  battleTimer_ -= platform::engine::Time::DeltaTime();
  if (refs_.timeGauge && maxBattleTime_ > 0) refs_.timeGauge->SetFillAmount(battleTimer_ / maxBattleTime_);
  // Rounding up keeps a started second on display until it is used up: 0.3 seconds left shows
  // "00:01", and 0 appears when the time is really spent. The lower bound of 0 covers a tick that
  // overshoots the end.
  const auto s = static_cast<int32_t>(std::max(0.0f, std::ceil(battleTimer_)));
  if (s == textBattleTime_) return;
  textBattleTime_ = s;
  SetText(refs_.timeText, MinuteFormat(s));
  // This sits behind the changed-second check and comes last, so the gauge and the text already
  // show the end when the handler runs.
  if (textBattleTime_ == 0 && timeUpCallback_) timeUpCallback_();
}

// Builds one entry for each enemy the stage will summon, before any of them appears, so the total
// is known from the start. A row with a count of 3 gives three entries with the same id, each
// later bound to its own unit.
void SpecialBattleStatus::SetEnemyActive(BattleStageData& battleStageData) {
  std::vector<std::unique_ptr<UnitGaugeStatusData>> list;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  for (const EnemyGroupData& group : battleStageData.GroupList()) {
    for (const auto& row : group.EnemyAppearanceDataList()) {
      const Data::EnemyStatusMasterData* enemy = nullptr;
      if (master)
        for (const auto& e : master->EnemyStatusMasterDataList())
          if (e.Id() == row.EnemyId()) {
            enemy = &e;
            break;
          }
      for (int32_t i = 0; i < row.EnemyCount(); ++i) {
        // The stage scales bosses and other enemies by separate rates. An id without master data
        // still gets an entry with a maximum of 0: it counts in the alive/total text but adds
        // nothing to the gauge.
        if (enemy)
          list.push_back(std::make_unique<UnitGaugeStatusData>(
              *enemy, enemy->IsBoss() ? battleStageData.BossHitPointRate() : battleStageData.HitPointRate()));
        else
          list.push_back(std::make_unique<UnitGaugeStatusData>(row.EnemyId(), NumeralEx(0)));
      }
    }
  }
  SetEnemyActive(std::move(list));
}

// Replacing the list destroys the old entries and thereby unbinds their units. An empty list hides
// the enemy gauge, which is how the challenge dungeon and ranking panels go without it.
void SpecialBattleStatus::SetEnemyActive(std::vector<std::unique_ptr<UnitGaugeStatusData>> list) {
  unitGaugeStatusDataList_ = std::move(list);
  isUnitDataListDirty_ = false;
  totalMaxHitPoint_ = NumeralEx(0);
  for (const auto& entry : unitGaugeStatusDataList_) totalMaxHitPoint_.Add(entry->MaxHitPoint);
  const bool any = !unitGaugeStatusDataList_.empty();
  SetShown(refs_.enemyGaugeParent, any);
  if (!any) return;
  if (refs_.enemyGauge) refs_.enemyGauge->SetFillAmount(1);
  const size_t n = unitGaugeStatusDataList_.size();
  SetText(refs_.enemyText, fmt::format("{}{}{}", n, ScriptLocalization::Common::USlash(), n));
}

void SpecialBattleStatus::SetLeaveButtonCallback(std::function<void()> onClickButton) {
  if (refs_.leaveButton) refs_.leaveButton->SetClick(std::move(onClickButton));
}

void SpecialBattleStatus::AddEnemyUnit(SoldierUnitBase& soldierUnit) {
  // The panel's own object is the one SetPanel switches, so a closed panel ignores units summoned
  // for another stage type.
  if (!GetGameObject().ActiveInHierarchy()) return;
  auto* enemy = dynamic_cast<EnemyUnit*>(&soldierUnit);
  if (enemy == nullptr) return;
  const auto* parameter = dynamic_cast<const EnemyParameter*>(&enemy->SoldierParameter());
  if (parameter == nullptr) return;
  for (auto& entry : unitGaugeStatusDataList_) {
    // The first entry with this id that is alive and unbound takes the unit. With entries 7, 7, 9,
    // two units of id 7 fill the first two, and a third finds no place and is not counted.
    if (entry->IsNoneData() && entry->Id == parameter->Id()) {
      // The event only sets a mark. Ten hits between two frames therefore cost one Aggregate, run
      // by UIUpdate.
      entry->SetUnit(soldierUnit, [this] { isUnitDataListDirty_ = true; });
      return;
    }
  }
}

// Sums maximum times rate over the entries. Maxima of 100 and 300 at rates 0.5 and 1 give 350 of
// 400, so the gauge stands at 0.875 with 2 of 2 alive. Enemies that have not appeared yet count as
// alive at full health.
void SpecialBattleStatus::Aggregate() {
  NumeralEx current(0);
  int32_t alive = 0;
  for (const auto& entry : unitGaugeStatusDataList_) {
    current.Add(entry->MaxHitPoint * NumeralEx(static_cast<double>(entry->Rate)));
    if (entry->IsAlive) ++alive;
  }
  if (refs_.enemyGauge) {
    // The total is 0 when no entry has a maximum, and the check avoids dividing by it.
    const double m = totalMaxHitPoint_.GetValueD();
    refs_.enemyGauge->SetFillAmount(m > 0 ? static_cast<float>(current.GetValueD() / m) : 0.0f);
  }
  SetText(refs_.enemyText, fmt::format("{}{}{}", alive, ScriptLocalization::Common::USlash(), unitGaugeStatusDataList_.size()));
  isUnitDataListDirty_ = false;
  ++aggregations_;
}

void SpecialBattleStatus::UIUpdate() {
  // The button is touched only when its state differs from the battle flag, not on every frame.
  if (refs_.leaveButton && refs_.leaveButton->IsEnable() != IsBattleEnabled())
    refs_.leaveButton->SetPossible(IsBattleEnabled());
  if (isUnitDataListDirty_) Aggregate();
}

// ---- DungeonBattleStatus ----

void DungeonBattleStatus::Initialize(DungeonDataController* dungeonDataController, EnemyUnitManager* enemyUnitManager,
                                     Reference<bool> isBattleEnabled) {
  dungeonDataController_ = dungeonDataController;
  SpecialBattleStatus::Initialize(enemyUnitManager, std::move(isBattleEnabled));
}

void DungeonBattleStatus::DropRewardHandler() {
  // The run may be gone already, so its handler is silenced rather than removed.
  if (rewardAlive_) *rewardAlive_ = false;
  rewardAlive_.reset();
}

void DungeonBattleStatus::SetStatus(BattleStageData& battleStageData) {
  SpecialBattleStatus::SetStatus(battleStageData);
  // The previous run's reward handler is silenced before the new stage is read, otherwise both
  // runs could write to the same reward text.
  DropRewardHandler();
  dungeonStageData_ = dynamic_cast<DungeonBattleStageData*>(&battleStageData);
  const DungeonType type = dungeonStageData_ ? dungeonStageData_->GetDungeonType() : DungeonType::None;
  isChallengeDungeon_ = type == DungeonType::ChallengeDungeon;
  // The sprite lists start at the type with value 1, so value 3 picks the third sprite. A type
  // value of 0 would wrap to a huge index, which the size checks below reject.
  const auto index = static_cast<size_t>(static_cast<int32_t>(type) - 1);
  if (isChallengeDungeon_) {
    SetTimeBlockY(TimeGaugeParentTotalDamagePositionY);
    SetText(dungeon_.challengeDungeonTotalDamageText, "0");
    SetShown(dungeon_.challengeDungeonScoreNewRecordText, false);
    SetEnemyActive(std::vector<std::unique_ptr<UnitGaugeStatusData>>{});
  } else {
    SetTimeBlockY(TimeGaugeParentDefaultPositionY);
    if (dungeon_.dungeonImage && index < dungeon_.dungeonSpriteList.size())
      dungeon_.dungeonImage->SetSprite(dungeon_.dungeonSpriteList[index]);
    SetText(dungeon_.dungeonNameText, battleStageData.StageName());
    SetText(dungeon_.dungeonLevelText, fmt::format(fmt::runtime(ScriptLocalization::Common::FloorNumber()), battleStageData.Stage()));
    SetEnemyActive(battleStageData);
  }
  const bool reward = type == DungeonType::GoldDungeon || type == DungeonType::MatatabiDungeon ||
                      type == DungeonType::TreasureDungeon;
  SetShown(dungeon_.dungeonRewardParent, reward);
  // A reward type can only have come from dungeonStageData_, so the run is not null in this block.
  if (reward) {
    if (dungeon_.dungeonRewardImage && index < dungeon_.dungeonRewardSpriteList.size())
      dungeon_.dungeonRewardImage->SetSprite(dungeon_.dungeonRewardSpriteList[index]);
    SetText(dungeon_.dungeonRewardValueText, "0");
    DungeonBattleStageData* run = dungeonStageData_;
    // Each run gets a fresh flag, so silencing an old handler does not affect the new one.
    rewardAlive_ = std::make_shared<bool>(true);
    std::weak_ptr<bool> alive = rewardAlive_;
    run->OnChangeRewardValue.Add([this, run, alive] {
      if (auto a = alive.lock(); a && *a) SetText(dungeon_.dungeonRewardValueText, run->RewardValue().ToString());
    });
  }
  // At most one of these three blocks is visible: the challenge block, the previous-life block, or
  // the common one for the rest.
  SetShown(dungeon_.dungeonObject, type != DungeonType::PreviousLifeDungeon && !isChallengeDungeon_);
  SetShown(dungeon_.challengeDungeonObject, isChallengeDungeon_);
  SetShown(dungeon_.previousLifeDungeonObject, type == DungeonType::PreviousLifeDungeon);
  SetText(dungeon_.challengeDungeonTotalDamageText, "0");
  SetTimeActive(dungeonStageData_ ? dungeonStageData_->BattleTime() : 0.0f);
}

void DungeonBattleStatus::ClosePanel() {
  SpecialBattleStatus::ClosePanel();
  DropRewardHandler();
  // UIUpdate tests this pointer, so clearing it stops reads from a run that has been closed.
  dungeonStageData_ = nullptr;
  SetShown(dungeon_.dungeonRewardParent, false);
}

void DungeonBattleStatus::UIUpdate() {
  SpecialBattleStatus::UIUpdate();
  // Total damage is read on each frame while the battle is enabled; when it is disabled, the last
  // figure stays on screen.
  if (!isChallengeDungeon_ || !dungeonStageData_ || !IsBattleEnabled()) return;
  SetText(dungeon_.challengeDungeonTotalDamageText, dungeonStageData_->TotalDamage().ToString());
  // The comparison is strict, so equalling the highest damage does not show the record mark.
  const bool record = dungeonDataController_ &&
                      dungeonStageData_->TotalDamage() > NumeralEx(dungeonDataController_->ChallengeDungeonHighestDamage());
  SetShown(dungeon_.challengeDungeonScoreNewRecordText, record);
}

// ---- RankingBattleStatus ----

void RankingBattleStatus::Initialize(RankingBattleDataController* rankingBattleDataController,
                                     EnemyUnitManager* enemyUnitManager, Reference<bool> isBattleEnabled) {
  rankingBattleDataController_ = rankingBattleDataController;
  SpecialBattleStatus::Initialize(enemyUnitManager, std::move(isBattleEnabled));
}

void RankingBattleStatus::SetStatus(BattleStageData& battleStageData) {
  SpecialBattleStatus::SetStatus(battleStageData);
  rankingBattleStageData_ = dynamic_cast<RankingBattleStageData*>(&battleStageData);
  SetText(ranking_.rankingBattleTotalDamageText, "0");
  // Stage data of another class hides the mark here and leaves the timer at 0 below.
  SetShown(ranking_.dopingObject, rankingBattleStageData_ && rankingBattleStageData_->IsDoping());
  SetShown(ranking_.rankingBattleScoreNewRecordText, false);
  SetTimeBlockY(TimeGaugeParentTotalDamagePositionY);
  SetTimeActive(rankingBattleStageData_ ? rankingBattleStageData_->BattleTime() : 0.0f);
  SetEnemyActive(std::vector<std::unique_ptr<UnitGaugeStatusData>>{});
}

void RankingBattleStatus::UIUpdate() {
  SpecialBattleStatus::UIUpdate();
  // Works like the challenge dungeon's update, but compares with the ranking controller's score;
  // an equal score is no record.
  if (!rankingBattleStageData_ || !IsBattleEnabled()) return;
  SetText(ranking_.rankingBattleTotalDamageText, rankingBattleStageData_->TotalDamage().ToString());
  SetShown(ranking_.rankingBattleScoreNewRecordText,
           rankingBattleDataController_ && rankingBattleStageData_->TotalDamage() > rankingBattleDataController_->Score());
}

// ---- ComradeEvolutionBattleStatus ----

void ComradeEvolutionBattleStatus::SetStatus(BattleStageData& battleStageData) {
  SpecialBattleStatus::SetStatus(battleStageData);
  SetText(comradeEvolutionQuestNameText_, battleStageData.StageName());
  SetTimeBlockY(TimeGaugeParentDefaultPositionY);
  auto* quest = dynamic_cast<ComradeEvolutionBattleStageData*>(&battleStageData);
  // Stage data of another class gives a stopped timer, while the name and the enemy list still
  // come from the base data.
  SetTimeActive(quest ? quest->BattleTime() : 0.0f);
  SetEnemyActive(battleStageData);
}

// ---- BattleStatusPanel ----

namespace {
using platform::ui::Node;

TextEx* AddText(Node& parent, const std::string& name, platform::engine::Vector2 at) {
  Node node = parent.Child(name).Box({300, 50}, at);
  return node.Object().AddComponent<TextEx>();
}

platform::ui::Image* AddGauge(Node& parent, const std::string& name) {
  platform::ui::Image* image = nullptr;
  parent.Child(name).Box({600, 24}).AddFilledImage({}, platform::ui::Image::FillMethod::Horizontal, 0, 1).Into(image);
  return image;
}

void BuildSpecial(SpecialBattleStatus& status, Node& node) {
  // The texts are white and the field behind them is often light: a dark band keeps them legible.
  platform::ui::Image* backdrop = nullptr;
  node.Child("Backdrop").Fill().AddImage({}, {0, 0, 0, 0.55f}).Into(backdrop);
  // The band fills the whole panel and must not catch touches meant for what lies behind it.
  if (backdrop) backdrop->SetRaycastTarget(false);
  SpecialBattleStatus::References refs;
  Node time = node.Child("TimeGaugeParent").Box({600, 60}, {0, SpecialBattleStatus::TimeGaugeParentDefaultPositionY});
  refs.timeGaugeParent = &time.Object();
  refs.timeText = AddText(time, "TimeText", {0, 30});
  refs.timeGauge = AddGauge(time, "TimeGauge");
  Node enemy = node.Child("EnemyGaugeParent").Box({600, 60}, {0, -100});
  refs.enemyGaugeParent = &enemy.Object();
  refs.enemyText = AddText(enemy, "EnemyText", {0, 30});
  refs.enemyGauge = AddGauge(enemy, "EnemyGauge");
  refs.leaveButton = SelectStatusButton::Create("LeaveButton", &node.Object());
  status.SetReferences(refs);
  // The listed object also carries the status component, so closing the panel deactivates the
  // component's own object.
  status.BattleStatusPanelList().push_back(&node.Object());
}

// Hands back the new node through out as well, so the caller can go on building below the
// component's object.
template <typename T>
T* AddStatus(Node& root, const std::string& name, Node& out) {
  out = root.Child(name).Fill();
  return out.Object().AddComponent<T>();
}
}  // namespace

BattleStatusPanel* BattleStatusPanel::Create(GameObject* parent) {
  Node root = Node::Under(parent, "BattleStatusPanel").Box({1080, 220}, {0, 760});
  auto* panel = root.Object().AddComponent<BattleStatusPanel>();

  Node node;
  panel->normal_ = AddStatus<NormalBattleStatus>(root, "NormalBattleStatus", node);
  panel->normal_->SetTimeGauge(AddGauge(node, "TimeGauge"));
  panel->normal_->BattleStatusPanelList().push_back(&node.Object());

  panel->comrade_ = AddStatus<ComradeEvolutionBattleStatus>(root, "ComradeEvolutionBattleStatus", node);
  BuildSpecial(*panel->comrade_, node);
  panel->comrade_->SetQuestNameText(AddText(node, "ComradeEvolutionQuestNameText", {0, 80}));

  panel->dungeon_ = AddStatus<DungeonBattleStatus>(root, "DungeonBattleStatus", node);
  BuildSpecial(*panel->dungeon_, node);
  DungeonBattleStatus::DungeonReferences d;
  // The order matters: SetStatus indexes both lists with the dungeon type's value minus one, so
  // the reward list has to begin with the same types as this one.
  d.dungeonSpriteList = {"UI/Dungeon_Gold", "UI/Dungeon_Matatabi", "UI/Dungeon_Treasure", "UI/Dungeon_BossRush",
                         "UI/Dungeon_Challenge", "UI/Dungeon_PreviousLife"};
  d.dungeonRewardSpriteList = {"Icon/Gold", "Icon/Matatabi", "Icon/Treasure"};
  Node block = node.Child("DungeonObject").Box({600, 80}, {0, 80});
  d.dungeonObject = &block.Object();
  block.Child("DungeonImage").Box({80, 80}, {-260, 0}).AddImage().Into(d.dungeonImage);
  d.dungeonNameText = AddText(block, "DungeonNameText", {0, 20});
  d.dungeonLevelText = AddText(block, "DungeonLevelText", {0, -20});
  Node reward = node.Child("DungeonRewardParent").Box({300, 60}, {200, -160});
  d.dungeonRewardParent = &reward.Object();
  reward.Child("DungeonRewardImage").Box({50, 50}, {-120, 0}).AddImage().Into(d.dungeonRewardImage);
  d.dungeonRewardValueText = AddText(reward, "DungeonRewardValueText", {30, 0});
  Node challenge = node.Child("ChallengeDungeonObject").Box({600, 80}, {0, 80});
  d.challengeDungeonObject = &challenge.Object();
  d.challengeDungeonTotalDamageText = AddText(challenge, "ChallengeDungeonTotalDamageText", {0, 0});
  challenge.Child("ChallengeDungeonScoreNewRecordText").Box({200, 40}, {220, 0}).AddText("NEW RECORD", 28).Into(d.challengeDungeonScoreNewRecordText);
  Node previous = node.Child("PreviousLifeDungeonObject").Box({600, 80}, {0, 80});
  d.previousLifeDungeonObject = &previous.Object();
  panel->dungeon_->SetDungeonReferences(std::move(d));

  panel->ranking_ = AddStatus<RankingBattleStatus>(root, "RankingBattleStatus", node);
  BuildSpecial(*panel->ranking_, node);
  RankingBattleStatus::RankingReferences r;
  Node ranking = node.Child("RankingBattleObject").Box({600, 80}, {0, 80});
  r.rankingBattleObject = &ranking.Object();
  r.rankingBattleTotalDamageText = AddText(ranking, "RankingBattleTotalDamageText", {0, 0});
  ranking.Child("DopingObject").Box({60, 60}, {-260, 0}).AddImage("UI/Doping").Into(r.dopingObject);
  ranking.Child("RankingBattleScoreNewRecordText").Box({200, 40}, {220, 0}).AddText("NEW RECORD", 28).Into(r.rankingBattleScoreNewRecordText);
  panel->ranking_->SetRankingReferences(r);

  // The bottom panel hangs under the parent, not under the host, so hiding the host does not hide
  // it. SetStatus switches its gradients itself.
  Node bottom = Node::Under(parent, "BottomPanel").Box({1080, 300}, {0, -810});
  panel->bottomPanelBackground_ = bottom.Child("BottomPanelBackground").Fill().AddImage().Object().AddComponent<GradationController>();
  panel->bottomPanelGradation_ = bottom.Child("BottomPanelGradation").Fill().AddImage().Object().AddComponent<GradationController>();
  // The panels are named one by one because battleStatuseList_ is still empty until Initialize.
  for (BaseBattleStatus* status : {static_cast<BaseBattleStatus*>(panel->normal_), static_cast<BaseBattleStatus*>(panel->comrade_),
                                   static_cast<BaseBattleStatus*>(panel->dungeon_), static_cast<BaseBattleStatus*>(panel->ranking_)})
    status->SetPanel(false);
  return panel;
}

void BattleStatusPanel::Initialize(DungeonDataController* dungeonDataController,
                                   RankingBattleDataController* rankingBattleDataController,
                                   EnemyUnitManager* enemyUnitManager, Reference<bool> isButtonEnabled) {
  // All four panels receive the same reference, so one flag pauses their timers together.
  normal_->Initialize(isButtonEnabled);
  comrade_->SpecialBattleStatus::Initialize(enemyUnitManager, isButtonEnabled);
  dungeon_->Initialize(dungeonDataController, enemyUnitManager, isButtonEnabled);
  ranking_->Initialize(rankingBattleDataController, enemyUnitManager, isButtonEnabled);
  battleStatuseList_ = {normal_, comrade_, dungeon_, ranking_};
  specialStatuses_ = {comrade_, dungeon_, ranking_};
}

// Uses the panel pointers, not the list, so the handler can be set before or after Initialize.
// Each panel keeps its own copy.
void BattleStatusPanel::SetTimeUpCallback(std::function<void()> timeUpCallback) {
  for (BaseBattleStatus* status : {static_cast<BaseBattleStatus*>(normal_), static_cast<BaseBattleStatus*>(comrade_),
                                   static_cast<BaseBattleStatus*>(dungeon_), static_cast<BaseBattleStatus*>(ranking_)})
    status->SetTimeUpCallback(timeUpCallback);
}

void BattleStatusPanel::SetStatus(BattleStageData& battleStageData, std::function<void()> onClickButton) {
  GetGameObject().SetActive(true);
  // Closing every panel first releases the last stage's units and reward handler before the new
  // panel builds its list.
  for (BaseBattleStatus* status : battleStatuseList_) status->ClosePanel();
  switch (battleStageData.Type()) {
    case StageType::Normal:
      normal_->SetStatus(battleStageData);
      break;
    case StageType::Dungeon: {
      dungeon_->SetStatus(battleStageData);
      dungeon_->SetLeaveButtonCallback(std::move(onClickButton));
      auto* run = dynamic_cast<DungeonBattleStageData*>(&battleStageData);
      if (run && run->GetDungeonType() == DungeonType::PreviousLifeDungeon) {
        bottomPanelGradation_->SetEnabled(true);
        bottomPanelGradation_->SetColor(Rgb(121, 222, 242), Rgb(191, 255, 244));
        bottomPanelBackground_->GetGameObject().SetActive(true);
        bottomPanelBackground_->SetColor(Rgb(10, 10, 38), Rgb(0, 106, 128));
        // Leaves early because the lines after the switch would turn the gradients just set off
        // again.
        return;
      }
      break;
    }
    case StageType::Ranking:
      ranking_->SetStatus(battleStageData);
      ranking_->SetLeaveButtonCallback(std::move(onClickButton));
      break;
    case StageType::ComradeEvolution:
      comrade_->SetStatus(battleStageData);
      comrade_->SetLeaveButtonCallback(std::move(onClickButton));
      break;
    default:
      // An unlisted stage type leaves all panels closed and the bottom gradients as they were.
      return;
  }
  bottomPanelGradation_->SetEnabled(false);
  bottomPanelBackground_->GetGameObject().SetActive(false);
}

void BattleStatusPanel::ClosePanel() {
  GetGameObject().SetActive(false);
  for (BaseBattleStatus* status : battleStatuseList_) status->ClosePanel();
}

// Ticks come from the battle and not from Update, so the countdown advances only when the caller
// steps it.
void BattleStatusPanel::TimerUpdate() {
  for (BaseBattleStatus* status : battleStatuseList_)
    if (status->IsActive()) status->TimerUpdate();
}

void BattleStatusPanel::Update() {
  for (SpecialBattleStatus* special : specialStatuses_)
    if (special->IsActive()) special->UIUpdate();
}

}  // namespace Orvane::MainGame
