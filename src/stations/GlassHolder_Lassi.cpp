/*
 * Ties the shared drink holder to the lassi glasses' GameConstants key and gives each parked lassi
 * glass a pointer back to this slot.
 */
#include "stations/GlassHolder_Lassi.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/Glass_Lassi.h"

namespace zestoria {

GlassHolder_Lassi::GlassHolder_Lassi() : DrinkHolder(GameConstants::unlockLassiGlasses) {}

void GlassHolder_Lassi::placeLassiOnPosition(GameObject* glass) { park(glass); }

void GlassHolder_Lassi::takeDrink(GameObject* glass) {
  // The link is what the glass's holder() returns; a glass without it has no holder.
  if (auto* drink = glass->getComponent<Glass_Lassi>())
    drink->glassHolder = this;
  else
    Log::error(str("GlassHolder_Lassi: '", glass->name(), "' is no Glass_Lassi; it is parked all the same."));
}

}  // namespace zestoria
