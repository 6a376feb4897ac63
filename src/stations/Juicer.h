#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class Glass;

// The juice jug (table layout 0). It fills one glass at a time where the glass stands: the glass
// vanishes, the jug pauses 0.4 s, then pours for the stored fill time while its timer fills; the full
// glass pops back and the jug reports the end of the fill through the level controller, whose hub
// scan asks for the next glass. A request while the jug is busy, or for a full or unbought glass, is
// dropped: the scan at the end of the running fill finds the glass again.
//
// A fill takes 0.4 s + the fill time + 0.1 s from an accepted request to the scan.
class Juicer final : public Component {
  Z_COMPONENT(Juicer)

 public:
  Ref<GameManager> gameManager;
  Ref<GameObject> glass;           // the jug's own glass; its refresh ends the jug's
  Ref<GameObject> originalJuicer;  // the jug as drawn; its image shows the tier's jug sprite
  Ref<GameObject> timer;           // shown while pouring; its child 0 carries the fill image
  Ref<GameObject> poringImages;    // the pour, shown while pouring
  std::vector<std::string> spriteOfPouring;  // entry i for tier i + 1
  std::vector<std::string> upgradeImage;     // the jug sprite, entry i for tier i + 1
  bool isWorking = false;                    // a fill runs

  // The fill request for a glass object, passed on by the controller from the glass hub.
  void jugFillGlass(GameObject* glass);
  // Stops the jug's own tweens without their completion steps (every open glass is full).
  void placeJugOnOriginalPlace();
  // Level start: the jug's tier sprites, then its own glass's refresh.
  void upgradeItem();

  // Calls received, which the relay tests count.
  int upgradeItemCalls = 0;
  std::vector<Ref<GameObject>> glassesToFill;  // every fill request, taken or dropped
  int placeJugOnOriginalPlaceCalls = 0;

 private:
  void pour(const Ref<Glass>& glass);
  void endOfFill(const Ref<Glass>& glass);
};

}  // namespace zestoria
