/*
 * Wraps another HTTP client: each request is passed on with a completion that gives the answer to
 * the recorder and then to the caller.
 */
#include "platform/desktop/recording_http_client.h"

#include "platform/desktop/session_recorder.h"

namespace desktop {

RecordingHttpClient::RecordingHttpClient(std::unique_ptr<engine::HttpClient> inner,
                                         SessionRecorder& recorder)
    : inner_(std::move(inner)), recorder_(recorder) {}

void RecordingHttpClient::post(std::string url, std::string body, Completion onDone) {
    // The url is captured by copy, because the original is moved into the inner client below.
    auto done = [this, url, onDone = std::move(onDone)](engine::HttpClient&,
                                                        const engine::HttpResponse& response) {
        recorder_.httpAnswered({url, response.status, response.body, response.error});
        onDone(*this, response);
    };
    inner_->post(std::move(url), std::move(body), std::move(done));
}

} // namespace desktop
