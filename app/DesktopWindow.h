#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FixedStepLoop.h"
#include "platform/Math.h"
#include "platform/Ref.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace zestoria {

class DesktopOverlay;
class DesktopRenderer;
class Engine;
class FontCache;
class ScrollRect;

// The game's window: a resizable SDL window showing the design canvas letterboxed, mouse clicks as
// taps, the wheel and drags as scrolling, Escape as the back key. Closing the window quits the game
// in order (its saves are committed); minimising pauses it, restoring resumes it.
class DesktopWindow {
 public:
  struct Settings {
    int width = 1280;
    int height = 720;
    bool vsync = true;
  };
  struct RunOptions {
    std::optional<long> frames;         // stop after this many frames
    std::filesystem::path screenshot;   // save the last frame here; frames then step one per drawing
  };

  DesktopWindow();
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // False, with the reason, when no window can be opened (no display).
  bool open(const Settings& settings, std::string& error);
  // Runs the game until the window is closed, the game quits or the frames are done; returns the
  // process exit code. With a screenshot every frame is exactly one step, so the picture does not
  // depend on the speed of the machine.
  int run(Engine& engine, const RunOptions& options);

  // Draws the current state of the game into the back buffer; present() shows it.
  void draw(const Engine& engine);
  void present();
  // Saves what draw() drew last as a PNG. False, logged, when it cannot.
  bool saveScreenshot(const std::filesystem::path& file);

  // A window pixel position to a canvas point.
  Vec2 toCanvas(int windowX, int windowY) const;
  // The topmost enabled scroll view under a canvas point, in drawing order.
  static ScrollRect* scrollRectAt(const Engine& engine, Vec2 canvas);

 private:
  void handle(const SDL_Event& event, Engine& engine, bool& running);
  void scroll(Engine& engine, Vec2 canvasAt, Vec2 canvasDelta);
  void updateOutputSize();
  Vec2 outputPoint(int windowX, int windowY) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<DesktopRenderer> drawer_;
  std::unique_ptr<DesktopOverlay> overlay_;
  FixedStepLoop loop_;
  bool ownsVideo_ = false;
  bool minimised_ = false;
  // The left button: pressed where, dragged yet, and the scroll view it drags.
  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 pressAt_{}, lastAt_{};
  Ref<ScrollRect> dragTarget_;
};

}  // namespace zestoria
