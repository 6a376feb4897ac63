#include "menus/LocalizedText.h"

#include "menus/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace zestoria {

Text* LocalizedText::label() const {
  Text* t = getComponent<Text>();
  if (!t) Log::error(str("LocalizedText on '", gameObject()->name(), "': the object has no label."));
  return t;
}

void LocalizedText::awake() {
  Text* t = label();
  if (!t) return;
  Defaltkey = t->text();
  t->setBestFit(true, t->bestFitMinSize());
}

void LocalizedText::onEnable() {
  Text* t = getComponent<Text>();
  if (!t) return;
  t->setTapTarget(false);
  if (isstartrun) translation_.show(*t, Defaltkey, gameObject()->name());
}

void LocalizedText::start() {
  isstartrun = true;
  Text* t = label();
  if (!t) return;
  translation_.takeKey(*t, key);
  if (LocalizationManager::instance.alive() && LocalizationManager::instance->isLoad) showText();
}

void LocalizedText::showText() {
  Text* t = label();
  if (!t) return;
  Log::info(str("Tutorial Text", t->text()));
  translation_.takeKey(*t, key);
  translation_.show(*t, key, gameObject()->name());
}

void LocalizedText::changeText() {
  if (!isstartrun) return;
  if (Text* t = label()) translation_.show(*t, Defaltkey, gameObject()->name());
}

void LocalizedText::updateText() {
  Text* t = label();
  if (!t) return;
  Log::info(str("Tutorial Text update ", t->text(), " ", gameObject()->name()));
  translation_.takeKey(*t, key);
  translation_.show(*t, key, gameObject()->name());
}

}  // namespace zestoria
