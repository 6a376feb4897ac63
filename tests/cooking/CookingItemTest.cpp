// The cookable foods: tier refresh from the stored keys, clone prices, the coconut gate, the taps on
// a source and on a cooked clone, and the stove freed from the item's side.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "cooking/Bhaji.h"
#include "cooking/Cakes.h"
#include "cooking/ChiniesRice.h"
#include "cooking/CookingItemManager.h"
#include "cooking/Dosa.h"
#include "cooking/Egg.h"
#include "cooking/Fish.h"
#include "cooking/FishChinese.h"
#include "cooking/Ghinga.h"
#include "cooking/GhulabJamin.h"
#include "cooking/GolGappayButton.h"
#include "cooking/Jalaibi.h"
#include "cooking/Kabab.h"
#include "cooking/KitchenTest.h"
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
#include "level/Tutorial.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace zestoria::test {
namespace {

using P = ItemsEconomy::Property;

// The family as the game data names it: the tier key prefix each food reads and the stored price its
// clones carry.
struct FoodCase {
  const char* name;
  std::function<CookingItem*(GameObject*)> attach;
  const std::string* tierKey;
  P price;
  int bonus;
};
template <typename F>
std::function<CookingItem*(GameObject*)> attach() {
  return [](GameObject* o) { return o->addComponent<F>(); };
}
const std::vector<FoodCase>& foods() {
  static const std::vector<FoodCase> all = {
      {"Patty", attach<Patty>(), &GameConstants::meatPattyUpgraded, P::PRICE_OF_PATTY, 0},
      {"Egg", attach<Egg>(), &GameConstants::eggBreakfastUpgraded, P::PRICE_OF_PATTY, 0},
      {"Ghinga", attach<Ghinga>(), &GameConstants::ghinghaUpgraded, P::PRICE_OF_PATTY, 20},
      {"GolGappayButton", attach<GolGappayButton>(), &GameConstants::GolGapppayUpgraded, P::PRICE_OF_PATTY, 20},
      {"PanCake", attach<PanCake>(), &GameConstants::panCakeBreakfastUpgraded, P::PRICE_OF_PATTY, 0},
      {"Cakes", attach<Cakes>(), &GameConstants::meatCakeUpgraded, P::PRICE_OF_PATTY, 0},
      {"FishChinese", attach<FishChinese>(), &GameConstants::fishBreakfastUpgraded, P::PRICE_OF_FISHPATTY, 0},
      {"PlatterBread", attach<PlatterBread>(), &GameConstants::PlatterBreadUpgraded, P::PRICE_OF_FISHPATTY, 0},
      {"GhulabJamin", attach<GhulabJamin>(), &GameConstants::GhulabJaminUpgraded, P::PRICE_OF_FISHPATTY, 0},
      {"Narial", attach<Narial>(), &GameConstants::NarialUpgraded, P::PRICE_OF_FISHPATTY, 0},
      {"Fish", attach<Fish>(), &GameConstants::meatFishUpgraded, P::PRICE_OF_FISH, 0},
      {"ChiniesRice", attach<ChiniesRice>(), &GameConstants::chiniesRiceUpgraded, P::PRICE_OF_CHINIES_RICE, 0},
      {"Shashlik", attach<Shashlik>(), &GameConstants::meatShashlikUpgraded, P::PRICE_OF_SHASHLIK, 0},
      {"Kabab", attach<Kabab>(), &GameConstants::kababUpgraded, P::PRICE_OF_KABAB, 0},
      {"Pratha", attach<Pratha>(), &GameConstants::prathaUpgraded, P::PRICE_OF_PRATHA, 0},
      {"MandiMeat", attach<MandiMeat>(), &GameConstants::mandiMeatUpgraded, P::PRICE_OF_MANDI_MEAT, 0},
      {"MandiRice", attach<MandiRice>(), &GameConstants::mandiRiceUpgraded, P::PRICE_OF_MANDI_RICE, 0},
      {"Bhaji", attach<Bhaji>(), &GameConstants::bhajiUpgraded, P::PRICE_OF_BHAJI, 0},
      {"Dosa", attach<Dosa>(), &GameConstants::dosaUpgraded, P::PRICE_OF_DOSA, 0},
      {"Poori", attach<Poori>(), &GameConstants::pooriUpgraded, P::PRICE_OF_POORI, 0},
      {"Jalaibi", attach<Jalaibi>(), &GameConstants::jalaibiUpgraded, P::PRICE_OF_JALAIBI, 0},
      {"ShawarmaBread", attach<ShawarmaBread>(), &GameConstants::shawarmaBreadUpgraded, P::PRICE_OF_SHAWARMA_BREAD, 0},
      {"ShawarmaMeat", attach<ShawarmaMeat>(), &GameConstants::ShawarmaMeatUpgraded, P::PRICE_OF_SHAWARMA_MEAT, 0},
  };
  return all;
}

std::vector<std::string> looks(const std::string& tier) { return {"raw" + tier, "cooked" + tier, "burnt" + tier}; }

class CookingItemTest : public KitchenTest {
 protected:
  // A counter source of the food outside the scene data, with tier looks named by tier.
  CookingItem* makeSource(const FoodCase& food) {
    GameObject* object = GameObject::create(std::string("Test") + food.name);
    object->addComponent<Image>("src");
    GameObject::create("Cooked", object)->addComponent<Image>();
    CookingItem* item = food.attach(object);
    item->cookingItemManager = componentOf<CookingItemManager>("CookingItemManager");
    item->imagesTransforamtion = {"a", "b", "c"};
    item->Upgraded0mages = looks("0");
    item->Upgraded1Images = looks("1");
    item->upgraded2Images = looks("2");
    item->cookingItemRawImages = {"src0", "src1", "src2"};
    item->cookingItemPlate = {"plate0", "plate1", "plate2"};
    item->plateCookingItemImage = "scenePlate";
    return item;
  }
  static std::string ownSprite(const CookingItem& item) { return item.getComponent<Image>()->sprite(); }
  static void clearTiers(const std::string& prefix) {
    Prefs::deleteKey(prefix + "1");
    Prefs::deleteKey(prefix + "2");
  }
};

// Each food refreshes from its own tier keys: tier 1 with its key ending in "1", tier 2 with the one
// ending in "2" whether or not "1" is set. The cake keeps the scene's plate sprite; the shawarma meat
// takes its plate sprite from the with-bread keys; the fish switches the fish plates at tier 2.
TEST_F(CookingItemTest, TierRefreshFollowsEachFoodsStoredKeys) {
  play(LevelRecord{});
  PlateManager& plates = plateManager();
  struct Keys {
    bool one, two;
    int tier;
  };
  for (const FoodCase& food : foods()) {
    for (Keys keys : {Keys{false, false, 0}, Keys{true, false, 1}, Keys{false, true, 2}, Keys{true, true, 2}}) {
      SCOPED_TRACE(std::string(food.name) + " keys " + (keys.one ? "1" : "") + (keys.two ? "2" : ""));
      clearTiers(*food.tierKey);
      if (keys.one) Prefs::setInt(*food.tierKey + "1", 1);
      if (keys.two) Prefs::setInt(*food.tierKey + "2", 1);
      const int longPlatesBefore = plates.changePLateImageCalls;
      CookingItem* item = makeSource(food);
      item->upgradeItem();

      const std::string tier = std::to_string(keys.tier);
      EXPECT_EQ(item->imagesTransforamtion, looks(tier));
      EXPECT_EQ(ownSprite(*item), "src" + tier);
      const std::string food_ = food.name;
      const std::string plate = food_ == "Cakes" ? "scenePlate" : food_ == "ShawarmaMeat" ? "plate0" : "plate" + tier;
      EXPECT_EQ(item->plateCookingItemImage, plate);
      EXPECT_EQ(plates.changePLateImageCalls - longPlatesBefore, food_ == "Fish" && keys.tier == 2 ? 1 : 0);
    }
    clearTiers(*food.tierKey);
  }

  // The shawarma meat's plate picture: with-bread key "1", then "2", tested in that order.
  const FoodCase& meat = foods().back();
  const std::string& bread = GameConstants::ShawarmaMeatwithbreadUpgraded;
  for (auto [one, two, plate] :
       {std::tuple{true, false, "plate1"}, std::tuple{false, true, "plate2"}, std::tuple{true, true, "plate2"}}) {
    clearTiers(bread);
    if (one) Prefs::setInt(bread + "1", 1);
    if (two) Prefs::setInt(bread + "2", 1);
    CookingItem* item = makeSource(meat);
    item->upgradeItem();
    EXPECT_EQ(item->plateCookingItemImage, plate);
    EXPECT_EQ(item->imagesTransforamtion, looks("0"));  // its own looks follow its own keys only
  }
}

// One source whose lists are too short stops its own refresh where it got to; the others go on.
TEST_F(CookingItemTest, AShortSpriteListStopsOnlyThatSourcesRefresh) {
  play(LevelRecord{});
  Prefs::setInt(GameConstants::meatPattyUpgraded + "1", 1);
  CookingItem* broken = makeSource(foods()[0]);
  broken->Upgraded1Images = {"raw1"};
  CookingItem* fine = makeSource(foods()[1]);
  Prefs::setInt(GameConstants::eggBreakfastUpgraded + "1", 1);
  auto& manager = *componentOf<CookingItemManager>("CookingItemManager");
  manager.cookingItems = {broken, fine};

  LogCapture log;
  manager.upgradeMeat();
  EXPECT_EQ(broken->imagesTransforamtion, (std::vector<std::string>{"raw1", "cooked0", "burnt0"}));
  EXPECT_EQ(ownSprite(*broken), "src0");
  EXPECT_TRUE(log.contains("Upgraded1Images"));
  EXPECT_EQ(fine->imagesTransforamtion, looks("1"));
  EXPECT_EQ(ownSprite(*fine), "src1");
}

// A clone carries its food's stored price at the moment of the tap, 20 more for the prawn and the
// gol-gappa puris.
TEST_F(CookingItemTest, AClonesPriceIsItsFoodsStoredPriceAtTheTap) {
  play(LevelRecord{});
  int price = 31;
  for (const FoodCase& food : foods()) {
    ItemsEconomy::instance->set(food.price, ++price);
    CookingItem* item = makeSource(food);
    item->setPriceOfItem(item->gameObject());
    EXPECT_EQ(item->priceOfItem, price + food.bonus) << food.name;
  }

  // Through the scene: a change of the stored price between two taps reaches the second clone only.
  playKitchen("SeaFood", 25);
  std::vector<Stove*> stoves = asStoves(stoveManager().ghingaStove);
  openOnly(stoves, 0);
  stoves[1]->isLocked = false;
  stoves[1]->isFree = true;
  ItemsEconomy::instance->PRICE_OF_PATTY(10);
  tapSource("GhingaSource");
  ItemsEconomy::instance->PRICE_OF_PATTY(14);
  tapSource("GhingaSource");
  EXPECT_EQ(itemOn(*stoves[0])->priceOfItem, 30);
  EXPECT_EQ(itemOn(*stoves[1])->priceOfItem, 34);
}

// Once coconut plate 0 holds its coconut, a tap makes a coconut only when plate 1 is unlocked and
// free, or plate 1 is full and plate 2 unlocked and free.
TEST_F(CookingItemTest, TheCoconutGateLooksAtTheFirstThreeCoconutPlates) {
  struct Plate {
    bool full, locked;
  };
  struct Case {
    Plate p0, p1, p2;
    bool made;
  };
  const Plate free{false, false}, full{true, false}, locked{false, true}, fullLocked{true, true};
  const Case cases[] = {
      {free, locked, fullLocked, true},  // plate 0 still empty: always through
      {full, locked, free, false},       // plate 1 locked, whatever plate 2
      {full, free, fullLocked, true},   {full, full, free, true},        {full, full, locked, false},
      {full, full, full, false},        {full, fullLocked, free, false},
  };
  for (const Case& c : cases) {
    playKitchen("IndianTables", 12);
    const Plate states[] = {c.p0, c.p1, c.p2};
    for (size_t i = 0; i < 3; ++i) {
      coconutPlates[i]->isMainItemPlaced = states[i].full;
      coconutPlates[i]->isLocked = states[i].locked;
    }
    tapSource("NarialButton");
    EXPECT_EQ(clonesOf("NarialButton").size(), c.made ? 1u : 0u)
        << "plates " << c.p0.full << c.p0.locked << " " << c.p1.full << c.p1.locked << " " << c.p2.full << c.p2.locked;
  }
}

// The first tap on a source hides the tutorial hint, later ones do not; a tap on the cooked clone
// hides it and hands the clone to the plates, where with no plate taking it it stays on its stove.
TEST_F(CookingItemTest, TapsOnASourceAndOnItsCookedCloneGoWhereTheyShould) {
  playKitchen("IndianTables", 12);
  Tutorial& tutorial = *Tutorial::instance;
  setTime(P::TIMER_OF_COOKING_PATTY_STOVE, 1);
  Stove& stove = *stoveManager().pattyStove.front();

  const int hiddenBefore = tutorial.offTutorialCalls;
  tapSource("PattySource");
  EXPECT_EQ(tutorial.offTutorialCalls, hiddenBefore + 1);
  CookingItem* clone = itemOn(stove);
  ASSERT_NE(clone, nullptr);
  tapSource("PattySource");  // no free stove: destroyed, no hint hidden
  EXPECT_EQ(tutorial.offTutorialCalls, hiddenBefore + 1);

  engine.tap(clone->gameObject());  // still cooking: nothing
  step();
  EXPECT_TRUE(plateManager().cookingItemsToPlace.empty());

  frames(kLoadFrames + framesOf(1));
  ASSERT_TRUE(clone->isCooked);
  engine.tap(clone->gameObject());
  step();
  EXPECT_EQ(tutorial.offTutorialCalls, hiddenBefore + 2);
  ASSERT_EQ(plateManager().cookingItemsToPlace.size(), 1u);
  EXPECT_EQ(plateManager().cookingItemsToPlace.front().get(), clone->gameObject());
  EXPECT_EQ(itemOn(stove), clone);
}

// A plate that takes a cooked clone frees the stove from the item's side: the stove forgets it, its
// timer is hidden at 0.7, and the burn timer stops, while the item itself stays.
TEST_F(CookingItemTest, FreeingTheStoveFromTheItemKeepsTheItemAndStopsTheBurn) {
  playKitchen("IndianTables", 12, /*sideTarget=*/1);
  setTime(P::TIMER_OF_COOKING_PATTY_STOVE, 1);
  setTime(P::TIMER_OF_BURNING_PATTY_STOVE, 2);
  Stove& stove = *stoveManager().pattyStove.front();
  tapSource("PattySource");
  CookingItem* clone = itemOn(stove);
  ASSERT_NE(clone, nullptr);
  frames(kLoadFrames + framesOf(1) + framesOf(1));  // half way through burning
  ASSERT_TRUE(stove.timer->activeSelf());

  clone->doFreeStove();
  EXPECT_TRUE(stove.isFree);
  EXPECT_EQ(stove.itemOnStove, nullptr);
  EXPECT_EQ(clone->occupiesStove, nullptr);
  EXPECT_FALSE(stove.hasDoneCook);
  EXPECT_FALSE(stove.timer->activeSelf());
  EXPECT_EQ(stove.timer->transform().localScale(), Vec3::all(0.7f));
  for (const auto& puff : stove.smoke) EXPECT_FALSE(puff->activeSelf());
  clone->doFreeStove();  // no stove any more: nothing

  seconds(5);
  EXPECT_FALSE(clone->gameObject()->isDestroying());
  EXPECT_TRUE(clone->isCooked);
  EXPECT_FALSE(clone->isBurnt);
  EXPECT_FALSE(gm().sideTargetStatus);
}

}  // namespace
}  // namespace zestoria::test
