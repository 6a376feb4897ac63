/*
 * Finds a path by object name; a missing object, a missing component and an empty path all end in
 * the same error and null.
 */
#include "platform/PointPath.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace zestoria {

const PointPath* PointPath::find(const std::string& name) {
  GameObject* object = Engine::current().findObject(name);
  const PointPath* path = object ? object->getComponent<PointPath>() : nullptr;
  if (!path || path->points.empty()) {
    Log::error("PointPath: no path named '" + name + "' with points in the scene; nothing moves along it.");
    return nullptr;
  }
  return path;
}

}  // namespace zestoria
