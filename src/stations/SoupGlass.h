#pragma once
#include "stations/JugGlass.h"

namespace zestoria {

class GlassHolderManager;

// A soup bowl ("S1"). The soup pot fills it only when the soup button picks it, in a fixed 3 s, with
// the bowl's own timer and busy flag; a served bowl waits empty for the next press.
class SoupGlass final : public JugGlass {
  Z_COMPONENT(SoupGlass)

 public:
  Ref<GlassHolderManager> glassHolderManager;

  Ref<GameObject> timer;   // this bowl's timer; its child 0 carries a fill image
  bool isWorking = false;  // this bowl is being filled

  // The soup button picked this bowl: a fill request through the glass hub.
  void OnSoupGlassClickedToFill();

 protected:
  const Row& row() const override;
  void requestFill() override;
  void offer() override;
  void afterServedReset() override;
};

}  // namespace zestoria
