/*
 * Serves reads from a cache filled once from the backend, while each change goes both to the cache
 * and to a map of pending changes. commit() hands the pending changes over as one batch, and
 * checkpoint() commits before it lets the backend fold its log. The static Prefs functions forward
 * to the store of the current engine.
 */
#include "platform/Prefs.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace zestoria {

bool MemoryPrefsBackend::commit(const std::vector<PrefChange>& changes) {
  for (const auto& c : changes) {
    if (c.value) stored[c.key] = *c.value;
    else stored.erase(c.key);
  }
  ++commits;
  return true;
}

PrefsStore::PrefsStore(std::unique_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {
  // Without a backend the values live in memory, so the rest of the class can use backend_ without
  // a null check.
  if (!backend_) backend_ = std::make_unique<MemoryPrefsBackend>();
  cache_ = backend_->loadAll();
}

int32_t PrefsStore::getInt(const std::string& key, int32_t defaultValue) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return defaultValue;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return defaultValue;  // a text under this key is not an integer
}

void PrefsStore::setInt(const std::string& key, int32_t value) {
  cache_[key] = value;
  // One entry per key: setting 1 and then 2 before a commit sends only the 2.
  dirty_[key] = PrefValue(value);
}

std::string PrefsStore::getString(const std::string& key, const std::string& defaultValue) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return defaultValue;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void PrefsStore::setString(const std::string& key, const std::string& value) {
  cache_[key] = value;
  dirty_[key] = PrefValue(value);
}

bool PrefsStore::hasKey(const std::string& key) const { return cache_.count(key) != 0; }

void PrefsStore::deleteKey(const std::string& key) {
  // A key absent from the cache needs no new mark. The empty optional stands for a deletion, and a
  // later set of the same key replaces it.
  if (cache_.erase(key)) dirty_[key] = std::nullopt;
}

void PrefsStore::deleteAll() {
  // The marks come before the clear because the cache supplies the keys. Keys deleted earlier keep
  // the marks they have.
  for (const auto& [key, value] : cache_) dirty_[key] = std::nullopt;
  cache_.clear();
}

void PrefsStore::commit() {
  if (dirty_.empty()) return;
  std::vector<PrefChange> changes;
  changes.reserve(dirty_.size());
  for (auto& [key, value] : dirty_) changes.push_back(PrefChange{key, value});
  // After a failure the changes stay pending, and the next commit sends them together with newer
  // ones.
  if (backend_->commit(changes)) dirty_.clear();
}

void PrefsStore::checkpoint() {
  commit();
  backend_->checkpoint();
}

int32_t Prefs::getInt(const std::string& key, int32_t d) { return Engine::current().prefs().getInt(key, d); }
void Prefs::setInt(const std::string& key, int32_t v) { Engine::current().prefs().setInt(key, v); }
std::string Prefs::getString(const std::string& key, const std::string& d) {
  return Engine::current().prefs().getString(key, d);
}
void Prefs::setString(const std::string& key, const std::string& v) { Engine::current().prefs().setString(key, v); }
bool Prefs::hasKey(const std::string& key) { return Engine::current().prefs().hasKey(key); }
void Prefs::deleteKey(const std::string& key) { Engine::current().prefs().deleteKey(key); }
void Prefs::deleteAll() { Engine::current().prefs().deleteAll(); }
void Prefs::save() { Engine::current().prefs().commit(); }

}  // namespace zestoria
