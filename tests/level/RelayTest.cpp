// The controller's station event relay: each forwarder reaches the station or manager that handles
// its event, with its argument, and the rules of the few that choose a target.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cooking/PattyStove.h"
#include "cooking/StoveManager.h"
#include "level/LevelHarness.h"
#include "level/Tutorial.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "serving/PattyBun.h"
#include "serving/PlateManager.h"
#include "serving/SausagesBun.h"
#include "stations/BreakFastCoffee.h"
#include "stations/BreakFastJuicer.h"
#include "stations/CoffeHolderManager.h"
#include "stations/CoffeeJuicer.h"
#include "stations/DessertHolderManager.h"
#include "stations/GlassHolderManager.h"
#include "stations/Juicer.h"
#include "stations/LemonDrinkJuicer.h"
#include "stations/SoupBreakFastJuicer.h"
#include "stations/WafleHolderManager.h"
#include "stations/WafleJuicer.h"

namespace zestoria::test {
namespace {

// Fires controller methods on a running level and looks at what arrived, using the lists and call
// counters that the stations and managers keep. This helper counts how often one object stands in
// such a list, which lets several events share a list without disturbing each other. The big table
// covers plain forwarding, one row per method; the tests after it cover the methods that choose a
// target by component, by tag or by whether the target exists. The fixture has to fill the
// controller's references first, because the table follows them without checking.
int times(const std::vector<Ref<GameObject>>& received, GameObject* argument) {
  return static_cast<int>(std::count(received.begin(), received.end(), Ref<GameObject>(argument)));
}

// The breakfast scene with its jugs, irons and holders; the three breakfast jugs, which the scene data
// does not have yet, are added by the test.
class RelayTest : public LevelTest {
 protected:
  // The level is played before the jugs are attached, since the controller that receives them
  // belongs to the level. A test that calls play() again gets a new level and has to fetch gm()
  // and the scene objects anew.
  void SetUp() override {
    LevelRecord record;
    record.level = 105;
    play(record, "SeaFood");
    GameManager& c = gm();
    c.juicerBreakfast = GameObject::create("BreakfastJuice")->addComponent<BreakFastJuicer>();
    c.coffeeBreakfast = GameObject::create("BreakfastCoffee")->addComponent<BreakFastCoffee>();
    c.soupBreakfast = GameObject::create("BreakfastSoup")->addComponent<SoupBreakFastJuicer>();
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so a missing station is
    // reported here and not as a null access somewhere in the table. The three breakfast jugs are
    // left out because they were assigned just above.
    ASSERT_TRUE(c.juicer && c.lemonDrinkJuicer && c.coffeejuicer && c.waflejuicer1 && c.waflejuicer2 &&
                c.waflejuicer3 && c.plateManager && c.glassHolderManager && c.wafleHolderManager &&
                c.coffeeHolderManager && c.dessertHolderManager);
  }
  // Gives a bare object without tag or bun component, so a test adds just the feature that its
  // rule looks at.
  GameObject* thing(const std::string& name) { return GameObject::create(name); }
};

// One row of the table. Both functions get the controller passed in and capture nothing, so the
// rows can be written before a controller is chosen. The reached function must only read, as it
// runs both before and after the event.
struct Event {
  const char* name;
  std::function<void(GameManager&, GameObject*)> fire;
  // How often the target received this argument (or was called, for the forwarders without one).
  std::function<int(GameManager&, GameObject*)> reached;
};

// Every forwarder reaches its target once per event.
TEST_F(RelayTest, EveryForwarderReachesItsTarget) {
  using G = GameManager;
  // The rows run from top to bottom on the same level, with no time passing between them. Sauce
  // and sweet both end in adOns3, and cake and pie both start a flight, yet each row is judged by
  // its own argument object. Rows without an argument read a call counter, so they must name the
  // manager that owns it: glassFilled and coffeeFilled use counters of the same name on two
  // different managers. A new forwarder needs one more row here.
  const Event events[] = {
      {"placeMeatInPLate", [](G& g, GameObject* o) { g.placeMeatInPLate(o); },
       [](G& g, GameObject* o) { return times(g.plateManager->cookingItemsToPlace, o); }},
      {"clickeOnVegitable", [](G& g, GameObject* o) { g.clickeOnVegitable(o); },
       [](G& g, GameObject* o) { return times(g.plateManager->adOns, o); }},
      {"clickeOnSauce", [](G& g, GameObject* o) { g.clickeOnSauce(o); },
       [](G& g, GameObject* o) { return times(g.plateManager->adOns3, o); }},
      {"clickeOnSweet", [](G& g, GameObject* o) { g.clickeOnSweet(o); },
       [](G& g, GameObject* o) { return times(g.plateManager->adOns3, o); }},
      {"changePLateImage", [](G& g, GameObject*) { g.changePLateImage(); },
       [](G& g, GameObject*) { return g.plateManager->changePLateImageCalls; }},
      {"jugFillGlass", [](G& g, GameObject* o) { g.jugFillGlass(o); },
       [](G& g, GameObject* o) { return times(g.juicer->glassesToFill, o); }},
      {"lemonDrinkFillGlass", [](G& g, GameObject* o) { g.lemonDrinkFillGlass(o); },
       [](G& g, GameObject* o) { return times(g.lemonDrinkJuicer->glassesToFill, o); }},
      {"breakfastFillGlass", [](G& g, GameObject* o) { g.breakfastFillGlass(o); },
       [](G& g, GameObject* o) { return times(g.juicerBreakfast->glassesToFill, o); }},
      {"breakfastCoffeeFillGlass", [](G& g, GameObject* o) { g.breakfastCoffeeFillGlass(o); },
       [](G& g, GameObject* o) { return times(g.coffeeBreakfast->glassesToFill, o); }},
      {"breakfastSoupFillGlass", [](G& g, GameObject* o) { g.breakfastSoupFillGlass(o); },
       [](G& g, GameObject* o) { return times(g.soupBreakfast->glassesToFill, o); }},
      {"coffeFillGlass", [](G& g, GameObject* o) { g.coffeFillGlass(o); },
       [](G& g, GameObject* o) { return times(g.coffeejuicer->glassesToFill, o); }},
      {"glassFilled", [](G& g, GameObject*) { g.glassFilled(); },
       [](G& g, GameObject*) { return g.glassHolderManager->glassFilledCalls; }},
      {"glassLemonDrinkFilled", [](G& g, GameObject*) { g.glassLemonDrinkFilled(); },
       [](G& g, GameObject*) { return g.glassHolderManager->glassLemonDrinkFilledCalls; }},
      {"glassBreakfastsFilled", [](G& g, GameObject*) { g.glassBreakfastsFilled(); },
       [](G& g, GameObject*) { return g.glassHolderManager->glassBreakfastFilledCalls; }},
      {"glassBreakfastsCoffeeFilled", [](G& g, GameObject*) { g.glassBreakfastsCoffeeFilled(); },
       [](G& g, GameObject*) { return g.glassHolderManager->glassBreakfastCoffeeFilledCalls; }},
      {"glassBreakfastsSoupFilled", [](G& g, GameObject*) { g.glassBreakfastsSoupFilled(); },
       [](G& g, GameObject*) { return g.glassHolderManager->glassBreakfastSoupFilledCalls; }},
      {"coffeeFilled", [](G& g, GameObject*) { g.coffeeFilled(); },
       [](G& g, GameObject*) { return g.coffeeHolderManager->glassFilledCalls; }},
      {"wafleFilled", [](G& g, GameObject* o) { g.wafleFilled(o); },
       [](G& g, GameObject* o) { return times(g.wafleHolderManager->filledWaffles, o); }},
      {"placeJugOnOriginalPlace", [](G& g, GameObject*) { g.placeJugOnOriginalPlace(); },
       [](G& g, GameObject*) { return g.juicer->placeJugOnOriginalPlaceCalls; }},
      {"placeJugOnOriginalPlaceLemonDrinkMode", [](G& g, GameObject*) { g.placeJugOnOriginalPlaceLemonDrinkMode(); },
       [](G& g, GameObject*) { return g.lemonDrinkJuicer->placeJugOnOriginalPlaceCalls; }},
      {"placeJugOnOriginalPlaceBreakfastMode", [](G& g, GameObject*) { g.placeJugOnOriginalPlaceBreakfastMode(); },
       [](G& g, GameObject*) { return g.juicerBreakfast->placeJugOnOriginalPlaceCalls; }},
      {"placeJugOnOriginalPlaceBreakfastCoffeeMode",
       [](G& g, GameObject*) { g.placeJugOnOriginalPlaceBreakfastCoffeeMode(); },
       [](G& g, GameObject*) { return g.coffeeBreakfast->placeJugOnOriginalPlaceCalls; }},
      {"placeJugOnOriginalPlaceBreakfastSoupMode",
       [](G& g, GameObject*) { g.placeJugOnOriginalPlaceBreakfastSoupMode(); },
       [](G& g, GameObject*) { return g.soupBreakfast->placeJugOnOriginalPlaceCalls; }},
      {"placeWafleJugOnOriginalPlace1", [](G& g, GameObject*) { g.placeWafleJugOnOriginalPlace1(); },
       [](G& g, GameObject*) { return g.waflejuicer1->placeJugOnOriginalPlaceCalls; }},
      {"placeWafleJugOnOriginalPlace2", [](G& g, GameObject*) { g.placeWafleJugOnOriginalPlace2(); },
       [](G& g, GameObject*) { return g.waflejuicer2->placeJugOnOriginalPlaceCalls; }},
      {"placeWafleJugOnOriginalPlace3", [](G& g, GameObject*) { g.placeWafleJugOnOriginalPlace3(); },
       [](G& g, GameObject*) { return g.waflejuicer3->placeJugOnOriginalPlaceCalls; }},
      // The sea-food scene has no dessert holders: what reaches the hub flies to its trash.
      {"sendCakeOnPositions", [](G& g, GameObject* o) { g.sendCakeOnPositions(o); },
       [](G&, GameObject* o) { return Tweens::isTweening(o) ? 1 : 0; }},
      {"sendPieOnPositions", [](G& g, GameObject* o) { g.sendPieOnPositions(o); },
       [](G&, GameObject* o) { return Tweens::isTweening(o) ? 1 : 0; }},
      {"sendSodaGlassOnPositions", [](G& g, GameObject* o) { g.sendSodaGlassOnPositions(o); },
       [](G& g, GameObject* o) { return times(g.glassHolderManager->sodaGlasses, o); }},
      {"sendSodaWafleOnPositions", [](G& g, GameObject* o) { g.sendSodaWafleOnPositions(o); },
       [](G& g, GameObject* o) { return times(g.wafleHolderManager->sodaGlasses, o); }},
      {"upgradeJuicer", [](G& g, GameObject*) { g.upgradeJuicer(); },
       [](G& g, GameObject*) { return g.juicer->upgradeItemCalls; }},
      {"serveReadyItems", [](G& g, GameObject*) { g.serveReadyItems(); },
       [](G& g, GameObject*) { return g.wafleHolderManager->serveReadyItemsCalls; }},
      {"sendIDForTutorial", [](G& g, GameObject*) { g.sendIDForTutorial("RelayStep"); },
       [](G&, GameObject*) {
         // The tutorial receives a text and not an object, so the id is counted by value.
         // RelayStep is used nowhere else in this test, which keeps the count tied to this event.
         const auto& ids = Tutorial::instance->requestedIds;
         return static_cast<int>(std::count(ids.begin(), ids.end(), "RelayStep"));
       }},
  };
  GameManager& c = gm();
  for (const Event& e : events) {
    SCOPED_TRACE(e.name);
    GameObject* argument = thing(std::string("ArgumentOf") + e.name);
    // Set-up or an earlier row may already have moved a counter, so the difference is checked and
    // not the total: a counter at 2 must then stand at 3. This catches an event that is lost as
    // well as one delivered twice. For the rows that look for the argument the count begins at 0,
    // because the object is new.
    const int before = e.reached(c, argument);
    e.fire(c, argument);
    EXPECT_EQ(e.reached(c, argument), before + 1);
  }
}

// A raw clone goes to the stoves; with no stove manager it is dropped rather than left on the counter.
TEST_F(RelayTest, ARawCloneGoesToTheStovesOrIsDropped) {
  // Replaces the sea-food level from SetUp() with one that has the patty source and its stoves.
  LevelRecord record;
  record.level = 12;
  play(record, "IndianTables");
  GameObject* source = object("PattySource");
  // Cloned under the source's own parent, so it sits on the counter like a tapped item.
  GameObject* clone = engine.instantiate(source, source->parent());
  gm().assignMeatToStove(clone);
  // The first patty stove is expected to take the clone, as nothing has been put on the stoves of
  // this new level yet.
  EXPECT_EQ(componentOf<StoveManager>("StoveManager")->pattyStove.front()->itemOnStove.get(), clone);

  GameObject* another = engine.instantiate(source, source->parent());
  // Only the controller's reference is cleared; the stove manager itself stays in the scene. The
  // clone must therefore be dropped because of the null reference, not for want of a free stove.
  gm().stoveManager = nullptr;
  gm().assignMeatToStove(another);
  // Asked straight after the call, before a frame passes: the object is marked for removal but can
  // still be read through its pointer.
  EXPECT_TRUE(another->isDestroying());
}

// A burger bun goes to the burger plates (also when it carries both bun kinds), a hot-dog bun to the
// fish plates, anything else nowhere.
TEST_F(RelayTest, BunsAreToldApartByTheirSource) {
  PlateManager& plates = *gm().plateManager;
  GameObject* burger = thing("Burger");
  burger->addComponent<PattyBun>();
  GameObject* hotDog = thing("HotDog");
  hotDog->addComponent<SausagesBun>();
  GameObject* both = thing("Both");
  // The hot-dog kind is added first on purpose. A choice by the first component found would send
  // this bun to the fish plates, so the test shows that PattyBun wins whatever the order.
  both->addComponent<SausagesBun>();
  both->addComponent<PattyBun>();
  GameObject* neither = thing("Neither");
  for (GameObject* bun : {burger, hotDog, both, neither}) gm().clickOnBun(bun);
  // Whole lists are compared, so the order of the calls counts, and so does everything that must
  // be missing: the bun with both kinds may not appear in the second list as well, and the one
  // with neither may not appear in either.
  EXPECT_EQ(plates.pattyBuns, (std::vector<Ref<GameObject>>{burger, both}));
  EXPECT_EQ(plates.sausageBuns, (std::vector<Ref<GameObject>>{hotDog}));
}

// A waffle goes to the iron its tag names; another tag, or a missing jug, gets nowhere.
TEST_F(RelayTest, WafflesFollowTheirTagAndAbsentJugsAreSkipped) {
  GameManager& c = gm();
  GameObject* second = thing("Waffle");
  // The tag has to match exactly. wafle2 picks the second iron, while wafle4 fits none of the
  // three and must not fall back to one of them.
  second->setTag("wafle2");
  GameObject* stray = thing("Stray");
  stray->setTag("wafle4");
  c.wafleFillGlass(second);
  c.wafleFillGlass(stray);
  // All three irons are checked, since the stray waffle could have ended up at any of them. The
  // second list holds exactly one entry, which also rules out a double delivery.
  EXPECT_TRUE(c.waflejuicer1->glassesToFill.empty());
  EXPECT_EQ(c.waflejuicer2->glassesToFill, (std::vector<Ref<GameObject>>{second}));
  EXPECT_TRUE(c.waflejuicer3->glassesToFill.empty());

  // The pointer is kept before the controller's reference is cleared, because the jug lives on in
  // the scene and is needed below to show that neither call reached it. The calls themselves must
  // also get past the null reference without failing.
  BreakFastJuicer* jug = c.juicerBreakfast.get();
  c.juicerBreakfast = nullptr;
  c.breakfastFillGlass(thing("Glass"));
  c.placeJugOnOriginalPlaceBreakfastMode();
  EXPECT_TRUE(jug->glassesToFill.empty());
  EXPECT_EQ(jug->placeJugOnOriginalPlaceCalls, 0);
}

// The level-end dialogs' scene change shows the loading screen; the in-level ads button clicks and
// reports itself.
TEST_F(RelayTest, SceneChangeAndAdsButton) {
  gm().clickOnAdsButton();
  const auto& buttons = SoundManager::instance->buttons;
  const auto& effects = Services::recordedAudio()->effects;
  // Calling back() on an empty list is undefined, so the test must stop here if no sound was
  // played.
  ASSERT_FALSE(effects.empty());
  // Any clip from the button list is accepted, so the test does not depend on which one the sound
  // manager picks.
  EXPECT_NE(std::find(buttons.begin(), buttons.end(), effects.back().clip), buttons.end());
  const auto events = designEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "ad_button_gameplay_clicked"), events.end());

  // Checked first, so that the loading screen seen afterwards is known to come from changeScene()
  // and not from the level's own start.
  EXPECT_FALSE(isShown("Loading"));
  gm().changeScene(2);
  EXPECT_TRUE(isShown("Loading"));
}

}  // namespace
}  // namespace zestoria::test
