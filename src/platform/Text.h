#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zestoria {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A label drawn in the object's rectangle. With best fit the front end shrinks the font size (down to
// minSize) until the text fits. Labels are not tap targets unless asked.
class Text final : public Component {
  Z_COMPONENT(Text)
 public:
  Text() = default;
  explicit Text(std::string text, int size = 36) : text_(std::move(text)), size_(size) {}

  const std::string& text() const { return text_; }
  void setText(const std::string& t) { text_ = t; }
  int fontSize() const { return size_; }
  void setFontSize(int s) { size_ = s; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }
  TextAlign alignment() const { return align_; }
  void setAlignment(TextAlign a) { align_ = a; }

  bool bestFit() const { return bestFit_; }
  int bestFitMinSize() const { return minSize_; }
  void setBestFit(bool on, int minSize = 10) {
    bestFit_ = on;
    minSize_ = minSize;
  }
  bool outline() const { return outline_; }
  Color outlineColor() const { return outlineColor_; }
  void setOutline(bool on, Color c = Color::black()) {
    outline_ = on;
    outlineColor_ = c;
  }
  bool tapTarget() const { return tapTarget_; }
  void setTapTarget(bool on) { tapTarget_ = on; }

 private:
  std::string text_;
  int size_ = 36;
  Color color_ = Color::black();
  TextAlign align_ = TextAlign::MiddleCenter;
  bool bestFit_ = false;
  int minSize_ = 10;
  bool outline_ = false;
  Color outlineColor_ = Color::black();
  bool tapTarget_ = false;
};

}  // namespace zestoria
