#include "stations/HummusHolder.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/Hummus.h"

namespace zestoria {
namespace {
const IndianDishHolderRow kRow{&GameConstants::upgradeHummusMaking, "D1_2_Click"};
}  // namespace

HummusHolder::HummusHolder() : IndianDishHolder(kRow) {}

void HummusHolder::takeDish(GameObject* item) {
  if (auto* dish = item->getComponent<Hummus>())
    dish->hummusHolder = this;
  else
    Log::error(str("HummusHolder: '", item->name(), "' is no Hummus; it is parked all the same."));
}

}  // namespace zestoria
