#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zestoria {

enum class FillMethod { Simple, Horizontal, Vertical, Radial360 };

// A sprite drawn in the object's rectangle. With a fill method other than Simple only the fraction
// fillAmount of it is drawn: radial fills sweep clockwise from the top, linear ones from left or bottom.
// An enabled image with tapTarget set catches taps at its rectangle.
class Image final : public Component {
  Z_COMPONENT(Image)
 public:
  Image() = default;
  explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

  const std::string& sprite() const { return sprite_; }
  void setSprite(const std::string& name) { sprite_ = name; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }

  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

  bool tapTarget() const { return tapTarget_; }
  void setTapTarget(bool on) { tapTarget_ = on; }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

  // Sizes the rectangle to the sprite's native size from assets/sprites.json.
  void setNativeSize();

 private:
  std::string sprite_;
  Color color_ = Color::white();
  FillMethod fillMethod_ = FillMethod::Simple;
  float fillAmount_ = 1.0f;
  bool tapTarget_ = true;
  bool preserveAspect_ = false;
};

}  // namespace zestoria
