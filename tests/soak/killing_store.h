#pragma once
// A settings store that kills its process once a given number of sets have returned: for
// children forked to die in the middle of a run of writes.
#include <csignal>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/settings_store.h"

namespace soak_test {

using engine::SettingsStore;
using engine::StoredEntry;

// Kills the process once its `setsBeforeKill`-th set has returned (never, for 0).
class KillingStore final : public SettingsStore {
public:
    KillingStore(std::unique_ptr<SettingsStore> inner, int setsBeforeKill)
        : inner_(std::move(inner)), setsLeft_(setsBeforeKill) {}

    bool getBool(std::string_view key) const override { return inner_->getBool(key); }
    int32_t getInt(std::string_view key) const override { return inner_->getInt(key); }
    int64_t getInt64(std::string_view key) const override { return inner_->getInt64(key); }
    float getFloat(std::string_view key) const override { return inner_->getFloat(key); }
    std::string getString(std::string_view key) const override { return inner_->getString(key); }
    bool contains(std::string_view key) const override { return inner_->contains(key); }
    void setBool(std::string_view key, bool value) override {
        inner_->setBool(key, value);
        counted();
    }
    void setInt(std::string_view key, int32_t value) override {
        inner_->setInt(key, value);
        counted();
    }
    void setInt64(std::string_view key, int64_t value) override {
        inner_->setInt64(key, value);
        counted();
    }
    void setFloat(std::string_view key, float value) override {
        inner_->setFloat(key, value);
        counted();
    }
    void setString(std::string_view key, std::string_view value) override {
        inner_->setString(key, value);
        counted();
    }
    void remove(std::string_view key) override {
        inner_->remove(key);
        counted();
    }
    void flush() override { inner_->flush(); }
    std::vector<StoredEntry> entries() const override { return inner_->entries(); }
    void beginTransaction() override { inner_->beginTransaction(); }
    void commitTransaction() override { inner_->commitTransaction(); }
    int sets() const { return sets_; }

private:
    void counted() {
        ++sets_;
        if (--setsLeft_ == 0) {
            raise(SIGKILL);
        }
    }

    std::unique_ptr<SettingsStore> inner_;
    int setsLeft_;
    int sets_ = 0;
};

} // namespace soak_test
