// The stove cards' step keys reach the stove kinds whose further slots no shipped kitchen holds yet:
// a stove of slot n, locked as a scene locks it, opens at its refresh once step n is bought and
// stays locked while it is not.
#include <gtest/gtest.h>

#include "cooking/BhajiStove.h"
#include "cooking/DosaStove.h"
#include "cooking/JalaibiStove.h"
#include "cooking/KababStove.h"
#include "cooking/KitchenTest.h"
#include "cooking/MandiMeatStove.h"
#include "cooking/PlatterStove.h"
#include "cooking/PooriStove.h"
#include "cooking/PrathaStove.h"
#include "cooking/RiceCookerStove.h"
#include "cooking/ShawarmaMachineStove.h"
#include "cooking/ShawarmaStove.h"

namespace zestoria::test {
namespace {

class StoveKeysTest : public KitchenTest {
 protected:
  // A locked stove of class S in slot `slot`, refreshed as the level set-up refreshes it.
  template <typename S>
  bool opensAt(std::vector<Ref<S>> StoveManager::*list, const std::string& key, int slot) {
    S* stove = addStove(list, "Test" + key + std::to_string(slot));
    stove->unlockedNumber = slot;
    stove->isLocked = true;
    stove->isFree = false;
    stove->upgradeItems();
    return !stove->isLocked && stove->isFree;
  }
  template <typename S>
  void expectStepOpensItsSlot(const char* card, std::vector<Ref<S>> StoveManager::*list, const std::string& key) {
    SCOPED_TRACE(card);
    storeInt(key + "1", 1);
    EXPECT_TRUE(opensAt(list, key, 1));
    EXPECT_FALSE(opensAt(list, key, 2));
  }
};

TEST_F(StoveKeysTest, EachCardsStepOpensTheStoveOfItsSlot) {
  playKitchen("BurgerBakeryTables", 45);
  expectStepOpensItsSlot("DosaStoveUpgrade", &StoveManager::dosaStoves, GameConstants::unlockDosaStoves);
  expectStepOpensItsSlot("PooriStoveUpgrade", &StoveManager::pooriStoves, GameConstants::unlockPooriStove);
  expectStepOpensItsSlot("BhajiStoveUpgrade", &StoveManager::bhajiStoves, GameConstants::unlockBhajiStoves);
  expectStepOpensItsSlot("JalaibiStoveUpgrade", &StoveManager::jalaibiStoves, GameConstants::unlockJalaibiStove);
  expectStepOpensItsSlot("PrathaStoveUpgrade", &StoveManager::prathaStoves, GameConstants::unlockPrathaStove);
  expectStepOpensItsSlot("KababStoveUpgrade", &StoveManager::kababStoves, GameConstants::unlockKababStoves);
  expectStepOpensItsSlot("ShawarmaBreadStoveUpgrade", &StoveManager::shawarmaStoves,
                         GameConstants::unlockShawarmaStove);
  expectStepOpensItsSlot("ShawarmaMeatStoveUpgrade", &StoveManager::shawarmaMachineStoves,
                         GameConstants::unlockShawarmaMeatStove);
  expectStepOpensItsSlot("mandiRiceStoveUpgrade", &StoveManager::riceCookerStove,
                         GameConstants::unlockRiceCookerStove);
  expectStepOpensItsSlot("mandiMeatStoveUpgrade", &StoveManager::mandiMeatStove, GameConstants::unlockMandiMeatStoves);
  expectStepOpensItsSlot("PlatterStove (the platter card's key)", &StoveManager::platterStoves,
                         GameConstants::unlockPlatterStoves);
}

}  // namespace
}  // namespace zestoria::test
