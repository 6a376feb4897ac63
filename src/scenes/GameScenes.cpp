#include "scenes/GameScenes.h"

#include <set>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SceneBundles.h"
#include "platform/SceneManager.h"
#include "platform/SpriteRegistry.h"
#include "menus/InitializeEverything.h"
#include "platform/Text.h"
#include "scenes/MenuScene.h"
#include "scenes/PersistentObjects.h"
#include "scenes/RestaurantScene.h"

namespace zestoria {
namespace {

constexpr Vec2 kCanvas{1920, 1080};
constexpr const char* kBackgroundSprite = "firstSceneBackground";
constexpr Color kWarmBackground{0.97f, 0.78f, 0.49f, 1.0f};  // apricot
constexpr Color kTitleColor{0.35f, 0.19f, 0.09f, 1.0f};      // roasted brown

// The game's name on a warm background, until "Main Menu" replaces it at the end of the first frame.
void buildFirstScene(Engine& engine) {
  ensurePersistentObjects(engine);
  // The background is made here rather than in sprites.json, which belongs to the content.
  if (!SpriteRegistry::contains(kBackgroundSprite))
    SpriteRegistry::define(kBackgroundSprite, SpriteInfo{SpriteKind::Rect, "", kWarmBackground, kCanvas});

  auto* background = GameObject::create("Background");
  background->transform().setSize(kCanvas);
  auto* image = background->addComponent<Image>(kBackgroundSprite);
  image->setTapTarget(false);

  auto* title = GameObject::create("Title");
  title->transform().setSize({1400, 260});
  auto* text = title->addComponent<Text>("Zestoria", 160);
  text->setColor(kTitleColor);
  text->setAlignment(TextAlign::MiddleCenter);

  GameObject::create("InitializeEverything")->addComponent<InitializeEverything>();
}

}  // namespace

void registerGameScenes(SceneManager& scenes) {
  scenes.registerScene(kFirstScene, buildFirstScene);
  scenes.registerScene(kMenuScene, buildMenuScene);
  SceneBundles::setKnownScenes(std::set<std::string>(kRestaurantScenes.begin(), kRestaurantScenes.end()));
  for (const char* name : kRestaurantScenes)
    scenes.registerScene(name, [scene = std::string(name)](Engine& engine) { buildRestaurantScene(engine, scene); });
}

}  // namespace zestoria
