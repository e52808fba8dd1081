#include "engine/system/activity_log.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Appends `entry`; beyond the window the oldest quarter goes at once, so that the cost of
// moving the rest is spread over the entries that came since.
template <class Entry> void append(std::vector<Entry>& list, Entry entry) {
    list.push_back(std::move(entry));
    if (list.size() > ActivityLog::kWindow) {
        list.erase(list.begin(), list.begin() + ActivityLog::kWindow / 4);
    }
}

} // namespace

void ActivityLog::recordHostCall(std::string_view method, std::string_view signature,
                                 std::optional<bool> result) {
    if (!hostCalls_.empty()) {
        HostCall& last = hostCalls_.back();
        if (last.method == method && last.signature == signature && last.result == result) {
            ++last.count;
            return;
        }
    }
    HostCall call;
    if (!spareHostCalls_.empty()) {
        call = std::move(spareHostCalls_.back());
        spareHostCalls_.pop_back();
    }
    call.method.assign(method);
    call.signature.assign(signature);
    call.result = result;
    call.count = 1;
    append(hostCalls_, std::move(call));
}

void ActivityLog::recordCallback(std::string name) {
    append(callbacks_, std::move(name));
}

void ActivityLog::recordAlert(std::string title, std::string message) {
    append(alerts_, Alert{std::move(title), std::move(message)});
}

void ActivityLog::recordUrl(std::string url) {
    append(urls_, std::move(url));
}

std::size_t ActivityLog::recordHttp(std::string method, std::string url, std::string body) {
    const std::size_t id = nextHttpId_++;
    append(http_, HttpRequest{std::move(method), std::move(url), std::move(body), 0, id});
    return id;
}

void ActivityLog::setHttpStatus(std::size_t id, int status) {
    // The request may have been cleared from the log since; its id is never reused.
    for (auto& request : http_) {
        if (request.id == id) {
            request.status = status;
        }
    }
}

void ActivityLog::recordEffect(std::string file) {
    append(effects_, std::move(file));
}

void ActivityLog::recordMusic(std::string file, bool loop) {
    append(music_, Music{std::move(file), loop});
}

void ActivityLog::recordMissingAsset(std::string file) {
    // A list of files, not of requests: each missing file appears once.
    if (std::find(missing_.begin(), missing_.end(), file) == missing_.end()) {
        append(missing_, std::move(file));
    }
}

void ActivityLog::setVolumes(float music, float effects) {
    musicVolume_ = music;
    effectsVolume_ = effects;
}

void ActivityLog::clear() {
    for (HostCall& call : hostCalls_) {
        if (spareHostCalls_.size() == kSpareHostCalls) {
            break;
        }
        spareHostCalls_.push_back(std::move(call));
    }
    hostCalls_.clear();
    callbacks_.clear();
    alerts_.clear();
    urls_.clear();
    http_.clear();
    effects_.clear();
    music_.clear();
    missing_.clear();
}

} // namespace engine
