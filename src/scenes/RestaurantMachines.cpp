/*
 * Builds a restaurant scene's drink machines and tap-started dish makers from data, then connects
 * them to the hubs that the GameManager holds. It runs in two passes: addMachinesObjects registers
 * the component classes and builds the objects, and wireMachines finds those objects by name and
 * fills in their pictures, timers and links, so the first must run before the second. Within the
 * wiring, each machine is tied to its hub and then to a template drink or dish, with pointers in
 * both directions. Holders come last, sorted into the hubs' lists by the component they carry. A
 * machine that the scene doesn't have is skipped without an error.
 */
#include "scenes/RestaurantMachines.h"

#include <string>
#include <type_traits>
#include <vector>

#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scenes/SceneData.h"
#include "stations/Chatti_Lassi.h"
#include "stations/CoffeeCup.h"
#include "stations/CoffeeHolder.h"
#include "stations/CoffeeMachine.h"
#include "stations/GlassHolderManager.h"
#include "stations/GlassHolder_Lassi.h"
#include "stations/GlassHolder_Soda.h"
#include "stations/GlassHolder_SugerCane.h"
#include "stations/Glass_Lassi.h"
#include "stations/Glass_Soda.h"
#include "stations/GolGappy.h"
#include "stations/GolGappyHolder.h"
#include "stations/GolGappyMaker.h"
#include "stations/Hummus.h"
#include "stations/HummusHolder.h"
#include "stations/HummusMaking.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/Jicer_Soda_Manager.h"
#include "stations/Juicer_Soda.h"
#include "stations/Nan.h"
#include "stations/NanHolder.h"
#include "stations/SugerCaneMachine.h"
#include "stations/SugerCan_JuiceGlass.h"
#include "stations/Tandoor.h"
#include "stations/UnlockHummasHolder.h"

namespace zestoria {
namespace {

// assets/scenes/machines.json, in the format of restaurant.json ("sprites", "tree", "scenes" with
// "add" and "set" per scene), plus what only this part reads:
//   "sugerCane", "coffee"  the machine's object names ("machine", "template", "timer") and its
//                          pictures: "upgradeImage" (tier 0..2), "update1".."update3" (the flip-books),
//                          "glassImages" (the drink's picture by tier)
//   "lassi"                the same with "animation" (the pot animation object), "frames" and
//                          "glassToMake"
//   "soda"                 "fountain", "head", "upgradeImage", "headImage", "glassImages",
//                          "fillImages", "tableImages" and "machines" (each: "machine", "template",
//                          "timer", "pour", "locked" until the fountain's refresh opens it), "pour0"..
//                          "pour2" (the two pour frames by tier)
//   "tandoor", "golGappy", "hummus"  the makers: "maker", "template", "timer" (object names; the
//                          tandoor's "inside" is the naan shown in the oven), "upgradeImage" (the
//                          maker by tier), "dishImages" (the dish's looks), the tandoor's "frames" and
//                          the hummus maker's "frames1".."frames3" (its flip-book by tier)
// A holder node in a scene's "add" names its holder class with "component" and may carry
// "unlockedNumber", "locked", "timeToReach", "movePosition" (an object's name) and, for a maker's
// holder, "scaleOfItem"; the hubs' lists take them in data order. The hummus holders also go, in data
// order, to the UnlockHummasHolder on their parent. A scene builds only the machines its "add" holds.
constexpr const char* kMachinesData = "scenes/machines";

// The key is C's own typeName(), read from a temporary instance, so C must be
// default-constructible and the "component" text in the data must match that name exactly.
template <typename C>
void attacher(RestaurantContext& scene) {
  scene.addAttacher(C().typeName(), [](GameObject* o) { o->addComponent<C>(); });
}

// `what` is the dotted path of the key being read, such as "soda.headImage"; it goes along with
// the file name to identify the list.
std::vector<std::string> tierSprites(const JsonNode& node, const std::string& what) {
  return readTierSprites(node, "machines.json", what);
}

// Gives null when the node holds no text, so an object the data leaves out becomes a null pointer
// on the machine.
GameObject* named(RestaurantContext& scene, const JsonNode& node) {
  auto name = readText(node);
  return name ? scene.find(*name) : nullptr;
}

// Null when the node holds no text. The wire functions below take a null machine to mean that this
// scene has none, and return before touching the hub.
template <typename C>
C* componentNamed(RestaurantContext& scene, const JsonNode& node) {
  auto name = readText(node);
  return name ? scene.componentOn<C>(*name) : nullptr;
}

// The template drink under a machine: it takes no taps itself, but its copies must.
template <typename D>
D* templateOf(RestaurantContext& scene, const JsonNode& look, const char* what, const JsonNode& entry = JsonNode()) {
  // A valid entry supplies only the template's name; the pictures below still come from `look`.
  // The soda machines need this split: each has its own template glass, but they share one
  // glassImages list.
  GameObject* object = named(scene, (entry.valid() ? entry : look).member("template"));
  D* drink = object ? object->getComponent<D>() : nullptr;
  if (!drink) {
    Log::error(str("Restaurant scene '", scene.sceneName(), "': the ", what, "'s template carries no drink; it makes nothing."));
    return nullptr;
  }
  drink->isClickable = true;
  drink->upgradeImage = tierSprites(look.member("glassImages"), str(what, ".glassImages"));
  return drink;
}

// The setup that the sugar cane and coffee machines share. It fills the machine's side only; the
// callers register the machine with the hub and link its template.
void readFlipBook(FlipBookMachine& machine, RestaurantContext& scene, const JsonNode& look, const char* what,
                  IndianDishesHolderManager& hub) {
  machine.indianDishesHolderManager = &hub;
  machine.timer = named(scene, look.member("timer"));
  machine.upgradeImage = tierSprites(look.member("upgradeImage"), str(what, ".upgradeImage"));
  machine.update1 = readTexts(look.member("update1"));
  machine.update2 = readTexts(look.member("update2"));
  machine.update3 = readTexts(look.member("update3"));
  machine.machineAnimationSprite = machine.update3;  // as long as the longest list
}

// The machine is registered with the hub before its template is looked up. If the template carries
// no drink, the hub still knows the machine, but machine->glass and hub.sugerCan_JuiceGlass are
// left as they were.
void wireSugerCane(RestaurantContext& scene, const JsonNode& look, IndianDishesHolderManager& hub) {
  auto* machine = componentNamed<SugerCaneMachine>(scene, look.member("machine"));
  if (!machine) return;
  readFlipBook(*machine, scene, look, "sugerCane", hub);
  hub.sugerCaneMachine = machine;
  if (auto* glass = templateOf<SugerCan_JuiceGlass>(scene, look, "sugerCane")) {
    glass->indianDishesHolderManager = &hub;
    glass->sugerCanMachine = machine;
    // The machine keeps the template's GameObject, while the hub keeps its drink component. The
    // other machines below follow the same split.
    machine->glass = glass->gameObject();
    hub.sugerCan_JuiceGlass = glass;
  }
}

// Same steps as for the sugar cane machine, but the hub field is sugerCoffeeMachine, not the
// sugerCaneMachine set above; mixing up the two would replace one machine with the other's slot
// empty.
void wireCoffee(RestaurantContext& scene, const JsonNode& look, IndianDishesHolderManager& hub) {
  auto* machine = componentNamed<CoffeeMachine>(scene, look.member("machine"));
  if (!machine) return;
  readFlipBook(*machine, scene, look, "coffee", hub);
  hub.sugerCoffeeMachine = machine;
  if (auto* cup = templateOf<CoffeeCup>(scene, look, "coffee")) {
    cup->indianDishesHolderManager = &hub;
    cup->coffeeMachine = machine;
    machine->CoffeeCup = cup->gameObject();
    hub.coffeeCup = cup;
  }
}

// Sets its fields directly instead of through readFlipBook, because the pot has one frame list and
// a separate animation object rather than three lists by tier.
void wireLassi(RestaurantContext& scene, const JsonNode& look, IndianDishesHolderManager& hub) {
  auto* pot = componentNamed<Chatti_Lassi>(scene, look.member("machine"));
  if (!pot) return;
  pot->indianDishesHolderManager = &hub;
  pot->timer = named(scene, look.member("timer"));
  pot->upgradeImage = tierSprites(look.member("upgradeImage"), "lassi.upgradeImage");
  pot->chattiAnimation = named(scene, look.member("animation"));
  pot->chattiAnimationSprite = readTexts(look.member("frames"));
  // A missing count means one glass.
  pot->glassToMake = look.member("glassToMake").asInt().value_or(1);
  hub.chatti_Lassi = pot;
  if (auto* glass = templateOf<Glass_Lassi>(scene, look, "lassi")) {
    glass->indianDishesHolderManager = &hub;
    glass->chatti_Lassi = pot;
    pot->glass = glass->gameObject();
    hub.glass_Lassi = glass;
  }
}

// Takes the GameManager rather than the dishes hub, because the fountain is registered on the
// manager itself and its glasses go to the glass hub.
void wireSoda(RestaurantContext& scene, const JsonNode& look, GameManager& gm) {
  auto* fountain = componentNamed<Jicer_Soda_Manager>(scene, look.member("fountain"));
  GlassHolderManager* glassHub = gm.glassHolderManager.get();
  if (!fountain || !glassHub) return;
  fountain->gameManager = &gm;
  fountain->head = named(scene, look.member("head"));
  fountain->upgradeImage = tierSprites(look.member("upgradeImage"), "soda.upgradeImage");
  fountain->headImage = tierSprites(look.member("headImage"), "soda.headImage");
  gm.jicerSodaManager = fountain;
  const JsonNode machines = look.member("machines");
  // Entries whose machine isn't in the scene are skipped, so a position in juicerSoda is not
  // always the entry's index: with three entries and the second one absent, the third lands at
  // position 1.
  for (size_t i = 0; i < machines.count(); ++i) {
    const JsonNode entry = machines.at(i);
    auto* machine = componentNamed<Juicer_Soda>(scene, entry.member("machine"));
    if (!machine) continue;
    machine->juicer_Soda_Manager = fountain;
    machine->isLocked = readBool(entry.member("locked")).value_or(false);
    machine->timer = named(scene, entry.member("timer"));
    machine->poringImages = named(scene, entry.member("pour"));
    machine->spriteOf0Pouring = readTexts(look.member("pour0"));
    machine->spriteOf1Pouring = readTexts(look.member("pour1"));
    machine->spriteOf2Pouring = readTexts(look.member("pour2"));
    // Starts on the tier 0 frames, matching tableImage below, which starts on the first table
    // picture.
    machine->spriteOfPouring = machine->spriteOf0Pouring;
    // Listed before the template is checked, so juicerSoda can be longer than glass_Sodas. With
    // two machines, the second lacking a template drink, the lists hold two and one; pair them
    // through glass->juicer, not by index.
    fountain->juicerSoda.push_back(machine);
    auto* glass = templateOf<Glass_Soda>(scene, look, "soda", entry);
    if (!glass) continue;
    glass->gameManager = &gm;
    glass->juicer = machine;
    glass->fillImages = tierSprites(look.member("fillImages"), "soda.fillImages");
    glass->upgradeTableImage = tierSprites(look.member("tableImages"), "soda.tableImages");
    // front() needs a non-empty list, so this line depends on tierSprites giving at least one
    // picture.
    glass->tableImage = glass->upgradeTableImage.front();
    machine->glass = glass->gameObject();
    glassHub->glass_Sodas.push_back(glass);
  }
}

// The tap-started makers: the maker takes taps, its template dish is copied, never tapped itself.
template <typename D>
D* readMaker(RestaurantContext& scene, IndianDishMaker& maker, const JsonNode& look, const char* what,
             IndianDishesHolderManager& hub, GameManager& gm) {
  // The maker's own fields are set before the dish is looked up, so a maker without a template
  // dish is still tied to the hub and clickable. D can't be deduced from the arguments, so callers
  // name the dish class.
  maker.indianDishesHolderManager = &hub;
  maker.isClickable = true;
  maker.timer = named(scene, look.member("timer"));
  maker.upgradeImage = tierSprites(look.member("upgradeImage"), str(what, ".upgradeImage"));
  GameObject* object = named(scene, look.member("template"));
  D* dish = object ? object->getComponent<D>() : nullptr;
  if (!dish) {
    Log::error(str("Restaurant scene '", scene.sceneName(), "': the ", what, "'s template carries no dish; it makes nothing."));
    return nullptr;
  }
  // Unlike the template drinks, a dish gets its GameManager here; the link back to its maker is
  // left to the caller, which knows the concrete maker class.
  dish->gameManager = &gm;
  dish->isClickable = true;
  dish->upgradedImage = tierSprites(look.member("dishImages"), str(what, ".dishImages"));
  return dish;
}

// The oven's own naan picture and frames are read first and don't depend on the template; the
// links between oven and naan are made only if readMaker returns a dish.
void wireTandoor(RestaurantContext& scene, const JsonNode& look, IndianDishesHolderManager& hub, GameManager& gm) {
  auto* tandoor = componentNamed<Tandoor>(scene, look.member("maker"));
  if (!tandoor) return;
  hub.tandoor = tandoor;
  tandoor->nanInTandoor = named(scene, look.member("inside"));
  tandoor->nanAnimationImages = readTexts(look.member("frames"));
  if (auto* naan = readMaker<Nan>(scene, *tandoor, look, "tandoor", hub, gm)) {
    naan->tandoor = tandoor;
    tandoor->nan = naan->gameObject();
    hub.nan = naan;
  }
}

void wireGolGappy(RestaurantContext& scene, const JsonNode& look, IndianDishesHolderManager& hub, GameManager& gm) {
  auto* maker = componentNamed<GolGappyMaker>(scene, look.member("maker"));
  if (!maker) return;
  hub.golGappyMaker = maker;
  if (auto* plate = readMaker<GolGappy>(scene, *maker, look, "golGappy", hub, gm)) {
    plate->golGappyMaker = maker;
    maker->golGappy = plate->gameObject();
    // The hub holds this template twice, as component and as GameObject, and both must refer to
    // the same plate.
    hub.golGappy_Script = plate;
    hub.golGappy = plate->gameObject();
  }
}

void wireHummus(RestaurantContext& scene, const JsonNode& look, IndianDishesHolderManager& hub, GameManager& gm) {
  auto* maker = componentNamed<HummusMaking>(scene, look.member("maker"));
  if (!maker) return;
  // hub.hummus is the maker; the template dish goes to hub.hummusInts further down.
  hub.hummus = maker;
  maker->hummus1AnimationImages = readTexts(look.member("frames1"));
  maker->hummus2AnimationImages = readTexts(look.member("frames2"));
  maker->hummus3AnimationImages = readTexts(look.member("frames3"));
  // The active flip-book starts as a copy of the first list, so that list must be read before this
  // line.
  maker->hummusAnimationImages = maker->hummus1AnimationImages;
  if (auto* plate = readMaker<Hummus>(scene, *maker, look, "hummus", hub, gm)) {
    plate->hummusMaking = maker;
    maker->hummus = plate->gameObject();
    hub.hummusInts = plate;
  }
}

// A template because it relies on field names that the holder classes share, including the soda
// holder, which belongs to a different hub. A node without "locked" gives isLocked false and
// isFree true; "locked" set to true gives the reverse.
template <typename H>
void readHolder(RestaurantContext& scene, H& holder, const JsonNode& node) {
  holder.unlockedNumber = node.member("unlockedNumber").asInt().value_or(0);
  holder.isLocked = readBool(node.member("locked")).value_or(false);
  holder.isFree = !holder.isLocked;
  // A missing time leaves the value the holder already has, instead of replacing it with zero.
  if (auto seconds = node.member("timeToReach").asDouble()) holder.timeToReach = static_cast<float>(*seconds);
  // Checking for the key first matters: named() returns null for a missing node, and assigning
  // that would clear whatever movePosition already held.
  if (node.member("movePosition").valid()) holder.movePosition = named(scene, node.member("movePosition"));
  // Decided at compile time, so a holder class outside IndianDishHolder needs no scaleOfItem field
  // to be used here.
  if constexpr (std::is_base_of_v<IndianDishHolder, H>)
    if (auto scale = node.member("scaleOfItem").asDouble()) holder.scaleOfItem = static_cast<float>(*scale);
}

// A holder of one of the hub's kinds: read, tied to the hub and listed; false for another kind.
template <typename H>
bool listHolder(RestaurantContext& scene, GameObject& object, const JsonNode& node, IndianDishesHolderManager& hub,
                std::vector<Ref<H>>& list) {
  H* holder = object.getComponent<H>();
  if (!holder) return false;
  readHolder(scene, *holder, node);
  holder->indianDishesHolderManager = &hub;
  list.push_back(holder);
  return true;
}

}  // namespace

// Registration comes before buildDataFile because the data's nodes name their components by these
// keys. A new machine, drink or holder class needs its own line above that call.
void addMachinesObjects(RestaurantContext& scene) {
  attacher<SugerCaneMachine>(scene);
  attacher<CoffeeMachine>(scene);
  attacher<Chatti_Lassi>(scene);
  attacher<Jicer_Soda_Manager>(scene);
  attacher<Juicer_Soda>(scene);
  attacher<SugerCan_JuiceGlass>(scene);
  attacher<CoffeeCup>(scene);
  attacher<Glass_Lassi>(scene);
  attacher<Glass_Soda>(scene);
  attacher<GlassHolder_SugerCane>(scene);
  attacher<CoffeeHolder>(scene);
  attacher<GlassHolder_Lassi>(scene);
  attacher<GlassHolder_Soda>(scene);
  attacher<Tandoor>(scene);
  attacher<GolGappyMaker>(scene);
  attacher<HummusMaking>(scene);
  attacher<Nan>(scene);
  attacher<GolGappy>(scene);
  attacher<Hummus>(scene);
  attacher<NanHolder>(scene);
  attacher<GolGappyHolder>(scene);
  attacher<HummusHolder>(scene);
  attacher<UnlockHummasHolder>(scene);
  scene.buildDataFile(kMachinesData);
}

// Run this once per built scene: the lists of machines, glasses and holders are appended to and
// not cleared here, so a second run would enter the same objects again.
void wireMachines(RestaurantContext& scene) {
  GameManager* gm = scene.controller();
  IndianDishesHolderManager* hub = gm ? gm->indianDishesHolderManager.get() : nullptr;
  // hub is null whenever gm is, so the test on the right reads gm only when there is a controller.
  if (!hub || !gm->glassHolderManager) {
    Log::error(str("Restaurant scene '", scene.sceneName(), "': no Indian dishes hub or glass hub; the machines are not wired."));
    return;
  }
  hub->gameManager = gm;
  const ScenePartData data = loadScenePartData(kMachinesData, scene.sceneName());
  // Machine settings come from the root of the data, while the holders further down come from this
  // scene's own section.
  wireSugerCane(scene, data.root.member("sugerCane"), *hub);
  wireCoffee(scene, data.root.member("coffee"), *hub);
  wireLassi(scene, data.root.member("lassi"), *hub);
  wireSoda(scene, data.root.member("soda"), *gm);
  wireTandoor(scene, data.root.member("tandoor"), *hub, *gm);
  wireGolGappy(scene, data.root.member("golGappy"), *hub, *gm);
  wireHummus(scene, data.root.member("hummus"), *hub, *gm);

  GlassHolderManager& glassHub = *gm->glassHolderManager;
  // The "add" list also names objects that are not holders, such as machines and templates; they
  // match none of the branches and pass through unchanged.
  forEachAddedObject(data.section.member("add"), [&](const JsonNode& node) {
    GameObject* object = scene.findQuiet(node.member("name").asText().value_or(""));
    if (!object) return;
    // Each call works out its holder class from the list it is given, and || stops at the first
    // match. For an object with a CoffeeHolder, the first call returns false, the second lists it
    // and the rest don't run, so an object enters at most one list.
    if (listHolder(scene, *object, node, *hub, hub->holder_SugerCanes) ||
        listHolder(scene, *object, node, *hub, hub->holder_Coffee) ||
        listHolder(scene, *object, node, *hub, hub->glassHolder_Lassi) ||
        listHolder(scene, *object, node, *hub, hub->nanHolder) || listHolder(scene, *object, node, *hub, hub->golGappyHolders))
      return;
    // Kept out of the chain above because a hummus holder has a second step. The hub's list gets
    // the component, and the unlocker on the parent gets the GameObject; a holder with no parent,
    // or whose parent has no unlocker, is listed in the hub only.
    if (listHolder(scene, *object, node, *hub, hub->hummusHolder)) {
      GameObject* group = object->parent();
      if (auto* unlocker = group ? group->getComponent<UnlockHummasHolder>() : nullptr)
        unlocker->hummerHolderOnTable.push_back(object);
    } else if (auto* s = object->getComponent<GlassHolder_Soda>()) {
      // Does by hand what listHolder does for the others, since a soda holder points to the glass
      // hub through a different field.
      readHolder(scene, *s, node);
      s->glassHolderManager = &glassHub;
      glassHub.sodaGlassHolders.push_back(s);
    }
  });
}

}  // namespace zestoria
