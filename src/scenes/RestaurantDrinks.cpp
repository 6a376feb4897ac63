#include "scenes/RestaurantDrinks.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "level/GameManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "scenes/SceneData.h"
#include "serving/AdOn1.h"
#include "serving/AdOn1_1.h"
#include "serving/AdOn1_2.h"
#include "serving/AdOn3_4.h"
#include "serving/AdOn3_3.h"
#include "serving/AdOn1_4.h"
#include "serving/AdOn1_3.h"
#include "serving/AdOn2.h"
#include "serving/AdOn2_3.h"
#include "serving/AdOn2_1.h"
#include "serving/AdOn2_2.h"
#include "serving/AdOn2_4.h"
#include "serving/AdOn3.h"
#include "serving/AdOn3_1.h"
#include "serving/AdOn3_2.h"
#include "serving/AdOn4.h"
#include "serving/AdOn4_1.h"
#include "serving/AdOn4_2.h"
#include "serving/AdOn4_3.h"
#include "serving/AdOn4_4.h"
#include "serving/AdOn4_5.h"
#include "serving/BreadAdOn.h"
#include "serving/BunManager.h"
#include "serving/ButterAdOn.h"
#include "serving/ChickenAdOn.h"
#include "serving/ChocolateAdOn.h"
#include "serving/CreamPurpleAdOn.h"
#include "serving/CreamRedAdOn.h"
#include "serving/CreamYellowAdOn.h"
#include "serving/FishKatchupAdOn.h"
#include "serving/FishMusterdAdOn.h"
#include "serving/FishSaladAdOn.h"
#include "serving/GhingaSaladAdOn.h"
#include "serving/GhinghaOrangesAdOn.h"
#include "serving/GolGapppayDheeAdOn.h"
#include "serving/GolGapppayWater.h"
#include "serving/PanCakeAdOn.h"
#include "serving/PattyBun.h"
#include "serving/PlatterKatchupAdOn.h"
#include "serving/PlatterSaladAdOn.h"
#include "serving/PurpleBerryAdOn.h"
#include "serving/SauceManager.h"
#include "serving/SweetManager.h"
#include "serving/Sweets.h"
#include "serving/SausagesBun.h"
#include "serving/StrawbrryAdOn.h"
#include "serving/VegitableManager.h"
#include "stations/BreakFastCoffee.h"
#include "stations/Coffee.h"
#include "stations/CoffeeGlass.h"
#include "stations/CoffeHolderManager.h"
#include "stations/Glass.h"
#include "stations/GlassHolderManager.h"
#include "stations/JugStation.h"
#include "stations/JuiceGlass.h"
#include "stations/LemonDrinkGlass.h"
#include "stations/SoupGlass.h"
#include "stations/Wafle.h"
#include "stations/WafleHolderManager.h"
#include "stations/WafleJuicer.h"

namespace zestoria {
namespace {

// assets/scenes/drinks.json, in the format of restaurant.json ("sprites", "tree", "scenes" with
// "add" and "set" per scene), plus what only this part reads:
//   "sourceLooks"  source class -> "nameOfItem", "tiers" (the portion's and the counter's picture by
//                  the source's own tier 0..2, the same for every dish tier), "stand" (the sprite of
//                  the burger sources' stand), "second" (the sprite of the second child that a cream's
//                  or the water's portion hides, and on which the fries board shows its cutting frames),
//                  "raw" (the counter picture by own tier, where it is not the portion's); a bun
//                  source's "bun" (what its clones show); a cutting board's "inBowl" (the portion's
//                  picture in a holder bowl, by own tier) and "cut" (three frame lists, one per own
//                  tier, of one length); a mixing sauce's "mix" (three lists of three: the bowl while
//                  mixing, the sauce being mixed, the mixer), "mixSauce" (the sauce layer's sprite,
//                  drawn transparent until a mix fades it in), "mixer" (the mixing tool's sprite) and
//                  "clip" (the tool's motion while it mixes)
//   "stations"     a jug station per drink family ("juice", "lemonDrink", "coffee", "breakfastJuice",
//                  "breakfastCoffee", "soup", "wafle"): "station" (built under the scene's layout: the
//                  glass homes, the glasses with their content as first child, and the jugs restaurant.json
//                  does not build), "jugs" (each: "name", "parts" built under it (the pour image, the
//                  timer and its ring), "timer", "pour", "picture" (the drawn jug, when not the jug object
//                  itself), "ownGlass", "positions", "animatedCup"), "glasses" (in the hub's order: "name",
//                  "home", "unlockedNumber", "locked", a bowl's "timer", a waffle's "iron"), the tier
//                  sprites "jugSprites", "pourSprites", "glassSprites", "fillSprites" (tier 1 first), the
//                  waffles' "closedSprite" and "rawSprite", the soup's "particles"
// A scene's "sources" lists its add-on and bun sources, each family in its manager's order: the object
// ("name", built by restaurant.json's unlock row or by this file's "add"), its "class" (which picks
// the family: vegetable, sauce, sweet or bun, and so the manager) and "byDefaultUnlock"; a cutting
// board's "bowls" names its holder bowls (shown at its first showing, hidden while it is locked). A scene's
// "stations" names, per family it serves, the object that holds that family's station (a layout).
constexpr const char* kDrinksData = "scenes/drinks";
constexpr Vec3 kStandOffset{0, -44, 0};
constexpr Vec3 kSecondOffset{26, -22, 0};
constexpr Vec3 kMixSauceOffset{0, 4, 0};
constexpr Vec3 kMixerOffset{20, 22, 0};

template <typename S>
std::pair<const std::string, std::function<void(GameObject*)>> sourceKind() {
  return {S().typeName(), [](GameObject* o) { o->addComponent<S>(); }};
}

// Every vegetable, sauce and bun source class by the name the data gives it.
const std::map<std::string, std::function<void(GameObject*)>>& sourceKinds() {
  static const std::map<std::string, std::function<void(GameObject*)>> kinds = {
      sourceKind<AdOn1>(),           sourceKind<AdOn2>(),           sourceKind<AdOn1_1>(),
      sourceKind<AdOn4_1>(),         sourceKind<BreadAdOn>(),       sourceKind<ButterAdOn>(),
      sourceKind<CreamPurpleAdOn>(), sourceKind<CreamRedAdOn>(),    sourceKind<CreamYellowAdOn>(),
      sourceKind<ChocolateAdOn>(),   sourceKind<PurpleBerryAdOn>(), sourceKind<StrawbrryAdOn>(),
      sourceKind<GhinghaOrangesAdOn>(), sourceKind<GhingaSaladAdOn>(), sourceKind<GolGapppayWater>(),
      sourceKind<GolGapppayDheeAdOn>(), sourceKind<AdOn1_2>(),       sourceKind<AdOn2_3>(),
      sourceKind<AdOn2_4>(),         sourceKind<AdOn4_2>(),         sourceKind<AdOn4_5>(),
      sourceKind<AdOn3>(),           sourceKind<AdOn2_1>(),         sourceKind<AdOn2_2>(),
      sourceKind<AdOn3_1>(),         sourceKind<AdOn3_2>(),         sourceKind<AdOn4>(),
      sourceKind<ChickenAdOn>(),     sourceKind<FishKatchupAdOn>(), sourceKind<FishSaladAdOn>(),
      sourceKind<FishMusterdAdOn>(), sourceKind<PanCakeAdOn>(),     sourceKind<PlatterKatchupAdOn>(),
      sourceKind<PlatterSaladAdOn>(), sourceKind<AdOn4_3>(),        sourceKind<AdOn4_4>(),
      sourceKind<AdOn1_3>(),         sourceKind<AdOn1_4>(),         sourceKind<AdOn3_3>(),
      sourceKind<AdOn3_4>(),
      sourceKind<PattyBun>(),        sourceKind<SausagesBun>(),
  };
  return kinds;
}

std::vector<std::string> tierSprites(const JsonNode& node, const std::string& what) {
  return readTierSprites(node, "drinks.json", what);
}

// A picture on a source or station that takes no taps, at its sprite's native size.
GameObject* part(RestaurantContext& scene, const std::string& name, GameObject* parent, const std::string& sprite,
                 Vec3 position) {
  GameObject* object = scene.create(name, parent);
  object->transform().setLocalPosition(position);
  Image* picture = image(object);
  picture->setSprite(sprite);
  picture->setNativeSize();
  picture->setTapTarget(false);
  return object;
}

// ---- Vegetable sources

// The source's component, attached when the object has none yet; the decor its portions rely on
// comes first among its children: the unlock sparkle (child 0), then a cream's or the water's second
// child, which the portion hides.
void addSource(RestaurantContext& scene, const JsonNode& root, const JsonNode& entry) {
  const std::string name = readText(entry.member("name")).value_or("");
  const std::string kind = readText(entry.member("class")).value_or("");
  GameObject* object = scene.find(name);
  if (!object) return;
  auto attach = sourceKinds().find(kind);
  if (attach == sourceKinds().end()) {
    Log::error(str("Restaurant scene: drinks source '", name, "' names an unknown class '", kind, "'."));
    return;
  }
  if (auto* existing = object->getComponent<TappingItems>()) {
    if (kind != existing->typeName())
      Log::error(str("Restaurant scene: '", name, "' is already a ", existing->typeName(), ", not a ", kind, "."));
  } else {
    attach->second(object);
  }
  if (object->getComponent<Bun>()) return;  // a bun source has no unlock to celebrate and no decor

  GameObject* sparkle = scene.create(name + "Particles", object);
  sparkle->addComponent<ParticleEffect>();
  sparkle->setActive(false);
  sparkle->setSiblingIndex(0);
  const JsonNode look = root.member("sourceLooks").member(kind);
  if (auto second = readText(look.member("second"))) {
    GameObject* decor = part(scene, name + "Second", object, *second, kSecondOffset);
    decor->setSiblingIndex(1);
  }
  // A mixing bowl's sauce layer (transparent until a mix fades it in) and its mixer (hidden, its clip
  // off, until a mix runs).
  if (auto layer = readText(look.member("mixSauce")))
    image(part(scene, name + "Mix", object, *layer, kMixSauceOffset))->setAlpha(0);
  if (auto tool = readText(look.member("mixer"))) {
    GameObject* mixer = part(scene, name + "Mixer", object, *tool, kMixerOffset);
    auto* clip = mixer->addComponent<Animator>();
    clip->motion = readText(look.member("clip")).value_or(clip->motion);
    clip->setEnabled(false);
    mixer->setActive(false);
  }
}

// What the family's manager needs of its sources: each source takes its place in the manager's list.
struct SourceManagers {
  VegitableManager* vegitables = nullptr;
  SauceManager* sauces = nullptr;
  BunManager* buns = nullptr;
  SweetManager* sweets = nullptr;
};

// Drawn under a burger source, and shown by it.
GameObject* addStand(RestaurantContext& scene, GameObject* object, const std::string& sprite) {
  GameObject* stand = part(scene, object->name() + "Stand", object->parent(), sprite,
                           object->transform().localPosition() + kStandOffset);
  stand->setSiblingIndex(object->siblingIndex());
  stand->setActive(false);
  return stand;
}

void wireVegetable(RestaurantContext& scene, Vegitables& source, const JsonNode& look,
                   const std::vector<std::string>& tiers, VegitableManager& manager) {
  source.vegitableManager = &manager;
  source.vegiUpgrade0PlateImage = tiers;
  source.vegiUpgrade1PlateImage = tiers;
  source.vegiUpgrade2PlateImage = tiers;
  source.vegiRawImage = tiers;
  source.vegiPlateImage = tiers.front();
  if (auto standSprite = readText(look.member("stand"))) {
    GameObject* stand = addStand(scene, source.gameObject(), *standSprite);
    if (auto* tomato = dynamic_cast<AdOn1*>(&source)) tomato->baseImage = stand;
    if (auto* lettuce = dynamic_cast<AdOn2*>(&source)) lettuce->baseImage = stand;
  }
  manager.vegitables.push_back(&source);
}

void wireSauce(RestaurantContext& scene, Sauce& source, const JsonNode& look, const std::vector<std::string>& tiers,
               SauceManager& manager) {
  source.sauceManager = &manager;
  source.sauceUpgrade0PlateImage = tiers;
  source.sauceUpgrade1PlateImage = tiers;
  source.sauceUpgrade2PlateImage = tiers;
  source.sauceRawImage = tiers;
  source.saucePlateImage = tiers.front();
  if (auto standSprite = readText(look.member("stand")))
    if (auto* ketchup = dynamic_cast<AdOn3*>(&source)) ketchup->baseImage = addStand(scene, source.gameObject(), *standSprite);
  manager.sauces.push_back(&source);
}

void wireSweet(Sweets& source, const std::vector<std::string>& tiers, SweetManager& manager) {
  source.sweetManager = &manager;
  source.sweetUpgrade0PlateImage = tiers;
  source.sweetUpgrade1PlateImage = tiers;
  source.sweetUpgrade2PlateImage = tiers;
  source.sweetRawImage = tiers;
  source.sweetPlateImage = tiers.front();
  manager.sweets.push_back(&source);
}

// A bun source's clones hang beside it, under its own parent.
void wireBun(Bun& source, const JsonNode& look, BunManager& manager) {
  source.bunManager = &manager;
  source.parent = source.gameObject()->parent();
  source.bunImages = readText(look.member("bun")).value_or("");
  manager.buns.push_back(&source);
}

// Three lists of pictures, one per own tier, into the tier lists; the working list starts as a copy
// of the first, so it has their length.
void readTierLists(const JsonNode& node, const std::string& what, std::array<std::vector<std::string>*, 3> tiers,
                   std::vector<std::string>& working) {
  if (node.count() != tiers.size())
    Log::error(str("Restaurant scene: drinks.json's ", what, " needs 3 lists, has ", node.count(), "."));
  for (size_t i = 0; i < tiers.size(); ++i)
    *tiers[i] = node.count() ? readTexts(node.at(std::min(i, node.count() - 1))) : std::vector<std::string>{};
  working = *tiers[0];
  for (const std::vector<std::string>* list : tiers)
    if (list->size() != working.size())
      Log::error(str("Restaurant scene: drinks.json's ", what, " lists differ in length; the working list has ",
                     working.size(), " entries."));
}

void wireCuttingBoard(RestaurantContext& scene, CuttingBoard& board, const JsonNode& look, const JsonNode& entry) {
  readTierLists(look.member("cut"), str(board.typeName(), ".cut"),
                {&board.cutAnimation1, &board.cutAnimation2, &board.cutAnimation3}, board.cutAnimation);
  board.onionCutInPlate = tierSprites(look.member("inBowl"), str(board.typeName(), ".inBowl"));
  board.onionInPlate = board.onionCutInPlate.front();
  board.ImageForTable = board.vegiRawImage.front();
  for (const std::string& name : readTexts(entry.member("bowls")))
    if (GameObject* bowl = scene.find(name)) board.onionPlatesForUnlock.push_back(bowl);
}

void wireMixingSauce(RestaurantContext& scene, MixingSauce& source, const JsonNode& look) {
  readTierLists(look.member("mix"), str(source.typeName(), ".mix"),
                {&source.mixAnimation1, &source.mixAnimation2, &source.mixAnimation3}, source.mixAnimation);
  const std::string name = source.gameObject()->name();
  source.mixSauce = scene.find(name + "Mix");
  source.mixer = scene.find(name + "Mixer");
}

void wireSource(RestaurantContext& scene, const JsonNode& root, const JsonNode& entry, const SourceManagers& managers) {
  GameObject* object = scene.findQuiet(readText(entry.member("name")).value_or(""));
  auto* source = object ? object->getComponent<TappingItems>() : nullptr;
  if (!source) return;  // logged when it was added
  const JsonNode look = root.member("sourceLooks").member(source->typeName());
  if (!look.valid()) Log::error(str("Restaurant scene: drinks.json has no looks for '", source->typeName(), "'."));
  source->nameOfItem = readText(look.member("nameOfItem")).value_or("");
  source->isClickable = true;
  source->byDefaultUnlock = readBool(entry.member("byDefaultUnlock")).value_or(false);
  image(object);  // the counter picture, if the data gave none

  if (auto* bun = dynamic_cast<Bun*>(source)) {
    if (managers.buns) wireBun(*bun, look, *managers.buns);
    return;
  }
  source->unlockParticles = scene.findQuiet(object->name() + "Particles");
  const std::vector<std::string> tiers = tierSprites(look.member("tiers"), str(source->typeName(), ".tiers"));
  const std::vector<std::string> raw =
      look.member("raw").valid() ? tierSprites(look.member("raw"), str(source->typeName(), ".raw")) : tiers;
  if (auto* vegetable = dynamic_cast<Vegitables*>(source)) {
    wireVegetable(scene, *vegetable, look, tiers, *managers.vegitables);
    vegetable->vegiRawImage = raw;
    if (auto* board = dynamic_cast<CuttingBoard*>(vegetable)) wireCuttingBoard(scene, *board, look, entry);
  } else if (auto* sauce = dynamic_cast<Sauce*>(source); sauce && managers.sauces) {
    wireSauce(scene, *sauce, look, tiers, *managers.sauces);
    sauce->sauceRawImage = raw;
    if (auto* mixing = dynamic_cast<MixingSauce*>(sauce)) wireMixingSauce(scene, *mixing, look);
  } else if (auto* sweet = dynamic_cast<Sweets*>(source); sweet && managers.sweets) {
    wireSweet(*sweet, tiers, *managers.sweets);
  }
}

// ---- The jug stations

// The station's objects under the layout the scene names, its glasses' holder where the scene puts it
// (beside that scene's jug), then each jug's parts under the jug.
void addJugStation(RestaurantContext& scene, const JsonNode& station, const JsonNode& place) {
  const std::optional<std::string> layoutName = place.isObject() ? readText(place.member("layout")) : readText(place);
  GameObject* layout = scene.find(layoutName.value_or(""));
  if (!layout) return;
  scene.buildNodes(station.member("station"), layout);
  if (auto position = readVector(place.member("position")))
    if (GameObject* holder = scene.find(readText(station.member("holder")).value_or("")))
      holder->transform().setLocalPosition(*position);
  const JsonNode jugs = station.member("jugs");
  for (size_t i = 0; i < jugs.count(); ++i)
    if (GameObject* jug = scene.find(readText(jugs.at(i).member("name")).value_or("")))
      scene.buildNodes(jugs.at(i).member("parts"), jug);
}

// The object a member names, null without a log line when the member is absent.
GameObject* named(RestaurantContext& scene, const JsonNode& member) {
  const std::optional<std::string> name = readText(member);
  return name ? scene.find(*name) : nullptr;
}

// What the scene sets apart for each family of jugs: its glass class, the hub whose list
// the glasses join (in the data's order), and whether it counts as a drink.
struct JugFamily {
  const char* key;
  bool drink;
  std::function<JugGlass*(GameObject*, GameManager&)> addGlass;  // null when the scene lacks the hub
};

template <typename G, typename Hub, typename Item>
JugFamily jugFamily(const char* key, bool drink, Ref<Hub> GameManager::*hub, std::vector<Ref<Item>> Hub::*list) {
  return {key, drink, [hub, list](GameObject* object, GameManager& gm) -> JugGlass* {
            Hub* itsHub = (gm.*hub).get();
            if (!itsHub) return nullptr;
            G* glass = object->addComponent<G>();
            glass->glassHolderManager = itsHub;
            (itsHub->*list).push_back(glass);
            return glass;
          }};
}

const std::vector<JugFamily>& jugFamilies() {
  static const std::vector<JugFamily> families = {
      jugFamily<Glass>("juice", true, &GameManager::glassHolderManager, &GlassHolderManager::glasses),
      jugFamily<LemonDrinkGlass>("lemonDrink", true, &GameManager::glassHolderManager,
                                 &GlassHolderManager::lemonDrinkGlasses),
      jugFamily<Coffee>("coffee", true, &GameManager::coffeeHolderManager, &CoffeHolderManager::coffees),
      jugFamily<JuiceGlass>("breakfastJuice", true, &GameManager::glassHolderManager, &GlassHolderManager::juiceGlasses),
      jugFamily<CoffeeGlass>("breakfastCoffee", true, &GameManager::glassHolderManager,
                             &GlassHolderManager::coffeeGlassesBreakfast),
      jugFamily<SoupGlass>("soup", true, &GameManager::glassHolderManager, &GlassHolderManager::soupGlassesBreakfast),
      jugFamily<Wafle>("wafle", false, &GameManager::wafleHolderManager, &WafleHolderManager::wafles),
  };
  return families;
}

void wireJug(RestaurantContext& scene, const std::string& family, const JsonNode& station, const JsonNode& entry,
             GameManager& gm) {
  GameObject* object = scene.find(readText(entry.member("name")).value_or(""));
  auto* jug = object ? object->getComponent<JugStation>() : nullptr;
  if (!jug) {
    if (object)
      Log::error(str("Restaurant scene '", scene.sceneName(), "': '", object->name(), "' carries no jug; no ", family,
                     " is made."));
    return;
  }
  jug->gameManager = &gm;
  GameObject* picture = named(scene, entry.member("picture"));
  jug->originalJuicer = picture ? picture : object;
  jug->timer = named(scene, entry.member("timer"));
  jug->poringImages = named(scene, entry.member("pour"));
  jug->glass = named(scene, entry.member("ownGlass"));
  for (const std::string& name : readTexts(entry.member("positions"))) jug->positions.push_back(scene.find(name));
  jug->upgradeImage = tierSprites(station.member("jugSprites"), family + ".jugSprites");
  jug->spriteOfPouring = tierSprites(station.member("pourSprites"), family + ".pourSprites");
  // Jugs take no taps: their glasses are what the player serves.
  Image* drawn = image(jug->originalJuicer.get());
  drawn->setSprite(jug->upgradeImage.front());
  drawn->setTapTarget(false);
  image(object)->setTapTarget(false);
  if (auto* coffee = dynamic_cast<BreakFastCoffee*>(jug)) coffee->AnimatedCup = named(scene, entry.member("animatedCup"));
  if (auto* iron = dynamic_cast<WafleJuicer*>(jug)) {
    iron->CloseWafleImage = readText(station.member("closedSprite")).value_or("");
    // The open iron (the last jug sprite) is drawn by the parent of the drawn jug.
    if (GameObject* body = jug->originalJuicer->parent()) image(body)->setSprite(jug->upgradeImage.back());
  }
}

void wireJugGlasses(RestaurantContext& scene, const JugFamily& family, const JsonNode& station, GameManager& gm) {
  const std::vector<std::string> glassSprites = tierSprites(station.member("glassSprites"), str(family.key, ".glassSprites"));
  const std::vector<std::string> fillSprites = tierSprites(station.member("fillSprites"), str(family.key, ".fillSprites"));
  const JsonNode glasses = station.member("glasses");
  for (size_t i = 0; i < glasses.count(); ++i) {
    const JsonNode entry = glasses.at(i);
    GameObject* object = scene.find(readText(entry.member("name")).value_or(""));
    if (!object) continue;
    GameObject* content = object->child(0);
    if (!content || !content->getComponent<Image>()) {
      Log::error(str("Restaurant scene '", scene.sceneName(), "': '", object->name(),
                     "' has no content picture as its first child; it is never filled."));
      continue;
    }
    JugGlass* glass = family.addGlass(object, gm);
    if (!glass) {
      Log::error(str("Restaurant scene '", scene.sceneName(), "': no hub for the ", family.key, " glasses."));
      return;
    }
    glass->glassPosition = scene.find(readText(entry.member("home")).value_or(""));
    glass->unlockedNumber = entry.member("unlockedNumber").asInt().value_or(0);
    glass->isLocked = readBool(entry.member("locked")).value_or(false);
    glass->isFilled = false;
    glass->isClickable = true;
    glass->isDrink = family.drink;
    glass->upgradeImage = glassSprites;
    glass->fillImages = fillSprites;
    if (auto* bowl = dynamic_cast<SoupGlass*>(glass)) bowl->timer = named(scene, entry.member("timer"));
    if (auto* waffle = dynamic_cast<Wafle*>(glass)) {
      waffle->juicer = scene.componentOn<WafleJuicer>(readText(entry.member("iron")).value_or(""));
      waffle->WafleKAchaImage = readText(station.member("rawSprite")).value_or("");
      if (!waffle->juicer) Log::error(str("Restaurant scene '", scene.sceneName(), "': '", object->name(), "' names no iron."));
    }
  }
}

void wireJugStation(RestaurantContext& scene, const JugFamily& family, const JsonNode& station, GameManager& gm) {
  const JsonNode jugs = station.member("jugs");
  for (size_t i = 0; i < jugs.count(); ++i) wireJug(scene, family.key, station, jugs.at(i), gm);
  wireJugGlasses(scene, family, station, gm);
  if (GameObject* particles = named(scene, station.member("particles")))
    if (gm.glassHolderManager) gm.glassHolderManager->particlesSoup = particles;
}

}  // namespace

void addDrinksObjects(RestaurantContext& scene) {
  for (const auto& [name, attach] : sourceKinds()) scene.addAttacher(name, attach);
  scene.buildDataFile(kDrinksData);

  const ScenePartData data = loadScenePartData(kDrinksData, scene.sceneName());
  const JsonNode sources = data.section.member("sources");
  for (size_t i = 0; i < sources.count(); ++i) addSource(scene, data.root, sources.at(i));
  const JsonNode stations = data.section.member("stations");
  for (size_t i = 0; i < stations.count(); ++i) {
    const JsonNode station = data.root.member("stations").member(stations.at(i).memberName());
    if (!station.valid())
      Log::error(str("Restaurant scene '", scene.sceneName(), "': drinks.json has no station '",
                     stations.at(i).memberName(), "'."));
    addJugStation(scene, station, stations.at(i));
  }
}

void wireDrinks(RestaurantContext& scene) {
  GameManager* gm = scene.controller();
  VegitableManager* vegitables = gm ? gm->vegitableManager.get() : nullptr;
  GlassHolderManager* hub = gm ? gm->glassHolderManager.get() : nullptr;
  if (!vegitables || !hub) {
    Log::error(str("Restaurant scene '", scene.sceneName(),
                   "': no vegetable manager or glass hub; the sources and drinks are not wired."));
    return;
  }
  vegitables->gameManager = gm;
  hub->gameManager = gm;
  // The waffle and mug hubs pass their items' fills and serves on to the controller too.
  if (gm->wafleHolderManager) gm->wafleHolderManager->gameManager = gm;
  if (gm->coffeeHolderManager) gm->coffeeHolderManager->gameManager = gm;

  SourceManagers managers{vegitables, gm->sauceManager.get(), scene.componentOn<BunManager>("BunManager"),
                          gm->sweetManager.get()};
  if (managers.sauces) managers.sauces->gameManager = gm;
  if (managers.sweets) managers.sweets->gameManager = gm;
  if (!managers.sauces || !managers.buns)
    Log::error(str("Restaurant scene '", scene.sceneName(), "': no sauce or bun manager; those sources are not wired."));
  const ScenePartData data = loadScenePartData(kDrinksData, scene.sceneName());
  const JsonNode sources = data.section.member("sources");
  for (size_t i = 0; i < sources.count(); ++i) wireSource(scene, data.root, sources.at(i), managers);
  const JsonNode stations = data.section.member("stations");
  for (const JugFamily& family : jugFamilies())
    if (stations.member(family.key).valid())
      wireJugStation(scene, family, data.root.member("stations").member(family.key), *gm);

  const Ref<GlassHolderManager> glassHub(hub);
  scene.addOperation("OnSoupGlassesClicked", [glassHub](GameObject*) {
    if (glassHub.alive()) glassHub->OnSoupGlassesClicked();
  });
}

}  // namespace zestoria
