/*
 * Reads are answered from per-key slots and reach the wrapped store only when the slot for the
 * asked type is still empty. Setters and remove drop the key's slots before passing the call on,
 * so the next read fetches the value again. Transactions, flush and entries go straight through,
 * and the slots of every key are dropped once a commit returns.
 */
#include "tools/odds/read_cached_store.h"

namespace odds {

namespace {

// An empty optional means "not read yet", so a stored false, 0 or empty string still counts as
// remembered.
template <class Value, class Read> Value remembered(std::optional<Value>& slot, const Read& read) {
    if (!slot) {
        slot = read();
    }
    return *slot;
}

} // namespace

ReadCachedStore::ReadCachedStore(std::unique_ptr<engine::SettingsStore> inner)
    : inner_(std::move(inner)) {}

// The lookup takes the string_view as it is; a string is built only for a key not seen before.
// Adding other keys to the map leaves the returned reference valid.
ReadCachedStore::Reads& ReadCachedStore::readsOf(std::string_view key) const {
    auto found = reads_.find(key);
    if (found == reads_.end()) {
        found = reads_.emplace(std::string(key), Reads{}).first;
    }
    return found->second;
}

// Drops the slots of all types together, since a write as one type can change what a read as
// another converts to.
void ReadCachedStore::forget(std::string_view key) {
    if (auto found = reads_.find(key); found != reads_.end()) {
        reads_.erase(found);
    }
}

bool ReadCachedStore::getBool(std::string_view key) const {
    return remembered(readsOf(key).asBool, [&] { return inner_->getBool(key); });
}

int32_t ReadCachedStore::getInt(std::string_view key) const {
    return remembered(readsOf(key).asInt, [&] { return inner_->getInt(key); });
}

int64_t ReadCachedStore::getInt64(std::string_view key) const {
    return remembered(readsOf(key).asInt64, [&] { return inner_->getInt64(key); });
}

float ReadCachedStore::getFloat(std::string_view key) const {
    return remembered(readsOf(key).asFloat, [&] { return inner_->getFloat(key); });
}

std::string ReadCachedStore::getString(std::string_view key) const {
    return remembered(readsOf(key).asString, [&] { return inner_->getString(key); });
}

// A key's absence is remembered as well, until that key is written or removed or a commit clears
// the map.
bool ReadCachedStore::contains(std::string_view key) const {
    return remembered(readsOf(key).present, [&] { return inner_->contains(key); });
}

void ReadCachedStore::setBool(std::string_view key, bool value) {
    forget(key);
    inner_->setBool(key, value);
}

void ReadCachedStore::setInt(std::string_view key, int32_t value) {
    forget(key);
    inner_->setInt(key, value);
}

void ReadCachedStore::setInt64(std::string_view key, int64_t value) {
    forget(key);
    inner_->setInt64(key, value);
}

void ReadCachedStore::setFloat(std::string_view key, float value) {
    forget(key);
    inner_->setFloat(key, value);
}

void ReadCachedStore::setString(std::string_view key, std::string_view value) {
    forget(key);
    inner_->setString(key, value);
}

void ReadCachedStore::remove(std::string_view key) {
    forget(key);
    inner_->remove(key);
}

void ReadCachedStore::beginTransaction() {
    inner_->beginTransaction();
}

void ReadCachedStore::commitTransaction() {
    inner_->commitTransaction();
    reads_.clear();
}

void ReadCachedStore::flush() {
    inner_->flush();
}

std::vector<engine::StoredEntry> ReadCachedStore::entries() const {
    return inner_->entries();
}

} // namespace odds
