#pragma once
// The game's network while the session is recorded: requests go through the real client, and
// each answer is written to the recording at the frame where it reaches the game.
#include <memory>

#include "engine/system/http_client.h"

namespace desktop {

class SessionRecorder;

class RecordingHttpClient final : public engine::HttpClient {
public:
    RecordingHttpClient(std::unique_ptr<engine::HttpClient> inner, SessionRecorder& recorder);

    void post(std::string url, std::string body, Completion onDone) override;
    std::size_t outstanding() const override { return inner_->outstanding(); }
    bool waitIdle(std::chrono::milliseconds timeout) override { return inner_->waitIdle(timeout); }

private:
    std::unique_ptr<engine::HttpClient> inner_;
    SessionRecorder& recorder_;
};

} // namespace desktop
