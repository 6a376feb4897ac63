/*
 * Gives each key text a C++ name, so that code can refer to it by a checked identifier instead of
 * a typed-out literal. The members are inline statics, which lets several source files include the
 * header and still share one string object per name. They depend on no other state and need no
 * call before use, but they are std::string objects filled at run time, so they cannot be used
 * where a compile-time constant is required.
 */
#pragma once
#include <string>

namespace zestoria {

// A catalogue of key texts (words joined by underscores) kept for the designers. No code reads it:
// labels use their English authored texts as language keys, not these.
class LocalizationConstants final {
 public:
  // No object can be made, and final rules out a derived class, so a text is reached through the
  // class name, as in LocalizationConstants::spin.
  LocalizationConstants() = delete;

  // String comparison is exact, underscores and case included: "Daily_Bonus" does not equal "Daily
  // Bonus". As a key into the manager's table, such a text would match only an entry spelled the
  // same way.
  static inline const std::string dailyBonus = "Daily_Bonus";
  static inline const std::string spin = "Spin";
  static inline const std::string rewards = "Rewards";
  static inline const std::string claim = "Claim";
  static inline const std::string privacyPolicy = "Privacy_Policy";
  static inline const std::string settings = "Settings";
  static inline const std::string musicOn = "Music_On";
  static inline const std::string soundOn = "Sound_On";
  static inline const std::string musicOff = "Music_Off";
  static inline const std::string soundOff = "Sound_Off";
  static inline const std::string moreGames = "More_Games";
  static inline const std::string shop = "Shop";
  static inline const std::string coins = "Coins";
  static inline const std::string gems = "Gems";
  static inline const std::string buy = "Buy";
  static inline const std::string getEnergy = "Get_Energy";
  static inline const std::string timeToRefillEnergy = "Time_To_Refill_Energy";
  static inline const std::string youHaveFullEnergy = "You_Have_Full_Energy";
  static inline const std::string refillEnergy = "Refill_Energy";
  // A whole sentence is kept as one key, with the apostrophe and the punctuation dropped, so the
  // text itself cannot be shown as proper English without further work.
  static inline const std::string youDontHaveEnoughEnergyToPlayThisLevelBuySomeEnergy = "You_Dont_Have_Enough_Energy_To_Play_This_Level_Buy_Some_Energy";
  static inline const std::string level = "Level";
  static inline const std::string target = "Target";
  static inline const std::string boosts = "Boosts";
  // Capitals inside the texts follow no fixed rule, so a text cannot be worked out from its name.
  // Capitalising each word of this name would give "Earn_Coins_In_Seconds", which is a different
  // string. The text also has no place for a number of seconds.
  static inline const std::string earnCoinsInSeconds = "Earn_Coins_in_seconds";
  static inline const std::string noItemShouldBurn = "No_Item_should_Burn";
  static inline const std::string dontDisposeAnyItem = "Dont_Dispose_any_item";
  static inline const std::string noCustomerShouldGetAngry = "No_Customer_should_get_angry";
  static inline const std::string boostItem = "Boost_item";
  static inline const std::string loading = "Loading";
  static inline const std::string paused = "Paused";
  // As a class member this does not clash with the C library's exit function; only unqualified use
  // inside the class would find the string first.
  static inline const std::string exit = "Exit";
  static inline const std::string alert = "Alert";
  static inline const std::string youWillLose = "You_Will_lose";
  static inline const std::string areYouSure = "Are_you_sure";
  static inline const std::string yes = "Yes";
  static inline const std::string sorry = "Sorry";
  static inline const std::string retry = "Retry";
  static inline const std::string map = "Map";
  static inline const std::string congratulations = "Congratulations";
  static inline const std::string home = "Home";
  static inline const std::string next = "Next";
  static inline const std::string combo = "Combo";
  // The 40 is part of the key, not a value filled in at run time. Changing the amount means a new
  // text, and the name has to follow by hand; the same holds for the 4 customers below.
  static inline const std::string want40SecondsMore = "Want_40_Seconds_More";
  static inline const std::string want4CustomersMore = "Want_4_Customers_More";
  static inline const std::string need = "Need";
  // Ends before the level number, which would have to be joined on separately.
  static inline const std::string unlockAfterLevel = "Unlock_after_Level";
  static inline const std::string thisPowerUpWillNotLetAnythingBurn = "This_Power_up_will_Not_let_anything_Burn";
  static inline const std::string thisPowerUpWillUseForInstantCooking = "This_Power_up_will_use_for_instant_cooking";
  static inline const std::string thisPowerUpWillNotLetAnyCustomerGetAngry = "This_Power_up_will_not_let_any_customer_get_angry";
  static inline const std::string thisPowerUpWillGiveYouDoubleCoins = "This_Power_up_will_give_you_double_coins";
  static inline const std::string autoServeCookedItems = "Auto_Serve_Cooked_items";
  static inline const std::string rateUs = "Rate_Us";
  static inline const std::string didYouLikeOurGame = "Did_You_Like_Our_Game";
  static inline const std::string play = "Play";
  static inline const std::string upgrade = "Upgrade";
  static inline const std::string recommended = "Recommended";
  // The plain word is a C++ keyword and cannot name a member, hence the capital inside the name.
  // The text is not affected.
  static inline const std::string contiNue = "Continue";
  static inline const std::string information = "Information";
  static inline const std::string screenshots = "Screenshots";
  static inline const std::string varietyOfFoodItems = "Variety_of_food_items";
  static inline const std::string serveWorldsBestDishesAndDrinks = "Serve_Worlds_best_dishes_and_drinks";
  static inline const std::string amazingIndianFoodRestaurant = "Amazing_Indian_food_restaurant";
  static inline const std::string serveCustomersWithDeliciousDishes = "Serve_Customers_with_delicious_dishes";
  static inline const std::string topCuisineItemsAroundTheWorld = "Top_cuisine_items_around_the_world";
  static inline const std::string lotOfAmazingRestaurantsToPlay = "Lot_of_amazing_restaurants_to_play";
  static inline const std::string becomeAFamousStarChef = "Become_a_famous_star_chef";
  static inline const std::string findAJob = "Find_a_job";
  static inline const std::string noJobAvailbale = "No_Job_Availbale";
  static inline const std::string searchForExtraLevelsAvailableAroundTheMap = "Search_for_extra_levels_available_around_the_map";
  static inline const std::string achivements = "Achivements";
  // The goals in this group carry their counts in both name and text: 4 times for the first four,
  // then 5 times for more customers and more seconds. Nothing ties these figures to the game's
  // real goals, so a changed goal does not change them.
  static inline const std::string useInstantCook4Times = "Use_Instant_Cook_4_times";
  static inline const std::string useNoBurnPan4Times = "Use_No_Burn_Pan_4_times";
  static inline const std::string useNoAngryCustomer4Times = "Use_No_angry_customer_4_times";
  static inline const std::string use2xCoins4Times = "Use_2x_coins_4_times";
  static inline const std::string useMoreCustomers5Times = "Use_More_customers_5_times";
  // This name starts with a capital, unlike its neighbours. C++ names are case-sensitive, so it
  // must be written exactly so.
  static inline const std::string UseMoreSeconds5Times = "Use_More_Seconds_5_times";
  static inline const std::string serve1000Customers = "Serve_1000_customers";
  static inline const std::string playFor30Days = "Play_for_30_days";
  static inline const std::string recieve500Likes = "Recieve_500_likes";
  static inline const std::string serve100FoodItems = "Serve_100_food_items";
  // From here to tapOnOnion the texts are tap instructions. They begin with "Tap_on_", except for
  // "Tap_to_Cook", so a search by that prefix does not find the whole group.
  static inline const std::string tapOnSteak = "Tap_on_steak";
  static inline const std::string tapOnCookedSteak = "Tap_on_cooked_steak";
  static inline const std::string tapOnPlate = "Tap_on_plate";
  static inline const std::string tapOnFish = "Tap_on_fish";
  static inline const std::string tapOnFriedFish = "Tap_on_fried_fish";
  static inline const std::string tapOnCake = "Tap_on_cake";
  static inline const std::string tapOnGlass = "Tap_on_glass";
  // Holds the same text as tapOnMixSalad further down. The two names are separate objects that
  // compare equal, so a table keyed by text would have room for only one of them.
  static inline const std::string tapOnMixSaled = "Tap_on_mix_salad";
  static inline const std::string tapOnSauce = "Tap_on_sauce";
  static inline const std::string tapOnKetchup = "Tap_on_ketchup";
  static inline const std::string tapOnSalad = "Tap_on_salad";
  static inline const std::string tapOnShashlik = "Tap_on_shashlik";
  static inline const std::string tapOnCookedShahslik = "Tap_on_cooked_shahslik";
  static inline const std::string tapOnRice = "Tap_on_rice";
  static inline const std::string tapOnFriedRice = "Tap_on_fried_rice";
  static inline const std::string tapOnPie = "Tap_on_pie";
  static inline const std::string tapOnMixSalad = "Tap_on_mix_salad";
  static inline const std::string tapOnOven = "Tap_on_oven";
  static inline const std::string tapToCook = "Tap_to_Cook";
  static inline const std::string tapOnCookedItem = "Tap_on_cooked_item";
  static inline const std::string tapOnSideOrder = "Tap_on_side_order";
  // The capital O belongs to the key: "Tap_on_onion" would be another string.
  static inline const std::string tapOnOnion = "Tap_on_Onion";
  // The only text here that begins with a small letter, which matters to a case-sensitive
  // comparison or sort.
  static inline const std::string clickHere = "click_Here";
};

}  // namespace zestoria
