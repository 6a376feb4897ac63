#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cooking/CakeStove.h"
#include "cooking/CookingItem.h"
#include "cooking/CookingItemManager.h"
#include "cooking/EggStove.h"
#include "cooking/FishChineseStove.h"
#include "cooking/FishStove.h"
#include "cooking/GhinghaStove.h"
#include "cooking/GhulabJaminStove.h"
#include "cooking/GolGapppayStove.h"
#include "cooking/Narial.h"
#include "cooking/NarialStove.h"
#include "cooking/PanCakeStove.h"
#include "cooking/PattyStove.h"
#include "cooking/PlatterStove.h"
#include "cooking/Stove.h"
#include "cooking/StoveManager.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/LevelHarness.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "serving/NarialPlate.h"
#include "serving/PlateManager.h"

namespace zestoria::test {

// One stove class of the first family as the kitchen scenes set it up: where it stands, the counter
// source that feeds it, and the stored times it cooks and burns with.
struct StoveCase {
  const char* stoveClass;
  const char* scene;
  int level;  // a level that shows the stove's layout
  const char* source;
  std::function<std::vector<Stove*>(const StoveManager&)> stoves;  // its list, in scene order
  ItemsEconomy::Property cookTime;
  int cookDivisor;                                 // the coconut is cut in a quarter of the stored time
  std::optional<ItemsEconomy::Property> burnTime;  // none: never burns
  size_t layout;                                   // the table layout (GamePlay0 or GamePlay1) that holds it
  const std::string* unlockKey;                    // its stored unlock key's prefix
};

template <typename S>
std::vector<Stove*> asStoves(const std::vector<Ref<S>>& list) {
  std::vector<Stove*> out;
  for (const auto& ref : list) out.push_back(ref.get());
  return out;
}

std::vector<StoveCase> firstFamilyStoves();

inline void PrintTo(const StoveCase& c, std::ostream* os) { *os << c.stoveClass; }

// A restaurant scene with its kitchen, and the helpers of the kitchen tests. Every level gets three
// empty coconut plates of the test's own in place of the scene's, so that coconuts can be cut, and
// neither these nor any gulab-jamun plate take what the stations hand on: a cut coconut or a cooked
// gulab jamun stays on its station, as the stove tests want it.
class KitchenTest : public LevelTest {
 protected:
  void playKitchen(const std::string& scene, int level, int sideTarget = 0) {
    LevelRecord record;
    record.level = level;
    record.sideTarget = sideTarget;
    record.unlocks = shippedUnlocks(level);
    play(record, scene);
    addCoconutPlates();
    rememberSources();
  }
  void playCase(const StoveCase& c, int sideTarget = 0) { playKitchen(c.scene, c.level, sideTarget); }

  StoveManager& stoveManager() const { return *componentOf<StoveManager>("StoveManager"); }
  PlateManager& plateManager() const { return *componentOf<PlateManager>("PlateManager"); }
  std::vector<Stove*> stovesOf(const StoveCase& c) const { return c.stoves(stoveManager()); }

  // A counter source as the level started. Clones carry their source's name, so a lookup by name
  // after the first tap may find a clone instead.
  GameObject* source(const std::string& name) {
    if (!sources_.count(name) || !sources_[name]) rememberSources();
    GameObject* found = sources_.count(name) ? sources_[name].get() : nullptr;
    EXPECT_NE(found, nullptr) << "no active counter source named " << name;
    return found;
  }
  void tapSource(const std::string& name) {
    if (GameObject* o = source(name)) engine.tap(o);
    step();
  }

  // The clones of a food on the counter and the stoves (the sources left out).
  std::vector<CookingItem*> clonesOf(const std::string& sourceName) {
    const CookingItem* from = source(sourceName)->getComponent<CookingItem>();
    std::vector<CookingItem*> out;
    for (CookingItem* item : engine.findObjectsOfType<CookingItem>())
      if (item != from && item->food() == from->food() && !item->gameObject()->isDestroying()) out.push_back(item);
    return out;
  }
  CookingItem* itemOn(const Stove& stove) const {
    return stove.itemOnStove ? stove.itemOnStove->getComponent<CookingItem>() : nullptr;
  }

  // Opens only the stove at `open`; the others of the list are locked.
  static void openOnly(const std::vector<Stove*>& stoves, size_t open) {
    for (size_t i = 0; i < stoves.size(); ++i) {
      stoves[i]->isLocked = i != open;
      stoves[i]->isFree = i == open;
    }
  }

  static void setTime(ItemsEconomy::Property property, int seconds) { ItemsEconomy::instance->set(property, seconds); }
  static int framesOf(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }
  // The load pops the item to 1.1 and then to its stove's scale, 0.1 s each, before cooking starts.
  static constexpr int kLoadFrames = 12;

  std::vector<NarialPlate*> coconutPlates;

 public:
  // A stove of class S made as the kitchen wiring makes one (timer with its ring, two smoke objects,
  // the item's spot, a lock), free and unlocked, at the end of its list in the stove manager, with its
  // stored unlock, level rule and the level's stove boosts applied.
  template <typename S>
  S* addStove(std::vector<Ref<S>> StoveManager::*list, const std::string& name) {
    GameObject* body = GameObject::create(name);
    body->addComponent<Image>();
    auto* stove = body->addComponent<S>();
    stove->stoveManager = &stoveManager();
    stove->counterImages = {"stoveTimerCook", "stoveTimerBurn"};
    stove->counterChildImages = {"stoveRingCook", "stoveRingBurn"};
    stove->positionOfItem = GameObject::create(name + "Item", body);
    for (int i = 0; i < 2; ++i) {
      GameObject* puff = GameObject::create(name + "Smoke" + std::to_string(i), body);
      puff->setActive(false);
      stove->smoke.push_back(puff);
    }
    GameObject* lock = GameObject::create(name + "Lock", body);
    lock->setActive(false);
    stove->lockOfStove = lock;
    GameObject* timer = GameObject::create(name + "Timer", body);
    timer->addComponent<Image>();
    GameObject::create(name + "Ring", timer)->addComponent<Image>();
    timer->setActive(false);
    stove->timer = timer;
    // The scene's own stoves of the kind leave the list when the test adds its first, so a tapped
    // food lands on the test's stove. A later level's manager may be built where the last one stood,
    // so the lists are known per manager, not by address alone.
    if (testStoveListsOf_ != &stoveManager()) {
      testStoveLists_.clear();
      testStoveListsOf_ = &stoveManager();
    }
    if (testStoveLists_.insert(&(stoveManager().*list)).second) (stoveManager().*list).clear();
    (stoveManager().*list).push_back(stove);
    stove->upgradeItems();
    // The boosts chosen for the level, which its set-up switched on before this stove was made.
    stove->isAutoOn = storedInt(GameConstants::autoOfStoves) == 1;
    stove->isInstantCook = storedInt(GameConstants::instantOfStoves) == 1;
    return stove;
  }
  // A counter source of food F, made as the kitchen wiring makes one: raw body "<name>@raw", cooked
  // overlay "<name>@cooked" (clear on the source), burnt look "<name>@burnt".
  template <typename F>
  F* addSource(const std::string& name) {
    GameObject* object = GameObject::create(name);
    object->addComponent<Image>()->setSprite(name + "@raw");
    auto* food = object->addComponent<F>();
    auto* overlay = GameObject::create(name + "Cooked", object)->addComponent<Image>();
    overlay->setSprite(name + "@cooked");
    overlay->setAlpha(0);
    food->cookingItemManager = componentOf<CookingItemManager>("CookingItemManager");
    food->isClickable = true;
    food->nameOfItem = name;
    food->imagesTransforamtion = {name + "@raw", name + "@cooked", name + "@burnt"};
    food->Upgraded0mages = food->Upgraded1Images = food->upgraded2Images = food->imagesTransforamtion;
    return food;
  }

 private:
  // Every active counter source of the scene by name (clickable foods; clones are not clickable).
  void rememberSources() {
    for (CookingItem* item : engine.findObjectsOfType<CookingItem>())
      if (item->isClickable) sources_[item->gameObject()->name()] = item->gameObject();
  }
  std::map<std::string, Ref<GameObject>> sources_;
  std::set<const void*> testStoveLists_;
  Ref<StoveManager> testStoveListsOf_;  // the manager those lists belong to; null once it is gone

  void addCoconutPlates() {
    PlateManager& plates = plateManager();
    coconutPlates.clear();
    plates.narialPlates.clear();
    plates.ghulabJaminPlates.clear();
    for (int i = 0; i < 3; ++i) {
      auto* plate = GameObject::create("TestCoconutPlate" + std::to_string(i))->addComponent<NarialPlate>();
      coconutPlates.push_back(plate);
      plates.narialPlates.push_back(plate);
    }
    if (auto* coconut = componentOf<CookingItem>("NarialButton"))
      if (auto* source = dynamic_cast<Narial*>(coconut)) source->narialPlates = plates.narialPlates;
  }
};

}  // namespace zestoria::test
