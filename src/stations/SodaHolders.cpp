/*
 * Parks a soda glass on a table or discards it, so a caller cannot count on the glass still
 * existing after the call.
 */
#include "stations/SodaHolders.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "stations/GlassHolder_Soda.h"

namespace zestoria {

void placeOnFirstFreeHolder(const std::vector<Ref<GlassHolder_Soda>>& holders, GameObject* glass) {
  if (!glass) return;
  for (size_t i = 0; i < holders.size(); ++i) {
    GlassHolder_Soda* holder = holders[i].get();
    // Empty references in the list are passed over too.
    if (!holder || !holder->isFree || holder->isLocked) continue;
    holder->placeGlassOnPosition(glass);
    return;
  }
  glass->engine().destroy(glass);
}

}  // namespace zestoria
