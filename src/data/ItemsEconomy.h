#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomyProperties.h"
#include "platform/Component.h"
#include "platform/Json.h"
#include "platform/Ref.h"

namespace zestoria {

// The economy object: the level record loaded from "GameData", every stored sale price and kitchen
// time with its designer default, and the wallet, boost stocks and counters.
//
// The preference store is the only authority for stored values: every getter reads the store and
// every change reads, changes and writes back at once. Totals are added in 64 bits and clamped to
// the 32-bit range. No operation checks a floor: callers compare a total with a price first.
//
// One live instance, reached through `instance` and kept across scene loads; a second copy
// destroys its object when it wakes.
class ItemsEconomy final : public Component {
  Z_COMPONENT(ItemsEconomy)

 public:
  static inline Ref<ItemsEconomy> instance;

  // ---- Side-target numbers that stations report (designer data from assets/economy.json). The
  // initial values are the fallback when that file cannot be read.
  int32_t burnStatusNumber = 1;
  int32_t binStatusNumber = 2;
  int32_t customerAngryStatusNumber = 3;

  // ---- Level definitions and the level record
  std::string readerJsonData;            // the whole text of "GameData"
  std::optional<JsonDocument> orderData;  // its parsed tree; empty when it could not be loaded

  int32_t levelNumber = 0;
  int32_t subLevelNumber = 0;  // counted from 0
  int32_t targetTime = 0;      // 0: no clock, the level ends with its last customer
  int32_t targetDishes = 0;
  int32_t targetThumbsUp = 0;
  int32_t targetCoins = 0;
  int32_t targetKeys = 0;
  int32_t targetCustomerTime = 0;
  int32_t totalCustomerOfLevel = 0;
  int32_t sideTarget = 0;
  int32_t gpNumber = 0;
  int32_t keyNumber = kNoKeySubLevel;
  std::vector<int32_t> unlockItemNumbers;
  std::vector<std::vector<std::string>> levelDataList;  // one row of product ids per customer

  // keyNumber when no sub-level of the level gives its key: matches no key icon.
  static constexpr int32_t kNoKeySubLevel = -1;
  // What the record holds from start-up until a level is chosen on the map.
  static constexpr int kStartLevel = 82;
  static constexpr int kStartSubLevel = 1;

  void awake() override;
  void start() override;

  // Keeps the text of the level definitions and its parsed tree. False, with a log line, when the
  // text is not JSON; the definitions are then absent and every load fails.
  bool loadDefinitions(std::string text);
  // Fills the level record from level levelNumberFromLevel, sub-level subLevelNumberFromLevel
  // (counted from 1). False, with a log line, at the first fault of the data: the caller must go
  // no further (the fields read before the fault already hold the new level's values).
  bool initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel);

  // Designer defaults of the prices, times, buffet counts and side-target numbers (the contents of
  // assets/economy.json). A missing or malformed value is logged and its fallback kept. False when
  // anything was missing.
  bool loadDesignerDefaults(const JsonNode& economy);

  // ---- Stored prices and times
  enum class Property {
#define ZESTORIA_X(property, keyField, defaultField) property,
    ZESTORIA_ECONOMY_PROPERTIES(ZESTORIA_X)
#undef ZESTORIA_X
  };
  struct PropertyRow {
    Property id;
    std::string_view name;          // the property's name, e.g. "PRICE_OF_PATTY"
    const std::string* key;         // its stored key (a GameConstants field)
    std::string_view defaultField;  // its designer default field
  };
  // Every price and time property in declared order.
  static const std::vector<PropertyRow>& propertyTable();

  // The stored value, or the default field's value while nothing is stored.
  int32_t get(Property property) const;
  // Sets the default field and stores the value; no clamping, no event.
  void set(Property property, int32_t value);
  // The current value of a designer default field by its name; 0 for an unknown name.
  int32_t defaultFieldValue(std::string_view defaultField) const;

#define ZESTORIA_X(property, keyField, defaultField)           \
  int32_t property() const { return get(Property::property); } \
  void property(int32_t value) { set(Property::property, value); }
  ZESTORIA_ECONOMY_PROPERTIES(ZESTORIA_X)
#undef ZESTORIA_X

  // ---- Wallet, stocks and counters
  // Coins: setting adds to the coins and to the coins earned in all; no event.
  int32_t SET_GET_TOTAL_COINS_OF_GAME() const { return stored(GameConstants::totalCoins); }
  void SET_GET_TOTAL_COINS_OF_GAME(int32_t value);
  // Coins earned in all; only the coins setter raises them, this setter does nothing.
  int32_t SET_GET_TOTAL_EARNED_COINS_OF_GAME() const { return stored(GameConstants::totalEarnedCoins); }
  void SET_GET_TOTAL_EARNED_COINS_OF_GAME(int32_t) {}
  int32_t GET_SPENT_COINS() const { return stored(GameConstants::SpentTotalCoins); }
  // Counts the coins as spent (which can give the 80,000-coins achievement), takes them, and
  // reports the spending.
  void SUBTRACT_TOTAL_COINS_OF_GAME(int32_t coins);

  // Gems: setting adds, submits the new total to the gem leaderboard and reports the earning.
  int32_t SET_GET_TOTAL_GEMS_OF_GAME() const { return stored(GameConstants::totalGems); }
  void SET_GET_TOTAL_GEMS_OF_GAME(int32_t value);
  void SUBTRACT_TOTAL_GEMS_OF_GAME(int32_t gems);

  // Energy: every change is reported with the amount 1, whatever the amount.
  int32_t SET_GET_TOTAL_ENERGY_OF_GAME() const { return stored(GameConstants::totalEnergy); }
  void SET_GET_TOTAL_ENERGY_OF_GAME(int32_t value);
  void SUBTRACT_TOTAL_ENERGY_OF_GAME(int32_t energy);

  // Level keys; the map adds them to the store itself, this setter does nothing.
  int32_t GET_KEYS() const { return stored(GameConstants::keyValue); }
  void GET_KEYS(int32_t) {}

#define ZESTORIA_X(property, keyField)                                               \
  int32_t property() const { return stored(GameConstants::keyField); }               \
  void property(int32_t value) { addToStored(GameConstants::keyField, value); }
  ZESTORIA_ECONOMY_ADDING_TOTALS(ZESTORIA_X)
#undef ZESTORIA_X
#define ZESTORIA_X(operation, keyField) \
  void operation(int32_t amount) { subtractFromStored(GameConstants::keyField, amount); }
  ZESTORIA_ECONOMY_SILENT_SUBTRACTS(ZESTORIA_X)
#undef ZESTORIA_X
#define ZESTORIA_X(property, keyField)                                 \
  int32_t property() const { return stored(GameConstants::keyField); } \
  void property(int32_t value) { store(GameConstants::keyField, value); }
  ZESTORIA_ECONOMY_STORED_VALUES(ZESTORIA_X)
#undef ZESTORIA_X

  // Designer defaults of the buffet best counts, read while nothing is stored.
#define ZESTORIA_X(property, field) int32_t field = 0;
  ZESTORIA_ECONOMY_BUFFET_COUNTS(ZESTORIA_X)
#undef ZESTORIA_X
#define ZESTORIA_X(property, field)                                                        \
  int32_t property() const { return stored(GameConstants::field, field); }                \
  void property(int32_t value) { store(GameConstants::field, value); }
  ZESTORIA_ECONOMY_BUFFET_COUNTS(ZESTORIA_X)
#undef ZESTORIA_X

  // What a rewarded video adds after a level, by the coins earned in it: either "double the
  // level's coins" or a number of coins.
  struct VideoCoins {
    bool doubles = false;
    int32_t coins = 0;
    friend bool operator==(const VideoCoins&, const VideoCoins&) = default;
  };
  static VideoCoins coinsForWatchVideo(int32_t coinsEarned);

 private:
  static int32_t stored(const std::string& key, int32_t defaultValue = 0);
  static void store(const std::string& key, int32_t value);
  // Both return the new stored value.
  static int32_t addToStored(const std::string& key, int64_t amount);
  static int32_t subtractFromStored(const std::string& key, int64_t amount);

  bool isLiveInstance() const { return instance.get() == this; }

  // Designer default fields of the prices and times, by field name.
  std::map<std::string, int32_t, std::less<>> defaultFields_;
};

}  // namespace zestoria
