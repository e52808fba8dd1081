#include "engine/system/activity_log.h"

#include <algorithm>
#include <utility>

namespace engine {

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
    hostCalls_.push_back(std::move(call));
}

void ActivityLog::recordCallback(std::string name) {
    callbacks_.push_back(std::move(name));
}

void ActivityLog::recordAlert(std::string title, std::string message) {
    alerts_.push_back(Alert{std::move(title), std::move(message)});
}

void ActivityLog::recordUrl(std::string url) {
    urls_.push_back(std::move(url));
}

std::size_t ActivityLog::recordHttp(std::string method, std::string url, std::string body) {
    const std::size_t id = nextHttpId_++;
    http_.push_back(HttpRequest{std::move(method), std::move(url), std::move(body), 0, id});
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
    effects_.push_back(std::move(file));
}

void ActivityLog::recordMusic(std::string file, bool loop) {
    music_.push_back(Music{std::move(file), loop});
}

void ActivityLog::recordMissingAsset(std::string file) {
    // A list of files, not of requests: each missing file appears once.
    if (std::find(missing_.begin(), missing_.end(), file) == missing_.end()) {
        missing_.push_back(std::move(file));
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
