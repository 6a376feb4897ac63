/*
 * Drives a restaurant level frame by frame for the tests and reads its state back. The constructor
 * installs the recording services and starts the persistent objects. A level record then goes into
 * ItemsEconomy, by hand or through its loader, and startLevel loads the scene on top of it, so the
 * order is record, start, then taps and waits. Waits and taps advance time through frames(), which
 * also notes who has sat down, while the read-outs look up objects by name in the running scene.
 */
#include "level/LevelHarness.h"

#include <sstream>

#include <algorithm>
#include <cmath>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/Customer.h"
#include "level/CustomerStayPosition.h"
#include "level/TargetedScript.h"
#include "level/TimerOrCustomer.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "scenes/PersistentObjects.h"
#include "scenes/RestaurantScene.h"
#include "cooking/Stove.h"
#include "serving/DishPlate.h"
#include "stations/JugGlass.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"

namespace zestoria::test {
namespace {

// Finds an object of that name anywhere below the roots, active or not.
GameObject* findAnywhere(GameObject* root, const std::string& name) {
  if (root->name() == name) return root;
  // Depth first in child order, a parent before its children, so the first hit wins when several
  // objects share a name.
  for (GameObject* child : root->children())
    if (GameObject* hit = findAnywhere(child, name)) return hit;
  return nullptr;
}

// A picture or a text is enough, but it has to be enabled as well as a tap target. The result only
// adds a hint to the failure message of tapOnScreen; the hit test itself decides whether a tap
// passes.
bool pictureTakesTaps(const GameObject& o) {
  const auto* image = o.getComponent<Image>();
  const auto* text = o.getComponent<Text>();
  return (image && image->enabled() && image->tapTarget()) || (text && text->enabled() && text->tapTarget());
}

// Adds the quotes and escapes nothing, so order ids must not contain quotes or backslashes.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// n = 3 gives {"R1"}, {"R2"}, {"R3"}, one single-slot order per customer; n = 0 gives no rows.
std::vector<std::vector<std::string>> LevelRecord::numberedRows(int n) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= n; ++i) rows.push_back({"R" + std::to_string(i)});
  return rows;
}

// The preferences and static values are set before step(), so the persistent objects that start in
// that frame already find them.
LevelTest::LevelTest() {
  Services::useRecorders();
  RemoteValues::discardInstance();
  CustomAnalytics::ConsentValue = -1;
  Prefs::setInt("ConsentValue", 2);  // analytics events are sent only with consent
  // The free first use of the auto-serve boost stands the first level above 20 still; its own tests
  // clear this.
  Prefs::setInt(GameConstants::autoServeBoostFirstUse, 1);
  // The lambda keeps its own copy of the name, because it runs later, when the scene is loaded.
  for (const char* name : kRestaurantScenes)
    engine.scenes().registerScene(name, [scene = std::string(name)](Engine& e) { buildRestaurantScene(e, scene); });
  ensurePersistentObjects(engine);
  // The economy object loads the shipped level data when it starts; the record is written after.
  step();
}

// These values are static and outlive the test, so they are put back for the next one.
LevelTest::~LevelTest() {
  CustomAnalytics::ConsentValue = -1;
  RemoteValues::discardInstance();
}

// Goes round the loader. A later initializeData (playShipped, shippedUnlocks) loads another level
// into the same economy object, so write the record last before starting the level.
void LevelTest::writeRecord(const LevelRecord& r) {
  ItemsEconomy& e = *ItemsEconomy::instance;
  e.levelNumber = r.level;
  e.subLevelNumber = r.subLevel;
  e.targetTime = r.time;
  e.targetDishes = r.dishes;
  e.targetThumbsUp = r.thumbsUp;
  e.targetCoins = r.coins;
  e.targetKeys = r.keys;
  e.targetCustomerTime = r.customerTime;
  e.sideTarget = r.sideTarget;
  e.gpNumber = r.gpNumber;
  e.unlockItemNumbers = r.unlocks;
  e.levelDataList = r.rows;
  // A negative count means one customer per row: the six default rows give 6. A count of 0 is kept
  // as 0.
  e.totalCustomerOfLevel = r.customers >= 0 ? r.customers : static_cast<int32_t>(r.rows.size());
}

// Level 5 with sub-level 1 becomes five empty levels followed by one that holds two equal
// sub-levels, and is then loaded with initializeData(5, 2), because the loader counts sub-levels
// from 1. The record's own customer count is not part of the text.
bool LevelTest::loadRecordThroughDefinitions(const LevelRecord& r) {
  // Levels before r.level are empty; the level has sub-levels 0 .. r.subLevel, all alike.
  std::ostringstream subLevel;
  subLevel << "[{\"Time\": " << r.time << ", \"Dishes\": " << r.dishes << ", \"Thumbs Up\": " << r.thumbsUp
           << ", \"Coins\": " << r.coins << ", \"Key\": " << r.keys << ", \"Customer Time\": " << r.customerTime
           << ", \"Side Target Number\": " << r.sideTarget << ", \"GP_NO\": " << r.gpNumber << ", \"Unlock Items\": [";
  for (size_t i = 0; i < r.unlocks.size(); ++i) subLevel << (i ? ", " : "") << r.unlocks[i];
  subLevel << "], \"Customers\": [";
  for (size_t c = 0; c < r.rows.size(); ++c) {
    subLevel << (c ? ", " : "") << "{";
    // The slot keys count from 1: the row {"A1", "B2"} is written as {"Order 1": "A1", "Order 2":
    // "B2"}.
    for (size_t slot = 0; slot < r.rows[c].size(); ++slot)
      subLevel << (slot ? ", " : "") << quoted("Order " + std::to_string(slot + 1)) << ": " << quoted(r.rows[c][slot]);
    subLevel << "}";
  }
  subLevel << "]}]";

  std::ostringstream text;
  text << "{\"Levels\": [";
  for (int level = 0; level < r.level; ++level) text << "[], ";
  text << "[";
  for (int k = 0; k <= r.subLevel; ++k) text << (k ? ", " : "") << subLevel.str();
  text << "]]}";

  ItemsEconomy& e = *ItemsEconomy::instance;
  // When the text is refused, the && skips initializeData and the result is false.
  return e.loadDefinitions(text.str()) && e.initializeData(r.level, r.subLevel + 1);
}

// Loading the level is a side effect that stays in the economy object, so call this before writing
// a record, not between the record and the start of the level.
std::vector<int32_t> LevelTest::shippedUnlocks(int level) {
  // The economy object read the shipped levels when it started.
  ItemsEconomy& e = *ItemsEconomy::instance;
  EXPECT_TRUE(e.initializeData(level, 1)) << "no shipped level " << level;
  return e.unlockItemNumbers;
}

void LevelTest::startLevel(const std::string& sceneName) {
  engine.scenes().loadScene(sceneName);
  step();  // built at the end of this frame
  step();  // the controller starts
  // Level time counts from this frame, after the two frames spent on building and starting. The
  // notes on seated customers are cleared too, so a second level in the same test starts its own
  // list.
  levelStartFrame_ = Time::frameCount();
  sentOrders_.clear();
  seenSeated_.clear();
}

// Looks at the seats after every single frame, so a customer who comes and goes during a long wait
// is still recorded.
void LevelTest::frames(int n) {
  for (int i = 0; i < n; ++i) {
    step();
    noteSeatedCustomers();
  }
}

// The added 0.5 rounds to the nearest frame, so 0.8 s is 48 frames even if the division comes out
// just below 48.
void LevelTest::seconds(double s) { frames(static_cast<int>(s / kStep + 0.5)); }

double LevelTest::levelTime() const { return static_cast<double>(Time::frameCount() - levelStartFrame_) * kStep; }

// The target is a frame number counted from the level's start, so rounding does not add up over
// several calls. With the start at frame 3, 2 s means frame 123; called at frame 100, it runs 23
// frames.
void LevelTest::untilLevelTime(double s) {
  const int64_t target = levelStartFrame_ + static_cast<int64_t>(std::llround(s / kStep));
  frames(static_cast<int>(std::max<int64_t>(0, target - Time::frameCount())));
}

// Const because the read-out sentOrders() calls it; the two lists it changes are mutable. Without
// a customer manager in the scene it leaves them as they are.
void LevelTest::noteSeatedCustomers() const {
  auto* manager = componentOf<CustomerManager>("CustomerManager");
  if (!manager) return;
  // A figure seated since the last look is a new customer; one cannot leave and sit down again
  // within a frame, because its walk out takes longer.
  std::vector<Ref<Customer>> now;
  for (const Ref<Customer>& c : manager->customerOnTableList) {
    if (!c) continue;
    if (std::find(seenSeated_.begin(), seenSeated_.end(), c) == seenSeated_.end()) sentOrders_.push_back(c->sentOrderRow);
    now.push_back(c);
  }
  // Replaced, not extended: a figure that has left drops out, so when the same figure is seated
  // again later it counts as a new customer.
  seenSeated_ = std::move(now);
}

std::vector<std::vector<std::string>> LevelTest::sentOrders() const {
  // Catches customers seated since the last frames() call. Repeating the look in the same frame
  // adds nothing, because those figures are already in seenSeated_.
  noteSeatedCustomers();
  return sentOrders_;
}

std::vector<Customer*> LevelTest::pool() const {
  std::vector<Customer*> out;
  for (const Ref<Customer>& c : customers().customer)
    if (c) out.push_back(c.get());
  return out;
}

std::vector<Customer*> LevelTest::seated() const {
  std::vector<Customer*> out;
  for (const Ref<Customer>& c : customers().customerOnTableList)
    if (c) out.push_back(c.get());
  return out;
}

// A running patience coroutine is the sign that the order is shown. The wait ends after 30 * 60 =
// 1800 frames, which is 30 s, and the reference is tested again in each round because the figure
// could vanish while frames run.
void LevelTest::waitForOrder(Customer& customer) {
  const Ref<Customer> c(&customer);
  for (int n = 0; n < 30 * 60 && c && c->timerCoroutineOfCustomer.isNull(); ++n) frames(1);
  ASSERT_TRUE(c && !c->timerCoroutineOfCustomer.isNull()) << "the customer never showed its order";
}

void LevelTest::leave(int customers) {
  for (int i = 0; i < customers; ++i) {
    Customer* next = nullptr;
    // The seated list is read afresh for each customer, since the previous leave changed it.
    // Figures that no longer wait are passed over.
    for (Customer* c : seated())
      if (c->isWaiting) {
        next = c;
        break;
      }
    ASSERT_NE(next, nullptr) << "no seated customer to leave";
    leave(*next);
  }
}

void LevelTest::leave(Customer& customer) {
  const Ref<Customer> c(&customer);
  waitForOrder(customer);
  // One frame apart at least, so that the level-end check that the previous leave started (2 s,
  // as long as collecting and leaving takes) has looked before this customer is gone.
  frames(1);
  c->collectReward();
  // Collecting only starts the departure; the seat is free once customerStayPosition is cleared,
  // which is awaited for up to 30 s.
  for (int n = 0; n < 30 * 60 && c && c->customerStayPosition; ++n) frames(1);
  ASSERT_TRUE(c && !c->customerStayPosition) << "the customer never gave up its seat";
}

bool LevelTest::everyCustomerSentAway() const {
  if (!seated().empty()) return false;
  // Empty seats are not enough: a figure of the pool may be waiting without being in the seated
  // list.
  for (Customer* c : pool())
    if (c->isWaiting) return false;
  return true;
}

// The object's name contains the product id, for example "TestServable A1", so tests can also find
// it by name. The price goes through the item's own setter method.
GameObject* LevelTest::servable(const std::string& productId, int price, bool drink) {
  GameObject* o = engine.createObject("TestServable " + productId);
  o->transform().setLocalPosition({0, -300, 0});
  auto* item = o->addComponent<TestServable>();
  item->idOfProduct = productId;
  item->PRICE_OF_SERVING_ITEM(price);
  item->isDrink = drink;
  item->isClickable = true;
  return o;
}

GameObject* LevelTest::plate(const std::string& productId, int price) {
  GameObject* o = engine.createObject("TestPlate " + productId);
  o->transform().setLocalPosition({0, -300, 0});
  auto* item = o->addComponent<TestPlate>();
  item->idOfProduct = productId;
  item->PRICE_OF_SERVING_ITEM(price);
  item->isClickable = true;
  return o;
}

// Calls the controller directly, without a hit test and without running a frame, so the caller has
// to advance time before looking at anything that needs it.
void LevelTest::serve(GameObject* item) { gm().clickedOnItemForServing(item); }

void LevelTest::play(const LevelRecord& record, const std::string& sceneName) {
  writeRecord(record);
  startLevel(sceneName);
}

// Waits up to 30 s for either the rate dialog or the win, because the dialog may hold the win back
// until it is answered. walletBefore has to be read before the level pays out, as the wallet must
// have grown beyond it.
void LevelTest::expectWon(int coinsTarget, int32_t walletBefore) {
  ASSERT_TRUE(waitFor([&] { return isShown("RateDialogue") || won(); }, 30)) << "the level did not end";
  if (isShown("RateDialogue")) {
    seconds(1);
    tapOnScreen("NotNowButton");
  }
  EXPECT_TRUE(won());
  EXPECT_TRUE(failures().empty());
  EXPECT_GE(gm().currentCoins, coinsTarget);
  EXPECT_GT(walletCoins(), walletBefore);
}

void LevelTest::tap(const std::string& objectName) {
  GameObject* o = engine.findObject(objectName);
  ASSERT_NE(o, nullptr) << "no active object named " << objectName;
  // Handed straight to the object, without a hit test. A failed ASSERT above returns from this
  // helper only; the calling test runs on.
  engine.tap(o);
  frames(1);
}

Vec2 LevelTest::drawnCentre(const GameObject& o) {
  const RectTransform& t = o.transform();
  // The pivot is the local origin, so the centre lies (0.5 - pivot) * size away from it. A 200 x
  // 100 rectangle with pivot (0, 0.5) has its centre at (100, 0); with pivot (0.5, 0.5) it is the
  // origin itself.
  const Vec3 centre = t.transformPoint({(0.5f - t.pivot().x) * t.size().x, (0.5f - t.pivot().y) * t.size().y, 0});
  return {centre.x, centre.y};
}

void LevelTest::tapOnScreen(const std::string& objectName) {
  GameObject* o = engine.findObject(objectName);
  ASSERT_NE(o, nullptr) << "no active object named " << objectName;
  tapOnScreen(o);
}

void LevelTest::tapOnScreen(GameObject* o) {
  ASSERT_NE(o, nullptr) << "no object to tap";
  ASSERT_TRUE(o->activeInHierarchy()) << o->name() << " is hidden";
  const Vec2 at = drawnCentre(*o);
  // The target is checked before the tap is sent, so a covered object fails the test without the
  // tap landing on whatever covers it.
  GameObject* hit = engine.hitTest(at);
  ASSERT_EQ(hit, o) << "a tap at the centre of " << o->name() << " (" << at.x << ", " << at.y << ") "
                    << (hit ? "reaches " + hit->name() : std::string("reaches no tap target"))
                    << (pictureTakesTaps(*o) ? "" : "; " + o->name() + " takes no taps (no enabled picture with taps on)");
  engine.tapAt(at);
  frames(1);
}

void LevelTest::stockAutoServeBoost() {
  Prefs::setInt(GameConstants::isautoServeCustomersUnlocked, 1);
  Prefs::setInt(GameConstants::numberOfAutoServeCustomerBoosts, 1);
}

void LevelTest::switchAutoServeOn() {
  tapOnScreen("AutoServeButton");
  const auto* boost = componentOf<AutoServeCustomerBoost>("AutoServeButton");
  ASSERT_TRUE(boost && boost->isActive) << "the auto-serve boost did not start";
}

void LevelTest::closeGirlPopup() {
  if (!isShown("GirlPopup")) return;
  tapOnScreen("GirlPopup");
  ASSERT_FALSE(isShown("GirlPopup")) << "the pop-up stayed after a tap";
}

// Finds hidden objects too, unlike the engine.findObject lookup that the taps use. The roots are
// searched in order and the first match wins.
GameObject* LevelTest::object(const std::string& name) const {
  for (GameObject* root : engine.roots())
    if (GameObject* hit = findAnywhere(root, name)) return hit;
  return nullptr;
}

bool LevelTest::isShown(const std::string& name) const {
  GameObject* o = object(name);
  // An object that is active itself still counts as hidden when one of its parents is inactive.
  return o && o->activeInHierarchy();
}

GameManager& LevelTest::gm() const {
  auto* c = componentOf<GameManager>("GameManager");
  EXPECT_NE(c, nullptr);
  return *c;
}
CustomerManager& LevelTest::customers() const { return *componentOf<CustomerManager>("CustomerManager"); }
// The level-end component sits on the same object as the controller, hence the shared name.
GameComplete& LevelTest::levelEnd() const { return *componentOf<GameComplete>("GameManager"); }
TargetedScript& LevelTest::bar() const { return *componentOf<TargetedScript>("TargetBar"); }
TimerOrCustomer& LevelTest::clock() const { return *componentOf<TimerOrCustomer>("TimerOrCustomer"); }

int32_t LevelTest::walletCoins() const { return ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(); }
int32_t LevelTest::walletGems() const { return ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(); }

std::string LevelTest::barNumber() const { return componentOf<Text>("TargetCurrentText")->text(); }
std::string LevelTest::clockText() const { return componentOf<Text>("LimitText")->text(); }

// Events that carry a parameter are left out. The consent stored in the constructor is what lets
// events through at all.
std::vector<std::string> LevelTest::designEvents() const {
  std::vector<std::string> names;
  for (const auto& event : Services::recordedAnalytics()->events)
    if (event.parameter.empty()) names.push_back(event.name);
  return names;
}

ScriptedRandomSource& LevelTest::random() const { return *Services::scriptedRandom(); }

void LevelTest::storeInt(const std::string& key, int value) { Prefs::setInt(key, value); }
int LevelTest::storedInt(const std::string& key, int fallback) { return Prefs::getInt(key, fallback); }

// A hidden object both fails the test and returns false, so a missing object cannot pass as one
// that merely refuses taps.
bool LevelTest::reachableByTap(const std::string& name) const {
  GameObject* o = object(name);
  EXPECT_TRUE(o && o->activeInHierarchy()) << name << " is not shown";
  return o && o->activeInHierarchy() && engine.hitTest(drawnCentre(*o)) == o;
}

bool LevelTest::refusesTaps(const std::string& name) {
  // Asked before the tap, because the tap may change what is shown. The tap is made in either
  // case, so a test can check afterwards that nothing happened.
  const bool refused = !reachableByTap(name);
  if (GameObject* o = object(name)) engine.tapAt(drawnCentre(*o));
  frames(1);
  return refused;
}

void LevelTest::expectBubbleOver(int bubble, const std::string& name) const {
  const std::string bubbleName = "TutorialBubble" + std::to_string(bubble);
  ASSERT_TRUE(isShown(bubbleName)) << "bubble " << bubble << " for " << name;
  const Vec3 b = object(bubbleName)->transform().position();
  const Vec3 o = object(name)->transform().position();
  // Compares the pivot positions, not the drawn centres: x may differ by half a unit at most, and
  // the bubble's y must be strictly greater.
  EXPECT_NEAR(b.x, o.x, 0.5f) << bubbleName << " over " << name;
  EXPECT_GT(b.y, o.y) << bubbleName << " over " << name;
}

Stove& LevelTest::stove(const std::string& name) const {
  auto* s = componentOf<Stove>(name);
  EXPECT_NE(s, nullptr) << name;
  return *s;
}

void LevelTest::tapCooked(const std::string& stoveName) {
  Stove& s = stove(stoveName);
  ASSERT_TRUE(waitFor([&] { return s.hasDoneCook; }, 15)) << stoveName << " never finished";
  // The item is read from the stove only after cooking is done, and the tap has to pass the hit
  // test. The stove being free one frame later shows that a plate accepted the item.
  tapOnScreen(s.itemOnStove.get());
  ASSERT_TRUE(s.isFree) << "no plate took the item of " << stoveName;
}

// The customer is awaited first, since a tap nobody wants would not send the plate. The plate must
// already hold the finished dish; this helper does not assemble it.
void LevelTest::servePlate(const std::string& plateName, const std::string& id) {
  ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(id); })) << "nobody came for " << id;
  const auto* plate = componentOf<DishPlate>(plateName);
  ASSERT_NE(plate, nullptr) << plateName;
  ASSERT_EQ(plate->idOfProduct, id);
  tapOnScreen(plateName);
  ASSERT_TRUE(plate->isSentToCustomer) << id << " was not taken";
  // Waits up to 5 s until the plate is visible again without its main item, so the next dish can
  // be started right after this call.
  ASSERT_TRUE(waitFor([&] { return plate->gameObject()->activeInHierarchy() && !plate->isMainItemPlaced; }, 5));
}

void LevelTest::serveGlass(const std::string& glass, const std::string& id) {
  ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(id); })) << "nobody came for " << id;
  auto* item = componentOf<JugGlass>(glass);
  ASSERT_NE(item, nullptr) << glass;
  ASSERT_TRUE(waitFor([&] { return item->isFilled; }, 20)) << glass << " was never filled";
  seconds(0.8);  // the full glass grows into view first
  tapOnScreen(glass);
  ASSERT_TRUE(item->isSentToCustomer) << id << " was not taken";
}

// The loader fills the record here, so writeRecord is not involved. The wallet is read right after
// the start, before any customer has been served, which gives expectShippedWon() its baseline.
void LevelTest::playShipped(int level, int subLevel, const std::string& scene) {
  ASSERT_TRUE(ItemsEconomy::instance->initializeData(level, subLevel + 1)) << "no shipped level " << level;
  startLevel(scene);
  shippedWalletBefore_ = walletCoins();
  closeGirlPopup();
}

// The coin target comes from the running controller, so this must be called while the level's
// scene is still loaded.
void LevelTest::expectShippedWon() { expectWon(gm().targetLCoins, shippedWalletBefore_); }

void LevelTest::taught(std::initializer_list<const std::string*> flags) {
  for (const std::string* flag : flags) storeInt(*flag, 1);
}

void LevelTest::expectTableEndedByAnAngryCustomer(const std::string& bestKey, int served, double limit) {
  ASSERT_TRUE(waitFor([&] { return !failures().empty(); }, limit)) << "no rule ended the table";
  // The whole list is compared, so a second reason, or the same one reported twice, fails too. The
  // best count must be stored by now, while the dialog gets another second to appear.
  EXPECT_EQ(failures(), std::vector<int>{2});  // an angry customer
  EXPECT_EQ(storedInt(bestKey), served);
  seconds(1);
  EXPECT_TRUE(isShown("LevelFailDialogue"));
}

// Uses the same sign of a shown order as waitForOrder, so a customer who is seated but has not
// ordered yet does not count. One matching slot of a larger order is enough.
bool LevelTest::someoneWaitsFor(const std::string& id) const {
  for (Customer* c : seated())
    if (c->isWaiting && !c->timerCoroutineOfCustomer.isNull())
      for (const std::string& slot : c->orderID)
        if (slot == id) return true;
  return false;
}

}  // namespace zestoria::test
