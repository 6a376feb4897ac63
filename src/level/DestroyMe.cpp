/*
 * At start, schedules the removal of the whole object, including its other components and not just
 * this one.
 */
#include "level/DestroyMe.h"

#include "platform/Engine.h"

namespace zestoria {

DestroyMe::DestroyMe() { bindInvoke("DestroyPrefab", &DestroyMe::DestroyPrefab); }

void DestroyMe::start() { invoke("DestroyPrefab", kLifeSeconds); }

void DestroyMe::DestroyPrefab() { gameObject()->engine().destroy(gameObject()); }

}  // namespace zestoria
