/*
 * Routes cooked items, buns and add-ons to the first plate that can take them. An item arrives as
 * a game object; a table is searched for the first row whose component it carries, and that row
 * walks its plate list, sends its tutorial steps and places the item. When no plate accepts, a
 * cooked item is left alone, while an add-on or a bun object is destroyed. The patty goes its own
 * way, because its plate must have shown its bun halves first. The remaining methods pass served
 * and binned plates to the game manager, shake buttons as hints and repeat one operation over many
 * plate lists.
 */
#include "serving/PlateManager.h"

#include <functional>
#include <vector>

#include "cooking/Bhaji.h"
#include "cooking/Cakes.h"
#include "cooking/ChiniesRice.h"
#include "cooking/Dosa.h"
#include "cooking/Egg.h"
#include "cooking/Fish.h"
#include "cooking/FishChinese.h"
#include "cooking/Ghinga.h"
#include "cooking/GhulabJamin.h"
#include "cooking/GolGappayButton.h"
#include "cooking/Jalaibi.h"
#include "cooking/Kabab.h"
#include "cooking/MandiMeat.h"
#include "cooking/MandiRice.h"
#include "cooking/Narial.h"
#include "cooking/PanCake.h"
#include "cooking/Patty.h"
#include "cooking/PlatterBread.h"
#include "cooking/Poori.h"
#include "cooking/Pratha.h"
#include "cooking/Shashlik.h"
#include "cooking/ShawarmaBread.h"
#include "cooking/ShawarmaMeat.h"
#include "data/GameConstants.h"
#include "level/GameComplete.h"
#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "services/AdsManager.h"
#include "services/SoundManager.h"
#include "serving/AdOn1.h"
#include "serving/AdOn1_1.h"
#include "serving/AdOn1_2.h"
#include "serving/AdOn1_3.h"
#include "serving/AdOn1_4.h"
#include "serving/AdOn2.h"
#include "serving/AdOn2_1.h"
#include "serving/AdOn2_2.h"
#include "serving/AdOn2_3.h"
#include "serving/AdOn2_4.h"
#include "serving/AdOn3.h"
#include "serving/AdOn3_1.h"
#include "serving/AdOn3_2.h"
#include "serving/AdOn3_3.h"
#include "serving/AdOn3_4.h"
#include "serving/AdOn4.h"
#include "serving/AdOn4_1.h"
#include "serving/AdOn4_2.h"
#include "serving/AdOn4_3.h"
#include "serving/AdOn4_4.h"
#include "serving/AdOn4_5.h"
#include "serving/BreadAdOn.h"
#include "serving/ButterAdOn.h"
#include "serving/CakePlate.h"
#include "serving/ChickenAdOn.h"
#include "serving/ChiniesRicePlate.h"
#include "serving/ChocolateAdOn.h"
#include "serving/CreamPurpleAdOn.h"
#include "serving/CreamRedAdOn.h"
#include "serving/CreamYellowAdOn.h"
#include "serving/DosaPlate.h"
#include "serving/EggPlate.h"
#include "serving/FishChinesePlate.h"
#include "serving/FishKatchupAdOn.h"
#include "serving/FishMusterdAdOn.h"
#include "serving/FishPlate.h"
#include "serving/FishSaladAdOn.h"
#include "serving/FriesPlate.h"
#include "serving/GhingaSaladAdOn.h"
#include "serving/GhinghaOrangesAdOn.h"
#include "serving/GhinghaPlate.h"
#include "serving/GhulabJaminPlate.h"
#include "serving/GolGappayPlate.h"
#include "serving/GolGapppayDheeAdOn.h"
#include "serving/GolGapppayWater.h"
#include "serving/JalaibiPlate.h"
#include "serving/MandiPlate.h"
#include "serving/NarialPlate.h"
#include "serving/OnionPlate.h"
#include "serving/PanCakeAdOn.h"
#include "serving/PanCakePlate.h"
#include "serving/PattyPlate.h"
#include "serving/PlatterKatchupAdOn.h"
#include "serving/PlatterPlate.h"
#include "serving/PlatterSaladAdOn.h"
#include "serving/PooriPlate.h"
#include "serving/PrathaPlate.h"
#include "serving/PurpleBerryAdOn.h"
#include "serving/ShashlikPlate.h"
#include "serving/ShawarmaPlate.h"
#include "serving/SheeraPlate.h"
#include "serving/StrawbrryAdOn.h"

namespace zestoria {
namespace {

constexpr int kEvery = PlateManager::kEveryLevel;
constexpr int kBuffetBinReason = 1;  // the level-end dialogs' reason for a binned item
constexpr int kBonusLevelDrops = 3;
constexpr float kAdOnHintSeconds = 1;
// A press shrinks the object to 70 percent in 0.1 s and grows it back in another 0.1 s.
constexpr float kPressScale = 0.7f;
constexpr float kPressSeconds = 0.1f;
// The right move is twice the left one, so it crosses the starting place: from x = 100 the object
// goes to 97, then 103, then back to 100, in 0.39 s altogether.
constexpr float kShakeLeft = 3, kShakeRight = 6;
constexpr float kShakeLeftSeconds = 0.09f, kShakeRightSeconds = 0.1f, kShakeBackSeconds = 0.2f;

// A tutorial step of a routing row: its id, and the one level it is sent on (kEvery: every level).
struct Step {
  // A null id means that no step is sent: sendTutorialStep returns at once for it, which is why a
  // row can pass {}.
  const char* id = nullptr;
  int level = kEvery;
};

// Gives the first plate in list order that passes the test, or null. References that yield no
// object are skipped, so a list may have gaps. When several plates pass, the earliest in the list
// is filled first.
template <typename P, typename Test>
P* firstPlate(const std::vector<Ref<P>>& plates, Test test) {
  for (const Ref<P>& ref : plates)
    if (P* plate = ref.get(); plate && test(*plate)) return plate;
  return nullptr;
}

// The usual test for a main item. Plate::doFreePlates clears the main-item flag, so an emptied
// plate passes again. It takes the base class, so one function serves the lists of all the kinds.
bool isFree(const Plate& plate) { return !plate.isMainItemPlaced && !plate.isLocked; }

// The row's plate list walked for the first plate that passes; on a plate, the step before, the
// placing, the step after. False when no plate passes.
template <typename P, typename Test, typename Place>
bool routeTo(const PlateManager& manager, const std::vector<Ref<P>>& plates, Test test, Step before, Place place,
             GameObject* item, Step after = {}) {
  // The plate is chosen before a step is sent, so an item that no plate takes leaves the tutorial
  // where it was.
  P* plate = firstPlate(plates, test);
  if (!plate) return false;
  // The first step goes out while the item is still off the plate, the second once it is on.
  manager.sendTutorialStep(before.id, before.level);
  place(*plate, item);
  manager.sendTutorialStep(after.id, after.level);
  return true;
}

// A generic lambda, so the same placer fits each plate kind that has a placeItem.
const auto placeMain = [](auto& plate, GameObject* item) { plate.placeItem(item); };

// The component class alone decides which row an item belongs to; its name is not read. As a
// template it gives the tables one plain function per class to point at, such as carries<Egg>.
template <typename C>
bool carries(const GameObject& item) {
  return item.getComponent<C>() != nullptr;
}

// One table row. Only the first row whose carries test passes is used: when its route returns
// false, the rows after it are not tried.
struct Route {
  bool (*carries)(const GameObject&);
  std::function<bool(PlateManager&, GameObject*)> route;  // false: no plate took it
  bool burgerHint = false;                                // no plate: shake the burger station first
};

// ---- Cooked items, in test order. The burger row is handled apart (its rule needs the buns).
const std::vector<Route>& cookedRoutes() {
  using M = PlateManager;
  // Built on the first call and kept from then on. The manager is handed to a row at each call
  // instead of being stored in the table, so the table holds no reference to a manager that may be
  // gone.
  static const std::vector<Route> routes = {
      {carries<Cakes>,
       [](M& m, GameObject* item) {
         return routeTo(
             m, m.cakePlates, isFree, {},
             [&m](CakePlate& plate, GameObject* cake) {
               // Schedules the hint one second ahead, so it follows the placing although it is
               // requested first. The text has to match the one bound in awake.
               m.invoke("ShowAdOntutorial", kAdOnHintSeconds);
               plate.placeItem(cake);
             },
             item);
       }},
      {carries<Egg>,
       [](M& m, GameObject* item) { return routeTo(m, m.eggPlates, isFree, {"EggBreadButton"}, placeMain, item); }},
      {carries<Ghinga>,
       [](M& m, GameObject* item) { return routeTo(m, m.ghinghaPlates, isFree, {"LobsterPlate"}, placeMain, item); }},
      {carries<GolGappayButton>,
       [](M& m, GameObject* item) { return routeTo(m, m.golGapppayPlates, isFree, {"GG1WATER"}, placeMain, item); }},
      {carries<PanCake>,
       [](M& m, GameObject* item) { return routeTo(m, m.panCakePlates, isFree, {"PanCakePlate"}, placeMain, item); }},
      {carries<FishChinese>,
       [](M& m, GameObject* item) { return routeTo(m, m.fishChinesePlates, isFree, {"FishPlate"}, placeMain, item); }},
      {carries<PlatterBread>,
       [](M& m, GameObject* item) {
         return routeTo(
             m, m.platterPlates, isFree, {"PL1PLATE"},
             [](PlatterPlate& plate, GameObject* bread) {
               // Only the first child's picture is turned white. A bread without a child, or whose
               // first child has no Image, is placed as it is.
               plate.placeItem(bread);
               if (GameObject* look = bread->child(0))
                 if (Image* image = look->getComponent<Image>()) image->setColor(Color::white());
             },
             item);
       }},
      {carries<GhulabJamin>,
       [](M& m, GameObject* item) { return routeTo(m, m.ghulabJaminPlates, isFree, {"GJPLATE"}, placeMain, item); }},
      {carries<Narial>, [](M& m, GameObject* item) { return routeTo(m, m.narialPlates, isFree, {}, placeMain, item); }},
      {carries<Fish>,
       [](M& m, GameObject* item) {
         // The number ties the step to one level: on level 4 the step is sent before the fish is
         // placed, on other levels the fish is placed without it. The rows below use their numbers
         // in the same way.
         return routeTo(m, m.fishPlates, isFree, {"B2", 4}, placeMain, item);
       }},
      {carries<Shashlik>,
       [](M& m, GameObject* item) {
         return routeTo(m, m.shashlikPlates, isFree, {"A2_0", 23}, placeMain, item);
       }},
      {carries<ChiniesRice>,
       [](M& m, GameObject* item) {
         return routeTo(m, m.chiniesRicePlates, isFree, {"B2_0", 24}, placeMain, item);
       }},
      {carries<Dosa>,
       [](M& m, GameObject* item) {
         return routeTo(m, m.dosaPlates, isFree, {"A2_1", 46}, placeMain, item);
       }},
      {carries<Poori>, [](M& m, GameObject* item) { return routeTo(m, m.pooriPlates, isFree, {}, placeMain, item); }},
      {carries<Bhaji>,
       [](M& m, GameObject* item) {
         // This test reads isBhajiPlaced and not the main-item flag, so a plate that already holds
         // its poori still takes a bhaji, and so does one that holds none yet.
         return routeTo(
             m, m.pooriPlates, [](const PooriPlate& p) { return !p.isBhajiPlaced && !p.isLocked; }, {},
             [](PooriPlate& plate, GameObject* bhaji) { plate.placeBhaji(bhaji); }, item);
       }},
      {carries<Jalaibi>,
       [](M& m, GameObject* item) {
         // Cooked jalaibi arriving here go to the sheera plates. The jalaibi plates are filled
         // through placeJalaibiInPlate instead.
         return routeTo(
             m, m.sheeraPlates, isFree, {},
             [](SheeraPlate& plate, GameObject* jalaibi) { plate.placeJalaibiOnPlate(jalaibi); }, item);
       }},
      {carries<Pratha>,
       [](M& m, GameObject* item) {
         return routeTo(m, m.prathaPlates, isFree, {"B2_2", 87}, placeMain, item);
       }},
      {carries<Kabab>,
       [](M& m, GameObject* item) {
         // A kabab does not wait for the pratha: only its own flag and the lock are tested, so it
         // can be first on the plate.
         return routeTo(
             m, m.prathaPlates, [](const PrathaPlate& p) { return !p.isKababPlaced && !p.isLocked; }, {},
             [](PrathaPlate& plate, GameObject* kabab) {
               Log::info(plate.gameObject()->name() + " coming inside");
               plate.placeKabab(kabab);
             },
             item);
       }},
      {carries<ShawarmaBread>,
       [](M& m, GameObject* item) { return routeTo(m, m.shawarmaPlates, isFree, {}, placeMain, item); }},
      {carries<ShawarmaMeat>,
       [](M& m, GameObject* item) {
         // Unlike the kabab, the meat needs its bread in place, and a plate without bread is
         // passed over. Bread and meat both go in through placeItem, so telling them apart is left
         // to the plate. The step stands in the second position and is sent only after the meat
         // has been placed.
         return routeTo(m, m.shawarmaPlates,
                        [](const ShawarmaPlate& p) { return !p.isMeatPlaced && !p.isLocked && p.isBreadPlaced; }, {},
                        placeMain, item, {"A2_3", 123});
       }},
      {carries<MandiRice>,
       [](M& m, GameObject* item) { return routeTo(m, m.mandiPlates, isFree, {}, placeMain, item); }},
      {carries<MandiMeat>,
       [](M& m, GameObject* item) {
         // The rice is not asked for, so the meat may go on a mandi plate that is still empty.
         return routeTo(m, m.mandiPlates, [](const MandiPlate& p) { return !p.isMeatPlaced && !p.isLocked; }, {},
                        placeMain, item, {"B2_3", 124});
       }},
  };
  return routes;
}

// A test and an adder of a plate kind, as the add-on tables name them.
#define Z_TEST(Kind, expression) [](const Kind& p) { return expression; }
// The names p and addOn are fixed by these macros, and the rows must use them. A statement may
// hold several parts divided by semicolons, but a comma outside parentheses would be read by the
// preprocessor as the start of another argument.
#define Z_ADD(Kind, statement) [](Kind& p, GameObject* addOn) { statement; }

// ---- Vegetable-type portions, in test order.
const std::vector<Route>& vegetableRoutes() {
  using M = PlateManager;
  // A row that returns false costs the player the portion, since adAdOn then destroys it; a
  // refused cooked item is kept.
  static const std::vector<Route> routes = {
      {carries<ButterAdOn>,
       [](M& m, GameObject* a) {
         // Many rows here share this step. On level 5 it is sent for whichever of their portions
         // finds a plate.
         return routeTo(m, m.eggPlates, Z_TEST(EggPlate, p.canAdOn2Added()), {"A3", 5},
                        Z_ADD(EggPlate, p.adAdOn2(addOn)), a);
       }},
      {carries<GolGapppayWater>,
       [](M& m, GameObject* a) {
         return routeTo(
             m, m.golGapppayPlates, Z_TEST(GolGappayPlate, p.canAdOnAdded()), {"A3", 5},
             [](GolGappayPlate& plate, GameObject* water) {
               // The water's second child is hidden before the plate takes the portion. When
               // child(1) yields nothing, the portion goes on unchanged.
               if (GameObject* second = water->child(1)) second->setActive(false);
               plate.adAdOn1(water);
             },
             a);
       }},
      {carries<GolGapppayDheeAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.golGapppayPlates, Z_TEST(GolGappayPlate, p.canAdOn2Added()), {"A3", 5},
                        Z_ADD(GolGappayPlate, p.adAdOn2(addOn)), a);
       }},
      {carries<GhingaSaladAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.ghinghaPlates, Z_TEST(GhinghaPlate, p.canAdOn2Added()), {"A3", 5},
                        Z_ADD(GhinghaPlate, p.adAdOn2(addOn)), a);
       }},
      {carries<GhinghaOrangesAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.ghinghaPlates, Z_TEST(GhinghaPlate, p.canAdOnAdded()), {},
                        Z_ADD(GhinghaPlate, p.adAdOn1(addOn)), a);
       }},
      {carries<BreadAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.eggPlates, Z_TEST(EggPlate, p.canAdOnAdded()), {"EggCookedPlate"},
                        Z_ADD(EggPlate, p.adAdOn1(addOn)), a);
       }},
      {carries<ChocolateAdOn>,
       [](M& m, GameObject* a) {
         // Chocolate and the two berry rows below ask the same test and use the same adder, so the
         // three compete for one slot on the cake.
         return routeTo(m, m.cakePlates, Z_TEST(CakePlate, p.canAdOn2Added()), {"A3", 5},
                        Z_ADD(CakePlate, p.adAdOn2(addOn)), a);
       }},
      {carries<PurpleBerryAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.cakePlates, Z_TEST(CakePlate, p.canAdOn2Added()), {"A3", 5},
                        Z_ADD(CakePlate, p.adAdOn2(addOn)), a);
       }},
      {carries<StrawbrryAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.cakePlates, Z_TEST(CakePlate, p.canAdOn2Added()), {"A3", 5},
                        Z_ADD(CakePlate, p.adAdOn2(addOn)), a);
       }},
      {carries<CreamPurpleAdOn>,
       [](M& m, GameObject* a) {
         // The three creams likewise share the other cake slot, so a cream and a topping do not
         // block each other by slot.
         return routeTo(m, m.cakePlates, Z_TEST(CakePlate, p.canAdOnAdded()), {"A3", 5},
                        Z_ADD(CakePlate, p.adAdOn1(addOn)), a);
       }},
      {carries<CreamRedAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.cakePlates, Z_TEST(CakePlate, p.canAdOnAdded()), {"A3", 5},
                        Z_ADD(CakePlate, p.adAdOn1(addOn)), a);
       }},
      {carries<CreamYellowAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.cakePlates, Z_TEST(CakePlate, p.canAdOnAdded()), {"A3", 5},
                        Z_ADD(CakePlate, p.adAdOn1(addOn)), a);
       }},
      {carries<AdOn1>,
       [](M& m, GameObject* a) {
         return routeTo(
             m, m.pattyPlates, Z_TEST(PattyPlate, p.canAdOnAdded()), {"A3", 5},
             [&m](PattyPlate& p, GameObject* addOn) {
               p.adAdOn1(addOn);
               // The source is pressed after the plate has the portion, so it moves only when a
               // plate took it. The numbers 0 and 1 in these two burger rows are positions in the
               // game manager's unlockItemsbyLevel.
               m.pressSource(0);
             },
             a);
       },
       true},
      {carries<AdOn2>,
       [](M& m, GameObject* a) {
         return routeTo(
             m, m.pattyPlates, Z_TEST(PattyPlate, p.canAdOn2Added()), {},
             [&m](PattyPlate& p, GameObject* addOn) {
               p.adAdOn2(addOn);
               m.pressSource(1);
             },
             a);
       },
       true},
      {carries<AdOn1_1>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.shashlikPlates, Z_TEST(ShashlikPlate, p.canAdOnAdded()), {"A3_0", 25},
                        Z_ADD(ShashlikPlate, p.adAdOn1(addOn)), a);
       }},
      {carries<AdOn4_1>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.chiniesRicePlates, Z_TEST(ChiniesRicePlate, p.canAd_AdOnOf2()), {},
                        Z_ADD(ChiniesRicePlate, p.adAdOn3(addOn)), a);
       }},
      {carries<AdOn1_2>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.dosaPlates, Z_TEST(DosaPlate, p.canAdOnAdded()), {"A3_1", 50},
                        Z_ADD(DosaPlate, p.adAdOn1(addOn)), a);
       }},
      {carries<AdOn4_2>,
       [](M& m, GameObject* a) {
         // The onion goes to a bowl first and not to a poori plate. It moves on to the poori
         // through clickedOnOnion.
         return routeTo(m, m.onionPlates, isFree, {}, Z_ADD(OnionPlate, p.placeOnionOnPlate(addOn)), a);
       }},
      {carries<AdOn2_3>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.prathaPlates, Z_TEST(PrathaPlate, p.canAd_AdOnOf3()), {},
                        Z_ADD(PrathaPlate, p.adAdOn3(addOn)), a);
       }},
      {carries<AdOn2_4>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.mandiPlates, Z_TEST(MandiPlate, p.canAd_AdOnOf3_ofMandi()), {},
                        [](MandiPlate& p, GameObject* addOn) {
                          // The flag is set before the adder runs, so the code behind adAdOn3
                          // already sees the salad as placed. The AdOn4_4 row for the mandi plate
                          // uses the same adder but sets a different flag, which keeps the two
                          // portions apart.
                          p.isMandiSaledPlaced = true;
                          p.adAdOn3(addOn);
                        },
                        a, {"B3_3", 127});
       }},
      {carries<AdOn4_5>,
       [](M& m, GameObject* a) {
         // These fries wait in a holder until clickedOnFries moves them to a shawarma plate,
         // whereas the AdOn3_4 row of the sauce table puts its portion on that plate directly.
         return routeTo(m, m.friesPlates, isFree, {}, Z_ADD(FriesPlate, p.placeFriesPlate(addOn)), a);
       }},
  };
  return routes;
}

// ---- Sauce- and sweet-type portions, in test order.
const std::vector<Route>& sauceRoutes() {
  using M = PlateManager;
  static const std::vector<Route> routes = {
      {carries<FishSaladAdOn>,
       [](M& m, GameObject* a) {
         // Several rows in this table set the slot's flag themselves, and do so before the adder,
         // so the code it calls finds the slot taken. Rows without such an assignment leave the
         // flag to the plate.
         return routeTo(m, m.fishChinesePlates, Z_TEST(FishChinesePlate, p.canAd_AdOnOf2()), {},
                        Z_ADD(FishChinesePlate, p.isAdOn4Added = true; p.adAdOn4(addOn)), a);
       }},
      {carries<PlatterSaladAdOn>,
       [](M& m, GameObject* a) {
         // The conditions are spelled out in the row: the bread is there, the slot is empty and
         // the plate is not on its way to a customer. The lock needs no test, because isFree
         // already kept the bread off a locked platter.
         return routeTo(m, m.platterPlates,
                        Z_TEST(PlatterPlate, p.isMainItemPlaced && !p.isAdOn4Added && !p.isSentToCustomer), {},
                        Z_ADD(PlatterPlate, p.isAdOn4Added = true; p.commonThings(addOn)), a);
       }},
      {carries<PanCakeAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.panCakePlates, Z_TEST(PanCakePlate, p.canAd_AdOnOf2()), {},
                        Z_ADD(PanCakePlate, p.isAdOn4Added = true; p.adAdOn4(addOn)), a);
       }},
      {carries<ChickenAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.eggPlates, Z_TEST(EggPlate, p.canAd_AdOnOf1()), {},
                        Z_ADD(EggPlate, p.isAdOn3Added = true; p.adAdOn3(addOn)), a);
       }},
      {carries<FishMusterdAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.fishChinesePlates, Z_TEST(FishChinesePlate, p.canAd_AdOnOf5()), {},
                        Z_ADD(FishChinesePlate, p.isAdOn5Added = true; p.adAdOn5(addOn)), a);
       }},
      {carries<FishKatchupAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.fishChinesePlates, Z_TEST(FishChinesePlate, p.canAd_AdOnOf1()), {},
                        Z_ADD(FishChinesePlate, p.isAdOn3Added = true; p.adAdOn3(addOn)), a);
       }},
      {carries<PlatterKatchupAdOn>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.platterPlates,
                        Z_TEST(PlatterPlate, p.isMainItemPlaced && !p.isAdOn3Added && !p.isSentToCustomer), {},
                        Z_ADD(PlatterPlate, p.isAdOn3Added = true; p.commonThings(addOn)), a);
       }},
      {carries<AdOn4_4>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.mandiPlates, Z_TEST(MandiPlate, p.canAd_AdOnOf4_ofMandi()), {},
                        Z_ADD(MandiPlate, p.isAdOn2Added = true; p.adAdOn3(addOn)), a);
       }},
      {carries<AdOn3>,
       [](M& m, GameObject* a) {
         return routeTo(
             m, m.pattyPlates, Z_TEST(PattyPlate, p.canAd_AdOnOf1()), {},
             [&m](PattyPlate& p, GameObject* addOn) {
               p.adAdOn3(addOn);
               // The third burger source; positions 0 and 1 are pressed by the AdOn1 and AdOn2
               // rows of the vegetable table.
               m.pressSource(2);
             },
             a);
       },
       true},
      {carries<AdOn4>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.fishPlates, Z_TEST(FishPlate, p.canAd_AdOnOf2()), {}, Z_ADD(FishPlate, p.adAdOn3(addOn)),
                        a);
       }},
      {carries<AdOn3_1>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.shashlikPlates, Z_TEST(ShashlikPlate, p.canAd_AdOnOf1()), {},
                        Z_ADD(ShashlikPlate, p.adAdOn3(addOn)), a);
       }},
      {carries<AdOn2_1>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.chiniesRicePlates, Z_TEST(ChiniesRicePlate, p.canAdOnAdded()), {"B3_0", 27},
                        Z_ADD(ChiniesRicePlate, p.adAdOn2(addOn)), a);
       }},
      {carries<AdOn3_2>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.dosaPlates, Z_TEST(DosaPlate, p.canAd_AdOnOf1()), {}, Z_ADD(DosaPlate, p.adAdOn3(addOn)),
                        a);
       }},
      {carries<AdOn2_2>,
       [](M& m, GameObject* a) {
         // The plate must hold both the poori and the bhaji before it takes this portion. Setting
         // isAdOn2Added makes it refuse a second one, which then goes to the next plate that
         // passes.
         return routeTo(
             m, m.pooriPlates,
             Z_TEST(PooriPlate, !p.isAdOn2Added && p.isMainItemPlaced && p.isBhajiPlaced && !p.isSentToCustomer), {},
             Z_ADD(PooriPlate, p.isAdOn2Added = true; p.commonThings(addOn)), a);
       }},
      {carries<AdOn4_3>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.prathaPlates, Z_TEST(PrathaPlate, p.canAdOnAdded()), {"B3_2", 92},
                        Z_ADD(PrathaPlate, p.adAdOn2(addOn)), a);
       }},
      {carries<AdOn1_3>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.jalaibiPlates, Z_TEST(JalaibiPlate, p.canAdOnAdded()), {"A3_2", 90},
                        Z_ADD(JalaibiPlate, p.adAdOn1(addOn)), a);
       }},
      {carries<AdOn3_3>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.jalaibiPlates, Z_TEST(JalaibiPlate, p.canAd_AdOnOf3()), {},
                        Z_ADD(JalaibiPlate, p.adAdOn3(addOn)), a);
       }},
      {carries<AdOn1_4>,
       [](M& m, GameObject* a) {
         // The meat check is added to the plate's own test, so this portion waits for the meat. A
         // plate with bread alone is passed over.
         return routeTo(m, m.shawarmaPlates, Z_TEST(ShawarmaPlate, p.canAdOnAdded() && p.isMeatPlaced), {"A3_3", 125},
                        Z_ADD(ShawarmaPlate, p.adAdOn1(addOn)), a);
       }},
      // The fries at their source: the shawarma levels have no tutorial step of their own for it.
      {carries<AdOn3_4>,
       [](M& m, GameObject* a) {
         return routeTo(m, m.shawarmaPlates, Z_TEST(ShawarmaPlate, p.canAd_AdOnOf3()), {},
                        Z_ADD(ShawarmaPlate, p.adAdOn3(addOn)), a);
       }},
  };
  return routes;
}

#undef Z_TEST
#undef Z_ADD

// If an object carries two listed components, the earlier row wins. Null means that the item is
// not in the table at all. The add-on methods log that case, but they do not log a known item that
// merely found no plate.
const Route* routeFor(const std::vector<Route>& routes, const GameObject& item) {
  for (const Route& route : routes)
    if (route.carries(item)) return &route;
  return nullptr;
}

void offTutorial() {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}

void press(GameObject* object) {
  if (!object) return;
  // The callback keeps a reference and not the raw pointer, because the object may be destroyed
  // during the shrinking.
  const Ref<GameObject> ref(object);
  Tweens::scale(object, {kPressScale, kPressScale, 1}, kPressSeconds).ease(Ease::InBack).onComplete([ref] {
    // The object grows back to a scale of one, whatever its scale was before, so press suits
    // objects that rest at one.
    if (ref.alive()) Tweens::scale(ref.get(), Vec3::one(), kPressSeconds).ease(Ease::OutBack);
  });
}

// The lists differ in type, so this is a template, but the operation is a member of Plate. A call
// through such a pointer is still virtual, so each kind's own override runs.
template <typename P>
void forEach(const std::vector<Ref<P>>& plates, void (Plate::*operation)()) {
  for (const Ref<P>& ref : plates)
    if (P* plate = ref.get()) (plate->*operation)();
}

}  // namespace

// Ties the text to the method, so that the cake row can schedule it by name. This has to happen
// before the first cake is placed.
void PlateManager::awake() { bindInvoke("ShowAdOntutorial", &PlateManager::ShowAdOntutorial); }

// =====================================================================================================
// Cooked items

void PlateManager::placeCookingItemInPlate(GameObject* item) {
  // The list gets an entry for each call, null included, before a plate is looked for. An entry
  // therefore says that an item was offered, not that it was placed.
  cookingItemsToPlace.push_back(item);
  if (!item) return;
  Log::info("Item Name : " + item->name());
  if (item->getComponent<Patty>()) {
    // This asks only whether some burger plate is free; placePatty then picks the plate by its
    // buns. When none is free nothing happens, and the bun button does not shake either.
    if (firstPlate(pattyPlates, isFree)) placePatty(item);
    return;
  }
  if (const Route* route = routeFor(cookedRoutes(), *item)) route->route(*this, item);
  // A cooked item no plate takes stays on its stove (and may still burn there).
}

void PlateManager::placePatty(GameObject* patty) {
  // Rebuilds obj1 to obj4 from the list, so that the search follows its present contents. Burger
  // plates after the fourth are not considered.
  readBurgerPlates();
  // Sent before the search, so on level 3 the step goes out even when no plate has its buns yet.
  sendTutorialStep("A2", 3);
  const Ref<PattyPlate> plates[] = {obj1, obj2, obj3, obj4};
  for (int n = 1; n <= 4; ++n) {
    PattyPlate* plate = plates[n - 1].get();
    if (!plate) continue;
    // Each plate has four bun flags, but only the one with its own number counts: the second plate
    // is judged by isBunAdded2 and its other three are ignored.
    const bool buns[] = {plate->isBunAdded1, plate->isBunAdded2, plate->isBunAdded3, plate->isBunAdded4};
    if (!buns[n - 1] || plate->isPattyAdded) continue;
    // Despite its name this stores the number, counted from 0, so the third plate gets 2. It must
    // come before placeItem, because the lid drop of the landing patty is chosen by this number;
    // with -1 the lid would stay where it was made.
    plate->GetPlateNo(n - 1);
    plate->placeItem(patty);
    // placeItem may take nothing, for example when the plate has no holder. The main-item flag
    // tells whether it did, so a plate that refused is not marked as having a patty. The search
    // ends here in both cases.
    if (plate->isMainItemPlaced) plate->isPattyAdded = true;
    return;
  }
  // A free plate, but none with its buns: the bun button is the hint; the patty stays on its stove.
  if (BunButton) MoveAndShakeAnimBun();
}

void PlateManager::readBurgerPlates() {
  Ref<PattyPlate>* cached[] = {&obj1, &obj2, &obj3, &obj4};
  // With fewer than four plates the remaining references are cleared: two plates leave obj3 and
  // obj4 empty, so a plate from an earlier list is not used by mistake.
  for (size_t i = 0; i < 4; ++i) *cached[i] = i < pattyPlates.size() ? pattyPlates[i] : Ref<PattyPlate>();
}

// =====================================================================================================
// Buns

void PlateManager::onBunSelectedCallBack() {
  // Done first, because at the end it would act on the step that this method has just sent.
  offTutorial();
  readBurgerPlates();
  PattyPlate* plates[] = {obj1.get(), obj2.get(), obj3.get(), obj4.get()};
  for (int n = 1; n <= 4; ++n) {
    PattyPlate* plate = plates[n - 1];
    if (!plate) continue;
    // Pointers are needed here because the chosen flag is written below; placePatty only reads the
    // flags and copies their values.
    bool* buns[] = {&plate->isBunAdded1, &plate->isBunAdded2, &plate->isBunAdded3, &plate->isBunAdded4};
    // The first burger plate takes buns even while locked; the others only once bought.
    if (*buns[n - 1] || plate->isMainItemPlaced || (n > 1 && plate->isLocked)) continue;
    // The halves already belong to the plate and are only shown. PattyPlate hides them again when
    // the patty lands and makes its own base and lid.
    if (plate->BunTop) plate->BunTop->setActive(true);
    if (plate->BunBottom) plate->BunBottom->setActive(true);
    *buns[n - 1] = true;
    // One press serves one plate. With the first two plates bought and empty, the first press
    // gives buns to plate 1 and the second to plate 2.
    break;
  }
  // The press and the step below follow even when no plate could take buns, so the button always
  // answers the tap.
  press(BunButton.get());
  sendTutorialStep("BURGERPATTY");
}

// Unlike the bun button, this puts a bun object on a plate that already has its main item and
// whose first add-on flag is clear. A bun that no plate takes is destroyed, so the caller must not
// use it after this call.
void PlateManager::placePattyBun(GameObject* buns) {
  pattyBuns.push_back(buns);
  if (!buns) return;
  if (PattyPlate* plate =
          firstPlate(pattyPlates, [](const PattyPlate& p) { return !p.isAdOn1Added && p.isMainItemPlaced; }))
    plate->placeBun(buns);
  else
    buns->engine().destroy(buns);
}

// A hot-dog bun needs nothing but the fish: a plate that has a bun takes another one.
void PlateManager::placeSausageBun(GameObject* buns) {
  sausageBuns.push_back(buns);
  if (!buns) return;
  if (FishPlate* plate = firstPlate(fishPlates, [](const FishPlate& p) { return p.isMainItemPlaced; }))
    plate->placeBun(buns);
  else
    buns->engine().destroy(buns);
}

// Follows the rule of placePattyBun but keeps no list of the buns it was given. The pancake and
// cake versions below do the same.
void PlateManager::placeEggBun(GameObject* buns) {
  if (!buns) return;
  if (EggPlate* plate = firstPlate(eggPlates, [](const EggPlate& p) { return !p.isAdOn1Added && p.isMainItemPlaced; }))
    plate->placeBun(buns);
  else
    buns->engine().destroy(buns);
}

void PlateManager::placePanCakeBun(GameObject* buns) {
  if (!buns) return;
  if (PanCakePlate* plate =
          firstPlate(panCakePlates, [](const PanCakePlate& p) { return !p.isAdOn1Added && p.isMainItemPlaced; }))
    plate->placeBun(buns);
  else
    buns->engine().destroy(buns);
}

void PlateManager::placeCakeBun(GameObject* buns) {
  if (!buns) return;
  if (CakePlate* plate =
          firstPlate(cakePlates, [](const CakePlate& p) { return !p.isAdOn1Added && p.isMainItemPlaced; }))
    plate->placeBun(buns);
  else
    buns->engine().destroy(buns);
}

// =====================================================================================================
// Add-ons

void PlateManager::adAdOn(GameObject* vegi) {
  // Recorded before routing, so the list also has entries for portions that are destroyed at the
  // end of this method.
  adOns.push_back(vegi);
  if (!vegi) return;
  const Route* route = routeFor(vegetableRoutes(), *vegi);
  // There are three outcomes: a portion that a plate took ends here, a known one that found no
  // plate may give a hint and is destroyed, and an unknown one is logged and destroyed.
  if (route && route->route(*this, vegi)) return;
  if (!route) Log::error(str("PlateManager: '", vegi->name(), "' is no vegetable add-on any plate takes; dropped."));
  // The row does not say why it was refused, so both things a burger needs first are pointed out:
  // the buns and the patty. Only the burger rows set this mark.
  if (route && route->burgerHint) {
    if (BunButton) MoveAndShakeAnimBun();
    if (PattyButton) MoveAndShakeAnimPatty();
  }
  // Comes last because the log line above still reads the name. The caller gives the portion up by
  // calling this method.
  vegi->engine().destroy(vegi);
}

void PlateManager::adAdOn3(GameObject* sauce) {
  adOns3.push_back(sauce);
  if (!sauce) return;
  // No component is listed in both tables, so the caller has to choose the right method: a sauce
  // handed to adAdOn would find no row there and be destroyed.
  const Route* route = routeFor(sauceRoutes(), *sauce);
  if (route && route->route(*this, sauce)) return;
  if (!route) Log::error(str("PlateManager: '", sauce->name(), "' is no sauce or sweet any plate takes; dropped."));
  if (route && route->burgerHint) {
    if (BunButton) MoveAndShakeAnimBun();
    if (PattyButton) MoveAndShakeAnimPatty();
  }
  sauce->engine().destroy(sauce);
}

// A missing game manager is passed over silently, while a position that is out of range or empty
// is logged. Neither affects the portion, which is already on its plate when the rows call this.
void PlateManager::pressSource(size_t k) const {
  if (!gameManager) return;
  const auto& sources = gameManager->unlockItemsbyLevel;
  if (k < sources.size() && sources[k])
    press(sources[k].get());
  else
    Log::error(str("PlateManager: the controller has no unlockable source ", k, " to press."));
}

// =====================================================================================================
// Bowls

bool PlateManager::placeJalaibiInPlate(GameObject* jalaibi) {
  // The result tells the caller whether a plate took the item. On false the item is left untouched
  // and not destroyed, so it can stay in its bowl; clickedOnOnion and clickedOnFries work in the
  // same way.
  return routeTo(*this, jalaibiPlates, isFree, {"A2_2", 86}, placeMain, jalaibi);
}

bool PlateManager::clickedOnOnion(GameObject* onion) {
  Log::info("working.................>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>....");
  return routeTo(
      *this, pooriPlates,
      [](const PooriPlate& p) {
        // The onion needs both the poori and the bhaji on the plate, but not the AdOn2_2 portion,
        // so those two may come in either order. A plate that already has its onion is skipped in
        // favour of the next one.
        return p.isMainItemPlaced && !p.isAdOn3Added && p.isBhajiPlaced && !p.isSentToCustomer && !p.isLocked;
      },
      {"B3_1", 52}, [](PooriPlate& plate, GameObject* o) { plate.adAdOn3(o); }, onion);
}

// The shawarma levels have no tutorial step for the fries bowl.
bool PlateManager::clickedOnFries(GameObject* fries) {
  Log::info("working.................>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>....");
  // The plate's own test is narrowed by the lock and the meat, so the fries from the bowl wait
  // until the meat is on.
  return routeTo(
      *this, shawarmaPlates, [](const ShawarmaPlate& p) { return p.canAd_AdOnOf3() && !p.isLocked && p.isMeatPlaced; },
      {}, [](ShawarmaPlate& plate, GameObject* f) { plate.adAdOn3(f); }, fries);
}

// =====================================================================================================
// Serving and the bin

void PlateManager::clickedOnPlate(GameObject* plate) {
  // The timed auto-serve of a plate also ends here, so it is offered to the customers by the same
  // call as a plate the player serves.
  if (gameManager)
    gameManager->clickedOnItemForServing(plate);
  else
    Log::error("PlateManager: no controller; the plate is offered to nobody.");
}

void PlateManager::itemIsInBin(int number) {
  if (!gameManager) {
    Log::error("PlateManager: no controller; a binned plate is not reported.");
    return;
  }
  // Reported before the level can be failed below, so the side target has this plate when the
  // level ends.
  gameManager->setSideTargetStatus(number);
  checkForBunusLevelFail();
  // In the other modes the method is finished here. At this buffet table a single binned plate
  // fails the level at once.
  if (AdsManager::CURRMODE != AdsManager::MODE_BUFFET_TABLE1) return;
  if (auto* complete = gameManager->gameObject()->getComponent<GameComplete>())
    complete->levelFailed(kBuffetBinReason);
  else
    Log::error("PlateManager: the controller's object has no level-end dialogs; the buffet table goes on.");
}

void PlateManager::checkForBunusLevelFail() {
  if (Prefs::getInt(GameConstants::bunusLevelCheck, 0) != 1) return;
  // The controller keeps no bin icons and no bonus-level end yet, so a drop cannot be counted.
  Log::error(str("PlateManager: a bonus level counts ", kBonusLevelDrops,
                 " binned plates, but the controller keeps no bin count; this drop is not counted."));
}

// Reached by name one second after a cake is placed. No level is given, so the step is sent on
// whatever level is being played.
void PlateManager::ShowAdOntutorial() { sendTutorialStep("CREAMWHITE"); }

void PlateManager::sendTutorialStep(const char* id, int level) const {
  if (!id) return;
  // A step tied to a level needs a game manager to compare with and is dropped without one, while
  // a step for every level still goes out. For example, "B2" with level 4 is not sent on level 5.
  if (level != kEveryLevel && (!gameManager || gameManager->levelNumber != level)) return;
  if (Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial(id);
}

// =====================================================================================================
// Hints

void PlateManager::MoveAndShakeAnimBun() { shake(BunButton.get(), &PlateManager::isAnimRunningBun); }
// The two buttons have separate running flags, so both can shake at the same time, as they do when
// a burger add-on is refused.
void PlateManager::MoveAndShakeAnimPatty() { shake(PattyButton.get(), &PlateManager::isAnimRunningPatty); }

// Left a little, right a little, back: the object the player should tap first. A second shake while
// one runs is dropped.
void PlateManager::shake(GameObject* object, bool PlateManager::*running) {
  if (!object || this->*running) return;
  this->*running = true;
  // Read once, at rest. This is why a second shake must be dropped: started halfway, it would take
  // a displaced position for home and leave the button shifted.
  const Vec3 home = object->transform().position();
  const Ref<PlateManager> self(this);
  const Ref<GameObject> target(object);
  // Runs at the normal end and also when the button dies midway; otherwise the flag would stay set
  // and block later shakes. Button and manager are checked separately, since either may go first.
  // Everything is captured by value because the moves outlast this call.
  auto finish = [self, target, running, home] {
    if (target.alive()) target->transform().setPosition(home);
    if (self.alive()) self.get()->*running = false;
  };
  Tweens::move(object, home - Vec3{kShakeLeft, 0, 0}, kShakeLeftSeconds).onComplete([target, home, finish] {
    if (!target.alive()) return finish();
    // The position is read again instead of being worked out from home, so the move to the right
    // starts from where the button really is.
    const Vec3 here = target->transform().position();
    Tweens::move(target.get(), here + Vec3{kShakeRight, 0, 0}, kShakeRightSeconds).onComplete([target, home, finish] {
      if (!target.alive()) return finish();
      Tweens::move(target.get(), home, kShakeBackSeconds).onComplete(finish);
    });
  });
  if (SoundManager::instance) SoundManager::instance->errorBuzzPlaySound(1);
}

// =====================================================================================================
// Fan-outs

void PlateManager::upgradePlates() {
  // The counters in these methods count calls, not plates.
  ++upgradePlatesCalls;
  // Each list that the routing above uses is repeated here. A list for a new plate kind has to be
  // added too, or its plates will miss their unlock check.
  const auto up = &Plate::upgradeItems;
  forEach(pattyPlates, up);
  forEach(eggPlates, up);
  forEach(ghinghaPlates, up);
  forEach(golGapppayPlates, up);
  forEach(panCakePlates, up);
  forEach(fishChinesePlates, up);
  forEach(platterPlates, up);
  forEach(ghulabJaminPlates, up);
  forEach(narialPlates, up);
  forEach(cakePlates, up);
  forEach(fishPlates, up);
  forEach(shashlikPlates, up);
  forEach(chiniesRicePlates, up);
  forEach(dosaPlates, up);
  forEach(pooriPlates, up);
  forEach(onionPlates, up);
  forEach(friesPlates, up);
  forEach(prathaPlates, up);
  forEach(shawarmaPlates, up);
  forEach(mandiPlates, up);
  forEach(jalaibiPlates, up);
  forEach(sheeraPlates, up);
}

// The thirteen kinds that serve themselves under the auto-serve boost; the cake, pancake,
// breakfast-fish, platter, gulab-jamun and coconut plates and the bowls stay served by hand.
void PlateManager::forEachSelfServing(void (Plate::*operation)()) {
  // Switching auto-serve on and offering the plates both go through this one list. They must cover
  // the same kinds, because serveAutoITem does nothing on a plate that was not switched on.
  forEach(pattyPlates, operation);
  forEach(eggPlates, operation);
  forEach(ghinghaPlates, operation);
  forEach(golGapppayPlates, operation);
  forEach(fishPlates, operation);
  forEach(shashlikPlates, operation);
  forEach(chiniesRicePlates, operation);
  forEach(dosaPlates, operation);
  forEach(pooriPlates, operation);
  forEach(prathaPlates, operation);
  forEach(jalaibiPlates, operation);
  forEach(shawarmaPlates, operation);
  forEach(mandiPlates, operation);
}

void PlateManager::autoServePowerUpisActive() {
  ++autoServePowerUpisActiveCalls;
  forEachSelfServing(&Plate::autoServePowerUpisActive);
}

void PlateManager::serveReadyItems() {
  ++serveReadyItemsCalls;
  // Plates that were already full when the boost began get no new item to start their wait, so
  // this call starts it. In the base method a plate that is hidden or lacks its main item returns
  // at once.
  forEachSelfServing(&Plate::serveAutoITem);
}

void PlateManager::doFreePlates() {
  // Five of the lists are emptied here; plates in the other lists keep their contents.
  forEach(pattyPlates, &Plate::doFreePlates);
  forEach(eggPlates, &Plate::doFreePlates);
  forEach(ghinghaPlates, &Plate::doFreePlates);
  forEach(golGapppayPlates, &Plate::doFreePlates);
  forEach(fishPlates, &Plate::doFreePlates);
}

void PlateManager::changePLateImage() {
  ++changePLateImageCalls;
  // A loop of its own, because changeImageToLongPlate belongs to the fish plate and forEach
  // accepts only operations of Plate.
  for (const Ref<FishPlate>& plate : fishPlates)
    if (plate) plate->changeImageToLongPlate();
}

}  // namespace zestoria
