/*
 * Starts a private X server and a game process, then drives and photographs the game's window with
 * command-line tools. A test that brings its own display calls VirtualDisplay::start before
 * launch, since start sets DISPLAY and the spawned game, xdotool and import inherit it. launch
 * then fills pid_ and windowId_; resizing, clicking and taking pictures address the window by that
 * id. Clicks and pixel reads both turn canvas points into output points through a Letterbox of the
 * current size. Pictures go through files in shots_ and come back as Shot objects.
 */
#include "GameWindow.h"

#include <SDL_image.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace zestoria::test {
namespace fs = std::filesystem;

namespace {

// The command's standard output, trimmed.
std::string output(const std::string& command) {
  std::string out;
  // The exit status is dropped and a failed popen gives an empty string, so callers judge by the
  // text alone. pclose waits for the command to end, which keeps the xdotool and import calls in
  // order.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

// Parses text such as "Geometry: 1280x720" into 1280 and 720. On false the two outputs must not be
// used, as they may be unset.
bool windowSize(const std::string& id, int& width, int& height) {
  const std::string g = output("xdotool getwindowgeometry " + id + " 2>/dev/null");
  const auto at = g.find("Geometry: ");
  return at != std::string::npos && std::sscanf(g.c_str() + at, "Geometry: %dx%d", &width, &height) == 2;
}

}  // namespace

// Each channel is compared on its own: a reference of 200 with tolerance 14 accepts 186 to 214. A
// reference with fewer than three values matches nothing.
bool near(Rgb c, const std::vector<int>& ref, int tolerance) {
  return ref.size() >= 3 && std::abs(c.r - ref[0]) <= tolerance && std::abs(c.g - ref[1]) <= tolerance &&
         std::abs(c.b - ref[2]) <= tolerance;
}

// An unreadable file leaves surface_ null, so callers check loaded() before they ask for a size or
// a pixel.
Shot::Shot(const fs::path& file) : file_(file) {
  if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
    // One fixed 32-bit format lets pixel() use the same shifts whatever format the file had.
    surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
  }
  if (surface_) box_ = Letterbox(surface_->w, surface_->h);
}

Shot::~Shot() {
  if (surface_) SDL_FreeSurface(surface_);
}

Rgb Shot::pixel(int x, int y) const {
  // Points outside the picture read its nearest edge pixel.
  x = std::clamp(x, 0, surface_->w - 1);
  y = std::clamp(y, 0, surface_->h - 1);
  // The pitch counts bytes and may include padding, so the row is found in bytes before the cast
  // to 32-bit pixels.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  // For example 0xFF336699 gives 51, 102, 153; the alpha byte is dropped.
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

Rgb Shot::at(Vec2 canvas) const {
  const Vec2 o = box_.toOutput(canvas);
  return pixel(static_cast<int>(o.x), static_cast<int>(o.y));
}

// A box of 40 by 20 takes 20 x 10 = 200 samples, so 10 hits give 0.05. An empty box gives 0
// instead of a division by zero.
float Shot::share(const CanvasBox& box, const std::function<bool(Rgb)>& test) const {
  int hits = 0, all = 0;
  for (float y = box.centre.y - box.size.y / 2; y < box.centre.y + box.size.y / 2; y += 2)
    for (float x = box.centre.x - box.size.x / 2; x < box.centre.x + box.size.x / 2; x += 2, ++all)
      hits += test(at({x, y}));
  return all ? static_cast<float>(hits) / all : 0.0f;
}

float Shot::changedFrom(const Shot& other, const CanvasBox& box) const {
  int changed = 0, all = 0;
  for (float y = box.centre.y - box.size.y / 2; y < box.centre.y + box.size.y / 2; y += 2)
    for (float x = box.centre.x - box.size.x / 2; x < box.centre.x + box.size.x / 2; x += 2, ++all) {
      // Each picture maps the point through its own letterbox, so pictures of different sizes can
      // be compared.
      const Rgb a = at({x, y}), b = other.at({x, y});
      // The three channel differences are summed: 30 in each makes 90 and does not count, 31 in
      // each makes 93 and does.
      changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
    }
  return all ? static_cast<float>(changed) / all : 0.0f;
}

bool Shot::textInBox(const CanvasBox& box, const std::function<bool(Rgb)>& ink, float band, bool above) const {
  // Ink in under 1% of the samples counts as no text.
  if (share(box, ink) < 0.01f) return false;
  const float w = box.size.x, h = box.size.y;
  const Vec2 c = box.centre;
  // The bands start 2 units outside the box. Their order matters to the loop below: the two across
  // the top and bottom come first, then the two at the sides.
  const CanvasBox around[] = {
      {{c.x, c.y + h / 2 + band / 2 + 2}, {w, band}}, {{c.x, c.y - h / 2 - band / 2 - 2}, {w, band}},
      {{c.x - w / 2 - band / 2 - 2, c.y}, {band, h}}, {{c.x + w / 2 + band / 2 + 2, c.y}, {band, h}}};
  for (int side = above ? 0 : 2; side < 4; ++side)
    if (share(around[side], ink) > 0.0f) return false;
  return true;
}

VirtualDisplay::~VirtualDisplay() {
  // A pid of -1 must never reach kill, which would then signal every process the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

bool VirtualDisplay::start(int width, int height, std::string& error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = "no pipe for Xvfb";
    return false;
  }
  const std::string fd = std::to_string(fds[1]);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
  std::vector<char*> argv;
  // argv points into the strings of args, so args must stay unchanged until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The child keeps just the write end, whose number it was given as -displayfd.
  posix_spawn_file_actions_addclose(&files, fds[0]);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  const int failed = posix_spawnp(&pid_, "Xvfb", &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  ::close(fds[1]);
  // The parent's write end is closed by now, so the read below meets end of file if Xvfb exits
  // early instead of blocking forever.
  if (failed) {
    ::close(fds[0]);
    pid_ = -1;
    error = "cannot start Xvfb";
    return false;
  }
  // Xvfb writes the display's number once it accepts clients.
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  // pid_ stays set here, so the destructor still ends and reaps the process.
  if (number.empty()) {
    error = "Xvfb did not start";
    return false;
  }
  // A number of 99 becomes ":99", in this process and in those it starts later.
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

GameWindow::GameWindow(fs::path game, fs::path assets, fs::path shots)
    : game_(std::move(game)), assets_(std::move(assets)), shots_(std::move(shots)) {
  fs::create_directories(shots_);
}

GameWindow::~GameWindow() {
  // running() reaps a game that has already ended and resets pid_, so the kill goes to a live
  // child.
  if (pid_ > 0 && running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool GameWindow::launch(const fs::path& dataDir, std::string& error) {
  const std::string game = game_.string(), assets = assets_.string(), data = dataDir.string();
  const std::string log = (shots_ / "game.log").string();
  std::vector<std::string> args = {game, "--data-dir", data, "--assets-dir", assets};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Appending keeps the output of earlier launches that share this folder.
  posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // The actions run in order: stderr can follow stdout into the log because stdout was opened just
  // before.
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  const int failed = posix_spawn(&pid_, game.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed) {
    error = "cannot start " + game;
    pid_ = -1;
    return false;
  }
  // An id left from an earlier launch would end the search at once.
  windowId_.clear();
  // Up to 600 tries with pauses of 0.1 s give the window at least a minute, but a game that exits
  // ends the wait early.
  for (int i = 0; i < 600 && windowId_.empty() && running(); ++i) {
    windowId_ = output("xdotool search --onlyvisible --name '^Zestoria$' 2>/dev/null | head -n 1");
    if (windowId_.empty()) sleep(0.1);
  }
  if (windowId_.empty()) error = "the game's window did not appear (see " + log + ")";
  return !windowId_.empty();
}

bool GameWindow::running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // WNOHANG returns 0 while the game runs. Once it has ended this call reaps it, and pid_ is
  // cleared because the system may reuse the number.
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    pid_ = -1;
    return false;
  }
  return true;
}

bool GameWindow::close(std::chrono::seconds limit) {
  if (Display* display = XOpenDisplay(nullptr)) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    // Needs the id of a successful launch, as stoul throws on an empty string.
    e.xclient.window = std::stoul(windowId_);
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, e.xclient.window, False, NoEventMask, &e);
    // Xlib buffers requests, so the message is pushed out before the wait.
    XFlush(display);
    XCloseDisplay(display);
  }
  const auto end = std::chrono::steady_clock::now() + limit;
  while (running() && std::chrono::steady_clock::now() < end) sleep(0.1);
  return !running();
}

void GameWindow::resize(int width, int height) {
  output("xdotool windowsize " + windowId_ + " " + std::to_string(width) + " " + std::to_string(height));
  sleep(0.5);  // the game sees the new size with its next events
}

void GameWindow::click(Vec2 canvas) {
  int w = 0, h = 0;
  // The size is asked anew for each click, so a click after a resize still meets its canvas point.
  if (!windowSize(windowId_, w, h)) return;
  const Vec2 p = Letterbox(w, h).toOutput(canvas);
  output("xdotool mousemove --window " + windowId_ + " " + std::to_string(static_cast<int>(p.x)) + " " +
         std::to_string(static_cast<int>(p.y)) + " click 1");
  sleep(0.15);
}

void GameWindow::pressEscape() {
  // Keys go to the window under the pointer (no window manager gives focus here).
  output("xdotool key Escape");
  sleep(0.15);
}

std::unique_ptr<Shot> GameWindow::shoot(const std::string& name) {
  char number[8];
  // The third picture, named "won", becomes 03-won.png; waitFor shares the counter.
  std::snprintf(number, sizeof number, "%02d", ++shotNumber_);
  const fs::path file = shots_ / (std::string(number) + "-" + name + ".png");
  output("import -window " + windowId_ + " " + file.string() + " 2>/dev/null");
  return std::make_unique<Shot>(file);
}

std::unique_ptr<Shot> GameWindow::waitFor(const std::string& name, const std::function<bool(const Shot&)>& check,
                                          double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const fs::path file = shots_ / "waiting.png";
  while (true) {
    output("import -window " + windowId_ + " " + file.string() + " 2>/dev/null");
    auto shot = std::make_unique<Shot>(file);
    // The check runs just on a loaded picture, since reading pixels needs a surface.
    const bool done = shot->loaded() && check(*shot);
    // The deadline is tested after the check, so even a limit of 0 seconds takes one picture.
    if (done || std::chrono::steady_clock::now() >= end || !running()) {
      // The picture that was checked is the one kept.
      shot.reset();
      char number[8];
      std::snprintf(number, sizeof number, "%02d", ++shotNumber_);
      // A fourth picture that never passed is kept as 04-won-timed-out.png.
      const fs::path kept = shots_ / (std::string(number) + "-" + name + (done ? "" : "-timed-out") + ".png");
      std::error_code ignored;
      fs::rename(file, kept, ignored);
      return std::make_unique<Shot>(kept);
    }
    sleep(0.2);
  }
}

void GameWindow::sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace zestoria::test
