/*
 * Builds the customers of a restaurant scene in two steps. First the component names are
 * registered and the data file is built, which yields the seats and one complete figure; later,
 * when the customer manager exists, the seats and figures are handed to it. The first figure is
 * wired in full and then cloned, so each further customer needs only its own name, look and tag.
 * The same data file serves both steps: its tree in the first, its "values" in the second.
 */
#include "scenes/RestaurantCustomers.h"

#include <algorithm>
#include <map>
#include <optional>
#include <typeinfo>

#include "level/Customer.h"
#include "level/CustomerManager.h"
#include "level/CustomerMoodAnimator.h"
#include "level/CustomerStayPosition.h"
#include "level/GameManager.h"
#include "level/IngridientName.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Resources.h"
#include "platform/SkeletonAnimation.h"
#include "platform/Text.h"
#include "scenes/SceneData.h"

namespace zestoria {
namespace {

constexpr const char* kData = "scenes/customers";
constexpr const char* kFirstFigure = "Customer0";
constexpr Color kCoinTextOutline{0.23f, 0.16f, 0.12f, 1};

// The table is made on the first call and then reused. Its keys are the component names that the
// data file may use.
const std::map<std::string, RestaurantContext::Attach>& attachers() {
  static const std::map<std::string, RestaurantContext::Attach> table = {
      {"Customer", [](GameObject* o) { o->addComponent<Customer>(); }},
      {"CustomerStayPosition", [](GameObject* o) { o->addComponent<CustomerStayPosition>(); }},
      {"CustomerFigure",
       [](GameObject* o) {
         // One data name adds two components: dress() sets the sprite on the skeleton, and
         // wireFirstFigure() fills in the mood animator's names.
         o->addComponent<SkeletonAnimation>();
         o->addComponent<CustomerMoodAnimator>();
       }},
      {"IngridientName", [](GameObject* o) { o->addComponent<IngridientName>(); }},
      {"ParticleEffect", [](GameObject* o) { o->addComponent<ParticleEffect>(); }},
  };
  return table;
}

// Finds a part of the first figure; every figure is a copy of it, so a missing part is a data error.
class FigureParts {
 public:
  explicit FigureParts(GameObject* root) : root_(root) {}
  GameObject* operator()(const std::string& name) const {
    // Searches below the figure's root, so a scene object of the same name elsewhere is not picked
    // up.
    GameObject* part = root_->findDescendant(name);
    if (!part) Log::error(str("Restaurant scene: the customer figure has no part named '", name, "'."));
    return part;
  }
  template <typename T>
  T* component(const std::string& name) const {
    // The lookup above already logs a missing part; the message below is for a part that exists
    // without the component.
    GameObject* part = (*this)(name);
    T* c = part ? part->getComponent<T>() : nullptr;
    if (part && !c) Log::error(str("Restaurant scene: the customer figure's '", name, "' lacks its ", typeid(T).name(), "."));
    return c;
  }

 private:
  GameObject* root_;
};

// Empty when the entry is no number, which lets the caller keep the value the seat already has.
std::optional<float> floatAt(const JsonNode& list, size_t index) {
  const std::optional<double> v = list.at(index).asDouble();
  return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
}

// Wires the first figure: its parts, the scene's points, the designer sprites and its mood names.
// The other figures are copies and keep all of it.
void wireFirstFigure(RestaurantContext& scene, Customer& c, CustomerManager* manager, const JsonNode& values) {
  const FigureParts part(c.gameObject());
  c.customerManager = manager;
  c.orderBox = part("CustomerOrderBox");
  // The number of groups found so far names the next one, so orders must start empty and the
  // numbering must have no gap: with CustomerOrder0, 1 and 3 the loop stops after two.
  if (GameObject* box = c.orderBox.get())
    for (GameObject* group = box->findChild("CustomerOrder0"); group;
         group = box->findChild("CustomerOrder" + std::to_string(c.orders.size())))
      c.orders.push_back(group);
  c.coinsParticles = part("CustomerCoinsParticles");
  if (auto* coins = part.component<ParticleEffect>("CustomerCoinsParticles")) coins->sprite = "custCoinBurst";
  // The sparkles are looked up in the scene, not in the figure, so they are one object outside the
  // part that gets cloned.
  c.shashkaParticles = scene.find("CustomerShashkaParticles");
  if (c.shashkaParticles)
    if (auto* sparkles = c.shashkaParticles->getComponent<ParticleEffect>()) sparkles->sprite = "custSparkle";
  // The sparkles and the target icon fly to the target bar's icon, which pulses.
  GameObject* targetBarIcon = scene.findQuiet("TargetIcon");
  // A scene without a TargetIcon uses CustomerTargetEnd as the end of the flight; targetobjScale
  // is then left empty.
  GameObject* flightEnd = targetBarIcon ? targetBarIcon : scene.find("CustomerTargetEnd");
  c.endPointOfShashka = flightEnd;
  c.targetobjScale = targetBarIcon;
  c.body = part("CustomerBody");
  c.CustAnimation = part("CustomerFigure");
  // The order matters to code that uses these lists by index: exit before waiting place here, then
  // rest, hop and flight end for the target images.
  c.positionsOfCustomer = {scene.find("CustomerExit"), scene.find("CustomerWaiting")};
  c.positionsOfMoveTargetImages = {part("CustomerTargetRest"), part("CustomerTargetHop"), flightEnd};
  c.textPositions = {part("CustomerTextUp"), part("CustomerTextRest")};
  c.patienceBar = part.component<Image>("CustomerPatienceFill");
  c.targetedImage = part.component<Image>("CustomerTargetIcon");
  c.coinsText = part.component<Text>("CustomerCoinsText");
  if (Text* label = c.coinsText.get()) {
    // Set before the figure is cloned, so the label's hidden state and outline need no repeating
    // per customer.
    label->setEnabled(false);
    label->setOutline(true, kCoinTextOutline);
  }
  c.imageWow = part("CustomerWow");

  c.bunTop = readText(values.member("bunTop")).value_or("");
  c.patienceBarGreen = readText(values.member("patienceBarGreen")).value_or("");
  c.patienceBarOrange = readText(values.member("patienceBarOrange")).value_or("");
  c.patienceBarRed = readText(values.member("patienceBarRed")).value_or("");
  c.imagesOfTarget = readTexts(values.member("imagesOfTarget"));
  c.bodySprites = readTexts(values.member("bodySprites"));
  c.wowSprites = readTexts(values.member("wowSprites"));

  if (auto* mood = part.component<CustomerMoodAnimator>("CustomerFigure")) {
    const JsonNode names = values.member("animationNames");
    // Pairs each data key with the address of the field it fills. A key missing from
    // "animationNames" leaves that field's present name in place.
    const std::pair<const char*, std::string*> fields[] = {
        {"walk", &mood->walkAnimationName},       {"idle", &mood->idleAnimationName},
        {"waiting", &mood->waitingAnimationName}, {"happy", &mood->happyAnimationName},
        {"angry", &mood->angryAnimationName},     {"sad", &mood->sadAnimationName},
    };
    for (const auto& [key, field] : fields)
      if (auto name = readText(names.member(key))) *field = *name;
  }
}

// Gives a figure its look and its voice (the figure's tag picks the voice).
void dress(Customer& c, const JsonNode& figure) {
  // Dressing works through this reference, so on a clone it must lead to the clone's own figure,
  // or another customer would be changed.
  GameObject* body = c.CustAnimation.get();
  if (!body) return;
  if (auto* skeleton = body->getComponent<SkeletonAnimation>())
    skeleton->figureSprite = readText(figure.member("sprite")).value_or("");
  // An entry without a tag leaves the body's tag as it was, whereas a missing sprite is set to
  // empty above.
  if (auto tag = readText(figure.member("tag"))) body->setTag(*tag);
}

}  // namespace

// The attachers have to be registered before the data file is built, as its nodes refer to them by
// name.
void addCustomerObjects(RestaurantContext& scene) {
  for (const auto& [name, attach] : attachers()) scene.addAttacher(name, attach);
  scene.buildDataFile(kData);
  // The customers stand behind the counter, in front of the dining tables: drawn just before it.
  GameObject* customers = scene.findQuiet("Customers");
  GameObject* counter = scene.findQuiet("GamePlay0");
  // A sibling index has meaning only among objects with the same parent, so the move is made only
  // when both are at the top level.
  if (customers && counter && !customers->parent() && !counter->parent())
    customers->setSiblingIndex(counter->siblingIndex());
}

// Needs the controller and its customer manager, so it belongs after the controllers are made. It
// appends to the manager's lists, and a second call would add the seats and customers again.
void wireCustomers(RestaurantContext& scene) {
  GameManager* gm = scene.controller();
  CustomerManager* manager = gm ? gm->customerManager.get() : nullptr;
  if (!manager) {
    Log::error("Restaurant scene: no customer manager to wire the customers to.");
    return;
  }
  // If the file cannot be loaded, the node stays empty and the lookups below fall back to their
  // defaults.
  std::optional<JsonDocument> doc = Resources::loadJson(kData);
  const JsonNode values = doc ? doc->root().member("values") : JsonNode{};

  const JsonNode reach = values.member("seatTimeToReachPosition");
  const JsonNode out = values.member("seatTimeToOutPosition");
  for (GameObject* object : scene.numbered("CustomerSeat")) {
    auto* seat = object->getComponent<CustomerStayPosition>();
    if (!seat) continue;
    // Counts the seats accepted so far, not the number in the object's name: if CustomerSeat1 has
    // no seat component, CustomerSeat2 takes entry 1 of both time lists.
    const size_t i = manager->customerStayPosition.size();
    if (auto t = floatAt(reach, i)) seat->timeToReachPosition = *t;
    if (auto t = floatAt(out, i)) seat->timeToOutPosition = *t;
    manager->customerStayPosition.push_back(seat);
  }

  Customer* first = scene.componentOn<Customer>(kFirstFigure);
  if (!first) {
    Log::error(str("Restaurant scene: no customer figure '", kFirstFigure, "'; the level has no customers."));
    return;
  }
  // Must come before the cloning loop, since the copies get their wiring from this figure.
  wireFirstFigure(scene, *first, manager, values);
  manager->coinsImage = readText(values.member("coinsImage")).value_or("");

  // One figure per entry of "figures", the first being the one built from the data.
  const JsonNode figures = values.member("figures");
  GameObject* original = first->gameObject();
  // At least one, so the original is still registered when "figures" is missing or empty. Three
  // entries give the original as Customer0 and two clones, Customer1 and Customer2.
  const size_t count = std::max<size_t>(1, figures.count());
  for (size_t i = 0; i < count; ++i) {
    GameObject* figure = i == 0 ? original : original->engine().instantiate(original, original->parent());
    // A failed clone is passed over: its number goes unused, and the manager's list closes up
    // without a null entry.
    if (!figure) continue;
    figure->setName("Customer" + std::to_string(i));
    auto* customer = figure->getComponent<Customer>();
    dress(*customer, figures.at(i));
    manager->customer.push_back(customer);
  }
}

}  // namespace zestoria
