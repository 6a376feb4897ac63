#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class DrinkHolder;
class ProductsGame;

// What a machine's drink is: its product id and price (read when it is offered), the flag that says
// its tutorial step has run, the step key of its tier, and whether a tap needs it clickable.
struct MachineDrinkRow {
  std::string (ProductsGame::*productId)() const;
  ItemsEconomy::Property price;
  const std::string* tutorialFlag;
  const std::string* tierKey;
  bool tapNeedsClickable;
};

// A drink a machine made, parked on a holder: served on a tap, or by itself under the auto-serve
// boost; once served it frees its holder and restarts its machine. A drink on its way to a customer
// takes no tap and no automatic pass, so it is matched and paid once.
class MachineDrink : public OrderServingScript {
 public:
  std::vector<std::string> upgradeImage;  // the drink's picture for tier 0, 1, 2
  int32_t unlockNumber = 0;               // scene value; nothing reads it
  int32_t priceOfItem = 0;                // scene value; the price comes from the economy

  void onPointerClick() override;
  // The automatic serve: only parked, in auto-serve mode and not yet sent.
  void serveAuto();
  void onServingAction() override;
  // The picture of the tier, at its native size.
  virtual void upgradeItem();
  void deleteObject();

 protected:
  explicit MachineDrink(const MachineDrinkRow& row) : row_(&row) { isDrink = true; }
  virtual DrinkHolder* holder() const = 0;
  virtual void restartMachine() = 0;
  virtual void relay() = 0;  // hands the drink on towards the customers

 private:
  void offer();
  const MachineDrinkRow* row_;
};

}  // namespace zestoria
