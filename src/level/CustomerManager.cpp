#include "level/CustomerManager.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/Customer.h"
#include "level/CustomerStayPosition.h"
#include "level/GameComplete.h"
#include "level/GameManager.h"
#include "level/PowerUp.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "serving/OrderServingScript.h"
#include "serving/Plate.h"
#include "services/AdsManager.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

// The pool is reordered on these levels so that the figures come in turn.
constexpr int kRotatingLevels[] = {1, 20};
constexpr int kAngryCustomerFailReason = 2;

// The serving flight: shrink, fly to the slot, grow, shrink.
constexpr float kFlightScale = 0.5f;
constexpr float kFlightSeconds = 0.4f;
constexpr float kGrow = 0.15f, kGrowSeconds = 0.15f;
constexpr float kShrink = 0.2f, kShrinkSeconds = 0.1f;
// The coin pop, each step a factor of the slot's scale (z kept).
constexpr float kCoinPopSteps[][2] = {{1.1f, 0.3f}, {0.75f, 0.3f}, {0.75f, 1.3f}, {0.0001f, 0.3f}};
constexpr size_t kCoinPopStepCount = sizeof(kCoinPopSteps) / sizeof(kCoinPopSteps[0]);

SoundManager* sound() { return SoundManager::instance.get(); }

void addToStored(const std::string& key) { Prefs::setInt(key, saturatingAdd(Prefs::getInt(key, 0), 1)); }

// Scales `target` through the coin pop's steps from `step` on.
void coinPopStep(Ref<GameObject> target, Vec3 slotScale, size_t step) {
  if (!target.alive() || step >= kCoinPopStepCount) return;
  const float f = kCoinPopSteps[step][0];
  Tweens::scale(target.get(), Vec3{slotScale.x * f, slotScale.y * f, slotScale.z}, kCoinPopSteps[step][1])
      .onComplete([target, slotScale, step] { coinPopStep(target, slotScale, step + 1); });
}

}  // namespace

void CustomerManager::start() {
  servedCustomerforEndless = 0;
  Prefs::setInt(servedCustomersForEndless, 0);
}

bool CustomerManager::isBuffet() const { return AdsManager::CURRMODE == AdsManager::MODE_BUFFET_TABLE1; }

bool CustomerManager::autoServeBoostActive() const {
  const GameManager* gm = gameManager.get();
  const PowerUp* bar = gm ? gm->powerUps.get() : nullptr;
  const AutoServeCustomerBoost* boost = bar ? bar->autoServe.get() : nullptr;
  return boost && boost->isActive;
}

// =====================================================================================================
// Seating

void CustomerManager::giveSendBack() {
  // Outside buffet mode the controller then counts this row as not sent and offers it again.
  if (isBuffet() || !gameManager) return;
  if (gameManager->customerCounter > 0) --gameManager->customerCounter;
}

void CustomerManager::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int isThumbsUpTarget) {
  // A figure is taken only when it can sit down: one taken without a seat would be neither shown
  // nor ever leave, and its row would never be offered again, so a customer level could not end.
  auto seat = std::find_if(customerStayPosition.begin(), customerStayPosition.end(),
                           [](const Ref<CustomerStayPosition>& s) { return s && !s->isOccupied; });
  auto free = std::find_if(customer.begin(), customer.end(), [](const Ref<Customer>& c) { return c && !c->isSent; });
  if (seat == customerStayPosition.end() || free == customer.end()) {
    giveSendBack();
    return;
  }
  const Ref<Customer> taken = *free;
  taken->isSent = true;
  taken->isWaiting = true;

  // On these levels the figures come in turn: the one taken goes to the end of the pool, the others
  // keep their order.
  const int level = gameManager ? gameManager->levelNumber : 0;
  if (std::find(std::begin(kRotatingLevels), std::end(kRotatingLevels), level) != std::end(kRotatingLevels)) {
    customer.erase(free);
    customer.push_back(taken);
  }

  (*seat)->isOccupied = true;
  customerOnTableList.push_back(taken);
  taken->customerStayPosition = *seat;
  taken->sendCustomerWithOrder(orderIDs, isThumbsUpTarget);
}

// =====================================================================================================
// Serving

void CustomerManager::clickedOnItem(GameObject* clickedItem) {
  OrderServingScript* item = clickedItem ? clickedItem->getComponent<OrderServingScript>() : nullptr;
  if (!item) {
    Log::error(str("CustomerManager: '", clickedItem ? clickedItem->name() : "nothing",
                   "' was offered to the customers but is not a servable item; ignored."));
    return;
  }
  // An item without a product id (reset after a match, or never named) is no product: it matches
  // nothing, not even a slot whose id is empty.
  if (!item->idOfProduct.empty()) {
    for (const Ref<Customer>& ref : customerOnTableList) {
      Customer* c = ref.get();
      if (!c || !c->isWaiting) continue;
      Log::info("Game to Customer");
      for (size_t i = 0; i < c->orderID.size(); ++i) {
        if (item->idOfProduct != c->orderID[i]) continue;
        if (SoundManager* s = sound()) s->itemThrowSound(1);
        item->isSentToCustomer = true;
        c->orderID[i] = Customer::kServedSlot;
        item->resetProductID();
        serveItem(c, i, item);
        return;
      }
    }
  }
  // Nobody wants it: a plate counts the tap toward its double tap (unless auto-serve is on); any
  // other item stays where it is.
  if (!autoServeBoostActive())
    if (auto* plate = dynamic_cast<Plate*>(item)) plate->increaseDoubleTapCounter();
}

void CustomerManager::serveItem(Customer* toCustomer, size_t slotIndex, OrderServingScript* servable) {
  GameObject* itemObject = servable->gameObject();
  GameObject* slot = slotIndex < toCustomer->orders.size() ? toCustomer->orders[slotIndex].get() : nullptr;
  const Ref<CustomerManager> self(this);
  const Ref<Customer> customerRef(toCustomer);
  const Ref<OrderServingScript> item(servable);
  const Ref<GameObject> slotRef(slot);
  const Ref<GameObject> object(itemObject);

  // 4. The item has arrived: the customer is paid for it and the item resets itself.
  auto arrived = [self, customerRef, item, slotRef, object] {
    if (!self.alive() || !item.alive()) return;
    if (slotRef)
      for (GameObject* icon : slotRef->children()) icon->setActive(false);
    if (SoundManager* s = sound()) s->itemRecieveSound(1);
    const int32_t price = item->priceOfServingItem;
    if (Customer* c = customerRef.get()) {
      c->rewardOfItems = saturatingAdd(c->rewardOfItems, price);
      c->getDishesAndSet();
      c->gotFood();
      if (self->gameManager) self->gameManager->adComboCoins(price, c->gameObject());
    }
    item->onServingAction();
    self->dishServed(object.get());
  };
  // 3. Over the slot: the slot goes, a coin pops, the item shrinks.
  auto landed = [self, slotRef, object, arrived] {
    if (!self.alive() || !object.alive()) return;
    if (slotRef) {
      slotRef->setActive(false);
      self->popCoin(slotRef.get());
    }
    Tweens::scale(object.get(), object->transform().localScale().x - kShrink, kShrinkSeconds).onComplete(arrived);
  };
  // 1, 2. Fly to the slot, then grow a little.
  object->transform().setLocalScale(kFlightScale);
  const Vec3 target = slot ? slot->transform().position() : toCustomer->transform().position();
  Tweens::move(itemObject, target, kFlightSeconds).onComplete([object, landed] {
    if (!object.alive()) return;
    Tweens::scale(object.get(), object->transform().localScale().x + kGrow, kGrowSeconds).onComplete(landed);
  });
}

void CustomerManager::popCoin(GameObject* slot) {
  GameObject* box = slot->parent();
  GameObject* coin = GameObject::create(Customer::kCoinPopTag, box);
  coin->setTag(Customer::kCoinPopTag);
  auto* image = coin->addComponent<Image>(coinsImage);
  image->setTapTarget(false);
  image->setNativeSize();
  coin->transform().setPosition(slot->transform().position());
  coin->transform().setLocalScale(0.0f);
  coinPopStep(Ref<GameObject>(coin), slot->transform().localScale(), 0);
}

// =====================================================================================================
// Patience, cupcakes and power-ups

int CustomerManager::isAnyCustomerWaiting() {
  if (customerOnTableList.empty()) return kNoWaitingCustomer;
  float best = gameManager ? static_cast<float>(gameManager->targetLCustomerTime) : 0.0f;
  int index = 0;
  bool found = false;
  for (size_t i = 0; i < customerOnTableList.size(); ++i) {
    const Customer* c = customerOnTableList[i].get();
    if (!c || !c->isWaiting) continue;
    found = true;
    if (best >= c->timeOfCustomer) {
      index = static_cast<int>(i);
      best = c->timeOfCustomer;
    }
  }
  return found ? index : kNoWaitingCustomer;
}

void CustomerManager::giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber) {
  if (waitingCustomerNumber < 0 || static_cast<size_t>(waitingCustomerNumber) >= customerOnTableList.size() ||
      !customerOnTableList[static_cast<size_t>(waitingCustomerNumber)]) {
    Log::error(str("CustomerManager: a cupcake for seated customer ", waitingCustomerNumber, " of ",
                   customerOnTableList.size(), "; nobody takes it."));
    if (cupCake) cupCake->engine().destroy(cupCake);
    return;
  }
  customerOnTableList[static_cast<size_t>(waitingCustomerNumber)]->giveCupCakeToCustomer(cupCake);
}

void CustomerManager::setTotalTimeOfCustomer(int seconds) {
  for (const Ref<Customer>& c : customer)
    if (c) c->setTimeOfCustomer(seconds);
}

void CustomerManager::activeHappyCustomerPowerUp() {
  for (const Ref<Customer>& c : customer)
    if (c) c->isAutoOn = true;
}

void CustomerManager::autoServePowerUpisActive() {
  for (const Ref<Customer>& c : customer)
    if (c) c->autoServePowerUpisActive();
}

void CustomerManager::resetCustomer() {
  for (const Ref<Customer>& c : customer)
    if (c) c->resetCustomer();
  customerOnTableList.clear();
}

// =====================================================================================================
// Counters and relays

void CustomerManager::customerServed() {
  if (isBuffet()) {
    servedCustomerforEndless = saturatingAdd(servedCustomerforEndless, 1);
    Prefs::setInt(servedCustomersForEndless, servedCustomerforEndless);
  }
  addToStored(GameConstants::customerServingCounter);
}

void CustomerManager::dishServed(GameObject* item) {
  addToStored(GameConstants::dishServingCounter);
  addToStored(GameConstants::dishServingCounterForAchive);
  const OrderServingScript* servable = item ? item->getComponent<OrderServingScript>() : nullptr;
  if (servable && servable->isDrink) {
    addToStored(GameConstants::drinkServingCounter);
    addToStored(GameConstants::drinkServingCounterForAchive);
  }
}

void CustomerManager::customerIsAngry(int sideTargetNumber) {
  if (gameManager) gameManager->setSideTargetStatus(sideTargetNumber);
  if (!isBuffet()) return;
  GameComplete* dialogs = gameManager ? gameManager->getComponent<GameComplete>() : nullptr;
  if (dialogs)
    dialogs->levelFailed(kAngryCustomerFailReason);
  else
    Log::error("CustomerManager: an angry customer on a buffet table, but no level-end dialogs to fail the level.");
}

void CustomerManager::removecustomerFromList(Customer* leaving) {
  auto it = std::find(customerOnTableList.begin(), customerOnTableList.end(), leaving);
  if (it != customerOnTableList.end()) customerOnTableList.erase(it);
}

void CustomerManager::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
  if (gameManager) gameManager->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
}

void CustomerManager::sendNextCustomer() {
  if (gameManager) gameManager->sendNextCustomer();
}

void CustomerManager::sendIDForTutorial(const std::string& id) {
  if (gameManager) gameManager->sendIDForTutorial(id);
}

void CustomerManager::serveReadyItems() {
  if (gameManager) gameManager->serveReadyItems();
}

}  // namespace zestoria
