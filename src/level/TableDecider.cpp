/*
 * Picks one table at scene start, and logs an error and switches nothing on when the economy
 * object or the chosen table is missing.
 */
#include "level/TableDecider.h"

#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zestoria {

void TableDecider::start() {
  if (!ItemsEconomy::instance) {
    Log::error("TableDecider: no economy object; no table switched on.");
    return;
  }
  // Layouts 0 and 1 give entry 0, layout 2 gives entry 1.
  const size_t entry = ItemsEconomy::instance->gpNumber > 1 ? 1 : 0;
  if (entry >= tables.size() || !tables[entry]) {
    Log::error(str("TableDecider on '", gameObject()->name(), "': no table ", entry, "; none switched on."));
    return;
  }
  tables[entry]->setActive(true);
}

}  // namespace zestoria
