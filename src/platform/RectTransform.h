#pragma once
#include "platform/Math.h"

namespace zestoria {

class GameObject;

// Placement of an object on the 1920x1080 design canvas: origin at the centre, y up, angles in degrees
// counter-clockwise. Local values are relative to the parent; world values are computed through the
// parents on demand (scenes are small; nothing is cached, so nothing goes stale).
class RectTransform {
 public:
  explicit RectTransform(GameObject* owner) : owner_(owner) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;
  void copyValuesFrom(const RectTransform& other);

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 position() const;  // world
  void setPosition(Vec3 world);

  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  void setLocalScale(float s) { localScale_ = Vec3::all(s); }
  Vec3 lossyScale() const;

  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  float rotationZ() const;  // world angle about z
  void setRotationZ(float worldDegrees);

  // Size of the rectangle in local units and the pivot inside it (0..1; 0.5, 0.5 is the centre).
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { size_ = s; }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }

  // World point to local point of this object, and back; used by hit tests and reparenting.
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformPoint(Vec3 local) const;
  // True when the world point lies inside this object's rectangle.
  bool containsWorldPoint(Vec2 world) const;

 private:
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // 2x2: [a c; b d]
    float tx = 0, ty = 0, tz = 0;
    float sz = 1;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z * sz + tz}; }
  };
  Affine localMatrix() const;
  Affine worldMatrix() const;
  static Affine multiply(const Affine& parent, const Affine& child);
  static bool invert(const Affine& m, Affine& out);

  GameObject* owner_;
  Vec3 localPosition_{};
  Vec3 localScale_ = Vec3::one();
  Vec3 localEuler_{};
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace zestoria
