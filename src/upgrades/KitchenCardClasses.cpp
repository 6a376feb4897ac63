/*
 * Maps the class names of the stove, plate-set and machine cards to what is needed to create them.
 * A caller can take the table from kitchenCardClasses, find an entry by name, read its row before
 * a card exists, and call its maker on an object to get the new component back as an UpgradeCard.
 * The makers all come from one template, so a class needs no creation code beyond its table entry.
 * The table is read-only and keeps no record of the cards made through it.
 */
#include "upgrades/KitchenCardClasses.h"

#include "platform/GameObject.h"
#include "upgrades/CupCakeUpgrade.h"
#include "upgrades/DosaStoveUpgrade.h"
#include "upgrades/HummusMakerUpgrade.h"
#include "upgrades/IceCreamMachineUpgrade.h"
#include "upgrades/MachineCards.h"
#include "upgrades/PlateCards.h"
#include "upgrades/StoveCards.h"

namespace zestoria {
namespace {

// Turns a card type into a plain function pointer of the kind KitchenCardClass::make holds, with
// one instance for each class named in the table. No row is passed in, because a card such as
// HummusMakerUpgrade hands its own row to its base class in its constructor.
template <typename T>
UpgradeCard* make(GameObject* object) {
  // The object is used without a check, so it must not be null. The result converts from T to its
  // base here, so a type that does not derive from UpgradeCard fails to compile.
  return object->addComponent<T>();
}

}  // namespace

// Returns a view and not a copy: the span points into a static table, so it stays valid after the
// call. The names are C strings, so a search must compare characters rather than pointers, and
// case counts: mandiMeatStoveUpgrade starts with a small letter although its row is
// kMandiMeatStoveUpgradeRow.
std::span<const KitchenCardClass> kitchenCardClasses() {
  // The name, row and maker of an entry must belong to the same class, and the compiler cannot
  // check that. With a wrong row, a reader of the table would see other prices than the created
  // card, which uses the row from its constructor. Only the addresses of the rows are stored, so
  // the table does not depend on the rows being initialised first.
  static const KitchenCardClass kClasses[] = {
      {"BhajiStoveUpgrade", &kBhajiStoveUpgradeRow, make<BhajiStoveUpgrade>},
      {"CakeStoveUpgrade", &kCakeStoveUpgradeRow, make<CakeStoveUpgrade>},
      {"Chinies_Rice_StoveUpgrade", &kChinies_Rice_StoveUpgradeRow, make<Chinies_Rice_StoveUpgrade>},
      {"DosaStoveUpgrade", &kDosaStoveUpgradeRow, make<DosaStoveUpgrade>},
      {"EggStoveUpgrade", &kEggStoveUpgradeRow, make<EggStoveUpgrade>},
      {"FishStoveUpgrade", &kFishStoveUpgradeRow, make<FishStoveUpgrade>},
      {"FishesStoveUpgrade", &kFishesStoveUpgradeRow, make<FishesStoveUpgrade>},
      {"JalaibiStoveUpgrade", &kJalaibiStoveUpgradeRow, make<JalaibiStoveUpgrade>},
      {"KababStoveUpgrade", &kKababStoveUpgradeRow, make<KababStoveUpgrade>},
      {"LobsterStoveUpgrade", &kLobsterStoveUpgradeRow, make<LobsterStoveUpgrade>},
      {"PancakeStoveUpgrade", &kPancakeStoveUpgradeRow, make<PancakeStoveUpgrade>},
      {"PooriStoveUpgrade", &kPooriStoveUpgradeRow, make<PooriStoveUpgrade>},
      {"PrathaStoveUpgrade", &kPrathaStoveUpgradeRow, make<PrathaStoveUpgrade>},
      {"ShashlikStoveUpgrade", &kShashlikStoveUpgradeRow, make<ShashlikStoveUpgrade>},
      {"ShawarmaBreadStoveUpgrade", &kShawarmaBreadStoveUpgradeRow, make<ShawarmaBreadStoveUpgrade>},
      {"ShawarmaMeatStoveUpgrade", &kShawarmaMeatStoveUpgradeRow, make<ShawarmaMeatStoveUpgrade>},
      {"SteakStoveUpgrade", &kSteakStoveUpgradeRow, make<SteakStoveUpgrade>},
      {"mandiMeatStoveUpgrade", &kMandiMeatStoveUpgradeRow, make<mandiMeatStoveUpgrade>},
      {"mandiRiceStoveUpgrade", &kMandiRiceStoveUpgradeRow, make<mandiRiceStoveUpgrade>},
      {"CakePlatesUpgrade", &kCakePlatesUpgradeRow, make<CakePlatesUpgrade>},
      {"DosaPlatesUpgrade", &kDosaPlatesUpgradeRow, make<DosaPlatesUpgrade>},
      {"EggPlatesUpgrade", &kEggPlatesUpgradeRow, make<EggPlatesUpgrade>},
      {"FishChinesePlatesUpgrade", &kFishChinesePlatesUpgradeRow, make<FishChinesePlatesUpgrade>},
      {"FishPlatesUpgrade", &kFishPlatesUpgradeRow, make<FishPlatesUpgrade>},
      {"GhulabJaminPlatesUpgrade", &kGhulabJaminPlatesUpgradeRow, make<GhulabJaminPlatesUpgrade>},
      {"GolGappayPlatesUpgrade", &kGolGappayPlatesUpgradeRow, make<GolGappayPlatesUpgrade>},
      {"JalaibiPlatesUpgrade", &kJalaibiPlatesUpgradeRow, make<JalaibiPlatesUpgrade>},
      {"LobsterPlatesUpgrade", &kLobsterPlatesUpgradeRow, make<LobsterPlatesUpgrade>},
      {"MandiPlatesUpgrade", &kMandiPlatesUpgradeRow, make<MandiPlatesUpgrade>},
      {"NarialPlatesUpgrade", &kNarialPlatesUpgradeRow, make<NarialPlatesUpgrade>},
      {"OnionPlatesUpgrade", &kOnionPlatesUpgradeRow, make<OnionPlatesUpgrade>},
      {"PancakePlatesUpgrade", &kPancakePlatesUpgradeRow, make<PancakePlatesUpgrade>},
      {"PlateRiceScene2Upgrade", &kPlateRiceScene2UpgradeRow, make<PlateRiceScene2Upgrade>},
      {"PlatesScene2Upgrade", &kPlatesScene2UpgradeRow, make<PlatesScene2Upgrade>},
      {"PlatesUpgrade", &kPlatesUpgradeRow, make<PlatesUpgrade>},
      {"PlatterPlatesUpgrade", &kPlatterPlatesUpgradeRow, make<PlatterPlatesUpgrade>},
      {"PooriPlatesUpgrade", &kPooriPlatesUpgradeRow, make<PooriPlatesUpgrade>},
      {"PrathaPlatesUpgrade", &kPrathaPlatesUpgradeRow, make<PrathaPlatesUpgrade>},
      {"ShawarmaPlatesUpgrade", &kShawarmaPlatesUpgradeRow, make<ShawarmaPlatesUpgrade>},
      {"SheeraPlatesUpgrade", &kSheeraPlatesUpgradeRow, make<SheeraPlatesUpgrade>},
      {"CupCakeUpgrade", &kCupCakeUpgradeRow, make<CupCakeUpgrade>},
      {"CakeMakerUpgrade", &kCakeMakerUpgradeRow, make<CakeMakerUpgrade>},
      {"CoffeeBreakfastMachineUpgrade", &kCoffeeBreakfastMachineUpgradeRow, make<CoffeeBreakfastMachineUpgrade>},
      {"CoffeeBreakfastUpdate", &kCoffeeBreakfastUpdateRow, make<CoffeeBreakfastUpdate>},
      {"GolGappy_MakerUpgrade", &kGolGappy_MakerUpgradeRow, make<GolGappy_MakerUpgrade>},
      {"HummusMakerUpgrade", &kHummusMakerUpgradeRow, make<HummusMakerUpgrade>},
      {"IceCreamMachineUpgrade", &kIceCreamMachineUpgradeRow, make<IceCreamMachineUpgrade>},
      {"JuiceSugerCaneMachineUpgrade", &kJuiceSugerCaneMachineUpgradeRow, make<JuiceSugerCaneMachineUpgrade>},
      {"JuicerMachineUpgrade", &kJuicerMachineUpgradeRow, make<JuicerMachineUpgrade>},
      {"JuicerPancakeMachineUpgrade", &kJuicerPancakeMachineUpgradeRow, make<JuicerPancakeMachineUpgrade>},
      {"Lassi_Chatti_Upgrade", &kLassi_Chatti_UpgradeRow, make<Lassi_Chatti_Upgrade>},
      {"LemonDrinksMachineUpgrade", &kLemonDrinksMachineUpgradeRow, make<LemonDrinksMachineUpgrade>},
      {"PieMakerUpgrade", &kPieMakerUpgradeRow, make<PieMakerUpgrade>},
      {"SodaMachineUpgrade", &kSodaMachineUpgradeRow, make<SodaMachineUpgrade>},
      {"SoupBreakfastUpdate", &kSoupBreakfastUpdateRow, make<SoupBreakfastUpdate>},
      {"TandoorUpgrade", &kTandoorUpgradeRow, make<TandoorUpgrade>},
      {"TurkishTeaUpgrade", &kTurkishTeaUpgradeRow, make<TurkishTeaUpgrade>},
      {"WafleMachineUpgrade", &kWafleMachineUpgradeRow, make<WafleMachineUpgrade>},
  };
  // The span takes its length from the array, so adding an entry needs no count to be changed.
  return kClasses;
}

}  // namespace zestoria
