#include "stations/NanHolder.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/Nan.h"

namespace zestoria {
namespace {
const IndianDishHolderRow kRow{&GameConstants::upgradeTandoor, "D1_2_Click"};
}  // namespace

NanHolder::NanHolder() : IndianDishHolder(kRow) {}

void NanHolder::takeDish(GameObject* item) {
  if (auto* dish = item->getComponent<Nan>())
    dish->nanHolder = this;
  else
    Log::error(str("NanHolder: '", item->name(), "' is no Nan; it is parked all the same."));
}

}  // namespace zestoria
