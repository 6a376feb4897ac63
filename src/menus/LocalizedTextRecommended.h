#pragma once
#include <string>

#include "menus/LabelTranslation.h"
#include "platform/Component.h"

namespace zestoria {

// The curved "recommended" badge text: translated once at start, in font size 10. The label is
// drawn as a plain label here; the curve is presentation.
class LocalizedTextRecommended final : public Component {
  Z_COMPONENT(LocalizedTextRecommended)

 public:
  static constexpr int kFontSize = 10;

  std::string key;
  std::string text;  // not used

  void start() override;
  void showText();

 private:
  LabelTranslation translation_;
};

}  // namespace zestoria
