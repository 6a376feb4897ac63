/*
 * Maps a level number to its band and scene, and reads from the objects of a started scene which
 * order names they give and what these pay. Two tables tie a component class to a drink or product
 * and its price, so addGiven and addPrices recognise an object by the same rows. Both take one
 * object at a time and add to the caller's containers; walk can feed them a whole tree.
 */
#include "level/SceneCheck.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "cooking/CookingItem.h"
#include "cooking/TappingItems.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "serving/Plate.h"
#include "stations/CakeMaker.h"
#include "stations/Chatti_Lassi.h"
#include "stations/Coffee.h"
#include "stations/CoffeeGlass.h"
#include "stations/CoffeeMachine.h"
#include "stations/Glass.h"
#include "stations/GolGappyMaker.h"
#include "stations/HummusMaking.h"
#include "stations/Jicer_Soda_Manager.h"
#include "stations/JugGlass.h"
#include "stations/JuiceGlass.h"
#include "stations/LemonDrinkGlass.h"
#include "stations/PieMaker.h"
#include "stations/SoupGlass.h"
#include "stations/SugerCaneMachine.h"
#include "stations/Tandoor.h"
#include "stations/Wafle.h"

namespace zestoria::test {
namespace {

using Price = ItemsEconomy::Property;

// What each open glass of a jug station gives, by its class, and what the glass's drink pays.
struct GlassDrink {
  Is is;
  const char* drink;
  Price price;
};
// The loops over this table do not stop at the first match, so an object that fits two rows counts
// for both drinks.
const GlassDrink kGlassDrinks[] = {
    {has<Glass>(), "JUICE", Price::PRICE_OF_COLD_DRINK},
    {has<LemonDrinkGlass>(), "LEMON_DRINK", Price::PRICE_OF_LEMON_COLD_DRINK},
    {has<Coffee>(), "COFFEE_MUG", Price::PRICE_OF_COLD_DRINK},
    {has<JuiceGlass>(), "BREAKFAST_JUICE", Price::PRICE_OF_BREAKFAST_COLD_DRINK},
    {has<CoffeeGlass>(), "BREAKFAST_COFFEE", Price::PRICE_OF_BREAKFAST_COLD_DRINK},
    {has<SoupGlass>(), "SOUP", Price::PRICE_OF_LEMON_COLD_DRINK},
    {has<Wafle>(), "WAFFLE", Price::PRICE_OF_COLD_DRINK},
};

// The makers that give a product whole, with what it pays.
struct Maker {
  Is is;
  // A getter rather than the id itself, so building the static table needs no ProductsGame
  // instance; the id is read at each use.
  std::string (ProductsGame::*productId)() const;
  Price price;
};
const Maker kMakers[] = {
    {has<CakeMaker>(), &ProductsGame::cake_ID, Price::PRICE_OF_CAKE},
    {has<PieMaker>(), &ProductsGame::pie_ID, Price::PRICE_OF_PIE},
    {has<Jicer_Soda_Manager>(), &ProductsGame::glass_Soda_ID, Price::PRICE_OF_SODA_COLD_DRINK},
    {has<Chatti_Lassi>(), &ProductsGame::glass_Lassi_ID, Price::PRICE_OF_LASSI_GLASS},
    {has<SugerCaneMachine>(), &ProductsGame::glass_Suger_Can_ID, Price::PRICE_OF_JUICE_SUGER_CANE},
    {has<CoffeeMachine>(), &ProductsGame::coffee_ID, Price::PRICE_OF_COFFEE},
    {has<Tandoor>(), &ProductsGame::nan_ID, Price::PRICE_OF_NAN},
    {has<GolGappyMaker>(), &ProductsGame::golGappy_ID, Price::PRICE_OF_GOL_GAPPY},
    {has<HummusMaking>(), &ProductsGame::hummus_ID, Price::PRICE_OF_HUMMUS},
};

// emplace leaves an existing entry alone, so the maximum is taken by hand: 30, then 20, then 45
// for one name stores 30, 30, 45.
void keepDearest(std::map<std::string, int32_t>& prices, const std::string& name, int32_t price) {
  auto [it, added] = prices.emplace(name, price);
  if (!added) it->second = std::max(it->second, price);
}

}  // namespace

// Buffet tables lie outside the level ranges and are compared on their own: 147 matches no range
// but is the buffet of index 1, so it gives band 2.
int bandOf(int level) {
  for (int b = 0; b < 5; ++b)
    if ((level >= kBands[b].first && level <= kBands[b].last) || level == kBands[b].buffet) return b + 1;
  return 0;
}

// The order of the tests matters, as each bound relies on the ones before it. Bands and scenes do
// not match one to one: bands 3 and 4 share a scene, and levels 101 to 145 return to SeaFood.
// Level 147 and those from 150 up reach the last line.
std::string sceneOf(int level) {
  if (level <= 20) return "IndianTables";
  if (level <= 40) return "SeaFood";
  if (level <= 100) return "BurgerBakeryTables";
  if (level <= 145) return "SeaFood";
  if (level == 146) return "IndianTableBuffet";
  if (level == 148 || level == 149) return "BurgerBakeryTablesBuffet";
  return "SeaFoodBuffet";
}

std::string shownSetUpKey(int level) {
  const ItemsEconomy& e = *ItemsEconomy::instance;
  // The economy must already hold this level's data. Level 12 with layout 0 and unlocks 4 and 7
  // gives "IndianTables|0|2,4,7"; level 5 would have 1 as its third part.
  std::ostringstream key;
  // The first band's set-up switches its positions 4 to 10 on from levels 3 and 10.
  key << sceneOf(level) << '|' << e.gpNumber << '|' << (bandOf(level) == 1 ? (level >= 10) + (level >= 3) : 0);
  for (int32_t p : e.unlockItemNumbers) key << ',' << p;
  return key.str();
}

// Visits a parent before its children and does not test whether they are active; the caller
// filters hidden objects.
void walk(GameObject* o, const std::function<void(GameObject&)>& visit) {
  visit(*o);
  for (GameObject* child : o->children()) walk(child, visit);
}

// Does not check that the object is shown. Whole products go to made, apart from the ingredient
// names in given.
void addGiven(const GameObject& o, std::set<std::string>& given, std::set<std::string>& made) {
  const ProductsGame& catalogue = *ProductsGame::instance;
  for (const Maker& maker : kMakers)
    if (maker.is(o)) made.insert((catalogue.*maker.productId)());
  if (const auto* item = o.getComponent<TappingItems>(); item && !item->nameOfItem.empty())
    given.insert(item->nameOfItem);
  if (const auto* plate = o.getComponent<Plate>(); plate && !plate->isLocked && !plate->nameOfItem.empty())
    given.insert(plate->nameOfItem);
  if (const auto* glass = o.getComponent<JugGlass>(); glass && !glass->isLocked)
    for (const GlassDrink& row : kGlassDrinks)
      if (row.is(o)) given.insert(row.drink);
}

// Unlike addGiven, this ignores locks, so locked plates and glasses are entered too. A plate's 0
// records its name without lowering a dearer source.
void addPrices(GameObject& o, std::map<std::string, int32_t>& prices, std::map<std::string, int32_t>& madePrices) {
  const ItemsEconomy& economy = *ItemsEconomy::instance;
  for (const Maker& maker : kMakers)
    if (maker.is(o))
      keepDearest(madePrices, (ProductsGame::instance.get()->*maker.productId)(), economy.get(maker.price));
  // A food source prices the copies it hands out; priced on itself here, it shows what a copy pays.
  if (auto* food = o.getComponent<CookingItem>(); food && !food->nameOfItem.empty()) food->setPriceOfItem(&o);
  // Must follow the pricing above, so that an item that is also a food source is entered at its
  // fresh price.
  if (const auto* item = o.getComponent<TappingItems>(); item && !item->nameOfItem.empty())
    keepDearest(prices, item->nameOfItem, item->priceOfItem);
  // A plate adds only what is placed on it.
  if (const auto* plate = o.getComponent<Plate>(); plate && !plate->nameOfItem.empty())
    keepDearest(prices, plate->nameOfItem, 0);
  if (o.getComponent<JugGlass>())
    for (const GlassDrink& row : kGlassDrinks)
      if (row.is(o)) keepDearest(prices, row.drink, economy.get(row.price));
}

}  // namespace zestoria::test
