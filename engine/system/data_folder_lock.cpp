/*
 * Creates the data folder if needed, opens a lock file inside it and takes an exclusive flock
 * without waiting. The descriptor carries the lock: the returned object owns it, and the
 * destructor closes it. Each failure returns nullptr with a reason, closing the descriptor first
 * if one was opened.
 */
#include "engine/system/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

std::unique_ptr<DataFolderLock> DataFolderLock::take(const fs::path& folder, Refusal& refusal,
                                                     std::string& why) {
    // Set up front so that the early returns below need only fill in `why`.
    refusal = Refusal::Unusable;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        why = "cannot make the data folder " + folder.string() + ": " + error.message();
        return nullptr;
    }
    if (!fs::is_directory(folder, error)) {
        why = "the data folder " + folder.string() + " is not a folder";
        return nullptr;
    }
    const fs::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The folder is checked as well, since an existing lock file can open for writing in a folder
    // that takes no new files.
    if (fd < 0 || ::access(folder.c_str(), W_OK) != 0) {
        why = "the data folder " + folder.string() + " cannot be written: " + std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close(), which may overwrite errno.
        const int cause = errno;
        ::close(fd);
        refusal = cause == EWOULDBLOCK ? Refusal::HeldByAnother : Refusal::Unusable;
        why = cause == EWOULDBLOCK
                  ? "another game is running on the data folder " + folder.string()
                  : "cannot lock the data folder " + folder.string() + ": " + std::strerror(cause);
        return nullptr;
    }
    refusal = Refusal::None;
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_); // releases the lock
}

} // namespace engine
