#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class Button;
class GameObject;
class Image;
class SceneBundle;
class Slider;
class Text;

// One button for one bundle file in the download folder: it downloads the file once (only a
// bundle whose SHA-256 is pinned in the settings is written), then plays the bundle's scene. A file
// that fails to load is removed, so the button offers the download again.
class DLCButton final : public Component {
  Z_COMPONENT(DLCButton)
 public:
  static constexpr const char* kDownloadMessage =
      "To Play This Game, You Need To Download Assets Once From Our Server\n Press The Download Button To Start Download";
  static constexpr double kLostNetworkSeconds = 1.0;

  std::string availableImage, downloadImage;  // sprites: play state, download state
  bool downloaded = false;
  std::string dlcUrl;
  std::string sceneName;
  Ref<GameObject> loading;
  Ref<Slider> progressSlider;
  Ref<Text> dlcText;
  Ref<Button> button;
  Ref<Image> buttonImage;
  static inline std::shared_ptr<const SceneBundle> assetBundle;
  std::string dlcPath;
  std::string filePath;
  std::vector<std::string> sceneNames;

  void awake() override;
  void start() override;

  void Download();
  void StopDownload();
  void LoadScene(const std::string& sceneName);
  void DisableInternetPanel() {}  // the delayed call of a tap without a network does nothing

 private:
  Routine loadRoutine();
  Routine downloadRoutine();
  void setText(const std::string& key);
  void showLoading(bool shown);
  void showSlider(bool shown);

  RoutineHandle download_;
};

}  // namespace zestoria
