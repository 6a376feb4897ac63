#pragma once
#include "cooking/TappingItems.h"

namespace zestoria {

// The gol-gappa water source. First version: the level set-up marks it unlocked by default on
// first-band levels 3 and above; the source itself comes with the add-on sources' issue.
class GolGapppayWater final : public TappingItems {
  Z_COMPONENT(GolGapppayWater)
};

}  // namespace zestoria
