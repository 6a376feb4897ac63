#include <cstdio>

#include "GameApp.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = zestoria::parseLaunchOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "zestoria: %s\nusage: zestoria [--headless] [--frames N] [--data-dir DIR] [--assets-dir DIR]\n",
                 error.c_str());
    return 2;
  }
  // The window comes with the desktop front end; until then every run is headless.
  return zestoria::runHeadless(*options);
}
