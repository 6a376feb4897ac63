/*
 * Paints what the local platform services have to show over a finished scene, and decides which
 * clicks those things swallow. State is read from the services on each call and none is kept here;
 * a missing service means nothing to draw and no click to take. draw() works from the bottom layer
 * up, so later parts cover earlier ones, and click() asks the exit dialog first, then a
 * full-screen ad, then the banners. Both use the same layout constants and bannerBox(), so a
 * layout change moves picture and hit area together. draw() relies on the renderer's clip, so it
 * belongs after beginFrame() and the scene.
 */
#include "DesktopOverlay.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LocalAdsService.h"
#include "platform/LocalApplicationServices.h"
#include "platform/Services.h"

namespace zestoria {
namespace {

constexpr Color kDim{0, 0, 0, 0.72f};
constexpr Color kAdPanelColor{0.18f, 0.2f, 0.25f, 1};
constexpr Color kPlaceholderColor{0.86f, 0.86f, 0.86f, 0.95f};
constexpr Color kDialogColor{0.99f, 0.95f, 0.88f, 1};
constexpr Color kInk{0.16f, 0.12f, 0.1f, 1};
constexpr Color kCountdown{1.0f, 0.84f, 0.29f, 1};
constexpr Color kLeaveColor{0.86f, 0.33f, 0.27f, 1};
constexpr Color kStayColor{0.33f, 0.66f, 0.35f, 1};
constexpr Vec2 kCanvas{Letterbox::kCanvasWidth, Letterbox::kCanvasHeight};

// The edges count as inside: a box 340 wide centred at x = -210 takes x from -380 to -40.
bool inside(Vec2 centre, Vec2 size, Vec2 p) {
  return std::fabs(p.x - centre.x) <= size.x / 2 && std::fabs(p.y - centre.y) <= size.y / 2;
}

// Where a banner view sits: the normal banner along the bottom edge, the big one above it.
void bannerBox(int view, Vec2& centre, Vec2& size) {
  // The big banner's lower edge is 140 above the canvas bottom, 20 clear of the 120-high normal
  // banner, so the two can show together without overlapping.
  if (view == AdsService::kBigBannerView) {
    size = {600, 500};
    centre = {0, -kCanvas.y / 2 + 140 + size.y / 2};
  } else {
    size = {1000, 120};
    centre = {0, -kCanvas.y / 2 + size.y / 2};
  }
}

const SpriteInfo& shape(SpriteKind kind) {
  // drawSprite() multiplies the sprite's colour by the caller's, so a white shape comes out in
  // exactly the colour passed in. Kinds other than Circle and RoundRect get the rectangle.
  static const SpriteInfo rect{SpriteKind::Rect, "", Color::white(), {100, 100}};
  static const SpriteInfo round{SpriteKind::RoundRect, "", Color::white(), {100, 100}};
  static const SpriteInfo circle{SpriteKind::Circle, "", Color::white(), {100, 100}};
  return kind == SpriteKind::Circle ? circle : kind == SpriteKind::RoundRect ? round : rect;
}

}  // namespace

void DesktopOverlay::panel(Vec2 centre, Vec2 size, Color color) {
  renderer_.drawSprite(shape(SpriteKind::RoundRect), DesktopRenderer::box(centre, size), color);
}

void DesktopOverlay::label(const std::string& text, Vec2 centre, Vec2 size, int fontSize, Color color) {
  DesktopRenderer::LabelStyle style;
  style.fontSize = fontSize;
  style.color = color;
  style.bestFit = true;
  style.minSize = 12;
  // The half pivot centres the text rectangle on the local origin, and the translation then
  // carries that origin to `centre`.
  renderer_.drawLabel(text, Affine2::translation(centre), size, {0.5f, 0.5f}, style);
}

void DesktopOverlay::draw() {
  drawBanners();
  drawNativeAds();
  drawFullScreenAd();
  drawExitDialog();
  drawToast();
  drawBusy();
}

void DesktopOverlay::drawBanners() {
  const LocalAdsService* ads = Services::localAds();
  if (!ads) return;
  for (const auto& banner : ads->banners()) {
    Vec2 centre, size;
    bannerBox(banner.view, centre, size);
    renderer_.drawSprite(shape(SpriteKind::Rect), DesktopRenderer::box(centre, size), kPlaceholderColor);
    label(banner.label, centre, size * 0.9f, 40, kInk);
  }
}

void DesktopOverlay::drawNativeAds() {
  const LocalAdsService* ads = Services::localAds();
  if (!ads) return;
  for (const auto& native : ads->nativeAds()) {
    GameObject* slot = native.slot.get();
    // The slot is fetched again each frame, because its object can be gone or hidden while the ad
    // is still listed.
    if (!slot || !slot->activeInHierarchy()) continue;
    const Vec2 size = slot->transform().size(), pivot = slot->transform().pivot();
    const Affine2 local = DesktopRenderer::localToWorld(*slot);
    renderer_.drawSprite(shape(SpriteKind::RoundRect),
                         local.after(Affine2{{-pivot.x * size.x, -pivot.y * size.y}, {size.x, 0}, {0, size.y}}),
                         kPlaceholderColor);
    DesktopRenderer::LabelStyle style;
    style.fontSize = 36;
    style.color = kInk;
    style.bestFit = true;
    renderer_.drawLabel(native.label, local, size * 0.9f, pivot, style);
  }
}

void DesktopOverlay::drawFullScreenAd() {
  const LocalAdsService* ads = Services::localAds();
  const auto* ad = ads ? ads->fullScreen() : nullptr;
  if (!ad) return;
  renderer_.drawSprite(shape(SpriteKind::Rect), DesktopRenderer::box({0, 0}, kCanvas), kDim);
  panel({0, 0}, kAdPanel, kAdPanelColor);
  label(ad->label, {0, 90}, {1100, 120}, 64, Color::white());
  // Rounding up keeps the countdown off 0 while time is left: 4.2 seconds reads 5, and 0.3 reads
  // 1.
  if (ad->kind == LocalAdsService::Kind::RewardedVideo)
    label(str("Reward in ", static_cast<int>(std::ceil(ad->secondsLeft)), " s"), {0, -70}, {900, 90}, 52, kCountdown);
  // The circle is only the picture: click() tests the whole 96-unit square around it, corners
  // included.
  renderer_.drawSprite(shape(SpriteKind::Circle), DesktopRenderer::box(kAdClose, {kAdCloseSize, kAdCloseSize}),
                       Color(0.9f, 0.9f, 0.9f, 1));
  label("X", kAdClose, {kAdCloseSize * 0.7f, kAdCloseSize * 0.7f}, 52, kInk);
}

void DesktopOverlay::drawExitDialog() {
  const LocalApplicationServices* app = Services::localApplication();
  if (!app || !app->exitDialogShowing()) return;
  renderer_.drawSprite(shape(SpriteKind::Rect), DesktopRenderer::box({0, 0}, kCanvas), kDim);
  panel({0, 0}, kExitPanel, kDialogColor);
  label("Leave the game?", {0, 90}, {800, 110}, 60, kInk);
  // The buttons are 340 wide at x = -210 and 210, so they span -380 to -40 and 40 to 380, and no
  // click can fall on both.
  panel(kExitLeave, kExitButton, kLeaveColor);
  label("Leave", kExitLeave, kExitButton * 0.8f, 48, Color::white());
  panel(kExitStay, kExitButton, kStayColor);
  label("Stay", kExitStay, kExitButton * 0.8f, 48, Color::white());
}

void DesktopOverlay::drawToast() {
  const LocalApplicationServices* app = Services::localApplication();
  if (!app || app->toast().empty()) return;
  // The toast covers y from -415 to -305 and so overlaps the lower edge of the ad panel at -380;
  // being drawn later, it stays readable.
  const Vec2 centre{0, -360}, size{1200, 110};
  panel(centre, size, Color(0.1f, 0.1f, 0.1f, 0.85f));
  label(app->toast(), centre, {size.x - 60, size.y - 24}, 40, Color::white());
}

void DesktopOverlay::drawBusy() {
  const LocalApplicationServices* app = Services::localApplication();
  if (!app || !app->busyIndicatorShown()) return;
  // With its centre 70 from the right and bottom edges, the 80-unit box keeps a margin of 30.
  const SpriteInfo hourglass{SpriteKind::Emoji, "⏳", Color::white(), {80, 80}};
  renderer_.drawSprite(hourglass, DesktopRenderer::box({kCanvas.x / 2 - 70, -kCanvas.y / 2 + 70}, {80, 80}),
                       Color::white());
}

bool DesktopOverlay::modal() const {
  const LocalApplicationServices* app = Services::localApplication();
  const LocalAdsService* ads = Services::localAds();
  return (app && app->exitDialogShowing()) || (ads && ads->fullScreen());
}

bool DesktopOverlay::click(Vec2 p) {
  // The dialog is drawn over a full-screen ad, so it answers first and the ad's close button
  // cannot be hit beneath it. A click beside both buttons is swallowed too.
  if (LocalApplicationServices* app = Services::localApplication(); app && app->exitDialogShowing()) {
    if (inside(kExitLeave, kExitButton, p)) app->answerExitDialog(true);
    else if (inside(kExitStay, kExitButton, p)) app->answerExitDialog(false);
    return true;
  }
  LocalAdsService* ads = Services::localAds();
  if (!ads) return false;
  if (ads->fullScreen()) {
    if (inside(kAdClose, {kAdCloseSize, kAdCloseSize}, p)) ads->close();
    return true;
  }
  // Native ad slots, the toast and the busy indicator are not tested, so clicks on them go on to
  // the game.
  for (const auto& banner : ads->banners()) {
    Vec2 centre, size;
    bannerBox(banner.view, centre, size);
    if (inside(centre, size, p)) return true;  // a placeholder has nothing behind it to open
  }
  return false;
}

}  // namespace zestoria
