#include "stations/GolGappyHolder.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/GolGappy.h"

namespace zestoria {
namespace {
const IndianDishHolderRow kRow{&GameConstants::upgradeGolGappyMaker, "D1_1_Click"};
}  // namespace

GolGappyHolder::GolGappyHolder() : IndianDishHolder(kRow) {}

void GolGappyHolder::takeDish(GameObject* item) {
  if (auto* dish = item->getComponent<GolGappy>())
    dish->golGappyHolder = this;
  else
    Log::error(str("GolGappyHolder: '", item->name(), "' is no GolGappy; it is parked all the same."));
}

}  // namespace zestoria
