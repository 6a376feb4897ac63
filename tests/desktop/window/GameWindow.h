#pragma once
// The real game in its own process and window on the test's display, driven as a player drives it:
// xdotool moves the pointer and clicks, ImageMagick's import takes the pictures.
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "DesignerLayout.h"
#include "Letterbox.h"

namespace zestoria::test {

struct Rgb {
  int r, g, b;
  int luma() const { return (r * 299 + g * 587 + b * 114) / 1000; }
};
bool near(Rgb c, const std::vector<int>& ref, int tolerance = 14);

// A picture of the window, addressed in canvas points through the letterbox of its own size.
class Shot {
 public:
  explicit Shot(const std::filesystem::path& file);
  ~Shot();
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb pixel(int x, int y) const;
  Rgb at(Vec2 canvas) const;
  // Share of the box's pixels that pass, sampled every two canvas units.
  float share(const CanvasBox& box, const std::function<bool(Rgb)>& test) const;
  // Text drawn in its box: ink in it, and none in a band just beside it (a line too long for its
  // box); with `above` also none just above and below it (too many lines).
  bool textInBox(const CanvasBox& box, const std::function<bool(Rgb)>& ink, float band = 16, bool above = false) const;
  // Share of the box's pixels that differ clearly from the same place in another picture.
  float changedFrom(const Shot& other, const CanvasBox& box) const;
  const std::filesystem::path& file() const { return file_; }

 private:
  SDL_Surface* surface_ = nullptr;
  Letterbox box_;
  std::filesystem::path file_;
};

// A display of its own for one test (Xvfb picks a free number), set as DISPLAY while it lives.
class VirtualDisplay {
 public:
  VirtualDisplay() = default;
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  bool start(int width, int height, std::string& error);

 private:
  pid_t pid_ = -1;
};

class GameWindow {
 public:
  GameWindow(std::filesystem::path game, std::filesystem::path assets, std::filesystem::path shots);
  ~GameWindow();

  // Starts the game on this data folder and waits for its window.
  bool launch(const std::filesystem::path& dataDir, std::string& error);
  bool running();
  // Asks the window to close as the desktop's close button does; true once the game has ended.
  bool close(std::chrono::seconds limit);
  void resize(int width, int height);

  void click(Vec2 canvas);
  void pressEscape();
  std::unique_ptr<Shot> shoot(const std::string& name);
  // Takes pictures until one passes the check or the time is up; the last picture either way.
  std::unique_ptr<Shot> waitFor(const std::string& name, const std::function<bool(const Shot&)>& check,
                                double seconds);
  static void sleep(double seconds);

 private:
  std::string windowId_;
  std::filesystem::path game_, assets_, shots_;
  pid_t pid_ = -1;
  int shotNumber_ = 0;
};

}  // namespace zestoria::test
