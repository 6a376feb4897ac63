/*
 * Models what a player has bought by each level and writes one such state into a save.
 * kitchenCardsOnPages turns the menu layout into a list of cards, shopByThen replays purchases and
 * income over that list without touching a save, and storeHeldSteps repeats one level's purchases
 * on real card objects. The zero-based page number ties them together: it is set from the order of
 * the rack pages, matched against the level's band while buying, and used by inScene to index
 * kBands. shippedShopByThen feeds the replay with shipped data.
 */
#include "level/ShopByThen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/SceneCheck.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "upgrades/UpgradeCard.h"

namespace zestoria::test {
namespace {

constexpr int kJobsPerLevel = 3;

// Entries that are not text are skipped, so the result can be shorter than the list.
std::vector<std::string> texts(const JsonNode& list) {
  std::vector<std::string> out;
  for (size_t i = 0; i < list.count(); ++i)
    if (auto text = list.at(i).asText()) out.push_back(*text);
  return out;
}

// Every node name below `node` (the tree's nodes hold their children in "children").
void namesBelow(const JsonNode& node, std::vector<std::string>& names) {
  if (auto name = node.member("name").asText()) names.push_back(*name);
  const JsonNode children = node.member("children");
  for (size_t i = 0; i < children.count(); ++i) namesBelow(children.at(i), names);
}

// Searches depth first: a node is tested before its children, and its whole subtree before its
// next sibling. The first match wins, and an invalid node means none was found.
JsonNode nodeNamed(const JsonNode& nodes, const std::string& name) {
  for (size_t i = 0; i < nodes.count(); ++i) {
    const JsonNode node = nodes.at(i);
    if (node.member("name").asText() == name) return node;
    if (JsonNode hit = nodeNamed(node.member("children"), name); hit.valid()) return hit;
  }
  return {};
}

// The price the shop asks for the card's next step on that map level: on the card's tutorial level
// its first step goes at the tutorial price.
int64_t stepPrice(const UpgradeCardRow& row, int bought, int level, int64_t wallet) {
  // `bought` doubles as the index of the next step, so the caller must rule out a finished card
  // first.
  const int64_t price = row.stepPrices[static_cast<size_t>(bought)];
  if (bought != 0 || row.tutorial.mapLevel != level) return price;
  switch (row.tutorial.price) {
    case UpgradeCardRow::TutorialPrice::Free:
      return 0;
    case UpgradeCardRow::TutorialPrice::CoinsMinus:
      // Leaves `minus` coins in the wallet: with 500 coins and a minus of 100 the step costs 400.
      // A wallet of 60 gives 0, not a negative price.
      return std::max<int64_t>(0, wallet - row.tutorial.minus);
    case UpgradeCardRow::TutorialPrice::StepPrice:
      break;
  }
  return price;
}

// "CakeStoveUpgrade" as "CakeStove", "Lassi_Chatti_Upgrade" as "Lassi_Chatti".
std::string shortName(std::string name) {
  // The order matters: the underscore is at the end only once "Upgrade" is gone.
  for (const std::string suffix : {"Upgrade", "_"})
    if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
  return name;
}

}  // namespace

const KitchenCardClass* kitchenCardClass(const std::string& name) {
  for (const KitchenCardClass& c : kitchenCardClasses())
    if (name == c.name) return &c;
  return nullptr;
}

std::vector<ShopCard> kitchenCardsOnPages(const JsonNode& menu) {
  const JsonNode shop = menu.member("upgradeShop");
  std::map<std::string, int> pageOf;  // card object -> its rack page
  const std::vector<std::string> pages = texts(shop.member("rackPages"));
  for (size_t p = 0; p < pages.size(); ++p) {
    std::vector<std::string> names;
    // A page absent from the tree adds no names but still uses up its number, so the pages after
    // it keep theirs.
    if (JsonNode page = nodeNamed(menu.member("tree"), pages[p]); page.valid()) namesBelow(page, names);
    // emplace keeps the first entry, so a name found on two pages belongs to the earlier one.
    for (const std::string& name : names) pageOf.emplace(name, static_cast<int>(p));
  }
  std::vector<ShopCard> out;
  const JsonNode cards = shop.member("cards");
  for (size_t i = 0; i < cards.count(); ++i) {
    const JsonNode entry = cards.at(i);
    const KitchenCardClass* kind = kitchenCardClass(entry.member("component").asText().value_or(""));
    const auto page = pageOf.find(entry.member("object").asText().value_or(""));
    if (kind && page != pageOf.end()) out.push_back({kind, page->second, texts(entry.member("upgradeOrderImages"))});
  }
  return out;
}

std::string HeldSteps::shortText() const {
  std::string out = "shop:";
  for (const HeldStep& held : cards) {
    out += ' ';
    out += shortName(held.card.kind->name);
    out += ' ';
    out += std::to_string(held.steps);
    out += ',';
  }
  out += " wallet left ";
  out += std::to_string(walletLeft);
  return out;
}

HeldSteps HeldSteps::inScene(const std::string& scene) const {
  HeldSteps out;
  out.walletLeft = walletLeft;
  // The page is checked against kBands before it is used as an index. Several pages may share a
  // scene, and then the cards of each are kept.
  for (const HeldStep& held : cards)
    if (held.card.page >= 0 && static_cast<size_t>(held.card.page) < std::size(kBands) &&
        sceneOf(kBands[held.card.page].first) == scene)
      out.cards.push_back(held);
  return out;
}

std::map<int, HeldSteps> shopByThen(const std::vector<ShopCard>& cards,
                                    const std::function<int64_t(int, int)>& jobWorth, int64_t freshCoins,
                                    int lastLevel) {
  // Runs parallel to `cards` and carries over from level to level.
  std::vector<int> bought(cards.size(), 0);
  int64_t wallet = freshCoins;
  std::map<int, HeldSteps> byLevel;
  for (int level = 1; level <= lastLevel; ++level) {
    const int page = bandOf(level) - 1;  // the rack page of the level's restaurant
    // Each round buys one step and then prices everything again, since a tutorial price can depend
    // on the wallet. With 500 coins and steps at 200 and 350, the first is bought and the 300 left
    // end the loop. It must end, because no card goes past row.steps.
    for (;;) {
      // cards.size() stands for "nothing affordable yet".
      size_t cheapest = cards.size();
      int64_t least = 0;
      for (size_t c = 0; c < cards.size(); ++c) {
        const UpgradeCardRow& row = *cards[c].kind->row;
        if (cards[c].page != page || row.gateLevel > level || bought[c] >= row.steps) continue;
        const int64_t price = stepPrice(row, bought[c], level, wallet);
        // The strict comparison gives a tie to the card listed first.
        if (price <= wallet && (cheapest == cards.size() || price < least)) {
          cheapest = c;
          least = price;
        }
      }
      if (cheapest == cards.size()) break;
      wallet -= least;
      ++bought[cheapest];
    }
    // Recorded after the shopping but before this level's jobs pay, so their income first counts
    // at the next level. Cards bought on earlier pages are included.
    HeldSteps& held = byLevel[level];
    for (size_t c = 0; c < cards.size(); ++c)
      if (bought[c] > 0) held.cards.push_back({cards[c], bought[c]});
    held.walletLeft = wallet;
    // Each job is rounded down by itself: three jobs worth 101 pay 60 each, 180 in all, where
    // rounding their sum once would give 181.
    for (int sub = 0; sub < kJobsPerLevel; ++sub)
      wallet += static_cast<int64_t>(std::floor(static_cast<double>(jobWorth(level, sub)) * kCoinShare));
  }
  return byLevel;
}

void storeHeldSteps(Engine& engine, const HeldSteps& held) {
  for (const HeldStep& step : held.cards) {
    const UpgradeCardRow& row = *step.card.kind->row;
    // A card sells only once its gate level is open, as it is on the map of a player who reached it;
    // the gate goes back as it was, so the save changes only as the purchases change it.
    const std::string gate = GameConstants::levelNumber + std::to_string(row.gateLevel);
    // Tells a missing key from a stored value, so that a gate that had no key is deleted again
    // instead of being left behind with a number.
    const bool gateStored = Prefs::hasKey(gate);
    const int32_t gateWas = Prefs::getInt(gate);
    Prefs::setInt(gate, 1);
    GameObject* object = engine.createObject(step.card.kind->name);
    object->setActive(false);  // no start of its own: the refresh below is the only one
    UpgradeCard* card = step.card.kind->make(object);
    card->upgradeOrderImages = step.card.orderImages;
    // Comes after the gate and the pictures are set and before the loop reads the card's state.
    card->updateStatusOfUpgrade();
    // Bounded: a card that cannot sell a step keeps its number.
    for (int n = 0; n < step.steps && card->isUnlocked && !card->isUpgradedComplete && card->unlockedNumber <= step.steps; ++n)
      card->upgradeClickedItem();
    engine.destroy(object);
    if (gateStored)
      Prefs::setInt(gate, gateWas);
    else
      Prefs::deleteKey(gate);
  }
  engine.flushPending();
}

std::map<int, HeldSteps> CampaignShopTest::shippedShopByThen(int lastLevel) {
  const int64_t freshCoins = walletCoins();
  auto menu = Resources::loadJson("scenes/menu");
  if (!menu) {
    ADD_FAILURE() << "no menu layout";
    return {};
  }
  const std::map<int, LevelFacts> facts = readLevelFacts();
  ItemsEconomy& economy = *ItemsEconomy::instance;
  const ProductsGame& catalogue = *ProductsGame::instance;
  auto jobWorth = [&](int level, int subLevel) -> int64_t {
    const auto look = facts.find(level);
    // initializeData counts sub-levels from 1, the replay from 0. The call has to come before the
    // sum, which reads the job's orders from levelDataList. On failure the job is worth 0 and the
    // replay goes on, with the test marked as failed.
    if (look == facts.end() || !economy.initializeData(level, subLevel + 1)) {
      ADD_FAILURE() << "level " << level << " sub-level " << subLevel << " has no record or no scene";
      return 0;
    }
    int64_t worth = 0;
    for (const std::vector<std::string>& row : economy.levelDataList)
      for (const std::string& id : row) {
        const std::vector<std::string>& recipe = catalogue.getIngridientsList(id);
        worth += orderWorth(look->second, id, recipe.empty() ? nullptr : &recipe);
      }
    return worth;
  };
  return shopByThen(kitchenCardsOnPages(menu->root()), jobWorth, freshCoins, lastLevel);
}

}  // namespace zestoria::test
