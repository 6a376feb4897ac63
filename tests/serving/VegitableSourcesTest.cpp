// The vegetable add-on sources of the restaurant scenes: a tap makes a portion that carries the
// source's class, price and order name to the plates' add-on routing; a source shows only when the
// level unlocks it; its pictures and price follow the stored tiers at level start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/LevelHarness.h"
#include "level/Tutorial.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "serving/AdOn1.h"
#include "serving/PlateManager.h"
#include "serving/VegitableManager.h"
#include "serving/Vegitables.h"
#include "services/SoundManager.h"

namespace zestoria::test {
namespace {

using P = ItemsEconomy::Property;

// Every source as a scene holds it: where it stands, a level that shows its table, its class, the
// stored price its portions carry and their order name.
struct SourceCase {
  const char* object;
  const char* scene;
  int level;
  const char* member;
  P price;
  int bonus;
  const char* nameOfItem;
};

const SourceCase kSources[] = {
    {"AdOn1", "IndianTables", 5, "AdOn1", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0, "VEGI_MIX_0"},
    {"AdOn2", "IndianTables", 5, "AdOn2", P::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 0, "LETTUCE"},
    {"GolGapppayWater", "IndianTables", 5, "GolGapppayWater", P::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 0,
     "GOLGAPPA_WATER"},
    {"GolGappayChanay", "IndianTables", 5, "GolGapppayDheeAdOn", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 15,
     "GOLGAPPA_CHANAY"},
    {"AdOn1_1", "SeaFood", 25, "AdOn1_1", P::PRICE_OF_ONION_MIX_SALAD, 0, "ONION_SALAD"},
    {"AdOn4_1", "SeaFood", 25, "AdOn4_1", P::PRICE_OF_CHINIES_RICE_SALAD, 0, "CHINIES_RICE_SALAD"},
    {"GhinghaOrangesAdOn", "SeaFood", 25, "GhinghaOrangesAdOn", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 15,
     "LOBSTER_ORANGES"},
    {"GhingaSaladAdOn", "SeaFood", 25, "GhingaSaladAdOn", P::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 0, "LOBSTER_SALAD"},
    {"BreadAdOn", "SeaFood", 105, "BreadAdOn", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0, "EGG_BREAD"},
    {"ButterAdOn", "SeaFood", 105, "ButterAdOn", P::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 0, "EGG_BUTTER"},
    {"MandiSalad", "SeaFood", 125, "AdOn2_4", P::PRICE_OF_MANDI_SALAD, 0, "MANDI_SALAD"},
    {"Tomato", "BurgerBakeryTables", 45, "AdOn1", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0, "VEGI_MIX_0"},
    {"Lettuce", "BurgerBakeryTables", 45, "AdOn2", P::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 0, "LETTUCE"},
    {"DosaSalad", "BurgerBakeryTables", 50, "AdOn1_2", P::PRICE_OF_DOSA_SALAD, 0, "DOSA_SALAD"},
    {"CreamYellowAdOn", "BurgerBakeryTables", 65, "CreamYellowAdOn", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0,
     "CREAM_YELLOW"},
    {"CreamRedAdOn", "BurgerBakeryTables", 65, "CreamRedAdOn", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0, "CREAM_RED"},
    {"CreamPurpleAdOn", "BurgerBakeryTables", 65, "CreamPurpleAdOn", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0,
     "CREAM_PURPLE"},
    {"StrawbrryAdOn", "BurgerBakeryTables", 65, "StrawbrryAdOn", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0, "STRAWBERRY"},
    {"PurpleBerryAdOn", "BurgerBakeryTables", 65, "PurpleBerryAdOn", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0,
     "PURPLE_BERRY"},
    {"ChocolateAdOn", "BurgerBakeryTables", 65, "ChocolateAdOn", P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0, "CHOCOLATE"},
    {"PrathaSalad", "BurgerBakeryTables", 90, "AdOn2_3", P::PRICE_OF_PRATHA_SALAD, 0, "PRATHA_SALAD"},
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.object << " in " << c.scene; }

int times(const std::vector<Ref<GameObject>>& received, GameObject* portion) {
  return static_cast<int>(std::count(received.begin(), received.end(), Ref<GameObject>(portion)));
}

bool takesTaps(GameObject* object) {
  for (Image* image : object->getComponents<Image>())
    if (image->tapTarget()) return true;
  for (GameObject* child : object->children())
    if (takesTaps(child)) return true;
  return false;
}

class VegitableSourcesTest : public LevelTest {
 protected:
  // A level of that scene with the source unlocked by its stored key.
  void playWith(const std::string& scene, int level, const std::string& unlocked) {
    storeInt(GameConstants::unlockItemsStatus + unlocked, 1);
    LevelRecord record;
    record.level = level;
    record.gpNumber = level > 40 && level <= 60 ? 0 : 1;
    play(record, scene);
  }
  Vegitables& source(const std::string& name) {
    auto* s = componentOf<Vegitables>(name);
    EXPECT_NE(s, nullptr) << name << " is no vegetable source";
    return *s;
  }
  PlateManager& plates() const { return *componentOf<PlateManager>("PlateManager"); }
  int upgradeSounds() const {
    const auto& effects = Services::recordedAudio()->effects;
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const RecordingAudioService::Effect& e) {
      return e.clip == SoundManager::instance->upgradeItem;
    }));
  }
};

class EverySourceTest : public VegitableSourcesTest, public ::testing::WithParamInterface<SourceCase> {};

// A tap makes one portion of the source's own class, priced from the stored price at level start
// and named with the add-on's recipe name, showing the plate picture and taking no taps, and hands it
// to the plates' add-on routing.
TEST_P(EverySourceTest, ATapHandsAPricedNamedPortionToTheRouting) {
  const SourceCase& c = GetParam();
  ItemsEconomy::instance->set(c.price, 7);
  playWith(c.scene, c.level, c.object);
  ASSERT_TRUE(isShown(c.object));
  Vegitables& from = source(c.object);
  EXPECT_STREQ(from.memberName(), c.member);
  ASSERT_TRUE(std::find(gm().vegitableManager->vegitables.begin(), gm().vegitableManager->vegitables.end(),
                        Ref<Vegitables>(&from)) != gm().vegitableManager->vegitables.end());

  // At once, so the portion can be read before the routing's destruction takes effect.
  engine.deliverTap(from.gameObject());
  GameObject* portionObject = from.cloneObject.get();
  ASSERT_NE(portionObject, nullptr);
  ASSERT_NE(portionObject, from.gameObject());
  auto* portion = portionObject->getComponent<Vegitables>();
  ASSERT_NE(portion, nullptr);
  EXPECT_STREQ(portion->memberName(), c.member);
  EXPECT_EQ(portion->priceOfItem, 7 + c.bonus);
  EXPECT_EQ(portion->nameOfItem, c.nameOfItem);
  EXPECT_EQ(portionObject->getComponent<Image>()->sprite(), from.vegiPlateImage);
  EXPECT_FALSE(takesTaps(portionObject));
  EXPECT_EQ(times(plates().adOns, portionObject), 1);

  // A price stored during the level shows from the next level start on.
  ItemsEconomy::instance->set(c.price, 30);
  engine.deliverTap(from.gameObject());
  ASSERT_TRUE(from.cloneObject);
  EXPECT_EQ(from.cloneObject->getComponent<Vegitables>()->priceOfItem, 7 + c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EverySourceTest, ::testing::ValuesIn(kSources),
                         [](const auto& info) { return std::string(info.param.object) + "_" + info.param.scene; });

// Quick taps make one portion each; a source switched off makes none.
TEST_F(VegitableSourcesTest, EveryTapMakesOnePortionWhileTheSourceIsClickable) {
  playWith("BurgerBakeryTables", 45, "Tomato");
  GameObject* tomato = object("Tomato");
  const size_t before = plates().adOns.size();
  engine.tap(tomato);
  engine.tap(tomato);
  frames(1);
  EXPECT_EQ(plates().adOns.size(), before + 2);

  gm().vegitableManager->disableTouch();
  tap("Tomato");
  EXPECT_EQ(plates().adOns.size(), before + 2);
  gm().vegitableManager->enableTouch();
  tap("Tomato");
  EXPECT_EQ(plates().adOns.size(), before + 3);
}

// A source without its unlock key is hidden, with its stand; once unlocked (by the level's list or by
// the scene's default) it shows with its stand and plays its effect and sound once in the whole game:
// not on the second pass of the same level start, not on a later level.
TEST_F(VegitableSourcesTest, ASourceShowsWhenUnlockedAndCelebratesOnlyItsFirstShowing) {
  LevelRecord record;
  record.level = 45;
  record.gpNumber = 0;
  play(record, "BurgerBakeryTables");
  EXPECT_FALSE(isShown("Tomato"));
  EXPECT_FALSE(isShown("TomatoStand"));
  EXPECT_EQ(storedInt(GameConstants::unlockItemsStatus + "TomatoParticles"), 0);

  const int soundsBefore = upgradeSounds();
  record.unlocks = {0};  // the tomato salad's position in the scene's unlock list
  play(record, "BurgerBakeryTables");
  EXPECT_TRUE(isShown("Tomato"));
  EXPECT_TRUE(isShown("TomatoStand"));
  EXPECT_TRUE(isShown("TomatoParticles"));
  EXPECT_EQ(storedInt(GameConstants::unlockItemsStatus + "TomatoParticles"), 1);
  EXPECT_EQ(upgradeSounds(), soundsBefore + 1);
  EXPECT_EQ(componentOf<AdOn1>("Tomato")->baseImage.get(), object("TomatoStand"));
  gm().vegitableManager->upgradeVegitable();  // the set-up's second pass
  EXPECT_EQ(upgradeSounds(), soundsBefore + 1);

  // Stored for good: a later level with another unlock list still shows it, quietly.
  record.unlocks = {};
  play(record, "BurgerBakeryTables");
  EXPECT_TRUE(isShown("Tomato"));
  EXPECT_FALSE(isShown("TomatoParticles"));
  EXPECT_EQ(upgradeSounds(), soundsBefore + 1);
}

// A source unlocked only by the scene's default still stores its first showing.
TEST_F(VegitableSourcesTest, ADefaultUnlockedSourceStillStoresItsFirstShowing) {
  LevelRecord record;
  record.level = 90;
  play(record, "BurgerBakeryTables");
  EXPECT_TRUE(source("PrathaSalad").byDefaultUnlock);
  EXPECT_TRUE(isShown("PrathaSalad"));
  EXPECT_EQ(storedInt(GameConstants::unlockItemsStatus + "PrathaSaladParticles"), 1);
}

// Rows are the dish's tier, columns the source's own, each from its stored step keys with "2" tested
// first; sources without a dish tier always use the last picture list.
struct TierCase {
  const char* member;
  const char* object;
  std::vector<std::string> boughtKeys;
  std::string plate;  // "r<row>c<column>"
  std::string counter;
};

TEST_F(VegitableSourcesTest, PicturesFollowTheStoredTiers) {
  const TierCase cases[] = {
      {"AdOn1", "Tomato", {}, "r0c0", "raw0"},
      {"AdOn1", "Tomato", {GameConstants::meatPattyUpgraded + "1"}, "r1c0", "raw0"},
      {"AdOn1", "Tomato", {GameConstants::meatPattyUpgraded + "2"}, "r2c0", "raw0"},
      {"AdOn1", "Tomato", {GameConstants::unlockTomato + "1"}, "r0c1", "raw1"},
      {"AdOn1", "Tomato",
       {GameConstants::unlockTomato + "1", GameConstants::unlockTomato + "2", GameConstants::meatPattyUpgraded + "1"},
       "r1c2", "raw2"},
      {"AdOn2", "Lettuce", {GameConstants::meatFishUpgraded + "2", GameConstants::meatFishUpgraded + "1"}, "r2c0",
       "raw0"},
      {"AdOn1_2", "DosaSalad", {}, "r2c0", "raw0"},
      {"AdOn1_2", "DosaSalad", {GameConstants::upgradeDosaSalad + "1", GameConstants::meatPattyUpgraded + "1"}, "r2c1",
       "raw1"},
  };
  LevelRecord record;
  record.level = 50;
  record.gpNumber = 0;
  storeInt(GameConstants::unlockItemsStatus + "Tomato", 1);
  storeInt(GameConstants::unlockItemsStatus + "Lettuce", 1);
  play(record, "BurgerBakeryTables");
  for (const TierCase& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " with " + std::to_string(c.boughtKeys.size()) + " keys");
    for (const std::string* key : {&GameConstants::meatPattyUpgraded, &GameConstants::meatFishUpgraded,
                                   &GameConstants::unlockTomato, &GameConstants::upgradeDosaSalad})
      for (const char* step : {"1", "2"}) Prefs::deleteKey(*key + step);
    for (const std::string& key : c.boughtKeys) storeInt(key, 1);
    Vegitables& s = source(c.object);
    EXPECT_STREQ(s.memberName(), c.member);
    for (int row = 0; row < 3; ++row) {
      std::vector<std::string> list;
      for (int column = 0; column < 3; ++column) list.push_back(str("r", row, "c", column));
      (row == 0 ? s.vegiUpgrade0PlateImage : row == 1 ? s.vegiUpgrade1PlateImage : s.vegiUpgrade2PlateImage) = list;
    }
    s.vegiRawImage = {"raw0", "raw1", "raw2"};
    s.upgradeItem();
    EXPECT_EQ(s.vegiPlateImage, c.plate);
    EXPECT_EQ(s.getComponent<Image>()->sprite(), c.counter);
  }
}

// A short picture list keeps the pictures the source had and still prices it.
TEST_F(VegitableSourcesTest, AShortPictureListKeepsThePicturesAndPricesTheSource) {
  playWith("BurgerBakeryTables", 45, "Tomato");
  Vegitables& s = source("Tomato");
  s.vegiUpgrade0PlateImage = {"only"};
  s.vegiRawImage.clear();
  storeInt(GameConstants::unlockTomato + "1", 1);
  ItemsEconomy::instance->set(P::PRICE_OF_VEGITABLE_TOMATO_SALAD, 12);
  const std::string before = s.vegiPlateImage;
  LogCapture log;
  s.upgradeItem();
  EXPECT_EQ(s.vegiPlateImage, before);
  EXPECT_EQ(s.priceOfItem, 12);
  EXPECT_TRUE(log.contains("has no plate picture 1"));
}

// A cream's portion hides the cream's second child and is drawn untinted; the water asks for its
// tutorial step once the gol-gappa plate has been taught, not before.
TEST_F(VegitableSourcesTest, CreamAndWaterPortionsFollowTheirOwnRules) {
  LevelRecord record;
  record.level = 65;
  record.unlocks = {4, 5, 6};  // the creams
  play(record, "BurgerBakeryTables");
  GameObject* cream = object("CreamRedAdOn");
  cream->getComponent<Image>()->setColor(Color(1, 0.5f, 0.5f, 0.8f));
  engine.deliverTap(cream);
  GameObject* portion = cream->getComponent<Vegitables>()->cloneObject.get();
  ASSERT_NE(portion, nullptr);
  ASSERT_GE(portion->childCount(), 2u);
  EXPECT_TRUE(cream->child(1)->activeSelf());
  EXPECT_FALSE(portion->child(1)->activeSelf());
  EXPECT_EQ(portion->getComponent<Image>()->color(), Color::white());

  record.level = 5;
  record.unlocks = {};
  play(record, "IndianTables");
  tap("GolGapppayWater");
  const auto& ids = Tutorial::instance->requestedIds;
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "GG1PLATE"), 0);
  storeInt(GameConstants::GoalGapppayReadyToturial, 1);
  tap("GolGapppayWater");
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "GG1PLATE"), 1);
}

// Without a level controller a portion could never leave its source: it is dropped, with a log line.
TEST_F(VegitableSourcesTest, APortionWithNowhereToGoIsDropped) {
  playWith("BurgerBakeryTables", 45, "Tomato");
  gm().vegitableManager->gameManager = nullptr;
  LogCapture log;
  engine.deliverTap(object("Tomato"));
  GameObject* portion = source("Tomato").cloneObject.get();
  ASSERT_NE(portion, nullptr);
  EXPECT_TRUE(portion->isDestroying());
  EXPECT_TRUE(log.contains("is dropped"));
}

}  // namespace
}  // namespace zestoria::test
