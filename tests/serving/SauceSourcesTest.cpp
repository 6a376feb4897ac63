// The sauce add-on sources: a tap makes a portion of the source's own class that carries its price
// and order name to the plates' sauce routing; a source shows only when the level unlocks it; its
// pictures and price follow the stored tiers at level start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "serving/AdOn2_1.h"
#include "serving/AdOn2_2.h"
#include "serving/AdOn3.h"
#include "serving/AdOn3_1.h"
#include "serving/AdOn3_2.h"
#include "serving/AdOn4.h"
#include "serving/ChickenAdOn.h"
#include "serving/ChiniesRicePlate.h"
#include "serving/DosaPlate.h"
#include "serving/EggPlate.h"
#include "serving/FishChinesePlate.h"
#include "serving/FishKatchupAdOn.h"
#include "serving/FishMusterdAdOn.h"
#include "serving/FishPlate.h"
#include "serving/FishSaladAdOn.h"
#include "serving/PanCakeAdOn.h"
#include "serving/PanCakePlate.h"
#include "serving/PattyPlate.h"
#include "serving/PlatesTest.h"
#include "serving/PlatterKatchupAdOn.h"
#include "serving/PlatterPlate.h"
#include "serving/PlatterSaladAdOn.h"
#include "serving/PooriPlate.h"
#include "serving/SauceManager.h"
#include "serving/ShashlikPlate.h"
#include "services/SoundManager.h"

namespace zestoria::test {
namespace {

using P = ItemsEconomy::Property;
using GC = GameConstants;
using M = PlateManager;

// A plate made ready for the portion, and whether its slot took it.
struct Taker {
  Plate* plate;
  std::function<bool()> slotTaken;
};

template <typename P_>
void mainItemOn(P_& plate) {
  plate.isMainItemPlaced = true;
}

template <typename P_>
std::function<Taker(PlatesTest&)> taker(std::vector<Ref<P_>> M::*list, std::type_identity_t<bool P_::*> slot,
                                        std::type_identity_t<void (*)(P_&)> ready = &mainItemOn<P_>) {
  return [=](PlatesTest& t) {
    P_* plate = t.addPlate(list, "Taker");
    ready(*plate);
    return Taker{plate, [plate, slot] { return plate->*slot; }};
  };
}

struct SauceCase {
  const char* member;
  std::function<Sauce*(GameObject*)> attach;
  const std::string* dishKey;  // null: the last picture list always
  const std::string* ownKey;
  P price;
  std::function<Taker(PlatesTest&)> take;
};

void PrintTo(const SauceCase& c, std::ostream* os) { *os << c.member; }

template <typename S>
std::function<Sauce*(GameObject*)> as() {
  return [](GameObject* o) -> Sauce* { return o->addComponent<S>(); };
}

const std::vector<SauceCase>& sauceCases() {
  static const std::vector<SauceCase> cases = {
      {"AdOn3", as<AdOn3>(), &GC::meatPattyUpgraded, &GC::unlockKitchup, P::PRICE_OF_KITCHUP,
       taker(&M::pattyPlates, &PattyPlate::isAdOn3Added)},
      {"AdOn2_1", as<AdOn2_1>(), &GC::chiniesRiceUpgraded, &GC::unlockChiniesRiceSauce,
       P::PRICE_OF_CHINIES_RICE_SAUCE, taker(&M::chiniesRicePlates, &ChiniesRicePlate::isAdOn2Added)},
      {"AdOn2_2", as<AdOn2_2>(), nullptr, &GC::upgradePooriSauce, P::PRICE_OF_CHINIES_RICE_SAUCE,
       taker<PooriPlate>(&M::pooriPlates, &PooriPlate::isAdOn2Added,
                         [](PooriPlate& p) { p.isMainItemPlaced = p.isBhajiPlaced = true; })},
      {"AdOn3_1", as<AdOn3_1>(), &GC::meatShashlikUpgraded, &GC::unlockBBQSauce, P::PRICE_OF_BBQ_SAUCE,
       taker(&M::shashlikPlates, &ShashlikPlate::isAdOn3Added)},
      {"AdOn3_2", as<AdOn3_2>(), nullptr, &GC::unlockDosaSauce, P::PRICE_OF_DOSA_SAUCE,
       taker(&M::dosaPlates, &DosaPlate::isAdOn3Added)},
      {"AdOn4", as<AdOn4>(), &GC::meatFishUpgraded, &GC::unlockSauce, P::PRICE_OF_SAUCE,
       taker(&M::fishPlates, &FishPlate::isAdOn3Added)},
      {"ChickenAdOn", as<ChickenAdOn>(), &GC::breadBreakfastUpgraded, &GC::unlockChicken, P::PRICE_OF_KITCHUP,
       taker(&M::eggPlates, &EggPlate::isAdOn3Added)},
      {"FishKatchupAdOn", as<FishKatchupAdOn>(), &GC::fishBreakfastUpgraded, &GC::unlockFishKatchup,
       P::PRICE_OF_KITCHUP, taker(&M::fishChinesePlates, &FishChinesePlate::isAdOn3Added)},
      {"FishSaladAdOn", as<FishSaladAdOn>(), &GC::fishBreakfastUpgraded, &GC::unlockFishSaladADon, P::PRICE_OF_SAUCE,
       taker(&M::fishChinesePlates, &FishChinesePlate::isAdOn4Added)},
      {"FishMusterdAdOn", as<FishMusterdAdOn>(), &GC::fishBreakfastUpgraded, &GC::unlockFishMusterd,
       P::PRICE_OF_KITCHUP, taker(&M::fishChinesePlates, &FishChinesePlate::isAdOn5Added)},
      {"PanCakeAdOn", as<PanCakeAdOn>(), &GC::panCakeUpgraded, &GC::unlockPanCakeADon, P::PRICE_OF_SAUCE,
       taker(&M::panCakePlates, &PanCakePlate::isAdOn4Added)},
      {"PlatterKatchupAdOn", as<PlatterKatchupAdOn>(), &GC::PlatterBreadUpgraded, &GC::unlockPlatterKatchup,
       P::PRICE_OF_KITCHUP, taker(&M::platterPlates, &PlatterPlate::isAdOn3Added)},
      {"PlatterSaladAdOn", as<PlatterSaladAdOn>(), &GC::PlatterBreadUpgraded, &GC::unlockPlatterSaladADon,
       P::PRICE_OF_SAUCE, taker(&M::platterPlates, &PlatterPlate::isAdOn4Added)},
  };
  return cases;
}

class SauceSourceTest : public PlatesTest, public ::testing::WithParamInterface<SauceCase> {
 protected:
  // A source of the member on the counter, wired as the scene wires one, with a picture per tier.
  Sauce* makeSource(const SauceCase& c) {
    GameObject* object = GameObject::create(std::string("Test") + c.member);
    object->transform().setLocalPosition({0, -100, 0});
    object->addComponent<Image>("KETCHUP");
    Sauce* source = c.attach(object);
    source->sauceManager = gm().sauceManager;
    source->nameOfItem = c.member;
    source->isClickable = true;
    source->byDefaultUnlock = true;
    std::vector<std::string>* lists[] = {&source->sauceUpgrade0PlateImage, &source->sauceUpgrade1PlateImage,
                                         &source->sauceUpgrade2PlateImage};
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) lists[row]->push_back(str("r", row, "c", column));
    source->sauceRawImage = {"KETCHUP", "FISH_SAUCE", "BBQ_SAUCE"};
    return source;
  }
  static void forget(const std::string& prefix) {
    for (const char* step : {"1", "2"}) Prefs::deleteKey(prefix + step);
  }
};

// The dish's tier picks the row and the source's own tier the column, each with "2" tested first;
// the members without a dish tier always use the last row. The price is the stored one, read at
// level start.
TEST_P(SauceSourceTest, PicturesAndPriceFollowTheStoredTiers) {
  const SauceCase& c = GetParam();
  playScene();
  Sauce* source = makeSource(c);
  EXPECT_STREQ(source->memberName(), c.member);
  const std::string noDishRow = c.dishKey ? "r0" : "r2";
  struct Tiers {
    std::vector<std::string> dishSteps, ownSteps;
    std::string plate, counter;
  };
  const Tiers tiers[] = {
      {{}, {}, noDishRow + "c0", "KETCHUP"},
      {{"1"}, {"1"}, (c.dishKey ? "r1" : "r2") + std::string("c1"), "FISH_SAUCE"},
      {{"2"}, {"2"}, "r2c2", "BBQ_SAUCE"},          // "2" alone is the top tier
      {{"2", "1"}, {"1", "2"}, "r2c2", "BBQ_SAUCE"},  // and wins over "1"
  };
  for (const Tiers& t : tiers) {
    SCOPED_TRACE(t.plate);
    if (c.dishKey) forget(*c.dishKey);
    forget(*c.ownKey);
    forget(GC::meatPattyUpgraded);  // a dish key of another member changes nothing
    if (c.dishKey)
      for (const std::string& step : t.dishSteps) storeInt(*c.dishKey + step, 1);
    else
      storeInt(GC::meatPattyUpgraded + "2", 1);
    for (const std::string& step : t.ownSteps) storeInt(*c.ownKey + step, 1);
    ItemsEconomy::instance->set(c.price, 9);
    source->upgradeItem();
    EXPECT_EQ(source->saucePlateImage, t.plate);
    EXPECT_EQ(source->getComponent<Image>()->sprite(), t.counter);
    EXPECT_EQ(source->priceOfItem, 9);
  }
}

// A tap's portion carries the member's class, price and name to the first plate of the member's kind
// whose slot admits it; once that slot is taken, the next portion finds no plate and is destroyed.
TEST_P(SauceSourceTest, APortionGoesToItsPlateSlotElseItIsDestroyed) {
  const SauceCase& c = GetParam();
  playScene();
  Sauce* source = makeSource(c);
  ItemsEconomy::instance->set(c.price, 6);
  source->upgradeItem();
  const Taker plate = c.take(*this);

  engine.deliverTap(source->gameObject());
  GameObject* portion = source->cloneObject.get();
  ASSERT_NE(portion, nullptr);
  EXPECT_TRUE(plate.slotTaken());
  EXPECT_EQ(portion->parent(), plate.plate->parentOfItems.get());
  EXPECT_STREQ(portion->getComponent<Sauce>()->memberName(), c.member);
  EXPECT_EQ(portion->getComponent<Sauce>()->priceOfItem, 6);
  EXPECT_EQ(portion->getComponent<Image>()->sprite(), source->saucePlateImage);
  EXPECT_FALSE(portion->getComponent<Image>()->tapTarget());
  EXPECT_EQ(plate.plate->orderNames.back(), c.member);

  engine.deliverTap(source->gameObject());
  ASSERT_NE(source->cloneObject.get(), portion);
  EXPECT_TRUE(source->cloneObject->isDestroying());
}

INSTANTIATE_TEST_SUITE_P(EveryMember, SauceSourceTest, ::testing::ValuesIn(sauceCases()),
                         [](const auto& info) { return std::string(info.param.member); });

// ---- The sources of the scenes

class SceneSaucesTest : public PlatesTest {
 protected:
  int upgradeSounds() const {
    const auto& effects = Services::recordedAudio()->effects;
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const RecordingAudioService::Effect& e) {
      return e.clip == SoundManager::instance->upgradeItem;
    }));
  }
};

// Two quick taps make two portions: the first to the first burger plate, the second to the next one.
TEST_F(SceneSaucesTest, TwoQuickTapsGiveTwoPortions) {
  storeInt(GC::unlockItemsStatus + "AdOn3", 1);
  playScene("IndianTables", 5, 1);
  PattyPlate* first = addPlate(&M::pattyPlates, "First");
  PattyPlate* second = addPlate(&M::pattyPlates, "Second");
  first->isMainItemPlaced = second->isMainItemPlaced = true;
  GameObject* ketchup = object("AdOn3");
  ASSERT_TRUE(isShown("AdOn3"));
  engine.tap(ketchup);
  engine.tap(ketchup);
  frames(1);
  EXPECT_TRUE(first->isAdOn3Added);
  EXPECT_TRUE(second->isAdOn3Added);
}

// Every sauce source of a scene is in the scene's manager, of its member class and with its order
// name. A source without its unlock key is hidden (the ketchup's stand too) unless the scene unlocks
// it by default; the first showing plays its effect and sound once in the whole game.
TEST_F(SceneSaucesTest, ASourceShowsWhenUnlockedAndCelebratesOnlyItsFirstShowing) {
  struct Placed {
    const char* scene;
    int level;
    std::vector<std::pair<const char*, const char*>> sources;  // object, member
  };
  const Placed scenes[] = {
      {"IndianTables", 5, {{"AdOn3", "AdOn3"}, {"AdOn4", "AdOn4"}, {"PlatterSalad", "PlatterSaladAdOn"},
                           {"PlatterKetchup", "PlatterKatchupAdOn"}}},
      {"SeaFood", 25, {{"AdOn3_1", "AdOn3_1"}, {"AdOn2_1", "AdOn2_1"}, {"ChickenAdOn", "ChickenAdOn"},
                       {"PanCakeAdOn", "PanCakeAdOn"}, {"FishSaladAdOn", "FishSaladAdOn"}}},
      {"BurgerBakeryTables", 45, {{"Ketchup", "AdOn3"}, {"FishSauce", "AdOn4"}, {"PanCakeAdOn", "PanCakeAdOn"},
                                  {"DosaSauce", "AdOn3_2"}}},
  };
  for (const Placed& p : scenes) {
    SCOPED_TRACE(p.scene);
    playScene(p.scene, p.level, p.level > 40 ? 0 : 1);
    for (const auto& [name, member] : p.sources) {
      auto* source = componentOf<Sauce>(name);
      ASSERT_NE(source, nullptr) << name;
      EXPECT_STREQ(source->memberName(), member);
      const auto& list = gm().sauceManager->sauces;
      EXPECT_NE(std::find(list.begin(), list.end(), Ref<Sauce>(source)), list.end()) << name;
      EXPECT_FALSE(source->nameOfItem.empty());
      EXPECT_EQ(isShown(name), source->byDefaultUnlock) << name;
    }
  }
  EXPECT_FALSE(isShown("KetchupStand"));
  EXPECT_TRUE(isShown("DosaSauce"));  // unlocked by default

  const int soundsBefore = upgradeSounds();
  LevelRecord record;
  record.level = 50;
  record.gpNumber = 0;
  record.unlocks = {2};  // the ketchup's position
  play(record, "BurgerBakeryTables");
  EXPECT_TRUE(isShown("Ketchup"));
  EXPECT_TRUE(isShown("KetchupStand"));
  EXPECT_TRUE(isShown("KetchupParticles"));
  EXPECT_EQ(upgradeSounds(), soundsBefore + 1);
  record.unlocks = {};
  play(record, "BurgerBakeryTables");
  EXPECT_TRUE(isShown("Ketchup"));
  EXPECT_FALSE(isShown("KetchupParticles"));
  EXPECT_EQ(upgradeSounds(), soundsBefore + 1);
}

}  // namespace
}  // namespace zestoria::test
