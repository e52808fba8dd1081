#pragma once
// A settings store in front of another that remembers what it read: the table reads the same
// few keys over and over (the banner's scale ratio among them), which in a long headless run costs
// more than the rest of the frame. Every answer is the inner store's own (conversions included);
// a write goes straight through and forgets what was read of that key.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/system/settings_store.h"

namespace odds {

class ReadCachedStore final : public engine::SettingsStore {
public:
    explicit ReadCachedStore(std::unique_ptr<engine::SettingsStore> inner);

    bool getBool(std::string_view key) const override;
    int32_t getInt(std::string_view key) const override;
    int64_t getInt64(std::string_view key) const override;
    float getFloat(std::string_view key) const override;
    std::string getString(std::string_view key) const override;
    bool contains(std::string_view key) const override;

    void setBool(std::string_view key, bool value) override;
    void setInt(std::string_view key, int32_t value) override;
    void setInt64(std::string_view key, int64_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;

    void flush() override;
    std::vector<engine::StoredEntry> entries() const override;

    void beginTransaction() override;
    // Forgets every read: a commit that fails rolls back what was read back inside it.
    void commitTransaction() override;

private:
    // What has been read of one key, by the type it was read as.
    struct Reads {
        std::optional<bool> asBool;
        std::optional<int32_t> asInt;
        std::optional<int64_t> asInt64;
        std::optional<float> asFloat;
        std::optional<std::string> asString;
        std::optional<bool> present;
    };
    Reads& readsOf(std::string_view key) const;
    void forget(std::string_view key);

    std::unique_ptr<engine::SettingsStore> inner_;
    mutable std::map<std::string, Reads, std::less<>> reads_;
};

} // namespace odds
