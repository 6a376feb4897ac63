/*
 * Small value types for positions and colours, with the float and integer helpers that go with
 * them. The operators are friends that take and return copies, so no operand is changed.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zestoria {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  // The factor goes on the right: v * 2 compiles, 2 * v does not.
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  // Exact comparison of each component; use nearlyEqual() for computed values.
  friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  // Leaving out z gives 0, so a flat position needs two arguments.
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 all(float v) { return {v, v, v}; }
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  // Multiplies component by component: (1, 2, 3) and (2, 2, 0) give (2, 4, 0). Being defined just
  // inside the struct, it is found through a Vec3 argument.
  friend constexpr Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
  // A default colour is opaque white, unlike the vectors, which start at zero.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  friend constexpr bool operator==(Color a, Color b) = default;
};

// t is not clamped, so values outside 0 to 1 extrapolate: from 0 to 10, t = 0.5 gives 5 and t =
// 1.5 gives 15.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
inline Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// The tolerance is absolute and inclusive, so it does not grow with the size of the values. NaN is
// not nearly equal to anything, itself included.
inline bool nearlyEqual(float a, float b, float eps = 1e-4f) { return std::fabs(a - b) <= eps; }
inline bool nearlyEqual(Vec3 a, Vec3 b, float eps = 1e-4f) {
  return nearlyEqual(a.x, b.x, eps) && nearlyEqual(a.y, b.y, eps) && nearlyEqual(a.z, b.z, eps);
}

// Stored totals are 32-bit; their arithmetic is done in 64 bits and clamped, never undefined.
inline int32_t clampToInt32(int64_t v) {
  // Clamping comes before the cast, which would otherwise wrap: 2147483648 would turn into
  // -2147483648 instead of 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
// The first operand is widened before adding, so 2147483647 + 1 is computed exactly and then held
// at 2147483647.
inline int32_t saturatingAdd(int32_t a, int64_t b) { return clampToInt32(static_cast<int64_t>(a) + b); }
// Stops at the lower end in the same way: -2147483648 minus 1 stays -2147483648. Zero is no limit,
// so 5 minus 8 gives -3.
inline int32_t saturatingSub(int32_t a, int64_t b) { return clampToInt32(static_cast<int64_t>(a) - b); }

}  // namespace zestoria
