/*
 * Sends HTTP POST requests one at a time on a worker thread and brings the answers back to the
 * game through its task queue. post queues a job, workerLoop performs it with curl, and handOver
 * either posts the answer at once or holds it until waitIdle. The mutex guards the job queue, the
 * held answers, the outstanding count and the stop flag. The transfer itself runs outside the
 * lock, so post does not wait for the network.
 */
#include "platform/http/curl_http_client.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/system/activity_log.h"
#include "engine/system/log.h"
#include "engine/system/task_queue.h"

namespace platform {
namespace {

struct TransferState {
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* abort = nullptr;
};

// Refuses the chunk that would pass the limit, before storing it. With a limit of 1000 bytes and
// 900 collected, a chunk of 100 still fits and one of 101 ends the transfer.
std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<TransferState*>(user);
    const std::size_t bytes = size * count;
    if (state.body.size() + bytes > state.maxBodyBytes) {
        state.tooLarge = true;
        return 0; // makes curl end the transfer with a write error
    }
    state.body.append(data, bytes);
    return bytes;
}

// A non-zero return makes curl give up, which lets the destructor cut a running transfer short.
int checkAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& state = *static_cast<const TransferState*>(user);
    return state.abort->load() ? 1 : 0;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// tooLarge is tested first because curl itself would report just a write error for a body that
// collectBody refused.
std::string describeFailure(CURLcode code, const TransferState& state,
                            const CurlHttpClientOptions& options) {
    if (state.tooLarge) {
        return "answer larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        return "no answer within " + std::to_string(options.timeout.count()) + " ms";
    }
    return curl_easy_strerror(code);
}

} // namespace

CurlHttpClient::CurlHttpClient(CurlHttpClientOptions options) : options_(options) {
    initialiseCurlOnce();
    worker_ = std::thread([this] { workerLoop(); });
}

// Jobs still queued are dropped without their onDone being called. stopping_ ends a worker that is
// waiting, abortTransfer_ one that is inside curl; join needs both, or it could block until the
// transfer's timeout.
CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    abortTransfer_ = true;
    wake_.notify_all();
    worker_.join();
}

void CurlHttpClient::post(std::string url, std::string body, Completion onDone) {
    auto& engine = engine::Engine::current();
    Job job;
    // The engine is looked up here, on the caller's side, and the job carries plain pointers into
    // it, so the engine must outlive its transfers. The request is recorded before url and body
    // are moved away.
    job.activity = &engine.activity();
    job.activityId = job.activity->recordHttp("POST", url, body);
    job.gameQueue = &engine.mainQueue();
    job.url = std::move(url);
    job.body = std::move(body);
    job.onDone = std::move(onDone);
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(job));
        ++outstanding_;
    }
    wake_.notify_one();
}

std::size_t CurlHttpClient::outstanding() const {
    std::lock_guard lock(mutex_);
    return outstanding_;
}

// Returns false when requests are still running at the timeout, but answers held by then are
// released either way.
bool CurlHttpClient::waitIdle(std::chrono::milliseconds timeout) {
    bool idle = false;
    {
        std::unique_lock lock(mutex_);
        idle = idle_.wait_for(lock, timeout, [this] { return outstanding_ == 0; });
    }
    releaseHeldAnswers();
    return idle;
}

void CurlHttpClient::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The predicate covers a notify that came before the wait began, as well as spurious
            // wake-ups.
            wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(queued_.front());
            queued_.pop_front();
        }
        engine::HttpResponse response = perform(job);
        handOver({std::move(job), std::move(response)});
    }
}

engine::HttpResponse CurlHttpClient::perform(const Job& job) {
    TransferState state;
    state.maxBodyBytes = options_.maxBodyBytes;
    state.abort = &abortTransfer_;

    engine::HttpResponse response;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.error = "the HTTP library could not start a transfer";
        return response;
    }
    const long timeoutMs = static_cast<long>(options_.timeout.count());
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // curl keeps this pointer without copying the data, so job.body must stay unchanged until the
    // transfer ends. The explicit size lets the body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Keeps curl from using signals for timeouts, which would be unsafe in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    // curl calls checkAbort only while progress reporting is switched on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(state.body);
    } else if (code == CURLE_FILESIZE_EXCEEDED) {
        state.tooLarge = true;
        response.error = describeFailure(code, state, options_);
    } else {
        response.error = describeFailure(code, state, options_);
    }
    curl_easy_cleanup(curl);
    return response;
}

void CurlHttpClient::handOver(Finished finished) {
    std::lock_guard lock(mutex_);
    if (options_.delivery == HttpDelivery::HeldUntilWaitIdle) {
        held_.push_back(std::move(finished));
    } else {
        postToGameThread(std::move(finished));
    }
    // Lowered after the answer is stored or posted, under the same lock, so a waitIdle that sees
    // zero also finds the last answer in held_.
    --outstanding_;
    idle_.notify_all();
}

void CurlHttpClient::releaseHeldAnswers() {
    std::vector<Finished> released;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties held_ under the lock and leaves the posting to be done without it.
        released.swap(held_);
    }
    for (auto& finished : released) {
        postToGameThread(std::move(finished));
    }
}

void CurlHttpClient::postToGameThread(Finished finished) {
    auto* queue = finished.job.gameQueue;
    std::weak_ptr<int> alive = lifeToken_;
    queue->post([this, alive, done = std::make_shared<Finished>(std::move(finished))] {
        // The task may run after the client is gone. The weak pointer to lifeToken_ reveals that
        // before this or the callback is used.
        if (alive.expired()) {
            return;
        }
        const engine::HttpResponse& response = done->response;
        // A transfer that got no answer is logged with status -1.
        done->job.activity->setHttpStatus(done->job.activityId,
                                          response.answered() ? response.status : -1);
        done->job.onDone(*this, response);
    });
}

} // namespace platform
