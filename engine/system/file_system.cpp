/*
 * Resolves resource names to paths, looking in the writable folder first and the asset folder
 * second. Names that could leave those folders are refused before any lookup. Answers from the
 * asset folder, misses included, are remembered, while the writable folder is looked at on each
 * call. Failed lookups go to the activity log, if there is one, and to the warning log; fonts then
 * fall back to a system font.
 */
#include "engine/system/file_system.h"

#include <cstdlib>

#include "engine/system/activity_log.h"
#include "engine/system/log.h"
#include "engine/system/temporary_folder.h"

#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

// A resource name must stay inside the folder it is looked up in: relative, no "..", no NUL.
bool isSafeResourceName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return false;
    }
    const fs::path path{std::string(name)};
    if (path.is_absolute() || path.has_root_path()) {
        return false;
    }
    // Compares whole components: "a/../b" is refused although it would end up inside, while "a..b"
    // passes.
    for (const auto& component : path) {
        if (component == "..") {
            return false;
        }
    }
    return true;
}

// A name as it may appear in the log: control characters shown as '?'.
std::string printable(std::string_view name) {
    std::string text(name);
    for (char& ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            ch = '?';
        }
    }
    return text;
}

bool isRegularFile(const fs::path& path) {
    // With an error code, a path that is missing or cannot be examined gives false instead of an
    // exception.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

FileSystem::FileSystem(fs::path assetDir, fs::path writableDir, ActivityLog* activity)
    : assetDir_(std::move(assetDir)), writableDir_(std::move(writableDir)), activity_(activity) {
    if (writableDir_.empty()) {
        // No writable directory given (tests, tools): a private temporary one, removed with us,
        // rather than "/" from formatting an empty path.
        writableDir_ = makeTemporaryFolder("roulette-data");
        if (!writableDir_.empty()) {
            // Marks the folder for removal in the destructor; a folder the caller named is left in
            // place.
            ownsWritableDir_ = true;
        } else {
            logWarning("cannot create a temporary writable directory");
        }
    }
    std::error_code error;
    fs::create_directories(writableDir_, error);
    if (error) {
        logWarning("cannot create the writable directory %s: %s", writableDir_.c_str(),
                   error.message().c_str());
    }
}

FileSystem::~FileSystem() {
    if (ownsWritableDir_) {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(writableDir_, ignored);
    }
}

std::string FileSystem::writablePath() const {
    std::string text = writableDir_.string();
    if (text.empty() || text.back() != '/') {
        text += '/';
    }
    return text;
}

std::optional<fs::path> FileSystem::findResource(std::string_view name) {
    if (!isSafeResourceName(name)) {
        return std::nullopt;
    }
    // Not remembered, so a file written here later takes the place of the asset with the same name
    // from the next lookup on.
    fs::path copied = writableDir_ / std::string(name);
    if (isRegularFile(copied)) {
        return copied;
    }
    return assetAnswer(name);
}

// Asks the disk once per name. An empty optional is stored for a miss, so an asset added after its
// first lookup stays unfound for the life of this object.
const std::optional<fs::path>& FileSystem::assetAnswer(std::string_view name) {
    if (auto known = assetAnswers_.find(name); known != assetAnswers_.end()) {
        return known->second;
    }
    fs::path candidate = assetDir_ / std::string(name);
    std::optional<fs::path> answer;
    if (isRegularFile(candidate)) {
        answer = std::move(candidate);
    }
    return assetAnswers_.emplace(std::string(name), std::move(answer)).first->second;
}

void FileSystem::recordMissing(std::string_view name, const char* consequence) {
    if (activity_ != nullptr) {
        activity_->recordMissingAsset(std::string(name));
    }
    // One warning per name, however often it is asked for; the activity log above is told each
    // time.
    if (warned_.find(name) == warned_.end()) {
        warned_.emplace(name);
        const char* reason =
            isSafeResourceName(name) ? "not found" : "refused (leaves the folders)";
        logWarning("resource \"%s\" %s%s", printable(name).c_str(), reason, consequence);
    }
}

std::optional<fs::path> FileSystem::resourcePath(std::string_view name) {
    auto found = findResource(name);
    if (!found) {
        recordMissing(name, "");
    }
    return found;
}

// A font found by fallback still counts as missing under the requested name. The result is an
// empty path when no system font exists either.
fs::path FileSystem::fontPath(std::string_view name) {
    if (auto found = findResource(name)) {
        return *found;
    }
    fs::path fallback = defaultFontPath();
    recordMissing(name, fallback.empty() ? "; no system font either" : "; using a system font");
    return fallback;
}

fs::path FileSystem::defaultFontPath() {
    static const fs::path candidates[] = {
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
    // The first candidate that exists wins, so the order of the list is the order of preference.
    for (const auto& candidate : candidates) {
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

bool FileSystem::exists(const fs::path& path) const {
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace engine
