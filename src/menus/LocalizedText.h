#pragma once
#include <string>

#include "platform/Component.h"

namespace zestoria {

// A label that shows its text in the chosen language. First version: the operation the in-level
// dialogs call once they have written an English key into the label; with no language manager in the
// run the label keeps the text written into it.
class LocalizedText final : public Component {
  Z_COMPONENT(LocalizedText)

 public:
  std::string key;        // the English key last shown
  std::string text;       // not used
  std::string Defaltkey;  // the label's authored text
  bool isstartrun = false;

  // The caller has written an English key into the label; the label shows that key's text.
  void updateText();
};

}  // namespace zestoria
