/*
 * Runs two independent repeating timers, each releasing copies of its own template. awake binds
 * the method names before start schedules them by name, and each timed call schedules its own
 * successor.
 */
#include "menus/FlyingBloons.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zestoria {
namespace {
constexpr float kFirstEverySeconds = 2.0f;
constexpr float kSecondEverySeconds = 3.0f;
constexpr Vec3 kReleasePoint{-450, -221, 0};  // world
}  // namespace

void FlyingBloons::awake() {
  bindInvoke("InstantiateBlaoons", &FlyingBloons::InstantiateBlaoons);
  bindInvoke("InstantiateBlaoons2", &FlyingBloons::InstantiateBlaoons2);
}

void FlyingBloons::start() {
  invoke("InstantiateBlaoons", kFirstEverySeconds);
  invoke("InstantiateBlaoons2", kSecondEverySeconds);
}

void FlyingBloons::InstantiateBlaoons() {
  release(baloon1);
  // Scheduled whether or not a copy was made: release returns early on an unset template, but the
  // timer keeps going.
  invoke("InstantiateBlaoons", kFirstEverySeconds);
}

void FlyingBloons::InstantiateBlaoons2() {
  release(baloon2);
  invoke("InstantiateBlaoons2", kSecondEverySeconds);
}

void FlyingBloons::release(const Ref<GameObject>& balloon) {
  if (!balloon) return;
  GameObject* copy = gameObject()->engine().instantiate(balloon.get(), gameObject(), kReleasePoint);
  copy->setActive(true);  // the template waits inactive
}

}  // namespace zestoria
