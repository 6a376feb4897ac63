#pragma once
// What a started restaurant scene shows, as the scene check and the level-data check read it: the
// scene each level loads, the order names its shown objects give and what they pay.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/GameObject.h"

namespace zestoria::test {

struct Band {
  int first, last, buffet;
};
constexpr Band kBands[] = {{1, 20, 146}, {21, 40, 147}, {41, 60, 148}, {61, 100, 149}, {101, 145, 150}};

// The band (1 to 5) of a level or buffet table; 0 for none.
int bandOf(int level);
// The scene each level loads.
std::string sceneOf(int level);

// What decides what the level in the economy object's record shows: its scene, its table layout, the
// first band's set-up switches and its unlock list. Levels with one key show the same.
std::string shownSetUpKey(int level);

using Is = std::function<bool(const GameObject&)>;
template <typename T>
Is has() {
  return [](const GameObject& o) { return o.getComponent<T>() != nullptr; };
}
template <typename... T>
Is hasAny() {
  return [](const GameObject& o) { return ((o.getComponent<T>() != nullptr) || ...); };
}

void walk(GameObject* o, const std::function<void(GameObject&)>& visit);

// The order names a shown object gives: counter sources and add-ons by their order name, unlocked
// plates by theirs, and glasses by their drink (a jug serves only through its glasses); a dessert
// maker, a drink machine and a dish maker give theirs whole, by product id.
void addGiven(const GameObject& o, std::set<std::string>& given, std::set<std::string>& made);

// The coins a shown object adds to a dish, at the economy's current values: `prices` by order name
// (the dearest source of a name), `madePrices` by the product id a maker gives whole. Call it on a
// started scene: the sources take their prices at the level's set-up.
void addPrices(GameObject& o, std::map<std::string, int32_t>& prices, std::map<std::string, int32_t>& madePrices);

}  // namespace zestoria::test
