/*
 * Sums frame time into the elapsed value, one update at a time.
 */
#include "platform/Animator.h"

#include "platform/Time.h"

namespace zestoria {

void Animator::update() { elapsed_ += Time::deltaTime(); }

}  // namespace zestoria
