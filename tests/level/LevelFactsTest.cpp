/*
 * Starts the scenes of levels 1 to 150 and records what their active objects give and charge,
 * restarting a scene only when the set-up key changes; a level that fails to initialise gets no
 * entry.
 */
#include "level/LevelFactsTest.h"

#include <string>

#include "data/ItemsEconomy.h"
#include "level/SceneCheck.h"
#include "platform/Log.h"

namespace zestoria::test {

std::map<int, LevelFacts> LevelFactsTest::readLevelFacts() {
  ItemsEconomy& e = *ItemsEconomy::instance;
  std::map<int, LevelFacts> facts;
  std::string lastKey;
  LevelFacts look;
  for (int level = 1; level <= 150; ++level) {
    if (!e.initializeData(level, 2)) continue;
    const std::string scene = sceneOf(level);
    // Levels in a row with the same key share one reading, scene name included, so the key must
    // differ whenever the shown objects or prices would.
    if (const std::string key = shownSetUpKey(level); key != lastKey) {
      lastKey = key;
      LogCapture quiet;
      startLevel(scene);
      frames(2);
      look = LevelFacts{};
      look.scene = scene;
      look.unlockSlots = gm().unlockItemsbyLevel.size();
      for (GameObject* root : engine.roots())
        if (root->sceneId() == engine.activeSceneId())
          walk(root, [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            addGiven(o, look.given, look.made);
            addPrices(o, look.prices, look.madePrices);
          });
    }
    facts[level] = look;
  }
  return facts;
}

}  // namespace zestoria::test
