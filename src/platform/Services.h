#pragma once
#include <filesystem>
#include <memory>

#include "platform/AdsService.h"
#include "platform/AnalyticsService.h"
#include "platform/ApplicationServices.h"
#include "platform/AudioService.h"
#include "platform/DataFiles.h"
#include "platform/Downloads.h"
#include "platform/GamesService.h"
#include "platform/NotificationService.h"
#include "platform/RandomSource.h"
#include "platform/RemoteValuesService.h"
#include "platform/WallClock.h"

namespace zestoria {

class LocalAdsService;
class LocalApplicationServices;
class ManualWallClock;
class RecordingAdsService;
class RecordingApplicationServices;
class RecordingAudioService;
class RecordingDataFiles;
class RecordingNotifications;
class RecordingRemoteValues;
class ScriptedRandomSource;

// The outside services the game talks to, one backend each. Until the front end installs its own,
// every slot holds a recording backend (a manual clock, a scripted random source), which is what
// tests read back. A setter given null keeps the backend in place.
class Services {
 public:
  static AudioService& audio();
  static void setAudio(std::unique_ptr<AudioService> backend);
  static AdsService& ads();
  static void setAds(std::unique_ptr<AdsService> backend);
  static AnalyticsService& analytics();
  static void setAnalytics(std::unique_ptr<AnalyticsService> backend);
  static RemoteValuesService& remoteValues();
  static void setRemoteValues(std::unique_ptr<RemoteValuesService> backend);
  static NotificationService& notifications();
  static void setNotifications(std::unique_ptr<NotificationService> backend);
  static GamesService& gamesService();
  static void setGamesService(std::unique_ptr<GamesService> backend);
  static ApplicationServices& application();
  static void setApplication(std::unique_ptr<ApplicationServices> backend);
  static DataFiles& dataFiles();
  static void setDataFiles(std::unique_ptr<DataFiles> backend);
  static DownloadService& downloads();
  static void setDownloads(std::unique_ptr<DownloadService> backend);
  static WallClock& wallClock();
  static void setWallClock(std::unique_ptr<WallClock> backend);
  static RandomSource& random();
  static void setRandom(std::unique_ptr<RandomSource> backend);

  // Puts fresh recording backends in every slot (tests call this between cases).
  static void useRecorders();
  // The desktop's local backends for everything but audio (the front end brings its own):
  // placeholder ads, analytics in <dataDir>/analytics.jsonl, remote values from
  // <dataDir>/remote_values.json, logged notifications, the games-service stand-in, settings from
  // assets/settings.json, files under dataDir, downloads from the "contentSource" folder (none when
  // the setting is empty), the system clock and a seeded random source.
  static void useLocalBackends(const std::filesystem::path& dataDir);

  // The recording backends, or null when another backend is installed.
  static RecordingAudioService* recordedAudio();
  static RecordingAdsService* recordedAds();
  static RecordingAnalytics* recordedAnalytics();
  static RecordingRemoteValues* recordedRemoteValues();
  static RecordingNotifications* recordedNotifications();
  static RecordingGamesService* recordedGamesService();
  static RecordingApplicationServices* recordedApplication();
  static RecordingDataFiles* recordedDataFiles();
  static ScriptedDownloads* scriptedDownloads();
  static ManualWallClock* manualClock();
  static ScriptedRandomSource* scriptedRandom();

  // The local backends the front end drives each frame, or null when others are installed.
  static LocalAdsService* localAds();
  static LocalApplicationServices* localApplication();
};

}  // namespace zestoria
