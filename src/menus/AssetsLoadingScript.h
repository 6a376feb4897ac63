#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Downloads.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class Image;
class SceneBundle;
class Text;

// The single download screen, kept across scene loads: for one entry it asks the manifest for the
// bundle's content hash, keeps the hash under "HashCode" + name, takes the bundle from the cache or
// the content source (or from the cache alone when offline), and then opens the level target
// screen. Only a bundle whose SHA-256 is the one pinned in the settings is used. A failing manifest
// is tried a bounded number of times, with a growing wait, before the retry notice shows.
class AssetsLoadingScript final : public Component {
  Z_COMPONENT(AssetsLoadingScript)
 public:
  static constexpr int kManifestTries = 3;            // the first addresses once, then the backups
  static constexpr double kFirstRetryWait = 1.0;      // seconds; doubled after each failed try
  static constexpr float kNoticeSeconds = 2.0f;       // the retry notice, then a new round
  static constexpr double kTipSeconds = 4.0;
  static constexpr double kFinishSeconds = 1.0;

  static inline Ref<AssetsLoadingScript> instance;

  std::vector<bool> isDownloaded;
  Ref<GameObject> DLC_canvas;
  std::vector<std::string> Instructions;
  Ref<Text> ShowText;
  Ref<GameObject> internetConnectDialogue;
  float incrementvalue = 0;  // not used
  Ref<GameObject> Disclaimer;  // not used
  bool downloaded = false;     // not used
  std::string versionUrl;
  std::string backupVersionUrl;
  std::vector<std::string> assetBundleNames;
  std::vector<std::string> urls;
  std::vector<std::string> backupUrl;
  std::vector<std::string> sceneNamesToAsseign;
  std::string assetBundleName, dlcUrl, sceneName;
  Ref<GameObject> downloadingPanel;
  Ref<Image> progressSlider;
  std::vector<std::shared_ptr<const SceneBundle>> assetBundle;
  bool isDone = false;
  Ref<Text> downloadingText;
  int sceneNumberToLoad = 0;  // not used
  int counter = 0;
  std::string dlcPath, filePath;  // not used
  Ref<Text> linkInfo;             // optional
  std::vector<std::string> sceneNames;

  void awake() override;
  void onDestroy() override;

  void LoadDLCButton();
  void unloadAssets(int number);
  void DisableInternetPanel();

 private:
  Routine tipRoutine();
  Routine downloadRoutine();
  Routine completionRoutine();
  void startDownload();
  void retryNotice(const std::string& message);
  void refuse(const std::string& why);
  // Verifies and loads the bytes as this entry's bundle, then finishes; false when refused.
  bool useBundle(const std::vector<uint8_t>& bytes);
  void showTranslated(const Ref<Text>& label, const std::string& key, bool assetsLabel);
  void setLinkInfo(const char* text);
  void setProgress(float fill);

  RoutineHandle tips_, download_;
  int manifestTries_ = 0;
};

}  // namespace zestoria
