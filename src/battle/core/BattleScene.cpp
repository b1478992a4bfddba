/*
 * Builds the object tree a battle runs in, bottom up: each component gets its own named object
 * under one root, and is then handed to whoever looks it up later. Field, camera, battle objects
 * and effects are reached through BattleUtility, while the camera, both sides' pools, the UI, the
 * boxes and the special moves are also set on BattleManager. No Initialize is called here, so the
 * result is wired but not started. Rigs for special moves go into SpecialMoveRigs, which is shared
 * beyond the scene returned.
 */
#include "battle/core/BattleScene.h"

#include "battle/core/AllyUnitManager.h"
#include "battle/core/BackgroundRenderer.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleRigAnimation.h"
#include "battle/core/BattleUIManager.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/EffectManager.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/core/FieldManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SacredTreasureBoxObjectManager.h"
#include "battle/core/ShootObjectManager.h"
#include "battle/specialmoves/BattleSpecialMoveManager.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"
#include "platform/ui/Graphics.h"

namespace Orvane::MainGame {

namespace {
using platform::engine::GameObject;

// Gives the component an object of its own, so a part can be hidden or parented without touching
// its siblings.
template <class T>
T* Child(const char* name, GameObject* parent) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}
}  // namespace

// The returned struct holds plain pointers and owns none of the objects; they are of use only
// while the tree under root lives.
BattleScene BattleScene::Build(const BattleSceneLooks& looks, GameObject* parent) {
  BattleScene s;
  s.root = GameObject::Create("Battle", parent);
  s.utility = BattleUtility::Current();
  // A reused access point stays where it already hangs, not under root, so removing root leaves it
  // behind. The setters below point it at this scene's parts, and its next Initialize sets up a
  // field or object pool that differs from the one it set up before.
  if (s.utility == nullptr) s.utility = Child<BattleUtility>("BattleUtility", s.root);

  s.camera = Child<MoveCamera>("BattleCamera", s.root);
  s.camera->GetGameObject().AddComponent<platform::ui::Camera>();
  s.utility->SetCamera(s.camera);

  s.field = Child<FieldManager>("Field", s.root);
  static constexpr const char* kLayerNames[FieldManager::LayerCount] = {"BG01", "BG02", "BG03", "BG04"};
  for (int i = 0; i < FieldManager::LayerCount; ++i)
    s.field->meshRendererList[i] = Child<BackgroundRenderer>(kLayerNames[i], &s.field->GetGameObject());
  s.field->bossBackgroundRenderer = Child<BackgroundRenderer>("BossBG", &s.field->GetGameObject());
  s.utility->SetField(s.field);

  s.battleObjects = Child<BattleObjectManager>("BattleObjects", s.root);
  s.shots = Child<ShootObjectManager>("Shots", &s.battleObjects->GetGameObject());
  // Every one of the 13 entries gets the same sprite key, so shots of one side look alike
  // whichever entry is picked.
  s.shots->comradeSpriteList.assign(13, looks.comradeShotSprite);
  s.shots->enemySpriteList.assign(13, looks.enemyShotSprite);
  s.battleObjects->shootObjectManager = s.shots;
  s.utility->SetBattleObject(s.battleObjects);

  s.effects = Child<EffectManager>("Effects", s.root);
  // Falls back per effect: with only hitEffect given, hits play that rig and the other five play
  // effectRig. When neither is given the entry stays null.
  auto pick = [&](const std::shared_ptr<platform::rig::RigDataAsset>& own) { return own ? own : looks.effectRig; };
  s.effects->slashEffect = pick(looks.slashEffect);
  s.effects->hitEffect = pick(looks.hitEffect);
  s.effects->unitDeadEffect = pick(looks.unitDeadEffect);
  s.effects->reviveEffect = pick(looks.reviveEffect);
  s.effects->avoidanceeEffect = pick(looks.avoidanceeEffect);
  s.effects->withstandEffect = pick(looks.withstandEffect);
  s.utility->SetEffect(s.effects);

  s.allies = Child<AllyUnitManager>("Allies", s.root);
  // The hero's level-up sparkle, hidden until a stat levels up.
  s.reinforceEffect = Child<BattleRigAnimation>("ReinforceEffect", s.root);
  if (looks.reinforceEffect) s.reinforceEffect->SetRigData(looks.reinforceEffect);
  s.reinforceEffect->GetGameObject().SetActive(false);
  s.allies->reinforceEffect = s.reinforceEffect;
  s.enemies = Child<EnemyUnitManager>("Enemies", s.root);
  s.ui = Child<BattleUIManager>("BattleUI", s.root);
  s.ui->damageUIManager = Child<DamageUIManager>("DamageUI", &s.ui->GetGameObject());
  s.ui->hitPointGaugeManager = Child<HitPointGaugeManager>("HitPointGauges", &s.ui->GetGameObject());
  s.sacredBoxes = Child<SacredTreasureBoxObjectManager>("SacredBoxes", s.root);
  s.specialMoves = Child<BattleSpecialMoveManager>("SpecialMoves", s.root);
  if (looks.catPunchRig) SpecialMoveRigs::Set("CatPunch", looks.catPunchRig);
  if (looks.brambletRig) SpecialMoveRigs::Set("Bramblet", looks.brambletRig);
  if (looks.kobanRig) SpecialMoveRigs::Set("Koban", looks.kobanRig);
  // Applied after the three single rigs, so a "Koban" entry here is set later than kobanRig. Null
  // entries are skipped, which keeps the rig set before.
  for (const auto& [name, rig] : looks.specialMoveRigs)
    if (rig) SpecialMoveRigs::Set(name, rig);
  s.summonUnits = Child<SpecialMoveSummonUnitManager>("SummonUnits", s.root);
  GameObject* effects = GameObject::Create("SpecialMoveEffects", &s.ui->GetGameObject());
  // The name is both the object's name and the key of its rig, so renaming an effect also changes
  // which rig it gets. The rig is read at once, hence the SpecialMoveRigs::Set calls must come
  // first.
  auto effect = [&](const char* name, SpecialMoveEffect::EffectType type) {
    auto* e = Child<SpecialMoveEffect>(name, effects);
    e->Setup(type, SpecialMoveRigs::Get(name));
    return e;
  };
  s.summonUnits->hotWindEffect = effect("HotWind", SpecialMoveEffect::EffectType::HotWind);
  s.summonUnits->lionEffect = effect("Lion", SpecialMoveEffect::EffectType::Lion);
  // The tornado's rain.
  s.summonUnits->tornadoEffect = effect("Rain", SpecialMoveEffect::EffectType::Rain);
  s.specialMoves->specialMoveSummonUnitManager = s.summonUnits;

  // Comes last because it takes pointers to parts that must already exist.
  s.battleManager = Child<BattleManager>("BattleManager", s.root);
  s.battleManager->moveCamera = s.camera;
  s.battleManager->allyUnitManager = s.allies;
  s.battleManager->enemyUnitManager = s.enemies;
  s.battleManager->battleUIManager = s.ui;
  s.battleManager->sacredTreasureBoxObjectManager = s.sacredBoxes;
  s.battleManager->battleSpecialMoveManager = s.specialMoves;
  return s;
}

}  // namespace Orvane::MainGame
