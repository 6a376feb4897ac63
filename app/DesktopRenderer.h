#pragma once
#include <set>
#include <string>
#include <vector>

#include "Affine2.h"
#include "FontCache.h"
#include "Letterbox.h"
#include "platform/Image.h"
#include "platform/SpriteRegistry.h"
#include "platform/Text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zestoria {

class Engine;
class GameObject;
class ParticleEffect;
class SkeletonAnimation;
class VideoPlayer;

// Draws the engine's scene tree onto an SDL renderer: the design canvas letterboxed into the
// output, roots in order and children in sibling order, skipping inactive objects and disabled
// components. Images are emoji glyphs or shapes, with their fill; labels come from the FontCache.
// Figures, animator motion and particles are drawn from their state; none of this writes back into
// the scene. Descendants of a ScrollRect are clipped to its rectangle.
class DesktopRenderer {
 public:
  struct LabelStyle {
    int fontSize = 36;
    Color color = Color::black();
    TextAlign align = TextAlign::MiddleCenter;
    bool bestFit = false;
    int minSize = 10;
    bool outline = false;
    Color outlineColor = Color::black();
  };

  DesktopRenderer(SDL_Renderer* renderer, FontCache& fonts);

  void setOutputSize(int width, int height) { letterbox_ = Letterbox(width, height); }
  const Letterbox& letterbox() const { return letterbox_; }

  // Clears the output: bars outside the canvas, the canvas backdrop inside it.
  void beginFrame();
  void drawScene(const Engine& engine);
  void endFrame() { fonts_.endFrame(); }

  // The sprite in the unit rectangle mapped to canvas points by `unitToCanvas`, tinted by `color`;
  // with a fill, only the filled part.
  void drawSprite(const SpriteInfo& sprite, const Affine2& unitToCanvas, Color color,
                  FillMethod method = FillMethod::Simple, float amount = 1.0f);
  // A label laid out in a rectangle of `size` local units around `pivot`; `localToCanvas` places it.
  void drawLabel(const std::string& text, const Affine2& localToCanvas, Vec2 size, Vec2 pivot, const LabelStyle& style);

  // The unit rectangle of an axis-aligned canvas box.
  static Affine2 box(Vec2 centre, Vec2 size);
  // An object's local rectangle coordinates to canvas points, from its world transform.
  static Affine2 localToWorld(const GameObject& object);

  static constexpr Color kBars{0, 0, 0, 1};
  static constexpr Color kBackdrop{0.12f, 0.11f, 0.13f, 1};
  // A label texture is at most this tall a font; bigger sizes come from bad data, not from design.
  static constexpr int kMostLabelPixels = 512;

 private:
  void drawObject(const GameObject& object, const Affine2& display);
  void drawImage(const Image& image, const Affine2& localToCanvas, Vec2 size, Vec2 pivot);
  void drawFigure(const SkeletonAnimation& figure, const Affine2& localToCanvas, Vec2 size, Vec2 pivot);
  void drawParticles(const ParticleEffect& effect, const Affine2& localToCanvas, Vec2 size);
  void drawVideo(const VideoPlayer& video, const Affine2& localToCanvas, Vec2 size, Vec2 pivot);
  Affine2 motion(const GameObject& object, const Affine2& display);
  void drawTexturedQuad(SDL_Texture* texture, const Affine2& unitToCanvas, Color color);
  bool pushClip(const Affine2& unitToCanvas);
  void popClip();

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  Letterbox letterbox_;
  struct Clip {
    int x = 0, y = 0, w = 0, h = 0;
  };
  void applyClip();
  std::vector<Clip> clips_;  // the canvas area first, then one per ScrollRect being drawn
  std::set<std::string> reportedMotions_;
  std::set<int> reportedSizes_;
};

}  // namespace zestoria
