/*
 * Turns a text id into a hint that plays once, using a table of steps and one stored flag per
 * step. sendIDForTutorial looks the id up in kBubbleSteps first and then among the side-target
 * ids; a fresh step marks its flag, writes the shared label and opens a bubble or the bar.
 * offTutorial takes bubbles, bar and hand down together. The hand runs apart from the steps:
 * MoveHandOnPositionAndClick starts a pulse that renews itself until hideHand kills it.
 */
#include "level/Tutorial.h"

#include <array>
#include <string_view>

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "services/CustomAnalytics.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

// Marks a step that switches no taps on. It has to be negative because entry 0 is a real one, used
// by BURGER, D1 and EggButton.
constexpr int kNoTaps = -1;

// One bubble step: its stored flag, the bubble it shows, the entry of objectsForTutorial whose taps
// it switches on, and its analytics event.
struct BubbleStep {
  std::string_view id;
  // The address of the key, not a copy: the table can be built before the strings of GameConstants
  // are constructed, and the key is read only when a step runs.
  const std::string* flag;
  int bubble;
  int tapsOn = kNoTaps;
  // Null for a step that logs nothing; the first row of each table below carries one.
  const char* event = nullptr;
};

using C = GameConstants;
// Rows with three values keep the defaults: PL1STOVE opens bubble 10, switches no taps on and logs
// nothing. Bubble numbers repeat between the tables, as 9 does for PL1, LobsterButton and W1,
// because they index the bubble list wired in the scene. The array size must equal the number of
// rows: a spare slot would have an empty id and a null flag, and sending an empty id would match
// it and read through that null.
const std::array<BubbleStep, 40> kBubbleSteps = {{
    // The Indian table.
    {"PL1", &C::BreadReadyToturial, 9, 13, "tutorial_t1"},
    {"PL1STOVE", &C::BreadStoveReadyToturial, 10},
    {"PL1PLATE", &C::BreadPLateReadyToturial, 11},
    {"GG1", &C::GoalGapppayReadyToturial, 17, 14},
    {"GG1WATER", &C::GoalGapppayWaterReadyToturial, 20, 10},
    {"GG1PLATE", &C::GoalGapppayPlateReadyToturial, 19},
    {"GJ", &C::GhulabJaminReadyToturial, 12, 16},
    {"GJSTOVE", &C::GhulabJaminStoveReadyToturial, 13},
    {"GJPLATE", &C::GhulabJaminPlateReadyToturial, 14},
    {"NARIAL", &C::NarialReadyToturial, 15, 15},
    {"NARIALPLATE", &C::NarialPlateReadyToturial, 16},
    // The sea-food table.
    {"LobsterButton", &C::LobsterButtonToturial, 9, 10, "tutorial_t2"},
    {"LobsterStove", &C::LobsterStoveturial, 20},
    {"LobsterPlate", &C::LobsterPlateturial, 16},
    {"FishButton", &C::FishButtonturial, 10, 9},
    {"FishStove", &C::fishStoveToturial, 21},
    {"FishPlate", &C::fishPlateToturial, 17},
    {"LemonDrinkD6", &C::LemonDrinkTutorial, 15},
    {"Soup", &C::Soupturial, 14, 11},
    {"SoupClickable", &C::SoupReadyToturial, 22},
    // The burger table.
    {"BURGER", &C::pattyBunToturial, 0, 0, "tutorial_t3"},
    {"BURGERPATTY", &C::pattyToturial, 1, 1},
    {"PATTYCOOKED", &C::pattyStoveToturial, 2, 2},
    {"A3", &C::pattyVegiToturial, 5, 7},
    {"D1", &C::coldDrinkToturial, 4, 0},
    // The bakery.
    {"CAKE_BOWL", &C::CakeBowlToturial, 10, 13, "tutorial_t4"},
    {"Oven", &C::ovenCakeToturial, 7, 12},
    {"CAKE_0", &C::plateCakeToturial, 8, 13},
    {"CREAMWHITE", &C::CakeCreamWhiteToturial, 11, 14},
    {"D2", &C::cofeeDrinkToturial, 6, 10},
    {"W1", &C::wafleToturial, 9, 11},
    // The breakfast table.
    {"EggButton", &C::BreakfastEggButtonToturial, 0, 0, "tutorial_t5"},
    {"EggCooked", &C::BreakfastEggCookedButtonToturial, 1, 1},
    {"EggCookedPlate", &C::BreakfastEggPlateButtonToturial, 2, 3},
    {"EggBreadButton", &C::BreakfastEggPlateBreadButtonToturial, 3, 2},
    {"PanCakeButton", &C::BreakfastPanCakeButtonToturial, 4, 4},
    {"PanCakeStove", &C::BreakfastPanCakeStoveToturial, 5, 5},
    {"PanCakePlate", &C::BreakfastPanCakePlateToturial, 6, 6},
    {"D3Drink", &C::BreakfastD3Toturial, 7, 7},
    {"D4Drink", &C::BreakfastD4Toturial, 8, 8},
}};

// The step that hides its own bubble again at once: its flag and taps still count.
constexpr std::string_view kHidesItselfStep = "A3";
// Every bubble says this.
constexpr size_t kTapHereText = 58;
// Side-target steps: the stem + 1 to 3, each with its flag "RunTutorialForSideTarget_" + number.
constexpr int kFirstSideTarget = 1;
constexpr int kLastSideTarget = 3;

// Returns a pointer into the constant table, so it stays valid and must not be freed; null tells
// the caller to try the side targets next.
const BubbleStep* bubbleStep(const std::string& id) {
  for (const BubbleStep& step : kBubbleSteps)
    if (step.id == id) return &step;
  return nullptr;
}

// The side-target number of a side-target step id, or 0.
int sideTargetOf(const std::string& id) {
  const std::string& stem = GameConstants::sideTargetTutorial;
  // 0 can mean no match because the numbers start at 1: the stem followed by 2 gives 2, the stem
  // followed by 4 gives 0.
  for (int n = kFirstSideTarget; n <= kLastSideTarget; ++n)
    if (id == stem + std::to_string(n)) return n;
  return 0;
}

// The hand's pulse.
constexpr float kHandPulseScale = 1.2f;
// Used for growing and for shrinking, so one full beat takes 0.6 s.
constexpr float kHandPulseSeconds = 0.3f;

}  // namespace

void Tutorial::awake() {
  if (!instance.alive()) instance = this;
}

void Tutorial::sendIDForTutorial(const std::string& id) {
  // Recorded before the lookup, so repeats and ids without a step are kept too.
  requestedIds.push_back(id);
  if (const BubbleStep* step = bubbleStep(id)) {
    if (Prefs::getInt(*step->flag, 0) == 0) {
      // Stored before anything is shown: the step counts as played even when the call below
      // returns early because the guide is inactive or the bubble is missing.
      Prefs::setInt(*step->flag, 1);
      if (step->event) CustomAnalytics::logDesignEvent(step->event);
      typeWordOnDialogueOfCharacter(GameConstants::tutorialText[kTapHereText], step->bubble);
      if (step->tapsOn != kNoTaps) switchTapsOn(step->tapsOn);
    }
    // Stands outside the flag check, so this step takes the hints down each time it is sent, also
    // when its flag was already 1.
    if (step->id == kHidesItselfStep) offTutorial();
  } else if (const int side = sideTargetOf(id)) {
    // For side target 2 the key ends in 2 and the rule shown is entry 2 of sideTargetText.
    const std::string flag = GameConstants::runtutorialForSideTarget + std::to_string(side);
    if (Prefs::getInt(flag, 0) == 0) {
      Prefs::setInt(flag, 1);
      typeWordOnDialogueOfCharacterSideOrders(GameConstants::sideTargetText[static_cast<size_t>(side)], side);
    }
  }
  // Inside a level the hand is never shown, whatever the id.
  hideHand();
}

void Tutorial::offTutorial() {
  ++offTutorialCalls;
  // No record is kept of which bubble is open, so the whole list is switched off; empty slots are
  // skipped.
  for (const Ref<GameObject>& bubble : bgsForTutorial)
    if (bubble) bubble->setActive(false);
  hideHand();
  if (dialogueBar) dialogueBar->setActive(false);
}

void Tutorial::typeWordOnDialogueOfCharacter(const std::string& text, int bgNumber) {
  if (SoundManager* s = SoundManager::instance.get()) s->itemThrowSound(1);
  if (!gameObject()->activeInHierarchy()) return;
  GameObject* bubble = bgNumber >= 0 && static_cast<size_t>(bgNumber) < bgsForTutorial.size()
                           ? bgsForTutorial[static_cast<size_t>(bgNumber)].get()
                           : nullptr;
  if (!bubble) {
    Log::error(str("Tutorial: the scene has no hint bubble ", bgNumber, " of ", bgsForTutorial.size(),
                   "; none is shown."));
    return;
  }
  // Bubbles opened by earlier steps stay as they are; only offTutorial clears the list.
  bubble->setActive(true);
  if (textOfCharecter) textOfCharecter->setText(text);
}

void Tutorial::typeWordOnDialogueOfCharacterSideOrders(const std::string& text, int) {
  if (SoundManager* s = SoundManager::instance.get()) s->itemThrowSound(1);
  if (!gameObject()->activeInHierarchy()) return;
  if (dialogueBar)
    dialogueBar->setActive(true);
  else
    Log::error("Tutorial: the scene has no side-target bar; the rule is not shown.");
  // Written even when the bar is missing, unlike the bubble path, which returns before it touches
  // the label.
  if (textOfCharecter) textOfCharecter->setText(text);
}

void Tutorial::switchTapsOn(int entry) const {
  // Without a controller the count is 0, so no entry is in range and the null pointer is not
  // followed below.
  const GameManager* gm = gameManager.get();
  const size_t count = gm ? gm->objectsForTutorial.size() : 0;
  const bool inRange = entry >= 0 && static_cast<size_t>(entry) < count;
  GameObject* object = inRange ? gm->objectsForTutorial[static_cast<size_t>(entry)].get() : nullptr;
  if (!object) {
    Log::error(str("Tutorial: the scene has no tutorial object ", entry, " of ", count, "; no taps are switched on."));
    return;
  }
  if (Image* image = object->getComponent<Image>())
    image->setTapTarget(true);
  else
    Log::error(str("Tutorial: tutorial object '", object->name(), "' has no image to take taps."));
}

void Tutorial::hideHand() {
  if (GameObject* h = hand.get()) {
    // The pulse has no end of its own, since each beat starts the next; killing the tween is what
    // breaks the loop.
    Tweens::killObject(h, false);
    h->setActive(false);
  }
}

void Tutorial::MoveHandOnPositionAndClick(GameObject* position) {
  if (!position || !gameObject()->activeInHierarchy()) return;
  GameObject* h = hand.get();
  if (!h) {
    Log::error("Tutorial: the scene has no hand pointer to show.");
    return;
  }
  h->setActive(true);
  h->transform().setPosition(position->transform().position());
  pulseHand(Ref<GameObject>(position));
}

// One beat grows the hand to 1.2, moves it to the target, shrinks it to 1 and calls this method
// again.
void Tutorial::pulseHand(Ref<GameObject> position) {
  GameObject* h = hand.get();
  if (!h) return;
  // Ends a beat still under way, so that calling MoveHandOnPositionAndClick twice does not leave
  // two loops scaling the same hand.
  Tweens::killObject(h, false);
  const Ref<Tutorial> self(this);
  Tweens::scale(h, kHandPulseScale, kHandPulseSeconds).onComplete([self, position] {
    // The guide or the hand may be gone by the time the tween completes, so both are checked again
    // and the hand is fetched anew.
    if (!self.alive() || !self->hand) return;
    GameObject* h = self->hand.get();
    // It follows a moving target at every peak.
    if (position.alive()) h->transform().setPosition(position->transform().position());
    Tweens::scale(h, 1.0f, kHandPulseSeconds).onComplete([self, position] {
      // The target is passed on even if it is no longer alive: the hand then keeps pulsing at its
      // last place.
      if (self.alive()) self->pulseHand(position);
    });
  });
}

void Tutorial::clickOnOnButton(GameObject* objectToOff) {
  if (SoundManager* s = SoundManager::instance.get()) s->buttonSound(1);
  if (objectToOff) objectToOff->setActive(false);
}

void Tutorial::toggleTutorial() {
  if (SoundManager* s = SoundManager::instance.get()) s->buttonSound(1);
}

}  // namespace zestoria
