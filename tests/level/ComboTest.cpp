// The serving combo: its steps, windows and random bonus into the wallet, the pop-ups on the served
// customer, the combo running out, and the pause that hides the pop-ups.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/Combo.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"

namespace zestoria::test {
namespace {

constexpr int kPrice = 10;

class ComboTest : public LevelTest {
 protected:
  // A level with one seated customer showing its order; the scene's combo has 5 markers and a 3 s
  // base window.
  Customer& seatOne() {
    LevelRecord record;
    record.rows = {{"A1"}, {"A1"}};
    record.customerTime = 300;
    play(record);
    while (seated().empty()) frames(1);
    Customer& c = *seated()[0];
    waitForOrder(c);
    return c;
  }
  Combo& combo() const { return *componentOf<Combo>("ComboBar"); }
  // One combo step for an item of kPrice served to `customer`, with the bonus multiplier drawn.
  void step(Customer& customer, int multiplier) {
    random().pushInt(multiplier);
    gm().adComboCoins(kPrice, customer.gameObject());
  }
  static bool popupShown(Customer& c, const char* name) {
    GameObject* popup = c.gameObject()->findChild(name);
    return popup && popup->getComponent<Image>()->enabled();
  }
  int markersOn() const {
    int on = 0;
    for (const auto& marker : combo().comboCounterImages) on += marker->enabled() ? 1 : 0;
    return on;
  }
  long comboSounds(int index) const {
    const std::string clip = "comboSound_" + std::to_string(index + 1);
    const auto& effects = Services::recordedAudio()->effects;
    return std::count_if(effects.begin(), effects.end(), [&](const auto& e) { return e.clip == clip; });
  }
};

// Quick serves: the counter climbs to the number of markers, each step widens the window by 2 s, and
// the bonus is the price times a number drawn below the counter, into the wallet and the level's
// combo coins. Steps 3, 4 and 5 show their pop-up on the served customer.
TEST_F(ComboTest, QuickServesClimbTheCombo) {
  Customer& c = seatOne();
  struct Case {
    int multiplier;  // scripted draw
    int counter;
    float window;
    const char* range;  // the question the draw answers
    const char* popup;  // nullptr: none new
  };
  const Case cases[] = {
      {0, 1, 5, "int 0 1", nullptr},       {1, 2, 7, "int 0 2", nullptr},       {2, 3, 9, "int 0 3", "ComboPoint1"},
      {0, 4, 11, "int 0 4", "ComboPoint2"}, {4, 5, 13, "int 0 5", "ComboPoint3"}, {3, 5, 13, "int 0 5", nullptr},
  };
  int32_t coins = 0;
  for (const Case& s : cases) {
    SCOPED_TRACE("step to " + std::to_string(s.counter) + " drawing " + std::to_string(s.multiplier));
    const int32_t wallet = walletCoins();
    random().calls.clear();
    step(c, s.multiplier);
    EXPECT_EQ(combo().comboCounter, s.counter);
    EXPECT_FLOAT_EQ(combo().timeToIncrease, s.window);
    EXPECT_EQ(markersOn(), s.counter);
    EXPECT_FLOAT_EQ(componentOf<Image>("ComboCircle")->fillAmount(), 1);  // the circle starts again
    ASSERT_FALSE(random().calls.empty());
    EXPECT_EQ(random().calls.front(), s.range);
    EXPECT_EQ(walletCoins() - wallet, kPrice * s.multiplier);
    coins += kPrice * s.multiplier;
    EXPECT_EQ(gm().getComboCoins(), coins);
    if (s.popup) {
      EXPECT_TRUE(popupShown(c, s.popup));
    }
    frames(1);
  }
  EXPECT_EQ(comboSounds(2), 1);  // the second step at 5 came within 1 s: no second fifth-step pop-up
}

// The combo ends when its window runs out; an item served after that starts again at step 1. The
// pop-ups hide themselves 1 s (the fifth) or 1.25 s (the others) after they came.
TEST_F(ComboTest, TheComboEndsWhenItsWindowRunsOut) {
  Customer& c = seatOne();
  for (int i = 0; i < 3; ++i) step(c, 0);
  ASSERT_EQ(combo().comboCounter, 3);
  seconds(1.3);
  EXPECT_FALSE(popupShown(c, "ComboPoint1"));
  seconds(9 - 1.3 - 0.1);
  EXPECT_EQ(combo().comboCounter, 3);
  seconds(0.2);
  EXPECT_EQ(combo().comboCounter, 0);
  EXPECT_EQ(markersOn(), 0);
  EXPECT_FLOAT_EQ(combo().timeToIncrease, 3);

  seconds(1);
  step(c, 0);
  EXPECT_EQ(combo().comboCounter, 1);
  EXPECT_FLOAT_EQ(combo().timeToIncrease, 5);
}

// The pause hides the pop-ups on screen, but the figure keeps them: a later combo shows them again,
// and the fifth-step pop-up comes again.
TEST_F(ComboTest, ThePauseHidesThePopupsWithoutDestroyingThem) {
  Customer& c = seatOne();
  for (int i = 0; i < 5; ++i) step(c, 0);
  ASSERT_TRUE(popupShown(c, "ComboPoint3"));
  tap("PauseButton");
  seconds(0.3);
  for (const char* name : {"ComboPoint1", "ComboPoint2", "ComboPoint3"}) {
    EXPECT_NE(c.gameObject()->findChild(name), nullptr) << name;
    EXPECT_FALSE(popupShown(c, name)) << name;
  }
  seconds(1);
  tap("ContinueButton");
  seconds(20);  // the combo has run out
  ASSERT_EQ(combo().comboCounter, 0);

  const long fifth = comboSounds(2);
  for (int i = 0; i < 3; ++i) step(c, 0);
  EXPECT_TRUE(popupShown(c, "ComboPoint1"));
  step(c, 0);
  step(c, 0);
  EXPECT_TRUE(popupShown(c, "ComboPoint3"));
  EXPECT_EQ(comboSounds(2), fifth + 1);
}

// Serving through the customers is what takes the steps: every item that reaches a customer is one.
TEST_F(ComboTest, EveryItemThatReachesACustomerIsAStep) {
  LevelRecord record;
  record.rows = {{"A1", "D1"}};
  record.customerTime = 300;
  play(record);
  while (seated().empty()) frames(1);
  waitForOrder(*seated()[0]);
  serve(servable("A1", 40));
  seconds(1.5);
  EXPECT_EQ(combo().comboCounter, 1);
  serve(servable("D1", 15, true));
  seconds(1.5);
  EXPECT_EQ(combo().comboCounter, 2);
  EXPECT_FLOAT_EQ(combo().timeToIncrease, 7);
}

// A level without a combo shows no combo coins.
TEST_F(ComboTest, NoComboNoComboCoins) {
  play(LevelRecord{});
  seconds(1);
  EXPECT_EQ(gm().getComboCoins(), 0);
}

}  // namespace
}  // namespace zestoria::test
