/*
 * Queues the game scene's assets on the resource manager and, once the queue is empty, asks the
 * scene manager for the game scene.
 */
#include "shell/ResourceCheckManager.h"

#include "core/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"

namespace Orvane::ResourceCheck {

void ResourceCheckManager::Start() {
  ResourceManager* resources = AppRootResource();
  if (!resources) return;
  resources->GameNecessaryResourceRegister();
  // Set before StartLoad, because an empty queue reports its end inside that very call.
  resources->SetCompleteAll([] {
    if (Utility::SceneManager* scenes = AppRootScene()) scenes->AsyncLoadScene(SceneName::GameScene);
  });
  resources->StartLoad();
}

void BuildScene(platform::engine::Scene&) {
  platform::engine::GameObject::Create("ResourceCheckManager")->AddComponent<ResourceCheckManager>();
}

}  // namespace Orvane::ResourceCheck
