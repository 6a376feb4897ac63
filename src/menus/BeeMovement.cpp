/*
 * Sends the object along a named point path in an endless tween. The start is a delayed call by
 * name, so awake must bind that name before start asks for it.
 */
#include "menus/BeeMovement.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/PointPath.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {
constexpr float kStartDelaySeconds = 2.0f;
constexpr float kSecondsPerPass = 5.0f;
}  // namespace

void BeeMovement::awake() { bindInvoke("BeeMovementStart", &BeeMovement::BeeMovementStart); }

void BeeMovement::start() { invoke("BeeMovementStart", kStartDelaySeconds); }

void BeeMovement::BeeMovementStart() {
  const char* name = birdNumber == 1 ? "BeesMovement" : birdNumber == 2 ? "buterflyMovement" : nullptr;
  if (!name) return;
  const PointPath* path = PointPath::find(name);
  if (!path) return;  // logged
  // Local points: where they are in the parent's space when the flight begins.
  std::vector<Vec3> world = path->points;
  // Without a parent the points are taken as world points. They are converted once, so a parent
  // that moves later does not carry the path along.
  if (GameObject* parent = gameObject()->parent())
    for (Vec3& p : world) p = parent->transform().transformPoint(p);
  Tweens::path(gameObject(), std::move(world), kSecondsPerPass)
      .loops(-1, birdNumber == 1 ? LoopType::Restart : LoopType::Yoyo);
}

}  // namespace zestoria
