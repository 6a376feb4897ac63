/*
 * Checks the shipped level table and the map's menu data against rules the caller passes in, and
 * returns one readable line for each problem instead of stopping at the first. The level check
 * works through each sub-level in two passes: first the shape of the JSON, then, once its
 * whole-number members are all readable, whether its targets can be met by what its customers
 * order. That second pass draws on the pricing and clock helpers here, and on facts about the
 * scene that loads the level. The map check is independent of it and walks the level buttons and
 * worlds in order, comparing each with the last readable one.
 */
#include "level/GameDataCheck.h"

#include <algorithm>

namespace zestoria::test {
namespace {

// Every name here must be present as an integer before a sub-level's content is checked, because
// that gate compares the number of values read with the length of this list.
const char* const kIntMembers[] = {"Time", "Dishes", "Thumbs Up", "Coins", "Key", "Customer Time",
                                   "Side Target Number", "GP_NO"};
constexpr int kLevels = 150;
constexpr int kSubLevels = 3;
constexpr size_t kMostSlots = 3;
constexpr size_t kLeastRows = 4;  // the opening seats four; a shorter list ends with its opening

// The opening seats its customers 3, 8, 15 and 24 s in; later ones come as seated ones leave.
constexpr int kOpeningArrivals[] = {3, 8, 15, 24};
// Must equal the number of opening arrivals, since it caps the index into them.
constexpr int kSeats = 4;
constexpr int kServeSeconds = 1;  // the taps that hand a made dish over

std::string n(long long v) { return std::to_string(v); }

struct OrderRow {
  std::vector<std::string> ids;
};

}  // namespace

// A lower bound in seconds for serving the dishes, not an estimate. It takes customers in order
// until their slots cover the dishes, waits for the last of them to be seated or for the shortest
// cooking, whichever is later, and adds one second per round of four. With slots 1, 2, 3, 1, 2, a
// target of 8 and 5 s of cooking, the running sum 1, 3, 6, 7, 9 needs five customers: 24 s for the
// fourth seat plus two rounds gives 26.
int clockBound(const std::vector<size_t>& slotsPerCustomer, int dishes, int shortestCookSeconds) {
  int needed = 0;
  long long served = 0;
  while (static_cast<size_t>(needed) < slotsPerCustomer.size() && served < dishes)
    served += static_cast<long long>(slotsPerCustomer[static_cast<size_t>(needed++)]);
  // No customers or no dishes means no bound; without this return the arrival index would be -1.
  if (needed == 0) return 0;
  const int seated = kOpeningArrivals[std::min(needed, kSeats) - 1];
  const int rounds = (needed + kSeats - 1) / kSeats;
  return std::max(seated, shortestCookSeconds) + rounds * kServeSeconds;
}

// A dish in the made list is worth its own price and its recipe is not looked at; any other dish
// is worth the sum of its ingredients. A missing price adds 0, so the result can be lower than the
// real pay but a gap never stops the check.
int64_t orderWorth(const LevelFacts& facts, const std::string& id, const std::vector<std::string>* recipe) {
  if (facts.made.count(id)) {
    const auto price = facts.madePrices.find(id);
    return price == facts.madePrices.end() ? 0 : price->second;
  }
  int64_t worth = 0;
  if (recipe)
    for (const std::string& ingredient : *recipe)
      if (const auto price = facts.prices.find(ingredient); price != facts.prices.end()) worth += price->second;
  return worth;
}

// An empty result means no rule was broken. Text that does not parse, or has no level table,
// returns a single line at once because nothing below could be read.
std::vector<std::string> checkGameData(std::string_view text, const GameDataRules& rules) {
  std::vector<std::string> problems;
  auto problem = [&](std::string line) { problems.push_back(std::move(line)); };
  const auto doc = JsonDocument::parse(text, "GameData");
  if (!doc) return {"GameData is not JSON"};
  const JsonNode root = doc->root();
  const JsonNode table = root.at(0);
  if (!root.isObject() || !table.isArray()) return {"GameData: root entry 0 is not the level table"};
  // A wrong length is only reported. The loop below stops at the shorter of the table and level
  // 150, so the levels that exist are still checked.
  if (table.count() != kLevels + 1)
    problem("GameData: the level table has " + n(static_cast<long long>(table.count())) +
            " entries; entry 0 (never read) and levels 1 to 150 make 151");

  for (int level = 1; level <= kLevels && static_cast<size_t>(level) < table.count(); ++level) {
    const JsonNode subs = table.at(static_cast<size_t>(level));
    if (!subs.isArray() || subs.count() != kSubLevels) {
      problem("level " + n(level) + ": " + n(static_cast<long long>(subs.count())) + " sub-levels, 3 needed");
      if (!subs.isArray()) continue;
    }
    const LevelFacts* facts = rules.facts ? rules.facts(level) : nullptr;
    // A level without scene facts still gets its format checks and the content checks that need no
    // scene.
    if (!facts) problem("level " + n(level) + ": no scene loads it");
    for (int s = 0; s < kSubLevels && static_cast<size_t>(s) < subs.count(); ++s) {
      const std::string at = "level " + n(level) + " sub-level " + n(s + 1) + ": ";
      const JsonNode holder = subs.at(static_cast<size_t>(s));
      const JsonNode o = holder.at(0);
      if (!holder.isArray() || holder.count() != 1 || !o.isObject()) {
        problem(at + "not a one-element array holding the sub-level object");
        continue;
      }
      // ---- Format
      std::map<std::string, int32_t> v;
      for (const char* name : kIntMembers) {
        const JsonNode m = o.member(name);
        if (!m.valid())
          problem(at + "has no \"" + name + "\"");
        else if (const auto i = m.asInt())
          v[name] = *i;
        else
          problem(at + "\"" + name + "\" is not an integer");
      }
      std::vector<int32_t> unlocks;
      const JsonNode unlockNode = o.member("Unlock Items");
      if (!unlockNode.isArray())
        problem(at + "\"Unlock Items\" is not an array");
      else
        for (size_t i = 0; i < unlockNode.count(); ++i) {
          if (const auto p = unlockNode.at(i).asInt())
            unlocks.push_back(*p);
          else
            problem(at + "\"Unlock Items\" entry " + n(static_cast<long long>(i)) + " is not an integer");
        }
      std::vector<OrderRow> customers;
      const JsonNode rows = o.member("Customers");
      if (!rows.isArray()) problem(at + "\"Customers\" is not an array");
      for (size_t c = 0; c < rows.count(); ++c) {
        const JsonNode row = rows.at(c);
        const std::string who = at + "customer " + n(static_cast<long long>(c + 1)) + " ";
        if (!row.isObject() || row.count() == 0 || row.count() > kMostSlots) {
          problem(who + "is not an object of 1 to 3 orders");
          // A rejected row is not added to the customers, so the totals below leave it out.
          continue;
        }
        OrderRow customer;
        for (size_t i = 0; i < row.count(); ++i) {
          const JsonNode slot = row.at(i);
          const std::string name = "Order " + n(static_cast<long long>(i + 1));
          // Slots are read by position, so the names have to run Order 1, Order 2, Order 3 in that
          // order.
          if (slot.memberName() != name)
            problem(who + "names its slot " + n(static_cast<long long>(i + 1)) + " \"" + slot.memberName() +
                    "\", not \"" + name + "\"");
          if (const auto id = slot.asText())
            customer.ids.push_back(*id);
          else
            problem(who + "\"" + slot.memberName() + "\" is not a product id text");
        }
        customers.push_back(std::move(customer));
      }
      // Only integers that were read are stored, so a smaller map means one is missing or
      // malformed. Going on would read it as 0 and report false problems.
      if (v.size() != std::size(kIntMembers)) continue;

      // ---- Content
      const bool tutorial = s == 0 && rules.tutorialChains.count(level);
      const bool buffet = rules.buffetTables.count(level) > 0;
      if (!tutorial && customers.size() < kLeastRows)
        problem(at + "has " + n(static_cast<long long>(customers.size())) + " customers; " +
                (buffet ? "a buffet table" : "a customer level") + " needs at least 4, or it ends with its opening");
      const int32_t coins = v["Coins"], dishes = v["Dishes"], thumbs = v["Thumbs Up"], clock = v["Time"];
      if (coins <= 0 && dishes <= 0 && thumbs <= 0) problem(at + "has no main target (no coins, dishes or thumbs up)");
      if (v["Side Target Number"] < 0 || v["Side Target Number"] > 3)
        problem(at + "side target " + n(v["Side Target Number"]) + " is not 0 to 3");
      if (v["Customer Time"] <= 0) problem(at + "customer patience " + n(v["Customer Time"]) + " s");
      if (tutorial && v["Side Target Number"] != 0)
        problem(at + "the tutorial opening has side target " + n(v["Side Target Number"]) + "; it has none");
      if (!facts) continue;
      for (int32_t p : unlocks)
        if (p < 0 || static_cast<size_t>(p) >= facts->unlockSlots)
          problem(at + "unlocks position " + n(p) + ", outside the " + n(static_cast<long long>(facts->unlockSlots)) +
                  " unlockable objects of " + facts->scene);

      // Summed over all customers: the most the level can pay and the most dishes it can serve, to
      // be held against its targets.
      long long pay = 0, slots = 0;
      std::set<std::string> unpriced;  // given, but no shown source says what it pays
      std::vector<size_t> slotsPerCustomer;
      for (size_t c = 0; c < customers.size(); ++c) {
        const std::string who = at + "customer " + n(static_cast<long long>(c + 1)) + " orders \"";
        slotsPerCustomer.push_back(customers[c].ids.size());
        for (const std::string& id : customers[c].ids) {
          ++slots;
          if (tutorial) {
            const auto& chain = rules.tutorialChains.at(level);
            if (std::find(chain.begin(), chain.end(), id) == chain.end())
              problem(who + id + "\", which the tutorial opening's steps do not teach");
          }
          const std::vector<std::string>* recipe = rules.recipe ? rules.recipe(id) : nullptr;
          pay += orderWorth(*facts, id, recipe);
          // A made dish needs no recipe, so the ingredient checks are skipped for it.
          if (facts->made.count(id)) continue;
          if (!recipe || recipe->empty()) {
            problem(who + id + "\", which no recipe or shown maker makes");
            continue;
          }
          for (const std::string& ingredient : *recipe) {
            // An ingredient nothing gives is a problem by itself. One that is given but has no
            // price is only remembered, and is named if the coin target turns out to be too high.
            if (!facts->given.count(ingredient))
              problem(who + id + "\", whose " + ingredient + " nothing shown in " + facts->scene + " gives");
            else if (!facts->prices.count(ingredient))
              unpriced.insert(ingredient);
          }
        }
      }
      // For a target of 120 and orders worth 90, the line gives both numbers and then lists the
      // unpriced ingredients in brackets, as they may explain the gap.
      if (coins > pay) {
        std::string line = at + "asks " + n(coins) + " coins; its orders pay " + n(pay) + " at the default prices";
        std::string separator = " (nothing prices ";
        for (const std::string& ingredient : unpriced) {
          line += separator + ingredient;
          separator = ", ";
        }
        problem(unpriced.empty() ? line : line + ")");
      }
      // A buffet table runs until its first broken rule: its dish number only shows the count.
      if (!buffet && dishes > slots) problem(at + "asks " + n(dishes) + " dishes of " + n(slots) + " ordered");
      // Each customer counts for one thumbs up at the most.
      if (thumbs > static_cast<long long>(customers.size()))
        problem(at + "asks " + n(thumbs) + " thumbs up of " + n(static_cast<long long>(customers.size())) +
                " customers");
      // A clock of 0 or less is taken as untimed. Without a dish target, all ordered slots must
      // fit into the time.
      if (clock > 0) {
        const int bound =
            clockBound(slotsPerCustomer, dishes > 0 ? dishes : static_cast<int>(slots), rules.shortestCookSeconds);
        if (clock < bound)
          problem(at + "a clock of " + n(clock) + " s, below the " + n(bound) + " s its orders take at the least");
      }
    }
  }
  return problems;
}

// Both lists are compared row by row with the last readable row, so their order in the data
// matters. A row with unreadable numbers is reported and skipped without changing what the next
// one is compared with.
std::vector<std::string> checkMapData(const JsonNode& menu, const MapRules& rules) {
  std::vector<std::string> problems;
  auto problem = [&](std::string line) { problems.push_back(std::move(line)); };
  const JsonNode rows = menu.member("levels");
  int lastLevel = 0;
  int32_t lastStars = 0;
  for (size_t i = 0; i < rows.count(); ++i) {
    const JsonNode row = rows.at(i);
    const auto level = row.at(0).asInt(), stars = row.at(4).asInt(), slot = row.at(5).asInt();
    if (!level || !stars || !slot) {
      problem("map: level button row " + n(static_cast<long long>(i)) +
              " has no whole level, requiredKeys or slotKeys");
      continue;
    }
    // Rows past the campaign are left out of the sequence and star rules.
    if (*level > rules.campaignLast) continue;
    const std::string at = "map: level " + n(*level) + " ";
    // Starting from 0 makes the first button level 1. After a gap the count goes on from the level
    // found, so 5, 7, 8 is reported once, at 7.
    if (*level != lastLevel + 1) problem(at + "follows level " + n(lastLevel));
    if (*stars < lastStars)
      problem(at + "opens at " + n(*stars) + " stars, fewer than the level before (" + n(lastStars) + ")");
    // A finished job earns one star: the levels before this one give three each at the most.
    if (*stars > 3 * (*level - 1))
      problem(at + "opens at " + n(*stars) + " stars; the levels before it give " + n(3 * (*level - 1)) +
              " at the most");
    if (*slot < *stars) problem(at + "counts its key label to " + n(*slot) + ", below its own " + n(*stars));
    const auto popup = rules.popupStars.find(*level);
    if (popup != rules.popupStars.end() && popup->second != *stars)
      problem(at + "opens at " + n(*stars) + " stars; its world popup asks " + n(popup->second));
    lastLevel = *level;
    lastStars = *stars;
  }
  // Also catches an empty button list, where the last level is still 0.
  if (lastLevel != rules.campaignLast) problem("map: the level buttons end at level " + n(lastLevel));

  const JsonNode buttons = menu.member("worldsAndBuffet").member("menuWorlds").member("buttons");
  if (buttons.count() != rules.worldFirstLevels.size())
    problem("map: the world picker has " + n(static_cast<long long>(buttons.count())) + " worlds");
  int32_t lastKeys = 0;
  for (size_t w = 0; w < buttons.count() && w < rules.worldFirstLevels.size(); ++w) {
    const auto keys = buttons.at(w).member("needKeys").asInt();
    const std::string at = "map: world " + n(static_cast<long long>(w + 1)) + " ";
    if (!keys) {
      problem(at + "has no whole needKeys");
      continue;
    }
    if (*keys < lastKeys)
      problem(at + "needs " + n(*keys) + " keys, fewer than the world before (" + n(lastKeys) + ")");
    // One key a level, from its third job.
    const int before = rules.worldFirstLevels[w] - 1;
    // A world that starts at level 31 can ask for 30 keys at the most.
    if (*keys > before)
      problem(at + "needs " + n(*keys) + " keys; the " + n(before) + " levels before it give one each");
    lastKeys = *keys;
  }
  return problems;
}

}  // namespace zestoria::test
