#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Ref.h"

namespace zestoria {

class Engine;
class GameObject;

// Builds scene objects from designer data in the object format of assets/scenes/restaurant.json
// (docs/content.md): trees of named objects with transform, image, label, button, component and
// rows of like objects, a scene's additions under named parents and its overrides. It remembers
// every object by name for the wiring and every button for binding once the wiring is done.
class SceneObjectReader {
 public:
  using Attach = std::function<void(GameObject*)>;
  using Operation = std::function<void(GameObject* argument)>;

  // A button's operation on a component of the scene: a tap after the component is gone does nothing.
  template <class T>
  static Operation callOn(Ref<T> target, void (T::*op)()) {
    return [target, op](GameObject*) {
      if (target.alive()) (target.get()->*op)();
    };
  }
  template <class T>
  static Operation callOnWith(Ref<T> target, void (T::*op)(GameObject*)) {
    return [target, op](GameObject* argument) {
      if (target.alive()) (target.get()->*op)(argument);
    };
  }

  // logLabel starts every log line ("Restaurant scene 'SeaFood'", "Menu scene").
  SceneObjectReader(Engine& engine, std::string logLabel);

  // A component that data can name with "component".
  void addAttacher(const std::string& component, Attach attach) { attachers_[component] = std::move(attach); }

  // Sprites the content does not define itself.
  void defineSprites(const JsonNode& sprites);
  void buildNodes(const JsonNode& list, GameObject* parent);
  GameObject* buildNode(const JsonNode& node, GameObject* parent);
  // Objects of one scene only, each list under the object of its name.
  void addSceneObjects(const JsonNode& add);
  void applyOverrides(const JsonNode& set);
  // Transform, image, label and button of an object, from the members that are present.
  void applyProperties(GameObject* object, const JsonNode& node);

  GameObject* create(const std::string& name, GameObject* parent);
  GameObject* find(const std::string& name) const;  // logs when absent
  GameObject* findQuiet(const std::string& name) const;
  std::vector<GameObject*> numbered(const std::string& prefix) const;  // prefix0, prefix1, ... to the first gap

  // Every button the data names gets one listener that calls its operation; a name without an
  // operation is logged and does nothing. Listeners hold Refs, so a copy of a button calls into
  // whatever its Refs point at.
  void bindButtons(const std::map<std::string, Operation>& operations);

  const std::string& logLabel() const { return logLabel_; }

 private:
  void buildRow(const JsonNode& row, GameObject* parent);
  void attach(GameObject* object, const std::string& component);
  void markLocalized(GameObject* object, const std::string& mark, const JsonNode& node);

  struct PendingButton {
    Ref<GameObject> object;
    std::string operation;
    std::string argument;  // an object the operation takes, by name
  };

  Engine& engine_;
  std::string logLabel_;
  std::map<std::string, Attach> attachers_;
  std::map<std::string, GameObject*> byName_;
  std::vector<PendingButton> buttons_;
};

}  // namespace zestoria
