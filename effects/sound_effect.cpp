/*
 * Forwards an effect request to the current engine's audio device.
 */
#include "effects/sound_effect.h"

#include "engine/scene/engine.h"
#include "engine/system/audio_device.h"

void playEffect(const char* file) {
    engine::Engine::current().audio().playEffect(file, 1.0f, 0.0f, 1.0f);
}
