#pragma once
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/SpriteRegistry.h"

namespace zestoria {

// The outlines the desktop draws for sprites, in the unit rectangle of an object (0,0 bottom-left,
// 1,1 top-right, y up). A shape is a list of convex pieces, so a fill is a few half-plane clips per
// piece and every piece is drawn as a triangle fan. Texture coordinates follow from the positions.
class ShapeGeometry {
 public:
  using Polygon = std::vector<Vec2>;  // convex, counter-clockwise

  // Pieces covering a sprite of this kind drawn at `size` canvas units, so rounded corners and ring
  // bands keep an even width in a long rectangle. Emoji and the placeholder are the whole rectangle.
  static std::vector<Polygon> pieces(SpriteKind kind, Vec2 size);
  // The filled part only: Radial360 sweeps clockwise from the top, Horizontal grows from the left,
  // Vertical from the bottom. Simple, and any amount of 1 or more, keeps everything.
  static std::vector<Polygon> filled(const std::vector<Polygon>& pieces, FillMethod method, float amount);
  // The part of a convex polygon where dot(normal, p) >= offset.
  static Polygon clip(const Polygon& polygon, Vec2 normal, float offset);
  static float area(const std::vector<Polygon>& pieces);
  // Triangle fan of a convex polygon as a list of corner indices, three per triangle.
  static std::vector<int> fanIndices(size_t cornerCount);

  static constexpr int kCircleSegments = 64;
  static constexpr float kCornerShare = 0.2f;   // roundrect corner radius, of the shorter side,
  static constexpr float kMostCorner = 40.0f;    // and at most this many canvas units on big panels
  static constexpr float kRingShare = 0.14f;    // ring band width, of the shorter side
};

}  // namespace zestoria
