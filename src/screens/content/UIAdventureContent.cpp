#include "screens/content/UIAdventureContent.h"

#include "platform/ui/Build.h"
#include "shell/kit/Presets.h"

namespace Orvane::MainGame::UIDungeon {

using platform::ui::Node;

UIAdventureContent* UIAdventureContent::Create(platform::engine::GameObject* parent) {
  Node root = Node::Under(parent, "AdventureContent");
  root.Fill();
  auto* content = root.Object().AddComponent<UIAdventureContent>();
  Kit::Button(root, "LabButton", "Lab", [h = platform::engine::Handle<UIAdventureContent>(content)] {
    if (UIAdventureContent* c = h.Get(); c != nullptr && c->gotoLab_) c->gotoLab_();
  });
  return content;
}

void UIAdventureContent::Initialize(PlayerDataManager& playerDataManager, std::function<void()> gotoLab) {
  playerDataManager_ = &playerDataManager;
  gotoLab_ = std::move(gotoLab);
}

void UIAdventureContent::Open(int /*value*/) { GetGameObject().SetActive(true); }

void UIAdventureContent::Close() { GetGameObject().SetActive(false); }

}  // namespace Orvane::MainGame::UIDungeon
