#pragma once

namespace zestoria {

class SceneManager;

// The scene the game opens on.
inline constexpr const char* kFirstScene = "First Scene";

// Registers every scene builder of the game with the scene manager.
void registerGameScenes(SceneManager& scenes);

}  // namespace zestoria
