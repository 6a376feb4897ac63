/*
 * Turns the ingredient names on a plate into a product id and finds the sprite shown for an
 * ingredient in an order. awake claims the single instance and fills the recipe and sprite fields
 * from JSON; start then copies those fields into the two lists that getIngridientsList and
 * getSprite search. The family operations skip the copied list: they hand a table of tries to
 * matchFamily, which reads the recipe fields directly and uses the status members of the instance
 * as scratch space. A changed field therefore reaches the plate rules at once, but the lookups
 * only after their list is rebuilt.
 */
#include "data/ProductsGame.h"

#include <algorithm>
#include <iterator>

#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace zestoria {

Ref<ProductsGame> ProductsGame::instance;

namespace {

// The id list is expanded once here as text and once below as member pointers. Both expansions
// keep the same order, so one index serves kProductIds, kRecipeFields and listOfIngridients alike.
constexpr std::string_view kProductIds[] = {
#define ZESTORIA_ID_TEXT(id) #id,
    ZESTORIA_PRODUCT_IDS(ZESTORIA_ID_TEXT)
#undef ZESTORIA_ID_TEXT
};
static_assert(std::size(kProductIds) == 78, "the catalogue holds 78 product ids");

// Pairs the JSON key with a pointer to the member of the same name, so the loader and the matcher
// can reach a recipe by index instead of naming every field.
constexpr ProductsGame::RecipeField kRecipeFields[] = {
#define ZESTORIA_RECIPE_ROW(id) {#id, &ProductsGame::id},
    ZESTORIA_PRODUCT_IDS(ZESTORIA_RECIPE_ROW)
#undef ZESTORIA_RECIPE_ROW
};

// Row order matters: loadSprites copies the fields in this order, and getSprite returns the first
// hit.
constexpr ProductsGame::IconField kIconFields[] = {
#define ZESTORIA_ICON_ROW(field) {#field, &ProductsGame::field},
    ZESTORIA_ORDER_ICON_FIELDS(ZESTORIA_ICON_ROW)
#undef ZESTORIA_ICON_ROW
};
static_assert(std::size(kIconFields) == 99, "the order icons have 99 sprite fields");

// Index of a product id; a misspelt id in the tables below does not compile.
consteval size_t product(std::string_view id) {
  for (size_t i = 0; i < std::size(kProductIds); ++i)
    if (kProductIds[i] == id) return i;
  // A throw cannot be part of a constant evaluation, so reaching it stops the build. A known id
  // becomes a plain number with no search left at run time.
  throw "not a product id";
}

std::string idText(size_t index) { return std::string(kProductIds[index]); }

// One try of a family: the recipe of a product, tested over the first `size` names of the plate.
constexpr int kItemCount = -1;  // size = the number of names on the plate
// `product` indexes kRecipeFields for the recipe and kProductIds for the result. `overflowLog` is
// written only when a name at or beyond `size` is found in the recipe; left empty, that exit is
// silent.
struct Try {
  size_t product;
  int size;
  std::string_view overflowLog = {};
};

// Each family's tries in the order they are made; the first that matches names the plate.
constexpr Try kSteak[] = {{product("A4"), 5}, {product("A3"), 4}, {product("A2"), 3}, {product("A1"), 2}};
// With kItemCount every name on the plate must be in the recipe, and no name can lie beyond the
// tested range. B3 is reached only when both earlier recipes lack some name, and it needs at least
// four names.
constexpr Try kOldFish[] = {{product("B1"), kItemCount}, {product("B2"), kItemCount}, {product("B3"), 4}};
// The four-name tries come before the three-name ones. A plate of three names reaches a count of
// at most 3 in the first nine tries, so it falls through to C3, C2 and C1. A plate of four that
// fails those nine can still end as Garbage at C3 if its fourth name is in that recipe, and then
// C2 and C1 are not tried.
constexpr Try kCake[] = {{product("C12"), 4}, {product("C11"), 4}, {product("C10"), 4}, {product("C9"), 4},
                         {product("C8"), 4},  {product("C7"), 4},  {product("C6"), 4},  {product("C5"), 4},
                         {product("C4"), 4},  {product("C3"), 3},  {product("C2"), 3},  {product("C1"), 3}};
constexpr Try kPanCake[] = {{product("P2"), 3}, {product("P1"), 2}};
// The message belongs to E1 alone: it is logged when E3 and E2 have not settled the plate and E1's
// recipe holds a name in fourth place or later.
constexpr Try kEgg[] = {{product("E3"), 5}, {product("E2"), 4}, {product("E1"), 3, "Order E1 Exception"}};
constexpr Try kShashlik[] = {{product("A1_0"), kItemCount}, {product("A2_0"), kItemCount}, {product("A3_0"), 4}};
constexpr Try kChiniesRice[] = {{product("B1_0"), kItemCount}, {product("B2_0"), kItemCount}, {product("B3_0"), 4}};
constexpr Try kDosa[] = {{product("A1_1"), kItemCount}, {product("A2_1"), kItemCount}, {product("A3_1"), 4}};
constexpr Try kPoori[] = {{product("B3_1"), 5}, {product("B2_1"), 4}, {product("B1_1"), 3}};
constexpr Try kJalaibi[] = {{product("A1_2"), kItemCount}, {product("A2_2"), kItemCount}, {product("A3_2"), 4}};
constexpr Try kPratha[] = {{product("B3_2"), 5}, {product("B2_2"), 4}, {product("B1_2"), 3}};
constexpr Try kShawarma[] = {{product("A1_3"), kItemCount}, {product("A2_3"), kItemCount}, {product("A3_3"), 4}};
constexpr Try kMandi2[] = {{product("B1_3"), kItemCount}, {product("B2_3"), kItemCount}, {product("B3_3"), 4}};
// Uses the same three ids as kMandi2 but with fixed sizes, largest first, so results can differ.
// Two names that are both in B1_3 give B1_3 through kMandi2, while here the count stops at 2,
// short of 5, 4 and 3, and the result is Garbage.
constexpr Try kMandi[] = {{product("B3_3"), 5}, {product("B2_3"), 4}, {product("B1_3"), 3}};
constexpr Try kLobster[] = {{product("L3"), 4}, {product("L2"), 3}, {product("L1"), 2}};
constexpr Try kFish[] = {{product("F4"), 5}, {product("F3"), 4}, {product("F2"), 3}, {product("F1"), 2}};
constexpr Try kPlatter[] = {{product("PL3"), 4}, {product("PL2"), 3}, {product("PL1"), 2}};
// A single try: fewer than two names can never reach the count of 2, so such a plate is Garbage.
constexpr Try kGhulabJamin[] = {{product("GJ"), 2}};
constexpr Try kNarial[] = {{product("N1"), 2}};
constexpr Try kGolGapppay[] = {{product("GG3"), 4}, {product("GG2"), 3}, {product("GG1"), 2}};

// The matching rule shared by every family. A try fits when each of the plate's first N names
// occurs somewhere in the recipe (order inside the recipe does not matter, a name placed twice
// counts twice). Later names that the recipe lacks are ignored; a later name that the recipe holds
// has no status entry and ends the whole lookup with "Garbage". Recipes are written around that.
std::string matchFamily(ProductsGame& catalogue, std::span<const Try> tries,
                        const std::vector<std::string>& names) {
  for (const Try& t : tries) {
    // A fixed size also acts as a minimum. If the plate has fewer names, the remaining status
    // entries stay false and the try fails. For example, three names against A4 (size 5) count 3
    // at most.
    const size_t size = t.size == kItemCount ? names.size() : static_cast<size_t>(t.size);
    const std::vector<std::string>& recipe = catalogue.*(kRecipeFields[t.product].list);
    // The status is resized for each try because sizes differ within a family. The reset that
    // follows also zeroes the counter, which checkStatusOfID only adds to; without it, counts from
    // earlier tries would pile up.
    catalogue.itemIngridientStatus.assign(size, false);
    catalogue.resetIngridientStatus();
    // The loop goes on after a missing name, since a later name beyond `size` may still be in the
    // recipe and end the lookup.
    for (size_t p = 0; p < names.size(); ++p) {
      if (std::find(recipe.begin(), recipe.end(), names[p]) == recipe.end()) continue;
      if (p >= size) {
        if (!t.overflowLog.empty()) Log::info(std::string(t.overflowLog));
        return std::string(ProductsGame::garbageProductId);
      }
      // The index is in range here, because positions at or beyond `size` have already returned.
      catalogue.itemIngridientStatus[p] = true;
    }
    catalogue.checkStatusOfID();
    // The count covers leading true entries only, so it equals `size` exactly when every tested
    // position was found.
    if (static_cast<size_t>(catalogue.counterOfItemServing) == size) return idText(t.product);
  }
  return std::string(ProductsGame::garbageProductId);
}

bool isProductId(std::string_view text) {
  return std::find(std::begin(kProductIds), std::end(kProductIds), text) != std::end(kProductIds);
}

bool isIconField(std::string_view text) {
  return std::any_of(std::begin(kIconFields), std::end(kIconFields),
                     [&](const ProductsGame::IconField& f) { return f.name == text; });
}

}  // namespace

// Both spans view constant tables with static storage, so callers may keep them for the life of
// the program.
std::span<const ProductsGame::RecipeField> ProductsGame::recipeFields() { return kRecipeFields; }
std::span<const ProductsGame::IconField> ProductsGame::orderIconFields() { return kIconFields; }

// ---- lifecycle ---------------------------------------------------------------------------------

void ProductsGame::awake() {
  // Only a living instance other than this one makes this object a duplicate. The early return
  // leaves `instance` pointing at the survivor and loads nothing; if the earlier instance is gone,
  // this object takes its place.
  if (instance.alive() && instance.get() != this) {
    gameObject()->engine().destroy(gameObject());
    return;
  }
  instance = this;
  gameObject()->engine().dontDestroyOnLoad(gameObject());
  loadDesignerData();
}

// Must run after loadDesignerData has filled the fields, since it copies them as they are now.
void ProductsGame::start() {
  listOfIngridients.clear();  // a copy made from a started catalogue must not list twice
  // Appending in table order makes position i the recipe of kProductIds[i], which
  // getIngridientsList relies on.
  for (const RecipeField& f : kRecipeFields) listOfIngridients.push_back(this->*f.list);
  loadSprites();
}

// Returns true only if every recipe and icon field was read in full; unknown extra keys are warned
// about but do not change the result. The lists built by start are not refreshed here, so a later
// reload needs them rebuilt before lookups see the new data.
bool ProductsGame::loadDesignerData() {
  // Everything is emptied first, so a failed read leaves blank fields rather than a mix of old and
  // new values, and recipe names are not appended twice.
  for (const RecipeField& f : kRecipeFields) (this->*f.list).clear();
  for (const IconField& f : kIconFields) (this->*f.sprite).clear();

  auto doc = Resources::loadJson("recipes");
  if (!doc) {
    Log::error("ProductsGame: no recipes; every plate is named Garbage and orders show no icons.");
    return false;
  }
  JsonNode recipes = doc->root().member("recipes");
  JsonNode icons = doc->root().member("icons");
  if (!recipes.isObject() || !icons.isObject()) {
    Log::error("ProductsGame: recipes.json needs the objects \"recipes\" and \"icons\"; nothing was read.");
    return false;
  }

  bool complete = true;
  for (const RecipeField& f : kRecipeFields) {
    JsonNode list = recipes.member(f.id);
    if (!list.isArray()) {
      Log::error(str("ProductsGame: recipes.json has no ingredient list for '", f.id,
                     "'; no plate makes it and its orders show no icons."));
      complete = false;
      // The field stays empty from the clearing above, and the remaining recipes are still read.
      continue;
    }
    std::vector<std::string>& out = this->*f.list;
    for (size_t i = 0; i < list.count(); ++i) {
      auto name = list.at(i).asText();
      if (!name || name->empty()) {
        Log::error(str("ProductsGame: recipes.json", list.at(i).path(), " is not an ingredient name; skipped."));
        complete = false;
        // Only the bad entry is dropped: a list of three with a blank in the middle yields a
        // recipe of two names.
        continue;
      }
      out.push_back(*name);
    }
  }
  // The reverse check catches misspelt keys. Writing "A5" where "A4" was meant gives an error for
  // the absent A4 above and a warning for A5 here.
  for (size_t i = 0; i < recipes.count(); ++i)
    if (!isProductId(recipes.at(i).memberName()))
      Log::warning(str("ProductsGame: recipes.json lists '", recipes.at(i).memberName(),
                       "', which is not a product id; ignored."));

  for (const IconField& f : kIconFields) {
    auto sprite = icons.member(f.name).asText();
    if (!sprite || sprite->empty()) {
      Log::error(str("ProductsGame: recipes.json gives no sprite name for the icon field '", f.name, "'."));
      complete = false;
      continue;
    }
    // The name is stored whole, including any '@' part; it is cut only when names are compared.
    this->*f.sprite = *sprite;
  }
  for (size_t i = 0; i < icons.count(); ++i)
    if (!isIconField(icons.at(i).memberName()))
      Log::warning(str("ProductsGame: recipes.json names the icon field '", icons.at(i).memberName(),
                       "', which does not exist; ignored."));
  return complete;
}

// ---- recipes -----------------------------------------------------------------------------------

const std::vector<std::string>& ProductsGame::getIngridientsList(const std::string& idOfString) const {
  // The method returns a reference, so the empty result has to be an object that outlives the
  // call.
  static const std::vector<std::string> none;
  for (size_t i = 0; i < std::size(kProductIds); ++i) {
    if (kProductIds[i] != idOfString) continue;
    // Before start has run the list is empty, so even a valid id fails this test and is logged.
    // The returned reference points into listOfIngridients and is invalid once that list is
    // cleared or refilled.
    if (i < listOfIngridients.size()) return listOfIngridients[i];
    Log::error(str("ProductsGame: the recipe of '", idOfString, "' was asked for before the catalogue started."));
    return none;
  }
  Log::error(str("ProductsGame: '", idOfString, "' is not a product id; its order shows no icons."));
  return none;
}

// Keeps the length of the status list, which the caller must set beforehand, and clears only its
// contents and the counter.
void ProductsGame::resetIngridientStatus() {
  counterOfItemServing = 0;
  std::fill(itemIngridientStatus.begin(), itemIngridientStatus.end(), false);
}

// Stops at the first untested position: true, true, false, true counts 2, not 3. It adds to the
// counter, so resetIngridientStatus must come first.
void ProductsGame::checkStatusOfID() {
  for (bool tested : itemIngridientStatus) {
    if (!tested) break;
    ++counterOfItemServing;
  }
}

// ---- plate contents to product id --------------------------------------------------------------

std::string ProductsGame::steakComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kSteak, ingridients);
}

// Like the other family operations this is not const, because matching writes the status members
// of the instance. Two calls on the same catalogue must not overlap.
std::string ProductsGame::oldfishComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kOldFish, ingridients);
}

std::string ProductsGame::CakeComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kCake, ingridients);
}

std::string ProductsGame::panCakeComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kPanCake, ingridients);
}

std::string ProductsGame::eggComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kEgg, ingridients);
}

std::string ProductsGame::shashlikComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kShashlik, ingridients);
}

std::string ProductsGame::chiniesRiceComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kChiniesRice, ingridients);
}

std::string ProductsGame::dosaComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kDosa, ingridients);
}

std::string ProductsGame::pooriComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kPoori, ingridients);
}

std::string ProductsGame::jalaibiComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kJalaibi, ingridients);
}

std::string ProductsGame::prathaComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kPratha, ingridients);
}

std::string ProductsGame::shawarmaComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kShawarma, ingridients);
}

// Not interchangeable with mandiComboId: this one tries B1_3 first and sizes that try by the
// plate's own length.
std::string ProductsGame::mandiComboId2(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kMandi2, ingridients);
}

std::string ProductsGame::mandiComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kMandi, ingridients);
}

std::string ProductsGame::lobsterComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kLobster, ingridients);
}

std::string ProductsGame::fishComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kFish, ingridients);
}

std::string ProductsGame::platterComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kPlatter, ingridients);
}

std::string ProductsGame::ghulabJaminComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kGhulabJamin, ingridients);
}

std::string ProductsGame::narialComboComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kNarial, ingridients);
}

std::string ProductsGame::golGapppayComboId(const std::vector<std::string>& ingridients) {
  return matchFamily(*this, kGolGapppay, ingridients);
}

// ---- fixed ids ---------------------------------------------------------------------------------

std::string ProductsGame::glass_Juice_ID() const { return idText(product("D1")); }
std::string ProductsGame::glass_Coffee_ID() const { return idText(product("D2")); }
std::string ProductsGame::glass_Drink_Table3_ID() const { return idText(product("D3")); }
std::string ProductsGame::glass_Coffee_Table3_ID() const { return idText(product("D4")); }
std::string ProductsGame::glass_lemon_drink_ID() const { return idText(product("D6")); }
std::string ProductsGame::glass_soup_drink_ID() const { return idText(product("S1")); }
std::string ProductsGame::glass_Wafle_ID() const { return idText(product("W1")); }
std::string ProductsGame::glass_Soda_ID() const { return idText(product("D1_0")); }
std::string ProductsGame::golGappy_ID() const { return idText(product("D1_1")); }
std::string ProductsGame::nan_ID() const { return idText(product("D1_2")); }
std::string ProductsGame::coffee_ID() const { return idText(product("D1_3")); }
std::string ProductsGame::pie_ID() const { return idText(product("C1_0")); }
std::string ProductsGame::glass_Lassi_ID() const { return idText(product("C1_1")); }
std::string ProductsGame::glass_Suger_Can_ID() const { return idText(product("C1_2")); }
std::string ProductsGame::hummus_ID() const { return idText(product("C1_3")); }
// The cake ids below are the ones CakeComboId can return, given here without looking at a plate.
std::string ProductsGame::cake_ID() const { return idText(product("C1")); }
std::string ProductsGame::cake_ID_2() const { return idText(product("C2")); }
std::string ProductsGame::cake_ID_3() const { return idText(product("C3")); }
std::string ProductsGame::cake_ID_4() const { return idText(product("C4")); }
std::string ProductsGame::cake_ID_5() const { return idText(product("C5")); }
std::string ProductsGame::cake_ID_6() const { return idText(product("C6")); }
std::string ProductsGame::cake_ID_7() const { return idText(product("C7")); }
std::string ProductsGame::cake_ID_8() const { return idText(product("C8")); }
std::string ProductsGame::cake_ID_9() const { return idText(product("C9")); }
std::string ProductsGame::cake_ID_10() const { return idText(product("C10")); }
std::string ProductsGame::cake_ID_11() const { return idText(product("C11")); }
std::string ProductsGame::cake_ID_12() const { return idText(product("C12")); }

// ---- order icons -------------------------------------------------------------------------------

void ProductsGame::loadSprites() {
  // The list holds copies, so a sprite field changed later has no effect on getSprite until this
  // runs again. Clearing first keeps replaced names from staying ahead of the new ones.
  spriteLists.clear();
  for (const IconField& f : kIconFields) spriteLists.push_back(this->*f.sprite);
}

std::string_view ProductsGame::assetNameOf(std::string_view spriteName) {
  // "PATTY@2" has its '@' at position 5, so the first five characters, "PATTY", are returned.
  // Without an '@', find gives npos and the whole name comes back. The result views the caller's
  // characters and must not outlive them.
  return spriteName.substr(0, spriteName.find('@'));
}

std::optional<std::string> ProductsGame::getSprite(const std::string& spriteName) const {
  // A field left blank by loading has an empty asset name, so without this test an empty request
  // would match it and return a blank sprite.
  if (spriteName.empty()) return std::nullopt;
  for (const std::string& sprite : spriteLists)
    if (assetNameOf(sprite) == spriteName) return sprite;
  // insert reports true only the first time a name is added, which limits the warning to once per
  // name for the life of this object. The set is mutable so that this const lookup can record it.
  if (reportedMissingSprites_.insert(spriteName).second)
    Log::warning(str("ProductsGame: no order icon named '", spriteName, "'; the icon stays empty."));
  return std::nullopt;
}

}  // namespace zestoria
