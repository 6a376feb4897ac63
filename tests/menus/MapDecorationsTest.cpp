#include <gtest/gtest.h>

#include <string>

#include "platform/EngineFixture.h"
#include "menus/MenuHarness.h"
#include "menus/BalloonFlight.h"
#include "menus/BeeMovement.h"
#include "menus/ButtonExtension.h"
#include "menus/FlipCharacter.h"
#include "menus/FlyingBloons.h"
#include "menus/MoveBees.h"
#include "menus/PathGeneratorBazier.h"
#include "menus/SceneButton.h"
#include "platform/Button.h"
#include "platform/PointPath.h"

namespace zestoria::test {
namespace {

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
}

// The map's moving decorations on a small stage of their own: paths, movers and balloon templates.
class MapDecorationsTest : public EngineTest {
 protected:
  GameObject* path(const std::string& name, std::vector<Vec3> points) {
    auto* p = engine.createObject(name)->addComponent<PointPath>();
    p->points = std::move(points);
    return p->gameObject();
  }
  int copiesNamed(GameObject* parent, const std::string& name) const {
    int n = 0;
    for (GameObject* child : parent->children())
      if (child->name() == name && child->activeSelf() && !child->isDestroying()) ++n;
    return n;
  }
};

TEST_F(MapDecorationsTest, TheBeesLoopAlongTheirPathEveryTenSeconds) {
  path("Path1", {{100, 0, 0}, {100, 100, 0}});
  GameObject* bees = engine.createObject("Bees");
  bees->addComponent<MoveBees>();
  step();  // started; the path runs from where the bees are
  stepSeconds(5);
  expectNear(bees->transform().position(), {100, 0, 0});  // halfway in time is halfway along, with an in-out ease
  stepSeconds(5);
  expectNear(bees->transform().position(), {0, 0, 0});  // a pass ends and the next begins at the start
  stepSeconds(2.5);
  EXPECT_GT(bees->transform().position().x, 0.0f);
}

TEST_F(MapDecorationsTest, BeeMovementFollowsItsNumberFromTwoSecondsOn) {
  // Points in the parent's space; the parent stands at (1000, 0).
  GameObject* parent = engine.createObject("MenuScreen");
  parent->transform().setLocalPosition({1000, 0, 0});
  path("BeesMovement", {{0, 100, 0}});
  path("buterflyMovement", {{100, 0, 0}});
  struct Case {
    int number;
    Vec3 at4s, at8s;  // world positions, 2 s and 6 s into the flight (the facility's ease-out)
  };
  const Case cases[] = {{1, {1000, 64, 0}, {1000, 36, 0}},  // round again: 1 s into its second pass
                        {2, {1064, 0, 0}, {1096, 0, 0}},    // back and forth: 1 s back from the far end
                        {3, {1000, 0, 0}, {1000, 0, 0}}};  // no such bird: never moves
  std::vector<GameObject*> movers;
  for (const Case& c : cases) {
    GameObject* o = engine.createObject("Bird" + std::to_string(c.number), parent);
    o->addComponent<BeeMovement>()->birdNumber = c.number;
    movers.push_back(o);
  }
  step();
  stepSeconds(1.9);
  for (GameObject* o : movers) expectNear(o->transform().position(), {1000, 0, 0});
  stepSeconds(2.1);
  for (size_t i = 0; i < movers.size(); ++i) {
    SCOPED_TRACE(cases[i].number);
    EXPECT_NEAR(movers[i]->transform().position().x, cases[i].at4s.x, 15.0f);
    EXPECT_NEAR(movers[i]->transform().position().y, cases[i].at4s.y, 15.0f);
  }
  stepSeconds(4);
  for (size_t i = 0; i < movers.size(); ++i) {
    SCOPED_TRACE(cases[i].number);
    EXPECT_NEAR(movers[i]->transform().position().x, cases[i].at8s.x, 15.0f);
    EXPECT_NEAR(movers[i]->transform().position().y, cases[i].at8s.y, 15.0f);
  }
}

TEST_F(MapDecorationsTest, ThePathMoverGoesOnceThroughItsWaypointsFromSevenSecondsOn) {
  GameObject* scooter = engine.createObject("Scooter");
  auto* mover = engine.createObject("Route")->addComponent<PathGeneratorBazier>();
  mover->movingObject = scooter;
  for (Vec3 p : {Vec3{100, 0, 0}, Vec3{100, 100, 0}}) {
    GameObject* w = engine.createObject("Waypoint");
    w->transform().setPosition(p);
    mover->waypoints.emplace_back(w);
  }
  mover->speed = 2;
  step();
  stepSeconds(7);
  expectNear(scooter->transform().position(), {0, 0, 0});
  stepSeconds(2);
  expectNear(scooter->transform().position(), {100, 100, 0});
  stepSeconds(5);
  expectNear(scooter->transform().position(), {100, 100, 0});
}

TEST_F(MapDecorationsTest, TheMirroredFigureIsDrawnLeftToRight) {
  GameObject* figure = engine.createObject("Figure");
  figure->transform().setLocalPosition({50, 0, 0});
  figure->addComponent<FlipCharacter>();
  step();
  EXPECT_FLOAT_EQ(figure->transform().localEulerAngles().y, 180.0f);
  expectNear(figure->transform().transformPoint({10, 20, 0}), {40, 20, 0});
}

TEST_F(MapDecorationsTest, BalloonsAreReleasedEveryTwoAndThreeSecondsAndRemoveThemselves) {
  GameObject* release = engine.createObject("Balloons");
  release->transform().setLocalPosition({300, 300, 0});
  auto make = [&](const char* name, float seconds) {
    GameObject* t = engine.createObject(name, release);
    auto* flight = t->addComponent<BalloonFlight>();
    flight->rise = {0, 1000, 0};
    flight->seconds = seconds;
    t->setActive(false);
    return t;
  };
  auto* balloons = release->addComponent<FlyingBloons>();
  balloons->baloon1 = make("Red", 9);
  balloons->baloon2 = make("Blue", 10);
  step();  // started
  stepSeconds(2);
  ASSERT_EQ(copiesNamed(release, "Red"), 1);
  // Released at the one world point, under the balloons' object.
  expectNear(release->children().back()->transform().position(), {-450, -221, 0});
  stepSeconds(8);
  EXPECT_EQ(copiesNamed(release, "Red"), 5);
  EXPECT_EQ(copiesNamed(release, "Blue"), 3);
  // A map left open keeps a few in the air, never a pile.
  stepSeconds(50);
  EXPECT_LE(copiesNamed(release, "Red"), 5);
  EXPECT_LE(copiesNamed(release, "Blue"), 4);
  balloons->cancelInvoke();
  stepSeconds(10);
  step(3);
  EXPECT_EQ(copiesNamed(release, "Red"), 0);
  EXPECT_EQ(copiesNamed(release, "Blue"), 0);
  EXPECT_EQ(release->childCount(), 2u);  // the templates
}

TEST_F(MapDecorationsTest, AddedHandlersCallTheActionWithTheValueTheParamHadWhenAdded) {
  auto* button = engine.createObject("Button")->addComponent<Button>();
  std::vector<std::string> calls;
  std::string scene = "SeaFood";
  ButtonExtension::AddEventListener(button, scene, [&](std::string s) { calls.push_back(s); });
  scene = "IndianTables";
  ButtonExtension::AddEventListener(button, [&] { calls.push_back("plain"); });
  button->click();
  EXPECT_EQ(calls, (std::vector<std::string>{"SeaFood", "plain"}));
}

TEST_F(MapDecorationsTest, SceneButtonLoadsTheNamedSceneAndRefusesAnUnknownOne) {
  int built = 0;
  engine.scenes().registerScene("Next", [&](Engine&) { ++built; });
  auto* button = engine.createObject("Button")->addComponent<SceneButton>();
  LogCapture log;
  button->LoadScene("Elsewhere");
  step();
  EXPECT_TRUE(log.contains("Elsewhere"));
  EXPECT_EQ(built, 0);
  button->LoadScene("Next");
  step();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Next");
}

// The menu's layout puts them over the map and the menu screen, with the paths they look up.
class MenuDecorationsTest : public MenuTest {};

TEST_F(MenuDecorationsTest, TheMapsDecorationsMoveInTheMenuScene) {
  returningPlayer();
  LogCapture log;
  loadMenu();
  const char* movers[] = {"MapBees", "GoldenBee", "Scooter"};
  std::vector<Vec3> before;
  for (const char* name : movers) before.push_back(object(name)->transform().position());
  stepSeconds(8);
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_TRUE(isShown(movers[i]));
    EXPECT_GT((object(movers[i])->transform().position() - before[i]).length(), 1.0f) << movers[i] << " stays put";
  }
  EXPECT_EQ(object("BalloonRelease")->childCount(), 2u + 4u + 2u);  // the templates, and copies at 2, 4, 6, 8 and 3, 6 s
  // They take no taps: a level button under them is still reached.
  tapOnScreen("Level1");
  EXPECT_TRUE(isShown("TargetScreen"));
  tapOnScreen("TargetCloseButton");
  stepSeconds(1);

  // The menu screen's figures and insects, from its first showing on.
  tapOnScreen("HomeButton");
  const Vec3 butterfly = object("MenuButterfly")->transform().position();
  stepSeconds(3);
  EXPECT_FLOAT_EQ(object("MenuChefMirrored")->transform().localEulerAngles().y, 180.0f);
  EXPECT_FLOAT_EQ(object("MenuChef")->transform().localEulerAngles().y, 0.0f);
  EXPECT_GT((object("MenuButterfly")->transform().position() - butterfly).length(), 1.0f);
  EXPECT_FALSE(log.contains("PointPath")) << "a decoration's path is missing from the layout";
  EXPECT_FALSE(log.contains("no object named"));
}

}  // namespace
}  // namespace zestoria::test
