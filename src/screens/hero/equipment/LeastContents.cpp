/*
 * Builds an empty page that fills its parent and returns its content component with the page
 * already hidden, to be shown by Open.
 */
#include "screens/hero/equipment/LeastContents.h"

#include "platform/ui/Build.h"

namespace Orvane::MainGame::UIHeroStatus {

template <class T>
T* LeastContent::Create(const std::string& name, platform::engine::GameObject* parent) {
  platform::ui::Node page = platform::ui::Node::Under(parent, name).Fill();
  T* content = page.Object().AddComponent<T>();
  page.Object().SetActive(false);
  return content;
}

// The template's body is in this source file, so each content type needs its own instantiation
// here. Without it, a Create call for that type elsewhere fails to link.
template UIHiddenTreasureContent* LeastContent::Create<UIHiddenTreasureContent>(const std::string&,
                                                                                 platform::engine::GameObject*);

}  // namespace Orvane::MainGame::UIHeroStatus
