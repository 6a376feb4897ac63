#include "scenes/PersistentObjects.h"

#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "platform/Engine.h"
#include "services/AdsManager.h"
#include "services/NuAdsManager.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

template <typename T>
void make(Engine& engine, const char* name) {
  GameObject* object = engine.createObject(name);
  object->addComponent<T>();
  engine.dontDestroyOnLoad(object);
}

}  // namespace

void ensurePersistentObjects(Engine& engine) {
  // A singleton made inside a scene build wakes only when the build ends, so its instance is still
  // empty here; each one is therefore also recognised by its component.
  if (!ItemsEconomy::instance.alive() && !engine.findObjectOfType<ItemsEconomy>()) make<ItemsEconomy>(engine, "ItemsEconomy");
  if (!ProductsGame::instance.alive() && !engine.findObjectOfType<ProductsGame>()) make<ProductsGame>(engine, "ProductsGame");
  if (!SoundManager::instance.alive() && !engine.findObjectOfType<SoundManager>()) make<SoundManager>(engine, "SoundManager");
  if (!engine.findObjectOfType<AdsManager>()) make<AdsManager>(engine, "AdsManager");
  if (!NuAdsManager::Instance.alive() && !engine.findObjectOfType<NuAdsManager>()) make<NuAdsManager>(engine, "NuAdsManager");
}

}  // namespace zestoria
