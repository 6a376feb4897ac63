// The level-definition loader of ItemsEconomy.
//
// "GameData" is read by position: the root's entry 0 is the level table, whose entry L is level L,
// whose entries are its sub-levels, each holding its sub-level object at entry 0. Every fault of
// the data stops the load with a log line naming the level, the sub-level and the place. The walk
// goes through views: `orderData` holds the document for as long as they are used.
#include <charconv>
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
  JsonView entry(const JsonView& node, int position, const char* what) const {
    JsonView out = position >= 0 ? node.at(static_cast<size_t>(position)) : JsonView();
    if (!out.valid()) fail(str("no ", what, " at position ", position, " of ", place(node)));
    return out;
  }

  // The sub-level object at entry 0 of sub-level k of a level.
  JsonView subLevelObject(const JsonView& levelNode, int k) const {
    const JsonView sub = entry(levelNode, k, "sub-level");
    if (!sub.valid()) return {};
    JsonView object = entry(sub, 0, "sub-level object");
    if (object.valid() && !object.isObject()) {
      fail(str(place(object), " is not an object"));
      return {};
    }
    return object;
  }

  // `from` carries the search on from the member read before: the fields are read in text order.
  JsonView member(const JsonView& object, std::string_view name, size_t& from) const {
    JsonView out = object.member(name, from);
    if (!out.valid()) fail(str("no member \"", name, "\" in ", place(object)));
    return out;
  }
  JsonView member(const JsonView& object, std::string_view name) const {
    size_t from = 0;
    return member(object, name, from);
  }

  // A whole number within 32 bits: 3 is one, 3.0 and "3" are not.
  std::optional<int32_t> integer(const JsonView& node) const {
    if (!node.valid()) return std::nullopt;
    auto value = node.asInt();
    if (!value) fail(str(place(node), " is not a whole 32-bit number"));
    return value;
  }

  std::optional<int32_t> integerMember(const JsonView& object, std::string_view name, size_t& from) const {
    return integer(member(object, name, from));
  }
  std::optional<int32_t> integerMember(const JsonView& object, std::string_view name) const {
    size_t from = 0;
    return integerMember(object, name, from);
  }

  static std::string place(const JsonView& node) { return node.path().empty() ? "the root" : node.path(); }

 private:
  int level_;
  int subLevel_;
};

}  // namespace

bool ItemsEconomy::loadDefinitions(std::string text) {
  // The old tree goes first, so two never stand in memory at once.
  orderData.reset();
  readerJsonData = std::move(text);
  orderData = JsonDocument::parse(readerJsonData, "GameData");
  return orderData.has_value();
}

bool ItemsEconomy::initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel) {
  const Reader read(levelNumberFromLevel, subLevelNumberFromLevel);

  // 1. The record starts over; find the sub-level object.
  // The old rows are kept aside, empty of meaning, so step 6 can refill them without new room.
  std::vector<std::vector<std::string>> rows = std::move(levelDataList);
  levelDataList.clear();
  levelNumber = levelNumberFromLevel;
  subLevelNumber = subLevelNumberFromLevel - 1;
  if (!orderData) return read.fail("the level definitions are not loaded");
  const JsonView table = read.entry(orderData->rootView(), 0, "level table");
  if (!table.valid()) return false;
  const JsonView levelNode = read.entry(table, levelNumber, "level");
  if (!levelNode.valid()) return false;
  const JsonView object = read.subLevelObject(levelNode, subLevelNumber);
  if (!object.valid()) return false;

  // 2. Targets, in document order of the fields.
  size_t field = 0;
  for (auto [name, target] : {std::pair<const char*, int32_t*>{"Time", &targetTime},
                             {"Dishes", &targetDishes},
                             {"Thumbs Up", &targetThumbsUp},
                             {"Coins", &targetCoins},
                             {"Key", &targetKeys}}) {
    auto value = read.integerMember(object, name, field);
    if (!value) return false;
    *target = *value;
  }

  // 3. The sub-level that gives the level's key: the last one whose "Key" is 1. Reset first, so a
  // level without one shows no key icon instead of an earlier level's.
  keyNumber = kNoKeySubLevel;
  const size_t keyPosition = field - 1;  // sub-levels list their fields alike: look there first
  const int subLevels = static_cast<int>(levelNode.count());
  for (int k = 0; k < subLevels; ++k) {
    const JsonView other = read.subLevelObject(levelNode, k);
    if (!other.valid()) return false;
    size_t from = keyPosition;
    auto key = read.integerMember(other, "Key", from);
    if (!key) return false;
    if (*key == kKeyGiven) keyNumber = k;
  }

  // 4. Patience, side target and table layout.
  auto customerTime = read.integerMember(object, "Customer Time", field);
  if (!customerTime) return false;
  targetCustomerTime = *customerTime;
  auto side = read.integerMember(object, "Side Target Number", field);
  if (!side) return false;
  // The side target indexes the side-target texts; an unknown number would read past them.
  if (*side < 0 || *side > kLastSideTarget)
    return read.fail(str("\"Side Target Number\" ", *side, " is not 0 to ", kLastSideTarget));
  sideTarget = *side;
  auto layout = read.integerMember(object, "GP_NO", field);
  if (!layout) return false;
  gpNumber = *layout;

  // 5. Positions of the scene's unlockable objects, as a new array.
  const JsonView unlocks = read.member(object, "Unlock Items", field);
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
  const JsonView customers = read.member(object, "Customers", field);
  if (!customers.valid()) return false;
  if (!customers.isArray()) return read.fail(str(Reader::place(customers), " is not an array"));
  // A failure keeps the rows read before it, as a record filled row by row would.
  const size_t customerCount = customers.count();
  rows.resize(customerCount);
  size_t filled = 0;
  auto stop = [&](bool result) {
    rows.resize(filled);
    levelDataList = std::move(rows);
    return result;
  };
  for (size_t c = 0; c < customerCount; ++c, filled = c) {
    const JsonView customer = customers.at(c);
    if (!customer.isObject()) return stop(read.fail(str(Reader::place(customer), " is not an object")));
    std::vector<std::string>& row = rows[c];
    const size_t slots = customer.count();
    row.resize(slots);
    size_t from = 0;
    for (size_t slot = 1; slot <= slots; ++slot) {
      char name[32] = "Order ";
      const auto written = std::to_chars(name + 6, name + sizeof name, slot);
      const JsonView order = read.member(customer, std::string_view(name, static_cast<size_t>(written.ptr - name)), from);
      if (!order.valid()) return stop(false);
      const std::string* id = order.textInPlace();
      if (!id) return stop(read.fail(str(Reader::place(order), " is not a text")));
      row[slot - 1].assign(*id);
    }
  }

  stop(true);

  // 7.
  totalCustomerOfLevel = static_cast<int32_t>(levelDataList.size());
  return true;
}

}  // namespace zestoria
