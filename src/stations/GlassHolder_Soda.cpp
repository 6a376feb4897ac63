/*
 * Ties the shared drink holder to the soda glasses' GameConstants key and gives each parked soda
 * glass a pointer back to this slot.
 */
#include "stations/GlassHolder_Soda.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/Glass_Soda.h"

namespace zestoria {

GlassHolder_Soda::GlassHolder_Soda() : DrinkHolder(GameConstants::unlockSodaGlasses) {}

void GlassHolder_Soda::placeGlassOnPosition(GameObject* glass) { park(glass); }

void GlassHolder_Soda::takeDrink(GameObject* glass) {
  // The link is what the glass's holder() returns; a glass without it has no holder.
  if (auto* drink = glass->getComponent<Glass_Soda>())
    drink->glassHolder = this;
  else
    Log::error(str("GlassHolder_Soda: '", glass->name(), "' is no Glass_Soda; it is parked all the same."));
}

}  // namespace zestoria
