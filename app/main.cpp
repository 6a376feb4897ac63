#include <cstdio>
#include <memory>

#include "GameApp.h"
#include "SdlAudioService.h"
#include "platform/Resources.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = zestoria::parseLaunchOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "zestoria: %s\nusage: zestoria [--headless] [--frames N] [--data-dir DIR] [--assets-dir DIR]\n",
                 error.c_str());
    return 2;
  }
  zestoria::prepareServices(*options);
  if (options->headless) return zestoria::runHeadless(*options);
  return zestoria::runWindow(*options, [] {
    zestoria::Services::setAudio(
        std::make_unique<zestoria::SdlAudioService>(zestoria::Resources::assetsDir() / "audio"));
  });
}
