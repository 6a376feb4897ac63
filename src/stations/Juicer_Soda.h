#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class Jicer_Soda_Manager;

// One soda machine of the fountain. A run pours for the stored soda time (two pour frames every
// 0.1 s, the template glass filling meanwhile), then makes one glass and hands it to the fountain.
// No tier refresh at a start and no instant cook.
class Juicer_Soda final : public Component {
  Z_COMPONENT(Juicer_Soda)

 public:
  Ref<Jicer_Soda_Manager> juicer_Soda_Manager;
  Ref<GameObject> glass;       // the template glass; its first child is the fill picture
  Ref<GameObject> glassClone;  // the glass made last
  Ref<GameObject> glassPositionInJuicer;  // scene value; nothing reads it
  Ref<GameObject> timer;                  // its first child's picture is the fill
  Ref<GameObject> poringImages;           // the pour picture
  std::vector<std::string> spriteOfPouring;  // the two pour frames in use
  std::vector<std::string> spriteOf0Pouring, spriteOf1Pouring, spriteOf2Pouring;  // tiers 1, 2, 3
  bool isWorking = false;
  bool isLocked = false;  // scene value until the fountain's refresh unlocks by tier
  RoutineHandle fillCoutine;

  void upgradeItem();
  void startJuicer();

 private:
  Routine pour();
  void finish();
};

}  // namespace zestoria
