#pragma once
#include <memory>

#include "platform/AnalyticsService.h"
#include "platform/GamesService.h"

namespace zestoria {

// The outside services the game talks to, one backend each. Until the front end installs its own,
// every slot holds a recording backend, which is what tests read back.
class Services {
 public:
  static AnalyticsService& analytics();
  static void setAnalytics(std::unique_ptr<AnalyticsService> backend);
  static GamesService& gamesService();
  static void setGamesService(std::unique_ptr<GamesService> backend);

  // Puts fresh recording backends in every slot (tests call this between cases).
  static void useRecorders();
  // The recording backends, or null when another backend is installed.
  static RecordingAnalytics* recordedAnalytics();
  static RecordingGamesService* recordedGamesService();
};

}  // namespace zestoria
