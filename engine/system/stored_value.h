#pragma once
// How a stored value reads as another type than it was written with, as a store that keeps
// everything as text would (int "1" reads as bool true, a non-numeric string as 0).
#include <cstdint>
#include <string>

#include "engine/system/settings_store.h"

namespace engine {

bool storedAsBool(const StoredValue& value);
// An integer clamped to 32 bits.
int32_t storedAsInt(const StoredValue& value);
int64_t storedAsInt64(const StoredValue& value);
float storedAsFloat(const StoredValue& value);
std::string storedAsString(const StoredValue& value);

} // namespace engine
