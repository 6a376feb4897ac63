#pragma once
#include <string>
#include <vector>

#include "level/CustomerManager.h"
#include "level/GameComplete.h"
#include "level/GameManager.h"
#include "platform/AnalyticsService.h"
#include "platform/EngineFixture.h"
#include "platform/ScriptedRandomSource.h"

namespace zestoria {
class TargetedScript;
class TimerOrCustomer;
}  // namespace zestoria

namespace zestoria::test {

// What the map leaves in the economy object for one level. `rows` are the customers' order rows.
struct LevelRecord {
  int level = 5;
  int subLevel = 1;  // counted from 0
  int time = 0;      // clock seconds; 0 makes a customer level
  int dishes = 0, thumbsUp = 0, coins = 100;
  int keys = 0;
  int customerTime = 40;
  int sideTarget = 0;
  int gpNumber = 1;
  std::vector<int32_t> unlocks;
  std::vector<std::vector<std::string>> rows = {{"A1"}, {"A2"}, {"A1"}, {"A2"}, {"A1"}, {"A2"}};
  int customers = -1;  // the record's customer count; -1: as many as rows

  // n rows "R1" ... "Rn", so a test can tell which row a customer was given.
  static std::vector<std::vector<std::string>> numberedRows(int n);
};

// A restaurant scene built from a level record, the way the game builds it: recording service
// backends, the persistent singletons, then the scene loaded through the engine's scene manager.
// Time advances in fixed steps of 1/60 s; nothing reads a clock of its own.
class LevelTest : public EngineTest {
 protected:
  LevelTest();
  ~LevelTest() override;

  // Fills the economy object's level record field by field.
  void writeRecord(const LevelRecord& record);
  // Writes `record` as level `level`, sub-level `subLevelFrom1` of a small "GameData" text and loads
  // it through ItemsEconomy::initializeData; false when the loader refused it.
  bool loadRecordThroughDefinitions(const LevelRecord& record);
  // Loads the scene through the scene manager and runs the frame in which the controller starts
  // (playGame), so the level clock reads 0 s of level time afterwards.
  void startLevel(const std::string& sceneName = "IndianTables");
  // Writes the record and starts the level.
  void play(const LevelRecord& record, const std::string& sceneName = "IndianTables");

  void frames(int n) { step(n); }
  // Whole frames of 1/60 s, rounded to the nearest.
  void seconds(double s) { stepSeconds(s); }
  // A tap on the active object of that name, delivered in the next frame (which is run).
  void tap(const std::string& objectName);

  GameObject* object(const std::string& name) const;  // active or not; null when absent
  bool isShown(const std::string& name) const;        // present and active in the hierarchy

  GameManager& gm() const;
  CustomerManager& customers() const;
  GameComplete& levelEnd() const;
  TargetedScript& bar() const;
  TimerOrCustomer& clock() const;
  template <typename T>
  T* componentOf(const std::string& name) const {
    GameObject* o = object(name);
    return o ? o->getComponent<T>() : nullptr;
  }

  // ---- Read-outs
  int32_t walletCoins() const;
  int32_t walletGems() const;
  std::string barNumber() const;   // the target bar's progress label
  std::string clockText() const;   // the limit box's label
  size_t customersSent() const { return customers().sentOrders.size(); }
  bool won() const { return levelEnd().levelCompletedShown > 0; }
  std::vector<int> failures() const { return levelEnd().failedReasons; }
  std::vector<std::string> designEvents() const;  // names of the analytics events without parameter

  ScriptedRandomSource& random() const;
  static void storeInt(const std::string& key, int value);
  static int storedInt(const std::string& key, int fallback = 0);
};

}  // namespace zestoria::test
