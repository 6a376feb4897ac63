#include "scenes/RestaurantServing.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cooking/CookingItemManager.h"
#include "cooking/Narial.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "scenes/SceneData.h"
#include "serving/CakePlate.h"
#include "serving/ChiniesRicePlate.h"
#include "serving/DosaPlate.h"
#include "serving/EggPlate.h"
#include "serving/FishChinesePlate.h"
#include "serving/FishPlate.h"
#include "serving/HolderPlate.h"
#include "serving/FriesPlate.h"
#include "serving/GhinghaPlate.h"
#include "serving/GhulabJaminPlate.h"
#include "serving/GolGappayPlate.h"
#include "serving/JalaibiPlate.h"
#include "serving/MandiPlate.h"
#include "serving/NarialPlate.h"
#include "serving/OnionPlate.h"
#include "serving/PanCakePlate.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"
#include "serving/PlatterPlate.h"
#include "serving/PooriPlate.h"
#include "serving/PrathaPlate.h"
#include "serving/ShashlikPlate.h"
#include "serving/ShawarmaPlate.h"
#include "serving/SheeraPlate.h"

namespace zestoria {
namespace {

// assets/scenes/serving.json, in the format of restaurant.json ("sprites", "tree", "scenes" with
// "add" and "set" per scene), plus what only the serving part reads:
//   "plates"  plate class -> "sprite" (the plate's picture), "nameOfItem" (its order name), "items"
//             (where placed items sit, relative to the plate); the burger plate's also "lid" and
//             "base" (the sprites of the burger's lid and base, which its bun halves show too) and
//             "bunTop", "bunBottom" (where the bun button's halves sit, relative to the plate); the
//             platter plate's "leaf" (laid under the bread), the gulab-jamun plate's "ghulabGminRight"
//             (pictures, the first laid with the gulab jamun) and "sheeraSprite" (its syrup), and the
//             fish plate's "plateImage" (the long plate it shows from the fish's top tier), the onion
//             and fries bowls' "unlockImage" (their picture once bought)
//   "parts"   what every plate shares: "lock" (the lock overlay's sprite)
// A plate node in a scene's "add" names its class with "component" and may carry "unlockedNumber"
// (its stored unlock key is the class's prefix plus this number), "locked" (not bought yet),
// "clickable" (default true) and "trash" (the bin it flies to on a double tap). Its parent object is
// the plate's slot on the counter: where it comes home to, and what its unlock shows.
constexpr const char* kServingData = "scenes/serving";

struct PlateKind {
  std::function<void(GameObject*)> attach;
  std::function<void(PlateManager&, GameObject*)> addToList;
};

// A kind under its class's own name, as the data names it.
template <typename P>
std::pair<const std::string, PlateKind> plateKind(std::vector<Ref<P>> PlateManager::*list) {
  return {P().typeName(),
          PlateKind{[](GameObject* o) { o->addComponent<P>(); },
                    [list](PlateManager& m, GameObject* o) { (m.*list).push_back(o->getComponent<P>()); }}};
}

// Every plate class by the name the data gives it, with its list in the plate manager.
const std::map<std::string, PlateKind>& plateKinds() {
  static const std::map<std::string, PlateKind> kinds = {
      plateKind(&PlateManager::pattyPlates),       plateKind(&PlateManager::cakePlates),
      plateKind(&PlateManager::eggPlates),         plateKind(&PlateManager::ghinghaPlates),
      plateKind(&PlateManager::golGapppayPlates),  plateKind(&PlateManager::panCakePlates),
      plateKind(&PlateManager::fishChinesePlates), plateKind(&PlateManager::platterPlates),
      plateKind(&PlateManager::ghulabJaminPlates), plateKind(&PlateManager::narialPlates),
      plateKind(&PlateManager::fishPlates),        plateKind(&PlateManager::shashlikPlates),
      plateKind(&PlateManager::chiniesRicePlates), plateKind(&PlateManager::dosaPlates),
      plateKind(&PlateManager::pooriPlates),       plateKind(&PlateManager::onionPlates),
      plateKind(&PlateManager::sheeraPlates),      plateKind(&PlateManager::jalaibiPlates),
      plateKind(&PlateManager::prathaPlates),      plateKind(&PlateManager::shawarmaPlates),
      plateKind(&PlateManager::mandiPlates),       plateKind(&PlateManager::friesPlates),
  };
  return kinds;
}

class ServingWiring {
 public:
  ServingWiring(RestaurantContext& scene, ScenePartData data) : scene_(scene), data_(std::move(data)) {
    GameManager* gm = scene.controller();
    plates_ = gm && gm->plateManager ? gm->plateManager.get() : nullptr;
  }

  void wire() {
    if (!plates_) {
      Log::error(str("Restaurant scene '", scene_.sceneName(), "': no plate manager; the plates are not wired."));
      return;
    }
    plates_->gameManager = scene_.controller();
    plates_->BunButton = scene_.findQuiet("BunButton");
    // The burger station's patty source, shaken as a hint with the bun button.
    plates_->PattyButton = scene_.findQuiet("PattySource");
    const Ref<PlateManager> plates(plates_);
    scene_.addOperation("onBunSelectedCallBack", [plates](GameObject*) {
      if (plates.alive()) plates->onBunSelectedCallBack();
    });
    forEachAddedObject(data_.section.member("add"), [this](const JsonNode& node) { wireNode(node); });
    shareCoconutPlates();
  }

 private:
  // A plate node of the scene's additions; plates are tried in data order.
  void wireNode(const JsonNode& node) {
    if (auto component = node.member("component").asText(); component && plateKinds().count(*component))
      if (GameObject* object = scene_.findQuiet(*node.member("name").asText())) wirePlate(object, *component, node);
  }

  void wirePlate(GameObject* object, const std::string& kind, const JsonNode& node) {
    auto* plate = object->getComponent<Plate>();
    if (!plate) return;
    const JsonNode look = data_.root.member("plates").member(kind);
    if (!look.valid()) Log::error(str("Restaurant scene: serving.json has no looks for '", kind, "'."));
    const std::string& name = object->name();

    Image* picture = image(object);
    if (!node.hasMember("sprite")) picture->setSprite(readText(look.member("sprite")).value_or(""));
    if (!node.hasMember("size")) picture->setNativeSize();
    picture->setTapTarget(true);

    // The contents' holder sits where placed items go; the lock is drawn above them.
    GameObject* items = scene_.create(name + "Items", object);
    items->transform().setLocalPosition(readVector(look.member("items")).value_or(Vec3{}));
    const bool locked = readBool(node.member("locked")).value_or(false);
    GameObject* lock = scene_.create(name + "Lock", object);
    Image* lockPicture = image(lock);
    lockPicture->setSprite(readText(data_.root.member("parts").member("lock")).value_or(""));
    lockPicture->setNativeSize();
    lockPicture->setTapTarget(false);
    lock->setActive(locked);

    plate->plateManager = plates_;
    plate->originalPosition = object->parent();
    if (!object->parent())
      Log::error(str("Restaurant scene: plate '", name, "' has no slot; it has no home to return to."));
    plate->positionOfItems = items;
    plate->parentOfItems = items;
    plate->lockOfPlate = lock;
    if (auto trash = readText(node.member("trash"))) plate->trash = scene_.find(*trash);
    plate->nameOfItem = readText(look.member("nameOfItem")).value_or("");
    plate->unlockedNumber = node.member("unlockedNumber").asInt().value_or(0);
    plate->isLocked = locked;
    plate->isClickable = readBool(node.member("clickable")).value_or(true);
    if (auto* burger = dynamic_cast<PattyPlate*>(plate)) wireBurgerPlate(*burger, look);
    wirePictures(*plate, *picture, look);
    plateKinds().at(kind).addToList(*plates_, object);
  }

  // The pictures some kinds lay with their dish, and the fish plate's long plate.
  void wirePictures(Plate& plate, Image& picture, const JsonNode& look) {
    if (auto* platter = dynamic_cast<PlatterPlate*>(&plate)) platter->leaf = readText(look.member("leaf")).value_or("");
    if (auto* jamun = dynamic_cast<GhulabJaminPlate*>(&plate)) {
      jamun->ghulabGminRight = readTexts(look.member("ghulabGminRight"));
      jamun->sheeraSprite = readText(look.member("sheeraSprite")).value_or("");
    }
    if (auto* bowl = dynamic_cast<HolderPlate*>(&plate)) {
      bowl->unlockImage = readText(look.member("unlockImage")).value_or("");
      // A bowl open from the start is drawn as bought; only a locked one waits for its key.
      if (!bowl->isLocked && !bowl->unlockImage.empty()) picture.setSprite(bowl->unlockImage);
    }
    if (auto* fish = dynamic_cast<FishPlate*>(&plate)) {
      fish->plateImage = readText(look.member("plateImage")).value_or("");
      fish->defaultPlate = &picture;
    }
  }

  // The bun halves the bun button shows, hidden until then, and the looks of the burger's lid and base.
  void wireBurgerPlate(PattyPlate& plate, const JsonNode& look) {
    plate.image1 = readText(look.member("lid")).value_or("");
    plate.image2 = readText(look.member("base")).value_or("");
    GameObject* object = plate.gameObject();
    auto half = [&](const char* name, const std::string& sprite, const char* at) {
      GameObject* bun = scene_.create(object->name() + name, object);
      bun->transform().setLocalPosition(readVector(look.member(at)).value_or(Vec3{}));
      Image* picture = image(bun);
      picture->setSprite(sprite);
      picture->setNativeSize();
      picture->setTapTarget(false);  // taps reach the plate
      bun->setActive(false);
      return bun;
    };
    plate.BunBottom = half("BunBottom", plate.image2, "bunBottom");
    plate.BunTop = half("BunTop", plate.image1, "bunTop");
  }

  // The kitchen wired its coconut sources before the plates existed; their gate reads these plates.
  void shareCoconutPlates() {
    GameManager* gm = scene_.controller();
    CookingItemManager* sources = gm && gm->cookingItemManager ? gm->cookingItemManager.get() : nullptr;
    if (!sources || plates_->narialPlates.empty()) return;
    for (const auto& item : sources->cookingItems)
      if (auto* coconut = dynamic_cast<Narial*>(item.get())) coconut->narialPlates = plates_->narialPlates;
  }

  RestaurantContext& scene_;
  ScenePartData data_;
  PlateManager* plates_ = nullptr;
};

}  // namespace

void addServingObjects(RestaurantContext& scene) {
  for (const auto& [name, kind] : plateKinds()) scene.addAttacher(name, kind.attach);
  scene.buildDataFile(kServingData);
}

void wireServing(RestaurantContext& scene) { ServingWiring(scene, loadScenePartData(kServingData, scene.sceneName())).wire(); }

}  // namespace zestoria
