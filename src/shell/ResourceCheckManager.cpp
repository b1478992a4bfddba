#include "shell/ResourceCheckManager.h"

#include "core/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "shell/Director.h"
#include "shell/ResourceManager.h"

namespace Orvane::ResourceCheck {

void ResourceCheckManager::Start() {
  Director* director = Director::I();
  ResourceManager* resources = director ? director->Resource() : nullptr;
  if (!resources) return;
  resources->GameNecessaryResourceRegister();
  resources->SetCompleteAll([] {
    if (Director* d = Director::I())
      if (Utility::SceneManager* scenes = d->Scene()) scenes->AsyncLoadScene(SceneName::GameScene);
  });
  resources->StartLoad();
}

void BuildScene(platform::engine::Scene&) {
  platform::engine::GameObject::Create("ResourceCheckManager")->AddComponent<ResourceCheckManager>();
}

}  // namespace Orvane::ResourceCheck
