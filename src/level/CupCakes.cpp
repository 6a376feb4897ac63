/*
 * Spends one cupcake from the wallet stock per successful tap and sends a stripped copy of the
 * station's picture to a waiting customer. OnPointerClick picks the customer, takes the stock and
 * hands the copy to the level controller, while DoActiveItems prepares stock and visibility at
 * set-up. The stock is read back from the economy object before it is shown, so the label follows
 * the stored number.
 */
#include "level/CupCakes.h"

#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/CustomerManager.h"
#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Text.h"

namespace zestoria {

void CupCakes::OnPointerClick() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!gameManager || !economy) {
    Log::error("CupCakes: no level controller or economy object; the tap gives nothing.");
    return;
  }
  // 1, 2.
  waitingCustomerNumber = gameManager->isAnyCustomerWaiting();
  // The customer is chosen first and both checks come before the subtraction, so a tap without a
  // taker costs nothing.
  if (waitingCustomerNumber == CustomerManager::kNoWaitingCustomer || economy->SET_GET_TOTAL_CUPCAKE_OF_GAME() < 1)
    return;

  // 3.
  economy->SUBTRACT_TOTAL_CUPCAKE_OF_GAME(1);
  showStock(economy->SET_GET_TOTAL_CUPCAKE_OF_GAME());

  // 4. The flying copy is a plain picture: no station of its own, no stock label, no taps.
  GameObject* self = gameObject();
  GameObject* copy = self->engine().instantiate(self, parent.get(), self->transform().position());
  if (!copy) return;
  copy->transform().setLocalEulerAngles({0, 0, 0});
  copy->transform().setLocalScale(1.0f);
  if (Image* picture = copy->getComponent<Image>()) {
    picture->setNativeSize();
    picture->setTapTarget(false);
  }
  if (auto* station = copy->getComponent<CupCakes>()) self->engine().destroy(station);
  // The loop walks a list taken before the first child is destroyed.
  const std::vector<GameObject*> children = copy->children();
  for (GameObject* child : children) self->engine().destroy(child);

  // 5.
  gameManager->giveCupCakeToCustomer(copy, waitingCustomerNumber);
}

void CupCakes::DoActiveItems() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) {
    Log::error("CupCakes: no economy object; the station keeps its stock and look.");
    return;
  }
  int32_t stock = economy->SET_GET_TOTAL_CUPCAKE_OF_GAME();
  if (stock < 0) {
    // Nothing spends below 0; a negative stock is damaged data, treated as empty.
    Log::error(str("CupCakes: stored cupcake stock ", stock, " is below 0; it is treated as empty."));
    // The argument is an amount to add: a stock of -3 passes 3 and ends at 0, after which the
    // refill brings it to 5.
    economy->SET_GET_TOTAL_CUPCAKE_OF_GAME(-stock);
    stock = 0;
  }
  if (stock == 0) economy->SET_GET_TOTAL_CUPCAKE_OF_GAME(kRefill);
  showStock(economy->SET_GET_TOTAL_CUPCAKE_OF_GAME());
  const bool unlocked =
      byDefaultUnlock || Prefs::getInt(GameConstants::unlockItemsStatus + gameObject()->name(), 0) == 1;
  gameObject()->setActive(unlocked);
}

void CupCakes::showStock(int32_t stock) const {
  if (cupcakeText) cupcakeText->setText(std::to_string(stock));
}

}  // namespace zestoria
