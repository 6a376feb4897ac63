#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Json.h"

namespace zestoria {

class GameManager;
class UiMAnager;

// What the parts of a restaurant scene that are built in their own files (customers, kitchen,
// serving) see of the scene builder. A part first adds its objects (usually from its own data file,
// in the format of assets/scenes/restaurant.json), then, once the controllers exist, wires them.
class RestaurantContext {
 public:
  using Attach = std::function<void(GameObject*)>;
  using Operation = std::function<void(GameObject* argument)>;
  virtual ~RestaurantContext() = default;

  virtual const std::string& sceneName() const = 0;
  // A component that data can name with "component" (register before building the data).
  virtual void addAttacher(const std::string& component, Attach attach) = 0;
  // An operation that data can name with "button".
  virtual void addOperation(const std::string& name, Operation operation) = 0;
  // Builds a data file (resource name, e.g. "scenes/customers"): its sprites, its common tree and
  // its section for this scene.
  virtual void buildDataFile(const std::string& resource) = 0;
  virtual void buildNodes(const JsonNode& list, GameObject* parent) = 0;

  virtual GameObject* create(const std::string& name, GameObject* parent) = 0;
  virtual GameObject* find(const std::string& name) const = 0;       // logs when absent
  virtual GameObject* findQuiet(const std::string& name) const = 0;
  virtual std::vector<GameObject*> numbered(const std::string& prefix) const = 0;  // prefix0, prefix1, ...
  // A designer value of restaurant.json: this scene's section first, then the common values.
  virtual JsonNode value(std::string_view name) const = 0;

  virtual GameManager* controller() const = 0;
  virtual UiMAnager* interfaceManager() const = 0;

  template <typename T>
  T* componentOn(const std::string& name) const {
    GameObject* object = findQuiet(name);
    return object ? object->getComponent<T>() : nullptr;
  }
};

// The parts built in their own files, in build order.
struct RestaurantPart {
  void (*addObjects)(RestaurantContext&);
  void (*wire)(RestaurantContext&);
};
const std::vector<RestaurantPart>& restaurantParts();

}  // namespace zestoria
