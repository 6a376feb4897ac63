#pragma once
// Row lists of the economy object's stored values, written once and expanded by ItemsEconomy into
// its named accessors and its descriptor tables. Include only from ItemsEconomy.h.

// Every sale price and kitchen time: X(property, GameConstants key field, designer default field).
// The default field names the member of "defaults" in assets/economy.json. The coffee machine and
// the sugar-cane machine share one key and one default field, so they are one stored time.
#define ZESTORIA_ECONOMY_PROPERTIES(X) \
  X(PRICE_OF_PATTY_BUN, priceOfPattyBun, priceOfPattyBun) \
  X(PRICE_OF_VEGITABLE_LETTUCE_SALAD, priceOfVegitable_Lettuce_Salad, priceOfVegitable_Lettuce_Salad) \
  X(PRICE_OF_CHINIES_RICE_SALAD, priceOfChinies_Rice_Salad, priceOfChinies_Rice_Salad) \
  X(PRICE_OF_VEGITABLE_TOMATO_SALAD, priceOfVegitable_Tomato_Salad, priceOfVegitable_Salad_Tomato) \
  X(PRICE_OF_ONION_MIX_SALAD, priceOfOnion_Mix_Salad, priceOfOnion_Mix_Salad) \
  X(PRICE_OF_SAUCE, priceOfSauce, priceOfSauce) \
  X(PRICE_OF_CHINIES_RICE_SAUCE, priceOfChinies_Rice_Sauce, priceOfChinies_Rice_Sauce) \
  X(PRICE_OF_KITCHUP, priceOfKitchup, priceOfKitchup) \
  X(PRICE_OF_BBQ_SAUCE, priceOfBBQ_Sauce, priceOfBBQ_Sauce) \
  X(PRICE_OF_HOT_DOG, priceOfHotDog, priceOfHotDog) \
  X(PRICE_OF_COLD_DRINK, priceOfColdDrink, priceOfColdDrink) \
  X(PRICE_OF_BREAKFAST_COLD_DRINK, priceOfBreakfastColdDrink, priceOfBreakfastColdDrink) \
  X(PRICE_OF_LEMON_COLD_DRINK, priceOfLemonColdDrink, priceOfLemonColdDrink) \
  X(PRICE_OF_SODA_COLD_DRINK, priceOfSodaColdDrink, priceOfSodaColdDrink) \
  X(PRICE_OF_FRIES, priceOfFries, priceOfFries) \
  X(PRICE_OF_CAKE, priceOfCake, priceOfCake) \
  X(PRICE_OF_PATTY, priceOfPatty, priceOfPatty) \
  X(PRICE_OF_FISHPATTY, priceOfFishPatty, priceOfFishPatty) \
  X(PRICE_OF_SHASHLIK, priceOfShashlik, priceOfShashlik) \
  X(PRICE_OF_FISH, priceOfFish, priceOfFish) \
  X(PRICE_OF_CHINIES_RICE, priceOfChiniesRice, priceOfChiniesRice) \
  X(PRICE_OF_PIE, priceOfPie, priceOfPie) \
  X(TIMER_OF_COOKING_PATTY_STOVE, timerOfCookingPattyStove, timerOfCookingPattyStove) \
  X(TIMER_OF_COOKING_CAKE_STOVE, timerOfCookingCakeStove, timerOfCookingCakeStove) \
  X(TIMER_OF_COOKING_SHASHLIK_STOVE, timerOfCookingShashlikStove, timerOfCookingShashlikStove) \
  X(TIMER_OF_BURNING_PATTY_STOVE, timerOfBurningPattyStove, timerOfBurningPattyStove) \
  X(TIMER_OF_BURNING_CAKE_STOVE, timerOfBurningCakeStove, timerOfBurningCakeStove) \
  X(TIMER_OF_BURNING_SHASHLIK_STOVE, timerOfBurningShashlikStove, timerOfBurningShashlikStove) \
  X(TIMER_OF_COOKING_FISH_STOVE, timerOfCookingFishStove, timerOfCookingFishStove) \
  X(TIMER_OF_COOKING_CHINIES_RICE_STOVE, timerOfCookingChiniesRiceStove, timerOfCookingChiniesRiceStove) \
  X(TIMER_OF_BURNING_CHINIES_RICE_STOVE, timerOfBurningChiniesRiceStove, timerOfBurningChiniesRiceStove) \
  X(TIMER_OF_BURNING_FISH_STOVE, timerOfBurningFishStove, timerOfBurningFishStove) \
  X(TIMER_OF_JUICER, timerOfJuicer, timerOfJuicer) \
  X(TIMER_OF_WAFLE, timerOfWafle, timerOfWafle) \
  X(TIMER_OF_SODA_MACHINE, timerOfSodaMachine, timerOfSodaMachine) \
  X(TIMER_OF_ICE_CREAM, timerOfIceCream, timerOfIceCream) \
  X(TIMER_OF_FRYER, timerOfFryer, timerOfFryer) \
  X(TIMER_OF_CAKE_MAKING, timerOfCakeMaking, timerOfCakeMaking) \
  X(TIMER_OF_PIE_MAKING, timerOfPieMaking, timerOfPieMaking) \
  X(TIMER_OF_GOL_GAPPY_MAKING, timerOfgolGappyMaking, timerOfgolGappyMaking) \
  X(PRICE_OF_GOL_GAPPY, priceOfGolGappy, priceOfGolGappy) \
  X(PRICE_OF_LASSI_GLASS, priceOfLassiGlass, priceOfLassiGlass) \
  X(TIMER_OF_CHATTI_LASSI, timerOfChattiLasi, timerOfChattiLasi) \
  X(TIMER_OF_COOKING_BHAJI_STOVE, timerOfCookingBhajiStove, timerOfCookingBhajiStove) \
  X(TIMER_OF_BURNING_BHAJI_STOVE, timerOfBurningbhajiStove, timerOfBurningbhajiStove) \
  X(PRICE_OF_BHAJI, priceOfBhaji, priceOfBhaji) \
  X(PRICE_OF_POORI, priceOfPoori, priceOfPoori) \
  X(TIMER_OF_COOKING_POORI_STOVE, timerOfCookingPooriStove, timerOfCookingPooriStove) \
  X(TIMER_OF_BURNING_POORI_STOVE, timerOfBurningPooriStove, timerOfBurningPooriStove) \
  X(TIMER_OF_COOKING_DOSA_STOVE, timerOfCookingDosaStove, timerOfCookingDosaStove) \
  X(TIMER_OF_BURNING_DOSA_STOVE, timerOfBurningDosaStove, timerOfBurningDosaStove) \
  X(PRICE_OF_DOSA, priceOfDosa, priceOfDosa) \
  X(PRICE_OF_DOSA_SALAD, priceOfDosaSalad, priceOfDosaSalad) \
  X(PRICE_OF_DOSA_SAUCE, priceOfDosaSauce, priceOfDosaSauce) \
  X(PRICE_OF_POORI_SAUCE, priceOfPooriSauce, priceOfPooriSauce) \
  X(PRICE_OF_POORI_SALAD, priceOfPooriSalad, priceOfPooriSalad) \
  X(PRICE_OF_PRATHA, priceOfPratha, priceOfPratha) \
  X(TIMER_OF_BURNING_JALAIBI_STOVE, timerOfBurningJalaibiStove, timerOfBurningJalaibiStove) \
  X(TIMER_OF_COOKING_JALAIBI_STOVE, timerOfCookingJalaibiStove, timerOfCookingJalaibiStove) \
  X(TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE, timerOfCookingShawarmaMeatStove, timerOfCookingShawarmaMeatStove) \
  X(PRICE_OF_PRATHA_SAUCE, priceOfPrathaSauce, priceOfPrathaSauce) \
  X(PRICE_OF_MANDI_SAUCE, priceOfMandiSouce, priceOfMandiSouce) \
  X(PRICE_OF_PRATHA_SALAD, priceOfPrathaSalad, priceOfPrathaSalad) \
  X(PRICE_OF_MANDI_SALAD, priceOfMandiSalad, priceOfMandiSalad) \
  X(PRICE_OF_JUICE_SUGER_CANE, priceOfJuiceSugerCane, priceOfJuiceSugerCane) \
  X(PRICE_OF_COFFEE, priceOfCoffee, priceOfCoffee) \
  X(TIMER_OF_JUICE_SUGER_CANE_MACHINE, timerOfSugerCaneMachine, timerOfSugerCaneMachine) \
  X(PRICE_OF_MANDI_RICE, priceOfMandiRice, priceOfMandiRice) \
  X(TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE, timerOfBurningShawarmaMeatStove, timerOfBurningShawarmaMeatStove) \
  X(TIMER_OF_COOKING_SHAWARMA_STOVE, timerOfCookingShawarmaStove, timerOfCookingShawarmaStove) \
  X(TIMER_OF_BURNING_SHAWARMA_STOVE, timerOfBurningShawarmaStove, timerOfBurningShawarmaStove) \
  X(TIMER_OF_COFFEE_MACHINE, timerOfSugerCaneMachine, timerOfSugerCaneMachine) \
  X(PRICE_OF_HUMMUS, priceOfHummus, priceOfHummus) \
  X(PRICE_OF_NAN, priceOfNan, priceOfNan) \
  X(TIMER_OF_TANDOOR, timerOfTandoor, timerOfTandoor) \
  X(TIMER_OF_HUMMUS, timerOfHummusMachine, timerOfHummusMachine) \
  X(TIMER_OF_COOKING_KABAB_STOVE, timerOfCookingKababStove, timerOfCookingKababStove) \
  X(TIMER_OF_COOKING_MANDI_MEAT_STOVE, timerOfCookingMandiMeatStove, timerOfCookingMandiMeatStove) \
  X(TIMER_OF_BURNING_KABAB_STOVE, timerOfBurningKababStove, timerOfBurningKababStove) \
  X(TIMER_OF_BURNING_MANDI_MEAT_STOVE, timerOfBurningMandiMeatStove, timerOfBurningMandiMeatStove) \
  X(PRICE_OF_KABAB, priceOfKabab, priceOfKabab) \
  X(PRICE_OF_MANDI_MEAT, priceOfMandiMeat, priceOfMandiMeat) \
  X(PRICE_OF_KHEER, priceOfKheer, priceOfKheer) \
  X(PRICE_OF_SHAWARMA_SAUCE, priceOfShawarmaRedSouce, priceOfShawarmaRedSouce) \
  X(PRICE_OF_GULAB_JAMAN, priceOfGulabJaman, priceOfGulabJaman) \
  X(PRICE_OF_SHAWARMA_FRIES, priceOfShawarmaFries, priceOfShawarmaFries) \
  X(TIMER_OF_COOKING_PRATHA_STOVE, timerOfCookingPrathaStove, timerOfCookingPrathaStove) \
  X(TIMER_OF_COOKING_RICE_STOVE, timerOfCookingMandiRiceCookerStove, timerOfCookingMandiRiceCookerStove) \
  X(TIMER_OF_BURNIG_RICE_STOVE, timerOfBurningMandiRiceCookerStove, timerOfBurningMandiRiceCookerStove) \
  X(TIMER_OF_BURNING_PRATHA_STOVE, timerOfBurningPrathaStove, timerOfBurningPrathaStove) \
  X(PRICE_OF_JALAIBI, priceOfJalaibi, priceOfJalaibi) \
  X(PRICE_OF_SHAWARMA_MEAT, priceOfShawarmaMeat, priceOfShawarmaMeat) \
  X(PRICE_OF_SHAWARMA_BREAD, priceOfShawarmaBread, priceOfShawarmaBread) \
  X(PRICE_OF_PATTY_BUN_SAUCE, priceOfPattyBunSauce, priceOfPattyBunSauce) \
  X(PRICE_OF_HOT_DOG_SAUCE, priceOfHotDogSauce, priceOfHotDogSauce) \
  X(PRICE_OF_SHAKE_DRINK, priceOfShakeGlass, priceOfShakeMachine) \
  X(PRICE_OF_ICE_CREAM, priceOfIceCream, priceOfIceCream) \
  X(PRICE_OF_RICE, priceOfRice, priceOfRice) \
  X(PRICE_OF_NOODLES, priceOfNoodles, priceOfNoodle) \
  X(PRICE_OF_ICE_CREAM_TOPPINGS, priceOfIceCreamTopping, priceOfIceCreamTopping) \
  X(PRICE_OF_DONUT_TOPPINGS, priceOfDonutTopping, priceOfDonutTopping) \
  X(PRICE_OF_CUP_CAKE_SYRUP, priceOfCupCakeSyrup, priceOfCupCakeSyrup) \
  X(PRICE_OF_CUP_CAKE, priceOfCupCake, priceOfCupCake) \
  X(PRICE_OF_PUDDING, priceOfPudding, priceOfPudding) \
  X(PRICE_OF_PASTRIE, priceOfPastrie, priceOfPastrie) \
  X(PRICE_OF_DONUT, priceOfDonut, priceOfDonut) \
  X(PRICE_OF_DONUT_SYRUP, priceOfDonutSyrup, priceOfDonutSyrup) \
  X(TIMER_OF_COOKING_STOVE, timerOfCookingStove, timerOfCookingStove) \
  X(TIMER_OF_BURNING_STOVE, timerOfBurnStove, timerOfBurnStove) \
  X(TIMER_OF_COOKING_OVEN, timerOfCookingOven, timerOfCookingOven) \
  X(TIMER_OF_BURNING_OVEN, timerOfBurnOven, timerOfBurnOven) \
  X(INSTANT_COOKING_TIME, instantCookingTime, instantCookingTime)

// Totals whose setter adds its argument (a negative argument spends): X(property, key field).
#define ZESTORIA_ECONOMY_ADDING_TOTALS(X)                                        \
  X(SET_GET_TOTAL_TICKETS_OF_GAME, totalTickets)                                 \
  X(SET_GET_TOTAL_SERVERCUSTOMERS_OF_GAME, totalCustomersServed)                 \
  X(SET_GET_TOTAL_CUPCAKE_OF_GAME, totalCupCakes)                                \
  X(SET_GET_TOTAL_BOOST_NO_BURN, numberOfNoBurnBoosts)                           \
  X(SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER, numberOfAutoServeCustomerBoosts)    \
  X(SET_GET_TOTAL_BOOST_DOUBLE_COINS, numberOfDoubleCoinsBoosts)                 \
  X(SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, numberOfCustomerBoosts)               \
  X(SET_GET_TOTAL_BOOST_INSTANT_COOK, numberOfInstantCookBoosts)

// Subtract operations without an event: X(operation, key field).
#define ZESTORIA_ECONOMY_SILENT_SUBTRACTS(X)                                     \
  X(SUBTRACT_TOTAL_CUPCAKE_OF_GAME, totalCupCakes)                               \
  X(SUBTRACT_TOTAL_BOOST_NO_BURN, numberOfNoBurnBoosts)                          \
  X(SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER, numberOfAutoServeCustomerBoosts)   \
  X(SUBTRACT_TOTAL_BOOST_DOUBLE_COINS, numberOfDoubleCoinsBoosts)                \
  X(SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY, numberOfCustomerBoosts)              \
  X(SUBTRACT_TOTAL_BOOST_INSTANT_COOK, numberOfInstantCookBoosts)

// Values whose setter stores what it is given: X(property, key field).
#define ZESTORIA_ECONOMY_STORED_VALUES(X)                                        \
  X(SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY, minSavedForEnergy)                     \
  X(SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY, secSavedForEnergy)

// Best served counts of the buffet tables: stored as given, read with the designer default of the
// field of the same name (member of "buffetBestCounts" in assets/economy.json).
// X(property, key field and default field).
#define ZESTORIA_ECONOMY_BUFFET_COUNTS(X)           \
  X(CUSTOMER_SERVED_TABLE1, customerServedTable1)   \
  X(CUSTOMER_SERVED_TABLE2, customerServedTable2)   \
  X(CUSTOMER_SERVED_TABLE3, customerServedTable3)   \
  X(CUSTOMER_SERVED_TABLE4, customerServedTable4)   \
  X(CUSTOMER_SERVED_TABLE5, customerServedTable5)
