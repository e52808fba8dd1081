#pragma once
// HTTP POST through the host: on a phone the platform's own HTTP stack (and its certificate
// store) makes the request. The game calls the main activity's
//     static void httpPost(String url, String body, int requestId)
// and the host answers, on any thread, through the native methods
//     static native void httpAnswer(int requestId, int status, byte[] body)
//     static native void httpFailed(int requestId, String reason)
// The answer waits in the game thread's queue for the next frame. The game keeps its own limits
// as with libcurl: an answer later than the timeout, or larger than the size limit, is a failure.
#include <jni.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/system/http_client.h"

namespace engine {
class ActivityLog;
class TaskQueue;
} // namespace engine

namespace platform::jni {

struct JniHttpClientOptions {
    std::chrono::milliseconds timeout{10'000}; // from the request until the host's answer
    std::size_t maxBodyBytes = std::size_t{1} << 20;
};

class JniHttpClient final : public engine::HttpClient {
public:
    // On the thread of the host's call into the library (its class loader finds the class):
    // finds the host class and binds the answer methods to it.
    explicit JniHttpClient(std::string_view hostClassPath, JniHttpClientOptions options = {});
    // Requests still open are dropped: their completions never run, later answers are ignored.
    ~JniHttpClient() override;
    JniHttpClient(const JniHttpClient&) = delete;
    JniHttpClient& operator=(const JniHttpClient&) = delete;

    // Records the request in the engine's activity log; the status follows with the answer.
    void post(std::string url, std::string body, Completion onDone) override;
    std::size_t outstanding() const override;
    bool waitIdle(std::chrono::milliseconds timeout) override;

    // Any thread: the host's answer to `requestId`; ignored when that request has ended.
    void complete(int requestId, engine::HttpResponse response);
    std::size_t maxBodyBytes() const { return options_.maxBodyBytes; }

private:
    using Clock = std::chrono::steady_clock;
    struct Request {
        Completion onDone;
        engine::TaskQueue* gameQueue = nullptr;
        engine::ActivityLog* activity = nullptr;
        std::size_t activityId = 0;
        Clock::time_point deadline;
    };

    // Hands `body` to the host; the reason when it could not.
    std::string askHost(int requestId, const std::string& url, const std::string& body);
    void watchDeadlines();
    void finish(Request request, engine::HttpResponse response);

    JniHttpClientOptions options_;
    jclass owner_ = nullptr;       // a global reference; null: no such class
    jmethodID httpPost_ = nullptr; // null: the host makes no requests
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<int, Request> open_;
    int nextId_ = 1;
    bool stopping_ = false;
    std::thread watcher_; // fails the requests whose deadline passes
};

} // namespace platform::jni
