#pragma once
// The network of a replayed session: it never connects anywhere. Each request waits for the
// answer the recording holds for its address; `http wait` hands the oldest waiting request its
// answer (the recording writes one `http wait` where each answer reached the game). A request
// the recording has no answer for stays outstanding, as it did when the session was played.
#include <deque>
#include <memory>
#include <string>

#include "engine/system/http_client.h"
#include "platform/headless/recording_header.h"

namespace platform {

class ReplayedHttpClient final : public engine::HttpClient {
public:
    explicit ReplayedHttpClient(std::vector<runner::RecordedHttpAnswer> answers);
    ~ReplayedHttpClient() override;

    // Game thread. Records the request in the engine's activity log.
    void post(std::string url, std::string body, Completion onDone) override;
    std::size_t outstanding() const override { return waiting_.size(); }
    // Answers the oldest waiting request that has an answer; never blocks.
    bool waitIdle(std::chrono::milliseconds timeout) override;

private:
    struct Request {
        std::string url;
        Completion onDone;
        std::size_t activityId = 0;
    };

    std::deque<runner::RecordedHttpAnswer> answers_;
    std::deque<Request> waiting_;
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

} // namespace platform
