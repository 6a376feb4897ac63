/*
 * Maps class names, as text in the menu data, to functions that add the matching upgrade card
 * component to an object. This lets the card list choose a C++ class at run time, though each
 * class is fixed here at compile time. Filling the map creates no card; a component appears when a
 * stored function is called with an object. Once the card exists, a second function reads the
 * fields that belong to just two of the classes, finding out the card's real type by itself.
 */
#include "scenes/PriceCardClasses.h"

#include "scenes/SceneData.h"
#include "upgrades/BBQSauceUpgrade.h"
#include "upgrades/BhajiUpgrade.h"
#include "upgrades/CakeCoinsUpgrade.h"
#include "upgrades/CheeseUpgrade.h"
#include "upgrades/Chinies_Rice_Salad_Upgrade.h"
#include "upgrades/Chinies_Rice_Sauce_Upgrade.h"
#include "upgrades/Chinies_Rice_Upgrade.h"
#include "upgrades/ChocolateStoreUpgrade.h"
#include "upgrades/CoffeeBakeryStoreUpgrade.h"
#include "upgrades/DosaSaladUpgrade.h"
#include "upgrades/DosaSauceUpgrade.h"
#include "upgrades/DosaUpgrade.h"
#include "upgrades/EggBreadStoreUpgrade.h"
#include "upgrades/EggCheeseStoreUpgrade.h"
#include "upgrades/EggChickenStoreUpgrade.h"
#include "upgrades/FishSaladStoreUpgrade.h"
#include "upgrades/FishStoreUpgrade.h"
#include "upgrades/FishUpgrade.h"
#include "upgrades/Fries_L_Upgrade.h"
#include "upgrades/GlassCoinsUpgrade.h"
#include "upgrades/GolGappayDheeStoreUpgrade.h"
#include "upgrades/GolGappayStoreUpgrade.h"
#include "upgrades/GolGappayWaterStoreUpgrade.h"
#include "upgrades/GolGappyCoinsUpgrade.h"
#include "upgrades/GulabJamanUpgrade.h"
#include "upgrades/HummusCoinsUpgrade.h"
#include "upgrades/JalaibiUpgrade.h"
#include "upgrades/KababUpgrade.h"
#include "upgrades/KheerUpgrade.h"
#include "upgrades/KitchupUpgrade.h"
#include "upgrades/LassiGlassCoinsUpgrade.h"
#include "upgrades/LobsterStoreUpgrade.h"
#include "upgrades/MandiMeatUpgrade.h"
#include "upgrades/MandiRiceUpgrade.h"
#include "upgrades/MandiSaladUpgrade.h"
#include "upgrades/MandiSouceUpgrade.h"
#include "upgrades/NanCoinsUpgrade.h"
#include "upgrades/Onion_Mix_Salad_Upgrade.h"
#include "upgrades/PancakeAdOnUpdate.h"
#include "upgrades/PancakePanStoreUpgrade.h"
#include "upgrades/PieCoinsUpgrade.h"
#include "upgrades/PlatterKatchupStoreUpgrade.h"
#include "upgrades/PlatterSaladStoreUpgrade.h"
#include "upgrades/PlatterStoreUpgrade.h"
#include "upgrades/PooriSaladUpgrade.h"
#include "upgrades/PooriSauceUpgrade.h"
#include "upgrades/PooriUpgrade.h"
#include "upgrades/PrathaSaladUpgrade.h"
#include "upgrades/PrathaSauceUpgrade.h"
#include "upgrades/PrathaUpgrade.h"
#include "upgrades/PurpleBerryStoreUpgrade.h"
#include "upgrades/Sauce_R_Upgrade.h"
#include "upgrades/ShashlikUpgrade.h"
#include "upgrades/shawarmaBreadUpgrade.h"
#include "upgrades/ShawarmaFriesUpgrade.h"
#include "upgrades/shawarmaMeatUpgrade.h"
#include "upgrades/ShawarmaSouceUpgrade.h"
#include "upgrades/SodaGlassCoinsUpgrade.h"
#include "upgrades/SteakUpgrade.h"
#include "upgrades/StrawbrryStoreUpgrade.h"
#include "upgrades/SugerCaneJuiceCoinsUpgrade.h"
#include "upgrades/TomatoUpgrade.h"

namespace zestoria {
namespace {

// Builds the factory for one card class. T has to derive from UpgradeItems, since the stored
// function returns the new component as an UpgradeItems pointer; a class that does not is rejected
// by the compiler.
template <typename T>
MakeUpgradeCard card() {
  // The lambda captures nothing, so one factory can serve any number of objects. It uses the
  // object without a check, so the caller must pass one that exists, and every call asks for a new
  // component.
  return [](GameObject* object) { return object->addComponent<T>(); };
}

}  // namespace

// Adds to the caller's map and leaves other entries alone, but a key that is already there gets
// the factory from here. To add a class, include its header and add a line with its name twice:
// the compiler checks the type, not the text, so a misspelt key still compiles and simply never
// matches the data.
void addPriceCardClasses(std::map<std::string, MakeUpgradeCard>& classes) {
  classes["CakeCoinsUpgrade"] = card<CakeCoinsUpgrade>();
  classes["GlassCoinsUpgrade"] = card<GlassCoinsUpgrade>();
  classes["GolGappyCoinsUpgrade"] = card<GolGappyCoinsUpgrade>();
  classes["HummusCoinsUpgrade"] = card<HummusCoinsUpgrade>();
  classes["LassiGlassCoinsUpgrade"] = card<LassiGlassCoinsUpgrade>();
  classes["NanCoinsUpgrade"] = card<NanCoinsUpgrade>();
  classes["PieCoinsUpgrade"] = card<PieCoinsUpgrade>();
  classes["SodaGlassCoinsUpgrade"] = card<SodaGlassCoinsUpgrade>();
  classes["SugerCaneJuiceCoinsUpgrade"] = card<SugerCaneJuiceCoinsUpgrade>();
  classes["BBQSauceUpgrade"] = card<BBQSauceUpgrade>();
  classes["BhajiUpgrade"] = card<BhajiUpgrade>();
  classes["Chinies_Rice_Salad_Upgrade"] = card<Chinies_Rice_Salad_Upgrade>();
  classes["Chinies_Rice_Sauce_Upgrade"] = card<Chinies_Rice_Sauce_Upgrade>();
  classes["Chinies_Rice_Upgrade"] = card<Chinies_Rice_Upgrade>();
  classes["DosaSaladUpgrade"] = card<DosaSaladUpgrade>();
  classes["DosaSauceUpgrade"] = card<DosaSauceUpgrade>();
  classes["DosaUpgrade"] = card<DosaUpgrade>();
  classes["FishUpgrade"] = card<FishUpgrade>();
  classes["Fries_L_Upgrade"] = card<Fries_L_Upgrade>();
  classes["GulabJamanUpgrade"] = card<GulabJamanUpgrade>();
  classes["JalaibiUpgrade"] = card<JalaibiUpgrade>();
  classes["KababUpgrade"] = card<KababUpgrade>();
  classes["KheerUpgrade"] = card<KheerUpgrade>();
  classes["KitchupUpgrade"] = card<KitchupUpgrade>();
  classes["MandiMeatUpgrade"] = card<MandiMeatUpgrade>();
  classes["MandiRiceUpgrade"] = card<MandiRiceUpgrade>();
  classes["MandiSaladUpgrade"] = card<MandiSaladUpgrade>();
  classes["MandiSouceUpgrade"] = card<MandiSouceUpgrade>();
  classes["Onion_Mix_Salad_Upgrade"] = card<Onion_Mix_Salad_Upgrade>();
  classes["PooriSaladUpgrade"] = card<PooriSaladUpgrade>();
  classes["PooriSauceUpgrade"] = card<PooriSauceUpgrade>();
  classes["PooriUpgrade"] = card<PooriUpgrade>();
  classes["PrathaSaladUpgrade"] = card<PrathaSaladUpgrade>();
  classes["PrathaSauceUpgrade"] = card<PrathaSauceUpgrade>();
  classes["PrathaUpgrade"] = card<PrathaUpgrade>();
  classes["Sauce_R_Upgrade"] = card<Sauce_R_Upgrade>();
  classes["ShashlikUpgrade"] = card<ShashlikUpgrade>();
  // Keys are compared with case, and the shawarma classes differ in it: this one and
  // shawarmaMeatUpgrade start with a small letter, ShawarmaFriesUpgrade and ShawarmaSouceUpgrade
  // with a capital. The data must follow the same spelling.
  classes["shawarmaBreadUpgrade"] = card<shawarmaBreadUpgrade>();
  classes["ShawarmaFriesUpgrade"] = card<ShawarmaFriesUpgrade>();
  classes["shawarmaMeatUpgrade"] = card<shawarmaMeatUpgrade>();
  classes["ShawarmaSouceUpgrade"] = card<ShawarmaSouceUpgrade>();
  classes["SteakUpgrade"] = card<SteakUpgrade>();
  classes["CheeseUpgrade"] = card<CheeseUpgrade>();
  classes["ChocolateStoreUpgrade"] = card<ChocolateStoreUpgrade>();
  classes["CoffeeBakeryStoreUpgrade"] = card<CoffeeBakeryStoreUpgrade>();
  classes["EggBreadStoreUpgrade"] = card<EggBreadStoreUpgrade>();
  classes["EggCheeseStoreUpgrade"] = card<EggCheeseStoreUpgrade>();
  classes["EggChickenStoreUpgrade"] = card<EggChickenStoreUpgrade>();
  classes["FishSaladStoreUpgrade"] = card<FishSaladStoreUpgrade>();
  classes["FishStoreUpgrade"] = card<FishStoreUpgrade>();
  classes["GolGappayDheeStoreUpgrade"] = card<GolGappayDheeStoreUpgrade>();
  classes["GolGappayStoreUpgrade"] = card<GolGappayStoreUpgrade>();
  classes["GolGappayWaterStoreUpgrade"] = card<GolGappayWaterStoreUpgrade>();
  classes["LobsterStoreUpgrade"] = card<LobsterStoreUpgrade>();
  // This name ends in "Update", unlike its neighbours, and the data has to use it that way.
  classes["PancakeAdOnUpdate"] = card<PancakeAdOnUpdate>();
  classes["PancakePanStoreUpgrade"] = card<PancakePanStoreUpgrade>();
  classes["PlatterKatchupStoreUpgrade"] = card<PlatterKatchupStoreUpgrade>();
  classes["PlatterSaladStoreUpgrade"] = card<PlatterSaladStoreUpgrade>();
  classes["PlatterStoreUpgrade"] = card<PlatterStoreUpgrade>();
  classes["PurpleBerryStoreUpgrade"] = card<PurpleBerryStoreUpgrade>();
  classes["StrawbrryStoreUpgrade"] = card<StrawbrryStoreUpgrade>();
  classes["TomatoUpgrade"] = card<TomatoUpgrade>();
}

// Safe to call for a card of any class: a cast that does not fit gives null and its field is left
// out. The casts also accept classes derived from the two named ones. The card must already have
// been made, so this comes after its factory has run.
void readPriceCardExtras(UpgradeItems& card, const JsonNode& entry) {
  // Without a "squarePlate" text the field becomes empty rather than keeping its earlier value.
  if (auto* fish = dynamic_cast<FishUpgrade*>(&card)) fish->squarePlate = readText(entry.member("squarePlate")).value_or("");
  // The list read from the entry replaces the card's whole list; nothing is appended to what it
  // held before.
  if (auto* bread = dynamic_cast<shawarmaBreadUpgrade*>(&card))
    bread->upgradeOrderImagesForMeat = readTexts(entry.member("upgradeOrderImagesForMeat"));
}

}  // namespace zestoria
