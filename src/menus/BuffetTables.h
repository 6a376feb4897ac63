#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "data/ItemsEconomy.h"

namespace zestoria {

// One buffet table: its level, the campaign level whose opening it celebrates, the flag that keeps
// that it was celebrated, its best served count and the event its play sends.
struct BuffetTableRow {
  int32_t level;
  int32_t celebrationLevel;
  const char* celebratedFlag;
  int32_t (ItemsEconomy::*bestCount)() const;
  const char* startEvent;
};

// The five buffet tables, levels 146 to 150, and the one-time flags of the buffet. The flags are
// keys of their own, shared by the map's start-up, the buffet popup and the buffet target screen.
struct BuffetTables {
  BuffetTables() = delete;

  static constexpr int32_t kFirstLevel = 146;
  static constexpr int32_t kLastLevel = 150;
  // The campaign level that opens the buffet button, points at it and gifts the first tickets.
  static constexpr int32_t kOpensAtLevel = 11;
  static constexpr int32_t kGiftedTickets = 3;

  // Table 1's celebration flag; once stored, the arrow at the buffet button stays hidden.
  static inline const std::string kFirstTableCelebrated = "isLevel8BuffetOpen";
  static inline const std::string kTicketsGifted = "isTicket3Gifted";
  static inline const std::string kGiftedTicketsHintShown = "is3TicketsGifted";

  static constexpr std::array<BuffetTableRow, 5> kTables{{
      {146, 11, "isLevel8BuffetOpen", &ItemsEconomy::CUSTOMER_SERVED_TABLE1, "Endless_Start_Table1"},
      {147, 31, "isLevel18BuffetOpen", &ItemsEconomy::CUSTOMER_SERVED_TABLE2, "Endless_Start_Table2"},
      {148, 49, "isLevel44BuffetOpen", &ItemsEconomy::CUSTOMER_SERVED_TABLE3, "Endless_Start_Table3"},
      {149, 80, "isLevel102BuffetOpen", &ItemsEconomy::CUSTOMER_SERVED_TABLE4, "Endless_Start_Table4"},
      {150, 115, "isLevel115BuffetOpen", &ItemsEconomy::CUSTOMER_SERVED_TABLE5, "Endless_Start_Table5"},
  }};

  static bool isBuffetLevel(int32_t level) { return level >= kFirstLevel && level <= kLastLevel; }
  // The row of a buffet level; null for any other level.
  static const BuffetTableRow* tableOf(int32_t level) {
    return isBuffetLevel(level) ? &kTables[static_cast<size_t>(level - kFirstLevel)] : nullptr;
  }
};

}  // namespace zestoria
