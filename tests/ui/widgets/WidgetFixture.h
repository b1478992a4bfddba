#pragma once
// A game state with a sound manager whose clips are loaded, so the interface sounds the
// widgets start can be counted frame by frame.
#include <map>
#include <memory>
#include <vector>

#include "core/SoundDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "shell/FakeAssetLoader.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "state/player/StateFixture.h"

namespace widget_test {

class WidgetFixture : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'767'225'600);
    Open();
    sound->SetResourceManager(std::make_unique<Orvane::ResourceManager>(loader));
    sound->Initialize();
    sound->RegisterSe({Orvane::SeDefine::Reinforce2, Orvane::SeDefine::GetItem});
    sound->StartLoadSound();
    loader.CompleteAll();
    canvas = platform::engine::GameObject::Create("Canvas");
    canvas->AddComponent<platform::ui::RectTransform>();
    canvas->AddComponent<platform::ui::Canvas>();
    Step();
    Sounds();
  }
  // The interface sounds started since the last call.
  std::vector<Orvane::SeDefine> Sounds() {
    std::vector<Orvane::SeDefine> out;
    for (Orvane::SoundPlayer* p : sound->UISeSoundPlayers()) {
      const uint64_t g = p->AudioSource()->PlayGeneration();
      if (g != generations[p]) out.push_back(p->Se());
      generations[p] = g;
    }
    return out;
  }
  FakeAssetLoader loader;
  platform::engine::GameObject* canvas = nullptr;
  std::map<Orvane::SoundPlayer*, uint64_t> generations;
};

}  // namespace widget_test
