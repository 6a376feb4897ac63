/*
 * Turns a tap on a bun source into a clone that is pictured, named and priced before the bun
 * manager receives it. Name and price key come from a small table indexed by the source's kind,
 * while the price itself is read from the economy object at each tap.
 */
#include "serving/Bun.h"

#include "data/ItemsEconomy.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "serving/BunManager.h"

namespace zestoria {
namespace {

using Price = ItemsEconomy::Property;

// Row order must follow the enum, as the lookup has no range check: Patty is 0 and gives "V-T",
// Sausages is 1 and gives "V-P".
struct BunRow {
  const char* nameOfItem;
  Price price;
};
// By Bun::Kind.
constexpr BunRow kBunRows[] = {{"V-T", Price::PRICE_OF_PATTY_BUN}, {"V-P", Price::PRICE_OF_HOT_DOG}};

}  // namespace

void Bun::OnPointerClick() {
  if (!isClickable) return;
  GameObject* self = gameObject();
  GameObject* home = parent.get();
  if (!home) {
    Log::error(str("Bun: '", self->name(), "' has no parent for its clones; they hang beside the source."));
    home = self->parent();
  }
  GameObject* clone = self->engine().instantiate(self, home, self->transform().position());
  if (!clone) return;
  bunObjects = clone;
  if (Image* picture = clone->getComponent<Image>()) {
    picture->setSprite(bunImages);
    clone->transform().setLocalScale(Vec3::one());
    picture->setNativeSize();
    // The clone's picture stops being a tap target, unlike the source it was copied from.
    picture->setTapTarget(false);
  } else {
    clone->transform().setLocalScale(Vec3::one());
  }
  const BunRow& row = kBunRows[static_cast<size_t>(kind_)];
  auto* bun = clone->getComponent<Bun>();
  bun->nameOfItem = row.nameOfItem;
  // Without an economy object the clone still goes out, at the price it already carries.
  if (ItemsEconomy::instance)
    bun->priceOfItem = ItemsEconomy::instance->get(row.price);
  else
    Log::error(str("Bun: no economy object; the clone of '", self->name(), "' keeps the price ", bun->priceOfItem, "."));

  if (bunManager) {
    bunManager->clickOnBun(clone);
  } else {
    // Nothing could ever take it: it would lie on the counter for good.
    Log::error(str("Bun: '", self->name(), "' has no bun manager; its clone is dropped."));
    self->engine().destroy(clone);
  }
}

}  // namespace zestoria
