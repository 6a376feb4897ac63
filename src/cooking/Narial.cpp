/*
 * Walks the coconut plates in order and stops at the first one that settles the answer; nothing is
 * changed, so the gate can be asked on each tap.
 */
#include "cooking/Narial.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "serving/NarialPlate.h"

namespace zestoria {

bool Narial::copyMayGoOn() const {
  constexpr size_t kPlatesLookedAt = 3;
  if (narialPlates.size() < kPlatesLookedAt)
    Log::error(str("Narial: '", gameObject()->name(), "' knows ", narialPlates.size(), " coconut plates, needs ",
                   kPlatesLookedAt, "; a missing plate counts as locked and full."));
  auto plate = [this](size_t i) -> const NarialPlate* {
    return i < narialPlates.size() ? narialPlates[i].get() : nullptr;
  };
  auto full = [](const NarialPlate* p) { return !p || p->isMainItemPlaced; };
  auto locked = [](const NarialPlate* p) { return !p || p->isLocked; };

  // Plate 0's lock is not consulted here, only whether it is full.
  if (!full(plate(0))) return true;
  if (locked(plate(1))) return false;
  // With plates 0 and 1 full and just two entries, plate 2 counts as locked, so no copy.
  if (full(plate(1)) && (locked(plate(2)) || full(plate(2)))) return false;
  return true;
}

}  // namespace zestoria
