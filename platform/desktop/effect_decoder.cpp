#include "platform/desktop/effect_decoder.h"

#include <SDL2/SDL_mixer.h>

namespace desktop {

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
                return;
            }
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        DecodedEffect decoded{ChunkPtr(Mix_LoadWAV(request.path.c_str())), {}};
        if (!decoded.chunk) {
            decoded.error = Mix_GetError();
        }
        request.result.set_value(std::move(decoded));
    }
}

} // namespace desktop
