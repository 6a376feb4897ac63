#pragma once
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

// The 78 product ids in catalogue order. The position of an id here is its index in
// listOfIngridients, and every id names the recipe field that holds its ingredient list.
#define ZESTORIA_PRODUCT_IDS(X)                                                                      \
  X(A1) X(A2) X(A3) X(A4) X(B1) X(B2) X(B3)                                                          \
  X(C1) X(C2) X(C3) X(C4) X(C5) X(C6) X(C7) X(C8) X(C9) X(C10) X(C11) X(C12)                         \
  X(D1) X(D2) X(D3) X(D4) X(W1) X(P1) X(P2) X(E1) X(E2) X(E3)                                        \
  X(A1_0) X(A2_0) X(A3_0) X(B1_0) X(B2_0) X(B3_0) X(C1_0) X(D1_0)                                    \
  X(A1_1) X(A2_1) X(A3_1) X(B1_1) X(B2_1) X(B3_1) X(C1_1) X(D1_1)                                    \
  X(A1_2) X(A2_2) X(A3_2) X(B1_2) X(B2_2) X(B3_2) X(C1_2) X(D1_2)                                    \
  X(A1_3) X(A2_3) X(A3_3) X(B1_3) X(B2_3) X(B3_3) X(C1_3) X(D1_3)                                    \
  X(L1) X(L2) X(L3) X(F1) X(F2) X(F3) X(F4) X(D6) X(S1) X(PL1) X(PL2) X(PL3) X(GJ) X(N1)             \
  X(GG1) X(GG2) X(GG3)

// The 99 order-icon sprite fields in the order loadSprites appends them. Upgrade cards write
// some of them; the order decides which picture wins when two share an asset name.
#define ZESTORIA_ORDER_ICON_FIELDS(X)                                                                \
  X(plateSprite) X(SteakSprite) X(fishSprite) X(kitchupSprite) X(fries_L_Sprite)                     \
  X(Mix_Vegi_Sprite) X(Rice_S_Sprite) X(juiceSprite) X(cakeSprite) X(wafleSprite) X(plate2Sprite)    \
  X(pancakeSprite) X(pancakeAddsOnsSprite) X(eggSprite) X(eggBreadSprite) X(eggCheeseSprite)         \
  X(eggChickenSprite) X(cheeseSprite) X(creamYellowSprite) X(creamRedSprite) X(creamPurpleSprite)    \
  X(strabberySprite) X(purpleBerrySprite) X(chocolateSprite) X(CakePlateSprite) X(shashlikSprite)    \
  X(chinies_Rice_Sprite) X(bbqSauceSprite) X(chinies_Rice_Salad_Sprite) X(onion_Salad_Sprite)        \
  X(chinies_Rice_Sauce_Sprite) X(sodaSprite) X(pieSprite) X(shashlikPlateSprite)                     \
  X(chiniesPlateSprite) X(fishPlateSprite) X(dosaPlate) X(dosa) X(dosaSalad) X(dosaSauce)            \
  X(pooriPlate) X(poori) X(pooriBhaji) X(pooriSalad) X(pooriSauce) X(golGappy) X(lassiGlass)         \
  X(Drink3Glass) X(Drink4Glass) X(jalaibiPlate) X(jalaibi) X(kheer) X(gulabJaman) X(prathaPlate)     \
  X(pratha) X(kabab) X(prathaSalad) X(prathaSauce) X(nan) X(sugerCaneJuiceGlass) X(shawarmaPlate)    \
  X(shawarmaBread) X(shawarmaMeat) X(shawarmaSouce) X(shawarmaFries) X(mandiPlate) X(mandiRice)      \
  X(mandiMeat) X(mandiSalad) X(mandiSouce) X(hummus) X(coffee) X(coffeeGlass)                        \
  X(coffeeBreakfastGlass) X(PanCakePlateSprite) X(Lobster) X(LobsterSalad) X(LobsterOranges)         \
  X(Fish) X(FishSalad) X(FishKatchup) X(FishMusturd) X(LemonDrink) X(Soup) X(PlateChinese)           \
  X(PlateFish) X(platePlatter) X(platterBread) X(platterSalad) X(platterKatchup)                     \
  X(PlateGhulabJamin) X(GhulabJamin) X(PlateNarial) X(Narial) X(PlateGOLGAPPPAY) X(GolGapppay)       \
  X(GolGapppayWater) X(GolGapppayChanay) X(StrawSprite)

namespace zestoria {

// The product catalogue: the recipe (ingredient names) of every product id, the rules that name a
// plate's contents with a product id, the fixed ids of drinks and single items, and the order-icon
// sprites by ingredient name. One instance, kept across scene loads; a second copy destroys itself.
//
// Recipes and the starting sprite names are designer data from assets/recipes.json, read when the
// instance wakes; docs/recipes.md lists the ingredient names. Nothing in the game writes the recipe
// fields afterwards. The sprite fields hold sprite names (assets/sprites.json); upgrade cards
// replace them and call loadSprites.
class ProductsGame final : public Component {
  Z_COMPONENT(ProductsGame)

 public:
  static Ref<ProductsGame> instance;

  // The id of a plate whose contents match no recipe of its family.
  static constexpr std::string_view garbageProductId = "Garbage";

  void awake() override;
  void start() override;

  // Reads recipes.json into the recipe and sprite fields. A missing or malformed file or entry is
  // logged and leaves that field empty: its product is never made and its order shows no icons.
  bool loadDesignerData();

  // ---- recipes
#define ZESTORIA_RECIPE_FIELD(id) std::vector<std::string> id;
  ZESTORIA_PRODUCT_IDS(ZESTORIA_RECIPE_FIELD)
#undef ZESTORIA_RECIPE_FIELD

  // The recipe lists in catalogue order, filled from the fields when the catalogue starts.
  std::vector<std::vector<std::string>> listOfIngridients;

  // The recipe of a product id (exact, case-sensitive). An id outside the catalogue, or a call
  // before the catalogue started, is logged and gives an empty list.
  const std::vector<std::string>& getIngridientsList(const std::string& idOfString) const;

  // ---- plate contents to product id: one operation per dish family, over a plate's orderNames
  std::string steakComboId(const std::vector<std::string>& ingridients);
  std::string oldfishComboId(const std::vector<std::string>& ingridients);
  std::string CakeComboId(const std::vector<std::string>& ingridients);
  std::string panCakeComboId(const std::vector<std::string>& ingridients);
  std::string eggComboId(const std::vector<std::string>& ingridients);
  std::string shashlikComboId(const std::vector<std::string>& ingridients);
  std::string chiniesRiceComboId(const std::vector<std::string>& ingridients);
  std::string dosaComboId(const std::vector<std::string>& ingridients);
  std::string pooriComboId(const std::vector<std::string>& ingridients);
  std::string jalaibiComboId(const std::vector<std::string>& ingridients);
  std::string prathaComboId(const std::vector<std::string>& ingridients);
  std::string shawarmaComboId(const std::vector<std::string>& ingridients);
  std::string mandiComboId2(const std::vector<std::string>& ingridients);
  std::string mandiComboId(const std::vector<std::string>& ingridients);
  std::string lobsterComboId(const std::vector<std::string>& ingridients);
  std::string fishComboId(const std::vector<std::string>& ingridients);
  std::string platterComboId(const std::vector<std::string>& ingridients);
  std::string ghulabJaminComboId(const std::vector<std::string>& ingridients);
  std::string narialComboComboId(const std::vector<std::string>& ingridients);
  std::string golGapppayComboId(const std::vector<std::string>& ingridients);

  // Working state of the operations above, meaningful only during one call: one entry per tested
  // plate position of the current try, and the number of leading true entries.
  std::vector<bool> itemIngridientStatus;
  int counterOfItemServing = 0;
  void resetIngridientStatus();
  void checkStatusOfID();

  // ---- fixed ids of the items served without a plate
  std::string glass_Juice_ID() const;
  std::string glass_Coffee_ID() const;
  std::string glass_Drink_Table3_ID() const;
  std::string glass_Coffee_Table3_ID() const;
  std::string glass_lemon_drink_ID() const;
  std::string glass_soup_drink_ID() const;
  std::string glass_Wafle_ID() const;
  std::string glass_Soda_ID() const;
  std::string golGappy_ID() const;
  std::string nan_ID() const;
  std::string coffee_ID() const;
  std::string pie_ID() const;
  std::string glass_Lassi_ID() const;
  std::string glass_Suger_Can_ID() const;
  std::string hummus_ID() const;
  std::string cake_ID() const;
  std::string cake_ID_2() const;
  std::string cake_ID_3() const;
  std::string cake_ID_4() const;
  std::string cake_ID_5() const;
  std::string cake_ID_6() const;
  std::string cake_ID_7() const;
  std::string cake_ID_8() const;
  std::string cake_ID_9() const;
  std::string cake_ID_10() const;
  std::string cake_ID_11() const;
  std::string cake_ID_12() const;

  // ---- order icons
  // A sprite name is an ingredient name, optionally followed by '@' and a look ("PATTY@2", an
  // upgraded picture of "PATTY"). The part before '@' is the sprite's asset name, which recipes use.
#define ZESTORIA_ICON_FIELD(field) std::string field;
  ZESTORIA_ORDER_ICON_FIELDS(ZESTORIA_ICON_FIELD)
#undef ZESTORIA_ICON_FIELD

  // What getSprite searches: the sprite fields as they were at the last loadSprites.
  std::vector<std::string> spriteLists;

  // Rebuilds spriteLists from the 99 sprite fields, in their fixed order.
  void loadSprites();
  // The first sprite of spriteLists whose asset name equals spriteName exactly; none when no
  // sprite has that name (logged once per name).
  std::optional<std::string> getSprite(const std::string& spriteName) const;
  static std::string_view assetNameOf(std::string_view spriteName);

  // ---- the tables, for loaders and checks
  struct RecipeField {
    std::string_view id;
    std::vector<std::string> ProductsGame::*list;
  };
  struct IconField {
    std::string_view name;
    std::string ProductsGame::*sprite;
  };
  static std::span<const RecipeField> recipeFields();   // catalogue order
  static std::span<const IconField> orderIconFields();  // loadSprites order

 private:
  mutable std::set<std::string> reportedMissingSprites_;
};

}  // namespace zestoria
