// The cutting boards: a tap starts a 5 s cut, after which the board makes three portions at once and
// the routing puts them in the free bowls beside it; the instant-cooking boost cuts one engine frame
// per picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Tutorial.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "serving/AdOn4_2.h"
#include "serving/AdOn4_5.h"
#include "serving/FriesPlate.h"
#include "serving/OnionPlate.h"
#include "serving/PlatesTest.h"
#include "serving/PooriPlate.h"
#include "serving/VegitableManager.h"

namespace zestoria::test {
namespace {

using GC = GameConstants;
using M = PlateManager;

class CuttingBoardsTest : public PlatesTest {
 protected:
  void SetUp() override {
    PlatesTest::SetUp();
    playScene();
  }

  // A board on the counter with `frames` cutting pictures per tier and a second child for the
  // fries board's frames, wired as the scene wires one.
  template <typename B>
  B* makeBoard(const std::string& name, size_t frames = 4) {
    GameObject* object = GameObject::create(name);
    object->transform().setLocalPosition({0, -100, 0});
    object->addComponent<Image>("BOARD@0");
    GameObject::create(name + "Particles", object)->setActive(false);
    GameObject::create(name + "Second", object)->addComponent<Image>("KNIFE");
    auto* board = object->addComponent<B>();
    board->vegitableManager = gm().vegitableManager;
    gm().vegitableManager->vegitables.push_back(board);
    board->nameOfItem = name;
    board->isClickable = true;
    board->byDefaultUnlock = true;
    board->vegiUpgrade2PlateImage = {"ON_PLATE@0", "ON_PLATE@1", "ON_PLATE@2"};
    board->vegiRawImage = {"BOARD@0", "BOARD@1", "BOARD@2"};
    board->onionCutInPlate = {"IN_BOWL@0", "IN_BOWL@1", "IN_BOWL@2"};
    std::vector<std::string>* lists[] = {&board->cutAnimation1, &board->cutAnimation2, &board->cutAnimation3};
    for (int tier = 0; tier < 3; ++tier)
      for (size_t f = 0; f < frames; ++f) lists[tier]->push_back(str("CUT", tier, "@", f));
    board->cutAnimation.assign(frames, "");
    board->upgradeItem();
    return board;
  }

  template <typename Bowl>
  std::vector<Bowl*> bowls(std::vector<Ref<Bowl>> M::*list, int count) {
    std::vector<Bowl*> made;
    for (int i = 0; i < count; ++i) {
      Bowl* bowl = addPlate(list, str("Bowl", i));
      bowl->isLocked = false;
      made.push_back(bowl);
    }
    return made;
  }
};

// Whatever the number of pictures, the portions come 5 s after the tap; a tap during the cut changes
// nothing. Two free bowls take two portions and the third is destroyed.
TEST_F(CuttingBoardsTest, ACutTakesFiveSecondsAndFillsTheFreeBowls) {
  for (size_t frames : {size_t{2}, size_t{5}}) {
    SCOPED_TRACE(frames);
    auto* board = makeBoard<AdOn4_2>(str("Onion", frames), frames);
    const std::vector<OnionPlate*> onionBowls = bowls(&M::onionPlates, 2);
    engine.deliverTap(board->gameObject());
    EXPECT_TRUE(board->isCutting);
    EXPECT_EQ(board->getComponent<Image>()->sprite(), "CUT0@0");
    seconds(2.0);
    engine.deliverTap(board->gameObject());
    seconds(2.9);
    EXPECT_EQ(board->cloneObject.get(), nullptr);
    seconds(0.2);
    EXPECT_FALSE(board->isCutting);
    EXPECT_EQ(board->getComponent<Image>()->sprite(), "BOARD@0");
    for (OnionPlate* bowl : onionBowls) {
      ASSERT_TRUE(bowl->isMainItemPlaced);
      EXPECT_EQ(bowl->onionInPlate->getComponent<Image>()->sprite(), "IN_BOWL@0");
    }
    // The third found no bowl: it is gone, and nothing stays on the board.
    EXPECT_TRUE(!board->cloneObject || board->cloneObject->isDestroying());
    for (GameObject* child : board->gameObject()->children())
      EXPECT_TRUE(child->isDestroying() || !child->getComponent<AdOn4_2>()) << child->name();
    seconds(6.0);                                      // the tap during the cut started nothing
    EXPECT_FALSE(board->isCutting);
  }
}

// Under the boost a cut takes as many frames as it has pictures, with the sparkle sound; the boost
// switched on during a cut leaves that cut its 5 s. An empty frame list cuts in the tap itself.
TEST_F(CuttingBoardsTest, TheBoostCutsAPicturePerFrameFromTheNextCut) {
  auto* board = makeBoard<AdOn4_2>("Onion", 3);
  const std::vector<OnionPlate*> onionBowls = bowls(&M::onionPlates, 3);
  engine.deliverTap(board->gameObject());
  gm().vegitableManager->activeInstantCooking();
  EXPECT_TRUE(board->isInstantCookOn);
  seconds(4.9);
  EXPECT_FALSE(onionBowls[0]->isMainItemPlaced);
  seconds(0.2);
  EXPECT_TRUE(onionBowls[2]->isMainItemPlaced);

  for (OnionPlate* bowl : onionBowls) bowl->isMainItemPlaced = false;
  engine.deliverTap(board->gameObject());
  frames(2);
  EXPECT_TRUE(board->isCutting);
  frames(1);
  EXPECT_FALSE(board->isCutting);
  EXPECT_TRUE(onionBowls[0]->isMainItemPlaced);

  auto* bare = makeBoard<AdOn4_5>("Fries", 0);
  const std::vector<FriesPlate*> friesBowls = bowls(&M::friesPlates, 1);
  engine.deliverTap(bare->gameObject());
  EXPECT_FALSE(bare->isCutting);
  EXPECT_TRUE(friesBowls[0]->isMainItemPlaced);
}

// The fries board shows its frames on its second child, which its portions lose, and sends its
// tutorial step only at its level.
TEST_F(CuttingBoardsTest, TheFriesBoardCutsOnItsSecondChild) {
  for (int level : {124, 125}) {
    SCOPED_TRACE(level);
    ItemsEconomy::instance->levelNumber = level;
    Tutorial::instance->requestedIds.clear();
    auto* board = makeBoard<AdOn4_5>(str("Fries", level), 2);
    const std::vector<FriesPlate*> friesBowls = bowls(&M::friesPlates, 1);
    engine.deliverTap(board->gameObject());
    EXPECT_EQ(board->gameObject()->child(1)->getComponent<Image>()->sprite(), "CUT0@0");
    EXPECT_EQ(board->getComponent<Image>()->sprite(), "BOARD@0");
    seconds(5.1);
    EXPECT_EQ(sent("A3_3"), level == 125);
    ASSERT_TRUE(friesBowls[0]->isMainItemPlaced);
    GameObject* held = friesBowls[0]->onionInPlate.get();
    EXPECT_EQ(held->getComponent<Image>()->sprite(), "IN_BOWL@0");
    for (GameObject* child : held->children())
      EXPECT_TRUE(child->isDestroying() || child->getComponent<Image>() == nullptr) << child->name();
  }
}

// The tier keys: "2" before "1"; the frames, the pictures and the price follow.
TEST_F(CuttingBoardsTest, TheOwnTierPicksFramesPicturesAndPrice) {
  storeInt(GC::upgradePooriSald + "1", 1);
  storeInt(GC::upgradePooriSald + "2", 1);
  ItemsEconomy::instance->set(ItemsEconomy::Property::PRICE_OF_POORI_SALAD, 12);
  auto* board = makeBoard<AdOn4_2>("Onion", 2);
  EXPECT_EQ(board->vegiPlateImage, "ON_PLATE@2");
  EXPECT_EQ(board->onionInPlate, "IN_BOWL@2");
  EXPECT_EQ(board->ImageForTable, "BOARD@2");
  EXPECT_EQ(board->cutAnimation, (std::vector<std::string>{"CUT2@0", "CUT2@1"}));
  EXPECT_EQ(board->priceOfItem, 12);
}

// The cut onion goes from its bowl to the poori plate, where it shows the board's plate picture.
TEST_F(CuttingBoardsTest, TheCutOnionShowsThePlatePictureOnThePoori) {
  auto* board = makeBoard<AdOn4_2>("Onion", 1);
  OnionPlate* bowl = bowls(&M::onionPlates, 1)[0];
  engine.deliverTap(board->gameObject());
  seconds(5.1);
  ASSERT_TRUE(bowl->isMainItemPlaced);
  GameObject* onion = bowl->onionInPlate.get();
  PooriPlate* poori = addPlate(&M::pooriPlates, "Poori", "POORI_PLATE");
  poori->isMainItemPlaced = poori->isBhajiPlaced = true;
  engine.deliverTap(bowl->gameObject());
  ASSERT_TRUE(poori->isAdOn3Added);
  EXPECT_EQ(onion->getComponent<Image>()->sprite(), "ON_PLATE@0");
}

// The board's first showing in the game shows its bowls; a locked board hides them; a later showing
// leaves them as they are.
TEST_F(CuttingBoardsTest, TheBoardShowsItsBowlsOnceAndHidesThemWhileLocked) {
  auto* board = makeBoard<AdOn4_2>("OnionShown", 1);  // shown, and its first showing is spent
  GameObject* bowl = GameObject::create("SomeBowl");
  bowl->setActive(false);
  board->onionPlatesForUnlock = {bowl};
  board->DoActiveItems();
  EXPECT_FALSE(bowl->activeSelf());

  board->byDefaultUnlock = false;
  Prefs::deleteKey(GC::unlockItemsStatus + "OnionShown");
  bowl->setActive(true);
  board->DoActiveItems();
  EXPECT_FALSE(bowl->activeSelf());
  EXPECT_FALSE(board->gameObject()->activeSelf());

  Prefs::deleteKey(GC::unlockItemsStatus + "OnionShown" + GC::unlockItemsStatusParticles);
  board->byDefaultUnlock = true;
  board->DoActiveItems();
  EXPECT_TRUE(bowl->activeSelf());
  EXPECT_TRUE(board->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zestoria::test
