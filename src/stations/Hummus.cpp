/*
 * Sets a hummus plate's row and holder for the shared dish code.
 */
#include "stations/Hummus.h"

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "stations/HummusHolder.h"

namespace zestoria {
namespace {
// Raised by the hummus price upgrade.
constexpr const char* kLookCounter = "hummasUpdateCounter";
// The tier key must stay null here: upgradeItem() tries it first and would then never read the
// look counter.
const IndianDishRow kRow{&ProductsGame::hummus_ID, ItemsEconomy::Property::PRICE_OF_HUMMUS,
                         &GameConstants::hummusClickedToturial, nullptr, kLookCounter};
}  // namespace

Hummus::Hummus() : IndianDish(kRow) {}

IndianDishHolder* Hummus::holder() const { return hummusHolder.get(); }

}  // namespace zestoria
