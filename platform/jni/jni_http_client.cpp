/*
 * Sends the game's POST requests through a static method of the host class and brings each answer
 * back to the game's task queue. post files a request under a new id and hands it to the host; the
 * answer comes in through the two native methods, which find the client in a process-wide registry
 * and call complete. A watcher thread fails the requests whose deadline passes. Whoever removes a
 * request from open_ under the mutex is the one to finish it, so an answer, a refusal and a
 * timeout cannot all report the same request.
 */
#include "platform/jni/jni_http_client.h"

#include <utility>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/system/activity_log.h"
#include "engine/system/log.h"
#include "engine/system/task_queue.h"
#include "platform/jni/java_exception.h"
#include "platform/jni/java_strings.h"
#include "platform/jni/java_vm.h"

namespace platform::jni {
namespace {

constexpr jint kLocalFrame = 8;
constexpr std::size_t kMaxReasonChars = 2048;

// The running game's client, for the host's answers. Lock order: this before a client's mutex.
struct Registry {
    // Held for the whole handover of an answer, so the client cannot be destroyed while one is
    // being delivered.
    std::mutex mutex;
    JniHttpClient* client = nullptr;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

engine::HttpResponse failure(std::string why) {
    engine::HttpResponse response;
    response.error = std::move(why);
    return response;
}

engine::HttpResponse answerFrom(JNIEnv& env, jint status, jbyteArray body, std::size_t maxBytes) {
    const jsize length = body == nullptr ? 0 : env.GetArrayLength(body);
    // The size is checked before anything is copied. With the default limit of 1048576 bytes, a
    // body of exactly that length passes and one byte more is a failure. A null body counts as
    // empty.
    if (static_cast<std::size_t>(length) > maxBytes) {
        return failure("answer larger than " + std::to_string(maxBytes) + " bytes");
    }
    // Any three-digit status is an answer, so a 404 reaches the game as a response with its body;
    // 0 or -1 becomes a failure.
    if (status < 100 || status > 999) {
        return failure("the host's answer has no HTTP status (" + std::to_string(status) + ")");
    }
    engine::HttpResponse response;
    response.status = status;
    response.body.resize(static_cast<std::size_t>(length));
    if (length > 0) {
        env.GetByteArrayRegion(body, 0, length, reinterpret_cast<jbyte*>(response.body.data()));
    }
    return response;
}

// Exceptions stop here because they must not unwind into the JVM's frames. With no client
// registered, the answer is dropped.
template <class Body> void withClient(const char* name, Body&& body) {
    try {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        if (r.client != nullptr) {
            body(*r.client);
        }
    } catch (const std::exception& failed) {
        engine::logWarning("native callback %s failed: %s", name, failed.what());
    } catch (...) {
        engine::logWarning("native callback %s failed", name);
    }
}

void JNICALL httpAnswer(JNIEnv* env, jclass, jint requestId, jint status, jbyteArray body) {
    withClient("httpAnswer", [&](JniHttpClient& client) {
        client.complete(requestId, answerFrom(*env, status, body, client.maxBodyBytes()));
    });
}

void JNICALL httpFailed(JNIEnv* env, jclass, jint requestId, jstring reason) {
    withClient("httpFailed", [&](JniHttpClient& client) {
        auto text = readJavaString(*env, reason, kMaxReasonChars);
        // An unreadable or empty reason still fails the request at once, with a stock text, and
        // does not leave it to run into its deadline.
        if (!text || text->empty()) {
            text = "the host's request failed";
        }
        client.complete(requestId, failure("host: " + *text));
    });
}

const JNINativeMethod kAnswerMethods[] = {
    {const_cast<char*>("httpAnswer"), const_cast<char*>("(II[B)V"),
     reinterpret_cast<void*>(httpAnswer)},
    {const_cast<char*>("httpFailed"), const_cast<char*>("(ILjava/lang/String;)V"),
     reinterpret_cast<void*>(httpFailed)},
};

jclass findHostClass(JNIEnv& env, const std::string& path) {
    return withLocalFrame(env, kLocalFrame, [&]() -> jclass {
        jclass local = env.FindClass(path.c_str());
        if (local == nullptr) {
            takePendingException(env);
            return nullptr;
        }
        // A global reference, because the local one ends with this frame while the client calls
        // the class for as long as it lives.
        return static_cast<jclass>(env.NewGlobalRef(local));
    });
}

void bindAnswerMethods(JNIEnv& env, jclass owner) {
    // Registered one at a time, so that a host declaring just one of the two still gets that one
    // bound. The pending exception is cleared before the next registration.
    for (const auto& method : kAnswerMethods) {
        if (env.RegisterNatives(owner, &method, 1) != JNI_OK) {
            takePendingException(env);
            engine::logWarning("host class declares no native %s%s", method.name, method.signature);
        }
    }
}

} // namespace

JniHttpClient::JniHttpClient(std::string_view hostClassPath, JniHttpClientOptions options)
    : options_(options) {
    if (JNIEnv* env = envForThisThread()) {
        owner_ = findHostClass(*env, std::string(hostClassPath));
        if (owner_ != nullptr) {
            httpPost_ = env->GetStaticMethodID(owner_, "httpPost",
                                               "(Ljava/lang/String;Ljava/lang/String;I)V");
            if (httpPost_ == nullptr) {
                takePendingException(*env);
            } else {
                bindAnswerMethods(*env, owner_);
            }
        }
    }
    if (httpPost_ == nullptr) {
        engine::logWarning("host class %.*s has no static void httpPost(String, String, int); "
                           "the game makes no HTTP requests",
                           static_cast<int>(hostClassPath.size()), hostClassPath.data());
    }
    // Started once the lookups are done. The thread runs even when the host has no httpPost.
    watcher_ = std::thread([this] { watchDeadlines(); });
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Published last, so no answer can reach a client that is still being built. A newer client
    // replaces an older one here, which is why the destructor clears the entry only if it is its
    // own.
    r.client = this;
}

JniHttpClient::~JniHttpClient() {
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex); // waits for an answer being handed over
        if (r.client == this) {
            r.client = nullptr;
        }
    }
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the watcher cannot miss it between testing the flag and starting
        // to wait. The join below relies on that, and has to happen without the mutex, which the
        // watcher needs in order to leave its wait.
        stopping_ = true;
        open_.clear();
    }
    changed_.notify_all();
    watcher_.join();
    JNIEnv* env = envForThisThread();
    if (env != nullptr && owner_ != nullptr) {
        env->DeleteGlobalRef(owner_);
    }
}

void JniHttpClient::post(std::string url, std::string body, Completion onDone) {
    auto& engine = engine::Engine::current();
    Request request;
    // The log and the queue are stored with the request because it may be finished on the
    // watcher's thread or one of the host's.
    request.activity = &engine.activity();
    request.activityId = request.activity->recordHttp("POST", url, body);
    request.gameQueue = &engine.mainQueue();
    request.onDone = std::move(onDone);
    // The time runs from before the host is called, so a slow httpPost uses up part of the
    // timeout.
    request.deadline = Clock::now() + options_.timeout;
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        // The request must be filed before the host hears of it, or an immediate answer would find
        // no such id. The lock ends here because that answer takes the same mutex on this thread.
        open_.emplace(id, std::move(request));
    }
    // Wakes the watcher, which may be waiting with no deadline at all and has to take in the new
    // one.
    changed_.notify_all();
    // The host may answer before it returns, on this thread: the answer still waits in the queue.
    const std::string refused = askHost(id, url, body);
    // If the host answered first and threw afterwards, the request is already gone and this
    // failure is ignored.
    if (!refused.empty()) {
        complete(id, failure(refused));
    }
}

// An empty result means the host took the request, so every refusal has to carry some text.
std::string JniHttpClient::askHost(int requestId, const std::string& url, const std::string& body) {
    JNIEnv* env = envForThisThread();
    if (env == nullptr || httpPost_ == nullptr) {
        return "the host makes no HTTP requests";
    }
    return withLocalFrame(*env, kLocalFrame, [&]() -> std::string {
        jstring javaUrl = makeJavaString(*env, url);
        jstring javaBody = makeJavaString(*env, body);
        if (javaUrl == nullptr || javaBody == nullptr) {
            return "the request is no text the host can take";
        }
        env->CallStaticVoidMethod(owner_, httpPost_, javaUrl, javaBody, jint{requestId});
        if (const auto thrown = takePendingException(*env)) {
            return "host: " + *thrown;
        }
        return {};
    });
}

std::size_t JniHttpClient::outstanding() const {
    std::lock_guard lock(mutex_);
    return open_.size();
}

// Waits until no request is open, which is earlier than the completions: those may still sit in
// the game's queue and are not run here.
bool JniHttpClient::waitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return open_.empty(); });
}

// Removing the request under the lock settles the race with the deadline and with a second answer:
// the later one finds nothing. The rest runs without the mutex.
void JniHttpClient::complete(int requestId, engine::HttpResponse response) {
    Request request;
    {
        std::lock_guard lock(mutex_);
        const auto found = open_.find(requestId);
        if (found == open_.end()) {
            engine::logDebug("HTTP answer for request %d, which has ended; ignored", requestId);
            return;
        }
        request = std::move(found->second);
        open_.erase(found);
    }
    changed_.notify_all();
    finish(std::move(request), std::move(response));
}

void JniHttpClient::watchDeadlines() {
    // Each pass scans all open requests and works out the next wake-up afresh, so spurious or
    // unrelated notifications do no harm. With a 10 s timeout and requests made at 0 s and 4 s,
    // the pass at 10 s fails the first, and the following one waits until 14 s.
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        std::vector<Request> late;
        const auto now = Clock::now();
        auto next = Clock::time_point::max();
        for (auto it = open_.begin(); it != open_.end();) {
            if (it->second.deadline <= now) {
                late.push_back(std::move(it->second));
                it = open_.erase(it);
            } else {
                next = std::min(next, it->second.deadline);
                ++it;
            }
        }
        if (!late.empty()) {
            // The late requests are already out of open_, so they can be finished without the
            // lock, and waitIdle can see the change meanwhile.
            lock.unlock();
            changed_.notify_all();
            for (auto& request : late) {
                finish(std::move(request),
                       failure("no answer within " + std::to_string(options_.timeout.count()) +
                               " ms"));
            }
            lock.lock();
            // open_ may have changed while the lock was released, so the computed wake-up time is
            // stale and the scan starts over.
            continue;
        }
        // Nothing is open, so there is no deadline to wait for; a new request or the destructor
        // wakes the thread.
        if (next == Clock::time_point::max()) {
            changed_.wait(lock);
        } else {
            changed_.wait_until(lock, next);
        }
    }
}

void JniHttpClient::finish(Request request, engine::HttpResponse response) {
    auto* queue = request.gameQueue;
    // The task may outlive the client in the queue. The token expires with the client, and the
    // task then returns before it touches the client, the log or the completion. Nothing locks
    // between this test and the use of the client, so the queue must run on the thread that
    // destroys it.
    std::weak_ptr<int> alive = lifeToken_;
    // Shared, so that copying the task copies a pointer and not the request and the body.
    auto done = std::make_shared<std::pair<Request, engine::HttpResponse>>(std::move(request),
                                                                           std::move(response));
    queue->post([this, alive, done] {
        if (alive.expired()) {
            return;
        }
        const auto& [finished, answer] = *done;
        // The log entry gets its status before the completion runs, with -1 standing for a request
        // that got no answer.
        finished.activity->setHttpStatus(finished.activityId,
                                         answer.answered() ? answer.status : -1);
        finished.onDone(*this, answer);
    });
}

} // namespace platform::jni
