#pragma once
// The kitchen steps a player holds when starting a level: the campaign replayed from level 1 with
// the coins its jobs pay, spent in each level's upgrade shop before its jobs, and how those steps
// go into the save before a level loads.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "level/LevelFactsTest.h"
#include "platform/Json.h"
#include "upgrades/KitchenCardClasses.h"

namespace zestoria {
class Engine;
}

namespace zestoria::test {

// A player does not serve everything: the share of its orders' worth a job pays (the curve's
// `coin share`).
inline constexpr double kCoinShare = 0.6;

// The stove, plate-set or machine card class of that name; null when none is.
const KitchenCardClass* kitchenCardClass(const std::string& name);

// A stove, plate-set or machine card of the upgrade shop, on its rack page.
struct ShopCard {
  const KitchenCardClass* kind = nullptr;
  int page = 0;
  std::vector<std::string> orderImages;  // the layout's order pictures, which the card's refresh shows
};

// The kitchen cards on the rack pages of the menu layout (page p is "UpgradeRack<p>"), in the
// layout's card order.
std::vector<ShopCard> kitchenCardsOnPages(const JsonNode& menu);

struct HeldStep {
  ShopCard card;
  int steps = 0;
};
struct HeldSteps {
  std::vector<HeldStep> cards;  // the cards with a step bought, in the layout's order
  int64_t walletLeft = 0;
  // "shop: CakeStove 2, WafleMachine 1, wallet left 340".
  std::string shortText() const;
  // The steps of the cards on the pages of the worlds played in that restaurant scene: the only
  // ones whose stations it can hold.
  HeldSteps inScene(const std::string& scene) const;
};

// What the player holds when starting each level from 1 to lastLevel. Before a level's jobs it buys,
// on the page of that level's restaurant, the cheapest step it can afford of a card whose gate is
// open and whose previous step is bought, again while the wallet allows; then each of its three jobs
// pays kCoinShare of what its orders are worth (jobWorth(level, subLevel from 0)).
std::map<int, HeldSteps> shopByThen(const std::vector<ShopCard>& cards,
                                    const std::function<int64_t(int level, int subLevel)>& jobWorth,
                                    int64_t freshCoins, int lastLevel);

// Buys the held steps through each card's own purchase (step keys and economy values, as the
// shop's OK does after taking the coins), on cards of the engine's own that it removes again.
// Steps the save holds already stay; the wallet is not touched.
void storeHeldSteps(Engine& engine, const HeldSteps& held);

// The shipped campaign's model: GameData's orders priced as the level-data check prices them, the
// menu layout's pages, and the fresh save's wallet. Run it on a fresh harness; it starts scenes.
class CampaignShopTest : public LevelFactsTest {
 protected:
  std::map<int, HeldSteps> shippedShopByThen(int lastLevel = 145);
};

}  // namespace zestoria::test
