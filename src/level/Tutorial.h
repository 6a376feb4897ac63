#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class Text;

// The tutorial guide of a scene, reached through its static instance. It teaches the first play of
// each restaurant with one-time hints: a step is named by a short text id, and the code that knows
// the moment sends the id. A bubble step whose stored flag is 0 stores 1, shows its "Tap Here"
// bubble and switches taps back on for its entry of the controller's objectsForTutorial; a
// side-target step shows the bar with the level's rule once. Each step therefore shows once per
// installation. An id without a step is accepted silently. Every call ends with the hand hidden.
//
// Scene wiring: `gameManager`, `hand` (the pulsing pointer), `dialogueBar` (the side-target bar),
// `textOfCharecter` (the label every bubble and bar text is written to) and `bgsForTutorial` (the
// bubbles; the steps use entries 0 to 22).
class Tutorial final : public Component {
  Z_COMPONENT(Tutorial)

 public:
  static inline Ref<Tutorial> instance;

  Ref<GameManager> gameManager;
  Ref<GameObject> hand;
  Ref<GameObject> dialogueBar;
  Ref<Text> textOfCharecter;
  std::vector<Ref<GameObject>> bgsForTutorial;

  // Every id sent and every hide request, in order; read by the level tests and handy in a log.
  std::vector<std::string> requestedIds;
  int offTutorialCalls = 0;

  // Becomes the instance unless a live guide already is one (a guide of an unloaded scene counts
  // as none).
  void awake() override;

  // Runs the step named `id` if its flag is still 0 (exact, case-sensitive match).
  void sendIDForTutorial(const std::string& id);
  // Hides every bubble, the hand (its pulse stops) and the side-target bar.
  void offTutorial();
  // Shows the hand on `position`, pulsing, and following it at every pulse peak; nothing when the
  // position is missing or the guide's object is inactive.
  void MoveHandOnPositionAndClick(GameObject* position);
  // The item-throw sound; then, while the guide's object is active, bubble `bgNumber` with `text`.
  void typeWordOnDialogueOfCharacter(const std::string& text, int bgNumber);
  // The same for the side-target bar (`bgNumber` is not used).
  void typeWordOnDialogueOfCharacterSideOrders(const std::string& text, int bgNumber);
  // Scene buttons: close a hint object, or only click.
  void clickOnOnButton(GameObject* objectToOff);
  void toggleTutorial();

 private:
  void hideHand();
  void pulseHand(Ref<GameObject> position);
  void switchTapsOn(int entry) const;
};

}  // namespace zestoria
