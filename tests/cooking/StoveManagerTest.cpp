// The stove manager: its lists, routing rules beyond the first family's table, the two boosts, the
// stored unlocks, the burn report on buffet tables and emptying every stove.
#include <gtest/gtest.h>

#include "cooking/BhajiStove.h"
#include "cooking/CakeStove.h"
#include "cooking/Chinies_Rice_Stove.h"
#include "cooking/CookingItemManager.h"
#include "cooking/DosaStove.h"
#include "cooking/EggStove.h"
#include "cooking/FishChineseStove.h"
#include "cooking/FishStove.h"
#include "cooking/GhinghaStove.h"
#include "cooking/GhulabJaminStove.h"
#include "cooking/GolGapppayStove.h"
#include "cooking/JalaibiStove.h"
#include "cooking/KababStove.h"
#include "cooking/KitchenTest.h"
#include "cooking/MandiMeatStove.h"
#include "cooking/MandiRice.h"
#include "cooking/NarialStove.h"
#include "cooking/PanCakeStove.h"
#include "cooking/PattyStove.h"
#include "cooking/PlatterStove.h"
#include "cooking/PooriStove.h"
#include "cooking/PrathaStove.h"
#include "cooking/RiceCookerStove.h"
#include "cooking/ShashlikStove.h"
#include "cooking/ShawarmaMachineStove.h"
#include "cooking/ShawarmaStove.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "services/AdsManager.h"

namespace zestoria::test {
namespace {

using P = ItemsEconomy::Property;

class StoveManagerTest : public KitchenTest {
 protected:
  // One stove of every class in its list, besides the scene's own.
  template <typename S>
  S* addStove(std::vector<Ref<S>>& list, bool locked = false) {
    auto* stove = GameObject::create("Extra" + std::to_string(extras_++))->addComponent<S>();
    stove->stoveManager = &stoveManager();
    stove->isLocked = locked;
    stove->isFree = !locked;
    list.push_back(stove);
    return stove;
  }
  std::vector<Stove*> oneOfEach() {
    StoveManager& m = stoveManager();
    return {addStove(m.pattyStove),         addStove(m.eggStove),       addStove(m.ghingaStove),
            addStove(m.golGapppayStove),    addStove(m.cakeStoves),     addStove(m.panCakeStoves),
            addStove(m.fishChineseStoves),  addStove(m.platterStoves),  addStove(m.GhulabJaminStove),
            addStove(m.narialStoves),       addStove(m.fishStove),      addStove(m.shashlikStove),
            addStove(m.chinies_Rice_Stove), addStove(m.bhajiStoves),    addStove(m.pooriStoves),
            addStove(m.dosaStoves),         addStove(m.prathaStoves),   addStove(m.kababStoves),
            addStove(m.jalaibiStoves),      addStove(m.shawarmaStoves), addStove(m.shawarmaMachineStoves),
            addStove(m.riceCookerStove),    addStove(m.mandiMeatStove)};
  }

 private:
  int extras_ = 0;
};

// The instant-cook boost reaches every stove of every list; the no-burn boost every stove but the
// gol-gappa stoves, which never burn. Both stay on for the rest of the scene.
TEST_F(StoveManagerTest, TheBoostsReachEveryListTheyName) {
  playKitchen("IndianTables", 12);
  const std::vector<Stove*> stoves = oneOfEach();
  gm().activePowerUp(1);
  gm().activePowerUp(2);
  for (Stove* stove : stoves) {
    const bool golGappay = dynamic_cast<GolGapppayStove*>(stove) != nullptr;
    EXPECT_TRUE(stove->isInstantCook) << stove->typeName();
    EXPECT_EQ(stove->isAutoOn, !golGappay) << stove->typeName();
  }
  for (Stove* stove : asStoves(stoveManager().golGapppayStove)) EXPECT_FALSE(stove->isAutoOn);
  for (Stove* stove : asStoves(stoveManager().pattyStove)) EXPECT_TRUE(stove->isAutoOn && stove->isInstantCook);
}

// The stored unlocks and the tutorial-level flag are applied at level start to every first-family
// stove but the gol-gappa stoves, which keep their scene state.
TEST_F(StoveManagerTest, LevelStartAppliesStoredUnlocksButLeavesTheGolGappayStoves) {
  playKitchen("IndianTables", 12);
  StoveManager& m = stoveManager();
  Stove* patty = addStove(m.pattyStove, /*locked=*/true);
  Stove* golGappay = addStove(m.golGapppayStove, /*locked=*/true);
  patty->unlockedNumber = golGappay->unlockedNumber = 7;
  Prefs::setInt(GameConstants::unlockPattyStoves + "7", 1);
  Prefs::setInt(GameConstants::unlockGolGapppayStoves + "7", 1);
  gm().levelNumber = 1;
  m.upgradeStoves();
  EXPECT_FALSE(patty->isLocked);
  EXPECT_TRUE(patty->isFree);
  EXPECT_TRUE(patty->isTutorialLevel);
  EXPECT_TRUE(golGappay->isLocked);
  EXPECT_FALSE(golGappay->isTutorialLevel);
}

// On a buffet table the first burn fails the level at once (reason 0), whatever its side target.
TEST_F(StoveManagerTest, ABurnFailsABuffetTableAtOnce) {
  playKitchen("IndianTableBuffet", 146, /*sideTarget=*/3);
  ASSERT_EQ(AdsManager::CURRMODE, AdsManager::MODE_BUFFET_TABLE1);
  setTime(P::TIMER_OF_COOKING_PATTY_STOVE, 1);
  setTime(P::TIMER_OF_BURNING_PATTY_STOVE, 1);
  Stove& stove = *stoveManager().pattyStove.front();
  tapSource("PattySource");
  CookingItem* item = itemOn(stove);
  ASSERT_NE(item, nullptr);
  frames(kLoadFrames + framesOf(2) - 1);
  EXPECT_TRUE(failures().empty());
  frames(1);
  ASSERT_TRUE(item->isBurnt);
  EXPECT_EQ(failures(), std::vector<int>{0});
  EXPECT_FALSE(gm().sideTargetStatus);
}

// A coconut reaches a station only while one of the first three coconut plates lacks its coconut;
// locks are not looked at there.
TEST_F(StoveManagerTest, CoconutsReachAStationOnlyWhileACoconutPlateIsFree) {
  playKitchen("IndianTables", 12);
  for (NarialPlate* plate : coconutPlates) plate->isMainItemPlaced = true;
  GameObject* coconut = engine.instantiate(source("NarialButton"), source("NarialButton")->parent());
  coconut->getComponent<CookingItem>()->isClickable = false;
  stoveManager().placeItemOnStove(coconut);
  EXPECT_TRUE(coconut->isDestroying());
  for (Stove* station : asStoves(stoveManager().narialStoves)) EXPECT_TRUE(station->isFree);

  coconutPlates[2]->isMainItemPlaced = false;
  coconutPlates[2]->isLocked = true;
  GameObject* second = engine.instantiate(source("NarialButton"), source("NarialButton")->parent());
  stoveManager().placeItemOnStove(second);
  EXPECT_FALSE(second->isDestroying());
  EXPECT_EQ(stoveManager().narialStoves.front()->itemOnStove.get(), second);
}

// Something that is no cookable food, and a clone that is already cooked or burnt, goes to no stove.
TEST_F(StoveManagerTest, OnlyRawCookableFoodsReachAStove) {
  playKitchen("IndianTables", 12);
  GameObject* stranger = GameObject::create("Stranger");
  stoveManager().placeItemOnStove(stranger);
  EXPECT_TRUE(stranger->isDestroying());

  for (bool cooked : {true, false}) {
    GameObject* patty = engine.instantiate(source("PattySource"), source("PattySource")->parent());
    auto* item = patty->getComponent<CookingItem>();
    item->isCooked = cooked;
    item->isBurnt = !cooked;
    stoveManager().placeItemOnStove(patty);
    EXPECT_TRUE(patty->isDestroying());
  }
  EXPECT_TRUE(stoveManager().pattyStove.front()->isFree);
}

// A rice tilts the cover of the cooker it goes into and the cover swings back 0.5 s later; with no
// free cooker no cover moves.
TEST_F(StoveManagerTest, ARiceTiltsItsCookersCoverForHalfASecond) {
  playKitchen("IndianTables", 12);
  RiceCookerStove* cooker = addStove(stoveManager().riceCookerStove);
  cooker->cover = GameObject::create("Cover");
  GameObject* source = GameObject::create("RiceSource");
  source->addComponent<Image>();
  GameObject::create("RiceCooked", source)->addComponent<Image>();
  auto* rice = source->addComponent<MandiRice>();
  rice->cookingItemManager = componentOf<CookingItemManager>("CookingItemManager");
  rice->isClickable = true;
  rice->imagesTransforamtion = {"raw", "cooked", "burnt"};
  step();

  tap("RiceSource");
  EXPECT_EQ(cooker->cover->transform().localEulerAngles(), Vec3(0, 0, -20));
  frames(framesOf(0.5) - 1);
  EXPECT_EQ(cooker->cover->transform().localEulerAngles(), Vec3(0, 0, -20));
  frames(1);
  EXPECT_EQ(cooker->cover->transform().localEulerAngles(), Vec3(0, 0, 0));

  cooker->isFree = false;  // busy: the next rice is dropped and the cover stays
  tap("RiceSource");
  EXPECT_EQ(cooker->cover->transform().localEulerAngles(), Vec3(0, 0, 0));
}

// Emptying every stove of the first family destroys their items and frees them; a locked stove is
// freed but stays locked; the gol-gappa stoves keep theirs.
TEST_F(StoveManagerTest, EmptyingTheStovesDestroysTheirItems) {
  playKitchen("IndianTables", 12);
  setTime(P::TIMER_OF_COOKING_PATTY_STOVE, 1);
  tapSource("PattySource");
  tapSource("GolGappayButton");
  Stove& patty = *stoveManager().pattyStove.front();
  Stove& golGappay = *stoveManager().golGapppayStove.front();
  Stove& locked = *stoveManager().pattyStove.back();
  const Ref<GameObject> item(patty.itemOnStove);
  ASSERT_TRUE(item && golGappay.itemOnStove);

  stoveManager().doFreeStoves();
  EXPECT_TRUE(item->isDestroying());
  EXPECT_EQ(patty.itemOnStove, nullptr);
  EXPECT_TRUE(patty.isFree);
  EXPECT_FALSE(patty.timer->activeSelf());
  EXPECT_TRUE(locked.isFree && locked.isLocked);
  EXPECT_NE(golGappay.itemOnStove, nullptr);

  seconds(3);  // the stopped cook routine never marks the destroyed item
  EXPECT_FALSE(item.alive());
  EXPECT_FALSE(patty.hasDoneCook);
}

}  // namespace
}  // namespace zestoria::test
