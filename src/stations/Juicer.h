#pragma once
#include "stations/JugStation.h"

namespace zestoria {

// The juice jug (table layout 0), the first row of the jug stations. It fills one glass at a time
// where the glass stands: the glass vanishes, the jug pauses 0.4 s, then pours for the stored fill
// time while its timer fills; the full glass pops back and the jug reports the end of the fill
// through the level controller, whose hub scan asks for the next glass. It is free again before its
// last 0.1 s turn, so a request during that turn starts the next fill at once.
//
// A fill takes 0.4 s + the fill time + 0.1 s from an accepted request to the scan.
class Juicer final : public JugStation {
  Z_COMPONENT(Juicer)

 public:
  // The fill request for a glass object, passed on by the controller from the glass hub.
  void jugFillGlass(GameObject* glass) { request(glass); }

 protected:
  const Row& row() const override;
  void reportFilled(JugGlass& glass) override;
};

}  // namespace zestoria
