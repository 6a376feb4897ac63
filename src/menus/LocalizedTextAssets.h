#pragma once
#include <string>

#include "menus/LabelTranslation.h"
#include "platform/Component.h"

namespace zestoria {

// A label whose text code rewrites (download messages, the energy dialog's price text): it is
// translated only when asked, so whatever code wrote stays until updateText or showText.
class LocalizedTextAssets final : public Component {
  Z_COMPONENT(LocalizedTextAssets)

 public:
  std::string key;
  std::string text;  // not used

  void start() override;
  void showText();
  void updateText();

 private:
  LabelTranslation translation_;
};

}  // namespace zestoria
