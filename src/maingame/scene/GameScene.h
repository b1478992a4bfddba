#pragma once
// The game scene GameScene: its manager, the battle with the game's looks and its
// camera, the HUD, the seven channel managers and the tutorial, wired by the manager
// when it starts.
#include <functional>
#include <memory>

#include "battle/core/BattleScene.h"
#include "platform/engine/Scene.h"

namespace Orvane {
class PlayerDataManager;
}

namespace Orvane::MainGame {

class IAllyRigSource;
class MainGameManager;
struct GameSceneObjects;
class UIManager;

// The looks of the game's battle, loaded at once from the packaged rigs.
BattleSceneLooks GameBattleLooks();

struct GameSceneParts {
  MainGameManager* manager = nullptr;
  UIManager* hud = nullptr;
  BattleScene battle;
};

// How a builder may vary the scene: the allies' rig source (none: the state's worn
// costumes through the asset queue).
struct GameSceneOptions {
  std::function<std::unique_ptr<IAllyRigSource>(PlayerDataManager&)> rigSource;
  // May change what the manager is given, before it starts.
  std::function<void(GameSceneParts&, GameSceneObjects&)> beforeStartUp;
};

// Its objects go into the scene being built (the active one outside a build).
GameSceneParts BuildGameSceneWith(const GameSceneOptions& options);
void BuildGameScene(platform::engine::Scene& scene);

}  // namespace Orvane::MainGame
