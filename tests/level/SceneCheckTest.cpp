// The scene check: the shipped levels walked through the scenes that load them, as a player meets
// them on a fresh installation. Every later content change runs it.
//
// - Each scene's wiring finds every object it names, its indexed lists are long enough, and no two
//   of its objects share a name (names become stored keys).
// - Every ingredient of every dish a level orders is given by a source, stove, jug or plate that the
//   level shows with its unlock list and the defaults alone (nothing bought).
// - The tutorial: a step runs once per installation, wherever its station stands. Walking the levels
//   in order with the stored step flags, every step that the level's stations (or its set-up, or its
//   customers) can send and that has not run yet must show its bubble over a shown object the step is
//   about; and on a tutorial level's first play every shown object whose taps are locked must be
//   switched back on by a step that has not run and that the level sends.
//
// Dishes that no station can make yet stand in kNotYet with the issue that places them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cooking/CakeStove.h"
#include "cooking/CookingItem.h"
#include "cooking/CookingItemManager.h"
#include "cooking/EggStove.h"
#include "cooking/FishChineseStove.h"
#include "cooking/GhinghaStove.h"
#include "cooking/GhulabJaminStove.h"
#include "cooking/PanCakeStove.h"
#include "cooking/PattyStove.h"
#include "cooking/PlatterStove.h"
#include "cooking/Stove.h"
#include "cooking/StoveManager.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "level/PowerUp.h"
#include "level/SceneCheck.h"
#include "level/Tutorial.h"
#include "level/UiMAnager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "serving/AdOn1.h"
#include "serving/BreadAdOn.h"
#include "serving/CakePlate.h"
#include "serving/CreamPurpleAdOn.h"
#include "serving/CreamRedAdOn.h"
#include "serving/CreamYellowAdOn.h"
#include "serving/EggPlate.h"
#include "serving/FishChinesePlate.h"
#include "serving/FishKatchupAdOn.h"
#include "serving/FishMusterdAdOn.h"
#include "serving/FishSaladAdOn.h"
#include "serving/GhinghaPlate.h"
#include "serving/GhulabJaminPlate.h"
#include "serving/GolGappayPlate.h"
#include "serving/GolGapppayWater.h"
#include "serving/NarialPlate.h"
#include "serving/PanCakePlate.h"
#include "serving/Plate.h"
#include "serving/PlateManager.h"
#include "serving/PlatterKatchupAdOn.h"
#include "serving/PlatterPlate.h"
#include "serving/PlatterSaladAdOn.h"
#include "serving/SauceManager.h"
#include "serving/VegitableManager.h"
#include "stations/BreakFastCoffee.h"
#include "stations/BreakFastJuicer.h"
#include "stations/CakeMaker.h"
#include "stations/Chatti_Lassi.h"
#include "stations/CoffeHolderManager.h"
#include "stations/Coffee.h"
#include "stations/CoffeeGlass.h"
#include "stations/CoffeeJuicer.h"
#include "stations/CoffeeMachine.h"
#include "stations/DessertHolderManager.h"
#include "stations/Glass.h"
#include "stations/GlassHolderManager.h"
#include "stations/GolGappyMaker.h"
#include "stations/HummusMaking.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/Jicer_Soda_Manager.h"
#include "stations/JugGlass.h"
#include "stations/JuiceGlass.h"
#include "stations/Juicer.h"
#include "stations/LemonDrinkGlass.h"
#include "stations/LemonDrinkJuicer.h"
#include "stations/PieMaker.h"
#include "stations/SoupBreakFastJuicer.h"
#include "stations/SoupGlass.h"
#include "stations/SugerCaneMachine.h"
#include "stations/Tandoor.h"
#include "stations/Wafle.h"
#include "stations/WafleHolderManager.h"
#include "stations/WafleJuicer.h"

namespace zestoria::test {
namespace {

// ---- The dishes no station can make yet, each with the issue that places what it lacks.

const std::map<std::string, const char*> kNotYet = {
};

// ---- Levels and scenes (the scene each level loads and the bands: level/SceneCheck.h)

bool isTutorialLevel(int level) {
  const auto& levels = GameConstants::levelNumberForTutorial;
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

bool isPlaceholder(const std::string& name) { return name.rfind("CounterSpot", 0) == 0; }

// ---- The tutorial steps

// The burger station's bun button, which shows the bun halves on a burger plate.
Is bunButton() {
  return [](const GameObject& o) { return o.name() == "BunButton"; };
}
// The soup station's button, which has the pot fill the next bowl.
Is soupButton() {
  return [](const GameObject& o) { return o.name() == "SoupButton"; };
}
// A counter source of that cooked food.
Is food(const char* nameOfItem) {
  return [nameOfItem](const GameObject& o) {
    const auto* item = o.getComponent<CookingItem>();
    return item && item->isClickable && item->nameOfItem == nameOfItem;
  };
}

// The level set-up sends the step on the levels of a band from a level on, and on its buffet table.
struct SetUp {
  int band = 0;  // 0: not sent by the set-up
  int fromLevel = 0;
};
enum class ByOrder { No, AnyLevel, TutorialLevel };  // a customer ordering the step's own id sends it

struct Step {
  const char* id;
  const std::string* flag;
  int bubble;
  int tapsOn;  // -1: none
  SetUp setUp;
  ByOrder byOrder;
  std::vector<Is> senders;   // stations that send it, by the component they carry
  Is about;                  // what its bubble must sit over
  const char* dish;          // the dish it teaches
  bool hidesAtOnce = false;  // its bubble is hidden in the same call
};

using C = GameConstants;

// The add-ons of the platter and breakfast-fish plates; those plates send the bakery's "CAKE_0"
// for one tagged "adon1".
bool isAdon1ForAFishOrPlatterPlate(const GameObject& o) {
  return o.compareTag("adon1") &&
         hasAny<PlatterSaladAdOn, PlatterKatchupAdOn, FishSaladAdOn, FishKatchupAdOn, FishMusterdAdOn>()(o);
}

const std::vector<Step>& steps() {
  static const std::vector<Step> table = {
      {"PL1", &C::BreadReadyToturial, 9, 13, {1, 1}, ByOrder::TutorialLevel, {}, food("PLATTER_BREAD"), "PL1"},
      {"PL1STOVE",
       &C::BreadStoveReadyToturial,
       10,
       -1,
       {},
       ByOrder::No,
       {has<PlatterStove>()},
       has<PlatterStove>(),
       "PL1"},
      {"PL1PLATE",
       &C::BreadPLateReadyToturial,
       11,
       -1,
       {},
       ByOrder::No,
       {has<PlatterPlate>()},
       has<PlatterPlate>(),
       "PL1"},
      {"GG1", &C::GoalGapppayReadyToturial, 17, 14, {1, 3}, ByOrder::TutorialLevel, {}, food("GOLGAPPA_PURI"), "GG1"},
      // The gol-gappa plate sends it when puris reach it, so only where their source is shown.
      {"GG1WATER",
       &C::GoalGapppayWaterReadyToturial,
       20,
       10,
       {},
       ByOrder::No,
       {food("GOLGAPPA_PURI")},
       has<GolGapppayWater>(),
       "GG2"},
      {"GG1PLATE",
       &C::GoalGapppayPlateReadyToturial,
       19,
       -1,
       {},
       ByOrder::No,
       {has<GolGapppayWater>()},
       has<GolGappayPlate>(),
       "GG2"},
      {"GJ", &C::GhulabJaminReadyToturial, 12, 16, {1, 10}, ByOrder::TutorialLevel, {}, food("GHULAB_JAMIN"), "GJ"},
      {"GJSTOVE",
       &C::GhulabJaminStoveReadyToturial,
       13,
       -1,
       {},
       ByOrder::No,
       {has<GhulabJaminStove>()},
       has<GhulabJaminStove>(),
       "GJ"},
      {"GJPLATE",
       &C::GhulabJaminPlateReadyToturial,
       14,
       -1,
       {},
       ByOrder::No,
       {has<GhulabJaminPlate>()},
       has<GhulabJaminPlate>(),
       "GJ"},
      {"NARIAL",
       &C::NarialReadyToturial,
       15,
       15,
       {},
       ByOrder::No,
       {has<GolGappayPlate>(), has<PlatterPlate>()},
       food("NARIAL"),
       "N1"},
      {"NARIALPLATE",
       &C::NarialPlateReadyToturial,
       16,
       -1,
       {},
       ByOrder::No,
       {has<NarialPlate>()},
       has<NarialPlate>(),
       "N1"},
      {"LobsterButton", &C::LobsterButtonToturial, 9, 10, {2, 21}, ByOrder::No, {}, food("LOBSTER"), "L1"},
      {"LobsterStove",
       &C::LobsterStoveturial,
       20,
       -1,
       {},
       ByOrder::No,
       {has<GhinghaStove>()},
       has<GhinghaStove>(),
       "L1"},
      {"LobsterPlate",
       &C::LobsterPlateturial,
       16,
       -1,
       {},
       ByOrder::No,
       {has<GhinghaPlate>()},
       has<GhinghaPlate>(),
       "L1"},
      {"FishButton", &C::FishButtonturial, 10, 9, {}, ByOrder::No, {has<GhinghaPlate>()}, food("BREAKFAST_FISH"), "F4"},
      {"FishStove",
       &C::fishStoveToturial,
       21,
       -1,
       {},
       ByOrder::No,
       {has<FishChineseStove>()},
       has<FishChineseStove>(),
       "F4"},
      {"FishPlate",
       &C::fishPlateToturial,
       17,
       -1,
       {},
       ByOrder::No,
       {has<FishChinesePlate>()},
       has<FishChinesePlate>(),
       "F4"},
      {"LemonDrinkD6",
       &C::LemonDrinkTutorial,
       15,
       -1,
       {},
       ByOrder::No,
       {has<FishChinesePlate>()},
       has<LemonDrinkJuicer>(),
       "D6"},
      {"Soup", &C::Soupturial, 14, 11, {}, ByOrder::No, {has<LemonDrinkJuicer>()}, soupButton(), "S1"},
      {"SoupClickable",
       &C::SoupReadyToturial,
       22,
       -1,
       {},
       ByOrder::No,
       {has<SoupBreakFastJuicer>()},
       has<SoupGlass>(),
       "S1"},
      {"BURGER", &C::pattyBunToturial, 0, 0, {3, 41}, ByOrder::No, {}, bunButton(), "A1"},
      {"BURGERPATTY", &C::pattyToturial, 1, 1, {}, ByOrder::No, {bunButton()}, food("PATTY"), "A1"},
      {"PATTYCOOKED", &C::pattyStoveToturial, 2, 2, {}, ByOrder::No, {has<PattyStove>()}, has<PattyStove>(), "A1"},
      {"A3", &C::pattyVegiToturial, 5, 7, {}, ByOrder::AnyLevel, {}, has<AdOn1>(), "A3", true},
      {"D1", &C::coldDrinkToturial, 4, 0, {}, ByOrder::AnyLevel, {}, has<Juicer>(), "D1"},
      {"CAKE_BOWL", &C::CakeBowlToturial, 10, 13, {4, 61}, ByOrder::No, {}, food("CAKE"), "C1"},
      {"Oven", &C::ovenCakeToturial, 7, 12, {}, ByOrder::No, {has<CakeStove>()}, has<CakeStove>(), "C1"},
      {"CAKE_0",
       &C::plateCakeToturial,
       8,
       13,
       {},
       ByOrder::No,
       {has<CakePlate>(), isAdon1ForAFishOrPlatterPlate},
       has<CakePlate>(),
       "C1"},
      {"CREAMWHITE",
       &C::CakeCreamWhiteToturial,
       11,
       14,
       {},
       ByOrder::No,
       {has<CakePlate>()},
       hasAny<CreamYellowAdOn, CreamRedAdOn, CreamPurpleAdOn>(),
       "C1"},
      {"D2", &C::cofeeDrinkToturial, 6, 10, {}, ByOrder::TutorialLevel, {has<CakePlate>()}, has<CoffeeJuicer>(), "D2"},
      {"W1", &C::wafleToturial, 9, 11, {}, ByOrder::TutorialLevel, {has<CoffeeJuicer>()}, has<WafleJuicer>(), "W1"},
      {"EggButton", &C::BreakfastEggButtonToturial, 0, 0, {5, 101}, ByOrder::No, {}, food("EGG"), "E1"},
      {"EggCooked",
       &C::BreakfastEggCookedButtonToturial,
       1,
       1,
       {},
       ByOrder::No,
       {has<EggStove>()},
       has<EggStove>(),
       "E1"},
      {"EggCookedPlate",
       &C::BreakfastEggPlateButtonToturial,
       2,
       3,
       {},
       ByOrder::No,
       {has<EggPlate>()},
       has<EggPlate>(),
       "E1"},
      {"EggBreadButton",
       &C::BreakfastEggPlateBreadButtonToturial,
       3,
       2,
       {},
       ByOrder::No,
       {has<EggPlate>()},
       has<BreadAdOn>(),
       "E1"},
      {"PanCakeButton",
       &C::BreakfastPanCakeButtonToturial,
       4,
       4,
       {},
       ByOrder::No,
       {has<EggPlate>()},
       food("PANCAKE"),
       "P1"},
      {"PanCakeStove",
       &C::BreakfastPanCakeStoveToturial,
       5,
       5,
       {},
       ByOrder::No,
       {has<PanCakeStove>()},
       has<PanCakeStove>(),
       "P1"},
      {"PanCakePlate",
       &C::BreakfastPanCakePlateToturial,
       6,
       6,
       {},
       ByOrder::No,
       {has<PanCakePlate>()},
       has<PanCakePlate>(),
       "P1"},
      {"D3Drink", &C::BreakfastD3Toturial, 7, 7, {}, ByOrder::No, {has<PanCakePlate>()}, has<JuiceGlass>(), "D3"},
      {"D4Drink",
       &C::BreakfastD4Toturial,
       8,
       8,
       {},
       ByOrder::No,
       {has<BreakFastJuicer>()},
       has<CoffeeGlass>(),
       "D4"},
  };
  return table;
}

// ---- What a level shows

// Names of the scene's own objects; the customer figures are copies of one template, whose parts
// share their names on purpose.
void countNames(GameObject* o, std::map<std::string, int>& names) {
  if (o->getComponent<Customer>()) return;
  ++names[o->name()];
  for (GameObject* child : o->children()) countNames(child, names);
}


// One started level, as far as the check reads it.
struct Look {
  std::set<std::string> given;
  std::set<std::string> made;                                   // product ids a shown maker makes whole
  std::set<std::string> sentByStations;                         // step ids
  std::map<std::string, std::string> bubbleProblems;            // step id -> what is wrong with its bubble
  std::set<std::string> aboutShown;                             // step ids whose object is shown
  std::vector<std::pair<int, std::string>> shownLockedEntries;  // real entries of objectsForTutorial
};

// The object each bubble sits over, from the scene's data ("" for none).
std::vector<std::string> bubbleTargets(const std::string& scene) {
  auto doc = Resources::loadJson("scenes/restaurant");
  if (!doc) return {};
  const JsonNode root = doc->root();
  JsonNode section = root.member("scenes").member(scene);
  if (auto like = section.member("like").asText()) section = root.member("scenes").member(*like);
  JsonNode list = section.member("values").member("tutorialBubbles");
  if (!list.valid()) list = root.member("values").member("tutorialBubbles");
  std::vector<std::string> out;
  for (size_t i = 0; i < list.count(); ++i) out.push_back(list.at(i).asText().value_or(""));
  return out;
}

class SceneCheckTest : public LevelTest {
 protected:
  // Walks the levels in order (the stored step flags carry over from level to level) and returns
  // every problem found, one line each.
  std::vector<std::string> check(const std::vector<int>& levels) {
    problems_.clear();
    auto text = Resources::loadText("GameData");
    if (!text || !ItemsEconomy::instance->loadDefinitions(std::move(*text))) return {"GameData does not load"};
    std::set<std::string> scenesChecked;
    std::map<std::string, std::vector<int>> levelsOfNotYet;  // dish -> levels that order it
    std::map<std::string, std::set<int>> notYetMissing;      // dish -> levels that cannot make it
    for (int level = 1; level <= 150; ++level)
      for (int sub = 1; sub <= 3; ++sub)
        if (ItemsEconomy::instance->initializeData(level, sub))
          for (const auto& row : ItemsEconomy::instance->levelDataList)
            bandDishes_[bandOf(level)].insert(row.begin(), row.end());
    std::string lastKey;
    Look look;
    for (int level : levels) {
      const std::string scene = sceneOf(level);
      ItemsEconomy& e = *ItemsEconomy::instance;
      std::set<std::string> ordered;
      for (int sub = 1; sub <= 3; ++sub) {
        if (!e.initializeData(level, sub)) {
          problem("level " + std::to_string(level) + " sub-level " + std::to_string(sub) + " does not load");
          continue;
        }
        for (const auto& row : e.levelDataList) ordered.insert(row.begin(), row.end());
      }
      if (!e.initializeData(level, 2)) continue;  // started off its tutorial sub-level: taps as in the scene
      if (const std::string key = shownSetUpKey(level); key != lastKey) {
        lastKey = key;
        LogCapture log;
        startLevel(scene);
        frames(2);
        if (scenesChecked.insert(scene).second) checkWiring(scene, log);
        look = lookAt(scene);
      }
      checkDishes(level, scene, ordered, look, levelsOfNotYet, notYetMissing);
      checkTutorial(level, scene, ordered, look);
    }
    for (const auto& [dish, ordering] : levelsOfNotYet)
      if (notYetMissing[dish].empty())
        problem(dish + " is made on every level that orders it (first " + std::to_string(ordering.front()) +
                "); take it off the not-yet list");
    return problems_;
  }

  static std::vector<int> allLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= 150; ++level) levels.push_back(level);
    return levels;
  }

 private:
  void problem(const std::string& line) { problems_.push_back(line); }

  // ---- Wiring, lists and names, once per scene
  void checkWiring(const std::string& scene, const LogCapture& log) {
    const std::string at = scene + ": ";
    for (const std::string& line : log.lines())
      if (line.find("Restaurant scene") != std::string::npos) problem(at + line);
    GameManager& c = gm();
    const std::pair<bool, const char*> refs[] = {
        {c.stoveManager.alive(), "stoveManager"},
        {c.cookingItemManager.alive(), "cookingItemManager"},
        {c.plateManager.alive(), "plateManager"},
        {c.vegitableManager.alive(), "vegitableManager"},
        {c.glassHolderManager.alive(), "glassHolderManager"},
        {c.wafleHolderManager.alive(), "wafleHolderManager"},
        {c.coffeeHolderManager.alive(), "coffeeHolderManager"},
        {c.customerManager.alive(), "customerManager"},
        {c.dessertHolderManager.alive(), "dessertHolderManager"},
        {c.indianDishesHolderManager.alive(), "indianDishesHolderManager"},
        {c.gameComplete.alive(), "gameComplete"},
        {c.uiManager.alive(), "uiManager"},
        {c.sauceManager.alive(), "sauceManager"},
        {c.powerUps.alive(), "powerUps"},
        {c.rateDialogue.alive(), "rateDialogue"},
        {c.shopDialogue.alive(), "shopDialogue"},
        {c.warningDialogue.alive(), "warningDialogue"},
        {c.gamePlayUI.alive(), "gamePlayUI"},
        {c.TopBarBase.alive(), "TopBarBase"},
    };
    for (const auto& [set, name] : refs)
      if (!set) problem(at + "the controller's " + name + " is not set");
    auto listOk = [&](size_t size, size_t need, size_t missing, const char* name) {
      if (size < need)
        problem(at + name + " has " + std::to_string(size) + " entries, " + std::to_string(need) + " needed");
      if (missing) problem(at + name + " has " + std::to_string(missing) + " entries that name no object");
    };
    auto unset = [](const auto& list) {
      return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](const auto& r) { return !r.alive(); }));
    };
    listOk(c.gplays.size(), 2, unset(c.gplays), "gplays");
    listOk(c.bg.size(), 2, unset(c.bg), "bg");
    listOk(c.objectsForTutorial.size(), 17, unset(c.objectsForTutorial), "objectsForTutorial");
    // The first band's set-up switches positions 4 to 10 on by number.
    const size_t fixedPositions = scene.rfind("Indian", 0) == 0 ? 11 : 0;
    listOk(c.unlockItemsbyLevel.size(), fixedPositions, unset(c.unlockItemsbyLevel), "unlockItemsbyLevel");
    for (int level = 1; level <= 150; ++level) {
      if (sceneOf(level) != scene) continue;
      for (int sub = 1; sub <= 3; ++sub) {
        if (!ItemsEconomy::instance->initializeData(level, sub)) continue;
        for (int32_t p : ItemsEconomy::instance->unlockItemNumbers)
          if (p < 0 || static_cast<size_t>(p) >= c.unlockItemsbyLevel.size())
            problem(at + "level " + std::to_string(level) + " unlocks position " + std::to_string(p) +
                    ", which unlockItemsbyLevel does not hold");
      }
    }
    Tutorial* guide = Tutorial::instance.get();
    if (!guide || !guide->gameManager || !guide->hand || !guide->dialogueBar || !guide->textOfCharecter)
      problem(at + "the tutorial guide is not wired");
    else
      listOk(guide->bgsForTutorial.size(), 23, unset(guide->bgsForTutorial), "the tutorial bubbles");

    std::map<std::string, int> names;
    for (GameObject* root : engine.roots())
      if (root->sceneId() == engine.activeSceneId()) countNames(root, names);
    for (const auto& [name, count] : names)
      if (count > 1) problem(at + "the name '" + name + "' is repeated (" + std::to_string(count) + " objects)");
  }

  Look lookAt(const std::string& scene) {
    Look look;
    std::map<std::string, GameObject*> shown;
    for (GameObject* root : engine.roots())
      walk(root, [&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        shown.emplace(o.name(), &o);
        addGiven(o, look.given, look.made);
        for (const Step& step : steps()) {
          if (step.about(o)) look.aboutShown.insert(step.id);
          for (const Is& sender : step.senders)
            if (sender(o)) look.sentByStations.insert(step.id);
        }
      });
    const std::vector<std::string> targets = bubbleTargets(scene);
    for (const Step& step : steps()) {
      const std::string target = static_cast<size_t>(step.bubble) < targets.size() ? targets[step.bubble] : "";
      std::string wrong;
      const auto it = shown.find(target);
      if (target.empty())
        wrong = "sits over nothing";
      else if (it == shown.end())
        wrong = "sits over '" + target + "', which is not shown";
      else if (!step.about(*it->second))
        wrong = "sits over '" + target + "', which the step is not about";
      if (!wrong.empty()) look.bubbleProblems[step.id] = "bubble " + std::to_string(step.bubble) + " " + wrong;
    }
    GameManager& c = gm();
    for (size_t i = 0; i < c.objectsForTutorial.size(); ++i) {
      GameObject* o = c.objectsForTutorial[i].get();
      if (o && !isPlaceholder(o->name()) && o->activeInHierarchy())
        look.shownLockedEntries.emplace_back(static_cast<int>(i), o->name());
    }
    return look;
  }

  // ---- Dishes
  void checkDishes(int level, const std::string& scene, const std::set<std::string>& ordered, const Look& look,
                   std::map<std::string, std::vector<int>>& levelsOfNotYet,
                   std::map<std::string, std::set<int>>& notYetMissing) {
    for (const std::string& id : ordered) {
      std::vector<std::string> missing;
      for (const std::string& ingredient : ProductsGame::instance->getIngridientsList(id))
        if (!look.given.count(ingredient)) missing.push_back(ingredient);
      if (ProductsGame::instance->getIngridientsList(id).empty()) missing.push_back("(no recipe)");
      if (look.made.count(id)) missing.clear();
      if (kNotYet.count(id)) {
        levelsOfNotYet[id].push_back(level);
        if (!missing.empty()) notYetMissing[id].insert(level);
        continue;
      }
      for (const std::string& ingredient : missing)
        problem("level " + std::to_string(level) + " (" + scene + "): " + id + " needs " + ingredient +
                ", which nothing shown gives");
    }
  }

  // ---- Tutorial

  // A step of a dish that no station can make yet, where the level's restaurant serves that dish:
  // the issue that places the dish's stations brings the step's sender and object.
  bool waitsForItsStations(const Step& step, int level) const {
    const auto dishes = bandDishes_.find(bandOf(level));
    return kNotYet.count(step.dish) && dishes != bandDishes_.end() && dishes->second.count(step.dish);
  }

  bool sends(const Step& step, int level, const std::set<std::string>& ordered, const Look& look) const {
    if (step.setUp.band && bandOf(level) == step.setUp.band &&
        (level >= step.setUp.fromLevel || level == kBands[step.setUp.band - 1].buffet))
      return true;
    if (step.byOrder == ByOrder::AnyLevel && ordered.count(step.id)) return true;
    if (step.byOrder == ByOrder::TutorialLevel && isTutorialLevel(level) && ordered.count(step.id)) return true;
    return look.sentByStations.count(step.id) > 0;
  }

  void checkTutorial(int level, const std::string& scene, const std::set<std::string>& ordered, const Look& look) {
    const std::string at = "level " + std::to_string(level) + " (" + scene + "): ";
    if (isTutorialLevel(level))
      for (const auto& [entry, name] : look.shownLockedEntries) {
        bool opened = false;
        for (const Step& step : steps())
          if (step.tapsOn == entry && Prefs::getInt(*step.flag, 0) == 0 &&
              (sends(step, level, ordered, look) || waitsForItsStations(step, level)))
            opened = true;
        if (!opened)
          problem(at + "objectsForTutorial entry " + std::to_string(entry) + " '" + name +
                  "' stays locked on the first play: no step that has not run opens it");
      }
    for (const Step& step : steps()) {
      if (Prefs::getInt(*step.flag, 0) != 0 || !sends(step, level, ordered, look)) continue;
      Prefs::setInt(*step.flag, 1);
      if (step.hidesAtOnce) continue;
      const auto wrong = look.bubbleProblems.find(step.id);
      if (wrong == look.bubbleProblems.end()) continue;
      // A step about an object no scene has yet waits for the issue that places it.
      if (!look.aboutShown.count(step.id) && waitsForItsStations(step, level)) continue;
      problem(at + "step \"" + step.id + "\" runs here first; its " + wrong->second);
    }
  }

  std::vector<std::string> problems_;
  std::map<int, std::set<std::string>> bandDishes_;  // band -> every dish its levels order
};

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST_F(SceneCheckTest, TheShippedScenesPass) {
  const std::vector<std::string> problems = check(allLevels());
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

// A copy of the assets with one text of one file replaced, read instead of the shipped ones while
// it lives.
class BrokenCopy {
 public:
  BrokenCopy(const std::string& file, const std::string& from, const std::string& to)
      : shipped_(Resources::assetsDir()),
        copy_(std::filesystem::temp_directory_path() /
              ("zestoria-broken-" + std::to_string(::getpid()) + "-" + std::to_string(++copies_))) {
    std::filesystem::remove_all(copy_);
    std::filesystem::copy(shipped_, copy_, std::filesystem::copy_options::recursive);
    std::ifstream in(copy_ / file);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const size_t at = content.find(from);
    replaced_ = at != std::string::npos && content.find(from, at + 1) == std::string::npos;
    if (replaced_) content.replace(at, from.size(), to);
    std::ofstream(copy_ / file, std::ios::trunc) << content;
    Resources::setAssetsDir(copy_);
  }
  ~BrokenCopy() {
    Resources::setAssetsDir(shipped_);
    std::filesystem::remove_all(copy_);
  }
  bool replaced() const { return replaced_; }

 private:
  static inline int copies_ = 0;
  std::filesystem::path shipped_, copy_;
  bool replaced_ = false;
};

struct Breakage {
  const char* what;
  const char* file;
  const char* from;
  const char* to;
  std::vector<int> levels;
  std::vector<const std::string*> flagsAlreadyStored;  // steps the levels before have run
  const char* expected;                                // a fragment of the problem reported
};

// Small broken copies of the shipped data, each caught with a line that says what is wrong.
TEST_F(SceneCheckTest, BrokenCopiesFailWithAClearMessage) {
  const Breakage cases[] = {
      {"a missing source",
       "scenes/kitchen.json",
       R"({"name": "GhingaSource", "component": "Ghinga", "position": [-788, -40], "trash": "SeaFoodKitchenBin"},)",
       "",
       {21},
       {},
       "level 21 (SeaFood): L1 needs LOBSTER, which nothing shown gives"},
      {"a repeated name",
       "scenes/kitchen.json",
       R"("name": "EggStove2")",
       R"("name": "EggStove1")",
       {101},
       {},
       "SeaFood: the name 'EggStove1' is repeated"},
      {"a bubble over an absent object",
       "scenes/restaurant.json",
       R"("GhinghaStove0", "FishChineseStove0")",
       R"("EggStove0", "FishChineseStove0")",
       {21},
       {},
       "level 21 (SeaFood): step \"LobsterStove\" runs here first; its bubble 20 sits over 'EggStove0', which is not "
       "shown"},
      {"a locked entry that no unrun step opens",
       "scenes/restaurant.json",
       R"("CounterSpot6", "CounterSpot7", "CounterSpot8", "CounterSpot9", "CoffeeMug0")",
       R"("CounterSpot6", "Tomato", "CounterSpot8", "CounterSpot9", "CoffeeMug0")",
       {41},
       {&GameConstants::pattyVegiToturial},
       "level 41 (BurgerBakeryTables): objectsForTutorial entry 7 'Tomato' stays locked on the first play"},
  };
  for (const Breakage& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Step& step : steps()) Prefs::deleteKey(*step.flag);
    for (const std::string* flag : c.flagsAlreadyStored) Prefs::setInt(*flag, 1);
    BrokenCopy copy(c.file, c.from, c.to);
    ASSERT_TRUE(copy.replaced()) << "the text to break is not in " << c.file << " once";
    const std::vector<std::string> problems = check(c.levels);
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [&](const std::string& line) { return line.find(c.expected) != std::string::npos; }))
        << "expected a line with: " << c.expected << "\ngot:\n"
        << joined(problems);
  }
}

// ---- Regression cases of the corrected content

class ContentTest : public LevelTest {
 protected:
  // Starts the shipped level's sub-level (from 0) the way the map starts it.
  void playShipped(int level, int subLevel) {
    ASSERT_TRUE(ItemsEconomy::instance->initializeData(level, subLevel + 1));
    startLevel(sceneOf(level));
  }
  static std::set<std::string> ordersOf(int level) {
    std::set<std::string> ids;
    for (int sub = 1; sub <= 3; ++sub) {
      EXPECT_TRUE(ItemsEconomy::instance->initializeData(level, sub));
      for (const auto& row : ItemsEconomy::instance->levelDataList) ids.insert(row.begin(), row.end());
    }
    return ids;
  }
};

// The first restaurant's chain has no step of the lemon drink or the breakfast fish, so it serves
// neither; the sea-food band, whose prawn plate leads on to them, does from its first level.
TEST_F(ContentTest, TheLemonDrinkAndTheBreakfastFishBelongToTheSeaFoodBand) {
  for (int level = 1; level <= 146; level = level == 20 ? 146 : level + 1) {
    const std::set<std::string> ids = ordersOf(level);
    EXPECT_FALSE(ids.count("D6") || ids.count("F4")) << "level " << level;
  }
  const std::set<std::string> firstSeaFood = ordersOf(21);
  for (const char* id : {"L1", "F4", "D6", "S1"}) EXPECT_TRUE(firstSeaFood.count(id)) << id;
}

// Levels 1 to 40 have run the patty and tomato steps; the first play of level 41 locks its tutorial
// objects, but the patty source and the tomato are not among them.
TEST_F(ContentTest, OnTheFirstPlayOfLevel41ThePattySourceAndTheTomatoTakeTaps) {
  for (const std::string* flag :
       {&GameConstants::pattyToturial, &GameConstants::pattyStoveToturial, &GameConstants::pattyVegiToturial})
    storeInt(*flag, 1);
  playShipped(41, 0);
  ASSERT_EQ(storedInt(GameConstants::tutorialLevel1Status + "41"), 1) << "not the first play";
  closeGirlPopup();
  for (const char* name : {"PattySource", "Tomato"}) {
    SCOPED_TRACE(name);
    GameObject* o = object(name);
    ASSERT_TRUE(o && o->activeInHierarchy());
    EXPECT_EQ(engine.hitTest(drawnCentre(*o)), o);
  }
  tapOnScreen("PattySource");
  EXPECT_NE(componentOf<Stove>("PattyStove0")->itemOnStove, nullptr) << "the patty did not go on its stove";
}

// The bakery shows its own layout but stores table layout 0, so the jugs that stand in it refresh.
TEST_F(ContentTest, ABakeryLevelRefreshesItsCoffeeAndWaffleJugsAtSetUp) {
  for (int level : {61, 80, 149}) {
    SCOPED_TRACE("level " + std::to_string(level));
    playShipped(level, 1);
    EXPECT_EQ(ItemsEconomy::instance->gpNumber, 0);
    EXPECT_TRUE(isShown("GamePlay1"));
    EXPECT_EQ(componentOf<CoffeeJuicer>("CoffeeJuicer")->upgradeItemCalls, 1);
    EXPECT_TRUE(isShown("CoffeeJuicer"));
    for (const char* iron : {"WafleJuicer1", "WafleJuicer2", "WafleJuicer3"}) {
      EXPECT_EQ(componentOf<WafleJuicer>(iron)->upgradeItemCalls, 1) << iron;
      EXPECT_TRUE(isShown(iron)) << iron;
    }
  }
}

// The platter plate asks for the coconut after its first serve on level 1: the bubble stands over a
// shown coconut button, which the step unlocks for the player's tap.
TEST_F(ContentTest, TheCoconutStepOnLevel1PointsAtAShownCoconutButton) {
  playShipped(1, 0);
  closeGirlPopup();
  GameObject* button = object("NarialButton");
  ASSERT_TRUE(button && button->activeInHierarchy());
  EXPECT_NE(engine.hitTest(drawnCentre(*button)), button) << "the first play starts with the coconut locked";

  Tutorial::instance->sendIDForTutorial("NARIAL");
  GameObject* bubble = Tutorial::instance->bgsForTutorial.at(15).get();
  ASSERT_TRUE(bubble && bubble->activeInHierarchy());
  EXPECT_FLOAT_EQ(bubble->transform().position().x, button->transform().position().x);
  EXPECT_GT(bubble->transform().position().y, button->transform().position().y);
  tapOnScreen(button);
}

}  // namespace
}  // namespace zestoria::test
