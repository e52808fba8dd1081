#pragma once
// One game on one data folder: two games writing the same store lose each other's commits
// without a word. The game holds an exclusive lock on a file in its data folder for as long as
// it runs; a second game on that folder is refused. (Tools that only read a store take none.)
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
public:
    enum class Refusal {
        None,
        HeldByAnother, // another game runs on this folder
        Unusable,      // the folder cannot be made, is no folder, or cannot be written
    };

    // Makes the folder when it is missing and locks it; nullptr with `refusal` and `why` (one
    // line, the folder named) when it cannot.
    static std::unique_ptr<DataFolderLock> take(const std::filesystem::path& folder,
                                                Refusal& refusal, std::string& why);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // The lock's file inside the data folder.
    static constexpr const char* kFileName = "game.lock";

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace engine
