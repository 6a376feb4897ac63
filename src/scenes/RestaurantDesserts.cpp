#include "scenes/RestaurantDesserts.h"

#include <string>
#include <vector>

#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scenes/SceneData.h"
#include "stations/Cake.h"
#include "stations/CakeHolder.h"
#include "stations/CakeMaker.h"
#include "stations/DessertHolderManager.h"
#include "stations/Pie.h"
#include "stations/PieHolder.h"
#include "stations/PieMaker.h"

namespace zestoria {
namespace {

// assets/scenes/desserts.json, in the format of restaurant.json ("sprites", "tree", "scenes" with
// "add" and "set" per scene), plus what only this part reads:
//   "trash"      the hub's trash point (an object of "tree")
//   "cakeMaker"  the objects under the scene's "CakeMaker": "template" (the cake, which the hub
//                shares) and "timer", and its pictures by tier 0..2: "upgradeImage", "cakeImages"
//                (the cake's), "cake1CuttAnimation" .. "cake3CuttAnimation" (the flip-book frames)
//   "pieMaker"   the same for the scene's "PieMaker": "template", "timer", "glow", "upgradeImage",
//                "pieImages", "upgrade0OpenCloseDoor" .. "upgrade2OpenCloseDoor" (door open, closed)
// A holder node in a scene's "add" names "CakeHolder" or "PieHolder" with "component" and may carry
// "unlockedNumber", "locked", "scaleOfItem", "timeToReach" and "movePosition" (an object's name); the
// hub's lists take them in data order.
constexpr const char* kDessertsData = "scenes/desserts";

template <typename C>
void attacher(RestaurantContext& scene) {
  scene.addAttacher(C().typeName(), [](GameObject* o) { o->addComponent<C>(); });
}

std::vector<std::string> tierSprites(const JsonNode& node, const std::string& what) {
  return readTierSprites(node, "desserts.json", what);
}

GameObject* named(RestaurantContext& scene, const JsonNode& node) {
  auto name = readText(node);
  return name ? scene.find(*name) : nullptr;
}

template <typename H>
void readHolder(RestaurantContext& scene, H& holder, const JsonNode& node) {
  holder.unlockedNumber = node.member("unlockedNumber").asInt().value_or(0);
  holder.isLocked = readBool(node.member("locked")).value_or(false);
  holder.isFree = true;
  if (auto scale = node.member("scaleOfItem").asDouble()) holder.scaleOfItem = static_cast<float>(*scale);
  if (auto seconds = node.member("timeToReach").asDouble()) holder.timeToReach = static_cast<float>(*seconds);
  if (node.member("movePosition").valid()) holder.movePosition = named(scene, node.member("movePosition"));
}

void wireCakeMaker(RestaurantContext& scene, const JsonNode& look, GameManager& gm, DessertHolderManager& hub) {
  CakeMaker* maker = gm.cakeMaker.get();
  if (!maker) return;
  maker->gameManager = &gm;
  maker->isClickable = true;
  maker->timer = named(scene, look.member("timer"));
  maker->upgradeImage = tierSprites(look.member("upgradeImage"), "cakeMaker.upgradeImage");
  maker->cake1CuttAnimation = readTexts(look.member("cake1CuttAnimation"));
  maker->cake2CuttAnimation = readTexts(look.member("cake2CuttAnimation"));
  maker->cake3CuttAnimation = readTexts(look.member("cake3CuttAnimation"));
  maker->fullCake = maker->upgradeImage.front();
  GameObject* object = named(scene, look.member("template"));
  Cake* cake = object ? object->getComponent<Cake>() : nullptr;
  if (!cake) {
    Log::error(str("Restaurant scene '", scene.sceneName(), "': the cake maker's template carries no Cake; it makes nothing."));
    return;
  }
  maker->cakes = object;
  cake->gameManager = &gm;
  cake->cakeMaker = maker;
  cake->isClickable = true;  // or its copies never take a tap
  cake->upgradedImage = tierSprites(look.member("cakeImages"), "cakeMaker.cakeImages");
  hub.cake = cake;  // one template, so the boost reaches cakes made later
}

void wirePieMaker(RestaurantContext& scene, const JsonNode& look, GameManager& gm, DessertHolderManager& hub) {
  PieMaker* oven = gm.pieMaker.get();
  if (!oven) return;
  oven->gameManager = &gm;
  oven->isClickable = true;
  oven->timer = named(scene, look.member("timer"));
  oven->Glow = named(scene, look.member("glow"));
  oven->upgradeImage = tierSprites(look.member("upgradeImage"), "pieMaker.upgradeImage");
  oven->upgrade0OpenCloseDoor = readTexts(look.member("upgrade0OpenCloseDoor"));
  oven->upgrade1OpenCloseDoor = readTexts(look.member("upgrade1OpenCloseDoor"));
  oven->upgrade2OpenCloseDoor = readTexts(look.member("upgrade2OpenCloseDoor"));
  oven->openCloseDoor = oven->upgrade0OpenCloseDoor;
  GameObject* object = named(scene, look.member("template"));
  Pie* pie = object ? object->getComponent<Pie>() : nullptr;
  if (!pie) {
    Log::error(str("Restaurant scene '", scene.sceneName(), "': the pie oven's template carries no Pie; it bakes nothing."));
    return;
  }
  oven->pie = object;
  pie->gameManager = &gm;
  pie->pieMaker = oven;
  pie->isClickable = true;
  pie->upgradedImage = tierSprites(look.member("pieImages"), "pieMaker.pieImages");
  hub.pie = pie;
}

}  // namespace

void addDessertsObjects(RestaurantContext& scene) {
  attacher<PieMaker>(scene);
  attacher<Cake>(scene);
  attacher<Pie>(scene);
  attacher<CakeHolder>(scene);
  attacher<PieHolder>(scene);
  scene.buildDataFile(kDessertsData);
}

void wireDesserts(RestaurantContext& scene) {
  GameManager* gm = scene.controller();
  DessertHolderManager* hub = gm ? gm->dessertHolderManager.get() : nullptr;
  if (!hub) {
    Log::error(str("Restaurant scene '", scene.sceneName(), "': no dessert hub; the desserts are not wired."));
    return;
  }
  const ScenePartData data = loadScenePartData(kDessertsData, scene.sceneName());
  hub->gameManager = gm;
  hub->trash = named(scene, data.root.member("trash"));
  wireCakeMaker(scene, data.root.member("cakeMaker"), *gm, *hub);
  wirePieMaker(scene, data.root.member("pieMaker"), *gm, *hub);

  forEachAddedObject(data.section.member("add"), [&](const JsonNode& node) {
    GameObject* object = scene.findQuiet(node.member("name").asText().value_or(""));
    if (!object) return;
    if (auto* holder = object->getComponent<CakeHolder>()) {
      readHolder(scene, *holder, node);
      holder->cakeHolderManager = hub;
      hub->cakeHolders.push_back(holder);
    } else if (auto* pieHolder = object->getComponent<PieHolder>()) {
      readHolder(scene, *pieHolder, node);
      pieHolder->dessertHolderManager = hub;
      hub->pieHolders.push_back(pieHolder);
    }
  });
}

}  // namespace zestoria
