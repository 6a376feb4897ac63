#pragma once

namespace zestoria {

class Engine;

// Makes each single instance that every scene relies on and that does not exist yet: the economy
// object, the product catalogue, the sound manager, the ad manager (game mode) and the ad service
// wrapper. Each is kept across scene loads, so calling this from every scene builder makes them once
// per run, whichever scene comes first.
void ensurePersistentObjects(Engine& engine);

}  // namespace zestoria
