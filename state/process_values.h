#pragma once
// Every value the game keeps for the whole process, in one object. The game reads and writes
// them under their own names (the references declared beside each layer's code, and the names
// `dump globals` shows); GameApp starts every game with them constructed afresh, so a second
// game in the same process never inherits the first one's table, waits or ad lists.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
    bool isMusicOn = true;
    bool isSoundOn = true;

    // The two waits (state/countdowns.h).
    int64_t nextRewardAdSeconds = 0;
    int64_t nextRewardAdTime = 0;
    int64_t nextSpinSeconds = 0;
    int64_t nextSpinTime = 0;
    bool isSpinTimerStart = false;
    int nextRewardAdSeconds_value = 3;
    int nextSpinSeconds_value = 1;

    // Allowances and the daily spin (state/game_globals.h).
    int firstTimeAvalableNoOfChanceToViewVideo = 7;
    int firstTimeAvalableNoOfChanceToViewVideoForSpin = 7;
    int earnCoinForVideoShow = 200;
    int avalableNoOfChanceToViewVideo = 0;
    int avalableNoOfChanceToViewVideoForSpin = 0;
    bool isSpinEnable = false;
    int Is_Check_Spin = 0;
    int Check_Total_Spin = 0;
};

// The process's values.
extern ProcessValues processValues;

// Gives every value its starting value again, as a new game starts.
void freshProcessValues();
