#include "DesktopWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "DesktopOverlay.h"
#include "DesktopRenderer.h"
#include "FontCache.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/LocalApplicationServices.h"
#include "platform/ScrollRect.h"
#include "platform/Services.h"

namespace zestoria {
namespace {

constexpr float kDragThreshold = 8.0f;   // window pixels before a press counts as a drag, not a tap
constexpr float kWheelStep = 80.0f;      // canvas units per wheel notch

void findScrollRect(GameObject* o, Vec2 p, ScrollRect*& best) {
  if (!o->activeSelf() || o->isDestroying()) return;
  if (auto* s = o->getComponent<ScrollRect>(); s && s->enabled() && o->transform().containsWorldPoint(p)) best = s;
  for (GameObject* c : o->children()) findScrollRect(c, p, best);
}

}  // namespace

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
  overlay_.reset();
  drawer_.reset();
  fonts_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last one out shuts SDL down whole, which also lets go of its session-bus connection.
  if (ownsVideo_ && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool DesktopWindow::open(const Settings& settings, std::string& error) {
  constexpr const char* kNoDisplay =
      "no display available (no X11 or Wayland display found); run with --headless to play without a window";
  // Asked first, so that the display libraries do not print their own complaints.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = kNoDisplay;
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = str("no display available (", SDL_GetError(), "); run with --headless to play without a window");
    return false;
  }
  ownsVideo_ = true;
  // Without a display SDL falls back to drawing off screen, which would run an invisible game; that
  // is only wanted when asked for by name (SDL_VIDEODRIVER=offscreen, for pictures without a display).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    error = kNoDisplay;
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // emoji and labels are scaled smoothly
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  window_ = SDL_CreateWindow("Zestoria", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = str("no display available (", SDL_GetError(), "); run with --headless to play without a window");
    return false;
  }
  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = str("cannot draw into the window (", SDL_GetError(), ")");
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  fonts_ = std::make_unique<FontCache>(renderer_);
  drawer_ = std::make_unique<DesktopRenderer>(renderer_, *fonts_);
  overlay_ = std::make_unique<DesktopOverlay>(*drawer_);
  updateOutputSize();
  return true;
}

void DesktopWindow::updateOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  drawer_->setOutputSize(w, h);
}

Vec2 DesktopWindow::outputPoint(int windowX, int windowY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // On a high-density screen the output has more pixels than the window has points.
  return {windowX * static_cast<float>(ow) / std::max(ww, 1), windowY * static_cast<float>(oh) / std::max(wh, 1)};
}

Vec2 DesktopWindow::toCanvas(int windowX, int windowY) const {
  return drawer_->letterbox().toCanvas(outputPoint(windowX, windowY));
}

ScrollRect* DesktopWindow::scrollRectAt(const Engine& engine, Vec2 canvas) {
  ScrollRect* best = nullptr;
  for (GameObject* r : engine.roots()) findScrollRect(r, canvas, best);
  return best;
}

void DesktopWindow::scroll(Engine& engine, Vec2 canvasAt, Vec2 canvasDelta) {
  if (overlay_->modal()) return;
  if (ScrollRect* s = scrollRectAt(engine, canvasAt)) s->scrollBy(canvasDelta);
}

void DesktopWindow::handle(const SDL_Event& e, Engine& engine, bool& running) {
  switch (e.type) {
    case SDL_QUIT:
      running = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        engine.setApplicationPaused(true);
      } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                  e.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                 minimised_) {
        minimised_ = false;
        engine.setApplicationPaused(false);
        loop_.resetRealTime();  // the time away is not played
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        engine.prefs().checkpoint();  // the player looks elsewhere: a good moment to fold the saves' log in
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        updateOutputSize();
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        // Over the platform's exit dialog, back means "stay"; everywhere else it is the game's.
        if (auto* app = Services::localApplication(); app && app->exitDialogShowing()) app->answerExitDialog(false);
        else loop_.pressBack();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      pressed_ = true;
      dragging_ = false;
      pressAt_ = lastAt_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      dragTarget_ = overlay_->modal() ? nullptr : scrollRectAt(engine, toCanvas(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION: {
      if (!pressed_) break;
      const Vec2 at{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      if (!dragging_ && std::hypot(at.x - pressAt_.x, at.y - pressAt_.y) >= kDragThreshold) dragging_ = true;
      if (dragging_ && dragTarget_.alive()) {
        const Vec2 from = toCanvas(static_cast<int>(lastAt_.x), static_cast<int>(lastAt_.y));
        const Vec2 to = toCanvas(e.motion.x, e.motion.y);
        dragTarget_->scrollBy(to - from);  // the content follows the pointer
      }
      if (dragging_) lastAt_ = at;
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT || !pressed_) break;
      pressed_ = false;
      dragTarget_.reset();
      if (dragging_) break;  // a drag scrolls; it is not a tap
      const Vec2 canvas = toCanvas(e.button.x, e.button.y);
      if (overlay_->click(canvas)) break;
      if (drawer_->letterbox().containsOutputPoint(outputPoint(e.button.x, e.button.y)))
        engine.tapAt(canvas);  // not on the bars
      break;
    }
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // Wheel up shows what is above: the content moves down.
      scroll(engine, toCanvas(x, y), Vec2{-e.wheel.preciseX, -e.wheel.preciseY} * (kWheelStep * flip));
      break;
    }
    default:
      break;
  }
}

void DesktopWindow::draw(const Engine& engine) {
  drawer_->beginFrame();
  drawer_->drawScene(engine);
  overlay_->draw();
  drawer_->endFrame();
}

void DesktopWindow::present() { SDL_RenderPresent(renderer_); }

bool DesktopWindow::saveScreenshot(const std::filesystem::path& file) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!ok) Log::error(str("Desktop: cannot save the screenshot to ", file.string(), ": ", SDL_GetError()));
  else Log::info(str("Desktop: screenshot saved to ", file.string()));
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

int DesktopWindow::run(Engine& engine, const RunOptions& options) {
  const bool fixedFrames = !options.screenshot.empty();
  const long frames = options.frames.value_or(fixedFrames ? 1 : -1);
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  long done = 0;
  bool running = frames != 0;
  int code = 0;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, engine, running);
    if (!running) break;
    if (minimised_) {
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      continue;
    }
    int steps = 1;
    if (!fixedFrames) {
      const Uint64 now = SDL_GetPerformanceCounter();
      steps = loop_.addRealTime(static_cast<double>(now - last) / ticksPerSecond);
      last = now;
    }
    for (int i = 0; i < steps && running; ++i) {
      loop_.step(engine);
      ++done;
      if (FixedStepLoop::quitRequested(engine) || (frames > 0 && done >= frames)) running = false;
    }
    draw(engine);
    present();
    if (steps == 0) SDL_Delay(1);  // without vsync, do not spin while waiting for the next step
  }
  if (fixedFrames) {  // the state after the last frame, also when there were none
    draw(engine);
    if (!saveScreenshot(options.screenshot)) code = 1;
    present();
  }
  if (!engine.quitRequested()) engine.quit();
  return code;
}

}  // namespace zestoria
