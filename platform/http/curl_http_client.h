#pragma once
// HTTP POST through libcurl on one worker thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/system/http_client.h"

namespace engine {
class ActivityLog;
class TaskQueue;
} // namespace engine

namespace platform {

enum class HttpDelivery {
    Immediate,         // a finished answer goes to the game thread's queue at once (desktop)
    HeldUntilWaitIdle, // answers wait until waitIdle(), so that scripted runs are reproducible
};

struct CurlHttpClientOptions {
    HttpDelivery delivery = HttpDelivery::Immediate;
    std::chrono::milliseconds timeout{10'000}; // the whole transfer, connecting included
    std::size_t maxBodyBytes = std::size_t{1} << 20;
};

class CurlHttpClient final : public engine::HttpClient {
public:
    explicit CurlHttpClient(CurlHttpClientOptions options = {});
    // Aborts the transfer in progress and drops requests not yet sent; their completions never run.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // Records the request in the engine's activity log; the status follows with the answer.
    void post(std::string url, std::string body, Completion onDone) override;
    std::size_t outstanding() const override;
    bool waitIdle(std::chrono::milliseconds timeout) override;

private:
    struct Job {
        std::string url;
        std::string body;
        Completion onDone;
        engine::TaskQueue* gameQueue = nullptr;
        engine::ActivityLog* activity = nullptr;
        std::size_t activityId = 0;
    };
    struct Finished {
        Job job;
        engine::HttpResponse response;
    };

    void workerLoop();
    engine::HttpResponse perform(const Job& job);
    void handOver(Finished finished);
    void releaseHeldAnswers();
    void postToGameThread(Finished finished);

    CurlHttpClientOptions options_;
    // Tasks queued on the game thread hold a weak reference, so that an answer that arrives
    // after this client is gone is dropped instead of reaching a dead object.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queued_;
    std::vector<Finished> held_;
    std::size_t outstanding_ = 0;
    bool stopping_ = false;
    std::atomic<bool> abortTransfer_{false};
    std::thread worker_;
};

} // namespace platform
