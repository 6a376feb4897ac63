#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "DesktopWindow.h"
#include "Letterbox.h"
#include "Picture.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ScrollRect.h"
#include "platform/Services.h"
#include "platform/SpriteRegistry.h"
#include "platform/Text.h"

namespace zestoria::test {
namespace {

// Needs a display: opens a 960x540 window (half the canvas) next to a fresh engine.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      GTEST_SKIP() << "no display: the screenshot test runs under xvfb-run (package xvfb)";
    Services::useRecorders();
    std::string error;
    if (!window.open(DesktopWindow::Settings{960, 540, false}, error)) GTEST_SKIP() << error;
    file = std::filesystem::temp_directory_path() /
           ("zestoria-shot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
  }
  void TearDown() override {
    if (HasFailure()) {
      std::printf("The picture is kept for a look: %s\n", file.string().c_str());
      return;
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
  }

  static void define(const std::string& name, SpriteKind kind, Color color, const std::string& glyph = "") {
    SpriteRegistry::define(name, SpriteInfo{kind, glyph, color, {100, 100}});
  }
  GameObject* image(const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
                    GameObject* parent = nullptr) {
    auto* o = GameObject::create(name, parent);
    o->transform().setLocalPosition({at.x, at.y, 0});
    o->transform().setSize(size);
    o->addComponent<Image>(sprite);
    return o;
  }
  // One frame, drawn and read back.
  std::unique_ptr<Picture> shoot() {
    engine.tick(1.0 / 60.0);
    window.draw(engine);
    EXPECT_TRUE(window.saveScreenshot(file));
    window.present();
    auto picture = std::make_unique<Picture>(file);
    EXPECT_TRUE(picture->loaded()) << IMG_GetError();
    return picture;
  }

  DesktopWindow window;
  Engine engine;
  std::filesystem::path file;
};

class ScreenshotTest : public DisplayTest {};

constexpr Color kPanel{0.95f, 0.93f, 0.88f, 1};  // light, warm
bool isPanel(Rgb c) { return std::abs(c.r - 242) <= 6 && std::abs(c.g - 237) <= 6 && std::abs(c.b - 224) <= 6; }
bool isBlue(Rgb c) { return c.b > 170 && c.r < 90 && c.g < 140; }

TEST_F(ScreenshotTest, EmojiLabelAndRadialFillShowInThePicture) {
  define("shot.panel", SpriteKind::Rect, kPanel);
  define("shot.tomato", SpriteKind::Emoji, Color::white(), "🍅");
  define("shot.timer", SpriteKind::Circle, Color(0.13f, 0.38f, 0.88f));
  image("panel", "shot.panel", {0, 0}, {1920, 1080});
  image("tomato", "shot.tomato", {-500, 200}, {320, 320});
  auto* label = GameObject::create("label");
  label->transform().setLocalPosition({-400, -250, 0});
  label->transform().setSize({900, 180});
  auto* text = label->addComponent<Text>("Zestoria 42", 96);
  text->setColor(Color(0.12f, 0.1f, 0.1f));
  auto* timer = image("timer", "shot.timer", {450, 150}, {400, 400})->getComponent<Image>();
  timer->setFillMethod(FillMethod::Radial360);
  timer->setFillAmount(0.25f);
  auto picture = shoot();
  ASSERT_TRUE(picture->loaded());

  // The tomato is drawn from the colour font: red skin and a green top, no magenta placeholder.
  const Vec2 tomato{-500, 200}, tomatoBox{300, 300};
  EXPECT_GT(picture->share(tomato, tomatoBox, [](Rgb c) { return c.r > 170 && c.g < 110 && c.b < 110; }), 0.2f);
  EXPECT_GT(picture->share(tomato, tomatoBox, [](Rgb c) { return c.g > c.b + 50 && c.g > c.r + 10; }), 0.005f);
  EXPECT_EQ(picture->share(tomato, tomatoBox, [](Rgb c) { return c.r > 200 && c.b > 200 && c.g < 80; }), 0.0f);

  // The label is dark ink on the light panel, inside its rectangle and nowhere above it.
  const auto dark = [](Rgb c) { return c.luma() < 90; };
  EXPECT_GT(picture->share({-400, -250}, {880, 160}, dark), 0.05f);
  EXPECT_EQ(picture->share({-400, -80}, {880, 100}, dark), 0.0f);
  EXPECT_TRUE(isPanel(picture->at({-400, -80})));

  // A quarter of the timer, clockwise from twelve o'clock, is filled: the top-right quadrant only.
  const Vec2 c{450, 150};
  auto onClock = [c](float degreesFromTop, float radius) {
    const float a = degreesFromTop * std::numbers::pi_v<float> / 180;
    return Vec2{c.x + radius * std::sin(a), c.y + radius * std::cos(a)};
  };
  for (float deg : {10.0f, 45.0f, 80.0f}) EXPECT_TRUE(isBlue(picture->at(onClock(deg, 120)))) << deg;
  for (float deg : {100.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f, 350.0f})
    EXPECT_TRUE(isPanel(picture->at(onClock(deg, 120)))) << deg;
  EXPECT_TRUE(isPanel(picture->at(onClock(45, 230))));  // outside the circle
}

TEST_F(ScreenshotTest, TheTreePlacesClipsAndHidesWhatItHolds) {
  LogCapture log;  // the unknown sprite below is reported, as it should be
  define("shot.panel", SpriteKind::Rect, kPanel);
  define("shot.blue", SpriteKind::Rect, Color(0.13f, 0.38f, 0.88f));
  image("panel", "shot.panel", {0, 0}, {1920, 1080});
  // Rotated a quarter-turn counter-clockwise and doubled: a child 100 to the right lands 200 up.
  auto* arm = GameObject::create("arm");
  arm->transform().setLocalPosition({-600, 0, 0});
  arm->transform().setLocalEulerAngles({0, 0, 90});
  arm->transform().setLocalScale(2.0f);
  image("hand", "shot.blue", {100, 0}, {40, 40}, arm);
  // A scroll view shows its content only inside its own rectangle.
  auto* view = GameObject::create("view");
  view->transform().setLocalPosition({300, 0, 0});
  view->transform().setSize({200, 200});
  auto* content = image("content", "shot.blue", {0, 0}, {200, 600}, view);
  view->addComponent<ScrollRect>()->content = content;
  // Hidden things are not drawn: an inactive object, a disabled image.
  image("inactive", "shot.blue", {0, 300}, {100, 100})->setActive(false);
  image("disabled", "shot.blue", {0, -300}, {100, 100})->getComponent<Image>()->setEnabled(false);
  image("unknown", "shot.no-such-sprite", {-200, -300}, {100, 100});
  // Broken data is left out or clamped, never a crash.
  image("nowhere", "shot.blue", {std::nanf(""), 0}, {100, 100});
  auto* huge = GameObject::create("huge");
  huge->transform().setLocalPosition({700, -400, 0});
  huge->addComponent<Text>("W", 2000000)->setColor(Color(0.13f, 0.38f, 0.88f));
  auto picture = shoot();
  ASSERT_TRUE(picture->loaded());

  EXPECT_TRUE(isBlue(picture->at({-600, 200})));
  EXPECT_TRUE(isPanel(picture->at({-400, 0})));  // where it would be without the rotation
  EXPECT_TRUE(isBlue(picture->at({300, 90})));
  EXPECT_TRUE(isPanel(picture->at({300, 130})));  // content beyond the viewport is clipped
  EXPECT_TRUE(isPanel(picture->at({0, 300})));
  EXPECT_TRUE(isPanel(picture->at({0, -300})));
  const Rgb placeholder = picture->at({-200, -300});
  EXPECT_TRUE(placeholder.r > 200 && placeholder.b > 200 && placeholder.g < 60);
  EXPECT_TRUE(log.contains("shot.no-such-sprite"));
  EXPECT_TRUE(log.contains("font size 2000000 is too large"));
}

// Plays the player's part from inside the game loop: each step pushes the next window events once
// the game has answered the last ones, so the real event handling runs between real frames.
struct Observed {
  int buttonTaps = 0, contentTaps = 0;
  int backFrames = 0;
  std::vector<bool> pauses;
  bool quitHook = false;
  int stage = 0;
  int frames = 0;
};

class Robot final : public Component {
  Z_COMPONENT(Robot)
 public:
  Observed* seen = nullptr;
  Ref<GameObject> content;
  void update() override {
    ++seen->frames;
    if (Input::backPressed()) ++seen->backFrames;
    switch (seen->stage) {
      case 0:  // a click on the button: canvas (-300, 150) is window (330, 195)
        click(330, 195);
        next();
        break;
      case 1:
        if (seen->buttonTaps == 1) {  // a drag up on the scroll view: its content follows, no tap
          push(mouse(SDL_MOUSEBUTTONDOWN, 630, 270));
          for (int y = 260; y >= 230; y -= 10) push(motion(630, y));
          push(mouse(SDL_MOUSEBUTTONUP, 630, 230));
          next();
        }
        break;
      case 2:
        if (content->transform().localPosition().y > 0) {
          SDL_Event key{};
          key.type = SDL_KEYDOWN;
          key.key.keysym.sym = SDLK_ESCAPE;
          push(key);
          next();
        }
        break;
      case 3:
        if (seen->backFrames == 1) {
          push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
          push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
          push(windowEvent(SDL_WINDOWEVENT_RESTORED));
          next();
        }
        break;
      case 4:
        if (seen->pauses.size() == 2) {
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          push(quit);
          next();
        }
        break;
      default:
        break;
    }
  }
  void onApplicationPause(bool paused) override { seen->pauses.push_back(paused); }
  void onApplicationQuit() override { seen->quitHook = true; }

 private:
  void next() { ++seen->stage; }
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  static SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  static void click(int x, int y) {
    push(mouse(SDL_MOUSEBUTTONDOWN, x, y));
    push(mouse(SDL_MOUSEBUTTONUP, x, y));
  }
};

class WindowEventsTest : public DisplayTest {};

TEST_F(WindowEventsTest, ClicksDragsTheBackKeyMinimisingAndClosingReachTheGame) {
  Observed seen;
  auto* button = image("button", "", {-300, 150}, {200, 100});
  button->addComponent<Button>()->addListener([&seen] { ++seen.buttonTaps; });
  auto* view = GameObject::create("view");
  view->transform().setLocalPosition({300, 0, 0});
  view->transform().setSize({200, 200});
  auto* content = image("content", "", {0, 0}, {200, 600}, view);
  content->addComponent<Button>()->addListener([&seen] { ++seen.contentTaps; });
  view->addComponent<ScrollRect>()->content = content;
  auto* robot = GameObject::create("robot")->addComponent<Robot>();
  robot->seen = &seen;
  robot->content = content;

  // A safety net only: the robot closes the window long before.
  EXPECT_EQ(window.run(engine, DesktopWindow::RunOptions{600L, {}}), 0);
  EXPECT_EQ(seen.stage, 5) << "stopped waiting at stage " << seen.stage << " after " << seen.frames << " frames";
  EXPECT_EQ(seen.buttonTaps, 1);
  EXPECT_EQ(seen.contentTaps, 0);  // the drag was not a tap
  // Dragged 40 window pixels up: 80 canvas units at half size.
  EXPECT_NEAR(content->transform().localPosition().y, 80, 1);
  EXPECT_EQ(seen.backFrames, 1);
  EXPECT_EQ(seen.pauses, (std::vector<bool>{true, false}));
  EXPECT_TRUE(seen.quitHook);
  EXPECT_TRUE(engine.quitRequested());
  // The saves' log was folded in where nobody watches a frame: focus lost, minimised, closed (the
  // display may take the focus away once more by itself).
  EXPECT_GE(dynamic_cast<MemoryPrefsBackend&>(engine.prefs().backend()).checkpoints, 3);
}

}  // namespace
}  // namespace zestoria::test
