/*
 * Sets up the shared maker for hummus and replaces the tier-based upgrade with one that takes
 * pictures from the tier but the plate count from storage.
 */
#include "stations/HummusMaking.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "stations/IndianDishesHolderManager.h"

namespace zestoria {
namespace {
const IndianDishMakerRow kRow{&GameConstants::upgradeHummusMaking,
                              ItemsEconomy::Property::TIMER_OF_HUMMUS,
                              "HummusMaking",
                              1.0f,
                              false,
                              "C1_3",
                              "HummusToMake",
                              "HummusToMakeLoop",
                              &IndianDishesHolderManager::placeHummusOnPlace};
}  // namespace

HummusMaking::HummusMaking() : IndianDishMaker(kRow) {}

void HummusMaking::upgradeItem() {
  const size_t t = tier();
  showTierPicture(t);
  // The tier indexes this table unchecked, so it must be 0, 1 or 2.
  const std::vector<std::string>* frames[] = {&hummus1AnimationImages, &hummus2AnimationImages, &hummus3AnimationImages};
  // A flip-book already running took its frames by value and keeps them; the next making shows the
  // new ones.
  hummusAnimationImages = *frames[t];
  refreshTemplate();
  hummusToMake = Prefs::getInt(GameConstants::upgradeHummusMakingCount, GameConstants::upgradeHummusMakingCountDefault);
}

}  // namespace zestoria
