#include "platform/desktop/effect_decoder.h"

#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_thread.h>

namespace desktop {

// The file is opened and closed here: SDL_mixer does not close a file it was handed when the
// file is no sound it knows.
DecodedEffect decodeEffect(const std::string& path) {
    DecodedEffect decoded;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file != nullptr) {
        decoded.chunk.reset(Mix_LoadWAV_RW(file, 0));
        SDL_RWclose(file);
    }
    if (!decoded.chunk) {
        decoded.error = Mix_GetError();
    }
    return decoded;
}

EffectDecoder::EffectDecoder() : thread_([this] { run(); }) {}

EffectDecoder::~EffectDecoder() {
    finish();
}

std::future<DecodedEffect> EffectDecoder::decode(std::string path) {
    Request request{std::move(path), {}};
    std::future<DecodedEffect> result = request.result.get_future();
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(request));
    }
    wake_.notify_one();
    return result;
}

void EffectDecoder::finish() {
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void EffectDecoder::run() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return finishing_ || !queue_.empty(); });
            if (queue_.empty()) {
                SDL_TLSCleanup(); // SDL's error text of this thread, which SDL did not start
                return;
            }
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        request.result.set_value(decodeEffect(request.path));
    }
}

} // namespace desktop
