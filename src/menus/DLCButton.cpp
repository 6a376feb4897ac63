/*
 * Makes one button either download a scene bundle or open its scene. loadRoutine looks for the
 * bundle on disk and sets the button's image, text and click handler to match; downloadRoutine
 * fetches, checks and writes the file, then runs loadRoutine again to switch the button over.
 * filePath is worked out by loadRoutine and used by downloadRoutine, so the first must have run
 * before a download starts.
 */
#include "menus/DLCButton.h"

#include "menus/ButtonExtension.h"
#include "menus/SceneButton.h"
#include "menus/LocalizedText.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SceneBundles.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace zestoria {

void DLCButton::awake() { bindInvoke("DisableInternetPanel", &DLCButton::DisableInternetPanel); }

void DLCButton::start() { startRoutine(loadRoutine()); }

Routine DLCButton::loadRoutine() {
  DataFiles& files = Services::dataFiles();
  dlcPath = SceneBundles::kFolder;
  if (!files.folderExists(dlcPath)) files.createFolder(dlcPath);
  sceneNames.clear();
  // This routine also runs after a download, so a bundle from an earlier run is released before
  // another is loaded.
  if (assetBundle) {
    SceneBundles::unload(assetBundle);
    assetBundle = nullptr;
  }
  buttonImage = getComponent<Image>();
  button = getComponent<Button>();
  // Loading spans a frame; until the state is settled, a tap would reach the handler of the
  // previous state.
  if (button) button->setInteractable(false);

  const auto file = SceneBundles::fileNameOf(dlcUrl);
  const std::string name = file ? SceneBundles::withoutExtension(*file) : "";
  // The file name without its extension serves both as the name on disk and as the bundle name
  // given to load and verify.
  filePath = file ? dlcPath + "/" + name : "";
  downloaded = file && files.fileExists(filePath);
  if (downloaded) {
    co_await WaitNextFrame{};  // the bundle loads in the background
    std::string why;
    auto bytes = files.readAllBytes(filePath);
    // A file that cannot be read gives a null bundle too, and so is removed like one that fails to
    // load, with an empty reason in the log.
    auto bundle = bytes ? SceneBundles::load(name, *bytes, &why) : nullptr;
    if (bundle) {
      assetBundle = bundle;
      for (const std::string& path : bundle->scenePaths()) sceneNames.push_back(path);
    } else {
      // A damaged or unverified file would keep the button in its play state for good.
      Log::error("DLCButton: " + filePath + " does not load (" + why + "); it is removed");
      files.remove(filePath);
      downloaded = false;
    }
  }

  Log::info("DLCButton: " + (filePath.empty() ? std::string("no file name in '") + dlcUrl + "'" : filePath));
  showSlider(false);
  if (!button) co_return;
  button->setInteractable(true);
  // Without this, the Download handler of an earlier run would stay and fire together with
  // LoadScene.
  button->removeAllListeners();
  if (downloaded) {
    if (buttonImage) buttonImage->setSprite(availableImage);
    // The scene name is fixed at this point; the Ref keeps a tap from reaching a component that
    // has been destroyed.
    ButtonExtension::AddEventListener<std::string>(button.get(), sceneName,
                                                   [self = Ref<DLCButton>(this)](std::string scene) {
                                                     if (self) self->LoadScene(scene);
                                                   });
    setText("");
  } else {
    if (buttonImage) buttonImage->setSprite(downloadImage);
    ButtonExtension::AddEventListener(button.get(), [self = Ref<DLCButton>(this)] {
      if (self) self->Download();
    });
    setText(kDownloadMessage);
  }
}

void DLCButton::Download() {
  if (!Services::application().isNetworkReachable()) {
    invoke("DisableInternetPanel", 2.0f);
    return;
  }
  // A new start replaces a running download, so two routines do not write the same file.
  stopRoutine(download_);
  download_ = startRoutine(downloadRoutine());
}

Routine DLCButton::downloadRoutine() {
  if (dlcUrl.empty()) {
    Log::error("Dlc url is empty");
    co_return;
  }
  const auto file = SceneBundles::fileNameOf(dlcUrl);
  if (!file) co_return;  // logged; the button stays in its download state
  showLoading(true);
  showSlider(true);
  // Disabled for the whole transfer. The failure exits below enable it again, and after a success
  // loadRoutine does.
  if (button) button->setInteractable(false);
  auto request = Services::downloads().get(dlcUrl);
  while (!request->isDone()) {
    if (progressSlider) progressSlider->setValue(request->progress());
    if (!Services::application().isNetworkReachable()) {
      showLoading(false);
      // After a lost connection the button stays disabled for this time, which spaces out the
      // player's next try.
      co_await WaitSeconds{kLostNetworkSeconds};
      if (button) button->setInteractable(true);
      co_return;
    }
    co_await WaitNextFrame{};
  }
  showLoading(false);
  if (!request->error().empty()) {
    Log::error("DLCButton: the download of '" + dlcUrl + "' failed: " + request->error());
    showSlider(false);
    if (button) button->setInteractable(true);
    co_return;
  }
  // Checked before anything is written: a truncated or foreign file never reaches the folder.
  if (!SceneBundles::verify(SceneBundles::withoutExtension(*file), request->bytes()).empty()) {
    showSlider(false);
    // The download handler is still in place, so a tap after the refusal tries again.
    setText(SceneBundles::kRefusedMessage);
    if (button) button->setInteractable(true);
    co_return;
  }
  if (!Services::dataFiles().writeAllBytes(filePath, request->bytes())) {
    Log::error("DLCButton: cannot write " + filePath);
    showSlider(false);
    if (button) button->setInteractable(true);
    co_return;
  }
  showSlider(false);
  // The bundle is read back from disk instead of being taken from the request, so the play state
  // rests on what was really stored.
  startRoutine(loadRoutine());
}

// A stopped routine does not reach its own exits, so the loading sign, the slider and the button
// are put back here.
void DLCButton::StopDownload() {
  showLoading(false);
  stopRoutine(download_);
  download_ = {};
  showSlider(false);
  if (button) button->setInteractable(true);
}

void DLCButton::LoadScene(const std::string& scene) { loadSceneNamed(scene, "DLCButton"); }

void DLCButton::setText(const std::string& key) {
  if (!dlcText) return;
  dlcText->setText(key);
  // An empty key clears the label and skips the translation, as the play state needs.
  if (auto* translated = dlcText->getComponent<LocalizedText>(); translated && !key.empty()) translated->updateText();
}

void DLCButton::showLoading(bool shown) {
  if (loading) loading->setActive(shown);
}

void DLCButton::showSlider(bool shown) {
  if (progressSlider) progressSlider->gameObject()->setActive(shown);
}

}  // namespace zestoria
