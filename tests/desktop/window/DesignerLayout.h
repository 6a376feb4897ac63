#pragma once
// Where the designer data puts the objects a player taps and looks at, in canvas points (origin at
// the centre, y up), so that the window test clicks and checks what the layout says without asking
// the running game.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

namespace zestoria::test {

struct CanvasBox {
  Vec2 centre;
  Vec2 size;  // as drawn, scales of the object and its parents applied
  Vec2 at(float fx, float fy) const { return {centre.x + fx * size.x / 2, centre.y + fy * size.y / 2}; }
};

class DesignerLayout {
 public:
  // The menu scene: assets/scenes/menu.json.
  static DesignerLayout menu(const std::filesystem::path& assets);
  // A restaurant scene: the shared tree of restaurant.json and every part's tree and additions for
  // that scene (kitchen, serving, customers, ...).
  static DesignerLayout restaurant(const std::filesystem::path& assets, const std::string& scene);

  bool has(const std::string& name) const { return nodes_.count(name) > 0; }
  // The object's box. `opened` gives the scale a dialog settles at once open, in place of the scale
  // it waits at while closed.
  CanvasBox box(const std::string& name, const std::map<std::string, float>& opened = {}) const;
  Vec2 point(const std::string& name, const std::map<std::string, float>& opened = {}) const {
    return box(name, opened).centre;
  }
  // A scroll view's content moved to a vertical position (0 the bottom end, 1 the top), as the view
  // places it.
  void scrollVertically(const std::string& view, const std::string& content, float position);
  // A member of the data's "values" (restaurant.json's own and the scene's).
  const nlohmann::json& value(const std::string& name) const;
  // The sprite's colour (#RRGGBB or #RRGGBBAA) as 0-255 components.
  std::vector<int> spriteColour(const std::string& sprite) const;

 private:
  struct Node {
    std::string parent;
    Vec2 position{0, 0};
    Vec2 size{0, 0};
    float scale = 1;
  };
  void read(const nlohmann::json& node, const std::string& parent);
  void readFile(const std::filesystem::path& file, const std::string& scene, bool withTree);

  std::map<std::string, Node> nodes_;
  std::map<std::string, nlohmann::json> sprites_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace zestoria::test
