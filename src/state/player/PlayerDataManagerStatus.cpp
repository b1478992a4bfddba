// The rates pushed from the skill totals into the controllers, and the combat point.
// Every big-number step truncates, so each product and sum keeps the order written
// here; float factors go through number-times-float, float sums are single precision.
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "core/Timer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "state/player/PlayerDataManager.h"

namespace Orvane {

namespace {

using Utility::NumeralEx;

// A skill total as a whole count: truncated, held inside the int range.
int32_t TruncatedInt(float value) {
  // Comparisons with NaN are false, so without this test it would slip past both range checks into
  // a cast that is undefined for it.
  if (std::isnan(value)) return 0;
  // As a float this limit rounds up to 2147483648, so the test stops at 2^31 exactly; the next
  // float below it, 2147483520, still fits the cast.
  if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
  return static_cast<int32_t>(value);
}

// Collects the knowledge kinds a comrade has equipped, in list order. Null entries are left out,
// and a kind held twice is listed twice. Both the comrade attack rate and the comrade attack speed
// are built from this list.
std::vector<KnowledgeType> EquippedKnowledge(const ComradeStatusData& comrade) {
  std::vector<KnowledgeType> types;
  for (const SkillData* knowledge : comrade.EquipKnowledgeStatusDataList())
    if (knowledge != nullptr) types.push_back(knowledge->SkillKnowledge());
  return types;
}

}  // namespace

// The waiting subscription captures this object, so it has to end before the members go; otherwise
// the next frame would call into a destroyed root.
PlayerDataManager::~PlayerDataManager() { StopCombatPointWait(); }

// Runs at each re-total of the skills through the handler added in WireRatePushers. It does not
// compute the combat point itself: the value changes schedule that, and the delay merges the whole
// burst into one computation.
void PlayerDataManager::UpdateAllStatus() {
  // The settings go first because they hand the canning and Bastet buffs to controllers whose
  // rates the attack, hit-point, cool-time and drop pushers read further down.
  UpdateSkillSettings();
  // The weapons get their rates before the attack push, which reads the equipped weapon's attack
  // and the weapons' total attack.
  UpdateWeaponStatus();
  UpdateAttackRate();
  UpdateHitPointRate();
  UpdateAttackSpeedRate();
  UpdateCriticalRate();
  UpdateCriticalAttack();
  UpdateSuperCriticalRate();
  UpdateSuperCriticalAttack();
  UpdateComradeAttackSpeedRate();
  UpdateBossDamageRate();
  UpdateSpecialMoveDamageRate();
  UpdateSpecialMoveCoolTimeRate();
  UpdateNormalAttackRate();
  UpdateMoveSpeedRate();
  UpdateAttackRangeRate();
  UpdateDropGoldRate();
  UpdateDropMatatabiRate();
  UpdateDefenceRate();
  UpdateBossBattleRate();
  UpdateHiddenTreasureAddLevel();
  UpdateEnemyMoveSpeed();
  UpdateSpecialMoveCategory();
  UpdateGuardianStatus();
  UpdateRankingBattleRate();
}

void PlayerDataManager::UpdateSkillSettings() {
  const MainSkillManager& s = mainSkillManager_;
  adventureDataController_.SetGetItemSkillRate(s.GetRate(SkillType::AdventureGetItemRate));
  bastetBenefitsController_.SetBuffRate(s.GetParcent(SkillType::BastetBenefitsUp));
  userStatusManager_.SetSkillGameSpeedUp(s.GetParcent(SkillType::GameSpeedUp));
  trainingDataController_.SetTrainingTimeRate(static_cast<float>(s.GetMultiplRate(SkillType::TrainingTimeShorting)));
  researchDataController_.SetAddSuccessRate(s.GetParcent(SkillType::ResearchSuccessRate));
  heroStatusController_.SetGoldRate(static_cast<float>(s.GetMultiplRate(SkillType::HeroUseGoldRate)));
  comradeStatusController_.SetMatatabiRate(static_cast<float>(s.GetMultiplRate(SkillType::ComradeUseMatatabiRate)));
  sacredTreasureStatusController_.SetSacredBoxDropAddRate(s.GetParcent(SkillType::SacredBoxDropRate));
  // The item bonus is a whole count, so a total of 2.9 hands over 2; the gold and matatabi rates
  // keep their fractions.
  offlineRewardController_.SetRewardRate(s.GetRate(SkillType::OfflineGoldUp), s.GetRate(SkillType::OfflineMatatabiUp),
                                         TruncatedInt(s.GetValue(SkillType::OfflineItemUp)));
  // Each of the three fish values is paired with the same Canning rate, so a change to that one
  // skill moves all three pairs.
  canningController_.SetBuffRate(s.GetValue(SkillType::CanningTuna), s.GetRate(SkillType::Canning),
                                 s.GetValue(SkillType::CanningBonito), s.GetRate(SkillType::Canning),
                                 s.GetValue(SkillType::CanningWhiteMeat), s.GetRate(SkillType::Canning));
  // One skill serves both the gold and the matatabi dungeon, so its rate is read once and entered
  // under both types.
  const float dungeonReward = s.GetRate(SkillType::GoldMatatabiDungeonClearRewardUp);
  dungeonDataController_.SetDungeonRewardRate(
      {{DungeonType::GoldDungeon, dungeonReward}, {DungeonType::MatatabiDungeon, dungeonReward}});
  // The counts passed are the full current skill totals, not the difference since the previous
  // call. Fractions are cut for each gacha type separately.
  gachaDataController_.AddGachaCount({{GachaType::WeaponArmor, TruncatedInt(s.GetValue(SkillType::WeaponArmorGachaUp))},
                                      {GachaType::SpecialMove, TruncatedInt(s.GetValue(SkillType::SpecialMoveGachaUp))},
                                      {GachaType::Tactics, TruncatedInt(s.GetValue(SkillType::TacticsGachaUp))},
                                      {GachaType::Guardian, TruncatedInt(s.GetValue(SkillType::GuardianGachaUp))}});
}

// Builds one map from weapon id to rate for the whole weapon list, not just the equipped weapon,
// and hands it over in a single call.
void PlayerDataManager::UpdateWeaponStatus() {
  std::map<int32_t, float> rates;
  for (const LevelUpItemStatusData* weapon : weaponStatusController_.LevelUpItemStatusDataList())
    rates[weapon->Id()] = static_cast<float>(mainSkillManager_.GetWeaponAttackUpValue(weapon->Id()));
  weaponStatusController_.SetAttackRate(rates);
}

// Builds one long product for the hero's attack, then extends it into the comrades' and the
// guardian's rates. Anything multiplied into r therefore reaches all three, while factors applied
// to c leave the hero's own rate alone.
void PlayerDataManager::UpdateAttackRate() {
  const WeaponStatusData* weapon = weaponStatusController_.EquipmentWeaponData();
  const ArmorStatusData* armor = armorStatusController_.EquipmentArmorData();
  // Only master data without any weapon or armour leaves nothing equipped.
  if (weapon == nullptr || armor == nullptr) {
    platform::engine::Log::Error("attack rate: no weapon or armour is equipped");
    // Leaving here happens before the first setter, so the hero, the comrades and the guardian all
    // keep the rates of the last successful push.
    return;
  }
  const MainSkillManager& s = mainSkillManager_;
  const HeroLevelUpStatusData* guardianStat = heroStatusController_.GetLevelUpData(HeroStatusType::GuardianAttack);
  // A missing guardian stat counts as 0, which turns both factors built from it below into exactly
  // 1.
  const float guardianBase = guardianStat != nullptr ? guardianStat->BaseValue() : 0.0f;
  // A gacha type without data counts as level 0 and so adds nothing to its sum.
  auto gachaLevel = [this](GachaType type) {
    const GachaData* gacha = gachaDataController_.GetGachaData(type);
    return static_cast<float>(gacha != nullptr ? gacha->Level() : 0);
  };

  // These factors multiply one another: 2 followed by 1.5 gives 3. A factor of 0 anywhere in the
  // chain would bring the whole attack to 0.
  NumeralEx r(weapon->AttackRate());
  r = r * heroStatusController_.BrillianceAttackRate();
  r = r * weaponStatusController_.AssultRate();
  r = r * specialMoveStatusController_.SmashRate();
  r = r * tacticsStatusController_.TacticsRate();
  r = r * guardianStatusController_.SpiritAttackRate();
  r = r * guardianStatusController_.StatusAttackRate();
  r = r * costumeStatusController_.FashionAttackRate();
  r = r * hiddenTreasureStatusController_.HiddenTreasureAttackRate();
  r = r * researchDataController_.ResearchRateAttackRate();
  r = r * canningController_.GetAttackRate();
  r = r * bastetBenefitsController_.AttackRate();
  r = r * s.GetMultiplRate(SkillType::AttackUp);

  // Level bonuses are added together first and multiplied in once. Shares of 0.01 at level 50 and
  // 0.02 at level 25 give 1 + 0.5 + 0.5 = 2, where separate factors would give 1.5 x 1.5 = 2.25.
  // Moving a line to another sum changes the result.
  float levels = 1.0f;
  levels += s.GetParcent(SkillType::AssultLevelAttackUp) * static_cast<float>(weaponStatusController_.ItemPointLevel());
  levels += s.GetParcent(SkillType::HeartLevelAttackUp) * static_cast<float>(armorStatusController_.ItemPointLevel());
  levels += s.GetParcent(SkillType::SmashLevelAttackUp) * static_cast<float>(specialMoveStatusController_.ItemPointLevel());
  levels += s.GetParcent(SkillType::StrategyLevelAttackUp) * static_cast<float>(tacticsStatusController_.ItemPointLevel());
  levels += s.GetParcent(SkillType::ResearchLevelAttackUp) * static_cast<float>(researchDataController_.ResearchLevel());
  levels += s.GetParcent(SkillType::SpiritLevelAttackUp) * static_cast<float>(guardianStatusController_.SpiritLevel());
  r = r * levels;

  // The gacha levels form a sum of their own, so their bonus multiplies the level bonus above
  // instead of adding to it.
  float gacha = 1.0f;
  gacha += s.GetParcent(SkillType::WeaponArmorGachaAttackUp) * gachaLevel(GachaType::WeaponArmor);
  gacha += s.GetParcent(SkillType::SpecialMoveGachaAttackUp) * gachaLevel(GachaType::SpecialMove);
  gacha += s.GetParcent(SkillType::TacticsGachaAttackUp) * gachaLevel(GachaType::Tactics);
  gacha += s.GetParcent(SkillType::GuardianGachaAttackUp) * gachaLevel(GachaType::Guardian);
  r = r * gacha;

  // The third sum takes the total levels of the four item kinds. Starting at 1 keeps the product
  // unchanged when no such skill is held.
  float totals = 1.0f;
  totals += s.GetParcent(SkillType::WeaponTotalLevelAttackUp) * static_cast<float>(weaponStatusController_.TotalLevel());
  totals += s.GetParcent(SkillType::ArmorTotalLevelAttackUp) * static_cast<float>(armorStatusController_.TotalLevel());
  totals += s.GetParcent(SkillType::SpecialMoveTotalLevelAttackUp) *
            static_cast<float>(specialMoveStatusController_.TotalLevel());
  totals += s.GetParcent(SkillType::TacticsTotalLevelAttackUp) * static_cast<float>(tacticsStatusController_.TotalLevel());
  r = r * totals;

  // 1 + (share x value) / 100, each a number.
  auto affect = [](float share, const NumeralEx& value) {
    // The value is read as a percentage: a share of 0.5 and a value of 200 give 100, then 100 /
    // 100 = 1, and the factor is 2. It is worked out in big numbers because attack and hit points
    // can outgrow a float.
    NumeralEx t = NumeralEx(share) * value;
    t = t / int32_t{100};
    return NumeralEx(1.0) + t;
  };
  // This one takes the weapon controller's total; the next two take the equipped weapon's attack
  // and the equipped armour's hit points, which is why both pointers must be present.
  r = r * affect(s.GetParcent(SkillType::WeaponTotalAttackAttackUp), weaponStatusController_.TotalAttackValue());
  r = r * affect(s.GetParcent(SkillType::WeaponAttackAffectAttack), NumeralEx(weapon->Attack()));
  r = r * affect(s.GetParcent(SkillType::ArmorStatusAffectAttack), NumeralEx(armor->HitPoint()));
  // Rarities run from 1 (common) to 7 (god): the lower the armour, the larger the factor.
  r = r * (s.GetParcent(SkillType::ArmorLowRarityAttackUp) * static_cast<float>(8 - static_cast<int32_t>(armor->Rarity())) +
           1.0f);
  // Unlike the factors above, this is plain float arithmetic without the division by 100: a share
  // of 0.001 and a base of 500 give 1.5.
  r = r * (s.GetParcent(SkillType::GuardianAttackAffectAttack) * guardianBase + 1.0f);
  // The battle runs this again once it made the hero unit.
  if (allySide_ != nullptr)
    if (const std::optional<float> condition = allySide_->HeroConditionAttackRate()) r = r * *condition;
  // The stage's damage rate goes in before the comrade branch starts, so it scales the comrades
  // and the guardian as well.
  r = r * stageCharacteristicsController_.GetDamageRate();
  heroStatusController_.SetValueRate(HeroStatusType::Attack, r);

  // Starts from the finished hero rate, including the hero's condition and the stage rate.
  NumeralEx c = r * s.GetMultiplRate(SkillType::ComradeAttackUp);
  c = c * s.GetMultiplRate(SkillType::NormalAttackAndComradeDamageUp);
  c = c * (s.GetParcent(SkillType::KizunaBoostTotalLevelComradeAttack) *
               static_cast<float>(kizunaBoostController_.TotalLevel()) +
           1.0f);
  c = c * (s.GetParcent(SkillType::GuardianAttackAffectComradeAttack) * guardianBase + 1.0f);
  // The loop takes references so that the rate lands in the controller's own entries. c itself is
  // not changed, so one comrade's knowledge bonus does not carry over to the next.
  for (ComradeStatusData& comrade : comradeStatusController_.ComradeStatusDataList())
    comrade.SetAttackRate(c * s.GetKnowledgeEquipDamageUp(EquippedKnowledge(comrade)));
  // The guardian takes the comrade product without any knowledge bonus, then its own skill factor.
  // This writes the rate of the same stat whose base value was read at the top.
  heroStatusController_.SetValueRate(HeroStatusType::GuardianAttack, c * s.GetMultiplRate(SkillType::GuardianAttackUp));
}

// One product serves both the maximum hit points and their recovery. Without armour the method
// ends before either is set, and the previous rates stay.
void PlayerDataManager::UpdateHitPointRate() {
  const ArmorStatusData* armor = armorStatusController_.EquipmentArmorData();
  if (armor == nullptr) {
    platform::engine::Log::Error("hit-point rate: no armour is equipped");
    return;
  }
  NumeralEx h(armor->HitPointRate());
  h = h * armorStatusController_.HeartRate();
  h = h * hiddenTreasureStatusController_.HiddenTreasureHitPointRate();
  h = h * researchDataController_.ResearchRateHitPointRate();
  h = h * guardianStatusController_.SpiritHitPointRate();
  h = h * guardianStatusController_.StatusHpRate();
  h = h * bastetBenefitsController_.HpRate();
  h = h * mainSkillManager_.GetMultiplRate(SkillType::HitPointUp);
  heroStatusController_.SetValueRate(HeroStatusType::HitPoint, h);
  // Recovery takes every hit-point factor and one more of its own: with h at 3 and a recovery
  // factor of 1.5, the hero's hit points get 3 and the recovery 4.5.
  heroStatusController_.SetValueRate(HeroStatusType::HitPointRecovery,
                                     h * mainSkillManager_.GetMultiplRate(SkillType::HitPointRecoveryUp));
}

void PlayerDataManager::UpdateAttackSpeedRate() {
  heroStatusController_.SetValueRate(HeroStatusType::AttackSpeed,
                                     NumeralEx(mainSkillManager_.GetRate(SkillType::AttackSpeedUp)));
}

// The critical stats receive GetParcent, the form to which the attack sums add 1 before
// multiplying, so what is pushed here is the bare share and not a finished factor.
void PlayerDataManager::UpdateCriticalRate() {
  heroStatusController_.SetValueRate(HeroStatusType::CriticalRate,
                                     NumeralEx(mainSkillManager_.GetParcent(SkillType::CriticalRateUp)));
}

void PlayerDataManager::UpdateCriticalAttack() {
  heroStatusController_.SetValueRate(HeroStatusType::CriticalAttack,
                                     NumeralEx(mainSkillManager_.GetParcent(SkillType::CriticalAttackUp)));
}

void PlayerDataManager::UpdateSuperCriticalRate() {
  heroStatusController_.SetValueRate(HeroStatusType::SuperCriticalRate,
                                     NumeralEx(mainSkillManager_.GetParcent(SkillType::SuperCriticalRateUp)));
}

void PlayerDataManager::UpdateSuperCriticalAttack() {
  heroStatusController_.SetValueRate(HeroStatusType::SuperCriticalAttack,
                                     NumeralEx(mainSkillManager_.GetParcent(SkillType::SuperCriticalAttackUp)));
}

void PlayerDataManager::UpdateComradeAttackSpeedRate() {
  // The same rate serves the comrades and the guardian, but the guardian has no knowledge part. A
  // rate of 1.5 with a knowledge share of 0.2 gives that comrade 1.7 and leaves the guardian at
  // 1.5.
  const float rate = mainSkillManager_.GetRate(SkillType::ComradeAttackSpeedUp);
  // A sum, not a product: the knowledge adds its share to the rate.
  for (ComradeStatusData& comrade : comradeStatusController_.ComradeStatusDataList())
    comrade.SetAttackSpeedRate(NumeralEx(rate) + mainSkillManager_.GetKnowledgeEquipSpeedUp(EquippedKnowledge(comrade)));
  guardianStatusController_.SetGuardainAttackSpeedRate(rate);
}

void PlayerDataManager::UpdateBossDamageRate() {
  heroStatusController_.SetValueRate(HeroStatusType::BossDamage,
                                     NumeralEx(mainSkillManager_.GetRate(SkillType::BossDamageUp)));
}

// The special moves gain from the guardian's base value through a skill of their own. Without a
// guardian stat the bracket is 1 and only the general damage factor remains.
void PlayerDataManager::UpdateSpecialMoveDamageRate() {
  const HeroLevelUpStatusData* guardianStat = heroStatusController_.GetLevelUpData(HeroStatusType::GuardianAttack);
  const float guardianBase = guardianStat != nullptr ? guardianStat->BaseValue() : 0.0f;
  const NumeralEx rate = mainSkillManager_.GetMultiplRate(SkillType::AllSpecialMoveDamageUp) *
                         (mainSkillManager_.GetParcent(SkillType::GuardianAttackAffectSpecialMoveDamage) * guardianBase +
                          1.0f);
  heroStatusController_.SetValueRate(HeroStatusType::SpecialMoveDamage, rate);
}

// Joins the skill's factor with the canning one, so it also has to run when canning alone changes;
// WireRatePushers sees to that.
void PlayerDataManager::UpdateSpecialMoveCoolTimeRate() {
  heroStatusController_.SetValueRate(HeroStatusType::SpecialMoveCoolTime,
                                     mainSkillManager_.GetMultiplRate(SkillType::AllSpecialMoveCoolTime) *
                                         canningController_.GetSpecialMoveCoolTimeRate());
}

// The shared normal-attack and comrade skill is applied here for the hero and on c in
// UpdateAttackRate for the comrades. Putting it into the hero's attack rate instead would raise
// special moves too and count it twice for normal attacks.
void PlayerDataManager::UpdateNormalAttackRate() {
  heroStatusController_.SetValueRate(HeroStatusType::NormalAttack,
                                     mainSkillManager_.GetMultiplRate(SkillType::NormalAttackDamageUp) *
                                         mainSkillManager_.GetMultiplRate(SkillType::NormalAttackAndComradeDamageUp));
}

void PlayerDataManager::UpdateMoveSpeedRate() {
  heroStatusController_.SetValueRate(HeroStatusType::MoveSpeed,
                                     NumeralEx(mainSkillManager_.GetRate(SkillType::MoveSpeedUp)));
}

void PlayerDataManager::UpdateAttackRangeRate() {
  heroStatusController_.SetValueRate(HeroStatusType::AttackRange,
                                     NumeralEx(mainSkillManager_.GetRate(SkillType::AttackRangeUp)));
}

// The canning rate and the skill share are added, not multiplied: 0.3 and 0.2 give 0.5. Gold and
// matatabi read the same canning rate, so a change to it needs both drop pushers.
void PlayerDataManager::UpdateDropGoldRate() {
  const float rate = canningController_.GetGoldMatatabiRate() + mainSkillManager_.GetParcent(SkillType::DropGoldUp);
  heroStatusController_.SetValueRate(HeroStatusType::DropGold, NumeralEx(rate));
}

void PlayerDataManager::UpdateDropMatatabiRate() {
  const float rate = canningController_.GetGoldMatatabiRate() + mainSkillManager_.GetParcent(SkillType::DropMatatabiUp);
  heroStatusController_.SetValueRate(HeroStatusType::DropMatatabi, NumeralEx(rate));
}

void PlayerDataManager::UpdateDefenceRate() {
  heroStatusController_.SetValueRate(HeroStatusType::Defence, mainSkillManager_.GetMultiplRate(SkillType::Defence));
}

// One skill gives extra time to both boss battles and dungeons. Each call passes the skill's full
// current total, not the change since the last call.
void PlayerDataManager::UpdateBossBattleRate() {
  const float seconds = mainSkillManager_.GetValue(SkillType::DungeonAndBossBattleAddTime);
  stageDataController_.AddBossBattleTime(seconds);
  dungeonDataController_.AddDungeonBattleTime(seconds);
}

// The levels are matched by position alone: index 0 is group 1 and index 5 is group 6. The order
// of this list must therefore stay as it is, and a new group belongs at the end.
void PlayerDataManager::UpdateHiddenTreasureAddLevel() {
  std::vector<int32_t> levels;
  for (SkillType type : {SkillType::HiddenTreasureGroup1AddLevel, SkillType::HiddenTreasureGroup2AddLevel,
                         SkillType::HiddenTreasureGroup3AddLevel, SkillType::HiddenTreasureGroup4AddLevel,
                         SkillType::HiddenTreasureGroup5AddLevel, SkillType::HiddenTreasureGroup6AddLevel})
    levels.push_back(TruncatedInt(mainSkillManager_.GetValue(type)));
  hiddenTreasureStatusController_.SetHiddenTreasureAddLevel(levels);
}

void PlayerDataManager::UpdateEnemyMoveSpeed() {
  heroStatusController_.SetValueRate(HeroStatusType::EnemyMoveSpeed,
                                     mainSkillManager_.GetMultiplRate(SkillType::EnemySpeedDown));
}

void PlayerDataManager::UpdateSpecialMoveCategory() {
  specialMoveStatusController_.SetSpecialMoveCategoryGrantList(mainSkillManager_.GetSpecialMoveCategoryGrantList());
}

// Each guardian id gets three rates whose meaning lies in their position: damage attack, status
// attack, status hit points. Swapping two would compile and apply the wrong bonus.
void PlayerDataManager::UpdateGuardianStatus() {
  std::map<int32_t, std::array<float, 3>> rates;
  for (int32_t id : guardianStatusController_.GuardianIdList())
    rates[id] = {static_cast<float>(mainSkillManager_.GetGuardianDamageAttackUpValue(id)),
                 static_cast<float>(mainSkillManager_.GetGuardianStatusAttackUpValue(id)),
                 static_cast<float>(mainSkillManager_.GetGuardianStatusHpUpValue(id))};
  guardianStatusController_.SetStatusRate(rates);
}

void PlayerDataManager::UpdateRankingBattleRate() {
  rankingBattleDataController_.AddRankingBattleTime(mainSkillManager_.GetValue(SkillType::RankingBattleAddTime));
}

// The handle alone does not answer the question, since it stays set after the timer set has
// dropped the subscription; the set has to be asked as well.
bool PlayerDataManager::IsCombatPointPending() const {
  // A scene change disposes the wait with the scene's timers.
  return combatPointDesposable_ != nullptr && Utility::Timer::SubscriptionSet().Contains(combatPointDesposable_);
}

void PlayerDataManager::StopCombatPointWait() {
  if (!combatPointDesposable_) return;
  // Moving the handle to a local clears the member first, so the wait no longer counts as pending
  // while it is being ended. Calling this with nothing waiting does nothing.
  platform::async::DisposablePtr wait = std::move(combatPointDesposable_);
  combatPointDesposable_ = nullptr;
  // When the set no longer holds the wait, it is disposed directly instead.
  if (!Utility::Timer::SubscriptionSet().Remove(wait)) wait->Dispose();
}

void PlayerDataManager::UpdateCombatPoint() {
  // Every call restarts the full delay: calls at 0, 0.1 and 0.2 seconds lead to one computation at
  // about 0.45 seconds. Calls that keep coming faster than the delay keep pushing it back.
  combatPointCalDelay_ = kCombatPointDelay;
  // A running wait takes the renewed delay.
  if (IsCombatPointPending()) return;
  // A handle can still be left from a wait that ended with an earlier scene's timers; it is
  // dropped before a new one is made.
  combatPointDesposable_ = nullptr;
  combatPointDesposable_ = platform::async::Observable::EveryUpdate().Subscribe([this](const int64_t&) {
    // Counts down once per frame: with frames of 0.1 seconds the delay goes 0.15, 0.05, -0.05 and
    // the third frame computes. While scaled time stands still, so does the countdown.
    combatPointCalDelay_ -= platform::engine::Time::DeltaTime();
    if (combatPointCalDelay_ > 0) return;
    // The wait ends before the computation, so a change that the new values set off can schedule a
    // fresh wait instead of renewing this finished one.
    StopCombatPointWait();
    CalculationCombatPoint();
  });
  // Membership in this set is what IsCombatPointPending tests and what lets a scene change end the
  // wait.
  Utility::Timer::SubscriptionSet().Add(combatPointDesposable_);
}

// Reads finished stat values and not rates, so the pushers must have run before it. The result is
// the hero's normal and special damage plus the open comrades and the main guardian, all scaled by
// boss damage.
void PlayerDataManager::CalculationCombatPoint() {
  const HeroStatusController& hero = heroStatusController_;
  auto levelled = [&hero](HeroStatusType type) { return hero.GetLevelUpData(type); };
  auto normal = [&hero](HeroStatusType type) {
    const HeroNormalStatusData* data = hero.GetNormalData(type);
    // A missing normal stat becomes 1, which is neutral both as a factor and as the divisor used
    // for the cool time.
    return data != nullptr ? data->Value() : NumeralEx(1.0);
  };
  const HeroLevelUpStatusData* attack = levelled(HeroStatusType::Attack);
  const HeroLevelUpStatusData* hitPoint = levelled(HeroStatusType::HitPoint);
  const HeroLevelUpStatusData* attackSpeed = levelled(HeroStatusType::AttackSpeed);
  const HeroLevelUpStatusData* criticalRate = levelled(HeroStatusType::CriticalRate);
  const HeroLevelUpStatusData* criticalAttack = levelled(HeroStatusType::CriticalAttack);
  const HeroLevelUpStatusData* superCriticalRate = levelled(HeroStatusType::SuperCriticalRate);
  const HeroLevelUpStatusData* superCriticalAttack = levelled(HeroStatusType::SuperCriticalAttack);
  // Master data without the hero's stats has nothing to compute.
  if (attack == nullptr || hitPoint == nullptr || attackSpeed == nullptr || criticalRate == nullptr ||
      criticalAttack == nullptr || superCriticalRate == nullptr || superCriticalAttack == nullptr) {
    // Neither the heart point nor the combat point has been touched yet, so both keep their last
    // values.
    platform::engine::Log::Error("combat point: the hero's stats are missing");
    return;
  }
  // The heart point is published before the combat point is computed, so its subscribers still
  // find the previous combat point at that moment.
  heartPoint_.SetValue(NumeralEx::Floor(hitPoint->Value()));

  const NumeralEx a = attack->Value();
  const NumeralEx as = attackSpeed->Value();
  // The rate is held in percent and becomes a chance: 25 turns into 0.25. The critical attack
  // values below are used as multipliers without this division.
  const float cr = criticalRate->FloatValue() / 100.0f;
  const NumeralEx ca = criticalAttack->Value();
  const float sr = superCriticalRate->FloatValue() / 100.0f;
  const NumeralEx sa = superCriticalAttack->Value();
  const NumeralEx na = normal(HeroStatusType::NormalAttack);
  const NumeralEx bd = normal(HeroStatusType::BossDamage);
  const NumeralEx sd = normal(HeroStatusType::SpecialMoveDamage);
  const NumeralEx sc = normal(HeroStatusType::SpecialMoveCoolTime);

  // The hero's expected hit: a critical adds (ca - 1) of the attack.
  NumeralEx t = a * cr;
  t = t * (ca - int32_t{1});
  NumeralEx e = a + t;
  // The super critical is a separate addition on the plain attack, not on the critical result.
  // With a = 100, cr = 0.25, ca = 3, sr = 0.1 and sa = 5, the critical adds 25 x 2 = 50 and this
  // adds 10 x 4 = 40, so e is 190.
  NumeralEx u = a * sr;
  u = u * (sa - int32_t{1});
  e = e + u;

  NumeralEx f = e * as;
  f = f * na;
  NumeralEx g = e * sd;
  // Dividing makes a shorter cool time worth more: with e = 190, sd = 1.5 and sc = 0.5, g is 285 /
  // 0.5 = 570.
  g = g / sc;
  // Normal attacks and special moves are added side by side; attack speed affects only the first
  // and cool time only the second.
  NumeralEx sum = f + g;

  // Comrades and the guardian take the critical values as they are.
  auto term = [cr, &ca, sr, &sa](const NumeralEx& c, float speed) {
    // No 1 is taken off here, so the same inputs give more than for the hero: c = 100 with the
    // values above gives 100 + 75 + 50 = 225, and a speed of 2 makes it 450.
    NumeralEx tc = c * cr;
    tc = tc * ca;
    NumeralEx h = c + tc;
    NumeralEx uc = c * sr;
    uc = uc * sa;
    h = h + uc;
    return h * speed;
  };
  // Comrades that are not open have a place in the list but add nothing.
  for (const ComradeStatusData& comrade : comradeStatusController_.ComradeStatusDataList())
    if (comrade.IsOpen()) sum = sum + term(comrade.Attack(), comrade.UIAttackSpeed());
  // Without a main guardian the term is left out entirely and its attack is not read.
  if (guardianStatusController_.IsSetMainGuardian())
    sum = sum + term(guardianStatusController_.GuardianAttack(), guardianStatusController_.GuardianAttackSpeed());

  // Boss damage multiplies the whole sum, so it raises the comrades' and the guardian's parts as
  // well as the hero's.
  sum = sum * bd;
  // Rounding down comes last, so fractions of the single parts still add up before they are cut.
  combatPoint_.SetValue(NumeralEx::Floor(sum));
}

// Ties each event to just the pushers whose products read the changed value. The handlers are not
// removed here, so running this twice would do each push twice. A new factor in a pusher needs its
// event added here.
void PlayerDataManager::WireRatePushers() {
  mainSkillManager_.OnSkillUpdateCallback.Add([this] { UpdateAllStatus(); });
  heroStatusController_.OnBrillianceAttackLevelUpCallback.Add([this] { UpdateAttackRate(); });
  // A weapon level only needs the attack push: the per-weapon rates come from the skill totals and
  // follow the skill event instead.
  weaponStatusController_.OnLevelUp.Add([this](int32_t) { UpdateAttackRate(); });
  weaponStatusController_.OnItemPointLevelUp.Add([this] { UpdateAttackRate(); });
  weaponStatusController_.OnChangeEquipment.Add([this] { UpdateAttackRate(); });
  armorStatusController_.OnLevelUp.Add([this](int32_t) { UpdateHitPointRate(); });
  armorStatusController_.OnItemPointLevelUp.Add([this] { UpdateHitPointRate(); });
  // The attack product reads the armour's rarity and hit points, so changing armour moves the
  // attack as well as the hit points.
  armorStatusController_.OnChangeEquipment.Add([this] {
    UpdateHitPointRate();
    UpdateAttackRate();
  });
  specialMoveStatusController_.OnLevelUp.Add([this](int32_t) { UpdateAttackRate(); });
  specialMoveStatusController_.OnItemPointLevelUp.Add([this] { UpdateAttackRate(); });
  specialMoveStatusController_.OnChangeEquipment.Add([this] { UpdateAttackRate(); });
  tacticsStatusController_.OnLevelUp.Add([this](int32_t) { UpdateAttackRate(); });
  tacticsStatusController_.OnItemPointLevelUp.Add([this] { UpdateAttackRate(); });
  tacticsStatusController_.OnChangeEquipment.Add([this] { UpdateAttackRate(); });
  // The hit points take the same spirit and status rates as the attack: without their
  // own push they would keep the old rates until some later re-total.
  guardianStatusController_.OnSpiritPointLevelUp.Add([this] {
    UpdateAttackRate();
    UpdateHitPointRate();
  });
  guardianStatusController_.OnLevelUp.Add([this](int32_t) { UpdateAttackRate(); });
  // UpdateAllStatus pushes attack and hit points before it hands the guardians their rates, so
  // this event is what carries a later change of those rates into both products.
  guardianStatusController_.OnStatusUpdate.Add([this] {
    UpdateAttackRate();
    UpdateHitPointRate();
  });
  costumeStatusController_.OnFashionLevelUp.Add([this] { UpdateAttackRate(); });
  // The research rates appear in both products, as do the hidden treasure and Bastet rates below,
  // so these events push both.
  researchDataController_.OnResearchPointLevelUp.Add([this] {
    UpdateAttackRate();
    UpdateHitPointRate();
  });
  hiddenTreasureStatusController_.OnCollectorLevelUp.Add([this] {
    UpdateAttackRate();
    UpdateHitPointRate();
  });
  // Canning reports its three effects separately, so each event reruns just the pushers that read
  // that effect.
  canningController_.OnAttackRateChange.Add([this] { UpdateAttackRate(); });
  canningController_.OnSpecialMoveCoolTimeRateChange.Add([this] { UpdateSpecialMoveCoolTimeRate(); });
  canningController_.OnGoldMatatabiRateChange.Add([this] {
    UpdateDropGoldRate();
    UpdateDropMatatabiRate();
  });
  bastetBenefitsController_.OnChangeBuffRate.Add([this] {
    UpdateHitPointRate();
    UpdateAttackRate();
  });
  stageCharacteristicsController_.OnDamageUpdate.Add([this] { UpdateAttackRate(); });
}

// Gathers the changes that feed CalculationCombatPoint. The handlers only schedule, so many
// changes in one frame still end in a single computation.
void PlayerDataManager::WireCombatPoint() {
  heroStatusController_.OnChangeValueCallback.Add([this](HeroStatusType) { UpdateCombatPoint(); });
  // These four are the normal stats the computation reads, and each has its own change event. A
  // stat missing from the master data is skipped here and counts as 1 there.
  for (HeroStatusType type : {HeroStatusType::NormalAttack, HeroStatusType::BossDamage,
                              HeroStatusType::SpecialMoveDamage, HeroStatusType::SpecialMoveCoolTime})
    if (HeroNormalStatusData* data = heroStatusController_.GetNormalData(type))
      data->OnChangeValue.Add([this] { UpdateCombatPoint(); });
  mainSkillManager_.OnSkillUpdateCallback.Add([this] { UpdateCombatPoint(); });
  // The handlers are attached to the controller's own entries by reference, so they last only as
  // long as those entries do; entries added to the list later would need their own.
  for (ComradeStatusData& comrade : comradeStatusController_.ComradeStatusDataList()) {
    comrade.OnChangeAttackCallback.Add([this] { UpdateCombatPoint(); });
    comrade.OnChangeAttackSpeedCallback.Add([this] { UpdateCombatPoint(); });
  }
}

}  // namespace Orvane
