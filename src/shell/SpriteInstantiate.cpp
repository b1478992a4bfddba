/*
 * Clones sprites and records each clone in one process-wide list, so that AllDestroy can clear up
 * whatever callers did not destroy themselves. A reset registered with ProcessState empties that
 * list without destroying the sprites.
 */
#include "shell/SpriteInstantiate.h"

#include <algorithm>

#include "platform/engine/ProcessState.h"

namespace Orvane {

namespace {

std::vector<SpriteInstantiate::Sprite>& List() {
  static std::vector<SpriteInstantiate::Sprite> list;
  return list;
}
const bool kSpriteCopiesReset = platform::engine::ProcessState::Register("shell.sprite_copies", [] { List().clear(); });

}  // namespace

SpriteInstantiate::Sprite SpriteInstantiate::Instantiate(const Sprite& sprite) {
  (void)kSpriteCopiesReset;
  if (!sprite || sprite->IsDestroyed()) return nullptr;
  Sprite copy = sprite->Clone();
  List().push_back(copy);
  return copy;
}

void SpriteInstantiate::Destroy(const Sprite& sprite) {
  if (!sprite || sprite->IsDestroyed()) return;
  auto& list = List();
  list.erase(std::remove(list.begin(), list.end(), sprite), list.end());
  sprite->Destroy();  // its texture with it
}

void SpriteInstantiate::AllDestroy() {
  // Destroy erases from the list, which would invalidate a loop running over it. The snapshot also
  // keeps each sprite referenced until its turn.
  const std::vector<Sprite> snapshot = List();
  for (const Sprite& s : snapshot) Destroy(s);
  List().clear();
}

const std::vector<SpriteInstantiate::Sprite>& SpriteInstantiate::SpriteList() { return List(); }

}  // namespace Orvane
