#pragma once
// The table's popup motion: after `waitBefore` seconds the node springs to full size, stays
// `shownFor` seconds and springs back to nothing.
#include "engine/scene/actions.h"

inline engine::ActionPtr popInAndOut(float waitBefore, float shownFor) {
    return engine::sequence(
        engine::delay(waitBefore), engine::easeBackInOut(engine::scaleTo(0.5f, 1.0f)),
        engine::delay(shownFor), engine::easeBackInOut(engine::scaleTo(0.5f, 0.0f)));
}
