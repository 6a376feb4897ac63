#pragma once
#include <string>

#include "cooking/FirstFamilyStove.h"
#include "platform/Routine.h"

namespace zestoria {

// The gol-gappa stove; its puris never burn and it shows no smoke. A member of the first stove family
// (see FirstFamilyStove).
//
// The loaded puri's cooked overlay never shows: three puri pictures, children of the item, pop in one
// after another while it cooks. The pop-in is not tracked and nothing stops it; once the item has gone
// to a plate or the bin its pictures go with it and the pop-in's later steps find nothing to pop.
class GolGapppayStove final : public FirstFamilyStove {
  Z_COMPONENT(GolGapppayStove)

 public:
  GolGapppayStove() : FirstFamilyStove(Member::GolGapppay) {}

  std::string puriLook;  // the sprite of the puri pictures; empty: the loaded item's own sprite

  // The pop-in of the puri pictures on the item being loaded.
  Routine AddGolGappay();

 protected:
  void afterRawFadeStarted(GameObject* item) override;
  void beforeCookRoutine(GameObject* item) override;
};

}  // namespace zestoria
