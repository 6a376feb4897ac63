/*
 * Builds a restaurant scene from JSON data and C++ wiring in one pass. Objects come first, from
 * the common tree, the scene's own section and the parts' object functions; then the controllers
 * are created, their references filled in by object name, the parts wired, the tutorial bubbles
 * placed and the buttons bound. Each stage relies on what earlier ones left in the shared reader
 * and in the builder's controller pointers, so the order is fixed. The builder is discarded
 * afterwards, and the button handlers keep their own references to the controllers.
 */
#include "scenes/RestaurantScene.h"

#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "cooking/CookingItemManager.h"
#include "cooking/StoveManager.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/Combo.h"
#include "level/CupCakes.h"
#include "level/CustomerManager.h"
#include "level/DestroyMe.h"
#include "level/GameComplete.h"
#include "level/GameManager.h"
#include "level/PowerUp.h"
#include "level/TableDecider.h"
#include "level/TargetedScript.h"
#include "level/TimerOrCustomer.h"
#include "level/Tutorial.h"
#include "level/UiMAnager.h"
#include "menus/LocalizedText.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Resources.h"
#include "platform/SceneBundles.h"
#include "platform/Text.h"
#include "rewards/Shop.h"
#include "scenes/PersistentObjects.h"
#include "scenes/RestaurantContext.h"
#include "scenes/SceneData.h"
#include "scenes/SceneObjectReader.h"
#include "scenes/ShopWiring.h"
#include "serving/BunManager.h"
#include "serving/GolGapppayWater.h"
#include "serving/PlateManager.h"
#include "serving/SauceManager.h"
#include "serving/SweetManager.h"
#include "serving/VegitableManager.h"
#include "stations/BreakFastCoffee.h"
#include "stations/BreakFastJuicer.h"
#include "stations/CakeMaker.h"
#include "stations/CoffeHolderManager.h"
#include "stations/CoffeeJuicer.h"
#include "stations/DessertHolderManager.h"
#include "stations/GlassHolderManager.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/Juicer.h"
#include "stations/LemonDrinkJuicer.h"
#include "stations/PieMaker.h"
#include "stations/SoupBreakFastJuicer.h"
#include "stations/WafleHolderManager.h"
#include "stations/WafleJuicer.h"

namespace zestoria {
namespace {

constexpr const char* kSceneData = "scenes/restaurant";

// The component a station or source object carries, by the name the data gives it.
const std::map<std::string, RestaurantContext::Attach>& baseAttachers() {
  // Built once, on the first call. The lambdas capture nothing and act just on the object passed
  // to them, so one table can serve each builder that is made.
  static const std::map<std::string, RestaurantContext::Attach> table = {
      {"Juicer", [](GameObject* o) { o->addComponent<Juicer>(); }},
      {"LemonDrinkJuicer", [](GameObject* o) { o->addComponent<LemonDrinkJuicer>(); }},
      {"WafleJuicer", [](GameObject* o) { o->addComponent<WafleJuicer>(); }},
      {"CoffeeJuicer", [](GameObject* o) { o->addComponent<CoffeeJuicer>(); }},
      {"BreakFastJuicer", [](GameObject* o) { o->addComponent<BreakFastJuicer>(); }},
      {"BreakFastCoffee", [](GameObject* o) { o->addComponent<BreakFastCoffee>(); }},
      {"SoupBreakFastJuicer", [](GameObject* o) { o->addComponent<SoupBreakFastJuicer>(); }},
      {"CakeMaker", [](GameObject* o) { o->addComponent<CakeMaker>(); }},
      {"GolGapppayWater", [](GameObject* o) { o->addComponent<GolGapppayWater>(); }},
      {"DestroyMe", [](GameObject* o) { o->addComponent<DestroyMe>(); }},
      {"CupCakes", [](GameObject* o) { o->addComponent<CupCakes>(); }},
      {"ParticleEffect", [](GameObject* o) { o->addComponent<ParticleEffect>(); }},
  };
  return table;
}

// Acts as both the builder and the context handed to the parts: they receive this object as a
// RestaurantContext and use it to create and find objects, read values and register attachers and
// button operations.
class RestaurantBuilder final : public RestaurantContext {
 public:
  // sceneName_ is declared before reader_, so it already holds the moved-in name when reader_
  // composes its label. The label must read the member, because the parameter has been moved from
  // by then. Swapping the two field declarations would break this.
  RestaurantBuilder(Engine& engine, std::string sceneName)
      : sceneName_(std::move(sceneName)), reader_(engine, "Restaurant scene '" + sceneName_ + "'") {
    for (const auto& [name, attach] : baseAttachers()) reader_.addAttacher(name, attach);
  }

  void build() {
    // doc must live until build() ends: root_ and section_ are nodes of it, and value() reads them
    // during all the later steps, including calls made by the parts.
    std::optional<JsonDocument> doc = Resources::loadJson(kSceneData);
    if (doc && doc->root().isObject()) {
      root_ = doc->root();
      section_ = sceneSection(root_, "restaurant.json");
      buildDocument(root_, section_);
    } else {
      Log::error(str("Restaurant scene '", sceneName_, "': assets/scenes/restaurant.json is missing or not an "
                     "object; only the level controller is built."));
    }
    // No controller exists during this pass, so controller() and interfaceManager() still return
    // null. A part that needs them has to wait for its wire function, which runs after
    // makeControllers() and wire().
    for (const RestaurantPart& part : restaurantParts())
      if (part.addObjects) part.addObjects(*this);
    makeControllers();
    wire();
    for (const RestaurantPart& part : restaurantParts())
      if (part.wire) part.wire(*this);
    // The last two steps depend on the parts being finished: a bubble may point at an object that
    // a part placed, and an operation registered after bindButtons() would not reach the buttons.
    placeTutorialBubbles();
    bindButtons();
  }

  // ---- What the parts of the scene built in their own files use

  const std::string& sceneName() const override { return sceneName_; }
  void addAttacher(const std::string& component, Attach attach) override { reader_.addAttacher(component, std::move(attach)); }
  // Registering a name twice keeps the later operation. The level shop's operations are added
  // inside wire(), so a part that uses the same name in its wire function replaces the shop's.
  void addOperation(const std::string& name, Operation operation) override { extraOperations_[name] = std::move(operation); }
  // Lets a part build a data file of its own with the same steps as restaurant.json. root_ and
  // section_ stay as they are, so value() does not see values from that file. On a missing or
  // malformed file it logs and builds nothing, and the scene carries on.
  void buildDataFile(const std::string& resource) override {
    std::optional<JsonDocument> doc = Resources::loadJson(resource);
    if (!doc || !doc->root().isObject()) {
      Log::error(str("Restaurant scene '", sceneName_, "': ", resource, " is missing or not an object; its objects are not built."));
      return;
    }
    documents_.push_back(*doc);  // keeps the nodes alive while the builder runs
    // Taken from the stored copy and not from doc, which is destroyed when this function returns.
    const JsonNode root = documents_.back().root();
    buildDocument(root, sceneSection(root, resource));
  }
  GameManager* controller() const override { return gm_; }
  UiMAnager* interfaceManager() const override { return ui_; }

 private:
  // ---- Data

  JsonNode sceneSection(const JsonNode& root, const std::string& file) const {
    // A loaded download bundle that gives this scene's section of the file replaces the built-in one.
    if (JsonNode fromBundle = SceneBundles::section(sceneName_, file); fromBundle.isObject()) return fromBundle;
    // A section may borrow another through "like": if scene B holds {"like": "A"}, B gets A's
    // section whole, and other members of B's entry are ignored. The step is taken once, so a
    // "like" inside A's section is not followed, nor is one in a bundle's section, which has
    // already been returned.
    JsonNode scenes = root.member("scenes");
    JsonNode section = scenes.member(sceneName_);
    if (auto like = section.member("like").asText()) section = scenes.member(*like);
    if (!section.isObject())
      Log::error(str("Restaurant scene: no section for '", sceneName_, "' in ", file, "; the common objects only."));
    return section;
  }

  // Sprites, the common tree, then this scene's additions and overrides.
  void buildDocument(const JsonNode& root, const JsonNode& section) {
    // The order matters: sprites are defined before the nodes that may name them, and the
    // overrides come last so that they can change objects from both the common tree and the
    // scene's additions.
    reader_.defineSprites(root.member("sprites"));
    reader_.buildNodes(root.member("tree"), nullptr);
    reader_.addSceneObjects(section.member("add"));
    reader_.applyOverrides(section.member("set"));
  }

  // The scene's own "values" win over the file's common ones, name by name. If the common values
  // give comboTimer 5 and the scene gives 3, the result is 3; a name the scene leaves out falls
  // back to the common value. Callers must still handle a name that neither holds.
  JsonNode value(std::string_view name) const override {
    JsonNode own = section_.member("values").member(name);
    return own.valid() ? own : root_.member("values").member(name);
  }

  // ---- Objects

  void buildNodes(const JsonNode& list, GameObject* parent) override { reader_.buildNodes(list, parent); }
  GameObject* create(const std::string& name, GameObject* parent) override { return reader_.create(name, parent); }
  GameObject* find(const std::string& name) const override { return reader_.find(name); }
  GameObject* findQuiet(const std::string& name) const override { return reader_.findQuiet(name); }
  std::vector<GameObject*> numbered(const std::string& prefix) const override { return reader_.numbered(prefix); }

  // Adds a new component to an object that already exists, unlike componentOn and required, which
  // look for one already there. Calling it twice for the same name would ask for a second
  // component.
  template <typename T>
  T* addTo(const std::string& name) {
    GameObject* object = find(name);
    return object ? object->addComponent<T>() : nullptr;
  }

  // ---- Controllers and wiring

  void makeControllers() {
    // GameManager and GameComplete share one object. gm_ has to be set first, since the managers
    // below are stored in its fields and BunManager is given the pointer directly.
    GameObject* controller = create("GameManager", nullptr);
    gm_ = controller->addComponent<GameManager>();
    complete_ = controller->addComponent<GameComplete>();
    ui_ = create("UiMAnager", nullptr)->addComponent<UiMAnager>();
    tutorial_ = create("Tutorial", nullptr)->addComponent<Tutorial>();

    GameObject* managers = create("Managers", nullptr);
    gm_->customerManager = create("CustomerManager", managers)->addComponent<CustomerManager>();
    gm_->stoveManager = create("StoveManager", managers)->addComponent<StoveManager>();
    gm_->cookingItemManager = create("CookingItemManager", managers)->addComponent<CookingItemManager>();
    gm_->plateManager = create("PlateManager", managers)->addComponent<PlateManager>();
    gm_->vegitableManager = create("VegitableManager", managers)->addComponent<VegitableManager>();
    gm_->sauceManager = create("SauceManager", managers)->addComponent<SauceManager>();
    gm_->sweetManager = create("SweetManager", managers)->addComponent<SweetManager>();
    create("BunManager", managers)->addComponent<BunManager>()->gameManager = gm_;  // the controller holds none
    gm_->glassHolderManager = create("GlassHolderManager", managers)->addComponent<GlassHolderManager>();
    gm_->wafleHolderManager = create("WafleHolderManager", managers)->addComponent<WafleHolderManager>();
    gm_->coffeeHolderManager = create("CoffeHolderManager", managers)->addComponent<CoffeHolderManager>();
    gm_->dessertHolderManager = create("DessertHolderManager", managers)->addComponent<DessertHolderManager>();
    gm_->indianDishesHolderManager =
        create("IndianDishesHolderManager", managers)->addComponent<IndianDishesHolderManager>();

    // These objects are optional. The quiet probe comes first so that a scene without one gets a
    // null pointer and never reaches find(). wire() tests the pointers before filling the
    // components in, but also passes some of them on to other controllers, which may therefore
    // receive null.
    targeted_ = findQuiet("TargetBar") ? addTo<TargetedScript>("TargetBar") : nullptr;
    timer_ = findQuiet("TimerOrCustomer") ? addTo<TimerOrCustomer>("TimerOrCustomer") : nullptr;
    combo_ = findQuiet("ComboBar") ? addTo<Combo>("ComboBar") : nullptr;
    powerUp_ = findQuiet("PowerUpBar") ? addTo<PowerUp>("PowerUpBar") : nullptr;
    autoServe_ = findQuiet("AutoServeButton") ? addTo<AutoServeCustomerBoost>("AutoServeButton") : nullptr;
    if (findQuiet("DiningTables")) {
      auto* decider = addTo<TableDecider>("DiningTables");
      for (GameObject* table : numbered("DiningTables")) decider->tables.push_back(table);
    }
  }

  // Fills in the references between controllers and scene objects. Everything is looked up by
  // name, so it must follow the data build, the parts' object pass and makeControllers().
  void wire() {
    GameManager& gm = *gm_;
    gm.gameComplete = complete_;
    gm.uiManager = ui_;
    gm.powerUps = powerUp_;
    // The stations are looked up, not created: their components were attached while the data was
    // built or by a part, so a renamed object in the data must be renamed here too.
    gm.juicer = componentOn<Juicer>("Juicer");
    gm.lemonDrinkJuicer = componentOn<LemonDrinkJuicer>("LemonDrinkJuicer");
    gm.waflejuicer1 = componentOn<WafleJuicer>("WafleJuicer1");
    gm.waflejuicer2 = componentOn<WafleJuicer>("WafleJuicer2");
    gm.waflejuicer3 = componentOn<WafleJuicer>("WafleJuicer3");
    gm.coffeejuicer = componentOn<CoffeeJuicer>("CoffeeJuicer");
    gm.juicerBreakfast = componentOn<BreakFastJuicer>("BreakFastJuicer");
    gm.coffeeBreakfast = componentOn<BreakFastCoffee>("BreakFastCoffee");
    gm.soupBreakfast = componentOn<SoupBreakFastJuicer>("SoupBreakFastJuicer");
    gm.cakeMaker = componentOn<CakeMaker>("CakeMaker");
    gm.pieMaker = componentOn<PieMaker>("PieMaker");
    gm.rateDialogue = find("RateDialogue");
    gm.shopDialogue = find("ShopDialogue");
    gm.warningDialogue = find("WarningDialogue");
    gm.gamePlayUI = find("GamePlayUI");
    for (GameObject* layout : numbered("GamePlay")) gm.gplays.push_back(layout);
    for (GameObject* background : numbered("Background")) gm.bg.push_back(image(background));
    // Read straight from the scene's section, so there is no fallback to the common values as in
    // the next line. In both lists a name that find() cannot resolve still takes a place, as null,
    // so later entries keep their index.
    for (const std::string& name : readTexts(section_.member("unlockItemsbyLevel"))) gm.unlockItemsbyLevel.push_back(find(name));
    for (const std::string& name : readTexts(value("objectsForTutorial"))) gm.objectsForTutorial.push_back(find(name));
    gm.TopBarBase = find("TopBarBase");
    gm.warningdialogueText = componentOn<Text>("WarningText");
    gm.warningHeading = componentOn<Text>("WarningHeading");
    gm.textForCoins = componentOn<Text>("CoinsText");
    gm.textForGems = componentOn<Text>("GemsText");
    gm.priceOfWarningDialogue = componentOn<Text>("WarningPrice");
    gm.coinsForShowOnBar = componentOn<Image>("CoinsIcon");
    gm.gemsForShowOnBar = componentOn<Image>("GemsIcon");
    gm.imageOfAlertDialogue = componentOn<Image>("WarningIcon");
    gm.iconOfAlertDialogue = readTexts(value("iconOfAlertDialogue"));
    gm.topBarBaseClock = readText(value("topBarBaseClock")).value_or("");

    gm.customerManager->gameManager = gm_;
    wireLevelEnd();
    wireTutorial();
    wireCupCakes();

    UiMAnager& ui = *ui_;
    ui.gameManager = gm_;
    ui.pauseDialogue = find("PauseDialogue");
    ui.energyDialogue = find("EnergyDialogue");
    ui.loading = find("Loading");
    ui.girlPopup = find("GirlPopup");
    ui.texts = componentOn<Text>("LoadingText");
    ui.fillLoadingImage = componentOn<Image>("LoadingBar");
    ui.targetedScript = targeted_;
    ui.timerOrCustomer = timer_;
    ui.combo = combo_;
    // Position carries the meaning: the "on" object comes first and the "off" object second, in
    // both pairs. Quiet lookups leave null where a scene lacks one of them.
    ui.soundOnOf = {findQuiet("SoundOn"), findQuiet("SoundOff")};
    ui.musicOnOf = {findQuiet("MusicOn"), findQuiet("MusicOff")};
    ui.nativeAdObject = find("NativeAdSlot");

    if (targeted_) {
      targeted_->targetTotalText = componentOn<Text>("TargetTotalText");
      targeted_->targetCurrentText = componentOn<Text>("TargetCurrentText");
      targeted_->targetedIcon = componentOn<Image>("TargetIcon");
      targeted_->sideTargetImage = componentOn<Image>("SideTargetIcon");
      targeted_->fillBar = componentOn<Image>("TargetFillBar");
      targeted_->targetIconSprite = readTexts(value("targetIconSprite"));
      targeted_->sideTargetSprites = readTexts(value("sideTargetSprites"));
    }
    if (timer_) {
      timer_->uiManager = ui_;
      timer_->textOfTask = componentOn<Text>("LimitText");
      timer_->customerOfTimer = componentOn<Image>("LimitIcon");
      timer_->customerOrTimerSprite = readTexts(value("customerOrTimerSprite"));
      // The component's own default stands unless the data gives a number; the combo timer below
      // follows the same rule.
      if (auto seconds = value("timeToAdd").asInt()) timer_->timeToAdd = *seconds;
    }
    if (combo_) {
      combo_->animateCircle = componentOn<Image>("ComboCircle");
      for (GameObject* marker : numbered("ComboMarker")) combo_->comboCounterImages.push_back(image(marker));
      combo_->end = findQuiet("ComboEnd");
      if (auto seconds = value("comboTimer").asDouble()) combo_->comboTimer = static_cast<float>(*seconds);
    }
    if (powerUp_) {
      powerUp_->gameManager = gm_;
      // The two boosts refer to each other, this way here and back in wireAutoServe(). That works
      // because makeControllers() has already created both; either may be null if the scene has no
      // such object.
      powerUp_->autoServe = autoServe_;
      for (GameObject* slot : numbered("PowerUpSlot")) powerUp_->positions.push_back(slot);
      // One flag per slot, matched by index and all starting false: three slots give {false,
      // false, false}. It must follow the loop above, or the size would be taken before the slots
      // are in the list.
      powerUp_->positionStatus.assign(powerUp_->positions.size(), false);
      for (GameObject* icon : numbered("PowerUpIcon")) powerUp_->powerUpImages.push_back(image(icon));
    }
    if (autoServe_) wireAutoServe(*autoServe_);
    wireShopDialogue();
  }

  // The level's gem shop, opened by the extension offer and the auto-serve boost; it refreshes the
  // level's wallet display. Its close is the controller's.
  void wireShopDialogue() {
    GameObject* dialog = findQuiet("ShopDialogue");
    // Without the dialog no Shop is made and no shop operation is registered, so buttons in the
    // data that name one have no handler from here.
    if (!dialog) return;
    auto* shop = dialog->addComponent<Shop>();
    shop->gameManager = gm_;
    wireShop(*shop, reader_);
    for (auto& [name, operation] : shopOperations(shop)) addOperation(name, std::move(operation));
  }

  // The auto-serve button's dialogs (restaurant.json, AutoServeInfoLayer and AutoServeLayer); its gem
  // shop panel is the level's own.
  void wireAutoServe(AutoServeCustomerBoost& boost) {
    boost.powerUp = powerUp_;
    boost.Particles = findQuiet("AutoServeParticles");
    boost.HighlightBG = find("AutoServeHighlight");
    boost.infoDialogue = find("AutoServeInfoDialogue");
    boost.buyDialogue = find("AutoServeBuyDialogue");
    boost.shopDialogue = find("ShopDialogue");
    boost.buyGemsButton = find("AutoServeGetGemsButton");
    boost.buyBoostButton = find("AutoServeBuyButton");
    boost.buyFreeButton = find("AutoServeFreeButton");
    boost.moreCoinsRequiredObject = find("AutoServeMissing");
    boost.dialogueInformationPart = find("AutoServeDescription");
    boost.infoText = required<Text>("AutoServeInfoText");
    boost.buyInfoText = required<Text>("AutoServeDescriptionText");
    boost.priceText = required<Text>("AutoServePrice");
    boost.textOfInformation = required<Text>("AutoServeMissingText");
    boost.textForNumberOfBoosts = required<Text>("AutoServeCount");
    // A missing price leaves the component's initial value in place; wiring goes on, and the log
    // is the sign that the data is incomplete.
    if (auto price = value("priceOfAutoServe").asInt())
      boost.priceOfPowerUp = *price;
    else
      Log::error(str("Restaurant scene '", sceneName_, "': no priceOfAutoServe; the boost costs 0 gems."));
    // The localizer is constructed from the label's current text, so this must run before anything
    // else changes that text. A label that already has one from the data is left alone, which
    // avoids a second localizer on the same label.
    if (Text* description = boost.buyInfoText.get(); description && !description->getComponent<LocalizedText>())
      description->gameObject()->addComponent<LocalizedText>(description->text());
  }

  // The level-complete and level-failed dialogs (restaurant.json, LevelEndLayer).
  void wireLevelEnd() {
    GameComplete& end = *complete_;
    end.gameManager = gm_;
    end.levelAppriciationDialogue = find("LevelAppriciation");
    end.GirlAnim = find("GirlAnim");
    end.levelAppriciationEnd = find("LevelAppriciationEnd");
    end.GirlEnd = find("GirlEnd");
    end.levelCompleteDialogue = find("LevelCompleteDialogue");
    end.levelFailDialogue = find("LevelFailDialogue");
    for (GameObject* row : numbered("RewardRow")) end.combinationOfReward.push_back(row);
    end.nextButtons.push_back(find("LevelCompleteButtons"));
    for (GameObject* panel : numbered("FailReason")) end.LevelFailreason.push_back(panel);
    end.targetImageOnLevelFail = required<Image>("FailTargetIcon");
    // The same icons as the target bar's, by main target and by side-target number.
    end.targetImageSprite = readTexts(value("targetIconSprite"));
    end.sideTargetSprite = readTexts(value("sideTargetSprites"));
    end.sideTarget = required<Image>("FailSideTargetIcon");
    // Entries are positional. Here and in watchVideoText the level-complete label is first and the
    // level-failed label second; in targetTextForLevelFail the progress label comes before the
    // total.
    end.levelText = {required<Text>("LevelCompleteLevelText"), required<Text>("LevelFailLevelText")};
    end.targetTextForLevelFail = {required<Text>("FailTargetProgress"), required<Text>("FailTargetTotal")};
    end.totalCoinsText = required<Text>("TotalCoinsText");
    end.gemsText = required<Text>("GemsRewardText");
    end.keyText = required<Text>("KeyRewardText");
    end.comboText = required<Text>("ComboRewardText");
    // Each label is a child of its video button, which goes once the video has paid.
    end.watchVideoText = {required<Text>("WatchVideoText"), required<Text>("FailWatchVideoText")};
    // Numbered objects without a ParticleEffect are skipped silently, so this list can be shorter
    // than the set of objects and its indexes need not match their numbers.
    for (GameObject* particles : numbered("StarsParticles"))
      if (auto* effect = particles->getComponent<ParticleEffect>()) end.starsParticles.push_back(effect);
  }

  // The tutorial guide: its bubbles, hand and side-target bar (restaurant.json, TutorialLayer).
  void wireTutorial() {
    Tutorial& guide = *tutorial_;
    guide.gameManager = gm_;
    guide.hand = find("TutorialHand");
    guide.dialogueBar = find("TutorialBar");
    guide.textOfCharecter = required<Text>("TutorialBarText");
    // The order of this list is what "tutorialBubbles" in the data indexes, so
    // placeTutorialBubbles() can run only after it has been filled.
    for (GameObject* bubble : numbered("TutorialBubble")) guide.bgsForTutorial.push_back(bubble);
  }

  void wireCupCakes() {
    auto* station = componentOn<CupCakes>("CupCakes");
    // On a missing station the controller's cupCakes reference is left unset and the remaining
    // wiring of the level continues.
    if (!station) {
      Log::error(str("Restaurant scene '", sceneName_, "': no cupcake station 'CupCakes'."));
      return;
    }
    gm_->cupCakes = station;
    station->gameManager = gm_;
    station->parent = find("CupCakeCounter");
    station->cupcakeText = required<Text>("CupCakeText");
    if (auto unlocked = readBool(value("cupCakesUnlockedByDefault"))) station->byDefaultUnlock = *unlocked;
  }

  // Each bubble the scene uses sits just above the counter item its step points at ("tutorialBubbles":
  // object names by bubble number, "" for a bubble this scene does not use). Run once every part has
  // placed its objects.
  void placeTutorialBubbles() {
    // The position in the list is the bubble number. With {"Stove", "", "Plate"}, bubble 0 goes
    // over Stove, bubble 1 stays where the data put it and bubble 2 goes over Plate.
    const std::vector<std::string> targets = readTexts(value("tutorialBubbles"));
    const std::optional<Vec3> lift = readVector(value("tutorialBubbleLift"));
    const std::vector<Ref<GameObject>>& bubbles = tutorial_->bgsForTutorial;
    for (size_t n = 0; n < targets.size(); ++n) {
      if (targets[n].empty()) continue;
      GameObject* target = find(targets[n]);
      // An unresolved target is passed over before the bubble is checked, so the error below is
      // logged just for targets that exist.
      if (!target) continue;
      if (n >= bubbles.size() || !bubbles[n]) {
        Log::error(
            str("Restaurant scene '", sceneName_, "': no tutorial bubble ", n, " to put over '", targets[n], "'."));
        continue;
      }
      // With a target at (2, 3, 0) and a lift of (0, 1, 0) the bubble lands at (2, 4, 0). Without
      // a lift it sits exactly on the target. The position is copied once, so a target moved later
      // does not take its bubble along.
      bubbles[n]->transform().setPosition(target->transform().position() + lift.value_or(Vec3{}));
    }
  }

  // A label or image the wiring needs; its absence is a data error.
  template <typename T>
  T* required(const std::string& name) const {
    // Two failures end in null: the object is absent, for which nothing is logged at this level,
    // or it lacks the component, which is logged here. Callers store the result unchecked. The
    // message knows two kinds, so a T other than Text is reported as an image.
    GameObject* object = find(name);
    T* component = object ? object->getComponent<T>() : nullptr;
    if (object && !component)
      Log::error(str("Restaurant scene '", sceneName_, "': '", name, "' has no ",
                     std::is_same_v<T, Text> ? "label" : "image", "."));
    return component;
  }

  // The operations the buttons of the data can name.
  void bindButtons() {
    using Call = Operation;
    // The handlers outlive this builder, so they capture these references by value and must not
    // capture the builder itself or its raw pointers. The boost reference may be empty, as
    // autoServe_ is null in a scene without the button; its operations are registered all the
    // same.
    const Ref<GameManager> gm(gm_);
    const Ref<UiMAnager> ui(ui_);
    // These helpers turn a member function into a button operation. onBoostDialog is the variant
    // for methods that take a GameObject, the others are for methods without parameters.
    auto onGm = [gm](void (GameManager::*op)()) { return SceneObjectReader::callOn(gm, op); };
    auto onUi = [ui](void (UiMAnager::*op)()) { return SceneObjectReader::callOn(ui, op); };
    const Ref<GameComplete> end(complete_);
    const Ref<Tutorial> guide(tutorial_);
    auto onEnd = [end](void (GameComplete::*op)()) { return SceneObjectReader::callOn(end, op); };
    const Ref<AutoServeCustomerBoost> boost(autoServe_);
    auto onBoost = [boost](void (AutoServeCustomerBoost::*op)()) { return SceneObjectReader::callOn(boost, op); };
    auto onBoostDialog = [boost](void (AutoServeCustomerBoost::*op)(GameObject*)) {
      return SceneObjectReader::callOnWith(boost, op);
    };
    std::map<std::string, Call> operations = {
        {"clickOnPowerUp", onBoost(&AutoServeCustomerBoost::clickOnPowerUp)},
        {"clickOnOkButton", onBoost(&AutoServeCustomerBoost::clickOnOkButton)},
        {"clickOnCrossButtonOfDialogue", onBoostDialog(&AutoServeCustomerBoost::clickOnCrossButtonOfDialogue)},
        {"clickOnCrossButtn", onBoostDialog(&AutoServeCustomerBoost::clickOnCrossButtn)},
        {"clickOnPauseButton", onUi(&UiMAnager::clickOnPauseButton)},
        {"clickOnContineuButton",
         [ui](GameObject* dialog) {
           // Written out because the method takes the object given to the operation; the alive()
           // test makes a press do nothing once the UI controller is gone.
           if (ui.alive()) ui->clickOnContineuButton(dialog);
         }},
        {"clickOnExitButton", onUi(&UiMAnager::clickOnExitButton)},
        {"clickOnRestartButton", onUi(&UiMAnager::clickOnRestartButton)},
        {"clickOnYesEnergyButton", onUi(&UiMAnager::clickOnYesEnergyButton)},
        {"clickOnToggleSound", onUi(&UiMAnager::clickOnToggleSound)},
        {"clickOnToggleMusic", onUi(&UiMAnager::clickOnToggleMusic)},
        {"OnGirlPopupClicked", onUi(&UiMAnager::OnGirlPopupClicked)},
        {"clickOnBuyButtonOfWarningDialogue", onGm(&GameManager::clickOnBuyButtonOfWarningDialogue)},
        {"clickOnNoButtonOdWarningDialogue", onGm(&GameManager::clickOnNoButtonOdWarningDialogue)},
        {"clickOnCrossButtonOfShop", onGm(&GameManager::clickOnCrossButtonOfShop)},
        {"clickOnLikeButton", onGm(&GameManager::clickOnLikeButton)},
        {"clickOnDontLikeButton", onGm(&GameManager::clickOnDontLikeButton)},
        {"clickOnNotNow", onGm(&GameManager::clickOnNotNow)},
        {"clickOnReplay", onEnd(&GameComplete::clickOnReplay)},
        {"clickOnHome", onEnd(&GameComplete::clickOnHome)},
        {"clickOnNext", onEnd(&GameComplete::clickOnNext)},
        {"clickOnWatch", onEnd(&GameComplete::clickOnWatch)},
        {"calickOnSkipLevelWatchVedio", onEnd(&GameComplete::calickOnSkipLevelWatchVedio)},
        {"openFacebookPage", onEnd(&GameComplete::openFacebookPage)},
        {"clickOnOnButton",
         [guide](GameObject* objectToOff) {
           if (guide.alive()) guide->clickOnOnButton(objectToOff);
         }},
        {"toggleTutorial",
         [guide](GameObject*) {
           // The object argument is dropped here, as toggleTutorial() takes none.
           if (guide.alive()) guide->toggleTutorial();
         }},
    };
    // Added last, so an operation from the shop or a part replaces a built-in one of the same
    // name.
    for (const auto& [name, operation] : extraOperations_) operations[name] = operation;
    reader_.bindButtons(operations);
  }

  std::string sceneName_;
  SceneObjectReader reader_;
  std::map<std::string, Operation> extraOperations_;
  std::vector<JsonDocument> documents_;
  // Both refer to the restaurant.json document held by build(), so they are usable just while it
  // runs. If the file could not be loaded they keep their default state and value() finds nothing.
  JsonNode root_;
  JsonNode section_;

  // Null until makeControllers() runs. The pointers from targeted_ down stay null in a scene that
  // lacks their object, so check them before use.
  GameManager* gm_ = nullptr;
  GameComplete* complete_ = nullptr;
  UiMAnager* ui_ = nullptr;
  Tutorial* tutorial_ = nullptr;
  TargetedScript* targeted_ = nullptr;
  TimerOrCustomer* timer_ = nullptr;
  Combo* combo_ = nullptr;
  PowerUp* powerUp_ = nullptr;
  AutoServeCustomerBoost* autoServe_ = nullptr;
};

}  // namespace

void buildRestaurantScene(Engine& engine, const std::string& sceneName) {
  // Comes first so that the objects shared between scenes exist before anything here is built. The
  // builder on the next line is a temporary, and its documents and lookup state go with it when
  // build() returns.
  ensurePersistentObjects(engine);
  RestaurantBuilder(engine, sceneName).build();
}

}  // namespace zestoria
