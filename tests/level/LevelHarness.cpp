#include "level/LevelHarness.h"

#include <sstream>

#include "data/ItemsEconomy.h"
#include "level/TargetedScript.h"
#include "level/TimerOrCustomer.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "scenes/PersistentObjects.h"
#include "scenes/RestaurantScene.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"

namespace zestoria::test {
namespace {

// Finds an object of that name anywhere below the roots, active or not.
GameObject* findAnywhere(GameObject* root, const std::string& name) {
  if (root->name() == name) return root;
  for (GameObject* child : root->children())
    if (GameObject* hit = findAnywhere(child, name)) return hit;
  return nullptr;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::vector<std::vector<std::string>> LevelRecord::numberedRows(int n) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= n; ++i) rows.push_back({"R" + std::to_string(i)});
  return rows;
}

LevelTest::LevelTest() {
  Services::useRecorders();
  RemoteValues::discardInstance();
  CustomAnalytics::ConsentValue = -1;
  Prefs::setInt("ConsentValue", 2);  // analytics events are sent only with consent
  for (const char* name : kRestaurantScenes)
    engine.scenes().registerScene(name, [scene = std::string(name)](Engine& e) { buildRestaurantScene(e, scene); });
  ensurePersistentObjects(engine);
  // The economy object loads the shipped level data when it starts; the record is written after.
  step();
}

LevelTest::~LevelTest() {
  CustomAnalytics::ConsentValue = -1;
  RemoteValues::discardInstance();
}

void LevelTest::writeRecord(const LevelRecord& r) {
  ItemsEconomy& e = *ItemsEconomy::instance;
  e.levelNumber = r.level;
  e.subLevelNumber = r.subLevel;
  e.targetTime = r.time;
  e.targetDishes = r.dishes;
  e.targetThumbsUp = r.thumbsUp;
  e.targetCoins = r.coins;
  e.targetKeys = r.keys;
  e.targetCustomerTime = r.customerTime;
  e.sideTarget = r.sideTarget;
  e.gpNumber = r.gpNumber;
  e.unlockItemNumbers = r.unlocks;
  e.levelDataList = r.rows;
  e.totalCustomerOfLevel = r.customers >= 0 ? r.customers : static_cast<int32_t>(r.rows.size());
}

bool LevelTest::loadRecordThroughDefinitions(const LevelRecord& r) {
  // Levels before r.level are empty; the level has sub-levels 0 .. r.subLevel, all alike.
  std::ostringstream subLevel;
  subLevel << "[{\"Time\": " << r.time << ", \"Dishes\": " << r.dishes << ", \"Thumbs Up\": " << r.thumbsUp
           << ", \"Coins\": " << r.coins << ", \"Key\": " << r.keys << ", \"Customer Time\": " << r.customerTime
           << ", \"Side Target Number\": " << r.sideTarget << ", \"GP_NO\": " << r.gpNumber << ", \"Unlock Items\": [";
  for (size_t i = 0; i < r.unlocks.size(); ++i) subLevel << (i ? ", " : "") << r.unlocks[i];
  subLevel << "], \"Customers\": [";
  for (size_t c = 0; c < r.rows.size(); ++c) {
    subLevel << (c ? ", " : "") << "{";
    for (size_t slot = 0; slot < r.rows[c].size(); ++slot)
      subLevel << (slot ? ", " : "") << quoted("Order " + std::to_string(slot + 1)) << ": " << quoted(r.rows[c][slot]);
    subLevel << "}";
  }
  subLevel << "]}]";

  std::ostringstream text;
  text << "{\"Levels\": [";
  for (int level = 0; level < r.level; ++level) text << "[], ";
  text << "[";
  for (int k = 0; k <= r.subLevel; ++k) text << (k ? ", " : "") << subLevel.str();
  text << "]]}";

  ItemsEconomy& e = *ItemsEconomy::instance;
  return e.loadDefinitions(text.str()) && e.initializeData(r.level, r.subLevel + 1);
}

void LevelTest::startLevel(const std::string& sceneName) {
  engine.scenes().loadScene(sceneName);
  step();  // built at the end of this frame
  step();  // the controller starts
}

void LevelTest::play(const LevelRecord& record, const std::string& sceneName) {
  writeRecord(record);
  startLevel(sceneName);
}

void LevelTest::tap(const std::string& objectName) {
  GameObject* o = engine.findObject(objectName);
  ASSERT_NE(o, nullptr) << "no active object named " << objectName;
  engine.tap(o);
  step();
}

GameObject* LevelTest::object(const std::string& name) const {
  for (GameObject* root : engine.roots())
    if (GameObject* hit = findAnywhere(root, name)) return hit;
  return nullptr;
}

bool LevelTest::isShown(const std::string& name) const {
  GameObject* o = object(name);
  return o && o->activeInHierarchy();
}

GameManager& LevelTest::gm() const {
  auto* c = componentOf<GameManager>("GameManager");
  EXPECT_NE(c, nullptr);
  return *c;
}
CustomerManager& LevelTest::customers() const { return *componentOf<CustomerManager>("CustomerManager"); }
GameComplete& LevelTest::levelEnd() const { return *componentOf<GameComplete>("GameManager"); }
TargetedScript& LevelTest::bar() const { return *componentOf<TargetedScript>("TargetBar"); }
TimerOrCustomer& LevelTest::clock() const { return *componentOf<TimerOrCustomer>("TimerOrCustomer"); }

int32_t LevelTest::walletCoins() const { return ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(); }
int32_t LevelTest::walletGems() const { return ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(); }

std::string LevelTest::barNumber() const { return componentOf<Text>("TargetCurrentText")->text(); }
std::string LevelTest::clockText() const { return componentOf<Text>("LimitText")->text(); }

std::vector<std::string> LevelTest::designEvents() const {
  std::vector<std::string> names;
  for (const auto& event : Services::recordedAnalytics()->events)
    if (event.parameter.empty()) names.push_back(event.name);
  return names;
}

ScriptedRandomSource& LevelTest::random() const { return *Services::scriptedRandom(); }

void LevelTest::storeInt(const std::string& key, int value) { Prefs::setInt(key, value); }
int LevelTest::storedInt(const std::string& key, int fallback) { return Prefs::getInt(key, fallback); }

}  // namespace zestoria::test
