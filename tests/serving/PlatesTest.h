#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cooking/CookingItem.h"
#include "cooking/CookingItemManager.h"
#include "cooking/DosaStove.h"
#include "level/LevelHarness.h"
#include "level/Tutorial.h"
#include "platform/Image.h"
#include "serving/DishPlate.h"
#include "serving/PlateManager.h"

namespace zestoria::test {

// A restaurant scene with plates and items made by the test: plates of any kind on the counter,
// cooked items lying on stoves, and add-on portions as their sources make them. Everything reaches
// the plates through the level controller, as in the game.
class PlatesTest : public LevelTest {
 public:
  void playScene(const std::string& scene = "IndianTables", int level = 12, int gpNumber = 1) {
    LevelRecord record;
    record.level = level;
    record.gpNumber = gpNumber;
    play(record, scene);
  }

  PlateManager& plates() const { return *componentOf<PlateManager>("PlateManager"); }

  // A plate of kind P at its home slot, wired as the scene wires one, appended to `list`. The scene's
  // own plates of the kind leave the list when the test adds its first, so routing reaches only the
  // test's plates. A later level's manager may be built where the last one stood, so the lists are
  // known per manager, not by address alone.
  template <typename P>
  P* addPlate(std::vector<Ref<P>> PlateManager::*list, const std::string& name, const std::string& ownName = "PLATE") {
    if (testListsOf_ != &plates()) {
      testLists_.clear();
      testListsOf_ = &plates();
    }
    if (testLists_.insert(&(plates().*list)).second) (plates().*list).clear();
    GameObject* slot = GameObject::create(name + "Slot");
    slot->transform().setLocalPosition({-200.0f + 130.0f * static_cast<float>(made_++), -300, 0});
    GameObject* object = GameObject::create(name, slot);
    object->addComponent<Image>("servingPlateLobster");
    auto* plate = object->addComponent<P>();
    GameObject* items = GameObject::create(name + "Items", object);
    GameObject* lock = GameObject::create(name + "Lock", object);
    lock->setActive(false);
    plate->plateManager = &plates();
    plate->originalPosition = slot;
    plate->positionOfItems = items;
    plate->parentOfItems = items;
    plate->lockOfPlate = lock;
    plate->trash = bin();
    plate->nameOfItem = ownName;
    plate->isClickable = true;
    (plates().*list).push_back(plate);
    return plate;
  }

  // A cooked item of food class F lying on a stove of its own, as a stove leaves a cooked clone.
  template <typename F>
  F* cookedOnStove(const std::string& name, int price = 20) {
    GameObject* stoveObject = GameObject::create(name + "Stove");
    auto* stove = stoveObject->addComponent<DosaStove>();
    GameObject* object = GameObject::create(name, stoveObject);
    object->addComponent<Image>("LOBSTER@raw");
    GameObject* look = GameObject::create(name + "Cooked", object);
    look->addComponent<Image>("LOBSTER@0");
    auto* food = object->addComponent<F>();
    food->nameOfItem = name;
    food->priceOfItem = price;
    food->isCooked = true;
    food->plateCookingItemImage = name + "@plate";
    food->cookingItemManager = componentOf<CookingItemManager>("CookingItemManager");
    food->occupiesStove = stove;
    stove->itemOnStove = object;
    stove->isFree = false;
    return food;
  }

  // A portion of add-on class A, as its source hands it on: a copy with the add-on's order name and
  // price.
  template <typename A>
  GameObject* portion(const std::string& name, int price = 5, const std::string& tag = "Untagged") {
    GameObject* object = GameObject::create(name);
    object->setTag(tag);
    object->addComponent<Image>("LOBSTER_SALAD");
    auto* addOn = object->addComponent<A>();
    addOn->nameOfItem = name;
    addOn->priceOfItem = price;
    return object;
  }

  // The cooked item tapped on its stove.
  void tapCooked(CookingItem* item) {
    engine.tap(item->gameObject());
    frames(1);
  }

  GameObject* bin() {
    if (!bin_) bin_ = GameObject::create("TestBin");
    bin_->transform().setLocalPosition({800, -400, 0});
    return bin_.get();
  }

  static bool sent(const std::string& id) {
    const auto& ids = Tutorial::instance->requestedIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

 private:
  int made_ = 0;
  Ref<GameObject> bin_;
  std::set<const void*> testLists_;
  Ref<PlateManager> testListsOf_;  // the manager those lists belong to; null once it is gone
};

}  // namespace zestoria::test
