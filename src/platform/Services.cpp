#include "platform/Services.h"

namespace zestoria {
namespace {
struct Slots {
  std::unique_ptr<AnalyticsService> analytics = std::make_unique<RecordingAnalytics>();
  std::unique_ptr<GamesService> games = std::make_unique<RecordingGamesService>();
};
Slots& slots() {
  static Slots s;
  return s;
}
}  // namespace

AnalyticsService& Services::analytics() { return *slots().analytics; }
void Services::setAnalytics(std::unique_ptr<AnalyticsService> b) {
  if (b) slots().analytics = std::move(b);
}
GamesService& Services::gamesService() { return *slots().games; }
void Services::setGamesService(std::unique_ptr<GamesService> b) {
  if (b) slots().games = std::move(b);
}

void Services::useRecorders() { slots() = Slots{}; }
RecordingAnalytics* Services::recordedAnalytics() { return dynamic_cast<RecordingAnalytics*>(slots().analytics.get()); }
RecordingGamesService* Services::recordedGamesService() {
  return dynamic_cast<RecordingGamesService*>(slots().games.get());
}

}  // namespace zestoria
