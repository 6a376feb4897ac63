/*
 * Lets a menu test act as the player and read back the result. Names are looked up through the
 * whole object tree for state checks, while a tap goes through the engine's active-object search
 * and hit test, then runs a step so the scene can react. The analytics counters read the recorded
 * event list and touch no scene.
 */
#include "menus/MenuHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "platform/AnalyticsService.h"
#include "platform/Engine.h"
#include "platform/Services.h"

namespace zestoria::test {
namespace {
// Depth first, a parent before its children. An object being destroyed is skipped with its whole
// subtree, so a dying copy can't hide a live one of the same name.
GameObject* findAnywhere(GameObject* o, const std::string& name) {
  if (o->isDestroying()) return nullptr;
  if (o->name() == name) return o;
  for (size_t i = 0; i < o->childCount(); ++i)
    if (GameObject* hit = findAnywhere(o->child(i), name)) return hit;
  return nullptr;
}
}  // namespace

GameObject* MenuTest::object(const std::string& name) const {
  for (GameObject* root : engine.roots())
    if (GameObject* hit = findAnywhere(root, name)) return hit;
  return nullptr;
}

bool MenuTest::isShown(const std::string& name) const {
  GameObject* o = object(name);
  return o && o->activeInHierarchy();
}

std::string MenuTest::label(const std::string& name) const {
  GameObject* o = object(name);
  const Text* t = o ? o->getComponent<Text>() : nullptr;
  return t ? t->text() : "(no label " + name + ")";
}

void MenuTest::tapOnScreen(const std::string& name) {
  GameObject* o = engine.findObject(name);
  ASSERT_NE(o, nullptr) << "no active object named " << name;
  const RectTransform& t = o->transform();
  // The offset runs from the pivot to the centre: with pivot x 0 and width 200 it is 100, with
  // pivot x 0.5 it is 0.
  const Vec3 c = t.transformPoint({(0.5f - t.pivot().x) * t.size().x, (0.5f - t.pivot().y) * t.size().y, 0});
  GameObject* hit = engine.hitTest({c.x, c.y});
  ASSERT_EQ(hit, o) << "a tap on " << name << " reaches " << (hit ? hit->name() : std::string("nothing"));
  engine.tapAt({c.x, c.y});
  step();
}

LevelManager& MenuTest::map() const {
  LevelManager* m = LevelManager::instance.get();
  EXPECT_NE(m, nullptr);
  return *m;
}

long MenuTest::designEvents(const std::string& name) {
  const auto& events = Services::recordedAnalytics()->events;
  return std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
}

long MenuTest::currencyEvents(const std::string& name, const std::string& currency, int64_t amount) {
  const auto& events = Services::recordedAnalytics()->events;
  return std::count_if(events.begin(), events.end(), [&](const auto& e) {
    // An event whose value holds another type gives null here and isn't counted.
    const int64_t* value = std::get_if<int64_t>(&e.value);
    return e.name == name && e.parameter == currency && value && *value == amount;
  });
}

}  // namespace zestoria::test
