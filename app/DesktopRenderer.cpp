/*
 * Turns the scene tree into SDL triangles, one frame at a time. Sprites and labels share one path:
 * an Affine2 maps a unit rectangle to canvas points, the letterbox maps those to output pixels,
 * and SDL gets the resulting vertices. drawObject() walks the tree depth first and hands down only
 * the extra animator motion, because an object's world transform already contains its parents. The
 * clip stack is shared by the whole walk: beginFrame() lays the canvas area at its base, so it
 * must run before drawScene(), and a pushClip() that returns true needs one matching popClip().
 */
#include "DesktopRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <numbers>

#include "ShapeGeometry.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/ScrollRect.h"
#include "platform/SkeletonAnimation.h"
#include "platform/VideoPlayer.h"

namespace zestoria {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Animator motions: small enough to read as life, not as movement.
constexpr float kBobHeight = 8.0f;     // canvas units
constexpr float kBobSeconds = 1.6f;
constexpr float kPulseScale = 0.05f;
constexpr float kPulseSeconds = 1.2f;

// Also the number of equal sectors the circle is cut into, one sparkle to each.
constexpr int kSparkles = 10;
constexpr float kSparkleLoopSeconds = 1.0f;  // one round of an endless effect
constexpr float kMinSparkleRadius = 60.0f;

// The mood a figure's animation name shows, by a word in the name.
struct MoodCue {
  const char* word;
  const char* emoji;
};
// drawFigure() takes the first entry that matches, so order decides when a name holds two words:
// "walk_happy" shows the walker. The words must be lower case, as the name is lowered before the
// search.
constexpr MoodCue kMoodCues[] = {{"walk", "🚶"}, {"idle", "🙂"}, {"wait", "😐"},
                                 {"happy", "😄"}, {"angry", "😠"}, {"sad", "😢"}};

// Clamping comes before the conversion so that a channel above 1 or below 0 saturates instead of
// wrapping in eight bits. 0.5 becomes 127.5 and rounds to 128.
SDL_Color toSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The unit rectangle to an object's local rectangle of that size and pivot.
Affine2 unitToLocal(Vec2 size, Vec2 pivot) { return {{-pivot.x * size.x, -pivot.y * size.y}, {size.x, 0}, {0, size.y}}; }

// Keeps a content of `aspect` (width over height) whole and centred inside the unit rectangle.
Affine2 fitted(const Affine2& unitToCanvas, float aspect) {
  // The axis lengths are the drawn width and height, whatever the rotation. For a 200 by 100 box
  // and aspect 1, fw is 100 / 200 = 0.5 and fh stays 1, so the content takes the middle half, from
  // x = 0.25 to 0.75.
  const float w = length(unitToCanvas.ex), h = length(unitToCanvas.ey);
  // Written as a negation so that a NaN aspect is turned away too. A box with no width or height
  // is returned as it is, which avoids dividing by zero below.
  if (!(aspect > 0) || w <= 0 || h <= 0) return unitToCanvas;
  float fw = 1, fh = 1;
  if (w / h > aspect) fw = (h * aspect) / w;
  else fh = (w / aspect) / h;
  return unitToCanvas.after(Affine2{{(1 - fw) / 2, (1 - fh) / 2}, {fw, 0}, {0, fh}});
}

// A repeatable number from 0 up to but not including 1. Only 24 bits are kept, which a float holds
// exactly, so the quotient cannot round up to 1.
float unitHash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0x1000000);
}

std::string lowerCase(std::string s) {
  // tolower() is undefined for negative values, which a plain char can have for non-ASCII bytes,
  // hence the cast to unsigned first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Output points a renderer can take: finite and within reach of int, whatever the scene data holds.
bool drawable(Vec2 p) {
  constexpr float kFar = 1e7f;
  return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kFar && std::fabs(p.y) < kFar;
}

const SpriteInfo& plainRect() {
  static const SpriteInfo rect{SpriteKind::Rect, "", Color::white(), {100, 100}};
  return rect;
}

}  // namespace

// Both are borrowed: the SDL renderer and the font cache have to outlive this object.
DesktopRenderer::DesktopRenderer(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

Affine2 DesktopRenderer::box(Vec2 centre, Vec2 size) {
  return {{centre.x - size.x / 2, centre.y - size.y / 2}, {size.x, 0}, {0, size.y}};
}

Affine2 DesktopRenderer::localToWorld(const GameObject& object) {
  const RectTransform& t = object.transform();
  // Subtracting the transformed origin leaves pure directions: ex and ey carry the object's scale
  // and rotation, and the position stays in `origin` alone.
  const Vec3 o = t.transformPoint({0, 0, 0}), x = t.transformPoint({1, 0, 0}), y = t.transformPoint({0, 1, 0});
  return {{o.x, o.y}, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
}

void DesktopRenderer::beginFrame() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color bars = toSdl(kBars);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(renderer_);
  const Vec2 o = letterbox_.origin(), s = letterbox_.size();
  // Starts the stack afresh with the canvas area. This entry also keeps sprites that reach past
  // the canvas from painting over the bars.
  clips_.assign(1, Clip{static_cast<int>(std::lround(o.x)), static_cast<int>(std::lround(o.y)),
                        static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))});
  applyClip();
  SDL_Color back = toSdl(kBackdrop);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, back.r, back.g, back.b, 255);
  const SDL_Rect canvas{clips_[0].x, clips_[0].y, clips_[0].w, clips_[0].h};
  SDL_RenderFillRect(renderer_, &canvas);
}

void DesktopRenderer::drawScene(const Engine& engine) {
  for (GameObject* root : engine.roots()) drawObject(*root, Affine2{});
}

void DesktopRenderer::drawObject(const GameObject& object, const Affine2& display) {
  // activeSelf() is enough here, because the walk never goes below an inactive parent.
  if (!object.activeSelf() || object.isDestroying()) return;
  const Affine2 shown = motion(object, display);
  // World transform first, animator motion second. With a parent bobbing 8 units up, a child whose
  // world position is (130, 0) is drawn at (130, 8).
  const Affine2 local = shown.after(localToWorld(object));
  const Vec2 size = object.transform().size(), pivot = object.transform().pivot();
  // Kept back until the children are drawn and the object's own clip is popped, so its sparkles
  // may spill over its own scroll area; clips of outer scroll areas still hold.
  std::vector<const ParticleEffect*> effects;
  bool clipsChildren = false;
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get())) {
      drawImage(*image, local, size, pivot);
    } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
      drawLabel(text->text(), local, size, pivot,
                LabelStyle{text->fontSize(), text->color(), text->alignment(), text->bestFit(),
                           text->bestFitMinSize(), text->outline(), text->outlineColor()});
    } else if (auto* figure = dynamic_cast<const SkeletonAnimation*>(c.get())) {
      drawFigure(*figure, local, size, pivot);
    } else if (auto* video = dynamic_cast<const VideoPlayer*>(c.get())) {
      drawVideo(*video, local, size, pivot);
    } else if (auto* effect = dynamic_cast<const ParticleEffect*>(c.get())) {
      effects.push_back(effect);
    } else if (dynamic_cast<const ScrollRect*>(c.get())) {
      clipsChildren = true;
    }
  }
  bool clipped = false;
  if (clipsChildren) {
    // The clip is pushed only after the component loop, so it cuts the children and not the
    // object's own images or labels.
    clipped = pushClip(local.after(unitToLocal(size, pivot)));
    if (!clipped) return;  // the viewport is empty or off screen: its content is not seen
  }
  // Children get `shown`, not `local`: their own world transforms already include this object's,
  // and passing `local` would apply it twice.
  for (GameObject* child : object.children()) drawObject(*child, shown);
  if (clipped) popClip();
  // Sparkles go over the object and what it holds.
  for (const ParticleEffect* e : effects) drawParticles(*e, local, size);
}

Affine2 DesktopRenderer::motion(const GameObject& object, const Affine2& display) {
  const Animator* animator = object.getComponent<Animator>();
  if (!animator || !animator->enabled()) return display;
  const float t = animator->elapsed();
  if (animator->motion == "pulse") {
    // The scaling centre is the object's position after its ancestors' motion. Without
    // display.apply(), an object under a bobbing parent would pulse about the place it has left.
    // The scale runs from 0.95 to 1.05.
    const Vec3 p = object.transform().position();
    const float s = 1 + kPulseScale * std::sin(kTwoPi * t / kPulseSeconds);
    return Affine2::scalingAbout(display.apply({p.x, p.y}), s).after(display);
  }
  // insert() reports true only for a name not seen before, so each unknown motion is logged once
  // and not on every frame.
  if (animator->motion != "bob" && reportedMotions_.insert(animator->motion).second)
    Log::warning(str("Desktop: no motion named '", animator->motion, "'; '", object.name(), "' bobs instead."));
  // Motions stack up along the tree: a bobbing child of a bobbing parent gets both offsets, up to
  // 16 units when they are in step.
  return Affine2::translation({0, kBobHeight * std::sin(kTwoPi * t / kBobSeconds)}).after(display);
}

void DesktopRenderer::drawImage(const Image& image, const Affine2& local, Vec2 size, Vec2 pivot) {
  // An image without a sprite is a plain rectangle in its colour.
  const SpriteInfo& sprite = image.sprite().empty() ? plainRect() : SpriteRegistry::find(image.sprite());
  Affine2 unit = local.after(unitToLocal(size, pivot));
  // The ratio comes from the sprite's nominal size, and the height check guards the division. A
  // plain rectangle is nominally 100 by 100, so with preserveAspect it is drawn as a square.
  if (image.preserveAspect() && sprite.size.y > 0) unit = fitted(unit, sprite.size.x / sprite.size.y);
  drawSprite(sprite, unit, image.color(), image.fillMethod(), image.fillAmount());
}

void DesktopRenderer::drawSprite(const SpriteInfo& sprite, const Affine2& unitToCanvas, Color color,
                                 FillMethod method, float amount) {
  Affine2 unit = unitToCanvas;
  SDL_Texture* texture = nullptr;
  Color tint = times(sprite.color, color);
  if (sprite.kind == SpriteKind::Emoji) {
    texture = fonts_.glyph(sprite.glyph);
    if (!texture) return;  // reported by the font cache
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (h > 0) unit = fitted(unit, static_cast<float>(w) / h);  // glyph cells are not square
  } else if (sprite.kind == SpriteKind::Placeholder) {
    tint = Color(1, 0, 1, color.a);  // loud on purpose: a sprite name is wrong
  }
  // Also true for a NaN alpha, which then draws nothing.
  if (!(tint.a > 0)) return;
  // Measured after any glyph fitting, in canvas units, because points in the unit rectangle alone
  // do not tell the real proportions of the shape.
  const Vec2 drawn{length(unit.ex), length(unit.ey)};
  const auto pieces = ShapeGeometry::filled(ShapeGeometry::pieces(sprite.kind, drawn), method, amount);
  if (pieces.empty()) return;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const SDL_Color c = toSdl(tint);
  for (const auto& piece : pieces) {
    // Each piece numbers its points from zero, while all pieces go to SDL in one call. After a
    // first piece of four points, the second one's index 0 becomes 4.
    const int base = static_cast<int>(vertices.size());
    for (Vec2 p : piece) {
      const Vec2 out = letterbox_.toOutput(unit.apply(p));
      if (!drawable(out)) return;  // a broken transform draws nothing rather than garbage
      // Texture coordinates come from the point's place in the unit rectangle, so a partial fill
      // uncovers part of a glyph instead of squeezing the whole into it. y is turned over because
      // SDL counts texture rows from the top.
      vertices.push_back(SDL_Vertex{{out.x, out.y}, c, {p.x, 1 - p.y}});
    }
    for (int i : ShapeGeometry::fanIndices(piece.size())) indices.push_back(base + i);
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void DesktopRenderer::drawTexturedQuad(SDL_Texture* texture, const Affine2& unit, Color color) {
  const SDL_Color c = toSdl(color);
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 out = letterbox_.toOutput(unit.apply(corners[i]));
    if (!drawable(out)) return;
    v[i] = SDL_Vertex{{out.x, out.y}, c, {corners[i].x, 1 - corners[i].y}};
  }
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void DesktopRenderer::drawLabel(const std::string& text, const Affine2& localToCanvas, Vec2 size, Vec2 pivot,
                                const LabelStyle& style) {
  if (text.empty() || !(style.color.a > 0)) return;
  // Labels are rendered at the output's pixel size of the canvas, not of the object's own scale, so
  // a scale tween on a dialog reuses one texture instead of making one per frame.
  const float s = letterbox_.scale();
  auto pixels = [s](float units) {  // bad sizes in the scene data must not reach the font library
    const float px = units * s;
    return std::isfinite(px) ? static_cast<int>(std::lround(std::clamp(px, 0.0f, 16384.0f))) : 0;
  };
  // From here on px, wrap and outlinePx are output pixels, while size and pivot stay in local
  // units; dividing by s leads back. At a scale of 1.5, font size 36 gives 54 pixels, and a
  // texture 300 pixels wide takes up 200 units.
  int px = pixels(static_cast<float>(style.fontSize));
  if (px > kMostLabelPixels) {
    // One warning per font size, for the same reason as with motions: the label comes by again on
    // every frame.
    if (reportedSizes_.insert(style.fontSize).second)
      Log::warning(str("Desktop: font size ", style.fontSize, " is too large to draw; labels of it are drawn at ",
                       kMostLabelPixels, " pixels."));
    px = kMostLabelPixels;
  }
  const int wrap = pixels(size.x);
  if (style.bestFit) px = fonts_.bestFitSize(text, px, pixels(static_cast<float>(style.minSize)), wrap, pixels(size.y));
  // Also reached when a size is not finite or negative, since pixels() makes 0 of both.
  if (px < 1) return;
  const int outlinePx = style.outline ? std::max(1, px / 14) : 0;
  const FontCache::Label* label = fonts_.label(text, px, wrap, style.align, outlinePx);
  if (!label) return;
  const float lw = label->width / s, lh = label->height / s;
  const int a = static_cast<int>(style.align);
  // A value of 5 gives column 2 and row 1: against the right edge, halfway up.
  const int column = a % 3, row = a / 3;  // TextAlign runs upper-left to lower-right
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  // With width 200, a centred pivot and a label 80 wide, left is -100, and right alignment starts
  // the text at -100 + 120 = 20.
  const float x0 = left + (column == 0 ? 0 : column == 1 ? (size.x - lw) / 2 : size.x - lw);
  const float y0 = bottom + (row == 0 ? size.y - lh : row == 1 ? (size.y - lh) / 2 : 0);
  // Drawn before the fill so that the letters lie on top of it.
  if (label->outline) {
    int ow = 0, oh = 0;
    SDL_QueryTexture(label->outline, nullptr, nullptr, &ow, &oh);
    const float o = label->outlinePx / s;
    Color oc = style.outlineColor;
    // The outline takes on the text's alpha so that both fade together.
    oc.a *= style.color.a;
    // Lined up by the top-left corner, o units out from the fill's. With s = 1, o = 2, y0 = 0, lh
    // = 40 and an outline 44 high, its bottom is 40 + 2 - 44 = -2, an even border above and below.
    drawTexturedQuad(label->outline, localToCanvas.after(Affine2{{x0 - o, y0 + lh + o - oh / s}, {ow / s, 0}, {0, oh / s}}),
                     oc);
  }
  drawTexturedQuad(label->fill, localToCanvas.after(Affine2{{x0, y0}, {lw, 0}, {0, lh}}), style.color);
}

void DesktopRenderer::drawFigure(const SkeletonAnimation& figure, const Affine2& local, Vec2 size, Vec2 pivot) {
  if (!figure.figureSprite.empty())
    drawSprite(SpriteRegistry::find(figure.figureSprite), local.after(unitToLocal(size, pivot)), Color::white());
  const std::string& name = figure.animationName();
  if (name.empty()) return;
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  const std::string lower = lowerCase(name);
  for (const MoodCue& cue : kMoodCues) {
    if (lower.find(cue.word) == std::string::npos) continue;
    // The badge sits in the upper right corner. A 200 by 300 figure gives b = 76, and with a
    // centred pivot the badge spans x from 24 to 100.
    const float b = 0.38f * std::min(size.x, size.y);
    const SpriteInfo badge{SpriteKind::Emoji, cue.emoji, Color::white(), {b, b}};
    drawSprite(badge, local.after(Affine2{{left + size.x - b, bottom + size.y - b}, {b, 0}, {0, b}}), Color::white());
    return;
  }
  // An animation with no known mood shows its name over the figure.
  LabelStyle style;
  style.fontSize = 24;
  style.color = Color::white();
  style.outline = true;
  // The 36-high text box is centred 18 above the figure's top edge, so it rests on the figure
  // without covering it.
  drawLabel(name, local.after(Affine2::translation({left + size.x / 2, bottom + size.y + 18})), {size.x * 1.5f, 36},
            {0.5f, 0.5f}, style);
}

// The stand-in player has no frames: while it plays, its clip's name stands over what is beneath.
void DesktopRenderer::drawVideo(const VideoPlayer& video, const Affine2& local, Vec2 size, Vec2 pivot) {
  if (!video.isPlaying() || video.clip().empty()) return;
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  LabelStyle style;
  style.fontSize = 40;
  style.color = Color::white();
  style.outline = true;
  // The label's box is 60 high and centred 60 above the lower edge, so it covers the band from 30
  // to 90.
  drawLabel("\xE2\x96\xB6 " + video.clip(), local.after(Affine2::translation({left + size.x / 2, bottom + 60})),
            {size.x, 60}, {0.5f, 0.5f}, style);
}

void DesktopRenderer::drawParticles(const ParticleEffect& effect, const Affine2& local, Vec2 size) {
  if (!effect.isPlaying()) return;
  static const SpriteInfo kSparkle{SpriteKind::Emoji, "✨", Color::white(), {48, 48}};
  const SpriteInfo& sprite = SpriteRegistry::contains(effect.sprite) ? SpriteRegistry::find(effect.sprite) : kSparkle;
  const Vec2 centre = local.apply({0, 0});
  const float radius =
      std::max(kMinSparkleRadius, 0.6f * std::max(length(local.ex) * size.x, length(local.ey) * size.y));
  // Particles keep no state of their own: everything about a sparkle is worked out anew from this
  // seed and the elapsed time. The seed must therefore stay the same while the effect plays, or
  // the sparkles would jump from frame to frame.
  const uint32_t seed = effect.handle().index * 2654435761U;
  for (int i = 0; i < kSparkles; ++i) {
    const float h1 = unitHash(seed + i * 3), h2 = unitHash(seed + i * 3 + 1), h3 = unitHash(seed + i * 3 + 2);
    // Each sparkle keeps to its own tenth of the circle and strays over at most 0.8 of it, so they
    // spread out evenly. Sparkle 3 with h1 = 0.5 flies at 3.4 tenths of a turn, about 122 degrees.
    const float angle = kTwoPi * (i + 0.8f * h1) / kSparkles;
    float progress;
    if (effect.duration > 0) {
      // h2 varies the speed: by the end of the duration a sparkle has come between 70 and 100
      // percent of its way.
      progress = std::clamp(effect.elapsed() / effect.duration * (0.7f + 0.3f * h2), 0.0f, 1.0f);
    } else {
      // h3 shifts each sparkle's start within the loop, so an endless effect does not begin every
      // round at once.
      const float t = effect.elapsed() / kSparkleLoopSeconds + h3;
      progress = t - std::floor(t);
    }
    // Halfway, with h2 = 0.5, the reach is 0.625 * 0.8 = half the radius. The sparkle shrinks and
    // fades as it moves outward.
    const float reach = radius * (0.25f + 0.75f * progress) * (0.6f + 0.4f * h2);
    const Vec2 at = centre + Vec2{std::cos(angle), std::sin(angle)} * reach;
    const float side = radius * 0.5f * (1 - 0.4f * progress);
    drawSprite(sprite, box(at, {side, side}), Color(1, 1, 1, 1 - progress));
  }
}

bool DesktopRenderer::pushClip(const Affine2& unit) {
  // SDL clips only to upright rectangles, so a rotated viewport is clipped to its bounding box.
  // Taking the minimum and maximum over all four corners also copes with mirrored axes.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 p = letterbox_.toOutput(unit.apply(corner));
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  // Refers into clips_, so it must not be used after the push_back below, which may move the
  // elements.
  const Clip& outer = clips_.back();
  // Rounding outward keeps partly covered pixels, and the overlap with the outer clip stops a
  // nested scroll area from showing outside its parent. An outer 100 to 500 and an inner 50 to 300
  // leave 100 to 300.
  const int x0 = std::max(outer.x, static_cast<int>(std::floor(minX)));
  const int y0 = std::max(outer.y, static_cast<int>(std::floor(minY)));
  const int x1 = std::min(outer.x + outer.w, static_cast<int>(std::ceil(maxX)));
  const int y1 = std::min(outer.y + outer.h, static_cast<int>(std::ceil(maxY)));
  // Nothing has been pushed at this point, so after false the caller must not pop.
  if (x1 <= x0 || y1 <= y0) return false;
  clips_.push_back(Clip{x0, y0, x1 - x0, y1 - y0});
  applyClip();
  return true;
}

void DesktopRenderer::popClip() {
  // The canvas entry at the base stays, so there is still a clip to put back after the last scroll
  // area.
  if (clips_.size() > 1) clips_.pop_back();
  applyClip();
}

void DesktopRenderer::applyClip() {
  if (clips_.empty()) return;
  const SDL_Rect r{clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace zestoria
