#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the game asked of the host and of the platform, kept for the scripted runner's
// `dump host`. Each backend appends what it was asked; the runner reads and clears.
// Each list keeps a window of its latest entries: a long session that nobody reads (the table
// hides the banner three times a frame) does not gather a record of every frame. A reader that
// looks at least every kWindow entries sees them all.
class ActivityLog {
public:
    static constexpr std::size_t kWindow = 8192;

    struct HostCall {
        std::string method;
        std::string signature;
        std::optional<bool> result; // only for methods that return a value
        int count = 1;              // consecutive identical calls fold into one entry
    };
    struct Alert {
        std::string title;
        std::string message;
    };
    struct HttpRequest {
        std::string method;
        std::string url;
        std::string body;
        int status = 0; // 0 until an answer arrived; -1 when none came
        std::size_t id = 0;
    };
    struct Music {
        std::string file;
        bool loop = false;
    };

    void recordHostCall(std::string_view method, std::string_view signature,
                        std::optional<bool> result);
    void recordCallback(std::string name);
    void recordAlert(std::string title, std::string message);
    void recordUrl(std::string url);
    // Returns the id of the new request, for setHttpStatus.
    std::size_t recordHttp(std::string method, std::string url, std::string body);
    // Sets the status of request `id`; nothing when it was cleared from the log meanwhile.
    void setHttpStatus(std::size_t id, int status);
    void recordEffect(std::string file);
    void recordMusic(std::string file, bool loop);
    void recordMissingAsset(std::string file);
    void setVolumes(float music, float effects);

    const std::vector<HostCall>& hostCalls() const { return hostCalls_; }
    const std::vector<std::string>& callbacks() const { return callbacks_; }
    const std::vector<Alert>& alerts() const { return alerts_; }
    const std::vector<std::string>& urls() const { return urls_; }
    const std::vector<HttpRequest>& httpRequests() const { return http_; }
    const std::vector<std::string>& effects() const { return effects_; }
    const std::vector<Music>& music() const { return music_; }
    const std::vector<std::string>& missingAssets() const { return missing_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

    // Forgets everything recorded so far; the volumes (a state, not an event) are kept.
    void clear();

private:
    // At most this many host-call entries are kept after a clear for their strings' storage:
    // the table asks the host to hide the banners on every frame, and front ends clear the log
    // about as often, so recording again then allocates nothing.
    static constexpr std::size_t kSpareHostCalls = 64;

    std::vector<HostCall> hostCalls_;
    std::vector<HostCall> spareHostCalls_;
    std::vector<std::string> callbacks_;
    std::vector<Alert> alerts_;
    std::vector<std::string> urls_;
    std::vector<HttpRequest> http_;
    std::size_t nextHttpId_ = 1;
    std::vector<std::string> effects_;
    std::vector<Music> music_;
    std::vector<std::string> missing_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace engine
