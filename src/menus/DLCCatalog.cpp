/*
 * Reads a downloaded list into the parallel vectors dlcNames and dlcUrls, then loads those bundles
 * whose files are already in the download folder. start runs listRoutine, which hands the text to
 * readList and then waits for reloadRoutine to rebuild assetBundles and sceneNames. ShowDLC builds
 * one item per list entry, while ShowScenes builds one button per loaded scene, so it shows what
 * the last reload found. An item that finishes its download calls ShowDLC through the static main,
 * which reloads the bundles and replaces the items.
 */
#include "menus/DLCCatalog.h"

#include "menus/ButtonExtension.h"
#include "menus/SceneButton.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SceneBundles.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace zestoria {
namespace {
// The file of an address in the download folder, or nothing when the address gives no plain name.
std::optional<std::string> folderFile(const std::string& address) {
  // The catalogue and its items both build paths here, so a file written by DLC is found again by
  // reloadRoutine.
  auto name = SceneBundles::fileNameOf(address);
  if (!name) return std::nullopt;
  return std::string(SceneBundles::kFolder) + "/" + *name;
}

// Searches depth first: the object's own label wins, then the first one found beneath its children
// in order. Null when there is none.
Text* labelOf(GameObject* object) {
  if (!object) return nullptr;
  if (auto* text = object->getComponent<Text>()) return text;
  for (GameObject* child : object->children())
    if (Text* text = labelOf(child)) return text;
  return nullptr;
}
}  // namespace

void DLCCatalog::start() {
  main = Ref<DLCCatalog>(this);
  dlcPath = SceneBundles::kFolder;
  startRoutine(listRoutine());
}

void DLCCatalog::onDestroy() {
  for (auto& bundle : assetBundles) SceneBundles::unload(bundle);
  // Cleared only while it still points here, so a catalogue that has since taken over main keeps
  // its place.
  if (main.get() == this) main = {};
}

Routine DLCCatalog::listRoutine() {
  // On an empty address or a failed request the routine ends early, and the name and address lists
  // stay as they were.
  if (dlcListUrl.empty()) co_return;  // no catalogue configured
  auto request = Services::downloads().get(dlcListUrl);
  while (!request->isDone()) co_await WaitNextFrame{};
  if (!request->error().empty()) {
    Log::error("DLCCatalog: the list '" + dlcListUrl + "' failed: " + request->error());
    co_return;
  }
  readList(request->text());
  Log::info("TextFileDownloaded");
  co_await reloadRoutine();
}

// Replaces both lists. Entry i of dlcNames belongs to entry i of dlcUrls, so a line is either
// added to both or to neither.
void DLCCatalog::readList(const std::string& text) {
  dlcNames.clear();
  dlcUrls.clear();
  size_t start = 0;
  // For "a\nb" the passes begin at 0 and 2, and start then becomes 4, past the size of 3. A last
  // line without a line break is therefore still read.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // Lists saved with Windows line ends leave a carriage return, which would otherwise become
    // part of the address.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // The first separator splits the line. In "Farm<url>X" it is found at 4 and is 5 characters
    // long, so the address starts at 9.
    const size_t at = line.find(kSeparator);
    const std::string name = at == std::string::npos ? "" : line.substr(0, at);
    const std::string url = at == std::string::npos ? "" : line.substr(at + std::string(kSeparator).size());
    // The first failing test gives the reason. The missing separator is tested first because it
    // leaves name and url empty as well.
    const char* why = nullptr;
    if (at == std::string::npos) why = "has no <url>";
    else if (name.empty() || url.empty()) why = "has an empty name or address";
    else if (!SceneBundles::fileNameOf(url)) why = "gives no usable file name";
    else if (!Services::downloads().isUnderSource(url)) why = "is not under the content source";
    if (why) {
      Log::error("DLCCatalog: skipping the list line '" + line + "': it " + why);
      continue;
    }
    dlcNames.push_back(name);
    dlcUrls.push_back(url);
  }
}

void DLCCatalog::Init() { startRoutine(reloadRoutine()); }

Routine DLCCatalog::reloadRoutine() {
  DataFiles& files = Services::dataFiles();
  if (!files.folderExists(SceneBundles::kFolder)) files.createFolder(SceneBundles::kFolder);
  // The bundles of the previous run are released before the lists are emptied and filled again, so
  // repeated reloads do not pile up entries.
  for (auto& bundle : assetBundles) SceneBundles::unload(bundle);
  assetBundles.clear();
  sceneNames.clear();
  bool any = false;
  for (const std::string& url : dlcUrls) {
    auto file = folderFile(url);
    // A bundle that has not been downloaded yet is normal and is passed over without a log line.
    if (!file || !files.fileExists(*file)) continue;
    any = true;
    Log::info("DLCCatalog: " + *file);
    std::string why;
    auto bytes = files.readAllBytes(*file);
    // folderFile has already found a name in this address, so the dereferenced name has a value
    // here.
    auto bundle = bytes ? SceneBundles::load(SceneBundles::withoutExtension(*SceneBundles::fileNameOf(url)), *bytes, &why)
                        : nullptr;
    if (!bundle) {
      Log::error("DLCCatalog: " + *file + " does not load (" + why + "); it is removed");
      // With the file gone, the next DLC::Init sees no download and enables the button again.
      files.remove(*file);
      continue;
    }
    assetBundles.push_back(bundle);
    for (const std::string& path : bundle->scenePaths()) sceneNames.push_back(path);
  }
  Log::info(any ? "DLCCatalog: downloaded bundles found" : "DLCCatalog: no downloaded bundle");
  co_await WaitNextFrame{};
}

void DLCCatalog::clearChildren(const Ref<GameObject>& container) {
  if (!container) return;
  for (GameObject* child : container->children()) Engine::current().destroy(child);
}

void DLCCatalog::ShowDLC() {
  clearChildren(dlcRootContainer);
  // The reload does not depend on the template or container, so it is started before they are
  // tested.
  Init();
  if (!itemTemplate || !dlcRootContainer) return;
  for (size_t i = 0; i < dlcNames.size(); ++i) {
    GameObject* item = Engine::current().instantiate(itemTemplate.get(), dlcRootContainer.get());
    item->setActive(true);
    if (auto* dlc = item->getComponent<DLC>()) dlc->Init(dlcNames[i], dlcUrls[i]);
  }
}

void DLCCatalog::ShowScenes() {
  clearChildren(sceneContainer);
  if (!sceneButtonTemplate || !sceneContainer) return;
  for (const std::string& path : sceneNames) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    const std::string file = path.substr(path.rfind('/') + 1);
    const std::string name = SceneBundles::withoutExtension(file);
    Log::info("DLCCatalog: " + name);
    GameObject* copy = Engine::current().instantiate(sceneButtonTemplate->gameObject(), sceneContainer.get());
    if (Text* label = labelOf(copy)) label->setText(name);
    // The button passes on the bare scene name, not the path. The Ref is tested at the tap because
    // the catalogue may be gone by then.
    ButtonExtension::AddEventListener<std::string>(copy->getComponent<Button>(), name,
                                                   [self = Ref<DLCCatalog>(this)](std::string scene) {
                                                     if (self) self->LoadAssetBundleScene(scene);
                                                   });
    copy->setActive(true);
  }
}

void DLCCatalog::LoadAssetBundleScene(const std::string& sceneName) { loadSceneNamed(sceneName, "DLCCatalog"); }

// ---- DLC

void DLC::Init(const std::string& dlcName, const std::string& dlcUrl) {
  if (nameText) nameText->setText(dlcName);
  bundleUrl = dlcUrl;
  auto file = folderFile(dlcUrl);
  // An empty path marks an address without a usable file name; downloadRoutine stops on it.
  filePath = file.value_or("");
  const bool exists = file && Services::dataFiles().fileExists(*file);
  if (backGround) backGround->setColor(exists ? downloadedColor : availableColor);
  if (progressBar) progressBar->setValue(exists ? 1.0f : 0.0f);
  if (downloadButton) {
    downloadButton->setInteractable(!exists && file);
    // Init may run again on the same item; without this a tap would start one download per earlier
    // Init.
    downloadButton->removeAllListeners();
    ButtonExtension::AddEventListener(downloadButton.get(), [self = Ref<DLC>(this)] {
      if (self) self->Download();
    });
  }
}

void DLC::Download() { startRoutine(downloadRoutine()); }

Routine DLC::downloadRoutine() {
  const auto file = SceneBundles::fileNameOf(bundleUrl);
  if (!file || filePath.empty()) co_return;
  // Stays off while the request runs, so a second tap cannot start a parallel download of the same
  // file.
  if (downloadButton) downloadButton->setInteractable(false);
  auto request = Services::downloads().get(bundleUrl);
  while (!request->isDone()) {
    if (progressBar) progressBar->setValue(request->progress());
    co_await WaitNextFrame{};
  }
  // The bytes are checked before anything is written. An empty result from verify means they were
  // not accepted.
  if (!request->error().empty() ||
      !SceneBundles::verify(SceneBundles::withoutExtension(*file), request->bytes()).empty()) {
    Log::error("DLC: the download of '" + bundleUrl + "' is not used: " +
               (request->error().empty() ? std::string("it is not the pinned bundle") : request->error()));
    if (progressBar) progressBar->setValue(0);
    if (downloadButton) downloadButton->setInteractable(true);
    co_return;
  }
  if (!Services::dataFiles().writeAllBytes(filePath, request->bytes())) {
    if (downloadButton) downloadButton->setInteractable(true);
    co_return;
  }
  // This destroys the items in the container, normally including this one, so nothing may follow
  // that uses the item.
  if (DLCCatalog::main) DLCCatalog::main->ShowDLC();
}

}  // namespace zestoria
