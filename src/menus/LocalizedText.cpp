/*
 * Keeps the label's authored text on awake as the lookup text, then passes the label to its
 * LabelTranslation at start, on a later enable and on a language change. Until start has set
 * `isstartrun`, onEnable and changeText leave the text alone.
 */
#include "menus/LocalizedText.h"

#include "menus/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace zestoria {

void LocalizedText::awake() {
  Text* t = LabelTranslation::labelOf(*this);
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
  Text* t = getComponent<Text>();
  if (!t) return;
  translation_.takeKey(*t, key);
  // With no language loaded yet, the label keeps its text until changeText or updateText is
  // called.
  if (LocalizationManager::instance.alive() && LocalizationManager::instance->isLoad) showText();
}

void LocalizedText::showText() {
  if (Text* t = getComponent<Text>()) Log::info(str("Tutorial Text", t->text()));
  translation_.translateLabel(*this, key);
}

void LocalizedText::changeText() {
  if (!isstartrun) return;
  if (Text* t = getComponent<Text>()) translation_.show(*t, Defaltkey, gameObject()->name());
}

void LocalizedText::updateText() {
  if (Text* t = getComponent<Text>()) Log::info(str("Tutorial Text update ", t->text(), " ", gameObject()->name()));
  translation_.translateLabel(*this, key);
}

}  // namespace zestoria
