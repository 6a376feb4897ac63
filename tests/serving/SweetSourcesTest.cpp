// The sweet add-on sources: a tap makes a portion of the source's own class that carries its price
// and order name to the jalebi and shawarma plates; its pictures and price follow its own stored tier
// at level start, and the instant-cooking boost leaves it alone.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/PowerUp.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "serving/AdOn1_3.h"
#include "serving/AdOn1_4.h"
#include "serving/AdOn3_3.h"
#include "serving/AdOn3_4.h"
#include "serving/JalaibiPlate.h"
#include "serving/PlatesTest.h"
#include "serving/ShawarmaPlate.h"
#include "serving/SweetManager.h"

namespace zestoria::test {
namespace {

using P = ItemsEconomy::Property;
using GC = GameConstants;
using M = PlateManager;

struct SweetCase {
  const char* member;
  std::function<Sweets*(GameObject*)> attach;
  const std::string* ownKey;
  P price;
  // A plate of the kind that takes the sweet, made ready for it, and whether its slot took it.
  std::function<std::function<bool()>(PlatesTest&, Plate*&)> take;
};

void PrintTo(const SweetCase& c, std::ostream* os) { *os << c.member; }

template <typename S>
std::function<Sweets*(GameObject*)> as() {
  return [](GameObject* o) -> Sweets* { return o->addComponent<S>(); };
}

template <typename P_>
std::function<std::function<bool()>(PlatesTest&, Plate*&)> taker(std::vector<Ref<P_>> M::*list,
                                                                  std::type_identity_t<bool P_::*> slot,
                                                                  bool meat = false) {
  return [=](PlatesTest& t, Plate*& made) -> std::function<bool()> {
    P_* plate = t.addPlate(list, "Taker");
    plate->isMainItemPlaced = true;
    if constexpr (std::is_same_v<P_, ShawarmaPlate>) plate->isBreadPlaced = plate->isMeatPlaced = meat;
    made = plate;
    return [plate, slot] { return plate->*slot; };
  };
}

const std::vector<SweetCase>& sweetCases() {
  static const std::vector<SweetCase> cases = {
      {"AdOn1_3", as<AdOn1_3>(), &GC::upgradeKheer, P::PRICE_OF_KHEER,
       taker(&M::jalaibiPlates, &JalaibiPlate::isAdOn1Added)},
      {"AdOn1_4", as<AdOn1_4>(), &GC::upgradeShawarmaSauce, P::PRICE_OF_SHAWARMA_SAUCE,
       taker(&M::shawarmaPlates, &ShawarmaPlate::isAdOn1Added, true)},
      {"AdOn3_3", as<AdOn3_3>(), &GC::unlockGulabJaman, P::PRICE_OF_GULAB_JAMAN,
       taker(&M::jalaibiPlates, &JalaibiPlate::isAdOn3Added)},
      {"AdOn3_4", as<AdOn3_4>(), &GC::unlockShawarmaFries, P::PRICE_OF_SHAWARMA_FRIES,
       taker(&M::shawarmaPlates, &ShawarmaPlate::isAdOn3Added)},
  };
  return cases;
}

class SweetSourceTest : public PlatesTest, public ::testing::WithParamInterface<SweetCase> {
 protected:
  // A source of the member on the counter, wired as the scene wires one, with a picture per tier.
  Sweets* makeSource(const SweetCase& c) {
    GameObject* object = GameObject::create(std::string("Test") + c.member);
    object->transform().setLocalPosition({0, -100, 0});
    object->addComponent<Image>("KHEER");
    Sweets* source = c.attach(object);
    source->sweetManager = gm().sweetManager;
    source->nameOfItem = c.member;
    source->isClickable = true;
    source->byDefaultUnlock = true;
    std::vector<std::string>* lists[] = {&source->sweetUpgrade0PlateImage, &source->sweetUpgrade1PlateImage,
                                         &source->sweetUpgrade2PlateImage};
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) lists[row]->push_back(str("r", row, "c", column));
    source->sweetRawImage = {"KHEER", "GULAB_JAMAN", "SHAWARMA_FRIES"};
    gm().sweetManager->sweets.push_back(source);
    return source;
  }
};

// The own tier picks the entry of the last plate list and of the counter pictures, "2" tested first;
// the price is the stored one.
TEST_P(SweetSourceTest, PicturesAndPriceFollowTheOwnStoredTier) {
  const SweetCase& c = GetParam();
  playScene();
  Sweets* source = makeSource(c);
  EXPECT_STREQ(source->memberName(), c.member);
  struct Tier {
    std::vector<std::string> steps;
    std::string plate, counter;
  };
  const Tier tiers[] = {
      {{}, "r2c0", "KHEER"},
      {{"1"}, "r2c1", "GULAB_JAMAN"},
      {{"2"}, "r2c2", "SHAWARMA_FRIES"},
      {{"1", "2"}, "r2c2", "SHAWARMA_FRIES"},
  };
  for (const Tier& t : tiers) {
    SCOPED_TRACE(t.plate);
    for (const char* step : {"1", "2"}) Prefs::deleteKey(*c.ownKey + step);
    for (const std::string& step : t.steps) storeInt(*c.ownKey + step, 1);
    ItemsEconomy::instance->set(c.price, 11);
    source->upgradeItem();
    EXPECT_EQ(source->sweetPlateImage, t.plate);
    EXPECT_EQ(source->getComponent<Image>()->sprite(), t.counter);
    EXPECT_EQ(source->priceOfItem, 11);
  }
}

// A tap's portion reaches the first plate whose slot admits it; the next, with the slot taken, is
// destroyed. A source that is not clickable makes nothing.
TEST_P(SweetSourceTest, APortionGoesToItsPlateSlotElseItIsDestroyed) {
  const SweetCase& c = GetParam();
  playScene();
  Sweets* source = makeSource(c);
  ItemsEconomy::instance->set(c.price, 7);
  source->upgradeItem();
  Plate* plate = nullptr;
  const auto taken = c.take(*this, plate);

  engine.deliverTap(source->gameObject());
  GameObject* portion = source->cloneObject.get();
  ASSERT_NE(portion, nullptr);
  EXPECT_TRUE(taken());
  EXPECT_EQ(portion->parent(), plate->parentOfItems.get());
  EXPECT_STREQ(portion->getComponent<Sweets>()->memberName(), c.member);
  EXPECT_EQ(portion->getComponent<Sweets>()->priceOfItem, 7);
  EXPECT_EQ(portion->getComponent<Image>()->sprite(), source->sweetPlateImage);
  EXPECT_EQ(plate->orderNames.back(), c.member);

  engine.deliverTap(source->gameObject());
  ASSERT_NE(source->cloneObject.get(), portion);
  EXPECT_TRUE(source->cloneObject->isDestroying());

  GameObject* last = source->cloneObject.get();
  gm().sweetManager->disableTouch();
  engine.deliverTap(source->gameObject());
  EXPECT_EQ(source->cloneObject.get(), last);
}

INSTANTIATE_TEST_SUITE_P(EveryMember, SweetSourceTest, ::testing::ValuesIn(sweetCases()),
                         [](const auto& info) { return std::string(info.param.member); });

class SweetsTest : public PlatesTest {};

// With no plate holding what the sweet needs (a jalebi; the shawarma's meat), the portion is destroyed.
TEST_F(SweetsTest, ASweetWithNoPlateReadyIsDestroyed) {
  playScene();
  JalaibiPlate* jalebi = addPlate(&M::jalaibiPlates, "Jalebi");
  ShawarmaPlate* shawarma = addPlate(&M::shawarmaPlates, "Shawarma");
  shawarma->isMainItemPlaced = shawarma->isBreadPlaced = true;  // bread, no meat
  for (GameObject* sweet : {portion<AdOn1_3>("KHEER"), portion<AdOn3_3>("GULAB_JAMAN"), portion<AdOn1_4>("SAUCE")}) {
    SCOPED_TRACE(sweet->name());
    gm().clickeOnSweet(sweet);
    EXPECT_TRUE(sweet->isDestroying());
  }
  EXPECT_FALSE(jalebi->isAdOn1Added || jalebi->isAdOn3Added || shawarma->isAdOn1Added);
}

// The instant-cooking boost does not reach the sweets: a source keeps its state and keeps making
// portions as before.
TEST_F(SweetsTest, TheInstantCookingBoostChangesNothingForTheSweets) {
  playScene();
  auto* source = GameObject::create("Kheer")->addComponent<AdOn1_3>();
  source->gameObject()->addComponent<Image>("KHEER");
  source->sweetManager = gm().sweetManager;
  source->isClickable = true;
  source->sweetPlateImage = "KHEER@plate";
  gm().sweetManager->sweets.push_back(source);
  gm().activePowerUp(2);  // instant cooking
  frames(2);
  EXPECT_TRUE(source->isClickable);
  EXPECT_EQ(source->sweetPlateImage, "KHEER@plate");
  JalaibiPlate* jalebi = addPlate(&M::jalaibiPlates, "Jalebi");
  jalebi->isMainItemPlaced = true;
  engine.deliverTap(source->gameObject());
  EXPECT_TRUE(jalebi->isAdOn1Added);
}

}  // namespace
}  // namespace zestoria::test
