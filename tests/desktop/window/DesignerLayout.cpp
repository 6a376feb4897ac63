/*
 * Reads the scene JSON into a flat table of objects, each holding its parent's name and its place
 * relative to that parent, and works out canvas boxes on request. Nothing is resolved while
 * reading; a box is composed by walking from the object up to its root and applying positions and
 * scales on the way back down. Sprites and values go into tables of their own. In all three tables
 * a later entry replaces an earlier one of the same name, so the order in which files are read
 * matters.
 */
#include "DesignerLayout.h"

#include <fstream>
#include <stdexcept>

namespace zestoria::test {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json load(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return json::parse(in);
}

// Callers pass a null json for an absent member, which is not an array and so yields the fallback.
Vec2 vec(const json& v, Vec2 fallback) {
  if (!v.is_array() || v.size() < 2) return fallback;
  return {v[0].get<float>(), v[1].get<float>()};
}

// Scale is treated as uniform: of an array such as [0.8, 0.8, 1] only the first component, 0.8,
// counts.
float scaleOf(const json& node, float fallback) {
  const auto s = node.find("scale");
  if (s == node.end()) return fallback;
  if (s->is_number()) return s->get<float>();
  if (s->is_array() && !s->empty()) return (*s)[0].get<float>();
  return fallback;
}

// Each part's file of a restaurant scene, after the shared restaurant.json.
const char* const kRestaurantParts[] = {"kitchen.json",  "serving.json",  "customers.json",
                                        "drinks.json",   "desserts.json", "machines.json"};

}  // namespace

DesignerLayout DesignerLayout::menu(const fs::path& assets) {
  DesignerLayout layout;
  layout.readFile(assets / "scenes" / "menu.json", "", true);
  // The map's level buttons stand in their world's content, by the "levels" table: level, world, x, y.
  const json data = load(assets / "scenes" / "menu.json");
  // A row [12, 1, -40, 220] becomes "Level12" at (-40, 220) inside "World1Content". Short rows and
  // those with a negative world are skipped.
  for (const json& row : data.value("levels", json::array())) {
    if (!row.is_array() || row.size() < 4 || row[1].get<int>() < 0) continue;
    Node n;
    n.parent = "World" + std::to_string(row[1].get<int>()) + "Content";
    n.position = {row[2].get<float>(), row[3].get<float>()};
    n.size = {130, 130};
    layout.nodes_["Level" + std::to_string(row[0].get<int>())] = n;
  }
  return layout;
}

DesignerLayout DesignerLayout::restaurant(const fs::path& assets, const std::string& scene) {
  DesignerLayout layout;
  layout.readFile(assets / "scenes" / "restaurant.json", scene, true);
  for (const char* part : kRestaurantParts) layout.readFile(assets / "scenes" / part, scene, true);
  return layout;
}

// The shared part is read first and the scene's section after it, so the scene's values and
// additions win over the shared ones.
void DesignerLayout::readFile(const fs::path& file, const std::string& scene, bool withTree) {
  const json data = load(file);
  if (const auto s = data.find("sprites"); s != data.end())
    for (const auto& [name, sprite] : s->items()) sprites_[name] = sprite;
  if (const auto v = data.find("values"); v != data.end() && v->is_object()) values_.update(*v);
  if (withTree)
    for (const json& root : data.value("tree", json::array())) read(root, "");
  if (scene.empty()) return;
  json section = data.value("scenes", json::object()).value(scene, json::object());
  // The named scene's section replaces this one entirely, and a "like" inside that section is not
  // followed further.
  if (section.contains("like")) section = data["scenes"].value(section["like"].get<std::string>(), json::object());
  if (const auto v = section.find("values"); v != section.end() && v->is_object()) values_.update(*v);
  const json additions = section.value("add", json::object());
  for (const auto& [parent, added] : additions.items())
    for (const json& node : added) read(node, parent);
  // A scene may move or resize an object of the shared tree.
  const json changed = section.value("set", json::object());
  // Members left out keep their current value. A name not read so far is passed over, so a change
  // works only on objects from this file or an earlier one.
  for (const auto& [name, changes] : changed.items()) {
    auto n = nodes_.find(name);
    if (n == nodes_.end()) continue;
    n->second.position = vec(changes.value("position", json()), n->second.position);
    n->second.size = vec(changes.value("size", json()), n->second.size);
    n->second.scale = scaleOf(changes, n->second.scale);
  }
}

// A node without a name is dropped together with its children. Names are global across files, not
// local to a parent.
void DesignerLayout::read(const json& node, const std::string& parent) {
  if (!node.is_object() || !node.contains("name")) return;
  const std::string name = node["name"].get<std::string>();
  Node n;
  n.parent = parent;
  n.position = vec(node.value("position", json()), {0, 0});
  n.size = vec(node.value("size", json()), {0, 0});
  n.scale = scaleOf(node, 1);
  nodes_[name] = n;
  for (const json& child : node.value("children", json::array())) read(child, name);
  // A row stands for evenly spaced children: prefix "Seat", count 3, start (-200, 0) and step
  // (200, 0) give Seat0 to Seat2 at x = -200, 0 and 200.
  if (const auto row = node.find("row"); row != node.end()) {
    std::vector<std::string> names;
    if (row->contains("names")) {
      for (const json& each : (*row)["names"]) names.push_back(each.get<std::string>());
    } else {
      for (int i = 0; i < row->value("count", 0); ++i) names.push_back(row->value("prefix", "") + std::to_string(i));
    }
    const Vec2 start = vec(row->value("start", json()), {0, 0});
    const Vec2 step = vec(row->value("step", json()), {0, 0});
    for (size_t i = 0; i < names.size(); ++i) {
      Node item;
      item.parent = name;
      item.position = {start.x + step.x * i, start.y + step.y * i};
      item.size = vec(row->value("size", json()), {0, 0});
      item.scale = scaleOf(*row, 1);
      nodes_[names[i]] = item;
    }
  }
}

CanvasBox DesignerLayout::box(const std::string& name, const std::map<std::string, float>& opened) const {
  const auto found = nodes_.find(name);
  if (found == nodes_.end()) throw std::runtime_error("the designer data has no object '" + name + "'");
  // Up the chain: each parent moves and scales what it holds.
  std::vector<std::pair<std::string, const Node*>> chain;
  // The walk also ends at a parent the data does not define, and the last object found is then
  // placed as a root.
  for (auto n = found; n != nodes_.end(); n = nodes_.find(n->second.parent)) {
    chain.emplace_back(n->first, &n->second);
    if (n->second.parent.empty()) break;
  }
  Vec2 at{0, 0};
  float scale = 1;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const auto open = opened.find(it->first);
    const float own = open != opened.end() ? open->second : it->second->scale;
    // An object's own scale affects its size and its children but not its position, so it is
    // multiplied in only afterwards. With a parent at x = 100 scaled 0.5, a child at x = 40, 20
    // wide and scaled 2, is centred at 120 and drawn 20 wide.
    at = {at.x + it->second->position.x * scale, at.y + it->second->position.y * scale};
    scale *= own;
  }
  const Vec2 size = found->second.size;
  return {at, {size.x * scale, size.y * scale}};
}

void DesignerLayout::scrollVertically(const std::string& view, const std::string& content, float position) {
  const Node& v = nodes_.at(view);
  Node& c = nodes_.at(content);
  const float overflow = std::max(0.0f, c.size.y - v.size.y);
  // With content 1000 high in a view of 600 the overflow is 400: position 0 puts the content at y
  // = 200, showing its bottom end, and 1 puts it at -200. Content that fits stays centred at 0.
  c.position.y = (0.5f - position) * overflow;
}

const json& DesignerLayout::value(const std::string& name) const {
  // Static, so that the reference returned for an unknown name stays valid; callers get a null
  // json instead of an exception.
  static const json none;
  const auto v = values_.find(name);
  return v == values_.end() ? none : *v;
}

std::vector<int> DesignerLayout::spriteColour(const std::string& sprite) const {
  const auto s = sprites_.find(sprite);
  if (s == sprites_.end() || !s->second.contains("color")) throw std::runtime_error("no coloured sprite " + sprite);
  const std::string hex = s->second["color"].get<std::string>();
  std::vector<int> out;
  // Starts past the '#' and takes two digits at a time: "#5CB85C" gives 92, 184, 92, and an alpha
  // pair adds a fourth number.
  for (size_t i = 1; i + 1 < hex.size(); i += 2) out.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

}  // namespace zestoria::test
