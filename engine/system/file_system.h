#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class ActivityLog;

// The game's two folders: the read-only asset folder and the writable directory.
class FileSystem {
public:
    // `writableDir` is created when missing; when empty, a private temporary directory is made
    // and removed again with this object. `activity` (optional) records assets asked for that
    // the asset folder does not have.
    FileSystem(std::filesystem::path assetDir, std::filesystem::path writableDir,
               ActivityLog* activity = nullptr);
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // The writable directory as text, ending with '/', ready for "%sName" formatting.
    std::string writablePath() const;
    const std::filesystem::path& assetDirectory() const { return assetDir_; }

    // Full path of a resource by its plain name: the writable directory first for files the
    // game copied there, then the asset folder. Names must be relative and stay inside those
    // folders. nullopt when absent: the name is recorded as missing and warned about once.
    std::optional<std::filesystem::path> resourcePath(std::string_view name);
    // Like resourcePath, but a missing font falls back to defaultFontPath() (warned once).
    std::filesystem::path fontPath(std::string_view name);
    // A rounded bold system font: Comfortaa Bold, else DejaVu Sans Bold.
    static std::filesystem::path defaultFontPath();

    bool exists(const std::filesystem::path& path) const;

private:
    // Lookup without side effects; nullopt for absent or refused names.
    std::optional<std::filesystem::path> findResource(std::string_view name);
    // The asset folder's answer for a safe name, looked up on disk once: the pack does not change
    // while the game runs (the writable directory does, and is asked each time).
    const std::optional<std::filesystem::path>& assetAnswer(std::string_view name);
    // Records a name the folders do not have and warns about it once.
    void recordMissing(std::string_view name, const char* consequence);

    std::filesystem::path assetDir_;
    std::filesystem::path writableDir_;
    ActivityLog* activity_;
    bool ownsWritableDir_ = false;
    std::set<std::string, std::less<>> warned_;
    std::map<std::string, std::optional<std::filesystem::path>, std::less<>> assetAnswers_;
};

} // namespace engine
