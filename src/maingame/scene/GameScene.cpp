/*
 * Builds the game scene's object tree and hands the manager a table of what it has to wire. The
 * battle is built from rigs loaded on the spot, the HUD comes next, and the channel screens are
 * hung under the HUD because they borrow its dialogs. Pointers to these parts are gathered in one
 * struct, which an optional hook may alter before the manager receives it. Nothing is started
 * here: the manager does its own start-up later, from that struct.
 */
#include "maingame/scene/GameScene.h"

#include <fmt/format.h>

#include "battle/core/BattleManager.h"
#include "battle/core/BattleUIManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "core/Define.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/assets/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/content/UIDungeonManager.h"
#include "screens/content/UIOtherManager.h"
#include "screens/hero/HeroStatusPanelManager.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/UIHeroStatusManager.h"
#include "screens/hero/substatus/UIHeroSubStatusManager.h"
#include "screens/shop/UIShopManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/BattleDropIconControllers.h"

namespace Orvane::MainGame {

using platform::engine::GameObject;

namespace {

// Fills the path pattern with folder, then file, and loads in the same call, so the caller waits
// for the asset. The pattern is only known at run time, hence fmt::runtime. The cast yields null
// when the asset is of another type, so a caller can receive an empty pointer.
std::shared_ptr<platform::rig::RigDataAsset> LoadRig(const std::string& folder, const std::string& file) {
  const std::string key = fmt::format(fmt::runtime(std::string(Define::AssetBundle::BattleUnitRigPath)), folder, file);
  return std::dynamic_pointer_cast<platform::rig::RigDataAsset>(
      platform::assets::AssetLoader::Instance().LoadNow(key, platform::assets::AssetType::Any));
}

// T can't be deduced from the arguments, so each call names it. Every channel gets an object of
// its own under the parent, and the returned pointer doesn't own the component.
template <typename T>
T* Channel(GameObject& parent, const char* name) {
  return GameObject::Create(name, &parent)->AddComponent<T>();
}

}  // namespace

BattleSceneLooks GameBattleLooks() {
  BattleSceneLooks looks;
  looks.effectRig = LoadRig("Effect", "HitEffect");
  looks.slashEffect = LoadRig("Effect", "SlashEffect");
  looks.hitEffect = LoadRig("Effect", "HitEffect");
  looks.unitDeadEffect = LoadRig("Effect", "UnitDeadEffect");
  looks.reviveEffect = LoadRig("Effect", "ReviveEffect");
  looks.avoidanceeEffect = LoadRig("Effect", "AvoidanceeEffect");
  looks.withstandEffect = LoadRig("Effect", "WithstandEffect");
  // The move's name serves both as map key and as rig file name, so a name in the list needs a rig
  // file spelled the same way.
  for (const std::string& name : SpecialMoveRigs::Names()) looks.specialMoveRigs[name] = LoadRig("SpecialMove", name);
  return looks;
}

GameSceneParts BuildGameSceneWith(const GameSceneOptions& options) {
  GameSceneParts parts;
  // The manager's object comes first, so it goes last: the state it owns outlives the
  // battle and the HUD that read it. It starts up once the rest has woken.
  GameObject* managerObject = GameObject::Create("MainGameManager");
  // Until SetSceneObjects has run, the manager counts as a bare battle driver and its Start does
  // nothing.
  parts.manager = managerObject->AddComponent<MainGameManager>();

  parts.battle = BattleScene::Build(GameBattleLooks());

  GameObject* hudObject = GameObject::Create("UIManager");
  platform::ui::Stretch(*hudObject->AddComponent<platform::ui::RectTransform>());
  hudObject->AddComponent<platform::ui::Canvas>();
  parts.hud = hudObject->AddComponent<UIManager>();
  parts.hud->Build();
  // The enemies' gold and matatabi fly to the HUD's counters.
  if (parts.battle.ui != nullptr) parts.battle.ui->dropIcons = parts.hud->DropIcons();

  GameSceneObjects objects;
  objects.mainCamera = parts.battle.camera;
  objects.battleManager = parts.battle.battleManager;
  objects.allyUnitManager = parts.battle.allies;
  objects.enemyUnitManager = parts.battle.enemies;
  objects.battleSpecialMoveManager = parts.battle.specialMoves;
  // Created last under the HUD, this layer would otherwise stay behind the bar in sibling order.
  // Without a bar it keeps that last place.
  GameObject& channels = *GameObject::Create("Channels", hudObject);
  platform::ui::Stretch(*channels.AddComponent<platform::ui::RectTransform>());
  // The channel screens lie over the battle widgets, under the bar and the dialogs.
  if (ChannelButtonManager* bar = parts.hud->ChannelBar()) channels.SetSiblingIndex(bar->GetGameObject().SiblingIndex());
  objects.levelUpStatusContentManager = Channel<HeroStatusPanelManager>(channels, "LevelUpStatus");
  objects.levelUpStatusContentManager->SetNoticeDialog(parts.hud->GetNoticeDialog());
  objects.uIHeroStatusManager = UIHeroStatus::UIHeroStatusManager::Create(&channels, parts.hud->GetNoticeDialog());
  // The hero and sub-status screens share the HUD's single item dialog manager, so the HUD must be
  // built before either is set up.
  objects.uIHeroStatusManager->SetItemStatusDialogs(parts.hud->GetItemStatusDialogManager());
  objects.uIComradeStatusManager = Channel<UIComradeStatusManager>(channels, "ComradeStatus");
  objects.uIDungeonManager = Channel<UIDungeonManager>(channels, "Dungeon");
  objects.uIOtherManager = Channel<UIOtherManager>(channels, "Other");
  objects.uIShopManager = Channel<UIShopManager>(channels, "Shop");
  objects.uIHeroSubStatusManager = Channel<UIHeroSubStatusManager>(channels, "HeroSubStatus");
  objects.uIHeroSubStatusManager->SetItemStatusDialogs(parts.hud->GetItemStatusDialogManager());
  // The same HUD object goes in twice, once as the battle flows see it and once as the tutorial
  // does.
  objects.uIManager = parts.hud;
  objects.tutorialHud = parts.hud;
  objects.channelButtonManager = parts.hud->ChannelBar();
  objects.tutorialManager = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  objects.rigSource = options.rigSource;
  // Last chance to change the wiring: SetSceneObjects copies the struct, so a later change to this
  // local one wouldn't reach the manager.
  if (options.beforeStartUp) options.beforeStartUp(parts, objects);
  parts.manager->SetSceneObjects(objects);
  return parts;
}

// Default options mean no hook and no rig source. The scene argument goes unused.
void BuildGameScene(platform::engine::Scene&) { BuildGameSceneWith(GameSceneOptions{}); }

}  // namespace Orvane::MainGame
