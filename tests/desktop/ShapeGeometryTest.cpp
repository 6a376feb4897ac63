/*
 * Checks shape polygons mostly by their area: a shape is built as a list of polygon pieces, cut
 * down by a fill, and what remains is measured against a share of the whole. One parameterised
 * body runs a table of fills, while two plain tests compare whole shapes with their exact formulas
 * and try the half-plane clip and the triangle fan directly. Coordinates run from 0 to 1 across
 * the shape with y up, whatever size in points is asked for, so a full rectangle has area 1.
 */
#include "ShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace zestoria::test {
namespace {

using Pieces = std::vector<ShapeGeometry::Polygon>;

// An empty list passes, so for a fill that leaves nothing only the area check says anything.
bool everyCorner(const Pieces& pieces, const std::function<bool(Vec2)>& ok) {
  for (const auto& p : pieces)
    for (Vec2 v : p)
      if (!ok(v)) return false;
  return true;
}

struct FillCase {
  const char* name;
  SpriteKind kind;
  FillMethod method;
  float amount;
  // A fraction of the measured area, not of the unit square, so the same number serves rectangles,
  // circles and rings.
  float share;                      // of the whole shape's area that stays
  std::function<bool(Vec2)> where;  // every corner of what stays passes
};

// Slack for rounding, since corners cut exactly on a boundary such as x = 0.5 may land a hair to
// either side.
constexpr float kEps = 1e-4f;

class ShapeFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ShapeFillTest, KeepsTheFilledPartOnly) {
  const FillCase& c = GetParam();
  const Pieces whole = ShapeGeometry::pieces(c.kind, {100, 100});
  const Pieces part = ShapeGeometry::filled(whole, c.method, c.amount);
  // The area shows that enough is kept and the corner check that it is the right part; a quarter
  // cut from the wrong side would pass the first alone.
  EXPECT_NEAR(ShapeGeometry::area(part), c.share * ShapeGeometry::area(whole), 1e-3f);
  EXPECT_TRUE(everyCorner(part, c.where));
}

const auto anywhere = [](Vec2) { return true; };

// RadialEighth sweeps 45 degrees from the top centre to the top-right corner, leaving the triangle
// (0.5, 0.5), (0.5, 1), (1, 1): area 0.125, with y never below x. Names go into the test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fills, ShapeFillTest,
    ::testing::Values(
        // Radial fills run clockwise from twelve o'clock: a quarter is the top-right quadrant.
        FillCase{"RadialQuarter", SpriteKind::Rect, FillMethod::Radial360, 0.25f, 0.25f,
                 [](Vec2 p) { return p.x >= 0.5f - kEps && p.y >= 0.5f - kEps; }},
        FillCase{"RadialEighth", SpriteKind::Rect, FillMethod::Radial360, 0.125f, 0.125f,
                 [](Vec2 p) { return p.x >= 0.5f - kEps && p.y >= p.x - kEps; }},
        FillCase{"RadialHalf", SpriteKind::Rect, FillMethod::Radial360, 0.5f, 0.5f,
                 [](Vec2 p) { return p.x >= 0.5f - kEps; }},
        // Wider than a half-turn: everything but the top-left quadrant.
        FillCase{"RadialThreeQuarters", SpriteKind::Rect, FillMethod::Radial360, 0.75f, 0.75f,
                 [](Vec2 p) { return !(p.x < 0.5f - kEps && p.y > 0.5f + kEps); }},
        FillCase{"RadialCircle", SpriteKind::Circle, FillMethod::Radial360, 0.3f, 0.3f, anywhere},
        FillCase{"RadialRing", SpriteKind::Ring, FillMethod::Radial360, 0.6f, 0.6f, anywhere},
        FillCase{"HorizontalFromTheLeft", SpriteKind::Rect, FillMethod::Horizontal, 0.3f, 0.3f,
                 [](Vec2 p) { return p.x <= 0.3f + kEps; }},
        FillCase{"VerticalFromTheBottom", SpriteKind::Rect, FillMethod::Vertical, 0.3f, 0.3f,
                 [](Vec2 p) { return p.y <= 0.3f + kEps; }},
        FillCase{"Empty", SpriteKind::RoundRect, FillMethod::Radial360, 0.0f, 0.0f, anywhere},
        FillCase{"NotANumberIsEmpty", SpriteKind::Rect, FillMethod::Horizontal,
                 std::numeric_limits<float>::quiet_NaN(), 0.0f, anywhere},
        FillCase{"Full", SpriteKind::Ring, FillMethod::Radial360, 1.0f, 1.0f, anywhere},
        FillCase{"SimpleIgnoresTheAmount", SpriteKind::Circle, FillMethod::Simple, 0.2f, 1.0f, anywhere}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeGeometryTest, ShapesCoverWhatTheyShould) {
  const float pi = std::numbers::pi_v<float>;
  EXPECT_NEAR(ShapeGeometry::area(ShapeGeometry::pieces(SpriteKind::Rect, {50, 50})), 1.0f, kEps);
  // The tolerance is wider than for the rectangle because straight edges only approximate the arc.
  EXPECT_NEAR(ShapeGeometry::area(ShapeGeometry::pieces(SpriteKind::Circle, {50, 50})), pi / 4, 2e-3f);
  // A round rectangle loses only its four corners; a ring is a circle with a hole.
  const float round = ShapeGeometry::area(ShapeGeometry::pieces(SpriteKind::RoundRect, {100, 100}));
  const float r = ShapeGeometry::kCornerShare;
  // Each corner swaps a square of side r for a quarter circle, so the four together lose 4r² -
  // πr².
  EXPECT_NEAR(round, 1 - (4 - pi) * r * r, 2e-3f);
  const float ring = ShapeGeometry::area(ShapeGeometry::pieces(SpriteKind::Ring, {100, 100}));
  const float inner = 0.5f - ShapeGeometry::kRingShare;
  EXPECT_NEAR(ring, pi * (0.25f - inner * inner), 3e-3f);
  // Every piece is counter-clockwise, so the areas add up instead of cancelling.
  for (const auto& p : ShapeGeometry::pieces(SpriteKind::Ring, {300, 100})) EXPECT_GT(ShapeGeometry::area({p}), 0);
}

TEST(ShapeGeometryTest, ClipKeepsTheInsideOfAHalfPlane) {
  const ShapeGeometry::Polygon square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_NEAR(ShapeGeometry::area({ShapeGeometry::clip(square, {1, 1}, 1)}), 0.5f, kEps);  // above the diagonal
  EXPECT_TRUE(ShapeGeometry::clip(square, {1, 0}, 2).empty());
  // The clip keeps points whose dot product with the normal is at least the offset: x >= -1 holds
  // for the whole square, so its four corners come back with none added.
  EXPECT_EQ(ShapeGeometry::clip(square, {1, 0}, -1).size(), 4u);
  // Every triangle starts at corner 0, so n corners give n - 2 triangles, and fewer than three
  // corners give none.
  EXPECT_EQ(ShapeGeometry::fanIndices(5), (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
  EXPECT_TRUE(ShapeGeometry::fanIndices(2).empty());
}

}  // namespace
}  // namespace zestoria::test
