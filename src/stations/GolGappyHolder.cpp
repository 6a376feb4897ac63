/*
 * Sets a gol-gappa slot's row, whose step is sent as a plate is parked, and links that plate back
 * to the slot.
 */
#include "stations/GolGappyHolder.h"

#include "data/GameConstants.h"
#include "stations/GolGappy.h"

namespace zestoria {
namespace {
const IndianDishHolderRow kRow{&GameConstants::upgradeGolGappyMaker, "D1_1_Click"};
}  // namespace

GolGappyHolder::GolGappyHolder() : IndianDishHolder(kRow) {}

void GolGappyHolder::takeDish(GameObject* item) { claim(item, &GolGappy::golGappyHolder); }

}  // namespace zestoria
