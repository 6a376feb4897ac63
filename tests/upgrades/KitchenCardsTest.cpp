// The stove, plate-set and machine cards against their table (kitchen_cards.tsv): each card's row,
// then each card bought step by step, with its prices, dialog numbers, order sprite and the economy
// values each purchase changes; then what some cards do besides.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "data/ProductsGame.h"
#include "level/ShopByThen.h"
#include "platform/Json.h"
#include "upgrades/CupCakeUpgrade.h"
#include "upgrades/KitchenCardClasses.h"
#include "upgrades/MachineCards.h"
#include "upgrades/IceCreamMachineUpgrade.h"
#include "upgrades/UpgradeCardFixture.h"

namespace zestoria::test {
namespace {

using Property = ItemsEconomy::Property;
using TutorialPrice = UpgradeCardRow::TutorialPrice;

// One line of kitchen_cards.tsv. The text columns use the same spellings that the helpers below
// produce from a card's row, so both sides can be compared as strings, with "-" standing for none.
struct Golden {
  std::string card, kind;
  int gate = 0, shown = 0;
  std::string key;
  int steps = 0;
  std::vector<int> prices;
  int tutorialLevel = 0;
  // One of "-", "free", "hint" or "coins-N", as tutorialRule() writes them.
  std::string tutorialPrice;
  int finished = 0;
  // At most two property names are read. The first is the time that a purchase lowers; for a stove
  // the second is the value that it raises. A "-" in the table leaves the list empty.
  std::vector<std::string> changed;
  std::string orderSprite;
  bool free = false, sizes = false;
  std::string hands, push;
};

// An empty part in the middle is kept but one at the very end is dropped: "a,,b" gives three
// parts, "a,b," gives two and "" gives none. A table line whose last column is blank therefore
// comes up one short, which is why empty columns are written "-".
std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);) out.push_back(part);
  return out;
}

std::vector<Golden> goldenTable() {
  // The path comes from this source file's own location, so the source tree has to be present when
  // the tests run. A file that cannot be opened gives an empty table, which the count of 58 in the
  // first test reports.
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "kitchen_cards.tsv");
  std::vector<Golden> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto c = split(line, '\t');
    // A line with the wrong number of columns fails the test but does not stop the reading, so one
    // run reports every such line.
    if (c.size() != 16) {
      ADD_FAILURE() << "bad golden line: " << line;
      continue;
    }
    Golden g;
    g.card = c[0];
    g.kind = c[1];
    // std::stoi throws on text that does not start with a number, so the numeric columns need a 0,
    // not a "-", when there is nothing to say.
    g.gate = std::stoi(c[2]);
    g.shown = std::stoi(c[3]);
    g.key = c[4];
    g.steps = std::stoi(c[5]);
    for (const auto& p : split(c[6], ',')) g.prices.push_back(std::stoi(p));
    g.tutorialLevel = std::stoi(c[7]);
    g.tutorialPrice = c[8];
    g.finished = std::stoi(c[9]);
    if (c[10] != "-") g.changed = split(c[10], ',');
    g.orderSprite = c[11];
    g.free = c[12] == "1";
    g.sizes = c[13] == "1";
    g.hands = c[14];
    g.push = c[15];
    rows.push_back(g);
  }
  return rows;
}

// No property gives "", the same value the row test uses for a missing name in the table. A
// property that propertyTable() does not list gives "?", which matches no golden name.
std::string propertyName(const std::optional<Property>& p) {
  if (!p) return "";
  for (const auto& row : ItemsEconomy::propertyTable())
    if (row.id == *p) return std::string(row.name);
  return "?";
}

// Returns the address of the stored key and not its text. Properties that share one stored key
// share this pointer, and expectedChange() and the one-second test group them by comparing it. An
// unknown name gives null.
const std::string* propertyKey(const std::string& name) {
  for (const auto& row : ItemsEconomy::propertyTable())
    if (row.name == name) return row.key;
  return nullptr;
}

// Takes a pointer to a ProductsGame member and finds the icon name listed for that same member;
// null means the card writes no order sprite.
std::string orderSpriteName(std::string ProductsGame::*field) {
  if (!field) return "-";
  for (const auto& icon : ProductsGame::orderIconFields())
    if (icon.sprite == field) return std::string(icon.name);
  return "?";
}

// Map level 0 means no tutorial, whatever price rule the row holds. A CoinsMinus rule with minus
// 20 becomes "coins-20", and the gate test reads the number back from that text.
std::string tutorialRule(const UpgradeCardRow::Tutorial& t) {
  if (t.mapLevel == 0) return "-";
  switch (t.price) {
    case TutorialPrice::Free:
      return "free";
    case TutorialPrice::StepPrice:
      return "hint";
    case TutorialPrice::CoinsMinus:
      return "coins-" + std::to_string(t.minus);
  }
  return "?";
}

// Names are joined in the order of kNames, so the table must list several duties in this order
// too: the first two bits together give "kCreatesHintKeys,kHidesStoveHand".
std::string handDuties(uint8_t duties) {
  static const std::pair<uint8_t, const char*> kNames[] = {{UpgradeCardRow::kCreatesHintKeys, "kCreatesHintKeys"},
                                                          {UpgradeCardRow::kHidesStoveHand, "kHidesStoveHand"},
                                                          {UpgradeCardRow::kShowsPlateHand, "kShowsPlateHand"},
                                                          {UpgradeCardRow::kShowsPlatterHand, "kShowsPlatterHand"},
                                                          {UpgradeCardRow::kHidesPlateHand, "kHidesPlateHand"}};
  std::string out;
  for (const auto& [bit, name] : kNames)
    if (duties & bit) out += (out.empty() ? "" : ",") + std::string(name);
  return out.empty() ? "-" : out;
}

const char* pushName(UpgradeCardRow::Push push) {
  switch (push) {
    case UpgradeCardRow::Push::None:
      return "-";
    case UpgradeCardRow::Push::GlassImages:
      return "GlassImages";
    case UpgradeCardRow::Push::NanImages:
      return "NanImages";
  }
  return "?";
}

class KitchenCardsTest : public UpgradeCardTest {
 protected:
  KitchenCardsTest() { products = engine.createObject("Products")->addComponent<ProductsGame>(); }

  // Builds the picture, button, price label, badge and hint around the card, then wires the card's
  // fields by hand. Child names are the card's name plus a suffix. The card has not been refreshed
  // on return: callers first set the keys and the level, then call updateStatusOfUpgrade().
  UpgradeCard* makeKitchenCard(const KitchenCardClass& kind) {
    GameObject* o = engine.createObject(kind.name);
    o->addComponent<Image>("box");
    o->addComponent<Button>();
    GameObject* price = engine.createObject(std::string(kind.name) + "Price", o);
    Text* label = engine.createObject(std::string(kind.name) + "PriceText", price)->addComponent<Text>();
    Image* badge = engine.createObject(std::string(kind.name) + "Badge", o)->addComponent<Image>("badge");
    engine.createObject(std::string(kind.name) + "Hint", o)->setActive(false);
    UpgradeCard* card = kind.make(o);
    card->upgradeItemsManager = shop;
    card->boxImage = "box";
    // Four pictures, because a card with three steps shows entry steps + 1 once it is finished.
    card->upgradeImages = {"face1", "face2", "face3", "face4"};
    card->upgradeOrderImages = {"order1", "order2", "order3", "order4"};
    card->finishUpgradeImage = badge;
    card->priceInfo = price;
    card->coinsInfoText = label;
    return card;
  }

  // Every stored time and price, by property name.
  std::map<std::string, int32_t> economyValues() const {
    // A snapshot by value, so the copy taken before a purchase stays as it was while the stored
    // values move.
    std::map<std::string, int32_t> out;
    for (const auto& row : ItemsEconomy::propertyTable()) out[std::string(row.name)] = economy->get(row.id);
    return out;
  }

  ProductsGame* products = nullptr;
};

TEST_F(KitchenCardsTest, EveryCardHasItsRowFromTheTable) {
  const auto golden = goldenTable();
  ASSERT_EQ(golden.size(), 58u);
  // The two counts together with the lookup by name catch both a class that has no table line and
  // a table line that has no class.
  EXPECT_EQ(kitchenCardClasses().size(), golden.size());
  for (const Golden& g : golden) {
    SCOPED_TRACE(g.card);
    const KitchenCardClass* kind = kitchenCardClass(g.card);
    ASSERT_NE(kind, nullptr);
    const UpgradeCardRow& row = *kind->row;
    EXPECT_EQ(row.gateLevel, g.gate);
    EXPECT_EQ(row.shownLevel, g.shown);
    ASSERT_NE(row.stepKey, nullptr);
    EXPECT_EQ(*row.stepKey, g.key);
    EXPECT_EQ(row.steps, g.steps);
    // Slots past the card's last step must be zero: a card with two prices needs a third entry of
    // 0.
    for (size_t s = 0; s < 3; ++s) EXPECT_EQ(row.stepPrices[s], s < g.prices.size() ? g.prices[s] : 0);
    EXPECT_EQ(row.tutorial.mapLevel, g.tutorialLevel);
    EXPECT_EQ(tutorialRule(row.tutorial), g.tutorialPrice);
    EXPECT_EQ(row.finishedPrice, g.finished);
    EXPECT_EQ(propertyName(row.changed), g.changed.size() > 0 ? g.changed[0] : "");
    EXPECT_EQ(propertyName(row.alsoChanged), g.changed.size() > 1 ? g.changed[1] : "");
    EXPECT_EQ(orderSpriteName(row.orderSprite), g.orderSprite);
    EXPECT_EQ(row.showsFree, g.free);
    EXPECT_EQ(row.sizesToSprite, g.sizes);
    EXPECT_EQ(handDuties(row.hintDuties), g.hands);
    EXPECT_EQ(pushName(row.push), g.push);
    // None of these cards uses a row key or an extra step key; a card that gains one needs a new
    // table column and a check here.
    EXPECT_EQ(row.rowKey, nullptr);
    EXPECT_EQ(row.extraStepKey, nullptr);
  }
}

// The dialog numbers the Parts give by kind; the cup-cake card's are its own.
struct Dialog {
  int32_t quantityFrom, quantityTo, advantageFrom, advantageTo, effect;
};
// `values` must be the snapshot from before the purchase, since the dialog shows the time falling
// from its present value. For a stove whose time is 10, step 3 gives quantity 2 to 3, advantage 10
// to 9 and effect 1.
Dialog expectedDialog(const Golden& g, int step, const std::map<std::string, int32_t>& values) {
  const int shown = std::min(step, 2);  // a third step keeps the numbers of the second
  // Plate cards change no stored value, so their list is empty and must not be indexed.
  const int32_t time = g.changed.empty() ? 0 : values.at(g.changed[0]);
  if (g.kind == "cupcake") {
    static const Dialog kCupCake[] = {{1, 1, 7, 15, 0}, {1, 1, 15, 23, 0}, {1, 1, 23, 30, 0}};
    // Holds three entries, so a cup-cake step must lie between 1 and 3. Each range starts where
    // the one before it ended: 7 to 15, 15 to 23, 23 to 30.
    return kCupCake[step - 1];
  }
  if (g.kind == "plate") return {shown, shown + 1, 0, 0, 0};
  if (g.card == "IceCreamMachineUpgrade") return {shown, shown + 1, time, time - (step == 3 ? 1 : 2), 0};
  return {shown, shown + 1, time, time - 1, 1};
}

// What one purchase does to each stored value, by property name; values sharing a stored key move
// together.
std::map<std::string, int32_t> expectedChange(const Golden& g) {
  std::map<std::string, int32_t> deltas;
  // Finds every property with the same stored key as `name` and gives each the same change,
  // because writing one of them is seen through all of them.
  auto move = [&](const std::string& name, int32_t by) {
    for (const auto& row : ItemsEconomy::propertyTable())
      if (row.key == propertyKey(name)) deltas[std::string(row.name)] = by;
  };
  if (g.kind == "stove") {
    move(g.changed[0], -1);
    move(g.changed[1], +3);
  } else if (g.kind == "machine") {
    move(g.changed[0], g.card == "IceCreamMachineUpgrade" ? -2 : -1);
  }
  // Plate and cup-cake cards match neither branch, so their map is empty and the caller then
  // expects every stored value to stay as it was.
  return deltas;
}

// Each card, from no keys on a plain level to finished: the price, step, dialog and order sprite of
// every step, what each purchase changes, and the placeholder price at the end.
TEST_F(KitchenCardsTest, EveryCardSellsItsStepsAsItsTableSays) {
  map->levelNumber = 2;  // no card's tutorial level
  for (const Golden& g : goldenTable()) {
    SCOPED_TRACE(g.card);
    const KitchenCardClass* kind = kitchenCardClass(g.card);
    ASSERT_NE(kind, nullptr);
    // Cards can share stored keys, so everything bought by the card before is wiped. The gate key
    // has to be written after this, or it would be lost too.
    Prefs::deleteAll();
    Prefs::setInt(GameConstants::levelNumber + std::to_string(g.gate), 1);
    UpgradeCard* card = makeKitchenCard(*kind);
    card->updateStatusOfUpgrade();
    for (int step = 1; step <= g.steps; ++step) {
      SCOPED_TRACE(step);
      // Taken afresh at every step, so each purchase is measured on its own and not as a sum.
      const auto before = economyValues();
      EXPECT_EQ(card->unlockedNumber, step);
      EXPECT_EQ(card->priceOfUpgrade, g.prices[static_cast<size_t>(step - 1)]);
      // A free card changes only the label of its first step to "Free"; priceOfUpgrade still holds
      // the table's price, as the line above checks.
      EXPECT_EQ(priceText(*card), g.free && step == 1 ? "Free" : std::to_string(g.prices[static_cast<size_t>(step - 1)]));
      const Dialog d = expectedDialog(g, step, before);
      EXPECT_EQ(card->quantityFrom, d.quantityFrom);
      EXPECT_EQ(card->quantityTo, d.quantityTo);
      EXPECT_EQ(card->advantageFrom, d.advantageFrom);
      EXPECT_EQ(card->advantageTo, d.advantageTo);
      EXPECT_EQ(card->effectFactor, d.effect);
      EXPECT_EQ(face(*card), "face" + std::to_string(step));
      if (g.orderSprite != "-") {
        // Reads the ProductsGame member that the card's row points at. Before the purchase of step
        // n it must hold picture n, so "order1" stands while nothing is bought.
        EXPECT_EQ(products->*(card->row().orderSprite), "order" + std::to_string(step));
      }

      card->upgradeClickedItem();
      EXPECT_EQ(Prefs::getInt(g.key + std::to_string(step)), 1);
      const auto after = economyValues();
      const auto deltas = expectedChange(g);
      // Goes through every property and not just the expected ones, so a purchase that also moves
      // some other value fails; a name without an entry must change by 0.
      for (const auto& [name, value] : before) {
        const auto delta = deltas.find(name);
        EXPECT_EQ(after.at(name) - value, delta == deltas.end() ? 0 : delta->second) << name;
      }
    }
    EXPECT_TRUE(card->isUpgradedComplete);
    // The step number runs one past the last: a card with three steps ends at 4, with face4 and,
    // if it has an order sprite, order4.
    EXPECT_EQ(card->unlockedNumber, g.steps + 1);
    EXPECT_EQ(card->priceOfUpgrade, g.finished);
    EXPECT_EQ(face(*card), "face" + std::to_string(g.steps + 1));
    if (g.orderSprite != "-") {
      EXPECT_EQ(products->*(card->row().orderSprite), "order" + std::to_string(g.steps + 1));
    }
    // Removed before the next card is built, so that two cards never exist side by side in this
    // test.
    engine.destroy(card->gameObject());
  }
}

// While its gate is closed a card names its gate level; on its tutorial level, with 500 coins and
// step 1 unbought, it shows its hint at the tutorial price.
TEST_F(KitchenCardsTest, GatesAndTutorialLevels) {
  setCoins(500);
  for (const Golden& g : goldenTable()) {
    SCOPED_TRACE(g.card);
    // Opens level 1 only for cards gated there. All others start closed, which lets the block
    // below check the closed state first.
    Prefs::setInt(GameConstants::levelNumber + "1", g.gate == 1);
    UpgradeCard* card = makeKitchenCard(*kitchenCardClass(g.card));
    map->levelNumber = g.tutorialLevel;
    card->updateStatusOfUpgrade();
    if (g.gate != 1) {
      EXPECT_FALSE(card->isUnlocked);
      // A closed card names the table's shown level, a separate column from the gate level whose
      // key opens it on the next refresh.
      EXPECT_EQ(card->unlockLevelNumber, g.shown);
      Prefs::setInt(GameConstants::levelNumber + std::to_string(g.gate), 1);
      card->updateStatusOfUpgrade();
    }
    EXPECT_TRUE(card->isUnlocked);
    if (g.tutorialLevel != 0) {
      // substr(6) cuts off "coins-", so "coins-20" gives 500 - 20 = 480. "hint" asks the ordinary
      // price of step 1.
      const int32_t expected = g.tutorialPrice == "free"   ? 0
                               : g.tutorialPrice == "hint" ? g.prices[0]
                                                           : 500 - std::stoi(g.tutorialPrice.substr(6));
      EXPECT_EQ(card->priceOfUpgrade, expected);
      EXPECT_TRUE(hintShown(*card));
      card->upgradeClickedItem();
      EXPECT_FALSE(hintShown(*card));  // the purchase hides it first
    } else {
      // For a card without a tutorial both the map's level and the row's tutorial level are 0
      // here, so the card must read 0 as "none" and not as a match.
      EXPECT_EQ(card->priceOfUpgrade, g.prices[0]);
      EXPECT_FALSE(hintShown(*card));
    }
    // Closes the gate again, because other cards may share it and have to start closed.
    Prefs::setInt(GameConstants::levelNumber + std::to_string(g.gate), 0);
    engine.destroy(card->gameObject());
  }
}

// A coins card of the test's own, counting its refreshes.
class FixtureCoinsCard final : public CoinsUpgradeCard {
  Z_COMPONENT(FixtureCoinsCard)
 public:
  FixtureCoinsCard() : CoinsUpgradeCard(kRow) {}
  // Counts, then does the real refresh, so the tests can tell how often another card pushed to
  // this one and still see the resulting face.
  void updateStatusOfUpgrade() override {
    ++refreshes;
    CoinsUpgradeCard::updateStatusOfUpgrade();
  }
  int refreshes = 0;
  // Static, so the row exists before the constructor hands it to the base class and outlives every
  // card. The third price is left at 0.
  static inline const UpgradeCardRow kRow{.stepKey = &GameConstants::unlockCheese, .stepPrices = {100, 200}};
};

// The cake maker's card hands its step-2 and finished pictures to the cake coins card; before its
// first purchase the coins card keeps its own pictures.
TEST_F(KitchenCardsTest, TheCakeMakerPushesItsBoughtLookToItsCoinsCard) {
  auto* coins = makeCard<FixtureCoinsCard>("CakeCoinsUpgrade");
  coins->upgradeImages = {"coins1", "coins2", "coins3"};
  auto* maker = static_cast<CakeMakerUpgrade*>(makeKitchenCard(*kitchenCardClass("CakeMakerUpgrade")));
  maker->cakeCoinsUpgrade = coins;
  maker->upgradedCakeImages = {"maker1", "maker2", "maker3"};

  maker->updateStatusOfUpgrade();
  EXPECT_EQ(maker->upgradedCake, "maker1");
  EXPECT_EQ(coins->refreshes, 0);
  EXPECT_EQ(coins->upgradeImages, (std::vector<std::string>{"coins1", "coins2", "coins3"}));

  maker->upgradeClickedItem();
  // The push fills all three entries with one picture, so the coins card shows the maker's look
  // whichever entry its own state picks.
  EXPECT_EQ(coins->upgradeImages, (std::vector<std::string>{"maker2", "maker2", "maker2"}));
  EXPECT_EQ(face(*coins), "maker2");
  EXPECT_EQ(coins->refreshes, 1);

  maker->upgradeClickedItem();  // finished: entry 1, then entry 2, at every refresh
  EXPECT_EQ(coins->upgradeImages, (std::vector<std::string>{"maker3", "maker3", "maker3"}));
  EXPECT_EQ(face(*coins), "maker3");
  // The second purchase refreshes the coins card twice, once for each entry pushed, so the count
  // goes from 1 to 3 and the later picture stays.
  EXPECT_EQ(coins->refreshes, 3);
}

// The tandoor pushes through the naan card's own call; a card whose row names no push keeps its
// link unused.
TEST_F(KitchenCardsTest, OnlyThePushingCardsReachTheirCoinsCard) {
  auto* naan = makeCard<FixtureCoinsCard>("NanCoinsUpgrade");
  auto* glass = makeCard<FixtureCoinsCard>("GlassCoinsUpgrade");
  Prefs::setInt(GameConstants::levelNumber + "84", 1);
  auto* tandoor = static_cast<TandoorUpgrade*>(makeKitchenCard(*kitchenCardClass("TandoorUpgrade")));
  tandoor->nanCoinsUpgrade = naan;
  tandoor->upgradedNanImages = {"tandoor1", "tandoor2", "tandoor3"};
  auto* juicer = static_cast<JuicerMachineUpgrade*>(makeKitchenCard(*kitchenCardClass("JuicerMachineUpgrade")));
  juicer->glassCoinsUpgrade = glass;
  juicer->upgradedGlassImages = {"jug1", "jug2", "jug3"};
  // Both cards get their first step as a stored key and not by a purchase, so a single refresh has
  // to bring up the second picture.
  Prefs::setInt(GameConstants::upgradeTandoor + "1", 1);
  Prefs::setInt(GameConstants::unlockBurgerJuiceGlasses + "1", 1);
  tandoor->updateStatusOfUpgrade();
  juicer->updateStatusOfUpgrade();
  EXPECT_EQ(face(*naan), "tandoor2");
  // The juicer still picks its own picture for the bought step, but without a push in its row the
  // linked coins card is never refreshed.
  EXPECT_EQ(juicer->upgradedGlass, "jug2");
  EXPECT_EQ(glass->refreshes, 0);
}

TEST_F(KitchenCardsTest, TwoHummusPurchasesMakeThreeBowlsARun) {
  UpgradeCard* card = makeKitchenCard(*kitchenCardClass("HummusMakerUpgrade"));
  card->updateStatusOfUpgrade();
  card->upgradeClickedItem();
  // The stored count is one more than the number of purchases: 2 after the first and 3 after the
  // second.
  EXPECT_EQ(Prefs::getInt(GameConstants::upgradeHummusMakingCount), 2);
  card->upgradeClickedItem();
  EXPECT_EQ(Prefs::getInt(GameConstants::upgradeHummusMakingCount), 3);
}

// Two cards write the juice order sprite: the one refreshed last decides, and the icons follow.
TEST_F(KitchenCardsTest, TheJuiceOrderSpriteFollowsTheCardRefreshedLast) {
  UpgradeCard* juicer = makeKitchenCard(*kitchenCardClass("JuicerMachineUpgrade"));
  UpgradeCard* iceCream = makeKitchenCard(*kitchenCardClass("IceCreamMachineUpgrade"));
  juicer->upgradeOrderImages = {"JUICE", "JUICE@2", "JUICE@3"};
  iceCream->upgradeOrderImages = {"ICE_CREAM", "ICE_CREAM@2", "ICE_CREAM@3", "ICE_CREAM@4"};
  iceCream->updateStatusOfUpgrade();
  juicer->updateStatusOfUpgrade();
  EXPECT_EQ(products->juiceSprite, "JUICE");
  juicer->upgradeClickedItem();
  // Nothing was bought on the ice-cream card, yet its refresh replaces the juicer's picture with
  // its own first one.
  iceCream->updateStatusOfUpgrade();
  EXPECT_EQ(products->juiceSprite, "ICE_CREAM");
  juicer->updateStatusOfUpgrade();
  EXPECT_EQ(products->juiceSprite, "JUICE@2");
  // The new sprite must reach the icon list as well, not just the single field.
  EXPECT_NE(std::find(products->spriteLists.begin(), products->spriteLists.end(), "JUICE@2"),
            products->spriteLists.end());
}

// Every time a card lowers stays at 1 s or more after every purchase that the shop's pages offer: the
// designer default (assets/economy.json) minus the falls of all the cards in the menu layout, summed
// by stored value, since several cards lower one value.
TEST_F(KitchenCardsTest, EveryTimeStaysAtOneSecondAfterAllThePagesOffer) {
  std::ifstream in(sourceRoot() / "assets" / "scenes" / "menu.json");
  std::stringstream text;
  text << in.rdbuf();
  auto menu = JsonDocument::parse(text.str(), "menu.json");
  ASSERT_TRUE(menu);
  // Keyed by the address of the stored key, so cards that lower the same value through different
  // property names add up in one entry.
  std::map<const std::string*, int32_t> falls;  // by stored key
  std::map<const std::string*, std::string> names;
  int onPages = 0;
  for (const ShopCard& card : kitchenCardsOnPages(menu->root())) {
    const KitchenCardClass* kind = card.kind;
    // Cards that change no stored value, such as the plate sets, cannot lower a time and are left
    // out of the count.
    if (!kind->row->changed) continue;
    ++onPages;
    const Golden* g = nullptr;
    static const auto golden = goldenTable();
    for (const Golden& row : golden)
      if (row.card == kind->name) g = &row;
    ASSERT_NE(g, nullptr);
    const auto change = expectedChange(*g);
    const std::string time = propertyName(kind->row->changed);
    const std::string* key = propertyKey(time);
    // The change is negative, so subtracting it adds to the fall: -1 over 3 steps gives 3. The
    // entry starts at 0 when a key is first seen.
    falls[key] -= change.at(time) * kind->row->steps;
    names[key] = time;
  }
  EXPECT_EQ(onPages, 35);  // every stove and machine card of the pages
  for (const auto& [key, fall] : falls) {
    SCOPED_TRACE(names[key]);
    for (const auto& row : ItemsEconomy::propertyTable())
      if (row.key == key) {
        // Starts from the default and not the current value, so nothing bought earlier affects it.
        // With a default of 5, falls of 4 in all leave 1 and pass, while 5 would leave 0 and fail.
        EXPECT_GE(economy->defaultFieldValue(row.defaultField) - fall, 1) << "falls by " << fall;
      }
  }
}

}  // namespace
}  // namespace zestoria::test
