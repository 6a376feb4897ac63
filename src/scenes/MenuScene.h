#pragma once

namespace zestoria {

class Engine;

// The scene of the main menu and the map, the name the level-end dialogs return to.
inline constexpr const char* kMenuScene = "Main Menu";

// Builds "Main Menu" from assets/scenes/menu.json (docs/content.md, the menu scene) into the
// engine's active scene. Bad or missing designer data is logged; what can be built is built.
void buildMenuScene(Engine& engine);

}  // namespace zestoria
