/*
 * Ties the shared drink holder to the sugar-cane glasses' GameConstants key and gives each parked
 * juice glass a pointer back to this slot.
 */
#include "stations/GlassHolder_SugerCane.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/SugerCan_JuiceGlass.h"

namespace zestoria {

GlassHolder_SugerCane::GlassHolder_SugerCane() : DrinkHolder(GameConstants::unlockJuice_Suger_Cane_Glasses) {}

void GlassHolder_SugerCane::placeGlassiOnPosition(GameObject* glass) { park(glass); }

void GlassHolder_SugerCane::takeDrink(GameObject* glass) {
  // The link goes on the drink's own component, so an item lacking that component is only logged.
  if (auto* drink = glass->getComponent<SugerCan_JuiceGlass>())
    drink->glassHolder = this;
  else
    Log::error(str("GlassHolder_SugerCane: '", glass->name(), "' is no SugerCan_JuiceGlass; it is parked all the same."));
}

}  // namespace zestoria
