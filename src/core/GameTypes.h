/*
 * Gives names to the fixed integer ids the game uses for languages, rarities, items, sprites,
 * special moves and passive skills. The numbers carry the structure: an item id holds its kind in
 * the hundred-thousands, and a skill id from 100000 up is a base plus the number of the thing it
 * concerns. Several skill groups repeat the numbering of another enumeration or of a neighbouring
 * group, so renumbering a member on one side breaks the match with the other. The IsDefined
 * overloads tell whether an integer cast to one of these types names a member.
 */
#pragma once
// Enumerations shared across the game's subsystems.
#include <cstdint>

namespace Orvane {

// The languages of the game's texts.
enum class LocalizeType : int32_t {
  None = 0,
  Japanese = 1,
  English = 2,
  Korean = 3,
  TraditionalChinese = 4,
  SimplifiedChinese = 5,
};

// The numbers rise with the order of the members, and SkillType repeats them in its per-rarity
// groups: Epic is 4, matching 1004 and 1104.
enum class RarityType : int32_t {
  None = 0,
  Common = 1,
  Uncommon = 2,
  Rare = 3,
  Epic = 4,
  Legend = 5,
  Ultimate = 6,
  God = 7,
};

// The kind of an item id, read from its hundred-thousands.
enum class ItemKind : int32_t {
  None = 0,
  Weapon = 100000,
  Armor = 200000,
  Common = 300000,
  SpecialMove = 400000,
  Tactics = 500000,
  Guardian = 600000,
  SacredTreasure = 700000,
  Costume = 800000,
  SpecialStatus = 900000,
  // The negative kinds are not multiples of 100000, so they cannot come out of an item id's
  // hundred-thousands and have to be assigned directly.
  RankingBattleDoping = -1,
  SeasonPoint = -2,
};

// Inline sprites of the text renderer's sprite sheet.
enum class SpriteTagType : int32_t {
  // Zero names a real sprite here, not an empty value, so a zero-initialized SpriteTagType is
  // Hero.
  Hero = 0,
  Lock = 1,
  Gem = 2,
  UpArrow = 3,
  DownArrow = 4,
};

// These are full item ids within ItemKind::SpecialMove. None is therefore 400000, not 0, and a
// zero-initialized SpecialMoveType names no member.
enum class SpecialMoveType : int32_t {
  None = 400000,
  CatPunch = 400001,
  BrambletAttack = 400002,
  Bomb = 400003,
  FlySwatter = 400004,
  LaserBeam = 400005,
  Thunder = 400006,
  Koban = 400007,
  BirdStrike = 400008,
  HotWind = 400009,
  UFO = 400010,
  SummonSludge = 400011,
  SpunYarn = 400012,
  DragonBreath = 400013,
  Meteor = 400014,
  RatsLikeTigers = 400015,
  Grudge = 400016,
  Lion = 400017,
  Tornado = 400018,
  Supernova = 400019,
  DestroyMelody = 400020,
  SummonGenie = 400021,
  BrambletBurst = 400022,
  GlitteringStars = 400023,
};

// A category is added to the 201000, 202000 and 203000 skill bases: Fire, 3, gives 201003.
enum class SpecialMoveCategory : int32_t {
  None = 0,
  CatPad = 1,
  Wisdom = 2,
  Fire = 3,
  Sky = 4,
  Magic = 5,
};

// Numbered independently of SpecialMoveCategory: Fire is 2 here and 3 there, so the two must not
// be cast into each other.
enum class KnowledgeType : int32_t {
  None = 0,
  Innocence = 1,
  Fire = 2,
  Water = 3,
  Wind = 4,
  Light = 5,
  Dark = 6,
};

// Passive-skill kinds. Values from 100000 up are bases: the skill id adds the special
// move, category, knowledge, weapon or guardian it concerns.
enum class SkillType : int32_t {
  None = 0,
  AttackUp = 1,
  HitPointUp = 2,
  HitPointRecoveryUp = 3,
  AttackSpeedUp = 4,
  CriticalAttackUp = 5,
  SuperCriticalAttackUp = 6,
  ComradeAttackUp = 7,
  ComradeAttackSpeedUp = 8,
  BossDamageUp = 9,
  MoveSpeedUp = 10,
  AttackRangeUp = 11,
  DropGoldUp = 12,
  DropMatatabiUp = 13,
  AllSpecialMoveDamageUp = 14,
  AllSpecialMoveCoolTime = 15,
  NormalAttackDamageUp = 16,
  GoldMatatabiDungeonClearRewardUp = 17,
  GameSpeedUp = 18,
  NormalAttackAndComradeDamageUp = 19,
  CriticalRateUp = 20,
  Defence = 21,
  Revive = 22,
  DungeonAndBossBattleAddTime = 23,
  EnemySpeedDown = 24,
  ArmorStatusAffectAttack = 25,
  WithstandAndAttackUp = 26,
  ArmorLowRarityAttackUp = 27,
  RankingBattleDamageUp = 28,
  RankingBattleAddTime = 29,
  SuperCriticalRateUp = 30,
  GuardianAttackAffectAttack = 31,
  GuardianAttackAffectComradeAttack = 32,
  WeaponAttackAffectAttack = 33,
  KizunaBoostTotalLevelComradeAttack = 34,
  GuardianAttackAffectSpecialMoveDamage = 35,
  GuardianAttackUp = 36,

  // 1000 plus the RarityType number: Rare, 3, is 1003.
  CommonSpecialMoveRandomInvocation = 1001,
  UncommonSpecialMoveRandomInvocation = 1002,
  RareSpecialMoveRandomInvocation = 1003,
  EpicSpecialMoveRandomInvocation = 1004,
  LegendSpecialMoveRandomInvocation = 1005,
  UltimateSpecialMoveRandomInvocation = 1006,
  GodSpecialMoveRandomInvocation = 1007,

  // 1100 plus the RarityType number, so it lies 100 above the invocation skill of the same rarity.
  CommonSpecialMoveDamageUp = 1101,
  UncommonSpecialMoveDamageUp = 1102,
  RareSpecialMoveDamageUp = 1103,
  EpicSpecialMoveDamageUp = 1104,
  LegendSpecialMoveDamageUp = 1105,
  UltimateSpecialMoveDamageUp = 1106,
  GodSpecialMoveDamageUp = 1107,

  CanningTuna = 2001,
  CanningBonito = 2002,
  CanningWhiteMeat = 2003,
  Canning = 2004,
  AdventureGetItemRate = 2005,
  BastetBenefitsUp = 2006,
  OfflineGoldUp = 2007,
  OfflineMatatabiUp = 2008,
  OfflineItemUp = 2009,
  TrainingTimeShorting = 2010,
  ResearchSuccessRate = 2011,
  HeroUseGoldRate = 2012,
  ComradeUseMatatabiRate = 2013,
  SacredBoxDropRate = 2014,

  AllEnemyAttack = 3001,
  OneTimeAvoidance = 3002,

  WeaponArmorGachaUp = 4001,
  SpecialMoveGachaUp = 4002,
  TacticsGachaUp = 4003,
  GuardianGachaUp = 4004,

  // Same order as the four gacha skills above, each 100 higher: 4003 pairs with 4103.
  WeaponArmorGachaAttackUp = 4101,
  SpecialMoveGachaAttackUp = 4102,
  TacticsGachaAttackUp = 4103,
  GuardianGachaAttackUp = 4104,

  AssultLevelAttackUp = 5001,
  HeartLevelAttackUp = 5002,
  SmashLevelAttackUp = 5003,
  StrategyLevelAttackUp = 5004,
  ResearchLevelAttackUp = 5005,
  SpiritLevelAttackUp = 5006,

  // 6000 plus the slot number, counted from 1; the cool-time group below uses 6100 plus the same
  // number.
  SpecialMoveSlot1AttackUp = 6001,
  SpecialMoveSlot2AttackUp = 6002,
  SpecialMoveSlot3AttackUp = 6003,
  SpecialMoveSlot4AttackUp = 6004,
  SpecialMoveSlot5AttackUp = 6005,
  SpecialMoveSlot6AttackUp = 6006,

  SpecialMoveSlot1CoolTime = 6101,
  SpecialMoveSlot2CoolTime = 6102,
  SpecialMoveSlot3CoolTime = 6103,
  SpecialMoveSlot4CoolTime = 6104,
  SpecialMoveSlot5CoolTime = 6105,
  SpecialMoveSlot6CoolTime = 6106,

  // 6200 plus the count, from 1 to 6.
  SpecialMoveCategoryCount1AttackUp = 6201,
  SpecialMoveCategoryCount2AttackUp = 6202,
  SpecialMoveCategoryCount3AttackUp = 6203,
  SpecialMoveCategoryCount4AttackUp = 6204,
  SpecialMoveCategoryCount5AttackUp = 6205,
  SpecialMoveCategoryCount6AttackUp = 6206,

  SkillSpecialMoveAttackUp = 7001,
  SkillSpecialMoveCoolTime = 7002,

  WeaponTotalLevelAttackUp = 8001,
  ArmorTotalLevelAttackUp = 8002,
  SpecialMoveTotalLevelAttackUp = 8003,
  TacticsTotalLevelAttackUp = 8004,
  WeaponTotalAttackAttackUp = 8101,

  HiddenTreasureGroup1AddLevel = 9001,
  HiddenTreasureGroup2AddLevel = 9002,
  HiddenTreasureGroup3AddLevel = 9003,
  HiddenTreasureGroup4AddLevel = 9004,
  HiddenTreasureGroup5AddLevel = 9005,
  HiddenTreasureGroup6AddLevel = 9006,

  // The bases of a family lie 1000 apart, so the added part must stay below 1000. A whole move id
  // does not fit: 101000 + 400003 is 501003, inside the GuardianDamageAttackUp range. A combined
  // id such as 101003 is not itself a named member.
  SpecialMoveDamageUp = 101000,
  SpecialMoveCoolTimeInvocation = 102000,
  SpecialMoveAddition = 103000,
  SpecialMoveCoolTime = 104000,
  SpecialMoveTransform = 105000,
  SpecialMoveComradeAttackInvocation = 106000,
  Reinforce4 = 107000,
  SpecialMoveCategoryDamageUp = 201000,
  SpecialMoveCategoryCoolTime = 202000,
  SpecialMoveCategoryGrant = 203000,
  KnowledgeEquipDamageUp = 301000,
  KnowledgeEquipSpeedUp = 302000,
  WeaponReinforce = 401000,
  GuardianDamageAttackUp = 501000,
  GuardianStatusAttackUp = 502000,
  GuardianStatusHpUp = 503000,
};

// Membership tests of the enumerations above (an integer that names a member).
bool IsDefined(SkillType value);
// An enumeration with a fixed underlying type can hold integers that no member names, so a cast
// alone proves nothing. None is a member as well: 400000 is defined for this type, 0 is not.
bool IsDefined(SpecialMoveType value);
bool IsDefined(SpecialMoveCategory value);
bool IsDefined(KnowledgeType value);
bool IsDefined(LocalizeType value);
bool IsDefined(RarityType value);
// Only the bare kinds are members: 400000 is one, while the item id 400003 has to be reduced to
// its hundred-thousands first.
bool IsDefined(ItemKind value);

}  // namespace Orvane
