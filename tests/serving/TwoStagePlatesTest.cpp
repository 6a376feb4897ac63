// The dishes of two cooked items (poori, paratha, shawarma, mandi), the shashlik and jalebi plates and
// the bowls that hold an onion, fries or a jalebi until a tap hands it on: what each admits in which
// state, how its contents are drawn, when it may be served, and what a bowl's tap does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cooking/Bhaji.h"
#include "cooking/Jalaibi.h"
#include "cooking/Kabab.h"
#include "cooking/MandiMeat.h"
#include "cooking/MandiRice.h"
#include "cooking/Poori.h"
#include "cooking/Pratha.h"
#include "cooking/Shashlik.h"
#include "cooking/ShawarmaBread.h"
#include "cooking/ShawarmaMeat.h"
#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/Customer.h"
#include "platform/Image.h"
#include "serving/AdOn1_1.h"
#include "serving/AdOn1_3.h"
#include "serving/AdOn1_4.h"
#include "serving/AdOn2_2.h"
#include "serving/AdOn2_4.h"
#include "serving/AdOn3_1.h"
#include "serving/AdOn3_3.h"
#include "serving/AdOn3_4.h"
#include "serving/AdOn4_2.h"
#include "serving/AdOn4_3.h"
#include "serving/AdOn4_4.h"
#include "serving/AdOn4_5.h"
#include "serving/FriesPlate.h"
#include "serving/JalaibiPlate.h"
#include "serving/MandiPlate.h"
#include "serving/OnionPlate.h"
#include "serving/PlatesTest.h"
#include "serving/PooriPlate.h"
#include "serving/PrathaPlate.h"
#include "serving/ShashlikPlate.h"
#include "serving/ShawarmaPlate.h"
#include "serving/SheeraPlate.h"

namespace zestoria::test {
namespace {

using M = PlateManager;
using GC = GameConstants;
constexpr int kBinFlightFrames = 18;  // 0.3 s

class TwoStagePlatesTest : public PlatesTest {
 public:
  // A level in which a customer orders `ids`, or nobody orders these dishes.
  void playWith(std::vector<std::vector<std::string>> rows = {{"A1"}}, int level = 12) {
    LevelRecord record;
    record.level = level;
    record.rows = std::move(rows);
    record.customerTime = 900;
    play(record, "IndianTables");
  }
  static std::vector<std::string> drawn(const Plate& plate) {
    std::vector<std::string> names;
    for (GameObject* item : plate.parentOfItems->children())
      if (auto* t = item->getComponent<TappingItems>()) names.push_back(t->nameOfItem);
    return names;
  }
  static float alphaOf(GameObject* o) { return o->getComponent<Image>()->alpha(); }
  void boostOn() {
    componentOf<AutoServeCustomerBoost>("AutoServeButton")->isActive = true;
    gm().autoServePowerUpisActive();
  }
  void sauce(GameObject* portion) { gm().clickeOnSauce(portion); }
  void veg(GameObject* portion) { gm().clickeOnVegitable(portion); }
};

// The bhaji may come first: it lies alone on the plate, which names nothing yet and takes no taps;
// the poori then opens the list with the plate's name.
TEST_F(TwoStagePlatesTest, ABhajiBeforeThePooriWaitsForIt) {
  playWith();
  PooriPlate* plate = addPlate(&M::pooriPlates, "Poori", "POORI_PLATE");
  tapCooked(cookedOnStove<Bhaji>("BHAJI"));
  EXPECT_TRUE(plate->isBhajiPlaced);
  EXPECT_EQ(plate->orderNames, std::vector<std::string>{"BHAJI"});
  EXPECT_EQ(plate->idOfProduct, "Garbage");
  engine.deliverTap(plate->gameObject());
  engine.deliverTap(plate->gameObject());
  frames(kBinFlightFrames + 2);
  EXPECT_TRUE(plate->isBhajiPlaced);  // neither offered nor binned

  CookingItem* poori = cookedOnStove<Poori>("POORI");
  tapCooked(poori);
  EXPECT_EQ(plate->orderNames, (std::vector<std::string>{"BHAJI", "POORI_PLATE", "POORI"}));
  EXPECT_EQ(plate->idOfProduct, "B1_1");
  // The poori lies on its own picture, drawn first.
  EXPECT_EQ(poori->getComponent<Image>()->sprite(), "POORI@plate");
  EXPECT_EQ(drawn(*plate).front(), "POORI");
}

// A poori or paratha with its main item alone names no dish; two quick taps bin it. A kebab alone
// admits no add-on.
TEST_F(TwoStagePlatesTest, AMainItemAloneIsGarbageAndAKebabAloneAdmitsNothing) {
  playWith();
  PooriPlate* poori = addPlate(&M::pooriPlates, "Poori", "POORI_PLATE");
  PrathaPlate* pratha = addPlate(&M::prathaPlates, "Pratha", "PRATHA_PLATE");
  tapCooked(cookedOnStove<Poori>("POORI"));
  tapCooked(cookedOnStove<Pratha>("PRATHA"));
  for (DishPlate* plate : std::vector<DishPlate*>{poori, pratha}) {
    SCOPED_TRACE(plate->gameObject()->name());
    EXPECT_EQ(plate->idOfProduct, "Garbage");
    engine.deliverTap(plate->gameObject());
    engine.deliverTap(plate->gameObject());
    frames(kBinFlightFrames + 1);
    EXPECT_FALSE(plate->isMainItemPlaced);
  }

  PrathaPlate* kababOnly = addPlate(&M::prathaPlates, "Pratha2", "PRATHA_PLATE");
  pratha->isKababPlaced = true;  // the emptied plate is not the one under test
  tapCooked(cookedOnStove<Kabab>("KABAB"));
  ASSERT_TRUE(kababOnly->isKababPlaced);
  GameObject* salad = portion<AdOn4_3>("PRATHA_SAUCE");
  sauce(salad);
  EXPECT_TRUE(salad->isDestroying());
  EXPECT_FALSE(kababOnly->isAdOn2Added);
}

// Fries from their source need only the bread; the sauce and a bowl's fries need the meat, and so
// does serving. When the meat lands, the bread and what its stove showed go out of sight.
TEST_F(TwoStagePlatesTest, TheShawarmaWaitsForItsMeat) {
  playWith({{"A1_3"}}, 123);
  ShawarmaPlate* plate = addPlate(&M::shawarmaPlates, "Shawarma");
  CookingItem* bread = cookedOnStove<ShawarmaBread>("SHAWARMA_BREAD");
  tapCooked(bread);
  ASSERT_TRUE(plate->isBreadPlaced);
  GameObject* early = portion<AdOn1_4>("SHAWARMA_SOUCE");
  gm().clickeOnSweet(early);
  EXPECT_TRUE(early->isDestroying());
  engine.deliverTap(plate->gameObject());
  EXPECT_FALSE(plate->isSentToCustomer);

  FriesPlate* bowl = addPlate(&M::friesPlates, "FriesBowl");
  bowl->isLocked = false;
  veg(portion<AdOn4_5>("SHAWARMA_FRIES"));
  ASSERT_TRUE(bowl->isMainItemPlaced);
  engine.deliverTap(bowl->gameObject());
  EXPECT_TRUE(bowl->isMainItemPlaced);  // no meat yet: the bowl keeps its fries

  gm().clickeOnSweet(portion<AdOn3_4>("SHAWARMA_FRIES", 5, "adon3_4"));
  EXPECT_TRUE(plate->isAdOn3Added);

  CookingItem* meat = cookedOnStove<ShawarmaMeat>("SHAWARMA_MEAT");
  GameObject* stoveLook = GameObject::create("SpitPicture", meat->gameObject()->parent());
  stoveLook->addComponent<Image>("spit");
  stoveLook->setSiblingIndex(0);
  tapCooked(meat);
  ASSERT_TRUE(plate->isMeatPlaced);
  EXPECT_EQ(alphaOf(stoveLook), 0);
  EXPECT_EQ(alphaOf(bread->gameObject()), 0);
  EXPECT_EQ(alphaOf(meat->gameObject()), 1);
  EXPECT_EQ(meat->getComponent<Image>()->sprite(), "SHAWARMA_MEAT@plate");
  // The fries sit above both cooked items.
  EXPECT_EQ(drawn(*plate), (std::vector<std::string>{"SHAWARMA_BREAD", "SHAWARMA_MEAT", "SHAWARMA_FRIES"}));
  engine.deliverTap(bowl->gameObject());
  EXPECT_TRUE(bowl->isMainItemPlaced);  // the slot is taken by the source's fries
}

// The meat may come first; the salad needs the rice and the sauce both; a plate on its way to a
// customer admits nothing.
TEST_F(TwoStagePlatesTest, TheMandiAdmitsEachAddOnOnlyWithWhatItNeeds) {
  playWith({{"B1_3"}}, 124);
  MandiPlate* plate = addPlate(&M::mandiPlates, "Mandi");
  tapCooked(cookedOnStove<MandiMeat>("MANDI_MEAT"));
  EXPECT_TRUE(plate->isMeatPlaced);
  GameObject* salad = portion<AdOn2_4>("MANDI_SALAD");
  veg(salad);
  EXPECT_TRUE(salad->isDestroying());
  GameObject* sauceEarly = portion<AdOn4_4>("MANDI_SOUCE");
  sauce(sauceEarly);
  EXPECT_TRUE(sauceEarly->isDestroying());

  tapCooked(cookedOnStove<MandiRice>("MANDI_RICE"));
  ASSERT_TRUE(plate->isMainItemPlaced);
  EXPECT_EQ(plate->idOfProduct, "B1_3");
  plate->isSentToCustomer = true;
  GameObject* late = portion<AdOn4_4>("MANDI_SOUCE");
  sauce(late);
  EXPECT_TRUE(late->isDestroying());
  plate->isSentToCustomer = false;
  veg(portion<AdOn2_4>("MANDI_SALAD"));
  EXPECT_TRUE(plate->isMandiSaledPlaced);
}

// Regression: under the boost a mandi with its rice alone, whose one name already fits "B1_3",
// offered itself and was paid as a full mandi. It waits for the meat after a placement, when the
// boost starts and when a customer shows its orders.
TEST_F(TwoStagePlatesTest, UnderTheBoostAMandiWithOneItemIsNeverServed) {
  playWith({{"B1_3"}}, 124);
  MandiPlate* plate = addPlate(&M::mandiPlates, "Mandi");
  while (seated().empty()) frames(1);
  Customer& customer = *seated().front();
  waitForOrder(customer);
  tapCooked(cookedOnStove<MandiRice>("MANDI_RICE"));
  ASSERT_EQ(plate->idOfProduct, "B1_3");
  boostOn();
  plate->isAutoServeOn = true;
  seconds(1);
  plates().serveReadyItems();
  seconds(1);
  EXPECT_FALSE(plate->isSentToCustomer);
  EXPECT_EQ(customer.orderID, std::vector<std::string>{"B1_3"});

  tapCooked(cookedOnStove<MandiMeat>("MANDI_MEAT"));
  seconds(1);
  EXPECT_TRUE(plate->isSentToCustomer);
}

// The BBQ sauce goes under the shashlik and its salad; the name list keeps it last.
TEST_F(TwoStagePlatesTest, TheBbqSauceIsDrawnUnderEverything) {
  playWith();
  ShashlikPlate* plate = addPlate(&M::shashlikPlates, "Shashlik", "SHASHLIK_PLATE");
  tapCooked(cookedOnStove<Shashlik>("SHASHLIK"));
  EXPECT_TRUE(sent("A1_0"));
  veg(portion<AdOn1_1>("ONION_SALAD"));
  sauce(portion<AdOn3_1>("BBQ_SAUCE"));
  EXPECT_EQ(drawn(*plate), (std::vector<std::string>{"BBQ_SAUCE", "SHASHLIK", "ONION_SALAD"}));
  EXPECT_EQ(plate->orderNames.back(), "BBQ_SAUCE");
  EXPECT_EQ(plate->idOfProduct, "A3_0");
}

// A serving tap hides the hint only while the kind's stored flag reads 1; the shawarma and the mandi
// are served only with their meat.
TEST_F(TwoStagePlatesTest, AServingTapHidesTheHintWhileTheKindsFlagIsSet) {
  struct Case {
    const char* name;
    const std::string* flag;
    std::function<DishPlate*(TwoStagePlatesTest&)> ready;
  };
  const Case cases[] = {
      {"Poori", &GC::pooriPlateToturial,
       [](TwoStagePlatesTest& t) {
         DishPlate* p = t.addPlate(&M::pooriPlates, "Plate");
         t.tapCooked(t.cookedOnStove<Poori>("POORI"));
         return p;
       }},
      {"Pratha", &GC::prathaPlateToturial,
       [](TwoStagePlatesTest& t) {
         DishPlate* p = t.addPlate(&M::prathaPlates, "Plate");
         t.tapCooked(t.cookedOnStove<Pratha>("PRATHA"));
         return p;
       }},
      {"Shawarma", &GC::shawarmaBreadToturial,
       [](TwoStagePlatesTest& t) {
         DishPlate* p = t.addPlate(&M::shawarmaPlates, "Plate");
         t.tapCooked(t.cookedOnStove<ShawarmaBread>("SHAWARMA_BREAD"));
         t.tapCooked(t.cookedOnStove<ShawarmaMeat>("SHAWARMA_MEAT"));
         return p;
       }},
      {"Mandi", &GC::mandiPlateToturial,
       [](TwoStagePlatesTest& t) {
         DishPlate* p = t.addPlate(&M::mandiPlates, "Plate");
         t.tapCooked(t.cookedOnStove<MandiRice>("MANDI_RICE"));
         t.tapCooked(t.cookedOnStove<MandiMeat>("MANDI_MEAT"));
         return p;
       }},
      {"Shashlik", &GC::shashlikPlateToturial,
       [](TwoStagePlatesTest& t) {
         DishPlate* p = t.addPlate(&M::shashlikPlates, "Plate");
         t.tapCooked(t.cookedOnStove<Shashlik>("SHASHLIK"));
         return p;
       }},
  };
  for (const Case& c : cases)
    for (int flag : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (flag ? " with its flag" : " without its flag"));
      storeInt(*c.flag, flag);
      playWith();
      DishPlate* plate = c.ready(*this);
      const int before = Tutorial::instance->offTutorialCalls;
      engine.deliverTap(plate->gameObject());
      EXPECT_EQ(Tutorial::instance->offTutorialCalls - before, flag);
    }
}

// On the sauce level every placement made while the poori and the bhaji are both on asks for "B2_1";
// on other levels none does.
TEST_F(TwoStagePlatesTest, OnItsLevelThePooriAsksForTheSauceStepOnceBothItemsAreOn) {
  for (int level : {47, 46}) {
    SCOPED_TRACE(level);
    playWith({{"A1"}}, level);
    addPlate(&M::pooriPlates, "Poori", "POORI_PLATE");
    tapCooked(cookedOnStove<Poori>("POORI"));
    EXPECT_FALSE(sent("B2_1"));
    tapCooked(cookedOnStove<Bhaji>("BHAJI"));
    EXPECT_EQ(sent("B2_1"), level == 47);
    Tutorial::instance->requestedIds.clear();
    sauce(portion<AdOn2_2>("POORI_SAUCE"));
    EXPECT_EQ(sent("B2_1"), level == 47);
  }
}

// ---- The bowls

// A tap on an empty bowl does nothing, not even hiding the hint; a hand-over that finds no plate
// keeps the portion but hides the hint; a locked bowl is passed over.
TEST_F(TwoStagePlatesTest, AnOnionBowlHandsOnOnlyWhatAPlateTakes) {
  playWith();
  storeInt(GC::pooriSaladPlateToturial, 1);
  OnionPlate* locked = addPlate(&M::onionPlates, "Locked");
  locked->isLocked = true;
  OnionPlate* bowl = addPlate(&M::onionPlates, "Bowl");
  bowl->isLocked = false;
  const int hidden = Tutorial::instance->offTutorialCalls;
  engine.deliverTap(bowl->gameObject());
  EXPECT_EQ(Tutorial::instance->offTutorialCalls, hidden);

  GameObject* onion = portion<AdOn4_2>("POORI_SALAD");
  veg(onion);
  EXPECT_FALSE(locked->isMainItemPlaced);
  ASSERT_TRUE(bowl->isMainItemPlaced);
  bowl->isClickable = false;
  engine.deliverTap(bowl->gameObject());
  EXPECT_EQ(Tutorial::instance->offTutorialCalls, hidden);
  bowl->isClickable = true;
  engine.deliverTap(bowl->gameObject());
  EXPECT_EQ(Tutorial::instance->offTutorialCalls, hidden + 1);
  EXPECT_TRUE(bowl->isMainItemPlaced);
  EXPECT_EQ(onion->parent(), bowl->parentOfItems.get());

  PooriPlate* poori = addPlate(&M::pooriPlates, "Poori", "POORI_PLATE");
  poori->isMainItemPlaced = poori->isBhajiPlaced = true;
  engine.deliverTap(bowl->gameObject());
  EXPECT_FALSE(bowl->isMainItemPlaced);
  EXPECT_TRUE(poori->isAdOn3Added);
  EXPECT_EQ(onion->parent(), poori->parentOfItems.get());
}

// A jalebi in its syrup bowl has freed its stove, so the next one cooks while it waits; the bowl's
// tap hands it to the first free jalebi plate whether or not the bowl is clickable, and the plate
// shows its plate picture.
TEST_F(TwoStagePlatesTest, AJalebiWaitsInItsSyrupBowl) {
  playWith();
  SheeraPlate* bowl = addPlate(&M::sheeraPlates, "Syrup");
  bowl->isLocked = false;
  CookingItem* first = cookedOnStove<Jalaibi>("JALAIBI");
  first->getComponent<Jalaibi>()->sheeraBowl = "JALAIBI@bowl";
  Stove* stove = first->occupiesStove.get();
  tapCooked(first);
  ASSERT_TRUE(bowl->isMainItemPlaced);
  EXPECT_TRUE(stove->isFree);
  EXPECT_EQ(first->getComponent<Image>()->sprite(), "JALAIBI@bowl");

  GameObject* kheer = portion<AdOn1_3>("KHEER");
  gm().clickeOnSweet(kheer);
  EXPECT_TRUE(kheer->isDestroying());  // no jalebi on a plate yet

  JalaibiPlate* plate = addPlate(&M::jalaibiPlates, "Jalebi", "JALAIBI_PLATE");
  bowl->isClickable = false;
  engine.deliverTap(bowl->gameObject());
  EXPECT_FALSE(bowl->isMainItemPlaced);
  ASSERT_TRUE(plate->isMainItemPlaced);
  EXPECT_EQ(first->getComponent<Image>()->sprite(), "JALAIBI@plate");
  EXPECT_EQ(plate->idOfProduct, "A1_2");
  gm().clickeOnSweet(portion<AdOn3_3>("GULAB_JAMAN"));
  gm().clickeOnSweet(portion<AdOn1_3>("KHEER"));
  EXPECT_EQ(plate->idOfProduct, "A3_2");
}

}  // namespace
}  // namespace zestoria::test
