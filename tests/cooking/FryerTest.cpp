// The fryer and its fries packets in a kitchen fixture (no scene has a fryer): batches, the fryer time,
// the packet tiers and the coins upgrade, serving a packet from its slot, and the smoke of level 125.
#include <gtest/gtest.h>

#include "cooking/CheckForFries.h"
#include "cooking/Fries.h"
#include "cooking/FriesHolder.h"
#include "cooking/Fryer.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace zestoria::test {
namespace {

using P = ItemsEconomy::Property;

class FryerTest : public LevelTest {
 protected:
  // A fryer making `perBatch` packets, with its timer and smoke, and the packet template under it,
  // whose packets belong to one holder slot.
  void build(int perBatch, int level = 105) {
    LevelRecord record;
    record.level = level;
    record.rows = {{"A1"}, {"A1"}, {"A1"}};
    record.customerTime = 300;
    play(record, "SeaFood");
    GameObject* body = GameObject::create("TestFryer");
    body->transform().setLocalPosition({300, -200, 0});
    body->addComponent<Image>("fryer0");
    fryer = body->addComponent<Fryer>();
    fryer->isClickable = fryer->isFree = true;
    fryer->firesToMake = perBatch;
    fryer->upgradeImage = {"fryer0", "fryer1", "fryer2"};
    GameObject* timer = GameObject::create("TestFryerTimer", body);
    timer->addComponent<Image>();
    GameObject::create("TestFryerRing", timer)->addComponent<Image>();
    timer->setActive(false);
    fryer->timer = timer;
    GameObject* smoke = GameObject::create("TestFryerSmoke", body);
    smoke->setActive(false);
    fryer->whiteSmoke = smoke;

    holder = GameObject::create("TestFriesSlot")->addComponent<FriesHolder>();
    GameObject* packet = GameObject::create("TestFries", body);
    packet->transform().setLocalPosition({0, -70, 0});
    packet->addComponent<Image>("FRIES@packet0");
    auto* fries = packet->addComponent<Fries>();
    fries->gameManager = &gm();
    fries->friesHolder = holder;
    fries->idOfProduct = "A1";
    fries->isClickable = true;
    fries->upgradedImage = {"FRIES@packet0", "FRIES@packet1", "FRIES@packet2"};
    packet->setActive(false);
    fryer->fires = packet;
  }
  // The packets the fryer has made (the template left out).
  std::vector<GameObject*> packets() const {
    std::vector<GameObject*> out;
    for (GameObject* child : fryer->gameObject()->children())
      if (child->getComponent<Fries>() && child != fryer->fires.get() && !child->isDestroying()) out.push_back(child);
    return out;
  }
  void tapFryer() {
    engine.tap(fryer->gameObject());
    frames(1);
  }

  static int framesOf(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

  Fryer* fryer = nullptr;
  FriesHolder* holder = nullptr;
};

// With three packets a batch, each batch adds three at the template's place; the fryer time is read
// when the batch starts, and a tap while frying does nothing.
TEST_F(FryerTest, EachBatchAddsItsPacketsAtOnePlaceAfterTheTimeReadAtItsStart) {
  build(3);
  ItemsEconomy::instance->set(P::TIMER_OF_FRYER, 4);
  tapFryer();
  EXPECT_TRUE(fryer->isWorking);
  EXPECT_TRUE(fryer->whiteSmoke->activeSelf());
  ItemsEconomy::instance->set(P::TIMER_OF_FRYER, 10);  // from the next batch on
  tapFryer();                                           // frying: nothing
  frames(framesOf(4) - 2);
  EXPECT_TRUE(packets().empty());
  frames(1);
  EXPECT_FALSE(fryer->isWorking);
  EXPECT_FALSE(fryer->whiteSmoke->activeSelf());
  ASSERT_EQ(packets().size(), 3u);

  tapFryer();
  frames(framesOf(10));
  const std::vector<GameObject*> all = packets();
  ASSERT_EQ(all.size(), 6u);
  const Vec3 where = fryer->fires->transform().position();
  for (GameObject* packet : all) {
    EXPECT_EQ(packet->transform().position(), where);
    EXPECT_EQ(packet->transform().localScale(), Vec3::all(0.5f));
    EXPECT_TRUE(packet->activeSelf());
  }
}

// The tier refresh takes the highest bought tier: with "Soup1" and "Soup3" set the packet shows
// entry 2 and fries cost 12; a packet that starts with the coins upgrade bought stores 15.
TEST_F(FryerTest, PacketTiersAndTheCoinsUpgrade) {
  build(1);
  storeInt(GameConstants::unlockFriesPacketsSoup + "1", 1);
  storeInt(GameConstants::unlockFriesPacketsSoup + "3", 1);
  fryer->upgradeItem();
  EXPECT_EQ(fryer->fires->getComponent<Image>()->sprite(), "FRIES@packet2");
  EXPECT_EQ(fryer->gameObject()->getComponent<Image>()->sprite(), "fryer2");
  EXPECT_EQ(ItemsEconomy::instance->get(P::PRICE_OF_FRIES), 12);

  storeInt(GameConstants::unlockFriesPacketsCoins, 1);
  ItemsEconomy::instance->set(P::TIMER_OF_FRYER, 1);
  tapFryer();
  seconds(1.2);
  ASSERT_EQ(packets().size(), 1u);
  EXPECT_EQ(ItemsEconomy::instance->get(P::PRICE_OF_FRIES), 15);
}

// A tapped packet is served to the waiting customer at the fries price; serving it frees its slot,
// though another packet still points to the same slot. A packet without a slot ignores taps.
TEST_F(FryerTest, ServingOnePacketFreesItsSlot) {
  build(2);
  ItemsEconomy::instance->set(P::TIMER_OF_FRYER, 1);
  ItemsEconomy::instance->set(P::PRICE_OF_FRIES, 9);
  holder->isFree = false;
  tapFryer();
  seconds(1.2);
  ASSERT_EQ(packets().size(), 2u);
  Customer* first = nullptr;
  untilLevelTime(3.5);
  ASSERT_FALSE(seated().empty());
  first = seated().front();
  waitForOrder(*first);

  GameObject* served = packets()[0];
  const Ref<GameObject> servedRef(served);
  engine.tap(served);
  frames(1);
  EXPECT_EQ(served->getComponent<Fries>()->PRICE_OF_SERVING_ITEM(), 9);
  seconds(3);
  EXPECT_FALSE(servedRef.alive());
  EXPECT_TRUE(holder->isFree);
  ASSERT_EQ(packets().size(), 1u);
  EXPECT_EQ(packets()[0]->getComponent<Fries>()->friesHolder.get(), holder);

  GameObject* loose = packets()[0];
  loose->getComponent<Fries>()->friesHolder.reset();
  engine.tap(loose);
  seconds(3);
  EXPECT_EQ(packets().size(), 1u);
}

// The fries smoke shows from level 125 on.
TEST_F(FryerTest, TheSmokeShowsFromLevel125) {
  for (int level : {124, 125}) {
    SCOPED_TRACE(level);
    build(1, level);
    auto* check = GameObject::create("TestFriesCheck")->addComponent<CheckForFries>();
    check->smok = GameObject::create("TestFriesSmoke");
    frames(1);
    EXPECT_EQ(check->smok->activeSelf(), level == 125);
  }
}

}  // namespace
}  // namespace zestoria::test
