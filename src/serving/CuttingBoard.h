#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "serving/Vegitables.h"

namespace zestoria {

class GameObject;
class Image;

// A vegetable source cut on a board (the onion and the fries): a tap starts a 5 s cut, shown frame by
// frame, after which the board makes three portions at once; the plates' routing puts them in the
// free bowls beside the board and destroys the rest. Under the instant-cooking boost a cut takes one
// engine frame per picture. Both boards share this one implementation; each is a thin final class.
class CuttingBoard : public Vegitables {
 public:
  std::vector<std::string> cutAnimation1, cutAnimation2, cutAnimation3;  // by own tier
  std::vector<std::string> cutAnimation;  // the working list, filled from the tier's list at level start
  std::string ImageForTable;              // the resting picture, shown again when a cut ends
  std::vector<std::string> onionCutInPlate;  // a portion's picture in its bowl, by own tier
  std::string onionInPlate;                   // the one chosen for the level
  std::vector<Ref<GameObject>> onionPlatesForUnlock;  // the board's bowls
  bool isInstantCookOn = false;
  bool isCutting = false;
  RoutineHandle cuttingCoroutine;

  void DoActiveItems() override;
  void upgradeItem() override;
  void activeInstantCooking() override { isInstantCookOn = true; }
  void clickOnItem() override;
  Routine startCutting();

 protected:
  using Vegitables::Vegitables;
  // Where the frames show: the board itself, or the fries board's second child.
  virtual Image* framePicture();
  // After the last frame (the fries board's tutorial step).
  virtual void cutDone() {}
  // A portion before it is finished (the fries copy loses its second child).
  virtual void trimPortion(GameObject* portion) {}

 private:
  void makePortions();
};

}  // namespace zestoria
