#pragma once
// A fresh folder for one benchmark's files, removed when it ends. ROULETTE_BENCH_DIR picks
// where it is made (a disk to measure on); the system's temporary folder otherwise.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/system/temporary_folder.h"

#include <stdlib.h>

namespace bench {

class BenchDir {
public:
    explicit BenchDir(std::string_view prefix) {
        const char* base = std::getenv("ROULETTE_BENCH_DIR");
        path_ = engine::makeTemporaryFolder(prefix, base != nullptr ? base : "");
    }
    ~BenchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace bench
