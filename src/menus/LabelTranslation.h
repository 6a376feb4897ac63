#pragma once
#include <string>

namespace zestoria {

class Component;
class Text;

// What the label components share: writing a key's translation into their label, and knowing
// their own output. A label that still shows the translation written here keeps its key, because
// looking the translation itself up would find nothing (a dialog whose text code translated before
// the dialog first started). With no language manager in the run the label keeps its text, with
// one log line.
class LabelTranslation {
 public:
  // key = the label's text, unless the label still shows the last translation written here.
  void takeKey(const Text& label, std::string& key) const;
  void show(Text& label, const std::string& key, const std::string& objectName);
  // Both on the owner's label: key from the label's text, then its translation. The label, or null
  // (logged) when the owner's object has none.
  Text* translateLabel(const Component& owner, std::string& key);
  // The owner's label, or null (logged) when its object has none.
  static Text* labelOf(const Component& owner);

 private:
  std::string shown_;
  bool toldNoManager_ = false;
};

}  // namespace zestoria
