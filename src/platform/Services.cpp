/*
 * Holds the current backend for each platform service in one set of owning slots, reached through
 * static getters. The program starts on recording and scripted backends, and can switch as a group
 * with useLocalBackends or useRecorders, or one service at a time through a setter. The typed
 * accessors at the end look at the same slots and give a concrete class when the slot holds one.
 */
#include "platform/Services.h"

#include "platform/LocalAdsService.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalApplicationServices.h"
#include "platform/LocalDataFiles.h"
#include "platform/LocalNotifications.h"
#include "platform/LocalRemoteValues.h"
#include "platform/MainThreadQueue.h"
#include "platform/ManualWallClock.h"
#include "platform/RecordingAdsService.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/RecordingAudioService.h"
#include "platform/RecordingDataFiles.h"
#include "platform/RecordingNotifications.h"
#include "platform/RecordingRemoteValues.h"
#include "platform/ScriptedRandomSource.h"
#include "platform/SeededRandomSource.h"
#include "platform/SystemWallClock.h"

namespace zestoria {
namespace {
// Every slot has a backend from construction, and install ignores null, so the getters can
// dereference without a check.
struct Slots {
  std::unique_ptr<AudioService> audio = std::make_unique<RecordingAudioService>();
  std::unique_ptr<AdsService> ads = std::make_unique<RecordingAdsService>();
  std::unique_ptr<AnalyticsService> analytics = std::make_unique<RecordingAnalytics>();
  std::unique_ptr<RemoteValuesService> remote = std::make_unique<RecordingRemoteValues>();
  std::unique_ptr<NotificationService> notifications = std::make_unique<RecordingNotifications>();
  std::unique_ptr<GamesService> games = std::make_unique<RecordingGamesService>();
  std::unique_ptr<ApplicationServices> application = std::make_unique<RecordingApplicationServices>();
  std::unique_ptr<DataFiles> files = std::make_unique<RecordingDataFiles>();
  std::unique_ptr<DownloadService> downloads = std::make_unique<ScriptedDownloads>();
  std::unique_ptr<WallClock> clock = std::make_unique<ManualWallClock>();
  std::unique_ptr<RandomSource> random = std::make_unique<ScriptedRandomSource>();
};

Slots& slots() {
  // The queue is made first so that it is destroyed last: a backend's worker thread may still post
  // to it while the slots are torn down at exit.
  static const bool queueFirst = (MainThreadQueue::pending(), true);
  (void)queueFirst;
  // Built on the first call to any getter or setter, after the queue above.
  static Slots s;
  return s;
}

// Takes ownership of the new backend and destroys the one it replaces. A null argument leaves the
// slot as it was, which keeps the slot from ever becoming empty.
template <typename T, typename B>
void install(std::unique_ptr<B>& slot, std::unique_ptr<T> backend) {
  if (backend) slot = std::move(backend);
}

// Gives null when the slot holds some other class. The slot keeps ownership, so the pointer must
// not be deleted and ends with the backend.
template <typename T, typename B>
T* as(const std::unique_ptr<B>& slot) {
  return dynamic_cast<T*>(slot.get());
}
}  // namespace

// The reference, like those from the getters below, lasts only until its slot is replaced. Fetch
// it again after a setter or a group switch instead of storing it.
AudioService& Services::audio() { return *slots().audio; }
void Services::setAudio(std::unique_ptr<AudioService> b) { install(slots().audio, std::move(b)); }
AdsService& Services::ads() { return *slots().ads; }
void Services::setAds(std::unique_ptr<AdsService> b) { install(slots().ads, std::move(b)); }
AnalyticsService& Services::analytics() { return *slots().analytics; }
void Services::setAnalytics(std::unique_ptr<AnalyticsService> b) { install(slots().analytics, std::move(b)); }
RemoteValuesService& Services::remoteValues() { return *slots().remote; }
void Services::setRemoteValues(std::unique_ptr<RemoteValuesService> b) { install(slots().remote, std::move(b)); }
NotificationService& Services::notifications() { return *slots().notifications; }
void Services::setNotifications(std::unique_ptr<NotificationService> b) { install(slots().notifications, std::move(b)); }
GamesService& Services::gamesService() { return *slots().games; }
void Services::setGamesService(std::unique_ptr<GamesService> b) { install(slots().games, std::move(b)); }
ApplicationServices& Services::application() { return *slots().application; }
void Services::setApplication(std::unique_ptr<ApplicationServices> b) { install(slots().application, std::move(b)); }
DataFiles& Services::dataFiles() { return *slots().files; }
void Services::setDataFiles(std::unique_ptr<DataFiles> b) { install(slots().files, std::move(b)); }
DownloadService& Services::downloads() { return *slots().downloads; }
void Services::setDownloads(std::unique_ptr<DownloadService> b) { install(slots().downloads, std::move(b)); }
WallClock& Services::wallClock() { return *slots().clock; }
void Services::setWallClock(std::unique_ptr<WallClock> b) { install(slots().clock, std::move(b)); }
RandomSource& Services::random() { return *slots().random; }
void Services::setRandom(std::unique_ptr<RandomSource> b) { install(slots().random, std::move(b)); }

// A full new set is built first and then moved in slot by slot. Anything the old recorders had
// collected, and any scripted answers still queued, is gone, so each call gives a fresh start.
// Pointers taken from the typed accessors before it are no longer valid.
void Services::useRecorders() { slots() = Slots{}; }

void Services::useLocalBackends(const std::filesystem::path& dataDir) {
  // A reference to the live slots, so each assignment below takes effect at once and later
  // constructors already see the earlier backends through Services. The audio slot is not assigned
  // here and keeps whatever backend it has.
  Slots& s = slots();
  s.clock = std::make_unique<SystemWallClock>();  // first: the others read it
  s.random = std::make_unique<SeededRandomSource>();
  s.ads = std::make_unique<LocalAdsService>();
  s.analytics = std::make_unique<LocalAnalytics>(dataDir / "analytics.jsonl");
  s.remote = std::make_unique<LocalRemoteValues>(dataDir / "remote_values.json");
  s.notifications = std::make_unique<LocalNotifications>();
  // The games service stays a recorder even in the local set, but a new one, so
  // recordedGamesService still finds it afterwards.
  s.games = std::make_unique<RecordingGamesService>();
  s.application = std::make_unique<LocalApplicationServices>();
  // Until this assignment Services::dataFiles() still gives the previous backend, so a constructor
  // above this line cannot reach dataDir through it.
  s.files = std::make_unique<LocalDataFiles>(dataDir);
  // Reads its setting from the application backend installed two lines up, so it has to follow
  // that one; placed earlier, it would ask the previous backend.
  s.downloads = std::make_unique<LocalDownloads>(s.application->setting("contentSource"));
}

// A null result from this group is normal when another backend is installed, so test it before
// use.
RecordingAudioService* Services::recordedAudio() { return as<RecordingAudioService>(slots().audio); }
RecordingAdsService* Services::recordedAds() { return as<RecordingAdsService>(slots().ads); }
RecordingAnalytics* Services::recordedAnalytics() { return as<RecordingAnalytics>(slots().analytics); }
RecordingRemoteValues* Services::recordedRemoteValues() { return as<RecordingRemoteValues>(slots().remote); }
RecordingNotifications* Services::recordedNotifications() { return as<RecordingNotifications>(slots().notifications); }
RecordingGamesService* Services::recordedGamesService() { return as<RecordingGamesService>(slots().games); }
RecordingApplicationServices* Services::recordedApplication() {
  return as<RecordingApplicationServices>(slots().application);
}
RecordingDataFiles* Services::recordedDataFiles() { return as<RecordingDataFiles>(slots().files); }
ScriptedDownloads* Services::scriptedDownloads() { return as<ScriptedDownloads>(slots().downloads); }
ManualWallClock* Services::manualClock() { return as<ManualWallClock>(slots().clock); }
// After useLocalBackends the slot holds a SeededRandomSource, so this gives null; after
// useRecorders it gives a source with empty queues.
ScriptedRandomSource* Services::scriptedRandom() { return as<ScriptedRandomSource>(slots().random); }
// The counterpart for local backends: null while the slot holds a class that is not a
// LocalAdsService.
LocalAdsService* Services::localAds() { return as<LocalAdsService>(slots().ads); }
LocalApplicationServices* Services::localApplication() { return as<LocalApplicationServices>(slots().application); }

}  // namespace zestoria
