// A newcomer's first run in the real window, one run per language: the language picker, the consent
// screen, level 1 played by following its bubbles and won, the map it leads back to, and after a
// restart the map again with level 1 done. Clicks land where the designer data puts each object;
// every picture is checked by its pixels and kept in the build folder for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "DesignerLayout.h"
#include "DesktopOverlay.h"
#include "GameWindow.h"
#include "scenes/ConsentPanel.h"

namespace zestoria::test {
namespace {
namespace fs = std::filesystem;
using Scales = std::map<std::string, float>;

// One row per language the picker offers and the game ships a language file for.
struct Language {
  const char* name;    // for the test's name and its pictures' folder
  const char* button;  // its button on the picker
};
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }
const Language kLanguages[] = {
    {"English", "Language0"},
    {"Japanese", "Language1"},
    {"Thai", "Language4"},
    {"Russian", "Language6"},
};

// The consent screen and the ad placeholder are laid out by the game, not by the data files.
using CL = ConsentLayout;
const CanvasBox kConsentText{{CL::kTextPosition.x, CL::kTextPosition.y}, CL::kTextSize};
const CanvasBox kConsentButtons[] = {{{-CL::kButtonSpacing, CL::kButtonsY}, CL::kButtonSize},
                                     {{0, CL::kButtonsY}, CL::kButtonSize},
                                     {{CL::kButtonSpacing, CL::kButtonsY}, CL::kButtonSize}};
const std::vector<int> kConsentColours[] = {{92, 184, 92}, {158, 158, 158}, {66, 140, 201}};

// Dialogs wait closed at a small scale and settle at these once open.
const Scales kOpen = {{"RateDialogue", 1.15f}, {"LevelCompleteDialogue", 1.0f}, {"EnergyDialogue", 1.0f},
                      {"TargetScreen", 0.75f}, {"ExitDialogue", 0.8f}};

bool white(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }
bool dark(Rgb c) { return c.luma() < 90; }

class FirstRunWindowTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
      if (std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << tool << " is missing: the window test needs the packages xvfb, xdotool and imagemagick";
    std::string error;
    if (!display_.start(1600, 900, error)) GTEST_SKIP() << error;
    // The software renderer draws the same pictures on every machine; no sound device is needed.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    assets_ = ZESTORIA_ASSETS_DIR;
    shots_ = fs::path(ZESTORIA_WINDOW_SHOTS) / GetParam().name;
    fs::remove_all(shots_);
    data_ = shots_ / "data";
    fs::create_directories(data_);
    menu_ = std::make_unique<DesignerLayout>(DesignerLayout::menu(assets_));
    menu_->scrollVertically("World0", "World0Content", 0);  // the map opens at its first levels
    level_ = std::make_unique<DesignerLayout>(DesignerLayout::restaurant(assets_, "IndianTables"));
    window_ = std::make_unique<GameWindow>(ZESTORIA_GAME, assets_, shots_);
  }
  void TearDown() override {
    if (HasFailure()) std::printf("The pictures are kept for a look in %s\n", shots_.string().c_str());
  }

  void start() {
    std::string error;
    ASSERT_TRUE(window_->launch(data_, error)) << error;
  }
  std::vector<int> menuColour(const char* sprite) const { return menu_->spriteColour(sprite); }
  std::vector<int> levelColour(const char* sprite) const { return level_->spriteColour(sprite); }
  // A button's caption keeps clear of its ends and edges.
  static bool captionInButton(const Shot& s, const CanvasBox& b) {
    return s.textInBox({b.centre, {b.size.x * 0.84f, b.size.y * 0.7f}}, white, 8, true);
  }
  // Sampled beside the label, where only the button's own colour is drawn.
  bool buttonShows(const Shot& s, const CanvasBox& b, const std::vector<int>& colour) const {
    return near(s.at(b.at(-0.85f, 0)), colour) && near(s.at(b.at(0.85f, 0)), colour);
  }
  // A level button's face in its colour: most of a ring of points inside it (a bee or a balloon of
  // the map may fly over one).
  bool faceShows(const Shot& s, const std::string& level, const std::vector<int>& colour) const {
    const CanvasBox b = menu_->box(level);
    int hits = 0;
    for (Vec2 d : {Vec2{0.5f, 0}, Vec2{-0.5f, 0}, Vec2{0, 0.5f}, Vec2{0, -0.5f}, Vec2{0.35f, 0.35f}, Vec2{-0.35f, -0.35f}})
      hits += near(s.at(b.at(d.x, d.y)), colour);
    return hits >= 4;
  }
  // A tutorial bubble sits just above the object its step points at.
  CanvasBox bubbleOver(const std::string& target) const {
    const Vec2 lift{level_->value("tutorialBubbleLift")[0].get<float>(), level_->value("tutorialBubbleLift")[1].get<float>()};
    const Vec2 at = level_->point(target);
    return {{at.x + lift.x, at.y + lift.y}, level_->box("TutorialBubble0").size};
  }
  bool bubbleShows(const Shot& s, const std::string& target) const {
    const CanvasBox b = bubbleOver(target);
    return white(s.at(b.at(-0.8f, 0.6f))) && white(s.at(b.at(0.8f, -0.6f)));
  }
  // Clicks what the last bubble pointed at (nothing: waits), then the next bubble shows over `target`.
  void bubbleAfter(const char* click, const std::string& target, const std::string& name, double seconds,
                   std::unique_ptr<Shot>* keep = nullptr) {
    if (click) window_->click(level_->point(click));
    auto shot = window_->waitFor(name, [&](const Shot& s) { return bubbleShows(s, target); }, click ? 5 : seconds);
    // On a busy machine a tap can land while a dialog is still closing: a player whose tap did
    // nothing, the bubble still over what they tapped, taps again.
    for (double waited = 5; click && waited < seconds && !bubbleShows(*shot, target) && bubbleShows(*shot, click);
         waited += 5) {
      window_->click(level_->point(click));
      shot = window_->waitFor(name, [&](const Shot& s) { return bubbleShows(s, target); }, 5);
    }
    if (click && !bubbleShows(*shot, target))
      shot = window_->waitFor(name, [&](const Shot& s) { return bubbleShows(s, target); }, seconds);
    ASSERT_TRUE(bubbleShows(*shot, target)) << "no bubble over " << target << ", " << shot->file();
    if (keep) *keep = std::move(shot);
  }
  // Where the order bubble of a customer on a seat stands once it has popped up.
  CanvasBox orderOnSeat(int seat, const std::string& part) const {
    const Scales open = {{"CustomerOrderBox", 1.0f}};
    const CanvasBox own = level_->box(part, open);
    const Vec2 seatAt = level_->point("CustomerSeat" + std::to_string(seat)), home = level_->point("Customer0");
    return {{seatAt.x + own.centre.x - home.x, seatAt.y + own.centre.y - home.y}, own.size};
  }
  // The seat of a customer who shows the order bubble over their head; -1 when nobody does.
  int orderingSeat(const Shot& s) const {
    for (int seat = 0; seat < 4; ++seat) {
      const CanvasBox over = orderOnSeat(seat, "CustomerOrderBox");
      if (white(s.at(over.at(-0.6f, -0.4f))) && white(s.at(over.at(0.6f, -0.4f)))) return seat;
    }
    return -1;
  }
  bool someoneOrders(const Shot& s) const { return orderingSeat(s) >= 0; }
  // The plate's place looks as it did empty.
  bool plateEmpty(const Shot& s, const std::string& slot) const { return s.changedFrom(*empty_, level_->box(slot)) < 0.03f; }
  // Clicks the plate once a customer waits: the player serves what was ordered, and the plate empties.
  void serve(const std::string& plate, const std::string& slot) {
    auto waiting = window_->waitFor("customer-waits", [&](const Shot& s) { return someoneOrders(s); }, 60);
    ASSERT_TRUE(someoneOrders(*waiting)) << "nobody came to be served, " << waiting->file();
    window_->click(level_->point(plate));
    auto served = window_->waitFor("served", [&](const Shot& s) { return plateEmpty(s, slot); }, 10);
    ASSERT_TRUE(plateEmpty(*served, slot)) << plate << " was not taken, " << served->file();
  }
  // The full-screen ad between screens, closed with its X as a player does.
  void closeAdIfShown() {
    const Vec2 close = DesktopOverlay::kAdClose;
    const Vec2 panel{close.x - 300, close.y - 200};  // inside the ad's panel, left of its close button
    auto ad = window_->waitFor("ad", [&](const Shot& s) { return near(s.at(panel), {46, 51, 64}); }, 20);
    if (!near(ad->at(panel), {46, 51, 64})) return;
    window_->click(close);
    GameWindow::sleep(0.5);
  }
  // Waits for a dialog, then lets its opening animation settle before the picture that is checked.
  std::unique_ptr<Shot> dialog(const std::string& name, const std::function<bool(const Shot&)>& shown) {
    auto first = window_->waitFor(name + "-opening", shown, 60);
    if (!shown(*first)) return first;
    GameWindow::sleep(1.6);
    return window_->shoot(name);
  }

  VirtualDisplay display_;
  std::unique_ptr<Shot> empty_;  // the kitchen before anything is cooked
  fs::path assets_, shots_, data_;
  std::unique_ptr<DesignerLayout> menu_, level_;
  std::unique_ptr<GameWindow> window_;
};

TEST_P(FirstRunWindowTest, TheFirstRunFromThePickerToAWonFirstLevelAndBack) {
  ASSERT_NO_FATAL_FAILURE(start());
  const auto blue = menuColour("buttonBlue");

  // The picker, every language on its button in its own letters.
  auto picker = window_->waitFor("language-picker", [&](const Shot& s) {
    return buttonShows(s, menu_->box("Language0"), blue);
  }, 120);
  for (int n = 0; n < 7; ++n) {
    const CanvasBox b = menu_->box("Language" + std::to_string(n));
    EXPECT_TRUE(buttonShows(*picker, b, blue)) << "language " << n << ", " << picker->file();
    EXPECT_TRUE(captionInButton(*picker, b)) << "language " << n << " is named inside its button, " << picker->file();
  }

  // The consent screen: its three buttons over the policy, which reads inside its box.
  window_->click(menu_->point(GetParam().button));
  auto consent = window_->waitFor("consent", [&](const Shot& s) {
    return buttonShows(s, kConsentButtons[0], kConsentColours[0]);
  }, 30);
  for (int n = 0; n < 3; ++n) {
    EXPECT_TRUE(buttonShows(*consent, kConsentButtons[n], kConsentColours[n])) << "button " << n << ", " << consent->file();
    EXPECT_TRUE(captionInButton(*consent, kConsentButtons[n])) << "button " << n << "'s caption, " << consent->file();
  }
  EXPECT_TRUE(consent->textInBox(kConsentText, dark, 16, true)) << "the policy, " << consent->file();

  // Accepting plays level 1 at once, behind the loading screen.
  window_->click(kConsentButtons[0].centre);
  const auto loading = levelColour("loadingScreen");
  auto inLevel = window_->waitFor("level1-start", [&](const Shot& s) {
    return !near(s.at(level_->point("LoadingText")), loading, 8) && near(s.at(level_->box("TopBarBase").at(-0.3f, 0.6f)), levelColour("topBar"), 40);
  }, 60);
  // The cook's welcome covers the level until it is tapped; on a busy machine it comes a moment later.
  auto welcome = window_->waitFor("welcome", [&](const Shot& s) { return s.share(level_->box("GirlText"), white) > 0.02f; }, 30);
  EXPECT_GT(welcome->share(level_->box("GirlText"), white), 0.02f) << welcome->file();
  window_->click(level_->point("GirlFigure"));

  // The first bubble over the platter bread once the first customer orders a platter.
  auto first = window_->waitFor("level1-first-bubble", [&](const Shot& s) {
    return bubbleShows(s, "PlatterBreadSource") && someoneOrders(s);
  }, 60);
  ASSERT_TRUE(bubbleShows(*first, "PlatterBreadSource")) << first->file();
  // The order shows what the customer wants: the dish's picture in the bubble's first row.
  const int seat = orderingSeat(*first);
  ASSERT_GE(seat, 0) << first->file();
  const auto cream = [](Rgb c) { return c.r - c.b < 60 && c.luma() > 200; };
  EXPECT_GT(first->share(orderOnSeat(seat, "CustomerOrder0"), [&](Rgb c) { return !cream(c); }), 0.05f) << first->file();
  empty_ = std::move(first);

  // Escape in a level asks whether to leave it for one energy; No plays on.
  window_->pressEscape();
  auto energy = dialog("energy-dialog", [&](const Shot& s) {
    return buttonShows(s, level_->box("NoButton", kOpen), levelColour("buttonGreen"));
  });
  EXPECT_TRUE(buttonShows(*energy, level_->box("YesButton", kOpen), levelColour("buttonRed"))) << energy->file();
  EXPECT_TRUE(energy->textInBox(level_->box("EnergyText", kOpen), dark)) << energy->file();
  window_->click(level_->point("NoButton", kOpen));
  GameWindow::sleep(0.8);

  // The bread to its stove, the stove's bubble when it is done, the plate's when it lands.
  ASSERT_NO_FATAL_FAILURE(bubbleAfter("PlatterBreadSource", "PlatterStove0", "bread-cooked", 30));
  std::unique_ptr<Shot> plated;
  ASSERT_NO_FATAL_FAILURE(bubbleAfter("PlatterStove0", "PlatterPlate0", "plate-holds-its-dish", 10, &plated));
  // The plate now shows the bread: a good part of its picture changed from the empty plate's.
  EXPECT_GT(plated->changedFrom(*empty_, level_->box("PlatterPlateSlot0")), 0.1f) << plated->file();
  ASSERT_NO_FATAL_FAILURE(serve("PlatterPlate0", "PlatterPlateSlot0"));

  // The coconut's bubble 8 s after the first serve; it plates itself, and the second customer
  // ordered it.
  ASSERT_NO_FATAL_FAILURE(bubbleAfter(nullptr, "NarialButton", "coconut-bubble", 30));
  ASSERT_NO_FATAL_FAILURE(bubbleAfter("NarialButton", "NarialPlate0", "coconut-plated", 30));
  ASSERT_NO_FATAL_FAILURE(serve("NarialPlate0", "NarialPlate0"));

  // The last platter, every step known: no bubble any more, so the player taps the stove again
  // until the bread is done (it does not burn on this level).
  window_->click(level_->point("PlatterBreadSource"));
  std::unique_ptr<Shot> last = window_->shoot("last-platter-cooking");
  for (int tries = 0; tries < 30 && plateEmpty(*last, "PlatterPlateSlot0"); ++tries) {
    GameWindow::sleep(1);
    window_->click(level_->point("PlatterStove0"));
    last = window_->shoot("last-platter");
  }
  ASSERT_FALSE(plateEmpty(*last, "PlatterPlateSlot0")) << "the bread never reached its plate, " << last->file();
  ASSERT_NO_FATAL_FAILURE(serve("PlatterPlate0", "PlatterPlateSlot0"));

  // Won: the rate dialog first, then the level-complete dialog with its gems.
  auto rate = dialog("rate-dialog", [&](const Shot& s) {
    return buttonShows(s, level_->box("NotNowButton", kOpen), levelColour("buttonGrey"));
  });
  ASSERT_TRUE(buttonShows(*rate, level_->box("NotNowButton", kOpen), levelColour("buttonGrey"))) << rate->file();
  EXPECT_TRUE(rate->textInBox(level_->box("RateText", kOpen), dark)) << rate->file();
  window_->click(level_->point("NotNowButton", kOpen));
  auto complete = dialog("level-complete", [&](const Shot& s) {
    return buttonShows(s, level_->box("NextButton", kOpen), levelColour("buttonGreen"));
  });
  ASSERT_TRUE(buttonShows(*complete, level_->box("NextButton", kOpen), levelColour("buttonGreen"))) << complete->file();
  for (const char* label : {"LevelCompleteTitle", "GemsRewardText", "TotalCoinsText"})
    EXPECT_TRUE(complete->textInBox(level_->box(label, kOpen), dark)) << label << ", " << complete->file();

  // Next: the map, level 1's button done, then its timed second job's target screen.
  window_->click(level_->point("NextButton", kOpen));
  ASSERT_NO_FATAL_FAILURE(closeAdIfShown());
  const auto done = menuColour("levelComplete");
  auto map = window_->waitFor("map-level1-done", [&](const Shot& s) {
    return faceShows(s, "Level1", done);
  }, 60);
  ASSERT_TRUE(faceShows(*map, "Level1", done)) << map->file();
  EXPECT_TRUE(faceShows(*map, "Level2", menuColour("levelOpen"))) << map->file();
  window_->click(menu_->point("Level1"));
  auto target = dialog("target-screen-timed", [&](const Shot& s) {
    return buttonShows(s, menu_->box("TargetPlayButton", kOpen), menuColour("buttonGreen"));
  });
  ASSERT_TRUE(buttonShows(*target, menu_->box("TargetPlayButton", kOpen), menuColour("buttonGreen"))) << target->file();
  // The job and its clock, each in its box (the clock's icon stands right beside its seconds).
  EXPECT_TRUE(target->textInBox(menu_->box("TargetLevelText", kOpen), dark)) << target->file();
  EXPECT_TRUE(target->textInBox(menu_->box("TargetTimerText", kOpen), dark, 0)) << target->file();
  window_->click(menu_->point("TargetCloseButton", kOpen));
  GameWindow::sleep(1);

  // Escape on the map asks whether to leave the game; Continue stays.
  window_->pressEscape();
  auto exit = dialog("exit-dialog", [&](const Shot& s) {
    return buttonShows(s, menu_->box("ExitStay", kOpen), menuColour("buttonGreen"));
  });
  EXPECT_TRUE(buttonShows(*exit, menu_->box("ExitStay", kOpen), menuColour("buttonGreen"))) << exit->file();
  window_->click(menu_->point("ExitStay", kOpen));
  GameWindow::sleep(1);

  // Closing keeps the progress: the next start goes straight to the map, no picker, no consent.
  ASSERT_TRUE(window_->close(std::chrono::seconds(10))) << "the game did not end when its window closed";
  ASSERT_NO_FATAL_FAILURE(start());
  auto again = window_->waitFor("restart-map", [&](const Shot& s) {
    return faceShows(s, "Level1", done);
  }, 120);
  ASSERT_TRUE(faceShows(*again, "Level1", done)) << again->file();
  EXPECT_FALSE(buttonShows(*again, menu_->box("Language0"), blue)) << "the picker again, " << again->file();
  EXPECT_FALSE(buttonShows(*again, kConsentButtons[0], kConsentColours[0])) << "the consent again, " << again->file();
  EXPECT_TRUE(faceShows(*again, "Level2", menuColour("levelOpen"))) << again->file();

  // A narrower window: bars above and below, the level buttons still round, clicks still on them.
  window_->resize(960, 720);
  auto narrow = window_->shoot("narrow-window");
  ASSERT_TRUE(narrow->loaded());
  EXPECT_EQ(narrow->width(), 960);
  for (int y : {2, narrow->height() - 3}) {
    const Rgb bar = narrow->pixel(narrow->width() / 2, y);
    EXPECT_TRUE(bar.r < 10 && bar.g < 10 && bar.b < 10) << "the bar at " << y << ", " << narrow->file();
  }
  // Undistorted: level 1's face reaches its edge in every direction and stops there.
  const CanvasBox one = menu_->box("Level1");
  int inside = 0, outside = 0;
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * 3.14159265f / 4;
    inside += near(narrow->at(one.at(0.85f * std::cos(a), 0.85f * std::sin(a))), done);
    outside += !near(narrow->at(one.at(1.2f * std::cos(a), 1.2f * std::sin(a))), done);
  }
  EXPECT_GE(inside, 6) << narrow->file();
  EXPECT_GE(outside, 6) << narrow->file();
  window_->click(menu_->point("Level2"));
  auto second = window_->waitFor("narrow-target-screen", [&](const Shot& s) {
    return buttonShows(s, menu_->box("TargetPlayButton", kOpen), menuColour("buttonGreen"));
  }, 30);
  EXPECT_TRUE(buttonShows(*second, menu_->box("TargetPlayButton", kOpen), menuColour("buttonGreen"))) << second->file();
  EXPECT_TRUE(window_->close(std::chrono::seconds(10)));
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstRunWindowTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zestoria::test
