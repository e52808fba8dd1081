#pragma once
// Sound effects decoded one after another on a thread of their own. The game asks for all its
// effects at launch, and decoding them (MP3s, most of them) on the game thread held up its first
// frame; an effect played before its turn has come waits for it.
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "platform/desktop/sdl_handles.h"

namespace desktop {

struct DecodedEffect {
    ChunkPtr chunk;    // null when the file could not be read
    std::string error; // SDL_mixer's reason, read on the thread that failed
};

// Decodes one effect file on the calling thread.
DecodedEffect decodeEffect(const std::string& path);

class EffectDecoder {
public:
    EffectDecoder();
    ~EffectDecoder(); // finishes what is queued
    EffectDecoder(const EffectDecoder&) = delete;
    EffectDecoder& operator=(const EffectDecoder&) = delete;

    // Queues the file; the audio output must stay open until its result has been taken or the
    // decoder has finished.
    std::future<DecodedEffect> decode(std::string path);
    // Decodes what is queued, then stops the thread.
    void finish();

private:
    struct Request {
        std::string path;
        std::promise<DecodedEffect> result;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    bool finishing_ = false;
    std::thread thread_;
};

} // namespace desktop
