// A price card's step reaches the station that reads its key at the next level set-up: bought
// through the card, the next level of the restaurant that holds the reader shows it changed (a
// food's or add-on's bought look, a stove opened, a mug or bowl shown by its key).
#include <gtest/gtest.h>

#include <map>

#include "cooking/CookingItem.h"
#include "cooking/Stove.h"
#include "data/ItemsEconomy.h"
#include "level/LevelHarness.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "scenes/PriceCardClasses.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/Vegitables.h"
#include "upgrades/UpgradeCard.h"

namespace zestoria::test {
namespace {

// Finds out whether a bought step is read by the right object, by turning what the object shows
// into text and comparing that text before and after the purchase. Each test names a level, a
// scene and a list of cards with the objects they should change. The level is played once with no
// step bought to record the starting looks, then once more for each card after buying only that
// card's first step. Purchases travel through the stored prefs alone, so a level has to be set up
// again before a change can show.
struct KeyCase {
  const char* card;
  std::vector<const char*> shows;  // the objects whose look the bought step changes
};

class PriceCardKeysTest : public LevelTest {
 protected:
  // What a player can see of the object at set-up.
  std::string look(const std::string& name) const {
    // A missing object gives a word of its own instead of a crash, so the caller can report it by
    // name.
    GameObject* o = object(name);
    if (!o) return "absent";
    std::string out = o->activeInHierarchy() ? "shown" : "hidden";
    if (const Image* image = o->getComponent<Image>()) out += " " + image->sprite();
    // Only the parts an object has are added, so the text may change in one word: a stove that was
    // "shown" with some sprite and " locked" becomes the same text with " open".
    if (const Stove* stove = o->getComponent<Stove>()) out += stove->isLocked ? " locked" : " open";
    if (const CookingItem* food = o->getComponent<CookingItem>()) {
      // A food may keep its own sprite and differ only on the plate or at a later cooking stage,
      // so those pictures belong to the look too.
      out += " plate " + food->plateCookingItemImage;
      for (const std::string& stage : food->imagesTransforamtion) out += " " + stage;
    }
    if (const Vegitables* source = o->getComponent<Vegitables>()) out += " plate " + source->vegiPlateImage;
    if (const Sauce* source = o->getComponent<Sauce>()) out += " plate " + source->saucePlateImage;
    if (const Sweets* source = o->getComponent<Sweets>()) out += " plate " + source->sweetPlateImage;
    return out;
  }
  void playLevel(int level, const std::string& scene) {
    // Has to come first: the economy data of this level supplies the gpNumber copied into the
    // record below. A stale number from an earlier level could show another layout, without the
    // objects under test.
    ASSERT_TRUE(ItemsEconomy::instance->initializeData(level, 1));
    LevelRecord record;
    record.level = level;
    record.gpNumber = ItemsEconomy::instance->gpNumber;
    record.unlocks = shippedUnlocks(level);
    play(record, scene);
  }
  // Forgets every price card's steps, then buys step 1 of one card through the card itself.
  void buyFirstStep(const std::string& card) {
    // Every card class is created in turn, because the card itself knows which keys hold its
    // steps. An empty name matches no class, so that call only clears the steps and buys nothing.
    std::map<std::string, MakeUpgradeCard> classes;
    addPriceCardClasses(classes);
    for (const auto& [name, make] : classes) {
      GameObject* holder = GameObject::create(name + "Card");
      auto* c = dynamic_cast<UpgradeCard*>(make(holder));
      for (const char* step : {"1", "2"}) {
        // Both steps are deleted before the purchase below, so the click buys step 1 and does not
        // carry on from an earlier case. The step number is appended to the key, and a card
        // without a second key has a null extraStepKey.
        Prefs::deleteKey(*c->row().stepKey + step);
        if (c->row().extraStepKey) Prefs::deleteKey(*c->row().extraStepKey + step);
      }
      if (name == card) {
        c->updateStatusOfUpgrade();
        c->upgradeClickedItem();
      }
      engine.destroy(holder);
    }
    frames(1);
  }
  void expectKeysReachTheirReaders(int level, const std::string& scene, const std::vector<KeyCase>& cases) {
    // Stored before the first purchase, for levels 1 to 145, the highest level played by these
    // tests, so that progress is the same for all the cards.
    for (int n = 1; n <= 145; ++n) storeInt(GameConstants::levelNumber + std::to_string(n), 1);
    buyFirstStep("");
    playLevel(level, scene);
    // Taken once and used for all cases. That works because each purchase first clears the
    // previous one, so a card is compared with the unbought state and not with the card before it.
    // An object listed under two cards simply gets the same entry twice.
    std::map<std::string, std::string> before;
    for (const KeyCase& c : cases)
      for (const char* name : c.shows) before[name] = look(name);
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(c.card);
      buyFirstStep(c.card);
      playLevel(level, scene);
      for (const char* name : c.shows) {
        EXPECT_NE(look(name), before[name]) << name << " still shows " << before[name];
        // Needed beside the check above: an object that was "hidden" before and is "absent" now
        // has also changed its text, but no bought step should make it disappear.
        EXPECT_NE(look(name), "absent") << name;
      }
    }
  }
};

TEST_F(PriceCardKeysTest, TheIndianTables) {
  // Names must match the scene letter for letter, odd spellings included. With a tidied name such
  // as GolGappayWater for GolGapppayWater, the look would be "absent" both before and after, and
  // both checks would fail.
  expectKeysReachTheirReaders(20, "IndianTables",
                              {{"SteakUpgrade", {"PattySource"}},
                               {"FishUpgrade", {"FishSource"}},
                               {"KitchupUpgrade", {"AdOn3"}},
                               {"Fries_L_Upgrade", {"AdOn2"}},
                               {"Sauce_R_Upgrade", {"AdOn4"}},
                               {"TomatoUpgrade", {"AdOn1"}},
                               {"PlatterStoreUpgrade", {"PlatterStove1"}},
                               {"PlatterSaladStoreUpgrade", {"PlatterSalad"}},
                               {"PlatterKatchupStoreUpgrade", {"PlatterKetchup"}},
                               {"GolGappayStoreUpgrade", {"GolGappayButton"}},
                               {"GolGappayWaterStoreUpgrade", {"GolGapppayWater"}},
                               {"GolGappayDheeStoreUpgrade", {"GolGappayChanay"}}});
}

TEST_F(PriceCardKeysTest, TheGrillAndPrawns) {
  // The breakfast test plays this scene as well. The level makes the difference: its economy data
  // gives the layout, and with it the objects that can be looked up.
  expectKeysReachTheirReaders(40, "SeaFood",
                              {{"ShashlikUpgrade", {"ShashlikSource"}},
                               {"Onion_Mix_Salad_Upgrade", {"AdOn1_1"}},
                               {"BBQSauceUpgrade", {"AdOn3_1"}},
                               {"Chinies_Rice_Upgrade", {"ChiniesRiceSource"}},
                               {"Chinies_Rice_Salad_Upgrade", {"AdOn4_1"}},
                               {"Chinies_Rice_Sauce_Upgrade", {"AdOn2_1"}},
                               {"FishStoreUpgrade", {"FishChineseStove1"}},
                               {"FishSaladStoreUpgrade", {"FishSaladAdOn"}}});
}

TEST_F(PriceCardKeysTest, TheBurgerBakerysIndianTable) {
  expectKeysReachTheirReaders(60, "BurgerBakeryTables",
                              {{"DosaUpgrade", {"DosaSource"}},
                               {"DosaSaladUpgrade", {"DosaSalad"}},
                               {"DosaSauceUpgrade", {"DosaSauce"}},
                               {"PooriUpgrade", {"PooriSource"}},
                               {"BhajiUpgrade", {"BhajiSource"}},
                               {"PooriSauceUpgrade", {"PooriSauce"}}});
}

TEST_F(PriceCardKeysTest, TheBakery) {
  // The same scene as at level 60, with other cards. Of a numbered group such as the coffee mugs,
  // only the object named here is compared.
  expectKeysReachTheirReaders(100, "BurgerBakeryTables",
                              {{"JalaibiUpgrade", {"JalaibiSource"}},
                               {"PrathaUpgrade", {"PrathaSource"}},
                               {"KababUpgrade", {"KababSource"}},
                               {"PrathaSaladUpgrade", {"PrathaSalad"}},
                               {"KheerUpgrade", {"Kheer"}},
                               {"GulabJamanUpgrade", {"GulabJaman"}},
                               {"CoffeeBakeryStoreUpgrade", {"CoffeeMug1"}},
                               {"ChocolateStoreUpgrade", {"ChocolateAdOn"}},
                               {"PurpleBerryStoreUpgrade", {"PurpleBerryAdOn"}},
                               {"StrawbrryStoreUpgrade", {"StrawbrryAdOn"}}});
}

TEST_F(PriceCardKeysTest, TheBreakfastTable) {
  // Where a card lists two objects, both must change. ShawarmaMeatSource stands under the bread
  // card and the meat card, and each must change it alone, since the other card's step is cleared
  // first. Card names are compared exactly, so the small first letter in shawarmaBreadUpgrade
  // matters; a name that matches no class buys nothing and the case fails.
  expectKeysReachTheirReaders(145, "SeaFood",
                              {{"EggBreadStoreUpgrade", {"BreadAdOn"}},
                               {"EggCheeseStoreUpgrade", {"ButterAdOn"}},
                               {"EggChickenStoreUpgrade", {"ChickenAdOn"}},
                               {"PancakeAdOnUpdate", {"PanCakeAdOn"}},
                               {"PancakePanStoreUpgrade", {"PanCakeSource"}},
                               {"shawarmaBreadUpgrade", {"ShawarmaBreadSource", "ShawarmaMeatSource"}},
                               {"shawarmaMeatUpgrade", {"ShawarmaMeatSource"}},
                               {"ShawarmaSouceUpgrade", {"ShawarmaSauce"}},
                               {"ShawarmaFriesUpgrade", {"ShawarmaFries", "FriesPlate1"}},
                               {"MandiRiceUpgrade", {"MandiRiceSource"}},
                               {"MandiMeatUpgrade", {"MandiMeatSource"}},
                               {"MandiSaladUpgrade", {"MandiSalad"}}});
}

}  // namespace
}  // namespace zestoria::test
