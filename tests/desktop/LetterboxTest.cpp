#include "Letterbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zestoria::test {
namespace {

struct Output {
  int width, height;
  Vec2 origin;  // of the canvas on the output
  float scale;
};

class LetterboxTest : public ::testing::TestWithParam<Output> {};

TEST_P(LetterboxTest, FitsTheCanvasCentredWithItsShape) {
  const Output o = GetParam();
  const Letterbox box(o.width, o.height);
  EXPECT_FLOAT_EQ(box.scale(), o.scale);
  EXPECT_NEAR(box.origin().x, o.origin.x, 1e-3f);
  EXPECT_NEAR(box.origin().y, o.origin.y, 1e-3f);
  // The canvas centre is the output centre; its top-left corner (y up) is the canvas area's corner.
  const Vec2 centre = box.toOutput({0, 0});
  EXPECT_NEAR(centre.x, o.width / 2.0f, 1e-3f);
  EXPECT_NEAR(centre.y, o.height / 2.0f, 1e-3f);
  const Vec2 topLeft = box.toOutput({-960, 540});
  EXPECT_NEAR(topLeft.x, o.origin.x, 1e-3f);
  EXPECT_NEAR(topLeft.y, o.origin.y, 1e-3f);
  const Vec2 back = box.toCanvas(box.toOutput({123, -456}));
  EXPECT_NEAR(back.x, 123, 1e-2f);
  EXPECT_NEAR(back.y, -456, 1e-2f);
  EXPECT_TRUE(box.containsOutputPoint(centre));
  EXPECT_FALSE(box.containsOutputPoint({o.origin.x - 1, o.origin.y - 1}));
}

INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxTest,
                         ::testing::Values(Output{1920, 1080, {0, 0}, 1.0f},
                                           Output{960, 540, {0, 0}, 0.5f},
                                           Output{2000, 810, {280, 0}, 0.75f},    // bars left and right
                                           Output{960, 1000, {0, 230}, 0.5f}));   // bars above and below

TEST(LetterboxTest, ADegenerateOutputDoesNotDivideByZero) {
  const Letterbox box(0, 0);
  EXPECT_GT(box.scale(), 0);
  const Vec2 p = box.toCanvas({0, 0});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace zestoria::test
