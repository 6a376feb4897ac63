// The plate manager's fan-outs over every kind (the level set-up's unlock pass, the auto-serve boost)
// and the bowls' hand-overs to the dish plates.
#include <gtest/gtest.h>

#include <functional>

#include "cooking/Jalaibi.h"
#include "data/GameConstants.h"
#include "serving/AdOn4_2.h"
#include "serving/AdOn4_5.h"
#include "serving/CakePlate.h"
#include "serving/ChiniesRicePlate.h"
#include "serving/DosaPlate.h"
#include "serving/EggPlate.h"
#include "serving/FishChinesePlate.h"
#include "serving/FishPlate.h"
#include "serving/FriesPlate.h"
#include "serving/GhinghaPlate.h"
#include "serving/GhulabJaminPlate.h"
#include "serving/GolGappayPlate.h"
#include "serving/JalaibiPlate.h"
#include "serving/MandiPlate.h"
#include "serving/NarialPlate.h"
#include "serving/OnionPlate.h"
#include "serving/PanCakePlate.h"
#include "serving/PattyPlate.h"
#include "serving/PlatesTest.h"
#include "serving/PlatterPlate.h"
#include "serving/PooriPlate.h"
#include "serving/PrathaPlate.h"
#include "serving/ShashlikPlate.h"
#include "serving/ShawarmaPlate.h"
#include "serving/SheeraPlate.h"

namespace zestoria::test {
namespace {

using M = PlateManager;

// One row of the table behind both fan-out tests. It keeps the address of the key prefix, not a
// copy, so the string must outlive the row.
struct Kind {
  const char* name;
  const std::string* unlockPrefix;
  bool servesItself;  // under the auto-serve boost
  // Adds one plate of the kind to its manager list and returns it as the base type, which lets one
  // loop drive every kind.
  std::function<Plate*(PlatesTest&)> add;
};

// Erases the plate type P: the list's member pointer is captured in the lambda, so rows of
// different plate classes fit one vector. Pass a named, long-lived string as the prefix, since a
// temporary would leave the stored pointer dangling.
template <typename P>
Kind kind(const char* name, std::vector<Ref<P>> M::*list, const std::string& prefix, bool servesItself) {
  return {name, &prefix, servesItself, [list, name](PlatesTest& t) { return t.addPlate(list, name); }};
}

std::vector<Kind> everyKind() {
  using GC = GameConstants;
  // A new plate kind needs a row here, or neither fan-out test covers it. Some keys differ by
  // little: ShawarmaPlate reads unlockShawarmaPlates, while FriesPlate reads unlockShawarmaPlate.
  return {
      kind("PattyPlate", &M::pattyPlates, GC::unlockPlates, true),
      kind("CakePlate", &M::cakePlates, GC::unlockCakePlates, false),
      kind("EggPlate", &M::eggPlates, GC::unlockEggPlates, true),
      kind("GhinghaPlate", &M::ghinghaPlates, GC::unlockGhinghaPlates, true),
      kind("GolGappayPlate", &M::golGapppayPlates, GC::unlockGolGappayPlates, true),
      kind("PanCakePlate", &M::panCakePlates, GC::unlockPanCakePlates, false),
      kind("FishChinesePlate", &M::fishChinesePlates, GC::unlockFishChinesePlates, false),
      kind("PlatterPlate", &M::platterPlates, GC::unlockPlatterPlates, false),
      kind("GhulabJaminPlate", &M::ghulabJaminPlates, GC::unlockGhulabJaminPlates, false),
      kind("NarialPlate", &M::narialPlates, GC::unlockNarialPlates, false),
      kind("FishPlate", &M::fishPlates, GC::unlockFishPlates, true),
      kind("ShashlikPlate", &M::shashlikPlates, GC::unlockScene2Plates, true),
      kind("ChiniesRicePlate", &M::chiniesRicePlates, GC::unlockScene2PlateRice, true),
      kind("DosaPlate", &M::dosaPlates, GC::unlockDosaPlates, true),
      kind("PooriPlate", &M::pooriPlates, GC::unlockPooriPlate, true),
      kind("OnionPlate", &M::onionPlates, GC::unlockOnionPlate, false),
      kind("SheeraPlate", &M::sheeraPlates, GC::unlockSheeraPlate, false),
      kind("JalaibiPlate", &M::jalaibiPlates, GC::unlockJalaibiPlates, true),
      kind("PrathaPlate", &M::prathaPlates, GC::unlockPrathaPlate, true),
      kind("ShawarmaPlate", &M::shawarmaPlates, GC::unlockShawarmaPlates, true),
      kind("MandiPlate", &M::mandiPlates, GC::unlockMandiPlate, true),
      kind("FriesPlate", &M::friesPlates, GC::unlockShawarmaPlate, false),
  };
}

class PlateManagerTest : public PlatesTest {
 public:
  // Plates can only be added once a scene is running, because addPlate looks up the scene's
  // manager.
  void SetUp() override { playScene(); }
};

// At level set-up every plate reads its own kind's key; a plate whose key is not 1 stays locked.
TEST_F(PlateManagerTest, TheUnlockPassReachesEveryKindWithItsOwnKey) {
  std::vector<std::pair<const Kind*, Plate*>> made;
  // The pairs in the other vector point into this one, so it has to stay alive and unchanged until
  // the checks are done.
  const std::vector<Kind> kinds = everyKind();
  for (const Kind& k : kinds) {
    Plate* bought = k.add(*this);
    bought->unlockedNumber = 1;
    bought->isLocked = true;
    // addPlate leaves the lock hidden, so it is shown here; otherwise the later check that it is
    // hidden would pass even if the pass did nothing.
    bought->lockOfPlate->setActive(true);
    Plate* notBought = k.add(*this);
    notBought->unlockedNumber = 2;
    notBought->isLocked = true;
    // Only step 1 is stored. With prefix X, the first plate finds X1 = 1 and opens, while the
    // second looks for X2, which this test never stores, and stays locked.
    storeInt(*k.unlockPrefix + "1", 1);
    made.push_back({&k, bought});
    // A null kind marks a plate that must still be locked after the pass.
    made.push_back({nullptr, notBought});
  }
  // Called by hand because the plates were added after the scene's own set-up.
  plates().upgradePlates();
  for (const auto& [k, plate] : made) {
    SCOPED_TRACE(plate->gameObject()->name());
    EXPECT_EQ(plate->isLocked, k == nullptr);
    if (k) {
      EXPECT_FALSE(plate->lockOfPlate->activeSelf());
    }
  }
}

// The boost switches the thirteen kinds that serve themselves to auto-serve; the others stay served
// by hand.
TEST_F(PlateManagerTest, TheBoostReachesTheSelfServingKindsOnly) {
  std::vector<std::pair<const Kind*, Plate*>> made;
  const std::vector<Kind> kinds = everyKind();
  for (const Kind& k : kinds) made.push_back({&k, k.add(*this)});
  gm().autoServePowerUpisActive();
  for (const auto& [k, plate] : made) {
    SCOPED_TRACE(k->name);
    EXPECT_EQ(plate->isAutoServeOn, k->servesItself);
    // addPlate makes each plate clickable, so the boost itself must turn this off for a
    // self-serving kind and leave it on for the rest.
    EXPECT_EQ(plate->isClickable, !k->servesItself);
  }
}

// A bowl's item goes to the first dish plate that can take it, and the hand-over says whether one
// did: the onion to a poori with its bhaji, the fries to a shawarma with its meat, the jalebi to an
// empty jalebi plate.
TEST_F(PlateManagerTest, BowlsHandTheirItemsOnToTheFirstPlateThatTakesThem) {
  PooriPlate* poori = addPlate(&M::pooriPlates, "Poori");
  poori->isMainItemPlaced = true;
  GameObject* onion = portion<AdOn4_2>("POORI_SALAD");
  // The same portion is offered again below, so a refusal must leave it usable.
  EXPECT_FALSE(plates().clickedOnOnion(onion)) << "no bhaji yet";
  poori->isBhajiPlaced = true;
  EXPECT_TRUE(plates().clickedOnOnion(onion));
  EXPECT_TRUE(poori->isAdOn3Added);
  EXPECT_EQ(onion->parent(), poori->parentOfItems.get());

  ShawarmaPlate* shawarma = addPlate(&M::shawarmaPlates, "Shawarma");
  // Main item and bread are both set, which leaves the meat as the one thing missing when the
  // first hand-over is refused.
  shawarma->isMainItemPlaced = shawarma->isBreadPlaced = true;
  GameObject* fries = portion<AdOn4_5>("SHAWARMA_FRIES");
  EXPECT_FALSE(plates().clickedOnFries(fries)) << "no meat yet";
  shawarma->isMeatPlaced = true;
  EXPECT_TRUE(plates().clickedOnFries(fries));
  EXPECT_TRUE(shawarma->isAdOn3Added);

  JalaibiPlate* jalaibi = addPlate(&M::jalaibiPlates, "Jalaibi");
  Jalaibi* cooked = cookedOnStove<Jalaibi>("JALAIBI");
  // The plate is already empty, so the lock alone accounts for the refusal.
  jalaibi->isLocked = true;
  EXPECT_FALSE(plates().placeJalaibiInPlate(cooked->gameObject()));
  jalaibi->isLocked = false;
  EXPECT_TRUE(plates().placeJalaibiInPlate(cooked->gameObject()));
  EXPECT_TRUE(jalaibi->isMainItemPlaced);
  // The plate's own name comes first, then the food's. The exact match also shows that the refused
  // attempt added no entry.
  EXPECT_EQ(jalaibi->orderNames, (std::vector<std::string>{"PLATE", "JALAIBI"}));
}

}  // namespace
}  // namespace zestoria::test
