/*
 * Maps music and sound effect enum values to sound file names, and lists the distinct names the
 * two enums can yield. The mapping is a pair of switches that fall back to the first track or
 * first effect, so a lookup never fails or returns an empty name. Language matters for one effect
 * only; the one-argument effect lookup fills in the current language and hands over to the
 * two-argument one. The full list runs the enum name tables through the same switches, so it
 * follows any change made to them.
 */
#include "core/SoundDefine.h"

#include "core/CurrentLocalize.h"

#include <algorithm>

namespace Orvane::Define {

// Works without any state, and the result has no folder or extension.
std::string FileName(BgmDefine type) {
  switch (type) {
    case BgmDefine::Bgm2:
      return "BGM0002";
    case BgmDefine::Bgm3:
      return "BGM0003";
    case BgmDefine::Bgm4:
      return "BGM0004";
    case BgmDefine::Bgm5:
      return "BGM0005";
    case BgmDefine::Bgm6:
      return "BGM0006";
    // BGM0001 comes from here alone: any value other than Bgm2 to Bgm6, even one outside the enum,
    // gives the first track.
    default:
      return "BGM0001";
  }
}

// Reads the current language on every call and caches nothing, so a language change takes effect
// with the next lookup.
std::string FileName(SeDefine type) { return FileName(type, CurrentLocalize()); }

// The language is passed in, so a caller can ask for a name in a language other than the current
// one. The names are written out case by case because they can't be computed from the enum: some
// carry a letter, some end in _LOOP, and some are shared by two values.
std::string FileName(SeDefine type, LocalizeType language) {
  switch (type) {
    // The one effect that depends on the language; all five languages together give three
    // different files.
    case SeDefine::Prologue:
      switch (language) {
        case LocalizeType::Korean:
          return "OP_KR";
        // Both Chinese variants share one file, so a separate recording for either would need its
        // own case here.
        case LocalizeType::TraditionalChinese:
        case LocalizeType::SimplifiedChinese:
          return "OP_TW";
        // Japanese and English both land here, as does any language value without a case above.
        default:
          return "OP_JP";
      }
    // None still gives a real file name, the same as CommonButtonOk. A caller that wants silence
    // has to test for None before asking for a name.
    case SeDefine::None:
      return "SE0001";
    case SeDefine::CommonButtonOk:
      return "SE0001";
    case SeDefine::CommonButtonBeep:
      return "SE0002";
    case SeDefine::CommonDialogOpen:
      return "SE0003";
    case SeDefine::CommonDialogClose:
      return "SE0004";
    case SeDefine::CommonScroll:
      return "SE0005";
    case SeDefine::Reinforce1:
      return "SE0006";
    case SeDefine::Reinforce2:
      return "SE0007";
    case SeDefine::Reinforce3:
      return "SE0008";
    case SeDefine::Reinforce4:
      return "SE0009";
    case SeDefine::Equip:
      return "SE0010";
    case SeDefine::GetHiddenTreasure:
      return "SE0011";
    case SeDefine::LimitBreakHiddenTreasure:
      return "SE0012";
    // Shares SE0012 with LimitBreakHiddenTreasure, so replacing that file changes both sounds.
    case SeDefine::GetGuardianGacha:
      return "SE0012";
    case SeDefine::ComradeLevelUp:
      return "SE0013";
    case SeDefine::KnowledgeSelect:
      return "SE0014";
    // Here the letter belongs to the only name used with this number: no case returns a plain
    // SE0015.
    case SeDefine::GetComrade:
      return "SE0015a";
    case SeDefine::LevelUpKizunaBoost:
      return "SE0016";
    case SeDefine::ChallengeDungeon:
      return "SE0017";
    case SeDefine::StartAdventure:
      return "SE0018";
    case SeDefine::StartTraining:
      return "SE0019";
    case SeDefine::StartResearch:
      return "SE0020a";
    case SeDefine::FailureResearch:
      return "SE0020b";
    case SeDefine::StartCanning:
      return "SE0021";
    case SeDefine::CollectItem1:
      return "SE0022a";
    case SeDefine::CollectItem2:
      return "SE0022b";
    case SeDefine::AppearanceDelivery:
      return "SE0023";
    case SeDefine::GetRewardRare:
      return "SE0024";
    case SeDefine::GetRewardSuperRare:
      return "SE0025";
    case SeDefine::GetRewardUltraSuperRare:
      return "SE0026";
    case SeDefine::GachaRewardRare:
      return "SE0027";
    // The letter variants of SE0027 are separate effects with their own cases, not fallbacks of
    // the plain name.
    case SeDefine::IntroductionGacha:
      return "SE0027a";
    case SeDefine::StartGacha:
      return "SE0027b";
    case SeDefine::GachaRewardSuperRare:
      return "SE0028";
    case SeDefine::GachaRewardUltraSuperRare:
      return "SE0029";
    case SeDefine::GachaRewardUltraSuperRareSlow:
      return "SE0029a";
    case SeDefine::RankUpRankingBattle:
      return "SE0030";
    case SeDefine::RankDownRankingBattle:
      return "SE0031";
    case SeDefine::HeroAttack1:
      return "SE0032";
    // The three hero attacks use SE0032, SE0032b and SE0032c; no case returns SE0032a.
    case SeDefine::HeroAttack2:
      return "SE0032b";
    case SeDefine::HeroAttack3:
      return "SE0032c";
    case SeDefine::ComradeAttack:
      return "SE0033";
    case SeDefine::ComradeAttackHit:
      return "SE0034";
    case SeDefine::EnemyAttack:
      return "SE0035";
    case SeDefine::EnemyAttackHit:
      return "SE0036";
    case SeDefine::EnemyDead:
      return "SE0037";
    case SeDefine::EnemyBossDead:
      return "SE0038";
    case SeDefine::EnemyBossDirection:
      return "SE0039";
    case SeDefine::StageClear:
      return "SE0040";
    case SeDefine::Defeat:
      return "SE0041";
    case SeDefine::CatPunch:
      return "SE0042";
    case SeDefine::BrambletAttackStart:
      return "SE0043a";
    case SeDefine::BrambletAttackHit:
      return "SE0043b";
    case SeDefine::CannonAppearance:
      return "SE0044a";
    case SeDefine::CannonFiring:
      return "SE0044b";
    case SeDefine::BombExplosion:
      return "SE0044c";
    case SeDefine::CannonExit:
      return "SE0044d";
    case SeDefine::FlySwatter:
      return "SE0045";
    case SeDefine::LaserBeamMachineAppearance:
      return "SE0046";
    // The _LOOP ending is part of the file name and has to be kept in full. The beam's three
    // stages use SE0046, SE0046a_LOOP and SE0046b.
    case SeDefine::LaserBeamLoop:
      return "SE0046a_LOOP";
    case SeDefine::LaserBeamMachineExit:
      return "SE0046b";
    case SeDefine::Thunder:
      return "SE0047";
    case SeDefine::KobanFiring:
      return "SE0048a";
    case SeDefine::KobanHit:
      return "SE0048b";
    case SeDefine::BirdStrikeStart:
      return "SE0049a";
    case SeDefine::BirdStrikeHit:
      return "SE0049b";
    case SeDefine::BirdStrikeExplosion:
      return "SE0049c";
    case SeDefine::HotWindStart:
      return "SE0050";
    case SeDefine::HotWindLoop:
      return "SE0050a_LOOP";
    case SeDefine::UFOAppearance:
      return "SE0051a";
    case SeDefine::UFOLightUp:
      return "SE0051b";
    case SeDefine::UFOExit:
      return "SE0051c";
    case SeDefine::SludgeAppearance:
      return "SE0052a";
    case SeDefine::SludgeFiring:
      return "SE0052b";
    case SeDefine::GasExplosion:
      return "SE0052c";
    case SeDefine::SpunYarn:
      return "SE0053";
    case SeDefine::DragonBreathFiring:
      return "SE0054a";
    case SeDefine::DragonAppearance:
      return "SE0054b";
    case SeDefine::MeteorAppearance:
      return "SE0055a";
    case SeDefine::MeteorExplosion:
      return "SE0055b";
    case SeDefine::RatsLikeTigers:
      return "SE0056_LOOP";
    case SeDefine::Grudge:
      return "SE0057";
    case SeDefine::Lion:
      return "SE0058";
    case SeDefine::Tornado:
      return "SE0059";
    case SeDefine::Supernova:
      return "SE0060";
    // The hit and the flight of this move are not neighbours in the numbering: the hit has the
    // plain SE0061 and the flight SE0061c, with the violin's two names between them.
    case SeDefine::DestroyMelodyHit:
      return "SE0061";
    case SeDefine::ViolinLoop:
      return "SE0061a_LOOP";
    case SeDefine::ViolinAppearance:
      return "SE0061b";
    case SeDefine::DestroyMelodyFly:
      return "SE0061c";
    case SeDefine::SummonGenie:
      return "SE0062";
    case SeDefine::BrambletBurstAppearance:
      return "SE0063a";
    case SeDefine::BrambletBurstExplosion:
      return "SE0063b";
    case SeDefine::GlitteringStarsAppearance:
      return "SE0064a";
    case SeDefine::GlitteringStarsHit:
      return "SE0064b";
    // The numbers jump from SE0064b to SE0068; no case returns 65, 66 or 67.
    case SeDefine::ComradeEvolution:
      return "SE0068";
    case SeDefine::LoginBonusStamp:
      return "SE0069";
    case SeDefine::CompleteTraining:
      return "SE0070";
    case SeDefine::OpenRankingBattle:
      return "SE0071";
    case SeDefine::ScoreRankingBattle:
      return "SE0071a";
    case SeDefine::SpunYarnHit:
      return "SE0072";
    case SeDefine::ReleaseKizunaBoost:
      return "SE0073";
    case SeDefine::NewAdventureArea:
      return "SE0074";
    case SeDefine::TimeUp:
      return "SE0075";
    case SeDefine::TitleTap:
      return "SE0076";
    case SeDefine::Tab:
      return "SE0077";
    case SeDefine::Select:
      return "SE0078";
    case SeDefine::ChangeCollection:
      return "SE0079";
    case SeDefine::NormalTreasureOpen:
      return "SE0080";
    case SeDefine::EpicTreasureOpen:
      return "SE0081";
    case SeDefine::UltimateTreasureOpen:
      return "SE0082";
    case SeDefine::Reincarnation3:
      return "SE0083";
    // The same file as Reincarnation3, while PreviousLifeDungeon1 has SE0091 to itself.
    case SeDefine::PreviousLifeDungeon2:
      return "SE0083";
    case SeDefine::Reincarnation4:
      return "SE0084";
    case SeDefine::Talk:
      return "SE0085";
    case SeDefine::GetItem:
      return "SE0086";
    case SeDefine::GameSpeedUp:
      return "SE0087";
    case SeDefine::GetSacredTreasure:
      return "SE0088";
    // The numbers don't follow the step order: steps 1 to 4 of Reincarnation use SE0089, SE0090,
    // SE0083 and SE0084.
    case SeDefine::Reincarnation1:
      return "SE0089";
    case SeDefine::Reincarnation2:
      return "SE0090";
    case SeDefine::PreviousLifeDungeon1:
      return "SE0091";
    // The second step has the lower number here: DungeonSkip2 is SE0092 and DungeonSkip1 is
    // SE0093.
    case SeDefine::DungeonSkip2:
      return "SE0092";
    case SeDefine::DungeonSkip1:
      return "SE0093";
    case SeDefine::OpenSlot:
      return "SE0094";
    case SeDefine::GetComradeV2:
      return "SE0095";
    case SeDefine::GetComradeV2_Frame:
      return "SE0096";
    // An enum value added without a case ends up here and gives the SE0001 name, with no error to
    // point it out.
    default:
      return "SE0001";
  }
}

// Gives each file name once, in ascending byte order, whatever the current language is. Values
// missing from the two name tables add nothing.
std::vector<std::string> AllFileNames() {
  std::vector<std::string> names;
  for (const auto& [bgm, name] : kBgmDefineNames) names.push_back(FileName(bgm));
  for (const auto& [se, name] : kSeDefineNames) {
    // Every effect is looked up in all five languages, although only Prologue differs. Prologue
    // adds OP_JP, OP_JP, OP_KR, OP_TW and OP_TW, which shrink to three names below; any other
    // effect adds the same name five times.
    for (LocalizeType language : {LocalizeType::Japanese, LocalizeType::English, LocalizeType::Korean,
                                  LocalizeType::TraditionalChinese, LocalizeType::SimplifiedChinese}) {
      names.push_back(FileName(se, language));
    }
  }
  // std::unique drops only neighbouring duplicates, so the sort has to come first. It also brings
  // together names shared by different effects, such as SE0012.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace Orvane::Define
