#pragma once
#include <filesystem>

#include "data/ItemsEconomy.h"
#include "platform/Services.h"
#include "services/CustomAnalytics.h"
#include "platform/EngineFixture.h"

namespace zestoria::test {

// A fresh engine with one awake economy object (designer defaults from assets/economy.json),
// recording service backends and no cached consent. The object has not started yet, so the real
// "GameData" is loaded only by tests that step a frame.
class ItemsEconomyTest : public EngineTest {
 protected:
  ItemsEconomyTest() {
    Services::useRecorders();
    CustomAnalytics::ConsentValue = -1;
    economy = engine.createObject("Economy")->addComponent<ItemsEconomy>();
  }
  ~ItemsEconomyTest() override { CustomAnalytics::ConsentValue = -1; }

  static std::filesystem::path sourceRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  }
  RecordingAnalytics& analytics() { return *Services::recordedAnalytics(); }
  RecordingGamesService& games() { return *Services::recordedGamesService(); }

  ItemsEconomy* economy = nullptr;
};

}  // namespace zestoria::test
