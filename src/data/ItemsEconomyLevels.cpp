// The level-definition loader of ItemsEconomy.
//
// "GameData" is read by position: the root's entry 0 is the level table, whose entry L is level L,
// whose entries are its sub-levels, each holding its sub-level object at entry 0. Every fault of
// the data stops the load with a log line naming the level, the sub-level and the place.
#include <cstddef>

#include "data/ItemsEconomy.h"
#include "platform/Log.h"

namespace zestoria {
namespace {

constexpr int32_t kKeyGiven = 1;
constexpr int32_t kLastSideTarget = 3;  // 0 none, 1 no burnt, 2 no binned, 3 no angry customer

class Reader {
 public:
  Reader(int level, int subLevel) : level_(level), subLevel_(subLevel) {}

  bool fail(const std::string& what) const {
    Log::error(str("GameData: level ", level_, ", sub-level ", subLevel_, ": ", what));
    return false;
  }

  // Entry `position` of node, or an invalid node after logging.
  JsonNode entry(const JsonNode& node, int position, const char* what) const {
    JsonNode out = position >= 0 ? node.at(static_cast<size_t>(position)) : JsonNode();
    if (!out.valid()) fail(str("no ", what, " at position ", position, " of ", place(node)));
    return out;
  }

  // The sub-level object at entry 0 of sub-level k of a level.
  JsonNode subLevelObject(const JsonNode& levelNode, int k) const {
    const JsonNode sub = entry(levelNode, k, "sub-level");
    if (!sub.valid()) return {};
    JsonNode object = entry(sub, 0, "sub-level object");
    if (object.valid() && !object.isObject()) {
      fail(str(place(object), " is not an object"));
      return {};
    }
    return object;
  }

  JsonNode member(const JsonNode& object, std::string_view name) const {
    JsonNode out = object.member(name);
    if (!out.valid()) fail(str("no member \"", name, "\" in ", place(object)));
    return out;
  }

  // A whole number within 32 bits: 3 is one, 3.0 and "3" are not.
  std::optional<int32_t> integer(const JsonNode& node) const {
    if (!node.valid()) return std::nullopt;
    auto value = node.asInt();
    if (!value) fail(str(place(node), " is not a whole 32-bit number"));
    return value;
  }

  std::optional<int32_t> integerMember(const JsonNode& object, std::string_view name) const {
    return integer(member(object, name));
  }

  static std::string place(const JsonNode& node) { return node.path().empty() ? "the root" : node.path(); }

 private:
  int level_;
  int subLevel_;
};

}  // namespace

bool ItemsEconomy::loadDefinitions(std::string text) {
  readerJsonData = std::move(text);
  orderData = JsonDocument::parse(readerJsonData, "GameData");
  return orderData.has_value();
}

bool ItemsEconomy::initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel) {
  const Reader read(levelNumberFromLevel, subLevelNumberFromLevel);

  // 1. The record starts over; find the sub-level object.
  levelDataList.clear();
  levelNumber = levelNumberFromLevel;
  subLevelNumber = subLevelNumberFromLevel - 1;
  if (!orderData) return read.fail("the level definitions are not loaded");
  const JsonNode table = read.entry(orderData->root(), 0, "level table");
  if (!table.valid()) return false;
  const JsonNode levelNode = read.entry(table, levelNumber, "level");
  if (!levelNode.valid()) return false;
  const JsonNode object = read.subLevelObject(levelNode, subLevelNumber);
  if (!object.valid()) return false;

  // 2. Targets, in document order of the fields.
  for (auto [name, field] : {std::pair<const char*, int32_t*>{"Time", &targetTime},
                             {"Dishes", &targetDishes},
                             {"Thumbs Up", &targetThumbsUp},
                             {"Coins", &targetCoins},
                             {"Key", &targetKeys}}) {
    auto value = read.integerMember(object, name);
    if (!value) return false;
    *field = *value;
  }

  // 3. The sub-level that gives the level's key: the last one whose "Key" is 1. Reset first, so a
  // level without one shows no key icon instead of an earlier level's.
  keyNumber = kNoKeySubLevel;
  const int subLevels = static_cast<int>(levelNode.count());
  for (int k = 0; k < subLevels; ++k) {
    const JsonNode other = read.subLevelObject(levelNode, k);
    if (!other.valid()) return false;
    auto key = read.integerMember(other, "Key");
    if (!key) return false;
    if (*key == kKeyGiven) keyNumber = k;
  }

  // 4. Patience, side target and table layout.
  auto customerTime = read.integerMember(object, "Customer Time");
  if (!customerTime) return false;
  targetCustomerTime = *customerTime;
  auto side = read.integerMember(object, "Side Target Number");
  if (!side) return false;
  // The side target indexes the side-target texts; an unknown number would read past them.
  if (*side < 0 || *side > kLastSideTarget)
    return read.fail(str("\"Side Target Number\" ", *side, " is not 0 to ", kLastSideTarget));
  sideTarget = *side;
  auto layout = read.integerMember(object, "GP_NO");
  if (!layout) return false;
  gpNumber = *layout;

  // 5. Positions of the scene's unlockable objects, as a new array.
  const JsonNode unlocks = read.member(object, "Unlock Items");
  if (!unlocks.valid()) return false;
  if (!unlocks.isArray()) return read.fail(str(Reader::place(unlocks), " is not an array"));
  std::vector<int32_t> positions(unlocks.count());
  for (size_t i = 0; i < positions.size(); ++i) {
    auto position = read.integer(unlocks.at(i));
    if (!position) return false;
    if (*position < 0) return read.fail(str(Reader::place(unlocks.at(i)), " is a negative position"));
    positions[i] = *position;
  }
  unlockItemNumbers = std::move(positions);

  // 6. One row of product ids per customer, slots "Order 1" to "Order n" in slot order.
  const JsonNode customers = read.member(object, "Customers");
  if (!customers.valid()) return false;
  if (!customers.isArray()) return read.fail(str(Reader::place(customers), " is not an array"));
  for (size_t c = 0; c < customers.count(); ++c) {
    const JsonNode customer = customers.at(c);
    if (!customer.isObject()) return read.fail(str(Reader::place(customer), " is not an object"));
    std::vector<std::string> row;
    row.reserve(customer.count());
    for (size_t slot = 1; slot <= customer.count(); ++slot) {
      const JsonNode order = read.member(customer, "Order " + std::to_string(slot));
      if (!order.valid()) return false;
      auto id = order.asText();
      if (!id) return read.fail(str(Reader::place(order), " is not a text"));
      row.push_back(std::move(*id));
    }
    levelDataList.push_back(std::move(row));
  }

  // 7.
  totalCustomerOfLevel = static_cast<int32_t>(levelDataList.size());
  return true;
}

}  // namespace zestoria
