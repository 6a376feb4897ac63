#pragma once
#include <string>

#include "menus/LabelTranslation.h"
#include "platform/Component.h"

namespace zestoria {

// Makes the label it sits on show the chosen language. The label's authored text is the language
// key (`Defaltkey`, taken when the label is created): it is translated when the label starts after a
// language was loaded, when it is enabled again, and after every later load. Code that writes
// another English key into the label calls updateText; `Defaltkey` stays, so a re-enable or a new
// language shows the authored text's translation again.
class LocalizedText final : public Component {
  Z_COMPONENT(LocalizedText)

 public:
  std::string key;
  std::string text;  // not used
  std::string Defaltkey;
  bool isstartrun = false;

  void awake() override;
  void onEnable() override;
  void start() override;

  // The caller has written an English key into the label: show that key's text.
  void updateText();
  // Translation of the authored text again, after a language load.
  void changeText();
  // Translation at start.
  void showText();

 private:
  LabelTranslation translation_;
};

}  // namespace zestoria
