/*
 * Hands over to the menu: the track changes if a sound manager exists, and the scene loads either
 * way.
 */
#include "menus/InitializeEverything.h"

#include "platform/SceneManager.h"
#include "services/SoundManager.h"

namespace zestoria {

void InitializeEverything::start() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->changeTrack(sound->levelSelectionMusic);
  loadScene();
}

void InitializeEverything::loadScene() { SceneManager::current().loadScene("Main Menu"); }

}  // namespace zestoria
