#pragma once
#include "DesktopRenderer.h"
#include "platform/Math.h"

namespace zestoria {

// What the desktop's local services show over the game, drawn after the scene: banner and native ad
// placeholders, a full-screen ad (an interstitial, or a rewarded video with its countdown) that the
// player can close, the exit dialog, the toast and the busy indicator. Modal ones take every click
// until they go.
class DesktopOverlay {
 public:
  explicit DesktopOverlay(DesktopRenderer& renderer) : renderer_(renderer) {}

  void draw();
  // A click at a canvas point. True when an overlay took it; the game then does not see it.
  bool click(Vec2 canvas);
  // An ad or dialog is over the whole game: no scrolling under it either.
  bool modal() const;

  // Layout on the design canvas, shared by drawing and clicking.
  static constexpr Vec2 kAdPanel{1280, 760};
  static constexpr Vec2 kAdClose{590, 330};  // centre of the close button
  static constexpr float kAdCloseSize = 96;
  static constexpr Vec2 kExitPanel{900, 460};
  static constexpr Vec2 kExitLeave{-210, -110}, kExitStay{210, -110};
  static constexpr Vec2 kExitButton{340, 120};

 private:
  void drawBanners();
  void drawNativeAds();
  void drawFullScreenAd();
  void drawExitDialog();
  void drawToast();
  void drawBusy();
  void panel(Vec2 centre, Vec2 size, Color color);
  void label(const std::string& text, Vec2 centre, Vec2 size, int fontSize, Color color);

  DesktopRenderer& renderer_;
};

}  // namespace zestoria
