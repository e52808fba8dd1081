#pragma once
// How the fixed 640 x 1136 portrait design is fitted to the device's window. Computed once at
// launch and read by every screen to place its nodes.
#include "engine/scene/geometry.h"
#include "engine/scene/view.h"

extern const engine::Size designResolutionSize; // 640 x 1136
extern engine::Size& CurscreenSize;             // the window at launch, pixels
extern engine::Size& screenSize;                // 640 x 1136 in portrait, 1136 x 640 in landscape
extern engine::Size& ViewResolutionSize;        // the design extended to the window's aspect
extern float& GameLayerPositionX;               // half the extra width when the width was extended
extern float& GameLayerPositionY;   // half the extra height when the height was extended
extern float& BackgroundScale;      // extended length / design length
extern float& LongdeviceScaleYDiff; // 35 on tall devices: top-anchored items move down
extern float& Check_Pos_Y;          // screenSize height / 1136

struct ScreenAdaptation {
    engine::Size curscreenSize;
    engine::Size screenSize;
    engine::Size viewResolutionSize;
    engine::ResolutionPolicy policy = engine::ResolutionPolicy::FixedWidth;
    float gameLayerPositionX = 0;
    float gameLayerPositionY = 0;
    float backgroundScale = 1;
    float longdeviceScaleYDiff = 0;
    float checkPosY = 1;
};

// The adaptation for a window of `window` pixels (a window without area counts as 640 x 1136).
ScreenAdaptation adaptScreen(engine::Size window);
// The adaptation the game launches with: adaptScreen's where it fills a portrait window. In a
// window as wide as it is tall or wider, the landscape adaptation would crop the portrait
// screens, so there the whole design is laid out as on a 640 x 1136 screen and shown centred,
// with bands on the two sides (CurscreenSize still tells the window).
ScreenAdaptation adaptScreenToFit(engine::Size window);
// Writes the adaptation into the globals above.
void publishScreenAdaptation(const ScreenAdaptation& adaptation);
