// Scene downloads end to end over the desktop's content folder: a bundle made by the packer from
// designer data that adds a sign to the sea-food restaurant, fetched by the menu's download screen
// and its bundle button, and the built-in scene back once the bundle is unloaded.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "menus/AssetsLoadingScript.h"
#include "menus/DLCButton.h"
#include "menus/MenuHarness.h"
#include "platform/Downloads.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/RecordingDataFiles.h"
#include "platform/SceneBundles.h"

namespace zestoria::test {
namespace {
namespace fs = std::filesystem;

// This goes into a Python string in single quotes within a shell argument in double quotes, so it
// must contain neither kind of quote.
constexpr const char* kSign = "Catch of the day";

// Three steps up: from the file to menus, to tests, to the root.
fs::path sourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

// The raw result of system is a wait status, so the exit code has to be extracted. A command that
// didn't exit normally gives -1, which also fails a comparison with 0.
int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SceneDownloadsEndToEndTest : public MenuTest {
 protected:
  void SetUp() override {
    if (run("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    // The process id and test name keep tests running side by side out of each other's folders.
    base = fs::temp_directory_path() / ("zestoria-content-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "data");
    // The designer's sea-food data with a sign on the common counter, packed as the build would ship it.
    const fs::path restaurant = sourceRoot() / "assets" / "scenes" / "restaurant.json";
    // The sign is appended to the counter's existing additions, or to a new list if there are
    // none. The result goes to the temporary folder, so the source's own data stays as it is.
    ASSERT_EQ(run("python3 -c \"import json,sys; d=json.load(open(sys.argv[1])); "
                  "d['scenes']['SeaFood']['add'].setdefault('CommonCounter', []).append({'name': 'CatchSign', 'position': [0, 300], "
                  "'size': [500, 80], 'text': '" + std::string(kSign) + "', 'fontSize': 40}); "
                  "json.dump(d, open(sys.argv[2], 'w'))\" '" + restaurant.string() + "' '" +
                  (base / "data" / "restaurant.json").string() + "'"),
              0);
    ASSERT_EQ(run("python3 '" + (sourceRoot() / "tools" / "pack_bundle.py").string() +
                  "' --name seafood --scene SeaFood --data '" + (base / "data").string() + "' --out '" +
                  (base / "content").string() + "' > /dev/null"),
              0);
    std::ifstream in(base / "content" / "dlc" / "seafood.bundle", std::ios::binary);
    const std::vector<uint8_t> bundle((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    auto local = std::make_unique<LocalDownloads>(base / "content");
    // Taken before the move, which hands over ownership but leaves the object where it is, so
    // addresses can still be asked of it below.
    LocalDownloads& content = *local;
    Services::setDownloads(std::move(local));
    auto& s = Services::recordedApplication()->settings;
    s["contentSource"] = (base / "content").string();
    s["downloadManifestUrl"] = content.addressOf("dlc/manifest.json");
    s["downloadSeaFoodUrl"] = content.addressOf("dlc/seafood.bundle");
    s["downloadCatalogUrl"] = content.addressOf("dlc/catalog.txt");
    // Hashed from the bytes just packed, so the expected digest follows changes to the scene data
    // or the packer.
    s["bundleSha256.seafood"] = SceneBundles::sha256Hex(bundle);
    Services::recordedApplication()->networkReachable = true;
    // Loaded bundles and the button's static handle outlive a single test, so both are cleared
    // before the menu starts.
    SceneBundles::unloadAll();
    DLCButton::assetBundle = nullptr;
    returningPlayer();
    loadMenu();
    skipSplash();
  }
  void TearDown() override {
    SceneBundles::unloadAll();
    DLCButton::assetBundle = nullptr;
    fs::remove_all(base);
  }
  // Comparing the text as well as the name shows that the packed data reached the scene.
  bool signShown() {
    GameObject* sign = object("CatchSign");
    return sign && sign->activeInHierarchy() && label("CatchSign") == kSign;
  }
  fs::path base;
};

TEST_F(SceneDownloadsEndToEndTest, TheDownloadScreenReachesTheTargetScreenWithThePackedBundleLoaded) {
  tapOnScreen("DownloadsButton");
  step();
  tapOnScreen("LoadDLCButton");
  step(3);
  stepSeconds(1.1);
  EXPECT_TRUE(isShown("TargetScreen"));
  EXPECT_FALSE(isShown("DLCCanvas"));
  ASSERT_TRUE(AssetsLoadingScript::instance->isDownloaded[0]);
  // Checked before the scene loads, which tells a bundle that lacks its data from a scene that
  // doesn't use it.
  EXPECT_TRUE(SceneBundles::section("SeaFood", "restaurant").isObject());

  engine.scenes().loadScene("SeaFood");
  step(2);
  EXPECT_TRUE(signShown());
}

// One button is tapped twice: the first tap stores the bundle and changes the picture, the second
// enters the scene. The sign must then appear with the bundle and vanish without it.
TEST_F(SceneDownloadsEndToEndTest, TheBundleButtonDownloadsPlaysTheBundledSceneAndUnloadingRestoresTheBuiltInOne) {
  tapOnScreen("DownloadsButton");
  step(3);
  tapOnScreen("SeaFoodDLCButton");  // the download state
  step(4);
  EXPECT_TRUE(Services::recordedDataFiles()->files.count("DLC/seafood"));
  EXPECT_EQ(object("SeaFoodDLCButton")->getComponent<Image>()->sprite(), "buildingSecond");
  tapOnScreen("SeaFoodDLCButton");  // the play state
  step(2);
  ASSERT_EQ(engine.scenes().activeSceneName(), "SeaFood");
  EXPECT_TRUE(signShown());

  SceneBundles::unload(DLCButton::assetBundle);
  // The scene is loaded again so that it is built anew, this time without the bundle.
  engine.scenes().loadScene("SeaFood");
  step(2);
  // The lookup also finds inactive objects, so a merely hidden sign would fail here. The counter
  // check below shows that the scene was really built and the sign isn't missing just because
  // everything is.
  EXPECT_EQ(object("CatchSign"), nullptr);
  EXPECT_NE(object("CommonCounter"), nullptr);
}

}  // namespace
}  // namespace zestoria::test
