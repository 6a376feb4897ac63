/*
 * Sets a hummus slot's row, whose step is sent as a plate is parked, and links that plate back.
 */
#include "stations/HummusHolder.h"

#include "data/GameConstants.h"
#include "stations/Hummus.h"

namespace zestoria {
namespace {
const IndianDishHolderRow kRow{&GameConstants::upgradeHummusMaking, "D1_2_Click"};
}  // namespace

HummusHolder::HummusHolder() : IndianDishHolder(kRow) {}

void HummusHolder::takeDish(GameObject* item) { claim(item, &Hummus::hummusHolder); }

}  // namespace zestoria
