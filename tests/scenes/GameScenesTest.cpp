#include "scenes/GameScenes.h"

#include <algorithm>

#include "platform/EngineFixture.h"
#include "platform/Image.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "platform/SpriteRegistry.h"
#include "platform/Text.h"
#include "scenes/MenuScene.h"
#include "scenes/RestaurantScene.h"
#include "services/SoundManager.h"

namespace zestoria::test {
namespace {

class GameScenesTest : public EngineTest {};

// The game opens on its name over a warm background, which shows until "Main Menu" replaces it: the
// first scene switches to the map track and loads the menu at once.
TEST_F(GameScenesTest, TheFirstSceneShowsTheNameThenLoadsTheMenuWithTheMapTrack) {
  LogCapture log;
  Services::useRecorders();
  registerGameScenes(engine.scenes());
  ASSERT_TRUE(engine.scenes().hasScene(kFirstScene));
  engine.scenes().loadScene(kFirstScene);
  step();
  EXPECT_EQ(engine.scenes().activeSceneName(), kFirstScene);

  GameObject* background = engine.findObject("Background");
  ASSERT_NE(background, nullptr);
  const Image* image = background->getComponent<Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(background->transform().size(), Vec2(1920, 1080));
  EXPECT_FALSE(image->tapTarget());
  const SpriteInfo& sprite = SpriteRegistry::find(image->sprite());
  EXPECT_EQ(sprite.kind, SpriteKind::Rect);
  EXPECT_GT(sprite.color.r, sprite.color.b);  // warm, not a placeholder

  GameObject* title = engine.findObject("Title");
  ASSERT_NE(title, nullptr);
  const Text* text = title->getComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Zestoria");
  EXPECT_EQ(text->alignment(), TextAlign::MiddleCenter);
  EXPECT_EQ(title->transform().position(), Vec3(0, 0, 0));
  // The title is drawn after (over) the background.
  const auto& roots = engine.roots();
  EXPECT_LT(std::find(roots.begin(), roots.end(), background), std::find(roots.begin(), roots.end(), title));
  EXPECT_FALSE(log.contains("no sprite named"));

  step();
  EXPECT_EQ(Services::recordedAudio()->musicClip(), SoundManager::instance->levelSelectionMusic);
  step();
  EXPECT_EQ(engine.scenes().activeSceneName(), kMenuScene);
  EXPECT_EQ(engine.findObject("Title"), nullptr);
  EXPECT_NE(engine.findObject("LanguagePicker"), nullptr);  // a fresh install chooses its language first
}

TEST_F(GameScenesTest, EveryRestaurantSceneAndTheMenuAreRegistered) {
  registerGameScenes(engine.scenes());
  for (const char* name : kRestaurantScenes) EXPECT_TRUE(engine.scenes().hasScene(name)) << name;
  EXPECT_TRUE(engine.scenes().hasScene(kMenuScene));
}

}  // namespace
}  // namespace zestoria::test
