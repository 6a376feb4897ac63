// The lemon-drink and soup stations on the glass hub, built by hand on a seafood level (the scenes
// do not place them yet): the row fills one glass at a time, locked glasses are skipped, a glass on
// its way takes no second tap, the soup button fills one bowl per press, and soda glasses park on the
// first free unlocked holder.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "services/AdsManager.h"
#include "stations/GlassHolderManager.h"
#include "stations/GlassHolder_Soda.h"
#include "stations/Glass_Soda.h"
#include "stations/LemonDrinkGlass.h"
#include "stations/LemonDrinkJuicer.h"
#include "stations/SoupBreakFastJuicer.h"
#include "stations/SoupGlass.h"
#include "stations/Wafle.h"
#include "stations/WafleHolderManager.h"
#include "stations/WafleJuicer.h"

namespace zestoria::test {
namespace {

constexpr int kFill = 2;
// A tween chain may end up to a frame late per link.
constexpr double kSlack = 0.15;

class GlassHubTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelRecord record;
    record.level = 105;
    record.customerTime = 900;
    play(record, "SeaFood");
    ItemsEconomy::instance->set(ItemsEconomy::Property::TIMER_OF_JUICER, kFill);
  }
  GlassHolderManager& hub() const { return *gm().glassHolderManager; }

  // An item with a content image on child 0 and a home point.
  template <typename G, typename Hub = GlassHolderManager>
  G* item(const std::string& name, int slot, bool locked, Hub* itsHub = nullptr) {
    GameObject* o = GameObject::create(name);
    o->addComponent<Image>();
    GameObject::create(name + "Content", o)->addComponent<Image>();
    G* g = o->addComponent<G>();
    if constexpr (std::is_same_v<Hub, GlassHolderManager>)
      g->glassHolderManager = itsHub ? itsHub : &hub();
    else
      g->glassHolderManager = itsHub;
    g->glassPosition = GameObject::create(name + "Home");
    g->unlockedNumber = slot;
    g->isLocked = locked;
    return g;
  }
  template <typename J>
  J* jug(const std::string& name) {
    J* j = GameObject::create(name)->addComponent<J>();
    j->gameManager = &gm();
    j->originalJuicer = GameObject::create(name + "Picture");
    return j;
  }
  LemonDrinkJuicer* lemonRow(int glasses, int lockedSlot = -1) {
    LemonDrinkJuicer* j = jug<LemonDrinkJuicer>("LemonJug");
    gm().lemonDrinkJuicer = j;
    for (int i = 0; i < glasses; ++i) {
      if (i != lockedSlot) storeInt(GameConstants::unlockLemonJuiceGlasses + std::to_string(i), 1);
      hub().lemonDrinkGlasses.push_back(item<LemonDrinkGlass>("Lemon" + std::to_string(i), i, true));
    }
    return j;
  }
  LemonDrinkGlass& lemon(int i) const { return static_cast<LemonDrinkGlass&>(*hub().lemonDrinkGlasses[i].get()); }
};

// Three open glasses fill one after another, 0.4 s of pauses and the fill time apart, then the jug
// is put back once.
TEST_F(GlassHubTest, ALemonRowFillsOneGlassAtATime) {
  LemonDrinkJuicer* j = lemonRow(3);
  for (int i = 0; i < 3; ++i) lemon(i).upgradeItem();
  std::vector<double> filledAt(3, -1);
  const double start = levelTime();
  while (filledAt[2] < 0 && levelTime() < start + 30) {
    frames(1);
    for (int i = 0; i < 3; ++i)
      if (lemon(i).isFilled && filledAt[i] < 0) filledAt[i] = levelTime() - start;
  }
  const double each = 0.4 + kFill + 0.1;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(filledAt[i], each * (i + 1), kSlack * (i + 1)) << "glass " << i;
  seconds(0.5);
  EXPECT_FALSE(j->isWorking);
  EXPECT_EQ(j->placeJugOnOriginalPlaceCalls, 1);
}

// An unbought middle glass is never filled, and the scan goes on to the next one.
TEST_F(GlassHubTest, ALockedGlassIsSkipped) {
  lemonRow(3, 1);
  for (int i = 0; i < 3; ++i) lemon(i).upgradeItem();
  seconds(3 * (0.5 + kFill) + 1);
  EXPECT_TRUE(lemon(0).isFilled);
  EXPECT_FALSE(lemon(1).isFilled);
  EXPECT_TRUE(lemon(1).isLocked);
  EXPECT_TRUE(lemon(2).isFilled);
}

// A glass on its way keeps the empty id the match gave it: a second tap or an auto-serve pass does
// not name it again, so it is not paid twice.
TEST_F(GlassHubTest, ASentGlassIgnoresTapsAndPasses) {
  lemonRow(1);
  lemon(0).upgradeItem();
  seconds(0.5 + kFill + 0.5);
  ASSERT_TRUE(lemon(0).isFilled);
  lemon(0).isSentToCustomer = true;
  lemon(0).idOfProduct.clear();
  lemon(0).isAutoServeOn = true;
  lemon(0).onPointerClick();
  hub().serveReadyItems();
  EXPECT_TRUE(lemon(0).idOfProduct.empty());
}

// One press fills one bowl in a fixed 3 s; a press during it starts nothing; the next press fills
// the next bowl. An unbought bowl is never picked.
TEST_F(GlassHubTest, TheSoupButtonFillsOneBowlPerPress) {
  AdsManager::CURRMODE = AdsManager::MODE_NONE;
  gm().soupBreakfast = jug<SoupBreakFastJuicer>("SoupPot");
  storeInt(GameConstants::unlockSoupGlasses + std::to_string(0), 1);
  storeInt(GameConstants::unlockSoupGlasses + std::to_string(2), 1);
  std::vector<SoupGlass*> bowls;
  for (int i = 0; i < 3; ++i) {
    bowls.push_back(item<SoupGlass>("Bowl" + std::to_string(i), i, true));
    hub().soupGlassesBreakfast.push_back(bowls.back());
    bowls.back()->upgradeItem();
  }
  hub().OnSoupGlassesClicked();
  seconds(1);
  hub().OnSoupGlassesClicked();
  seconds(1.5);
  EXPECT_FALSE(bowls[0]->isFilled);
  seconds(1);
  EXPECT_TRUE(bowls[0]->isFilled);
  EXPECT_FALSE(bowls[2]->isFilled);
  hub().OnSoupGlassesClicked();
  seconds(3.5);
  EXPECT_FALSE(bowls[1]->isFilled);
  EXPECT_TRUE(bowls[2]->isFilled);
}

// On a buffet table the press's refresh of the first idle bowl leaves a full bowl full, so the
// second bowl is the one filled.
TEST_F(GlassHubTest, OnABuffetTableAFullBowlStaysFull) {
  AdsManager::CURRMODE = AdsManager::MODE_BUFFET_TABLE1;
  gm().soupBreakfast = jug<SoupBreakFastJuicer>("SoupPot");
  std::vector<SoupGlass*> bowls;
  for (int i = 0; i < 2; ++i) {
    storeInt(GameConstants::unlockSoupGlasses + std::to_string(i), 1);
    bowls.push_back(item<SoupGlass>("Bowl" + std::to_string(i), i, true));
    hub().soupGlassesBreakfast.push_back(bowls.back());
    bowls.back()->upgradeItem();
  }
  hub().OnSoupGlassesClicked();
  seconds(3.5);
  ASSERT_TRUE(bowls[0]->isFilled);
  hub().OnSoupGlassesClicked();
  EXPECT_TRUE(bowls[0]->isFilled);
  seconds(3.5);
  EXPECT_TRUE(bowls[1]->isFilled);
  AdsManager::CURRMODE = -1;
}

// Under the boost a full lemon row is served by the serve-ready fan-out: no fill of its own family
// comes to run its pass.
TEST_F(GlassHubTest, TheBoostServesAFullLemonRow) {
  lemonRow(1);
  lemon(0).upgradeItem();
  seconds(0.5 + kFill + 0.5);
  ASSERT_TRUE(lemon(0).isFilled);
  lemon(0).idOfProduct.clear();
  hub().autoServePowerUpisActive();
  EXPECT_TRUE(lemon(0).isAutoServeOn);
  hub().serveReadyItems();
  EXPECT_FALSE(lemon(0).idOfProduct.empty());
}

// A tap on a raw waffle cooks it on the iron its tag names, for the stored time plus 1 s after the
// pauses; a second tap while it cooks changes nothing. Under the boost the raw waffle still cooks on
// a tap.
TEST_F(GlassHubTest, AWaffleCooksOnATap) {
  ItemsEconomy::instance->set(ItemsEconomy::Property::TIMER_OF_WAFLE, 4);
  WafleJuicer* iron = jug<WafleJuicer>("Iron");
  gm().waflejuicer1 = iron;
  WafleHolderManager& waffles = *gm().wafleHolderManager;
  storeInt(GameConstants::unlockWafleGlasses + std::to_string(0), 1);
  Wafle* waffle = item<Wafle>("Waffle", 0, true, &waffles);
  waffle->gameObject()->setTag("wafle1");
  waffle->juicer = iron;
  waffle->upgradeItem();
  waffle->isAutoServeOn = true;
  waffle->onPointerClick();
  EXPECT_TRUE(iron->isWorking);
  seconds(2);
  waffle->onPointerClick();
  seconds(0.4 + 5 - 2 - kSlack);
  EXPECT_FALSE(waffle->isFilled);
  seconds(2 * kSlack);
  EXPECT_TRUE(waffle->isFilled);
  seconds(0.5);
  EXPECT_FALSE(iron->isWorking);
}

struct SodaCase {
  const char* name;
  bool firstLocked, firstFree, secondFree;
  int parkedOn;  // -1: the glass is destroyed
};

class SodaPlacingTest : public GlassHubTest, public ::testing::WithParamInterface<SodaCase> {};

TEST_P(SodaPlacingTest, TheFirstFreeUnlockedHolderTakesTheGlass) {
  const SodaCase& c = GetParam();
  std::vector<GlassHolder_Soda*> holders;
  for (int i = 0; i < 2; ++i) {
    holders.push_back(GameObject::create("Holder" + std::to_string(i))->addComponent<GlassHolder_Soda>());
    hub().sodaGlassHolders.push_back(holders.back());
  }
  holders[0]->isLocked = c.firstLocked;
  holders[0]->isFree = c.firstFree;
  holders[1]->isFree = c.secondFree;
  GameObject* soda = GameObject::create("Soda");
  soda->addComponent<Glass_Soda>();
  const Ref<GameObject> sodaRef(soda);
  hub().placeSodaGlassOnTable(soda);
  frames(2);
  if (c.parkedOn < 0) {
    EXPECT_FALSE(sodaRef.alive());
    return;
  }
  EXPECT_EQ(holders[c.parkedOn]->glassOnPlace.get(), soda);
  EXPECT_FALSE(holders[c.parkedOn]->isFree);
  EXPECT_EQ(soda->getComponent<Glass_Soda>()->glassHolder.get(), holders[c.parkedOn]);
}

INSTANTIATE_TEST_SUITE_P(Holders, SodaPlacingTest,
                         ::testing::Values(SodaCase{"FirstOpen", false, true, true, 0},
                                           SodaCase{"FirstLocked", true, true, true, 1},
                                           SodaCase{"BothBusy", false, false, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zestoria::test
