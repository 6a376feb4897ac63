/*
 * Gives the shared holder code its tandoor key and tutorial id, and names nanHolder as the field
 * to claim.
 */
#include "stations/NanHolder.h"

#include "data/GameConstants.h"
#include "stations/Nan.h"

namespace zestoria {
namespace {
const IndianDishHolderRow kRow{&GameConstants::upgradeTandoor, "D1_2_Click"};
}  // namespace

NanHolder::NanHolder() : IndianDishHolder(kRow) {}

void NanHolder::takeDish(GameObject* item) { claim(item, &Nan::nanHolder); }

}  // namespace zestoria
