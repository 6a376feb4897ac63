#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cooking/TappingItems.h"
#include "data/ItemsEconomy.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class GameManager;
class GameObject;
class IndianDishHolder;
class IndianDishesHolderManager;
class ProductsGame;

// The tap-started makers of the Indian counter (the tandoor, the gol-gappa maker, the hummus maker),
// their dishes and the holders the dishes wait on: one design, differing in the constants of a row.
//
// A tap on an idle, clickable maker starts one making: the timer pops up and fills over the stored
// time while a flip-book or a sound loop runs; the maker's own scale tween to where it already is,
// over the same time, is the clock that ends it. Then the maker copies its template dish and hands
// each copy to the hub, which parks it on the first free holder of its kind or destroys it. A maker
// never restarts by itself: every making needs a tap.
struct IndianDishMakerRow {
  const std::string* tierKey;  // step key of the tier (1 to 3 dishes a making)
  ItemsEconomy::Property makingTime;
  const char* name;
  float cloneScale;
  bool soundLoop;               // a sound loop while making, none under instant cook; else a flip-book
  const char* timerHiddenStep;  // tutorial id sent as the timer hides, or none
  const char* makingLog;        // developer lines with the count: on every tap and per dish, or none
  const char* cloneLog;
  void (IndianDishesHolderManager::*place)(GameObject* dish);  // the hub's placing of this dish
};

class IndianDishMaker : public TappingItems {
 public:
  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GameObject> timer;  // its first child's picture is the fill
  bool isWorking = false;
  float timerOfMaker = 0;                 // seconds of the current making
  std::vector<std::string> upgradeImage;  // the maker's picture for tier 1, 2, 3
  bool isInstantCook = false;             // makings take 0 s; never cleared

  void OnPointerClick() override;
  void startMaking();
  void setTime();
  // Shown when its "UnlockItemWithName_" key reads 1 or the scene unlocks it by default; the first
  // showing in the game celebrates once.
  void DoActiveItems();
  void activeInstantCooking() { isInstantCook = true; }

 protected:
  explicit IndianDishMaker(const IndianDishMakerRow& row) : row_(&row) {}
  virtual GameObject* templateDish() const = 0;
  virtual Ref<GameObject>& lastClone() = 0;
  virtual int32_t dishesToMake() const = 0;
  virtual RoutineHandle& makingRoutine() = 0;
  virtual Routine whileMaking() = 0;
  virtual void showMaking(bool /*shown*/) {}

  // Tier 0, 1 or 2 by the row's step key, and the maker's picture of that tier.
  size_t tier() const;
  void showTierPicture(size_t tier);
  // The refresh of the tandoor and the gol-gappa maker: shown by the unlock key, the tier's picture
  // and `count` of 1, 2 or 3 dishes, then the template dish's look.
  void upgradeByTier(int32_t& count);
  void refreshTemplate();
  // One pass over the frames on the object's picture, a frame every making time / frames seconds.
  Routine flipBook(Ref<GameObject> on, std::vector<std::string> frames);
  void logCount(const char* line) const;

 private:
  void finish();
  void send(GameObject* dish);
  const IndianDishMakerRow* row_;
};

// A dish made by a maker, parked on a holder: served on a tap, or by itself in auto-serve mode; once
// served it frees its holder (the maker waits for its next tap). A dish on its way to a customer takes
// no tap and no automatic pass, so it is paid once.
struct IndianDishRow {
  std::string (ProductsGame::*productId)() const;
  ItemsEconomy::Property price;
  const std::string* tutorialFlag;  // a tap hides the hint while this flag reads 1; none for no hint
  const std::string* tierKey;       // the picture by this maker tier, or
  const char* lookCounter;          // by this stored counter (0, 1, 2)
};

class IndianDish : public OrderServingScript {
 public:
  Ref<GameManager> gameManager;
  std::vector<std::string> upgradedImage;  // the dish's picture for look 1, 2, 3
  int32_t priceOfItem = 0;                 // scene value; the price comes from the economy
  int32_t unlockNumber = 0;                // scene value; nothing reads it

  void onPointerClick() override;
  void onServingAction() override;
  // The picture of the look; it keeps its size.
  void upgradeItem();
  void deleteObject();
  // The automatic serve: only parked, in auto-serve mode and not yet sent.
  void serveAuto();

 protected:
  explicit IndianDish(const IndianDishRow& row) : row_(&row) {}
  virtual IndianDishHolder* holder() const = 0;

 private:
  void serve();
  const IndianDishRow* row_;
};

// One holder slot of a maker's dish: opened by its stored step key; a dish handed to it flies in by
// way of movePosition and takes taps once it has arrived.
struct IndianDishHolderRow {
  const std::string* slotKey;
  const char* placedStep;  // tutorial id sent on every placement
};

class IndianDishHolder : public Component {
 public:
  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GameObject> movePosition;
  bool isFree = true;
  bool isLocked = false;
  int32_t unlockedNumber = 0;  // the digit of the slot's stored key
  float scaleOfItem = 1;       // the scale a dish pops to on arrival
  float timeToReach = 0.3f;    // seconds of the last leg of the flight

  // The slot opens when its key + unlockedNumber reads 1; otherwise nothing changes.
  void upgradeItem();
  void serveItemAuto();
  void autoServePowerUpisActive();
  // The served dish leaves the slot.
  void release();
  GameObject* parked() const { return const_cast<IndianDishHolder*>(this)->parkedDish().get(); }

 protected:
  explicit IndianDishHolder(const IndianDishHolderRow& row) : row_(&row) {}
  void park(GameObject* dish);
  virtual Ref<GameObject>& parkedDish() = 0;
  virtual void takeDish(GameObject* dish) = 0;  // the dish's holder reference
  // Sets the dish's holder reference to this holder; something else is parked all the same (logged).
  template <typename Dish, typename Holder>
  void claim(GameObject* item, Ref<Holder> Dish::*holderOfDish) {
    if (auto* dish = item->getComponent<Dish>())
      dish->*holderOfDish = static_cast<Holder*>(this);
    else
      notADish(item);
  }

 private:
  IndianDish* parkedItem() const;
  void notADish(GameObject* item) const;
  const IndianDishHolderRow* row_;
};

}  // namespace zestoria
