/*
 * Builds the upgrade shop from the "upgradeShop" part of the layout data. wireUpgradeShop turns
 * each card entry into a component on a named scene object, then links machine cards to their
 * coins cards, and last fills the shop's windows, arrows and dialogue fields. Objects are looked
 * up by name through one SceneObjectReader, and cards point back to the same UpgradeItemsManager.
 * addUpgradeShopOperations separately maps operation names to that manager's click methods, while
 * a click on a card goes to the card itself.
 */
#include "scenes/MenuUpgradeShop.h"

#include <functional>

#include "menus/LevelManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "scenes/PriceCardClasses.h"
#include "scenes/SceneData.h"
#include "upgrades/ExclaimationAnimationHandler.h"
#include "upgrades/KitchenCardClasses.h"
#include "upgrades/MachineUpgradeCard.h"
#include "upgrades/UpgradeItemsManager.h"

namespace zestoria {
namespace {

using MakeCard = std::function<UpgradeItems*(GameObject*)>;

template <typename T>
MakeCard card() {
  // The component is added as T but handed back as UpgradeItems*, so one map can hold makers for
  // unrelated card classes.
  return [](GameObject* object) { return object->addComponent<T>(); };
}

// Every card class the layout may name.
const std::map<std::string, MakeCard>& cardClasses() {
  // Built on the first call and shared afterwards. Returning a reference to this one map also lets
  // makeCard compare an iterator from one call with end() from another.
  static const std::map<std::string, MakeCard> kClasses = [] {
    std::map<std::string, MakeCard> classes = {
    };
    // emplace keeps an existing entry, so a kitchen class whose name is already in the map does
    // not replace it.
    for (const KitchenCardClass& kitchen : kitchenCardClasses()) classes.emplace(kitchen.name, kitchen.make);
    addPriceCardClasses(classes);
    return classes;
  }();
  return kClasses;
}

// Returns null when the name, the object or the component is missing. Only an object that exists
// without a T is logged here.
template <typename T>
T* componentOn(SceneObjectReader& reader, const JsonNode& name) {
  auto text = readText(name);
  GameObject* object = text ? reader.find(*text) : nullptr;
  T* component = object ? object->getComponent<T>() : nullptr;
  if (object && !component) Log::error(str(reader.logLabel(), ": '", *text, "' lacks a component the upgrade shop needs."));
  return component;
}

GameObject* objectNamed(SceneObjectReader& reader, const JsonNode& name) {
  auto text = readText(name);
  return text ? reader.find(*text) : nullptr;
}

// A machine card's push pictures and the coins card that takes them, when the layout names one.
void wirePush(SceneObjectReader& reader, const JsonNode& entry, MachineUpgradeCard& machine) {
  // The fields are pointers into the card, so writing through them changes the card. Either may be
  // null, and that part is then skipped.
  const MachineUpgradeCard::PushFields fields = machine.pushFields();
  if (fields.pictures) *fields.pictures = readTexts(entry.member("pushPictures"));
  if (fields.link && entry.member("coinsCard").isString()) {
    GameObject* coins = objectNamed(reader, entry.member("coinsCard"));
    *fields.link = coins ? coins->getComponent<CoinsUpgradeCard>() : nullptr;
    // Reached with an object in hand, so the link is null only because that object has no
    // CoinsUpgradeCard. An object that was not found leaves the link null without this message.
    if (coins && !fields.link->get())
      Log::error(str(reader.logLabel(), ": ", entry.path(), " names a coins card that is not one; nothing is pushed."));
  }
}

UpgradeItems* makeCard(SceneObjectReader& reader, const JsonNode& entry, UpgradeItemsManager& shop) {
  auto className = readText(entry.member("component"));
  auto it = className ? cardClasses().find(*className) : cardClasses().end();
  GameObject* object = objectNamed(reader, entry.member("object"));
  // Checked before the component is added, so a rejected entry leaves its object without a
  // half-filled card.
  if (it == cardClasses().end() || !object) {
    Log::error(str(reader.logLabel(), ": ", entry.path(), " names no card object or no card class; the shop goes without it."));
    return nullptr;
  }
  UpgradeItems* c = it->second(object);
  c->upgradeItemsManager = &shop;
  c->boxImage = readText(entry.member("boxImage")).value_or("");
  c->upgradeImages = readTexts(entry.member("upgradeImages"));
  c->advantageImage = readTexts(entry.member("advantageImage"));
  c->quantityImage = readTexts(entry.member("quantityImage"));
  c->finishUpgradeImage = componentOn<Image>(reader, entry.member("finishUpgradeImage"));
  c->priceInfo = objectNamed(reader, entry.member("priceInfo"));
  c->coinsInfoText = componentOn<Text>(reader, entry.member("coinsInfoText"));
  // The test is for a value being present, so a table number of 0 is stored; without a number the
  // card keeps the one it had.
  if (auto table = entry.member("tableNumber").asInt()) c->tableNumber = *table;
  // These fields exist only on UpgradeCard and classes derived from it; for other cards the cast
  // gives null and the block is skipped.
  if (auto* engine = dynamic_cast<UpgradeCard*>(c)) {
    engine->upgradeOrderImages = readTexts(entry.member("upgradeOrderImages"));
    engine->upgradeOrder0Images = readTexts(entry.member("upgradeOrder0Images"));
    engine->upgradeOrder1Images = readTexts(entry.member("upgradeOrder1Images"));
    engine->upgradeOrder2Images = readTexts(entry.member("upgradeOrder2Images"));
    // Looked up by a fixed name, unlike the two tutorials below, whose names come from the entry.
    engine->BuyStoveItemTutorial = reader.findQuiet("BuyStoveItemTutorial");
    engine->BuyPlateItemTutorial = objectNamed(reader, entry.member("BuyPlateItemTutorial"));
    engine->BuyPlatterTutorial = objectNamed(reader, entry.member("BuyPlatterTutorial"));
  }
  readPriceCardExtras(*c, entry);
  return c;
}

// A pulse that waits until it is switched on.
Animator* pulseWhenSwitchedOn(GameObject& object) {
  auto* animator = object.addComponent<Animator>();
  animator->motion = "pulse";
  animator->setEnabled(false);
  return animator;
}

// Gives one slot per name, in order, with null where the object or component is missing. Positions
// therefore hold: in a From/To pair, To stays at index 1 even if From is absent.
template <typename T>
std::vector<Ref<T>> componentsOn(SceneObjectReader& reader, const std::vector<std::string>& names) {
  std::vector<Ref<T>> out;
  for (const std::string& name : names) {
    GameObject* object = reader.find(name);
    out.emplace_back(object ? object->getComponent<T>() : nullptr);
  }
  return out;
}

}  // namespace

void wireUpgradeShop(SceneObjectReader& reader, const JsonNode& root, UpgradeItemsManager& shop, LevelManager* map) {
  const JsonNode data = root.member("upgradeShop");
  shop.levelManager = map;
  const JsonNode cards = data.member("cards");
  std::vector<std::pair<MachineUpgradeCard*, JsonNode>> machines;
  // A failed card takes no slot, so positions can differ from the layout: if the second of three
  // entries fails, the third directly follows the first in upgradeItems.
  for (size_t i = 0; i < cards.count(); ++i)
    if (UpgradeItems* c = makeCard(reader, cards.at(i), shop)) {
      shop.upgradeItems.emplace_back(c);
      if (auto* machine = dynamic_cast<MachineUpgradeCard*>(c)) machines.emplace_back(machine, cards.at(i));
    }
  // A coins card may come later in the list than the machine card that pushes to it.
  for (auto& [machine, entry] : machines) wirePush(reader, entry, *machine);
  // Windows and rack pages are appended even when find returns null, which keeps their indexes in
  // step with the layout. Missing arrows, further down, are left out instead.
  for (const std::string& name : readTexts(data.member("windows"))) shop.upgradeWindows.emplace_back(reader.find(name));
  for (const std::string& name : readTexts(data.member("rackPages")))
    shop.allRackWindows.emplace_back(reader.find(name));
  // The map sets the first arrow going on levels 6 to 8; a page change stops them all.
  for (const std::string& name : readTexts(data.member("arrows")))
    if (GameObject* arrow = reader.find(name)) {
      pulseWhenSwitchedOn(*arrow);
      shop.arrows.emplace_back(arrow);
    }
  shop.unlockItemDialogue = reader.find("UpgradeBuyDialogue");
  shop.infoDialogue = reader.find("UpgradeInfoDialogue");
  shop.dialogueInformationPart = reader.find("UpgradeMissingCoins");
  shop.quatityInformationPart = reader.find("UpgradeQuantityRow");
  shop.advantageInformationPart = reader.find("UpgradeAdvantageRow");
  shop.shop = reader.find("ShopDialogue");
  // A list of one name yields exactly one slot, so front() is valid even when the text is missing;
  // the field is then null.
  shop.textOfInformation = componentsOn<Text>(reader, {"UpgradeMissingCoinsText"}).front();
  shop.quantityImageOfDialogue = componentsOn<Image>(reader, {"UpgradeQuantityRowFromImage", "UpgradeQuantityRowToImage"});
  shop.advatageImageOfDialogue =
      componentsOn<Image>(reader, {"UpgradeAdvantageRowFromImage", "UpgradeAdvantageRowToImage"});
  shop.coinImageForShop = componentsOn<Image>(reader, {"UpgradeMissingCoinsIcon"}).front();
  shop.textQuantityOfDialogue = componentsOn<Text>(reader, {"UpgradeQuantityRowFromText", "UpgradeQuantityRowToText"});
  shop.textAdvantageOfDialogue = componentsOn<Text>(reader, {"UpgradeAdvantageRowFromText", "UpgradeAdvantageRowToText"});
  shop.infoDialogueText = componentsOn<Text>(reader, {"UpgradeInfoText"}).front();
  shop.BuyStoveItemTutorial = reader.find("BuyStoveItemTutorial");
  if (GameObject* mark = reader.find("UpgradeExclamation")) {
    auto* handler = mark->addComponent<ExclaimationAnimationHandler>();
    handler->upgradeItemManager = &shop;
    // The handler gets the animator switched off, so the mark stays still until something enables
    // it.
    handler->animationOfUpgradeButton = pulseWhenSwitchedOn(*mark);
  }
}

// Assigning by key replaces an operation already registered under the same name.
void addUpgradeShopOperations(std::map<std::string, SceneObjectReader::Operation>& operations,
                              UpgradeItemsManager* shop) {
  const Ref<UpgradeItemsManager> target(shop);
  operations["clickOnContineuButton"] = SceneObjectReader::callOn(target, &UpgradeItemsManager::clickOnContineuButton);
  operations["clickOnOkButton"] = SceneObjectReader::callOn(target, &UpgradeItemsManager::clickOnOkButton);
  operations["clickOnCrossButtn"] = SceneObjectReader::callOn(target, &UpgradeItemsManager::clickOnCrossButtn);
  operations["updateAllUpgrades"] = SceneObjectReader::callOn(target, &UpgradeItemsManager::updateAllUpgrades);
  operations["clickOnChangeRack"] = SceneObjectReader::callOnWith(target, &UpgradeItemsManager::clickOnChangeRack);
  // Each card's button names the card itself as its argument.
  operations["clickOnUpgrade"] = [](GameObject* cardObject) {
    // Asks for the base class so that one operation serves the different card classes. A null
    // object, or one without a card, makes the click do nothing.
    if (UpgradeItems* c = cardObject ? cardObject->getComponent<UpgradeItems>() : nullptr) c->clickOnUpgrade();
  };
}

}  // namespace zestoria
