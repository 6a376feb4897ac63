/*
 * Supplies the defaults: an empty id, no serving action, and auto-serve that turns taps off.
 */
#include "serving/OrderServingScript.h"

namespace zestoria {

void OrderServingScript::resetProductID() { idOfProduct.clear(); }

void OrderServingScript::onServingAction() {}

void OrderServingScript::autoServePowerUpisActive() {
  isClickable = false;
  isAutoServeOn = true;
}

}  // namespace zestoria
