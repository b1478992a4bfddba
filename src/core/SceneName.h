#pragma once
// The game's scenes; a scene's name in the engine is the member's name.
#include <optional>
#include <string_view>

namespace Orvane {

enum class SceneName {
  Splash = 0,
  Prologue = 1,
  ResourceCheck = 2,
  GameScene = 3,
  GameLoading = 4,
};

constexpr std::string_view SceneNameText(SceneName name) {
  switch (name) {
    case SceneName::Splash: return "Splash";
    case SceneName::Prologue: return "Prologue";
    case SceneName::ResourceCheck: return "ResourceCheck";
    case SceneName::GameScene: return "GameScene";
    case SceneName::GameLoading: return "GameLoading";
  }
  return {};
}

constexpr std::optional<SceneName> ParseSceneName(std::string_view text) {
  for (SceneName n : {SceneName::Splash, SceneName::Prologue, SceneName::ResourceCheck, SceneName::GameScene,
                      SceneName::GameLoading}) {
    if (SceneNameText(n) == text) return n;
  }
  return std::nullopt;
}

}  // namespace Orvane
