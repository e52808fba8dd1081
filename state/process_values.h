#pragma once
// The values the game still keeps for the whole process, in one object: the window fitting,
// which the layout functions below the screens read by name. The game reads
// and writes them under their own names (the references declared beside each layer's code, and
// the names `dump globals` shows); GameApp starts every game with them constructed afresh, so a
// second game in the same process never inherits the first one's waits. What the screens share
// besides (the table chosen, the ad lists, the audio switches, ...) is the game session's.
#include <cstdint>

#include "engine/scene/geometry.h"

struct ProcessValues {
    // How the design is fitted to the window (layout/screen_adaptation.h).
    engine::Size CurscreenSize;
    engine::Size screenSize;
    engine::Size ViewResolutionSize{640, 1136};
    float GameLayerPositionX = 0;
    float GameLayerPositionY = 0;
    float BackgroundScale = 1.0f;
    float LongdeviceScaleYDiff = 0;
    float Check_Pos_Y = 0;
};

// The process's values.
extern ProcessValues processValues;

// Gives every value its starting value again, as a new game starts.
void freshProcessValues();
