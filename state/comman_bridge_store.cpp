/*
 * Reads and writes the settings store through typed accessors. Each setter flushes on its own, so
 * a caller that sets several keys causes several flushes. Amounts are kept from going negative on
 * both the write and the read, and AddToAmountUserDefault is built from those two accessors.
 */
#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/system/settings_store.h"
#include "engine/system/wall_clock.h"
#include "state/comman_bridge.h"

engine::SettingsStore& CommanBridge::store() const {
    return *store_;
}

const engine::WallClock& CommanBridge::clock() const {
    // Looked up at each call, so a bridge over a store alone needs a running engine only when the
    // time is asked for.
    return clock_ != nullptr ? *clock_ : engine::Engine::current().clock();
}

void CommanBridge::SetIntUserDefault(std::string_view key, int value) {
    store().setInt(key, value);
    store().flush();
}

void CommanBridge::SetBoolUserDefault(std::string_view key, bool value) {
    store().setBool(key, value);
    store().flush();
}

void CommanBridge::SetFloatUserDefault(std::string_view key, float value) {
    store().setFloat(key, value);
    store().flush();
}

void CommanBridge::SetStringUserDefault(std::string_view key, std::string_view value) {
    store().setString(key, value);
    store().flush();
}

int CommanBridge::GetIntUserDefault(std::string_view key) const {
    return store().getInt(key);
}

bool CommanBridge::GetBoolUserDefault(std::string_view key) const {
    return store().getBool(key);
}

float CommanBridge::GetFloatUserDefault(std::string_view key) const {
    return store().getFloat(key);
}

std::string CommanBridge::GetStringUserDefault(std::string_view key) const {
    return store().getString(key);
}

void CommanBridge::setBoolValue(const char* key, bool value) {
    SetBoolUserDefault(key, value);
}

bool CommanBridge::getBoolValue(const char* key) const {
    return GetBoolUserDefault(key);
}

void CommanBridge::SetAmountUserDefault(std::string_view key, int64_t amount) {
    store().setInt64(key, std::clamp<int64_t>(amount, 0, kMaxStoredAmount));
    store().flush();
}

int64_t CommanBridge::GetAmountUserDefault(std::string_view key) const {
    // The setter's clamp does not cover a negative value that reached the store some other way.
    return std::max<int64_t>(store().getInt64(key), 0);
}

int64_t CommanBridge::AddToAmountUserDefault(std::string_view key, int64_t added) {
    int64_t sum = 0;
    // After an overflow `sum` holds a wrapped value and must be replaced: the maximum plus 1 stays
    // at the maximum. 100 plus -300 does not overflow; it gives -200, which the setter stores as
    // 0.
    if (__builtin_add_overflow(GetAmountUserDefault(key), added, &sum)) {
        sum = added > 0 ? kMaxStoredAmount : 0;
    }
    SetAmountUserDefault(key, sum);
    // Read back so that the caller gets the clamped amount, not the raw sum.
    return GetAmountUserDefault(key);
}
