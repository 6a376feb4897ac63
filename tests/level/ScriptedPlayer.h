#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Ref.h"

namespace zestoria {
class Customer;
class GameObject;
class Plate;
class Stove;
class TappingItems;
}  // namespace zestoria

namespace zestoria::test {

class LevelTest;
struct MachineDrinkKind;

// Under the sanitizers the long scripted runs play a sample; an optimised build plays them whole.
#ifdef ZESTORIA_SCRIPTED_SAMPLE
inline constexpr bool kScriptedSample = true;
#else
inline constexpr bool kScriptedSample = false;
#endif

// The recipes as the designer data lists them: product id -> ingredient names, the names an order
// bubble shows one icon each for.
class RecipeBook {
 public:
  static const RecipeBook& shipped();  // assets/recipes.json
  // The ingredient names of that id; empty when the id has no recipe.
  const std::vector<std::string>& of(const std::string& id) const;
  const std::map<std::string, std::vector<std::string>>& all() const { return recipes_; }
  // The recipe whose names are those icons, in any order; null when none is.
  const std::vector<std::string>* dishShowing(const std::vector<std::string>& icons) const;

 private:
  std::map<std::string, std::vector<std::string>> recipes_;
};

// A player that wins a level by what the screen shows: it reads the icons in the customers' order
// bubbles, looks the dish up in the recipes to know what to tap, taps counter sources, stoves,
// add-ons, bowls and plates at their drawn place through the hit test, and leaves an object that
// takes no tap alone until it does (a taught object opens with its tutorial bubble). It works on
// every bubble at once and cooks a main item ahead while its plates are busy.
class ScriptedPlayer {
 public:
  struct Result {
    bool won = false;
    std::vector<int> failures;  // the level end's failed reasons
    int served = 0;             // dishes handed to customers
    std::string stuck;          // what the screen showed when the limit came with the level undecided
    // How it ended, for a failure message: the main target's progress, the side target, and how
    // long each customer waited from its bubble to its last dish ("!": it had grown angry).
    std::string summary;
  };

  // Reads the counter as the level starts: call right after the level's first frames.
  explicit ScriptedPlayer(LevelTest& level);

  // Serves until the level is decided (answering the rate dialog "not now") or `limit` seconds of
  // level time pass; with `stopAfter` >= 0 it stops serving after that many dishes and only lets
  // time pass.
  Result play(double limit = 420, int stopAfter = -1);

 private:
  bool decided() const;
  // Notes when each customer's bubble opened and how long it waited until it stopped waiting.
  void watchCustomers();
  std::string summary() const;
  void answerDialogs();
  // The dishes the seated customers' bubbles show, oldest customer first, as recipes.
  std::vector<std::vector<std::string>> wantedDishes() const;
  bool aboutToLeave(float shownPatience) const;
  // The dishes one customer's bubble shows, as recipes.
  std::vector<std::vector<std::string>> shownDishes(const Customer& c) const;
  // Whether a ready dish waits for a customer that can still earn its thumbs up.
  bool heldForThumbs(const std::vector<std::string>& dish) const;
  // Whether a customer of a thumbs-up job has lost the thumbs up, or does before a dish can land.
  bool thumbGone(const Customer& customer, float shownPatience) const;
  // Whether the cooked items its dishes still need take longer than its thumbs up lasts.
  bool cooksTooLong(const Customer& customer, const std::vector<std::vector<std::string>>& dishes,
                    float shownPatience) const;
  void watchStoves();
  // Whether the plate, ready as that dish, is on its way to a bigger one a more pressing bubble wants.
  bool buildingOn(const Plate& plate, const std::vector<std::string>& dish,
                  const std::vector<std::vector<std::string>>& wanted) const;
  // What ranks a dish after every one a thumbs up can still be won with.
  static constexpr float kThumbLost = 2.0f;
  static void passOnLostThumbs(std::vector<std::pair<float, std::vector<std::string>>>& dishes);
  // A ready item on the counter that is that dish; null when none.
  GameObject* ready(const std::vector<std::string>& ingredients) const;
  std::vector<GameObject*> parkedDrinks(const MachineDrinkKind& kind) const;
  // The wanted dishes, then one ready-ahead part per plate of a kind asked for so far (what every
  // recipe of that plate and cooked main holds).
  std::vector<std::vector<std::string>> aheadOf(const std::vector<std::vector<std::string>>& wanted);
  std::vector<std::string> sharedPart(const std::string& kind, const std::string& main) const;
  std::vector<std::string> cookedParts(const std::string& kind, const std::string& main) const;
  // One tap that moves a wanted dish on: a cooked item onto its plate, a portion out of its bowl.
  bool harvest(const std::vector<std::vector<std::string>>& wanted);
  // One tap at a source that a plate of a wanted dish still lacks (or a drink or dessert maker).
  bool prepare(const std::vector<std::vector<std::string>>& wanted);
  // One tap at an idle dish maker whose holders hold no more than the bubbles want.
  bool keepMakersBusy(const std::vector<std::vector<std::string>>& wanted);
  // The plates of that kind on the counter; with `evenServing` also those on their way to a customer.
  std::vector<Plate*> platesOf(const std::string& kind, bool evenServing = false) const;
  // The plates that can take a cooked item of that name now or once home from their customer.
  int platesToTake(const std::string& name) const;
  // Items of that name on the stoves, cooking or done.
  int onStoves(const std::string& name, bool done) const;
  // Whether every stove of the kind seen cooking that item holds something.
  bool stovesFull(const std::string& name);
  // Whether a stove cooks it or a board cuts it.
  bool takesTime(const std::string& name) const;
  // Cut portions of that name in their bowls, and one more while its board cuts; fried jalebis in
  // their syrup bowls.
  int inBowls(const std::string& name) const;
  // A tap where the object is drawn, at most once per `every` seconds for that key; false when it
  // is not reachable or was tapped too recently.
  bool tapEvery(GameObject* object, const std::string& key, double every);
  void tapAtDrawn(GameObject* object);
  // The counter source of that ingredient (as the level started), shown; null when none.
  GameObject* sourceOf(const std::string& name) const;
  bool reachable(GameObject* object) const;
  bool hasBun(const Plate& plate) const;
  void waitSeconds(double s);
  // With ZESTORIA_SCRIPTED_TRACE set, each tap and once a second the bubbles and plates go to stderr.
  void traceCounter() const;
  void traceStoves() const;

  LevelTest& level_;
  const RecipeBook& recipes_;
  const bool tracing_;
  std::vector<Ref<GameObject>> sources_;  // every tap-taking counter item at the start
  Result result_;
  std::map<std::string, double> lastTap_;  // level time of the last tap, by source
  std::map<const Customer*, double> bubbleOpened_;  // waiting customers, by the time their bubble showed
  std::map<std::string, std::string> lastMain_;     // cooked main item asked for -> its plate kind
  std::map<std::string, std::string> stovesOf_;     // item -> the kind of stove seen cooking it
  std::map<const Stove*, std::pair<Ref<GameObject>, double>> cookingSince_;  // item cooking, since when
  std::map<std::string, double> cookSeconds_;       // item -> how long a stove was seen cooking it
  size_t realDishes_ = 0;  // how many of the dishes handed to harvest and prepare are the bubbles' own
  std::vector<std::string> waits_;  // whole seconds, one per customer that stopped waiting
  std::vector<std::pair<Ref<GameObject>, std::vector<std::string>>> onTheWay_;  // served, not landed yet
};

}  // namespace zestoria::test
