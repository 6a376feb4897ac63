/*
 * Checks what engine.instantiate carries into a copy of an object tree. Field values, tag, scale,
 * active flags and the dynamic component type go over; references into the tree are re-aimed at
 * the copied counterparts, while references to outside objects stay as they were. Running routines
 * and tweens stay behind with the original. The tests build a small tree on the fixture's engine,
 * copy it and compare the two sides.
 */
#include "platform/EngineFixture.h"

namespace zestoria::test {
namespace {

struct Holder : Component {
  Z_COMPONENT(Holder)
 public:
  int price = 0;
  std::string orderName;
  std::vector<int> steps;
  Ref<GameObject> inside;     // a child of the copied tree
  Ref<GameObject> outside;    // something else in the scene
  Ref<Holder> self;
  std::vector<Ref<GameObject>> list;
  int ticks = 0;
  // Loops without end, so a rising ticks value shows that the routine is still being resumed.
  Routine count() {
    for (;;) {
      ++ticks;
      co_await nextFrame();
    }
  }
};
struct SpecialHolder final : Holder {
  Z_COMPONENT(SpecialHolder)
 public:
  int extra = 7;
};

class InstantiateTest : public EngineTest {};

TEST_F(InstantiateTest, CopyKeepsValuesTypesAndRepointsInnerReferences) {
  auto* counter = GameObject::create("counter");
  auto* item = GameObject::create("Patty");
  item->setTag("food");
  item->transform().setLocalScale(0.8f);
  auto* overlay = GameObject::create("overlay", item);
  overlay->setActive(false);
  // Added as the derived type, so a copy that kept just the Holder part would fail the lookup
  // below and lose extra.
  auto* h = item->addComponent<SpecialHolder>();
  h->price = 35;
  h->orderName = "A1";
  h->steps = {1, 2};
  h->extra = 9;
  h->inside = overlay;
  h->outside = counter;
  h->self = h;
  h->list = {overlay, counter};

  GameObject* copy = engine.instantiate(item, nullptr, {300, 10, 0});
  ASSERT_NE(copy, nullptr);
  auto* ch = copy->getComponent<SpecialHolder>();
  ASSERT_NE(ch, nullptr);  // the dynamic type survived
  EXPECT_EQ(ch->price, 35);
  EXPECT_EQ(ch->orderName, "A1");
  EXPECT_EQ(ch->steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(ch->extra, 9);
  EXPECT_EQ(copy->tag(), "food");
  EXPECT_EQ(copy->transform().localScale(), Vec3::all(0.8f));
  EXPECT_TRUE(nearlyEqual(copy->transform().position(), Vec3(300, 10, 0)));
  GameObject* copiedOverlay = copy->findChild("overlay");
  ASSERT_NE(copiedOverlay, nullptr);
  EXPECT_FALSE(copiedOverlay->activeSelf());
  EXPECT_EQ(ch->inside.get(), copiedOverlay);
  EXPECT_EQ(ch->outside.get(), counter);
  EXPECT_EQ(ch->self.get(), ch);
  EXPECT_EQ(ch->list[0].get(), copiedOverlay);
  EXPECT_EQ(ch->list[1].get(), counter);
  // The original is untouched.
  EXPECT_EQ(h->inside.get(), overlay);
  EXPECT_EQ(h->self.get(), h);
}

TEST_F(InstantiateTest, RunningWorkIsNotCopied) {
  auto* item = GameObject::create("item");
  auto* h = item->addComponent<Holder>();
  h->startRoutine(h->count());
  // Lasts one second, about 60 frames, so it is still running after the seven frames stepped here.
  Tweens::scale(item, 3.0f, 1.0f);
  step(2);
  GameObject* copy = engine.instantiate(item);
  auto* ch = copy->getComponent<Holder>();
  // The original has already ticked by now, so the copy is held against its own value at birth and
  // not against zero.
  const int copiedTicks = ch->ticks;
  step(5);
  EXPECT_EQ(ch->ticks, copiedTicks);  // no routine came with the copy
  EXPECT_FALSE(Tweens::isTweening(copy));
  EXPECT_TRUE(Tweens::isTweening(item));
  EXPECT_GT(h->ticks, copiedTicks);
}

TEST_F(InstantiateTest, ParentedCopyIsAChildAndCopiesWake) {
  std::vector<std::string> j;
  auto* tpl = GameObject::create("tpl");
  tpl->addComponent<Recorder>(&j, "r");
  // Drops the template's own hooks; what the journal holds afterwards comes from the copy, whose
  // Recorder took over the journal pointer and the label.
  j.clear();
  auto* parent = GameObject::create("parent");
  GameObject* copy = engine.instantiate(tpl, parent);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(j, (std::vector<std::string>{"r:awake", "r:onEnable"}));
}

}  // namespace
}  // namespace zestoria::test
