#pragma once
// A settings store that kills its process once a given number of sets have returned: for
// children forked to die in the middle of a run of writes.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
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

// Every key and value a store file holds, in the store's order: what a kill must leave as it was.
using Stored = std::vector<std::pair<std::string, engine::StoredValue>>;

inline Stored storedIn(const std::filesystem::path& file) {
    Stored out;
    for (StoredEntry& entry : SettingsStore::open(file)->entries()) {
        out.emplace_back(std::move(entry.key), std::move(entry.value));
    }
    return out;
}

// Runs `writes` in a forked child that is killed when they return, if its KillingStore has not
// killed it before; the test goes on once the child has died of the signal.
inline void runInAChildThatDies(const std::function<void()>& writes) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        writes();
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

} // namespace soak_test
