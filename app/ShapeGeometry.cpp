/*
 * Builds sprite outlines as convex polygons and cuts them down to a fill amount. The pieces of a
 * sprite go into filled, which passes each through clip once for a straight fill, or up to twice
 * per wedge for a radial one; the results can be measured with area or split into triangles with
 * fanIndices. Nothing is stored between calls. The work relies on convex, counter-clockwise
 * corners, an order that clipping preserves.
 */
#include "ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zestoria {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr Vec2 kCentre{0.5f, 0.5f};

ShapeGeometry::Polygon unitRect() { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }

Vec2 onEllipse(Vec2 radii, float angle) {
  return {kCentre.x + radii.x * std::cos(angle), kCentre.y + radii.y * std::sin(angle)};
}

// Corner radius (or band width) in unit coordinates of each axis, from a share of the shorter side.
Vec2 unitLength(Vec2 size, float share, float most) {
  // An empty size has no shorter side to measure, so the share itself is used and nothing is
  // divided by zero.
  if (size.x <= 0 || size.y <= 0) return {share, share};
  const float length = std::min(std::min(size.x, size.y) * share, most);
  // A 400x100 sprite with share 0.2 gets a length of 20, which is 0.05 across and 0.2 up. The cap
  // at 0.5 keeps a radius or band from passing the centre.
  return {std::min(0.5f, length / size.x), std::min(0.5f, length / size.y)};
}

ShapeGeometry::Polygon roundRect(Vec2 size) {
  const Vec2 r = unitLength(size, ShapeGeometry::kCornerShare, ShapeGeometry::kMostCorner);
  constexpr int kArcSteps = 8;
  const Vec2 centres[4] = {{1 - r.x, r.y}, {1 - r.x, 1 - r.y}, {r.x, 1 - r.y}, {r.x, r.y}};
  ShapeGeometry::Polygon out;
  for (int corner = 0; corner < 4; ++corner) {
    // Corner 0 sweeps from -90 to 0 degrees and corner 1 from 0 to 90, in step with centres, so
    // the outline runs counter-clockwise.
    const float start = (corner - 1) * kTwoPi / 4;  // bottom-right corner starts pointing down
    for (int i = 0; i <= kArcSteps; ++i) {
      const float a = start + (kTwoPi / 4) * i / kArcSteps;
      out.push_back({centres[corner].x + r.x * std::cos(a), centres[corner].y + r.y * std::sin(a)});
    }
  }
  return out;
}

// Direction of a clock hand at `angle` radians clockwise from the top, y up.
Vec2 hand(float angle) { return {std::sin(angle), std::cos(angle)}; }

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

std::vector<ShapeGeometry::Polygon> ShapeGeometry::pieces(SpriteKind kind, Vec2 size) {
  switch (kind) {
    case SpriteKind::Circle: {
      Polygon p;
      for (int i = 0; i < kCircleSegments; ++i) p.push_back(onEllipse({0.5f, 0.5f}, kTwoPi * i / kCircleSegments));
      return {p};
    }
    case SpriteKind::RoundRect:
      return {roundRect(size)};
    case SpriteKind::Ring: {
      const Vec2 band = unitLength(size, kRingShare, std::numeric_limits<float>::max());
      const Vec2 outer{0.5f, 0.5f}, inner{0.5f - band.x, 0.5f - band.y};
      std::vector<Polygon> out;
      for (int i = 0; i < kCircleSegments; ++i) {
        const float a0 = kTwoPi * i / kCircleSegments, a1 = kTwoPi * (i + 1) / kCircleSegments;
        // Out along a0, round the outer edge and back in along a1, which keeps the quad
        // counter-clockwise.
        out.push_back({onEllipse(inner, a0), onEllipse(outer, a0), onEllipse(outer, a1), onEllipse(inner, a1)});
      }
      return out;
    }
    case SpriteKind::Emoji:
    case SpriteKind::Rect:
    case SpriteKind::Placeholder:
      break;
  }
  return {unitRect()};
}

ShapeGeometry::Polygon ShapeGeometry::clip(const Polygon& polygon, Vec2 normal, float offset) {
  Polygon out;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    const float da = dot(normal, a) - offset, db = dot(normal, b) - offset;
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      // With da 0.3 and db -0.1, t is 0.75. Exactly one of the two is negative here, so the
      // divisor is not zero.
      const float t = da / (da - db);
      out.push_back(a + (b - a) * t);
    }
  }
  // A corner on the line comes out twice; a repeated corner makes a zero-area triangle, which some
  // renderers take for half of a rectangle.
  auto same = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f; };
  Polygon unique;
  for (Vec2 p : out)
    if (unique.empty() || !same(unique.back(), p)) unique.push_back(p);
  while (unique.size() > 1 && same(unique.front(), unique.back())) unique.pop_back();
  // Fewer than three corners enclose nothing; filled tests for the empty result and drops it.
  if (unique.size() < 3) unique.clear();
  return unique;
}

std::vector<ShapeGeometry::Polygon> ShapeGeometry::filled(const std::vector<Polygon>& pieces, FillMethod method,
                                                          float amount) {
  if (method == FillMethod::Simple || amount >= 1.0f) return pieces;
  if (!(amount > 0.0f)) return {};  // also not-a-number
  std::vector<Polygon> out;
  auto keep = [&out](Polygon p) {
    if (!p.empty()) out.push_back(std::move(p));
  };
  for (const Polygon& piece : pieces) {
    switch (method) {
      case FillMethod::Horizontal:
        // -x >= -amount means x <= amount, so 0.25 keeps the left quarter of the rectangle.
        keep(clip(piece, {-1, 0}, -amount));
        break;
      case FillMethod::Vertical:
        keep(clip(piece, {0, -1}, -amount));
        break;
      case FillMethod::Radial360: {
        // The swept wedge can be wider than a half-turn, so it is cut into quarter-turn wedges,
        // each the meeting of two half-planes through the centre.
        const float sweep = amount * kTwoPi;
        // An amount of 0.6 sweeps 216 degrees, cut into wedges of 90, 90 and 36.
        for (float from = 0; from < sweep; from += kTwoPi / 4) {
          const float to = std::min(sweep, from + kTwoPi / 4);
          const Vec2 h0 = hand(from), h1 = hand(to);
          const Vec2 n0{h0.y, -h0.x};  // clockwise of the first hand
          const Vec2 n1{-h1.y, h1.x};  // counter-clockwise of the second
          // For the first wedge hand(0) is (0, 1) and n0 is (1, 0), which keeps x >= 0.5, the
          // right half.
          Polygon p = clip(piece, n0, dot(n0, kCentre));
          if (!p.empty()) p = clip(p, n1, dot(n1, kCentre));
          keep(std::move(p));
        }
        break;
      }
      case FillMethod::Simple:
        break;
    }
  }
  return out;
}

float ShapeGeometry::area(const std::vector<Polygon>& pieces) {
  float total = 0;
  for (const Polygon& p : pieces)
    for (size_t i = 0; i < p.size(); ++i) {
      const Vec2 a = p[i], b = p[(i + 1) % p.size()];
      // Shoelace sum, positive for counter-clockwise corners; a clockwise polygon would subtract
      // from the total.
      total += (a.x * b.y - b.x * a.y) / 2;
    }
  return total;
}

std::vector<int> ShapeGeometry::fanIndices(size_t cornerCount) {
  std::vector<int> out;
  // Four corners give 0,1,2 and 0,2,3. Comparing i + 1 avoids cornerCount - 1, which would wrap
  // round for an unsigned zero.
  for (size_t i = 1; i + 1 < cornerCount; ++i) {
    out.push_back(0);
    out.push_back(static_cast<int>(i));
    out.push_back(static_cast<int>(i + 1));
  }
  return out;
}

}  // namespace zestoria
