// The step keys of the stove, plate-set and machine cards reach their readers: a level started with
// a card's step n bought shows the station, plate, glass or holder of slot n open, while a slot whose
// step is unbought stays locked. One level per restaurant layout that holds the readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "serving/Plate.h"
#include "stations/CakeHolder.h"
#include "stations/DrinkHolder.h"
#include "stations/JugGlass.h"
#include "stations/Juicer_Soda.h"
#include "stations/PieHolder.h"

namespace zestoria::test {
namespace {

using GC = GameConstants;

// One bought step and the object it should open. The same key and step may appear in two rows when
// one step opens two objects, as with SodaHolder1 and SodaMachine1.
struct Opens {
  // Used only in the failure trace; the lookup goes by key and step.
  const char* card;
  // The base of the stored key, to which the step number is appended. Holding the address means
  // that building the table does not read the string, so the order in which statics are
  // initialised does not matter.
  const std::string* key;
  int step;
  const char* object;  // the reader of slot `step`
};
// One level to start and what to expect in it. Scene, level and gpNumber belong together:
// BurgerBakeryTables and SeaFood each appear twice, and other slots are checked for another level.
struct Layout {
  // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
  // and digits only.
  const char* name;
  std::string scene;
  int level, gpNumber;
  std::vector<Opens> opens;
  // These slots guard against a reader that opens whatever is bought. A name listed here must not
  // have its step among the rows of opens.
  std::vector<const char*> staysLocked;  // slots whose step the test leaves unbought
};

// GoogleTest finds this by the argument's namespace and uses it to print the parameter; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

// The lock of whatever reader the object carries; none when it carries none of them.
template <typename... Readers>
std::optional<bool> lockOf(GameObject* o) {
  // The fold runs through the readers from left to right, and the first one found wins. The test
  // is whether the optional holds a value, not what the value is, so an open reader's false is
  // kept. For an object with a Plate, Stove leaves it empty, Plate fills it, and the five types
  // after it pass it on unchanged.
  std::optional<bool> locked;
  ((locked = locked ? locked : (o->getComponent<Readers>() ? std::optional(o->getComponent<Readers>()->isLocked)
                                                           : std::nullopt)),
   ...);
  return locked;
}
// Gives three answers: false for open, true for locked, and empty for a missing object or one
// without a listed reader. A new kind of reader has to be added to this list, or its objects come
// back empty and fail both kinds of check.
std::optional<bool> locked(GameObject* o) {
  if (!o) return std::nullopt;
  return lockOf<Stove, Plate, DrinkHolder, JugGlass, CakeHolder, PieHolder, Juicer_Soda>(o);
}

// The row for PattyStove3 stores 1 under the unlockPattyStoves key followed by "3" and expects
// that stove open. PattyStove2 stays on the locked list although steps 1 and 3 are bought, so a
// slot depends on its own step and not on the highest one or on the number bought.
const Layout kLayouts[] = {
    {"FirstRestaurant", "IndianTables", 5, 1,
     {{"SteakStoveUpgrade", &GC::unlockPattyStoves, 1, "PattyStove1"},
      {"SteakStoveUpgrade", &GC::unlockPattyStoves, 3, "PattyStove3"},
      {"FishStoveUpgrade", &GC::unlockFishStoves, 2, "FishStove2"},
      {"PlatesUpgrade", &GC::unlockPlates, 1, "PattyPlate1"},
      {"NarialPlatesUpgrade", &GC::unlockNarialPlates, 2, "NarialPlate2"},
      {"PlatterPlatesUpgrade", &GC::unlockPlatterPlates, 1, "PlatterPlate1"},
      {"FishPlatesUpgrade", &GC::unlockFishPlates, 2, "FishPlate2"},
      {"GolGappayPlatesUpgrade", &GC::unlockGolGappayPlates, 1, "GolGappayPlate1"},
      {"GhulabJaminPlatesUpgrade", &GC::unlockGhulabJaminPlates, 2, "GhulabJaminPlate2"}},
     {"PattyStove2", "FishStove1", "PattyPlate2", "NarialPlate1", "PlatterPlate2", "FishPlate1", "GolGappayPlate2",
      "GhulabJaminPlate1"}},
    {"SeaFoodGrill", "SeaFood", 25, 1,
     {{"LobsterStoveUpgrade", &GC::unlockGhingaStoves, 1, "GhinghaStove1"},
      {"FishesStoveUpgrade", &GC::unlockFishChineseStoves, 2, "FishChineseStove2"},
      {"Chinies_Rice_StoveUpgrade", &GC::unlock_Chinies_Rice_Stoves, 1, "Chinies_Rice_Stove1"},
      {"ShashlikStoveUpgrade", &GC::unlockShashlikStoves, 1, "ShashlikStove1"},
      {"LobsterPlatesUpgrade", &GC::unlockGhinghaPlates, 1, "GhinghaPlate1"},
      {"FishChinesePlatesUpgrade", &GC::unlockFishChinesePlates, 1, "FishChinesePlate1"},
      {"PlateRiceScene2Upgrade", &GC::unlockScene2PlateRice, 2, "ChiniesRicePlate2"},
      {"PlatesScene2Upgrade", &GC::unlockScene2Plates, 1, "ShashlikPlate1"},
      {"SodaMachineUpgrade", &GC::unlockSodaGlasses, 1, "SodaHolder1"},
      {"SodaMachineUpgrade", &GC::unlockSodaGlasses, 1, "SodaMachine1"},
      {"LemonDrinksMachineUpgrade", &GC::unlockLemonJuiceGlasses, 1, "LemonGlass1"},
      {"SoupBreakfastUpdate", &GC::unlockSoupGlasses, 1, "SoupBowl1"}},
     {"GhinghaStove2", "FishChineseStove1", "GhinghaPlate2", "ChiniesRicePlate1", "SodaHolder2", "LemonGlass2",
      "SoupBowl2"}},
    {"BurgerKitchen", "BurgerBakeryTables", 45, 0,
     {{"SteakStoveUpgrade", &GC::unlockPattyStoves, 3, "PattyStove3"},
      {"DosaPlatesUpgrade", &GC::unlockDosaPlates, 1, "DosaPlate1"},
      {"OnionPlatesUpgrade", &GC::unlockOnionPlate, 1, "OnionPlate1"},
      {"PlatesUpgrade", &GC::unlockPlates, 3, "PattyPlate3"},
      {"CakeMakerUpgrade", &GC::upgradeCakeMaker, 1, "CakeHolder1"},
      {"Lassi_Chatti_Upgrade", &GC::unlockLassiGlasses, 1, "LassiHolder1"},
      {"JuicerMachineUpgrade", &GC::unlockBurgerJuiceGlasses, 1, "Glass1"},
      {"DosaStoveUpgrade", &GC::unlockDosaStoves, 2, "DosaStove2"},
      {"PooriStoveUpgrade", &GC::unlockPooriStove, 1, "PooriStove1"},
      {"PooriPlatesUpgrade", &GC::unlockPooriPlate, 2, "PooriPlate2"},
      {"BhajiStoveUpgrade", &GC::unlockBhajiStoves, 2, "BhajiStove2"}},
     {"PattyStove1", "DosaPlate2", "PattyPlate1", "CakeHolder2", "LassiHolder2", "Glass2", "PooriStove2", "PooriPlate1",
      "BhajiStove1"}},
    {"Bakery", "BurgerBakeryTables", 65, 0,
     {{"CakeStoveUpgrade", &GC::unlockCakeStoves, 1, "CakeStove1"},
      {"CakePlatesUpgrade", &GC::unlockCakePlates, 1, "CakePlate1"},
      {"PieMakerUpgrade", &GC::upgradePieMaker, 1, "PieHolder1"},
      {"JuiceSugerCaneMachineUpgrade", &GC::unlockJuice_Suger_Cane_Glasses, 1, "SugerCaneHolder1"},
      {"WafleMachineUpgrade", &GC::unlockWafleGlasses, 1, "Wafle1"},
      {"JalaibiStoveUpgrade", &GC::unlockJalaibiStove, 1, "JalaibiStove1"},
      {"JalaibiPlatesUpgrade", &GC::unlockJalaibiPlates, 2, "JalaibiPlate2"},
      {"PrathaStoveUpgrade", &GC::unlockPrathaStove, 2, "PrathaStove2"},
      {"PrathaPlatesUpgrade", &GC::unlockPrathaPlate, 1, "PrathaPlate1"},
      {"KababStoveUpgrade", &GC::unlockKababStoves, 1, "KababStove1"},
      {"SheeraPlatesUpgrade", &GC::unlockSheeraPlate, 2, "SheeraPlate2"}},
     {"CakeStove2", "CakePlate2", "PieHolder2", "SugerCaneHolder2", "Wafle2", "JalaibiStove2", "JalaibiPlate1",
      "PrathaStove1", "PrathaPlate2", "KababStove2", "SheeraPlate1"}},
    {"Breakfast", "SeaFood", 105, 0,
     {{"EggStoveUpgrade", &GC::unlockEggStoves, 3, "EggStove3"},
      {"PancakeStoveUpgrade", &GC::unlockPanCakeStoves, 1, "PanCakeStove1"},
      {"EggPlatesUpgrade", &GC::unlockEggPlates, 1, "EggPlate1"},
      {"PancakePlatesUpgrade", &GC::unlockPanCakePlates, 1, "PanCakePlate1"},
      {"TurkishTeaUpgrade", &GC::unlockCoffee_Cups, 1, "CoffeeHolder1"},
      {"JuicerPancakeMachineUpgrade", &GC::unlockDrinkGlasses, 1, "BreakFastGlass1"},
      {"CoffeeBreakfastUpdate", &GC::unlockCoffeeBreakFastGlasses, 1, "BreakFastCup1"},
      {"ShawarmaBreadStoveUpgrade", &GC::unlockShawarmaStove, 1, "ShawarmaStove1"},
      {"ShawarmaMeatStoveUpgrade", &GC::unlockShawarmaMeatStove, 2, "ShawarmaMachineStove2"},
      {"mandiRiceStoveUpgrade", &GC::unlockRiceCookerStove, 1, "RiceCookerStove1"},
      {"mandiMeatStoveUpgrade", &GC::unlockMandiMeatStoves, 2, "MandiMeatStove2"},
      {"ShawarmaPlatesUpgrade", &GC::unlockShawarmaPlates, 2, "ShawarmaPlate2"},
      {"MandiPlatesUpgrade", &GC::unlockMandiPlate, 1, "MandiPlate1"}},
     {"EggStove1", "EggPlate2", "CoffeeHolder2", "BreakFastGlass2", "BreakFastCup2", "ShawarmaStove2",
      "ShawarmaMachineStove1", "RiceCookerStove2", "MandiMeatStove1", "ShawarmaPlate1", "MandiPlate2"}},
};

// Joins the level harness with the parameter, so one test body runs once per layout.
class UpgradeKeysTest : public LevelTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(UpgradeKeysTest, ABoughtStepOpensItsSlotAtTheNextLevelStart) {
  const Layout& layout = GetParam();
  // All steps are stored before play, because the slots take their lock from the stored keys as
  // the level starts. A key that appears twice just gets the same value again.
  for (const Opens& o : layout.opens) storeInt(*o.key + std::to_string(o.step), 1);
  LevelRecord record;
  record.level = layout.level;
  record.gpNumber = layout.gpNumber;
  record.customerTime = 900;
  record.rows = {{"A1"}};
  play(record, layout.scene);
  for (const Opens& o : layout.opens) {
    // Names the card, step and object, since the loop checks many slots with the same two lines.
    SCOPED_TRACE(std::string(o.card) + " step " + std::to_string(o.step) + ": " + o.object);
    // A wrong or renamed object stops here with its name in the trace, instead of looking like a
    // slot with a wrong lock.
    ASSERT_NE(object(o.object), nullptr);
    // Compared with a filled optional, so an object that carries no reader fails rather than
    // passing as open.
    EXPECT_EQ(locked(object(o.object)), std::optional(false));
  }
  // Checked in the same run as the opened slots, so the purchases for the neighbouring slots are
  // in place.
  for (const char* name : layout.staysLocked) {
    SCOPED_TRACE(name);
    ASSERT_NE(object(name), nullptr);
    EXPECT_EQ(locked(object(name)), std::optional(true));
  }
}

// The generator replaces the default numeric suffix with the layout's name, so a single restaurant
// can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(ShippedScenes, UpgradeKeysTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The drink jugs' card changes the juice jug's look rather than a slot.
class UpgradeJugKeyTest : public LevelTest {};

TEST_F(UpgradeJugKeyTest, TheDrinkJugsCardDressesTheJuiceJug) {
  // The step is written into the key by hand here, in the same form as above: base name, then
  // number.
  storeInt(GC::unlockJuiceGlasses + "1", 1);
  LevelRecord record;
  record.level = 45;
  record.gpNumber = 0;
  record.rows = {{"A1"}};
  play(record, "BurgerBakeryTables");
  // Buying step 1 gives picture 2, so the sprite's number is one above the step. The sprite's name
  // is compared because this card leaves no lock to look at.
  EXPECT_EQ(componentOf<Image>("Juicer")->sprite(), "juiceJug2");
}

// The onion and fries bowls: one open from the start is drawn as its own bowl, not the locked one;
// a bought slot is drawn so too, and an unbought one stays the locked bowl.
struct Bowls {
  const char* name;
  std::string scene;
  int level, gpNumber;
  // An address for the same reason as in Opens: it is followed only when the test runs.
  const std::string* key;
  const char* prefix;  // the bowls' object names, followed by their slot
  // The sprite expected on an open bowl, whether it was open from the start or bought.
  const char* picture;
};
void PrintTo(const Bowls& b, std::ostream* os) { *os << b.name; }

class BowlPicturesTest : public LevelTest, public ::testing::WithParamInterface<Bowls> {};

// Covers the three ways a bowl can stand in one level: slot 0 needs no purchase, slot 1 is left
// unbought and slot 2 is bought.
TEST_P(BowlPicturesTest, AnOpenBowlShowsItsOwnPicture) {
  const Bowls& b = GetParam();
  // Only step 2 is stored. With slot 1 skipped, a bowl that looked at a lower step or at a count
  // would show the wrong picture.
  storeInt(*b.key + "2", 1);
  LevelRecord record;
  record.level = b.level;
  record.gpNumber = b.gpNumber;
  record.rows = {{"A1"}};
  play(record, b.scene);
  // Builds the object's name from prefix and slot, so slot 2 of the onion row reads the image of
  // "OnionPlate2".
  const auto picture = [&](int slot) { return componentOf<Image>(b.prefix + std::to_string(slot))->sprite(); };
  EXPECT_EQ(picture(0), b.picture);
  // Between two open bowls this one must still show the locked picture, which both restaurants
  // share.
  EXPECT_EQ(picture(1), "bowlLocked");
  EXPECT_EQ(picture(2), b.picture);
}

// The fries bowls are opened by unlockShawarmaPlate, whose name does not match their objects. It
// is a different constant from unlockShawarmaPlates, used for ShawarmaPlate2 in the table above.
INSTANTIATE_TEST_SUITE_P(ShippedScenes, BowlPicturesTest,
                         ::testing::Values(Bowls{"Onion", "BurgerBakeryTables", 45, 0, &GC::unlockOnionPlate,
                                                 "OnionPlate", "bowlOnion"},
                                           Bowls{"Fries", "SeaFood", 125, 0, &GC::unlockShawarmaPlate, "FriesPlate",
                                                 "bowlFries"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zestoria::test
