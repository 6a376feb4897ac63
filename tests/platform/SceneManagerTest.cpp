/*
 * Loads, reloads and background-loads two small registered scenes and checks which objects live on
 * afterwards. The fixture registers Menu and Level, a test asks for one by name, and the swap is
 * checked after at least one step(). Keeper holds a static reference to itself, so its state
 * outlasts a scene and would outlast a test too.
 */
#include "platform/EngineFixture.h"
#include "platform/SceneManager.h"

namespace zestoria::test {
namespace {

struct Keeper final : Component {
  Z_COMPONENT(Keeper)
 public:
  static inline Ref<Keeper> instance;
  int serial = 0;
  void awake() override {
    // A second Keeper finds the reference taken and destroys its own object, returning early so
    // that it neither replaces the first nor is marked to persist.
    if (instance && instance.get() != this) {
      gameObject()->engine().destroy(gameObject());
      return;
    }
    instance = this;
    gameObject()->engine().dontDestroyOnLoad(gameObject());
  }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    // The static reference is shared by the whole process, so a keeper from an earlier test must
    // not count as the first here.
    Keeper::instance.reset();
    engine.scenes().registerScene("Menu", [this](Engine&) {
      GameObject::create("menuThing");
      // The count rises on each Menu build, even if the new keeper gives way, which is how built
      // reaches 2 with one keeper left.
      GameObject::create("keeper")->addComponent<Keeper>()->serial = ++built;
    });
    engine.scenes().registerScene("Level", [](Engine&) { GameObject::create("levelThing"); });
  }
  int built = 0;
};

TEST_F(SceneTest, SecondSingletonDestroysItselfAcrossALoadAndTheFirstSurvives) {
  engine.scenes().loadScene("Menu");
  step();
  ASSERT_TRUE(Keeper::instance);
  Keeper* first = Keeper::instance.get();
  EXPECT_EQ(first->serial, 1);
  engine.scenes().loadScene("Level");
  step();
  EXPECT_EQ(engine.findObject("menuThing"), nullptr);
  EXPECT_NE(engine.findObject("levelThing"), nullptr);
  EXPECT_EQ(Keeper::instance.get(), first);  // kept across the load
  engine.scenes().loadScene("Menu");
  step(2);
  EXPECT_EQ(Keeper::instance.get(), first);
  EXPECT_EQ(engine.findObjectsOfType<Keeper>().size(), 1u);
  EXPECT_EQ(built, 2);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  engine.scenes().loadScene("Menu");
  step();
  auto load = engine.scenes().loadSceneAsync("Level");
  load->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    step();
    progress.push_back(load->progress);
  }
  EXPECT_NEAR(progress[0], 0.3f, 1e-6);
  EXPECT_NEAR(progress.back(), 0.9f, 1e-6);
  EXPECT_FALSE(load->isDone);
  EXPECT_NE(engine.findObject("menuThing"), nullptr);
  load->allowSceneActivation = true;
  step();
  EXPECT_TRUE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Level");
  EXPECT_EQ(engine.findObject("menuThing"), nullptr);
}

TEST_F(SceneTest, ReloadRebuildsTheActiveSceneAndUnknownNamesAreLogged) {
  engine.scenes().loadScene("Level");
  step();
  // The rebuilt object has the same name, so only a reference to the old one can show that it was
  // replaced.
  Ref<GameObject> old(engine.findObject("levelThing"));
  engine.scenes().reloadActiveScene();
  step();
  EXPECT_FALSE(old);
  EXPECT_NE(engine.findObject("levelThing"), nullptr);
  LogCapture capture;
  engine.scenes().loadScene("Nowhere");
  EXPECT_TRUE(capture.contains("no scene named 'Nowhere'"));
}

}  // namespace
}  // namespace zestoria::test
