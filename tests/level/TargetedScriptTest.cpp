/*
 * Builds a target bar from bare objects, without a level, and checks what a player reads on it.
 * Set-up gives the icon, the total and an empty bar; progress then moves the number, the ratio,
 * the bar's fill and the icon's pulse. The progress tests report a value, step the frames the
 * tweens need and read the result. The play mode is static and outlives a test, so the fixture
 * sets it first and resets it last.
 */
#include "level/TargetedScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/Tutorial.h"
#include "platform/EngineFixture.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "services/AdsManager.h"

namespace zestoria::test {
namespace {

class TargetedScriptTest : public EngineTest {
 protected:
  TargetedScriptTest() {
    // Progress takes another path in buffet mode, so the mode must be known before a test starts;
    // the destructor puts it back to -1.
    AdsManager::CURRMODE = AdsManager::MODE_NONE;
    // The bar is not handed this guide, yet its hint requests arrive in requestedIds, where the
    // side-target test reads them.
    tutorial = engine.createObject("Tutorial")->addComponent<Tutorial>();
    GameObject* bar = engine.createObject("TargetBar");
    target = bar->addComponent<TargetedScript>();
    target->targetTotalText = engine.createObject("Total", bar)->addComponent<Text>();
    target->targetCurrentText = engine.createObject("Current", bar)->addComponent<Text>();
    target->targetedIcon = engine.createObject("Icon", bar)->addComponent<Image>("scene icon");
    target->sideTargetImage = engine.createObject("Side", bar)->addComponent<Image>("scene side");
    target->fillBar = engine.createObject("Fill", bar)->addComponent<Image>();
    target->fillBar->setFillMethod(FillMethod::Horizontal);
    // Not 0, so the first set-up case reads an empty bar only if set-up itself cleared it.
    target->fillBar->setFillAmount(0.6f);  // whatever the scene left
    // Indexed by target kind, 0 to 2; kinds 3 and -1 fall outside and leave the scene's icon. The
    // side sprites are indexed by the rule number itself: rule 1 takes noBurn, and rule 4 is one
    // past the end.
    target->targetIconSprite = {"coins", "dishes", "thumbs"};
    target->sideTargetSprites = {"", "noBurn", "noBin", "noAngry"};
  }
  ~TargetedScriptTest() override { AdsManager::CURRMODE = -1; }

  Image& icon() { return *target->targetedIcon; }
  Image& side() { return *target->sideTargetImage; }
  float fill() { return target->fillBar->fillAmount(); }
  const std::string& current() { return target->targetCurrentText->text(); }

  Tutorial* tutorial = nullptr;
  TargetedScript* target = nullptr;
};

TEST_F(TargetedScriptTest, SetUpShowsTheMainTargetIconTheTotalAndAnEmptyBar) {
  struct Case {
    int kind;
    std::string sprite;
  };
  for (const Case& c : {Case{0, "coins"}, Case{1, "dishes"}, Case{2, "thumbs"}, Case{3, "scene icon"}, Case{-1, "scene icon"}}) {
    SCOPED_TRACE(c.kind);
    // Without this, kind 3 would start with the thumbs of the case before it, and the check for an
    // untouched icon would fail.
    icon().setSprite("scene icon");
    target->setTargetIconAndText(c.kind, 250, 0);
    EXPECT_EQ(icon().sprite(), c.sprite);
    EXPECT_EQ(target->targetTotalText->text(), "/250");
    EXPECT_EQ(current(), "0");
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_EQ(target->totalTargetSet, 250.0f);
  }
}

TEST_F(TargetedScriptTest, SideTargetAsksForItsHintAndShowsItsIconOrHidesIt) {
  struct Case {
    int sideTarget;
    std::vector<std::string> hints;
    bool shown;
    std::string sprite;
  };
  const std::vector<Case> cases = {
      {0, {}, false, "scene side"},
      {1, {"UseForSidetutprial1"}, true, "noBurn"},
      {3, {"UseForSidetutprial3"}, true, "noAngry"},
      {4, {"UseForSidetutprial4"}, false, "scene side"},  // no sprite for it: hidden, logged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sideTarget);
    tutorial->requestedIds.clear();
    side().setSprite("scene side");
    // Starts opposite to the expected state, so the call itself has to do the showing or the
    // hiding.
    side().setEnabled(!c.shown);
    target->setTargetIconAndText(0, 100, c.sideTarget);
    EXPECT_EQ(tutorial->requestedIds, c.hints);
    EXPECT_EQ(side().enabled(), c.shown);
    EXPECT_EQ(side().sprite(), c.sprite);
  }
}

TEST_F(TargetedScriptTest, ProgressFillsTheBarAndPulsesTheIconPastTheTotalToo) {
  target->setTargetIconAndText(0, 100, 0);
  target->addToTarget(40);
  EXPECT_EQ(current(), "40");
  EXPECT_EQ(target->targetCurrent, 40);
  EXPECT_FLOAT_EQ(target->difference, 0.4f);
  step(6);  // 0.1 s: the pulse is at its top
  EXPECT_FLOAT_EQ(icon().transform().localScale().x, 1.2f);
  step(6);
  EXPECT_FLOAT_EQ(fill(), 0.4f);
  EXPECT_FLOAT_EQ(icon().transform().localScale().x, 1.0f);

  // The argument is the new total, not a gain: 130 of 100 gives 1.3, where adding it to the
  // earlier 40 would give 1.7. The ratio stays unclamped while the fill stops at 1.
  target->addToTarget(130);
  step(12);
  EXPECT_FLOAT_EQ(target->difference, 1.3f);
  EXPECT_FLOAT_EQ(fill(), 1.0f);  // shown full
  EXPECT_EQ(current(), "130");
  EXPECT_EQ(target->targetTotalText->text(), "/100");
}

TEST_F(TargetedScriptTest, WithoutATargetTotalTheBarStaysEmpty) {
  // A level whose total is 0 is never set up; one set up with 0 behaves the same.
  for (bool setUp : {false, true}) {
    SCOPED_TRACE(setUp);
    // The pass without set-up has nothing else to clear the fixture's 0.6. It has to run first,
    // because both passes share one bar.
    target->fillBar->setFillAmount(0.0f);
    if (setUp) target->setTargetIconAndText(0, 0, 0);
    target->addToTarget(5);
    step(15);
    // Dividing 5 by a total of 0 would give infinity here and fill the bar.
    EXPECT_EQ(target->difference, 0.0f);
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_EQ(current(), "5");
  }
}

TEST_F(TargetedScriptTest, BuffetTablesShowOnlyTheNumber) {
  target->setTargetIconAndText(1, 10, 0);
  // Switched only after a normal set-up, so a total of 10 is in place and 7 would otherwise give a
  // ratio of 0.7.
  AdsManager::CURRMODE = AdsManager::MODE_BUFFET_TABLE1;
  target->addToTarget(7);
  EXPECT_EQ(current(), "7");
  EXPECT_EQ(target->targetCurrent, 7);
  // Asked before any frame runs, since a short tween could be over after the 15 frames below. The
  // icon's pulse is looked up by its object, the fill by its image.
  EXPECT_FALSE(Tweens::isTweening(icon().gameObject()));
  EXPECT_FALSE(Tweens::isTweening(target->fillBar.get()));
  step(15);
  EXPECT_EQ(fill(), 0.0f);
  EXPECT_EQ(target->difference, 0.0f);
}

}  // namespace
}  // namespace zestoria::test
