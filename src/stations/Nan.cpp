/*
 * Binds the naan's product id, price, tutorial flag and tandoor tier key to the shared dish code,
 * with nanHolder as its holder.
 */
#include "stations/Nan.h"

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "stations/NanHolder.h"

namespace zestoria {
namespace {
const IndianDishRow kRow{&ProductsGame::nan_ID, ItemsEconomy::Property::PRICE_OF_NAN, &GameConstants::nanClickedToturial,
                         &GameConstants::upgradeTandoor, nullptr};
}  // namespace

Nan::Nan() : IndianDish(kRow) {}

IndianDishHolder* Nan::holder() const { return nanHolder.get(); }

}  // namespace zestoria
