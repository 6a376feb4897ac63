#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class JugGlass;
class SoundManager;

// Base of the jugs, the juice jug its first row: the fill request, the pause, the pour with its
// timer, the end of the fill and the put-back are told once here; a leaf is a row of constants and,
// where its station differs, a hook or two.
//
// A request while the jug is busy, or for an item that is full, unbought or on its way, is dropped:
// the hub's next scan (or the next tap or press) finds the item again.
class JugStation : public Component {
 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<GameObject>> positions;  // the breakfast coffee jug moves back to entry 1
  Ref<GameObject> glass;                   // the jug's own item; its refresh ends the jug's
  Ref<GameObject> originalJuicer;          // the jug as drawn; its image shows the tier's sprite
  Ref<GameObject> timer;                   // shown while pouring; its child 0 carries the fill image
  Ref<GameObject> poringImages;            // the pour, shown while pouring
  std::vector<std::string> spriteOfPouring;  // entry i for tier i + 1
  std::vector<std::string> upgradeImage;     // entry i for tier i + 1
  bool isWorking = false;                    // a fill runs

  // Stops the jug's own tweens without their completion steps (its row is full).
  virtual void placeJugOnOriginalPlace();
  // Tier sprites of the jug and its pour, then its own item's refresh.
  void upgradeItem();
  void startJuicer() {}

  // Calls received, which the relay tests count.
  int upgradeItemCalls = 0;
  std::vector<Ref<GameObject>> glassesToFill;  // every fill request, taken or dropped
  int placeJugOnOriginalPlaceCalls = 0;

 protected:
  struct Row {
    const char* label;
    void (SoundManager::*sound)(float volume);  // when a request is taken
    float firstPause, secondPause;              // the two scale tweens before the pour
    const std::string* tierKey;                 // the stored step key of the jug's tier
    bool popItemAtEnd;                          // the full item pops back to scale 1
    bool hideItemWhileFilled = false;           // the item vanishes (scale 0) while it is filled
    bool freeBeforeSettle = false;              // free before the last tween, not when it ends
  };
  virtual const Row& row() const = 0;

  // The shared fill request; a leaf's named request calls it.
  void request(GameObject* itemObject);
  virtual bool busyFor(const JugGlass&) const { return isWorking; }
  virtual void setBusy(JugGlass&, bool busy) { isWorking = busy; }
  virtual void onAccepted(JugGlass&) {}
  virtual GameObject* timerFor(JugGlass&) const { return timer.get(); }
  virtual float fillSeconds() const;  // the stored juice fill time
  // What rises during the pour; `done` is the end of the fill. By default the item's fill image.
  virtual void rise(JugGlass& item, float seconds, std::function<void()> done);
  virtual void onFull(JugGlass&) {}
  virtual void settle(GameObject* jug, std::function<void()> done);  // the jug's last tween
  virtual void onSettled(JugGlass&) {}
  virtual void reportFilled(JugGlass& item) = 0;

  static float storedSeconds(int32_t value, const char* what);

 private:
  void pour(const Ref<JugGlass>& item);
  void endOfFill(const Ref<JugGlass>& item);
};

}  // namespace zestoria
