/*
 * Builds the menu scene from one JSON layout: it makes the object tree, adds components to named
 * objects, and then connects those components to each other and to the buttons. MenuBuilder does
 * this in a single build() pass whose stages share pointer fields: the early stages fill them, and
 * the wiring and button stages read them, so the stages cannot be reordered freely. A component
 * whose object is not in the layout stays null, and the wiring skips it. A missing or malformed
 * layout ends the build with a logged error and no menu.
 */
#include "scenes/MenuScene.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "menus/ComingUpThings.h"
#include "level/Tutorial.h"
#include "menus/Level.h"
#include "menus/LevelManager.h"
#include "menus/LocalizationManager.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuUI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/PathAnimation.h"
#include "platform/PointPath.h"
#include "platform/Resources.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "rewards/BoostsManager.h"
#include "rewards/CustomerBoost.h"
#include "rewards/DoubleCoinsBoost.h"
#include "rewards/EnergyHandler.h"
#include "rewards/GenerateGifts.h"
#include "rewards/NuDailyBonus.h"
#include "rewards/SetProfileValues.h"
#include "rewards/RewardedCoins.h"
#include "rewards/RewardedGems.h"
#include "rewards/RewardedTicket.h"
#include "rewards/Shop.h"
#include "rewards/SpinWheel.h"
#include "rewards/StoveBoost.h"
#include "rewards/StoveInstantBoost.h"
#include "scenes/ConsentPanel.h"
#include "scenes/MenuDecorations.h"
#include "scenes/MenuDownloads.h"
#include "scenes/MenuUpgradeShop.h"
#include "scenes/MenuWorldsAndBuffet.h"
#include "scenes/PersistentObjects.h"
#include "scenes/SceneData.h"
#include "scenes/SceneObjectReader.h"
#include "scenes/ShopWiring.h"
#include "services/Consent.h"
#include "services/NotificationExample.h"
#include "upgrades/UpgradeItemsManager.h"

namespace zestoria {
namespace {

constexpr const char* kSceneData = "scenes/menu";
// The worlds are numbered from 0 in object names, "World0" to "World4", and in the view column of
// the level table.
constexpr int kWorlds = 5;
constexpr int kBoosts = 4;
// The stock each boost place raises on a purchase: no burn, instant cooking, no angry customers,
// double coins.
constexpr int32_t kBoostNumbers[kBoosts] = {1, 2, 3, 4};
constexpr Vec2 kLevelButtonSize{130, 130};
constexpr Color kLevelTextColor = Color::white();
// The label sits below the star row. The stars are centred at y = -85 and are 40 high, so they end
// at -105; the label is 50 high, so its top is at -135 + 25 = -110, which leaves a gap of 5.
constexpr Vec3 kKeyLabelOffset{0, -135, 0};
constexpr Vec2 kKeyLabelSize{140, 50};
constexpr int kKeyLabelFontSize = 36;
constexpr Color kKeyLabelColor{0.23f, 0.16f, 0.12f, 1};

// The languages the picker's buttons name, as "SetLanguge(<file>)".
const char* const kLanguageFiles[] = {"localizedText_en.json",   "localizedText_japanes.json", "localizedText_korean.json",
                                      "localizedText_indonesia.json", "localizedText_thai.json", "localizedText_turkish.json",
                                      "localizedText_russia.json"};

// Used once per load of the menu. Its raw pointers serve only while the scene is being built; what
// has to last longer, such as a button operation, holds a Ref instead.
class MenuBuilder final {
 public:
  explicit MenuBuilder(Engine& engine) : reader_(engine, "Menu scene") {}

  // Runs the stages in the order their results are needed. Nodes must exist before components are
  // added to them, and components must exist before they are wired or bound to buttons.
  void build() {
    std::optional<JsonDocument> doc = Resources::loadJson(kSceneData);
    if (!doc || !doc->root().isObject()) {
      Log::error("Menu scene: assets/scenes/menu.json is missing or not an object; the menu is empty.");
      return;
    }
    // The node is kept in a field for the other stages, which all run inside this call while the
    // document is still in scope.
    root_ = doc->root();
    reader_.defineSprites(root_.member("sprites"));
    // The attachers must be known before the tree is built, because the layout's boost places ask
    // for them by name during that step.
    addAttachers();
    reader_.buildNodes(root_.member("tree"), nullptr);
    makeScrollViews();
    // Creation order is start order: the level buttons first (they enable the map controller), then
    // the map controller, whose start-up thus runs before the menu's consent start-up of the same
    // load (docs/content.md, the menu scene).
    makeLevelButtons();
    makeComponents();
    wire();
    bindButtons();
    buildMenuDecorations(reader_, root_);
    // The download nodes are made after the button binding, so that stage attaches its own
    // listeners.
    buildMenuDownloads(reader_, root_);
  }

 private:
  // Reads one entry of the layout's "values" member. Callers treat the entry as optional: they
  // fall back to an empty text or leave the component's default in place.
  JsonNode value(const char* name) const { return root_.member("values").member(name); }
  GameObject* find(const std::string& name) const { return reader_.find(name); }
  template <typename T>
  T* componentOn(const std::string& name) const {
    // Looks up a component that should already be there and, unlike componentOnNew, never adds
    // one. An object without the component is logged here; in either failing case the result is
    // null, which callers store or test.
    GameObject* object = find(name);
    T* component = object ? object->getComponent<T>() : nullptr;
    if (object && !component) Log::error("Menu scene: '" + name + "' lacks a component the wiring needs.");
    return component;
  }

  // The boost places name their boost in the layout.
  void addAttachers() {
    // The concrete types are attached here, while the wiring later fetches them through their
    // common base as Boosts, so it does not need to know which boost stands at which place.
    reader_.addAttacher("StoveBoost", [](GameObject* o) { o->addComponent<StoveBoost>(); });
    reader_.addAttacher("StoveInstantBoost", [](GameObject* o) { o->addComponent<StoveInstantBoost>(); });
    reader_.addAttacher("CustomerBoost", [](GameObject* o) { o->addComponent<CustomerBoost>(); });
    reader_.addAttacher("DoubleCoinsBoost", [](GameObject* o) { o->addComponent<DoubleCoinsBoost>(); });
  }

  void makeScrollViews() {
    for (int w = 0; w < kWorlds; ++w) {
      GameObject* view = find("World" + std::to_string(w));
      if (!view) continue;
      auto* scroll = view->addComponent<ScrollRect>();
      scroll->content = find("World" + std::to_string(w) + "Content");
      // Both lists grow together, so one index means the same world in each. With all five worlds
      // in the layout, the index equals the world's number.
      views_.push_back(view);
      scrolls_.push_back(scroll);
    }
  }

  // One button per row of the "levels" table: level, view (-1: the buffet popup), x, y,
  // requiredKeys, slotKeys, valueOfScroll.
  void makeLevelButtons() {
    const JsonNode rows = root_.member("levels");
    // The picture name is read once and used twice per button: as the first face and as the
    // level's lockImage.
    const std::string lock = readText(value("lockImage")).value_or("");
    for (size_t i = 0; i < rows.count(); ++i) {
      const JsonNode row = rows.at(i);
      auto level = row.at(0).asInt();
      auto view = row.at(1).asInt();
      auto x = row.at(2).asDouble();
      auto y = row.at(3).asDouble();
      auto need = row.at(4).asInt();
      auto slot = row.at(5).asInt();
      auto scroll = row.at(6).asDouble();
      // The tests on the optionals ask whether a value is present, so a coordinate of 0 is
      // accepted. The level must also continue the count: with two levels made, the next row has
      // to say 3. This keeps level n at index n - 1 of levels_. The return also leaves out the key
      // labels, which are made after the last row.
      if (!level || !view || !x || !y || !need || !slot || !scroll || *level != static_cast<int>(levels_.size()) + 1) {
        Log::error(str("Menu scene: ", row.path(), " is not a row for level ", levels_.size() + 1, "; the map stops there."));
        return;
      }
      // A negative view places the button in the buffet popup; otherwise the button becomes a
      // child of that world's scrolled content, so its position is relative to that content.
      GameObject* parent = *view < 0 ? find("BuffetTables") : find("World" + std::to_string(*view) + "Content");
      if (!parent) return;
      // The parts are named after their level, such as "Level12Ring" or "Level12Star0", which
      // keeps the names distinct between buttons.
      const std::string name = "Level" + std::to_string(*level);
      GameObject* button = reader_.create(name, parent);
      button->transform().setLocalPosition({static_cast<float>(*x), static_cast<float>(*y), 0});
      button->transform().setSize(kLevelButtonSize);
      Image* face = button->addComponent<Image>(lock);

      GameObject* ring = reader_.create(name + "Ring", button);
      // The ring lies over the button's face, so it must not take the taps meant for the button.
      // The stars and the key are set up the same way.
      ring->addComponent<Image>("levelRing")->setTapTarget(false);
      ring->setActive(false);
      GameObject* text = reader_.create(name + "Text", button);
      text->transform().setSize(kLevelButtonSize);
      Text* label = text->addComponent<Text>(std::to_string(*level), 52);
      label->setColor(kLevelTextColor);
      label->setAlignment(TextAlign::MiddleCenter);
      GameObject* stars = reader_.create(name + "Stars", button);
      stars->transform().setLocalPosition({0, -85, 0});
      for (int s = 0; s < 3; ++s) {
        GameObject* star = reader_.create(name + "Star" + std::to_string(s), stars);
        // The stars stand at x = -44, 0 and 44; at 40 wide they leave gaps of 4.
        star->transform().setLocalPosition({-44.0f + 44.0f * s, 0, 0});
        star->transform().setSize({40, 40});
        auto* image = star->addComponent<Image>("starEarned");
        image->setTapTarget(false);
        // A star starts hidden by switching off its picture while its object stays active. The
        // ring and the key start as inactive objects instead.
        image->setEnabled(false);
      }
      GameObject* key = reader_.create(name + "Key", button);
      key->transform().setLocalPosition({55, 55, 0});
      key->addComponent<Image>("iconKey")->setTapTarget(false);
      key->setActive(false);

      auto* l = button->addComponent<Level>();
      l->levelNumber = *level;
      l->requiredKeys = *need;
      l->slotKeys = *slot;
      // Buffet rows carry view -1, which is no valid index, so it becomes 0 here; other view
      // numbers are kept.
      l->scrolViewNumber = std::max(0, *view);
      l->valueOfScroll = static_cast<float>(*scroll);
      l->lockImage = lock;
      l->unlockLevelStone = readText(value("unlockLevelStone")).value_or("");
      l->completeLevelStone = readText(value("completeLevelStone")).value_or("");
      l->selfImage = face;
      // From here on the level component receives the parts made above, so it can change them
      // without searching by name.
      l->whiteCircle = ring;
      l->text = text;
      l->starParent = stars;
      l->keyObject = key;
      // The push comes after the row has been handled completely, so the size of the list is the
      // number of finished levels, which the row check relies on.
      levels_.push_back(l);
    }
    makeKeyLabels();
  }

  // The last button of a world shows the stars held over the stars that open the next world.
  void makeKeyLabels() {
    for (size_t i = 0; i < levels_.size(); ++i) {
      Level* l = levels_[i];
      // A level is the last of its world when no level follows or the next one lies in another
      // view. The size test comes first, so the list is not read past its end. Views 0, 0, 1 mark
      // the second and third levels.
      const bool lastOfWorld = i + 1 == levels_.size() || levels_[i + 1]->scrolViewNumber != l->scrolViewNumber;
      // The label is left out when the next world asks for no more keys than this level does: 10
      // required and 10 in slotKeys gives none, 10 and 15 gives one.
      if (!lastOfWorld || l->slotKeys <= l->requiredKeys) continue;
      GameObject* keys = reader_.create("Level" + std::to_string(l->levelNumber) + "Keys", l->gameObject());
      keys->transform().setLocalPosition(kKeyLabelOffset);
      keys->transform().setSize(kKeyLabelSize);
      Text* label = keys->addComponent<Text>("", kKeyLabelFontSize);
      label->setColor(kKeyLabelColor);
      label->setAlignment(TextAlign::MiddleCenter);
      GameObject* icon = reader_.create("Level" + std::to_string(l->levelNumber) + "KeysIcon", keys);
      // Half the label's width plus 20 puts the icon's centre at x = -90. The icon is 40 wide, so
      // its right edge at -70 meets the label's left edge.
      icon->transform().setLocalPosition({-kKeyLabelSize.x / 2 - 20, 0, 0});
      icon->transform().setSize({40, 40});
      icon->addComponent<Image>("iconKey")->setTapTarget(false);
      // The text starts empty, and the level reaches it through this field. Levels without a label
      // do not get the field set here.
      l->keyStatus = label;
    }
  }

  // Creates the controllers in two ways. Those tied to a layout object go through componentOnNew
  // and may end up null; the menu interface, the daily bonus, the boosts manager and the consent
  // panel get objects made here, so the wiring uses them without a null test. Keep that
  // distinction when moving one of them from one group to the other.
  void makeComponents() {
    map_ = componentOnNew<LevelManager>("LevelSelection");
    menu_ = componentOnNew<MainMenu>("MainMenuScreen");
    GameObject* ui = reader_.create("MainMenuUI", nullptr);
    ui_ = ui->addComponent<MainMenuUI>();
    // This shares the object of the menu interface, so the two live and die together.
    notification_ = ui->addComponent<NotificationExample>();
    profile_ = componentOnNew<SetProfileValues>("AchievementsDialogue");
    energy_ = componentOnNew<EnergyHandler>("EnergySlot");
    shop_ = componentOnNew<Shop>("ShopDialogue");
    bonus_ = reader_.create("DailyBonus", nullptr)->addComponent<NuDailyBonus>();
    wheel_ = componentOnNew<SpinWheel>("SpinWheel");
    comingUp_ = componentOnNew<ComingUpThings>("ComingUpButton");
    upgrades_ = componentOnNew<UpgradeItemsManager>("UpgradeLayer");
    boosts_ = reader_.create("BoostsManager", nullptr)->addComponent<BoostsManager>();
    gifts_ = componentOnNew<GenerateGifts>("GiftBox");
    if (GameObject* guide = find("MenuTutorial")) tutorial_ = guide->addComponent<Tutorial>();
    // On its own object: a later load's copy destroys its object once it has switched the panels.
    reader_.create("LocalizationManager", nullptr)->addComponent<LocalizationManager>();
    // The map object is passed in as the one an answer enables, and the loading overlay as the one
    // an answer shows.
    consent_ = buildConsentPanel(nullptr, find("LevelSelection"), find("Loading"));
    // The language manager shows it when it is to be asked (docs/content.md, the menu scene).
    consent_->gameObject()->setActive(false);
  }

  template <typename T>
  T* componentOnNew(const std::string& name) {
    // Adds a new component on each call, so it must be called once per component; later lookups go
    // through the stored pointer or componentOn. The result is null when the layout has no such
    // object.
    GameObject* object = find(name);
    return object ? object->addComponent<T>() : nullptr;
  }

  // Fills in the references between components. It runs after all of them are made because the
  // references go both ways: the menu needs the interface, for instance, and the interface needs
  // the menu.
  void wire() {
    for (Level* l : levels_) l->levelManager = map_;
    if (map_) wireMap(*map_);
    if (menu_) {
      menu_->maineMenuUI = ui_;
      menu_->levelSelection = find("LevelSelection");
      menu_->shop = shop_;
    }
    // No null test is needed here, since makeComponents creates the interface on an object of its
    // own.
    wireMenuInterface(*ui_);
    if (energy_) {
      energy_->mainMenuUI = ui_;
      energy_->energyForShowOnBar = componentOn<Image>("EnergyIcon");
      energy_->textForEnergy = componentOn<Text>("EnergyText");
      energy_->textForEnergyTimer = componentOn<Text>("EnergyTimerText");
      // A number is copied only when the layout has it; otherwise the energy handler keeps its own
      // default.
      if (auto minutes = value("energyRefillTimer").asInt()) energy_->energyRefillTimer = *minutes;
      if (auto most = value("energyBuyAndAdd").asInt()) energy_->energyBuyAndAdd = *most;
      if (auto gems = value("gemsPerEnergy").asInt()) energy_->gemsPerEnergy = *gems;
      energy_->energyBuyDialogue = find("EnergyDialogue");
      energy_->shopDialogue = find("ShopDialogue");
      energy_->buyButtonOfBuyEnergy = find("BuyEnergyButton");
      energy_->energyBuyInfo = componentOn<Text>("EnergyBuyInfo");
      energy_->textForEnergyRefillTimer = componentOn<Text>("RefillTimer");
      energy_->fullEnergyText = componentOn<Text>("FullEnergyText");
    }
    wireRewards();
    if (comingUp_) comingUp_->pageToOpen = find("ComingUpPage");
    wireLevelStart();
    wireShopAndRewards();
    wireWorldsAndBuffet(reader_, root_, map_, ui_);
  }

  // The upgrade shop, the boost places, the gift box and the tutorial hand.
  void wireLevelStart() {
    // The upgrade shop has its own wiring function, which receives the map controller even if that
    // is null.
    if (upgrades_) wireUpgradeShop(reader_, root_, *upgrades_, map_);
    boosts_->levelManager = map_;
    // The places are named "Boost0" to "Boost3", while their stock numbers run from 1 to 4: for b
    // = 2 the name is "Boost2" and the number is 3. A place that is not found is not added to the
    // manager's list.
    for (int b = 0; b < kBoosts; ++b) {
      const std::string name = "Boost" + std::to_string(b);
      Boosts* boost = componentOn<Boosts>(name);
      if (!boost) continue;
      boost->boostsManager = boosts_;
      boost->textForNumberOfBoosts = componentOn<Text>(name + "CounterText");
      boost->counter = find(name + "Counter");
      boost->locks = find(name + "Lock");
      boost->boostNumber = kBoostNumbers[b];
      boosts_->boosts.push_back(boost);
    }
    if (tutorial_) tutorial_->hand = find("MenuTutorialHand");
  }

  // The shop, the boost dialogs of the target screen and the map's reward buttons.
  void wireShopAndRewards() {
    if (shop_) {
      shop_->levelManager = map_;
      wireShop(*shop_, reader_);
    }
    // The manager owns the shared dialog parts, while the loop below gives each boost the texts
    // that differ from place to place.
    BoostsManager& dialogs = *boosts_;
    dialogs.bootsDialogue = find("BoostDialogue");
    dialogs.dialogueInformationPart = find("BoostInformationPart");
    dialogs.dialogueInformation = find("BoostInfoDialogue");
    dialogs.moreCoinsRequiredObject = find("BoostMissingGems");
    dialogs.shop = find("ShopDialogue");
    dialogs.buyGemsButton = find("BoostGetGemsButton");
    dialogs.buyBoostButton = find("BoostBuyButton");
    dialogs.getFreeButton = find("BoostFreeButton");
    dialogs.textForStatment = componentOn<Text>("BoostStatementText");
    dialogs.textOfInformation = componentOn<Text>("BoostMissingText");
    dialogs.informationOfunlockItem = componentOn<Text>("BoostInfoText");
    dialogs.priceText = componentOn<Text>("BoostPriceText");
    const JsonNode texts = value("boostTexts");
    for (int b = 0; b < kBoosts; ++b) {
      Boosts* boost = componentOn<Boosts>("Boost" + std::to_string(b));
      if (!boost) continue;
      const std::vector<std::string> both = readTexts(texts.at(static_cast<size_t>(b)));
      // Each place needs exactly two texts, the description first and the unlock text second. With
      // another number neither is assigned and the place is logged.
      if (both.size() == 2) {
        boost->textForStatemt = both[0];
        boost->unlockReqString = both[1];
      } else {
        Log::error(str("Menu scene: values.boostTexts has no description and unlock text for Boost", b, "."));
      }
      // The first place uses the hint object that the map's target screen also refers to; the
      // others have arrows of their own, "Boost1Arrow" to "Boost3Arrow".
      if (b == 0)
        boost->targetScreenBoostTutorial = find("TargetBoostHint");
      else
        boost->pointingArrow = find("Boost" + std::to_string(b) + "Arrow");
    }

    // The paths must be built before the lookups below, which search for them under this holder.
    buildPaths(reader_, root_.member("rewardPaths"), "RewardPaths");
    GameObject* paths = find("RewardPaths");
    // The search is limited to children of the holder, so an object of the same name elsewhere in
    // the scene is not picked up. A missing holder, child or component gives null.
    auto path = [&](const std::string& name) -> PointPath* {
      GameObject* object = paths ? paths->findChild(name) : nullptr;
      return object ? object->getComponent<PointPath>() : nullptr;
    };
    // Sets the flying-reward fields by naming rule: "RewardedCoins" leads to the object
    // "RewardedCoinsFlyer" and the path "RewardedCoinsPath". The button's own object serves as
    // gemsButton whatever the currency is.
    auto flight = [&](RewardedVideoButton& button, const std::string& name) {
      button.gemsButton = button.gameObject();
      button.GemsImg = find(name + "Flyer");
      button.gemsPoints = path(name + "Path");
    };
    // These buttons are optional. Their components are not kept in builder fields, since no later
    // stage needs them.
    if (GameObject* coinsButton = find("RewardedCoinsButton")) {
      auto* coins = coinsButton->addComponent<RewardedCoins>();
      coins->_mainMenuUI = ui_;
      flight(*coins, "RewardedCoins");
    }
    if (GameObject* gemsButton = find("RewardedGemsButton")) {
      auto* gems = gemsButton->addComponent<RewardedGems>();
      gems->_mainMenuUI = ui_;
      flight(*gems, "RewardedGems");
    }
    if (GameObject* ticketButton = find("RewardedTicketButton")) {
      auto* ticket = ticketButton->addComponent<RewardedTicket>();
      ticket->ticketsText = componentOn<Text>("TicketsText");
      // The ticket button also gets the popup and the text that the map controller uses for
      // tickets.
      ticket->parent = find("TicketsPopup");
      flight(*ticket, "RewardedTicket");
    }
  }

  // Hands the map controller its collaborators, its lists and its popups. The objects may be null
  // when the layout lacks them.
  void wireMap(LevelManager& map) {
    map.mainMenu = menu_;
    map.mainMenuUi = ui_;
    // The order of levels_ is passed on unchanged, so the controller's list follows the level
    // numbers.
    for (Level* l : levels_) map.level.push_back(l);
    map.notification = notification_;
    map.setProfileValues = profile_;
    // The two loops add views and scrolls in the same order, so an index into one list fits the
    // other.
    for (GameObject* view : views_) map.scrolViews.push_back(view);
    for (ScrollRect* scroll : scrolls_) map.scrollValueBar.push_back(scroll);
    map.Image1 = find("Image1");
    map.Image2 = find("Image2");
    map.Image3 = find("Image3");
    map.Image4 = find("Image4");
    map.Image5 = find("Image5");
    map.BuffetButton = find("BuffetButton");
    map.PointingArrowBuffetButton = find("PointingArrowBuffetButton");
    map.ticketsText = componentOn<Text>("TicketsText");
    map.nativeAdObject = find("NativeAdSlot");
    map.spinWheelObject = find("SpinWheel");
    map.upgradeItemManager = upgrades_;
    map.boostManager = boosts_;
    map.BonusLevel3OonEachSubLevel = find("GiftBox");
    wireTargetScreen(map);
    map.BuffetPopup = find("BuffetPopup");
    map.TicketsPopup = find("TicketsPopup");
    map.MapScrollButtonsPopup = find("MapScrollButtonsPopup");
    map.UnlockedLevelPopup = find("UnlockedLevelPopup");
    map.starsText = componentOn<Text>("StarsText");
    map.starsInText = componentOn<Text>("StarsInText");
    // The world pictures are numbered from 1, unlike the scroll views: "WorldPicture1" is added
    // first. A picture that is not found still takes its place in the list as null.
    for (int w = 1; w <= 5; ++w) map.levelsImages.push_back(find("WorldPicture" + std::to_string(w)));
    map.noJobAvaiableDialogue = find("NoJobDialogue");
    map.informationDialogue = find("InformationDialogue");
    map.informationDialogueText = componentOn<Text>("InformationText");
    // The map's settings and exit dialogs are the menu's own.
    map.SettingsDialogue = find("SettingsDialogue");
    map.ExitDialogue = find("ExitDialogue");
    map.RewardedPopup = find("RewardedPopup");
    map.RewardedCoinsPopup = find("RewardedCoinsPopup");
    map.LanguageSelection = find("LanguageSelection");
    map.OldUsersPopups = find("OldUsersPopups");
    map.WhatsnewPopup = find("WhatsnewPopup");
    // The pages come from the reader's numbered list, so the layout decides how many there are.
    for (GameObject* page : reader_.numbered("WhatsNewPage")) map.WhatsNewSubParts.push_back(page);
  }

  // The fill writes the level screen's objects; the buffet and objective screens show their own.
  void wireTargetScreen(LevelManager& map) {
    map.targetScreen = find("TargetScreen");
    map.targetScreenBuffet = find("TargetScreenBuffet");
    map.ObjectiveScreen = find("ObjectiveScreen");
    map.targetScreenTutorial = find("TargetUpgradeHint");
    map.targetScreenBoostTutorial = find("TargetBoostHint");
    map.arrows = find("TargetArrows");
    // This is the same object as the first boost place, which wireLevelStart sets up as a boost.
    map.ItemBosst = find("Boost0");
    map.LevelObjectivePopup = find("LevelObjectivePopup");
    map.targetContent = find("TargetContent");
    map.upgradeButton = find("UpgradeButton");
    map.playButton = find("TargetPlayButton");
    map.placeOfPlayButton = find("PlaceOfPlayButton");
    map.shopDialog = find("ShopDialogue");
    map.playButton_ObjectiveScreen = componentOn<Image>("ObjectivePlayButton");
    map.playButtonEnergy = readText(value("playButtonEnergy")).value_or("");
    map.playButtonGems = readText(value("playButtonGems")).value_or("");
    map.bonusLevel1 = readText(value("bonusLevel1")).value_or("");
    map.bonusLevel2 = readText(value("bonusLevel2")).value_or("");
    // The result is stored even when it is null, so key k keeps its position in the list. The star
    // loop below works the same way.
    for (int k = 0; k < 3; ++k) map.keysOnLevelTarget.push_back(componentOn<Image>("TargetKey" + std::to_string(k)));
    map.textForLevelNumber = componentOn<Text>("TargetLevelText");
    map.targetText = componentOn<Text>("TargetCount");
    map.notificationText = componentOn<Text>("TargetSentence");
    map.timerText = componentOn<Text>("TargetTimerText");
    map.timeRedStrip = find("TargetRedStrip");
    map.timer = componentOn<Image>("TargetTimerIcon");
    map.targetImage = componentOn<Image>("TargetIcon");
    map.sideTarget = componentOn<Image>("SideTargetIcon");
    map.fillerOfLevelCounter = componentOn<Image>("TargetStarFill");
    for (int s = 0; s < 3; ++s) map.levelCounterStars.push_back(componentOn<Image>("TargetStar" + std::to_string(s)));
    map.levelCounterStarSprite = readTexts(value("levelCounterStarSprite"));
    map.targetedIcons = readTexts(value("targetedIcons"));
    map.sideTargetImages = readTexts(value("sideTargetImages"));
    map.centerPoint = find("TargetCenter");
    map.leftPoint = find("TargetLeft");
    map.rightPoint = find("TargetRight");
  }

  // Gives the menu interface its screens, dialogs, bar texts and pictures. Several objects, such
  // as the loading overlay and the shop, are shared with other components, so renaming one in the
  // layout affects more than one lookup.
  void wireMenuInterface(MainMenuUI& ui) {
    ui.mainMenu = menu_;
    ui.energyHandler = energy_;
    ui.mainMenuScreen = find("MainMenuScreen");
    ui.levelSelectionScreen = find("LevelSelection");
    ui.loading = find("Loading");
    ui.texts = componentOn<Text>("LoadingText");
    ui.fillLoadingImage = componentOn<Image>("LoadingBar");
    ui.store = find("ShopDialogue");
    ui.settingsButtons = find("SettingsButtons");
    ui.exitDialogue = find("ExitDialogue");
    // One target position is added per numbered object, in the order the reader returns them.
    for (GameObject* target : reader_.numbered("FanPosition")) ui.buttonsPosition.push_back(target);
    ui.settingDialogue = find("SettingsDialogue");
    // The dialog was switched off after it was built, so it is taken from the stored pointer and
    // not searched by name.
    ui.consentDialogue = consent_->gameObject();
    ui.gamecenterDialogue = find("GameCenterDialogue");
    ui.achievementsDialogue = find("AchievementsDialogue");
    ui.sound = componentOn<Image>("SettingsSoundPicture");
    ui.music = componentOn<Image>("SettingsMusicPicture");
    ui.coinsForShowOnBar = componentOn<Image>("CoinsIcon");
    ui.gemsForShowOnBar = componentOn<Image>("GemsIcon");
    ui.textForCoins = componentOn<Text>("CoinsText");
    ui.textForGems = componentOn<Text>("GemsText");
    ui.gameVersion = componentOn<Text>("VersionText");
    ui.soundImages = readTexts(value("soundImages"));
    ui.musicImages = readTexts(value("musicImages"));
    // Index 0 is the object for on and index 1 the one for off; the music pair below has the same
    // order.
    ui.soundOnOf = {find("SoundOn"), find("SoundOff")};
    ui.musicOnOf = {find("MusicOn"), find("MusicOff")};
    // Switched by the language manager, which finds this interface when it wakes and at every load.
    ui.Objectsforchqange = {find("MenuPanel"), find("BarPanel"), consent_->gameObject(), find("LanguagePicker")};
    ui.splash = find("Splash");
    ui.nativeAdObject = find("NativeAdSlot");
    ui.LanguageSelectionSettingsPopup = find("LanguagePicker");
  }

  // Builds a table from operation names to functions and lets the reader connect the layout's
  // buttons through it. The names must match the layout's text exactly, including the odd
  // spellings and any argument in brackets.
  void bindButtons() {
    using Operation = SceneObjectReader::Operation;
    // Operations run at later taps, when this builder is gone. They therefore capture these Refs
    // by value and not the raw pointer fields.
    const Ref<MainMenuUI> ui(ui_);
    const Ref<MainMenu> menu(menu_);
    const Ref<LevelManager> map(map_);
    const Ref<Shop> shop(shop_);
    const Ref<ComingUpThings> comingUp(comingUp_);
    // These helpers bind a member function to its component. The plain form is for functions
    // without parameters, and the With form is for those that take an object, such as the
    // dialog-closing ones.
    auto onUi = [ui](void (MainMenuUI::*op)()) { return SceneObjectReader::callOn(ui, op); };
    auto onUiWith = [ui](void (MainMenuUI::*op)(GameObject*)) {
      return SceneObjectReader::callOnWith(ui, op);
    };
    auto onMap = [map](void (LevelManager::*op)()) { return SceneObjectReader::callOn(map, op); };
    std::map<std::string, Operation> operations = {
        {"clickOnPlayButton",
         [menu](GameObject*) {
           if (menu.alive()) menu->clickOnPlayButton();
         }},
        {"clickOnSettingsButton", onUi(&MainMenuUI::clickOnSettingsButton)},
        {"clickOnMoreApp", onUi(&MainMenuUI::clickOnMoreApp)},
        {"clickOnToggleSound", onUi(&MainMenuUI::clickOnToggleSound)},
        {"clickOnToggleMusic", onUi(&MainMenuUI::clickOnToggleMusic)},
        {"clickOnAboutUsOrShop", onUiWith(&MainMenuUI::clickOnAboutUsOrShop)},
        {"clickOnCrossOfDialogues", onUiWith(&MainMenuUI::clickOnCrossOfDialogues)},
        {"clickOnPlayOn", onUi(&MainMenuUI::clickOnPlayOn)},
        {"clickOnQuitButton", onUi(&MainMenuUI::clickOnQuitButton)},
        {"clickOnHomeButton", onUi(&MainMenuUI::clickOnHomeButton)},
        {"ClickOnCoinToPlus", onUi(&MainMenuUI::ClickOnCoinToPlus)},
        {"ClickOnGemsTopPlus", onUi(&MainMenuUI::ClickOnGemsTopPlus)},
        {"clickOnGetFreeCoins", onUi(&MainMenuUI::clickOnGetFreeCoins)},
        {"clickOnBuyEnergyDialogue", onUi(&MainMenuUI::clickOnBuyEnergyDialogue)},
        {"clickOnBuyEnergyButton", onUi(&MainMenuUI::clickOnBuyEnergyButton)},
        {"closeEnergyDialogue(0)",
         [ui](GameObject*) {
           if (ui.alive()) ui->closeEnergyDialogue(0);
         }},
        {"clickOnPrivacyButton", onUi(&MainMenuUI::clickOnPrivacyButton)},
        {"ContactUsClicked", onUi(&MainMenuUI::ContactUsClicked)},
        {"OnRateUsClicked", onUi(&MainMenuUI::OnRateUsClicked)},
        {"btnChangeLanguage", onUi(&MainMenuUI::btnChangeLanguage)},
        {"clinkOnGameCenter", onUi(&MainMenuUI::clinkOnGameCenter)},
        {"signInGameCenter", onUi(&MainMenuUI::signInGameCenter)},
        {"signOutGameCenter", onUi(&MainMenuUI::signOutGameCenter)},
        {"closeGameCenterDialogue", onUi(&MainMenuUI::closeGameCenterDialogue)},
        {"clickOnShowLeaderBoadCoins", onUi(&MainMenuUI::clickOnShowLeaderBoadCoins)},
        {"clickOnShowLeaderBoadGems", onUi(&MainMenuUI::clickOnShowLeaderBoadGems)},
        {"clickOnShowAchievments", onUi(&MainMenuUI::clickOnShowAchievments)},
        {"clickOnHideAchievments", onUi(&MainMenuUI::clickOnHideAchievments)},
        {"showAchievements", onUi(&MainMenuUI::showAchievements)},
        {"hideAchievements", onUi(&MainMenuUI::hideAchievements)},
        {"clickOnPlayButtonOfTargetScreen", onMap(&LevelManager::clickOnPlayButtonOfTargetScreen)},
        {"hideTargetScreen", onMap(&LevelManager::hideTargetScreen)},
        {"clickOnUpgradeButton", onMap(&LevelManager::clickOnUpgradeButton)},
        {"clickOnShowTargetContent", onMap(&LevelManager::clickOnShowTargetContent)},
        {"hideTargetScreenBuffet", onMap(&LevelManager::hideTargetScreenBuffet)},
        {"clickOnOkbuttonOfFindJob", onMap(&LevelManager::clickOnOkbuttonOfFindJob)},
        {"ShowBuffetPopup", onMap(&LevelManager::ShowBuffetPopup)},
        {"ShowMapScrollbuttonsPopup", onMap(&LevelManager::ShowMapScrollbuttonsPopup)},
        {"ShowMapScrollbuttonsPopupCross", onMap(&LevelManager::ShowMapScrollbuttonsPopupCross)},
        {"UnlockedLevelPopupCrossClicked", onMap(&LevelManager::UnlockedLevelPopupCrossClicked)},
        {"OnSettingsButtonClicked", onMap(&LevelManager::OnSettingsButtonClicked)},
        {"clickOnOkbuttonOfSettings", onMap(&LevelManager::clickOnOkbuttonOfSettings)},
        {"OnExitPopupOpenClicked", onMap(&LevelManager::OnExitPopupOpenClicked)},
        {"clickOnOkbuttonOfExit", onMap(&LevelManager::clickOnOkbuttonOfExit)},
        {"OnExitButtonClicked", onMap(&LevelManager::OnExitButtonClicked)},
        {"ShowWhyLevelCantOpenAssetBundle", onMap(&LevelManager::ShowWhyLevelCantOpenAssetBundle)},
        {"ShowRewardedPopupCross", onMap(&LevelManager::ShowRewardedPopupCross)},
        {"ShowRewardedCoinsPopupCross", onMap(&LevelManager::ShowRewardedCoinsPopupCross)},
        {"ShowLanguageSelectionCross", onMap(&LevelManager::ShowLanguageSelectionCross)},
        {"OnOldUsersPopupsClicekd", onMap(&LevelManager::OnOldUsersPopupsClicekd)},
        {"ShowWhatsnewPopupCross", onMap(&LevelManager::ShowWhatsnewPopupCross)},
        {"tapOnOpenPage", SceneObjectReader::callOn(comingUp, &ComingUpThings::tapOnOpenPage)},
        {"clickOnCrossButtonOfPage", SceneObjectReader::callOn(comingUp, &ComingUpThings::clickOnCrossButtonOfPage)},
        {"clickOnCrossButtonOfDialogue",
         [map](GameObject* dialogue) {
           if (map.alive()) map->clickOnCrossButtonOfDialogue(dialogue);
         }},
    };
    // The file name becomes part of the key, as in "SetLanguge(localizedText_en.json)", and a copy
    // of it is stored in the function, so each button passes its own language.
    for (const char* file : kLanguageFiles)
      operations[std::string("SetLanguge(") + file + ")"] = [ui, language = std::string(file)](GameObject*) {
        if (ui.alive()) ui->SetLanguge(language);
      };
    // The worlds count from 1 here, so the keys run from "ShowScrollPointFoodFactory(1)" to
    // "ShowScrollPointFoodFactory(5)", and the same number is passed on.
    for (int world = 1; world <= 5; ++world)
      operations["ShowScrollPointFoodFactory(" + std::to_string(world) + ")"] = [map, world](GameObject*) {
        if (map.alive()) map->ShowScrollPointFoodFactory(world);
      };
    // Three pages get an operation, numbered 1 to 3; there is none for page 0.
    for (int page = 1; page < 4; ++page)
      operations["ShowWhatsnewNextPopupClicked(" + std::to_string(page) + ")"] = [map, page](GameObject*) {
        if (map.alive()) map->ShowWhatsnewNextPopupClicked(page);
      };
    // Assigning through [] replaces an entry that has the same name, so names added from here on
    // win over earlier ones and must be distinct unless that is wanted.
    for (auto& [name, operation] : shopOperations(shop)) operations[name] = operation;
    const Ref<BoostsManager> boosts(boosts_);
    operations["BoostsManager.clickOnOkButton"] = SceneObjectReader::callOn(boosts, &BoostsManager::clickOnOkButton);
    operations["BoostsManager.clickOnCrossButtn"] =
        SceneObjectReader::callOnWith(boosts, &BoostsManager::clickOnCrossButtn);
    addUpgradeShopOperations(operations, upgrades_);
    addRewardOperations(operations);
    addWorldsAndBuffetOperations(operations, reader_, map_);
    // The binding comes last, once the helpers above have added their operations to the table.
    reader_.bindButtons(operations);
  }

  // The prize wheel, the daily bonus and the gift box.
  void wireRewards() {
    // The daily bonus is used without a null test because its object is made by the builder. The
    // wheel and the gift box depend on the layout and are tested below.
    bonus_->mainMenuUI = ui_;
    bonus_->dailySpin = find("DailyBonusDialogue");
    bonus_->notification = notification_;
    bonus_->ItemUnlockedBg = readText(value("dailyBonusTileReached")).value_or("");
    // The tiles are named by their day, 1 to 7.
    for (int day = 1; day < bonus_->lastDay; ++day)
      bonus_->ItemsBg.push_back(find("DailyBonusDay" + std::to_string(day)));
    for (GameObject* bubble : reader_.numbered("DailyBonusBubble")) bonus_->CharacterMsgs.push_back(bubble);
    for (GameObject* pose : reader_.numbered("DailyBonusChef")) bonus_->CharactersList.push_back(pose);
    bonus_->claimRewardImage = componentOn<Image>("DailyBonusGift");
    bonus_->ClaimButton = find("DailyBonusClaim");
    bonus_->DoubleRewardButton = find("DailyBonusDouble");
    // The field takes an object, but the lookup goes through the Text so that an object without
    // one is logged and not stored.
    if (Text* reward = componentOn<Text>("DailyBonusReward")) bonus_->TextReward = reward->gameObject();
    bonus_->reward = readTexts(value("dailyBonusRewards"));
    bonus_->price = readTexts(value("dailyBonusPrices"));
    if (wheel_) {
      wheel_->mainMenuUI = ui_;
      wheel_->dailySpin = find("SpinWheelDialogue");
      wheel_->claimRewardDialogue = find("SpinWheelClaimDialogue");
      wheel_->spin = find("SpinWheelPicture");
      wheel_->claimRewardImage = componentOn<Image>("SpinWheelClaimImage");
      wheel_->reward = readTexts(value("wheelRewards"));
      // The curves are given by name. An unknown name is logged and skipped, so the wheel chooses
      // among the remaining ones.
      for (const std::string& name : readTexts(value("wheelCurves"))) {
        if (std::optional<Ease> curve = easeNamed(name))
          wheel_->animationCurves.push_back(*curve);
        else
          Log::error("Menu scene: the wheel's curve '" + name + "' is not an easing curve; it is left out.");
      }
    }
    if (gifts_) wireGiftBox(*gifts_);
  }

  // Connects the gift box with its icons, flying pictures, paths and effects. The flight paths are
  // copied as lists of points, not as references to path objects.
  void wireGiftBox(GenerateGifts& gifts) {
    gifts.levelManager = map_;
    gifts.BonusLevel3OonEachSubLevel = find("GiftBoxPanel");
    for (GameObject* icon : reader_.numbered("GiftBoost")) gifts.boostGifts.push_back(icon);
    for (GameObject* icon : reader_.numbered("GiftCurrency")) gifts.currencyGifts.push_back(icon);
    gifts.coinOrDiamondToMove = find("GiftFlyingCurrency");
    gifts.boosterToMove = find("GiftFlyingBoost");
    gifts.gemsPoints = pathPoints("GemsPoints");
    gifts.coinsPoints = pathPoints("CoinsPoints");
    gifts.TicketsPoints = pathPoints("TicketsPoints");
    gifts.giftPoints = pathPoints("GiftPoints");
    gifts.boostEndPoints = pathPoints("BoostEndPoints");
    gifts.storeButton = find("MapStoreButton");
    gifts.CollectRewardButton = find("GiftClaimButton");
    // The effects are added before their objects are handed over below. A missing effect object is
    // passed over here.
    for (const char* name : {"GiftParticles", "GiftStars"})
      if (GameObject* effect = find(name)) effect->addComponent<ParticleEffect>();
    gifts.particles = find("GiftParticles");
    gifts.particleStars = find("GiftStars");
    gifts.popup = find("GiftBoxPicture");
    gifts.sunburst = find("GiftSunburst");
    if (GameObject* lid = find("GiftBoxCover")) {
      auto* path = lid->addComponent<PathAnimation>();
      path->points = pathPoints("GiftLidPath");
      if (auto seconds = value("giftLidSeconds").asDouble()) path->duration = static_cast<float>(*seconds);
      // The animation starts switched off, so the lid does not follow its path as soon as the menu
      // loads. The gift box receives the lid object and can reach the animation through it.
      path->setEnabled(false);
      gifts.cover = lid;
    }
    if (auto speed = value("giftSpeed").asDouble()) gifts.speed = static_cast<float>(*speed);
  }

  // A path of the layout's "paths" as world points.
  std::vector<Vec3> pathPoints(const char* name) const {
    // Reads the points straight from the layout, because the path objects for the same data are
    // made later, in buildMenuDecorations. Entries that are not points are skipped, and an error
    // is logged only if none remain.
    std::vector<Vec3> points;
    const JsonNode list = root_.member("paths").member(name);
    for (size_t i = 0; i < list.count(); ++i)
      if (auto point = readVector(list.at(i))) points.push_back(*point);
    if (points.empty()) Log::error(str("Menu scene: the layout has no path '", name, "'."));
    return points;
  }

  // Adds the operations of the wheel, the daily bonus and the gift box. A component that is null
  // still gets its entries here, made from an empty Ref.
  void addRewardOperations(std::map<std::string, SceneObjectReader::Operation>& operations) const {
    const Ref<SpinWheel> wheel(wheel_);
    const Ref<NuDailyBonus> bonus(bonus_);
    const Ref<GenerateGifts> gifts(gifts_);
    operations["clickOnSpinbutton"] = SceneObjectReader::callOn(wheel, &SpinWheel::clickOnSpinbutton);
    // The class name is part of the key because the wheel and the daily bonus both have giveReward
    // and clickOnCrossButton. With bare names the later entry would replace the earlier one.
    operations["SpinWheel.giveReward"] = SceneObjectReader::callOn(wheel, &SpinWheel::giveReward);
    operations["SpinWheel.clickOnCrossButton"] = SceneObjectReader::callOn(wheel, &SpinWheel::clickOnCrossButton);
    operations["NuDailyBonus.giveReward"] = SceneObjectReader::callOn(bonus, &NuDailyBonus::giveReward);
    operations["OnDoubleRewardClicked"] = SceneObjectReader::callOn(bonus, &NuDailyBonus::OnDoubleRewardClicked);
    operations["NuDailyBonus.clickOnCrossButton"] = SceneObjectReader::callOn(bonus, &NuDailyBonus::clickOnCrossButton);
    operations["OnBoxClicked"] = SceneObjectReader::callOn(gifts, &GenerateGifts::OnBoxClicked);
    operations["CollectReward"] = SceneObjectReader::callOn(gifts, &GenerateGifts::CollectReward);
    operations["BonusLevel3OonEachSubLevelCross"] =
        SceneObjectReader::callOn(gifts, &GenerateGifts::BonusLevel3OonEachSubLevelCross);
  }

  SceneObjectReader reader_;
  JsonNode root_;
  // This list and the next are filled side by side, with one entry each per scroll view found.
  std::vector<GameObject*> views_;
  std::vector<ScrollRect*> scrolls_;
  // Ordered by level number without gaps, starting at level 1.
  std::vector<Level*> levels_;
  // These pointers are null until makeComponents runs, and some stay null when the layout lacks
  // their object. The builder does not delete them.
  LevelManager* map_ = nullptr;
  MainMenu* menu_ = nullptr;
  MainMenuUI* ui_ = nullptr;
  NotificationExample* notification_ = nullptr;
  SetProfileValues* profile_ = nullptr;
  EnergyHandler* energy_ = nullptr;
  Shop* shop_ = nullptr;
  NuDailyBonus* bonus_ = nullptr;
  SpinWheel* wheel_ = nullptr;
  ComingUpThings* comingUp_ = nullptr;
  UpgradeItemsManager* upgrades_ = nullptr;
  BoostsManager* boosts_ = nullptr;
  GenerateGifts* gifts_ = nullptr;
  Tutorial* tutorial_ = nullptr;
  Consent* consent_ = nullptr;
};

}  // namespace

void buildMenuScene(Engine& engine) {
  // The persistent objects are ensured first, so they exist before the menu's components are
  // created.
  ensurePersistentObjects(engine);
  // The builder is a temporary and is destroyed at the end of this statement; the scene objects it
  // made stay.
  MenuBuilder(engine).build();
}

}  // namespace zestoria
