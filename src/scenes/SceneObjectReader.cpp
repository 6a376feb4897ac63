/*
 * Builds game objects from JSON nodes and keeps them by name, so that later steps can refer to
 * them. Component attachers must be registered before any node is built, since they are looked up
 * on the spot. The common tree has to come before a scene's additions and overrides, which find
 * their targets by name. Button operations are only collected during building and are connected by
 * bindButtons at the end. Faulty data is logged and passed over, and the rest is still built.
 */
#include "scenes/SceneObjectReader.h"

#include "menus/LocalizedText.h"
#include "menus/LocalizedTextAssets.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SpriteRegistry.h"
#include "platform/Text.h"
#include "scenes/SceneData.h"

namespace zestoria {

SceneObjectReader::SceneObjectReader(Engine& engine, std::string logLabel)
    : engine_(engine), logLabel_(std::move(logLabel)) {}

void SceneObjectReader::defineSprites(const JsonNode& sprites) {
  for (size_t i = 0; i < sprites.count(); ++i) {
    const JsonNode entry = sprites.at(i);
    // A name that is already defined stays as it is, so of two data files giving the same sprite
    // the first one read counts.
    if (SpriteRegistry::contains(entry.memberName())) continue;  // the content's own definition wins
    SpriteInfo info;
    if (SpriteRegistry::parseSprite(entry, info))
      SpriteRegistry::define(entry.memberName(), info);
    else
      Log::error(str(logLabel_, ": sprite '", entry.memberName(), "' is malformed; it draws as the placeholder."));
  }
}

void SceneObjectReader::buildNodes(const JsonNode& list, GameObject* parent) {
  // An absent list is normal: buildNode passes "children" on whether or not the node has any.
  if (!list.valid()) return;
  if (!list.isArray()) {
    Log::error(str(logLabel_, ": ", list.path(), " is not a list of objects."));
    return;
  }
  for (size_t i = 0; i < list.count(); ++i) buildNode(list.at(i), parent);
}

// Depth first: the object, its row, then its children, so scene order follows data order.
// Properties go on before the component, whose attacher can therefore already find the image,
// label and tag.
GameObject* SceneObjectReader::buildNode(const JsonNode& node, GameObject* parent) {
  auto name = node.member("name").asText();
  // Skipping a node also skips its row and children, while its siblings are still built.
  if (!node.isObject() || !name || name->empty()) {
    Log::error(str(logLabel_, ": ", node.path(), " is not an object with a name; skipped."));
    return nullptr;
  }
  GameObject* object = create(*name, parent);
  applyProperties(object, node);
  if (auto component = node.member("component").asText()) attach(object, *component);
  if (const JsonNode row = node.member("row"); row.valid()) buildRow(row, object);
  buildNodes(node.member("children"), object);
  // Last, so that the children are built before the object may go inactive.
  if (auto active = readBool(node.member("active"))) object->setActive(*active);
  return object;
}

GameObject* SceneObjectReader::create(const std::string& name, GameObject* parent) {
  GameObject* object = engine_.createObject(name, parent);
  // emplace keeps the first entry. A second object of the same name still exists in the scene, but
  // lookups, overrides and button arguments cannot reach it.
  if (!byName_.emplace(name, object).second)
    Log::warning(str(logLabel_, ": a second object named '", name, "'; references use the first."));
  return object;
}

// A row of like objects: named by `prefix` + index (`count` of them) or by `names`, placed from
// `start` by `step`, with one `sprite` or a `sprites` list, and a `component` for all or
// `components` by name.
void SceneObjectReader::buildRow(const JsonNode& row, GameObject* parent) {
  // Given names win over a prefix and count. Otherwise prefix "Cup" with count 3 makes Cup0, Cup1
  // and Cup2, the numbering that numbered() expects. A count of 0 is valid and builds nothing.
  std::vector<std::string> names = readTexts(row.member("names"));
  if (names.empty()) {
    auto prefix = row.member("prefix").asText();
    auto count = row.member("count").asInt();
    if (!prefix || !count || *count < 0) {
      Log::error(str(logLabel_, ": ", row.path(), " needs names, or a prefix and a count."));
      return;
    }
    // A scene's longest row holds a few dozen objects; a far larger count is a typing slip that
    // would build objects until memory runs out.
    constexpr int kMostRowObjects = 1000;
    if (*count > kMostRowObjects) {
      Log::error(str(logLabel_, ": ", row.path(), ".count ", *count, " is more than a row may hold (",
                     kMostRowObjects, "); the row is left out."));
      return;
    }
    for (int i = 0; i < *count; ++i) names.push_back(*prefix + std::to_string(i));
  }
  const std::vector<std::string> sprites = readTexts(row.member("sprites"));
  const Vec3 start = readVector(row.member("start")).value_or(Vec3{});
  const Vec3 step = readVector(row.member("step")).value_or(Vec3{});
  for (size_t i = 0; i < names.size(); ++i) {
    GameObject* item = create(names[i], parent);
    // With start [10, 0] and step [50, 0], item 2 lands at x = 10 + 2 * 50 = 110. The row's
    // properties are applied afterwards, so a "position" in the row would put every item on the
    // same spot.
    item->transform().setLocalPosition(start + step * static_cast<float>(i));
    applyProperties(item, row);
    // After the shared properties, so an item's own sprite replaces the common one. Items beyond
    // the end of the list keep the common sprite.
    if (i < sprites.size()) image(item)->setSprite(sprites[i]);
    if (auto component = row.member("component").asText()) attach(item, *component);
    // Comes in addition to the shared component, so an item named here can receive both.
    if (auto component = row.member("components").member(names[i]).asText()) attach(item, *component);
    if (auto active = readBool(row.member("active"))) item->setActive(*active);
  }
}

// Transform, image, label and button of an object, from the members that are present.
void SceneObjectReader::applyProperties(GameObject* object, const JsonNode& node) {
  // Serves fresh objects, row items and overrides alike. A member that is absent leaves the
  // present value alone, which lets an override change a single property.
  RectTransform& t = object->transform();
  if (auto p = readVector(node.member("position"))) t.setLocalPosition(*p);
  // Only x and y count; a single number gives a square.
  if (auto s = readVector(node.member("size"))) t.setSize({s->x, s->y});
  if (auto s = readVector(node.member("scale"))) t.setLocalScale(*s);
  // Plates order their add-ons by the tag, and some send a tutorial step for one.
  if (auto tag = readText(node.member("tag"))) object->setTag(*tag);

  if (auto sprite = readText(node.member("sprite"))) image(object)->setSprite(*sprite);
  // The settings below need an Image, either made by "sprite" just above or already on the object.
  // Without one they are passed over and nothing is logged.
  if (Image* img = object->getComponent<Image>()) {
    if (auto c = readColor(node.member("color"))) img->setColor(*c);
    if (auto tap = readBool(node.member("tap"))) img->setTapTarget(*tap);
    if (auto enabled = readBool(node.member("enabled"))) img->setEnabled(*enabled);
    if (auto fill = readText(node.member("fill"))) {
      static const std::map<std::string, FillMethod> kFills = {
          {"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial360}};
      if (kFills.count(*fill))
        img->setFillMethod(kFills.at(*fill));
      else
        Log::error(str(logLabel_, ": ", node.path(), ".fill '", *fill, "' is not horizontal, vertical or radial."));
    }
    if (auto amount = node.member("fillAmount").asDouble()) img->setFillAmount(static_cast<float>(*amount));
  }

  if (auto text = readText(node.member("text"))) {
    Text* label = object->getComponent<Text>();
    if (!label) label = object->addComponent<Text>();
    label->setText(*text);
  }
  // As with images, a label that already exists can be restyled without giving "text" again; an
  // object with no label ignores these members.
  if (Text* label = object->getComponent<Text>()) {
    if (auto size = node.member("fontSize").asInt()) label->setFontSize(*size);
    if (auto c = readColor(node.member("textColor"))) label->setColor(*c);
    if (auto align = readText(node.member("align"))) {
      static const std::map<std::string, TextAlign> kAligns = {
          {"left", TextAlign::MiddleLeft}, {"center", TextAlign::MiddleCenter}, {"right", TextAlign::MiddleRight}};
      if (kAligns.count(*align)) label->setAlignment(kAligns.at(*align));
    }
  }
  // Must follow the text step, because marking requires the Text component to be there.
  if (auto mark = readText(node.member("localized"))) markLocalized(object, *mark, node);

  // Only noted here: the operation may not be registered yet, and the argument may name an object
  // built later. In a row, each item gets its own entry with the same operation and argument.
  if (auto operation = readText(node.member("button")))
    buttons_.push_back({Ref<GameObject>(object), *operation, node.member("argument").asText().value_or("")});
}

// A label whose authored text is a language key: "text" follows the language at every start,
// re-enable and load; "assets" changes only when code asks (docs/localization.md).
void SceneObjectReader::markLocalized(GameObject* object, const std::string& mark, const JsonNode& node) {
  if (!object->getComponent<Text>()) {
    Log::error(str(logLabel_, ": ", node.path(), " is marked \"localized\" but has no text; nothing translates."));
    return;
  }
  if (mark == "text") {
    // The check keeps an override that repeats the mark from adding a second component.
    if (!object->getComponent<LocalizedText>()) object->addComponent<LocalizedText>();
  } else if (mark == "assets") {
    if (!object->getComponent<LocalizedTextAssets>()) object->addComponent<LocalizedTextAssets>();
  } else {
    Log::error(str(logLabel_, ": ", node.path(), ".localized '", mark, "' is not text or assets; the label keeps its text."));
  }
}

void SceneObjectReader::attach(GameObject* object, const std::string& component) {
  auto it = attachers_.find(component);
  if (it == attachers_.end()) {
    Log::error(str(logLabel_, ": '", object->name(), "' names an unknown component '", component, "'."));
    return;
  }
  it->second(object);
}

// Objects of this scene only, each list under the object of its name.
void SceneObjectReader::addSceneObjects(const JsonNode& add) {
  for (size_t i = 0; i < add.count(); ++i) {
    const JsonNode list = add.at(i);
    // A missing parent is logged by find and its whole list is left out. New objects are
    // registered as they are created, so a later entry may use one from an earlier entry as its
    // parent.
    GameObject* parent = find(list.memberName());
    if (parent) buildNodes(list, parent);
  }
}

// Lays over properties and the active state only; "component", "row" and "children" in an override
// are not read.
void SceneObjectReader::applyOverrides(const JsonNode& set) {
  for (size_t i = 0; i < set.count(); ++i)
    if (GameObject* object = find(set.at(i).memberName())) {
      applyProperties(object, set.at(i));
      if (auto active = readBool(set.at(i).member("active"))) object->setActive(*active);
    }
}

// For names that must exist: a miss is logged. Use findQuiet where a scene may do without the
// object.
GameObject* SceneObjectReader::find(const std::string& name) const {
  auto it = byName_.find(name);
  if (it != byName_.end()) return it->second;
  Log::error(str(logLabel_, ": no object named '", name, "'."));
  return nullptr;
}

GameObject* SceneObjectReader::findQuiet(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

// Objects named prefix + 0, prefix + 1, ... up to the first gap.
std::vector<GameObject*> SceneObjectReader::numbered(const std::string& prefix) const {
  // The list's size doubles as the next index: with Slot0, Slot1 and Slot3 present, the result
  // holds the first two.
  std::vector<GameObject*> out;
  while (GameObject* o = findQuiet(prefix + std::to_string(out.size()))) out.push_back(o);
  return out;
}

// Call once all objects are built and all operations registered, since both are looked up by name
// here.
void SceneObjectReader::bindButtons(const std::map<std::string, Operation>& operations) {
  for (const PendingButton& pending : buttons_) {
    GameObject* object = pending.object.get();
    auto it = operations.find(pending.operation);
    if (!object || it == operations.end()) {
      Log::error(str(logLabel_, ": button '", object ? object->name() : "?", "' names an unknown operation '",
                     pending.operation, "'; it does nothing."));
      continue;
    }
    // An argument that is not found is logged, yet the button is still bound and its operation
    // receives null.
    const Ref<GameObject> argument(pending.argument.empty() ? nullptr : find(pending.argument));
    Button* button = object->getComponent<Button>();
    if (!button) button = object->addComponent<Button>();
    // The listener keeps its own copy of the operation, so it does not depend on the caller's map
    // after this returns. The argument is fetched from its reference at each tap.
    button->addListener([call = it->second, argument] { call(argument.get()); });
  }
  // Emptied so that a further call binds only buttons collected since, not the same ones twice.
  buttons_.clear();
}

}  // namespace zestoria
