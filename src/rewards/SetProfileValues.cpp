/*
 * Two routines that only wait and change nothing in the dialog.
 */
#include "rewards/SetProfileValues.h"

namespace zestoria {

Routine SetProfileValues::startAnimation() { co_await nextFrame(); }

Routine SetProfileValues::waitForAnim(int) { co_await seconds(1.0); }

}  // namespace zestoria
