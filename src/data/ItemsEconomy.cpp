/*
 * Keeps the prices, kitchen times and wallet totals in the preference store, with designer
 * defaults read from a JSON asset. Waking claims the shared instance and loads those defaults;
 * starting then parses the level definitions and fills the level record. A price or time is
 * reached through a descriptor row that pairs its stored key with its default field, and the
 * default answers while nothing is stored. Wallet operations read a total, change it with clamping
 * and write it back, and some of them also send an analytics event or a leaderboard score.
 */
#include "data/ItemsEconomy.h"

#include <set>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "services/CustomAnalytics.h"
#include "services/GoogleGameCenter.h"

namespace zestoria {
namespace {
// Spending this many coins in all gives the achievement and its gems, once per installation.
constexpr int64_t kAchievementSpentCoins = 80000;
constexpr int32_t kAchievementGems = 5;
// Energy events always carry one unit, whatever the amount.
constexpr int64_t kEnergyEventAmount = 1;
}  // namespace

// ---- Singleton and start-up

void ItemsEconomy::awake() {
  // The second test lets the registered object pass if it wakes again; only a different object is
  // turned away.
  if (instance.alive() && !isLiveInstance()) {
    // A later scene brought its own copy: the first one keeps the record and the defaults.
    gameObject()->engine().destroy(gameObject());
    return;
  }
  instance = this;
  gameObject()->engine().dontDestroyOnLoad(gameObject());
  if (auto economy = Resources::loadJson("economy"))
    loadDesignerDefaults(economy->root());
  else
    Log::error("ItemsEconomy: assets/economy.json is missing or not JSON; prices and times read 0 until stored.");
}

void ItemsEconomy::start() {
  // A copy turned away in awake must not load the definitions, since the record belongs to the
  // first one.
  if (!isLiveInstance()) return;
  if (auto text = Resources::loadText("GameData"); text && loadDefinitions(std::move(*text)))
    initializeData(kStartLevel, kStartSubLevel);
  else
    Log::error("ItemsEconomy: no level definitions; no level can be started.");
}

bool ItemsEconomy::loadDesignerDefaults(const JsonNode& economy) {
  bool complete = true;
  // On failure the target keeps what it held: 0 for a price or time seen for the first time, the
  // member's initial value for a status number. One bad field does not stop the others from being
  // read.
  auto readInto = [&](std::string_view group, std::string_view field, int32_t& target) {
    const JsonNode node = economy.member(group).member(field);
    if (auto value = node.asInt()) {
      target = *value;
      return;
    }
    complete = false;
    Log::error(str("ItemsEconomy: economy.json ", node.valid() ? "has no whole number for " : "lacks ", group,
                   ".", field, "; keeping ", target, "."));
  };

  const JsonNode defaults = economy.member("defaults");
  std::set<std::string, std::less<>> known;
  for (const PropertyRow& row : propertyTable()) {
    known.emplace(row.defaultField);
    // try_emplace leaves an existing value alone, so a repeated load falls back to the last known
    // default. Rows that share a default field get the same slot.
    auto slot = defaultFields_.try_emplace(std::string(row.defaultField), 0).first;
    readInto("defaults", row.defaultField, slot->second);
  }
  // A misspelt field would otherwise be ignored silently while its property reads 0.
  for (size_t i = 0; i < defaults.count(); ++i)
    if (!known.count(defaults.at(i).memberName()))
      Log::warning(str("ItemsEconomy: economy.json default '", defaults.at(i).memberName(),
                       "' belongs to no price or time."));

// The field name serves both as the JSON member to look up and as the class member to fill.
#define ZESTORIA_X(property, field) readInto("buffetBestCounts", #field, field);
  ZESTORIA_ECONOMY_BUFFET_COUNTS(ZESTORIA_X)
#undef ZESTORIA_X

  readInto("sideTargetStatusNumbers", "burnStatusNumber", burnStatusNumber);
  readInto("sideTargetStatusNumbers", "binStatusNumber", binStatusNumber);
  readInto("sideTargetStatusNumbers", "customerAngryStatusNumber", customerAngryStatusNumber);
  return complete;
}

// ---- Stored prices and times

const std::vector<ItemsEconomy::PropertyRow>& ItemsEconomy::propertyTable() {
  // Built on first use: the key texts are inline variables of another translation unit.
  static const std::vector<PropertyRow> table = {
#define ZESTORIA_X(property, keyField, defaultField) \
  {Property::property, #property, &GameConstants::keyField, #defaultField},
      ZESTORIA_ECONOMY_PROPERTIES(ZESTORIA_X)
#undef ZESTORIA_X
  };
  return table;
}

int32_t ItemsEconomy::defaultFieldValue(std::string_view defaultField) const {
  // The map's transparent comparator finds a string_view without building a string.
  auto it = defaultFields_.find(defaultField);
  return it == defaultFields_.end() ? 0 : it->second;
}

int32_t ItemsEconomy::get(Property property) const {
  // The enum and the table expand from the same list, so an enumerator's value is its row index:
  // PRICE_OF_PATTY_BUN is 0 and sits in row 0.
  const PropertyRow& row = propertyTable()[static_cast<size_t>(property)];
  return stored(*row.key, defaultFieldValue(row.defaultField));
}

// Default and stored value change together, so both agree afterwards. Properties that share a key
// change together too: setting TIMER_OF_COFFEE_MACHINE also changes
// TIMER_OF_JUICE_SUGER_CANE_MACHINE.
void ItemsEconomy::set(Property property, int32_t value) {
  const PropertyRow& row = propertyTable()[static_cast<size_t>(property)];
  defaultFields_.insert_or_assign(std::string(row.defaultField), value);
  store(*row.key, value);
}

// ---- Wallet

int32_t ItemsEconomy::stored(const std::string& key, int32_t defaultValue) { return Prefs::getInt(key, defaultValue); }
void ItemsEconomy::store(const std::string& key, int32_t value) { Prefs::setInt(key, value); }

int32_t ItemsEconomy::addToStored(const std::string& key, int64_t amount) {
  // Clamping keeps a large total from wrapping to a negative one: 2147483647 plus 10 stays
  // 2147483647.
  const int32_t total = saturatingAdd(Prefs::getInt(key, 0), amount);
  Prefs::setInt(key, total);
  return total;
}

int32_t ItemsEconomy::subtractFromStored(const std::string& key, int64_t amount) {
  // Zero is no limit here: 3 minus 5 stores -2.
  const int32_t total = saturatingSub(Prefs::getInt(key, 0), amount);
  Prefs::setInt(key, total);
  return total;
}

void ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME(int32_t value) {
  addToStored(GameConstants::totalCoins, value);
  addToStored(GameConstants::totalEarnedCoins, value);
}

void ItemsEconomy::SUBTRACT_TOTAL_COINS_OF_GAME(int32_t coins) {
  const int32_t spent = addToStored(GameConstants::SpentTotalCoins, coins);
  const std::string& achievement = GameConstants::achievment80000CoinsSpent;
  // A purchase can step over the mark, as 79990 plus 20 gives 80010, hence the comparison by
  // range; the stored flag then keeps later purchases from paying again.
  if (spent >= kAchievementSpentCoins && Prefs::getInt(achievement, 0) == 0) {
    Prefs::setInt(achievement, 1);
    GoogleGameCenter::unlockAchievement(achievement);
    // Going through the gem setter means the reward also reaches the leaderboard and the earning
    // event.
    SET_GET_TOTAL_GEMS_OF_GAME(kAchievementGems);
  }
  subtractFromStored(GameConstants::totalCoins, coins);
  CustomAnalytics::spent_virtual_currency("coins", coins);
}

void ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME(int32_t value) {
  const int32_t gems = addToStored(GameConstants::totalGems, value);
  // The leaderboard receives the new total, while the event below carries only the change.
  if (GoogleGameCenter::isSignedIn()) GoogleGameCenter::SubmitScore(GameConstants::gemsLeaderBoard, gems);
  CustomAnalytics::earn_virtual_currency("gems", value);
}

void ItemsEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(int32_t gems) {
  subtractFromStored(GameConstants::totalGems, gems);
  CustomAnalytics::spent_virtual_currency("gems", gems);
}

void ItemsEconomy::SET_GET_TOTAL_ENERGY_OF_GAME(int32_t value) {
  addToStored(GameConstants::totalEnergy, value);
  CustomAnalytics::earn_virtual_currency("energy", kEnergyEventAmount);
}

void ItemsEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME(int32_t energy) {
  subtractFromStored(GameConstants::totalEnergy, energy);
  CustomAnalytics::spent_virtual_currency("energy", kEnergyEventAmount);
}

ItemsEconomy::VideoCoins ItemsEconomy::coinsForWatchVideo(int32_t coinsEarned) {
  // Tops the level's coins up to the next of 1000, 1500 and 2000. Landing exactly on a mark gives
  // 500 rather than an empty video, and "double" is its own case, never a number of coins (a
  // top-up of 2 coins is just 2 coins).
  if (coinsEarned <= 500) return {true, 0};
  // 501 gives 499 and 999 gives 1, so the top-up shrinks as the mark gets closer.
  if (coinsEarned < 1000) return {false, 1000 - coinsEarned};
  if (coinsEarned == 1000) return {false, 500};
  if (coinsEarned < 1500) return {false, 1500 - coinsEarned};
  if (coinsEarned == 1500) return {false, 500};
  if (coinsEarned < 2000) return {false, 2000 - coinsEarned};
  // From 2000 upwards, that mark included, the reward is a flat 100.
  return {false, 100};
}

}  // namespace zestoria
