#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Component.h"
#include "platform/Downloads.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class Button;
class GameObject;
class Image;
class SceneBundle;
class Slider;
class Text;

// A catalogue of downloadable bundles from a downloaded list file (lines "name<url>address"), one
// item per bundle, and the buttons of the scenes of the bundles already downloaded. Names are only
// labels; a line whose address is not under the content source, or gives no plain file name, is
// skipped.
class DLCCatalog final : public Component {
  Z_COMPONENT(DLCCatalog)
 public:
  static constexpr const char* kSeparator = "<url>";

  std::string dlcListUrl;
  Ref<GameObject> dlcRootContainer;
  Ref<GameObject> itemTemplate;  // carries a DLC
  Ref<GameObject> sceneContainer;
  Ref<Button> sceneButtonTemplate;
  Ref<Text> lableText;  // not used
  std::vector<std::string> dlcNames;
  std::vector<std::string> dlcUrls;
  static inline std::string dlcPath;
  std::vector<std::shared_ptr<const SceneBundle>> assetBundles;
  std::vector<std::string> sceneNames;
  static inline Ref<DLCCatalog> main;

  void start() override;
  void onDestroy() override;

  void Init();
  void ShowDLC();
  void ShowScenes();
  void LoadAssetBundleScene(const std::string& sceneName);

  // Splits a list file into names and addresses, skipping (with a log line) what cannot be used.
  void readList(const std::string& text);

 private:
  Routine listRoutine();
  Routine reloadRoutine();
  void clearChildren(const Ref<GameObject>& container);
};

// One catalogue item: its name, progress bar and download button.
class DLC final : public Component {
  Z_COMPONENT(DLC)
 public:
  Ref<Image> iamge;  // not used
  Ref<Image> backGround;
  Ref<Text> nameText;
  Ref<Slider> progressBar;
  Ref<Button> downloadButton;
  Color availableColor = Color::white();
  Color downloadedColor = Color::white();
  std::string bundleUrl;
  std::string filePath;

  void Init(const std::string& dlcName, const std::string& dlcUrl);
  void Download();

 private:
  Routine downloadRoutine();
};

}  // namespace zestoria
