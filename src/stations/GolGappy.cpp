/*
 * Sets a gol-gappa plate's row and holder; the null tutorial flag keeps taps from hiding the hint,
 * and the tier key picks its look.
 */
#include "stations/GolGappy.h"

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "stations/GolGappyHolder.h"

namespace zestoria {
namespace {
const IndianDishRow kRow{&ProductsGame::golGappy_ID, ItemsEconomy::Property::PRICE_OF_GOL_GAPPY, nullptr,
                         &GameConstants::upgradeGolGappyMaker, nullptr};
}  // namespace

GolGappy::GolGappy() : IndianDish(kRow) {}

IndianDishHolder* GolGappy::holder() const { return golGappyHolder.get(); }

}  // namespace zestoria
