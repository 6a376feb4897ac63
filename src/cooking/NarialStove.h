#pragma once
#include "cooking/FirstFamilyStove.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The coconut cutting station; it cuts in a quarter of the patty time, never burns, and hands the cut
// coconut to a plate itself. A member of the first stove family (see FirstFamilyStove).
//
// The loaded coconut stays invisible: the station's own knife, whole coconut and cut piece show the
// cutting, a sequence of tweens started 0.25 s after the timer shows. It acts only on the station and
// runs to its end beside the cook routine, whatever happens to the coconut.
class NarialStove final : public FirstFamilyStove {
  Z_COMPONENT(NarialStove)

 public:
  NarialStove();

  Ref<GameObject> knife;           // the knife that chops
  Ref<GameObject> NarialOnStove;   // the whole coconut on the board
  Ref<GameObject> NarialPiece1;    // the cut piece

  // The knife sequence, called by name.
  void PlayKnifeAnimation();

 protected:
  void beforeCookRoutine(GameObject* item) override;
};

}  // namespace zestoria
