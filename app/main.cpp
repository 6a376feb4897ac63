/*
 * Starts the game through runGame, handing it a callback that installs the SDL audio service.
 */
#include <memory>

#include "GameApp.h"
#include "SdlAudioService.h"
#include "platform/Resources.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
  return zestoria::runGame(argc, argv, [] {
    zestoria::Services::setAudio(
        std::make_unique<zestoria::SdlAudioService>(zestoria::Resources::assetsDir() / "audio"));
  });
}
