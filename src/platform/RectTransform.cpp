/*
 * Turns local placement into world placement and back with 2D affine matrices that carry z as a
 * separate scale and offset. worldMatrix folds the local matrices from the object up to its root,
 * and point conversion and hit tests use it or its inverse. World scale and z angle skip the
 * matrix and combine the parents' own values.
 */
#include "platform/RectTransform.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"

namespace zestoria {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

void RectTransform::copyValuesFrom(const RectTransform& o) {
  localPosition_ = o.localPosition_;
  localScale_ = o.localScale_;
  localEuler_ = o.localEuler_;
  size_ = o.size_;
  pivot_ = o.pivot_;
}

// The canvas is seen straight on, so turns about x and y show as the rectangle seen at that angle:
// 180 degrees about y mirrors it left to right. Turns apply about z, then x, then y.
RectTransform::Affine RectTransform::localMatrix() const {
  const float r = localEuler_.z * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  const float ax = localEuler_.x * kDegToRad, ay = localEuler_.y * kDegToRad;
  const float cx = std::cos(ax), sx = std::sin(ax), cy = std::cos(ay), sy = std::sin(ay);
  Affine m;
  // With y at 180 and x and z at 0, cy is -1 and cs is 1, so a becomes -localScale_.x while d
  // stays localScale_.y: the mirrored rectangle.
  m.a = (cy * cs + sy * sx * sn) * localScale_.x;
  m.b = cx * sn * localScale_.x;
  m.c = (-cy * sn + sy * sx * cs) * localScale_.y;
  m.d = cx * cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.tz = localPosition_.z;
  m.sz = localScale_.z;
  return m;
}

// The result applies c first and p second, so the child's offset is turned and scaled by the
// parent before the parent's own offset is added. The arguments cannot be swapped.
RectTransform::Affine RectTransform::multiply(const Affine& p, const Affine& c) {
  Affine m;
  m.a = p.a * c.a + p.c * c.b;
  m.b = p.b * c.a + p.d * c.b;
  m.c = p.a * c.c + p.c * c.d;
  m.d = p.b * c.c + p.d * c.d;
  m.tx = p.a * c.tx + p.c * c.ty + p.tx;
  m.ty = p.b * c.tx + p.d * c.ty + p.ty;
  m.tz = p.sz * c.tz + p.tz;
  m.sz = p.sz * c.sz;
  return m;
}

bool RectTransform::invert(const Affine& m, Affine& out) {
  const float det = m.a * m.d - m.b * m.c;
  // The determinant shrinks with both scales together: 0.001 by 0.001 gives 1e-6 and still
  // inverts. On false, out is left untouched.
  if (std::fabs(det) < 1e-12f || std::fabs(m.sz) < 1e-12f) return false;
  out.a = m.d / det;
  out.b = -m.b / det;
  out.c = -m.c / det;
  out.d = m.a / det;
  // Needs the inverted 2x2 part from above. A plain scale of 2 with tx 10 gives out.a 0.5 and
  // out.tx -5.
  out.tx = -(out.a * m.tx + out.c * m.ty);
  out.ty = -(out.b * m.tx + out.d * m.ty);
  out.sz = 1.0f / m.sz;
  out.tz = -m.tz / m.sz;
  return true;
}

RectTransform::Affine RectTransform::worldMatrix() const {
  Affine m = localMatrix();
  for (GameObject* p = owner_->parent(); p; p = p->parent()) m = multiply(p->transform().localMatrix(), m);
  return m;
}

Vec3 RectTransform::position() const {
  GameObject* p = owner_->parent();
  // localPosition_ is measured in the parent's space, so the parent's matrix maps it, not this
  // object's own.
  return p ? p->transform().transformPoint(localPosition_) : localPosition_;
}

void RectTransform::setPosition(Vec3 world) {
  GameObject* p = owner_->parent();
  localPosition_ = p ? p->transform().inverseTransformPoint(world) : world;
}

Vec3 RectTransform::transformPoint(Vec3 local) const { return worldMatrix().apply(local); }

Vec3 RectTransform::inverseTransformPoint(Vec3 world) const {
  Affine inv;
  if (!invert(worldMatrix(), inv)) return {};  // a zero scale has no inverse; the origin is a safe answer
  return inv.apply(world);
}

Vec3 RectTransform::lossyScale() const {
  Vec3 s = localScale_;
  for (GameObject* p = owner_->parent(); p; p = p->parent()) s = scaled(s, p->transform().localScale());
  return s;
}

float RectTransform::rotationZ() const {
  float z = localEuler_.z;
  for (GameObject* p = owner_->parent(); p; p = p->parent()) z += p->transform().localEulerAngles().z;
  return z;
}

void RectTransform::setRotationZ(float worldDegrees) {
  GameObject* p = owner_->parent();
  // Z angles add up along the parents, so a parent at 30 degrees and a wanted 90 store 60.
  localEuler_.z = worldDegrees - (p ? p->transform().rotationZ() : 0.0f);
}

bool RectTransform::containsWorldPoint(Vec2 world) const {
  Affine inv;
  if (!invert(worldMatrix(), inv)) return false;
  Vec3 local = inv.apply({world.x, world.y, 0});
  // The pivot is the local origin: a width of 100 with pivot 0.5 spans -50 to 50, edges included.
  const float left = -pivot_.x * size_.x, bottom = -pivot_.y * size_.y;
  return local.x >= left && local.x <= left + size_.x && local.y >= bottom && local.y <= bottom + size_.y;
}

}  // namespace zestoria
