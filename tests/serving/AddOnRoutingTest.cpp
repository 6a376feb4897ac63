// An add-on portion goes to the first plate whose admission test for it passes, into that test's
// slot; with none it is destroyed, and the burger's add-ons shake the burger station first.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "services/SoundManager.h"
#include "serving/AdOn1.h"
#include "serving/AdOn1_1.h"
#include "serving/AdOn1_2.h"
#include "serving/AdOn1_3.h"
#include "serving/AdOn1_4.h"
#include "serving/AdOn2.h"
#include "serving/AdOn2_1.h"
#include "serving/AdOn2_2.h"
#include "serving/AdOn2_3.h"
#include "serving/AdOn2_4.h"
#include "serving/AdOn3.h"
#include "serving/AdOn3_1.h"
#include "serving/AdOn3_2.h"
#include "serving/AdOn3_3.h"
#include "serving/AdOn3_4.h"
#include "serving/AdOn4.h"
#include "serving/AdOn4_1.h"
#include "serving/AdOn4_2.h"
#include "serving/AdOn4_3.h"
#include "serving/AdOn4_4.h"
#include "serving/AdOn4_5.h"
#include "serving/BreadAdOn.h"
#include "serving/ButterAdOn.h"
#include "serving/CakePlate.h"
#include "serving/ChickenAdOn.h"
#include "serving/ChiniesRicePlate.h"
#include "serving/ChocolateAdOn.h"
#include "serving/CreamPurpleAdOn.h"
#include "serving/CreamRedAdOn.h"
#include "serving/CreamYellowAdOn.h"
#include "serving/DosaPlate.h"
#include "serving/EggPlate.h"
#include "serving/FishChinesePlate.h"
#include "serving/FishKatchupAdOn.h"
#include "serving/FishMusterdAdOn.h"
#include "serving/FishPlate.h"
#include "serving/FishSaladAdOn.h"
#include "serving/FriesPlate.h"
#include "serving/GhingaSaladAdOn.h"
#include "serving/GhinghaOrangesAdOn.h"
#include "serving/GhinghaPlate.h"
#include "serving/GolGappayPlate.h"
#include "serving/GolGapppayDheeAdOn.h"
#include "serving/GolGapppayWater.h"
#include "serving/JalaibiPlate.h"
#include "serving/MandiPlate.h"
#include "serving/OnionPlate.h"
#include "serving/PanCakeAdOn.h"
#include "serving/PanCakePlate.h"
#include "serving/PattyPlate.h"
#include "serving/PlatesTest.h"
#include "serving/PlatterKatchupAdOn.h"
#include "serving/PlatterPlate.h"
#include "serving/PlatterSaladAdOn.h"
#include "serving/PooriPlate.h"
#include "serving/PrathaPlate.h"
#include "serving/PurpleBerryAdOn.h"
#include "serving/ShashlikPlate.h"
#include "serving/ShawarmaPlate.h"
#include "serving/StrawbrryAdOn.h"

namespace zestoria::test {
namespace {

using M = PlateManager;

// What a row builds for one run of the test. The test fills it after the scene is playing, so
// these raw pointers refer to objects of that scene, and the two functions let the test read the
// slot and make portions without knowing the plate or add-on type.
struct Made {
  GameObject* portion = nullptr;
  Plate* expected = nullptr;
  Plate* skipped = nullptr;
  std::function<bool()> landed;        // the slot the row fills, on the expected plate
  std::function<GameObject*()> again;  // another portion of the same add-on
};

// Rows are created when the suite is registered, before a scene exists. A row therefore holds just
// literals and numbers, and leaves every scene object to make, which the test calls later.
struct AddOnCase {
  const char* addOn;
  bool vegetable;          // through the vegetable entry, else the sauce and sweet entry
  const char* tutorialId;  // the step the row sends; nullptr: none
  int level;               // the one level it is sent on (0: every level)
  std::function<Made(PlatesTest&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AddOnCase. A failing row is then shown by its add-on's name instead of a dump of its bytes.
void PrintTo(const AddOnCase& c, std::ostream* os) { *os << c.addOn; }

// The usual readiness step. Being a template, it can serve as row's default argument for each
// plate kind that has isMainItemPlaced.
template <typename P>
void mainItemOn(P& plate) {
  plate.isMainItemPlaced = true;
}

// Two plates of the kind made ready for the add-on; the first has the row's slot filled already, so
// the portion must pass it by.
template <typename A, typename P>
AddOnCase row(const char* addOn, bool vegetable, std::vector<Ref<P>> M::*list, std::type_identity_t<bool P::*> slot,
              const char* id = nullptr, int level = 0, void (*ready)(P&) = &mainItemOn<P>) {
  // Everything is captured by value because the lambda runs long after row has returned. P is
  // deduced from list alone: the type_identity_t around slot keeps it out of deduction, so a flag
  // declared in a base class of the plate still converts.
  return {addOn, vegetable, id, level, [=](PlatesTest& t) {
            // The order of these two calls matters: the test expects First to be asked, and passed
            // over, before Second.
            P* first = t.addPlate(list, "First");
            P* second = t.addPlate(list, "Second");
            if (ready) {
              ready(*first);
              ready(*second);
            }
            // Filled after ready has run, and on First alone, so the two plates differ in nothing
            // but this flag.
            first->*slot = true;
            auto another = [&t, addOn] { return t.portion<A>(addOn); };
            // The slot is read when landed is called, not here, so the test sees the value that
            // routing leaves behind. The first portion is made at once, the next one when again is
            // called.
            return Made{another(), second, first, [second, slot] { return second->*slot; }, another};
          }};
}

// For rows whose slot is isMainItemPlaced itself (AdOn4_2 and AdOn4_5). The default step would
// fill that slot on Second too, and no plate would be left to take the portion.
template <typename P>
void noMainItem(P&) {}
void pooriWithBhaji(PooriPlate& p) { p.isMainItemPlaced = p.isBhajiPlaced = true; }
// Shared by the two pratha rows, AdOn2_3 and AdOn4_3, which enter through different entries and
// fill different slots.
void prathaWithKabab(PrathaPlate& p) { p.isMainItemPlaced = p.isKababPlaced = true; }
// Used by the AdOn1_4 row. AdOn3_4 goes to the same plate kind with the main item alone, so the
// two rows also show that their admission tests differ.
void shawarmaWithMeat(ShawarmaPlate& p) { p.isMainItemPlaced = p.isBreadPlaced = p.isMeatPlaced = true; }
// Used by the AdOn4_4 row; AdOn2_4, on the same plate kind, gets by with the main item alone.
void mandiWithMeat(MandiPlate& p) { p.isMainItemPlaced = p.isMeatPlaced = true; }

constexpr bool kVegetable = true, kSauce = false;

// Several add-ons may share a slot: the three creams fill isAdOn1Added of a cake plate, while
// chocolate and the two berries fill isAdOn2Added. They don't disturb each other, since every row
// runs as a test of its own with its own two plates.
std::vector<AddOnCase> addOnRows() {
  // The ButterAdOn row, for example, gives two egg plates with their main item, sets isAdOn2Added
  // on First, plays on level 5, and expects the butter on Second and the step "A3" sent.
  return {
      row<ButterAdOn>("ButterAdOn", kVegetable, &M::eggPlates, &EggPlate::isAdOn2Added, "A3", 5),
      row<GolGapppayWater>("GolGapppayWater", kVegetable, &M::golGapppayPlates, &GolGappayPlate::isAdOn1Added, "A3", 5),
      row<GolGapppayDheeAdOn>("GolGapppayDheeAdOn", kVegetable, &M::golGapppayPlates, &GolGappayPlate::isAdOn2Added,
                              "A3", 5),
      row<GhingaSaladAdOn>("GhingaSaladAdOn", kVegetable, &M::ghinghaPlates, &GhinghaPlate::isAdOn2Added, "A3", 5),
      row<GhinghaOrangesAdOn>("GhinghaOrangesAdOn", kVegetable, &M::ghinghaPlates, &GhinghaPlate::isAdOn1Added),
      row<BreadAdOn>("BreadAdOn", kVegetable, &M::eggPlates, &EggPlate::isAdOn1Added, "EggCookedPlate"),
      row<ChocolateAdOn>("ChocolateAdOn", kVegetable, &M::cakePlates, &CakePlate::isAdOn2Added, "A3", 5),
      row<PurpleBerryAdOn>("PurpleBerryAdOn", kVegetable, &M::cakePlates, &CakePlate::isAdOn2Added, "A3", 5),
      row<StrawbrryAdOn>("StrawbrryAdOn", kVegetable, &M::cakePlates, &CakePlate::isAdOn2Added, "A3", 5),
      row<CreamPurpleAdOn>("CreamPurpleAdOn", kVegetable, &M::cakePlates, &CakePlate::isAdOn1Added, "A3", 5),
      row<CreamRedAdOn>("CreamRedAdOn", kVegetable, &M::cakePlates, &CakePlate::isAdOn1Added, "A3", 5),
      row<CreamYellowAdOn>("CreamYellowAdOn", kVegetable, &M::cakePlates, &CakePlate::isAdOn1Added, "A3", 5),
      row<AdOn1>("AdOn1", kVegetable, &M::pattyPlates, &PattyPlate::isAdOn1Added, "A3", 5),
      row<AdOn2>("AdOn2", kVegetable, &M::pattyPlates, &PattyPlate::isAdOn2Added),
      row<AdOn1_1>("AdOn1_1", kVegetable, &M::shashlikPlates, &ShashlikPlate::isAdOn1Added, "A3_0", 25),
      row<AdOn4_1>("AdOn4_1", kVegetable, &M::chiniesRicePlates, &ChiniesRicePlate::isAdOn3Added),
      row<AdOn1_2>("AdOn1_2", kVegetable, &M::dosaPlates, &DosaPlate::isAdOn1Added, "A3_1", 50),
      row<AdOn4_2>("AdOn4_2", kVegetable, &M::onionPlates, &OnionPlate::isMainItemPlaced, "B2_1", 0,
                   &noMainItem<OnionPlate>),
      row<AdOn2_3>("AdOn2_3", kVegetable, &M::prathaPlates, &PrathaPlate::isAdOn3Added, nullptr, 0, &prathaWithKabab),
      row<AdOn2_4>("AdOn2_4", kVegetable, &M::mandiPlates, &MandiPlate::isMandiSaledPlaced, "B3_3", 127),
      row<AdOn4_5>("AdOn4_5", kVegetable, &M::friesPlates, &FriesPlate::isMainItemPlaced, nullptr, 0,
                   &noMainItem<FriesPlate>),

      row<FishSaladAdOn>("FishSaladAdOn", kSauce, &M::fishChinesePlates, &FishChinesePlate::isAdOn4Added),
      row<PlatterSaladAdOn>("PlatterSaladAdOn", kSauce, &M::platterPlates, &PlatterPlate::isAdOn4Added),
      row<PanCakeAdOn>("PanCakeAdOn", kSauce, &M::panCakePlates, &PanCakePlate::isAdOn4Added),
      row<ChickenAdOn>("ChickenAdOn", kSauce, &M::eggPlates, &EggPlate::isAdOn3Added),
      row<FishMusterdAdOn>("FishMusterdAdOn", kSauce, &M::fishChinesePlates, &FishChinesePlate::isAdOn5Added),
      row<FishKatchupAdOn>("FishKatchupAdOn", kSauce, &M::fishChinesePlates, &FishChinesePlate::isAdOn3Added),
      row<PlatterKatchupAdOn>("PlatterKatchupAdOn", kSauce, &M::platterPlates, &PlatterPlate::isAdOn3Added),
      row<AdOn4_4>("AdOn4_4", kSauce, &M::mandiPlates, &MandiPlate::isAdOn2Added, nullptr, 0, &mandiWithMeat),
      row<AdOn3>("AdOn3", kSauce, &M::pattyPlates, &PattyPlate::isAdOn3Added),
      row<AdOn4>("AdOn4", kSauce, &M::fishPlates, &FishPlate::isAdOn3Added),
      row<AdOn3_1>("AdOn3_1", kSauce, &M::shashlikPlates, &ShashlikPlate::isAdOn3Added),
      row<AdOn2_1>("AdOn2_1", kSauce, &M::chiniesRicePlates, &ChiniesRicePlate::isAdOn2Added, "B3_0", 27),
      row<AdOn3_2>("AdOn3_2", kSauce, &M::dosaPlates, &DosaPlate::isAdOn3Added),
      row<AdOn2_2>("AdOn2_2", kSauce, &M::pooriPlates, &PooriPlate::isAdOn2Added, nullptr, 0, &pooriWithBhaji),
      row<AdOn4_3>("AdOn4_3", kSauce, &M::prathaPlates, &PrathaPlate::isAdOn2Added, "B3_2", 92, &prathaWithKabab),
      row<AdOn1_3>("AdOn1_3", kSauce, &M::jalaibiPlates, &JalaibiPlate::isAdOn1Added, "A3_2", 90),
      row<AdOn3_3>("AdOn3_3", kSauce, &M::jalaibiPlates, &JalaibiPlate::isAdOn3Added),
      row<AdOn1_4>("AdOn1_4", kSauce, &M::shawarmaPlates, &ShawarmaPlate::isAdOn1Added, "A3_3", 125, &shawarmaWithMeat),
      row<AdOn3_4>("AdOn3_4", kSauce, &M::shawarmaPlates, &ShawarmaPlate::isAdOn3Added),
  };
}

class AddOnRoutingTest : public PlatesTest, public ::testing::WithParamInterface<AddOnCase> {
 public:
  // Both portions of a run pass through here, so the refused one takes the same entry as the
  // accepted one.
  void route(GameObject* portion) {
    if (GetParam().vegetable)
      gm().clickeOnVegitable(portion);
    else
      gm().clickeOnSauce(portion);
  }
};

TEST_P(AddOnRoutingTest, TheFirstPlateThatAdmitsItTakesItElseItIsDestroyed) {
  const AddOnCase& c = GetParam();
  playScene();
  // Set before the portion is routed, because the tutorial step depends on it: AdOn1_1 sends
  // "A3_0" on level 25. With 0 the scene's own level stays.
  if (c.level) gm().levelNumber = c.level;
  const Made made = c.make(*this);

  route(made.portion);
  EXPECT_TRUE(made.landed());
  // The flag and the move into the plate's holder are separate effects, so each is checked.
  EXPECT_EQ(made.portion->parent(), made.expected->parentOfItems.get());
  EXPECT_FALSE(made.portion->isDestroying());
  // First's flag was true from the start and can't show whether the portion went there; its empty
  // holder can.
  EXPECT_EQ(made.skipped->parentOfItems->childCount(), 0u);
  if (c.tutorialId) {
    EXPECT_TRUE(sent(c.tutorialId)) << c.tutorialId;
  }

  // Both slots are taken now: the next portion finds no plate.
  GameObject* next = made.again();
  // First was filled by the row and Second by the portion above. landed would still be true here,
  // so destruction is what tells that this one was refused.
  route(next);
  EXPECT_TRUE(next->isDestroying());
}

// The add-on's name becomes part of the test's name, so it has to be unique among the rows.
INSTANTIATE_TEST_SUITE_P(EveryRow, AddOnRoutingTest, ::testing::ValuesIn(addOnRows()),
                         [](const auto& info) { return std::string(info.param.addOn); });

// ---- Rows with a rule of their own

class AddOnRulesTest : public PlatesTest {
 public:
  void SetUp() override { playScene(); }
};

// A portion of an add-on that no plate kind takes, or none at all, goes nowhere: it is destroyed.
TEST_F(AddOnRulesTest, APortionOfNoKnownAddOnIsDestroyed) {
  // A bare object without an add-on component, so there is no type by which a plate could admit
  // it.
  GameObject* stranger = GameObject::create("Stranger");
  gm().clickeOnVegitable(stranger);
  EXPECT_TRUE(stranger->isDestroying());
  GameObject* other = GameObject::create("Other");
  gm().clickeOnSweet(other);
  EXPECT_TRUE(other->isDestroying());
}

// A burger add-on that no burger plate takes shakes both burger buttons, with the error buzz, before
// it is destroyed; a second shake during the first is dropped.
TEST_F(AddOnRulesTest, ABurgerAddOnThatNoPlateTakesShakesTheBurgerStation) {
  // The plate is there but its main item is not, so the refusal comes from the admission test and
  // not from an empty list.
  addPlate(&M::pattyPlates, "Burger");  // no patty yet
  GameObject* buns = GameObject::create("BunButton");
  GameObject* patty = GameObject::create("PattyButton");
  // A place away from the origin, so that returning to it can be told from being reset to zero.
  buns->transform().setLocalPosition({100, 0, 0});
  plates().BunButton = buns;
  plates().PattyButton = patty;
  // The playing scene may have recorded effects already; the count below starts from here.
  const size_t buzzesBefore = Services::recordedAudio()->effects.size();

  GameObject* ketchup = portion<AdOn3>("KETCHUP");
  gm().clickeOnSauce(ketchup);
  EXPECT_TRUE(ketchup->isDestroying());
  EXPECT_TRUE(plates().isAnimRunningBun);
  EXPECT_TRUE(plates().isAnimRunningPatty);
  size_t buzzes = 0;
  for (size_t i = buzzesBefore; i < Services::recordedAudio()->effects.size(); ++i)
    buzzes += Services::recordedAudio()->effects[i].clip == SoundManager::instance->errorBuzz;
  // One buzz for each of the two buttons.
  EXPECT_EQ(buzzes, 2u);

  // Far enough into the shake to catch the button away from its place; the last check needs this
  // position.
  frames(3);
  const Vec3 during = buns->transform().position();
  // Refused as well, while both buttons still shake. A second shake starting now could take the
  // displaced position for its resting place, which is why the exact position is checked at the
  // end.
  gm().clickeOnVegitable(portion<AdOn1>("VEGI_MIX_0"));
  frames(30);
  EXPECT_FALSE(plates().isAnimRunningBun);
  EXPECT_EQ(buns->transform().position(), (Vec3{100, 0, 0}));
  EXPECT_NE(during, buns->transform().position());
}

// A burger add-on that is taken presses its source: entry 0, 1 or 2 of the controller's unlock list.
TEST_F(AddOnRulesTest, ATakenBurgerAddOnPressesItsSource) {
  PattyPlate* plate = addPlate(&M::pattyPlates, "Burger");
  plate->isMainItemPlaced = true;
  // AdOn2 belongs to entry 1, counted from zero.
  GameObject* lettuceSource = gm().unlockItemsbyLevel.at(1).get();
  ASSERT_NE(lettuceSource, nullptr);
  gm().clickeOnVegitable(portion<AdOn2>("LETTUCE"));
  EXPECT_TRUE(plate->isAdOn2Added);
  // The press is sampled twice: near its smallest, about 0.7 after 6 frames, with a wide tolerance
  // because the scale is still moving, and back at full size after 14 frames, with a tight one.
  frames(6);
  EXPECT_NEAR(lettuceSource->transform().localScale().x, 0.7f, 0.05f);
  frames(8);
  EXPECT_NEAR(lettuceSource->transform().localScale().x, 1.0f, 1e-4f);
}

// The gol-gappa water leaves its second picture behind when a plate takes it.
TEST_F(AddOnRulesTest, TheGolGappaWaterHidesItsSecondChild) {
  GolGappayPlate* plate = addPlate(&M::golGapppayPlates, "GolGappa");
  plate->isMainItemPlaced = true;
  GameObject* water = portion<GolGapppayWater>("GOLGAPPA_WATER");
  // The children's order decides which one is hidden, so Cup has to be created before Drops.
  GameObject::create("Cup", water);
  GameObject* drops = GameObject::create("Drops", water);
  gm().clickeOnVegitable(water);
  EXPECT_TRUE(plate->isAdOn1Added);
  EXPECT_FALSE(drops->activeSelf());
}

// A dish plate on its way to a customer takes no add-on: the portion goes to the next plate, or
// nowhere.
TEST_F(AddOnRulesTest, APlateOnItsWayToACustomerTakesNoAddOn) {
  GhinghaPlate* flying = addPlate(&M::ghinghaPlates, "Flying");
  flying->isMainItemPlaced = true;
  // The main item is placed and the slot is free, so this flag alone makes the plate refuse. With
  // no other plate added, the oranges end up destroyed.
  flying->isSentToCustomer = true;
  GameObject* oranges = portion<GhinghaOrangesAdOn>("LOBSTER_ORANGES");
  gm().clickeOnVegitable(oranges);
  EXPECT_TRUE(oranges->isDestroying());
  EXPECT_FALSE(flying->isAdOn1Added);
}

}  // namespace
}  // namespace zestoria::test
