/*
 * Looks up the row's named path at start and runs an endless tween of its own object along it.
 */
#include "menus/PathLoop.h"

#include "platform/PointPath.h"
#include "platform/Tween.h"

namespace zestoria {

void PathLoop::start() {
  const PointPath* path = PointPath::find(row_.path);
  if (!path) return;  // logged
  Tweens::path(gameObject(), path->points, row_.secondsPerPass).ease(row_.ease).loops(-1, LoopType::Restart);
}

}  // namespace zestoria
