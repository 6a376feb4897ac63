#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "level/CustomerManager.h"
#include "level/GameComplete.h"
#include "level/GameManager.h"
#include "platform/AnalyticsService.h"
#include "platform/EngineFixture.h"
#include "platform/Ref.h"
#include "platform/ScriptedRandomSource.h"
#include "serving/OrderServingScript.h"
#include "serving/Plate.h"

namespace zestoria {
class Customer;
class Stove;
class TargetedScript;
class TimerOrCustomer;
}  // namespace zestoria

namespace zestoria::test {

// A servable item of the tests' own, until the plates and glasses exist: it counts its serving
// actions.
class TestServable final : public OrderServingScript {
  Z_COMPONENT(TestServable)
 public:
  int servingActions = 0;
  void onServingAction() override { ++servingActions; }
};

// A plate of the tests' own: it counts the taps no customer wanted.
class TestPlate final : public Plate {
  Z_COMPONENT(TestPlate)
 public:
  int doubleTapCounts = 0;
  void increaseDoubleTapCounter() override { ++doubleTapCounts; }
};

// What the map leaves in the economy object for one level. `rows` are the customers' order rows.
struct LevelRecord {
  int level = 5;
  int subLevel = 1;  // counted from 0
  int time = 0;      // clock seconds; 0 makes a customer level
  int dishes = 0, thumbsUp = 0, coins = 100;
  int keys = 0;
  int customerTime = 40;
  int sideTarget = 0;
  int gpNumber = 1;
  std::vector<int32_t> unlocks;
  std::vector<std::vector<std::string>> rows = {{"A1"}, {"A2"}, {"A1"}, {"A2"}, {"A1"}, {"A2"}};
  int customers = -1;  // the record's customer count; -1: as many as rows

  // n rows "R1" ... "Rn", so a test can tell which row a customer was given.
  static std::vector<std::vector<std::string>> numberedRows(int n);
};

// A restaurant scene built from a level record, the way the game builds it: recording service
// backends, the persistent singletons, then the scene loaded through the engine's scene manager.
// Time advances in fixed steps of 1/60 s; nothing reads a clock of its own.
class LevelTest : public EngineTest {
 protected:
  LevelTest();
  ~LevelTest() override;

  // Fills the economy object's level record field by field.
  void writeRecord(const LevelRecord& record);
  // Writes `record` as level `level`, sub-level `subLevelFrom1` of a small "GameData" text and loads
  // it through ItemsEconomy::initializeData; false when the loader refused it.
  bool loadRecordThroughDefinitions(const LevelRecord& record);
  // Loads the scene through the scene manager and runs the frame in which the controller starts
  // (playGame), so the level clock reads 0 s of level time afterwards.
  void startLevel(const std::string& sceneName = "IndianTables");
  // The unlock positions of the shipped level (its first sub-level).
  static std::vector<int32_t> shippedUnlocks(int level);
  // Writes the record and starts the level.
  void play(const LevelRecord& record, const std::string& sceneName = "IndianTables");

  void frames(int n);
  // Whole frames of 1/60 s, rounded to the nearest.
  void seconds(double s);
  // Seconds of level time since the controller started, in whole frames.
  double levelTime() const;
  // Runs frames until that level time (none when it has passed).
  void untilLevelTime(double s);
  // A tap on the active object of that name, delivered in the next frame (which is run). It reaches
  // the object whatever covers or locks it; end-to-end tests use tapOnScreen.
  void tap(const std::string& objectName);
  // A player's tap: at the drawn centre of the active object of that name, through the hit test, in
  // the next frame (which is run). Fails the test when the hit test would pick another object there
  // (the object is covered, hidden or takes no taps) or when no active object has that name.
  void tapOnScreen(const std::string& objectName);
  void tapOnScreen(GameObject* object);
  // The one-time pop-up over the whole level on a fresh installation, closed by a tap as a player
  // closes it; nothing when it is not shown.
  void closeGirlPopup();
  // One auto-serve boost in stock and the boost unlocked; call before the level starts.
  static void stockAutoServeBoost();
  // The player's tap on the auto-serve button; fails the test when the boost does not run.
  void switchAutoServeOn();
  // The canvas point at the centre of the object's drawn rectangle.
  static Vec2 drawnCentre(const GameObject& object);

  GameObject* object(const std::string& name) const;  // active or not; null when absent
  bool isShown(const std::string& name) const;        // present and active in the hierarchy

  // ---- Tutorial bubbles and locked taps
  // A player's tap at the object's drawn centre would reach it.
  bool reachableByTap(const std::string& name) const;
  // A player's tap there reaches something else, and is made.
  bool refusesTaps(const std::string& name);
  // The bubble is shown just above the object its step is about.
  void expectBubbleOver(int bubble, const std::string& name) const;

  // ---- Cooking and serving by taps
  Stove& stove(const std::string& name) const;
  // The stove's item cooked, tapped onto its plate.
  void tapCooked(const std::string& stoveName);
  // The plate tapped once its customer waits for that dish; it comes home empty.
  void servePlate(const std::string& plateName, const std::string& id);
  // A jug's glass (or cup, bowl, waffle) tapped once its customer waits and it is full.
  void serveGlass(const std::string& glass, const std::string& id);

  // ---- Shipped levels
  // The shipped sub-level (from 0) as the map leaves it in the economy object, in its scene; the
  // wallet at its start is kept for expectShippedWon().
  void playShipped(int level, int subLevel, const std::string& scene);
  // The last customer leaves and the level is won with its own coin target.
  void expectShippedWon();
  // The tutorial flags that playing earlier levels leaves stored.
  static void taught(std::initializer_list<const std::string*> flags);
  // A buffet table goes on until a customer left waiting turns angry; the served count is its best.
  void expectTableEndedByAnAngryCustomer(const std::string& bestKey, int served, double limit = 90);

  GameManager& gm() const;
  CustomerManager& customers() const;
  GameComplete& levelEnd() const;
  TargetedScript& bar() const;
  TimerOrCustomer& clock() const;
  template <typename T>
  T* componentOf(const std::string& name) const {
    GameObject* o = object(name);
    return o ? o->getComponent<T>() : nullptr;
  }

  // ---- Read-outs
  int32_t walletCoins() const;
  int32_t walletGems() const;
  std::string barNumber() const;   // the target bar's progress label
  std::string clockText() const;   // the limit box's label
  // The order rows of the customers seated so far, in the order they were seated (read from the
  // customers as they sit down, frame by frame).
  std::vector<std::vector<std::string>> sentOrders() const;
  size_t customersSent() const { return sentOrders().size(); }
  bool won() const { return levelEnd().levelCompletedShown > 0; }
  std::vector<int> failures() const { return levelEnd().failedReasons; }
  std::vector<std::string> designEvents() const;  // names of the analytics events without parameter

  // ---- Customers
  std::vector<Customer*> pool() const;    // every figure, in pool order
  std::vector<Customer*> seated() const;  // the seated list, in matching order
  // Runs frames until the customer has shown its order and started its patience (at most 30 s).
  void waitForOrder(Customer& customer);
  // A seated customer showing an order that still waits for `id`.
  bool someoneWaitsFor(const std::string& id) const;
  // Runs frames until the condition holds, at most `limit` seconds; whether it holds.
  template <typename Condition>
  bool waitFor(Condition condition, double limit = 60) {
    for (int n = 0; n < static_cast<int>(limit * 60) && !condition(); ++n) frames(1);
    return condition();
  }
  // The first n seated customers, one after another, collect what they earned and walk out; returns
  // in the frame in which the last of them gave up its seat (and the controller counted it out).
  // Collecting plays the coins sound, which draws a random clip.
  void leave(int customers = 1);
  void leave(Customer& customer);
  // The last customer leaves, the rate dialog may ask first (a player answers "not now"), and the
  // level is won with at least that many coins, paid into the wallet.
  void expectWon(int coinsTarget, int32_t walletBefore);
  // No customer waits any more and none is seated: the level sent them all away.
  bool everyCustomerSentAway() const;
  // A servable item on the counter with that product id and price; serve() offers it to the
  // customers as a tap would.
  GameObject* servable(const std::string& productId, int price = 10, bool drink = false);
  GameObject* plate(const std::string& productId, int price = 10);
  void serve(GameObject* item);

  ScriptedRandomSource& random() const;
  static void storeInt(const std::string& key, int value);
  static int storedInt(const std::string& key, int fallback = 0);

 private:
  friend class ScriptedPlayer;  // plays through the harness's taps, clock and read-outs
  void noteSeatedCustomers() const;
  int32_t shippedWalletBefore_ = 0;
  int64_t levelStartFrame_ = 0;
  mutable std::vector<std::vector<std::string>> sentOrders_;
  mutable std::vector<Ref<Customer>> seenSeated_;
};

}  // namespace zestoria::test
