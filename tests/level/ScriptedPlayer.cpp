#include "level/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "cooking/CookingItem.h"
#include "cooking/Stove.h"
#include "cooking/TappingItems.h"
#include "level/Customer.h"
#include "level/DrawnTap.h"
#include "level/IngridientName.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/Resources.h"
#include "serving/CuttingBoard.h"
#include "serving/DishPlate.h"
#include "serving/HolderPlate.h"
#include "serving/OrderServingScript.h"
#include "serving/PattyPlate.h"
#include "serving/Plate.h"
#include "serving/SheeraPlate.h"
#include "stations/Cake.h"
#include "stations/CakeMaker.h"
#include "stations/CoffeeCup.h"
#include "stations/DrinkHolder.h"
#include "stations/Glass_Lassi.h"
#include "stations/Glass_Soda.h"
#include "stations/GolGappy.h"
#include "stations/Hummus.h"
#include "stations/IndianDishMaker.h"
#include "stations/JugGlass.h"
#include "stations/Nan.h"
#include "stations/Pie.h"
#include "stations/PieMaker.h"
#include "stations/SugerCan_JuiceGlass.h"
#include "stations/Wafle.h"

namespace zestoria::test {

// The drinks a self-running machine parks on its holders: they take their product id only when
// tapped, so the player knows them by the order icon and the drink's kind.
struct MachineDrinkKind {
  const char* icon;
  bool (*is)(const OrderServingScript*);
};

namespace {

template <typename T>
std::vector<T*> allOf(const Engine& engine, bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* root : engine.roots()) root->getComponentsInChildren<T>(out, includeInactive);
  return out;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Every name placed on the plate belongs to the dish.
bool partOf(const std::vector<std::string>& placed, const std::vector<std::string>& dish) {
  return std::all_of(placed.begin(), placed.end(), [&](const std::string& n) { return contains(dish, n); });
}

std::string describe(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : "+") + n;
  return out;
}

// The dishes a maker makes on a tap and parks on its holders: the order icon (or, for a dish the
// bubble shows in parts, its product id), the maker, and whether a counter item is such a dish (a
// made dish shows its product only once it is served).
struct MadeDish {
  const char* icon;
  const char* maker;
  bool (*is)(const OrderServingScript*);
};
template <typename T>
bool isA(const OrderServingScript* item) {
  return dynamic_cast<const T*>(item) != nullptr;
}
const MadeDish kMadeDishes[] = {
    {"GOL_GAPPA", "GolGappyMaker", isA<GolGappy>},
    {"NAN", "Tandoor", isA<Nan>},
    {"HUMMUS", "HummusMaking", isA<Hummus>},
    {"PIE", "PieMaker", isA<Pie>},
    // The burger kitchen's cake maker bakes the creamed cake whole; the bakery builds it on plates.
    {"C1", "CakeMaker", isA<Cake>},
};
const MadeDish* madeDish(const std::vector<std::string>& dish) {
  for (const MadeDish& m : kMadeDishes)
    if ((dish.size() == 1 && dish.front() == m.icon) || RecipeBook::shipped().of(m.icon) == dish) return &m;
  return nullptr;
}

// A made dish waiting on its holder (the maker's own template stays under the maker, hidden).
bool parked(const OrderServingScript* item) {
  const GameObject* parent = item->gameObject()->parent();
  return item->isClickable && !item->isSentToCustomer &&
         !(parent && (parent->getComponent<IndianDishMaker>() || parent->getComponent<PieMaker>() ||
                      parent->getComponent<CakeMaker>()));
}
// The pie oven and the cake maker are dessert stations, not dish makers; each says when it is busy.
bool makerBusy(const GameObject* maker) {
  if (const auto* making = maker->getComponent<IndianDishMaker>()) return making->isWorking;
  if (const auto* oven = maker->getComponent<PieMaker>()) return oven->isWorking;
  if (const auto* cakes = maker->getComponent<CakeMaker>()) return cakes->isWorking;
  return true;
}

const MachineDrinkKind kMachineDrinks[] = {
    {"SODA", isA<Glass_Soda>},
    {"LASSI", isA<Glass_Lassi>},
    {"SUGER_CANE_JUICE", isA<SugerCan_JuiceGlass>},
    {"COFFEE_CUP", isA<CoffeeCup>},
};
const MachineDrinkKind* machineDrink(const std::vector<std::string>& dish) {
  if (dish.size() != 1) return nullptr;
  for (const MachineDrinkKind& m : kMachineDrinks)
    if (dish.front() == m.icon) return &m;
  return nullptr;
}

// The egg and the pancake plates show one name (the breakfast plate), but each station takes only
// its own main item: a dish goes to a plate of its name that takes its main.
bool takesMain(const Plate& plate, const std::string& main) {
  const auto* dish = dynamic_cast<const DishPlate*>(&plate);
  if (!dish) return true;
  if (dish->kind() == DishPlate::Kind::Egg) return main == "EGG";
  if (dish->kind() == DishPlate::Kind::PanCake) return main == "PANCAKE";
  return true;
}

// A glass, bowl or waffle is served only full; an emptied one keeps the id of its last serve.
bool emptyJugItem(const OrderServingScript* item) {
  const auto* glass = dynamic_cast<const JugGlass*>(item);
  return glass && !glass->canBeServed();
}

// How full the customer's patience bar is drawn (full when it has none).
float shownPatience(const Customer& c) { return c.patienceBar ? c.patienceBar->fillAmount() : 1.0f; }

// A waffle showing raw on its iron: a tap closes the iron over it.
bool rawWaffle(const OrderServingScript* item) {
  const auto* waffle = dynamic_cast<const Wafle*>(item);
  const GameObject* shown = waffle ? waffle->gameObject()->child(0) : nullptr;
  return waffle && !waffle->isFilled && !waffle->isLocked && !waffle->isSentToCustomer && waffle->isClickable && shown &&
         shown->activeSelf();
}

}  // namespace

const RecipeBook& RecipeBook::shipped() {
  static const RecipeBook book = [] {
    RecipeBook b;
    const std::optional<std::string> text = Resources::loadText("recipes.json");
    EXPECT_TRUE(text.has_value()) << "no recipes.json";
    if (!text) return b;
    const std::optional<JsonDocument> doc = JsonDocument::parse(*text, "recipes.json");
    EXPECT_TRUE(doc.has_value()) << "recipes.json does not parse";
    if (!doc) return b;
    const JsonNode recipes = doc->root().member("recipes");
    for (size_t i = 0; i < recipes.count(); ++i) {
      const JsonNode r = recipes.at(i);
      std::vector<std::string>& names = b.recipes_[r.memberName()];
      for (size_t k = 0; k < r.count(); ++k) names.push_back(r.at(k).asText().value_or(""));
    }
    return b;
  }();
  return book;
}

const std::vector<std::string>* RecipeBook::dishShowing(const std::vector<std::string>& icons) const {
  std::vector<std::string> shown = icons;
  std::sort(shown.begin(), shown.end());
  for (const auto& [id, recipe] : recipes_) {
    std::vector<std::string> names = recipe;
    std::sort(names.begin(), names.end());
    if (names == shown) return &recipe;
  }
  return nullptr;
}

const std::vector<std::string>& RecipeBook::of(const std::string& id) const {
  static const std::vector<std::string> none;
  const auto it = recipes_.find(id);
  return it == recipes_.end() ? none : it->second;
}

ScriptedPlayer::ScriptedPlayer(LevelTest& level)
    : level_(level), recipes_(RecipeBook::shipped()), tracing_(std::getenv("ZESTORIA_SCRIPTED_TRACE") != nullptr) {
  for (TappingItems* item : allOf<TappingItems>(level_.engine, true))
    if (item->isClickable || item->getComponent<Image>()) sources_.emplace_back(item->gameObject());
}

bool ScriptedPlayer::decided() const { return level_.won() || !level_.failures().empty(); }

// The rate dialog is answered "not now"; the offer of more customers or time is declined, so a
// missed target ends the level as failed.
void ScriptedPlayer::answerDialogs() {
  for (const auto& [dialog, button] : {std::pair{"RateDialogue", "NotNowButton"}, std::pair{"WarningDialogue", "NoThanksButton"}}) {
    if (!level_.isShown(dialog)) continue;
    waitSeconds(1);
    level_.tapOnScreen(button);
    waitSeconds(1);
  }
}

void ScriptedPlayer::waitSeconds(double s) { level_.seconds(s); }

bool ScriptedPlayer::reachable(GameObject* o) const {
  return o && o->activeInHierarchy() && whereDrawn(level_.engine, o).has_value();
}

// Where a customer who leaves unserved breaks the side target, one who has lost the thumbs up
// still comes first once its bar runs low.
bool ScriptedPlayer::aboutToLeave(float shown) const {
  constexpr float kLastStretch = 0.4f;
  return level_.gm().sideTarget == 3 && shown < kLastStretch;
}

// A customer that shows the thumbs up loses it when half its patience has run: its bar drains
// fast at first and slowly at the end (the cube of the time left), so that is when the cube root
// of the bar passes a half. Below that the thumb goes at the next tick, before a dish could land.
bool ScriptedPlayer::thumbGone(const Customer& c, float shown) const {
  if (c.targetedNumber != 2) return false;
  constexpr float kHalfTime = 0.5f;
  return (c.targetedImage && !c.targetedImage->enabled()) || std::cbrt(std::max(shown, 0.0f)) < kHalfTime;
}

// A customer of a thumbs-up job whose dishes still need more of a cooked item than its stoves can
// cook before the thumb goes: the oven's twelve seconds a cake make a second or third cake wait
// long, and dishes made for it would be lost to those who can still give one. The time left comes
// from the bar (the cube of the time left, against the time since the bubble opened); a bar
// that has hardly moved is not read yet.
bool ScriptedPlayer::cooksTooLong(const Customer& c, const std::vector<std::vector<std::string>>& dishes,
                                  float shown) const {
  if (c.targetedNumber != 2) return false;
  const auto opened = bubbleOpened_.find(&c);
  const double left = std::cbrt(std::max(shown, 0.0f));
  if (opened == bubbleOpened_.end() || 1 - left < 0.05) return false;
  const double now = level_.levelTime();
  const double thumbLeft = (now - opened->second) / (1 - left) * (left - 0.5);
  std::map<std::string, int> needs;
  for (const auto& dish : dishes) {
    GameObject* source = dish.size() >= 2 ? sourceOf(dish[1]) : nullptr;
    if (source && source->getComponent<CookingItem>()) ++needs[dish[1]];
  }
  const std::vector<Stove*> stoves = allOf<Stove>(level_.engine, false);
  for (const auto& [main, count] : needs) {
    const auto kind = stovesOf_.find(main);
    const auto cook = cookSeconds_.find(main);
    if (kind == stovesOf_.end() || cook == cookSeconds_.end()) continue;
    int need = count - onStoves(main, true);
    for (Plate* p : allOf<Plate>(level_.engine, false))
      if (!p->isSentToCustomer && contains(p->orderNames, main)) --need;
    if (need <= 0) continue;
    int ovens = 0;
    double soonest = -1;  // seconds until the first item of it now cooking is done
    int cooking = 0;
    for (Stove* s : stoves) {
      if (s->isLocked || s->typeName() != kind->second) continue;
      ++ovens;
      const auto since = cookingSince_.find(s);
      if (s->hasDoneCook || since == cookingSince_.end() || since->second.first != s->itemOnStove) continue;
      const double rest = std::max(0.0, cook->second - (now - since->second.second));
      soonest = soonest < 0 ? rest : std::min(soonest, rest);
      ++cooking;
    }
    if (ovens == 0) continue;
    double wait = 0;
    if (cooking > 0) {
      wait = soonest;
      need -= cooking;
    }
    if (need > 0) wait += std::ceil(static_cast<double>(need) / ovens) * cook->second;
    if (wait > thumbLeft) return true;
  }
  return false;
}

// A plate that already makes a smaller dish on its way to a bigger one that a more pressing bubble
// asks for (a cake with its cream, before the chocolate) goes on to the bigger one: served now, it
// would take the cake from that customer, and the next cake is twelve seconds away.
bool ScriptedPlayer::buildingOn(const Plate& plate, const std::vector<std::string>& dish,
                                const std::vector<std::vector<std::string>>& wanted) const {
  for (const auto& earlier : wanted) {
    if (&earlier == &dish || earlier == dish) return false;
    if (earlier.size() <= dish.size() || earlier.front() != dish.front() || !partOf(dish, earlier)) continue;
    // Only the plate that the bigger dish is built on (the first that holds part of it) waits.
    for (Plate* p : platesOf(earlier.front()))
      if (!p->orderNames.empty() && partOf(p->orderNames, earlier) && takesMain(*p, earlier[1])) return p == &plate;
  }
  return false;
}

// A served dish goes to the customer seated first that asks for it, whatever the player meant:
// behind a customer who has lost the thumbs up, the next one asking for the same dish gets one
// only after that customer, so its dish counts as lost too. Entries come in seat order.
void ScriptedPlayer::passOnLostThumbs(std::vector<std::pair<float, std::vector<std::string>>>& dishes) {
  for (size_t i = 0; i < dishes.size(); ++i) {
    if (dishes[i].first < kThumbLost) continue;
    for (size_t k = i + 1; k < dishes.size(); ++k)
      if (dishes[k].second == dishes[i].second && dishes[k].first < kThumbLost) dishes[k].first += kThumbLost;
  }
}

// The customers whose patience bar is lowest come first, but one who still shows the thumbs up
// comes before one who has lost it: that one can still be won, the other only paid (and on a
// thumbs-up job, not even that).
std::vector<std::vector<std::string>> ScriptedPlayer::wantedDishes() const {
  std::vector<std::pair<float, std::vector<std::string>>> byPatience;
  for (Customer* c : level_.seated()) {
    if (!c->isWaiting || !c->orderBox || !c->orderBox->activeInHierarchy()) continue;
    const float shown = shownPatience(*c);
    std::vector<std::vector<std::string>> own = shownDishes(*c);
    const bool lost = thumbGone(*c, shown) || cooksTooLong(*c, own, shown);
    const float rank = shown + (lost && !aboutToLeave(shown) ? kThumbLost : 0.0f);
    for (auto& dish : own) byPatience.emplace_back(rank, std::move(dish));
  }
  passOnLostThumbs(byPatience);
  std::stable_sort(byPatience.begin(), byPatience.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // A dish on its way to its customer still shows in the bubble until it lands: not wanted again.
  for (const auto& [item, sent] : onTheWay_) {
    const auto* servable = item ? item->getComponent<OrderServingScript>() : nullptr;
    if (!servable || !servable->isSentToCustomer) continue;
    const auto it = std::find_if(byPatience.begin(), byPatience.end(), [&](const auto& d) { return d.second == sent; });
    if (it != byPatience.end()) byPatience.erase(it);
  }
  std::vector<std::vector<std::string>> out;
  // On a thumbs-up job a customer who has lost the thumb is left to go: what it asks for would take
  // stoves and plates from those who can still give one, and while it sits the next customer, who
  // could, comes later, when the oven has caught up.
  const bool thumbsJob = level_.gm().currentTask == 2;
  for (auto& [rank, dish] : byPatience)
    if (!thumbsJob || rank < kThumbLost) out.push_back(std::move(dish));
  return out;
}

std::vector<std::vector<std::string>> ScriptedPlayer::shownDishes(const Customer& c) const {
  std::vector<std::vector<std::string>> out;
  for (const Ref<GameObject>& slot : c.orders) {
    if (!slot || !slot->activeInHierarchy()) continue;
    std::vector<std::string> icons;
    for (GameObject* icon : slot->children()) {
      const auto* name = icon->getComponent<IngridientName>();
      const auto* picture = icon->getComponent<Image>();
      if (!icon->activeSelf() || !name || name->ingridientName.empty()) continue;
      if (picture && picture->sprite() == c.bunTop) continue;  // the bun's top over a burger
      icons.push_back(name->ingridientName);
    }
    // The icons are drawn in their own order (the tomato second); the recipe gives the order
    // in which a plate takes them.
    if (const std::vector<std::string>* recipe = recipes_.dishShowing(icons)) out.push_back(*recipe);
  }
  return out;
}

// A ready dish goes to the customer who has waited longest for it. On a thumbs-up job, when that
// one has already lost its thumbs up and a later one asking the same drink or dessert still shows
// it, the item waits for the first to leave: served now it would earn nothing, and its glass, cup or
// oven would take longer to give another than the first takes to go. A plate is served at once:
// the next one is soon made.
bool ScriptedPlayer::heldForThumbs(const std::vector<std::string>& dish) const {
  if (level_.gm().currentTask != 2 || dish.size() != 1) return false;
  bool firstSeen = false;
  for (Customer* c : level_.seated()) {
    if (!c->isWaiting || !c->orderBox || !c->orderBox->activeInHierarchy()) continue;
    const std::vector<std::vector<std::string>> shown = shownDishes(*c);
    if (std::find(shown.begin(), shown.end(), dish) == shown.end()) continue;
    const bool lost = thumbGone(*c, shownPatience(*c));
    if (!firstSeen && !lost) return false;
    if (firstSeen && !lost) return true;
    firstSeen = true;
  }
  return false;
}

void ScriptedPlayer::watchCustomers() {
  std::vector<const Customer*> waiting;
  for (Customer* c : level_.seated())
    if (c->isWaiting && c->orderBox && c->orderBox->activeInHierarchy()) waiting.push_back(c);
  for (const Customer* c : waiting)
    if (bubbleOpened_.try_emplace(c, level_.levelTime()).second && tracing_)
      std::fprintf(stderr, "%7.2f bubble %s opens\n", level_.levelTime(), c->gameObject()->name().c_str());
  for (auto it = bubbleOpened_.begin(); it != bubbleOpened_.end();) {
    if (std::find(waiting.begin(), waiting.end(), it->first) != waiting.end()) {
      ++it;
      continue;
    }
    waits_.push_back(std::to_string(static_cast<int>(level_.levelTime() - it->second)) +
                     (it->first->isAngery ? "!" : ""));
    if (tracing_)
      std::fprintf(stderr, "%7.2f bubble %s done after %s s\n", level_.levelTime(),
                   it->first->gameObject()->name().c_str(), waits_.back().c_str());
    it = bubbleOpened_.erase(it);
  }
}

// How long a stove takes to cook an item is learnt by watching one cook it from start to end.
void ScriptedPlayer::watchStoves() {
  constexpr double kTimedAlready = -1;  // a start time no item has: this one is counted
  const double now = level_.levelTime();
  for (Stove* s : allOf<Stove>(level_.engine, false)) {
    const auto* item = s->itemOnStove ? s->itemOnStove->getComponent<TappingItems>() : nullptr;
    if (!item) {
      cookingSince_.erase(s);
      continue;
    }
    auto since = cookingSince_.find(s);
    if (!s->hasDoneCook) {
      if (since == cookingSince_.end() || since->second.first != s->itemOnStove)
        cookingSince_[s] = {s->itemOnStove, now};
    } else if (since != cookingSince_.end() && since->second.first == s->itemOnStove && since->second.second >= 0) {
      cookSeconds_.try_emplace(item->nameOfItem, now - since->second.second);
      since->second.second = kTimedAlready;
    }
  }
}

std::string ScriptedPlayer::summary() const {
  const GameManager& gm = level_.gm();
  static const char* const kTargets[] = {"coins", "dishes", "thumbs up"};
  const int task = std::clamp(gm.currentTask, 0, 2);
  const int progress = task == 0 ? gm.currentCoins : task == 1 ? gm.serveDishes : gm.thumbsUp;
  const int target = task == 0 ? gm.targetLCoins : task == 1 ? gm.targetLDishes : gm.targetLThumbsUp;
  std::string out = std::to_string(progress) + " of " + std::to_string(target) + " " + kTargets[task] + ", " +
                    std::to_string(gm.customersInOut) + " of " + std::to_string(gm.totalCustomersOfLevel) +
                    " customers out";
  if (gm.sideTarget != 0)
    out += ", side target " + std::to_string(gm.sideTarget) + (gm.sideTargetStatus ? " broken" : " kept");
  out += ", patience " + std::to_string(gm.targetLCustomerTime) + " s, waits";
  for (const std::string& w : waits_) out += " " + w;
  return out;
}

GameObject* ScriptedPlayer::ready(const std::vector<std::string>& ingredients) const {
  if (const MachineDrinkKind* drink = machineDrink(ingredients)) {
    for (GameObject* parked : parkedDrinks(*drink))
      if (reachable(parked)) return parked;
    return nullptr;
  }
  const MadeDish* made = madeDish(ingredients);
  for (OrderServingScript* item : allOf<OrderServingScript>(level_.engine, false)) {
    if (made && made->is(item) && parked(item) && reachable(item->gameObject())) return item->gameObject();
    if (item->idOfProduct.empty() || item->isSentToCustomer || !item->isClickable || emptyJugItem(item)) continue;
    if (dynamic_cast<HolderPlate*>(item)) continue;
    std::vector<std::string> recipe = recipes_.of(item->idOfProduct);
    std::vector<std::string> want = ingredients;
    std::sort(recipe.begin(), recipe.end());
    std::sort(want.begin(), want.end());
    if (recipe == want && reachable(item->gameObject())) return item->gameObject();
  }
  return nullptr;
}

// Every stove of the kind seen cooking that item holds something: a tap at its source now would
// bounce, and waiting keeps the tap for the moment a stove frees. The kind of stove an item goes to
// is learnt by watching them.
bool ScriptedPlayer::stovesFull(const std::string& name) {
  const std::vector<Stove*> stoves = allOf<Stove>(level_.engine, false);
  for (Stove* s : stoves)
    if (const auto* item = s->itemOnStove ? s->itemOnStove->getComponent<TappingItems>() : nullptr)
      stovesOf_[item->nameOfItem] = s->typeName();
  const auto known = stovesOf_.find(name);
  if (known == stovesOf_.end()) return false;
  return std::none_of(stoves.begin(), stoves.end(), [&](Stove* s) {
    return !s->isLocked && s->isFree && !s->itemOnStove && known->second == s->typeName();
  });
}

// An item that a stove cooks or a board cuts: it is started well before a plate takes it.
bool ScriptedPlayer::takesTime(const std::string& name) const {
  GameObject* source = sourceOf(name);
  return source && (source->getComponent<CookingItem>() || source->getComponent<CuttingBoard>());
}

// Cut portions of that name waiting in their bowls, or being cut, and fried jalebis in their syrup.
int ScriptedPlayer::inBowls(const std::string& name) const {
  int n = 0;
  for (HolderPlate* bowl : allOf<HolderPlate>(level_.engine, false)) {
    const auto* item = bowl->isMainItemPlaced && bowl->onionInPlate ? bowl->onionInPlate->getComponent<TappingItems>() : nullptr;
    if (item && item->nameOfItem == name) ++n;
  }
  // A fried jalebi waits in its syrup bowl for a plate: it is on its way like one on the stove, and
  // one more fried meanwhile has nowhere to go and burns.
  for (SheeraPlate* bowl : allOf<SheeraPlate>(level_.engine, false)) {
    const auto* item = bowl->isMainItemPlaced && bowl->jalaibiInPlate ? bowl->jalaibiInPlate->getComponent<TappingItems>() : nullptr;
    if (item && item->nameOfItem == name) ++n;
  }
  GameObject* source = sourceOf(name);
  const auto* board = source ? source->getComponent<CuttingBoard>() : nullptr;
  return n + (board && board->isCutting ? 1 : 0);
}

// The machine's drinks of that kind parked on its holders, not on their way yet.
std::vector<GameObject*> ScriptedPlayer::parkedDrinks(const MachineDrinkKind& kind) const {
  std::vector<GameObject*> out;
  for (DrinkHolder* holder : allOf<DrinkHolder>(level_.engine, false)) {
    GameObject* drink = holder->parked();
    const auto* item = drink ? drink->getComponent<OrderServingScript>() : nullptr;
    if (item && kind.is(item) && !item->isSentToCustomer) out.push_back(drink);
  }
  return out;
}

GameObject* ScriptedPlayer::sourceOf(const std::string& name) const {
  GameObject* hidden = nullptr;
  for (const Ref<GameObject>& o : sources_) {
    if (!o) continue;
    const auto* item = o->getComponent<TappingItems>();
    if (!item || item->nameOfItem != name) continue;
    if (o->activeInHierarchy()) return o.get();
    hidden = o.get();
  }
  return hidden && hidden->activeInHierarchy() ? hidden : nullptr;
}

// The bun button has laid its halves on the plate.
bool ScriptedPlayer::hasBun(const Plate& plate) const {
  return plate.isBunAdded1 || plate.isBunAdded2 || plate.isBunAdded3 || plate.isBunAdded4;
}

// Where a burnt item counts, no more of a cooked item is started than plates can take it: one
// that holds it already takes the next only once served and home again (a mandi plate made ahead
// for nobody leaves the second cooker's rice to burn).
int ScriptedPlayer::platesToTake(const std::string& name) const {
  int n = 0;
  for (Plate* p : allOf<Plate>(level_.engine, false)) {
    if (dynamic_cast<HolderPlate*>(p) || p->isLocked) continue;
    const bool takes = std::any_of(recipes_.all().begin(), recipes_.all().end(), [&](const auto& entry) {
      return !entry.second.empty() && entry.second.front() == p->nameOfItem && contains(entry.second, name);
    });
    if (takes && (p->isSentToCustomer || !contains(p->orderNames, name))) ++n;
  }
  return n;
}

std::vector<Plate*> ScriptedPlayer::platesOf(const std::string& kind, bool evenServing) const {
  std::vector<Plate*> out;
  for (Plate* p : allOf<Plate>(level_.engine, false))
    if (!dynamic_cast<HolderPlate*>(p) && !p->isLocked && (evenServing || !p->isSentToCustomer) && p->nameOfItem == kind)
      out.push_back(p);
  return out;
}

bool ScriptedPlayer::tapEvery(GameObject* o, const std::string& key, double every) {
  if (!reachable(o)) return false;
  const double now = level_.levelTime();
  double& last = lastTap_[key];
  if (last > 0 && now - last < every) return false;
  last = now;
  tapAtDrawn(o);
  return true;
}

void ScriptedPlayer::tapAtDrawn(GameObject* o) {
  if (tracing_) std::fprintf(stderr, "%7.2f tap %s\n", level_.levelTime(), o->name().c_str());
  level_.engine.tapAt(*whereDrawn(level_.engine, o));
  level_.frames(1);
}

int ScriptedPlayer::onStoves(const std::string& name, bool done) const {
  int n = 0;
  for (Stove* s : allOf<Stove>(level_.engine, false)) {
    if (!s->itemOnStove || s->hasDoneCook != done) continue;
    const auto* item = s->itemOnStove->getComponent<TappingItems>();
    if (item && item->nameOfItem == name) ++n;
  }
  return n;
}

// Every free plate of a kind the bubbles have asked for gets the part its dishes share (the cooked
// main, and what every recipe of it adds) ahead of its order, as a player keeps them ready: a dish
// then waits only for its last taps, and an item cooked ahead has a plate to go to before it burns.
std::vector<std::vector<std::string>> ScriptedPlayer::aheadOf(const std::vector<std::vector<std::string>>& wanted) {
  // Where a burnt or binned item breaks the side target, only a free plate gets its part ahead
  // (prepare cooks behind a plate only when it is about to come home), so what cooks lands soon.
  for (const auto& dish : wanted) {
    if (dish.size() < 2) continue;
    GameObject* source = sourceOf(dish[1]);
    if (source && source->getComponent<CookingItem>()) lastMain_[dish[1]] = dish.front();
  }
  std::vector<std::vector<std::string>> out = wanted;
  if (lastMain_.empty())  // before the first bubble: the recipes of the plates on the counter
    for (const auto& [id, recipe] : recipes_.all()) {
      if (recipe.size() < 2 || lastMain_.count(recipe[1]) || platesOf(recipe.front()).empty()) continue;
      GameObject* source = sourceOf(recipe[1]);
      if (source && source->getComponent<CookingItem>()) lastMain_[recipe[1]] = recipe.front();
    }
  for (const auto& [main, kind] : lastMain_) {
    const std::vector<std::string> part = sharedPart(kind, main);
    for (Plate* p : platesOf(kind))
      if (takesMain(*p, main)) out.push_back(part);
  }
  return out;
}

// What every recipe of that plate and main holds, in recipe order: a plate holding it is on its
// way to any of them (an egg with its bread serves the plain egg dish and takes the butter).
std::vector<std::string> ScriptedPlayer::sharedPart(const std::string& kind, const std::string& main) const {
  std::vector<std::string> part;
  for (const auto& [id, recipe] : recipes_.all()) {
    if (recipe.size() < 2 || recipe.front() != kind || recipe[1] != main) continue;
    if (part.empty()) {
      part = recipe;
      continue;
    }
    std::erase_if(part, [&](const std::string& name) { return !contains(recipe, name); });
  }
  return part.empty() ? std::vector<std::string>{kind, main} : part;
}

// The main item first, then the other parts every dish of that plate and main takes that a stove
// cooks.
std::vector<std::string> ScriptedPlayer::cookedParts(const std::string& kind, const std::string& main) const {
  std::vector<std::string> parts{main};
  for (const std::string& name : sharedPart(kind, main)) {
    GameObject* source = name == kind || name == main ? nullptr : sourceOf(name);
    if (source && source->getComponent<CookingItem>()) parts.push_back(name);
  }
  return parts;
}

bool ScriptedPlayer::harvest(const std::vector<std::vector<std::string>>& wanted) {
  auto needed = [&](const std::string& name) {
    return std::any_of(wanted.begin(), wanted.end(), [&](const auto& dish) { return contains(dish, name); });
  };
  // A cooked item goes from its stove to a plate (before it burns), a cut portion from its bowl.
  for (Stove* s : allOf<Stove>(level_.engine, false)) {
    if (!s->hasDoneCook || !s->itemOnStove || !reachable(s->itemOnStove.get())) continue;
    // A burnt item (it smokes) is tapped into the bin to free its stove, unless a binned item
    // breaks the side target: then it stays.
    if (const auto* food = s->itemOnStove->getComponent<CookingItem>(); food && food->isBurnt) {
      if (level_.gm().sideTarget != 2 && tapEvery(s->itemOnStove.get(), s->gameObject()->name(), 1)) return true;
      continue;
    }
    const auto* item = s->itemOnStove->getComponent<TappingItems>();
    if (!item || !needed(item->nameOfItem)) continue;
    // A plate that cannot take it yet leaves it where it is; looking again every half second
    // leaves time for the rest of the counter.
    const Ref<GameObject> before = s->itemOnStove;
    if (!tapEvery(before.get(), s->gameObject()->name(), 0.5)) continue;
    if (s->itemOnStove != before) {
      lastTap_[s->gameObject()->name()] = 0;
      return true;
    }
  }
  for (HolderPlate* bowl : allOf<HolderPlate>(level_.engine, false)) {
    if (!bowl->isMainItemPlaced || !bowl->onionInPlate || !reachable(bowl->gameObject())) continue;
    const auto* item = bowl->onionInPlate->getComponent<TappingItems>();
    if (!item || !needed(item->nameOfItem)) continue;
    if (tapEvery(bowl->gameObject(), bowl->gameObject()->name(), 1)) return true;
  }
  // A fried jalebi waits in its syrup bowl until a tap hands it on to a free jalebi plate, once a
  // bubble asks for one (the bowl keeps one made ahead as well as a plate would).
  for (SheeraPlate* bowl : allOf<SheeraPlate>(level_.engine, false)) {
    if (!bowl->isMainItemPlaced || !bowl->jalaibiInPlate || !reachable(bowl->gameObject())) continue;
    const auto* item = bowl->jalaibiInPlate->getComponent<TappingItems>();
    // The bubbles' own dishes come first in the list, the ones made ahead after them.
    const auto asked = wanted.begin() + static_cast<std::ptrdiff_t>(std::min(realDishes_, wanted.size()));
    if (!item || !std::any_of(wanted.begin(), asked, [&](const auto& d) { return contains(d, item->nameOfItem); }))
      continue;
    if (tapEvery(bowl->gameObject(), bowl->gameObject()->name(), 0.5)) return true;
  }
  return false;
}

bool ScriptedPlayer::prepare(const std::vector<std::vector<std::string>>& wanted) {
  // Each wanted dish on a plate: first the plates that hold part of it, then free ones.
  // In the order of the dishes, so the most pressing dish's step is tapped first (and the order does
  // not follow where the plates happen to lie in memory).
  std::vector<std::pair<Plate*, const std::vector<std::string>*>> assigned;
  auto taken = [&](Plate* p) {
    return std::any_of(assigned.begin(), assigned.end(), [&](const auto& a) { return a.first == p; });
  };
  std::map<std::string, int> singles;  // dishes without a plate: drinks, desserts, made dishes
  std::vector<const std::vector<std::string>*> waiting;  // dishes whose plates are all busy
  std::vector<Plate*> serving;  // plates that hold a bubble's dish, not one made ahead
  // Where a burnt or binned item counts, only a plate that is about to come home gets an item
  // cooked behind it: one made ahead may wait long for its customer.
  const int side = level_.gm().sideTarget;
  const bool strict = side == 1 || side == 2;
  for (const auto& dish : wanted) {
    const bool ahead = static_cast<size_t>(&dish - wanted.data()) >= realDishes_;
    if (dish.size() == 1) {
      ++singles[dish.front()];
      continue;
    }
    if (const MadeDish* made = madeDish(dish); made && reachable(level_.object(made->maker))) {
      ++singles[made->icon];
      continue;
    }
    Plate* chosen = nullptr;
    for (Plate* p : platesOf(dish.front()))
      if (!taken(p) && !p->orderNames.empty() && partOf(p->orderNames, dish) && takesMain(*p, dish[1])) {
        chosen = p;
        break;
      }
    if (!chosen)
      for (Plate* p : platesOf(dish.front()))
        if (!taken(p) && p->orderNames.empty() && !p->isMainItemPlaced && takesMain(*p, dish[1])) {
          chosen = p;
          break;
        }
    if (chosen) {
      assigned.emplace_back(chosen, &dish);
      if (!ahead) serving.push_back(chosen);
    } else if (!(strict && ahead)) {
      waiting.push_back(&dish);
    }
  }
  // What the assigned plates still lack, by ingredient; a cooked item counts while it cooks.
  std::map<std::string, int> lacking;
  std::vector<std::string> order;  // ingredients in the order the dishes need them
  for (const auto& [plate, dish] : assigned) {
    if (dynamic_cast<PattyPlate*>(plate) && !hasBun(*plate) && plate->orderNames.empty()) {
      if (!lacking["BUN"]++) order.push_back("BUN");
      continue;
    }
    bool stepTaken = false;
    for (size_t k = 1; k < dish->size(); ++k) {
      const std::string& name = (*dish)[k];
      if (contains(plate->orderNames, name)) continue;
      // One step at a time: the plate takes its items in recipe order. But an item that cooks or
      // is cut starts at once, so it is ready when the plate comes to it.
      if (stepTaken && !takesTime(name)) continue;
      stepTaken = true;
      if (!lacking[name]++) order.push_back(name);
    }
  }
  // A dish waiting for a plate has its main item cooked meanwhile, as a player cooks ahead.
  for (const auto* dish : waiting) {
    const std::string& main = (*dish)[1];
    GameObject* source = sourceOf(main);
    if (!source || !source->getComponent<CookingItem>()) continue;
    if (!lacking[main]++) order.push_back(main);
  }
  // One more main item cooks behind each plate of a kind kept ready, so the plate is refilled as
  // soon as it comes home; so does every other cooked part all its dishes take (the mandi's meat).
  for (const auto& [main, kind] : lastMain_) {
    for (const std::string& part : cookedParts(kind, main)) {
      if (!lacking[part]) order.push_back(part);
      for (Plate* p : platesOf(kind, true)) {
        const bool comingHome = p->isSentToCustomer || (p->isMainItemPlaced &&
                                                        std::find(serving.begin(), serving.end(), p) != serving.end());
        if (takesMain(*p, main) && (!strict || comingHome)) ++lacking[part];
      }
    }
  }
  for (const std::string& name : order) {
    if (name == "BUN") {
      if (tapEvery(level_.object("BunButton"), name, 0.5)) return true;
      continue;
    }
    const int coming = onStoves(name, false) + onStoves(name, true) + inBowls(name);
    if (coming >= lacking[name] || stovesFull(name)) continue;
    if (strict && takesTime(name) && coming >= platesToTake(name)) continue;
    if (tapEvery(sourceOf(name), name, 0.5)) return true;
  }
  for (const auto& [name, count] : singles) {
    const MadeDish* made = madeDish({name});
    const MachineDrinkKind* drink = machineDrink({name});
    int shown = drink ? static_cast<int>(parkedDrinks(*drink).size()) : 0;
    if (!drink)
      for (OrderServingScript* item : allOf<OrderServingScript>(level_.engine, false))
        if (made ? made->is(item) && parked(item)
                 : !item->isSentToCustomer && !emptyJugItem(item) &&
                       recipes_.of(item->idOfProduct) == std::vector<std::string>{name})
          ++shown;
    if (shown >= count) continue;
    if (made) {
      GameObject* maker = level_.object(made->maker);
      if (maker && !makerBusy(maker) && tapEvery(maker, name, 1)) return true;
      continue;
    }
    if (tapEvery(sourceOf(name), name, 4)) return true;
    // A station whose button, not its item, starts it: the soup pot fills the next bowl.
    if (name == "SOUP" && tapEvery(level_.object("SoupButton"), name, 4)) return true;
    // An item that is tapped to start it where it stands: a raw waffle on its iron.
    for (OrderServingScript* item : allOf<OrderServingScript>(level_.engine, false))
      if (name == "WAFFLE" && rawWaffle(item) && tapEvery(item->gameObject(), item->gameObject()->name(), 4))
        return true;
  }
  return false;
}

// A maker on the counter is started again as soon as it is idle, while its holders hold no more
// than the bubbles want: a made dish keeps, and its maker is slow.
bool ScriptedPlayer::keepMakersBusy(const std::vector<std::vector<std::string>>& wanted) {
  for (const MadeDish& made : kMadeDishes) {
    const auto asked = std::count(wanted.begin(), wanted.end(), std::vector<std::string>{made.icon});
    int parkedNow = 0;
    for (OrderServingScript* item : allOf<OrderServingScript>(level_.engine, false))
      if (made.is(item) && parked(item)) ++parkedNow;
    if (parkedNow > asked) continue;
    GameObject* maker = level_.object(made.maker);
    const auto* making = maker ? maker->getComponent<IndianDishMaker>() : nullptr;
    if (making && !making->isWorking && tapEvery(maker, made.icon, 1)) return true;
  }
  return false;
}

void ScriptedPlayer::traceCounter() const {
  std::string line;
  for (const auto& dish : wantedDishes()) line += " [" + describe(dish) + "]";
  line += " | plates";
  for (Plate* p : allOf<Plate>(level_.engine, false))
    if (!p->isLocked)
      line += " " + p->gameObject()->name() + "=" + describe(p->orderNames) + (p->isSentToCustomer ? "(sent)" : "");
  std::fprintf(stderr, "%7.2f wanted%s\n", level_.levelTime(), line.c_str());
  traceStoves();
}

// The stoves that are bought, with what each holds ("*" done, "#" burnt).
void ScriptedPlayer::traceStoves() const {
  std::string line;
  for (Stove* s : allOf<Stove>(level_.engine, false)) {
    if (s->isLocked) continue;
    const auto* item = s->itemOnStove ? s->itemOnStove->getComponent<TappingItems>() : nullptr;
    const auto* food = s->itemOnStove ? s->itemOnStove->getComponent<CookingItem>() : nullptr;
    line += " " + s->gameObject()->name() + "=" + (item ? item->nameOfItem : "") +
            (food && food->isBurnt ? "#" : s->hasDoneCook ? "*" : "");
  }
  std::fprintf(stderr, "        stoves%s\n", line.c_str());
}

ScriptedPlayer::Result ScriptedPlayer::play(double limit, int stopAfter) {
  constexpr double kPlateOfferedAgainAfter = 0.6;  // seconds; the bin takes a second tap within 0.5 s
  result_ = {};
  bubbleOpened_.clear();
  waits_.clear();
  lastMain_.clear();
  stovesOf_.clear();
  onTheWay_.clear();
  cookingSince_.clear();
  cookSeconds_.clear();
  const double end = level_.levelTime() + limit;
  double lastTrace = -1;
  while (level_.levelTime() < end && !::testing::Test::HasFatalFailure()) {
    answerDialogs();
    watchCustomers();
    watchStoves();
    if (decided()) break;
    const bool tired = stopAfter >= 0 && result_.served >= stopAfter;
    if (tracing_ && level_.levelTime() - lastTrace >= 1) {
      lastTrace = level_.levelTime();
      traceCounter();
    }
    const std::vector<std::vector<std::string>> wanted =
        tired ? std::vector<std::vector<std::string>>{} : wantedDishes();
    realDishes_ = wanted.size();
    bool acted = false;
    for (const auto& dish : wanted) {
      GameObject* item = ready(dish);
      if (!item || heldForThumbs(dish)) continue;
      auto* servable = item->getComponent<OrderServingScript>();
      // A plate that no customer took counts the tap, and a second tap soon after throws it in
      // the bin: a plate is offered again only after that time.
      if (auto* plate = dynamic_cast<Plate*>(servable)) {
        if (buildingOn(*plate, dish, wanted)) continue;
        if (!tapEvery(item, "serve " + item->name(), kPlateOfferedAgainAfter)) continue;
      } else {
        tapAtDrawn(item);
      }
      if (servable && servable->isSentToCustomer) {
        std::erase_if(onTheWay_, [](const auto& e) {
          const auto* o = e.first ? e.first->template getComponent<OrderServingScript>() : nullptr;
          return !o || !o->isSentToCustomer;
        });
        onTheWay_.emplace_back(item, dish);
        ++result_.served;
        acted = true;
        break;
      }
    }
    const std::vector<std::vector<std::string>> toPrepare = tired ? wanted : aheadOf(wanted);
    if (!acted) acted = harvest(toPrepare);
    if (!acted) acted = prepare(toPrepare);
    if (!acted && !tired) acted = keepMakersBusy(wanted);
    if (!acted) level_.frames(4);  // a player looks again a moment later
  }
  if (!decided()) {
    const auto wanted = wantedDishes();
    std::string shown = !wanted.empty() ? "a bubble shows " + describe(wanted.front()) : "no bubble shows a dish";
    result_.stuck += std::string("undecided after ") +
                     std::to_string(static_cast<int>(level_.levelTime())) + " s, " + shown + ", " +
                     std::to_string(level_.seated().size()) + " seated";
  }
  result_.won = level_.won();
  result_.summary = summary();
  result_.failures = level_.failures();
  return result_;
}

}  // namespace zestoria::test
