#include "scenes/RestaurantKitchen.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cooking/Bhaji.h"
#include "cooking/BhajiStove.h"
#include "cooking/CakeStove.h"
#include "cooking/CheckForFries.h"
#include "cooking/Cakes.h"
#include "cooking/ChiniesRice.h"
#include "cooking/Chinies_Rice_Stove.h"
#include "cooking/CookingItemManager.h"
#include "cooking/Dosa.h"
#include "cooking/DosaStove.h"
#include "cooking/Egg.h"
#include "cooking/EggStove.h"
#include "cooking/Fish.h"
#include "cooking/FishChinese.h"
#include "cooking/FishChineseStove.h"
#include "cooking/FishStove.h"
#include "cooking/FrameAnimatedStove.h"
#include "cooking/Fries.h"
#include "cooking/FriesHolder.h"
#include "cooking/FriesHolderManager.h"
#include "cooking/Fryer.h"
#include "cooking/Ghinga.h"
#include "cooking/GhinghaStove.h"
#include "cooking/GhulabJamin.h"
#include "cooking/GhulabJaminStove.h"
#include "cooking/GolGappayButton.h"
#include "cooking/GolGapppayStove.h"
#include "cooking/Jalaibi.h"
#include "cooking/JalaibiStove.h"
#include "cooking/Kabab.h"
#include "cooking/KababStove.h"
#include "cooking/MandiMeat.h"
#include "cooking/MandiMeatStove.h"
#include "cooking/MandiRice.h"
#include "cooking/Narial.h"
#include "cooking/NarialStove.h"
#include "cooking/PanCake.h"
#include "cooking/PanCakeStove.h"
#include "cooking/Patty.h"
#include "cooking/PattyStove.h"
#include "cooking/PlatterBread.h"
#include "cooking/PlatterStove.h"
#include "cooking/Poori.h"
#include "cooking/PooriStove.h"
#include "cooking/Pratha.h"
#include "cooking/PrathaStove.h"
#include "cooking/RiceCookerStove.h"
#include "cooking/Shashlik.h"
#include "cooking/ShashlikStove.h"
#include "cooking/ShawarmaBread.h"
#include "cooking/ShawarmaMachineStove.h"
#include "cooking/ShawarmaMeat.h"
#include "cooking/ShawarmaStove.h"
#include "cooking/StoveManager.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "scenes/SceneData.h"
#include "serving/PlateManager.h"

namespace zestoria {
namespace {

// assets/scenes/kitchen.json, in the format of restaurant.json ("sprites", "tree", "scenes" with
// "add" and "set" per scene), plus what only the kitchen reads:
//   "foods"   food class -> "nameOfItem", "raw" (sprite of the raw body and of the counter source),
//             "cooked" (the cooked look per tier 0..2, also what a plate shows), "burnt", "size"
//   "stoves"  stove class -> "sprite" and "size" of the body, "scaleOfItem", "item" (where an item
//             sits), "timer" (where the timer sits), "smoke" (where it rises), "decor" (objects drawn
//             on the body: "sprite", "position"), "picture" (the fish fryer's own picture), and what
//             some classes have of their own: "door" ("open", "closed", "position": the cake oven),
//             "knife", "whole", "piece" (the coconut board), "puri" (the gol-gappa puris' sprite),
//             "rawAnimation" (the dosa batter frames), "cover" (the rice cooker's lid),
//             "byDefaultSmoke" and "frames" (the frame-animated stoves' haze and sprite lists)
//   "fryer"   the fries fryer: "sprites" per packet tier, "size", "oil", "basket" (where its steam
//             rises), "packet" ("sprites" per tier, "position"), "holder" (a slot's "sprite",
//             "scaleOfItem", "timeToReach"). A "Fryer" node names its packets' "product", its
//             "holder" slot and "firesToMake"; a "FriesHolder" node may carry "unlockedNumber" and
//             "locked". No scene has a fryer yet.
//   "parts"   what every stove shares: "timerSize", "timer" (background sprites, cooking then
//             burning), "ring" (ring sprites, likewise), "smoke" (the two smoke sprites), "lock"
// A stove node in a scene's "add" names its class with "component" and may carry "unlockedNumber"
// (its stored unlock key is the class's prefix plus this number) and "locked" (not bought yet). A
// source node names its food class with "component" and its bin with "trash". A scene's "sources"
// turns objects built by restaurant.json into counter sources: object name -> "food", "trash".
constexpr const char* kKitchenData = "scenes/kitchen";

template <typename S>
void addStoveTo(std::vector<Ref<S>> StoveManager::*list, StoveManager& manager, GameObject* object) {
  (manager.*list).push_back(object->getComponent<S>());
}

struct StoveKind {
  std::function<void(GameObject*)> attach;
  std::function<void(StoveManager&, GameObject*)> addToList;
};

// A kind under its class's own name, as the data names it.
template <typename S>
std::pair<const std::string, StoveKind> stoveKind(std::vector<Ref<S>> StoveManager::*list) {
  return {S().typeName(), StoveKind{[](GameObject* o) { o->addComponent<S>(); },
                                    [list](StoveManager& m, GameObject* o) { addStoveTo(list, m, o); }}};
}

// Every stove class by the name the data gives it, with its list in the stove manager.
const std::map<std::string, StoveKind>& stoveKinds() {
  static const std::map<std::string, StoveKind> kinds = {
      stoveKind(&StoveManager::pattyStove),
      stoveKind(&StoveManager::eggStove),
      stoveKind(&StoveManager::ghingaStove),
      stoveKind(&StoveManager::golGapppayStove),
      stoveKind(&StoveManager::cakeStoves),
      stoveKind(&StoveManager::panCakeStoves),
      stoveKind(&StoveManager::fishChineseStoves),
      stoveKind(&StoveManager::platterStoves),
      stoveKind(&StoveManager::GhulabJaminStove),
      stoveKind(&StoveManager::narialStoves),
      stoveKind(&StoveManager::fishStove),
      stoveKind(&StoveManager::shashlikStove),
      stoveKind(&StoveManager::chinies_Rice_Stove),
      stoveKind(&StoveManager::bhajiStoves),
      stoveKind(&StoveManager::pooriStoves),
      stoveKind(&StoveManager::dosaStoves),
      stoveKind(&StoveManager::prathaStoves),
      stoveKind(&StoveManager::kababStoves),
      stoveKind(&StoveManager::jalaibiStoves),
      stoveKind(&StoveManager::shawarmaStoves),
      stoveKind(&StoveManager::shawarmaMachineStoves),
      stoveKind(&StoveManager::riceCookerStove),
      stoveKind(&StoveManager::mandiMeatStove),
  };
  return kinds;
}

template <typename F>
std::pair<const std::string, std::function<void(GameObject*)>> foodKind() {
  return {F().typeName(), [](GameObject* o) { o->addComponent<F>(); }};
}

// Every cookable food by the name the data gives it.
const std::map<std::string, std::function<void(GameObject*)>>& foodKinds() {
  static const std::map<std::string, std::function<void(GameObject*)>> kinds = {
      foodKind<Patty>(),       foodKind<Egg>(),           foodKind<Ghinga>(),       foodKind<GolGappayButton>(),
      foodKind<PanCake>(),     foodKind<Cakes>(),         foodKind<FishChinese>(),  foodKind<PlatterBread>(),
      foodKind<GhulabJamin>(), foodKind<Narial>(),        foodKind<Fish>(),         foodKind<ChiniesRice>(),
      foodKind<Shashlik>(),    foodKind<Kabab>(),         foodKind<Pratha>(),       foodKind<MandiMeat>(),
      foodKind<MandiRice>(),   foodKind<Bhaji>(),         foodKind<Dosa>(),         foodKind<Poori>(),
      foodKind<Jalaibi>(),     foodKind<ShawarmaBread>(), foodKind<ShawarmaMeat>(),
  };
  return kinds;
}

constexpr float kHiddenTimerScale = 0.7f;
constexpr size_t kTiers = 3;

// The parts of the kitchen that the level uses, made and wired from the data.
class KitchenWiring {
 public:
  KitchenWiring(RestaurantContext& scene, ScenePartData data) : scene_(scene), data_(std::move(data)) {
    GameManager* gm = scene.controller();
    stoves_ = gm && gm->stoveManager ? gm->stoveManager.get() : nullptr;
    sources_ = gm && gm->cookingItemManager ? gm->cookingItemManager.get() : nullptr;
    plates_ = gm && gm->plateManager ? gm->plateManager.get() : nullptr;
    parts_ = data_.root.member("parts");
  }

  void wire() {
    if (!stoves_ || !sources_) {
      Log::error(str("Restaurant scene '", scene_.sceneName(),
                     "': no stove or cooking-item manager; the kitchen is not wired."));
      return;
    }
    if (GameManager* gm = scene_.controller()) {
      stoves_->gameManager = gm;
      sources_->gameManager = gm;
    }
    forEachAddedObject(data_.section.member("add"), [this](const JsonNode& node) { wireNode(node); });
    wireFryers();
    const JsonNode sources = data_.section.member("sources");
    for (size_t i = 0; i < sources.count(); ++i) {
      const JsonNode entry = sources.at(i);
      if (GameObject* object = scene_.find(entry.memberName())) wireSource(object, entry);
    }
  }

 private:
  // A stove or source node of the scene's additions.
  void wireNode(const JsonNode& node) {
    auto component = node.member("component").asText();
    if (!component) return;
    GameObject* object = scene_.findQuiet(*node.member("name").asText());
    if (object && stoveKinds().count(*component)) wireStove(object, *component, node);
    if (object && foodKinds().count(*component)) wireSource(object, node);
    if (object && *component == "FriesHolder") wireFriesHolder(object, node);
    if (object && *component == "Fryer") fryers_.push_back({object, node});
  }

  // ---- The fryer (no scene has one yet; its packets have no catalogue id)

  // After every holder slot is wired, so that the packet template can name its slot.
  void wireFryers() {
    for (const auto& [object, node] : fryers_) wireFryer(object, node);
  }

  void wireFryer(GameObject* object, const JsonNode& node) {
    auto* fryer = object->getComponent<Fryer>();
    if (!fryer) return;
    const JsonNode look = data_.root.member("fryer");
    if (!look.valid()) Log::error("Restaurant scene: kitchen.json has no looks for the fryer.");
    const std::string& name = object->name();
    fryer->gameManager = scene_.controller();
    fryer->isClickable = true;
    fryer->isFree = true;
    fryer->firesToMake = node.member("firesToMake").asInt().value_or(1);
    fryer->upgradeImage = readTexts(look.member("sprites"));
    Image* body = image(object);
    body->setSprite(fryer->upgradeImage.empty() ? "" : fryer->upgradeImage.front());
    if (auto size = readVector(look.member("size")); size && !node.hasMember("size"))
      object->transform().setSize({size->x, size->y});
    part(name + "Oil", object, readText(look.member("oil")).value_or(""), Vec3{});
    const JsonNode basket = look.member("basket");
    const std::vector<std::string> smoke = readTexts(parts_.member("smoke"));
    GameObject* steam = part(name + "Smoke", object, smoke.empty() ? "" : smoke.front(),
                             readVector(basket.member("position")).value_or(Vec3{}));
    steam->setActive(false);
    fryer->whiteSmoke = steam;
    fryer->timer = makeTimer(name, object, readVector(look.member("timer")).value_or(Vec3{38, 34, 0}),
                             readTexts(parts_.member("timer")), readTexts(parts_.member("ring")));

    // The packet template: hidden under the fryer; its copies are the packets.
    const JsonNode packetLook = look.member("packet");
    const std::vector<std::string> packetSprites = readTexts(packetLook.member("sprites"));
    GameObject* packet = part(name + "Packet", object, packetSprites.empty() ? "" : packetSprites.front(),
                              readVector(packetLook.member("position")).value_or(Vec3{}));
    packet->getComponent<Image>()->setTapTarget(true);
    auto* fries = packet->addComponent<Fries>();
    fries->gameManager = scene_.controller();
    fries->fryer = fryer;
    fries->upgradedImage = packetSprites;
    fries->idOfProduct = readText(node.member("product")).value_or("");
    fries->isClickable = true;
    if (auto holder = readText(node.member("holder")))
      if (GameObject* slot = scene_.find(*holder)) fries->friesHolder = slot->getComponent<FriesHolder>();
    if (!fries->friesHolder)
      Log::error(str("Restaurant scene: fryer '", name, "' names no fries holder; its packets ignore taps."));
    packet->setActive(false);
    fryer->fires = packet;
  }

  void wireFriesHolder(GameObject* object, const JsonNode& node) {
    auto* holder = object->getComponent<FriesHolder>();
    if (!holder) return;
    const JsonNode look = data_.root.member("fryer").member("holder");
    image(object)->setSprite(readText(look.member("sprite")).value_or(""));
    image(object)->setTapTarget(false);
    const bool locked = readBool(node.member("locked")).value_or(false);
    holder->isLocked = locked;
    holder->isFree = true;
    holder->unlockedNumber = node.member("unlockedNumber").asInt().value_or(0);
    holder->scaleOfItem = static_cast<float>(look.member("scaleOfItem").asDouble().value_or(1.0));
    holder->timeToReach = static_cast<float>(look.member("timeToReach").asDouble().value_or(0.3));
    GameObject* waypoint = scene_.create(object->name() + "Waypoint", object);
    waypoint->transform().setLocalPosition({0, 80, 0});
    holder->movePosition = waypoint;
    if (!friesHolders_) {
      friesHolders_ = scene_.create("FriesHolderManager", nullptr)->addComponent<FriesHolderManager>();
      friesHolders_->gameManager = scene_.controller();
    }
    holder->friesHolderManager = friesHolders_;
    friesHolders_->friesHolders.push_back(holder);
  }

  // ---- Stoves

  void wireStove(GameObject* object, const std::string& kind, const JsonNode& node) {
    auto* stove = object->getComponent<Stove>();
    if (!stove) return;
    const JsonNode look = data_.root.member("stoves").member(kind);
    if (!look.valid()) Log::error(str("Restaurant scene: kitchen.json has no looks for '", kind, "'."));
    const bool locked = readBool(node.member("locked")).value_or(false);
    stove->stoveManager = stoves_;
    stove->isLocked = locked;
    stove->isFree = !locked;
    stove->unlockedNumber = node.member("unlockedNumber").asInt().value_or(0);
    stove->scaleOfItem = static_cast<float>(look.member("scaleOfItem").asDouble().value_or(1.0));
    stove->counterImages = readTexts(parts_.member("timer"));
    stove->counterChildImages = readTexts(parts_.member("ring"));

    Image* body = image(object);
    if (!node.hasMember("sprite")) body->setSprite(readText(look.member("sprite")).value_or(""));
    if (!node.hasMember("size"))
      if (auto size = readVector(look.member("size"))) object->transform().setSize({size->x, size->y});
    body->setTapTarget(false);

    const std::string& name = object->name();
    if (auto picture = readText(look.member("picture"))) {
      GameObject* own = part(name + "Picture", object, *picture, Vec3{});
      own->setActive(!locked);
      if (auto* fryer = dynamic_cast<FishStove*>(stove)) fryer->byDelfaultStove = own;
    }
    const JsonNode decor = look.member("decor");
    for (size_t i = 0; i < decor.count(); ++i)
      part(name + "Decor" + std::to_string(i), object, readText(decor.at(i).member("sprite")).value_or(""),
           readVector(decor.at(i).member("position")).value_or(Vec3{}));

    wireOwnParts(object, *stove, look, locked);

    GameObject* spot = scene_.create(name + "Item", object);
    spot->transform().setLocalPosition(readVector(look.member("item")).value_or(Vec3{}));
    stove->positionOfItem = spot;

    const std::vector<std::string> smoke = readTexts(parts_.member("smoke"));
    if (look.hasMember("smoke"))
      for (size_t i = 0; i < smoke.size(); ++i) {
        GameObject* puff = part(name + "Smoke" + std::to_string(i), object, smoke[i],
                                readVector(look.member("smoke")).value_or(Vec3{}));
        puff->setActive(false);
        stove->smoke.push_back(puff);
      }

    GameObject* lock = part(name + "Lock", object, readText(parts_.member("lock")).value_or(""), Vec3{});
    lock->setActive(locked);
    stove->lockOfStove = lock;

    stove->timer = makeTimer(name, object, readVector(look.member("timer")).value_or(Vec3{}), stove->counterImages,
                             stove->counterChildImages);
    stoveKinds().at(kind).addToList(*stoves_, object);
  }

  // What some stove classes have of their own: the oven's door, the coconut board's knife and pieces,
  // the puri pictures' look, the dosa batter frames, the rice cooker's lid, and the frame lists and
  // steady haze of the frame-animated stoves.
  void wireOwnParts(GameObject* object, Stove& stove, const JsonNode& look, bool locked) {
    const std::string& name = object->name();
    auto placed = [&](const std::string& suffix, const JsonNode& node) {
      return part(name + suffix, object, readText(node.member("sprite")).value_or(""),
                  readVector(node.member("position")).value_or(Vec3{}));
    };
    if (auto* oven = dynamic_cast<CakeStove*>(&stove)) {
      const JsonNode door = look.member("door");
      const Vec3 at = readVector(door.member("position")).value_or(Vec3{});
      oven->OvenOpen = part(name + "OvenOpen", object, readText(door.member("open")).value_or(""), at);
      GameObject* closed = part(name + "OvenClose", object, readText(door.member("closed")).value_or(""), at);
      closed->setActive(false);
      oven->OvenClose = closed;
    } else if (auto* board = dynamic_cast<NarialStove*>(&stove)) {
      board->NarialOnStove = placed("Whole", look.member("whole"));
      GameObject* piece = placed("Piece", look.member("piece"));
      piece->setActive(false);
      board->NarialPiece1 = piece;
      board->knife = placed("Knife", look.member("knife"));
    } else if (auto* bowl = dynamic_cast<GolGapppayStove*>(&stove)) {
      bowl->puriLook = readText(look.member("puri")).value_or("");
    } else if (auto* griddle = dynamic_cast<DosaStove*>(&stove)) {
      griddle->rawAnimation = readTexts(look.member("rawAnimation"));
    } else if (auto* cooker = dynamic_cast<RiceCookerStove*>(&stove)) {
      cooker->cover = placed("Cover", look.member("cover"));
    } else if (auto* animated = dynamic_cast<FrameAnimatedStove*>(&stove)) {
      const JsonNode lists = look.member("frames");
      animated->rawToCookAnimation = readTexts(lists.member("rawToCookAnimation"));
      animated->justCookAnimation = readTexts(lists.member("justCookAnimation"));
      animated->floatingAnimation = readTexts(lists.member("floatingAnimation"));
      animated->cookToBurnAnimation = readTexts(lists.member("cookToBurnAnimation"));
      GameObject* haze = placed("DefaultSmoke", look.member("byDefaultSmoke"));
      haze->setActive(!locked);
      animated->byDefaultSmoke = haze;
    }
  }

  // The timer: its background, and its ring as its first child; hidden at 0.7 until a load shows it.
  GameObject* makeTimer(const std::string& name, GameObject* stove, Vec3 position,
                        const std::vector<std::string>& backgrounds, const std::vector<std::string>& rings) {
    const Vec3 size = readVector(parts_.member("timerSize")).value_or(Vec3::all(22));
    GameObject* timer = part(name + "Timer", stove, backgrounds.empty() ? "" : backgrounds[0], position);
    timer->transform().setSize({size.x, size.y});
    timer->transform().setLocalScale(Vec3::all(kHiddenTimerScale));
    GameObject* ring = part(name + "Ring", timer, rings.empty() ? "" : rings[0], Vec3{});
    ring->transform().setSize({size.x, size.y});
    Image* fill = ring->getComponent<Image>();
    fill->setFillMethod(FillMethod::Radial360);
    fill->setFillAmount(0);
    timer->setActive(false);
    return timer;
  }

  // A picture on a stove or source that takes no taps, at its sprite's native size.
  GameObject* part(const std::string& name, GameObject* parent, const std::string& sprite, Vec3 position) {
    GameObject* object = scene_.create(name, parent);
    object->transform().setLocalPosition(position);
    Image* picture = image(object);
    picture->setSprite(sprite);
    picture->setNativeSize();
    picture->setTapTarget(false);
    return object;
  }

  // ---- Counter sources

  void wireSource(GameObject* object, const JsonNode& node) {
    auto* item = object->getComponent<CookingItem>();
    if (!item) {
      Log::error(str("Restaurant scene: kitchen source '", object->name(), "' carries no cookable food."));
      return;
    }
    const JsonNode look = data_.root.member("foods").member(item->foodName());
    if (!look.valid()) Log::error(str("Restaurant scene: kitchen.json has no looks for '", item->foodName(), "'."));
    const std::string raw = readText(look.member("raw")).value_or("");
    const std::string burnt = readText(look.member("burnt")).value_or("");
    std::vector<std::string> cooked = readTexts(look.member("cooked"));
    if (cooked.size() != kTiers) {
      Log::error(str("Restaurant scene: kitchen.json's '", item->foodName(), "' needs ", kTiers, " cooked looks."));
      cooked.resize(kTiers, cooked.empty() ? "" : cooked.front());
    }

    item->cookingItemManager = sources_;
    if (auto trash = readText(node.member("trash"))) item->trashObject = scene_.find(*trash);
    item->nameOfItem = readText(look.member("nameOfItem")).value_or("");
    item->isClickable = true;
    item->Upgraded0mages = {raw, cooked[0], burnt};
    item->Upgraded1Images = {raw, cooked[1], burnt};
    item->upgraded2Images = {raw, cooked[2], burnt};
    item->imagesTransforamtion = item->Upgraded0mages;
    item->cookingItemRawImages = {raw, raw, raw};
    item->cookingItemPlate = cooked;
    item->plateCookingItemImage = cooked[0];
    if (auto* coconut = dynamic_cast<Narial*>(item); coconut && plates_) coconut->narialPlates = plates_->narialPlates;

    Image* body = image(object);
    body->setSprite(raw);
    if (auto size = readVector(look.member("size")); size && !node.hasMember("size"))
      object->transform().setSize({size->x, size->y});

    // The cooked overlay: clear on the source, faded in on a clone by its stove.
    GameObject* overlay = part(object->name() + "Cooked", object, cooked[0], Vec3{});
    overlay->getComponent<Image>()->setAlpha(0);
    overlay->setSiblingIndex(0);
    if (auto tray = readText(look.member("tray"))) {  // a cake's second child, which its clones hide
      GameObject* second =
          part(object->name() + "Tray", object, *tray, readVector(look.member("trayPosition")).value_or(Vec3{}));
      second->setSiblingIndex(1);
    }
    sources_->cookingItems.push_back(item);
  }

  RestaurantContext& scene_;
  ScenePartData data_;
  JsonNode parts_;
  StoveManager* stoves_ = nullptr;
  CookingItemManager* sources_ = nullptr;
  PlateManager* plates_ = nullptr;
  FriesHolderManager* friesHolders_ = nullptr;
  std::vector<std::pair<GameObject*, JsonNode>> fryers_;
};

}  // namespace

void addKitchenObjects(RestaurantContext& scene) {
  for (const auto& [name, kind] : stoveKinds()) scene.addAttacher(name, kind.attach);
  for (const auto& [name, attach] : foodKinds()) scene.addAttacher(name, attach);
  scene.addAttacher("Fryer", [](GameObject* o) { o->addComponent<Fryer>(); });
  scene.addAttacher("FriesHolder", [](GameObject* o) { o->addComponent<FriesHolder>(); });
  scene.addAttacher("CheckForFries", [](GameObject* o) { o->addComponent<CheckForFries>(); });
  scene.buildDataFile(kKitchenData);

  // Objects of restaurant.json that are counter sources here (the gol-gappa, gulab-jamun and coconut
  // buttons of the unlock row) get their food.
  const ScenePartData data = loadScenePartData(kKitchenData, scene.sceneName());
  const JsonNode sources = data.section.member("sources");
  for (size_t i = 0; i < sources.count(); ++i) {
    const JsonNode entry = sources.at(i);
    GameObject* object = scene.find(entry.memberName());
    auto food = readText(entry.member("food"));
    if (!object || !food) continue;
    auto kind = foodKinds().find(*food);
    if (kind == foodKinds().end()) {
      Log::error(
          str("Restaurant scene: kitchen source '", entry.memberName(), "' names an unknown food '", *food, "'."));
      continue;
    }
    kind->second(object);
  }
}

void wireKitchen(RestaurantContext& scene) { KitchenWiring(scene, loadScenePartData(kKitchenData, scene.sceneName())).wire(); }

}  // namespace zestoria
