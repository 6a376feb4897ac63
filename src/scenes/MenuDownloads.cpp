/*
 * Builds the menu's download interface from designer data when a content source is configured. One
 * function makes the download screen with its lists of bundles, the other adds the downloads panel
 * to the map and connects its buttons, its bundle entries and the catalogue. Both first build
 * their nodes and then look them up by name, so that order matters. The data holds names of
 * settings instead of addresses, and settingNamed turns them into values.
 */
#include "scenes/MenuDownloads.h"

#include <string>

#include "menus/AssetsLoadingScript.h"
#include "menus/ButtonExtension.h"
#include "menus/DLCButton.h"
#include "menus/DLCCatalog.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "scenes/SceneData.h"
#include "scenes/SceneObjectReader.h"

namespace zestoria {
namespace {

// The node names a setting, and the setting's value is returned. A node without a name gives an
// empty string.
std::string settingNamed(const JsonNode& node) {
  auto name = readText(node);
  return name ? Services::application().setting(*name) : "";
}

// Returns the component of a named object and adds it if it is not there yet, so asking twice does
// not create a second one. The result is null when the object is not found.
template <typename T>
T* componentIn(SceneObjectReader& reader, const std::string& name) {
  GameObject* object = reader.find(name);
  if (!object) return nullptr;
  T* component = object->getComponent<T>();
  return component ? component : object->addComponent<T>();
}

Button* buttonOn(SceneObjectReader& reader, const std::string& name) { return componentIn<Button>(reader, name); }

void buildDownloadScreen(SceneObjectReader& reader, const JsonNode& data) {
  if (AssetsLoadingScript::instance) return;  // kept from an earlier load of the menu
  reader.buildNodes(data.member("tree"), nullptr);
  GameObject* object = reader.find("AssetsLoading");
  if (!object) return;
  auto* screen = object->addComponent<AssetsLoadingScript>();
  screen->DLC_canvas = reader.find("DLCCanvas");
  screen->Instructions = readTexts(data.member("instructions"));
  screen->ShowText = componentIn<Text>(reader, "DownloadTip");
  screen->internetConnectDialogue = reader.find("InternetDialogue");
  screen->versionUrl = settingNamed(data.member("manifestUrl"));
  screen->backupVersionUrl = settingNamed(data.member("backupManifestUrl"));
  const JsonNode entries = data.member("entries");
  // The four lists run in parallel: index i describes the same bundle in each. A missing value is
  // therefore stored as an empty string instead of being skipped, which would shift the later
  // entries.
  for (size_t i = 0; i < entries.count(); ++i) {
    const JsonNode entry = entries.at(i);
    screen->assetBundleNames.push_back(readText(entry.member("assetBundleName")).value_or(""));
    screen->urls.push_back(settingNamed(entry.member("url")));
    screen->backupUrl.push_back(settingNamed(entry.member("backupUrl")));
    screen->sceneNamesToAsseign.push_back(readText(entry.member("scene")).value_or(""));
  }
  // These two lists get one slot per entry as well, so the same index works for the state of a
  // bundle.
  screen->isDownloaded.assign(entries.count(), false);
  screen->assetBundle.assign(entries.count(), nullptr);
  screen->downloadingPanel = reader.find("DownloadingPanel");
  screen->progressSlider = componentIn<Image>(reader, "DownloadProgress");
  screen->downloadingText = componentIn<Text>(reader, "DownloadingText");
  screen->linkInfo = componentIn<Text>(reader, "DownloadLinkInfo");
}

void buildDownloadsPanel(SceneObjectReader& reader, const JsonNode& data) {
  GameObject* map = reader.find("LevelSelection");
  if (!map) return;
  reader.buildNodes(data.member("map"), map);
  // The listeners capture this Ref by value and test it at each tap, since they outlive this
  // function.
  Ref<GameObject> layer = reader.find("DownloadsLayer");
  ButtonExtension::AddEventListener(buttonOn(reader, "DownloadsButton"), [layer] {
    if (layer) layer->setActive(true);
  });
  ButtonExtension::AddEventListener(buttonOn(reader, "DownloadsClose"), [layer] {
    if (layer) layer->setActive(false);
  });

  const JsonNode buttons = data.member("buttons");
  for (size_t i = 0; i < buttons.count(); ++i) {
    const JsonNode entry = buttons.at(i);
    const std::string name = readText(entry.member("object")).value_or("");
    GameObject* object = reader.find(name);
    if (!object) continue;
    // The result is not needed here; the call makes sure the object has a Button before DLCButton
    // is added.
    buttonOn(reader, name);
    auto* button = object->addComponent<DLCButton>();
    button->availableImage = readText(entry.member("availableImage")).value_or("");
    button->downloadImage = readText(entry.member("downloadImage")).value_or("");
    button->dlcUrl = settingNamed(entry.member("url"));
    button->sceneName = readText(entry.member("scene")).value_or("");
    // Dropping the last six characters, the length of "Button", gives the stem of the related
    // names: "SampleButton" leads to "SampleLoading", "SampleProgress" and "SampleText". The
    // object names in the data must follow this pattern.
    button->loading = reader.find(name.substr(0, name.size() - 6) + "Loading");
    button->progressSlider = componentIn<Slider>(reader, name.substr(0, name.size() - 6) + "Progress");
    button->dlcText = componentIn<Text>(reader, name.substr(0, name.size() - 6) + "Text");
  }

  auto* catalog = componentIn<DLCCatalog>(reader, "DownloadsDialog");
  // Without the catalogue dialog the rest is left unconnected, including the download button wired
  // at the end.
  if (!catalog) return;
  catalog->dlcListUrl = settingNamed(data.member("catalogueUrl"));
  catalog->dlcRootContainer = reader.find("DLCItemList");
  catalog->itemTemplate = reader.find("DLCItemTemplate");
  catalog->sceneContainer = reader.find("DLCSceneList");
  catalog->sceneButtonTemplate = buttonOn(reader, "DLCSceneButtonTemplate");
  // The template gets its DLC component and part references here, before the catalogue uses it as
  // its item template.
  if (GameObject* item = reader.find("DLCItemTemplate")) {
    auto* dlc = item->addComponent<DLC>();
    dlc->backGround = item->getComponent<Image>();
    dlc->nameText = componentIn<Text>(reader, "DLCItemName");
    dlc->progressBar = componentIn<Slider>(reader, "DLCItemProgress");
    dlc->downloadButton = buttonOn(reader, "DLCItemDownload");
    dlc->availableColor = Color::white();
    dlc->downloadedColor = Color{0.7f, 1.0f, 0.7f, 1.0f};
  }
  Ref<DLCCatalog> ref(catalog);
  ButtonExtension::AddEventListener(buttonOn(reader, "DLCShowListButton"), [ref] {
    if (ref) ref->ShowDLC();
  });
  ButtonExtension::AddEventListener(buttonOn(reader, "DLCShowScenesButton"), [ref] {
    if (ref) ref->ShowScenes();
  });
  // The screen is looked up at the tap and not captured, because it is kept across menu loads
  // while this panel is built anew. The panel is hidden before the download starts.
  ButtonExtension::AddEventListener(buttonOn(reader, "LoadDLCButton"), [layer] {
    if (!AssetsLoadingScript::instance) return;
    if (layer) layer->setActive(false);
    AssetsLoadingScript::instance->LoadDLCButton();
  });
}

}  // namespace

void buildMenuDownloads(SceneObjectReader& reader, const JsonNode& root) {
  // This test comes before the data is read, so a game without a content source logs no error
  // about a missing member.
  if (Services::application().setting("contentSource").empty()) return;  // the shipped game downloads nothing
  const JsonNode data = root.member("downloads");
  if (!data.isObject()) {
    Log::error(reader.logLabel() + ": menu.json has no 'downloads' member; no downloads are offered.");
    return;
  }
  // On a later menu load the first call returns at once, as the screen still exists, while the
  // second builds the panel again for the new map.
  buildDownloadScreen(reader, data);
  buildDownloadsPanel(reader, data);
}

}  // namespace zestoria
