/*
 * Pins down how JSON text is read: which numbers count as 32-bit integers, how members are reached
 * by position or exact name, how a node spells out its route, and what bad text leads to. Text
 * goes through JsonDocument::parse, which yields a document or nothing, and the tests walk nodes
 * or views down from its root. A step that leads nowhere gives an invalid node, which can itself
 * be asked for further steps.
 */
#include <gtest/gtest.h>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace zestoria::test {
namespace {

// The document is a local while the returned node outlives it, so the tests rely on a JsonNode
// staying readable after its JsonDocument is gone. If parsing fails, the text is reported and an
// invalid node comes back, which lets the caller carry on without touching an empty optional.
JsonNode parse(const char* text) {
  auto doc = JsonDocument::parse(text);
  EXPECT_TRUE(doc.has_value()) << text;
  return doc ? doc->root() : JsonNode();
}

// asInt judges the way a number is written as well as its value: 3.0 and 3e0 equal three and are
// still refused. One past either end of the 32-bit range, such as 2147483648, gives nothing
// instead of wrapping or clamping.
TEST(JsonStrictIntegers, OnlyWholeNumbersInRangeAreIntegers) {
  struct Case {
    const char* text;
    std::optional<int32_t> expected;
  } cases[] = {
      {"3", 3},           {"-7", -7},          {"0", 0},
      {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"18446744073709551615", std::nullopt},
      {"3.0", std::nullopt}, {"3e0", std::nullopt}, {"\"3\"", std::nullopt},
      {"true", std::nullopt}, {"null", std::nullopt}, {"[3]", std::nullopt},
  };
  for (const auto& c : cases) {
    // Each text becomes the single element of an array, "[3.0]" for example, and is read back at
    // position 0.
    auto doc = JsonDocument::parse(std::string("[") + c.text + "]");
    ASSERT_TRUE(doc) << c.text;
    EXPECT_EQ(doc->root().at(0).asInt(), c.expected) << c.text;
  }
}

TEST(JsonPositions, MembersKeepDocumentOrderAndNamesAreExact) {
  JsonNode root = parse(R"({"zeta": 1, "alpha": {"Order 1": "A1", "Order 2": "D1"}, "mid": [10, 20]})");
  ASSERT_EQ(root.count(), 3u);
  EXPECT_EQ(root.at(0).memberName(), "zeta");
  EXPECT_EQ(root.at(1).at(1).asText(), "D1");
  EXPECT_EQ(root.at(2).at(1).asInt(), 20);
  EXPECT_FALSE(root.at(3).valid());
  EXPECT_FALSE(root.at(2).at(2).valid());
  EXPECT_FALSE(root.member("Zeta").valid());
  EXPECT_EQ(root.member("alpha").member("Order 1").asText(), "A1");
  EXPECT_FALSE(root.member("alpha").member("Order 3").valid());
  // A number has nothing inside it, so its count is zero.
  EXPECT_EQ(root.at(0).count(), 0u);
  EXPECT_FALSE(JsonNode().at(0).valid());  // reads through nothing stay safe
  // A step by position is written as an index even inside an object, so the route does not read
  // ".alpha.Order 1".
  EXPECT_EQ(root.at(1).at(0).path(), "[1][0]");
}

// Paths name the route a node was reached by, at any depth, and are only worked out when asked.
TEST(JsonPaths, NameTheRouteByPositionOrByName) {
  JsonNode root = parse(R"({"Levels": [[], [[{"Time": 0, "Customers": [{"Order 1": "A1"}]}]]]})");
  const JsonNode customers = root.at(0).at(1).at(0).at(0).member("Customers");
  EXPECT_EQ(customers.path(), "[0][1][0][0].Customers");
  EXPECT_EQ(customers.at(0).member("Order 1").path(), "[0][1][0][0].Customers[0].Order 1");
  // The last step goes by position into an object: Time is member 0 and Customers member 1, hence
  // [1] and no name.
  EXPECT_EQ(root.member("Levels").at(1).at(0).at(0).at(1).path(), ".Levels[1][0][0][1]");
  EXPECT_EQ(root.at(0).at(1).at(0).at(0).at(1).memberName(), "Customers");
  EXPECT_EQ(root.path(), "");
  EXPECT_EQ(JsonNode().path(), "");

  // Deeper than a route holds in one piece: [[[...{"k": [..., 7]}...]]]
  constexpr int kDepth = 150;
  std::string text;
  // Every level is a pair with the next level in second place, so 150 calls of at(1) lead down to
  // the object.
  for (int i = 0; i < kDepth; ++i) text += "[0, ";
  text += R"({"k": [1, 7]})";
  for (int i = 0; i < kDepth; ++i) text += "]";
  JsonNode node = parse(text.c_str());
  std::string expected;
  for (int i = 0; i < kDepth; ++i) {
    node = node.at(1);
    expected += "[1]";
  }
  node = node.member("k").at(1);
  EXPECT_EQ(node.asInt(), 7);
  EXPECT_EQ(node.path(), expected + ".k[1]");
}

// A member search that goes on from the last find still finds a member before it, and a view reads
// and names its route as a node does.
TEST(JsonViews, HintedSearchesAndViewsReadAsNodesDo) {
  auto doc = JsonDocument::parse(R"({"Levels": [[], [[{"Time": 5, "Key": 1, "Customers": [{"Order 1": "A1"}]}]]]})");
  ASSERT_TRUE(doc);
  const JsonNode object = doc->root().at(0).at(1).at(0).at(0);
  // Holds the position where the next search begins. A hit moves it to one past the member found,
  // so Key at position 1 leaves 2 and Time at position 0 leaves 1; a miss leaves it alone.
  size_t from = 0;
  EXPECT_EQ(object.member("Key", from).asInt(), 1);
  EXPECT_EQ(from, 2u);
  EXPECT_EQ(object.member("Time", from).asInt(), 5);  // behind the hint: found from the start
  EXPECT_EQ(from, 1u);
  EXPECT_FALSE(object.member("Dishes", from).valid());
  EXPECT_EQ(from, 1u);

  const JsonView view = doc->rootView().at(0).at(1).at(0).at(0);
  from = 2;
  const JsonView order = view.member("Customers", from).at(0).member("Order 1");
  ASSERT_NE(order.textInPlace(), nullptr);
  EXPECT_EQ(*order.textInPlace(), "A1");
  EXPECT_EQ(order.path(), object.member("Customers").at(0).member("Order 1").path());
  EXPECT_EQ(view.member("Time").asInt(), 5);
  // Key holds a number, so there is no text to point at.
  EXPECT_EQ(view.member("Key").textInPlace(), nullptr);
  EXPECT_FALSE(view.at(9).valid());
  EXPECT_FALSE(JsonView().member("Time").valid());
  EXPECT_EQ(JsonView().path(), "");
}

TEST(JsonFailures, BadTextAndMissingResourcesAreLoggedNotFatal) {
  // Quiet mode does not keep messages from LogCapture; the contains checks below depend on that.
  Log::setQuiet(true);
  LogCapture capture;
  EXPECT_FALSE(JsonDocument::parse("{\"a\": [1, 2", "broken"));
  EXPECT_TRUE(capture.contains("broken is not valid JSON"));
  EXPECT_FALSE(Resources::loadJson("NoSuchResource"));
  EXPECT_TRUE(capture.contains("no resource named 'NoSuchResource'"));
  EXPECT_FALSE(Resources::locate("../etc/passwd"));
  Log::setQuiet(false);
}

}  // namespace
}  // namespace zestoria::test
