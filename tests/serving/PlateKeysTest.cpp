// The plate cards' step keys reach the plate kinds whose further slots no shipped scene holds yet: a
// plate of number n, locked as a scene locks it, opens at its refresh once step n is bought and stays
// locked while it is not.
#include <gtest/gtest.h>

#include "serving/FishPlate.h"
#include "serving/GhulabJaminPlate.h"
#include "serving/GolGappayPlate.h"
#include "serving/JalaibiPlate.h"
#include "serving/MandiPlate.h"
#include "serving/PlateManager.h"
#include "serving/PlatesTest.h"
#include "serving/PlatterPlate.h"
#include "serving/PooriPlate.h"
#include "serving/PrathaPlate.h"
#include "serving/ShawarmaPlate.h"
#include "serving/SheeraPlate.h"

namespace zestoria::test {
namespace {

// Checks, for one plate kind after another, that a stored step key opens the plate of the same
// number and no later one. The test hands each kind's plate list and key prefix to a helper, which
// stores step 1 and then tries a plate numbered 1 and a plate numbered 2. Each try adds a new
// plate to that list, so nothing carries over between tries but the stored key.
class PlateKeysTest : public PlatesTest {
 protected:
  // P is deduced from the list member, so one body serves every plate kind. The result is true
  // only when both the flag and the lock object have changed.
  template <typename P>
  bool opensAt(std::vector<Ref<P>> PlateManager::*list, const std::string& key, int number) {
    P* plate = addPlate(list, "Test" + key + std::to_string(number));
    plate->unlockedNumber = number;
    // Flag and lock object are both set before the refresh, so an open plate afterwards can only
    // be the work of upgradeItems.
    plate->isLocked = true;
    plate->lockOfPlate->setActive(true);
    plate->upgradeItems();
    return !plate->isLocked && !plate->lockOfPlate->activeSelf();
  }
  template <typename P>
  void expectStepOpensItsPlate(const char* card, std::vector<Ref<P>> PlateManager::*list, const std::string& key) {
    // The card name only labels failures; the key alone decides what opens.
    SCOPED_TRACE(card);
    // Only the key ending in "1" is written: plate 1 must open, while plate 2, whose key would end
    // in "2", must stay locked.
    storeInt(key + "1", 1);
    EXPECT_TRUE(opensAt(list, key, 1));
    EXPECT_FALSE(opensAt(list, key, 2));
  }
};

TEST_F(PlateKeysTest, EachCardsStepOpensThePlateOfItsNumber) {
  // The fixture has no SetUp of its own, so the scene is started here, before the first plate is
  // added.
  playScene();
  expectStepOpensItsPlate("PlatterPlatesUpgrade", &PlateManager::platterPlates, GameConstants::unlockPlatterPlates);
  expectStepOpensItsPlate("FishPlatesUpgrade", &PlateManager::fishPlates, GameConstants::unlockFishPlates);
  expectStepOpensItsPlate("GolGappayPlatesUpgrade", &PlateManager::golGapppayPlates,
                          GameConstants::unlockGolGappayPlates);
  expectStepOpensItsPlate("GhulabJaminPlatesUpgrade", &PlateManager::ghulabJaminPlates,
                          GameConstants::unlockGhulabJaminPlates);
  expectStepOpensItsPlate("PooriPlatesUpgrade", &PlateManager::pooriPlates, GameConstants::unlockPooriPlate);
  expectStepOpensItsPlate("JalaibiPlatesUpgrade", &PlateManager::jalaibiPlates, GameConstants::unlockJalaibiPlates);
  expectStepOpensItsPlate("PrathaPlatesUpgrade", &PlateManager::prathaPlates, GameConstants::unlockPrathaPlate);
  expectStepOpensItsPlate("ShawarmaPlatesUpgrade", &PlateManager::shawarmaPlates, GameConstants::unlockShawarmaPlates);
  expectStepOpensItsPlate("MandiPlatesUpgrade", &PlateManager::mandiPlates, GameConstants::unlockMandiPlate);
  expectStepOpensItsPlate("SheeraPlatesUpgrade", &PlateManager::sheeraPlates, GameConstants::unlockSheeraPlate);
}

}  // namespace
}  // namespace zestoria::test
