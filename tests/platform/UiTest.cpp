/*
 * Checks tapping, buttons, images, sprites, frame animation, sliders and scroll views against a
 * running engine. Tests build small panels with box(), send taps or set values, step the engine
 * where time or input must be processed, and read the components back. A tap first finds the
 * topmost image that accepts it, then goes up through the parents to one with a handler.
 */
#include "platform/Button.h"
#include "platform/EngineFixture.h"
#include "platform/FrameAnimation.h"
#include "platform/Image.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/SpriteRegistry.h"
#include "platform/Text.h"

namespace zestoria::test {
namespace {

class UiTest : public EngineTest {
 protected:
  GameObject* box(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    auto* o = GameObject::create(name, parent);
    // The position is relative to the parent if one is given, so a child at {0, 0} sits on its
    // parent's own origin.
    o->transform().setLocalPosition({at.x, at.y, 0});
    o->transform().setSize(size);
    // The image is what makes the box reachable by a tap, as the tests here rely on.
    o->addComponent<Image>("panel");
    return o;
  }
};

TEST_F(UiTest, TapReachesTheTopmostActiveTargetAndNotHiddenOnes) {
  std::vector<std::string> taps;
  auto* back = box("back", {0, 0}, {400, 400});
  auto* front = box("front", {0, 0}, {100, 100});
  auto* frontChild = box("frontChild", {0, 0}, {50, 50}, front);
  // frontChild gets no button on purpose, so that a tap on it has to be passed up to front.
  for (auto* o : {back, front}) {
    auto* b = o->addComponent<Button>();
    // The name is copied into the listener because o changes with each pass of the loop; taps
    // outlives the clicks and is held by reference.
    b->addListener([&taps, name = o->name()] { taps.push_back(name); });
  }
  EXPECT_EQ(engine.hitTest({10, 10}), frontChild);  // drawn last, on top
  engine.tapAt({10, 10});                           // the child has no handler: its parent gets it
  engine.tapAt({150, 150});                         // only the back panel is there
  step();
  EXPECT_EQ(taps, (std::vector<std::string>{"front", "back"}));
  taps.clear();
  // Hiding front also takes its child out of the hit test, so the same point now reaches back.
  front->setActive(false);
  engine.tapAt({10, 10});
  step();
  EXPECT_EQ(taps, (std::vector<std::string>{"back"}));
  taps.clear();
  back->getComponent<Image>()->setTapTarget(false);
  // The button is plainly enabled, so the missing click can only come from its image no longer
  // taking taps.
  back->getComponent<Button>()->setInteractable(true);
  engine.tapAt({10, 10});
  step();
  EXPECT_TRUE(taps.empty());
  EXPECT_EQ(engine.hitTest({1000, 0}), nullptr);
}

TEST_F(UiTest, NotInteractableButtonStillBlocksButDoesNothing) {
  int clicks = 0;
  auto* o = box("o", {0, 0}, {100, 100});
  auto* b = o->addComponent<Button>();
  b->addListener([&] { ++clicks; });
  b->setInteractable(false);
  engine.tap(o);
  step();
  EXPECT_EQ(clicks, 0);
  // The same listener works again after the button is enabled, so disabling does not remove it.
  b->setInteractable(true);
  engine.tap(o);
  step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, CopiedButtonListenerCallsIntoTheCopy) {
  struct Counter final : Component {
    Z_COMPONENT(Counter)
   public:
    int hits = 0;
  };
  auto* o = box("o", {0, 0}, {100, 100});
  auto* counter = o->addComponent<Counter>();
  Ref<Counter> ref(counter);
  // The listener holds a Ref by value. When the object is copied, that Ref is pointed at the
  // copy's own Counter; a raw pointer in the lambda would still lead to the original.
  o->addComponent<Button>()->addListener([ref] {
    if (ref) ++ref->hits;
  });
  GameObject* copy = engine.instantiate(o);
  copy->getComponent<Button>()->click();
  EXPECT_EQ(copy->getComponent<Counter>()->hits, 1);
  EXPECT_EQ(counter->hits, 0);
}

TEST_F(UiTest, FillFadeAndColourTweensOnImages) {
  auto* image = box("ring", {0, 0}, {80, 80})->getComponent<Image>();
  image->setFillMethod(FillMethod::Radial360);
  image->setFillAmount(0);
  Tweens::fill(image, 1.0f, 1.0f).ease(Ease::Linear);
  Tweens::fade(image, 0.0f, 0.5f).ease(Ease::Linear);
  // Both tweens run side by side on one image as they change different properties. After 0.5 s the
  // fill is half done and the fade has finished.
  step(30);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3);
  EXPECT_NEAR(image->alpha(), 0.0f, 1e-3);
  Tweens::kill(image, true);
  // Only the fill was still running, so completing it takes the amount from 0.5 straight to 1.
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  image->setFillAmount(7.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);  // clamped
}

TEST_F(UiTest, SpritesFromDataAndUnknownNamesLogOnceAndDrawAPlaceholder) {
  // The registry is shared by the whole process, so it is reset here and again at the end to keep
  // testDot out of other tests.
  SpriteRegistry::reset();
  SpriteRegistry::define("testDot", {SpriteKind::Circle, "", Color(1, 0, 0, 1), {40, 30}});
  // The box starts at 1 by 1, so a size of 40 by 30 can only have come from the sprite's
  // definition.
  auto* image = box("dot", {0, 0}, {1, 1})->getComponent<Image>();
  image->setSprite("testDot");
  image->setNativeSize();
  EXPECT_EQ(image->transform().size(), Vec2(40, 30));
  LogCapture capture;
  EXPECT_EQ(SpriteRegistry::find("no-such-sprite").kind, SpriteKind::Placeholder);
  SpriteRegistry::find("no-such-sprite");
  // The first lookup, above, logs the missing name; the repeated one returns quietly, so drawing
  // it each frame would not flood the log.
  EXPECT_EQ(capture.lines().size(), 1u);
  Color c;
  EXPECT_TRUE(SpriteRegistry::parseColor("#FF800080", c));
  // The digits are read as red, green, blue, alpha: the second pair, 80 in hex, is 128, and 128 /
  // 255 is about 0.502.
  EXPECT_NEAR(c.g, 128 / 255.0f, 1e-4);
  EXPECT_FALSE(SpriteRegistry::parseColor("#GG0000", c));
  SpriteRegistry::reset();
}

TEST_F(UiTest, FrameAnimationPlaysAtItsPaceAndStops) {
  auto* o = box("item", {0, 0}, {10, 10});
  auto* anim = o->addComponent<FrameAnimation>();
  anim->frames = {"a", "b", "c"};
  anim->framesPerSecond = 10;
  anim->loop = false;
  step();
  anim->play();
  // play() shows the first picture at once, without waiting for a step.
  EXPECT_EQ(o->getComponent<Image>()->sprite(), "a");
  step(6);
  // At 10 pictures a second each lasts 0.1 s, or 6 frames. Without looping the last picture stays
  // on screen after the animation ends.
  EXPECT_EQ(o->getComponent<Image>()->sprite(), "b");
  step(60);
  EXPECT_EQ(o->getComponent<Image>()->sprite(), "c");
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(UiTest, SliderClampsAndScrollRectMapsItsContent) {
  auto* s = GameObject::create("s")->addComponent<Slider>();
  std::vector<float> heard;
  s->addListener([&](float v) { heard.push_back(v); });
  s->setRange(0, 10);
  s->setWholeNumbers(true);
  s->setValue(3.4f);
  s->setValue(99);
  s->setValue(10);
  // 3.4 is rounded to 3 and 99 is clamped to 10. Setting 10 again changes nothing, so the listener
  // is not called a third time.
  EXPECT_EQ(heard, (std::vector<float>{3, 10}));
  auto* view = GameObject::create("view");
  view->transform().setSize({100, 100});
  auto* content = GameObject::create("content", view);
  content->transform().setSize({100, 500});
  auto* scroll = view->addComponent<ScrollRect>();
  scroll->content = content;
  scroll->setVerticalNormalizedPosition(1);
  // The content is 400 taller than the view. Position 1 is the top, where it is moved by half of
  // that: -(500 - 100) / 2 = -200.
  EXPECT_FLOAT_EQ(content->transform().localPosition().y, -200);
  // 1000 is more than the whole 400 of travel, so the view stops at the bottom, position 0,
  // instead of running past it.
  scroll->scrollBy({0, 1000});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace zestoria::test
