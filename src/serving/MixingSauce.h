#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "serving/Sauce.h"

namespace zestoria {

class GameObject;

// A sauce source with a mixing bowl (the paratha and the mandi sauce). Its tier sets the mixing
// pictures and how long a mix takes; a tap is ignored while a mix runs. The paratha sauce makes its
// portion only when the mix is done; the mandi sauce keeps the same fields but hands its portion out
// at once (see startMixing). Both members share this one implementation; each is a thin final class.
class MixingSauce : public Sauce {
 public:
  Ref<GameObject> mixer;  // the mixing tool over the bowl, with its clip; hidden when idle
  std::vector<std::string> mixAnimation1, mixAnimation2, mixAnimation3;  // by own tier
  // The working list: 0 the bowl while mixing, 1 the sauce being mixed, 2 the mixer's picture.
  std::vector<std::string> mixAnimation;
  Ref<GameObject> mixSauce;  // the sauce layer in the bowl, faded in while mixing
  float time = 0;            // seconds one mix takes
  bool isInstantCookOn = false;
  bool isMixing = false;

  void upgradeItem() override;
  void activeInstantCooking() override { isInstantCookOn = true; }
  void clickOnItem() override;
  virtual void startMixing() = 0;

 protected:
  using Sauce::Sauce;
  // The bowl's portion: a copy with none of the source's children, at its picture's own size.
  void makeMixedPortion();
};

}  // namespace zestoria
