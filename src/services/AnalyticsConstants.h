#pragma once
#include <string>

namespace zestoria {

// Texts and numbers kept with the analytics code. No event operation uses them; they stay so that
// dashboards built on them keep their names.
class AnalyticsConstants final {
 public:
  AnalyticsConstants() = delete;

  static inline const std::string logLevelStarted = "Level Number , Sublevel Number";
  static inline const std::string logLevelCompleted = "Level Number , Sublevel Number";
  static inline const std::string logLevelFailed = "Level Number , Sublevel Number";
  static inline const std::string upgradeItemButton = "Upgrade name button clicked";
  static inline const std::string upgradeItem = "upgrade number time";
  static inline const std::string rewardedVideo = "Watch Video Button";
  static inline const std::string adShown = "Ad Shown";
  static inline const std::string buttonPressed = "id  button Clicked";
  static inline const std::string coinsGained = "number coins gained";
  static inline const std::string coinsLost = "number coins lost";
  static inline const std::string gemsGained = "number gems gained";
  static inline const std::string gemsLost = "number gems lost";
  static inline const std::string energyGained = "Energy lost";
  static inline const std::string energyLost = "Energy lost";
  static inline const std::string powerUp = "Power up active";

  // Boost ids.
  static constexpr int cutomer_boost_id = 1;
  static constexpr int doublecoin_boost_id = 2;
  static constexpr int noburn_boost_id = 3;
  static constexpr int instantcook_boost_id = 4;
};

}  // namespace zestoria
