/*
 * Checks when component hooks run, how objects are found, what destruction stops, where taps go
 * and how transforms combine. The tests build small trees, attach Recorders or the local component
 * types, step frames by hand and compare journals or counters. Destruction has two stages that
 * several tests depend on: destroy marks the object at once and ends its work, while references go
 * on reading it until the flush during the next step.
 */
#include <algorithm>

#include "platform/EngineFixture.h"

namespace zestoria::test {
namespace {

using Journal = std::vector<std::string>;

// Picks the journal entries that end in the given hook, keeping their order. The size test comes
// first so that the subtraction cannot wrap below zero: for "first:start" and "start" the
// comparison begins at 11 - 5 = 6, while an entry shorter than the hook is skipped.
std::vector<std::string> only(const Journal& j, const std::string& hook) {
  std::vector<std::string> out;
  for (const auto& e : j)
    if (e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0) out.push_back(e);
  return out;
}

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateInCreationOrder) {
  Journal j;
  // The names run against the creation order, so an engine that sorted by name would fail.
  auto* b = GameObject::create("b");
  auto* a = GameObject::create("a");
  b->addComponent<Recorder>(&j, "first");
  a->addComponent<Recorder>(&j, "second");
  auto* late = GameObject::create("late");
  late->setActive(false);
  late->addComponent<Recorder>(&j, "third");
  late->setActive(true);
  step(2);
  EXPECT_EQ(only(j, "start"), (std::vector<std::string>{"first:start", "second:start", "third:start"}));
  // Three recorders times two frames. The late object was switched on before the first frame and
  // misses none.
  EXPECT_EQ(only(j, "update").size(), 6u);
  EXPECT_EQ(j[0], "first:awake");
  EXPECT_EQ(j[1], "first:onEnable");
}

TEST_F(LifecycleTest, AwakeWaitsForActivationAndBuildScope) {
  Journal j;
  auto* o = GameObject::create("o");
  // With the object off, adding a component runs no hook; awake and onEnable both come with the
  // first activation.
  o->setActive(false);
  o->addComponent<Recorder>(&j, "r");
  EXPECT_TRUE(j.empty());
  o->setActive(true);
  EXPECT_EQ(j, (Journal{"r:awake", "r:onEnable"}));
  j.clear();
  {
    // Hooks are held back while the scope is open and run when it closes, so a tree can be put
    // together before its components wake.
    Engine::BuildScope scope(engine);
    GameObject::create("built")->addComponent<Recorder>(&j, "b");
    EXPECT_TRUE(j.empty());
  }
  EXPECT_EQ(j, (Journal{"b:awake", "b:onEnable"}));
}

TEST_F(LifecycleTest, DeactivationReachesChildrenButNotChildrenAlreadyOff) {
  Journal j;
  auto* parent = GameObject::create("p");
  auto* on = GameObject::create("on", parent);
  auto* off = GameObject::create("off", parent);
  on->addComponent<Recorder>(&j, "on");
  off->addComponent<Recorder>(&j, "off");
  // This writes its own onDisable, which the clear below removes. Switching the parent off must
  // not send a second one.
  off->setActive(false);
  j.clear();
  parent->setActive(false);
  EXPECT_EQ(j, (Journal{"on:onDisable"}));
  EXPECT_FALSE(on->activeInHierarchy());
  // The object's own flag is left alone; only the combined state changes with the parent.
  EXPECT_TRUE(on->activeSelf());
}

struct Base : Component {
  Z_COMPONENT(Base)
};
struct Derived final : Base {
  Z_COMPONENT(Derived)
};
struct Other final : Component {
  Z_COMPONENT(Other)
};

TEST_F(LifecycleTest, LookupByBaseTypeAndFirstActiveInScenes) {
  auto* hidden = GameObject::create("hidden");
  // Made before the visible Derived, so a search that did not skip inactive objects would return
  // this one.
  hidden->addComponent<Derived>();
  hidden->setActive(false);
  auto* root = GameObject::create("root");
  auto* child = GameObject::create("child", root);
  auto* d = child->addComponent<Derived>();
  root->addComponent<Other>();
  EXPECT_EQ(child->getComponent<Base>(), d);
  EXPECT_EQ(child->getComponent<Other>(), nullptr);
  EXPECT_EQ(root->getComponentInChildren<Base>(), d);
  EXPECT_EQ(engine.findObjectOfType<Base>(), d);
  EXPECT_EQ(engine.findObject("child"), child);
  EXPECT_EQ(engine.findObject("hidden"), nullptr);
}

// The singleton rule: a second copy destroys itself while it is being created.
struct Single final : Component {
  Z_COMPONENT(Single)
 public:
  static inline Ref<Single> instance;
  void awake() override {
    // The first object to wake finds the reference empty and claims it. A later one finds it taken
    // by another, marks its own object for destruction and returns before it can replace the
    // holder.
    if (instance && instance.get() != this) {
      gameObject()->engine().destroy(gameObject());
      return;
    }
    instance = this;
  }
};

TEST_F(LifecycleTest, SecondSingletonDestroysItself) {
  // The reference is static and outlives an engine, so it is cleared before the first object
  // wakes.
  Single::instance.reset();
  auto* first = GameObject::create("first")->addComponent<Single>();
  auto* secondObject = GameObject::create("second");
  secondObject->addComponent<Single>();
  EXPECT_TRUE(secondObject->isDestroying());
  // Still readable here, since the object is only marked; the step below carries out the removal.
  Ref<GameObject> second(secondObject);
  step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Single::instance.get(), first);
}

struct Counts {
  int updates = 0, steps = 0, pings = 0, tweenCallbacks = 0;
};

struct Busy final : Component {
  Z_COMPONENT(Busy)
 public:
  // Ties the text "ping" to the method, which is how invoke("ping", ...) finds it.
  Busy() { bindInvoke("ping", &Busy::ping); }
  void update() override { ++counts.updates; }
  void ping() { ++counts.pings; }
  // Saves the counters outside the component, because the test checks them after the component can
  // no longer be read through its reference.
  void onDestroy() override {
    if (atDestroy) *atDestroy = counts;
  }
  Routine loop() {
    for (;;) {
      ++counts.steps;
      co_await nextFrame();
    }
  }
  Counts counts;
  Counts* atDestroy = nullptr;
};

// Destroys its victim in its own update of the given frame; made first, so it updates first.
struct Killer final : Component {
  Z_COMPONENT(Killer)
 public:
  Ref<GameObject> victim;
  int64_t onFrame = 0;
  void update() override {
    if (victim && Time::frameCount() == onFrame) gameObject()->engine().destroy(victim.get());
  }
};

TEST_F(LifecycleTest, DestroyedObjectNeverActsAgainAndItsRefsReadNullAfterFlush) {
  auto* killer = GameObject::create("killer")->addComponent<Killer>();
  auto* o = GameObject::create("victim");
  auto* busy = o->addComponent<Busy>();
  Counts final;
  busy->atDestroy = &final;
  busy->startRoutine(busy->loop());                                       // a step now and every frame
  busy->invoke("ping", 0.1f);                                             // due on frame 6
  Tweens::scale(o, 2.0f, 0.1f).onComplete([busy] { ++busy->counts.tweenCallbacks; });  // ends on frame 6
  killer->victim = o;
  killer->onFrame = 6;
  Ref<Busy> ref(busy);
  step(5);
  EXPECT_EQ(busy->counts.updates, 5);
  // One step when the routine started plus one for each of the five frames.
  EXPECT_EQ(busy->counts.steps, 6);
  step(1);  // frame 6: destroyed in the killer's update, before any of its own work
  EXPECT_FALSE(ref);
  EXPECT_EQ(final.updates, 5);
  EXPECT_EQ(final.steps, 6);
  // The call and the tween both fell due in the very frame of the destruction, so zero shows that
  // work already due is dropped too.
  EXPECT_EQ(final.pings, 0);
  EXPECT_EQ(final.tweenCallbacks, 0);
  // Nothing belonging to the victim may stay queued: the tween callback holds a bare pointer to
  // busy.
  EXPECT_EQ(engine.routines().count(), 0u);
  EXPECT_EQ(engine.delayedCalls().count(), 0u);
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(LifecycleTest, RefReadsTargetUntilTheFlushThenNull) {
  auto* o = GameObject::create("o");
  auto* c = o->addComponent<Other>();
  Ref<GameObject> ro(o);
  Ref<Other> rc(c);
  Ref<Component> base(rc);
  engine.destroy(o);
  // Between destroy and the flush get still returns the object, so code that must not use a dying
  // target has to ask alive.
  EXPECT_EQ(ro.get(), o);
  EXPECT_FALSE(ro.alive());
  step();
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(base);
  // A new object may reuse the slot; the old reference must not see it.
  auto* fresh = GameObject::create("fresh");
  EXPECT_FALSE(ro);
  EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(LifecycleTest, TapGoesToTopHandlerAndBubblesPastObjectsWithoutOne) {
  Journal j;
  auto* parent = GameObject::create("parent");
  parent->addComponent<Recorder>(&j, "parent");
  auto* child = GameObject::create("child", parent);
  // Other does not override onPointerClick, so the tap passes the child and reaches the Recorder
  // on the parent.
  child->addComponent<Other>();
  j.clear();
  engine.tap(child);
  step();
  EXPECT_EQ(only(j, "tap"), (Journal{"parent:tap"}));
  j.clear();
  // The child's own flag stays on, but it is inactive through its parent, and the tap reaches
  // nobody.
  parent->setActive(false);
  engine.tap(child);
  step();
  EXPECT_TRUE(only(j, "tap").empty());
}

TEST_F(LifecycleTest, SiblingOrderAndChildLookup) {
  auto* p = GameObject::create("p");
  auto* a = GameObject::create("a", p);
  auto* b = GameObject::create("b", p);
  auto* c = GameObject::create("c", b);
  EXPECT_EQ(p->child(1), b);
  EXPECT_EQ(p->child(5), nullptr);
  EXPECT_EQ(p->find("b/c"), c);
  EXPECT_EQ(p->find("b/x"), nullptr);
  // Moves a from index 0 to 1, and b slides down to 0.
  a->setAsLastSibling();
  EXPECT_EQ(a->siblingIndex(), 1);
  EXPECT_EQ(p->child(0), b);
  c->setParent(a);
  EXPECT_EQ(c->parent(), a);
  EXPECT_EQ(b->childCount(), 0u);
}

TEST_F(LifecycleTest, WorldPositionThroughScaledRotatedParents) {
  auto* p = GameObject::create("p");
  p->transform().setLocalPosition({100, 50, 0});
  p->transform().setLocalScale(2.0f);
  p->transform().setLocalEulerAngles({0, 0, 90});
  auto* c = GameObject::create("c", p);
  c->transform().setLocalPosition({10, 0, 0});
  // The parent's scale turns (10, 0, 0) into (20, 0, 0), its quarter turn about z makes that (0,
  // 20, 0), and its position adds (100, 50, 0).
  EXPECT_TRUE(nearlyEqual(c->transform().position(), Vec3(100, 70, 0)));
  c->transform().setPosition({0, 0, 0});
  EXPECT_TRUE(nearlyEqual(c->transform().position(), Vec3(0, 0, 0)));
  c->setParent(nullptr);  // keeps its world position
  EXPECT_TRUE(nearlyEqual(c->transform().position(), Vec3(0, 0, 0)));
  // Under the parent the local angle was 0 and the world angle 90. Leaving the parent moves those
  // 90 degrees into the local angle.
  EXPECT_NEAR(c->transform().localEulerAngles().z, 90.0f, 1e-3);
}

}  // namespace
}  // namespace zestoria::test
