/*
 * Takes one bundle entry at a time from download address to loaded scenes. LoadDLCButton picks the
 * entry by counter, starts the tips and hands over to downloadRoutine, which asks the manifest for
 * a hash and then looks in the cache before the network. A round ends in useBundle, whose
 * completionRoutine closes the screen, in retryNotice, which schedules a new round, or in refuse,
 * which waits for the player. Counter is read again when the bundle is stored and when the screen
 * closes, so it must not change while a download runs.
 */
#include "menus/AssetsLoadingScript.h"

#include "data/GameConstants.h"
#include "menus/LevelManager.h"
#include "menus/LocalizedText.h"
#include "menus/LocalizedTextAssets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/RandomSource.h"
#include "platform/SceneBundles.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "services/AdsUtility.h"

namespace zestoria {
namespace {
// These English texts serve both as what a label first shows and as the key that showTranslated
// leaves for the translating component.
constexpr const char* kDownloadingAssets = "Downloading Game Assets";
constexpr const char* kDownloading = "Downloading. . .";
constexpr const char* kLoading = "Loading . . .";
constexpr const char* kConnect = "Connect to Internet for Downloading Game Assets";
constexpr const char* kNoInternet = "No Internet";
constexpr const char* kServerUnreachable = "The Download Server Could Not Be Reached";
constexpr const char* kDownloadFailed = "The Download Failed";

void show(const Ref<GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

bool reachable() { return Services::application().isNetworkReachable(); }
}  // namespace

void AssetsLoadingScript::awake() {
  // A later copy gives way to the first one, which may hold loaded bundles and a running download.
  if (instance && instance.get() != this) {
    Engine::current().destroy(gameObject());
    return;
  }
  instance = Ref<AssetsLoadingScript>(this);
  Engine::current().dontDestroyOnLoad(gameObject());
  bindInvoke("DisableInternetPanel", &AssetsLoadingScript::DisableInternetPanel);
}

void AssetsLoadingScript::onDestroy() {
  // A surplus copy destroyed by awake fails this test, so its end neither unloads bundles nor
  // clears the reference to the kept instance.
  if (instance.get() == this) {
    for (auto& bundle : assetBundle) SceneBundles::unload(bundle);
    instance = {};
  }
}

void AssetsLoadingScript::LoadDLCButton() {
  show(DLC_canvas, true);
  stopRoutine(tips_);
  tips_ = startRoutine(tipRoutine());
  // Every entry's bundle is dropped, not just the one about to be fetched, so a new round starts
  // with none loaded.
  for (size_t i = 0; i < assetBundle.size(); ++i) unloadAssets(static_cast<int>(i));
  setLinkInfo("DL");
  show(downloadingPanel, true);
  // A negative counter becomes SIZE_MAX and fails the range test below, instead of needing a test
  // of its own.
  const size_t i = counter < 0 ? SIZE_MAX : static_cast<size_t>(counter);
  if (i >= assetBundleNames.size() || i >= urls.size()) {
    Log::error(str("AssetsLoadingScript: no download entry ", counter, "; nothing is downloaded."));
    return;
  }
  assetBundleName = assetBundleNames[i];
  dlcUrl = urls[i];
  // Unlike the bundle name and address, a missing scene name does not stop the download.
  sceneName = i < sceneNamesToAsseign.size() ? sceneNamesToAsseign[i] : "";
  manifestTries_ = 0;
  startDownload();
}

void AssetsLoadingScript::unloadAssets(int number) {
  if (number < 0 || static_cast<size_t>(number) >= assetBundle.size() || !assetBundle[number]) return;
  SceneBundles::unload(assetBundle[number]);
  // The emptied slot makes a second call for the same number return at the guard above.
  assetBundle[number] = nullptr;
  if (static_cast<size_t>(number) < isDownloaded.size()) isDownloaded[number] = false;
}

void AssetsLoadingScript::DisableInternetPanel() {
  // Runs as the delayed call set by retryNotice. With the count back at 0, the new round again has
  // three manifest tries.
  manifestTries_ = 0;
  startDownload();
}

// One download routine per screen: a new start replaces the running one.
void AssetsLoadingScript::startDownload() {
  stopRoutine(download_);
  download_ = startRoutine(downloadRoutine());
}

Routine AssetsLoadingScript::tipRoutine() {
  // Ends at the first wake-up after completionRoutine has set isDone. While offline no tip is
  // written, so a connection message in ShowText stays readable.
  while (!isDone) {
    if (reachable() && !Instructions.empty())
      showTranslated(ShowText, Instructions[Services::random().intInRange(0, static_cast<int>(Instructions.size()))], true);
    co_await WaitSeconds{kTipSeconds};
  }
}

Routine AssetsLoadingScript::downloadRoutine() {
  showTranslated(ShowText, kDownloadingAssets, true);
  // useBundle appends to this list, so paths left from an earlier round would mix with the new
  // ones.
  sceneNames.clear();
  // One pass per manifest try: just the failed-manifest branch comes round again, the other paths
  // leave with co_return.
  while (true) {
    auto manifest = Services::downloads().get(versionUrl);
    while (!manifest->isDone()) {
      // Checked each frame while the manifest is pending, so losing the network midway also falls
      // back to the cache.
      if (!reachable()) {
        // Offline: the cached bundle of the stored hash, if there is one.
        const std::string hash = SceneBundles::hashText(Prefs::getString(GameConstants::hashCodeKey + assetBundleName));
        auto bytes = SceneBundles::cached(assetBundleName, hash);
        if (!bytes) {
          retryNotice(kConnect);
          co_return;
        }
        show(internetConnectDialogue, false);
        showTranslated(downloadingText, kLoading, false);
        useBundle(*bytes);
        co_return;
      }
      showTranslated(downloadingText, kDownloading, false);
      co_await WaitNextFrame{};
    }

    std::optional<std::map<std::string, std::string>> hashes;
    if (manifest->error().empty()) hashes = SceneBundles::parseManifest(manifest->bytes());
    // The manifest is searched by the file name in dlcUrl, while the cache and the stored hash go
    // by assetBundleName.
    auto file = SceneBundles::fileNameOf(dlcUrl);
    const std::string entry = file ? SceneBundles::withoutExtension(*file) : "";
    // A failed request, an unreadable manifest and a manifest without this entry all count as the
    // same kind of failed try.
    if (!hashes || !hashes->count(entry)) {
      Log::error(str("AssetsLoadingScript: the manifest at '", versionUrl, "' ",
                     manifest->error().empty() ? "names no bundle '" + entry + "'" : "failed: " + manifest->error()));
      // With a limit of 3, the first and second failures go on to the backups below and the third
      // shows the notice.
      if (++manifestTries_ >= kManifestTries) {
        retryNotice(kServerUnreachable);
        co_return;
      }
      setLinkInfo("BL");
      // Later rounds keep this manifest address, whereas dlcUrl is set from urls again by the next
      // LoadDLCButton.
      versionUrl = backupVersionUrl;
      const size_t i = static_cast<size_t>(counter);
      if (i < backupUrl.size()) dlcUrl = backupUrl[i];
      // The wait is 1.0 * (1 << 0) = 1 s after the first failure and 1.0 * (1 << 1) = 2 s after
      // the second.
      co_await WaitSeconds{kFirstRetryWait * (1 << (manifestTries_ - 1))};
      continue;
    }

    const std::string hash = hashes->at(entry);
    showTranslated(downloadingText, kDownloading, false);
    // Kept for the offline branch above, which has no manifest to ask and finds the cached bundle
    // by this hash.
    Prefs::setString(GameConstants::hashCodeKey + assetBundleName, hash);
    if (auto bytes = SceneBundles::cached(assetBundleName, hash)) {
      useBundle(*bytes);
      co_return;
    }
    auto request = Services::downloads().get(dlcUrl);
    while (!request->isDone()) {
      setProgress(request->progress());
      if (!reachable()) {
        retryNotice(kNoInternet);
        co_return;
      }
      // A notice left from an earlier round goes away once the transfer is seen running with a
      // network.
      show(internetConnectDialogue, false);
      co_await WaitNextFrame{};
    }
    if (!request->error().empty()) {
      Log::error(str("AssetsLoadingScript: the bundle at '", dlcUrl, "' failed: ", request->error()));
      retryNotice(kDownloadFailed);
      co_return;
    }
    setProgress(1);
    // Verified before it is cached: the cache only ever holds pinned bundles.
    if (!SceneBundles::verify(assetBundleName, request->bytes()).empty()) {
      refuse("the bundle does not match its pinned SHA-256");
      co_return;
    }
    // Cached only once it has loaded: a bundle naming a scene this build lacks is not kept either.
    if (useBundle(request->bytes())) SceneBundles::storeInCache(assetBundleName, hash, request->bytes());
    co_return;
  }
}

bool AssetsLoadingScript::useBundle(const std::vector<uint8_t>& bytes) {
  std::string why;
  auto bundle = SceneBundles::load(assetBundleName, bytes, &why);
  if (!bundle) {
    refuse(why);
    return false;
  }
  const size_t i = static_cast<size_t>(counter);
  // Both lists grow to hold this entry; completionRoutine later writes isDownloaded by the same
  // index without a check of its own. With counter 2 and empty lists, each gets three slots.
  if (assetBundle.size() <= i) assetBundle.resize(i + 1);
  if (isDownloaded.size() <= i) isDownloaded.resize(i + 1, false);
  assetBundle[i] = bundle;
  for (const std::string& path : bundle->scenePaths()) sceneNames.push_back(path);
  startRoutine(completionRoutine());
  return true;
}

Routine AssetsLoadingScript::completionRoutine() {
  co_await WaitSeconds{kFinishSeconds};
  AdsUtility::hideBigBanner();
  isDownloaded[static_cast<size_t>(counter)] = true;
  show(downloadingPanel, false);
  // Emptied before the screen is hidden, so its next opening does not start with a full bar.
  setProgress(0);
  show(DLC_canvas, false);
  // Lets tipRoutine finish.
  isDone = true;
  // Comes last, when the download screen is already out of the way of the target screen.
  if (LevelManager::instance) LevelManager::instance->showTargetScreen();
}

// Puts up the message and schedules the next round through DisableInternetPanel. Callers return
// right after it, so nothing polls during the notice.
void AssetsLoadingScript::retryNotice(const std::string& message) {
  showTranslated(ShowText, message, true);
  show(internetConnectDialogue, true);
  invoke("DisableInternetPanel", kNoticeSeconds);
}

// A bundle that cannot be verified is never retried on its own: the player is told, the tips stop
// so the message stays, and a later tap of the download button tries again.
void AssetsLoadingScript::refuse(const std::string& why) {
  Log::error("AssetsLoadingScript: the bundle '" + assetBundleName + "' is refused: " + why);
  stopRoutine(tips_);
  setProgress(0);
  showTranslated(ShowText, SceneBundles::kRefusedMessage, true);
  show(internetConnectDialogue, true);
}

void AssetsLoadingScript::showTranslated(const Ref<Text>& label, const std::string& key, bool assetsLabel) {
  if (!label) return;
  // The key is written first, so a label without a translating component still shows the English
  // text.
  label->setText(key);
  if (assetsLabel) {
    if (auto* t = label->getComponent<LocalizedTextAssets>()) t->updateText();
  } else if (auto* t = label->getComponent<LocalizedText>()) {
    t->updateText();
  }
}

void AssetsLoadingScript::setLinkInfo(const char* text) {
  if (linkInfo) linkInfo->setText(text);
}

void AssetsLoadingScript::setProgress(float fill) {
  if (progressSlider) progressSlider->setFillAmount(fill);
}

}  // namespace zestoria
