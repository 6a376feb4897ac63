// The scene data's "localized" member: which language component a label gets.
#include <gtest/gtest.h>

#include "menus/LocalizedText.h"
#include "menus/LocalizedTextAssets.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "scenes/SceneObjectReader.h"

namespace zestoria::test {
namespace {

class LocalizedMarkTest : public EngineTest {};

TEST_F(LocalizedMarkTest, AMarkedLabelGetsItsComponentOnceAndABadMarkIsLogged) {
  // Title carries its mark in both the tree and the overrides, so the mark is read twice for one
  // object. Odd has an unknown mark, Bare a valid mark but no text to translate, and Coins no mark
  // at all.
  auto doc = JsonDocument::parse(R"({
    "tree": [{"name": "Title", "text": "Paused", "localized": "text"},
             {"name": "Status", "text": "Loading . . .", "localized": "assets"},
             {"name": "Odd", "text": "Paused", "localized": "yes"},
             {"name": "Bare", "sprite": "panel", "localized": "text"},
             {"name": "Coins", "text": "0"}],
    "set": {"Title": {"text": "Paused", "localized": "text"}}
  })");
  ASSERT_TRUE(doc);
  LogCapture log;
  SceneObjectReader reader(engine, "Test scene");
  {
    Engine::BuildScope scope(engine);
    // The overrides address objects by name, so the tree has to be built first.
    reader.buildNodes(doc->root().member("tree"), nullptr);
    reader.applyOverrides(doc->root().member("set"));
  }
  // The pair holds the LocalizedText count first, then the LocalizedTextAssets count.
  auto count = [&](const char* name) {
    GameObject* o = reader.find(name);
    return std::make_pair(o->getComponents<LocalizedText>().size(), o->getComponents<LocalizedTextAssets>().size());
  };
  using Counts = std::pair<size_t, size_t>;
  // One, not two: the override finds the component already there.
  EXPECT_EQ(count("Title"), (Counts{1, 0}));
  EXPECT_EQ(count("Status"), (Counts{0, 1}));
  // A refused mark leaves the label without either component.
  EXPECT_EQ(count("Odd"), (Counts{0, 0}));
  EXPECT_EQ(count("Bare"), (Counts{0, 0}));
  EXPECT_EQ(count("Coins"), (Counts{0, 0}));
  // The first message belongs to Odd, the second to Bare.
  EXPECT_TRUE(log.contains("is not text or assets"));
  EXPECT_TRUE(log.contains("has no text"));
}

}  // namespace
}  // namespace zestoria::test
