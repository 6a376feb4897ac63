/*
 * Sends an object once along placed waypoints: awake binds the move by name, start schedules it,
 * and the waypoints' positions are read only when the delayed call fires.
 */
#include "menus/PathGeneratorBazier.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {
constexpr float kStartDelaySeconds = 7.0f;
}

// Bound ahead of start, because invoke refuses a name with no bound method.
void PathGeneratorBazier::awake() { bindInvoke("StartMoving", &PathGeneratorBazier::StartMoving); }

void PathGeneratorBazier::start() { invoke("StartMoving", kStartDelaySeconds); }

void PathGeneratorBazier::StartMoving() {
  std::vector<Vec3> points;
  for (const Ref<GameObject>& w : waypoints)
    if (w) points.push_back(w->transform().position());
  if (!movingObject || points.empty()) {
    Log::error("PathGeneratorBazier: '" + gameObject()->name() + "' has no object to move or no waypoints.");
    return;
  }
  Tweens::path(movingObject.get(), std::move(points), speed).ease(Ease::OutQuad);
}

}  // namespace zestoria
