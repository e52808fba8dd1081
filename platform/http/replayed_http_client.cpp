/*
 * Plays recorded HTTP answers back instead of opening a connection. Posting logs a request and
 * appends it to a waiting list; a wait call pairs at most one request with a recorded answer by
 * URL and queues its completion on the engine's main queue, so the completion runs as a later
 * task.
 */
#include "platform/http/replayed_http_client.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/system/activity_log.h"
#include "engine/system/log.h"
#include "engine/system/task_queue.h"

namespace platform {

ReplayedHttpClient::ReplayedHttpClient(std::vector<runner::RecordedHttpAnswer> answers)
    : answers_(std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end())) {}

ReplayedHttpClient::~ReplayedHttpClient() = default;

void ReplayedHttpClient::post(std::string url, std::string body, Completion onDone) {
    auto& activity = engine::Engine::current().activity();
    const std::size_t id = activity.recordHttp("POST", url, std::move(body));
    waiting_.push_back({std::move(url), std::move(onDone), id});
}

bool ReplayedHttpClient::waitIdle(std::chrono::milliseconds /*timeout*/) {
    for (auto request = waiting_.begin(); request != waiting_.end(); ++request) {
        // The first match is taken and then erased, so repeated requests to one URL get their
        // answers in recorded order. With A and B waiting and an answer for B alone, A is passed
        // over and keeps its place.
        const auto answer = std::find_if(answers_.begin(), answers_.end(),
                                         [&](const auto& a) { return a.url == request->url; });
        if (answer == answers_.end())
            continue;
        engine::HttpResponse response{answer->status, answer->body, answer->error};
        answers_.erase(answer);
        auto done = std::make_shared<Request>(std::move(*request));
        waiting_.erase(request);
        std::weak_ptr<int> alive = lifeToken_;
        engine::Engine::current().mainQueue().post([this, alive, done, response] {
            // The client may be gone when the task runs, so this test must precede any use of
            // `this`.
            if (alive.expired())
                return;
            engine::Engine::current().activity().setHttpStatus(
                done->activityId, response.answered() ? response.status : -1);
            done->onDone(*this, response);
        });
        // True once nothing is left waiting, although the completion just queued has not run yet.
        return waiting_.empty();
    }
    if (!waiting_.empty())
        engine::logWarning("replay: no recorded answer for %zu waiting request(s)",
                           waiting_.size());
    return waiting_.empty();
}

} // namespace platform
