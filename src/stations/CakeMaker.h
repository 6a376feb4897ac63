#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cooking/TappingItems.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameManager;
class GameObject;

// The cake maker (table layout 0). A tap starts a batch: the timer fills over the stored cake-making
// time while a flip-book of cutting frames runs, and at the end the tier's number of cakes (1 to 3)
// are copied from the template and handed to the controller, which parks them in the dessert holders.
// A tap while a batch runs does nothing; the instant-cooking boost does not shorten it.
class CakeMaker final : public TappingItems {
  Z_COMPONENT(CakeMaker)

 public:
  Ref<GameManager> gameManager;
  Ref<GameObject> cakes;       // the cake template (it carries a Cake); batches are copies of it
  Ref<GameObject> cakeClone;   // the last cake made
  Ref<GameObject> timer;       // its first child's picture is a radial fill
  RoutineHandle cuttingCoroutine;
  bool isWorking = false;
  int32_t counterOfCake = 0;    // the next flip-book frame; kept between batches
  int32_t limmitOfCutting = 3;  // flip-book steps per making time
  int32_t cakeToMake = 1;       // cakes per batch
  std::string fullCake;         // the tier's whole-cake picture
  std::vector<std::string> cakeCuttingAnimation;  // the working flip-book frames
  std::vector<std::string> cake1CuttAnimation, cake2CuttAnimation, cake3CuttAnimation;  // tier 0, 1, 2
  std::vector<std::string> upgradeImage;          // the maker's picture for tier 0, 1, 2

  void OnPointerClick() override;
  void startMakingCake();
  // The tier refresh of the maker and the template cake, at level set-up.
  void upgradeItem();
  void enableTouch() { isClickable = true; }
  void disableTouch() { isClickable = false; }
  // One batch at once, without the flip-book, the timer or the busy flag.
  void serveCakeAuto();

  // ---- Counted for the level set-up's tests
  int upgradeItemCalls = 0;

 private:
  Routine cakeCuttAnimation();
  void makeCakes();
};

}  // namespace zestoria
